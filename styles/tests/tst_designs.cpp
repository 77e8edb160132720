// The built-in designs: they load cleanly in both encodings, name every component
// the styles ask for with the parts and states those need, keep sensible sizes
// when laid out, and carry a readable palette in every theme.
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>

#include "../../fastinfoset/tests/TokenDump.h"
#include "../tools/design2fi/DesignEncoding.h"
#include "dcstyle/DCStyleDrawRequest_p.h"
#include "dcstyle/DCStyleResource_p.h"
#include "dcstyle/DCStyle_p.h"
#include "dcstyle/StyleObjectTreeEx_p.h"
#include "design/StyleAnimationEngine_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleObjectReader_p.h"
#include "design/StyleObjectTheme_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StyleShape_p.h"
#include "dpi/DPIHelper_p.h"
#include "style/CommonStyle.h"
#include "style/StyleOption.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QStyle>
#include <QtWidgets/QtWidgets>

#include <VorlinBase/ToggleSwitch.h>

// The styles that load these designs live beside them in the library.
#if __has_include(<VorlinStyle/WindowsUIStyle.h>)
#include <VorlinStyle/FluentColorizedStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/WindowsUIStyle.h>
// Defined when the design-driven styles' header is found beside this test. The tests that need a
// style object look at this macro and skip without it, and the helpers that name those style
// classes sit inside matching #ifdef blocks. A new helper using DCStyle subclasses belongs in such
// a block too, or a build without the styles stops compiling.
#define VORLIN_HAVE_DESIGN_STYLES 1
#endif

#include <functional>
#include <memory>

VORLIN_USE_NAMESPACE
using namespace dc;

// Stand-ins with the class names the styles recognise from the docking library.
VORLIN_BEGIN_NAMESPACE
class DockWidgetTitleButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

// Q_OBJECT matters here although the class adds no signals or slots: it gives the widget a
// meta-object of its own, so className() and inherits() report the dock class. Without the macro
// they would report plain QWidget, and a style that recognises the class by name would treat it as
// one.
class DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
VORLIN_END_NAMESPACE

namespace {

// Each field points to a string literal, so the rows live as long as the program and copying one
// is cheap. The same design is reachable in two encodings, which lets the tests load either and
// compare the results.
struct Design
{
    // The key serves three uses: design() looks a row up by it, test rows are named after it, and
    // makeStyle() finds it at the start of a style name such as "WindowsUI Light".
    const char *key;
    // VORLIN_SOURCE_DIR is pasted in at compile time, so this is a path on disk and the test needs
    // the source tree present when it runs.
    const char *xml;      // twin in the source tree
    // The leading ":/" marks a Qt resource path. QFile opens it like a file, but another process
    // cannot, which is why some tests first copy it into a temporary directory.
    const char *binary;   // what the styles load
};

// Position has meaning here. design() returns the first or second entry, themes() takes them by
// index, and the Java test pairs this order with its list of copied files. A new design goes at
// the end and needs a branch in design() as well.
const Design designs[] = {
    { "WindowsUI", VORLIN_SOURCE_DIR "/styles/res/WindowsUI/WindowsUIStyle.design",
      ":/res/WindowsUI/WindowsUIStyle.designq" },
    { "Microsoft365", VORLIN_SOURCE_DIR "/styles/res/Microsoft365/Microsoft365Style.design",
      ":/res/Microsoft365/Microsoft365Style.designq" },
};

// There is no failing lookup: exactly "WindowsUI" gives the first row and any other text gives the
// second. A new or misspelt key therefore tests Microsoft365 instead of stopping, so keep the keys
// in the data functions to those of the table.
const Design &design(const QString &key)
{
    return key == QLatin1String("WindowsUI") ? designs[0] : designs[1];
}

// Two objects with equal properties and equal children, all the way down.
bool sameTree(StyleObject *a, StyleObject *b, QString *where)
{
    // isEqual() compares the two objects themselves; their children are compared further down. A
    // null on either side counts as a difference, even when both are null, and the text reported
    // is then the first object's name or a placeholder.
    if (!a || !b || !a->isEqual(b)) {
        *where = a ? a->name() : QStringLiteral("(null)");
        return false;
    }
    // Both sides are asked whether they can hold children. Two plain objects are equal at this
    // point because their own properties already matched, while a container against a plain object
    // is a difference.
    const IStyleObjectContainer *ca = asObjectContainer(a);
    const IStyleObjectContainer *cb = asObjectContainer(b);
    if (!ca || !cb)
        return !ca && !cb;
    // The counts have to match before the loop, because the loop runs to the first tree's count
    // and reads the same positions from both trees.
    if (ca->childCount() != cb->childCount()) {
        *where = a->name() + QStringLiteral(" (child count)");
        return false;
    }
    // Children are paired by position, not by name, so the same children in another order are
    // reported as different. The recursion stops at the first mismatch, and the name left in the
    // output is that of the deepest object that failed.
    for (int i = 0; i < ca->childCount(); ++i) {
        if (!sameTree(ca->childAt(i), cb->childAt(i), where))
            return false;
    }
    // A component's states are reached through stateCount() and stateAt(), so they are walked here
    // in addition to its children. Each state goes through the same comparison, which covers the
    // shapes below it.
    if (StyleComponent *c = asStyleComponent(a)) {
        StyleComponent *d = asStyleComponent(b);
        if (c->stateCount() != d->stateCount())
            return false;
        for (int i = 0; i < c->stateCount(); ++i) {
            if (!sameTree(c->stateAt(i), d->stateAt(i), where))
                return false;
        }
    }
    // Reached when the objects' properties, children and, for components, states all matched.
    return true;
}

// Relative luminance as the web accessibility guidelines define it, from 0 for black to 1 for
// white. The weights of the three channels add up to 1, with green counting most because the eye
// is most sensitive to it.
double luminance(const QColor &c)
{
    // Undoes the sRGB transfer curve before weighting, since stored colour values are not
    // proportional to light. A mid grey of 0.5 becomes ((0.5 + 0.055) / 1.055) to the power 2.4,
    // about 0.21, not 0.5.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ratio runs from 1 for equal colours to 21 for black on white. The order of the arguments
// does not matter, because the lighter colour always goes on top of the fraction.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The added 0.05 keeps the divisor above zero when the darker colour is black. For black on
    // white it gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The name every state of a component must carry one of, per family.
QStringList stateNames(StyleComponent *c)
{
    // Names are collected in index order, so entry i of the result belongs to state i of the
    // component.
    QStringList names;
    for (int i = 0; i < c->stateCount(); ++i)
        names << c->stateName(i);
    return names;
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared. A slot with the suffix
// _data supplies the rows for the slot it is named after, and init() and cleanup() run around each
// row, so a row starts with a resource of its own and leaves no component copies behind.
class tst_Designs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls slots of this name before each test row; the name is what makes it run.
    void init();
    // Runs after each test row, also when the row failed, so nothing here may assume that the row
    // got past its first check.
    void cleanup();
    // Runs once after the last test and frees the designs that rows shared.
    void cleanupTestCase();
    void loadsCleanly_data();
    void loadsCleanly();
    void encodingsAgree_data();
    void encodingsAgree();
    void javaPeerReadsBinary();
    void encoderRefusesBrokenXml();
    void themes();
    void builtInDesignCopiesStandApart_data();
    void builtInDesignCopiesStandApart();
    // QtTest finds a data function by its name, so this test needs one of its own even though the
    // rows are the same as for the copies test.
    void builtInDesignLoadsAgree_data() { builtInDesignCopiesStandApart_data(); }
    void builtInDesignLoadsAgree();
    void designFileReadAgainWhenChanged();
    void componentNames_data();
    void componentNames();
    void familyParts_data();
    void familyParts();
    void statesFollowFlags_data();
    void statesFollowFlags();
    void layoutKeepsParts_data();
    void layoutKeepsParts();
    void hiddenDockedPartsGiveWay();
    void popupsLeaveRoomForTheirShadow();
    void metrics_data();
    void metrics();
    void readablePalette_data();
    void readablePalette();
    void generatorReproducesDocuments();
    void widgetPixels_data();
    void widgetPixels();
    void itemColourShows();
    void itemTextCentredInLowRows_data();
    void itemTextCentredInLowRows();
    void squeezedTabLabelsStayInTheirTabs_data();
    void squeezedTabLabelsStayInTheirTabs();
    void uprightTabLabelsRead_data();
    void uprightTabLabelsRead();
    void tabsAtTheirHintShowWholeCaptions_data();
    void tabsAtTheirHintShowWholeCaptions();
    void uprightTabsDrawTheFlatTabTurned_data();
    void uprightTabsDrawTheFlatTabTurned();
    void uprightBarScrollsItsTabs_data();
    void uprightBarScrollsItsTabs();
    void progressBarsFillFromTheirStart_data();
    void progressBarsFillFromTheirStart();
    void typeRampAndHeights_data();
    void comboHover_data();
    void comboHover();
    void popupsCastShadows_data();
    void popupsCastShadows();
    void typeRampAndHeights();
    void gallery();
    void menuBarShowsItems();
    void labelsFitTheirSizeHint_data();
    void labelsFitTheirSizeHint();
    void controlsDrawTheirTextInTheFontTheyMeasure_data();
    void controlsDrawTheirTextInTheFontTheyMeasure();
    void groupBoxTitleKeepsItsInset_data();
    void groupBoxTitleKeepsItsInset();
    void dockTitleFadesAtItsNewWidth_data();
    void dockTitleFadesAtItsNewWidth();
    void buttonLabelClearOfIconAndArrow_data();
    void buttonLabelClearOfIconAndArrow();
    void headerLabelClearOfFilter_data();
    void headerLabelClearOfFilter();
    void headerLabelTakesTheWidthAtRest_data();
    void headerLabelTakesTheWidthAtRest();
    void headerRichCaptionInItsFont_data();
    void headerRichCaptionInItsFont();
    void windowTitleClearOfItsButtons_data();
    void windowTitleClearOfItsButtons();
    void comboFieldClearOfArrow_data();
    void comboFieldClearOfArrow();
    void contextualHeaderShowsItsTitle_data();
    void contextualHeaderShowsItsTitle();
    void systemMenuCaptionsRead_data();
    void systemMenuCaptionsRead();
    void dockTitles_data();
    void dockTitles();
    void keptDrawingsMatchAFreshStyle_data();
    void keptDrawingsMatchAFreshStyle();
    void rightToLeftPartsChangeSides_data();
    void rightToLeftPartsChangeSides();
    void rightToLeftTextsAndMarksStayUpright_data();
    void rightToLeftTextsAndMarksStayUpright();

private:
    // Makes a private copy of a component for the running row and makes its design the current
    // resource. Rows may change the copy's state, size and visibility freely.
    StyleComponent *instance(const QString &key, const QString &name);
    // Returns the shared load of a design, or null when it cannot be loaded. The object stays
    // owned by the test class; a caller must not delete it or change its theme, since later rows
    // read it too.
    DCStyleResource *loaded(const QString &key);
    // The row's own resource, or the design a row reads, loaded once for the whole run.
    DCStyleResource *res = nullptr;
    // Owned by the running row: created in init(), deleted in cleanup(). It is kept apart from the
    // current pointer because that one may be moved to a shared design in the middle of a row, and
    // then the shared one must not be deleted.
    DCStyleResource *m_own = nullptr;
    // Designs by key, loaded on first use and kept until the whole run ends.
    QHash<QString, DCStyleResource *> m_designs;
    // Each copy is remembered together with the resource that made it, because cleanup() has to
    // hand it back to that same resource. A row that loops over both designs leaves entries from
    // two resources here.
    QList<QPair<DCStyleResource *, StyleComponent *>> m_instances;
};

void tst_Designs::init()
{
    // A new resource per row lets tests load designs and switch themes without touching the shared
    // loads. The current pointer starts at it and stays there until loaded() or instance() results
    // are used.
    m_own = new DCStyleResource;
    res = m_own;
}

void tst_Designs::cleanup()
{
    // Instances are copies made by the tree; they go before it does.
    for (const auto &made : std::as_const(m_instances))
        made.first->destroyObject(made.second);
    // Emptied at once, so the next row cannot destroy the same copies a second time.
    m_instances.clear();
    // Cleared before the row's resource goes. The pointer may name either that resource or a
    // shared one, and in the first case it would be left dangling.
    res = nullptr;
    delete m_own;
    m_own = nullptr;
}

void tst_Designs::cleanupTestCase()
{
    // By now cleanup() has run for the last row, so no copies made from these designs are left
    // when they are deleted.
    qDeleteAll(m_designs);
    m_designs.clear();
}

// Rows that look components up or work on copies of them leave the design as it was loaded: they share one
// load of it. Loading it again for every row was most of the program's time.
DCStyleResource *tst_Designs::loaded(const QString &key)
{
    // The subscript inserts a null entry for a new key and yields a reference to it, so the
    // assignment below fills the hash directly. Nothing else is inserted between the two, which
    // keeps the reference valid.
    DCStyleResource *&shared = m_designs[key];
    if (!shared) {
        auto *fresh = new DCStyleResource;
        // The binary encoding is loaded, as the styles do. On failure the entry stays null, so a
        // later row with the same key tries again instead of receiving a half-loaded resource.
        if (!fresh->loadDesign(QLatin1String(design(key).binary))) {
            delete fresh;
            return nullptr;
        }
        // Stored after the load has succeeded; from here on the test class owns it.
        shared = fresh;
    }
    return shared;
}

// The name is looked up in the shared design, but the caller receives a copy, so changing its
// current state or hiding parts does not reach the next row. Null means that the design did not
// load or has no such component, and callers check for it.
StyleComponent *tst_Designs::instance(const QString &key, const QString &name)
{
    DCStyleResource *from = loaded(key);
    if (!from)
        return nullptr;
    // The current resource follows the copy just made. Tests go on to call findPart() and
    // partRectDeep() on it, and those calls have to go to the resource the component came from,
    // also when a loop moves from one design to the next.
    res = from;
    StyleComponent *c = res->createInstance(this, QStringList(name));
    // A missing component is not recorded, as cleanup() would otherwise pass a null pointer to the
    // resource.
    if (c)
        m_instances.append(qMakePair(res, c));
    return c;
}

void tst_Designs::loadsCleanly_data()
{
    QTest::addColumn<QString>("path");
    // Two rows for each design, one per encoding, so that a failure names the encoding that does
    // not load.
    for (const Design &d : designs) {
        QTest::newRow(QByteArray(d.key).append(" xml").constData()) << QString::fromUtf8(d.xml);
        QTest::newRow(QByteArray(d.key).append(" binary").constData()) << QString::fromUtf8(d.binary);
    }
}

// Uses a tree and a reader directly, without a resource around them, so that the loader's own
// messages are what is judged.
void tst_Designs::loadsCleanly()
{
    QFETCH(QString, path);
    // Any warning printed from here on fails the row, since the pattern matches every text. It has
    // to be set before the load; a reader that skips something unknown with a mere warning would
    // pass otherwise.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    // The reader's message is shown with the failure, so a broken document can be found without a
    // debugger.
    QVERIFY2(reader.load(path), qPrintable(reader.errorString()));
    // A load may report success and still leave an error text behind; that counts as not clean.
    QVERIFY(reader.errorString().isEmpty());
    // A floor on the number of components. A document that parses but has lost most of its
    // contents would satisfy the checks above and is caught here.
    QVERIFY(asObjectContainer(tree.components())->childCount() > 60);
}

void tst_Designs::encodingsAgree_data()
{
    QTest::addColumn<QString>("key");
    for (const Design &d : designs)
        QTest::newRow(d.key) << QString::fromLatin1(d.key);
}

// Loads the XML twin and the binary into separate trees and requires equal objects, theme names
// and colours. This is what allows the other tests to check one encoding and speak for both.
void tst_Designs::encodingsAgree()
{
    QFETCH(QString, key);
    StyleObjectTree xmlTree, fiTree;
    StyleObjectReader xmlReader(&xmlTree), fiReader(&fiTree);
    QVERIFY(xmlReader.load(QString::fromUtf8(design(key).xml)));
    QVERIFY(fiReader.load(QString::fromUtf8(design(key).binary)));
    // The raw file is opened a second time to look at its format.
    QFile binary(QString::fromUtf8(design(key).binary));
    QVERIFY(binary.open(QIODevice::ReadOnly));
    // Makes sure that the second document really is Fast Infoset. If plain XML were packed under
    // the binary name, both loads would go through the same parser and the comparison below would
    // prove little.
    QCOMPARE(StyleObjectReader::detectFormat(&binary), StyleObjectReader::FastInfosetFormat);
    QString where;
    // The name of the object where the trees part is printed on failure.
    QVERIFY2(sameTree(xmlTree.root(), fiTree.root(), &where), qPrintable(where));
    // Names and counts come first, because the loops below index both themes with the XML twin's
    // numbers.
    QCOMPARE(fiTree.theme()->themeNames(), xmlTree.theme()->themeNames());
    QCOMPARE(fiTree.theme()->colorResourceCount(), xmlTree.theme()->colorResourceCount());
    // Colour values are held per theme, so each resource is compared in each theme, not just in
    // the one that is current after loading.
    for (int i = 0; i < xmlTree.theme()->colorResourceCount(); ++i) {
        for (int t = 0; t < xmlTree.theme()->themeCount(); ++t)
            QCOMPARE(fiTree.theme()->colorValue(i, t), xmlTree.theme()->colorValue(i, t));
    }
}

// An independent reader, written in Java, opens the binary documents and dumps them as lines of
// text. Those lines are compared with a dump of the XML twin made by Qt's reader, so a mistake
// shared by the project's own encoder and decoder would still show.
void tst_Designs::javaPeerReadsBinary()
{
    // The library is looked for at this one path. On a system that keeps it elsewhere the test is
    // skipped, not failed.
    const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar))
        QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
    // Holds the compiled classes, the copied designs and the dumps, and removes them all when the
    // test returns.
    QTemporaryDir dir;
    const QString classes = dir.filePath(QStringLiteral("classes"));
    QDir().mkpath(classes);
    QProcess compile;
    // The peer is compiled on the spot, with the library on the class path and the classes written
    // to the temporary directory.
    compile.start(javac, { QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes,
                           QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java") });
    // start() returns at once, so the result is available after this wait. A program that could
    // not be started makes the wait return false, as does one still running after two minutes.
    QVERIFY(compile.waitForFinished(120000));
    QCOMPARE(compile.exitCode(), 0);

    // Filled in the order of the design table; the comparison below relies on this to pair each
    // dump with its XML twin.
    QStringList files;
    for (const Design &d : designs) {
        const QString copy = dir.filePath(QString::fromLatin1(d.key) + QStringLiteral(".fi"));
        // The designs are compiled into this program as resources, which a Java process cannot
        // open, so each is copied out to a real file.
        QVERIFY(QFile::copy(QString::fromUtf8(d.binary), copy));
        files << copy;
    }
    QProcess dump;
    // One run of the virtual machine handles both files, since starting it is the slow part. The
    // class path holds the fresh classes and the library, joined with the colon Unix systems use.
    dump.start(java, QStringList { QStringLiteral("-cp"), classes + QLatin1Char(':') + jar,
                                   QStringLiteral("FiPeer"), QStringLiteral("dump") } + files);
    QVERIFY(dump.waitForFinished(120000));
    QCOMPARE(dump.exitCode(), 0);

    // The index selects the same design in the list of copies and in the table.
    for (int i = 0; i < 2; ++i) {
        // Each dump is expected next to its input, under the input's name with .txt added.
        QFile peer(files.at(i) + QStringLiteral(".txt"));
        QVERIFY(peer.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the empty piece after the last line break, which would
        // otherwise make the line counts differ by one.
        QStringList peerLines = QString::fromUtf8(peer.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The peer reports a failed parse as a first line starting with ERROR. value(0) gives an
        // empty string for an empty list, so an empty dump gets past this check and fails at the
        // line count.
        QVERIFY2(!peerLines.value(0).startsWith(QLatin1String("ERROR")), qPrintable(peerLines.value(0)));
        // The lines for the start and end of the document are taken out on this side and skipped
        // on the other, so the comparison is about what lies between them.
        peerLines.removeAll(QStringLiteral("SD"));
        peerLines.removeAll(QStringLiteral("ED"));

        // The XML twin's infoset, without the indentation between elements.
        QFile xmlFile(QString::fromUtf8(designs[i].xml));
        QVERIFY(xmlFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&xmlFile);
        QStringList xmlLines;
        // Walks the XML twin's tokens in the same line format as the peer's dump.
        for (const QString &line : TokenDump::dump(xml)) {
            // Indentation shows up in XML as text tokens made of blanks and line breaks, the
            // breaks written as a backslash and an n. For a token "T \n    " the first two
            // characters are cut, the break is removed and trimming leaves nothing, so it is
            // skipped; text with a visible character stays.
            if (line.startsWith(QLatin1String("T ")) && line.mid(2).remove(QLatin1String("\\n")).trimmed().isEmpty())
                continue;
            if (line == QLatin1String("SD") || line == QLatin1String("ED"))
                continue;
            xmlLines << line;
        }
        // The sizes are compared first because a plain count tells more at a glance than the first
        // unequal line of two long lists.
        QCOMPARE(peerLines.size(), xmlLines.size());
        QCOMPARE(peerLines, xmlLines);
    }
}

// Feeds the encoder a document whose tags do not match and expects a refusal with the place of the
// error.
void tst_Designs::encoderRefusesBrokenXml()
{
    // The build stops on a broken design instead of compiling half of it in.
    QByteArray xml("<?xml version=\"1.0\"?>\n<DesignDocument>\n<Themes>\n</Resources>\n"), out;
    // Buffers stand in for files: the broken text is read from one byte array, and whatever the
    // encoder writes goes to another.
    QBuffer in(&xml), target(&out);
    in.open(QIODevice::ReadOnly);
    target.open(QIODevice::WriteOnly);
    QString error;
    // The return value is what a build step would act on, so it is checked before the message.
    QVERIFY(!encodeDesignAsFastInfoset(&in, &target, &error));
    QVERIFY2(error.startsWith(QLatin1String("line 4:")), qPrintable(error));
}

// Works on the row's own resource, since choosing a theme changes it. Both designs are loaded into
// the same object one after the other.
void tst_Designs::themes()
{
    QVERIFY(res->loadDesign(QLatin1String(designs[0].binary)));
    QCOMPARE(res->tree()->theme()->themeNames(), QStringList({ "Light Theme", "Dark Theme" }));
    // With no theme chosen, the first in the list is current.
    QCOMPARE(res->themeName(), QStringLiteral("Light Theme"));
    QVERIFY(res->setThemeName(QStringLiteral("Dark Theme")));
    QCOMPARE(res->themeName(), QStringLiteral("Dark Theme"));

    // Loading a second design replaces the first. The dark theme chosen above does not carry over:
    // the new design starts with its first theme again.
    QVERIFY(res->loadDesign(QLatin1String(designs[1].binary)));
    QCOMPARE(res->tree()->theme()->themeNames(), QStringList({ "Light Theme / Qt", "Dark Theme / Qt" }));
    QCOMPARE(res->themeName(), QStringLiteral("Light Theme / Qt"));
    // The styles select themes by containment.
    QVERIFY(res->setThemeName(QStringLiteral("Dark Theme")));
    // The short name was matched inside the longer one, and the resource then reports the full
    // name as the design spells it.
    QCOMPARE(res->themeName(), QStringLiteral("Dark Theme / Qt"));

    // The application font is a design font sized in pixels at 96 DPI.
    const QFont font = res->applicationFont();
    // Either unit is accepted. QFont returns -1 for the size in pixels when the font was set in
    // points and the other way round, so one of the two tests is normally false.
    QVERIFY(font.pixelSize() > 10 || font.pointSizeF() > 7);
}

void tst_Designs::componentNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // Whether the design has the component. Absence is tested as well as presence, so a design
    // that gains or loses one of these names fails until the table says so.
    QTest::addColumn<bool>("present");
    // The components the styles ask for, and which design has them.
    struct Row { const char *name; bool w; bool m; };
    // The two flags stand for WindowsUI and Microsoft365, in that order.
    const Row rows[] = {
        { "Qt / PushButton", true, true }, { "Qt / PushButton[:accent]", true, true },
        { "Qt / PushButton[:flat]", true, true }, { "Qt / CommandButton", true, true },
        { "Qt / CommandButton[:accent]", false, true }, { "Qt / CommandButton[:flat]", false, true },
        { "Qt / CheckBox", true, true }, { "Qt / RadioButton", true, true },
        { "Vorlin / ToggleSwitch", true, true }, { "Vorlin / ToggleSwitch[:text-align-left]", true, true },
        { "Qt / ToolButton", true, true }, { "Qt / ToolButton[:flat]", true, false },
        { "Qt / ToolButton[:text-under-icon]", true, true }, { "Qt / ToolButton-Separator", true, true },
        { "Qt / ToolBar", true, true }, { "Qt / Tab", true, true }, { "Qt / TabBar", true, true },
        { "Qt / TabPanel", true, true }, { "Qt / Menu", true, true }, { "Qt / MenuItem", true, true },
        { "Qt / MenuItem-Separator", true, true }, { "Qt / MenuScrollerUp", true, true },
        { "Qt / MenuScrollerDown", true, true }, { "Qt / MenuBar", true, true },
        { "Qt / MenuBarItem", true, true }, { "Qt / LineEdit", true, true },
        { "Qt / LineEdit[:flat]", true, true }, { "Qt / SpinBox", true, true }, { "Qt / ComboBox", true, true },
        { "Qt / ScrollBar", true, true }, { "Qt / ScrollBar-Lite", true, true }, { "Qt / Slider", true, true },
        { "Qt / ProgressBar", true, true }, { "Qt / ProgressBar-Lite", true, true },
        { "Qt / HeaderSection", true, true }, { "Qt / HeaderSection[:first]", true, true },
        { "Qt / HeaderSection[:middle]", true, true }, { "Qt / HeaderSection[:last]", true, true },
        { "Qt / HeaderSection[:single]", true, true }, { "Qt / HeaderView", true, true },
        { "Qt / ListViewItem", true, true }, { "Qt / ListViewItem[:first]", true, true },
        { "Qt / ListViewItem[:single]", true, true }, { "Qt / ListViewItem-Card", true, true },
        { "Qt / ListViewRow", true, true }, { "Qt / ListViewRow[:single]", true, false },
        { "Qt / TreeBranch", true, true }, { "Qt / ToolBox", true, true }, { "Qt / ToolBoxItem", true, true },
        { "Qt / GroupBox", true, true }, { "Qt / Panel", true, true }, { "Qt / StyledPanel", true, true },
        { "Qt / StackedPanel", true, true }, { "Qt / ScrollArea", true, true }, { "Qt / TableView", true, true },
        { "Qt / ListView", true, true }, { "Qt / Label", true, true }, { "Qt / Dialog", true, true },
        { "Qt / ToolTip", true, true }, { "Qt / StatusBar", true, true }, { "Qt / StatusBarItem", true, true },
        { "Qt / Splitter", true, true }, { "Qt / SizeGrip", false, true }, { "Qt / RubberBand", true, true },
        { "Qt / DockWidgetTitleBar", true, true }, { "Qt / DockWidgetFrame", true, true },
        { "Qt / MainWindow", true, true }, { "Qt / Window-MDI", true, true }, { "Qt / MDIControls", true, true },
        { "Vorlin / RibbonBarFrame", true, true }, { "Vorlin / RibbonTabBar", true, true },
        { "Vorlin / RibbonTab", true, true }, { "Vorlin / RibbonButton", true, true },
        { "Vorlin / RibbonSystemButton", true, true }, { "Vorlin / RibbonStatusBarItem", true, false },
        { "Vorlin / RibbonContextualTab", false, true }, { "Vorlin / RibbonQuickAccessBar", false, true },
        { "Vorlin / RibbonGroupReduced", false, true }, { "Vorlin / RibbonSystemMenu", false, true },
        { "Vorlin / RibbonKeyTip", false, true }, { "Vorlin / ToolCustomizeButton", false, true },
        { "Vorlin / GridHeaderSection", false, true }, { "Vorlin / GridHeaderSection[:last]", false, true },
        { "Vorlin / RibbonBarArea", false, false }, { "Vorlin / RibbonGroup", false, false },
    };
    // Each entry becomes two rows, marked W and M after the design they ask.
    for (const Row &r : rows) {
        QTest::addRow("W %s", r.name) << "WindowsUI" << QString::fromLatin1(r.name) << r.w;
        QTest::addRow("M %s", r.name) << "Microsoft365" << QString::fromLatin1(r.name) << r.m;
    }
}

void tst_Designs::componentNames()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, present);
    // A lookup changes nothing, so the shared load is used directly and no copy is made.
    res = loaded(key);
    QVERIFY(res);
    // Lookups ignore letter case, as the styles' are.
    QCOMPARE(res->findComponent(QStringList(name.toLower())) != nullptr, present);
}

// For each family, the parts that every state must offer and words that must appear in the names
// of its states. A part named with a colon in the brackets and one without are different names, so
// both forms are listed where the styles need both.
void tst_Designs::familyParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("keywords");
    // Shared by the kinds of button, which must all have a look for these four conditions.
    const QStringList push = { "Hover", "Pressed", "Disabled", "Checked" };
    // Shared by what is selected and not checked, such as tabs and items.
    const QStringList selectable = { "Hover", "Selected", "Disabled" };
    QTest::newRow("push button") << "Qt / PushButton"
                                 << QStringList { "[:text]", "[:icon]", "[Focus]", "[Icon]", "[MenuArrow]",
                                                  "[CheckIndicator]", "[ContentFrame]" }
                                 << push;
    QTest::newRow("accent button") << "Qt / PushButton[:accent]" << QStringList { "[:text]", "[Focus]" } << push;
    QTest::newRow("command button") << "Qt / CommandButton"
                                    << QStringList { "[:text]", "[:description]", "[:icon]", "[Icon]", "[Focus]" }
                                    << push;
    QTest::newRow("check box") << "Qt / CheckBox"
                               << QStringList { "[CheckIndicator]", "[Content]", "[Focus]", "[:text]" }
                               << QStringList { "Disabled" };
    QTest::newRow("radio button") << "Qt / RadioButton"
                                  << QStringList { "[CheckIndicator]", "[Content]", "[Focus]", "[:text]" }
                                  << QStringList { "Disabled" };
    QTest::newRow("toggle switch") << "Vorlin / ToggleSwitch"
                                   << QStringList { "[CheckIndicator]", "[Text]", "[Focus]", "[:text]" }
                                   << push;
    QTest::newRow("tab") << "Qt / Tab"
                         << QStringList { "[:text]", "[:icon]", "[Icon]", "[Focus]", "[Selection]", "[Close]" }
                         << selectable;
    QTest::newRow("ribbon tab") << "Vorlin / RibbonTab" << QStringList { "[:text]", "[Selection]" } << selectable;
    QTest::newRow("tab bar") << "Qt / TabBar" << QStringList { "[Left]", "[Right]" } << QStringList();
    QTest::newRow("tab panel") << "Qt / TabPanel" << QStringList { "[ContentFrame]" } << QStringList();
    QTest::newRow("progress") << "Qt / ProgressBar" << QStringList { "[Groove]", "[Progress]", "[Text]", "[:text]" }
                              << QStringList { "Disabled" };
    QTest::newRow("busy") << "Qt / ProgressBar-Lite" << QStringList { "[Groove]", "[Progress]" } << QStringList();
    QTest::newRow("menu") << "Qt / Menu" << QStringList { "[ContentFrame]" } << QStringList();
    QTest::newRow("menu item") << "Qt / MenuItem"
                               << QStringList { "[:text]", "[:icon]", "[Default]", "[CheckIndicator]", "[Icon]",
                                                "[MenuArrow]" }
                               << QStringList { "Hover", "Disabled", "Checked" };
    QTest::newRow("menu separator") << "Qt / MenuItem-Separator" << QStringList { "[Text]" } << QStringList();
    QTest::newRow("menu bar item") << "Qt / MenuBarItem" << QStringList { "[:text]" }
                                   << QStringList { "Hover", "Pressed" };
    QTest::newRow("header") << "Qt / HeaderSection"
                            << QStringList { "[:text]", "[:icon]", "[Icon]", "[Text]", "[SortIndicator]",
                                             "[MenuButton]", "[Border]" }
                            << QStringList { "Hover", "UpArrow", "DownArrow" };
    QTest::newRow("item") << "Qt / ListViewItem"
                          << QStringList { "[:text]", "[:icon]", "[CheckIndicator]", "[Icon]", "[Text]",
                                           "[Alternative]", "[Selection]", "[Background]", "[Border]" }
                          << selectable;
    QTest::newRow("card item") << "Qt / ListViewItem-Card"
                               << QStringList { "[:text]", "[:icon]", "[CheckIndicator]", "[Icon]", "[Text]",
                                                "[Selection]" }
                               << selectable;
    QTest::newRow("row") << "Qt / ListViewRow" << QStringList { "[Alternative]", "[Selection]", "[Border]" }
                         << QStringList { "Selected" };
    // A branch is asked for its states alone; the parts list is empty, so the inner loop of the
    // test has nothing to look up.
    QTest::newRow("branch") << "Qt / TreeBranch" << QStringList() << QStringList { "Collapsed", "Expanded" };
    QTest::newRow("tool box item") << "Qt / ToolBoxItem"
                                   << QStringList { "[:text]", "[:icon]", "[Icon]", "[Focus]", "[Selection]" }
                                   << selectable;
    QTest::newRow("dock title") << "Qt / DockWidgetTitleBar"
                                << QStringList { "[:text]", "[:icon]", "[Icon]", "[More]", "[Grip]", "[Float]",
                                                 "[Close]", "[Title]", "[:customButtons]" }
                                << QStringList();
    QTest::newRow("dock frame") << "Qt / DockWidgetFrame" << QStringList { "[:frame]" } << QStringList();
    QTest::newRow("tool bar") << "Qt / ToolBar" << QStringList { "[Grip]", "[More]", "[ContentFrame]" }
                              << QStringList();
    QTest::newRow("line edit") << "Qt / LineEdit" << QStringList { "[Base]", "[Focus]", "[Text]" }
                               << QStringList { "Hover", "Focused", "Disabled" };
    QTest::newRow("spin box") << "Qt / SpinBox" << QStringList { "[Up]", "[Down]", "[Text]" }
                              << QStringList { "Focused", "Disabled" };
    QTest::newRow("combo box") << "Qt / ComboBox"
                               << QStringList { "[Icon]", "[Text]", "[MenuArrow]", "[:text]", "[:icon]" }
                               << QStringList { "Hover", "Pressed", "Disabled" };
    QTest::newRow("scroll bar") << "Qt / ScrollBar" << QStringList { "[Up]", "[Down]", "[Groove]", "[Slider]" }
                                << QStringList();
    QTest::newRow("lite scroll bar") << "Qt / ScrollBar-Lite"
                                     << QStringList { "[Up]", "[Down]", "[Groove]", "[Slider]" } << QStringList();
    QTest::newRow("slider") << "Qt / Slider" << QStringList { "[Groove]", "[Slider]", "[Progress]" }
                            << QStringList();
    QTest::newRow("tool button") << "Qt / ToolButton"
                                 << QStringList { "[Base]", "[Icon]", "[Text]", "[MenuButton]", "[MenuArrow]",
                                                  "[:icon]", "[:text]" }
                                 << push;
    QTest::newRow("tool button under") << "Qt / ToolButton[:text-under-icon]"
                                       << QStringList { "[Base]", "[Icon]", "[Text]", "[MenuButton]", "[MenuArrow]",
                                                        "[:icon]", "[:text]" }
                                       << push;
    QTest::newRow("group box") << "Qt / GroupBox"
                               << QStringList { "[CheckIndicator]", "[Text]", "[Title]", "[Icon]", "[:text]",
                                                "[ContentFrame]" }
                               << QStringList { "Disabled", "Checked" };
    // The same list serves the main window and the window inside an MDI area, which keeps the two
    // from drifting apart.
    const QStringList window = { "[TitleBar]", "[Background]", "[Icon]", "[Minimize]", "[Maximize]", "[Close]",
                                 "[Normal]", "[Shade]", "[Unshade]", "[Help]", "[Text]", "[DarkMode]", "[Back]",
                                 "[Settings]", "[:frame]", "[:text]", "[:icon]" };
    QTest::newRow("main window") << "Qt / MainWindow" << window << QStringList();
    QTest::newRow("mdi window") << "Qt / Window-MDI" << window << QStringList();
    QTest::newRow("mdi controls") << "Qt / MDIControls" << QStringList { "[Normal]", "[Minimize]", "[Close]" }
                                  << QStringList();
    QTest::newRow("ribbon button") << "Vorlin / RibbonButton[:text-under-icon]"
                                   << QStringList { "[Base]", "[Icon]", "[Text]", "[MenuButton]", "[MenuArrow]",
                                                    "[:icon]", "[:text]" }
                                   << push;
    QTest::newRow("system button") << "Vorlin / RibbonSystemButton" << QStringList { "[:text]", "[Icon]" }
                                   << QStringList { "Hover", "Pressed" };
}

