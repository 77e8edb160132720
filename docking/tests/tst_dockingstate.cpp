/*
 * Saves and loads whole docking layouts, as XML and as Fast Infoset, and compares the arrangement
 * before and after. The helpers load() and save() run the manager over memory buffers, and the
 * Window struct supplies a window with four panels whose state() sums up tree and sizes in one
 * string. Documents come from fixture files, from text built in place, or from a fixture with one
 * piece replaced. Accepted documents must give the same tree again and, in several tests, the same
 * bytes when saved again. Refused ones must leave the window as it was, set an error string and
 * log a warning.
 */
#include "DockingTestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <QtWidgets/QTextEdit>

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>

#include "../../fastinfoset/tests/TokenCopy.h"
#include "../../fastinfoset/tests/TokenDump.h"
#include "manager/DockPanelLayoutDocument_p.h"
#include "panels/DockPanelBase_p.h"
#include <VorlinDocking/DockAutoHideLayoutPanel.h>
#include <VorlinDocking/DockWindow.h>

using namespace DockingTest;

namespace {

// Gives an empty array when the file cannot be opened. No layout can be read from that, so a wrong
// path shows up as a failed load in the calling test.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(VORLIN_TEST_DATA "/%1").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The remembered docking size, which documents store as DockCX and DockCY. It is kept apart from
// the widget's geometry and can differ from it, so the tests read it from the private data.
QSize dockSizeOf(DockPanelBase *panel)
{
    return DockPanelBasePrivate::get(panel)->m_dockSize;
}

// A window with four panels whose ids match the fixtures.
struct Window
{
    DockMainWindow window;
    DockPanelManager *manager = window.dockPanelManager();
    QTextEdit *central = new QTextEdit;
    DockWidgetPanel *solution = nullptr;
    DockWidgetPanel *properties = nullptr;
    DockWidgetPanel *output = nullptr;
    DockWidgetPanel *tasks = nullptr;

    explicit Window(const QString &prefix = QString())
    {
        window.setCentralWidget(central);
        solution = manager->addDockPanel(QStringLiteral("Solution"), LeftDockPanelArea);
        properties = manager->addDockPanel(QStringLiteral("Properties"), RightDockPanelArea);
        output = manager->addDockPanel(QStringLiteral("Output"), BottomDockPanelArea);
        tasks = manager->addDockPanel(QStringLiteral("Tasks"), InsideDockPanelArea, output);
        // The ids are replaced after docking, since addDockPanel gives ids of its own. Documents
        // find panels by id, so each must match the fixture text exactly.
        solution->setId(prefix + QStringLiteral("solution"));
        properties->setId(prefix + QStringLiteral("properties"));
        output->setId(prefix + QStringLiteral("output"));
        tasks->setId(prefix + QStringLiteral("tasks"));
        window.resize(800, 600);
        window.show();
    }

    // Always lists the panels in the same order, as in "Solution:210x310 Properties:240x190", so
    // two strings can be compared directly. Closed panels are listed as well.
    QString sizes() const
    {
        QStringList parts;
        for (DockWidgetPanel *p : {solution, properties, output, tasks}) {
            const QSize s = dockSizeOf(p);
            parts << QStringLiteral("%1:%2x%3").arg(p->caption()).arg(s.width()).arg(s.height());
        }
        return parts.join(QLatin1Char(' '));
    }
    // Covers the main tree and the four remembered sizes. Positions of floating windows are not
    // part of it; tests that care about them compare the geometry separately.
    QString state() const { return treeOf(manager) + QLatin1Char(' ') + sizes(); }
};

// Plain XML goes through the device overload, where the manager makes its own reader. For Fast
// Infoset the caller supplies the reader, and the manager handles both through loadStateFromXML.
bool load(DockPanelManager *manager, const QByteArray &bytes, bool fastInfoset = false)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!fastInfoset)
        return manager->loadStateFromDevice(&buffer);
    FastInfosetStreamReader reader(&buffer);
    return manager->loadStateFromXML(&reader);
}

// Returns an empty array when saving fails, even if some bytes were already written, so callers
// only need to test for emptiness. The flag given to saveStateToDevice asks for formatted XML;
// tests comparing bytes with another save rely on the same choice.
QByteArray save(DockPanelManager *manager, bool fastInfoset = false)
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
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

// Reads as a horizontal split with the Solution group, the central node and a vertical split,
// which holds Properties and Output as tabs above a group with Tasks alone. Names in brackets are
// captions.
const QString kFixtureTree = QStringLiteral("H[T(Solution),C,V[T(Properties,Output),T(Tasks)]]");

} // namespace

// Each test builds its own window, so a failed load in one cannot disturb the next. Three of the
// data slots simply call roundTrip_data, which runs their tests once per format.
class tst_DockingState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadsFixture();
    void roundTrip_data();
    void roundTrip();
    void floatingAndAutoHideRoundTrip_data();
    void floatingAndAutoHideRoundTrip();
    void secondSaveIdentical();
    void goldenDocument();
    void loadsWindowsAndEdges();
    void olderVersions();
    void oldAutoHideSide();
    void refused_data();
    void refused();
    void nestedTooDeep();
    void deepTreeOfAlternatingSides();
    void truncatedAtEveryOffset();
    void hostileSizes_data();
    void hostileSizes();
    void windowRectangleClamped_data();
    void windowRectangleClamped();
    void requestsUnknownPanel();
    void emptyGroupInSplit_data();
    void emptyGroupInSplit();
    void awaitedPanelsTakeTheirTabs_data();
    void awaitedPanelsTakeTheirTabs();
    void panelIdsLikeLayoutIds_data();
    void panelIdsLikeLayoutIds();
    void mainWindowDevices();
    void javaPeerReadsFastInfoset();
    void writeErrorsReported();
    void saveFileReplacesWhole();
};

// Loads the reference document and checks tree, sizes, current tab and central widget. The sizes
// belong to the nodes one by one: the group keeps its 250x200 while the Output panel inside it
// keeps 230x180.
void tst_DockingState::loadsFixture()
{
    Window w;
    QVERIFY(load(w.manager, fixture("docklayout-1.3.xml")));
    QVERIFY2(w.manager->errorString().isEmpty(), qPrintable(w.manager->errorString()));
    QCOMPARE(treeOf(w.manager), kFixtureTree);
    QCOMPARE(w.sizes(), QStringLiteral("Solution:210x310 Properties:240x190 Output:230x180 Tasks:220x140"));
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(w.output->parentPanel());
    QVERIFY(group);
    QCOMPARE(group->currentPanel(), w.output);
    QCOMPARE(dockSizeOf(group), QSize(250, 200));
    // The central widget moved into the new central node.
    QCOMPARE(w.manager->centralWidget(), w.central);
}

