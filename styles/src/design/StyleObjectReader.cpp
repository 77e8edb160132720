/*
 * Parses a design document, given by name or as an open device, into an IStyleObjectTree. The
 * device overload of load picks an XML or a Fast Infoset stream from the first bytes, takes a
 * snapshot of the tree, and lets readDocument reset and refill it; if that fails, the snapshot is
 * put back. Objects nest by recursion: readObject creates an object and passes it to its typed
 * reader, which comes back to readObject through readChildren. Readers start on the start element
 * and read its attributes before moving on, because the stream cannot go back; those that consume
 * an element leave the stream on its end. Error lines collect in m_errorText, from the innermost
 * failure outwards.
 */
#include "StyleObjectReader_p.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>

#include <cmath>
#include <QtGui/QImage>

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/XmlStreamReader.h>

#include "DesignValueNames_p.h"
#include "StyleObjectTree_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

// The error code is the index into the table, so the order of the entries has to follow the
// ErrorCode values. A code outside 1 to 7 gets entry 0.
const QString &errorTemplate(int code)
{
    static const QString templates[] = {
            QStringLiteral("Data invalid - %1"),
            QStringLiteral("File not found: %1"),
            QStringLiteral("Unknown file format: %1"),
            QStringLiteral("Can't read Object with name: %1"),
            QStringLiteral("Design format error structure: %1"),
            QStringLiteral("Unknown Object - Type: %1, Name: %2"),
            QStringLiteral("Zip file error structure: %1"),
            QStringLiteral("XML Error - %1"),
    };
    return templates[code >= 1 && code <= 7 ? code : 0];
}

// A real number of the design format: decimal text in the C locale with optional sign,
// fraction and exponent, surrounding white space allowed. Words such as "nan" or "inf",
// hexadecimal forms and values beyond a double do not parse; a parsed value is clamped to
// the largest size a design can hold, so no later sum or scale leaves the finite range.
double parseReal(QStringView text, bool *ok)
{
    *ok = false;
    // The scan below checks the whole syntax before the number is converted. For " 1.5e3 " it
    // counts two mantissa digits, then one exponent digit, ends at the last character and the
    // result is 1500. For "1,5" it stops at the comma and the text is refused.
    text = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digits = [&]() {
        const qsizetype from = i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i - from;
    };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Digits on both sides of the point count together, so ".5" has one and goes on, while "." or
    // "-" has none and is refused.
    qsizetype mantissa = digits();
    if (i < n && text[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        // An exponent mark needs at least one digit after it, so "2e" and "2e+" do not parse.
        if (digits() == 0)
            return 0.0;
    }
    if (i != n)
        return 0.0;
    bool parsed = false;
    const double v = QLocale::c().toDouble(text, &parsed);
    // Text such as "1e999" passes the scan but is too large for a double, and is refused here
    // instead of being clamped.
    if (!parsed || !std::isfinite(v))
        return 0.0;
    *ok = true;
    return qBound(-StyleObjectReader::MaximumMagnitude, v, StyleObjectReader::MaximumMagnitude);
}

// Attribute values of the design format.
struct Attributes
{
    // The list is copied, so readFill and readStroke can still ask for attributes of their own
    // element after the child elements have moved the stream on.
    explicit Attributes(const Stream *s) : list(s->attributes()) { }
    QXmlStreamAttributes list;

    bool has(const char *name) const { return list.hasAttribute(QLatin1String(name)); }
    QString text(const char *name) const { return list.value(QLatin1String(name)).toString(); }
    // The default stands in for a missing attribute only. One that is present but does not parse
    // gives 0: minimumWidth="abc" becomes 0, not the 0.001 passed as the default.
    double real(const char *name, double absent) const
    {
        if (!has(name))
            return absent;
        bool ok = false;
        return parseReal(list.value(QLatin1String(name)), &ok);
    }
    // Applies a real only when present and, where asked, only when it parses.
    bool realIfPresent(const char *name, double &out, bool needsNumber = false) const
    {
        if (!has(name))
            return false;
        bool ok = false;
        const double v = parseReal(list.value(QLatin1String(name)), &ok);
        // With needsNumber an unreadable value leaves out as it was; without it, out becomes 0 and
        // the call still answers true. In both modes a missing attribute leaves out alone, so
        // callers can pre-load it with a default.
        if (!ok && needsNumber)
            return false;
        out = ok ? v : 0.0;
        return true;
    }
    // Missing and unreadable numbers both come back as 0; callers that must tell a missing one
    // apart ask has() first.
    int integer(const char *name) const
    {
        bool ok = false;
        const int v = list.value(QLatin1String(name)).toInt(&ok);
        return ok ? v : 0;
    }
    // The comparison is exact, so "True" and "1" count as false, and so does a missing attribute.
    bool flag(const char *name) const { return list.value(QLatin1String(name)) == QLatin1String("true"); }
    // The mirror image of flag: a missing attribute and any text other than "false" count as true.
    bool flagDefaultTrue(const char *name) const { return list.value(QLatin1String(name)) != QLatin1String("false"); }
    // Text that is not a UUID, or a missing attribute, gives the null QUuid.
    QUuid uuid(const char *name) const { return QUuid(list.value(QLatin1String(name)).toString()); }
};

bool isNamed(const Stream *s, const char *name) { return s->name() == QLatin1String(name); }

// Text that names no colour gives an invalid QColor, not an error; readColor passes it on as it
// is.
QColor parseColor(QStringView text)
{
    return QColor::fromString(text);
}

} // namespace

StyleObjectReader::StyleObjectReader(IStyleObjectTree *tree) : m_tree(tree) { }

StyleObjectReader::~StyleObjectReader() = default;

QString StyleObjectReader::errorMessage(ErrorCode code, const QString &first, const QString &second)
{
    // QString::arg replaces the lowest marker left, so first takes %1 and second then takes %2.
    // For an unknown object with first "4" and second "Link" the template becomes "Unknown Object
    // - Type: 4, Name: Link". Templates without %2 ignore second.
    QString message = errorTemplate(code).arg(first);
    if (!second.isEmpty() && message.contains(QLatin1String("%2")))
        message = message.arg(second);
    return QStringLiteral("Error: %1. %2").arg(int(code)).arg(message) + QLatin1String("\r\n");
}

void StyleObjectReader::appendError(ErrorCode code, const QString &first, const QString &second)
{
    m_errorText += errorMessage(code, first, second);
}

// Looks at the first bytes with peek, which leaves the device position alone, so the stream
// created afterwards still starts at the first byte.
StyleObjectReader::Format StyleObjectReader::detectFormat(QIODevice *device)
{
    if (!device)
        return UnknownFormat;
    const QByteArray head4 = device->peek(4);
    if (head4.size() == 4 && head4 == QByteArray::fromHex("E0000001"))
        return FastInfosetFormat;
    // A zip archive is told apart here, but the device overload of load has no case for it and
    // reports it as an unknown file format.
    if (head4 == QByteArray::fromHex("504B0304"))
        return ZipFormat;
    // XML is recognised by its declaration alone. A document that starts directly with its root
    // element, or with white space, is an unknown format.
    if (device->peek(5) == QByteArrayLiteral("<?xml"))
        return XmlFormat;
    return UnknownFormat;
}