void tst_Designs::familyParts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, parts);
    QFETCH(QStringList, keywords);
    for (const Design &d : designs) {
        // A fresh copy from each design. The test switches its current state, which would
        // otherwise leak into the shared design.
        StyleComponent *c = instance(QLatin1String(d.key), name);
        QVERIFY2(c, qPrintable(QStringLiteral("%1 in %2").arg(name, QLatin1String(d.key))));
        // Taken once before the loop, because the names do not depend on which state is current.
        const QStringList states = stateNames(c);
        // A word needs to occur somewhere in a state's name, not be the whole of it. "Hover" is
        // satisfied by a combined state such as "Selected / Hover" as well as by a plain one.
        for (const QString &word : keywords) {
            QVERIFY2(std::any_of(states.begin(), states.end(), [&](const QString &s) { return s.contains(word); }),
                     qPrintable(QStringLiteral("%1: no %2 state").arg(name, word)));
        }
        // Every state has every part: the styles look parts up in the current state.
        for (int i = 0; i < c->stateCount(); ++i) {
            // findPart() searches the component in its current state, so each state is made
            // current before the parts are looked up. Without this the same state would be tested
            // over and over.
            c->setCurrentState(i);
            for (const QString &part : parts) {
                // The message names the state too, as a part is usually missing from one state and
                // not from all.
                QVERIFY2(res->findPart(c, part),
                         qPrintable(QStringLiteral("%1 (%2, %3): no %4").arg(name, QLatin1String(d.key),
                                                                             c->stateName(i), part)));
            }
        }
    }
}

// Style flags on one side, the name of the state the design should show for them on the other.
void tst_Designs::statesFollowFlags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");
    // Each row adds its flags to this one unless it is about a disabled control; a set of flags
    // without it means disabled.
    const int on = QStyle::State_Enabled;
    QTest::newRow("button rest") << "Qt / PushButton" << on << "Default";
    QTest::newRow("button hover") << "Qt / PushButton" << (on | QStyle::State_MouseOver) << "Hover";
    // The pointer is over the button and the mouse button is down: pressed has to win over hover.
    QTest::newRow("button press") << "Qt / PushButton" << (on | QStyle::State_MouseOver | QStyle::State_Sunken)
                                  << "Pressed";
    // The pointer is over a control that is not enabled. Disabled has to win, so that a dead
    // button does not light up.
    QTest::newRow("button disabled") << "Qt / PushButton" << int(QStyle::State_MouseOver) << "Disabled";
    // Two conditions that hold together lead to a state of their own and not to either of the
    // simple ones.
    QTest::newRow("tab selected hover") << "Qt / Tab" << (on | QStyle::State_Selected | QStyle::State_MouseOver)
                                        << "Selected / Hover";
    QTest::newRow("menu checked") << "Qt / MenuItem" << (on | QStyle::State_On) << "Checked";
    QTest::newRow("header sorted") << "Qt / HeaderSection" << (on | QStyle::State_DownArrow) << "DownArrow";
    QTest::newRow("edit focus") << "Qt / LineEdit" << (on | QStyle::State_HasFocus) << "Focused";
    QTest::newRow("branch open") << "Qt / TreeBranch"
                                 << (on | QStyle::State_Item | QStyle::State_Children | QStyle::State_Open)
                                 << "Expanded";
    // An item without children has nothing to open, so the branch falls back to the default state
    // and shows no arrow state.
    QTest::newRow("branch plain") << "Qt / TreeBranch" << (on | QStyle::State_Item) << "Default";
}

void tst_Designs::statesFollowFlags()
{
    QFETCH(QString, name);
    QFETCH(int, flags);
    QFETCH(QString, expected);
    // The same flags have to lead to the same name in both designs.
    for (const Design &d : designs) {
        StyleComponent *c = instance(QLatin1String(d.key), name);
        QVERIFY(c);
        // Names are compared and not indexes, which leaves each design free to order its states as
        // it likes.
        QCOMPARE(c->stateName(stateIndexForStyleState(c, flags)), expected);
    }
}

// A component, the size it is laid out at, and where one of its parts must end up, in design units
// from the top left corner.
void tst_Designs::layoutKeepsParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("part");
    // Worked through for the button: 12 units on each side leave 200 - 24 = 176 for the text's
    // width, and 5 above and below leave 50 - 10 = 40 for its height. The check indicator keeps
    // its 21 units and is centred: (32 - 21) / 2 = 5.5 from the top.
    QTest::addColumn<QRectF>("expected");
    // Laid out larger than designed, anchored parts keep their distances and
    // fixed parts their sizes.
    QTest::newRow("button text stretches") << "Qt / PushButton" << QSizeF(200, 50) << "[:text]"
                                           << QRectF(12, 5, 176, 40);
    QTest::newRow("check indicator keeps size") << "Qt / CheckBox" << QSizeF(300, 32) << "[CheckIndicator]"
                                                << QRectF(3, 5.5, 21, 21);
    QTest::newRow("scroll arrow at the end") << "Qt / ScrollBar" << QSizeF(20, 400) << "[Down]"
                                             << QRectF(0, 380, 20, 20);
    QTest::newRow("scroll groove between") << "Qt / ScrollBar" << QSizeF(20, 400) << "[Groove]"
                                           << QRectF(0, 20, 20, 360);
    // The arrows keep the height each design gives them (a negative height is not compared).
    QTest::newRow("spin up at the right") << "Qt / SpinBox" << QSizeF(240, 40) << "[Up]" << QRectF(202, 3, 34, -1);
    // The caption bar spans the window's width at its own height, and the close button sits flush
    // with the right edge: 800 - 46 = 754.
    QTest::newRow("title bar on top") << "Qt / MainWindow" << QSizeF(800, 600) << "[TitleBar]"
                                      << QRectF(0, 0, 800, 40);
    QTest::newRow("close button at the right") << "Qt / MainWindow" << QSizeF(800, 600) << "[Close]"
                                               << QRectF(754, 0, 46, 40);
    QTest::newRow("combo arrow at the right") << "Qt / ComboBox" << QSizeF(300, 40) << "[MenuArrow]"
                                              << QRectF(264, 0, 36, 40);
}

void tst_Designs::popupsLeaveRoomForTheirShadow()
{
    // A popup's visible surface sits inside the popup with room for its drop shadow all round,
    // and its content inside the surface.
    for (const Design &d : designs) {
        // The two kinds of popup whose surface carries the shadow in the design.
        for (const QString &name : { QStringLiteral("Qt / Menu"), QStringLiteral("Qt / ToolTip") }) {
            StyleComponent *c = instance(QLatin1String(d.key), name);
            // A component that is missing is passed over here; the table of component names
            // already requires both of them.
            if (!c)
                continue;
            c->setCurrentState(0);
            // Lays the copy out at 300 by 400, with room to see whether the margins hold at a size
            // other than the designed one.
            c->setFrameRect(QRectF(0, 0, 300, 400), 2);
            // Found by name at any depth of the component and given in the component's own
            // coordinates, so it can be compared with the frame and with the content's rectangle.
            const QRectF surface = res->partRectDeep(c, QStringLiteral("Surface"));
            const QRectF content = res->partRectDeep(c, QStringLiteral("[ContentFrame]"));
            const QString what = name + QLatin1Char(' ') + QLatin1String(d.key);
            // At least 8 units must stay free on every side: the surface may start at 8 and end at
            // 300 - 8 = 292 across and 400 - 8 = 392 down. A shadow drawn beyond the popup's
            // window would be cut off.
            QVERIFY2(surface.left() >= 8 && surface.top() >= 8 && surface.right() <= 292 && surface.bottom() <= 392,
                     qPrintable(what));
            // The content is inside the surface and strictly inset at the left, so entries do not
            // touch the surface's edge.
            QVERIFY2(surface.contains(content) && content.left() > surface.left(), qPrintable(what));
            // The room alone is no shadow. The surface has to be a shape and has to carry at least
            // one effect.
            auto *shape = asStyleShape(res->findPart(c, QStringLiteral("Surface")));
            QVERIFY2(shape && !shape->effects().isEmpty(), qPrintable(what));
        }
    }
}

void tst_Designs::layoutKeepsParts()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, size);
    QFETCH(QString, part);
    QFETCH(QRectF, expected);
    for (const Design &d : designs) {
        // A copy, because the test makes a part visible and resizes the component.
        StyleComponent *c = instance(QLatin1String(d.key), name);
        QVERIFY(c);
        c->setCurrentState(0);
        // Optional parts start hidden; the styles show them per element.
        res->findPart(c, part)->setVisible(true);
        // Comes after the part was made visible, since a hidden part takes no part in the
        // arrangement. The same call again after a change of visibility arranges the parts anew.
        c->setFrameRect(QRectF(QPointF(0, 0), size), 2);
        const QRectF got = res->partRectDeep(c, part);
        // The layout works with fractions, so positions are compared with a small tolerance
        // instead of exactly.
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
        // A negative expected height means that the designs differ there, and the height is left
        // out of the comparison while position and width still count.
        QVERIFY2(near(got.x(), expected.x()) && near(got.y(), expected.y()) && near(got.width(), expected.width())
                         && (expected.height() < 0 || near(got.height(), expected.height())),
                 qPrintable(QStringLiteral("%1 %2 in %3: (%4, %5, %6 x %7)")
                                    .arg(name, part, QLatin1String(d.key))
                                    .arg(got.x())
                                    .arg(got.y())
                                    .arg(got.width())
                                    .arg(got.height())));
    }
}

void tst_Designs::hiddenDockedPartsGiveWay()
{
    // A view item shows check box and icon before its text; without them it gives
    // their room to the text, also when they are hidden after a layout at the same size.
    for (const Design &d : designs) {
        StyleComponent *c = instance(QLatin1String(d.key), QStringLiteral("Qt / ListViewItem"));
        QVERIFY(c);
        // Parts belong to a state, so the state is fixed before any of them is shown or hidden.
        c->setCurrentState(0);
        res->findPart(c, QStringLiteral("[CheckIndicator]"))->setVisible(true);
        res->findPart(c, QStringLiteral("[Icon]"))->setVisible(true);
        // 120 by 36 units, laid out with both optional parts showing.
        c->setFrameRect(QRectF(0, 0, 120, 36), 2);
        const QRectF before = res->partRectDeep(c, QStringLiteral("[Text]"));
        // 8 units of padding, then 28 for the check box and 28 for the icon: the text starts at
        // 64.
        QCOMPARE(before.x(), 8.0 + 28 + 28);
        res->findPart(c, QStringLiteral("[CheckIndicator]"))->setVisible(false);
        res->findPart(c, QStringLiteral("[Icon]"))->setVisible(false);
        // The very same rectangle as before. The layout must not take the unchanged size as a
        // reason to keep the old positions, because the visibility of two parts has changed since.
        c->setFrameRect(QRectF(0, 0, 120, 36), 2);
        const QRectF after = res->partRectDeep(c, QStringLiteral("[Text]"));
        QCOMPARE(after.x(), 8.0);
        // The whole width between the paddings: 120 - 8 - 8.
        QCOMPARE(after.width(), 104.0);
    }
}

// Bounds wide enough for both designs but narrow enough to catch a part that collapsed or a value
// given in the wrong unit. At 0.8 pixel a unit, a title bar of 30 to 50 units is 24 to 40 pixels
// high.
void tst_Designs::metrics_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("part");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Design units; the styles draw them at 0.8 pixel each at 96 DPI.
    QTest::newRow("scroll bar extent") << "Qt / ScrollBar" << "" << 14.0 << 24.0;
    QTest::newRow("title bar height") << "Qt / MainWindow" << "[TitleBar]" << 30.0 << 50.0;
    QTest::newRow("menu item height") << "Qt / MenuItem" << "" << 30.0 << 50.0;
    QTest::newRow("push button height") << "Qt / PushButton" << "" << 30.0 << 50.0;
    QTest::newRow("tool button icon") << "Qt / ToolButton" << "[:icon]" << 16.0 << 32.0;
    QTest::newRow("slider handle") << "Qt / Slider" << "[Slider]" << 16.0 << 30.0;
    QTest::newRow("splitter width") << "Qt / Splitter" << "" << 4.0 << 12.0;
    QTest::newRow("tree indentation") << "Qt / TreeBranch" << "" << 16.0 << 32.0;
    // Measured on the component as designed, before any widget shows or hides parts.
    QTest::newRow("tool bar grip") << "Qt / ToolBar" << "[Grip]" << 10.0 << 30.0;
    QTest::newRow("tool bar extension") << "Qt / ToolBar" << "[More]" << 16.0 << 40.0;
}

void tst_Designs::metrics()
{
    QFETCH(QString, name);
    QFETCH(QString, part);
    QFETCH(double, low);
    QFETCH(double, high);
    for (const Design &d : designs) {
        StyleComponent *c = instance(QLatin1String(d.key), name);
        QVERIFY(c);
        double value;
        // Without a part name the component's size as designed is measured. The side that matters
        // depends on the kind, chosen by words in the name.
        if (part.isEmpty()) {
            const QSizeF size = res->componentSize(c);
            // Bars and handles are measured across, everything else by height.
            value = (name.contains(QLatin1String("ScrollBar")) || name.contains(QLatin1String("Splitter"))
                     || name.contains(QLatin1String("TreeBranch")))
                            ? size.width()
                            : size.height();
        } else {
            // Visible parts only, as the styles' metrics read them.
            const QRectF r = res->partRect(c, part);
            // A title bar counts by its height, a grip or extension button by its width. Any other
            // part counts by its shorter side, so an icon or slider handle passes when even its
            // narrow direction is large enough.
            value = part == QLatin1String("[TitleBar]") ? r.height()
                    : part.startsWith(QLatin1String("[Grip]")) || part.startsWith(QLatin1String("[More]"))
                            ? r.width()
                            : std::min(r.width(), r.height());
        }
        // The bounds themselves are allowed, and the message gives the measured value so the
        // design or the range can be corrected.
        QVERIFY2(value >= low && value <= high,
                 qPrintable(QStringLiteral("%1 %2 in %3: %4").arg(name, part, QLatin1String(d.key)).arg(value)));
    }
}

void tst_Designs::readablePalette_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("theme");
    QTest::newRow("W light") << "WindowsUI" << "Light Theme";
    QTest::newRow("W dark") << "WindowsUI" << "Dark Theme";
    QTest::newRow("M light") << "Microsoft365" << "Light Theme";
    QTest::newRow("M dark") << "Microsoft365" << "Dark Theme";
}

void tst_Designs::readablePalette()
{
    QFETCH(QString, key);
    QFETCH(QString, theme);
    // Loaded into the row's own resource and not taken from the shared ones, because the next line
    // changes its theme.
    QVERIFY(res->loadDesign(QLatin1String(design(key).binary)));
    // The short name is enough for both designs, although Microsoft365 spells its themes with a
    // suffix.
    res->setThemeName(theme);
    const QPalette p = res->palette();
    // A text role, the role it is drawn on, and the least contrast ratio between them. Larger
    // values are asked of text that is read at length than of links and placeholder text.
    struct Pair { QPalette::ColorRole fg, bg; double least; };
    const Pair pairs[] = {
        { QPalette::WindowText, QPalette::Window, 7.0 }, { QPalette::Text, QPalette::Base, 7.0 },
        { QPalette::ButtonText, QPalette::Button, 7.0 }, { QPalette::HighlightedText, QPalette::Highlight, 4.5 },
        { QPalette::ToolTipText, QPalette::ToolTipBase, 7.0 }, { QPalette::PlaceholderText, QPalette::Base, 3.0 },
        { QPalette::Link, QPalette::Base, 3.0 },
    };
    for (const Pair &pair : pairs) {
        // Asks whether the palette sets the role at all. An unset role still returns a colour, a
        // default one that might pass the contrast test without the design having chosen it.
        QVERIFY(p.isBrushSet(QPalette::Active, pair.fg) && p.isBrushSet(QPalette::Active, pair.bg));
        // The active group is judged; disabled text has bounds of its own below.
        const double ratio = contrast(p.color(QPalette::Active, pair.fg), p.color(QPalette::Active, pair.bg));
        QVERIFY2(ratio >= pair.least, qPrintable(QStringLiteral("role %1 on %2: %3")
                                                         .arg(int(pair.fg))
                                                         .arg(int(pair.bg))
                                                         .arg(ratio)));
    }
    // Disabled text stays visible but reads as disabled.
    const double disabled = contrast(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base));
    // Both ends count: too little contrast and the text cannot be seen, too much and it looks like
    // ordinary text.
    QVERIFY2(disabled >= 1.8 && disabled < 7.0, qPrintable(QString::number(disabled)));
    // Light and dark are told apart by the window colour.
    QCOMPARE(luminance(p.color(QPalette::Window)) > 0.5, theme.startsWith(QLatin1String("Light")));
}

void tst_Designs::generatorReproducesDocuments()
{
#ifndef VORLIN_PYTHON
    // Configured without an interpreter, the generator cannot run, and the test is skipped so that
    // it does not pass unnoticed.
    QSKIP("No Python interpreter was found at configure time");
#else
    // The documents are generated, never edited by hand.
    QTemporaryDir dir;
    QProcess gen;
    // The generator is given an empty directory to write to, so the documents in the source tree
    // are read by this test and not overwritten.
    gen.start(QStringLiteral(VORLIN_PYTHON),
              { QStringLiteral(VORLIN_SOURCE_DIR "/styles/tools/designgen/designgen.py"), dir.path() });
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);
    for (const Design &d : designs) {
        // The document as it lies in the source tree.
        QFile committed(QString::fromUtf8(d.xml));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        // The part of the path after "/res/", for example WindowsUI/WindowsUIStyle.design. The
        // generator lays its files out in the same way below its output directory.
        const QString relative = QString::fromUtf8(d.xml).section(QLatin1String("/res/"), 1);
        QFile generated(dir.filePath(relative));
        QVERIFY(generated.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a difference in spacing or attribute order counts too. After
        // changing a design, change the generator and write the documents out with it.
        QVERIFY2(committed.readAll() == generated.readAll(), qPrintable(relative));
    }
#endif
}

