/*
 * Checks how StyleConfig turns an XML style document into lookup tables and how its lookups answer
 * from them. A test typically writes a small document into a temporary folder, loads it for a
 * theme name, then compares the public tables or the lookup results with known values; a slot
 * ending in _data supplies the rows for the slot of the same base name. Reader rules come first,
 * lookups next, and the last tests reach CommonStylePrivate as well. The tests share process-wide
 * state, namely the DPI override, an application attribute and the application style, so init()
 * and cleanup() put the first two back around each run. A warning that a load should give has to
 * be announced before that load.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleConfig.h>
#include "dpi/DPIHelper_p.h"
#include "style/CommonStyle_p.h"

VORLIN_USE_NAMESPACE

namespace {
// One configuration document in a folder of its own.
class Doc
{
public:
    // A failed open is not reported here; the document is then simply absent when the test loads
    // it.
    explicit Doc(const QByteArray &content, const QString &fileName = QStringLiteral("styleconfig.xml"))
    {
        // The local QFile is flushed and closed by its destructor when the constructor returns, so
        // a load that follows reads the whole content.
        QFile file(dir.filePath(fileName));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    // The trailing slash is part of what load() expects of a folder: fileNames() shows the same
    // path failing without it.
    QString path() const { return dir.path() + QLatin1Char('/'); }
    // Owns the folder and deletes it with the Doc, so a Doc has to outlive the load but not the
    // lookups that come after it. It also makes Doc non-copyable.
    QTemporaryDir dir;
};

// Supplies the root that the reader accepts, so that a test writes just the part it is about. The
// leading XML declaration has a second use: badDocuments() goes by it to tell wrapped rows from
// raw ones.
QByteArray styleDoc(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<STYLE version=\"1.0\">" + body + "</STYLE>";
}

// Loads a document for a theme; load failures are expected to warn.
bool loadDoc(StyleConfig &config, const QByteArray &content, const QString &theme = QStringLiteral("Test"),
        bool expectFailure = false)
{
    // The folder is gone once this function returns, so the tests that use it look at names and
    // values held in the config, not at files.
    Doc doc(content);
    // The pattern must be registered before load() runs. QtTest also fails a test whose registered
    // message does not arrive, so expectFailure both silences the warning and demands it.
    if (expectFailure)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^StyleConfig::load: ")));
    return config.load(doc.path(), theme);
}

// Adds up the top-level sizes only: a class with ten metrics counts once in widgetPixelMetrics.
// That is enough for a test for emptiness, as zero means that no table has any key.
int totalEntries(const StyleConfig &c)
{
    return c.globalPalette.size() + c.colorStates.size() + c.standardPixmaps.size() + c.globalStyleHints.size()
            + c.globalPixelMetrics.size() + c.widgetPixmaps.size() + c.widgetStyleHints.size()
            + c.widgetPixelMetrics.size() + c.widgets.size();
}

// A missing group or role gives a default brush, whose colour is black, so a comparison with black
// could not tell a stored colour from an absent one. The callers therefore compare with non-black
// colours.
QColor brushColor(const PaletteData &data, int group, int role)
{
    return data.value(group).value(role).color();
}
} // namespace

namespace Vorlin {
// An empty widget that exists for its meta class name. Q_OBJECT makes className() report
// Vorlin::DockTitleBar; without the macro it would report QWidget and an entry for this class
// could not be matched.
class DockTitleBar : public QWidget
{
    Q_OBJECT
};
// Set up like the class above. The documents name it with the namespace in widgetPalettes() and
// without it in widgetAttributes(), so both spellings are tried on a real object.
class RibbonGallery : public QWidget
{
    Q_OBJECT
};
} // namespace Vorlin

// QtTest runs the private slots in the order declared here. The last one replaces the application
// style for the rest of the process, so a test declared after it would run under that style.
class tst_StyleConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void badDocuments_data();
    void badDocuments();
    void truncatedKeepsWhatWasRead();
    void externalEntitiesStayOutside();
    void fileNames_data();
    void fileNames();
    void defaultDocument();
    void realisticDocument_data();
    void realisticDocument();
    void paletteThemeSelection_data();
    void paletteThemeSelection();
    void paletteGroupsAndRoles();
    void values_data();
    void values();
    void standardPixmaps();
    void widgetEntries();
    void pixmapPathsStayInFolder_data();
    void pixmapPathsStayInFolder();
    void loadingAgain();

    void pixelMetricLookup_data();
    void pixelMetricLookup();
    void styleHintLookup();
    void standardPixmapName_data();
    void standardPixmapName();
    void subControlColours();
    void widgetPalettes();
    void widgetAttributes();
    void privatePaletteAndFontLists();
};

// Runs before each test function and again before each data row, so every run starts with this
// application-wide attribute off, whatever ran earlier.
void tst_StyleConfig::init()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

// QtTest calls this even when a check has failed and left the test early. That is why the override
// goes back to 0 here and not at the end of the tests that set it.
void tst_StyleConfig::cleanup()
{
    vln_setDPIOverride(0);
}

// -- reader ---------------------------------------------------------------------------------------------

void tst_StyleConfig::badDocuments_data()
{
    QTest::addColumn<QByteArray>("content");
    // A body that is valid in itself. Under a refused root it must leave no metric "A" behind,
    // which the check of the total entry count would notice.
    const QByteArray body = "<global><pixelMetric><metric number=\"A\">1</metric></pixelMetric></global>";
    QTest::newRow("empty file") << QByteArray();
    // The length is given because the data starts with a zero byte: without it the array would end
    // there and repeat the empty row. Three control bytes and seven letters make 10.
    QTest::newRow("not xml") << QByteArray("\x00\x01\x02garbage", 10);
    // The root name is compared with its case, so "style" is as wrong as "RIBBON" in the next row.
    QTest::newRow("lower-case root") << QByteArray("<style version=\"1.0\">" + body + "</style>");
    QTest::newRow("other root") << QByteArray("<RIBBON version=\"1.0\">" + body + "</RIBBON>");
    // The version has to be the accepted one; a higher minor number is refused just as a missing
    // attribute is.
    QTest::newRow("version 1.1") << QByteArray("<STYLE version=\"1.1\">" + body + "</STYLE>");
    QTest::newRow("no version") << QByteArray("<STYLE>" + body + "</STYLE>");
    QTest::newRow("unclosed root") << QByteArray("<STYLE version=\"1.0\">");
    // The root is fine here and the error lies deeper, inside a value that may hold text but no
    // child element.
    QTest::newRow("element in value") << styleDoc("<global><pixelMetric><metric number=\"A\"><b/>1</metric>"
                                                  "</pixelMetric></global>");
    QTest::newRow("mismatched tags") << styleDoc("<global><pixelMetric></global></pixelMetric>");
    // Entity a is ten letters long and each later entity is ten references to the one before. From
    // b to h that is seven steps, so h would expand to 10 x 10^7 = 100,000,000 characters from a
    // document of a few hundred bytes. The load has to fail instead of delivering that text.
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE STYLE [<!ENTITY a \"aaaaaaaaaa\">";
    for (char e = 'b'; e <= 'h'; ++e) {
        laughs += QByteArray("<!ENTITY ") + e + " \"";
        // For 'b' this appends "&a;" ten times. The subtraction gives an int, which the cast turns
        // back into a character.
        for (int i = 0; i < 10; ++i)
            laughs += QByteArray("&") + char(e - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><STYLE version=\"1.0\"><global><styleHint><hint number=\"H\">&h;</hint></styleHint></global></STYLE>";
    QTest::newRow("entity expansion") << laughs;
    // Builds a run of 5000 fill letters and replaces each by an opening tag, which gives 5000
    // nested elements. None of them is closed, so the closing global tag does not match the
    // innermost open element either.
    QTest::newRow("huge nesting") << styleDoc(
            QByteArray("<global>") + QByteArray(5000, 'x').replace('x', "<a>") + QByteArray("</global>"));
}

// Loads a good document first, so that the config has something to lose, and then the bad one into
// the same object. The failed load must return false, leave an error text and have dropped the
// earlier hint.
void tst_StyleConfig::badDocuments()
{
    QFETCH(QByteArray, content);
    StyleConfig config;
    // an earlier content never survives a load
    QVERIFY(loadDoc(config, styleDoc("<global><styleHint><hint number=\"old\">1</hint></styleHint></global>")));
    // The last argument makes the warning compulsory: a load that fails silently fails the row
    // too.
    QVERIFY(!loadDoc(config, content, QStringLiteral("Test"), true));
    QVERIFY(!config.errorString().isEmpty());
    QVERIFY(!config.globalStyleHints.contains(QStringLiteral("old")));
    // Rows that begin with the XML declaration have an accepted root and may fail after some
    // entries were stored, so empty tables are demanded only of the raw rows, which fail at the
    // root or right after it.
    if (!content.startsWith("<?xml"))
        QCOMPARE(totalEntries(config), 0);
}

// A load that returns false does not imply an empty config. Once the root is accepted, entries
// read before the error stay, and an element still open at that point keeps what it has gathered.
void tst_StyleConfig::truncatedKeepsWhatWasRead()
{
    StyleConfig config;
    // The text stops right after the hint, with styleHint, widget and STYLE still open.
    const QByteArray truncated = "<STYLE version=\"1.0\"><global><pixelMetric><metric number=\"A\">7</metric>"
                                 "</pixelMetric></global><widget className=\"QMenu\" hover=\"true\"><styleHint>"
                                 "<hint number=\"H\">3</hint>";
    QVERIFY(!loadDoc(config, truncated, QStringLiteral("Test"), true));
    QCOMPARE(config.globalPixelMetrics.value(QStringLiteral("A")).value, 7);
    // the open widget entry ends as if closed
    QVERIFY(config.widgets.contains(QStringLiteral("QMenu")));
    // hover is a number with three states: 1 for true, 0 for any other text and -1 for an
    // attribute that is absent or empty, as widgetEntries() shows.
    QCOMPARE(config.widgets.value(QStringLiteral("QMenu")).hover, 1);
    QCOMPARE(config.widgetStyleHints.value(QStringLiteral("QMenu")).value(QStringLiteral("H")), 3);
    // The error text must give a position in the document, not just the reason.
    QVERIFY(config.errorString().contains(QLatin1String("Line")));

    // The same rule deeper down: the error comes from the child element in the Base colour, while
    // the Window colour before it is complete. It has to reach the widget's Active group, key 0,
    // although colors, palette and widget were all still open.
    QVERIFY(!loadDoc(config,
            styleDoc("<widget className=\"X\"><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Window\">#010203</color><color colorRole=\"Base\"><x/>"
                     "</color></colors></palette></widget>"),
            QStringLiteral("Test"), true));
    QCOMPARE(brushColor(config.widgets.value(QStringLiteral("X")).palette, 0, QPalette::Window), QColor(1, 2, 3));
}

void tst_StyleConfig::externalEntitiesStayOutside()
{
    // an external entity is never fetched: its reference reads as nothing
    QTemporaryDir secretDir;
    // The file holds a number on purpose: had the entity been fetched, the hint would read 42,
    // which cannot be confused with the expected 0.
    QFile secret(secretDir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("42");
    // Closing flushes the text to disk. Otherwise a fetched entity could read an empty file and
    // give 0 as well, and the test would prove nothing.
    secret.close();
    StyleConfig config;
    // The URL is put in encoded form, so that a blank or other special character in the temporary
    // path does not spoil the system identifier.
    const QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE STYLE [<!ENTITY ext SYSTEM \""
            + QUrl::fromLocalFile(secret.fileName()).toEncoded()
            + "\">]><STYLE version=\"1.0\"><global><styleHint><hint number=\"H\">&ext;</hint></styleHint>"
              "</global></STYLE>";
    // An entity that is not resolved is no error: the document still loads.
    QVERIFY(loadDoc(config, doc));
    // The default of -1 separates a missing hint from a stored 0. The hint is present, and its
    // empty text converts to 0, as the "empty" row of values_data() also shows.
    QCOMPARE(config.globalStyleHints.value(QStringLiteral("H"), -1), 0);
}

// The theme name decides which file is opened: exactly "Default" means default_styleconfig.xml,
// another name means styleconfig.xml. Each row puts one of the two files into the folder and says
// whether a load for the theme finds it.
void tst_StyleConfig::fileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("trailingSlash");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Default reads default_styleconfig") << "default_styleconfig.xml"
                                                       << "Default" << true << true;
    // The theme name is compared with its case, so "default" is an ordinary theme that needs
    // styleconfig.xml, which this folder lacks.
    QTest::newRow("default in lower case reads styleconfig") << "default_styleconfig.xml"
                                                             << "default" << true << false;
    QTest::newRow("theme reads styleconfig") << "styleconfig.xml"
                                             << "Blue" << true << true;
    // Neither file serves as a fallback for the other.
    QTest::newRow("Default ignores styleconfig") << "styleconfig.xml"
                                                 << "Default" << true << false;
    // The load adds no separator of its own, so a folder path without its slash finds nothing.
    QTest::newRow("path without slash") << "styleconfig.xml"
                                        << "Blue" << false << false;
}

void tst_StyleConfig::fileNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, theme);
    QFETCH(bool, trailingSlash);
    QFETCH(bool, ok);
    // A root without children is a valid document, so the result depends on nothing but whether
    // the file is found.
    Doc doc(styleDoc(QByteArray()), fileName);
    StyleConfig config;
    QString path = doc.path();
    // Takes off the one slash that Doc::path() appended.
    if (!trailingSlash)
        path.chop(1);
    // Registered for the failing rows alone, because an expected message that does not come would
    // fail the rows that load.
    if (!ok)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^StyleConfig::load: ")));
    QCOMPARE(config.load(path, theme), ok);
    // Each registration covers one message, so the second load needs its own. An empty path is
    // refused and warned about in every row.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^StyleConfig::load: ")));
    QVERIFY(!config.load(QString(), theme));
}

// Pins the content of the style document in the application's resources: the counts below have to
// follow when an entry is added to it or removed.
void tst_StyleConfig::defaultDocument()
{
    StyleConfig config;
    // A resource folder is passed like one on disk, with its trailing slash; the theme "Default"
    // selects default_styleconfig.xml in it.
    QVERIFY(config.load(QStringLiteral(":/res/Base/"), QStringLiteral("Default")));
    QCOMPARE(config.globalPixelMetrics.size(), 1);
    QCOMPARE(config.globalPixelMetrics.value(QStringLiteral("ToggleSwitchThumbSize")).value, 2);
    QCOMPARE(config.widgets.size(), 4);
    QCOMPARE(config.widgetPixelMetrics.size(), 1);
    QVERIFY(config.globalPalette.isEmpty());
    QVERIFY(config.colorStates.isEmpty());
    QVERIFY(config.standardPixmaps.isEmpty());
    QCOMPARE(config.widgets.value(QStringLiteral("Vorlin::RibbonGallery")).hover, 1);
    QCOMPARE(config.widgets.value(QStringLiteral("Vorlin::DockCentralPanel")).autoFillBackground, 1);
    const StyleConfig::WidgetData title = config.widgets.value(QStringLiteral("Vorlin::DockTitleBar"));
    // Zero means that the document says false. An attribute left out would give -1, which counts
    // as no statement at all.
    QCOMPARE(title.hover, 0);
    QCOMPARE(title.autoFillBackground, 0);
    // The class is asked for without its namespace. The one global metric has another name, so a 1
    // can come only from the class entry, and a miss would show as -1.
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("DockTitleBar"), QStringLiteral("DockWidgetTitleMargin"), -1),
            1);
}

// Each row gives what the document on disk must yield for a theme. An invalid colour stands for
// "the theme has none", which applies to the unknown theme.
void tst_StyleConfig::realisticDocument_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("black");
    QTest::addColumn<bool>("ribbonBase");
    QTest::newRow("Colorful") << "Colorful" << QColor(0xF3, 0xF3, 0xF3) << QColor(0x44, 0x44, 0x44) << true;
    QTest::newRow("DarkGray") << "DarkGray" << QColor(0x44, 0x44, 0x44) << QColor(0xF0, 0xF0, 0xF0) << false;
    QTest::newRow("unknown theme") << "Blue" << QColor() << QColor() << false;
}

void tst_StyleConfig::realisticDocument()
{
    QFETCH(QString, theme);
    QFETCH(QColor, window);
    QFETCH(QColor, black);
    QFETCH(bool, ribbonBase);
    // The macro has to expand to a string literal, since it is joined with the text after it at
    // compile time. The slash at the end is the one load() needs.
    const QString folder = QStringLiteral(VORLIN_TEST_DATA "/style/");
    StyleConfig config;
    QVERIFY(config.load(folder, theme));
    QPalette palette;
    // Writes into the palette only if the document has that role. For the unknown theme nothing is
    // written, and the colour must still be the one of a default QPalette.
    config.setPaletteFromGlobal(QPalette::Active, QPalette::Window, palette);
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window),
            window.isValid() ? window : QPalette().color(QPalette::Window));
    // Key 0 is the state named "Black". For the unknown theme both sides are invalid colours, and
    // those compare equal.
    QCOMPARE(config.standardColorPixmap(0), black);
    // images are listed only for themes with colour states
    QCOMPARE(config.standardPixmapName(QStringLiteral("Image_Close"), nullptr).isEmpty(), !black.isValid());
    // The palette list names a class only if the loaded theme gives it colours, so the ribbon bar
    // is listed for Colorful but not for DarkGray.
    QCOMPARE(config.getPaletteList().contains(QStringLiteral("Vorlin::RibbonBar")), ribbonBase);
    // theme-free parts hold in every theme
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("RibbonBar"), QStringLiteral("ScrollBarExtent"), -1), 12);
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("QMenu"), QStringLiteral("ScrollBarExtent"), -1), 16);
    // A stored 0 is a real answer and must not be taken for a missing metric, which would give -1.
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("QToolButton"), QStringLiteral("ButtonShiftVertical"), -1), 0);
    // With an empty class name the hint comes from the global section.
    QCOMPARE(config.styleHint(QString(), QStringLiteral("RibbonItemUpperCase"), 0), 1);
    QCOMPARE(config.widgets.value(QStringLiteral("Vorlin::RibbonBar")).hover, 1);
    // These two parts belong to themes, so they are checked just for the themes that the document
    // knows.
    if (window.isValid()) {
        QCOMPARE(config.colorSubControl(QStringLiteral("RibbonBar"), QStringLiteral("RibbonButton"), QPalette::Active,
                         QPalette::Highlight),
                QColor(0xC5, 0xC5, 0xC5));
        // The returned name is a full path made of the folder, the theme as a sub folder and the
        // file name from the document.
        QCOMPARE(config.widgetPixmapName(QStringLiteral("Vorlin::RibbonBar"), QStringLiteral("Background")),
                folder + theme + QStringLiteral("/ribbon_background.png"));
    }
}

// The theme attribute is a list split at commas, and each item is compared as it stands, case and
// blanks included. An absent or empty attribute selects no theme; it does not mean "all themes".
void tst_StyleConfig::paletteThemeSelection_data()
{
    QTest::addColumn<QByteArray>("themeAttribute");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("read");
    QTest::newRow("list first") << QByteArray(" theme=\"Colorful,DarkGray\"") << "Colorful" << true;
    QTest::newRow("list second") << QByteArray(" theme=\"Colorful,DarkGray\"") << "DarkGray" << true;
    QTest::newRow("case differs") << QByteArray(" theme=\"Colorful,DarkGray\"") << "colorful" << false;
    // The second item is " DarkGray" with its blank, which differs from "DarkGray". The first item
    // of the same list still matches, as the next row shows.
    QTest::newRow("blank after comma") << QByteArray(" theme=\"Colorful, DarkGray\"") << "DarkGray" << false;
    QTest::newRow("blank after comma, first") << QByteArray(" theme=\"Colorful, DarkGray\"") << "Colorful" << true;
    QTest::newRow("no theme") << QByteArray() << "Colorful" << false;
    QTest::newRow("empty theme") << QByteArray(" theme=\"\"") << "Colorful" << false;
}

// The same attribute goes on a global palette and on a widget pixmap, so that the two places are
// held to one selection rule.
void tst_StyleConfig::paletteThemeSelection()
{
    QFETCH(QByteArray, themeAttribute);
    QFETCH(QString, theme);
    QFETCH(bool, read);
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global><palette" + themeAttribute
                    + "><colors colorGroup=\"Active\"><color colorRole=\"Window\">#102030</color>"
                      "</colors></palette></global>"
                      "<widget className=\"QMenu\"><pixmaps><pixmap id=\"bg\""
                    + themeAttribute + ">bg.png</pixmap></pixmaps></widget>"),
            theme));
    // Key 0 is the Active group, which is present just when the palette was selected.
    QCOMPARE(config.globalPalette.contains(0), read);
    QCOMPARE(!config.widgetPixmapName(QStringLiteral("QMenu"), QStringLiteral("bg")).isEmpty(), read);
}

// Each colors element replaces its whole group, across palette elements too. Group Active first
// gets Window and Base, then the content of Normal, which is the same group, and at last that of
// "Bogus", so only Light is left. Disabled, All and Current are written once and keep their
// colours.
void tst_StyleConfig::paletteGroupsAndRoles()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global>"
                     "<palette theme=\"Test\">"
                     "<colors colorGroup=\"Active\"><color colorRole=\"Window\">#000001</color>"
                     "<color colorRole=\"Base\">#000002</color></colors>"
                     "<colors colorGroup=\"Disabled\"><color colorRole=\"Text\">#000003</color>"
                     "</colors></palette>"
                     "<palette theme=\"Test\">"
                     "<colors colorGroup=\"Normal\"><color colorRole=\"Window\">#000004</color>"
                     "<color colorRole=\"Window\">#000005</color>"
                     "<color colorRole=\"Accent\">#000006</color>"
                     "<color colorRole=\"NoRole\">#000006</color>"
                     "<color>#000006</color>"
                     "<color colorRole=\"NColorRoles\">#000007</color></colors>"
                     "<colors colorGroup=\"Bogus\"><color colorRole=\"Light\">#000008</color></colors>"
                     "<colors colorGroup=\"All\"><color colorRole=\"Link\">#000009</color></colors>"
                     "<colors colorGroup=\"Current\"><color colorRole=\"Mid\">#00000a</color>"
                     "</colors>"
                     "</palette></global>")));
    // A reference to the table itself, not a copy, so the checks through it have to come before
    // config is loaded again.
    const PaletteData &p = config.globalPalette;
    // the last Active group ("Bogus" counts as Active) replaces the earlier ones whole
    QVERIFY(!p.value(0).contains(QPalette::Base));
    QVERIFY(!p.value(0).contains(QPalette::Window));
    QCOMPARE(brushColor(p, 0, QPalette::Light), QColor(0, 0, 8));
    // The keys are the numbers of QPalette::ColorGroup: 0 is Active, 1 Disabled, 4 Current and 5
    // All.
    QCOMPARE(brushColor(p, 1, QPalette::Text), QColor(0, 0, 3));
    QCOMPARE(brushColor(p, 5, QPalette::Link), QColor(0, 0, 9));
    QCOMPARE(brushColor(p, 4, QPalette::Mid), QColor(0, 0, 10));
    // A colour is stored as a solid brush; a brush without a pattern would paint nothing.
    QCOMPARE(p.value(0).value(QPalette::Light).style(), Qt::SolidPattern);

    // Normal and Active fill one group; a later colour of a role wins; unknown roles are dropped
    QVERIFY(loadDoc(config,
            styleDoc("<global><palette theme=\"Test\">"
                     "<colors colorGroup=\"Normal\"><color colorRole=\"Window\">#000004</color>"
                     "<color colorRole=\"Window\">#000005</color>"
                     "<color colorRole=\"Accent\">#000006</color>"
                     "<color colorRole=\"NoRole\">#000006</color>"
                     "<color>#000006</color>"
                     "<color colorRole=\"NColorRoles\">#000007</color></colors>"
                     "</palette></global>")));
    // Of the six colour elements two entries remain: Window, written twice, and the one named
    // NColorRoles. Accent, NoRole and the element without a role are dropped.
    QCOMPARE(config.globalPalette.value(0).size(), 2);
    QCOMPARE(brushColor(config.globalPalette, 0, QPalette::Window), QColor(0, 0, 5));
    QCOMPARE(brushColor(config.globalPalette, 0, 22), QColor(0, 0, 7));
    // a colour stored under NColorRoles never reaches a palette
    QPalette palette;
    // NColorRoles is the number of roles, not a role to paint with, so the loop ends before it.
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        config.setPaletteFromGlobal(QPalette::Active, QPalette::ColorRole(role), palette);
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(0, 0, 5));
}

// A number is converted as a whole or not at all: text that is not a plain decimal integer within
// int range counts as 0. So "12px" gives 0 and not 12, and a number that is too large is not cut
// down to the maximum.
void tst_StyleConfig::values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("12") << 12;
    QTest::newRow("negative") << QByteArray("-3") << -3;
    QTest::newRow("unit") << QByteArray("12px") << 0;
    QTest::newRow("hex") << QByteArray("0x10") << 0;
    QTest::newRow("too large") << QByteArray("99999999999") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

// Puts the same text into a metric and a hint, since both have to follow the same conversion.
void tst_StyleConfig::values()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global><pixelMetric><metric number=\"M\">" + text
                    + "</metric></pixelMetric><styleHint><hint number=\"H\">" + text
                    + "</hint></styleHint></global>")));
    QCOMPARE(config.globalPixelMetrics.value(QStringLiteral("M")).value, value);
    QCOMPARE(config.globalStyleHints.value(QStringLiteral("H")), value);
}

// The order of elements matters here. The first pixmap comes before any colour state, and the
// second follows one for "Gray,Test", which as a whole differs from "Test", so both are dropped.
// The Gray state for "Test" is the first to match, and from then on pixmaps are kept, even in the
// next standardPixmap element. Hence the list holds the two last pixmaps and nothing earlier.
void tst_StyleConfig::standardPixmaps()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global><standardPixmap>"
                     "<pixmap id=\"Image_Close\">early-9x9.png</pixmap>"
                     "<colorState theme=\"Gray,Test\" state=\"Black\">#111111</colorState>"
                     "<pixmap id=\"Image_Close\">still-early-9x9.png</pixmap>"
                     "<colorState theme=\"Test\" state=\"Gray\">#222222</colorState>"
                     "<colorState theme=\"Test\" state=\"Purple\">#333333</colorState>"
                     "<colorState theme=\"Test\">#444444</colorState>"
                     "<colorState theme=\"Test\" state=\"Gray\">nonsense</colorState>"
                     "</standardPixmap><standardPixmap>"
                     "<pixmap id=\"Image_Close\" size=\"9x9\">close-9x9.png</pixmap>"
                     "<pixmap id=\"Image_Close\">close-9x9.png</pixmap>"
                     "</standardPixmap></global>")));
    // a theme list is not split for colour states; unknown or missing state names are not kept
    QVERIFY(!config.colorStates.contains(0));
    // The keys number the states: 0 is Black and 1 is Gray. "Purple" and the element without a
    // state leave no entry.
    QVERIFY(config.colorStates.contains(1));
    QVERIFY(!config.standardColorPixmap(1).isValid()); // the later, unparsable colour replaced it
    QVERIFY(!config.colorStates.contains(10));
    // A key without an entry gives an invalid colour, the same answer as for an entry whose text
    // was not a colour.
    QVERIFY(!config.standardColorPixmap(10).isValid());
    // pixmaps count only after a colour state of the theme; duplicates stay
    QCOMPARE(config.standardPixmaps.value(QStringLiteral("Image_Close")),
            QStringList({QStringLiteral("close-9x9.png"), QStringLiteral("close-9x9.png")}));
}

// Shows what happens when a class or a sub-control is written twice: attributes, palette and
// sub-controls come from the last widget element alone, while metrics and hints are merged by
// name.
void tst_StyleConfig::widgetEntries()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<widget className=\"QMenu\" hover=\"true\" autoFillBackground=\"true\">"
                     "<palette theme=\"Test\"><colors colorGroup=\"Active\"><color colorRole=\"Base\">#010101"
                     "</color></colors></palette>"
                     "<subControl id=\"Item\"><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Text\">#020202</color></colors></palette></subControl>"
                     "<subControl id=\"Kept\"><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Text\">#030303</color></colors></palette>"
                     "<palette theme=\"Other\"><colors colorGroup=\"Active\"><color colorRole=\"Text\">"
                     "#040404</color></colors></palette></subControl>"
                     "<pixelMetric><metric number=\"A\">1</metric><metric number=\"B\">2</metric>"
                     "</pixelMetric><styleHint><hint number=\"H\">5</hint></styleHint></widget>"
                     "<widget className=\"QMenu\" hover=\"True\">"
                     "<pixelMetric><metric number=\"B\">3</metric></pixelMetric></widget>"
                     "<widget className=\"QLabel\" hover=\"1\" autoFillBackground=\"\"/>"
                     "<widget hover=\"false\"/>")));
    const StyleConfig::WidgetData menu = config.widgets.value(QStringLiteral("QMenu"));
    // the later element's attributes, palette and sub-controls replace the earlier ones
    QCOMPARE(menu.hover, 0);
    // The second element leaves this attribute out, which gives -1 and not the "true" of the first
    // one. Its hover is 0 because "True" is not the exact word "true".
    QCOMPARE(menu.autoFillBackground, -1);
    QVERIFY(menu.palette.isEmpty());
    QVERIFY(menu.subControls.isEmpty());
    // metrics and hints accumulate
    QCOMPARE(config.widgetPixelMetrics.value(QStringLiteral("QMenu")).value(QStringLiteral("A")).value, 1);
    // Metric B is in both elements and the later 3 replaces the 2; A is in the first one alone and
    // stays.
    QCOMPARE(config.widgetPixelMetrics.value(QStringLiteral("QMenu")).value(QStringLiteral("B")).value, 3);
    QCOMPARE(config.widgetStyleHints.value(QStringLiteral("QMenu")).value(QStringLiteral("H")), 5);
    // "1" is not "true" either, so it counts as false, whereas the empty autoFillBackground counts
    // as not written.
    QCOMPARE(config.widgets.value(QStringLiteral("QLabel")).hover, 0);
    QCOMPARE(config.widgets.value(QStringLiteral("QLabel")).autoFillBackground, -1);
    // A widget element without a class name is stored under the empty string.
    QVERIFY(config.widgets.contains(QString()));

    // This time the repetition lies inside one widget element: two sub-controls share an id, and
    // the second has a palette for another theme.
    QVERIFY(loadDoc(config,
            styleDoc("<widget className=\"QMenu\">"
                     "<subControl id=\"Kept\"><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Text\">#030303</color></colors></palette></subControl>"
                     "<subControl id=\"Kept\"><palette theme=\"Other\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Text\">#040404</color></colors></palette></subControl></widget>")));
    // an unselected sub-control palette leaves the earlier one of that id
    QCOMPARE(config.colorSubControl(QStringLiteral("QMenu"), QStringLiteral("Kept"), QPalette::Active, QPalette::Text),
            QColor(3, 3, 3));
}

// A pixmap path has to stay relative to the configuration folder. Rows with a ".." segment, a
// leading slash, a resource prefix or a drive letter expect the entry to be dropped.
void tst_StyleConfig::pixmapPathsStayInFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("kept");
    QTest::newRow("plain") << "close.png"
                           << "Black" << true;
    QTest::newRow("sub folder") << "sub/close.png"
                                << "Black" << true;
    // The theme "Single" has no sub folder of its own: its files are looked for directly in the
    // configuration folder.
    QTest::newRow("single theme") << "close.png"
                                  << "Single" << true;
    QTest::newRow("parent") << "../close.png"
                            << "Black" << false;
    QTest::newRow("inner parent") << "sub/../../close.png"
                                  << "Black" << false;
    // A backslash separates segments as well, so this counts as a parent step.
    QTest::newRow("backslash parent") << "..\\close.png"
                                      << "Black" << false;
    // The path would resolve to a place inside the folder, yet it is refused: the ".." segment
    // itself decides, not where the path ends up.
    QTest::newRow("parent last") << "sub/.."
                                 << "Black" << false;
    // Two dots count only as a whole segment; a file name that merely contains them is kept.
    QTest::newRow("dots in a name") << "sub/..close..png"
                                    << "Black" << true;
    QTest::newRow("absolute") << "/etc/passwd"
                              << "Black" << false;
    QTest::newRow("resource") << ":/res/other.png"
                              << "Black" << false;
    QTest::newRow("drive") << "C:/close.png"
                           << "Black" << false;
}

void tst_StyleConfig::pixmapPathsStayInFolder()
{
    QFETCH(QString, text);
    QFETCH(QString, theme);
    QFETCH(bool, kept);
    // The path goes in twice, as a widget pixmap and as a standard pixmap. The colour state has to
    // come before the second one, or that pixmap would be dropped for another reason and the check
    // would say nothing about paths.
    const QByteArray body = "<widget className=\"QMenu\"><pixmaps><pixmap theme=\"" + theme.toUtf8() + "\" id=\"bg\">"
            + text.toUtf8() + "</pixmap></pixmaps></widget><global><standardPixmap><colorState theme=\""
            + theme.toUtf8() + "\" state=\"Black\">#000000</colorState><pixmap id=\"Image_Close\">" + text.toUtf8()
            + "</pixmap></standardPixmap></global>";
    Doc doc(styleDoc(body));
    StyleConfig config;
    if (!kept) {
        // Two registrations, because each covers one message and the path is refused in both
        // places.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the configuration folder")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the configuration folder")));
    }
    // A refused path costs its own entry only; the load as a whole still succeeds.
    QVERIFY(config.load(doc.path(), theme));
    // For theme "Black", "sub/close.png" becomes folder + "Black/sub/close.png"; for "Single",
    // "close.png" becomes folder + "close.png".
    const QString expected = kept
            ? doc.path() + (theme == QLatin1String("Single") ? QString() : theme + QLatin1Char('/')) + text
            : QString();
    QCOMPARE(config.widgetPixmapName(QStringLiteral("QMenu"), QStringLiteral("bg")), expected);
    QCOMPARE(config.standardPixmaps.contains(QStringLiteral("Image_Close")), kept);
}

// Loads one path several times, into two objects and with changed content, so that a result
// carried over from an earlier load would show.
void tst_StyleConfig::loadingAgain()
{
    // The two documents made with this differ in one digit and are equally long, so neither the
    // name nor the size of the file reveals the change.
    const auto hint = [](const char *value) {
        return styleDoc(QByteArray("<global><styleHint><hint number=\"H\">") + value + "</hint></styleHint></global>");
    };
    Doc doc(hint("1"));
    StyleConfig first, second;
    QVERIFY(first.load(doc.path(), QStringLiteral("Test")));
    QVERIFY(second.load(doc.path(), QStringLiteral("Test")));
    QCOMPARE(second.globalStyleHints.value(QStringLiteral("H")), 1);
    QCOMPARE(totalEntries(second), totalEntries(first));

    // The same file with other content is read anew.
    {
        // The block closes the file before the next load, so that the new digit is on disk by
        // then.
        QFile file(doc.dir.filePath(QStringLiteral("styleconfig.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(hint("2"));
    }
    QVERIFY(second.load(doc.path(), QStringLiteral("Test")));
    QCOMPARE(second.globalStyleHints.value(QStringLiteral("H")), 2);
    // Objects that loaded the same file stay independent: the second load of one does not reach
    // the other.
    QCOMPARE(first.globalStyleHints.value(QStringLiteral("H")), 1);

    // A document that warns does so on every load.
    Doc refused(styleDoc("<widget className=\"QMenu\"><pixmaps><pixmap theme=\"Black\" id=\"bg\">../x.png</pixmap>"
                         "</pixmaps></widget>"));
    // The file is unchanged between the rounds, but each round registers its own warning and fails
    // if that warning is missing.
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the configuration folder")));
        QVERIFY(first.load(refused.path(), QStringLiteral("Black")));
        QVERIFY(first.widgets.contains(QStringLiteral("QMenu")));
    }
}

// -- lookups ---------------------------------------------------------------------------------------------

void tst_StyleConfig::pixelMetricLookup_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("found");
    // An empty metric name is not found, and the caller's default of -1 comes back.
    QTest::newRow("empty name") << 96.0 << "QToolButton"
                                << "" << -1 << false;
    QTest::newRow("class value") << 96.0 << "QToolButton"
                                 << "ButtonShiftHorizontal" << 4 << true;
    // The document writes Vorlin::DockTitleBar, while the lookup uses the short name.
    QTest::newRow("short suite name") << 96.0 << "DockTitleBar"
                                      << "DockWidgetTitleMargin" << 1 << true;
    // The class has this metric with the value -23576, which means "not set", so the search goes
    // on to the global 8.
    QTest::newRow("sentinel falls to global") << 96.0 << "QSlider"
                                              << "Shared" << 8 << true;
    // Here the global value is the "not set" number itself, so there is no answer and the default
    // is returned.
    QTest::newRow("sentinel, no global") << 96.0 << "QSlider"
                                         << "Lonely" << -1 << false;
    QTest::newRow("global only") << 96.0 << "QMenu"
                                 << "Shared" << 8 << true;
    QTest::newRow("unknown") << 96.0 << "QMenu"
                             << "Nothing" << -1 << false;
    // 144 / 96 = 1.5, and 3 x 1.5 = 4.5 is rounded to 5. The next row, -4.5 to -5, shows that
    // halves go away from zero.
    QTest::newRow("scaled 144") << 144.0 << ""
                                << "Three" << 5 << true;
    QTest::newRow("scaled negative 144") << 144.0 << ""
                                         << "MinusThree" << -5 << true;
    // The document marks this metric with scalableDpi="false", so it stays 3.
    QTest::newRow("unscalable 144") << 144.0 << ""
                                    << "Fixed" << 3 << true;
    // 120 / 96 = 1.25, and 3 x 1.25 = 3.75 is rounded to 4.
    QTest::newRow("scaled 120") << 120.0 << ""
                                << "Three" << 4 << true;
}

void tst_StyleConfig::pixelMetricLookup()
{
    QFETCH(double, dpi);
    QFETCH(QString, className);
    QFETCH(QString, name);
    QFETCH(int, expected);
    QFETCH(bool, found);
    // Set before the load, so that loading and lookup both run under the same DPI.
    vln_setDPIOverride(dpi);
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global><pixelMetric><metric number=\"Shared\">8</metric>"
                     "<metric number=\"Three\">3</metric><metric number=\"MinusThree\">-3</metric>"
                     "<metric number=\"Fixed\" scalableDpi=\"false\">3</metric>"
                     "<metric number=\"Lonely\">-23576</metric></pixelMetric></global>"
                     "<widget className=\"QToolButton\"><pixelMetric>"
                     "<metric number=\"ButtonShiftHorizontal\">4</metric></pixelMetric></widget>"
                     "<widget className=\"Vorlin::DockTitleBar\"><pixelMetric>"
                     "<metric number=\"DockWidgetTitleMargin\">1</metric></pixelMetric></widget>"
                     "<widget className=\"QSlider\"><pixelMetric>"
                     "<metric number=\"Shared\">-23576</metric></pixelMetric></widget>")));
    // Starts as the opposite of the expected answer, so a lookup that leaves the flag untouched
    // fails in every row.
    bool wasFound = !found;
    QCOMPARE(config.pixelMetric(nullptr, className, name, -1, &wasFound), expected);
    QCOMPARE(wasFound, found);
    // The flag is optional, and leaving it out must not change the value.
    QCOMPARE(config.pixelMetric(nullptr, className, name, -1), expected);
}

// A hint is searched in the class entry, then in the global section, and the caller's default
// comes last. A value of -23576 is passed over at either level.
void tst_StyleConfig::styleHintLookup()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global><styleHint><hint number=\"G\">2</hint><hint number=\"S\">-23576</hint>"
                     "</styleHint></global><widget className=\"Vorlin::RibbonBar\"><styleHint>"
                     "<hint number=\"G\">7</hint><hint number=\"T\">-23576</hint></styleHint></widget>")));
    // An empty hint name gives the default, even though the class has an entry.
    QCOMPARE(config.styleHint(QStringLiteral("RibbonBar"), QString(), 9), 9);
    QCOMPARE(config.styleHint(QStringLiteral("RibbonBar"), QStringLiteral("G"), 9), 7);
    QCOMPARE(config.styleHint(QStringLiteral("Vorlin::RibbonBar"), QStringLiteral("G"), 9), 7);
    // QMenu has no entry here, so the global 2 answers.
    QCOMPARE(config.styleHint(QStringLiteral("QMenu"), QStringLiteral("G"), 9), 2);
    QCOMPARE(config.styleHint(QString(), QStringLiteral("G"), 9), 2);
    // The class holds the "not set" number for T and the global section has no T, so the default 9
    // is returned.
    QCOMPARE(config.styleHint(QStringLiteral("RibbonBar"), QStringLiteral("T"), 9), 9);
    QCOMPARE(config.styleHint(QString(), QStringLiteral("S"), 9), 9);
    QCOMPARE(StyleConfig::getMetaObjectClassName(QStringLiteral("RibbonBar")), QByteArray("Vorlin::RibbonBar"));
    QCOMPARE(StyleConfig::getMetaObjectClassName(QStringLiteral("QMenu")), QByteArray("QMenu"));
    // The prefix is added to an empty name too, so the result is not empty: a caller has to test
    // for an empty class name before the conversion.
    QCOMPARE(StyleConfig::getMetaObjectClassName(QString()), QByteArray("Vorlin::"));
}

// The DPI picks a fixed image size, which is not always the nearest one. At 120 DPI a side of 9
// would scale to 11.25, yet the row expects 13x13 although 11x11 is there too.
void tst_StyleConfig::standardPixmapName_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("96") << 96.0 << "Image_Close"
                        << "close-9x9.png";
    QTest::newRow("108") << 108.0 << "Image_Close"
                         << "close-11x11.png";
    QTest::newRow("120") << 120.0 << "Image_Close"
                         << "close-13x13.png";
    QTest::newRow("192") << 192.0 << "Image_Close"
                         << "close-18x18.png";
    // Image_Small has 9x9 and 11x11 but not the 13x13 wanted at 120 DPI. The answer is empty; no
    // smaller image takes its place.
    QTest::newRow("size missing") << 120.0 << "Image_Small"
                                  << "";
    QTest::newRow("id missing") << 96.0 << "Image_None"
                                << "";
}

void tst_StyleConfig::standardPixmapName()
{
    QFETCH(double, dpi);
    QFETCH(QString, id);
    QFETCH(QString, name);
    vln_setDPIOverride(dpi);
    StyleConfig config;
    // The size is found in the file name alone, as the elements carry no size attribute. The
    // colour state comes first because pixmaps before it are not kept.
    QVERIFY(loadDoc(config,
            styleDoc("<global><standardPixmap><colorState theme=\"Test\" state=\"Black\">#000000"
                     "</colorState>"
                     "<pixmap id=\"Image_Close\">close-9x9.png</pixmap>"
                     "<pixmap id=\"Image_Close\">close-11x11.png</pixmap>"
                     "<pixmap id=\"Image_Close\">close-13x13.png</pixmap>"
                     "<pixmap id=\"Image_Close\">close-18x18.png</pixmap>"
                     "<pixmap id=\"Image_Small\">small-9x9.png</pixmap>"
                     "<pixmap id=\"Image_Small\">small-11x11.png</pixmap>"
                     "</standardPixmap></global>")));
    QWidget w;
    // The result is the file name as written, without folder or theme, unlike widgetPixmapName().
    QCOMPARE(config.standardPixmapName(id, &w), name);
}

// Compares the two sub-control lookups on a miss: the colour comes back invalid, whereas the brush
// is taken from the application's palette for the class.
void tst_StyleConfig::subControlColours()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<widget className=\"Vorlin::RibbonBar\"><subControl id=\"Button\">"
                     "<palette theme=\"Test\"><colors colorGroup=\"All\"><color colorRole=\"Text\">"
                     "#0a0b0c</color></colors><colors colorGroup=\"Inactive\">"
                     "<color colorRole=\"Base\">#010203</color></colors></palette></subControl>"
                     "</widget><widget className=\"QMenu\"><pixmaps><pixmap theme=\"Test\" id=\"x\">"
                     "x.png</pixmap></pixmaps></widget>")));
    // The fallback is read under the full class name, although the lookup below passes the short
    // one.
    const QBrush appText = QApplication::palette("Vorlin::RibbonBar").brush(QPalette::Active, QPalette::Text);
    // no fallback to All in sub-control lookups
    QCOMPARE(config.brushSubControl(
                     QStringLiteral("RibbonBar"), QStringLiteral("Button"), QPalette::Active, QPalette::Text),
            appText);
    QVERIFY(!config.colorSubControl(
                           QStringLiteral("RibbonBar"), QStringLiteral("Button"), QPalette::Active, QPalette::Text)
                     .isValid());
    QCOMPARE(config.colorSubControl(
                     QStringLiteral("RibbonBar"), QStringLiteral("Button"), QPalette::Inactive, QPalette::Base),
            QColor(1, 2, 3));
    QCOMPARE(config.brushSubControl(
                           QStringLiteral("RibbonBar"), QStringLiteral("Button"), QPalette::Inactive, QPalette::Base)
                     .color(),
            QColor(1, 2, 3));
    // a class without an entry: no colour, but the application's brush
    QVERIFY(!config.colorSubControl(
                           QStringLiteral("QLabel"), QStringLiteral("Button"), QPalette::Active, QPalette::Text)
                     .isValid());
    QCOMPARE(config.brushSubControl(
                     QStringLiteral("QLabel"), QStringLiteral("Button"), QPalette::Active, QPalette::Text),
            QApplication::palette("QLabel").brush(QPalette::Active, QPalette::Text));
    // With an empty class name or an empty id there is no fallback either: the result is a default
    // brush.
    QCOMPARE(config.brushSubControl(QString(), QStringLiteral("Button"), QPalette::Active, QPalette::Text), QBrush());
    QCOMPARE(config.brushSubControl(QStringLiteral("QLabel"), QString(), QPalette::Active, QPalette::Text), QBrush());
    // widget pixmaps are looked up by the name as written
    QVERIFY(!config.widgetPixmapName(QStringLiteral("QMenu"), QStringLiteral("x")).isEmpty());
    // Nothing is added to the name here, so "Menu" does not find QMenu.
    QVERIFY(config.widgetPixmapName(QStringLiteral("Menu"), QStringLiteral("x")).isEmpty());
    QVERIFY(config.widgetPixmapName(QStringLiteral("QMenu"), QStringLiteral("y")).isEmpty());
}

void tst_StyleConfig::widgetPalettes()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<global><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Window\">#000001</color></colors></palette></global>"
                     "<widget className=\"QFrame\"><palette theme=\"Test\">"
                     "<colors colorGroup=\"All\"><color colorRole=\"Text\">#000002</color></colors>"
                     "<colors colorGroup=\"Active\"><color colorRole=\"Base\">#000003</color>"
                     "<color colorRole=\"Text\">#000004</color></colors>"
                     "<colors colorGroup=\"Disabled\"><color colorRole=\"Mid\">#000005</color>"
                     "</colors></palette></widget>"
                     "<widget className=\"QLabel\" hover=\"true\"/>"
                     "<widget className=\"DockTitleBar\"><palette theme=\"Test\">"
                     "<colors colorGroup=\"Active\"><color colorRole=\"Window\">#000006</color>"
                     "</colors></palette></widget>"
                     "<widget className=\"Vorlin::RibbonGallery\"><palette theme=\"Test\">"
                     "<colors colorGroup=\"Active\"><color colorRole=\"Window\">#000007</color>"
                     "</colors></palette></widget>")));
    // The QFrame entry gives Text in All, Base and Text in Active, and Mid in Disabled. The checks
    // below ask for roles that a group has itself and for roles that it must borrow.
    const QPalette frame = config.getWidgetPalette(QStringLiteral("QFrame"));
    QCOMPARE(frame.color(QPalette::Active, QPalette::Text), QColor(0, 0, 4));
    // a role the Disabled group lacks takes All, else Active; Active takes only All
    QCOMPARE(frame.color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 2));
    // Neither Disabled nor All has Base, so the Active colour is used.
    QCOMPARE(frame.color(QPalette::Disabled, QPalette::Base), QColor(0, 0, 3));
    QCOMPARE(frame.color(QPalette::Disabled, QPalette::Mid), QColor(0, 0, 5));
    // Mid is set for Disabled alone, and Active does not borrow from there, so the default palette
    // shows through.
    QCOMPARE(frame.color(QPalette::Active, QPalette::Mid), QPalette().color(QPalette::Active, QPalette::Mid));
    QCOMPARE(config.getWidgetPalette(QStringLiteral("QWidget")), QPalette());

    // a widget takes its nearest configured class
    QLabel label;
    // QLabel has an entry of its own, but one without colours, so the search goes on to its base
    // class QFrame.
    QCOMPARE(config.getWidgetPalette(&label).color(QPalette::Active, QPalette::Text), QColor(0, 0, 4));
    QWidget plain;
    QCOMPARE(config.getWidgetPalette(&plain), QPalette());
    // suite classes are found whether the document writes the namespace or not
    Vorlin::DockTitleBar title;
    Vorlin::RibbonGallery gallery;
    QCOMPARE(config.getWidgetPalette(&title).color(QPalette::Window), QColor(0, 0, 6));
    QCOMPARE(config.getWidgetPalette(&gallery).color(QPalette::Window), QColor(0, 0, 7));

    // the palette list holds classes with colours only, under the names as written
    const QMap<QString, QPalette> list = config.getPaletteList();
    // QMap returns its keys sorted, hence the order. QLabel is missing because its entry has no
    // colours.
    QCOMPARE(list.keys(),
            QStringList({QStringLiteral("DockTitleBar"), QStringLiteral("QFrame"),
                    QStringLiteral("Vorlin::RibbonGallery")}));

    // the global palette over what the caller passes; roles the document leaves open stay
    QPalette standard;
    // A colour that the document does not mention, set beforehand to show that the call leaves it
    // alone.
    standard.setColor(QPalette::Link, QColor(9, 9, 9));
    CommonStylePrivate d;
    // The config is put in directly, so the palette can be built without a style object around it.
    d.m_config = config;
    d.initStandardPalette(standard);
    QCOMPARE(standard.color(QPalette::Active, QPalette::Window), QColor(0, 0, 1));
    // The document has no Inactive group, so Inactive takes the Active colour.
    QCOMPARE(standard.color(QPalette::Inactive, QPalette::Window), QColor(0, 0, 1));
    QCOMPARE(standard.color(QPalette::Link), QColor(9, 9, 9));
}

// Attributes are settled one by one along the class hierarchy: the nearest class that states a
// value wins, and a class that leaves it out passes on to its base class.
void tst_StyleConfig::widgetAttributes()
{
    StyleConfig config;
    QVERIFY(loadDoc(config,
            styleDoc("<widget className=\"QFrame\" hover=\"true\" autoFillBackground=\"true\"/>"
                     "<widget className=\"QLabel\" hover=\"false\"/>"
                     "<widget className=\"RibbonGallery\" hover=\"true\"/>")));
    QLabel label;
    config.updateWidgetAttribute(&label);
    // QLabel's own "false" beats QFrame's "true", while autoFillBackground, which QLabel leaves
    // out, comes from QFrame.
    QVERIFY(!label.testAttribute(Qt::WA_Hover));
    QVERIFY(label.autoFillBackground());
    QFrame frame;
    config.updateWidgetAttribute(&frame);
    QVERIFY(frame.testAttribute(Qt::WA_Hover));

    QVERIFY(loadDoc(config,
            styleDoc("<widget className=\"QFrame\" hover=\"true\"/>"
                     "<widget className=\"QLabel\" autoFillBackground=\"false\"/>")));
    // A new label, since the earlier one still carries what the previous update set on it.
    QLabel other;
    config.updateWidgetAttribute(&other);
    QVERIFY(other.testAttribute(Qt::WA_Hover));
    // entries written without the namespace reach the suite's classes
    QVERIFY(loadDoc(config, styleDoc("<widget className=\"RibbonGallery\" hover=\"true\"/>")));
    Vorlin::RibbonGallery gallery;
    config.updateWidgetAttribute(&gallery);
    QVERIFY(gallery.testAttribute(Qt::WA_Hover));
    // A null widget has to be accepted; the check is that the call returns.
    config.updateWidgetAttribute(nullptr);
}

void tst_StyleConfig::privatePaletteAndFontLists()
{
    // The application takes ownership of the style and keeps it after this test, which is why the
    // test is declared last.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A style of that class itself, so that its private object is reached without a false downcast.
    struct Peek : CommonStyle
    {
        using CommonStyle::CommonStyle;
        // The private pointer is accessible from a derived class, so this accessor is all the
        // struct has to add.
        CommonStylePrivate *priv() { return vln_d_ptr; }
    } style(QStyleFactory::create(QStringLiteral("Fusion")));
    Doc doc(styleDoc("<widget className=\"QDialog\"><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                     "<color colorRole=\"Window\">#000001</color></colors></palette></widget>"));
    // Loads the document into the style through its public call, so the lists below rest on a
    // config set in the ordinary way.
    style.setStyleConfig(doc.path(), QStringLiteral("Test"));
    CommonStylePrivate *d = style.priv();
    QMap<QString, QPalette> list = d->getPaletteList();
    QCOMPARE(list.value(QStringLiteral("QDialog")).color(QPalette::Window), QColor(0, 0, 1));
    // The style's list also holds classes that the document does not mention, unlike
    // StyleConfig::getPaletteList(), which names configured classes only.
    QVERIFY(list.contains(QStringLiteral("Vorlin::RibbonBar")));
    QVERIFY(list.contains(QStringLiteral("Vorlin::DockGuideDiamond")));
    // Pins the whole list: a class added to it or removed from it has to be counted here.
    QCOMPARE(list.size(), 8);

    // With this flag dialogs no longer use the configured colour; the entry stays in the list but
    // holds the base style's standard palette.
    d->setFlag(CommonStylePrivate::DialogsIgnored, true);
    list = d->getPaletteList();
    QCOMPARE(list.value(QStringLiteral("QDialog")), style.baseStyle()->standardPalette());

    const QMap<QString, QFont> fonts = d->getFontList();
    QCOMPARE(fonts.keys(),
            QStringList({QStringLiteral("Vorlin::RibbonBackstageView"), QStringLiteral("Vorlin::RibbonBar"),
                    QStringLiteral("Vorlin::RibbonStatusBar")}));
    // The ribbon bar font is two points smaller than the menu bar font, so 9 points would become
    // 7. It is compared with the running application's font because the size differs between
    // platforms.
    QCOMPARE(fonts.value(QStringLiteral("Vorlin::RibbonBar")).pointSizeF(),
            QApplication::font("QMenuBar").pointSizeF() - 2);
}

// Creates the QApplication that the widgets, palettes and fonts above need. The include after it
// brings in the meta-object code, which is required because the Q_OBJECT classes are declared in a
// source file.
QTEST_MAIN(tst_StyleConfig)
#include "tst_style_config.moc"