bool StyleObjectReader::load(const QString &fileName)
{
    // The error text starts afresh here. The device overload appends without clearing, so lines
    // from several direct calls to it add up.
    m_errorText.clear();
    m_warned = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        appendError(FileNotFound, fileName);
        return false;
    }
    return load(&file, fileName);
}

namespace {

// What a tree held before a load, so that a failed load can put it back.
class TreeSnapshot
{
public:
    // The theme is copied apart from the objects, because m_tree receives just the two object
    // lists. This has to run before readDocument, whose reset empties the tree.
    explicit TreeSnapshot(IStyleObjectTree *tree) : m_theme(nullptr)
    {
        m_theme = *tree->theme();
        const auto *concrete = dynamic_cast<const StyleObjectTree *>(tree);
        // Asking hasRoot() first avoids calling root() on a tree that has none yet. Another
        // implementation of IStyleObjectTree cannot be asked and is taken to have a root.
        m_hadRoot = !concrete || concrete->hasRoot();
        if (!m_hadRoot)
            return;
        copyLists(tree, &m_tree);
    }
    // The reset throws away whatever the failed load had built, so the old objects are not mixed
    // with half-read ones. A tree that had no root but did have themes still gets its theme back,
    // with no objects to copy.
    void restore(IStyleObjectTree *tree)
    {
        tree->reset();
        // A fresh tree stays as a reset leaves it: a root and its one unnamed theme.
        if (!m_hadRoot && m_theme.themeCount() == 0)
            return;
        copyLists(&m_tree, tree);
        *tree->theme() = m_theme;
    }

private:
    // Copies the contents of the lists directly under the root: type 2 goes to the components,
    // type 3 to the artboards. A list of another type gets a null target, which ends the inner
    // loop before its first step. The lists themselves are not copied, since the receiving tree
    // supplies its own.
    static void copyLists(IStyleObjectTree *from, IStyleObjectTree *to)
    {
        const IStyleObjectContainer *root = asObjectContainer(from->root());
        for (int i = 0; i < root->childCount(); ++i) {
            StyleObject *list = root->childAt(i);
            StyleObject *target = list->type() == 2 ? to->components() : list->type() == 3 ? to->artboards() : nullptr;
            const IStyleObjectContainer *children = asObjectContainer(list);
            for (int j = 0; target && children && j < children->childCount(); ++j)
                to->copyObject(children->childAt(j), target, -1, true, nullptr);
        }
    }

    StyleObjectTree m_tree;
    StyleObjectTheme m_theme;
    bool m_hadRoot = false;
};

} // namespace

// Errors found before the snapshot, an unreadable device or an unknown format, return with the
// tree untouched. After that point the old contents are held in the snapshot until the result is
// known. The device stays with the caller; the stream is created and deleted here.
bool StyleObjectReader::load(QIODevice *device, const QString &fileName)
{
    if (!device || !device->isReadable()) {
        appendError(FileNotFound, fileName);
        return false;
    }
    Stream *stream = nullptr;
    switch (detectFormat(device)) {
    case XmlFormat:
        stream = new XmlStreamReader(device);
        break;
    case FastInfosetFormat:
        stream = new FastInfosetStreamReader(device);
        break;
    default:
        appendError(UnknownFileFormat, fileName);
        return false;
    }
    TreeSnapshot snapshot(m_tree);
    // These belong to one load. A leftover m_tooDeep would make readObject keep back the depth
    // message and the other error lines of the next document.
    m_warned = false;
    m_depth = 0;
    m_tooDeep = false;
    const bool ok = readDocument(stream, m_tree);
    delete stream;
    if (!ok) {
        // This line comes after those the readers added, so the text ends with the file name while
        // the lines before it lead to the place of the failure.
        appendError(DesignFormatError, fileName);
        snapshot.restore(m_tree);
    }
    return ok;
}

bool StyleObjectReader::readDocument(Stream *s, IStyleObjectTree *tree)
{
    // There is no return between beginUpdate and endUpdate, so the two stay paired when reading
    // fails. Keep it so when adding checks.
    tree->beginUpdate();
    tree->reset();
    bool ok = s->readNextStartElement() && isNamed(s, "DesignDocument") && readDocumentContent(s, tree);
    // The token straight after the root element has to be the end of the document. Anything else
    // there fails the load, even when the objects themselves were read well.
    if (ok)
        ok = s->readNext() == QXmlStreamReader::EndDocument;
    tree->endUpdate();
    return ok;
}

// Sections may come in any order and unknown ones are skipped. A false from one of them stops the
// reading and fails the whole load, so one bad resource is enough to bring the old tree back.
bool StyleObjectReader::readDocumentContent(Stream *s, IStyleObjectTree *tree)
{
    while (s->readNextStartElement()) {
        bool ok = true;
        if (isNamed(s, "Themes"))
            ok = readThemes(s, tree->theme());
        else if (isNamed(s, "Resources"))
            ok = readResources(s, tree->theme());
        else if (isNamed(s, "Root"))
            ok = readObject(s, nullptr);
        else
            s->skipCurrentElement();
        if (!ok)
            return false;
    }
    // readNextStartElement answers false at the end of the element and also on a stream error, so
    // the error has to be asked for separately. The same check closes most reading loops below.
    return !s->hasError();
}

bool StyleObjectReader::readThemes(Stream *s, StyleObjectTheme *theme)
{
    theme->clear();
    while (s->readNextStartElement()) {
        if (isNamed(s, "Theme")) {
            theme->insertTheme(Attributes(s).text("name"));
            s->skipCurrentElement();
        } else if (isNamed(s, "Color")) {
            // The resize below uses the number of themes known so far, so Theme elements belong
            // before the Color and Font elements that depend on them. With two themes, a colour
            // with three values loses the third, and one with a single value gets a default
            // second.
            StyleColorResource resource;
            if (!readColorResource(s, resource))
                return false;
            // One value per theme, whatever the document gave.
            resource.values.resize(theme->themeCount());
            theme->insertColorResource(resource);
        } else if (isNamed(s, "Font")) {
            StyleFontResource resource;
            if (!readFontResource(s, resource))
                return false;
            resource.values.resize(theme->themeCount());
            theme->insertFontResource(resource);
        } else {
            s->skipCurrentElement();
        }
    }
    // Demands a real end element in addition to the absence of an error, so a document that breaks
    // off inside Themes is not taken for a finished one.
    return (s->tokenType() == QXmlStreamReader::EndElement) && !s->hasError();
}