#ifdef VORLIN_HAVE_DESIGN_STYLES
namespace {

// Every design-driven style in every theme it offers.
// Where a loaded design differs from another load: its objects, themes and resource values.
QString designDifference(DCStyleResource *expected, DCStyleResource *r)
{
    // Reports the first difference as a short text, looking at the objects first, then the themes,
    // the resource counts and the values. The callers compare the result with an empty string to
    // state that two loads agree.
    QString where;
    if (!sameTree(expected->tree()->root(), r->tree()->root(), &where))
        return where;
    StyleObjectTheme *t = r->tree()->theme();
    StyleObjectTheme *e = expected->tree()->theme();
    // The chosen theme is part of the comparison, so a load on which another theme was selected
    // differs even when all its values are the same.
    if (t->themeNames() != e->themeNames() || t->currentTheme() != e->currentTheme())
        return QStringLiteral("themes");
    // Counts come before values because the loops below index both designs with the first one's
    // counts.
    if (t->colorResourceCount() != e->colorResourceCount() || t->fontResourceCount() != e->fontResourceCount()
        || t->imageResourceCount() != e->imageResourceCount())
        return QStringLiteral("resource counts");
    // Names and values are compared separately: a resource that was renamed but kept its colours
    // is still another resource.
    for (int i = 0; i < t->colorResourceCount(); ++i) {
        if (t->colorResource(i).name != e->colorResource(i).name)
            return t->colorResource(i).name;
        for (int k = 0; k < t->themeCount(); ++k) {
            if (!(t->colorValue(i, k) == e->colorValue(i, k)))
                return t->colorResource(i).name;
        }
    }
    // Fonts are compared by value in each theme. Images go no further than their number, checked
    // above.
    for (int i = 0; i < t->fontResourceCount(); ++i) {
        for (int k = 0; k < t->themeCount(); ++k) {
            if (!(t->fontValue(i, k).font == e->fontValue(i, k).font))
                return t->fontResource(i).name;
        }
    }
    return QString();
}

// Takes names such as "FluentColorized LightBlue", the family first and the theme after the space,
// and returns a new style owned by the caller. Use release() when the application is to own it
// instead.
std::unique_ptr<DCStyle> makeStyle(const QString &name)
{
    // Everything after the first space; an empty text when the name has no space.
    const QString theme = name.section(QLatin1Char(' '), 1);
    if (name.startsWith(QLatin1String("WindowsUI"))) {
        auto *w = new WindowsUIStyle;
        // Any theme other than Dark gives the light one, so a misspelt theme is not noticed for
        // this family, nor for Microsoft365 below.
        w->setTheme(theme == QLatin1String("Dark") ? WindowsUIStyle::Dark : WindowsUIStyle::Light);
        return std::unique_ptr<DCStyle>(w);
    }
    if (name.startsWith(QLatin1String("Microsoft365"))) {
        auto *m = new Microsoft365Style;
        m->setTheme(theme == QLatin1String("Dark") ? Microsoft365Style::Dark : Microsoft365Style::Light);
        return std::unique_ptr<DCStyle>(m);
    }
    // Names that start with neither of the families above end up here.
    auto *f = new FluentColorizedStyle;
    // The position in this list is cast to the style's theme enumeration, so the order here has to
    // follow that enumeration: "Red" is found at 4 and becomes the theme of value 4.
    const QStringList themes = { "Light", "Dark", "Blue", "LightBlue", "Red" };
    if (theme == QLatin1String("Custom")) {
        // An application's own colours: white item text on a white item.
        f->setItemColor(Qt::white);
        f->setItemTextColor(Qt::white);
    } else {
        f->setTheme(FluentColorizedStyle::Theme(themes.indexOf(theme)));
    }
    return std::unique_ptr<DCStyle>(f);
}

// Gives a widget and its children a style as far as an application-wide style would. Call it after
// the children have been added, because children made later are not reached. The style is not
// owned by the widgets and must outlive them.
void applyStyle(QWidget *w, QStyle *style)
{
    // QWidget::setStyle() does not pass the style on to children, so each one is set in turn.
    w->setStyle(style);
    for (QWidget *child : w->findChildren<QWidget *>())
        child->setStyle(style);
    // The palette the style asks for, as an application style would give it.
    QPalette palette = style->standardPalette();
    // polish() lets the style change its own standard palette, as it does for an application.
    // Without this step the widget would show colours that no program sees.
    style->polish(palette);
    // Set on the top widget; the children inside it inherit from there.
    w->setPalette(palette);
}

// Draws a widget into an image of the given pixel ratio without needing a screen of that ratio.
// The image is dpr times as large in each direction, so positions taken from it have to be divided
// by the ratio to get widget coordinates.
QImage render(QWidget *w, qreal dpr)
{
    QImage image((QSizeF(w->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Has to be set before painting, so that the painter scales logical coordinates up to the
    // larger image.
    image.setDevicePixelRatio(dpr);
    // The window colour is laid underneath, as parts of a widget that paint nothing would
    // otherwise show whatever the new image's memory held.
    image.fill(w->palette().color(QPalette::Window));
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The result has no alpha channel, so comparing two pixels compares colours alone.
    return image.convertToFormat(QImage::Format_RGB32);
}

// The strongest contrast of the pixels where the text is drawn against what is there without it.
double textContrast(const QImage &withText, const QImage &without, int *inked)
{
    // The peak is taken and not the mean. Smoothed glyph edges blend text and background and have
    // little contrast by nature, while the solid middle of a stem shows the real text colour.
    double best = 0;
    *inked = 0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            const QRgb a = withText.pixel(x, y), b = without.pixel(x, y);
            // Equal pixels belong to the background and do not count. Both pictures have to show
            // the same widget at the same size, or everything would count as text.
            if (a == b)
                continue;
            ++*inked;
            // If no pixel differs the result stays at 0, which no threshold accepts; the count
            // tells a missing text from a faint one.
            best = std::max(best, contrast(QColor(a), QColor(b)));
        }
    }
    return best;
}

// The number of unequal pixels. It walks the first picture's size, so the second has to be at
// least as large.
int differing(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// One kind of widget that shows text, described by how to create it and how to set its text.
// Setting an empty text afterwards yields the picture without it, which is how the text's pixels
// are told from the rest.
struct TextCase
{
    // Appears in failure messages and in the names of saved pictures.
    const char *name;
    // Returns a new widget that the caller has to own.
    std::function<QWidget *()> make;
    std::function<void(QWidget *, const QString &)> setText;
};

QFont largeFont()
{
    // Large enough for whole-pixel stems at either pixel ratio, so the peak contrast is the colours'.
    QFont f;
    // In pixels, so that the size does not change with the screen's resolution as a size in points
    // would.
    f.setPixelSize(26);
    f.setWeight(QFont::Bold);
    return f;
}

} // namespace
#endif

void tst_Designs::builtInDesignCopiesStandApart_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("WindowsUI") << QStringLiteral("WindowsUI");
    QTest::newRow("Microsoft365") << QStringLiteral("Microsoft365");
}

// Every style of a built-in design gets a tree of its own, equal to a fresh read of the
// document: what one style does to its design never reaches another.
void tst_Designs::builtInDesignCopiesStandApart()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, key);
    // The private data is a member of CommonStyle that outsiders cannot name. A derived struct may
    // name it through itself, and the resulting pointer to member works on any CommonStyle object,
    // so no real Peek is ever created.
    struct Peek : CommonStyle
    {
        static DCStyleResource *resource(CommonStyle *style)
        {
            // The cast is unchecked. It holds because the styles handed in here come from
            // makeStyle(), which returns DCStyle objects.
            return static_cast<DCStylePrivate *>(style->*(&Peek::vln_d_ptr))->resource;
        }
    };
    // The same bytes read from a file: what a copy must equal.
    QTemporaryDir dir;
    const QString diskFile = dir.filePath(QStringLiteral("design.designq"));
    // Copied out of the resources so that a load from disk has the same bytes as the built-in
    // design.
    QVERIFY(QFile::copy(QLatin1String(design(key).binary), diskFile));
    DCStyleResource fresh;
    // The reference for the comparisons below, read through the path of an ordinary file.
    QVERIFY(fresh.loadDesign(diskFile));

    // An empty result means that the design equals the fresh read.
    const auto sameDesign = [&](DCStyleResource *r) { return designDifference(&fresh, r); };

    const QString light = key + QStringLiteral(" Light");
    // Two styles of the same design and theme. One is changed below and the other must not notice.
    std::unique_ptr<DCStyle> changed = makeStyle(light);
    std::unique_ptr<DCStyle> kept = makeStyle(light);
    DCStyleResource *changedDesign = Peek::resource(changed.get());
    DCStyleResource *keptDesign = Peek::resource(kept.get());
    QVERIFY(changedDesign->tree() && keptDesign->tree());
    // Equal contents are not enough: the trees have to be separate objects, or a change to one
    // would be a change to both.
    QVERIFY(changedDesign->tree() != keptDesign->tree());
    QCOMPARE(sameDesign(keptDesign), QString());

    // A new button each time: a widget keeps the component copy of its first paint.
    const auto picture = [](QStyle *style) {
        QPushButton button(QStringLiteral("Apply"));
        button.setStyle(style);
        button.resize(96, 32);
        return button.grab().toImage();
    };
    // The picture of the untouched style; the later pictures are compared with it.
    const QImage before = picture(kept.get());
    // Both styles draw alike before anything is changed, so a later difference comes from the
    // changes.
    QCOMPARE(picture(changed.get()), before);

    // One style re-themes, recolours a resource and hides its push button's drawing.
    changed->setThemeName(QStringLiteral("Dark Theme"), false);
    StyleObjectTheme *theme = changedDesign->tree()->theme();
    // The loop goes over all colour resources, so whatever colour the push button uses is among
    // those replaced.
    for (int i = 0; i < theme->colorResourceCount(); ++i) {
        StyleFill red;
        red.fillType = FillSolid;
        red.color() = Qt::red;
        theme->setColorValue(i, red, 0);
    }
    // findComponent() hands out the design's own component, not a copy as createInstance() does.
    // Hiding its shapes therefore changes the design itself, which is the kind of change that must
    // stay with this style.
    StyleComponent *push = changedDesign->findComponent({ QStringLiteral("Qt / PushButton") });
    QVERIFY(push);
    for (int i = 0; i < push->stateCount(); ++i) {
        StyleComponentState *state = push->stateAt(i);
        // Goes through the direct children of each state and hides the shapes among them, so no
        // state of the button is left with its drawing.
        for (int c = 0; c < state->childCount(); ++c) {
            if (StyleShape *shape = asStyleShape(state->childAt(c)))
                shape->setVisible(false);
        }
    }
    // Proves that the changes took effect. Had they done nothing, the comparisons that follow
    // would pass without meaning anything.
    QVERIFY(picture(changed.get()) != before);

    // The other style still has its theme, its objects and values, and its picture.
    QVERIFY(keptDesign->themeName().startsWith(QLatin1String("Light Theme")));
    QCOMPARE(sameDesign(keptDesign), QString());
    QCOMPARE(picture(kept.get()), before);

    // A style made afterwards starts from the document, not from the changed copy.
    std::unique_ptr<DCStyle> later = makeStyle(light);
    // A style created after the change must not inherit it, which it would if new styles were
    // copied from whichever design was in use.
    QCOMPARE(sameDesign(Peek::resource(later.get())), QString());
    QCOMPARE(picture(later.get()), before);
#endif
}

// Every load of a built-in design, the first and the later ones, equals a fresh read of
// its bytes from a file, and its styles draw alike.
void tst_Designs::builtInDesignLoadsAgree()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString diskFile = dir.filePath(QStringLiteral("design.designq"));
    QVERIFY(QFile::copy(QLatin1String(design(key).binary), diskFile));
    DCStyleResource fresh;
    QVERIFY(fresh.loadDesign(diskFile));
    // Three loads of the same built-in design in a row, so that a load which reuses something from
    // an earlier one is compared as well as the first.
    DCStyleResource loads[3];
    for (DCStyleResource &r : loads) {
        // The resource's own message is shown when a load fails.
        QVERIFY2(r.loadDesign(QLatin1String(design(key).binary)), qPrintable(r.errorString()));
        QCOMPARE(designDifference(&fresh, &r), QString());
    }

    // Draws a small window with four kinds of control, so that the comparison covers text, marks
    // and moving parts. The window and its controls go when the lambda returns.
    const auto pictures = [](QStyle *style) {
        QWidget w;
        auto *layout = new QVBoxLayout(&w);
        auto *button = new QPushButton(QStringLiteral("Apply"));
        auto *check = new QCheckBox(QStringLiteral("Checked"));
        check->setChecked(true);
        auto *scroll = new QScrollBar(Qt::Horizontal);
        scroll->setRange(0, 100);
        scroll->setValue(30);
        auto *combo = new QComboBox;
        combo->addItem(QStringLiteral("Item"));
        for (QWidget *child : { static_cast<QWidget *>(button), static_cast<QWidget *>(check),
                                static_cast<QWidget *>(scroll), static_cast<QWidget *>(combo) })
            layout->addWidget(child);
        // Called after the controls were added to the layout, because the style is given to the
        // children that exist at that moment.
        applyStyle(&w, style);
        w.resize(160, 150);
        return w.grab().toImage();
    };
    for (const QString &theme : { QStringLiteral("Light"), QStringLiteral("Dark") }) {
        const QString name = key + QLatin1Char(' ') + theme;
        // Two styles from the built-in design and a third that is switched over to the file below.
        std::unique_ptr<DCStyle> first = makeStyle(name);
        std::unique_ptr<DCStyle> second = makeStyle(name);
        std::unique_ptr<DCStyle> fromFile = makeStyle(name);
        // Replaces the built-in design of this style with the copy on disk.
        QVERIFY(fromFile->loadDesign(diskFile));
        // Loading a design leaves its first theme current, so for the dark round the theme has to
        // be chosen again. Otherwise a light picture would be compared with dark ones.
        fromFile->setThemeName(first->themeName(), true);
        QCOMPARE(fromFile->themeName(), first->themeName());
        // The design read from the file sets what the other two must show.
        const QImage expected = pictures(fromFile.get());
        QVERIFY(pictures(first.get()) == expected);
        QVERIFY(pictures(second.get()) == expected);
    }
#endif
}

// A design file on disk is read anew on each load: a change between loads shows.
void tst_Designs::designFileReadAgainWhenChanged()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.designq"));
    // Writes one built-in design over the file, returning false as soon as a step fails.
    // Truncating matters when the new design is shorter than the old one, as the old tail would
    // stay behind it.
    const auto writeDesign = [&](const QString &key) {
        QFile source(QLatin1String(design(key).binary));
        QFile target(path);
        return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && target.write(source.readAll()) == source.size();
    };
    DCStyleResource windowsUI;
    DCStyleResource microsoft365;
    QVERIFY(windowsUI.loadDesign(QLatin1String(design(QStringLiteral("WindowsUI")).binary)));
    QVERIFY(microsoft365.loadDesign(QLatin1String(design(QStringLiteral("Microsoft365")).binary)));
    // The two designs really do differ. If they did not, the checks for the change between loads
    // could not fail.
    QVERIFY(!designDifference(&windowsUI, &microsoft365).isEmpty());

    // The same resource loads the same path again and again below, so keeping an earlier result by
    // path would show.
    DCStyleResource r;
    QVERIFY(writeDesign(QStringLiteral("WindowsUI")));
    QVERIFY(r.loadDesign(path));
    QCOMPARE(designDifference(&windowsUI, &r), QString());
    QVERIFY(writeDesign(QStringLiteral("Microsoft365")));
    QVERIFY(r.loadDesign(path));
    // The path is the one loaded before, but the contents are now those of the other design.
    QCOMPARE(designDifference(&microsoft365, &r), QString());
    // A second resource reading the path for the first time has to see the changed file as well.
    DCStyleResource other;
    QVERIFY(other.loadDesign(path));
    QCOMPARE(designDifference(&microsoft365, &other), QString());
    // A file that turns bad fails its next load.
    {
        // In a block of its own so that the file is closed, and its bytes written, before the next
        // load opens it.
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a design");
    }
    QVERIFY(!r.loadDesign(path));
    // A failed load leaves no design behind. The old tree must not stay in place, or a style could
    // go on drawing a design that its file no longer holds.
    QVERIFY(!r.tree());
#endif
}

void tst_Designs::widgetPixels_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("dpr");
    for (const char *name : { "WindowsUI Light", "WindowsUI Dark", "Microsoft365 Light", "Microsoft365 Dark",
                              "FluentColorized Light", "FluentColorized Dark", "FluentColorized Blue",
                              "FluentColorized LightBlue", "FluentColorized Red", "FluentColorized Custom" }) {
        // Both pixel ratios for each of the ten looks, 20 rows in all.
        for (const qreal dpr : { 1.0, 2.0 })
            QTest::newRow(qPrintable(QStringLiteral("%1 @%2").arg(QLatin1String(name)).arg(dpr)))
                    << QString::fromLatin1(name) << dpr;
    }
}

// One long row per look and ratio. It checks the contrast of text in many widgets, then the
// disabled looks, the square tool button, the borderless label, the focus ring and finally the
// margins; the first failure ends the row.
void tst_Designs::widgetPixels()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // Pictures are saved for viewing when this variable names a directory. The checks are the same
    // with and without it.
    const QString pngDir = qEnvironmentVariable("VORLIN_DESIGN_PNG_DIR");
    // Part of the file names: spaces become dashes, so "WindowsUI Light" at ratio 2 gives
    // "WindowsUI-Light@2".
    const QString tag = QString(style).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("@%1").arg(dpr);

    // Text against its own background, enabled and disabled, in every widget that shows text.
    const std::vector<TextCase> cases = {
        { "push button", [] { return new QPushButton; },
          [](QWidget *w, const QString &t) { static_cast<QPushButton *>(w)->setText(t); } },
        { "default button", [] { auto *b = new QPushButton; b->setDefault(true); return b; },
          [](QWidget *w, const QString &t) { static_cast<QPushButton *>(w)->setText(t); } },
        { "check box", [] { auto *b = new QCheckBox; b->setChecked(true); return b; },
          [](QWidget *w, const QString &t) { static_cast<QCheckBox *>(w)->setText(t); } },
        { "radio button", [] { return new QRadioButton; },
          [](QWidget *w, const QString &t) { static_cast<QRadioButton *>(w)->setText(t); } },
        { "label", [] { return new QLabel; },
          [](QWidget *w, const QString &t) { static_cast<QLabel *>(w)->setText(t); } },
        { "line edit", [] { return new QLineEdit; },
          [](QWidget *w, const QString &t) { static_cast<QLineEdit *>(w)->setText(t); } },
        { "combo box", [] { auto *c = new QComboBox; c->addItem(QString()); return c; },
          [](QWidget *w, const QString &t) { static_cast<QComboBox *>(w)->setItemText(0, t); } },
        { "tool button", [] { auto *b = new QToolButton; b->setToolButtonStyle(Qt::ToolButtonTextOnly); return b; },
          [](QWidget *w, const QString &t) { static_cast<QToolButton *>(w)->setText(t); } },
        { "checked tool button", [] {
              auto *b = new QToolButton;
              b->setToolButtonStyle(Qt::ToolButtonTextOnly);
              b->setCheckable(true);
              b->setChecked(true);
              return b; },
          [](QWidget *w, const QString &t) { static_cast<QToolButton *>(w)->setText(t); } },
        { "menu section", [] {
              // Three actions, of which the middle one is the section whose text is changed, hence
              // the index 1 in the setter.
              auto *m = new QMenu;
              m->addAction(QStringLiteral("x"));
              m->addSection(QStringLiteral("x"));
              // A section at the end would be dropped as a trailing separator.
              m->addAction(QStringLiteral("x"));
              return m; },
          [](QWidget *w, const QString &t) { w->actions().at(1)->setText(t); } },
        { "group box", [] { return new QGroupBox; },
          [](QWidget *w, const QString &t) { static_cast<QGroupBox *>(w)->setTitle(t); } },
        { "tab", [] { auto *b = new QTabBar; b->addTab(QStringLiteral("x")); b->addTab(QString()); return b; },
          [](QWidget *w, const QString &t) { static_cast<QTabBar *>(w)->setTabText(1, t); } },
        { "label on a tab page", [] {
              // The label sits on a page inside a tab widget, so what counts here is its text
              // against the page's background and not against a window's.
              auto *tabs = new QTabWidget;
              auto *page = new QWidget;
              (new QVBoxLayout(page))->addWidget(new QLabel);
              tabs->addTab(page, QStringLiteral("Page"));
              return tabs; },
          [](QWidget *w, const QString &t) { w->findChild<QLabel *>()->setText(t); } },
        { "menu item", [] {
              auto *m = new QMenu;
              m->addAction(QStringLiteral("x"));
              return m; },
          [](QWidget *w, const QString &t) { w->actions().first()->setText(t.isEmpty() ? t : t + QStringLiteral("\tCtrl+N")); } },
    };
    // Letters made of straight stems, which have pixels in the full text colour at the large bold
    // font used here.
    const QString sample = QStringLiteral("HIH");
    for (const TextCase &c : cases) {
        // Each widget is made anew for the enabled and the disabled picture, so nothing is left
        // over from the other.
        for (const bool enabled : { true, false }) {
            std::unique_ptr<QWidget> w(c.make());
            // The font is set on the widget and on its children, since a child may have been given
            // a font of its own by then.
            w->setFont(largeFont());
            for (QWidget *child : w->findChildren<QWidget *>())
                child->setFont(largeFont());
            applyStyle(w.get(), s.get());
            w->setEnabled(enabled);
            // The text has to be there before the size is asked for, or the hint would be that of
            // an empty widget.
            c.setText(w.get(), sample);
            w->ensurePolished();
            // At least 160 by 40 logical pixels, also for widgets that would ask for less.
            const QSize size = w->sizeHint().expandedTo(QSize(160, 40));
            w->resize(size);
            w->show();
            // Rendering waits until the window system has shown the window; before that the widget
            // may not have its final layout.
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QImage withText = render(w.get(), dpr);
            c.setText(w.get(), QString());
            // Clearing the text may make the widget want another size. The same size is set again
            // so that the two pictures can be compared pixel by pixel.
            w->resize(size);
            const QImage without = render(w.get(), dpr);
            if (!pngDir.isEmpty())
                withText.save(QStringLiteral("%1/%2-%3%4.png").arg(pngDir, tag, QLatin1String(c.name),
                                                                    enabled ? QString() : QStringLiteral("-disabled")));
            int inked = 0;
            const double ratio = textContrast(withText, without, &inked);
            const QString what = QStringLiteral("%1, %2%3: contrast %4 over %5 pixels")
                                         .arg(style, QLatin1String(c.name),
                                              enabled ? QString() : QStringLiteral(" (disabled)"))
                                         .arg(ratio, 0, 'f', 2).arg(inked);
            // Checked before the contrast. A text that is not drawn at all would otherwise be
            // reported as one that is hard to read.
            QVERIFY2(inked > 20, qPrintable(what));
            // Disabled text is quieter but still there.
            QVERIFY2(ratio >= (enabled ? 3.0 : 1.3), qPrintable(what));
        }
    }

    // Disabled differs from enabled.
    for (const TextCase &c : { cases[0], cases[2], cases[5] }) {
        // The push button, the check box and the line edit, taken from the list by their
        // positions. A case inserted ahead of them changes which widgets are compared.
        std::unique_ptr<QWidget> w(c.make());
        applyStyle(w.get(), s.get());
        c.setText(w.get(), sample);
        w->resize(w->sizeHint().expandedTo(QSize(160, 40)));
        const QImage enabled = render(w.get(), dpr);
        // The same widget is switched over instead of making a second one, so that text, size and
        // position stay the same and every difference comes from the disabled look.
        w->setEnabled(false);
        const QImage disabled = render(w.get(), dpr);
        QVERIFY2(differing(enabled, disabled) > 20, c.name);
    }

    // A disabled menu item reads as disabled: its text differs from an enabled one's.
    {
        // The same word twice, enabled and disabled, in one menu, so both are judged on the same
        // background.
        QMenu menu;
        menu.setFont(largeFont());
        applyStyle(&menu, s.get());
        menu.addAction(sample);
        menu.addAction(sample)->setEnabled(false);
        // Open, as a user sees it: the active popup.
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = render(&menu, dpr);
        const QRect first = menu.actionGeometry(menu.actions().at(0));
        const QRect second = menu.actionGeometry(menu.actions().at(1));
        // The colour one logical pixel inside the first entry's corner, taken as the background.
        // The position is scaled to the image by the pixel ratio.
        const QRgb back = image.pixel(QPointF(first.topLeft() * dpr + QPointF(1, 1)).toPoint());
        // Returns the colour in an entry that stands out most from the background, which is the
        // text's own colour and not that of a blended edge.
        const auto strongest = [&](const QRect &r) {
            QRgb best = back;
            // Starts at 0, below the least ratio of 1, so the first pixel looked at already
            // replaces the starting colour.
            double most = 0;
            for (int y = int(r.top() * dpr); y < int(r.bottom() * dpr); ++y) {
                for (int x = int(r.left() * dpr); x < int(r.right() * dpr); ++x) {
                    const double c = contrast(QColor(image.pixel(x, y)), QColor(back));
                    if (c > most) {
                        most = c;
                        best = image.pixel(x, y);
                    }
                }
            }
            return best;
        };
        const QColor enabledInk(strongest(first)), disabledInk(strongest(second));
        // The enabled text needs a contrast ratio at least 1.3 times that of the disabled one; a
        // merely measurable difference would not be seen.
        QVERIFY2(contrast(enabledInk, QColor(back)) > contrast(disabledInk, QColor(back)) * 1.3,
                 qPrintable(QStringLiteral("%1 %2").arg(enabledInk.name(), disabledInk.name())));
    }

    // An icon-only tool button is about square, its icon in the middle.
    {
        // With no text and no menu, nothing but the icon should ask for room.
        QToolButton button;
        applyStyle(&button, s.get());
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        button.setIcon(QIcon(pixmap));
        button.setToolButtonStyle(Qt::ToolButtonIconOnly);
        const QSize hint = button.sizeHint();
        // Two pixels of play. A button that kept room for a missing label or arrow would be
        // clearly wider than high.
        QVERIFY2(hint.width() <= hint.height() + 2, qPrintable(QStringLiteral("%1 x %2").arg(hint.width()).arg(hint.height())));
        button.resize(hint);
        const QImage image = render(&button, dpr);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 0))
                    ink |= QRect(x, y, 1, 1);
        // Pure red occurs in the icon's filled square, so an empty area means that the icon was
        // not drawn.
        QVERIFY(!ink.isEmpty());
        // The play is two logical pixels, multiplied by the ratio because both numbers compared
        // are image pixels.
        QVERIFY2(std::abs(ink.center().x() - image.width() / 2) <= 2 * dpr,
                 qPrintable(QStringLiteral("icon at %1 in %2").arg(ink.center().x()).arg(image.width())));
    }

    // A label without a frame draws no border: with no text, nothing at all.
    {
        QWidget host;
        applyStyle(&host, s.get());
        auto *label = new QLabel(&host);
        label->setStyle(s.get());
        host.resize(200, 60);
        // The label leaves at least 10 pixels of the host free on every side, so a border along
        // its edge could not hide at the picture's own edge.
        label->setGeometry(20, 10, 160, 40);
        const QImage image = render(&host, dpr);
        // The host's plain background, from a place well outside the label.
        const QRgb back = image.pixel(2, 2);
        int foreign = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                foreign += image.pixel(x, y) != back;
        // Not a single pixel may differ, so even a faint frame line fails.
        QVERIFY2(foreign == 0, qPrintable(QStringLiteral("%1 pixels of a label border").arg(foreign)));
    }

    // Keyboard focus leaves a ring inside the widget, all round.
    for (const TextCase &c : { cases[0], cases[2] }) {
        QWidget window;
        applyStyle(&window, s.get());
        QWidget *w = c.make();
        // From here on the window owns the widget and deletes it, which is why it is not held in a
        // smart pointer as in the loop above.
        w->setParent(&window);
        w->setStyle(s.get());
        c.setText(w, QStringLiteral("Focus"));
        // Takes the focus away from the widget under test, so that the first picture is taken
        // without focus, and it is the place the Tab key starts from.
        auto *other = new QPushButton(QStringLiteral("Other"), &window);
        other->setStyle(s.get());
        w->resize(w->sizeHint().expandedTo(QSize(120, 32)));
        other->move(0, w->height() + 10);
        window.resize(w->width() + 20, w->height() + 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No cross-fade: the ring is compared at once.
        w->setProperty("_vln_no_animation", true);
        // The tab reason tells the widgets that the keyboard moved the focus, as a style may leave
        // the ring out after a mouse click.
        other->setFocus(Qt::TabFocusReason);
        const QImage plain = render(w, dpr);
        // Focus moved by the keyboard, as a user tabs through a dialog.
        QTest::keyClick(other, Qt::Key_Tab);
        // The two widgets are the only ones in the window, so Tab wraps round to the one under
        // test. Without this check two equal pictures would be blamed on the style.
        QVERIFY(w->hasFocus());
        const QImage focused = render(w, dpr);
        if (!pngDir.isEmpty())
            focused.save(QStringLiteral("%1/%2-%3-focus.png").arg(pngDir, tag, QLatin1String(c.name)));
        // The ring shows on both halves of the widget, not only as corner dots.
        const int half = focused.width() / 2;
        // Compares the left half of the two pictures. The check box is compared on this half
        // alone; for the push button the right half has to change as well.
        QVERIFY2(differing(plain.copy(0, 0, half, plain.height()), focused.copy(0, 0, half, focused.height())) > 10,
                 c.name);
        if (c.name == QLatin1String("push button"))
            QVERIFY2(differing(plain.copy(half, 0, half, plain.height()), focused.copy(half, 0, half, focused.height()))
                             > 10,
                     c.name);
    }

    // Content keeps at least the look's spacing from the edges of windows, pages and containers.
    {
        // The spacing between controls serves as the measure: a margin smaller than that would
        // make the edge look tighter than the gaps inside.
        const int spacing = s->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        QDialog dialog;
        QWidget plain;
        QTabWidget tabs;
        auto *page = new QWidget;
        tabs.addTab(page, QStringLiteral("Page"));
        // A dialog, an ordinary window and a tab page, which may each get their margins by another
        // path.
        for (QWidget *w : { static_cast<QWidget *>(&dialog), &plain, page }) {
            w->setStyle(s.get());
            // The style is set before the layout is made, since a layout without margins of its
            // own asks its widget's style for them.
            auto *layout = new QVBoxLayout(w);
            const QMargins m = layout->contentsMargins();
            QVERIFY2(m.left() >= spacing && m.top() >= spacing && m.right() >= spacing && m.bottom() >= spacing,
                     w->metaObject()->className());
        }
    }
#endif
}

