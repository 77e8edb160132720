/*
 * Writes a sketch as an XML document and reads it back, leaving the encoding to the stream writer
 * or reader in use. save() takes the encoding from its caller while load() detects it from the
 * first bytes, and both then go through the common write() and read(). read() checks the root
 * element, version and units, then builds one object per child element. The objects it hands out
 * belong to the caller.
 */
#include "SketchFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QLocale>

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/IXmlStreamReader.h>
#include <VorlinFastInfoset/IXmlStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <cmath>
#include <memory>

#include "GeomObject.h"
#include "SketchDocument.h"

VORLIN_USE_NAMESPACE

namespace {

const char *const rootName = "Sketch";
const char *const formatVersion = "1.0";

QString tr(const char *text)
{
    return QCoreApplication::translate("SketchFile", text);
}

// Uses the shortest text that parses back to the same double, so saving and loading does not shift
// a coordinate: 0.1 is written as 0.1, not as a long row of digits.
QString number(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

void writePoint(IXmlStreamWriter *writer, const char *x, const char *y, const QPointF &p)
{
    writer->writeAttribute(QLatin1String(x), number(p.x()));
    writer->writeAttribute(QLatin1String(y), number(p.y()));
}

// Reads the named attributes of the current element as finite numbers within the limit.
bool readNumbers(IXmlStreamReader *reader, std::initializer_list<const char *> names, double *out, QString *error)
{
    const QXmlStreamAttributes attributes = reader->attributes();
    const QString element = reader->name().toString();
    // Values are stored in the order of the names, so the caller's list decides what each index of
    // out means. After a failure the earlier values are already written and must not be used.
    for (const char *name : names) {
        const QLatin1String key(name);
        if (!attributes.hasAttribute(key)) {
            *error = tr("The element %1 has no attribute %2.").arg(element, key);
            return false;
        }
        bool ok = false;
        const double v = attributes.value(key).toDouble(&ok);
        // Infinity and NaN are refused even where the conversion accepts them. The limit itself
        // still passes: 1000000 is read, 1000001 is not.
        if (!ok || !std::isfinite(v) || std::fabs(v) > SketchFile::coordinateLimit) {
            *error = tr("The attribute %1 of %2 is not a usable number of millimetres: \"%3\".")
                             .arg(key, element, attributes.value(key).left(40).toString());
            return false;
        }
        *out++ = v;
    }
    return true;
}

// Builds the object for the element the reader stands on and gives it to the caller. A null result
// means error has been filled in; the reader is not moved, so read() has to skip the element.
GeomObject *readObject(IXmlStreamReader *reader, QString *error)
{
    const QStringView name = reader->name();
    double v[4] = {};
    if (name == QLatin1String("Line")) {
        if (!readNumbers(reader, {"x1", "y1", "x2", "y2"}, v, error))
            return nullptr;
        return new GeomLine(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
    }
    if (name == QLatin1String("Circle")) {
        if (!readNumbers(reader, {"x", "y", "r"}, v, error))
            return nullptr;
        // Coordinates may be negative, a radius may not; zero is let through.
        if (v[2] < 0) {
            *error = tr("A circle has a negative radius.");
            return nullptr;
        }
        auto *circle = new GeomCircle;
        circle->setCenter(QPointF(v[0], v[1]));
        circle->setRadius(v[2]);
        return circle;
    }
    if (name == QLatin1String("Rectangle")) {
        if (!readNumbers(reader, {"x1", "y1", "x2", "y2"}, v, error))
            return nullptr;
        auto *rectangle = new GeomRectangle;
        rectangle->setPoint1(QPointF(v[0], v[1]));
        rectangle->setPoint2(QPointF(v[2], v[3]));
        return rectangle;
    }
    *error = tr("Unknown element %1.").arg(name.left(40).toString());
    return nullptr;
}

} // namespace

namespace SketchFile {

bool write(const SketchDocument *document, IXmlStreamWriter *writer)
{
    if (!document || !writer)
        return false;
    writer->writeStartDocument();
    writer->writeStartElement(QLatin1String(rootName));
    writer->writeAttribute(QStringLiteral("version"), QLatin1String(formatVersion));
    writer->writeAttribute(QStringLiteral("units"), QStringLiteral("mm"));
    // Objects are written in document order. The grid matches none of the branches and so never
    // reaches the file.
    for (const GeomObject *object : document->objects()) {
        if (const auto *line = dynamic_cast<const GeomLine *>(object)) {
            // The attributes that follow attach to this element, so they must be written before
            // the next element begins.
            writer->writeEmptyElement(QStringLiteral("Line"));
            writePoint(writer, "x1", "y1", line->point1());
            writePoint(writer, "x2", "y2", line->point2());
        } else if (const auto *circle = dynamic_cast<const GeomCircle *>(object)) {
            writer->writeEmptyElement(QStringLiteral("Circle"));
            writePoint(writer, "x", "y", circle->center());
            writer->writeAttribute(QStringLiteral("r"), number(circle->radius()));
        } else if (const auto *rectangle = dynamic_cast<const GeomRectangle *>(object)) {
            writer->writeEmptyElement(QStringLiteral("Rectangle"));
            writePoint(writer, "x1", "y1", rectangle->point1());
            writePoint(writer, "x2", "y2", rectangle->point2());
        }
    }
    writer->writeEndElement();
    writer->writeEndDocument();
    return !writer->hasError();
}

bool read(IXmlStreamReader *reader, QList<GeomObject *> *objects, QString *error)
{
    QString reason;
    QList<GeomObject *> found;
    // Frees what has been built so far. The caller's list is assigned only at the very end, so a
    // failed read does not touch it.
    const auto fail = [&](const QString &why) {
        qDeleteAll(found);
        if (error)
            *error = why;
        return false;
    };
    if (!reader || !objects)
        return fail(tr("Nothing to read."));
    if (!reader->readNextStartElement())
        return fail(reader->hasError() && !reader->errorString().isEmpty()
                        ? tr("The file is not a sketch: %1").arg(reader->errorString())
                        : tr("The file is empty or not a sketch."));
    if (reader->name() != QLatin1String(rootName))
        return fail(tr("The file is not a sketch: its root element is %1.").arg(reader->name().left(40).toString()));
    const QString version = reader->attributes().value(QLatin1String("version")).toString();
    if (version != QLatin1String(formatVersion))
        return fail(tr("The sketch has version \"%1\"; this program reads version %2.")
                            .arg(version.left(20), QLatin1String(formatVersion)));
    // A file without units is taken to be in millimetres; another unit is refused rather than
    // scaled.
    const QStringView units = reader->attributes().value(QLatin1String("units"));
    if (!units.isEmpty() && units != QLatin1String("mm"))
        return fail(tr("The sketch is measured in \"%1\"; this program reads millimetres.").arg(units.left(20).toString()));

    while (reader->readNextStartElement()) {
        // Tested before the next object is built: with 100000 objects found, one more element
        // fails the whole read.
        if (found.size() >= objectLimit)
            return fail(tr("The sketch holds more than %1 objects.").arg(objectLimit));
        GeomObject *object = readObject(reader, &reason);
        if (!object)
            return fail(reason);
        object->setVisible(true);
        // Listed at once, so that a later failure frees this object too.
        found.append(object);
        // Moves to the element's end tag and passes over any children. Without it the next
        // readNextStartElement() would meet that end tag, return false and stop the loop after one
        // object.
        reader->skipCurrentElement();
    }
    if (reader->hasError() && !reader->errorString().isEmpty())
        return fail(tr("The sketch is damaged: %1").arg(reader->errorString()));
    // The loop also stops when the input runs out, so only standing on the root's own end tag
    // proves that the whole sketch was read.
    if (reader->tokenType() != QXmlStreamReader::EndElement || reader->name() != QLatin1String(rootName))
        return fail(tr("The sketch ends early."));
    *objects = found;
    return true;
}

bool isFastInfosetName(const QString &fileName)
{
    // The suffix is the text after the last dot: "plan.FI" and "a.b.fi" match, "plan.fi.xml" does
    // not.
    return QFileInfo(fileName).suffix().compare(QLatin1String("fi"), Qt::CaseInsensitive) == 0;
}

bool save(const SketchDocument *document, QIODevice *device, bool fastInfoset, QString *error)
{
    bool written = false;
    if (fastInfoset) {
        FastInfosetStreamWriter writer(device, nullptr);
        written = write(document, &writer);
    } else {
        XmlStreamWriter writer(device);
        writer.setAutoFormatting(true);
        written = write(document, &writer);
    }
    // "Unknown error" is the text QIODevice gives when no error was set, so the general message
    // replaces it.
    if (!written && error)
        *error = device && !device->errorString().isEmpty() && device->errorString() != QLatin1String("Unknown error")
                ? device->errorString()
                : tr("The sketch could not be written.");
    return written;
}

bool load(QIODevice *device, QList<GeomObject *> *objects, QString *error)
{
    if (!device || !device->isReadable()) {
        if (error)
            *error = tr("The file cannot be read.");
        return false;
    }
    // A Fast Infoset document starts with the bits 1110 0000 (or with its XML declaration).
    const QByteArray head = device->peek(40);
    // peek() leaves the bytes in the device, so the chosen reader still starts at the first one.
    // The cast matters where char is signed: the byte 0xE0 would be -32 there and never equal
    // 0xE0.
    const bool fastInfoset = (!head.isEmpty() && uchar(head.at(0)) == 0xE0)
            || head.startsWith("<?xml encoding='finf'?>") || head.startsWith("<?xml encoding=\"finf\"?>");
    if (fastInfoset) {
        FastInfosetStreamReader reader(device, nullptr);
        return read(&reader, objects, error);
    }
    XmlStreamReader reader(device);
    return read(&reader, objects, error);
}

} // namespace SketchFile
