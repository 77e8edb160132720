/*
 * Turns the tokens of a pull reader into text lines, so that two readers can be compared by
 * comparing string lists. The dump loop reads to the end or to the first error and holds text back
 * until a different token arrives. The reader is a template parameter, so a type fits if it offers
 * the QXmlStreamReader methods used here, with no common base class needed.
 */
#ifndef VORLIN_TESTS_TOKENDUMP_H
#define VORLIN_TESTS_TOKENDUMP_H

#include <VorlinFastInfoset/IXmlStreamReader.h>

#include <QtCore/QBuffer>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>
#include <algorithm>

// One line per token, adjacent text joined, attributes and declarations sorted:
// the infoset both kinds of reader must agree on.
namespace TokenDump {

// Keeps a record on one line. The backslash is doubled as well, so that a line feed, written as
// \n, stays distinct from a backslash followed by the letter n, written as \\n.
inline QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reads the rest of the document, so the reader cannot be dumped twice. Without declarations,
// documents that differ only in where they declare a namespace give equal lines.
template<class Reader>
QStringList dump(Reader &reader, bool withDeclarations = true)
{
    QStringList lines;
    QString text;
    // Empty text leaves no line, so a reader that reports an empty Characters token agrees with
    // one that does not.
    auto flushText = [&] {
        if (!text.isEmpty())
            lines << QLatin1String("T ") + escaped(text);
        text.clear();
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Readers may cut text at different places: the tokens "ab" and "c" give the one line "T
        // abc". CDATA sections arrive as Characters too and merge with the text beside them.
        if (token == QXmlStreamReader::Characters) {
            text += reader.text();
            continue;
        }
        // Held text must go out before the line of the new token, or it would appear after it.
        flushText();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            lines << QStringLiteral("SE {%1}%2")
                             .arg(reader.namespaceUri().toString(), reader.qualifiedName().toString());
            QStringList attributes;
            // Read as the reader hands the list out: a const copy, so that the loop does not detach it.
            const QXmlStreamAttributes given = reader.attributes();
            for (const QXmlStreamAttribute &a : given)
                attributes << QStringLiteral("A {%1}%2=%3")
                                      .arg(a.namespaceUri().toString(), a.qualifiedName().toString(),
                                              escaped(a.value()));
            // Attribute order has no meaning in XML and may differ between readers.
            std::sort(attributes.begin(), attributes.end());
            lines << attributes;
            if (withDeclarations) {
                QStringList declarations;
                for (const QXmlStreamNamespaceDeclaration &n : reader.namespaceDeclarations())
                    declarations << QStringLiteral("NS %1=%2").arg(n.prefix().toString(), n.namespaceUri().toString());
                std::sort(declarations.begin(), declarations.end());
                lines << declarations;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            lines << QStringLiteral("EE {%1}%2")
                             .arg(reader.namespaceUri().toString(), reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::Comment:
            lines << QLatin1String("C ") + escaped(reader.text());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            lines << QStringLiteral("PI %1 %2")
                             .arg(reader.processingInstructionTarget().toString(),
                                     escaped(reader.processingInstructionData()));
            break;
        case QXmlStreamReader::DTD:
            // Only the two identifiers are compared, not the internal subset.
            lines << QStringLiteral("DTD %1 %2").arg(reader.dtdSystemId().toString(), reader.dtdPublicId().toString());
            break;
        case QXmlStreamReader::StartDocument:
            lines << QStringLiteral("SD");
            break;
        case QXmlStreamReader::EndDocument:
            lines << QStringLiteral("ED");
            break;
        case QXmlStreamReader::Invalid:
            if (reader.hasError())
                lines << QLatin1String("ERROR ") + reader.errorString();
            break;
        // Other tokens leave no line but have flushed the text, so text around them gives two T
        // lines.
        default:
            break;
        }
        // Stops on an error whatever atEnd() reports.
        if (reader.hasError())
            break;
    }
    // Text read last has no later token to flush it.
    flushText();
    return lines;
}

// The dump of a whole document held in memory.
template<class Reader>
QStringList dumpBytes(const QByteArray &bytes)
{
    // Declared before the reader, so the buffer outlives the reader that points to it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Reader reader(&buffer);
    return dump(reader);
}

} // namespace TokenDump

#endif // VORLIN_TESTS_TOKENDUMP_H
