// Design document reader: formats, the grammar's values and defaults, error lines, bad input.
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include "../tools/design2fi/DesignEncoding.h"
#include "design/StyleObjectPainter_p.h"
#include "design/StyleObjectReader_p.h"
#include "design/StyleObjectTree_p.h"

// Loads design documents through StyleObjectReader into a StyleObjectTree, then checks the
// resulting objects, the theme and the exact text of errorString(). Input comes either from one
// sample design on disk or from small documents assembled as byte arrays, which write() saves in a
// temporary directory so that they can be loaded by path. Several tests run the same XML a second
// time as Fast Infoset through toFastInfoset(), and both encodings must give the same result.
// Trees and readers are local to a test function, so state carries from one load to the next only
// where a test reuses its own pair.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// The macro has to expand to a string literal, because it is joined with the literal beside it
// inside QStringLiteral. The sample tests hard-code what this design contains, down to colours and
// child positions, so an edit to the design needs matching edits there.
const QString samplePath = QStringLiteral(VORLIN_TEST_DATA "/design/sample.design");

// Re-encodes an XML design as Fast Infoset with the build's own encoder.
QByteArray toFastInfoset(const QByteArray &xml)
{
    // QBuffer wants a pointer to a non-const array, hence the copy of the input. An encoder
    // failure is only logged: the caller then gets whatever had been written so far and finds out
    // from its own checks on the load.
    QByteArray in = xml, out;
    QBuffer source(&in), target(&out);
    source.open(QIODevice::ReadOnly);
    target.open(QIODevice::WriteOnly);
    QString error;
    if (!encodeDesignAsFastInfoset(&source, &target, &error))
        qWarning("%s", qPrintable(error));
    return out;
}

QByteArray readFile(const QString &path)
{
    // A file that can't be opened and an empty file both give an empty array. A caller that
    // depends on the content has to check it, as damagedFastInfoset() does by testing the first
    // four bytes.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two objects with equal properties and equal children, all the way down.
bool sameTree(StyleObject *a, StyleObject *b, QString *where)
{
    // isEqual() is asked about the two nodes, and the recursion below takes care of their
    // children. The null test comes first, so a missing node on either side counts as a difference
    // instead of being dereferenced.
    if (!a || !b || !a->isEqual(b)) {
        *where = a ? a->name() : QStringLiteral("(null)");
        return false;
    }
    const IStyleObjectContainer *ca = asObjectContainer(a);
    const IStyleObjectContainer *cb = asObjectContainer(b);
    // Two nodes that are both no containers have already passed isEqual() and match. A container
    // paired with a plain object does not.
    if (!ca || !cb)
        return !ca && !cb;
    // The counts must agree before the loop, because it uses the index range of the first
    // container on both.
    if (ca->childCount() != cb->childCount()) {
        *where = a->name() + QStringLiteral(" children");
        return false;
    }
    for (int i = 0; i < ca->childCount(); ++i) {
        // The walk is depth first and stops at the first difference, so the name left in where is
        // that of the object that differs, not of its ancestors. If a rectangle inside a group
        // differs, the rectangle is named.
        if (!sameTree(ca->childAt(i), cb->childAt(i), where))
            return false;
    }
    return true;
}

// There is no null check: the parent must be a container and the index in range. Tests compare
// childCount() first or rely on the known content of the sample.
StyleObject *child(StyleObject *parent, int index) { return asObjectContainer(parent)->childAt(index); }

// Rebuilds a reader error line independently of errorMessage(). The code is substituted before the
// message, so a percent sign inside the message, for example from a path, is not taken for a place
// marker. The line end is part of the result, which lets expected lines be joined with nothing
// between them.
QString line(int code, const QString &message) { return QStringLiteral("Error: %1. %2\r\n").arg(code).arg(message); }

// A document with the given content under its root element.
QByteArray document(const QByteArray &body)
{
    // The body is inserted as it stands, without escaping or checking, so a row can pass elements
    // in the wrong place or markup that is cut short.
    return "<?xml version=\"1.0\"?><DesignDocument>" + body + "</DesignDocument>";
}

// A minimal document around the given content of the first state of one component.
QByteArray componentDocument(const QByteArray &stateChildren)
{
    // The nesting matters for the error tests: a failure inside the state is reported again for
    // Component, Components and Root on the way out. The document has no themes, so a successful
    // load leaves the tree with a single theme.
    return document("<Root><Children><Components><Children><Component name=\"C\"><States><State name=\"S\"><Children>"
                    + stateChildren + "</Children></State></States></Component></Children></Components></Children></Root>");
}

StyleComponent *firstComponent(StyleObjectTree &tree)
{
    // Assumes a load that produced at least one component; neither the list nor the index is
    // checked here.
    return asStyleComponent(asObjectContainer(tree.components())->childAt(0));
}

} // namespace

// Qt Test runs the private slots as test functions in the order of their declaration, with
// initTestCase() before the others. A slot ending in _data is not a test itself: it builds the
// table for the slot of the same name, which then runs once per row and reads its columns with
// QFETCH.
class tst_DesignReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void detectFormat_data();
    void detectFormat();
    void errorMessage();

    void sampleThemes();
    void sampleResources();
    void sampleObjects();
    void sampleComponent();
    void sampleAsFastInfoset();
    void sampleFromIndependentEncoder();
    void absentAndEmpty_data();
    void absentAndEmpty();

    void refusedFiles_data();
    void refusedFiles();
    void badDocuments_data();
    void badDocuments();
    void failedLoadKeepsTree();
    void reloadClearsErrors();
    void deepNesting_data();
    void deepNesting();
    void hostileNumbers_data();
    void hostileNumbers();
    void hostileShapes_data();
    void hostileShapes();
    void damagedFastInfoset();

private:
    // One directory serves the whole run and is removed with the test object. Rows of a table
    // reuse the same file name and overwrite the file of the row before.
    QTemporaryDir m_dir;
    QString write(const QString &name, const QByteArray &data);
};