void tst_DockingState::roundTrip_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("xml") << false;
    QTest::newRow("fast infoset") << true;
}

// The fixture itself is XML in both rows; the flag only chooses the format of the save under test.
// The layout is then changed and restored in the same window, and loaded once more into a second
// one, which shows that the bytes alone carry the arrangement.
void tst_DockingState::roundTrip()
{
    QFETCH(bool, fastInfoset);
    Window w;
    QVERIFY(load(w.manager, fixture("docklayout-1.3.xml")));
    // Lets pending layout work finish first, so that the recorded state and the save describe the
    // same settled sizes.
    QCoreApplication::processEvents();
    const QString before = w.state();
    const QByteArray bytes = save(w.manager, fastInfoset);
    QVERIFY(!bytes.isEmpty());

    // Rearranged, then restored.
    w.manager->closeDockPanel(w.tasks);
    w.manager->insertDockPanel(w.properties, LeftDockPanelArea);
    // Confirms that the rearrangement did change the tree; otherwise the load below could do
    // nothing and still pass.
    QVERIFY(treeOf(w.manager) != kFixtureTree);
    QVERIFY2(load(w.manager, bytes, fastInfoset), qPrintable(w.manager->errorString()));
    QCOMPARE(w.state(), before);
    QCOMPARE(treeOf(w.manager), kFixtureTree);

    // And into a window that never saw the layout.
    Window other;
    QVERIFY(load(other.manager, bytes, fastInfoset));
    QCOMPARE(other.state(), before);
}

void tst_DockingState::floatingAndAutoHideRoundTrip_data()
{
    roundTrip_data();
}

// Covers what lies outside the main tree: a floating window, two panels pinned to window edges and
// one closed panel. Edges are numbered, with 1 for left and 4 for bottom.
void tst_DockingState::floatingAndAutoHideRoundTrip()
{
    QFETCH(bool, fastInfoset);
    Window w;
    // With the animation off, pinned panels reach their final state at once and the checks need
    // not wait for it.
    w.manager->options()->setAutoHideAnimationEnabled(false);
    // Properties floats alone; Solution is pinned to the left edge and Tasks to the bottom.
    w.manager->setDockPanelFloat(w.properties, true);
    auto *window = qobject_cast<DockWindow *>(w.properties->topDockWindow());
    QVERIFY(window);
    const QRect rect(QPoint(140, 120), QSize(320, 260));
    window->setGeometry(rect);
    w.manager->setDockPanelAutoHide(w.solution, true);
    // Output shares a tab group with Tasks. Closing it first means that Tasks is the one panel of
    // the group left to pin.
    w.manager->closeDockPanel(w.output);
    w.manager->setDockPanelAutoHide(w.tasks, true);
    QVERIFY(w.solution->isAutoHide());
    QCOMPARE(engineOf(w.manager)->sideOfPanel(w.solution->parentPanel()), 1);
    const QString tree = treeOf(w.manager);
    const QByteArray bytes = save(w.manager, fastInfoset);
    QVERIFY(!bytes.isEmpty());
    if (!fastInfoset) {
        QVERIFY(bytes.contains("<Windows Count=\"1\">"));
        QVERIFY(bytes.contains("Type=\"Vorlin::DockWindow\""));
        QVERIFY(bytes.contains("WindowRectTop=\"120\""));
        // Corners are stored inclusively: top 120 and height 260 give bottom 120 + 260 - 1 = 379,
        // and left 140 with width 320 gives right 459. The doubled r in "Dirrection" belongs to
        // the document format and has to stay.
        QVERIFY(bytes.contains("WindowRectBottom=\"379\""));
        QVERIFY(bytes.contains("WindowRectLeft=\"140\""));
        QVERIFY(bytes.contains("WindowRectRight=\"459\""));
        QVERIFY(bytes.contains("Dirrection=\"1\""));
        QVERIFY(bytes.contains("Dirrection=\"4\""));
    }

    Window other;
    QVERIFY2(load(other.manager, bytes, fastInfoset), qPrintable(other.manager->errorString()));
    QCoreApplication::processEvents();
    QCOMPARE(treeOf(other.manager), tree);
    QVERIFY(other.properties->isFloat());
    auto *restored = qobject_cast<DockWindow *>(other.properties->topDockWindow());
    QVERIFY(restored);
    QCOMPARE(restored->geometry(), rect);
    QVERIFY(other.solution->isAutoHide());
    QVERIFY(other.tasks->isAutoHide());
    QVERIFY(other.output->isClosed());
    DockLayoutEngine *engine = engineOf(other.manager);
    QVERIFY(engine->autoHidePanel(1));
    QVERIFY(engine->autoHidePanel(4));
    // A pinned panel still sits in a tab group, and that group is the child of the edge, hence two
    // steps up.
    QCOMPARE(other.solution->parentPanel()->parentPanel(), engine->autoHidePanel(1));
    QCOMPARE(other.tasks->parentPanel()->parentPanel(), engine->autoHidePanel(4));
    // The edges show their tabs, and the floated panel docks back where it was.
    QCOMPARE(engine->autoHidePanel(1)->tabBar()->count(), 1);
    // Saved again, the same document but for which panel has the focus now.
    if (!fastInfoset) {
        QByteArray again = save(other.manager);
        QByteArray first = bytes;
        // Which panel is active depends on focus at the moment of saving and not on the
        // arrangement, so the attribute is removed from both texts before they are compared.
        again.replace(" Active=\"True\"", "");
        first.replace(" Active=\"True\"", "");
        QCOMPARE(again, first);
    }
}

void tst_DockingState::goldenDocument()
{
    // Written by hand in the document's format, layouts numbered by their place in the list, the central
    // node's place included: the arrangement it describes saves back byte for byte.
    // The window is never laid out, so no size comes from the screen.
    DockMainWindow window;
    window.setCentralWidget(new QTextEdit);
    DockPanelManager *manager = window.dockPanelManager();
    for (const char *id : {"solution", "properties", "output", "tasks"})
        manager->addDockPanel(QString::fromLatin1(id), LeftDockPanelArea)->setId(QString::fromLatin1(id));
    const QByteArray golden = fixture("docklayout-golden.xml");
    QVERIFY(load(manager, golden));
    const QByteArray saved = save(manager);
    if (saved != golden) {
        const QList<QByteArray> a = saved.split('\n');
        const QList<QByteArray> b = golden.split('\n');
        // Finds the first line that differs, as a failed byte comparison alone says little about
        // where. If one text is merely longer than the other no line is printed, and the
        // comparison below still fails.
        for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
            if (a.at(i) != b.at(i)) {
                qWarning("line %d:\n  saved:  %s\n  golden: %s", i + 1, a.at(i).constData(), b.at(i).constData());
                break;
            }
        }
    }
    QCOMPARE(saved, golden);
}