void tst_Designs::itemColourShows()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    // The item colour is the button colour of the palette: a push button shows it.
    FluentColorizedStyle style;
    // A colour of three clearly different channels, so that swapped or dropped channels would be
    // noticed.
    const QColor item(0x20, 0x60, 0xc0);
    style.setItemColor(item);
    QPushButton button(QStringLiteral("OK"));
    applyStyle(&button, &style);
    button.resize(160, 40);
    const QImage image = render(&button, 1.0);
    // Left of the centred label and half way down, so the sample is the button's face and neither
    // its text nor its rim.
    const QColor got = image.pixelColor(12, 20);
    // Each channel may be off by 8 of 255, which leaves room for a slight shading of the face.
    QVERIFY2(std::abs(got.red() - item.red()) <= 8 && std::abs(got.green() - item.green()) <= 8
                     && std::abs(got.blue() - item.blue()) <= 8,
             qPrintable(got.name()));
#endif
}

void tst_Designs::itemTextCentredInLowRows_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("height");
    // Rows lower than the designs' own items, as grids and item views make them, and one of the designs' height.
    // Ratio 2 is drawn by the galleries, whose screens have it.
    for (const QString &style : { QStringLiteral("WindowsUI Light"), QStringLiteral("Microsoft365 Light"),
                 QStringLiteral("FluentColorized Light") }) {
        for (int height : { 20, 24, 40 })
            QTest::addRow("%s, %d px", qPrintable(style), height) << style << height;
    }
}

// Draws the same item with and without text and takes the rows that differ as the text's extent.
void tst_Designs::itemTextCentredInLowRows()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, height);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QTableView view;
    applyStyle(&view, s.get());
    // The item is drawn straight through the style, without a model, so that the row height is
    // exactly the one the test sets.
    auto draw = [&](const QString &text) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = QRect(0, 0, 160, height);
        // Text alone: no icon and no check box, which might move the text.
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = text;
        option.font = view.font();
        option.fontMetrics = QFontMetrics(option.font);
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        s->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &view);
        return image;
    };
    // Equal except for the text, so any row that differs has ink in it.
    const QImage with = draw(QStringLiteral("Delegated")), without = draw(QString());
    int top = -1, bottom = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
                // One differing pixel is enough for a row, so the rest of it is skipped.
                break;
            }
        }
    }
    // Stays at -1 when the style drew no text at all.
    QVERIFY(top >= 0);
    // The ink lies in the line box centred in the row, as in the styles' other items.
    const QFontMetricsF fm(view.font());
    // Where a line of the font's height lies when centred. For a font 14 high in a row of 20 the
    // box goes from 3 to 17, and the ink may overstep it by one pixel at either end.
    const qreal boxTop = (height - fm.height()) / 2, boxBottom = (height + fm.height()) / 2;
    QVERIFY2(top >= boxTop - 1 && bottom <= boxBottom + 1,
             qPrintable(QStringLiteral("ink rows %1 to %2, centred line box %3 to %4")
                                .arg(top)
                                .arg(bottom)
                                .arg(boxTop)
                                .arg(boxBottom)));
#endif
}

void tst_Designs::squeezedTabLabelsStayInTheirTabs_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("shape");
    for (const QString &style : { QStringLiteral("WindowsUI Light"), QStringLiteral("Microsoft365 Light"),
                 QStringLiteral("FluentColorized Light") }) {
        QTest::addRow("%s, north", qPrintable(style)) << style << int(QTabBar::RoundedNorth);
        QTest::addRow("%s, south", qPrintable(style)) << style << int(QTabBar::RoundedSouth);
    }
}

// A tab bar narrower than its tabs shrinks them and elides their labels to the style's text rectangle (a dock
// area's tab group does so); the design draws the label in its text part, so that rectangle must be that part,
// or a label that fits the whole tab runs past the tab's paddings into the next tab.
void tst_Designs::squeezedTabLabelsStayInTheirTabs()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, shape);
    // The style outlives the tab bar, which is declared after it and therefore destroyed first.
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QTabBar bar;
    applyStyle(&bar, s.get());
    bar.setShape(QTabBar::Shape(shape));
    // Tabs that expand would fill the bar and hide whether they had been shrunk.
    bar.setExpanding(false);
    // With a mode set, the bar cuts labels that do not fit; the check below is on the text after
    // this cut.
    bar.setElideMode(Qt::ElideRight);
    bar.addTab(QStringLiteral("Solution Explorer"));
    bar.addTab(QStringLiteral("Class View"));
    const int wanted = bar.sizeHint().width();
    // Three quarters of the width the tabs ask for, so they have to give some of it up.
    bar.resize(wanted * 3 / 4, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Confirms the situation the test is about: the last tab still ends inside the narrower bar.
    QVERIFY2(bar.tabRect(1).right() < bar.width(), "the bar does not shrink its tabs");
    struct Bar : QTabBar
    {
        using QTabBar::initStyleOption;
    };
    for (int i = 0; i < bar.count(); ++i) {
        QStyleOptionTab option;
        static_cast<Bar &>(bar).initStyleOption(&option, i);
        // The rectangle is asked of the style with the option the bar itself fills in, so both
        // sides work from the same data.
        const QRect text = s->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
        // The width of the label after the bar has shortened it.
        const int width = option.fontMetrics.horizontalAdvance(option.text);
        // The label the bar hands over fits the style's text rectangle, which lies inside the tab and its paddings.
        QVERIFY2(bar.tabRect(i).contains(text) && text.width() < bar.tabRect(i).width() && width <= text.width(),
                 qPrintable(QStringLiteral("tab %1 %2..%3, text rectangle %4..%5, label \"%6\" %7 wide")
                                    .arg(i)
                                    .arg(bar.tabRect(i).left())
                                    .arg(bar.tabRect(i).right())
                                    .arg(text.left())
                                    .arg(text.right())
                                    .arg(option.text)
                                    .arg(width)));
    }
#endif
}

void tst_Designs::uprightTabLabelsRead_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("shape");
    for (const QString &style : { QStringLiteral("WindowsUI Light"), QStringLiteral("WindowsUI Dark"),
                 QStringLiteral("Microsoft365 Dark"), QStringLiteral("FluentColorized Light") }) {
        QTest::addRow("%s, west", qPrintable(style)) << style << int(QTabBar::RoundedWest);
        QTest::addRow("%s, east", qPrintable(style)) << style << int(QTabBar::RoundedEast);
    }
}

// Upright tabs (the auto-hidden panels along a window's edge) with room for their labels along their length
// keep the whole label: the bar elides to the style's text rectangle, which runs along the tab too.
void tst_Designs::uprightTabLabelsRead()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, shape);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // Publishes the protected option setup and overrides the size hint, so that the tabs' length
    // is decided by the test and not by the style.
    struct Bar : QTabBar
    {
        using QTabBar::initStyleOption;
        // Twice the room a label needs along the tab.
        QSize tabSizeHint(int index) const override
        {
            // For an upright tab the height is the length along the label. A label 100 pixels wide
            // gets a tab 2 x 100 + 40 = 240 long, so there is no reason to shorten it.
            return QSize(40, 2 * fontMetrics().horizontalAdvance(tabText(index)) + 40);
        }
    };
    Bar bar;
    applyStyle(&bar, s.get());
    bar.setShape(QTabBar::Shape(shape));
    bar.setElideMode(Qt::ElideRight);
    bar.addTab(QStringLiteral("Solution Explorer"));
    bar.addTab(QStringLiteral("Class View"));
    bar.resize(bar.sizeHint());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    for (int i = 0; i < bar.count(); ++i) {
        QStyleOptionTab option;
        // The text in the option has already been elided by the bar, which is why it can be
        // compared with the full caption.
        bar.initStyleOption(&option, i);
        const QRect text = s->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
        // A style that returned an unturned rectangle would offer the label the tab's 40 pixels of
        // thickness instead of its length, and the label would come back cut.
        QVERIFY2(option.text == bar.tabText(i),
                qPrintable(QStringLiteral("tab %1 %2x%3: label \"%4\", text rectangle %5 wide")
                                   .arg(i)
                                   .arg(bar.tabRect(i).width())
                                   .arg(bar.tabRect(i).height())
                                   .arg(option.text)
                                   .arg(text.width())));
        // Along the tab, inside it.
        QVERIFY(text.width() <= bar.tabRect(i).height());
    }
#endif
}

void tst_Designs::tabsAtTheirHintShowWholeCaptions_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("closable");
    // Sizes such as 10.5 and 11.25 points give captions whose widths end in fractions of a pixel,
    // which is where rounding the wrong way loses the last letter.
    const struct
    {
        const char *family;
        qreal points;
    } fonts[] = { { "DejaVu Sans", 9 }, { "Roboto", 10.5 }, { "DejaVu Sans", 11.25 } };
    // Flat and upright shapes, some with close buttons. The triangular ones are included because
    // the bar treats them as upright in the same way as the rounded ones.
    const struct
    {
        const char *name;
        QTabBar::Shape shape;
        bool closable;
    } shapes[] = {{"north", QTabBar::RoundedNorth, false}, {"north, closable", QTabBar::RoundedNorth, true},
            {"south", QTabBar::RoundedSouth, false}, {"west", QTabBar::RoundedWest, false},
            {"west, closable", QTabBar::RoundedWest, true}, {"east", QTabBar::RoundedEast, false},
            {"triangular west", QTabBar::TriangularWest, false}, {"triangular east", QTabBar::TriangularEast, true}};
    for (const char *style : { "FluentColorized Light", "FluentColorized Red", "Microsoft365 Light", "Microsoft365 Dark",
                 "WindowsUI Light" }) {
        for (const auto &font : fonts) {
            for (const auto &shape : shapes)
                QTest::addRow("%s, %s %gpt, %s", style, font.family, font.points, shape.name)
                        << QString::fromLatin1(style) << QString::fromLatin1(font.family) << font.points
                        << int(shape.shape) << shape.closable;
        }
    }
}

// A tab bar cuts each caption to the style's text rectangle, comparing the caption's exact width: a tab at the
// size it asked for shows its whole caption, also when that width ends in a fraction of a pixel. An upright
// tab is the flat one stood up: its caption runs along the bar, whose thickness is a flat tab's height.
void tst_Designs::tabsAtTheirHintShowWholeCaptions()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, shape);
    QFETCH(bool, closable);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // Makes two protected functions callable: the option a tab is drawn with, and the size a tab
    // asks for.
    struct Bar : QTabBar
    {
        using QTabBar::initStyleOption;
        using QTabBar::tabSizeHint;
    };
    // The bar under test. A flat twin with the same font, captions and buttons is made further
    // down as the measure for the upright shapes.
    Bar bar;
    applyStyle(&bar, s.get());
    QFont font(family);
    font.setPointSizeF(points);
    bar.setFont(font);
    bar.setShape(QTabBar::Shape(shape));
    bar.setExpanding(false);
    // With scroll buttons off the bar has no reason to move or hide tabs, so each tab can be
    // measured at its full size.
    bar.setUsesScrollButtons(false);
    bar.setElideMode(Qt::ElideRight);
    bar.setTabsClosable(closable);
    // Short and long captions, one with a mnemonic marker and one of very narrow letters, where a
    // small error in width is a large part of a letter.
    const QStringList captions = { QStringLiteral("main.cpp"), QStringLiteral("readme.txt"),
        QStringLiteral("Solution Explorer"), QStringLiteral("&Output"), QStringLiteral("Find Results 1"),
        QStringLiteral("iiii.jl") };
    for (const QString &caption : captions)
        bar.addTab(caption);
    // Room to spare beyond the tabs, so none is squeezed.
    bar.resize(bar.sizeHint() + QSize(60, 60));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Four of the shapes stand upright; for them lengths along the tab are heights.
    const bool upright = shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast
            || shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
    // What the upright tabs are compared with. For a flat shape it is used at the end, where the
    // drawn pixels are checked.
    Bar flat;
    applyStyle(&flat, s.get());
    flat.setFont(font);
    flat.setShape(shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast ? QTabBar::TriangularNorth
                                                                                       : QTabBar::RoundedNorth);
    flat.setExpanding(false);
    flat.setUsesScrollButtons(false);
    flat.setTabsClosable(closable);
    for (const QString &caption : captions)
        flat.addTab(caption);
    for (int i = 0; i < bar.count(); ++i) {
        if (upright) {
            // The tab has the length it asked for, so a shortened caption cannot be excused by a
            // squeezed tab.
            QCOMPARE(bar.tabRect(i).height(), bar.tabSizeHint(i).height());
            // An upright tab asks for exactly the flat tab's size with width and height exchanged.
            QCOMPARE(bar.tabSizeHint(i), flat.tabSizeHint(i).transposed());
            // The bar's thickness is a flat tab's height. A style that forgot to turn the size
            // would make the bar as wide as a caption.
            QCOMPARE(bar.tabRect(i).width(), flat.tabSizeHint(i).height());
        } else {
            QCOMPARE(bar.tabRect(i).width(), bar.tabSizeHint(i).width());
        }
        QStyleOptionTab option;
        bar.initStyleOption(&option, i);
        const QRect text = s->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
        QString shown = captions.at(i);
        // The marker in front of the mnemonic letter is not drawn as a character, so it must not
        // be measured.
        shown.remove(QLatin1Char('&'));
        // The floating-point metrics keep the fraction. A caption of 57.3 pixels needs a room of
        // 58; one of 57 would make the bar cut it.
        const qreal exact = QFontMetricsF(bar.font()).horizontalAdvance(shown);
        // Both halves are needed: the caption came through whole, and the style's rectangle really
        // holds its exact width and did not merely happen to escape the cut.
        QVERIFY2(option.text == captions.at(i) && exact <= text.width(),
                qPrintable(QStringLiteral("tab %1: caption \"%2\" %3 px wide drawn as \"%4\" in a room of %5 px")
                                   .arg(i)
                                   .arg(captions.at(i))
                                   .arg(exact)
                                   .arg(option.text)
                                   .arg(text.width())));
        if (!closable)
            continue;
        // The caption's room ends clear of the close mark, along the tab read flat.
        const auto side = QTabBar::ButtonPosition(
                s->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, &bar));
        // The button on the side where the style says close buttons go. The tabs are closable
        // here, so it has to exist and to show.
        const QWidget *close = bar.tabButton(i, side);
        QVERIFY(close && close->isVisible());
        const QRect r = bar.tabRect(i);
        const QRect b = close->geometry();
        // Positions are turned into distances from the tab's start along its length, with the end
        // one past the last pixel. A west tab reads upwards, so its distances are counted from the
        // bottom edge; an east tab reads downwards and counts from the top.
        int from = b.left() - r.left(), to = b.right() + 1 - r.left();
        int textFrom = text.left() - r.left(), textTo = text.right() + 1 - r.left();
        if (shape == QTabBar::RoundedWest || shape == QTabBar::TriangularWest)
            from = r.bottom() - b.bottom(), to = r.bottom() + 1 - b.top();
        else if (upright)
            from = b.top() - r.top(), to = b.bottom() + 1 - r.top();
        // For an upright tab the style's rectangle already runs along the tab from its start, so
        // it is used as it stands.
        if (upright)
            textFrom = text.left(), textTo = text.right() + 1;
        // Works for a mark on either side of the caption. With the text room at 10 to 80 and the
        // mark at 84 to 100 the gap is 84 - 80 = 4; overlapping ranges give a negative gap and
        // fail.
        const int gap = from >= textTo ? from - textTo : textFrom - to;
        QVERIFY2(gap >= 2,
                qPrintable(QStringLiteral("tab %1: caption room %2..%3, close mark %4..%5 along the tab")
                                   .arg(i)
                                   .arg(textFrom)
                                   .arg(textTo)
                                   .arg(from)
                                   .arg(to)));
    }
    // The pixels are examined for tabs with close buttons; without one there is no far end to look
    // up to.
    if (!closable)
        return;
    // What is drawn keeps to that room too: no caption ink between its end and the close mark. An upright tab
    // draws the flat one turned, so the flat twin is looked at.
    flat.resize(flat.sizeHint());
    // Drawn at ratio 1, so image coordinates are the same as the bar's own.
    const QImage image = render(&flat, 1);
    const auto side = QTabBar::ButtonPosition(s->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, &flat));
    for (int i = 0; i < flat.count(); ++i) {
        QStyleOptionTab option;
        flat.initStyleOption(&option, i);
        const QRect r = flat.tabRect(i);
        const QRect text = s->subElementRect(QStyle::SE_TabBarTabText, &option, &flat);
        const QWidget *close = flat.tabButton(i, side);
        QVERIFY(close);
        const QRect b = close->geometry();
        // Two pixels inside the tab at half height, before the caption begins, as the tab's bare
        // background. Each tab has its own, since the selected one may be filled differently.
        const QRgb ground = image.pixel(r.left() + 2, r.center().y());
        // From the first column past the text's room up to the close button. With the button on
        // the other side of the text the range is empty and nothing is compared.
        for (int x = text.right() + 1; x < b.left(); ++x) {
            // The middle third of the tab's height, where a caption would show and which keeps
            // away from marks and borders along the top and bottom edges.
            for (int y = r.top() + r.height() / 3; y < r.bottom() - r.height() / 3; ++y)
                QVERIFY2(image.pixel(x, y) == ground,
                        qPrintable(QStringLiteral("tab %1: caption ink at %2, %3, its room ends at %4, close mark at %5")
                                           .arg(i)
                                           .arg(x)
                                           .arg(y)
                                           .arg(text.right() + 1)
                                           .arg(b.left())));
        }
    }
#endif
}

void tst_Designs::uprightTabsDrawTheFlatTabTurned_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("shape");
    QTest::addColumn<qreal>("dpr");
    const struct
    {
        const char *name;
        QTabBar::Shape shape;
    } shapes[] = {{"west", QTabBar::RoundedWest}, {"east", QTabBar::RoundedEast},
            {"triangular west", QTabBar::TriangularWest}, {"triangular east", QTabBar::TriangularEast}};
    for (const char *style : {"FluentColorized Light", "Microsoft365 Dark", "WindowsUI Light"}) {
        for (const auto &shape : shapes) {
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("%s, %s, ratio %g", style, shape.name, dpr)
                        << QString::fromLatin1(style) << int(shape.shape) << dpr;
        }
    }
}

// As the common style does, a west tab shows the flat tab turned a quarter left (its caption reads upwards) and
// an east tab the flat one turned a quarter right: turned back, the ink of either lies where the flat tab's does.
void tst_Designs::uprightTabsDrawTheFlatTabTurned()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, shape);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // West and east tabs are turned in opposite directions, so the direction for turning back
    // depends on this.
    const bool west = shape == QTabBar::RoundedWest || shape == QTabBar::TriangularWest;
    // Renders a whole bar of the given shape and cuts out the picture of each tab. Drawing the
    // full bar keeps selection and tab positions as a program would see them.
    auto tabs = [&](QTabBar::Shape barShape) {
        QTabBar bar;
        applyStyle(&bar, s.get());
        bar.setShape(barShape);
        bar.setExpanding(false);
        bar.setUsesScrollButtons(false);
        bar.addTab(QStringLiteral("main.cpp"));
        bar.addTab(QStringLiteral("Solution Explorer"));
        // At its hint the bar gives each tab the size it asks for, so flat and upright tabs match
        // once turned.
        bar.resize(bar.sizeHint());
        const QImage image = render(&bar, dpr);
        QList<QImage> out;
        for (int i = 0; i < bar.count(); ++i) {
            const QRect r = bar.tabRect(i);
            // The tab's rectangle is scaled by the pixel ratio before cutting, as the image counts
            // in device pixels.
            out.append(image.copy(QRect((QPointF(r.topLeft()) * dpr).toPoint(), (QSizeF(r.size()) * dpr).toSize())));
        }
        return out;
    };
    // Whatever stands out from the tab's own background: caption and selection mark.
    auto ink = [](const QImage &image) {
        // The corner pixel is taken for the background, so the measure adapts to light and dark
        // looks.
        const QColor ground(image.pixel(0, 0));
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                // A difference of more than 96 in one channel counts as ink. Faint borders and
                // smoothed edges stay below it, which keeps the bounds steady between the two
                // directions.
                if (qMax(qAbs(c.red() - ground.red()),
                            qMax(qAbs(c.green() - ground.green()), qAbs(c.blue() - ground.blue())))
                        > 96)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    // The flat counterpart keeps the family of the shape: triangular tabs are compared with
    // triangular ones.
    const QList<QImage> flat
            = tabs(shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast ? QTabBar::TriangularNorth
                                                                                        : QTabBar::RoundedNorth);
    const QList<QImage> upright = tabs(QTabBar::Shape(shape));
    QCOMPARE(upright.size(), flat.size());
    for (int i = 0; i < flat.size(); ++i) {
        // Turns the upright tab back. A west tab was turned a quarter to the left, so it goes 90
        // degrees to the right, the positive direction in Qt because y grows downwards; an east
        // tab goes the other way.
        const QImage back = upright.at(i).transformed(QTransform().rotate(west ? 90 : -90));
        // Compared before the ink, because positions in pictures of different size would mean
        // nothing.
        QCOMPARE(back.size(), flat.at(i).size());
        const QRect expected = ink(flat.at(i));
        const QRect got = ink(back);
        // An empty area would equal another empty one, so it is ruled out first.
        QVERIFY(!expected.isEmpty());
        // Text turned a quarter is rasterised anew: its edges may fall a pixel apart.
        QVERIFY2(qAbs(got.left() - expected.left()) <= 1 && qAbs(got.right() - expected.right()) <= 1
                        && qAbs(got.top() - expected.top()) <= 1 && qAbs(got.bottom() - expected.bottom()) <= 1,
                qPrintable(QStringLiteral("tab %1: ink turned back at (%2, %3) %4 x %5, flat at (%6, %7) %8 x %9")
                                   .arg(i)
                                   .arg(got.x())
                                   .arg(got.y())
                                   .arg(got.width())
                                   .arg(got.height())
                                   .arg(expected.x())
                                   .arg(expected.y())
                                   .arg(expected.width())
                                   .arg(expected.height())));
    }
#endif
}

void tst_Designs::progressBarsFillFromTheirStart_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<qreal>("dpr");
    // A vertical bar has no right-to-left row, as its direction of filling does not depend on the
    // layout direction here.
    const struct
    {
        const char *name;
        bool vertical, rightToLeft;
    } ways[] = { { "horizontal", false, false }, { "horizontal rtl", false, true }, { "vertical", true, false } };
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light", "FluentColorized Light" }) {
        for (const auto &way : ways) {
            for (bool inverted : { false, true }) {
                for (qreal dpr : { 1.0, 2.0 })
                    QTest::addRow("%s, %s%s @%g", style, way.name, inverted ? ", inverted" : "", dpr)
                            << QString::fromLatin1(style) << way.vertical << inverted << way.rightToLeft << dpr;
            }
        }
    }
}