// When initTestCase() fails, Qt Test skips the remaining tests, so an unusable temporary directory
// shows up once here and not as a string of load errors.
void tst_DesignReader::initTestCase() { QVERIFY(m_dir.isValid()); }

QString tst_DesignReader::write(const QString &name, const QByteArray &data)
{
    // Opening for writing truncates, so nothing of a longer earlier file with this name remains.
    // The data is flushed when f is destroyed on return, before the caller can hand the path to a
    // reader. If the file can't be opened the path comes back empty.
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(data);
    return path;
}

void tst_DesignReader::detectFormat_data()
{
    // Detection needs the full signature at offset zero. Four bytes are enough for Fast Infoset,
    // while a single blank or a byte-order mark ahead of the XML declaration already makes the
    // format unknown. Enum values are stored as int so that the column needs no metatype of its
    // own.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("format");
    QTest::newRow("fast infoset") << QByteArray::fromHex("E000000100") << int(StyleObjectReader::FastInfosetFormat);
    QTest::newRow("fast infoset, exactly 4") << QByteArray::fromHex("E0000001") << int(StyleObjectReader::FastInfosetFormat);
    QTest::newRow("zip") << QByteArray::fromHex("504B030414") << int(StyleObjectReader::ZipFormat);
    QTest::newRow("xml") << QByteArray("<?xml version") << int(StyleObjectReader::XmlFormat);
    QTest::newRow("xml with BOM") << QByteArray("\xEF\xBB\xBF<?xml") << int(StyleObjectReader::UnknownFormat);
    QTest::newRow("xml after blank") << QByteArray(" <?xml") << int(StyleObjectReader::UnknownFormat);
    QTest::newRow("short") << QByteArray("<?x") << int(StyleObjectReader::UnknownFormat);
    QTest::newRow("empty") << QByteArray() << int(StyleObjectReader::UnknownFormat);
}

void tst_DesignReader::detectFormat()
{
    QFETCH(QByteArray, head);
    QFETCH(int, format);
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(int(StyleObjectReader::detectFormat(&buffer)), format);
    // Detection must leave the read position where it was, so that parsing can start on the same
    // device from its first byte.
    QCOMPARE(buffer.pos(), qint64(0));
}

void tst_DesignReader::errorMessage()
{
    // The template of this code takes two arguments, the type and the name. The next check passes
    // a second argument to a template that has room for one, and it must disappear without trace.
    QCOMPARE(StyleObjectReader::errorMessage(StyleObjectReader::UnknownObject, QStringLiteral("0"),
                                             QStringLiteral("Symbol")),
             QStringLiteral("Error: 5. Unknown Object - Type: 0, Name: Symbol\r\n"));
    QCOMPARE(StyleObjectReader::errorMessage(StyleObjectReader::FileNotFound, QStringLiteral("a.design"),
                                             QStringLiteral("ignored")),
             QStringLiteral("Error: 1. File not found: a.design\r\n"));
    // A code past the list takes the first template and is still shown as given.
    QCOMPARE(StyleObjectReader::errorMessage(StyleObjectReader::ErrorCode(9), QStringLiteral("x")),
             QStringLiteral("Error: 9. Data invalid - x\r\n"));
    QCOMPARE(StyleObjectReader::errorMessage(StyleObjectReader::DataInvalid, QStringLiteral("y")),
             QStringLiteral("Error: 0. Data invalid - y\r\n"));
}

void tst_DesignReader::sampleThemes()
{
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY2(reader.load(samplePath), qPrintable(reader.errorString()));
    QVERIFY(reader.errorString().isEmpty());
    StyleObjectTheme *theme = tree.theme();
    // The order of this list fixes the theme index used below: in colorValue(1, 1) the first
    // number is the resource and the second picks the dark theme.
    QCOMPARE(theme->themeNames(), (QStringList{"Light Theme", "Dark Theme"}));
    QCOMPARE(theme->currentTheme(), 0);
    QCOMPARE(theme->colorResourceCount(), 3);
    // One value per theme: extras dropped, missing ones padded.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(theme->colorResource(i).values.size(), 2);
    QCOMPARE(theme->colorResource(0).name, QStringLiteral("Palette / Text / Active"));
    QCOMPARE(theme->colorResource(0).uid, QUuid(QStringLiteral("0c0c0c0c-0000-0000-0000-000000000001")));
    QVERIFY(!theme->colorResource(0).values.at(1).exclusive);
    QCOMPARE(theme->colorValue(0, 1).color(), QColor(0x10, 0x10, 0x10));
    QCOMPARE(theme->colorValue(1, 1).color(), QColor(0x60, 0xcd, 0xff));
    QCOMPARE(theme->colorValue(2, 0).color(), QColor(Qt::red));
    QCOMPARE(theme->colorValue(2, 1).color(), QColor(Qt::red));
    QCOMPARE(theme->fontResourceCount(), 1);
    QCOMPARE(theme->fontValue(0, 1).font.weight, 500);
    QCOMPARE(theme->fontValue(0, 1).font.size, 14.0);
}

void tst_DesignReader::sampleResources()
{
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(reader.load(samplePath));
    StyleObjectTheme *theme = tree.theme();
    QCOMPARE(theme->imageResourceCount(), 2);
    const StyleImageResource &image = theme->imageResource(0);
    QCOMPARE(image.name, QStringLiteral("dot.png"));
    QCOMPARE(image.image.size(), QSize(2, 2));
    QCOMPARE(QColor(image.image.pixel(1, 1)), QColor(Qt::red));
    const StyleImageResource &media = theme->imageResource(1);
    // A resource that is not an image still loads: the image stays null and the raw bytes are kept
    // in data.
    QVERIFY(media.image.isNull());
    // The explicit length is needed because the data begins with a zero byte. Built from the
    // literal alone, the array would end there and be empty.
    QCOMPARE(media.data, QByteArray("\x00\x01\x02", 3));
}