// Loads a document that has a floating window and a pinned panel from the start, then docks both
// back. They return to the group recorded as their docking place and not to a new one.
void tst_DockingState::loadsWindowsAndEdges()
{
    Window w;
    w.manager->options()->setAutoHideAnimationEnabled(false);
    QVERIFY2(load(w.manager, fixture("docklayout-windows.xml")), qPrintable(w.manager->errorString()));
    QCoreApplication::processEvents();
    QCOMPARE(treeOf(w.manager), QStringLiteral("H[T(Solution),C,T(Output)]"));
    // Properties floats in a window at the saved corners (inclusive), Tasks is pinned to the right edge.
    auto *window = qobject_cast<DockWindow *>(w.properties->topDockWindow());
    QVERIFY(window);
    QVERIFY(w.properties->isFloat());
    // The two points are inclusive corners: 419 - 120 + 1 = 300 wide and 349 - 150 + 1 = 200 high.
    QCOMPARE(window->geometry(), QRect(QPoint(120, 150), QPoint(419, 349)));
    QCOMPARE(shape(window->layoutPanel()), QStringLiteral("H[T(Properties)]"));
    DockAutoHideLayoutPanel *right = engineOf(w.manager)->autoHidePanel(2);
    QVERIFY(right);
    QVERIFY(w.tasks->isAutoHide());
    QCOMPARE(w.tasks->parentPanel()->parentPanel(), right);
    QCOMPARE(right->tabBar()->count(), 1);
    QVERIFY(right->isVisible());
    // Docked back, each goes to its docking place.
    w.manager->setDockPanelFloat(w.properties, false);
    w.manager->setDockPanelAutoHide(w.tasks, false);
    QCOMPARE(treeOf(w.manager), QStringLiteral("H[T(Solution),C,T(Output,Properties,Tasks)]"));
}

// Saving must not change the state it describes, so a second save gives the same bytes, and so
// does a save after loading the first. The wait for exposure and the event processing let the
// initial layout settle; sizes still changing would make the saves differ.
void tst_DockingState::secondSaveIdentical()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QCoreApplication::processEvents();
    const QByteArray first = save(w.manager);
    QVERIFY(first.startsWith("<?xml version=\"1.0\""));
    QVERIFY(first.contains("<DockPanelLayouts xmlns:Vorlin="));
    QVERIFY(first.contains("type=\"layoutPanel\" version=\"1.3\""));
    QCOMPARE(save(w.manager), first);
    QVERIFY(load(w.manager, first));
    QCoreApplication::processEvents();
    QCOMPARE(save(w.manager), first);
}

// Documents in the older formats may name panels by ids without the prefix the program uses now.
// An id that matches no panel is tried again with a prefix, so "output" finds the panel
// "Paneloutput". A panel the document does not place ends up closed.
void tst_DockingState::olderVersions()
{
    {
        // 1.2: class names as types, extra records after Layouts, an id found with the "Panel" prefix.
        Window w;
        w.output->setId(QStringLiteral("Paneloutput"));
        QVERIFY2(load(w.manager, fixture("docklayout-1.2.xml")), qPrintable(w.manager->errorString()));
        QCOMPARE(treeOf(w.manager), QStringLiteral("V[C,T(Output,Tasks)]"));
        QCOMPARE(dockSizeOf(w.output), QSize(300, 120));
        QVERIFY(w.solution->isClosed());
        QCOMPARE(qobject_cast<DockTabbedLayoutPanel *>(w.tasks->parentPanel())->currentPanel(), w.tasks);
    }
    {
        // 1.1: the "Panel_" prefix is tried before "Panel".
        Window w;
        // Both candidates exist on purpose. "solution" could mean either "Panel_solution" or
        // "Panelsolution"; the first must win, so the Solution panel is docked and Properties
        // stays closed.
        w.solution->setId(QStringLiteral("Panel_solution"));
        w.properties->setId(QStringLiteral("Panelsolution"));
        QVERIFY2(load(w.manager, fixture("docklayout-1.1.xml")), qPrintable(w.manager->errorString()));
        QCOMPARE(treeOf(w.manager), QStringLiteral("H[T(Solution),C]"));
        QCOMPARE(dockSizeOf(w.solution), QSize(180, 260));
        QVERIFY(w.properties->isClosed());
    }
}

// Reads the document without any manager, to look at the parsed record itself. Version 1.1 counted
// the sides from 0 and later versions count from 1, so the reader has to shift the value while
// reading.
void tst_DockingState::oldAutoHideSide()
{
    QByteArray bytes = fixture("docklayout-1.1.xml");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamReader reader(&buffer);
    DockLayoutDocument doc;
    QString error;
    QVERIFY2(doc.read(&reader, &error), qPrintable(error));
    const DockLayoutDocument::Layout *autoHide = doc.layout(QStringLiteral("Layout2"));
    QVERIFY(autoHide);
    QCOMPARE(autoHide->type, 3);
    QCOMPARE(autoHide->side, 1); // stored 0 in 1.1 means left
    QCOMPARE(autoHide->children, QStringList {QStringLiteral("Layout3")});

    // The same side mapping, value by value.
    const QList<QPair<int, int>> sides = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-7, 1}};
    for (const auto &[stored, side] : sides) {
        QByteArray variant = fixture("docklayout-1.1.xml");
        variant.replace("Dirrection=\"0\"", QByteArray("Dirrection=\"") + QByteArray::number(stored) + '"');
        QBuffer b(&variant);
        b.open(QIODevice::ReadOnly);
        XmlStreamReader r(&b);
        DockLayoutDocument d;
        QVERIFY(d.read(&r, &error));
        QCOMPARE(d.layout(QStringLiteral("Layout2"))->side, side);
    }
}