// A bar fills from its start (the left, the bottom when upright, the right in a right-to-left layout), an
// inverted one from the other end: at 30 % the fill's edge lies 30 % along, whatever groove margin the design has.
void tst_Designs::progressBarsFillFromTheirStart()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(bool, vertical);
    QFETCH(bool, inverted);
    QFETCH(bool, rightToLeft);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QProgressBar bar;
    applyStyle(&bar, s.get());
    bar.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    bar.setInvertedAppearance(inverted);
    bar.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The percentage text would cross the middle line on which the pixels are sampled.
    bar.setTextVisible(false);
    bar.setRange(0, 100);
    const int length = 200;
    // The bar is 200 long in the direction it fills and keeps the style's own thickness in the
    // other.
    bar.resize(vertical ? QSize(bar.sizeHint().width(), length) : QSize(length, bar.sizeHint().height()));
    bar.setValue(0);
    // The bar without a fill. A point counts as filled when it looks different from this picture,
    // so no colour of any design has to be known.
    const QImage empty = render(&bar, dpr);
    bar.setValue(30);
    const QImage filled = render(&bar, dpr);
    // The fill starts at the top or right instead of the bottom or left.
    const bool fromFarEnd = vertical ? inverted : inverted != rightToLeft;
    // 30 percent of 200: the fill should end 60 pixels from its start.
    const int edge = qRound(0.3 * length);
    // The point `along` pixels from where the fill starts, on the bar's middle line.
    auto at = [&](int along) {
        // Vertical coordinates grow downwards, so a vertical bar that fills from the bottom starts
        // at the high end. With 30 along that is y = 200 - 1 - 30 = 169, and the same x is used
        // for a horizontal bar that fills from the right.
        const bool fromHigh = vertical ? !fromFarEnd : fromFarEnd;
        const int pos = fromHigh ? length - 1 - along : along;
        const QPoint p = vertical ? QPoint(bar.width() / 2, pos) : QPoint(pos, bar.height() / 2);
        return (QPointF(p) * dpr).toPoint();
    };
    // Half way through the fill and 8 pixels before its edge: 30 and 52 along. The 8 pixels allow
    // for rounded ends and the groove's margin.
    for (int along : { edge / 2, edge - 8 }) {
        const QPoint p = at(along);
        QVERIFY2(filled.pixel(p) != empty.pixel(p),
                qPrintable(QStringLiteral("%1 px along: not filled at (%2, %3)").arg(along).arg(p.x()).arg(p.y())));
    }
    // 8 pixels past the edge and well into the rest: 68 and 130 along. A fill that started at the
    // wrong end would cover some of these and miss the ones above.
    for (int along : { edge + 8, (edge + length) / 2 }) {
        const QPoint p = at(along);
        QVERIFY2(filled.pixel(p) == empty.pixel(p),
                qPrintable(QStringLiteral("%1 px along: filled at (%2, %3)").arg(along).arg(p.x()).arg(p.y())));
    }
#endif
}

void tst_Designs::uprightBarScrollsItsTabs_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("shape");
    for (const char *style : {"FluentColorized Red", "Microsoft365 Dark", "WindowsUI Light"}) {
        QTest::addRow("%s, west", style) << QString::fromLatin1(style) << int(QTabBar::RoundedWest);
        QTest::addRow("%s, east", style) << QString::fromLatin1(style) << int(QTabBar::RoundedEast);
    }
}

// An upright bar shorter than its tabs scrolls them with an up and a down button at its end, as under the common
// style: the flat base's scroll parts do not apply to it, and its tabs stay in view above the buttons.
void tst_Designs::uprightBarScrollsItsTabs()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, shape);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QTabBar bar;
    applyStyle(&bar, s.get());
    bar.setShape(QTabBar::Shape(shape));
    bar.setExpanding(false);
    bar.setUsesScrollButtons(true);
    // Four captions, together far longer than the bar is made below.
    for (const char *caption : {"main.cpp", "Solution Explorer", "Find Results 1", "readme.txt"})
        bar.addTab(QString::fromLatin1(caption));
    const QSize hint = bar.sizeHint();
    // Half the length the tabs need, so that scrolling cannot be avoided.
    bar.resize(hint.width(), hint.height() / 2);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QList<QToolButton *> buttons;
    // The bar may hold further buttons that are hidden, so those that show are counted.
    for (QToolButton *b : bar.findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->isVisible())
            buttons.append(b);
    }
    QCOMPARE(buttons.size(), 2);
    // The order in which children are found says nothing about their place, so they are sorted
    // from top to bottom.
    std::sort(buttons.begin(), buttons.end(), [](QToolButton *a, QToolButton *b) { return a->y() < b->y(); });
    // A style that applied its flat scroll parts here would leave left and right arrows.
    QCOMPARE(buttons.at(0)->arrowType(), Qt::UpArrow);
    QCOMPARE(buttons.at(1)->arrowType(), Qt::DownArrow);
    for (QToolButton *b : buttons) {
        // Inside the bar, as wide as the bar and in its lower half: both buttons stand together at
        // the end and not at opposite ends of the bar.
        QVERIFY2(bar.rect().contains(b->geometry()), "a scroll button lies outside the bar");
        QCOMPARE(b->width(), bar.width());
        QVERIFY(b->y() >= bar.height() / 2);
    }
    // They must not lie on top of each other, which the sorting alone would let pass.
    QVERIFY(buttons.at(0)->y() < buttons.at(1)->y());
    // The first tab is in view, above the buttons, and something is drawn in it.
    const QRect first = bar.tabRect(0);
    QVERIFY2(first.top() >= 0 && first.bottom() < buttons.at(0)->y(),
            qPrintable(QStringLiteral("first tab at %1..%2, buttons from %3")
                               .arg(first.top())
                               .arg(first.bottom())
                               .arg(buttons.at(0)->y())));
    const QImage image = render(&bar, 1.0);
    // A pixel just inside the tab's corner stands for its background.
    const QColor ground(image.pixel(first.left() + 1, first.top() + 1));
    int inked = 0;
    for (int y = first.top(); y <= first.bottom(); ++y) {
        // Counts pixels with a clear contrast to the background, so a mere tint of the tab is not
        // taken for a caption.
        for (int x = first.left(); x <= first.right(); ++x)
            inked += contrast(QColor(image.pixel(x, y)), ground) >= 3.0;
    }
    QVERIFY2(inked > 20, "the first tab shows no caption");
#endif
}

void tst_Designs::comboHover_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : { "WindowsUI Light", "WindowsUI Dark", "Microsoft365 Light", "Microsoft365 Dark" })
        QTest::newRow(style) << QString::fromLatin1(style);
}

void tst_Designs::comboHover()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new QComboBox;
    combo->addItems({ QStringLiteral("First"), QStringLiteral("Second") });
    layout->addWidget(combo);
    layout->addStretch();
    applyStyle(&window, s.get());
    window.resize(240, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The combo box alone is drawn, so changes elsewhere in the window cannot count as a hover
    // effect.
    const QImage normal = render(combo, 1.0);
    // The pointer enters the window and rests on the combo box, as a user's does.
    const QPoint at = combo->mapTo(&window, combo->rect().center());
    QEnterEvent enter(at, at, window.mapToGlobal(at));
    // The enter event and the move go through the native window, which lets Qt work out the widget
    // under the pointer itself. An event sent straight to the combo box would not set that up.
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    QTest::mouseMove(window.windowHandle(), at);
    QCoreApplication::processEvents();
    // Makes sure that Qt agrees the pointer is on the combo box. Otherwise equal pictures would be
    // blamed on the style.
    QVERIFY(combo->underMouse());
    // A change of state may be cross-faded, so the second picture is taken after a pause and not
    // at the start of the fade.
    QTest::qWait(400);
    const QImage hovered = render(combo, 1.0);
    // More than 20 pixels have to change, so that a stray pixel does not pass for a hover look.
    QVERIFY2(differing(normal, hovered) > 20, "a hovered combo box looks like one at rest");
#endif
}

void tst_Designs::popupsCastShadows_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("popup");
    for (const char *style : { "WindowsUI Light", "WindowsUI Dark", "Microsoft365 Light", "Microsoft365 Dark" }) {
        for (const char *popup : { "combo", "tool tip" })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(style), QLatin1String(popup))))
                    << QString::fromLatin1(style) << QString::fromLatin1(popup);
    }
}

void tst_Designs::popupsCastShadows()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, popup);
    // As an application style, so that the popups Qt makes on demand take it too.
    QApplication::setStyle(makeStyle(style).release());
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new QComboBox;
    combo->addItems({ QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third") });
    layout->addWidget(combo);
    window.resize(300, 200);
    // Away from the screen's edges, which would push the popup aside.
    window.move(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *shown = nullptr;
    if (popup == QLatin1String("combo")) {
        combo->showPopup();
        // The popup is a direct child of the combo box, in a private class of Qt that can be
        // recognised by name alone.
        shown = combo->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(shown && shown->inherits("QComboBoxPrivateContainer"));
    } else {
        QToolTip::showText(window.mapToGlobal(QPoint(20, 20)), QStringLiteral("A tip"), &window);
        // The tool tip is a window of its own that Qt creates when needed, so it is looked for
        // among the top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible())
                shown = w;
        }
        QVERIFY(shown);
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTest::qWait(50);
    // Drawn over nothing, as the window system composes a translucent popup.
    QImage image(shown->size(), QImage::Format_ARGB32_Premultiplied);
    // A transparent ground keeps the alpha values as the popup paints them, which are what is
    // judged here.
    image.fill(Qt::transparent);
    // Without the flag for the window's background, since filling it would cover the transparent
    // corners.
    shown->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString pngDir = qEnvironmentVariable("VORLIN_DESIGN_PNG_DIR");
    if (!pngDir.isEmpty())
        image.scaled(image.size() * 3).save(QStringLiteral("%1/shadow-%2-%3.png").arg(pngDir, style, popup).replace(QLatin1Char(' '), QLatin1Char('-')));
    // Opaque surface in the middle, a soft shadow fading out below it and clear corners.
    const int midX = image.width() / 2;
    // The surface itself must be fully opaque, or the window below would shine through the list.
    QCOMPARE(qAlpha(image.pixel(midX, image.height() / 2)), 255);
    // The outermost corner must stay clear. A popup whose window is not translucent shows an
    // opaque rectangle there.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // Goes down the middle column from the centre and counts the rows that are partly transparent.
    // The opaque surface and the clear margin both fall outside the range, so a hard edge without
    // a shadow counts nothing.
    int soft = 0;
    for (int y = image.height() / 2; y < image.height(); ++y) {
        const int a = qAlpha(image.pixel(midX, y));
        soft += a > 0 && a < 200;
    }
    QVERIFY2(soft >= 2, qPrintable(QStringLiteral("%1 shadow rows").arg(soft)));
    // What the popup shows (the list, the tip's text) lies on the surface, also when the popup
    // measured its frame before its first sizing.
    const QRect contents = shown->contentsRect();
    // The four corners of the area the contents may use have to lie on opaque surface. Contents
    // placed on the shadow's margin would seem to float beside the popup.
    for (const QPoint &corner : { contents.topLeft(), contents.topRight(), contents.bottomLeft(), contents.bottomRight() })
        QVERIFY2(qAlpha(image.pixel(corner)) == 255,
                 qPrintable(QStringLiteral("contents %1,%2 %3x%4 leave the surface in a %5 x %6 popup")
                                    .arg(contents.x()).arg(contents.y()).arg(contents.width()).arg(contents.height())
                                    .arg(image.width()).arg(image.height())));
    if (popup == QLatin1String("combo")) {
        // The list lines up with the combo box; the surface around it overhangs by its small padding
        // at most, never sitting inside the combo box's edges as a shadow's room would put it.
        const int comboLeft = combo->mapToGlobal(QPoint(0, 0)).x();
        const int comboRight = comboLeft + combo->width() - 1;
        const int row = image.height() / 2;
        int left = 0;
        // Steps inward along the middle row until the first fully opaque pixel, past the shadow;
        // the scan from the other side does the same.
        while (left < image.width() && qAlpha(image.pixel(left, row)) < 255)
            ++left;
        int right = image.width() - 1;
        while (right > 0 && qAlpha(image.pixel(right, row)) < 255)
            --right;
        left = shown->mapToGlobal(QPoint(left, 0)).x();
        right = shown->mapToGlobal(QPoint(right, 0)).x();
        const QString span = QStringLiteral("surface %1..%2, combo %3..%4").arg(left).arg(right).arg(comboLeft).arg(comboRight);
        // The surface may overhang the combo box by up to 4 pixels on each side but may not start
        // inside its edge.
        QVERIFY2(left <= comboLeft && comboLeft - left <= 4, qPrintable(span));
        QVERIFY2(right >= comboRight && right - comboRight <= 4, qPrintable(span));
        // Closed before the window goes away at the end of the row.
        combo->hidePopup();
    } else {
        QToolTip::hideText();
    }
    // Puts the application's style back so that later tests do not run under this one. The
    // application owned the style set above and deletes it here.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
}

void tst_Designs::typeRampAndHeights_data()
{
    QTest::addColumn<QString>("style");
    // Font sizes are floating-point values, as the scaled sizes fall on fractions.
    QTest::addColumn<double>("body");     // points of the body text
    QTest::addColumn<double>("caption");  // points of captions under icons and progress labels
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("menuItem");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("tab");
    // Pixels at 96 DPI; a design pixel is 0.8 pixel and a pixel 0.75 point, so the
    // design's 18, 15 and 14 pixel fonts are 10.8, 9 and 8.4 points.
    QTest::newRow("WindowsUI") << "WindowsUI Light" << 10.8 << 9.0 << 32 << 32 << 32 << 32 << 36;
    // Microsoft365 is the denser look: smaller fonts and lower controls than WindowsUI in every
    // column.
    QTest::newRow("Microsoft365") << "Microsoft365 Light" << 9.0 << 8.4 << 26 << 26 << 28 << 24 << 30;
}

void tst_Designs::typeRampAndHeights()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(double, body);
    QFETCH(double, caption);
    QFETCH(int, button);
    QFETCH(int, edit);
    QFETCH(int, menuItem);
    QFETCH(int, item);
    QFETCH(int, tab);
    // The expected heights are pixels at this resolution. It is fixed before the style is made, so
    // that the screen the test happens to run on does not matter; 0 at the end takes the override
    // away.
    vln_setDPIOverride(96);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // The same way to the private data as in the test of the design copies: the derived struct
    // names the inherited member, and no object of it is made.
    struct Peek : CommonStyle
    {
        static DCStylePrivate *d(CommonStyle *style)
        {
            return static_cast<DCStylePrivate *>(style->*(&Peek::vln_d_ptr));
        }
    };
    DCStylePrivate *d = Peek::d(s.get());
    // The class fonts an application style installs; a class without one keeps the application's.
    const QMap<QString, QFont> fonts = d->getFontList();
    // A class without an entry gets the application's font, as it would in a running program.
    const auto classFont = [&](const char *name) { return fonts.value(QLatin1String(name), QApplication::font()); };
    QCOMPARE(classFont("QPushButton").pointSizeF(), body);
    QCOMPARE(classFont("QMenu").pointSizeF(), body);
    // The progress bar's label belongs to the captions and is smaller than the body text.
    QCOMPARE(classFont("QProgressBar").pointSizeF(), caption);

    // A control keeps its designed height with the text of its class, and grows for a taller one.
    const auto check = [&](QWidget *w, const char *cls, int expected, const std::function<int()> &height) {
        // Takes over the widget passed in and deletes it at the end of the call. The lambda that
        // measures the height uses the same widget, so it must not be called later.
        std::unique_ptr<QWidget> owner(w);
        applyStyle(w, s.get());
        // Set after the style, as it stands in for the class font an application style would
        // install.
        w->setFont(classFont(cls));
        w->ensurePolished();
        // With the font of its class the control has exactly the height it was designed with.
        QCOMPARE(height(), expected);
        QFont tall = classFont(cls);
        // Three times the size: taller than the designed control, so a fixed height would cut the
        // text.
        tall.setPointSizeF(tall.pointSizeF() * 3);
        w->setFont(tall);
        QVERIFY2(height() > expected, cls);
    };
    auto *push = new QPushButton(QStringLiteral("OK"));
    check(push, "QPushButton", button, [push] { return push->sizeHint().height(); });
    auto *combo = new QComboBox;
    combo->addItem(QStringLiteral("Item"));
    check(combo, "QComboBox", edit, [combo] { return combo->sizeHint().height(); });
    auto *menu = new QMenu;
    QAction *action = menu->addAction(QStringLiteral("Open"));
    check(menu, "QMenu", menuItem, [menu, action] {
        // A menu keeps the geometry of its entries, so it is made to arrange itself again before
        // the entry is measured. Otherwise the larger font would not show in the height.
        menu->setActiveAction(nullptr);
        menu->adjustSize();
        return menu->actionGeometry(action).height();
    });
    auto *list = new QListWidget;
    list->addItem(QStringLiteral("Item"));
    check(list, "QAbstractItemView", item, [list] { return list->sizeHintForRow(0); });
    auto *bar = new QTabBar;
    bar->addTab(QStringLiteral("Tab"));
    check(bar, "QTabBar", tab, [bar] { return bar->tabRect(0).height(); });
    // Line edits and spin boxes are as high as their component.
    QLineEdit line;
    applyStyle(&line, s.get());
    line.setFont(classFont("QLineEdit"));
    // These are checked at the font of their class alone, without the step to a larger one.
    QCOMPARE(line.sizeHint().height(), edit);
    QSpinBox spin;
    applyStyle(&spin, s.get());
    spin.setFont(classFont("QAbstractSpinBox"));
    // The spin box has to be as high as the line edit, so that the two line up in a form.
    QCOMPARE(spin.sizeHint().height(), edit);
    vln_setDPIOverride(0);
#endif
}

void tst_Designs::gallery()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    // Every standard widget, a menu and a combo popup open and a window, for a person to look at;
    // written only when asked for with VORLIN_DESIGN_PNG_DIR.
    const QString pngDir = qEnvironmentVariable("VORLIN_DESIGN_PNG_DIR");
    if (pngDir.isEmpty())
        QSKIP("Set VORLIN_DESIGN_PNG_DIR to write the gallery");
    for (const char *name : { "WindowsUI Light", "WindowsUI Dark", "Microsoft365 Light", "Microsoft365 Dark",
                              "FluentColorized Blue", "FluentColorized LightBlue", "FluentColorized Red",
                              "FluentColorized Custom" }) {
        std::unique_ptr<DCStyle> s = makeStyle(QLatin1String(name));
        // One window per look, built from scratch so that no widget carries a look over from the
        // previous round.
        QMainWindow window;
        auto *fileMenu = window.menuBar()->addMenu(QStringLiteral("File"));
        fileMenu->addAction(QStringLiteral("New"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
        fileMenu->addAction(QStringLiteral("Open..."))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        fileMenu->addSeparator();
        auto *check = fileMenu->addAction(QStringLiteral("Word wrap"));
        check->setCheckable(true);
        check->setChecked(true);
        fileMenu->addMenu(QStringLiteral("Recent"))->addAction(QStringLiteral("a.txt"));
        fileMenu->addAction(QStringLiteral("Disabled"))->setEnabled(false);
        QToolBar *bar = window.addToolBar(QStringLiteral("Tools"));
        bar->addAction(window.style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open"));
        bar->addAction(window.style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"));
        auto *central = new QWidget;
        auto *grid = new QGridLayout(central);
        auto *tabs = new QTabWidget;
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(new QLabel(QStringLiteral("A label on a tab page")));
        pageLayout->addWidget(new QCheckBox(QStringLiteral("Check box")));
        pageLayout->addWidget(new QRadioButton(QStringLiteral("Radio button")));
        auto *toggle = new ToggleSwitch;
        toggle->setChecked(true);
        pageLayout->addWidget(toggle);
        tabs->addTab(page, QStringLiteral("First"));
        tabs->addTab(new QWidget, QStringLiteral("Second"));
        grid->addWidget(tabs, 0, 0, 3, 1);
        auto *push = new QPushButton(QStringLiteral("Push"));
        grid->addWidget(push, 0, 1);
        auto *def = new QPushButton(QStringLiteral("Default"));
        def->setDefault(true);
        grid->addWidget(def, 1, 1);
        auto *off = new QPushButton(QStringLiteral("Disabled"));
        off->setEnabled(false);
        grid->addWidget(off, 2, 1);
        auto *combo = new QComboBox;
        combo->addItems({ QStringLiteral("Combo one"), QStringLiteral("Combo two") });
        grid->addWidget(combo, 3, 0);
        grid->addWidget(new QLineEdit(QStringLiteral("Line edit")), 3, 1);
        auto *tool = new QToolButton;
        tool->setIcon(window.style()->standardIcon(QStyle::SP_DirHomeIcon));
        tool->setText(QStringLiteral("Split"));
        tool->setPopupMode(QToolButton::MenuButtonPopup);
        tool->setMenu(new QMenu(tool));
        grid->addWidget(tool, 4, 0);
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setValue(40);
        grid->addWidget(slider, 4, 1);
        auto *progress = new QProgressBar;
        progress->setValue(60);
        grid->addWidget(progress, 5, 0);
        auto *spin = new QSpinBox;
        spin->setValue(7);
        grid->addWidget(spin, 5, 1);
        auto *group = new QGroupBox(QStringLiteral("Group"));
        (new QVBoxLayout(group))->addWidget(new QLabel(QStringLiteral("Inside a group")));
        grid->addWidget(group, 6, 0);
        auto *list = new QListWidget;
        list->addItems({ QStringLiteral("Item one"), QStringLiteral("Item two") });
        list->setCurrentRow(0);
        grid->addWidget(list, 6, 1);
        window.setCentralWidget(central);
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        // Called once the window is complete, because the style is handed to the children that
        // exist at that moment.
        applyStyle(&window, s.get());
        // Popups take the application's palette, as under an application-wide style.
        const QPalette appPalette = QApplication::palette();
        // Replaced for as long as this window is shown and put back at the end of the round.
        QApplication::setPalette(window.palette());
        window.resize(560, 520);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets the pictures show the focus look on one button.
        push->setFocus(Qt::TabFocusReason);
        for (const qreal dpr : { 1.0, 2.0 }) {
            const QString tag = QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-'))
                    + QStringLiteral("@%1").arg(dpr);
            render(&window, dpr).save(QStringLiteral("%1/gallery-%2-window.png").arg(pngDir, tag));
            // A menu is a window of its own and does not take its palette from the main window, so
            // it is given one here.
            applyStyle(fileMenu, s.get());
            fileMenu->ensurePolished();
            // The menu is drawn without being opened, so nothing else would size it.
            fileMenu->resize(fileMenu->sizeHint());
            render(fileMenu, dpr).save(QStringLiteral("%1/gallery-%2-menu.png").arg(pngDir, tag));
        }
        combo->showPopup();
        // The popup is found among the combo box's frames by the name of its private class; other
        // frames are passed over.
        for (QFrame *popup : combo->findChildren<QFrame *>()) {
            if (!popup->inherits("QComboBoxPrivateContainer"))
                continue;
            // Gives the opened popup time to finish appearing before its picture is taken.
            QTest::qWait(300);
            render(popup, 1.0).save(QStringLiteral("%1/gallery-%2-combo.png")
                                            .arg(pngDir, QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-'))));
        }
        combo->hidePopup();
        // The next look must not start from this one's palette.
        QApplication::setPalette(appPalette);
    }
#endif
}

void tst_Designs::menuBarShowsItems()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    // The style paints the menu bar itself: every item shows its text.
    WindowsUIStyle style;
    // A menu bar with no window around it, so that all its painting comes from the bar and the
    // style.
    QMenuBar bar;
    bar.setStyle(&style);
    // As an application-wide style it watches the bar's paint events.
    bar.installEventFilter(&style);
    bar.addMenu(QStringLiteral("File"));
    bar.addMenu(QStringLiteral("Edit"));
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QImage image = bar.grab().toImage();
    // Each entry is checked within its own rectangle, so one that shows cannot make up for one
    // that does not.
    for (QAction *action : bar.actions()) {
        const QRect r = bar.actionGeometry(action);
        QVERIFY(r.isValid());
        // Dark pixels are counted as text, which holds for the light look used here.
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        }
        QVERIFY2(ink > 10, qPrintable(action->text()));
    }
#endif
}

void tst_Designs::labelsFitTheirSizeHint_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("dpr");
    // Short, medium and long labels: an error that grows with the text's length shows in the long
    // one first.
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light" }) {
        for (const char *kind : { "check box", "radio", "toggle switch" }) {
            for (const char *text : { "Radio button", "Simplified Ribbon", "A much longer label with WWW and mmm" }) {
                for (const qreal dpr : { 1.0, 2.0 })
                    QTest::addRow("%s, %s, \"%s\" @%g", style, kind, text, dpr)
                            << QString::fromLatin1(style) << QString::fromLatin1(kind) << QString::fromLatin1(text)
                            << dpr;
            }
        }
    }
}

// The widgets measure their label in their own font, the designs draw it in the type ramp's: at its
// size hint the whole label shows, exactly as it does with room to spare.
void tst_Designs::labelsFitTheirSizeHint()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    std::unique_ptr<QAbstractButton> button;
    if (kind == QLatin1String("radio")) {
        button.reset(new QRadioButton);
    } else if (kind == QLatin1String("check box")) {
        button.reset(new QCheckBox);
    } else {
        // As the ribbon's title strip shows it: the label after the switch.
        auto *toggle = new ToggleSwitch;
        // The text stands after the switch, so a label that is cut loses its right end, the end
        // this test measures.
        toggle->setTextAlignment(Qt::AlignRight);
        button.reset(toggle);
    }
    applyStyle(button.get(), s.get());
    button->setText(text);
    button->ensurePolished();
    // Taken while the label is set; the measurements below clear the text and must not change this
    // size.
    const QSize hint = button->sizeHint();
    // The text's ink: the picture with the label against the same widget without it.
    auto ink = [&](int width, int *count, int *right) {
        button->setText(text);
        button->resize(width, hint.height());
        const QImage with = render(button.get(), dpr);
        button->setText(QString());
        button->resize(width, hint.height());
        const QImage without = render(button.get(), dpr);
        *count = 0;
        *right = -1;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    ++*count;
                    *right = std::max(*right, x);
                }
            }
        }
    };
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    int tight = 0, tightRight = 0, roomy = 0, roomyRight = 0;
    // First at the width the widget asks for, then with 200 pixels more, where nothing can be cut.
    // The second picture shows where the whole label ends.
    ink(hint.width(), &tight, &tightRight);
    ink(hint.width() + 200, &roomy, &roomyRight);
    QVERIFY(roomy > 0);
    // Where the whole label ends must lie within the size hint, so the hint was measured in a font
    // at least as wide as the one drawn.
    QVERIFY2(roomyRight < qRound(hint.width() * dpr),
            qPrintable(QStringLiteral("label ends at %1, the size hint is %2 wide").arg(roomyRight).arg(hint.width())));
    // A cut label would stop short of where the roomy one ends (the text lands on other sub-pixel
    // positions at another width, so the ink itself is not compared pixel by pixel).
    QVERIFY(tight > 0);
    // One pixel of play for the smoothed edge of the last letter. A label that was shortened would
    // end several pixels earlier.
    QVERIFY2(tightRight >= roomyRight - 1,
            qPrintable(QStringLiteral("label ends at %1, with room at %2").arg(tightRight).arg(roomyRight)));
#endif
}