void tst_DesignReader::sampleObjects()
{
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(reader.load(samplePath));
    // A load has to close the update it opened on the tree. badDocuments() checks the same after a
    // failure, since a tree left in the updating state would affect whoever uses it next.
    QVERIFY(!tree.isUpdating());
    IStyleObjectContainer *artboards = asObjectContainer(tree.artboards());
    // The nested artboard lands in the artboards list.
    QCOMPARE(artboards->childCount(), 2);
    auto *board = asStyleArtboard(artboards->childAt(0));
    QVERIFY(board);
    QCOMPARE(board->name(), QStringLiteral("Board"));
    // Artboard values are compared as stored, before any painting. Attributes the design leaves
    // out must show up as defaults, such as the three zero sides of the paddings.
    QVERIFY(board->hasFixedSize());
    QCOMPARE(board->size(), QSizeF(200, 100));
    QCOMPARE(board->paddings(), QMarginsF(2, 0, 0, 0));
    QCOMPARE(board->radii().topLeft, 4.0);
    QCOMPARE(board->opacity(), 0.5);
    QCOMPARE(board->composition(), 3);
    QCOMPARE(board->fill().fillType, int(FillGradient));
    QCOMPARE(board->fill().gradient().type, int(GradientRadial));
    QCOMPARE(board->fill().gradient().radius, 0.5);
    QCOMPARE(board->fill().gradient().focal, QPointF(0.25, 0.5));
    QCOMPARE(board->fill().gradient().stops.size(), 2);
    QVERIFY(!board->fill().transparent);
    QCOMPARE(board->stroke().cap, int(CapRound));
    QCOMPARE(board->stroke().alignType, int(AlignInside));
    QCOMPARE(board->stroke().miterLimit, 4.0);
    QCOMPARE(board->stroke().fill.colorLink, QUuid(QStringLiteral("0c0c0c0c-0000-0000-0000-000000000002")));
    QVERIFY(tree.theme()->isRegistered(board));
    // The inside shadow is dropped; an effect without a readable fill keeps the default colour.
    QCOMPARE(board->effects().size(), 2);
    // The cast is unchecked and relies on the sample holding shadows at both positions. The count
    // checked just above guarantees that the indexes exist.
    auto *shadow = static_cast<StyleShapeShadow *>(board->effects().at(0));
    QCOMPARE(shadow->blurRadius, 8.0);
    QCOMPARE(QPointF(shadow->offsetX, shadow->offsetY), QPointF(1, 2));
    // fromRgba() takes alpha in the top byte, so 0x40000000 is black with an alpha of 64 out of
    // 255, and the default 0x28000000 below is black with an alpha of 40.
    QCOMPARE(shadow->fill.color(), QColor::fromRgba(0x40000000));
    auto *plain = static_cast<StyleShapeShadow *>(board->effects().at(1));
    QCOMPARE(QPointF(plain->offsetX, plain->offsetY), QPointF(0, 4));
    QCOMPARE(plain->fill.color(), QColor::fromRgba(0x28000000));

    // The children of the board are addressed by position from here on, 0 to 8, in document order.
    // The results of the casts are used without a null check, so inserting an object into the
    // sample shifts the indexes of everything after it.
    auto *rect = asStyleRect(child(board, 0));
    QCOMPARE(rect->rect(), QRectF(1, 2, 30, 40));
    QVERIFY(rect->isProportional());
    QCOMPARE(rect->translation(), QPointF(5, 6));
    QVERIFY(rect->isVisible());
    QCOMPARE(rect->rotation(), 10.0);
    QCOMPARE(rect->originX(), 0.25);
    QCOMPARE(rect->originY(), 0.5);
    QCOMPARE(rect->margins(), QMarginsF(3, 0, 0, 0));
    QCOMPARE(rect->constraints().align, int(ConstraintLeft));
    QVERIFY(rect->constraints().width);
    QCOMPARE(rect->constraints().horizontalSpacing, -1.0);
    QVERIFY(!rect->hasCanonicalSize());
    QCOMPARE(rect->borders(), QMarginsF(0, 0, 0, 1));
    QCOMPARE(rect->fill().texture().scaleBehavior, int(ScaleFit));

    // Blocks read before the text are dropped by it; the font keeps its size when "abc".
    auto *text = asStyleText(child(board, 1));
    QCOMPARE(text->text(), QStringLiteral("Hello & bye"));
    QVERIFY(text->blocks().isEmpty());
    QCOMPARE(text->font().size, 15.0);
    QCOMPARE(int(text->font().style), int(FontItalic));
    QVERIFY(text->font().underline);
    QCOMPARE(text->attributes().align, 0x81);
    QCOMPARE(text->attributes().lineHeight, 18.0);
    QCOMPARE(text->attributes().afterSpacing, -1.0);
    QCOMPARE(int(text->textFrame().kind), int(TextAutoWidth));
    QCOMPARE(text->textFrame().height, 20.0);
    auto *runs = asStyleText(child(board, 2));
    QCOMPARE(runs->blocks().size(), 1);
    QCOMPARE(runs->blocks().first().font.size, 20.0);
    QCOMPARE(runs->blocks().first().fill.color(), QColor(Qt::green));

    auto *group = asStyleGroup(child(board, 3));
    QVERIFY(!group->clipping());
    QVERIFY(group->storedAspectRatio());
    QCOMPARE(group->contentAlignment(), 0x81);
    QCOMPARE(group->childCount(), 2);
    QCOMPARE(child(group, 0)->type(), 11);
    QCOMPARE(child(group, 1)->type(), 11);
    QCOMPARE(asStyleEllipse(child(group, 0))->radius(), QPointF(5, 4));

    auto *mask = asStyleMask(child(board, 4));
    QCOMPARE(mask->clipCount(), 1);
    QCOMPARE(mask->childCount(), 2);
    QCOMPARE(asStyleLine(child(mask, 1))->p2(), QPointF(3, 4));

    auto *path = asStylePath(child(board, 5));
    QCOMPARE(path->parts().size(), 3);
    QCOMPARE(int(path->parts().at(2).kind), int(PartClose));

    auto *polygon = asStylePolygon(child(board, 6));
    QCOMPARE(polygon->polygonSize(), QSizeF(30, 20));
    QCOMPARE(polygon->vertexCount(), 5);
    QCOMPARE(polygon->innerRatio(), 0.5);
    QCOMPARE(polygon->angle(), 0.0);
    QCOMPARE(polygon->cornerRadius(), 0.0);
    QVERIFY(polygon->isProportional());
    QCOMPARE(asStyleCompound(child(board, 7))->operation(), int(CompoundSubtract));
    auto *grid = asStyleGrid(child(board, 8));
    QCOMPARE(grid->gridSize(), QSizeF(100, 50));
    QCOMPARE(grid->paddingX(), 5.0);
    QCOMPARE(grid->paddingY(), 0.0);

    auto *nested = asStyleArtboard(artboards->childAt(1));
    QVERIFY(nested->isWorkspace());
}