// Each row damages the valid 1.3 document in one spot: the text in "from" is replaced by "to".
// Apart from the damage the document stays well formed where possible, so that the rule named by
// the row is what refuses it.
void tst_DockingState::refused_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("not xml") << QByteArray("<?xml version=\"1.0\"?>") << QByteArray("garbage");
    QTest::newRow("wrong root") << QByteArray("<DockPanelLayouts ") << QByteArray("<DockBarLayouts ");
    QTest::newRow("wrong type") << QByteArray("type=\"layoutPanel\"") << QByteArray("type=\"layoutBar\"");
    QTest::newRow("wrong version") << QByteArray("version=\"1.3\"") << QByteArray("version=\"2.0\"");
    // The fixture holds ten records, so a lower count disagrees with what follows. 4000000000 is
    // above 2147483647, the largest 32-bit signed integer, and must be refused without being used
    // as a size.
    QTest::newRow("count 1") << QByteArray("<Panels Count=\"10\">") << QByteArray("<Panels Count=\"1\">");
    QTest::newRow("count 0") << QByteArray("<Panels Count=\"10\">") << QByteArray("<Panels Count=\"0\">");
    QTest::newRow("count negative") << QByteArray("<Panels Count=\"10\">") << QByteArray("<Panels Count=\"-3\">");
    QTest::newRow("count beyond") << QByteArray("<Panels Count=\"10\">") << QByteArray("<Panels Count=\"4000000000\">");
    QTest::newRow("Layouts missing") << QByteArray("<Layouts>\n                <DockingLayout ID=\"Layout1\"/>")
                                     << QByteArray("<Places>\n                <DockingLayout ID=\"Layout1\"/>");
    QTest::newRow("LastLayout missing") << QByteArray("<LastLayout ID=\"Layout4\"/>") << QByteArray();
    QTest::newRow("duplicated dock id") << QByteArray("<Panel ID=\"tasks\" Type")
                                        << QByteArray("<Panel ID=\"output\" Type");
    QTest::newRow("duplicated layout id")
            << QByteArray("<Panel ID=\"Layout4\" Type") << QByteArray("<Panel ID=\"Layout3\" Type");
    QTest::newRow("unknown child id") << QByteArray("<Panel ID=\"Layout4\"/>") << QByteArray("<Panel ID=\"Layout9\"/>");
    QTest::newRow("unknown tab id") << QByteArray("<Panel ID=\"tasks\"/>") << QByteArray("<Panel ID=\"nosuch\"/>");
    // The layouts have to form a tree. Naming Layout3 twice would give one node two places, and
    // naming Layout0 below itself would close a loop that a recursive walk never leaves.
    QTest::newRow("child twice") << QByteArray("<Panel ID=\"Layout4\"/>") << QByteArray("<Panel ID=\"Layout3\"/>");
    QTest::newRow("root as child") << QByteArray("<Panel ID=\"Layout4\"/>") << QByteArray("<Panel ID=\"Layout0\"/>");
    // Splits hold layouts and tab groups hold dock panels. This row and the next break the rule
    // once in each direction.
    QTest::newRow("dock in split") << QByteArray("<Panel ID=\"Layout4\"/>") << QByteArray("<Panel ID=\"tasks\"/>");
    QTest::newRow("layout as a tab") << QByteArray("<Panel ID=\"tasks\"/>")
                                     << QByteArray("<Panel ID=\"CentralPanel-id\"/>");
    QTest::newRow("Windows missing") << QByteArray("<Windows Count=\"0\"/>") << QByteArray();
    QTest::newRow("window without top layout")
            << QByteArray("<Windows Count=\"0\"/>")
            << QByteArray("<Windows Count=\"1\"><Panel Type=\"Vorlin::DockWindow\"/></Windows>");
    QTest::newRow("root is a tab group") << QByteArray("<TopLayout ID=\"Layout0\"/>")
                                         << QByteArray("<TopLayout ID=\"Layout1\"/>");
    QTest::newRow("root unknown") << QByteArray("<TopLayout ID=\"Layout0\"/>")
                                  << QByteArray("<TopLayout ID=\"nosuch\"/>");
    QTest::newRow("central is a dock panel")
            << QByteArray("<Client ID=\"CentralPanel-id\"/>") << QByteArray("<Client ID=\"solution\"/>");
    // The child count is lowered from 3 to 2 together with the removed entry, so the counts still
    // agree and the document fails because its central node is not in the tree.
    QTest::newRow("central outside the tree") << QByteArray(
            "<Panels Count=\"3\">\n                <Panel ID=\"Layout1\"/>\n                <Panel "
            "ID=\"CentralPanel-id\"/>") << QByteArray("<Panels Count=\"2\">\n                <Panel ID=\"Layout1\"/>");
    QTest::newRow("Client missing") << QByteArray("<Client ID=\"CentralPanel-id\"/>") << QByteArray();
    QTest::newRow("content after Client")
            << QByteArray("<Client ID=\"CentralPanel-id\"/>") << QByteArray("<Client ID=\"CentralPanel-id\"/><Extra/>");
    QTest::newRow("second root") << QByteArray("</DockPanelLayouts>") << QByteArray("</DockPanelLayouts><More/>");
}

// A refused document must have no effect: tree, sizes and central widget stay as they were. The
// document therefore has to be checked completely before the first panel is moved.
void tst_DockingState::refused()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray bytes = fixture("docklayout-1.3.xml");
    // Guards the table itself: if the fixture changes and the text is no longer found, the
    // replacement would do nothing and the row would test a valid document.
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);

    Window w;
    const QString before = w.state();
    // Also demands the warning, since Qt Test fails a test whose ignored message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::loadStateFromXML: ")));
    QVERIFY(!load(w.manager, bytes));
    QVERIFY(!w.manager->errorString().isEmpty());
    QCOMPARE(w.state(), before);
    QCOMPARE(w.manager->centralWidget(), w.central);
    // Still usable afterwards.
    QVERIFY(load(w.manager, fixture("docklayout-1.3.xml")));
    QCOMPARE(treeOf(w.manager), kFixtureTree);
}

// Counterpart to nestedTooDeep: a tree that the manager can build by itself must also load again,
// so any limit on nesting has to leave room for these 100 levels. Even numbers dock at the top and
// odd ones at the left, which changes the axis at each step.
void tst_DockingState::deepTreeOfAlternatingSides()
{
    // Each panel put on the other axis around the main area wraps the root once more.
    Window w;
    w.manager->beginUpdate();
    QList<DockWidgetPanel *> extra;
    for (int i = 0; i < 100; ++i)
        extra << w.manager->addDockPanel(
                QStringLiteral("Deep %1").arg(i), i % 2 ? LeftDockPanelArea : TopDockPanelArea);
    w.manager->endUpdate();
    const QString tree = treeOf(w.manager);
    const QByteArray bytes = save(w.manager);
    QVERIFY(!bytes.isEmpty());
    // Closing one panel makes the current tree differ from the saved one, so the load has
    // something to restore.
    w.manager->closeDockPanel(extra.first());
    QVERIFY2(load(w.manager, bytes), qPrintable(w.manager->errorString()));
    QCOMPARE(treeOf(w.manager), tree);
}

