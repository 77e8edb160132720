// Call sequences on the Fast Infoset writer, decoded from the input. Whatever
// the writer writes without reporting an error, our reader must accept, and it
// must survive a second write and read unchanged. Sequences without namespaces
// also go to the XML text writer: when its text is well-formed XML, our reader
// must read the same infoset from the Fast Infoset bytes. (With namespaces the
// two writers differ on purpose: an empty prefix declares the default
// namespace, and prefixes of qualified names are bound.) A CR in a comment or an
// instruction comes back from XML text as LF, so those compare with XML's line ends.

#include "VorlinFuzz.h"
#include "../tests/TokenCopy.h"
#include "../tests/TokenDump.h"
#include "InfosetCompare.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QBuffer>

VORLIN_USE_NAMESPACE

namespace {

const QStringList names = {QStringLiteral("a"), QStringLiteral("root"), QStringLiteral("p:item"),
        QStringLiteral("q:x"), QStringLiteral("xml:lang"), QStringLiteral("value"), QStringLiteral("b")};
const QStringList locals = {QStringLiteral("a"), QStringLiteral("item"), QStringLiteral("x"), QStringLiteral("id")};
const QStringList uris = {QStringLiteral("urn:p"), QStringLiteral("urn:q"), QString(),
        QStringLiteral("http://www.w3.org/XML/1998/namespace")};
const QStringList prefixes = {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r"), QString()};
const QStringList texts = {QStringLiteral("plain"), QStringLiteral("a & b < c"), QStringLiteral("]]>"),
        QStringLiteral(" "), QStringLiteral("line\nbreak"), QStringLiteral("caf\u00e9 \U0001F600"), QString(),
        QString(70, QLatin1Char('w'))};

class Input
{
public:
    explicit Input(const QByteArray &bytes) : m_bytes(bytes) { }
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    uchar byte() { return atEnd() ? 0 : uchar(m_bytes.at(m_pos++)); }

    // Mostly names from a small set, so that documents come out well-formed;
    // otherwise raw text from the input.
    QString pick(const QStringList &words)
    {
        const uchar b = byte();
        QString word;
        if (b < 0xC0) {
            word = words.at(b % words.size());
        } else {
            const int length = byte() % 40;
            const QByteArray raw = m_bytes.mid(m_pos, length);
            m_pos += raw.size();
            word = (b & 1) ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
        }
        return word;
    }
    QString name(const QStringList &words)
    {
        const QString word = pick(words);
        if (word.contains(QLatin1Char(':')))
            namespaced = true;
        return word;
    }
    QString uri()
    {
        const QString word = pick(uris);
        if (!word.isEmpty())
            namespaced = true;
        return word;
    }
    bool namespaced = false;

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// Plays the calls; true when none of them involved a namespace.
bool play(const QByteArray &script, IXmlStreamWriter &w)
{
    Input in(script);
    w.writeStartDocument();
    int depth = 0;
    int steps = 0;
    while (!in.atEnd() && ++steps < 400) {
        switch (in.byte() % 15) {
        case 0:
            w.writeStartElement(in.name(names));
            ++depth;
            break;
        case 1: {
            const QString uri = in.uri();
            w.writeStartElement(uri, in.name(locals));
            ++depth;
            break;
        }
        case 2:
            if (depth > 0) {
                w.writeEndElement();
                --depth;
            }
            break;
        case 3: {
            const QString name = in.name(names);
            w.writeAttribute(name, in.pick(texts));
            break;
        }
        case 4: {
            const QString uri = in.uri();
            const QString name = in.name(locals);
            w.writeAttribute(uri, name, in.pick(texts));
            break;
        }
        case 5:
            w.writeCharacters(in.pick(texts));
            break;
        case 6: {
            // An empty section is nothing to the Fast Infoset writer but closes the start tag of
            // the XML text writer: the two would differ on purpose.
            const QString text = in.pick(texts);
            if (!text.isEmpty())
                w.writeCDATA(text);
            break;
        }
        case 7:
            w.writeComment(in.pick(texts));
            break;
        case 8: {
            const QString target = in.name(locals);
            // In XML text the blanks that open an instruction's data separate it from the target,
            // so they cannot be read back: the data is played without them.
            QString data = in.pick(texts);
            while (!data.isEmpty() && data.at(0).isSpace())
                data.remove(0, 1);
            w.writeProcessingInstruction(target, data);
            break;
        }
        case 9: {
            const QString uri = in.uri();
            w.writeNamespace(uri, in.pick(prefixes));
            in.namespaced = true;
            break;
        }
        case 10:
            w.writeDefaultNamespace(in.uri());
            in.namespaced = true;
            break;
        case 11:
            w.writeEmptyElement(in.name(names));
            break;
        case 12: {
            const QString name = in.name(names);
            w.writeTextElement(name, in.pick(texts));
            break;
        }
        case 13: {
            const QString uri = in.uri();
            const QString name = in.name(locals);
            w.writeEmptyElement(uri, name);
            break;
        }
        case 14: {
            const QString name = in.name(names);
            w.writeAttributeValue(name, QVariant(int(in.byte()) - 128));
            break;
        }
        }
    }
    w.writeEndDocument();
    return !in.namespaced;
}

} // namespace

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    return fixture.left(512);
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    const QByteArray script = VorlinFuzz::bytes(data, size);

    QByteArray fi;
    bool fiFailed = false;
    bool plain = false;
    {
        QBuffer buffer(&fi);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&buffer);
        plain = play(script, writer);
        fiFailed = writer.hasError();
    }
    if (fiFailed)
        return 0;
    QBuffer fiBuffer;
    fiBuffer.setData(fi);
    fiBuffer.open(QIODevice::ReadOnly);
    FastInfosetStreamReader fiReader(&fiBuffer);
    const QStringList dump = TokenDump::dump(fiReader);
    VORLIN_FUZZ_CHECK(!fiReader.hasError(),
            QStringLiteral("our reader refused our writer's output: ") + fiReader.errorString());

    // Read and written again, the document stays the same.
    const TokenCopy::Result again = TokenCopy::copy<FastInfosetStreamReader>(fi);
    VORLIN_FUZZ_CHECK(!again.writeFailed,
            QStringLiteral("the writer refused a copy of its own document: ") + again.writeError);
    const QStringList copied = expanded(TokenDump::dumpBytes<FastInfosetStreamReader>(again.bytes), true);
    const QStringList original = expanded(dump, true);
    VORLIN_FUZZ_CHECK(copied == original, VorlinFuzz::firstDifference(original, copied));

    if (!plain)
        return 0;
    QByteArray xml;
    {
        QBuffer buffer(&xml);
        buffer.open(QIODevice::WriteOnly);
        XmlStreamWriter writer(&buffer);
        play(script, writer);
        if (writer.hasError())
            return 0;
    }
    QBuffer xmlBuffer;
    xmlBuffer.setData(xml);
    xmlBuffer.open(QIODevice::ReadOnly);
    XmlStreamReader xmlReader(&xmlBuffer);
    const QStringList expected = expanded(TokenDump::dump(xmlReader));
    if (xmlReader.hasError())
        return 0;
    // Text and attribute values keep every CR through references; comments and instructions cannot.
    const QStringList actual = xmlLineEnds(expanded(dump));
    VORLIN_FUZZ_CHECK(actual == expected, VorlinFuzz::firstDifference(expected, actual) + QLatin1String("\nXML: ")
                                                  + QString::fromUtf8(xml.left(2000)));
    return 0;
}