void tst_DesignReader::sampleComponent()
{
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(reader.load(samplePath));
    IStyleObjectContainer *components = asObjectContainer(tree.components());
    QCOMPARE(components->childCount(), 1);
    auto *button = asStyleComponent(components->childAt(0));
    QCOMPARE(button->name(), QStringLiteral("Qt / PushButton"));
    QVERIFY(button->isPublished());
    QCOMPARE(button->stateCount(), 3);
    // The last active state wins; the component's own appearance is not read.
    QCOMPARE(button->currentStateIndex(), 2);
    QVERIFY(button->fill().isDefault());
    StyleComponentState *normal = button->stateAt(0);
    QCOMPARE(normal->name(), QStringLiteral("Normal"));
    QVERIFY(normal->hasFixedSize());
    QCOMPARE(normal->size(), QSizeF(80, 24));
    QCOMPARE(normal->paddings(), QMarginsF(4, 0, 4, 0));
    // The fill keeps its own colour, black, next to its link into the theme. The link is resolved
    // only when a brush is made, which is why the brush checks further down expect a different
    // colour from this one.
    QCOMPARE(normal->fill().color(), QColor(Qt::black));
    QCOMPARE(normal->childCount(), 2);
    QCOMPARE(asStyleComponent(normal->childAt(1))->stateCount(), 1);
    QCOMPARE(button->stateAt(2)->size(), QSizeF(90, -1));
    QVERIFY(!button->stateAt(1)->hasFixedSize());
    // A linked fill follows the theme.
    QCOMPARE(createBrush(normal->fill(), QSizeF(1, 1), &tree).color(), QColor(0x00, 0x78, 0xd4));
    // The short name is enough to select the theme listed as "Dark Theme". The same unchanged fill
    // then gives 0x60cdff in place of 0x0078d4, so the brush must be resolved against the current
    // theme at the time of the call.
    tree.theme()->setCurrentTheme(QStringLiteral("Dark"));
    QCOMPARE(createBrush(normal->fill(), QSizeF(1, 1), &tree).color(), QColor(0x60, 0xcd, 0xff));
}

void tst_DesignReader::sampleAsFastInfoset()
{
    const QString fiPath = write(QStringLiteral("sample.designq"), toFastInfoset(readFile(samplePath)));
    StyleObjectTree xmlTree, fiTree;
    StyleObjectReader xmlReader(&xmlTree), fiReader(&fiTree);
    QVERIFY(xmlReader.load(samplePath));
    QVERIFY2(fiReader.load(fiPath), qPrintable(fiReader.errorString()));
    QString where;
    // sameTree() covers the objects and their children. Theme names, colours and images are held
    // by the theme, so they are compared separately below.
    QVERIFY2(sameTree(xmlTree.root(), fiTree.root(), &where), qPrintable(where));
    QCOMPARE(fiTree.theme()->themeNames(), xmlTree.theme()->themeNames());
    QCOMPARE(fiTree.theme()->colorResourceCount(), xmlTree.theme()->colorResourceCount());
    for (int i = 0; i < xmlTree.theme()->colorResourceCount(); ++i) {
        for (int t = 0; t < 2; ++t)
            QCOMPARE(fiTree.theme()->colorValue(i, t), xmlTree.theme()->colorValue(i, t));
    }
    QCOMPARE(fiTree.theme()->imageResourceCount(), 2);
    QCOMPARE(fiTree.theme()->imageResource(0).uid, xmlTree.theme()->imageResource(0).uid);
    QCOMPARE(fiTree.theme()->imageResource(0).image, xmlTree.theme()->imageResource(0).image);
    QCOMPARE(fiTree.theme()->imageResource(1).data, xmlTree.theme()->imageResource(1).data);
}