bool StyleObjectReader::readColorResource(Stream *s, StyleColorResource &resource)
{
    const Attributes a(s);
    resource.uid = a.uuid("uid");
    resource.name = a.text("name");
    while (s->readNextStartElement()) {
        if (isNamed(s, "ColorValue")) {
            StyleColorValue value;
            if (!readColorValue(s, value))
                return false;
            resource.values.append(value);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readColorValue(Stream *s, StyleColorValue &value)
{
    // A value without the attribute counts as exclusive; only the text "false" turns it off.
    value.exclusive = Attributes(s).flagDefaultTrue("exclusive");
    while (s->readNextStartElement()) {
        if (isNamed(s, "Fill")) {
            if (!readFill(s, value.fill))
                return false;
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readFontResource(Stream *s, StyleFontResource &resource)
{
    const Attributes a(s);
    resource.uid = a.uuid("uid");
    resource.name = a.text("name");
    while (s->readNextStartElement()) {
        if (isNamed(s, "FontValue")) {
            StyleFontValue value;
            if (!readFontValue(s, value))
                return false;
            resource.values.append(value);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readFontValue(Stream *s, StyleFontValue &value)
{
    while (s->readNextStartElement()) {
        if (isNamed(s, "Fill")) {
            if (!readFill(s, value.fill))
                return false;
        } else if (isNamed(s, "Font")) {
            readFont(s, value.font);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readResources(Stream *s, StyleObjectTheme *theme)
{
    while (s->readNextStartElement()) {
        if (isNamed(s, "Resource")) {
            StyleImageResource resource;
            if (!readResource(s, resource))
                return false;
            theme->insertImageResource(resource);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

// Uses attributeValue instead of Attributes, because its QVariant can carry binary values as they
// are. All attributes are read before skipCurrentElement leaves the element.
bool StyleObjectReader::readResource(Stream *s, StyleImageResource &resource)
{
    const QString format = s->attributeValue(QStringLiteral("format")).toString();
    resource.uid = s->attributeValue(QStringLiteral("uid")).toUuid();
    // A variant that does not convert to a UUID directly gets a second chance as text. If that
    // fails too, the uid stays null and the resource is still accepted.
    if (resource.uid.isNull())
        resource.uid = QUuid(s->attributeValue(QStringLiteral("uid")).toString());
    resource.name = s->attributeValue(QStringLiteral("name")).toString();
    const QVariant content = s->attributeValue(QStringLiteral("content"));
    // Bytes are taken unchanged; running them through the Base64 decoder would damage them. Any
    // other type is read as Base64 text.
    if (content.typeId() == QMetaType::QByteArray)
        resource.data = content.toByteArray();
    else
        resource.data = QByteArray::fromBase64(content.toString().toLatin1());
    s->skipCurrentElement();
    // Media data is kept undecoded and may even be empty. Data of other formats has to load as an
    // image, otherwise the resource fails and the load with it.
    if (format == QLatin1String("Media")) {
        resource.format = 1;
        return true;
    }
    resource.format = 0;
    return !resource.data.isEmpty() && resource.image.loadFromData(resource.data);
}

bool StyleObjectReader::readName(Stream *s, StyleObject *object)
{
    object->setName(Attributes(s).text("name"));
    return true;
}

// Reads one object and, through its typed reader, everything below it. On success the stream
// stands on the object's end element, which is what the loop in readChildren needs to find the
// next sibling. On failure the position is undefined for the caller, which has to give up as well.
bool StyleObjectReader::readObject(Stream *s, StyleObject *parent)
{
    const QString name = s->name().toString();
    // Objects are created in m_tree, whatever tree was passed down from readDocument, so the two
    // have to be the same one, as they are in load.
    IStyleObjectTree *tree = m_tree;
    // The limit bounds the recursion. Root, Components and Artboards count as levels too, but a
    // component's State does not, because it is not read through readObject. With a limit of N,
    // the object at level N + 1 is refused.
    if (m_depth >= MaximumDepth) {
        // Reported once, here; the enclosing objects add no lines of their own.
        if (!m_tooDeep)
            appendError(CannotReadObject,
                        QStringLiteral("%1 - depth limit: objects nest deeper than %2 levels").arg(name).arg(MaximumDepth));
        m_tooDeep = true;
        return false;
    }
    // Each way out below this line has to lower the depth again, as the Link branch does for its
    // early return. A missed decrement would make siblings use up the limit as if they were
    // nested.
    ++m_depth;
    bool ok = false;
    bool known = true;
    StyleObject *created = nullptr;
    // Runs a typed reader with the object's layout locked, so that the many setters and added
    // children do not act on a half-read object. The lock is released on failure too. A null
    // object, when the tree could not create one, counts as a failed read.
    const auto run = [&](StyleObject *object, auto &&read) {
        if (!object)
            return false;
        created = object;
        object->lockLayout();
        const bool result = read(object);
        object->unlockLayout();
        return result;
    };
    // Root, Components and Artboards are objects the tree already owns, so nothing is created and
    // no layout is locked here.
    if (name == QLatin1String("Root")) {
        ok = readRoot(s, tree, tree->root());
    } else if (name == QLatin1String("Components")) {
        ok = readComponents(s, tree, tree->components());
    } else if (name == QLatin1String("Artboards")) {
        ok = readArtboards(s, tree, tree->artboards());
    } else if (name == QLatin1String("Artboard")) {
        // The parent is not passed on: an artboard's place is decided by createArtboard and not by
        // where its element stands.
        ok = run(tree->createArtboard(readObjectId()),
                 [&](StyleObject *o) { return readArtboard(s, tree, asStyleArtboard(o)); });
    } else if (name == QLatin1String("Link")) {
        // A Link is a known name that cannot be read. It is reported as type 4, while a name
        // nobody knows is reported as type 0 further down.
        --m_depth;
        appendError(UnknownObject, QString::number(4), name);
        return false;
    } else if (name == QLatin1String("Rect")) {
        ok = run(tree->createRect(readObjectId(), parent),
                 [&](StyleObject *o) { return readRect(s, tree, asStyleRect(o)); });
    } else if (name == QLatin1String("Line")) {
        ok = run(tree->createLine(readObjectId(), parent),
                 [&](StyleObject *o) { return readLine(s, tree, asStyleLine(o)); });
    } else if (name == QLatin1String("Ellipse") || name == QLatin1String("Circle")) {
        ok = run(tree->createEllipse(readObjectId(), parent),
                 [&](StyleObject *o) { return readEllipse(s, tree, asStyleEllipse(o)); });
    } else if (name == QLatin1String("Polygon")) {
        ok = run(tree->createPolygon(readObjectId(), parent),
                 [&](StyleObject *o) { return readPolygon(s, tree, asStylePolygon(o)); });
    } else if (name == QLatin1String("Path")) {
        ok = run(tree->createPath(readObjectId(), parent),
                 [&](StyleObject *o) { return readPath(s, tree, asStylePath(o)); });
    } else if (name == QLatin1String("Text")) {
        ok = run(tree->createText(readObjectId(), parent),
                 [&](StyleObject *o) { return readText(s, tree, asStyleText(o)); });
    } else if (name == QLatin1String("Group")) {
        ok = run(tree->createGroup(readObjectId(), parent),
                 [&](StyleObject *o) { return readGroup(s, tree, asStyleShapeContainer(o)); });
    } else if (name == QLatin1String("Compound")) {
        ok = run(tree->createCompound(readObjectId(), parent),
                 [&](StyleObject *o) { return readCompound(s, tree, asStyleCompound(o)); });
    } else if (name == QLatin1String("Grid")) {
        ok = run(tree->createGrid(readObjectId(), parent),
                 [&](StyleObject *o) { return readGrid(s, tree, asStyleGrid(o)); });
    } else if (name == QLatin1String("Mask")) {
        ok = run(tree->createMask(readObjectId(), parent),
                 [&](StyleObject *o) { return readMask(s, tree, asStyleMask(o)); });
    } else if (name == QLatin1String("Component")) {
        // The class is needed to create the component, so it is read here and not in
        // readComponent.
        const QUuid classId = Attributes(s).uuid("class");
        ok = run(tree->createComponent(readObjectId(), parent, classId),
                 [&](StyleObject *o) { return readComponent(s, tree, asStyleComponent(o)); });
    } else {
        known = false;
    }
    --m_depth;
    if (!known) {
        appendError(UnknownObject, QString::number(0), name);
        return false;
    }
    Q_UNUSED(created);
    if (ok) {
        // Most readers finish on the object's own end element and need no skip. readRoot,
        // readComponents and readArtboards stop on the end of Children, so for Root the name is
        // "Children" here and the skip moves on to the end of Root. Elements after Children in
        // those three are passed over that way.
        if (s->name() != name)
            s->skipCurrentElement();
        return true;
    }
    // A document nested too deeply has been reported where the limit was met.
    if (m_tooDeep)
        return false;
    // Each enclosing object runs through here as the recursion unwinds. A Rect that fails inside a
    // Group inside an Artboard gives the lines for Rect, Group and Artboard in that order, and a
    // stream error adds an XML line at each level.
    if (s->hasError())
        appendError(XmlError, s->errorString());
    appendError(CannotReadObject, name);
    return false;
}

// Applies the attributes that all shapes share and does not move the stream, so it has to be
// called before the children are read. Rotation and origin are left alone when absent;
// translation, margins and constraints are set each time, with zeros or defaults for what is
// missing.
bool StyleObjectReader::readShapeAttributes(Stream *s, StyleShape *shape)
{
    const Attributes a(s);
    double v = 0;
    if (a.realIfPresent("rotation", v))
        shape->setRotation(v);
    if (a.realIfPresent("cx", v))
        shape->setOriginX(v);
    if (a.realIfPresent("cy", v))
        shape->setOriginY(v);
    shape->setTranslation(QPointF(a.real("tx", 0), a.real("ty", 0)));
    if (a.has("visible"))
        shape->setVisible(a.flagDefaultTrue("visible"));
    if (a.has("scaleAlgorithmX"))
        shape->setScaleAlgorithmX(scaleAlgorithmFromName(a.text("scaleAlgorithmX")));
    if (a.has("scaleAlgorithmY"))
        shape->setScaleAlgorithmY(scaleAlgorithmFromName(a.text("scaleAlgorithmY")));
    const double cw = a.real("canonicalWidth", -1), ch = a.real("canonicalHeight", -1);
    const double cl = a.real("canonicalLeft", 0), cr = a.real("canonicalRight", 0);
    const double ct = a.real("canonicalTop", 0), cb = a.real("canonicalBottom", 0);
    // qFuzzyCompare has no tolerance at 0, so both sides are moved up by 1. A left value of 1e-13
    // then counts as 0, and 0.001 does not. Against -1 both sides become 0, so only -1 itself
    // passes as not given.
    const auto same = [](double x, double y) { return qFuzzyCompare(1.0 + x, 1.0 + y); };
    // One value that differs is enough to pass all six. With just canonicalLeft="5" the call gets
    // -1, -1, 5, 0, 0, 0.
    if (!same(cw, -1) || !same(ch, -1) || !same(cl, 0) || !same(cr, 0) || !same(ct, 0) || !same(cb, 0))
        shape->setCanonicalGeometry(cw, ch, cl, cr, ct, cb);
    // The defaults double as the mark for no limit given. A single side is enough to set the pair:
    // minimumHeight="10" alone gives 0.001 by 10.
    const QSizeF minimum(a.real("minimumWidth", 0.001), a.real("minimumHeight", 0.001));
    if (!fuzzyEqual(minimum, QSizeF(0.001, 0.001)))
        shape->setMinimumSize(minimum);
    const QSizeF maximum(a.real("maximumWidth", 1000000), a.real("maximumHeight", 1000000));
    if (!fuzzyEqual(maximum, QSizeF(1000000, 1000000)))
        shape->setMaximumSize(maximum);
    QMarginsF margins;
    readMargins(s, margins);
    shape->setMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    StyleConstraints constraints;
    readConstraints(s, constraints);
    shape->setConstraints(constraints);
    return !s->hasError();
}

// Applies opacity and composition from the start element, then the children in document order; a
// repeated Fill or Stroke replaces the one before. A broken fill fails the whole object, while a
// broken fill inside a stroke or an effect is passed over.
bool StyleObjectReader::readAppearance(Stream *s, IStyleShapeAppearance *appearance)
{
    if (!appearance)
        return false;
    const Attributes a(s);
    double opacity = 0;
    if (a.realIfPresent("opacity", opacity))
        appearance->setOpacity(opacity);
    if (a.has("composition"))
        appearance->setComposition(a.integer("composition"));
    while (s->readNextStartElement()) {
        if (isNamed(s, "Fill")) {
            StyleFill fill;
            if (!readFill(s, fill))
                return false;
            appearance->setFill(fill);
        } else if (isNamed(s, "Stroke")) {
            StyleStroke stroke;
            readStroke(s, stroke);
            appearance->setStroke(stroke);
        } else if (isNamed(s, "Effects")) {
            // The local list owns the shadows that readEffects allocates with new. They are
            // released right after setEffects, so nothing may hold on to these pointers later.
            StyleEffects effects;
            readEffects(s, effects);
            appearance->setEffects(effects);
            deleteEffects(effects);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readCorners(Stream *s, IStyleRoundedShape *rounded)
{
    if (!rounded)
        return false;
    const Attributes a(s);
    // The radii go in the order top left, top right, bottom left, bottom right, row by row and not
    // around the corners.
    rounded->setRadii({a.real("radiusTopLeft", 0), a.real("radiusTopRight", 0), a.real("radiusBottomLeft", 0),
                       a.real("radiusBottomRight", 0)});
    rounded->setBorders(QMarginsF(a.real("borderLeft", 0), a.real("borderTop", 0), a.real("borderRight", 0),
                                  a.real("borderBottom", 0)));
    return !s->hasError();
}

bool StyleObjectReader::readFrameAttributes(Stream *s, IStyleFrame *frame)
{
    if (!frame)
        return false;
    const Attributes a(s);
    frame->setClipping(a.flag("clipping"));
    frame->setAspectRatio(a.flag("aspectRatio"));
    // One side is enough to make the size fixed; the other becomes -1. width="200" alone gives 200
    // by -1. With neither attribute the frame's size is not touched.
    if (a.has("width") || a.has("height")) {
        frame->setFixedSize(true);
        frame->setSize(QSizeF(a.real("width", -1), a.real("height", -1)));
    }
    if (a.has("contentAlignment"))
        frame->setContentAlignment(contentAlignmentFromName(a.text("contentAlignment")));
    QMarginsF paddings;
    const bool ok = readPaddings(s, paddings);
    frame->setPaddings(paddings.left(), paddings.top(), paddings.right(), paddings.bottom());
    return ok;
}

// Handles one child element for groups and masks. Unknown elements are skipped and count as read,
// so extra elements in a container do not fail the document.
bool StyleObjectReader::readContainerChild(Stream *s, IStyleObjectTree *tree, StyleShapeContainer *container)
{
    if (isNamed(s, "Appearance"))
        return readAppearance(s, container);
    if (isNamed(s, "Children"))
        return readChildren(s, tree, QStringLiteral("Children"), container);
    s->skipCurrentElement();
    return true;
}

// Geometry, flags, name and corners all come from attributes of the Rect element, so they are done
// before the loop moves to its children. Appearance is the one child that is used.
bool StyleObjectReader::readRect(Stream *s, IStyleObjectTree *, StyleRect *rect)
{
    QRectF r;
    if (!readRectGeometry(s, r))
        return false;
    rect->setRect(r);
    rect->setProportional(Attributes(s).flag("proportional"));
    if (!readName(s, rect) || !readShapeAttributes(s, rect) || !readCorners(s, rect))
        return false;
    while (s->readNextStartElement()) {
        if (isNamed(s, "Appearance")) {
            if (!readAppearance(s, rect))
                return false;
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readLine(Stream *s, IStyleObjectTree *, StyleLine *line)
{
    if (!readName(s, line) || !readShapeAttributes(s, line))
        return false;
    while (s->readNextStartElement()) {
        QPointF p;
        if (isNamed(s, "Appearance")) {
            if (!readAppearance(s, line))
                return false;
        } else if (isNamed(s, "P1")) {
            readPoint(s, QStringLiteral("P1"), p);
            line->setP1(p);
        } else if (isNamed(s, "P2")) {
            readPoint(s, QStringLiteral("P2"), p);
            line->setP2(p);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

// Center and Radius are child elements with x and y, so the radius has a value for each axis. If
// one of them is missing, the ellipse keeps what it was created with.
bool StyleObjectReader::readEllipse(Stream *s, IStyleObjectTree *, StyleEllipse *ellipse)
{
    if (!readName(s, ellipse))
        return false;
    ellipse->setProportional(Attributes(s).flag("proportional"));
    if (!readShapeAttributes(s, ellipse))
        return false;
    while (s->readNextStartElement()) {
        QPointF p;
        if (isNamed(s, "Appearance")) {
            if (!readAppearance(s, ellipse))
                return false;
        } else if (isNamed(s, "Center")) {
            readPoint(s, QStringLiteral("Center"), p);
            ellipse->initCenter(p);
        } else if (isNamed(s, "Radius")) {
            readPoint(s, QStringLiteral("Radius"), p);
            ellipse->initRadius(p);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readPolygon(Stream *s, IStyleObjectTree *, StylePolygon *polygon)
{
    const Attributes a(s);
    polygon->setPolygonSize(QSizeF(a.real("width", 0), a.real("height", 0)));
    if (a.has("verticeCount")) {
        const int count = a.integer("verticeCount");
        // The file could ask for any number of corners, so the count is cut to MaximumVertices.
        // This is a warning and not a failure: the load goes on and m_warned records that the
        // result differs from the file.
        if (count > MaximumVertices) {
            qWarning("StyleObjectReader::readPolygon: %d vertices limited to %d", count, MaximumVertices);
            m_warned = true;
        }
        polygon->setVertexCount(qMin(count, int(MaximumVertices)));
    }
    double v = 0;
    if (a.realIfPresent("cornerRadius", v))
        polygon->setCornerRadius(v);
    if (a.realIfPresent("innerRatio", v))
        polygon->setInnerRatio(v);
    if (a.realIfPresent("angle", v))
        polygon->setAngle(v);
    if (a.has("proportional"))
        polygon->setProportional(a.flag("proportional"));
    if (!readName(s, polygon) || !readShapeAttributes(s, polygon))
        return false;
    while (s->readNextStartElement()) {
        if (isNamed(s, "Appearance")) {
            if (!readAppearance(s, polygon))
                return false;
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readPath(Stream *s, IStyleObjectTree *, StylePath *path)
{
    if (!readName(s, path) || !readShapeAttributes(s, path))
        return false;
    while (s->readNextStartElement()) {
        if (isNamed(s, "Appearance")) {
            if (!readAppearance(s, path))
                return false;
        } else if (isNamed(s, "Parts")) {
            StylePathParts parts;
            // The count is a hint from the file: never trusted for a large allocation.
            parts.reserve(qBound(0, Attributes(s).integer("count"), int(MaximumReservedParts)));
            while (s->readNextStartElement()) {
                StylePathPart part;
                // Parts is strict: an element that is not a Part fails the path, because leaving
                // out a piece would change the outline. The path receives its parts in one call,
                // once the list is complete.
                if (!isNamed(s, "Part") || !readPathPart(s, part))
                    return false;
                parts.append(part);
            }
            path->setParts(parts);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readPathPart(Stream *s, StylePathPart &part)
{
    const Attributes a(s);
    // The kind is stored in one byte, so the values behind pathPartKindFromName have to stay
    // within 0 to 255.
    part.kind = quint8(pathPartKindFromName(a.text("type")));
    part.point = QPointF(a.real("x", 0), a.real("y", 0));
    s->skipCurrentElement();
    return true;
}

// Child elements are applied in the order of the document. Only RawText, Blocks and Appearance can
// fail the text; Font, Attributes and Frame fall back to defaults for what they cannot read.
bool StyleObjectReader::readText(Stream *s, IStyleObjectTree *, StyleText *text)
{
    if (!readName(s, text) || !readShapeAttributes(s, text))
        return false;
    while (s->readNextStartElement()) {
        if (isNamed(s, "Appearance")) {
            if (!readAppearance(s, text))
                return false;
        } else if (isNamed(s, "RawText")) {
            QString raw;
            if (!readStringElement(s, QStringLiteral("RawText"), raw))
                return false;
            text->setText(raw);
        } else if (isNamed(s, "Font")) {
            StyleFont font;
            readFont(s, font);
            text->setFont(font);
        } else if (isNamed(s, "Attributes")) {
            StyleTextAttributes attributes;
            readTextAttributes(s, attributes);
            text->setAttributes(attributes);
        } else if (isNamed(s, "Frame")) {
            StyleTextFrame frame;
            readTextFrame(s, frame);
            text->setTextFrame(frame);
        } else if (isNamed(s, "Blocks")) {
            QList<StyleTextBlock> blocks;
            if (!readTextBlocks(s, blocks))
                return false;
            text->setBlocks(blocks);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

// Reads the objects inside the current element and adds them to parent. The element's name is
// passed in because masks use this for Clip as well as for Children. An unknown element in here is
// an error from readObject and is not skipped.
bool StyleObjectReader::readChildren(Stream *s, IStyleObjectTree *, const QString &name, StyleObject *parent)
{
    if (s->name() != name)
        return false;
    while (s->readNextStartElement()) {
        if (!readObject(s, parent))
            return false;
    }
    // The loop also ends on a stream error; only a real end element counts as success.
    return (s->tokenType() == QXmlStreamReader::EndElement);
}

namespace {
// Steps from a list element to its first child, which has to be Children. A list element with no
// child at all therefore fails, while one with an empty Children element is fine.
bool enterChildren(Stream *s, const char *name)
{
    return isNamed(s, name) && s->readNextStartElement() && isNamed(s, "Children");
}
} // namespace

bool StyleObjectReader::readRoot(Stream *s, IStyleObjectTree *tree, StyleObject *root)
{
    return enterChildren(s, "Root") && readChildren(s, tree, QStringLiteral("Children"), root);
}

bool StyleObjectReader::readComponents(Stream *s, IStyleObjectTree *tree, StyleObject *components)
{
    return enterChildren(s, "Components") && readChildren(s, tree, QStringLiteral("Children"), components);
}

bool StyleObjectReader::readArtboards(Stream *s, IStyleObjectTree *tree, StyleObject *artboards)
{
    return enterChildren(s, "Artboards") && readChildren(s, tree, QStringLiteral("Children"), artboards);
}

bool StyleObjectReader::readArtboard(Stream *s, IStyleObjectTree *tree, StyleArtboard *artboard)
{
    // The flag is read before readGroup, which moves the stream past the start element. The same
    // holds for the operation in readCompound and the sizes in readGrid.
    if (Attributes(s).flag("workspace"))
        artboard->setWorkspace(true);
    return readGroup(s, tree, artboard);
}

bool StyleObjectReader::readCompound(Stream *s, IStyleObjectTree *tree, StyleCompound *compound)
{
    compound->setOperation(compoundOperationFromName(Attributes(s).text("type")));
    return readGroup(s, tree, compound);
}

bool StyleObjectReader::readGrid(Stream *s, IStyleObjectTree *tree, StyleGrid *grid)
{
    const Attributes a(s);
    grid->initGridSize(QSizeF(a.real("gridWidth", 0), a.real("gridHeight", 0)));
    // Starts from the grid's own padding, so that giving one direction leaves the other as it was.
    double x = grid->paddingX(), y = grid->paddingY();
    a.realIfPresent("gridPaddingX", x);
    a.realIfPresent("gridPaddingY", y);
    grid->initPadding(x, y);
    return readGroup(s, tree, grid);
}

// Reads plain groups and also the shared part of artboards, compounds and grids. All four
// attribute readers work on the same start element, so they have to run before the loop.
bool StyleObjectReader::readGroup(Stream *s, IStyleObjectTree *tree, StyleShapeContainer *group)
{
    if (!readName(s, group) || !readFrameAttributes(s, group) || !readShapeAttributes(s, group)
        || !readCorners(s, group))
        return false;
    while (s->readNextStartElement()) {
        if (!readContainerChild(s, tree, group))
            return false;
    }
    return !s->hasError();
}

bool StyleObjectReader::readMask(Stream *s, IStyleObjectTree *tree, StyleMask *mask)
{
    if (!readName(s, mask) || !readFrameAttributes(s, mask) || !readShapeAttributes(s, mask) || !readCorners(s, mask))
        return false;
    while (s->readNextStartElement()) {
        if (isNamed(s, "Clip")) {
            if (!readChildren(s, tree, QStringLiteral("Clip"), mask))
                return false;
            // Clip objects are ordinary children of the mask, told apart only by being the first
            // clipCount of them. With 2 objects in Clip and then 3 in Children, the count is 2 of
            // 5. This relies on Clip coming before Children, since objects already added would be
            // counted too.
            mask->setClipCount(mask->childCount());
        } else if (!readContainerChild(s, tree, mask)) {
            return false;
        }
    }
    return !s->hasError();
}

// Unlike the containers, a component has no frame, corners or appearance of its own here; those
// are read for each of its states.
bool StyleObjectReader::readComponent(Stream *s, IStyleObjectTree *tree, StyleComponent *component)
{
    const Attributes a(s);
    component->setKind(a.integer("kind"));
    component->setPublished(a.flag("published"));
    if (!readName(s, component) || !readShapeAttributes(s, component))
        return false;
    while (s->readNextStartElement()) {
        if (isNamed(s, "States")) {
            while (s->readNextStartElement()) {
                // States are not created through readObject, so the layout lock that its helper
                // gives to other objects is repeated here, with the same release on failure.
                StyleComponentState *state = component->createState(readObjectId());
                if (!state)
                    return false;
                state->lockLayout();
                const bool ok = readState(s, tree, component, state);
                state->unlockLayout();
                if (!ok)
                    return false;
            }
        } else if (isNamed(s, "Metainfo")) {
            readMetainfo(s, component);
        } else {
            s->skipCurrentElement();
        }
    }
    return true;
}

// Reads a state like a group but without the shape attributes, so rotation, translation, margins
// and constraints on a State element have no effect.
bool StyleObjectReader::readState(Stream *s, IStyleObjectTree *tree, StyleComponent *component,
                                  StyleComponentState *state)
{
    if (!isNamed(s, "State"))
        return false;
    const bool active = Attributes(s).flag("active");
    if (!readName(s, state) || !readFrameAttributes(s, state) || !readCorners(s, state))
        return false;
    while (s->readNextStartElement()) {
        bool ok = true;
        if (isNamed(s, "Appearance"))
            ok = readAppearance(s, state);
        else if (isNamed(s, "Children"))
            ok = readChildren(s, tree, QStringLiteral("Children"), state);
        else
            s->skipCurrentElement();
        if (!ok)
            return false;
    }
    // The state becomes current only after its contents have been read without failure, so the
    // component does not switch to a half-filled one. If several are marked active, the last one
    // wins.
    if (active)
        component->setCurrentStateObject(state);
    return !s->hasError();
}

bool StyleObjectReader::readMetainfo(Stream *s, StyleComponent *)
{
    s->skipCurrentElement();
    return true;
}

// Like readPaddings, readConstraints and readRectGeometry, this only looks at attributes and
// leaves the stream on the start element, so several of them can follow one another.
bool StyleObjectReader::readMargins(Stream *s, QMarginsF &margins)
{
    const Attributes a(s);
    margins = QMarginsF(a.real("marginLeft", 0), a.real("marginTop", 0), a.real("marginRight", 0),
                        a.real("marginBottom", 0));
    return true;
}

bool StyleObjectReader::readPaddings(Stream *s, QMarginsF &paddings)
{
    const Attributes a(s);
    paddings = QMarginsF(a.real("paddingLeft", 0), a.real("paddingTop", 0), a.real("paddingRight", 0),
                         a.real("paddingBottom", 0));
    return !s->hasError();
}

bool StyleObjectReader::readConstraints(Stream *s, StyleConstraints &constraints)
{
    const Attributes a(s);
    constraints = StyleConstraints(constraintAlignFromName(a.text("constraintAlign")), a.flag("constraintWidth"),
                                   a.flag("constraintHeight"), a.flag("constraintLeft"), a.flag("constraintTop"),
                                   a.flag("constraintRight"), a.flag("constraintBottom"),
                                   a.real("verticalSpacing", 0), a.real("horizontalSpacing", 0));
    return true;
}

// Fills in the parts of an existing fill in place. Without a color attribute the old colour stays,
// but type, transparency and opacity are set each time. On failure the stream still ends on this
// fill's end element, which readStroke and readEffects rely on when they ignore the failure and
// continue.
bool StyleObjectReader::readFill(Stream *s, StyleFill &fill)
{
    if (!isNamed(s, "Fill"))
        return false;
    const Attributes a(s);
    readColorLink(a.list, fill.colorLink);
    readColor(a.list, QStringLiteral("color"), fill.color());
    bool ok = true;
    // The test of ok comes first, so after a failed gradient the stream is not moved to another
    // element before the skip below.
    while (ok && s->readNextStartElement()) {
        if (isNamed(s, "Texture"))
            readTexture(s, fill.texture());
        else if (isNamed(s, "Gradient"))
            ok = readGradient(s, fill.gradient());
        else
            s->skipCurrentElement();
    }
    if (!ok) {
        // Leave the stream at the end of this fill.
        s->skipCurrentElement();
        return false;
    }
    // The type comes from the attribute and not from the children, so a fill may hold a gradient
    // and still be of another type. The copied attributes are still valid here, although the
    // stream has passed the children.
    fill.fillType = fillTypeFromName(a.text("fillType"));
    fill.transparent = a.flag("transparent");
    fill.opacity = a.real("opacity", 1.0);
    return !s->hasError();
}

bool StyleObjectReader::readTexture(Stream *s, StyleTexture &texture)
{
    const Attributes a(s);
    texture.uid = a.uuid("uid");
    texture.width = a.real("width", 0);
    texture.height = a.real("height", 0);
    // Attribute names are case-sensitive. This one starts with a capital, like Type on Effect and
    // Align on the text attributes.
    texture.scaleBehavior = scaleBehaviorFromName(a.text("ScaleBehavior"));
    s->skipCurrentElement();
    return true;
}

// Points, radius and angle that are not given keep the values the gradient had. Stops are appended
// in document order, without sorting or checking their offsets.
bool StyleObjectReader::readGradient(Stream *s, StyleGradient &gradient)
{
    const Attributes a(s);
    gradient.units = gradientUnitsFromName(a.text("units"));
    gradient.type = gradientTypeFromName(a.text("type"));
    a.realIfPresent("r", gradient.radius);
    a.realIfPresent("a", gradient.angle);
    while (s->readNextStartElement()) {
        if (isNamed(s, "P1")) {
            readPoint(s, QStringLiteral("P1"), gradient.p1);
        } else if (isNamed(s, "P2")) {
            readPoint(s, QStringLiteral("P2"), gradient.p2);
        } else if (isNamed(s, "Center")) {
            readPoint(s, QStringLiteral("Center"), gradient.center);
        } else if (isNamed(s, "Focal")) {
            readPoint(s, QStringLiteral("Focal"), gradient.focal);
        } else if (isNamed(s, "Stop")) {
            const Attributes stop(s);
            StyleGradientStop gs;
            gs.offset = stop.real("offset", 0);
            const bool hasColor = readColor(stop.list, QStringLiteral("color"), gs.color);
            s->skipCurrentElement();
            // A stop needs a color attribute, though its text may be unreadable. The skip above
            // ended the Stop, and the one here ends the Gradient; the skip in readFill then ends
            // the Fill. Each level thus closes its own element before reporting the failure.
            if (!hasColor) {
                s->skipCurrentElement();
                return false;
            }
            gradient.stops.append(gs);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readStroke(Stream *s, StyleStroke &stroke)
{
    const Attributes a(s);
    stroke.style = strokeStyleFromName(a.text("style"));
    stroke.cap = strokeCapFromName(a.text("cap"));
    stroke.join = strokeJoinFromName(a.text("join"));
    stroke.alignType = strokeAlignFromName(a.text("alignType"));
    stroke.width = a.real("width", 0);
    stroke.miterLimit = a.real("miterLimit", 0);
    // Only the first child is looked at. After readFill the stream is on the end of Fill, and the
    // last skip takes it to the end of Stroke, past any further children. An element without
    // children is already at its end, so no skip may follow in that case.
    if (s->readNextStartElement()) {
        StyleFill fill;
        if (isNamed(s, "Fill")) {
            if (readFill(s, fill))
                stroke.fill = fill;
        } else {
            s->skipCurrentElement();
        }
        s->skipCurrentElement();
    }
    // This has to come after the fill was assigned, because the stroke's own attribute replaces
    // the transparency read with the Fill.
    stroke.fill.transparent = a.flag("transparent");
    return true;
}

// Collects drop shadows and skips other effects. The shadows are allocated here and the caller has
// to release them. The result is true even when a fill is broken; such a shadow keeps its default
// fill.
bool StyleObjectReader::readEffects(Stream *s, StyleEffects &effects)
{
    while (s->readNextStartElement()) {
        if (!isNamed(s, "Effect") || effectTypeFromName(Attributes(s).text("Type")) != EffectDropShadow) {
            s->skipCurrentElement();
            continue;
        }
        auto *shadow = new StyleShapeShadow;
        effects.append(shadow);
        const Attributes a(s);
        a.realIfPresent("blurRadius", shadow->blurRadius);
        // The offsets count only as a pair. If one is missing, the other is ignored and the shadow
        // keeps both of its defaults.
        if (a.has("offsetX") && a.has("offsetY")) {
            shadow->offsetX = a.real("offsetX", 0);
            shadow->offsetY = a.real("offsetY", 4);
        }
        if (s->readNextStartElement()) {
            StyleFill fill;
            if (isNamed(s, "Fill")) {
                if (readFill(s, fill))
                    shadow->fill = fill;
            } else {
                s->skipCurrentElement();
            }
            // The same step as in readStroke: from the end of the first child to the end of
            // Effect, so that the loop finds the next effect.
            s->skipCurrentElement();
        }
    }
    return true;
}

// Changes only what the element gives, so defaults in the font passed in survive.
bool StyleObjectReader::readFont(Stream *s, StyleFont &font)
{
    const Attributes a(s);
    if (a.has("postscriptName"))
        font.postscriptName = a.text("postscriptName");
    if (a.has("family"))
        font.family = a.text("family");
    if (a.has("weight"))
        font.weight = fontWeightFromName(a.text("weight"));
    if (a.has("style"))
        font.style = quint8(fontStyleFromName(a.text("style")));
    // Asks for a real number, so size="abc" keeps the present size; the plain form would have set
    // it to 0.
    a.realIfPresent("size", font.size, true);
    a.realIfPresent("letterSpacing", font.letterSpacing, true);
    a.realIfPresent("charSpacing", font.charSpacing, true);
    a.realIfPresent("lineSpacing", font.lineSpacing, true);
    if (a.has("underline"))
        font.underline = a.flag("underline");
    if (a.has("strikeThrough"))
        font.strikeThrough = a.flag("strikeThrough");
    if (a.has("capitalization") && !a.text("capitalization").isEmpty())
        font.capitalization = quint8(fontCapitalizationFromName(a.text("capitalization")));
    s->skipCurrentElement();
    return true;
}

bool StyleObjectReader::readColorLink(const QXmlStreamAttributes &attributes, QUuid &id)
{
    if (!attributes.hasAttribute(QLatin1String("colorLink")))
        return false;
    id = QUuid(attributes.value(QLatin1String("colorLink")).toString());
    return true;
}

bool StyleObjectReader::readTextAttributes(Stream *s, StyleTextAttributes &attributes)
{
    const Attributes a(s);
    a.realIfPresent("lineHeight", attributes.lineHeight);
    a.realIfPresent("afterSpacing", attributes.afterSpacing);
    if (a.has("Align"))
        attributes.align = textAlignmentFromName(a.text("Align"));
    s->skipCurrentElement();
    return true;
}

// Width and height are set to 0 when absent, whereas the kind keeps its old value.
bool StyleObjectReader::readTextFrame(Stream *s, StyleTextFrame &frame)
{
    const Attributes a(s);
    if (a.has("type"))
        frame.kind = quint8(textFrameKindFromName(a.text("type")));
    frame.width = a.real("width", 0);
    frame.height = a.real("height", 0);
    s->skipCurrentElement();
    return true;
}

// As strict as the parts of a path: an element other than Block fails the list, and with it the
// text.
bool StyleObjectReader::readTextBlocks(Stream *s, QList<StyleTextBlock> &blocks)
{
    while (s->readNextStartElement()) {
        StyleTextBlock block;
        if (!isNamed(s, "Block") || !readTextBlock(s, block))
            return false;
        blocks.append(block);
    }
    return !s->hasError();
}

// Position and length are taken as they stand in the file; missing ones are 0. A bad fill fails
// the block, but a bad stroke or font does not.
bool StyleObjectReader::readTextBlock(Stream *s, StyleTextBlock &block)
{
    const Attributes a(s);
    block.pos = a.integer("pos");
    block.len = a.integer("len");
    while (s->readNextStartElement()) {
        if (isNamed(s, "Fill")) {
            if (!readFill(s, block.fill))
                return false;
        } else if (isNamed(s, "Stroke")) {
            readStroke(s, block.stroke);
        } else if (isNamed(s, "Font")) {
            readFont(s, block.font);
        } else {
            s->skipCurrentElement();
        }
    }
    return !s->hasError();
}

bool StyleObjectReader::readRectGeometry(Stream *s, QRectF &rect)
{
    const Attributes a(s);
    rect = QRectF(a.real("left", 0), a.real("top", 0), a.real("width", 0), a.real("height", 0));
    return true;
}

// Checks the name, reads x and y with 0 for a missing one, and moves to the end of the element. On
// a wrong name neither the point nor the stream is changed.
bool StyleObjectReader::readPoint(Stream *s, const QString &name, QPointF &point)
{
    if (s->name() != name)
        return false;
    const Attributes a(s);
    point = QPointF(a.real("x", 0), a.real("y", 0));
    s->skipCurrentElement();
    return true;
}

// The result tells whether the attribute was there, not whether its text was a colour. An
// unreadable text still gives true and an invalid QColor.
bool StyleObjectReader::readColor(const QXmlStreamAttributes &attributes, const QString &name, QColor &color)
{
    if (!attributes.hasAttribute(name))
        return false;
    color = parseColor(attributes.value(name));
    return true;
}

namespace {
// The character content of the current element; the stream ends on its end element.
bool elementText(Stream *s, const QString &name, QString &text, bool &hasText)
{
    if (s->name() != name)
        return false;
    // Lets callers tell an element without text from one with text, since they keep their old
    // value in the first case.
    hasText = false;
    while (true) {
        const QXmlStreamReader::TokenType token = s->readNext();
        if (token == QXmlStreamReader::Characters) {
            // The text can arrive in several pieces, so they are joined. A nested element is
            // dropped with its contents: "ab", an element holding "cd", then "ef" gives "abef".
            text += s->text();
            hasText = true;
        } else if (token == QXmlStreamReader::StartElement) {
            s->skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid
                   || token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::NoToken) {
            // The invalid and end-of-document tokens are listed with the end element because a
            // broken stream would otherwise keep this loop running for ever.
            return !s->hasError();
        }
    }
}
} // namespace

// Three cases: no text leaves value as it is, a number is stored, and other text gives 0. Only a
// wrong element name or a stream error makes the result false.
bool StyleObjectReader::readIntElement(Stream *s, const QString &name, int &value)
{
    QString text;
    bool hasText = false;
    if (!elementText(s, name, text, hasText))
        return false;
    if (hasText) {
        bool ok = false;
        value = text.trimmed().toInt(&ok);
        if (!ok)
            value = 0;
    }
    return true;
}

bool StyleObjectReader::readDoubleElement(Stream *s, const QString &name, double &value)
{
    QString text;
    bool hasText = false;
    if (!elementText(s, name, text, hasText))
        return false;
    if (hasText) {
        bool ok = false;
        // parseReal answers 0 for text it cannot read, so ok needs no check here.
        value = parseReal(text, &ok);
    }
    return true;
}

// The text is kept with its white space, unlike in the number and bool readers, so leading blanks
// in a RawText survive.
bool StyleObjectReader::readStringElement(Stream *s, const QString &name, QString &value)
{
    QString text;
    bool hasText = false;
    if (!elementText(s, name, text, hasText))
        return false;
    if (hasText)
        value = text;
    return true;
}

bool StyleObjectReader::readBoolElement(Stream *s, const QString &name, bool &value)
{
    QString text;
    bool hasText = false;
    if (!elementText(s, name, text, hasText))
        return false;
    // More lenient than Attributes::flag: " TRUE " counts as true here, while an attribute has to
    // be exactly "true".
    if (hasText)
        value = text.trimmed().toLower() == QLatin1String("true");
    return true;
}

} // namespace dc
VORLIN_END_NAMESPACE