#ifdef VORLIN_HAVE_DESIGN_STYLES
namespace {

// A control that shows one text: how to make it, change its text, which widget's font the text is
// measured in, and the room its text must stay in (logical pixels of the rendered widget).
struct FontCase
{
    // Used in the names of the test rows.
    const char *name;
    // Creates the control with its text already set and returns it unowned.
    std::function<QWidget *(const QString &)> make;
    // Changes the text afterwards. For a few controls an empty text is replaced by a blank,
    // because they would rearrange themselves or show something else without one.
    std::function<void(QWidget *, const QString &)> setText;
    // Usually the control itself; for a dock title it is the dock inside the window that is being
    // drawn.
    std::function<QWidget *(QWidget *)> textWidget;
    // Asked after the control has its final size, in coordinates of the widget that is rendered.
    std::function<QRect(QWidget *)> room;
    // Brings the control to the size it asks for its text; empty: its hint, as a layout gives it.
    std::function<void(QWidget *)> fit = nullptr;
    // The font the control measures its text in; empty: the text widget's.
    std::function<QFont(QWidget *)> font = nullptr;
    // Drawn by the style only when it is the application's.
    bool applicationStyle = false;
};

template<typename T>
T *findChild(QWidget *w)
{
    // The widget itself is tried first, then the first match among its descendants, so a helper
    // can be given either the control or a window around it.
    if (auto *self = qobject_cast<T *>(w))
        return self;
    return w->findChild<T *>();
}

const QList<FontCase> &fontCases()
{
    // Built once and not changed afterwards. Test rows carry an index into this list, so the data
    // function and the test must see the same order.
    static const QList<FontCase> cases = [] {
        QList<FontCase> c;
        // For controls whose own font is the one their text is measured in.
        const auto self = [](QWidget *w) { return w; };
        // For controls that have no other part the text could run into.
        const auto whole = [](QWidget *w) { return w->rect(); };
        c.append({ "push button", [](const QString &t) { return new QPushButton(t); },
                [](QWidget *w, const QString &t) { static_cast<QPushButton *>(w)->setText(t); }, self, whole });
        c.append({ "tool button",
                [](const QString &t) {
                    auto *b = new QToolButton;
                    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
                    b->setText(t);
                    return b;
                },
                [](QWidget *w, const QString &t) { static_cast<QToolButton *>(w)->setText(t); }, self, whole });
        // Its title is measured in the button's font made bold at 9 points where the font sets no weight or size.
        c.append({ "command link",
                [](const QString &t) { return new QCommandLinkButton(t); },
                [](QWidget *w, const QString &t) { static_cast<QCommandLinkButton *>(w)->setText(t); }, self, whole,
                nullptr, [](QWidget *w) {
                    // Builds the font the control measures with. resolve() keeps what was set on
                    // the widget's font and fills in the rest from the one made here, so a size
                    // chosen by the test wins over the 9 points.
                    QFont f = w->font();
                    f.setBold(true);
                    f.setPointSizeF(9);
                    return w->font().resolve(f);
                },
                true });
        // Makes a room function for either kind of indicator. The kind is captured by value,
        // because the function is called long after this helper has returned.
        const auto afterIndicator = [](QStyle::SubElement indicator) {
            return [indicator](QWidget *w) {
                QStyleOptionButton o;
                o.initFrom(w);
                o.text = static_cast<QAbstractButton *>(w)->text();
                QRect r = w->rect();
                // The room begins one pixel right of the indicator, so a label that touches the
                // box or circle fails.
                r.setLeft(w->style()->subElementRect(indicator, &o, w).right() + 1);
                return r;
            };
        };
        c.append({ "check box", [](const QString &t) { return new QCheckBox(t); },
                [](QWidget *w, const QString &t) { static_cast<QCheckBox *>(w)->setText(t); }, self,
                afterIndicator(QStyle::SE_CheckBoxIndicator) });
        c.append({ "radio button", [](const QString &t) { return new QRadioButton(t); },
                [](QWidget *w, const QString &t) { static_cast<QRadioButton *>(w)->setText(t); }, self,
                afterIndicator(QStyle::SE_RadioButtonIndicator) });
        c.append({ "combo box",
                [](const QString &t) {
                    auto *b = new QComboBox;
                    b->addItem(t);
                    return b;
                },
                [](QWidget *w, const QString &t) { static_cast<QComboBox *>(w)->setItemText(0, t); }, self,
                [](QWidget *w) {
                    QStyleOptionComboBox o;
                    o.initFrom(w);
                    QRect r = w->rect();
                    // The text has to end before the arrow's part begins, not merely inside the
                    // control.
                    r.setRight(w->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, w).left()
                            - 1);
                    return r;
                } });
        c.append({ "menu",
                [](const QString &t) {
                    auto *m = new QMenu;
                    m->addAction(t);
                    return m;
                },
                [](QWidget *w, const QString &t) { w->actions().first()->setText(t); }, self,
                [](QWidget *w) { return static_cast<QMenu *>(w)->actionGeometry(w->actions().first()); } });
        c.append({ "menu bar item",
                [](const QString &t) {
                    auto *m = new QMenuBar;
                    m->addMenu(t);
                    return m;
                },
                // An empty title would drop the item into the extension.
                [](QWidget *w, const QString &t) { w->actions().first()->setText(t.isEmpty() ? QStringLiteral(" ") : t); },
                self, [](QWidget *w) { return static_cast<QMenuBar *>(w)->actionGeometry(w->actions().first()); } });
        c.append({ "group box",
                [](const QString &t) {
                    auto *g = new QGroupBox(t);
                    auto *inside = new QWidget;
                    inside->setMinimumSize(16, 16);
                    (new QVBoxLayout(g))->addWidget(inside);
                    return g;
                },
                [](QWidget *w, const QString &t) { static_cast<QGroupBox *>(w)->setTitle(t); }, self, whole });
        c.append({ "header",
                [](const QString &t) {
                    auto *model = new QStandardItemModel(1, 1);
                    model->setHorizontalHeaderLabels({ t });
                    auto *h = new QHeaderView(Qt::Horizontal);
                    // The header does not own its model, so the model is made its child and is
                    // deleted with it.
                    model->setParent(h);
                    h->setModel(model);
                    // The last section would otherwise stretch over the whole header, and its
                    // width would no longer be the one it asked for.
                    h->setStretchLastSection(false);
                    return h;
                },
                [](QWidget *w, const QString &t) {
                    static_cast<QStandardItemModel *>(static_cast<QHeaderView *>(w)->model())
                            ->setHorizontalHeaderLabels({ t });
                },
                self,
                [](QWidget *w) {
                    auto *h = static_cast<QHeaderView *>(w);
                    // The section's own rectangle, since a caption may not reach into the next
                    // section.
                    return QRect(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height());
                },
                [](QWidget *w) {
                    auto *h = static_cast<QHeaderView *>(w);
                    // Gives the section the width it asks for; the header is a little wider, so
                    // that text running over the section's edge would be seen.
                    h->resizeSection(0, h->sectionSizeHint(0));
                    w->resize(h->sectionSize(0) + 20, h->sizeHint().height());
                } });
        c.append({ "progress bar",
                [](const QString &t) {
                    auto *p = new QProgressBar;
                    p->setValue(50);
                    p->setFormat(t);
                    return p;
                },
                [](QWidget *w, const QString &t) { static_cast<QProgressBar *>(w)->setFormat(t); }, self, whole });
        c.append({ "tool box",
                [](const QString &t) {
                    auto *b = new QToolBox;
                    auto *page = new QWidget;
                    page->setMinimumSize(16, 16);
                    b->addItem(page, t);
                    return b;
                },
                [](QWidget *w, const QString &t) { static_cast<QToolBox *>(w)->setItemText(0, t); }, self,
                [](QWidget *w) {
                    // The tab of a tool box page is a private button, found here through its base
                    // class.
                    const auto buttons = w->findChildren<QAbstractButton *>();
                    if (buttons.isEmpty())
                        return QRect();
                    // The caption keeps clear of the arrow at the tab's end.
                    QRect r = buttons.first()->geometry();
                    // Half the tab's height is kept free at the right for the arrow.
                    r.setRight(r.right() - r.height() / 2);
                    return r;
                } });
        c.append({ "dock title",
                [](const QString &t) {
                    auto *window = new QMainWindow;
                    auto *dock = new QDockWidget(t);
                    // Without features the title bar has no close or float button, so the caption
                    // has the whole width.
                    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
                    auto *inside = new QWidget;
                    inside->setMinimumSize(16, 16);
                    dock->setWidget(inside);
                    // The window takes the dock and its page over, so deleting the window frees
                    // everything.
                    window->addDockWidget(Qt::TopDockWidgetArea, dock);
                    auto *central = new QWidget;
                    central->setMinimumSize(16, 16);
                    window->setCentralWidget(central);
                    return window;
                },
                [](QWidget *w, const QString &t) { findChild<QDockWidget>(w)->setWindowTitle(t); },
                [](QWidget *w) -> QWidget * { return findChild<QDockWidget>(w); },
                [](QWidget *w) {
                    QDockWidget *dock = findChild<QDockWidget>(w);
                    QRect r = dock->geometry();
                    // From the top of the dock down to the row above its page: the height of the
                    // title bar.
                    r.setBottom(dock->mapTo(w, dock->widget()->geometry().topLeft()).y() - 1);
                    return r;
                },
                // A dock's hint leaves its title to be elided; it gets the width the title needs and more.
                [](QWidget *w) {
                    const QFont font = findChild<QDockWidget>(w)->font();
                    // The caption's advance plus 120 pixels, and never less than the window's own
                    // hint.
                    w->resize(w->sizeHint().expandedTo(QSize(QFontMetrics(font).horizontalAdvance(
                                                                     findChild<QDockWidget>(w)->windowTitle())
                                                                     + 120,
                            0)));
                } });
        // At its minimum the spin box shows its special value text, measured for its hint.
        c.append({ "spin box",
                [](const QString &t) {
                    auto *b = new QSpinBox;
                    // A new spin box stands at its minimum, so this text is shown in place of the
                    // number.
                    b->setSpecialValueText(t);
                    return b;
                },
                [](QWidget *w, const QString &t) {
                    // An empty special text would bring the number back, and its ink would count
                    // as a difference. A blank keeps the field empty.
                    static_cast<QSpinBox *>(w)->setSpecialValueText(t.isEmpty() ? QStringLiteral(" ") : t);
                },
                self,
                [](QWidget *w) {
                    QStyleOptionSpinBox o;
                    o.initFrom(w);
                    o.subControls = QStyle::SC_All;
                    o.buttonSymbols = QAbstractSpinBox::UpDownArrows;
                    QRect r = w->rect();
                    // The text ends before the part of the up button, which lies at the right of
                    // the field.
                    r.setRight(w->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, w).left() - 1);
                    return r;
                } });
        // A line edit's hint is not its text's: it gets the width of its text, and its text must show whole.
        c.append({ "line edit", [](const QString &t) { return new QLineEdit(t); },
                [](QWidget *w, const QString &t) { static_cast<QLineEdit *>(w)->setText(t); }, self, whole,
                [](QWidget *w) {
                    auto *edit = static_cast<QLineEdit *>(w);
                    QStyleOptionFrame o;
                    o.initFrom(edit);
                    // An assumed width of 200 pixels, used to find out how much of it the style
                    // leaves for the field.
                    o.rect = QRect(0, 0, 200, edit->sizeHint().height());
                    const QRect field = edit->style()->subElementRect(QStyle::SE_LineEditContents, &o, edit);
                    // What the frame takes off the 200 pixels, the edit's own text margins, and
                    // the small inset QLineEdit keeps on both sides of its text.
                    const int margins = o.rect.width() - field.width() + edit->textMargins().left()
                            + edit->textMargins().right() + 4;
                    // The text's width plus everything around it, with 4 pixels to spare, so that
                    // the edit has no reason to scroll its text.
                    w->resize(QFontMetrics(w->font()).horizontalAdvance(edit->text()) + margins + 4,
                            edit->sizeHint().height());
                } });
        return c;
    }();
    return cases;
}

} // namespace
#endif

void tst_Designs::controlsDrawTheirTextInTheFontTheyMeasure_data()
{
    QTest::addColumn<QString>("style");
    // The index of the control in the list of cases, since functions cannot be stored in a data
    // column without further ado.
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("dpr");
#ifdef VORLIN_HAVE_DESIGN_STYLES
    // Small sizes are where a font drawn scaled keeps least of its measure; a pixel size has no points to
    // scale; a large one outgrows the rooms the design gives for a title.
    const struct
    {
        const char *family;
        qreal points;
        int pixels;
    } fonts[] = { { "", 0, 0 }, { "DejaVu Sans", 9, 0 }, { "Roboto", 12, 0 }, { "DejaVu Sans Mono", 11, 0 },
        { "Roboto Condensed", 9, 0 }, { "DejaVu Sans", 7, 0 }, { "Roboto", 0, 11 }, { "DejaVu Sans", 16, 0 } };
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light", "FluentColorized Red" }) {
        for (int control = 0; control < fontCases().size(); ++control) {
            for (const auto &font : fonts) {
                // Describes the font by whichever of its two sizes is set, so that each row gets a
                // name of its own.
                const QString name = font.points > 0 ? QStringLiteral("%1 %2pt").arg(font.family).arg(font.points)
                        : font.pixels > 0           ? QStringLiteral("%1 %2px").arg(font.family).arg(font.pixels)
                                                    : QStringLiteral("application font");
                for (const qreal dpr : { 1.0, 2.0 })
                    QTest::addRow("%s, %s, %s @%g", style, fontCases().at(control).name, qPrintable(name), dpr)
                            << QString::fromLatin1(style) << control << QString::fromLatin1(font.family)
                            << font.points << font.pixels << dpr;
            }
        }
    }
#endif
}

namespace {
// The time the stopped clock shows. It stays the same while the test runs, so a fade that is
// measured by this clock does not move on.
qint64 stoppedNow = 1000;
// A plain function, as it is handed to the animation code by address. Replacing the clock makes
// the moment of the picture exact, where waiting would depend on the speed of the machine.
qint64 stoppedClock()
{
    return stoppedNow;
}
} // namespace

void tst_Designs::dockTitleFadesAtItsNewWidth_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("dpr");
#ifdef VORLIN_HAVE_DESIGN_STYLES
    for (const char *style : { "WindowsUI Light", "Microsoft365 Dark", "FluentColorized Red" }) {
        for (const qreal dpr : { 1.0, 2.0 })
            QTest::addRow("%s @%g", style, dpr) << QString::fromLatin1(style) << dpr;
    }
#endif
}

// A dock title widened while its states cross-fade shows the state fading out at the new width too: the
// caption is whole, not the copy elided for the narrow title it had.
void tst_Designs::dockTitleFadesAtItsNewWidth()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(qreal, dpr);
    // The clock stands still: every picture is taken at the start of the cross-fade, all old state.
    dc::setAnimationClock(stoppedClock);
    // Puts the real clock back however the test ends. A failed check returns early, and a clock
    // left standing would stop the fades of every later test.
    const auto restore = qScopeGuard([] { dc::setAnimationClock(nullptr); });
    // Made after the clock was replaced, so that no fade starts on the real time.
    std::unique_ptr<DCStyle> s = makeStyle(style);
    const QString title = QStringLiteral("Simplified Ribbon options");
    QMainWindow window;
    auto *dock = new QDockWidget(title);
    // No buttons in the title bar, so the caption alone decides how much width is needed.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto *inside = new QWidget;
    inside->setMinimumSize(16, 16);
    dock->setWidget(inside);
    window.addDockWidget(Qt::TopDockWidgetArea, dock);
    auto *central = new QWidget;
    central->setMinimumSize(16, 16);
    window.setCentralWidget(central);
    applyStyle(&window, s.get());
    // The exact width of the whole caption, against which the drawn one is measured at the end.
    const qreal advance = QFontMetricsF(dock->font()).horizontalAdvance(title);
    // Too narrow for the caption: it is elided.
    window.resize(int(advance * 0.6), 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // The picture itself is not used. Drawing makes the style prepare the state that fades out at
    // the narrow width, which is the copy that must not be shown later.
    render(&window, dpr);
    // Shown and activated, the title is between two states.
    QVERIFY(dc::tickingAnimationEngines() > 0);
    // The whole caption with 160 pixels to spare, so that nothing but an old copy can shorten it.
    window.resize(int(advance) + 160, 120);
    QApplication::processEvents();
    const QImage with = render(&window, dpr);
    // The same window without a title gives the background for finding the caption's ink.
    dock->setWindowTitle(QString());
    const QImage without = render(&window, dpr);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!ink.isEmpty(), "no title drawn");
    const qreal width = ink.width() / dpr;
    // Two pixels for smoothed edges and five percent for the difference between the advance and
    // the ink. An elided caption is short by far more than that.
    const qreal slack = 2 + advance * 0.05;
    QVERIFY2(qAbs(width - advance) <= slack,
            qPrintable(QStringLiteral("caption drawn %1 px wide, %2 px whole").arg(width).arg(advance)));
#endif
}

void tst_Designs::groupBoxTitleKeepsItsInset_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<qreal>("dpr");
#ifdef VORLIN_HAVE_DESIGN_STYLES
    for (const char *style : { "WindowsUI Light", "Microsoft365 Dark", "FluentColorized Red" }) {
        for (const bool checkable : { false, true }) {
            for (const qreal dpr : { 1.0, 2.0 }) {
                // Checkable boxes are tested on their own because the check box comes before the
                // title and adds to its inset.
                const char *kind = checkable ? "checkable" : "plain";
                QTest::addRow("%s, %s, short title @%g", style, kind, dpr)
                        << QString::fromLatin1(style) << QStringLiteral("Options") << 0 << checkable << dpr;
                // Wider than the design's box: the box grows for it.
                QTest::addRow("%s, %s, long large title @%g", style, kind, dpr) << QString::fromLatin1(style)
                        << QStringLiteral("Simplified Ribbon options") << 16 << checkable << dpr;
            }
        }
    }
#endif
}

// At its minimum size a group box draws its title where it draws it with room to spare: the box is made wide
// enough for the title and its inset, not for the title alone.
void tst_Designs::groupBoxTitleKeepsItsInset()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, title);
    QFETCH(int, points);
    QFETCH(bool, checkable);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QGroupBox box(title);
    box.setCheckable(checkable);
    // Pictures are compared pixel by pixel, so no state may be fading in.
    box.setProperty("_vln_no_animation", true);
    auto *inside = new QWidget;
    inside->setMinimumSize(16, 16);
    (new QVBoxLayout(&box))->addWidget(inside);
    if (points > 0)
        box.setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    applyStyle(&box, s.get());
    box.ensurePolished();
    // Shown at its hint first; the test resizes it to the two sizes it compares.
    box.resize(box.sizeHint());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The title's ink, found against the same box without a title.
    const auto titleInk = [&](const QSize &size) {
        box.resize(size);
        // Lets the layout settle at the new size before drawing.
        QApplication::processEvents();
        const QImage with = render(&box, dpr);
        box.setTitle(QString());
        const QImage without = render(&box, dpr);
        box.setTitle(title);
        QRect ink;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return QRectF(ink.x() / dpr, ink.y() / dpr, ink.width() / dpr, ink.height() / dpr);
    };
    // Read while the title is set, since the title is what widens it.
    const QSize minimum = box.minimumSizeHint();
    // 200 pixels wider and 20 higher than the minimum: the place where the title belongs when
    // nothing presses on it.
    const QRectF roomy = titleInk(QSize(minimum.width() + 200, minimum.height() + 20));
    const QRectF tight = titleInk(minimum);
    // Checked before the comparison, as two empty areas would agree with each other.
    QVERIFY2(!roomy.isEmpty() && !tight.isEmpty(), "no title drawn");
    // The title's full width in the box's font, to tell a whole title from a shortened one.
    const qreal advance = QFontMetricsF(box.font()).horizontalAdvance(title);
    // The same inset, and the title whole within the box.
    QVERIFY2(qAbs(tight.left() - roomy.left()) <= 1.0 / dpr + 0.01,
            qPrintable(QStringLiteral("title at %1 in a %2 px box, at %3 with room")
                               .arg(tight.left())
                               .arg(minimum.width())
                               .arg(roomy.left())));
    // The right end lies inside the box and the ink is about as wide as the title: at a minimum
    // that left the inset out, the title would be cut or run over the edge.
    QVERIFY2(tight.right() <= minimum.width() && tight.width() >= advance - 2 - advance * 0.05,
            qPrintable(QStringLiteral("title %1..%2 px of %3 px advance in a %4 px box")
                               .arg(tight.left())
                               .arg(tight.right())
                               .arg(advance)
                               .arg(minimum.width())));
#endif
}

// A control sized for its text in its font draws that text in the same font: the whole text shows, as wide
// as the font makes it, and stays in the control's room (clear of an indicator, an arrow, the neighbours).
void tst_Designs::controlsDrawTheirTextInTheFontTheyMeasure()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(int, pixels);
    QFETCH(qreal, dpr);
    // The reference stays valid because the list of cases lives as long as the program.
    const FontCase &fc = fontCases().at(control);
    const QString text = QStringLiteral("Simplified Ribbon options");
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // The application owns its style; the test program's comes back at the end.
    if (fc.applicationStyle)
        QApplication::setStyle(makeStyle(style).release());
    // Runs however the row ends. Since the widget is declared after this guard, it is destroyed
    // before the application's style is replaced.
    const auto restore = qScopeGuard([&] {
        if (fc.applicationStyle)
            QApplication::setStyle(QStringLiteral("Fusion"));
    });
    std::unique_ptr<QWidget> w(fc.make(text));
    // Every picture is of one state, with no cross-fade from the one before.
    w->setProperty("_vln_no_animation", true);
    for (QWidget *child : w->findChildren<QWidget *>())
        child->setProperty("_vln_no_animation", true);
    // The font is the control's when the style comes, as in a program that sets it before showing.
    if (points > 0 || pixels > 0) {
        // The pixel size is used when there is one, otherwise the size in points; a row sets at
        // most one of them.
        QFont font(family);
        if (pixels > 0)
            font.setPixelSize(pixels);
        else
            font.setPointSizeF(points);
        w->setFont(font);
    }
    // Skipped for controls drawn by the application's style. There the style has already been set
    // on the application, and giving the widget another would take that case away.
    if (!fc.applicationStyle)
        applyStyle(w.get(), s.get());
    w->ensurePolished();
    // A first size for showing; the final one is given once the control has been polished and laid
    // out.
    w->resize(w->sizeHint());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // As a layout sizes it.
    if (fc.fit)
        fc.fit(w.get());
    else
        w->resize(w->sizeHint().expandedTo(w->minimumSizeHint()));
    QApplication::processEvents();
    // Remembered because changing the text may make the control ask for another size, and the two
    // pictures must have the same.
    const QSize size = w->size();
    const QImage with = render(w.get(), dpr);
    fc.setText(w.get(), QString());
    w->resize(size);
    const QImage without = render(w.get(), dpr);
    // The text is put back before fonts and rooms are asked for. Some rooms, such as a menu
    // entry's or a group box's, depend on it.
    fc.setText(w.get(), text);
    w->resize(size);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!ink.isEmpty(), "no text drawn");
    // The ink in logical pixels, so that the same limits hold at both ratios.
    const QRectF logical(ink.x() / dpr, ink.y() / dpr, ink.width() / dpr, ink.height() / dpr);
    // The font the control measures in, either from the case's own function or from the widget
    // that carries the text.
    const QFont measured = fc.font ? fc.font(w.get()) : fc.textWidget(w.get())->font();
    const qreal advance = QFontMetricsF(measured).horizontalAdvance(text);
    // Glyph edges and hinting move the ink a little from the advance; another font moves it by a tenth or more.
    const qreal slack = 2 + advance * 0.05;
    // Ink wider than the advance runs over the room the control measured for it; a glyph's smoothed edges
    // may stand out by a pixel.
    QVERIFY2(qAbs(logical.width() - advance) <= slack && logical.width() <= advance + 2,
            qPrintable(QStringLiteral("text drawn %1 px wide, %2 px in the control's font (%3), control %4x%5")
                               .arg(logical.width())
                               .arg(advance)
                               .arg(measured.toString())
                               .arg(fc.textWidget(w.get())->width())
                               .arg(fc.textWidget(w.get())->height())));
    // The area the text may use at the control's present size.
    const QRect room = fc.room(w.get());
    QVERIFY2(room.isValid(), "no room");
    // One device pixel in logical units: 1 at ratio 1 and a half at ratio 2. The ink may overstep
    // the room by that much through smoothing.
    const qreal grain = 1 / dpr;
    QVERIFY2(logical.left() >= room.left() - grain && logical.right() <= room.right() + 1 + grain
                    && logical.top() >= room.top() - grain && logical.bottom() <= room.bottom() + 1 + grain,
            qPrintable(QStringLiteral("text ink %1,%2 %3x%4 outside its room %5,%6 %7x%8 (control %9x%10)")
                               .arg(logical.x())
                               .arg(logical.y())
                               .arg(logical.width())
                               .arg(logical.height())
                               .arg(room.x())
                               .arg(room.y())
                               .arg(room.width())
                               .arg(room.height())
                               .arg(size.width())
                               .arg(size.height())));
#endif
}

void tst_Designs::buttonLabelClearOfIconAndArrow_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light", "Microsoft365 Dark" }) {
        for (const bool menu : { false, true }) {
            for (const qreal dpr : { 1.0, 2.0 })
                QTest::addRow("%s, %s @%g", style, menu ? "menu" : "plain", dpr) << QString::fromLatin1(style) << menu
                                                                               << dpr;
        }
    }
}

// A flat push button with an icon, a label and perhaps a menu arrow, at its size hint: the label
// starts right of the icon, ends left of the arrow and shows whole.
void tst_Designs::buttonLabelClearOfIconAndArrow()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(bool, menu);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QPushButton button;
    // An empty menu is enough, since it is the arrow on the button that counts and the menu is not
    // opened.
    QMenu popup;
    applyStyle(&button, s.get());
    // Pictures compared pixel by pixel: no state fading in between.
    button.setProperty("_vln_no_animation", true);
    button.setFlat(true);
    QPixmap square(16, 16);
    // Pure red, a colour that the looks used in this test do not paint on a button, so the icon
    // can be found by colour.
    square.fill(Qt::red);
    const QIcon icon(square);
    if (menu)
        button.setMenu(&popup);
    const QString text = QStringLiteral("Filter");
    button.setText(text);
    button.setIcon(icon);
    button.ensurePolished();
    // The size with icon, label and arrow all in place. It is kept for every picture, although the
    // parts are taken away one after the other.
    const QSize hint = button.sizeHint();
    button.resize(hint);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Each part's ink: the picture against the same button without that part.
    auto columns = [&](const QImage &a, const QImage &b, int *left, int *right) {
        *left = a.width();
        *right = -1;
        // Notes the first and the last column in which the two pictures differ; the right end
        // stays at -1 when they are equal.
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    *left = std::min(*left, x);
                    *right = std::max(*right, x);
                }
            }
        }
    };
    const QImage full = render(&button, dpr);
    button.setText(QString());
    // The same button with its icon and arrow but no label. It also serves below as the picture
    // with the arrow.
    const QImage withoutText = render(&button, dpr);
    int textLeft = 0, textRight = 0;
    columns(full, withoutText, &textLeft, &textRight);
    // The icon is pure red; nothing else of the button is.
    int iconLeft = full.width(), iconRight = -1;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb p = full.pixel(x, y);
            // Thresholds instead of an exact colour, so that pixels blended at the icon's edge
            // still count.
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                iconLeft = std::min(iconLeft, x);
                iconRight = std::max(iconRight, x);
            }
        }
    }
    // Both parts were found; the comparison of their positions would mean nothing otherwise.
    QVERIFY(textRight >= 0 && iconRight >= 0);
    QVERIFY2(textLeft > iconRight,
            qPrintable(QStringLiteral("label starts at %1, the icon ends at %2").arg(textLeft).arg(iconRight)));
    // A label that reaches the last column has most likely been cut there.
    QVERIFY2(textRight < full.width() - 1, "the label runs to the button's edge");
    if (menu) {
        // The arrow's ink: the button without label, with its menu against the same without.
        button.setMenu(nullptr);
        // The arrow is what differs between the two pictures without a label, which are alike
        // except for the menu.
        const QImage noArrow = render(&button, dpr);
        int arrowLeft = 0, arrowRight = 0;
        columns(withoutText, noArrow, &arrowLeft, &arrowRight);
        QVERIFY(arrowRight >= 0);
        // Strictly left of the arrow, so touching counts as a failure too.
        QVERIFY2(textRight < arrowLeft,
                qPrintable(QStringLiteral("label ends at %1, the arrow starts at %2").arg(textRight).arg(arrowLeft)));
    }