void tst_DesignReader::sampleFromIndependentEncoder()
{
    // The same design encoded by an independent Fast Infoset implementation reads to the same tree.
    const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    // The peer is optional: without it the test is reported as skipped and not as failed. This has
    // to come before the first process is started.
    if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar))
        QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
    const QString classes = m_dir.filePath(QStringLiteral("classes"));
    QDir().mkpath(classes);
    QProcess compile;
    compile.start(javac, {QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes,
                          QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java")});
    // The limit is in milliseconds, two minutes for each of the two processes. The wait also
    // returns false when the program could not be started, so the exit code is looked at only
    // after a real run.
    QVERIFY(compile.waitForFinished(120000));
    QCOMPARE(compile.exitCode(), 0);
    const QString xml = write(QStringLiteral("peer.xml"), readFile(samplePath));
    QProcess encode;
    encode.start(java, {QStringLiteral("-cp"), classes + QLatin1Char(':') + jar, QStringLiteral("FiPeer"),
                        QStringLiteral("encode"), xml});
    QVERIFY(encode.waitForFinished(120000));
    QCOMPARE(encode.exitCode(), 0);
    // An exit code of zero is not taken as sufficient: an .err file beside the input also counts
    // as failure, and its text becomes the failure message. The encoded result is expected under
    // the same name with .fi appended.
    QVERIFY2(!QFile::exists(xml + QStringLiteral(".err")), readFile(xml + QStringLiteral(".err")).constData());

    StyleObjectTree xmlTree, fiTree;
    StyleObjectReader xmlReader(&xmlTree), fiReader(&fiTree);
    QVERIFY(xmlReader.load(samplePath));
    QVERIFY2(fiReader.load(xml + QStringLiteral(".fi")), qPrintable(fiReader.errorString()));
    QString where;
    QVERIFY2(sameTree(xmlTree.root(), fiTree.root(), &where), qPrintable(where));
    QCOMPARE(fiTree.theme()->colorResourceCount(), 3);
    QCOMPARE(fiTree.theme()->imageResource(0).image, xmlTree.theme()->imageResource(0).image);
}

void tst_DesignReader::absentAndEmpty_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    // An unfinished fragment: the start tag of Fill is still open, so a row can close it at once
    // or add one more attribute first. The first two rows differ only in that, and show that an
    // absent opacity keeps the default 1 while an empty one reads as 0.
    const QByteArray solid = "<Appearance><Fill fillType=\"solid\" color=\"#ff000000\"";
    QTest::newRow("fill opacity absent") << solid + "/></Appearance>" << "fillOpacity" << 1.0;
    QTest::newRow("fill opacity empty") << solid + " opacity=\"\"/></Appearance>" << "fillOpacity" << 0.0;
    QTest::newRow("fill type absent") << QByteArray("<Appearance><Fill/></Appearance>") << "fillType" << 0.0;
    QTest::newRow("origin absent") << QByteArray() << "originX" << 0.5;
    QTest::newRow("origin empty") << QByteArray(" cx=\"\"") << "originX" << 0.0;
    QTest::newRow("visible empty") << QByteArray(" visible=\"\"") << "visible" << 1.0;
    QTest::newRow("visible false") << QByteArray(" visible=\"false\"") << "visible" << 0.0;
    // A canonical size counts as present only when the attributes say something. A width of -1 or
    // a left of 0 on its own leaves it unset, while a width of 12 sets it.
    QTest::newRow("canonical width -1 alone") << QByteArray(" canonicalWidth=\"-1\"") << "canonical" << 0.0;
    QTest::newRow("canonical left 0 alone") << QByteArray(" canonicalLeft=\"0\"") << "canonical" << 0.0;
    QTest::newRow("canonical width") << QByteArray(" canonicalWidth=\"12\"") << "canonical" << 1.0;
    QTest::newRow("cap absent") << QByteArray("<Appearance><Stroke/></Appearance>") << "cap" << 1.0;
    QTest::newRow("cap round") << QByteArray("<Appearance><Stroke cap=\"round\"/></Appearance>") << "cap" << 2.0;
    QTest::newRow("stroke width absent") << QByteArray("<Appearance><Stroke/></Appearance>") << "strokeWidth" << 0.0;
    QTest::newRow("opacity not a number") << QByteArray("<Appearance opacity=\"x\"/>") << "opacity" << 0.0;
    QTest::newRow("composition absent") << QByteArray("<Appearance/>") << "composition" << 0.0;
    // Giving one offset must not clear the other: the y offset keeps its default of 4, the same
    // default the sample's plain effect shows.
    QTest::newRow("offset x alone") << QByteArray("<Appearance><Effects><Effect offsetX=\"9\"/></Effects></Appearance>")
                                    << "shadowOffsetY" << 4.0;
}

void tst_DesignReader::absentAndEmpty()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, property);
    QFETCH(double, value);
    // Attributes go on the element, children inside it.
    const bool attributes = object.startsWith(' ');
    const QByteArray rect = attributes ? "<Rect name=\"R\"" + object + "/>" : "<Rect name=\"R\">" + object + "</Rect>";
    const QString path = write(QStringLiteral("values.design"), componentDocument(rect));
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY2(reader.load(path), qPrintable(reader.errorString()));
    auto *component = firstComponent(tree);
    auto *r = asStyleRect(component->stateAt(0)->childAt(0));
    QVERIFY(r);
    // No row expects -99, so a property name that matches none of the branches below fails the
    // comparison instead of passing by chance. Integers and booleans are widened to double so that
    // one column can hold all expected values.
    double got = -99;
    if (property == QLatin1String("fillOpacity"))
        got = r->fill().opacity;
    else if (property == QLatin1String("fillType"))
        got = r->fill().fillType;
    else if (property == QLatin1String("originX"))
        got = r->originX();
    else if (property == QLatin1String("visible"))
        got = r->isVisible();
    else if (property == QLatin1String("canonical"))
        got = r->hasCanonicalSize();
    else if (property == QLatin1String("cap"))
        got = r->stroke().cap;
    else if (property == QLatin1String("strokeWidth"))
        got = r->stroke().width;
    else if (property == QLatin1String("opacity"))
        got = r->opacity();
    else if (property == QLatin1String("composition"))
        got = r->composition();
    else if (property == QLatin1String("shadowOffsetY"))
        got = static_cast<StyleShapeShadow *>(r->effects().value(0))->offsetY;
    // A new property in the table needs its own branch above; otherwise the starting value arrives
    // here.
    QCOMPARE(got, value);
}

void tst_DesignReader::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::newRow("zip") << QByteArray::fromHex("504B0304140000000800") << 2;
    QTest::newRow("text") << QByteArray("just text") << 2;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?><DesignDocument/>") << 2;
    QTest::newRow("empty") << QByteArray() << 2;
    QTest::newRow("missing") << QByteArray() << 1;
}