// Builds splits L0 to L4999, each with one child, and the central node inside the last. Walking
// such a tree by recursion could use up the stack, so the reader has to refuse it by depth.
void tst_DockingState::nestedTooDeep()
{
    // Splits nested far deeper than a window can show, each holding the next.
    const int depth = 5000;
    QByteArray panels;
    for (int i = 0; i < depth; ++i) {
        const QByteArray child = i + 1 < depth ? "L" + QByteArray::number(i + 1) : QByteArray("CentralPanel-id");
        panels += "<Panel ID=\"L" + QByteArray::number(i)
                + "\" Type=\"1\" Horizontal=\"True\"><Panels Count=\"1\">"
                  "<Panel ID=\""
                + child + "\"/></Panels></Panel>";
    }
    panels += "<Panel ID=\"CentralPanel-id\" Type=\"0\"/>";
    const QByteArray bytes = "<?xml version=\"1.0\"?><DockPanelLayouts type=\"layoutPanel\" version=\"1.3\">"
                             "<Panels Count=\""
            + QByteArray::number(depth + 1) + "\">" + panels
            + "</Panels><Windows Count=\"0\"/><TopLayout ID=\"L0\"/><Client ID=\"CentralPanel-id\"/>"
              "</DockPanelLayouts>";
    Window w;
    const QString before = w.state();
    QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::loadStateFromXML: .*nested")));
    QVERIFY(!load(w.manager, bytes));
    QCOMPARE(w.state(), before);
}

// Cuts the document after each possible number of bytes, from none up to one short of the end
// tag's last character. None of these pieces may load or disturb the window, which is reused for
// all of them so that damage would add up and show.
void tst_DockingState::truncatedAtEveryOffset()
{
    const QByteArray whole = fixture("docklayout-1.3.xml");
    const QByteArray end = "</DockPanelLayouts>";
    // Whatever follows the end tag does not count, as a document cut there is already whole. If
    // the tag were not found, indexOf would give -1 and the sum would be 18, which the next check
    // rejects against the tag's 19 characters.
    const int complete = whole.indexOf(end) + end.size();
    QVERIFY(complete > end.size());
    Window w;
    const QString before = w.state();
    // The pattern matches any warning that does not begin with "DockPanelManager::", so a
    // complaint from Qt or another class during a load fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!DockPanelManager::)")));
    for (int n = 0; n < complete; ++n) {
        // Has to be repeated in the loop, because one call covers one message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::loadStateFromXML: ")));
        if (load(w.manager, whole.left(n)))
            QFAIL(qPrintable(QStringLiteral("a file cut at %1 bytes was accepted").arg(n)));
        QCOMPARE(w.state(), before);
    }
}

// Values that are no number, negative or too large for an int fall back to -1, which means that no
// size is set. "1e9" is treated the same way, as the size is read as a whole number. Values that
// do fit an int but exceed the screen are cut down to the screen.
void tst_DockingState::hostileSizes_data()
{
    QTest::addColumn<QByteArray>("cx");
    QTest::addColumn<QByteArray>("cy");
    QTest::addColumn<QSize>("expected"); // -2: the screen's available extent

    QTest::newRow("nan") << QByteArray("NaN") << QByteArray("nan") << QSize(-1, -1);
    QTest::newRow("inf") << QByteArray("inf") << QByteArray("-inf") << QSize(-1, -1);
    QTest::newRow("negative") << QByteArray("-50") << QByteArray("-2147483648") << QSize(-1, -1);
    QTest::newRow("overflow") << QByteArray("99999999999999") << QByteArray("1e9") << QSize(-1, -1);
    QTest::newRow("huge") << QByteArray("2147483647") << QByteArray("1000000") << QSize(-2, -2);
    QTest::newRow("fits") << QByteArray("120") << QByteArray("80") << QSize(120, 80);
}

void tst_DockingState::hostileSizes()
{
    QFETCH(QByteArray, cx);
    QFETCH(QByteArray, cy);
    QFETCH(QSize, expected);
    // The bounding rectangle of the usable areas of all screens, which is the upper limit expected
    // for a stored size.
    QRect area;
    for (QScreen *screen : QGuiApplication::screens())
        area = area.united(screen->availableGeometry());
    if (expected.width() == -2)
        expected = area.size();

    QByteArray bytes = fixture("docklayout-1.3.xml");
    // Two records are changed: the Tasks panel with 220x140 and its tab group with 250x150. Were
    // either text not found, the old size would remain and the comparison below would fail.
    bytes.replace("DockCX=\"220\" DockCY=\"140\"", "DockCX=\"" + cx + "\" DockCY=\"" + cy + '"');
    bytes.replace("DockCX=\"250\" DockCY=\"150\"", "DockCX=\"" + cx + "\" DockCY=\"" + cy + '"');
    Window w;
    QVERIFY(load(w.manager, bytes));
    // Sizes are compared before pending events run, while they still are what the load produced.
    QCOMPARE(dockSizeOf(w.tasks), expected);
    QCOMPARE(dockSizeOf(w.tasks->parentPanel()), expected);
    QCoreApplication::processEvents();
    // Laid out inside the window, never beyond it.
    const QRect root = w.manager->layoutPanel()->geometry();
    QVERIFY(w.tasks->isVisible());
    QVERIFY(root.contains(w.tasks->parentPanel()->geometry()));
}

// Corners that cover more than a screen can hold, lie in reverse order, lie far outside or are not
// numbers. In the second row right is -100 while left is 500, so the plain difference would give a
// negative width. In the first, the width does not fit an int.
void tst_DockingState::windowRectangleClamped_data()
{
    QTest::addColumn<QByteArray>("corners"); // left, top, right, bottom
    QTest::newRow("whole int range") << QByteArray("-2147483648 -2147483648 2147483647 2147483647");
    QTest::newRow("inside out") << QByteArray("500 400 -100 -300");
    QTest::newRow("far away") << QByteArray("90000000 90000000 90000100 90000100");
    QTest::newRow("not numbers") << QByteArray("NaN inf -inf 1e99");
}

// The rectangle is corrected while the document is read, so the test looks at the parsed window
// record and needs no real window. The result must not be empty and must lie within the screens,
// or the user could not reach the window.
void tst_DockingState::windowRectangleClamped()
{
    QFETCH(QByteArray, corners);
    const QList<QByteArray> c = corners.split(' ');
    QByteArray bytes = fixture("docklayout-1.3.xml");
    bytes.replace("<Windows Count=\"0\"/>",
            "<Windows Count=\"1\"><Panel Type=\"Vorlin::DockWindow\" DockCX=\"300\" DockCY=\"200\" WindowRectLeft=\""
                    + c[0] + "\" WindowRectTop=\"" + c[1] + "\" WindowRectRight=\"" + c[2] + "\" WindowRectBottom=\""
                    + c[3] + "\"><TopLayout ID=\"Layout9\"/></Panel></Windows>");
    // The window's tree is a split of its own, outside the main one.
    bytes.replace("<Panels Count=\"10\">", "<Panels Count=\"11\">");
    bytes.replace("<Panel ID=\"Layout0\"",
            "<Panel ID=\"Layout9\" Type=\"1\" DockCX=\"-1\" DockCY=\"-1\" Horizontal=\"True\">"
            "<Panels Count=\"0\"/></Panel><Panel ID=\"Layout0\"");
    QRect area;
    for (QScreen *screen : QGuiApplication::screens())
        area = area.united(screen->availableGeometry());

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    XmlStreamReader reader(&buffer);
    DockLayoutDocument doc;
    QString error;
    QVERIFY2(doc.read(&reader, &error), qPrintable(error));
    QCOMPARE(doc.windows.size(), 1);
    QVERIFY(!doc.windows.first().rect.isEmpty());
    QVERIFY2(area.contains(doc.windows.first().rect),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                               .arg(doc.windows.first().rect.x())
                               .arg(doc.windows.first().rect.y())
                               .arg(doc.windows.first().rect.width())
                               .arg(doc.windows.first().rect.height())));
}