#endif
}

void tst_Designs::headerLabelClearOfFilter_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light" }) {
        for (const char *text : { "Ag", "Name" }) {
            for (const qreal dpr : { 1.0, 2.0 })
                QTest::addRow("%s, %s @%g", style, text, dpr) << QString::fromLatin1(style) << QString::fromLatin1(text)
                                                               << dpr;
        }
    }
}

// A narrow grid header with a short right-aligned caption and its filter button, hovered: no ink
// of the caption falls in the filter button's rectangle.
void tst_Designs::headerLabelClearOfFilter()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, text);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QWidget host;
    applyStyle(&host, s.get());
    host.resize(120, 40);
    host.ensurePolished();
    GridHeaderStyleOption option;
    option.initFrom(&host);
    // 64 pixels wide, narrow enough that the caption and the button have to share the room.
    option.rect = QRect(0, 0, 64, 38);
    // The mouse flag brings the filter button up; without it the caption could use the whole
    // width.
    option.state = QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal | QStyle::State_MouseOver
            | QStyle::State_Raised;
    option.font = host.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // The same number is used below to ask for the rectangle of the filter button, so the option
    // says that this part is there.
    option.subControls = QStyle::SubControls(2);
    option.position = QStyleOptionHeader::Middle;
    option.section = 1;
    option.textColor = host.palette().color(QPalette::ButtonText);
    option.overlayColor = Qt::transparent;
    const auto control = QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection);
    // Asked with the very option that is drawn, so the rectangle fits the picture.
    const QRect filter = s->subControlRect(control, &option, QStyle::SubControl(2), &host);
    QVERIFY(filter.isValid());
    auto draw = [&](const QString &caption) {
        QImage image((QSizeF(option.rect.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(host.palette().color(QPalette::Window));
        QPainter painter(&image);
        // A copy of the option with another caption, which leaves the shared one as it was for the
        // rectangle and for the second picture.
        GridHeaderStyleOption o = option;
        o.text = caption;
        s->drawComplexControl(control, &o, &painter, &host);
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = draw(text);
    const QImage without = draw(QString());
    int inked = 0;
    int inFilter = 0;
    // The rectangle in device pixels, as the loops below run over the image.
    const QRectF filterPixels(QPointF(filter.topLeft()) * dpr, QSizeF(filter.size()) * dpr);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++inked;
            // The middle of a pixel is tested, so one that merely touches the rectangle's border
            // is not counted on both sides.
            if (filterPixels.contains(QPointF(x + 0.5, y + 0.5)))
                ++inFilter;
        }
    }
    // At least part of the caption has to show: one that was left out would keep clear of the
    // button as well.
    QVERIFY(inked > 0);
    QCOMPARE(inFilter, 0);
#endif
}

void tst_Designs::headerLabelTakesTheWidthAtRest_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<qreal>("points"); // of the application's font; 0: as it is
    for (const char *style : {"Microsoft365 Light", "Microsoft365 Dark"}) {
        for (const char *text : {"City", "Quantity", "Delivery address"}) {
            for (const qreal points : {0.0, 7.0, 12.0}) {
                for (const qreal dpr : {1.0, 2.0})
                    QTest::addRow("%s, %s, %gpt @%g", style, text, points, dpr)
                            << QString::fromLatin1(style) << QString::fromLatin1(text) << dpr << points;
            }
        }
    }
}

// A header whose filter button shows only under the mouse, at rest and a little wider than its
// caption: the whole caption shows, none of it elided for parts that are not drawn.
void tst_Designs::headerLabelTakesTheWidthAtRest()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, text);
    QFETCH(qreal, dpr);
    QFETCH(qreal, points);
    // The grid hands the header its own font, which is the application's unless the program chose another.
    const QFont appFont = QApplication::font();
    // Registered before the font is changed, so the application's font comes back on every way
    // out.
    const auto restore = qScopeGuard([&] { QApplication::setFont(appFont); });
    if (points > 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QWidget host;
    applyStyle(&host, s.get());
    host.resize(200, 40);
    host.ensurePolished();
    GridHeaderStyleOption option;
    option.initFrom(&host);
    // The caption's width in the font the header is given.
    const int advance = QFontMetrics(host.font()).horizontalAdvance(text);
    // 16 pixels more than the caption. That is not enough for a filter button beside it, so a
    // style that reserves room for the hidden button has to elide.
    option.rect = QRect(0, 0, advance + 16, 38);
    // No mouse flag: the header is at rest, although the option still announces the filter part.
    option.state = QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal | QStyle::State_Raised;
    option.font = host.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
    option.subControls = QStyle::SubControls(2);
    option.position = QStyleOptionHeader::Middle;
    option.section = 1;
    option.text = text;
    option.textColor = host.palette().color(QPalette::ButtonText);
    option.overlayColor = Qt::transparent;
    const auto control = QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection);
    // Draws the header with the given caption into a picture of its own; the empty caption gives
    // the background.
    auto draw = [&](const QString &caption) {
        QImage image((QSizeF(option.rect.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(host.palette().color(QPalette::Window));
        QPainter painter(&image);
        GridHeaderStyleOption o = option;
        o.text = caption;
        s->drawComplexControl(control, &o, &painter, &host);
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = draw(text);
    const QImage without = draw(QString());
    int left = with.width();
    int right = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            // The outermost columns with ink give the width of the caption as drawn, in device
            // pixels.
            left = qMin(left, x);
            right = qMax(right, x);
        }
    }
    // The right end stays at -1 when no pixel differs, which fails here.
    QVERIFY(right >= left);
    // An elided caption ("C…") inks clearly less than the caption's advance; one in another font than the
    // header's, measured for, inks another width.
    QVERIFY2(right - left + 1 >= (advance - 2) * dpr && right - left + 1 <= (advance + 2 + advance * 0.1) * dpr,
            qPrintable(QStringLiteral("ink %1 px, caption %2 px").arg(right - left + 1).arg(advance * dpr)));
#endif
}

void tst_Designs::headerRichCaptionInItsFont_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("points"); // of the application's font; 0: as it is
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "Microsoft365 Light", "Microsoft365 Dark" }) {
        for (const qreal points : { 0.0, 7.0, 12.0 }) {
            for (const qreal dpr : { 1.0, 2.0 })
                QTest::addRow("%s, %gpt @%g", style, points, dpr) << QString::fromLatin1(style) << points << dpr;
        }
    }
}

// A grid header with a rich caption, a little wider than the caption's document, which is in the header's
// font: the caption shows on one line, as wide as the document lays it out.
void tst_Designs::headerRichCaptionInItsFont()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(qreal, points);
    QFETCH(qreal, dpr);
    const QFont appFont = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(appFont); });
    if (points > 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QWidget host;
    applyStyle(&host, s.get());
    host.resize(300, 40);
    host.ensurePolished();
    QTextDocument document;
    // The document has to carry the header's font before it is measured, as its default would be
    // another one.
    document.setDefaultFont(host.font());
    // Documents keep a margin round their text by default, which would be counted into the width.
    document.setDocumentMargin(0);
    document.setHtml(QStringLiteral("Delivery <b>address</b> line"));
    // The width the text takes on one line, without a wrap.
    const qreal ideal = document.idealWidth();
    GridHeaderStyleOption option;
    option.initFrom(&host);
    // Rounded up so that no fraction is lost, with 16 pixels to spare: the text fits on one line
    // in its own font.
    option.rect = QRect(0, 0, int(std::ceil(ideal)) + 16, 38);
    option.state = QStyle::State_Active | QStyle::State_Enabled | QStyle::State_Horizontal | QStyle::State_Raised;
    option.font = host.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The filter button shows only under the mouse.
    option.subControls = QStyle::SubControls(2);
    option.position = QStyleOptionHeader::Middle;
    option.section = 1;
    option.textColor = host.palette().color(QPalette::ButtonText);
    option.overlayColor = Qt::transparent;
    const auto control = QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection);
    auto draw = [&](QTextDocument *caption) {
        QImage image((QSizeF(option.rect.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(host.palette().color(QPalette::Window));
        QPainter painter(&image);
        GridHeaderStyleOption o = option;
        // The plain text goes along with the document, as the option has a place for each. With a
        // null document both are empty, which gives the background.
        o.text = caption ? caption->toPlainText() : QString();
        o.document = caption;
        s->drawComplexControl(control, &o, &painter, &host);
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = draw(&document);
    const QImage without = draw(nullptr);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!ink.isEmpty());
    const QSizeF logical = QSizeF(ink.size()) / dpr;
    // The height of one line, used to notice a caption that was wrapped.
    const qreal line = QFontMetricsF(host.font()).height();
    // A smaller font inks a narrower caption; a wrapped one inks two lines.
    QVERIFY2(qAbs(logical.width() - ideal) <= 2 + ideal * 0.05 && logical.height() <= line + 1,
            qPrintable(QStringLiteral("caption inked %1x%2 px, its document %3 px wide, a line %4 px high")
                               .arg(logical.width())
                               .arg(logical.height())
                               .arg(ideal)
                               .arg(line)));
#endif
}

void tst_Designs::windowTitleClearOfItsButtons_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("points"); // of the application's font; 0: as it is
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light" }) {
        for (const qreal points : { 0.0, 7.0, 12.0 }) {
            for (const qreal dpr : { 1.0, 2.0 })
                QTest::addRow("%s, %gpt @%g", style, points, dpr) << QString::fromLatin1(style) << points << dpr;
        }
    }
}

// A sub-window shortens a long title to its label in its own title font; the design draws the title in its
// font, which may be wider: the title still ends before the caption buttons.
void tst_Designs::windowTitleClearOfItsButtons()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(qreal, points);
    QFETCH(qreal, dpr);
    // Saved before the style is set, because an application style may bring fonts of its own with
    // it.
    const QFont appFont = QApplication::font();
    QApplication::setStyle(makeStyle(style).release());
    // The font first, then the style: the widgets made below are gone by the time this runs, as
    // they were declared later.
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(appFont);
        QApplication::setStyle(QStringLiteral("Fusion"));
    });
    if (points > 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        // After the style, so that the font chosen by the program is the one in force.
        QApplication::setFont(font);
    }
    QMdiArea area;
    area.resize(600, 400);
    QMdiSubWindow *sub = area.addSubWindow(new QWidget);
    sub->setProperty("_vln_no_animation", true);
    const QString title = QStringLiteral("Simplified Ribbon options and a few more words");
    sub->setWindowTitle(title);
    // Far too narrow for the title, so it has to be shortened to end before the buttons.
    sub->resize(220, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QApplication::processEvents();
    const QImage with = render(sub, dpr);
    // A blank in place of an empty title: the title bar stays as it is and just the letters go.
    sub->setWindowTitle(QStringLiteral(" "));
    QApplication::processEvents();
    const QImage without = render(sub, dpr);
    // Rebuilds the option for the title bar, so that the style can be asked where it puts the
    // label in a sub-window of this size and with these buttons.
    QStyleOptionTitleBar o;
    o.initFrom(sub);
    o.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub));
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = sub->windowFlags();
    o.text = title;
    // The room between the window's icon and its caption buttons, in the sub-window's coordinates.
    const QRect label = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, sub);
    QVERIFY(label.isValid());
    int left = with.width();
    int right = -1;
    // Rows below the title bar are left out. The bar's height is scaled to device pixels and
    // cannot go beyond the image.
    for (int y = 0; y < qMin(with.height(), int(o.rect.height() * dpr)); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY2(right >= left, "no title drawn");
    // The ink is brought back to logical pixels; the end is taken one past the last column on both
    // sides of the comparison.
    QVERIFY2(left / dpr >= label.left() && (right + 1) / dpr <= label.right() + 1,
            qPrintable(QStringLiteral("title ink %1..%2, its label %3..%4")
                               .arg(left / dpr)
                               .arg((right + 1) / dpr)
                               .arg(label.left())
                               .arg(label.right() + 1)));
#endif
}

void tst_Designs::comboFieldClearOfArrow_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : {"WindowsUI Light", "Microsoft365 Light", "Microsoft365 Dark"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

// A date edit with a calendar asks for its edit field with only that sub-control set; the arrow
// is drawn anyway, so the field is the same as a combo box's and ends before the arrow's glyph.
void tst_Designs::comboFieldClearOfArrow()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QComboBox host;
    // An editable combo box has an edit field whose place can be asked for, as a date edit with a
    // calendar has.
    host.setEditable(true);
    applyStyle(&host, s.get());
    host.resize(160, 30);
    host.ensurePolished();
    QStyleOptionComboBox all;
    all.initFrom(&host);
    all.rect = QRect(0, 0, 160, 30);
    all.editable = true;
    // The option in which every part is announced; its rectangles are the measure.
    all.subControls = QStyle::SC_All;
    // Equal in all but the announced parts, which is how the date edit asks.
    QStyleOptionComboBox fieldOnly = all;
    fieldOnly.subControls = QStyle::SC_ComboBoxEditField;
    const QRect arrow = s->subControlRect(QStyle::CC_ComboBox, &all, QStyle::SC_ComboBoxArrow, &host);
    const QRect field = s->subControlRect(QStyle::CC_ComboBox, &all, QStyle::SC_ComboBoxEditField, &host);
    QVERIFY(arrow.isValid());
    QVERIFY(field.isValid());
    // The arrow's rectangle has padding round its glyph: the field ends before the glyph's middle.
    QVERIFY2(field.right() < arrow.center().x(),
            qPrintable(QStringLiteral("field %1..%2 arrow %3..%4")
                               .arg(field.left())
                               .arg(field.right())
                               .arg(arrow.left())
                               .arg(arrow.right())));
    // The field does not depend on which parts are announced. A style that gave the arrow's room
    // away when the arrow is not listed would place the text under it.
    QCOMPARE(s->subControlRect(QStyle::CC_ComboBox, &fieldOnly, QStyle::SC_ComboBoxEditField, &host), field);
#endif
}

void tst_Designs::contextualHeaderShowsItsTitle_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "WindowsUI Light", "Microsoft365 Light", "Microsoft365 Dark", "FluentColorized Blue" }) {
        for (const qreal dpr : { 1.0, 2.0 })
            QTest::addRow("%s @%g", style, dpr) << QString::fromLatin1(style) << dpr;
    }
}

// The ribbon sizes a one-tab contextual group for its title's advance plus 2 x PM_TabBarTabVSpace
// (0 here) plus 1: the header shows the whole title in that width, and nothing of a tab's
// close button or icon over it.
void tst_Designs::contextualHeaderShowsItsTitle()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QWidget host;
    applyStyle(&host, s.get());
    const QString title = QStringLiteral("Table Tools");
    const QFont font = host.font();
    // Whole pixels, as the ribbon works out a group's width from the title's integer advance.
    const int advance = QFontMetrics(font).horizontalAdvance(title);
    const int width = advance + 2 * s->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, &host) + 1;
    // 20 pixels are left free on each side of the header, so that ink outside it would be seen.
    host.resize(width + 40, 30);
    const QRect header(20, 0, width, 30);
    // Draws the header with the given text into a picture as large as the host.
    auto draw = [&](const QString &text) {
        QImage image((QSizeF(host.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(host.palette().color(QPalette::Window));
        QPainter painter(&image);
        RibbonContextualTabOption option;
        option.initFrom(&host);
        option.rect = header;
        option.text = text;
        option.font = font;
        option.color = QColor(0x2b, 0x57, 0x9a);
        s->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonContextualTab), &option, &painter, &host);
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = draw(title);
    const QImage without = draw(QString());
    // A picture is saved for viewing when the variable is set; the checks do not depend on it.
    if (qEnvironmentVariableIsSet("VORLIN_DESIGN_PNG_DIR")) {
        const QString tag = QString(style).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("@%1").arg(dpr);
        with.save(qEnvironmentVariable("VORLIN_DESIGN_PNG_DIR") + QStringLiteral("/contextual-%1.png").arg(tag));
    }
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Stays at -1 when no pixel changed between the two pictures.
    QVERIFY2(right >= 0, "no title drawn");
    // The title is centred in a header one pixel wider than it: its ink starts and ends within a
    // couple of pixels of the header's edges, where a design inset would cut it.
    const qreal start = (header.left() + 0.5) * dpr, end = (header.left() + width - 0.5) * dpr;
    // Both ends may be up to three logical pixels short, which covers the free space beside the
    // first and last letters. A title that was elided or inset would miss by more.
    QVERIFY2(left <= start + 3 * dpr && right >= end - 3 * dpr,
            qPrintable(QStringLiteral("title ink %1..%2, header %3..%4").arg(left).arg(right).arg(start).arg(end)));
    // Without a title the header's inside is one colour across: no glyph of a part the header
    // does not have.
    const int y0 = qRound(4 * dpr), y1 = qRound(26 * dpr);
    // Five pixels inside the left and right edges and four from the top and bottom, so borders and
    // rounded corners are not compared.
    const int x0 = qRound((header.left() + 5) * dpr), x1 = qRound((header.right() - 5) * dpr);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Each pixel is compared with the first one of its own row, so a fill that changes
            // from top to bottom is allowed, while a glyph shows.
            QVERIFY2(without.pixel(x, y) == without.pixel(x0, y),
                    qPrintable(QStringLiteral("stray ink at %1,%2").arg(x).arg(y)));
        }
    }
#endif
}

void tst_Designs::systemMenuCaptionsRead_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("element");
    // The two kinds of page differ in the primitive that draws them; the captions have to read in
    // both.
    const QList<QPair<const char *, int>> elements = {
        { "recent files", int(CommonStyle::PE_RibbonSysFramePagePopupList) },
        { "sub-menu page", int(CommonStyle::PE_RibbonSysFramePagePopup) },
    };
    for (const char *style : { "WindowsUI Light", "WindowsUI Dark", "Microsoft365 Light", "Microsoft365 Dark",
                              "FluentColorized Light", "FluentColorized Dark", "FluentColorized Blue",
                              "FluentColorized LightBlue", "FluentColorized Red" }) {
        for (const auto &e : elements)
            QTest::addRow("%s, %s", style, e.first) << QString::fromLatin1(style) << e.second;
    }
}

// The application menu's page captions ("Recent Documents") are drawn in Dark.darker(150): on the
// dark and the coloured menus that must still read (4.5:1), and where it already reads the colour
// stays exactly that.
void tst_Designs::systemMenuCaptionsRead()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(int, element);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    QWidget host;
    applyStyle(&host, s.get());
    // Large and bold, so that the peak contrast is that of the text's colour and not of blended
    // edges.
    host.setFont(largeFont());
    host.resize(300, 120);
    // Draws one page with the given caption on the given ground, straight through the style.
    auto draw = [&](const QString &caption, const QColor &background) {
        QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        painter.setFont(host.font());
        RibbonSystemPageOption option;
        option.initFrom(&host);
        option.rect = QRect(QPoint(0, 0), host.size());
        option.text = caption;
        option.captionRect = QRect(0, 0, 300, 50);
        // The caption is given in the option and as the host's window title as well, so the text
        // is the same whichever of the two the drawing takes it from.
        host.setWindowTitle(caption);
        s->drawPrimitive(QStyle::PrimitiveElement(element), &option, &painter, &host);
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    // The page's background: the sub-menu page fills its own, the recent-file list lies on the menu.
    const QColor window = host.palette().color(QPalette::Window);
    const QImage blank = draw(QString(), window);
    // Sampled below the caption's strip, which ends at 50, in the middle of the page's width.
    const QColor background = blank.pixelColor(150, 100);
    const QImage with = draw(QStringLiteral("Recent Documents"), window);
    int inked = 0;
    // The picture without a caption is the ground against which the contrast is measured.
    const double ratio = textContrast(with, blank, &inked);
    QVERIFY(inked > 0);
    // The colour the caption has when it is not adapted. Whether it is good enough on this
    // background decides which of two checks applies.
    const QColor engine = host.palette().color(QPalette::Dark).darker(150);
    // Where that colour already reads, it must not be altered: at least one pixel in the caption's
    // strip has to have exactly it. Where it does not, any colour will do that reaches the ratio.
    if (contrast(engine, background) >= 4.5) {
        bool found = false;
        for (int y = 0; y < 50 && !found; ++y) {
            for (int x = 0; x < with.width() && !found; ++x)
                found = with.pixel(x, y) == engine.rgb();
        }
        QVERIFY2(found, qPrintable(QStringLiteral("caption not in %1").arg(engine.name())));
    } else {
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("caption %1:1 on %2").arg(ratio).arg(background.name())));
    }
#endif
}

