// Re-encodes a design document from XML text into Fast Infoset with the suite's
// own writer; the build runs it for the built-in designs.
//   vorlin_design2fi <in.design> <out.designq>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

#include <cstdio>

VORLIN_USE_NAMESPACE

static int fail(const QString &message)
{
    std::fprintf(stderr, "vorlin_design2fi: %s\n", qPrintable(message));
    return 1;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: vorlin_design2fi <in.design> <out.designq>"));

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args.at(1), in.errorString()));
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), out.errorString()));

    QXmlStreamReader reader(&in);
    FastInfosetStreamWriter writer(&out);
    QString element;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement:
            element = reader.name().toString();
            writer.writeStartElement(element);
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                const QString name = a.name().toString();
                // Image data and ids of resources are stored as typed values.
                if (element == QLatin1String("Resource") && name == QLatin1String("content"))
                    writer.writeAttributeValue(name, QByteArray::fromBase64(a.value().toLatin1()));
                else if (element == QLatin1String("Resource") && name == QLatin1String("uid"))
                    writer.writeAttributeValue(name, QUuid(a.value().toString()));
                else
                    writer.writeAttribute(name, a.value().toString());
            }
            break;
        case QXmlStreamReader::Characters:
            // Indentation between elements is not part of the design.
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return fail(QStringLiteral("%1:%2: %3").arg(args.at(1)).arg(reader.lineNumber()).arg(reader.errorString()));
    if (writer.error() != 0)
        return fail(QStringLiteral("writing %1: %2").arg(args.at(2), writer.errorString()));
    if (!out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), out.errorString()));
    return 0;
}