// The main window takes two devices, the first for tool bars and the second for panels. A null
// device leaves its part out, and a load with both null reports failure.
void tst_DockingState::mainWindowDevices()
{
    Window w;
    QByteArray bytes;
    QBuffer panels(&bytes);
    panels.open(QIODevice::WriteOnly);
    QVERIFY(w.window.saveStateToDevice(nullptr, &panels));
    panels.close();
    // Written as the panel manager writes it, auto-formatted.
    QCOMPARE(bytes, save(w.manager));
    const QString before = treeOf(w.manager);
    w.manager->closeDockPanel(w.tasks);

    QVERIFY(!w.window.loadStateFromDevice(nullptr, nullptr));
    // A tool-bar layout that cannot be read stops the load before the panels.
    QBuffer bars;
    bars.setData(QByteArray("<DockBarLayouts/>"));
    bars.open(QIODevice::ReadOnly);
    panels.open(QIODevice::ReadOnly);
    QVERIFY(!w.window.loadStateFromDevice(&bars, &panels));
    // The panel layout in the second device was valid, and Tasks would have come back had it been
    // read.
    QVERIFY(w.tasks->isClosed());
    // Closed and opened again so that reading starts at the beginning of the buffer.
    panels.close();
    panels.open(QIODevice::ReadOnly);
    QVERIFY(w.window.loadStateFromDevice(nullptr, &panels));
    QCOMPARE(treeOf(w.manager), before);
}