void tst_DesignReader::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    // Code 1 stands for the missing file: nothing is written, and the content column of that row
    // is not used. The other rows write their bytes and must be turned away by their format, the
    // empty file included.
    const QString path = code == 1 ? m_dir.filePath(QStringLiteral("nothing-here.design"))
                                   : write(QStringLiteral("refused.design"), content);
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(!reader.load(path));
    QCOMPARE(reader.errorString(), line(code, (code == 1 ? QStringLiteral("File not found: %1")
                                                         : QStringLiteral("Unknown file format: %1"))
                                                      .arg(path)));
    // A refusal at this stage comes before the tree is reset, so a new tree still has no root.
    // Once parsing has begun and failed, the tree does have one, as badDocuments() checks.
    QVERIFY(!tree.hasRoot());
}

void tst_DesignReader::badDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("lines");
    // The placeholder takes the element name and not the name attribute: the component made by
    // componentDocument() is called "C" but is reported as "Component". Rows list the lines in the
    // order expected, innermost object first, without the closing line that the test adds itself.
    const QString nested = QStringLiteral("Can't read Object with name: %1");
    // A wrong root element, a comment after the root and an image that can't be decoded have no
    // line of their own. For these the closing structure error is all that is reported.
    QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><Design/>") << QStringList();
    QTest::newRow("comment after root") << QByteArray("<?xml version=\"1.0\"?><DesignDocument/><!-- x -->")
                                        << QStringList();
    // Five lines are listed and the closing one makes six. The unknown element gives the first
    // line, then every enclosing object adds one: Group, Component, Components, Root. The State in
    // between adds none.
    QTest::newRow("six lines") << componentDocument("<Group><Children><Symbol/></Children></Group>")
                               << QStringList{line(5, QStringLiteral("Unknown Object - Type: 0, Name: Symbol")),
                                              line(3, nested.arg(QStringLiteral("Group"))),
                                              line(3, nested.arg(QStringLiteral("Component"))),
                                              line(3, nested.arg(QStringLiteral("Components"))),
                                              line(3, nested.arg(QStringLiteral("Root")))};
    QTest::newRow("link") << componentDocument("<Link/>")
                          << QStringList{line(5, QStringLiteral("Unknown Object - Type: 4, Name: Link")),
                                         line(3, nested.arg(QStringLiteral("Component"))),
                                         line(3, nested.arg(QStringLiteral("Components"))),
                                         line(3, nested.arg(QStringLiteral("Root")))};
    // A fault deep inside an appearance is reported for the object that owns it. Stop, Gradient
    // and Fill add no lines, so the first name is Rect.
    QTest::newRow("stop without colour")
            << componentDocument("<Rect><Appearance><Fill fillType=\"gradient\"><Gradient><Stop offset=\"0\"/>"
                                 "</Gradient></Fill></Appearance></Rect>")
            << QStringList{line(3, nested.arg(QStringLiteral("Rect"))), line(3, nested.arg(QStringLiteral("Component"))),
                           line(3, nested.arg(QStringLiteral("Components"))),
                           line(3, nested.arg(QStringLiteral("Root")))};
    // Here the Children element is present but comes second, and that is enough to refuse the
    // document: the order of elements under Root counts.
    QTest::newRow("root without children first")
            << document("<Root><Other/><Children/></Root>")
            << QStringList{line(3, nested.arg(QStringLiteral("Root")))};
    QTest::newRow("state list with another element")
            << document("<Root><Children><Components><Children><Component><States><Bogus/></States></Component>"
                        "</Children></Components></Children></Root>")
            << QStringList{line(3, nested.arg(QStringLiteral("Component"))),
                           line(3, nested.arg(QStringLiteral("Components"))),
                           line(3, nested.arg(QStringLiteral("Root")))};
    QTest::newRow("undecodable image")
            << document("<Resources><Resource content=\"AAAA\"/></Resources>")
            << QStringList();
}

void tst_DesignReader::badDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, lines);
    const QString path = write(QStringLiteral("bad.design"), document);
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(!reader.load(path));
    // lines is the test's own copy of the column, so appending does not change the table. Each
    // entry already ends with its line break, which is why they are joined with an empty string.
    lines << line(4, QStringLiteral("Design format error structure: %1").arg(path));
    QCOMPARE(reader.errorString(), lines.join(QString()));
    QVERIFY(!tree.isUpdating());
    // A fresh tree is left as a reset leaves it: a root and one unnamed theme.
    QVERIFY(tree.hasRoot());
    QCOMPARE(tree.theme()->themeCount(), 1);
    QCOMPARE(tree.theme()->themeName(0), QString());
}

