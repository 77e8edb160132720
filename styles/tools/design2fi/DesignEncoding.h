#ifndef VORLIN_DESIGNENCODING_H
#define VORLIN_DESIGNENCODING_H

// Re-encodes a design document from XML text into Fast Infoset with the suite's own
// writer. Shared by the build tool for the built-in designs and the reader's tests.
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

// False with a message when the XML cannot be read or the writer fails.
inline bool encodeDesignAsFastInfoset(QIODevice *xml, QIODevice *out, QString *error)
{
    QXmlStreamReader reader(xml);
    Vorlin::FastInfosetStreamWriter writer(out);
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
                // Image data and ids of resources are stored as typed values, as a binary design stores them.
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
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    if (writer.error() != 0) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return true;
}

#endif