// Compares two reading paths of one layout: our binary save read by the Java peer and our XML save
// read by our own reader. Each gives a list of tokens, one per line, and the lists must be equal.
// Without Java or the jar the test is skipped, not failed.
void tst_DockingState::javaPeerReadsFastInfoset()
{
    // The independent Fast Infoset implementation reads our binary layout as the same infoset as our XML.
    const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar))
        QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess compile;
    // Forwarded output puts messages of the compiler and the peer into the test log, where a
    // failing exit code can be explained.
    compile.setProcessChannelMode(QProcess::ForwardedChannels);
    compile.start(javac,
            {QStringLiteral("-cp"), jar, QStringLiteral("-d"), dir.path(),
                    QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java")});
    QVERIFY(compile.waitForFinished(120000));
    QCOMPARE(compile.exitCode(), 0);

    Window w;
    w.manager->options()->setAutoHideAnimationEnabled(false);
    w.manager->setDockPanelFloat(w.properties, true);
    w.manager->setDockPanelAutoHide(w.solution, true);
    QByteArray xml;
    {
        QBuffer buffer(&xml);
        buffer.open(QIODevice::WriteOnly);
        // Saved without formatting, so that no indentation shows up as text tokens between the
        // elements.
        QVERIFY(w.manager->saveStateToDevice(&buffer, false));
    }
    const QString path = dir.filePath(QStringLiteral("layout.fi"));
    {
        // The inner scope closes the file before the peer starts; until then part of the data
        // could still be in the buffer.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        FastInfosetStreamWriter writer(&file);
        QVERIFY(w.manager->saveStateToXML(&writer));
    }
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(java,
            {QStringLiteral("-cp"), dir.path() + QLatin1Char(':') + jar, QStringLiteral("FiPeer"),
                    QStringLiteral("dump"), path});
    QVERIFY(peer.waitForFinished(240000));
    QCOMPARE(peer.exitCode(), 0);
    // The peer leaves its dump beside the input file, under the same name with ".txt" added.
    QFile dump(path + QStringLiteral(".txt"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(dump.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList want = TokenDump::dumpBytes<XmlStreamReader>(xml);
    // Rules out a comparison of two nearly empty lists, which would be equal but prove nothing.
    QVERIFY(want.size() > 20);
    QCOMPARE(got, want);
}

// A document may name a panel the program has not created yet. The manager then asks for it
// through panelRequested, once per id, and a handler can create it and hand it over with setPanel.
void tst_DockingState::requestsUnknownPanel()
{
    QByteArray bytes = fixture("docklayout-1.3.xml");
    bytes.replace("\"tasks\"", "\"log\"");
    {
        Window w;
        QStringList asked;
        DockWidgetPanel *made = nullptr;
        connect(w.manager, &DockPanelManager::panelRequested, w.manager, [&](DockPanelRequestedArgs *args) {
            asked << args->id();
            made = new DockWidgetPanel(QStringLiteral("Log"), w.manager);
            // The new panel takes the requested id, as it is made with just a caption, and the
            // document knows it by id.
            made->setId(args->id());
            args->setPanel(made);
        });
        QVERIFY(load(w.manager, bytes));
        QCOMPARE(asked, QStringList {QStringLiteral("log")});
        QCOMPARE(treeOf(w.manager), QStringLiteral("H[T(Solution),C,V[T(Properties,Output),T(Log)]]"));
        QVERIFY(w.tasks->isClosed());
        // The stored 220x140 reaches a panel that was created in the middle of the load.
        QCOMPARE(dockSizeOf(made), QSize(220, 140));
    }
    {
        // Nobody answers: the rest of the layout still loads; the group keeps its place, empty, for the panel.
        Window w;
        QVERIFY(load(w.manager, bytes));
        QCOMPARE(treeOf(w.manager), QStringLiteral("H[T(Solution),C,V[T(Properties,Output),T()]]"));
        QVERIFY(w.tasks->isClosed());
    }
}

// A horizontal root holding a tab group, a second group whose tabs are given, and the central node.
QByteArray emptyGroupDocument(const QByteArray &groupTabs, const QByteArray &records, int recordCount)
{
    const int tabs = groupTabs.count("<Panel ");
    QByteArray doc = R"(<?xml version="1.0"?>
<DockPanelLayouts xmlns:Vorlin="urn:vorlin:docking" type="layoutPanel" version="1.3">
  <Panels Count="%COUNT%">
    <Panel ID="Layout0" Type="1" DockCX="-1" DockCY="-1" Horizontal="True">
      <Panels Count="3"><Panel ID="Layout1"/><Panel ID="Layout2"/><Panel ID="CentralPanel-id"/></Panels>
    </Panel>
    <Panel ID="CentralPanel-id" Type="0" DockCX="-1" DockCY="-1"/>
    <Panel ID="Layout1" Type="2" DockCX="200" DockCY="300">
      <Panels Count="1"><Panel ID="solution"/></Panels>
    </Panel>
    <Panel ID="Layout2" Type="2" DockCX="180" DockCY="300">
      <Panels Count="%TABS%">%GROUP%</Panels>
    </Panel>
    <Panel ID="solution" Type="Vorlin::DockWidgetPanel" DockCX="210" DockCY="310">
      <Layouts><DockingLayout ID="Layout1"/><FloatingLayout ID=""/><LastLayout ID="Layout1"/></Layouts>
    </Panel>
    %RECORDS%
  </Panels>
  <Windows Count="0"/>
  <TopLayout ID="Layout0"/>
  <Client ID="CentralPanel-id"/>
</DockPanelLayouts>
)";
    doc.replace("%COUNT%", QByteArray::number(5 + recordCount));
    doc.replace("%TABS%", QByteArray::number(tabs));
    doc.replace("%GROUP%", groupTabs);
    doc.replace("%RECORDS%", records);
    return doc;
}

// An empty group survives only when something still refers to it. Named by nothing, it is dropped;
// as the last place of a closed panel, or with a tab for a panel not yet made, it stays as T().
// Five cases in two formats make ten rows.
void tst_DockingState::emptyGroupInSplit_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("tree");
    // A panel shown after the round trip ("log" is made only then), and the tree it leaves.
    QTest::addColumn<QString>("later");
    QTest::addColumn<QString>("treeAfterShow");

    // Tasks has no record here and so no place to return to. Shown later it floats, and the main
    // tree stays the same.
    const QByteArray nothing = emptyGroupDocument(QByteArray(), QByteArray(), 0);
    // A closed panel whose last place is the empty group keeps the group for it.
    const QByteArray closedTasks = emptyGroupDocument(QByteArray(), R"(
    <Panel ID="tasks" Type="Vorlin::DockWidgetPanel" DockCX="220" DockCY="140">
      <Layouts><DockingLayout ID="Layout2"/><FloatingLayout ID=""/><LastLayout ID="Layout2"/></Layouts>
    </Panel>)",
            1);
    // The group's only tab is a panel nobody provides while loading: the group waits for it.
    const QByteArray awaitedLog = emptyGroupDocument(R"(<Panel ID="log"/>)", R"(
    <Panel ID="log" Type="Vorlin::DockWidgetPanel" DockCX="220" DockCY="140">
      <Layouts><DockingLayout ID="Layout2"/><FloatingLayout ID=""/><LastLayout ID="Layout2"/></Layouts>
    </Panel>)",
            1);
    for (bool fi : {false, true}) {
        const char *format = fi ? "fast infoset" : "xml";
        QTest::addRow("%s, named by nothing", format) << fi << nothing << QStringLiteral("H[T(Solution),C]")
                                                      << QStringLiteral("tasks") << QStringLiteral("H[T(Solution),C]");
        QTest::addRow("%s, last place of a closed panel", format)
                << fi << closedTasks << QStringLiteral("H[T(Solution),T(),C]") << QStringLiteral("tasks")
                << QStringLiteral("H[T(Solution),T(Tasks),C]");
        QTest::addRow("%s, tab of a panel not provided", format)
                << fi << awaitedLog << QStringLiteral("H[T(Solution),T(),C]") << QStringLiteral("log")
                << QStringLiteral("H[T(Solution),T(Log),C]");
        // The save numbers this group "Layout3", the id the awaited panel has.
        QTest::addRow("%s, tab of a panel not provided, named like a layout", format)
                << fi << QByteArray(awaitedLog).replace("\"log\"", "\"Layout3\"")
                << QStringLiteral("H[T(Solution),T(),C]") << QStringLiteral("Layout3")
                << QStringLiteral("H[T(Solution),T(Log),C]");
        // The central node is named otherwise here; the save gives it the awaited panel's id.
        QTest::addRow("%s, tab of a panel not provided, named like the central node", format)
                << fi
                << QByteArray(awaitedLog)
                           .replace("\"CentralPanel-id\"", "\"Centre\"")
                           .replace("\"log\"", "\"CentralPanel-id\"")
                << QStringLiteral("H[T(Solution),T(),C]") << QStringLiteral("CentralPanel-id")
                << QStringLiteral("H[T(Solution),T(Log),C]");
    }
}

// Takes a document through two generations: it is loaded into one window and saved, and that save
// is loaded into a fresh window and saved again. Tree and bytes must stay the same, so the
// reference to an absent panel has to be written out as well, not just kept in memory.
void tst_DockingState::emptyGroupInSplit()
{
    QFETCH(bool, fastInfoset);
    QFETCH(QByteArray, document);
    QFETCH(QString, tree);
    QFETCH(QString, later);
    QFETCH(QString, treeAfterShow);
    // The table holds XML text, so for the binary rows it is first copied token by token into Fast
    // Infoset.
    if (fastInfoset) {
        const TokenCopy::Result copied = TokenCopy::copy<QXmlStreamReader>(document);
        QVERIFY(!copied.readFailed && !copied.writeFailed);
        document = copied.bytes;
    }

    QByteArray saved;
    {
        Window w;
        QVERIFY2(load(w.manager, document, fastInfoset), qPrintable(w.manager->errorString()));
        QCOMPARE(treeOf(w.manager), tree);
        QVERIFY(w.tasks->isClosed());
        saved = save(w.manager, fastInfoset);
        QVERIFY(!saved.isEmpty());
    }
    // Its own save, read by a fresh window, gives the same tree; and the save after that, the same bytes.
    Window again;
    QVERIFY2(load(again.manager, saved, fastInfoset), qPrintable(again.manager->errorString()));
    QCOMPARE(treeOf(again.manager), tree);
    QCOMPARE(save(again.manager, fastInfoset), saved);

    // A kept group is still where its panel goes when shown; without a place the panel floats.
    DockWidgetPanel *panel = again.tasks;
    if (later != QLatin1String("tasks")) {
        panel = new DockWidgetPanel(QStringLiteral("Log"), again.manager);
        panel->setId(later);
    }
    again.manager->showDockPanel(panel);
    QCOMPARE(treeOf(again.manager), treeAfterShow);
}