void tst_DesignReader::failedLoadKeepsTree()
{
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(reader.load(samplePath));
    // Theme 1 is chosen because a reset would go back to a different one. If a failed load rebuilt
    // the tree instead of preserving it, the index and the dark brush colour checked below would
    // give it away.
    tree.theme()->setCurrentThemeIndex(1);

    // Truncated in the middle of a group: the stream's error comes before every object line.
    QByteArray truncated = componentDocument("<Group><Children><Rect/>");
    // The tag is seven characters long, so the cut falls right after the complete rectangle. Group
    // and everything around it stay open, and the error is the early end of the stream, not a bad
    // element.
    truncated.truncate(truncated.indexOf("<Rect/>") + 7);
    const QString path = write(QStringLiteral("truncated.design"), truncated);
    QVERIFY(!reader.load(path));
    const QStringList lines = reader.errorString().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Four objects enclose the cut: Group, Component, Components and Root. A stream error and an
    // object error for each make eight lines, and the closing line is the ninth. The wording of
    // the stream error belongs to the parser, so only its prefix is compared.
    QCOMPARE(lines.size(), 9);
    QVERIFY(lines.at(0).startsWith(QLatin1String("Error: 7. XML Error - ")));
    QCOMPARE(lines.at(1), QStringLiteral("Error: 3. Can't read Object with name: Group"));
    QVERIFY(lines.at(2).startsWith(QLatin1String("Error: 7. ")));
    QCOMPARE(lines.last(), QStringLiteral("Error: 4. Design format error structure: %1").arg(path));

    // Nothing half-read stays: the sample is still there, theme choice included.
    QCOMPARE(tree.theme()->themeCount(), 2);
    QCOMPARE(tree.theme()->currentTheme(), 1);
    QCOMPARE(tree.theme()->colorResourceCount(), 3);
    QCOMPARE(tree.theme()->imageResourceCount(), 2);
    QCOMPARE(asObjectContainer(tree.artboards())->childCount(), 2);
    auto *button = firstComponent(tree);
    QCOMPARE(button->name(), QStringLiteral("Qt / PushButton"));
    QCOMPARE(button->currentStateIndex(), 2);
    QCOMPARE(asObjectContainer(tree.components())->childCount(), 1);
    QCOMPARE(createBrush(button->stateAt(0)->fill(), QSizeF(1, 1), &tree).color(), QColor(0x60, 0xcd, 0xff));

    // A later good load replaces everything.
    const QString small = write(QStringLiteral("small.design"), componentDocument("<Rect name=\"R\"/>"));
    QVERIFY(reader.load(small));
    QCOMPARE(asObjectContainer(tree.components())->childCount(), 1);
    QCOMPARE(asObjectContainer(tree.artboards())->childCount(), 0);
    // The sample had two themes and the small document names none, so a count of one shows that
    // the old theme data went away along with the objects.
    QCOMPARE(tree.theme()->themeCount(), 1);
}

void tst_DesignReader::reloadClearsErrors()
{
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    const QString bad = write(QStringLiteral("link.design"), componentDocument("<Link/>"));
    QVERIFY(!reader.load(bad));
    const QString first = reader.errorString();
    // The same reader is used on purpose: if messages piled up across loads, the second string
    // would hold the first one twice. The good load afterwards must leave no text at all.
    QVERIFY(!reader.load(bad));
    QCOMPARE(reader.errorString(), first);
    QVERIFY(reader.load(samplePath));
    QVERIFY(reader.errorString().isEmpty());
}

void tst_DesignReader::deepNesting_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("xml") << false;
    QTest::newRow("fast infoset") << true;
}

void tst_DesignReader::deepNesting()
{
    QFETCH(bool, fastInfoset);
    // Both rows are saved with the same .design name although one holds Fast Infoset, so the load
    // depends on the format being recognised from the content and not from the file name.
    const auto encoded = [&](const QByteArray &xml) { return fastInfoset ? toFastInfoset(xml) : xml; };
    QByteArray groups;
    QByteArray closing;
    // 100000 levels is far beyond the limit of 256 named in the message, so the reader has to give
    // up early instead of following the nesting down. The closing tags are identical, so they can
    // be collected in the same direction as the opening ones.
    for (int i = 0; i < 100000; ++i) {
        groups += "<Group><Children>";
        closing += "</Children></Group>";
    }
    const QString path = write(QStringLiteral("deep.design"), encoded(componentDocument(groups + closing)));
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    QVERIFY(!reader.load(path));
    // One line says why, at the object that went past the limit; no line per enclosing object.
    QCOMPARE(reader.errorString(),
             line(3, QStringLiteral("Can't read Object with name: Group - depth limit: objects nest deeper than "
                                    "256 levels"))
                     + line(4, QStringLiteral("Design format error structure: %1").arg(path)));
    // Refused on a fresh tree: what a reset leaves, one unnamed theme.
    QCOMPARE(tree.theme()->themeCount(), 1);
    // The objects read before the limit was reached must be gone as well, including the component
    // that encloses the groups.
    QCOMPARE(asObjectContainer(tree.components())->childCount(), 0);

    // A document nested within the limit reads.
    QByteArray fine;
    QByteArray close;
    for (int i = 0; i < 50; ++i) {
        fine += "<Group><Children>";
        close += "</Children></Group>";
    }
    // Reading with the same reader shows that the depth count does not carry over from the refused
    // document. Fifty groups plus the few objects around them stay well below 256.
    QVERIFY(reader.load(write(QStringLiteral("fine.design"), encoded(componentDocument(fine + close)))));
}

void tst_DesignReader::hostileNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    // A real is decimal text with optional sign, fraction and exponent; anything else reads as 0.
    QTest::newRow("decimal") << QByteArray("-12.5") << -12.5;
    QTest::newRow("exponent") << QByteArray("2.5e1") << 25.0;
    QTest::newRow("blanks around") << QByteArray(" 7 ") << 7.0;
    QTest::newRow("fraction only") << QByteArray(".5") << 0.5;
    QTest::newRow("nan") << QByteArray("nan") << 0.0;
    QTest::newRow("NaN") << QByteArray("NaN") << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << 0.0;
    QTest::newRow("-inf") << QByteArray("-inf") << 0.0;
    QTest::newRow("infinity") << QByteArray("Infinity") << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x1p3") << 0.0;
    QTest::newRow("comma") << QByteArray("1,5") << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << 0.0;
    // Two kinds of large number are kept apart: 1e999 does not fit a double and reads as 0 like
    // other malformed text, while 1e308 does fit and is clamped to one million in the rows that
    // follow.
    QTest::newRow("beyond a double") << QByteArray("1e999") << 0.0;
    // Past the largest size a shape can take (one million units), clamped to it.
    QTest::newRow("1e308") << QByteArray("1e308") << 1e6;
    QTest::newRow("-3e9") << QByteArray("-3e9") << -1e6;
    QTest::newRow("largest size") << QByteArray("1000000") << 1e6;
}