void tst_Designs::dockTitles_data()
{
    QTest::addColumn<QString>("style");
    for (const char *name : { "WindowsUI Light", "WindowsUI Dark", "Microsoft365 Light", "Microsoft365 Dark",
                              "FluentColorized Blue" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A dock panel's title bar: its own buttons get room and a square size, the design adds no float
// or close glyph of its own, and the active panel's title stands out.
void tst_Designs::dockTitles()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    DockTitleBar bar;
    // A child of the title bar, as dock buttons are, so a style that looks at the parent finds
    // one.
    DockWidgetTitleButton button(&bar);
    applyStyle(&bar, s.get());

    // Measured without its picture, as the title bar does; its action's text is never shown.
    QStyleOptionToolButton tool;
    tool.initFrom(&button);
    tool.toolButtonStyle = Qt::ToolButtonIconOnly;
    tool.subControls = QStyle::SC_ToolButton;
    // The text is set on purpose. An icon-only button must not become wider because its action has
    // a name.
    tool.text = QStringLiteral("Close the panel");
    // The style says how large the picture is, and that size is then turned into the size of the
    // button, in the order a title bar would ask.
    const int m = s->pixelMetric(QStyle::PM_TitleBarButtonIconSize, &tool, &button);
    const QSize size = s->sizeFromContents(QStyle::CT_ToolButton, &tool, QSize(m, m), &button);
    QVERIFY(size.height() > 0);
    // Square to the pixel.
    QCOMPARE(size.width(), size.height());

    DockTitleBarStyleOption title;
    title.initFrom(&bar);
    title.rect = QRect(0, 0, 400, 36);
    title.title = QStringLiteral("Output");
    // Neither closing nor floating is offered, so no button of the design's own has a reason to
    // show.
    title.closable = false;
    title.floatable = false;
    // Room for three buttons is asked for.
    title.buttonsSize = QSize(3 * size.width(), size.height());
    // The rectangle in which the style lets the bar place its own buttons. It has to be as wide as
    // asked for and must not run out of the title.
    const QRect area = s->subElementRect(QStyle::SubElement(CommonStyle::SE_DockTitleBarWidgets), &title, &bar);
    QVERIFY2(area.width() >= title.buttonsSize.width() && area.right() <= title.rect.right(),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));

    auto paint = [&](QStyle::State state, const QSize &buttons) {
        // The derived option is passed on as its base class, the type expected for this control.
        // The fields set below belong to the same object.
        QStyleOptionDockWidget *o = &title;
        title.state = QStyle::State_Enabled | state;
        // The palette's group is set along with the state flag, so that colours looked up by group
        // match the state that is drawn.
        title.palette.setCurrentColorGroup(state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
        title.buttonsSize = buttons;
        QImage image(title.rect.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter p(&image);
        s->drawControl(QStyle::CE_DockWidgetTitle, o, &p, &bar);
        return image;
    };
    // Without buttons of its own the right end of the title is its bare background.
    const QImage bare = paint({}, QSize(0, 0));
    // Two pixels from the right end at half height, taken as the plain background of the inactive
    // title.
    const QRgb background = bare.pixel(bare.width() - 2, bare.height() / 2);
    // The last 80 columns, without a few rows and columns at the rim, must all have this one
    // colour. A leftover close or float glyph would lie there.
    for (int y = 4; y < bare.height() - 4; ++y) {
        for (int x = bare.width() - 80; x < bare.width() - 2; ++x)
            QVERIFY2(bare.pixel(x, y) == background, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    // The active title's fill differs from the inactive one's and keeps its caption readable.
    const QImage active = paint(QStyle::State_Active, QSize(0, 0));
    const QColor activeFill = active.pixelColor(active.width() - 2, active.height() / 2);
    // Sampled at the same place in both pictures, so the difference comes from the state alone.
    QVERIFY(activeFill != QColor(background));
    // The ratio usually asked for body text, measured between the active fill and the colour
    // captions are written in.
    QVERIFY(contrast(activeFill, title.palette.color(QPalette::Active, QPalette::WindowText)) >= 4.5);
#endif
}

void tst_Designs::keptDrawingsMatchAFreshStyle_data()
{
    QTest::addColumn<QString>("style");
    // Stays within the family of the first style, because the kept style is switched over by its
    // theme and not replaced.
    QTest::addColumn<QString>("then"); // the theme switched to
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("WindowsUI Light, then Dark @1") << "WindowsUI Light"
                                                   << "WindowsUI Dark" << 1.0;
    QTest::newRow("Microsoft365 Dark, then Light @2") << "Microsoft365 Dark"
                                                      << "Microsoft365 Light" << 2.0;
    QTest::newRow("FluentColorized Blue, then Red @1") << "FluentColorized Blue"
                                                       << "FluentColorized Red" << 1.0;
}

// A style keeps its components laid out between drawings: the same component drawn again at another size, in
// another state, after a palette change or after a theme switch shows what a style that never drew before shows.
void tst_Designs::keptDrawingsMatchAFreshStyle()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, then);
    QFETCH(qreal, dpr);

    using Draw = std::function<void(QStyle *, QPainter *, const QRect &, QStyle::State, const QPalette &)>;
    // A control drawn straight through the style at two sizes. Drawing them in turn shows whether
    // anything kept from one size is wrongly used for the other.
    struct Case
    {
        const char *name;
        QSize a, b;
        // Takes everything it needs as arguments, so the same drawing can be made by the kept
        // style and by a fresh one.
        Draw draw;
    };
    // Sets the fields every option shares. The direction is fixed so that the application's layout
    // direction has no influence.
    auto setUp = [](QStyleOption &o, const QRect &r, QStyle::State state, const QPalette &palette) {
        o.rect = r;
        o.state = state;
        o.palette = palette;
        o.direction = Qt::LeftToRight;
    };
    // The styles are called without a widget, so whatever they keep between drawings cannot be
    // tied to one and has to be told apart by the option alone.
    const std::vector<Case> cases = {
            {"push button", {90, 24}, {150, 40},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionButton o;
                        setUp(o, r, state, pal);
                        o.text = QStringLiteral("Apply");
                        st->drawControl(QStyle::CE_PushButton, &o, p);
                    }},
            {"check box", {90, 20}, {160, 32},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionButton o;
                        setUp(o, r, state, pal);
                        o.text = QStringLiteral("Check");
                        st->drawControl(QStyle::CE_CheckBox, &o, p);
                    }},
            {"combo box", {100, 24}, {170, 36},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionComboBox o;
                        setUp(o, r, state, pal);
                        o.subControls = QStyle::SC_All;
                        o.currentText = QStringLiteral("Item");
                        st->drawComplexControl(QStyle::CC_ComboBox, &o, p);
                        st->drawControl(QStyle::CE_ComboBoxLabel, &o, p);
                    }},
            {"scroll bar", {16, 120}, {20, 210},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionSlider o;
                        setUp(o, r, state, pal);
                        o.orientation = Qt::Vertical;
                        o.subControls = QStyle::SC_All;
                        // The hover flag by itself does not say which part of the scroll bar is
                        // meant, so the handle is named as the one under the pointer.
                        o.activeSubControls
                                = state & QStyle::State_MouseOver ? QStyle::SC_ScrollBarSlider : QStyle::SC_None;
                        o.minimum = 0;
                        o.maximum = 100;
                        o.pageStep = 20;
                        o.sliderPosition = o.sliderValue = 30;
                        st->drawComplexControl(QStyle::CC_ScrollBar, &o, p);
                    }},
            {"horizontal scroll bar", {120, 16}, {210, 20},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionSlider o;
                        setUp(o, r, state, pal);
                        o.state |= QStyle::State_Horizontal;
                        o.orientation = Qt::Horizontal;
                        o.subControls = QStyle::SC_All;
                        o.minimum = 0;
                        o.maximum = 100;
                        o.pageStep = 20;
                        o.sliderPosition = o.sliderValue = 70;
                        st->drawComplexControl(QStyle::CC_ScrollBar, &o, p);
                    }},
            {"slider", {120, 24}, {200, 32},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionSlider o;
                        setUp(o, r, state, pal);
                        o.orientation = Qt::Horizontal;
                        o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
                        o.minimum = 0;
                        o.maximum = 100;
                        o.sliderPosition = o.sliderValue = 60;
                        st->drawComplexControl(QStyle::CC_Slider, &o, p);
                    }},
            {"progress bar", {120, 20}, {220, 28},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionProgressBar o;
                        setUp(o, r, state, pal);
                        o.minimum = 0;
                        o.maximum = 100;
                        o.progress = 40;
                        o.text = QStringLiteral("40%");
                        o.textVisible = true;
                        st->drawControl(QStyle::CE_ProgressBar, &o, p);
                    }},
            {"tab", {80, 28}, {130, 36},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionTab o;
                        setUp(o, r, state, pal);
                        o.text = QStringLiteral("Page");
                        o.shape = QTabBar::RoundedNorth;
                        o.position = QStyleOptionTab::Middle;
                        // The list of states has no selected one; for a tab the checked state
                        // stands for it.
                        if (state & QStyle::State_On)
                            o.state |= QStyle::State_Selected;
                        st->drawControl(QStyle::CE_TabBarTab, &o, p);
                    }},
            {"header section", {90, 24}, {160, 30},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionHeader o;
                        setUp(o, r, state, pal);
                        o.text = QStringLiteral("Name");
                        o.section = 1;
                        o.position = QStyleOptionHeader::Middle;
                        o.sortIndicator = QStyleOptionHeader::SortDown;
                        st->drawControl(QStyle::CE_Header, &o, p);
                    }},
            {"spin box", {80, 24}, {140, 34},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionSpinBox o;
                        setUp(o, r, state, pal);
                        o.subControls = QStyle::SC_All;
                        o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
                        o.frame = true;
                        st->drawComplexControl(QStyle::CC_SpinBox, &o, p);
                    }},
            {"tool button", {60, 24}, {110, 40},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionToolButton o;
                        setUp(o, r, state, pal);
                        o.text = QStringLiteral("Tool");
                        o.toolButtonStyle = Qt::ToolButtonTextOnly;
                        o.subControls = QStyle::SC_ToolButton;
                        o.state |= QStyle::State_AutoRaise;
                        st->drawComplexControl(QStyle::CC_ToolButton, &o, p);
                    }},
            {"menu item", {140, 24}, {220, 32},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionMenuItem o;
                        setUp(o, r, state, pal);
                        o.text = QStringLiteral("Open\tCtrl+O");
                        o.menuItemType = QStyleOptionMenuItem::Normal;
                        o.checkType = QStyleOptionMenuItem::NonExclusive;
                        o.checked = state & QStyle::State_On;
                        o.maxIconWidth = 16;
                        // Menus mark the entry under the pointer as selected, so the hover state
                        // is translated.
                        if (state & QStyle::State_MouseOver)
                            o.state |= QStyle::State_Selected;
                        st->drawControl(QStyle::CE_MenuItem, &o, p);
                    }},
            {"line edit", {100, 24}, {180, 34},
                    [&](QStyle *st, QPainter *p, const QRect &r, QStyle::State state, const QPalette &pal) {
                        QStyleOptionFrame o;
                        setUp(o, r, state, pal);
                        o.lineWidth = 1;
                        st->drawPrimitive(QStyle::PE_PanelLineEdit, &o, p);
                    }},
    };
    const QStyle::State E = QStyle::State_Enabled | QStyle::State_Active;
    // At rest, hovered, pressed, checked, focused, and last a state without the enabled flag,
    // which is the disabled look.
    const QList<QStyle::State> states
            = {E, E | QStyle::State_MouseOver, E | QStyle::State_Sunken | QStyle::State_MouseOver, E | QStyle::State_On,
                    E | QStyle::State_HasFocus, QStyle::State_Active};

    // Animations are off: a cross-fade would make a picture depend on the one before it and on the
    // time between them.
    auto make = [](const QString &name) {
        std::unique_ptr<DCStyle> s = makeStyle(name);
        s->setAnimationEnabled(false);
        return s;
    };
    // The palette an application would get from the style: the standard one after the style has
    // polished it.
    auto paletteOf = [](QStyle *s) {
        QPalette p = s->standardPalette();
        s->polish(p);
        return p;
    };
    // An application's own colours for the roles the designs take from the palette.
    auto changed = [](QPalette p) {
        // Colours that no theme is likely to contain, so a drawing kept from before the change is
        // easy to tell from a new one.
        p.setColor(QPalette::Window, QColor(0x20, 0x50, 0x30));
        p.setColor(QPalette::Button, QColor(0x30, 0x60, 0x90));
        p.setColor(QPalette::Base, QColor(0xF0, 0xE0, 0xB0));
        p.setColor(QPalette::Text, QColor(0x60, 0x10, 0x10));
        p.setColor(QPalette::WindowText, QColor(0xF8, 0xF8, 0xF0));
        p.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0x80));
        p.setColor(QPalette::Highlight, QColor(0xC0, 0x30, 0x70));
        p.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x40));
        return p;
    };
    // Every picture starts from the same loud colour, so places the style leaves unpainted are
    // equal in both pictures.
    auto picture = [&](QStyle *s, const Case &c, QStyle::State state, const QSize &size, const QPalette &pal) {
        QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::magenta);
        QPainter p(&image);
        c.draw(s, &p, QRect(QPoint(0, 0), size), state, pal);
        p.end();
        return image;
    };

    // What a style that draws each picture's size only, from its start, shows.
    struct Stage
    {
        QString theme;
        bool changedPalette;
    };
    // First as created, then the same theme with another palette, then the second theme with its
    // own palette again.
    const QList<Stage> stages = {{style, false}, {style, true}, {then, false}};
    // The reference pictures, stored under the step, the control, the state and the size.
    QHash<QString, QImage> expected;
    auto keyOf = [](int stage, size_t c, int state, bool b) {
        return QStringLiteral("%1/%2/%3/%4").arg(stage).arg(c).arg(state).arg(b);
    };
    for (int stage = 0; stage < stages.size(); ++stage) {
        for (bool b : {false, true}) {
            // A new style for each step and each size, so that a reference style has never drawn
            // the other size, theme or palette.
            std::unique_ptr<DCStyle> fresh = make(stages.at(stage).theme);
            QPalette pal = paletteOf(fresh.get());
            if (stages.at(stage).changedPalette)
                pal = changed(pal);
            for (size_t c = 0; c < cases.size(); ++c) {
                for (int i = 0; i < states.size(); ++i)
                    expected.insert(keyOf(stage, c, i, b),
                            picture(fresh.get(), cases.at(c), states.at(i), b ? cases.at(c).b : cases.at(c).a, pal));
            }
        }
    }

    // One style through all of it: sizes alternate, states change, the palette changes, the theme switches.
    std::unique_ptr<DCStyle> kept = make(style);
    // Mismatches are collected and reported together, since the pattern of what fails points to
    // the thing that was kept too long.
    QStringList mismatches;
    for (int stage = 0; stage < stages.size(); ++stage) {
        // The palette step keeps the theme, so it must not go through a theme change, which might
        // clear what the palette change should have cleared by itself.
        if (stage > 0 && stages.at(stage).theme != stages.at(stage - 1).theme) {
            const QString theme = stages.at(stage).theme.section(QLatin1Char(' '), 1);
            // FluentColorized derives from Microsoft365 and has themes of its own.
            if (auto *f = qobject_cast<FluentColorizedStyle *>(kept.get()))
                f->setTheme(FluentColorizedStyle::Theme(
                        QStringList({"Light", "Dark", "Blue", "LightBlue", "Red"}).indexOf(theme)));
            else if (auto *w = qobject_cast<WindowsUIStyle *>(kept.get()))
                w->setTheme(theme == QLatin1String("Dark") ? WindowsUIStyle::Dark : WindowsUIStyle::Light);
            else if (auto *m = qobject_cast<Microsoft365Style *>(kept.get()))
                m->setTheme(theme == QLatin1String("Dark") ? Microsoft365Style::Dark : Microsoft365Style::Light);
        }
        // Asked again at each step, as another theme brings another standard palette.
        QPalette pal = paletteOf(kept.get());
        if (stages.at(stage).changedPalette)
            pal = changed(pal);
        for (size_t c = 0; c < cases.size(); ++c) {
            for (int i = 0; i < states.size(); ++i) {
                // Each size is drawn twice, with the other in between. The second round catches a
                // layout that was right when first made and wrong when it was taken up again.
                for (bool b : {false, true, false, true}) {
                    const QImage got
                            = picture(kept.get(), cases.at(c), states.at(i), b ? cases.at(c).b : cases.at(c).a, pal);
                    const QImage &want = expected.value(keyOf(stage, c, i, b));
                    // The whole pictures have to be equal, transparency included; the number of
                    // differing pixels is worked out for the message.
                    if (got != want) {
                        mismatches.append(
                                QStringLiteral("%1, state %2, %3 size, %4%5: %6 pixels differ")
                                        .arg(QLatin1String(cases.at(c).name))
                                        .arg(int(states.at(i)), 0, 16)
                                        .arg(b ? QStringLiteral("second") : QStringLiteral("first"))
                                        .arg(stages.at(stage).theme)
                                        .arg(stages.at(stage).changedPalette ? QStringLiteral(", changed palette")
                                                                             : QString())
                                        .arg(differing(got.convertToFormat(QImage::Format_RGB32),
                                                want.convertToFormat(QImage::Format_RGB32))));
                    }
                }
            }
        }
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1String("; "))));
#endif
}


void tst_Designs::rightToLeftPartsChangeSides_data()
{
    QTest::addColumn<QString>("style");
    for (const char *style : { "WindowsUI Light", "Microsoft365 Dark", "FluentColorized Light" })
        QTest::newRow(style) << QString::fromLatin1(style);
}

// A right-to-left control has the left-to-right one's parts on the other side, exactly mirrored, and hits
// them there: the combo's arrow, the spin box's buttons, the scroll bar's buttons and handle, the group box's
// title and check box, the tool button's menu part, the check box's and radio button's indicator. A slider
// comes turned round by its widget and keeps its handle where that puts it.
void tst_Designs::rightToLeftPartsChangeSides()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // Takes the option by value and returns the copy, so the left-to-right one stays as it was.
    auto turned = [](auto o) {
        o.direction = Qt::RightToLeft;
        return o;
    };
    // Asks the style for the place of each part in both directions and requires the second to be
    // the mirror image of the first, then checks that clicks follow the parts.
    auto compare = [&](const char *what, QStyle::ComplexControl cc, const QStyleOptionComplex &ltr,
                           const QStyleOptionComplex &rtl, std::initializer_list<QStyle::SubControl> parts) {
        for (QStyle::SubControl sc : parts) {
            const QRect left = s->subControlRect(cc, &ltr, sc, nullptr);
            const QRect right = s->subControlRect(cc, &rtl, sc, nullptr);
            // A part without a place in the left-to-right layout would have nothing to mirror, and
            // an empty rectangle would pass as its own mirror.
            QVERIFY2(left.isValid(), qPrintable(QStringLiteral("%1, part %2: no place").arg(what).arg(int(sc))));
            // Mirrored within the control: an arrow 36 wide at x = 184 in a box of 220 goes to 220
            // - 184 - 36 = 0.
            const QRect mirrored = QStyle::visualRect(Qt::RightToLeft, ltr.rect, left);
            QVERIFY2(right == mirrored,
                    qPrintable(QStringLiteral("%1, part %2: %3,%4 %5x%6 right to left, mirrored %7,%8")
                                       .arg(what).arg(int(sc)).arg(right.x()).arg(right.y()).arg(right.width())
                                       .arg(right.height()).arg(mirrored.x()).arg(mirrored.y())));
            // A part that a left-to-right click finds is found on its mirrored side.
            if (s->hitTestComplexControl(cc, &ltr, left.center(), nullptr) == sc) {
                // Asked where the left-to-right test also found the part, because another part may
                // lie over its centre and take the click there.
                const QStyle::SubControl hit = s->hitTestComplexControl(cc, &rtl, right.center(), nullptr);
                QVERIFY2(hit == sc, qPrintable(QStringLiteral("%1, part %2: hit %3").arg(what).arg(int(sc)).arg(int(hit))));
            }
        }
    };

    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 220, 32);
    combo.state = QStyle::State_Enabled;
    combo.subControls = QStyle::SC_All;
    combo.currentText = QStringLiteral("Item");
    // Nothing but the direction differs between the two options.
    auto comboRtl = turned(combo);
    compare("combo box", QStyle::CC_ComboBox, combo, comboRtl, { QStyle::SC_ComboBoxArrow, QStyle::SC_ComboBoxEditField });

    QStyleOptionSpinBox spin;
    // 180 by 32, with every part announced, so that the places asked for below are those of a
    // complete spin box.
    spin.rect = QRect(0, 0, 180, 32);
    spin.state = QStyle::State_Enabled;
    spin.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxFrame;
    spin.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    spin.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    auto spinRtl = turned(spin);
    compare("spin box", QStyle::CC_SpinBox, spin, spinRtl,
            { QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown, QStyle::SC_SpinBoxEditField });

    // A scroll bar is not turned round by its widget: the style mirrors it whole.
    QStyleOptionSlider bar;
    bar.rect = QRect(0, 0, 300, 16);
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.orientation = Qt::Horizontal;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.pageStep = 20;
    // Off the middle on purpose: a handle at 50 of 100 would lie in the same place after
    // mirroring.
    bar.sliderPosition = bar.sliderValue = 20;
    bar.subControls = QStyle::SC_All;
    auto barRtl = turned(bar);
    compare("scroll bar", QStyle::CC_ScrollBar, bar, barRtl,
            { QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSlider });

    // A slider's widget sets it upside down in a right-to-left layout: the handle lands where the mirror puts
    // the left-to-right one.
    QStyleOptionSlider slider = bar;
    slider.rect = QRect(0, 0, 300, 32);
    slider.tickPosition = QSlider::NoTicks;
    auto sliderRtl = turned(slider);
    // The widget sets this flag in a right-to-left layout. A style that mirrored the handle on top
    // of it would put it back on the left.
    sliderRtl.upsideDown = true;
    compare("slider", QStyle::CC_Slider, slider, sliderRtl, { QStyle::SC_SliderHandle });

    QStyleOptionGroupBox box;
    box.rect = QRect(0, 0, 260, 160);
    // The checked flag goes with the check box that is announced on the next line.
    box.state = QStyle::State_Enabled | QStyle::State_On;
    box.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    box.text = QStringLiteral("Title");
    box.textAlignment = Qt::AlignLeft;
    auto boxRtl = turned(box);
    compare("group box", QStyle::CC_GroupBox, box, boxRtl, { QStyle::SC_GroupBoxCheckBox, QStyle::SC_GroupBoxLabel });

    QStyleOptionToolButton tool;
    tool.rect = QRect(0, 0, 80, 32);
    tool.state = QStyle::State_Enabled;
    tool.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    // A separate menu part, which is what has to change sides.
    tool.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    tool.toolButtonStyle = Qt::ToolButtonTextOnly;
    tool.text = QStringLiteral("Menu");
    auto toolRtl = turned(tool);
    compare("tool button", QStyle::CC_ToolButton, tool, toolRtl, { QStyle::SC_ToolButtonMenu });

    for (const auto &element : { std::make_pair(QStyle::SE_CheckBoxIndicator, "check box"),
                 std::make_pair(QStyle::SE_RadioButtonIndicator, "radio button") }) {
        QStyleOptionButton button;
        button.rect = QRect(0, 0, 160, 28);
        button.state = QStyle::State_Enabled | QStyle::State_On;
        button.text = QStringLiteral("Label");
        auto buttonRtl = turned(button);
        const QRect left = s->subElementRect(element.first, &button, nullptr);
        const QRect right = s->subElementRect(element.first, &buttonRtl, nullptr);
        // The indicator lies in the left half to begin with, so that being mirrored really moves
        // it.
        QVERIFY2(left.isValid() && left.right() < button.rect.center().x(), element.second);
        QCOMPARE(right, QStyle::visualRect(Qt::RightToLeft, button.rect, left));
    }
#endif
}

void tst_Designs::rightToLeftTextsAndMarksStayUpright_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("dpr");
    for (const char *style : { "WindowsUI Light", "Microsoft365 Dark", "FluentColorized Light" }) {
        // Controls with a text, some with a mark, whose contents could come out reversed if the
        // whole drawing were flipped.
        for (const char *control : { "check box", "radio button", "group box", "progress bar", "combo box" }) {
            for (qreal dpr : { 1.0, 2.0 })
                QTest::addRow("%s, %s @%g", style, control, dpr) << QString::fromLatin1(style)
                                                                << QString::fromLatin1(control) << dpr;
        }
    }
}

namespace {

// The part of `with` that differs from `without`, cut to its bounds, in grey: what one change drew.
QImage inkOf(const QImage &with, const QImage &without, QRect *bounds)
{
    // Grows to take in each pixel that differs between the two pictures.
    QRect r;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    *bounds = r;
    // A null image stands for no change at all, and the callers check for it. The grey format
    // makes the shape count and not the colour.
    return r.isEmpty() ? QImage() : with.copy(r).convertToFormat(QImage::Format_Grayscale8);
}

// Mean grey difference of two cuts of about one size laid over each other, at the best offset of up to two
// pixels either way (a part the mirror puts half a pixel aside); 255 where their sizes differ more.
double meanDifference(const QImage &a, const QImage &b)
{
    // Cuts that differ by more than two pixels in either direction cannot show the same drawing,
    // so they get the greatest difference there is.
    if (a.isNull() || b.isNull() || qAbs(a.width() - b.width()) > 2 || qAbs(a.height() - b.height()) > 2)
        return 255;
    double best = 255;
    // 25 offsets are tried and the best is kept, as the two cuts may be placed a little
    // differently by smoothing.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            // The part both cuts cover when the second is moved by the offset.
            const QRect overlap = a.rect() & b.rect().translated(dx, dy);
            // An overlap of less than seven tenths of the first cut is left out. A narrow strip of
            // background in both would match well and say nothing.
            if (overlap.width() * overlap.height() * 10 < a.width() * a.height() * 7)
                continue;
            double sum = 0;
            for (int y = overlap.top(); y <= overlap.bottom(); ++y)
                for (int x = overlap.left(); x <= overlap.right(); ++x)
                    sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x - dx, y - dy)));
            // Divided by the area, so offsets with a large and a small overlap can be compared.
            best = std::min(best, sum / (overlap.width() * overlap.height()));
        }
    }
    // Still 255 when no offset had enough overlap.
    return best;
}

// The glyph inside a part that `with` draws over `without` (a check mark on its box): the pixels of the changed
// area that stand out from its commonest colour, away from its edges, cut to their bounds.
QImage glyphOf(const QImage &with, const QImage &without, int inset)
{
    QRect changed;
    // The changed area as a whole, for a check mark that is its box together with the mark.
    const QImage cut = inkOf(with, without, &changed);
    if (cut.isNull())
        return QImage();
    // Counts how often each grey value occurs, to find the box's fill without knowing the colours
    // of the look.
    QHash<int, int> counts;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            ++counts[qGray(cut.pixel(x, y))];
    // Starts at black. If black does not occur its count is 0, and the first value in the table
    // takes its place.
    int fill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(fill))
            fill = it.key();
    QRect r;
    // The rim is left out by the given inset, because the box's border and rounded corners also
    // stand out from the fill and look the same on both sides.
    for (int y = inset; y < cut.height() - inset; ++y)
        for (int x = inset; x < cut.width() - inset; ++x)
            if (qAbs(qGray(cut.pixel(x, y)) - fill) > 40)
                r |= QRect(x, y, 1, 1);
    // Cut to the glyph itself, so that its place inside the box does not matter to the comparison.
    return r.isEmpty() ? QImage() : cut.copy(r);
}

} // namespace

// In a right-to-left layout a control's text and its check mark read as in a left-to-right one (drawn upright,
// not seen in the mirror), on the side the mirror gives them: the text towards the start (right), clear of the
// mark, the combo box's text at its right end.
void tst_Designs::rightToLeftTextsAndMarksStayUpright()
{
#ifndef VORLIN_HAVE_DESIGN_STYLES
    QSKIP("The design-driven styles are not part of this build");
#else
    QFETCH(QString, style);
    QFETCH(QString, control);
    QFETCH(qreal, dpr);
    std::unique_ptr<DCStyle> s = makeStyle(style);
    // Letters and a digit that look different in a mirror. A word of symmetrical letters could not
    // tell upright from reversed.
    const QString text = QStringLiteral("Fig 7 Lb");
    // Renders the control in a direction with or without its text and with or without its mark.
    auto draw = [&](Qt::LayoutDirection direction, bool withText, bool marked) {
        // Made anew for each picture, so that no state is carried from one to the next.
        std::unique_ptr<QWidget> w;
        if (control == QLatin1String("check box") || control == QLatin1String("radio button")) {
            QAbstractButton *b = control == QLatin1String("check box") ? static_cast<QAbstractButton *>(new QCheckBox)
                                                                       : new QRadioButton;
            b->setText(withText ? text : QString());
            // Set before the widget is shown, so the picture is not taken in the middle of a
            // change.
            b->setChecked(marked);
            w.reset(b);
        } else if (control == QLatin1String("group box")) {
            auto *g = new QGroupBox(withText ? text : QString());
            g->setCheckable(true);
            g->setChecked(marked);
            w.reset(g);
        } else if (control == QLatin1String("progress bar")) {
            auto *p = new QProgressBar;
            p->setRange(0, 100);
            p->setValue(40);
            p->setFormat(withText ? text : QString());
            w.reset(p);
        } else {
            auto *c = new QComboBox;
            c->addItem(withText ? text : QString());
            w.reset(c);
        }
        applyStyle(w.get(), s.get());
        w->setLayoutDirection(direction);
        // The same width for both directions and all pictures. The middle used below, 130, is half
        // of it.
        w->resize(260, qMax(40, w->sizeHint().height()));
        w->show();
        return render(w.get(), dpr);
    };
    // The radio button takes part in the text checks alone; the other controls have no mark of
    // this kind.
    const bool hasMark = control == QLatin1String("check box") || control == QLatin1String("group box");
    QRect textLeft, textRight, markLeft, markRight;
    // The two pictures are alike except for the text, so what is left is its ink and its place.
    const QImage leftText = inkOf(draw(Qt::LeftToRight, true, true), draw(Qt::LeftToRight, false, true), &textLeft);
    const QImage rightText = inkOf(draw(Qt::RightToLeft, true, true), draw(Qt::RightToLeft, false, true), &textRight);
    QVERIFY(!leftText.isNull() && !rightText.isNull());
    // How far the right-to-left text is from the left-to-right one as it stands, and on the next
    // line from the same text reversed.
    const double upright = meanDifference(rightText, leftText);
    const double mirrored = meanDifference(rightText, leftText.mirrored(true, false));
    QVERIFY2(upright < 0.75 * mirrored, qPrintable(QStringLiteral("text: %1 against the left-to-right text, %2 against it mirrored")
                                                     .arg(upright).arg(mirrored)));
    // On the mirrored side: where the left-to-right text lies left of the middle, this one lies right of it.
    const int middle = int(130 * dpr);
    // The two distances are compared with each other and not with a fixed limit, as smoothing and
    // placement vary between looks. A reversed text would make the second one the smaller.
    QVERIFY2((textLeft.center().x() < middle) == (textRight.center().x() > middle) || control == QLatin1String("progress bar"),
            qPrintable(QStringLiteral("text at %1 and %2").arg(textLeft.center().x()).arg(textRight.center().x())));
    if (control == QLatin1String("progress bar")) {
        // The label lies past the groove's end, at the right left to right and at the left right to left.
        QVERIFY2((textLeft.center().x() > middle) == (textRight.center().x() < middle),
                qPrintable(QStringLiteral("label at %1 and %2").arg(textLeft.center().x()).arg(textRight.center().x())));
    }
    if (hasMark) {
        // The same control checked and unchecked in each direction; the difference is the mark,
        // along with any change of the box's fill.
        const QImage leftOn = draw(Qt::LeftToRight, true, true), leftOff = draw(Qt::LeftToRight, true, false);
        const QImage rightOn = draw(Qt::RightToLeft, true, true), rightOff = draw(Qt::RightToLeft, true, false);
        // Called for the bounds of the changed area; the picture it returns is not needed here.
        inkOf(leftOn, leftOff, &markLeft);
        inkOf(rightOn, rightOff, &markRight);
        // Three logical pixels, in device pixels and rounded up, for the rim of the box that
        // glyphOf() leaves out.
        const int inset = qCeil(3 * dpr);
        const QImage leftMark = glyphOf(leftOn, leftOff, inset), rightMark = glyphOf(rightOn, rightOff, inset);
        QVERIFY(!leftMark.isNull() && !rightMark.isNull());
        const double markUpright = meanDifference(rightMark, leftMark);
        const double markMirrored = meanDifference(rightMark, leftMark.mirrored(true, false));
        QVERIFY2(markUpright < 0.75 * markMirrored,
                qPrintable(QStringLiteral("mark: %1 against the left-to-right mark, %2 against it mirrored")
                                   .arg(markUpright).arg(markMirrored)));
        // The mark at the start, the text after it, with the same gap between them.
        QVERIFY(markLeft.right() < textLeft.left() && markRight.left() > textRight.right());
        // The free space between mark and text, measured on the side where they face each other.
        // The two may differ by two logical pixels, which covers rounding on either side.
        const int gapLeft = textLeft.left() - markLeft.right(), gapRight = markRight.left() - textRight.right();
        QVERIFY2(qAbs(gapLeft - gapRight) <= qCeil(2 * dpr),
                qPrintable(QStringLiteral("gap %1 left to right, %2 right to left").arg(gapLeft).arg(gapRight)));
    }
#endif
}

// Provides main() with an application object and runs the class. The generated meta-object code
// included after it is needed because the classes with Q_OBJECT are declared in this source file
// and not in a header.
QTEST_MAIN(tst_Designs)
#include "tst_designs.moc"