void tst_DockingState::awaitedPanelsTakeTheirTabs_data()
{
    roundTrip_data();
}

// Waiting panels keep their tab positions as well as their group. The stored order is zlog, alog,
// tasks; sorting by id would put alog first, so the ids reveal code that loses the stored order.
void tst_DockingState::awaitedPanelsTakeTheirTabs()
{
    QFETCH(bool, fastInfoset);
    // Two panels nobody provides wait before the one that loads; their ids sort against their tab order.
    QByteArray document = emptyGroupDocument(R"(<Panel ID="zlog"/><Panel ID="alog"/><Panel ID="tasks"/>)", R"(
    <Panel ID="zlog" Type="Vorlin::DockWidgetPanel" DockCX="220" DockCY="140">
      <Layouts><DockingLayout ID="Layout2"/><FloatingLayout ID=""/><LastLayout ID="Layout2"/></Layouts>
    </Panel>
    <Panel ID="alog" Type="Vorlin::DockWidgetPanel" DockCX="220" DockCY="140">
      <Layouts><DockingLayout ID="Layout2"/><FloatingLayout ID=""/><LastLayout ID="Layout2"/></Layouts>
    </Panel>
    <Panel ID="tasks" Type="Vorlin::DockWidgetPanel" DockCX="220" DockCY="140">
      <Layouts><DockingLayout ID="Layout2"/><FloatingLayout ID=""/><LastLayout ID="Layout2"/></Layouts>
    </Panel>)",
            3);
    if (fastInfoset) {
        const TokenCopy::Result copied = TokenCopy::copy<QXmlStreamReader>(document);
        QVERIFY(!copied.readFailed && !copied.writeFailed);
        document = copied.bytes;
    }
    // Panels that are still awaited do not appear in the tree, which shows Tasks alone.
    const QString tree = QStringLiteral("H[T(Solution),T(Tasks),C]");
    QByteArray saved;
    {
        Window w;
        QVERIFY2(load(w.manager, document, fastInfoset), qPrintable(w.manager->errorString()));
        QCOMPARE(treeOf(w.manager), tree);
        saved = save(w.manager, fastInfoset);
        QVERIFY(!saved.isEmpty());
    }
    Window again;
    QVERIFY2(load(again.manager, saved, fastInfoset), qPrintable(again.manager->errorString()));
    QCOMPARE(treeOf(again.manager), tree);
    QCOMPARE(save(again.manager, fastInfoset), saved);

    // Made and shown in the document's order, each goes to its tab, not after the others.
    auto *zlog = new DockWidgetPanel(QStringLiteral("Zlog"), again.manager);
    zlog->setId(QStringLiteral("zlog"));
    again.manager->showDockPanel(zlog);
    // Zlog goes in front of Tasks although it arrives later. Alog then has to land between the
    // two: appending it would give Zlog, Tasks, Alog, and inserting it at the front Alog, Zlog,
    // Tasks.
    QCOMPARE(treeOf(again.manager), QStringLiteral("H[T(Solution),T(Zlog,Tasks),C]"));
    auto *alog = new DockWidgetPanel(QStringLiteral("Alog"), again.manager);
    alog->setId(QStringLiteral("alog"));
    again.manager->showDockPanel(alog);
    QCOMPARE(treeOf(again.manager), QStringLiteral("H[T(Solution),T(Zlog,Alog,Tasks),C]"));
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(alog->parentPanel());
    QVERIFY(group);
    // The panel shown last becomes the current tab.
    QCOMPARE(group->currentPanel(), alog);
}

void tst_DockingState::panelIdsLikeLayoutIds_data()
{
    roundTrip_data();
}

// Panels and layouts share one space of ids in the document, and a duplicate there is refused on
// loading. The save must therefore keep its generated names apart from the panels' ids, for the
// central node too.
void tst_DockingState::panelIdsLikeLayoutIds()
{
    QFETCH(bool, fastInfoset);
    // The program's own ids may look like the numbers the save gives its groups and splits.
    auto rename = [](Window &w) {
        w.solution->setId(QStringLiteral("Layout0"));
        w.output->setId(QStringLiteral("Layout2"));
        w.tasks->setId(QStringLiteral("Layout3"));
        w.properties->setId(QStringLiteral("CentralPanel-id"));
    };
    Window w;
    rename(w);
    QCoreApplication::processEvents();
    const QString before = w.state();
    const QByteArray bytes = save(w.manager, fastInfoset);
    QVERIFY(!bytes.isEmpty());

    Window other;
    rename(other);
    // Makes the second window differ from the saved state, so that equal states afterwards come
    // from the load.
    other.manager->closeDockPanel(other.tasks);
    QVERIFY2(load(other.manager, bytes, fastInfoset), qPrintable(other.manager->errorString()));
    QCOMPARE(other.state(), before);
    QCOMPARE(save(other.manager, fastInfoset), bytes);
}

// Three ways for a save to fail, each giving false and a warning. The first and third have an open
// device that refuses the data, which is noticed while writing the XML or the binary form. The
// second buffer was never opened, which saveStateToDevice reports itself, as the different prefix
// in the expected message shows.
void tst_DockingState::writeErrorsReported()
{
    Window w;
    FullDevice device;
    device.open(QIODevice::WriteOnly);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::saveStateToXML: ")));
    QVERIFY(!w.manager->saveStateToDevice(&device, true));
    QVERIFY(!w.manager->errorString().isEmpty());

    QBuffer closed;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::saveStateToDevice: ")));
    QVERIFY(!w.manager->saveStateToDevice(&closed, true));

    FullDevice fiDevice;
    fiDevice.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&fiDevice);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::saveStateToXML: ")));
    QVERIFY(!w.manager->saveStateToXML(&writer));
}

// Saving over an existing file must leave nothing of the old content behind.
void tst_DockingState::saveFileReplacesWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A long old file: if the new content were written over its beginning, the rest of the x
        // characters would still follow and the comparison would fail.
        old.write(QByteArray(20000, 'x'));
    }
    Window w;
    QVERIFY(w.manager->saveStateToFile(path, true));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), save(w.manager));

    // A folder cannot be written over; nothing in it is touched.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::saveStateToFile: ")));
    QVERIFY(!w.manager->saveStateToFile(dir.path(), true));
    QVERIFY(!w.manager->errorString().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DockPanelManager::loadStateFromFile: ")));
    QVERIFY(!w.manager->loadStateFromFile(dir.filePath(QStringLiteral("missing.xml"))));
    // A load that failed before does not stand in the way of one that can succeed.
    QVERIFY(w.manager->loadStateFromFile(path));
}

// Provides main() with an application object, which these tests need for their widgets and for the
// screen geometry.
QTEST_MAIN(tst_DockingState)
#include "tst_dockingstate.moc"