void tst_DesignReader::hostileNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    // The same text goes into a position, a size and an opacity, and all three must give the same
    // value. Opacity therefore is not limited to the range 0 to 1 when read: a text of -12.5 comes
    // back as -12.5, and 1e308 as 1000000.
    const QByteArray xml = componentDocument("<Rect name=\"R\" left=\"" + text + "\" width=\"" + text
                                             + "\"><Appearance opacity=\"" + text + "\"/></Rect>");
    for (const bool fastInfoset : {false, true}) {
        const QString path = write(QStringLiteral("numbers.design"), fastInfoset ? toFastInfoset(xml) : xml);
        StyleObjectTree tree;
        StyleObjectReader reader(&tree);
        QVERIFY2(reader.load(path), qPrintable(reader.errorString()));
        auto *component = firstComponent(tree);
        auto *r = asStyleRect(component->stateAt(0)->childAt(0));
        QVERIFY(r);
        QCOMPARE(r->rect().left(), value);
        QCOMPARE(r->rect().width(), value);
        QCOMPARE(r->opacity(), value);
    }
}

void tst_DesignReader::hostileShapes_data()
{
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("ink");
    // Two billion is still below 2147483647, the largest signed 32-bit integer, so the number
    // itself can be read and it is the vertex limit that has to act. The warning must give the
    // count as written, not the limited one.
    QTest::newRow("two billion vertices")
            << QByteArray("<Polygon name=\"P\" width=\"30\" height=\"30\" verticeCount=\"2000000000\">"
                          "<Appearance><Fill fillType=\"solid\" color=\"#ff000000\"/></Appearance></Polygon>")
            << QStringLiteral("StyleObjectReader::readPolygon: 2000000000 vertices limited to 1024") << true;
    QTest::newRow("two hundred million vertices")
            << QByteArray("<Polygon name=\"P\" width=\"30\" height=\"30\" verticeCount=\"200000000\">"
                          "<Appearance><Fill fillType=\"solid\" color=\"#ff000000\"/></Appearance></Polygon>")
            << QStringLiteral("StyleObjectReader::readPolygon: 200000000 vertices limited to 1024") << true;
}

void tst_DesignReader::hostileShapes()
{
    QFETCH(QByteArray, shape);
    QFETCH(QString, warning);
    QFETCH(bool, ink);
    const QByteArray xml = componentDocument(shape);
    for (const bool fastInfoset : {false, true}) {
        const QString path = write(QStringLiteral("shapes.design"), fastInfoset ? toFastInfoset(xml) : xml);
        StyleObjectTree tree;
        StyleObjectReader reader(&tree);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY2(reader.load(path), qPrintable(reader.errorString()));
        // warned() must agree with the log: true if and only if the row expects a warning,
        // although the load itself succeeds.
        QCOMPARE(reader.warned(), !warning.isEmpty());
        auto *component = firstComponent(tree);
        // The first paint ends and draws the shape.
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        StyleObjectPainter painter(&tree);
        painter.paint(&p, component, QRegion(0, 0, 64, 64));
        p.end();
        // With 1024 vertices in a box of 30 by 30 the polygon is close to a circle around (15,
        // 15). Pixel (10, 10) lies about 7 units from that centre, well within the radius of 15,
        // so it must be solid black on the white background.
        if (ink)
            QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
    }
}

void tst_DesignReader::damagedFastInfoset()
{
    const QByteArray fi = toFastInfoset(readFile(samplePath));
    // Checks the encoder's output before damaging it: an empty or foreign result would make the
    // loops below run on nothing or test the wrong refusal.
    QVERIFY(fi.startsWith(QByteArray::fromHex("E0000001")));
    StyleObjectTree tree;
    StyleObjectReader reader(&tree);
    // Cut at many places and flip many bytes: every load ends, good or bad, and a failure says so.
    for (int cut = 4; cut < fi.size(); cut += qMax(1, fi.size() / 97)) {
        const QString path = write(QStringLiteral("cut.designq"), fi.left(cut));
        QVERIFY(!reader.load(path));
        QVERIFY(reader.errorString().endsWith(
                line(4, QStringLiteral("Design format error structure: %1").arg(path))));
    }
    // A refused document leaves the tree as the last good load left it.
    StyleObjectTree reference;
    StyleObjectReader referenceReader(&reference);
    QVERIFY(referenceReader.load(samplePath));
    for (int at = 4; at < fi.size(); at += qMax(1, fi.size() / 131)) {
        // Reloading the sample on every pass gives the comparison below a known starting point,
        // because the pass before may have ended with a damaged document that loaded.
        QVERIFY(reader.load(samplePath));
        QByteArray flipped = fi;
        // An exclusive or with a non-zero value changes the byte whatever it was: 0x00 becomes
        // 0x5A and 0x5A becomes 0x00. The change is made on a fresh copy, so one byte at a time is
        // damaged.
        flipped[at] = char(flipped.at(at) ^ 0x5A);
        const QString path = write(QStringLiteral("flip.designq"), flipped);
        // Some changes still give a readable document, for instance a different letter in a name.
        // The tree then rightly differs from the reference, so it is not compared.
        if (reader.load(path))
            continue;
        QVERIFY(!reader.errorString().isEmpty());
        QString where;
        // The message starts with the offset of the changed byte, which is what is needed to
        // repeat a single failing case, followed by the object that differs.
        QVERIFY2(sameTree(tree.root(), reference.root(), &where), qPrintable(QString::number(at) + QLatin1Char(' ') + where));
        QCOMPARE(tree.theme()->themeCount(), reference.theme()->themeCount());
        QCOMPARE(tree.theme()->colorResourceCount(), reference.theme()->colorResourceCount());
        QCOMPARE(tree.theme()->fontResourceCount(), reference.theme()->fontResourceCount());
        QCOMPARE(tree.theme()->imageResourceCount(), reference.theme()->imageResourceCount());
        QCOMPARE(tree.theme()->currentTheme(), reference.theme()->currentTheme());
    }
}

// Provides main() with the application object that painting relies on. Because the Q_OBJECT class
// is declared in a source file, its generated moc code has to be included at the end, after the
// class definition.
QTEST_MAIN(tst_DesignReader)
#include "tst_design_reader.moc"
