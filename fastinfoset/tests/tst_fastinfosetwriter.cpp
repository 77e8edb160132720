/*
 * Pins down the octets the writer produces for short call sequences, and the error code and
 * message for calls it must refuse. Tables of rows carry a script number, and a switch in the
 * matching test turns that number into writer calls on an in-memory buffer. Where octets alone say
 * too little, the document is read back with the stream reader and its names, attributes and text
 * are listed as strings. One test drives the encoder below the writer directly. Expected octets
 * are given as hex with literal text spliced in.
 */
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include "containers/FastInfosetAlgorithmBuffer_p.h"
#include "writer/FastInfosetEncoder_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <functional>

VORLIN_USE_NAMESPACE

namespace {

using Script = std::function<void(FastInfosetStreamWriter &)>;

// The writer lives only inside this call, so a script that needs its error state has to read it
// before returning, as attributeLiteralRefusals does through a captured flag.
QByteArray written(const Script &script, FastInfosetStreamWriter **keep = nullptr)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    script(writer);
    if (keep)
        *keep = nullptr;
    return bytes;
}

// Takes groups such as "E0000001 00" and drops the spaces, which here gives five octets; the
// grouping is for the reader's eye and may follow the parts of the format.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Accepts a limited number of octets, then fails every write.
class FailingDevice : public QIODevice
{
public:
    // The device is open from construction on, so a writer can use it at once.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    QByteArray data;

protected:
    // Reading reports failure, since the device is opened for writing only.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *bytes, qint64 length) override
    {
        // A write is taken whole or not at all. With a limit of 40 and 30 octets held, a write of
        // 10 fits, while one of 11 returns -1 and leaves the 30 as they are. The error string set
        // here is what deviceFailures expects to find in the writer's message.
        if (data.size() + length > m_limit) {
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        data.append(bytes, length);
        return length;
    }

private:
    qint64 m_limit;
};

} // namespace

// Each test builds its own writer, so tables, namespaces and errors of one test cannot affect
// another.
class tst_FastInfosetWriter : public QObject
{
    Q_OBJECT

private slots:
    void version() { QCOMPARE(QLatin1String(getFastInfosetVersion()), QLatin1String("4.0.0")); }

    // The number in each row selects a case in exactOctets, so the two must be changed together.
    // Every row begins with E0000001, the format's identification and version, and 00 for a
    // document with no optional parts. A terminator is four one bits: F0 is one terminator padded
    // to a full octet, FF is two in a row.
    void exactOctets_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty document") << 0 << hex("E0000001 00 F0");
        // 3C is an element with a literal name and no attributes, 00 a length of one, 61 the
        // letter a. FF then ends both element and document.
        QTest::newRow("single empty element") << 1 << hex("E0000001 00 3C0061 FF");
        // The inner a is the single octet 00, the first entry of the name table. FF closes both
        // elements, which leaves F0 for the document.
        QTest::newRow("name written twice is indexed") << 2 << hex("E0000001 00 3C0061 00 FF F0");
        // The length of a value of 9 octets or more is stored minus 9: 31 gives 16 hex and 32
        // gives 17. 48 carries the bit that adds the value to the table and 08 does not, so the
        // second run of x shrinks to index 80 while the run of y is written out twice.
        QTest::newRow("31-char value indexed, 32-char literal") << 3
                                                                << hex("E0000001 00 3C0072 7C0065 780076 4816")
                        + QByteArray(31, 'x') + hex("FF 4100 80 FF") + hex("4100 0817") + QByteArray(32, 'y')
                        + hex("FF 4100 0817") + QByteArray(32, 'y') + hex("FF FF");
        // 38 opens an element with a namespace list, CF is an entry with both prefix and name, and
        // F0 ends the list and pads, so that the element name begins on a fresh octet.
        QTest::newRow("namespace declared before the root")
                << 4 << hex("E0000001 00 38 CF 0070 04") + "urn:x" + hex("F0 3C 03") + "root" + hex("FF");
        // The algorithm number is spread over two octets: the low half of 30 and the high half of
        // 33 give 3, the int algorithm. The low half of 33 is the length minus one, so four octets
        // follow, and 2A is 42.
        QTest::newRow("int attribute takes four octets") << 5 << hex("E0000001 00 7C0065 780076 30 33 0000002A FF F0");
        QTest::newRow("string digits stay text") << 6 << hex("E0000001 00 7C0065 780076 41 3432 FF F0");
        QTest::newRow("prefix without namespace is dropped") << 7 << hex("E0000001 00 3C0061 FF");
        // The name a passed to writeDTD appears nowhere in the octets; only the system and public
        // identifiers are carried. F0 ends the declaration.
        QTest::newRow("document type then root")
                << 8 << hex("E0000001 00 C7 04") + "s.dtd" + hex("00") + "P" + hex("F0 3C0061 FF");
        // Ending the document has to supply four terminators, for c, b, a and the document itself,
        // which pack into two octets.
        QTest::newRow("three open elements closed at end") << 9 << hex("E0000001 00 3C0061 3C0062 3C0063 FF FF");
        // The first FF is the empty value, which has an index of its own. The empty text writes no
        // chunk but still ends the attribute list, so that terminator is padded to F0 and cannot
        // pair up with the one of the element.
        QTest::newRow("characters after attributes close the list") << 10 << hex("E0000001 00 7C0065 780076 FF F0 FF");
        QTest::newRow("comment and processing instruction")
                << 11 << hex("E0000001 00 E2 41") + "hi" + hex("E1 0070 40") + "d" + hex("3C0061 FF");
        // After 8C the algorithm number takes six bits and the length begins in the last two. 25
        // is algorithm 9 with length 2, 04 is algorithm 1 with length 1, and 06 00 is algorithm 1
        // with a length of 3 plus the next octet.
        QTest::newRow("CDATA and base64 chunks")
                << 12 << hex("E0000001 00 3C0061 8C 25") + "<&" + hex("8C 04 01 8C 06 00 010203 FF");
        // Prefix and namespace are both written as index 80, because the format's tables start out
        // with the xml entries. No declaration is needed on the element.
        QTest::newRow("xml:lang keeps its namespace")
                << 13 << hex("E0000001 00 7C0065 7B 80 80 03") + "lang" + hex("41") + "en" + hex("FF F0");
        // 96 01 says UTF-16 with a length of 3 plus 1, which counts octets and not characters. The
        // ampersand is stored as it is, without escaping.
        QTest::newRow("UTF-16BE chunk") << 14 << hex("E0000001 00 3C0061 96 01 0041 0026 FF");
    }
    void exactOctets()
    {
        QFETCH(int, script);
        QFETCH(QByteArray, expected);
        // The script runs before written returns, so capturing the row's number by value is
        // enough. The QVERIFY2 in it returns from the lambda only, after which the comparison
        // below still runs.
        const QByteArray bytes = written([script](FastInfosetStreamWriter &w) {
            w.writeStartDocument();
            switch (script) {
            case 1:
                w.writeEmptyElement(QStringLiteral("a"));
                break;
            case 2:
                w.writeStartElement(QStringLiteral("a"));
                w.writeEmptyElement(QStringLiteral("a"));
                break;
            case 3:
                w.writeStartElement(QStringLiteral("r"));
                // Each value occurs twice in a row, so the second of a pair shows whether the
                // first was added to the table.
                for (const QString &v : {QString(31, QLatin1Char('x')), QString(31, QLatin1Char('x')),
                             QString(32, QLatin1Char('y')), QString(32, QLatin1Char('y'))}) {
                    w.writeEmptyElement(QStringLiteral("e"));
                    w.writeAttribute(QStringLiteral("v"), v);
                }
                w.writeEndElement();
                break;
            case 4:
                w.writeNamespace(QStringLiteral("urn:x"), QStringLiteral("p"));
                w.writeStartElement(QStringLiteral("root"));
                w.writeEndElement();
                break;
            case 5:
                w.writeEmptyElement(QStringLiteral("e"));
                w.writeAttributeValue(QStringLiteral("v"), QVariant(42));
                break;
            case 6:
                w.writeEmptyElement(QStringLiteral("e"));
                w.writeAttributeValue(QStringLiteral("v"), QVariant(QStringLiteral("42")));
                break;
            case 7:
                w.writeEmptyElement(QStringLiteral("p:a"));
                break;
            case 8:
                w.writeDTD(QStringLiteral("a"), QStringLiteral("s.dtd"), QStringLiteral("P"));
                w.writeEmptyElement(QStringLiteral("a"));
                break;
            // The three elements are left open on purpose for writeEndDocument to close.
            case 9:
                w.writeStartElement(QStringLiteral("a"));
                w.writeStartElement(QStringLiteral("b"));
                w.writeStartElement(QStringLiteral("c"));
                break;
            case 10:
                w.writeStartElement(QStringLiteral("e"));
                w.writeAttribute(QStringLiteral("v"), QString());
                w.writeCharacters(QString());
                break;
            case 11:
                w.writeComment(QStringLiteral("hi"));
                w.writeProcessingInstruction(QStringLiteral("p"), QStringLiteral("d"));
                w.writeEmptyElement(QStringLiteral("a"));
                break;
            case 12:
                w.writeStartElement(QStringLiteral("a"));
                w.writeCDATA(QStringLiteral("<&"));
                w.writeBase64(QByteArray("\x01", 1));
                w.writeBase64(QByteArray("\x01\x02\x03", 3));
                break;
            case 13:
                w.writeEmptyElement(QStringLiteral("e"));
                w.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
                break;
            case 14:
                // The encoding is set after the document start and before the first string.
                w.setEncoding(QStringLiteral("UTF-16BE"));
                w.writeStartElement(QStringLiteral("a"));
                w.writeCharacters(QStringLiteral("A&"));
                break;
            default:
                break;
            }
            w.writeEndDocument();
            QVERIFY2(!w.hasError(), qPrintable(w.errorString()));
        });
        // Both sides are turned into spaced hex so that a failure message shows readable octets.
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    // An attribute value's literal and its length form, at the bounds of the one-octet and
    // next-octet lengths, within and beyond ASCII; values of 32 characters and more are not added.
    void attributeLiteralOctets_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("octets");
        auto times = [](const QByteArray &unit, int n) { return unit.repeated(n); };
        // Up to 8 octets the length minus one sits in the low bits: 40 plus 7 is 47.
        QTest::newRow("eight ASCII") << "12345678" << hex("47") + "12345678";
        // From 9 octets on the length minus 9 takes an octet of its own, here 00.
        QTest::newRow("nine ASCII") << "123456789" << hex("48 00") + "123456789";
        QTest::newRow("two octets for one character") << QStringLiteral("\u00e9") << hex("41 C3A9");
        // Three characters of three octets each already need the longer form, since the length
        // counts UTF-8 octets.
        QTest::newRow("nine octets for three characters")
                << QStringLiteral("\u20ac\u20ac\u20ac") << hex("48 00") + times(hex("E282AC"), 3);
        QTest::newRow("tab inside") << "a\tb" << hex("42 610962");
        QTest::newRow("line feed alone") << "\n" << hex("40 0A");
        // 40 minus 9 is 31, or 1F. At 32 characters or more the bit 40 is missing from the first
        // octet, which leaves 08.
        QTest::newRow("40 ASCII, not added") << QString(40, QLatin1Char('x')) << hex("08 1F") + QByteArray(40, 'x');
        QTest::newRow("88 ASCII") << QString(88, QLatin1Char('x')) << hex("08 4F") + QByteArray(88, 'x');
        QTest::newRow("89 ASCII") << QString(89, QLatin1Char('x')) << hex("08 50") + QByteArray(89, 'x');
        // Beyond ASCII, octets and characters part ways: 88 characters of two octets are 176, and
        // 176 minus 9 is 167, or A7.
        QTest::newRow("176 octets for 88 characters")
                << QString(88, QChar(0xE9)) << hex("08 A7") + times(hex("C3A9"), 88);
        // 264 minus 9 is 255, the largest number one octet can hold.
        QTest::newRow("264 octets, the longest next-octet length")
                << QString(88, QChar(0x20AC)) << hex("08 FF") + times(hex("E282AC"), 88);
        // Longer values store the length minus 265 in four octets after 0C, so 267 becomes 2.
        QTest::newRow("267 octets take four")
                << QString(89, QChar(0x20AC)) << hex("0C 00000002") + times(hex("E282AC"), 89);
        // The pair becomes one character of four octets; with the letter a that makes five, hence
        // 44.
        QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600") << hex("44 61F09F9880");
    }
    void attributeLiteralOctets()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, octets);
        const QByteArray bytes = written([&](FastInfosetStreamWriter &w) {
            w.writeStartDocument();
            w.writeEmptyElement(QStringLiteral("e"));
            w.writeAttribute(QStringLiteral("v"), value);
            w.writeEndDocument();
            QVERIFY2(!w.hasError(), qPrintable(w.errorString()));
        });
        // FF ends the attribute list and the element, and F0 ends the document.
        QCOMPARE(bytes.toHex(' '), (hex("E0000001 00 7C0065 780076") + octets + hex("FF F0")).toHex(' '));
    }

    // A character XML does not allow is refused, whatever the value's length, and nothing of the
    // value reaches the output.
    void attributeLiteralRefusals_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("short") << QStringLiteral("a\u0001");
        // The bad character comes after 60 good ones, so the writer must not have let those
        // through before it finds the fault.
        QTest::newRow("long") << QString(60, QLatin1Char('a')) + QChar(0x1F);
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
        QTest::newRow("U+FFFE") << QString(QChar(0xFFFE));
    }
    void attributeLiteralRefusals()
    {
        QFETCH(QString, value);
        FastInfosetStreamWriter *unused = nullptr;
        bool failed = false;
        const QByteArray bytes = written(
                [&](FastInfosetStreamWriter &w) {
                    w.writeStartDocument();
                    w.writeEmptyElement(QStringLiteral("e"));
                    w.writeAttribute(QStringLiteral("v"), value);
                    w.writeEndDocument();
                    failed = w.hasError();
                },
                &unused);
        QVERIFY(failed);
        // This has force for the long row, whose value is the one that contains such a run.
        QVERIFY(!bytes.contains("aaaa"));
    }

    // The second document must spell out the name a again. With tables kept from the first one it
    // would be the index 00, which a reader starting at the second document could not resolve.
    void secondDocumentStartsFromEmptyTables()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        for (int i = 0; i < 2; ++i) {
            w.writeStartDocument();
            w.writeEmptyElement(QStringLiteral("a"));
            w.writeEndDocument();
        }
        QCOMPARE(bytes.toHex(' '), (hex("E0000001 00 3C0061 FF") + hex("E0000001 00 3C0061 FF")).toHex(' '));
    }

    void surrogates()
    {
        // D83D is the first half of a surrogate pair, and the text ends before a second half
        // comes.
        const QString broken = QStringLiteral("x") + QChar(0xD83D);
        FastInfosetStreamWriter *unused = nullptr;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("a"));
        w.writeCharacters(broken);
        // The UTF-8 path reports code 1 for an incomplete pair, while the UTF-16 path further down
        // reports code 2 for the same text.
        QCOMPARE(w.error(), 1);
        QCOMPARE(w.errorString(),
                QStringLiteral("FastInfoset::ErrorCode: Error while encode character as UTF8 4 byte."));
        Q_UNUSED(unused);

        const QByteArray utf16 = written([&](FastInfosetStreamWriter &w2) {
            w2.writeStartDocument();
            w2.setEncoding(QStringLiteral("UTF-16BE"));
            w2.writeStartElement(QStringLiteral("a"));
            w2.writeCharacters(broken);
            w2.writeEndDocument();
            // A lone surrogate is no XML character in either encoding: the reader would refuse it.
            QCOMPARE(w2.error(), 2);
            QCOMPARE(w2.errorString(), QStringLiteral("FastInfoset::ErrorCode: Character not allowed in XML: U+D83D"));
        });
        QVERIFY(!utf16.contains(hex("D83D")));

        const QByteArray lower = written([&](FastInfosetStreamWriter &w3) {
            w3.writeStartDocument();
            // Encoding names are matched with regard to case: the lower-case form leaves the
            // encoding at UTF-8, so the letter A comes out as 90 41 with a single octet of text.
            w3.setEncoding(QStringLiteral("utf-16be"));
            QCOMPARE(w3.encoding(), QStringLiteral("UTF-8"));
            w3.writeStartElement(QStringLiteral("a"));
            w3.writeCharacters(QStringLiteral("A"));
            w3.writeEndDocument();
        });
        QVERIFY(lower.contains(hex("90 41")));
    }

    // A row gives the script number, the value expected from error() and the full text expected
    // from errorString(). Not all codes share a message form: the entity reference row has no
    // prefix in front.
    void failures_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("attribute after characters")
                << 0 << 5 << "FastInfoset::ErrorCode: Current state does not allow attribute writing.";
        QTest::newRow("unbound attribute namespace")
                << 1 << 1 << "FastInfoset::ErrorCode: URI is unbound for this attribute: urn:none";
        QTest::newRow("undeclared element namespace")
                << 2 << 1 << "FastInfoset::ErrorCode: Namespace URI of local name not indexed: urn:none";
        QTest::newRow("entity reference") << 3 << 3 << "Operation is not implemented.";
        QTest::newRow("CDATA algorithm") << 4 << 4 << "FastInfoset::ErrorCode: CDATA encoding is not supported";
        // Three kinds of algorithm number are told apart: -3 and 40 count as unsupported with code
        // 4, while 12 lies in the reserved range from 10 to 31 and gives code 6.
        QTest::newRow("negative algorithm")
                << 5 << 4 << "FastInfoset::ErrorCode: Unsupported built-in encoding algorithm: -3";
        QTest::newRow("reserved algorithm")
                << 6 << 6
                << "FastInfoset::ErrorCode: Encoding algorithm identifiers 10 up to and including 31 are reserved for "
                   "future use.";
        QTest::newRow("bad UUID text") << 7 << 2 << "FastInfoset::ErrorCode: Invalid UUID string: not-a-uuid";
        QTest::newRow("duplicate attribute") << 8 << 1 << "FastInfoset::ErrorCode: Duplicate attribute present.";
        QTest::newRow("empty name") << 9 << 2 << "FastInfoset::ErrorCode: Local name cannot be empty.";
        QTest::newRow("application algorithm")
                << 10 << 4 << "FastInfoset::ErrorCode: Unsupported built-in encoding algorithm: 40";
        // One name object on the element before and twice on this one.
        QTest::newRow("duplicate of a name written before")
                << 11 << 1 << "FastInfoset::ErrorCode: Duplicate attribute present.";
        QTest::newRow("invalid name after valid ones") << 12 << 2 << "FastInfoset::ErrorCode: Invalid XML name: 1a";
    }
    void failures()
    {
        QFETCH(int, script);
        QFETCH(int, code);
        QFETCH(QString, message);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        w.writeStartDocument();
        // Every script starts with the start tag of e still open, so attributes and declarations
        // can be added at once.
        w.writeStartElement(QStringLiteral("e"));
        switch (script) {
        // The text closes the start tag, after which an attribute has no place to go.
        case 0:
            w.writeCharacters(QStringLiteral("x"));
            w.writeAttribute(QStringLiteral("a"), QStringLiteral("1"));
            break;
        case 1:
            w.writeAttribute(QStringLiteral("urn:none"), QStringLiteral("a"), QStringLiteral("1"));
            break;
        case 2:
            w.writeStartElement(QStringLiteral("urn:none"), QStringLiteral("c"));
            w.writeEndElement();
            break;
        case 3:
            w.writeEntityReference(QStringLiteral("amp"));
            break;
        case 4:
            w.writeEncodedCharacters(QStringLiteral("x"), FastInfoset::CDataAlgorithm);
            break;
        case 5:
            w.writeEncodedCharacters(QStringLiteral("x"), FastInfoset::EncodingAlgorithmId(-3));
            break;
        case 6:
            w.writeEncodedAttribute(QStringLiteral("a"), QVariant(1), FastInfoset::EncodingAlgorithmId(12));
            break;
        case 7:
            // The empty text after the attribute ends the attribute list, as in the exactOctets
            // row with an empty value.
            w.writeEncodedAttribute(
                    QStringLiteral("a"), QVariant(QStringLiteral("not-a-uuid")), FastInfoset::UuidAlgorithm);
            w.writeCharacters(QString());
            break;
        case 8:
            w.writeAttribute(QStringLiteral("a"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("a"), QStringLiteral("2"));
            break;
        case 9:
            w.writeStartElement(QString());
            w.writeEndElement();
            break;
        case 10:
            w.writeEncodedAttribute(QStringLiteral("a"), QVariant(1), FastInfoset::EncodingAlgorithmId(40));
            break;
        // The same string object is used on e and then on f, which is allowed because they are
        // different elements. Only the second use on f is a duplicate, so a check that remembers
        // names has to forget them with each new element.
        case 11: {
            const QString name = QStringLiteral("a");
            w.writeAttribute(name, QStringLiteral("1"));
            w.writeStartElement(QStringLiteral("f"));
            w.writeAttribute(name, QStringLiteral("1"));
            w.writeAttribute(name, QStringLiteral("2"));
            break;
        }
        // The name b is written on three nested elements before 1a, which starts with a digit and
        // must be refused even after a run of accepted names.
        case 12: {
            const QString good = QStringLiteral("b");
            for (int i = 0; i < 3; ++i) {
                w.writeStartElement(QStringLiteral("f"));
                w.writeAttribute(good, QStringLiteral("1"));
            }
            w.writeAttribute(QStringLiteral("1a"), QStringLiteral("x"));
            break;
        }
        }
        QCOMPARE(w.error(), code);
        QCOMPARE(w.errorString(), message);
        QVERIFY(w.hasError());
        // After the first error nothing more reaches the device.
        const QByteArray before = bytes;
        // The first error is final: later calls add no octets and do not replace the message, so a
        // caller can check once at the end.
        w.writeEndElement();
        w.writeEndDocument();
        QCOMPARE(bytes, before);
        QCOMPARE(w.errorString(), message);
    }

    void deviceFailures()
    {
        QTemporaryDir dir;
        // The folder does not exist, so opening fails inside the constructor. The writer then has
        // no device, yet it keeps the error and can still be called.
        FastInfosetStreamWriter missing(dir.filePath(QStringLiteral("no/such/folder/x.fi")));
        QVERIFY(missing.hasError());
        QVERIFY(missing.errorString().startsWith(QLatin1String("FastInfoset::ErrorCode: ")));
        QVERIFY(!missing.device());
        missing.writeStartDocument();
        QVERIFY(missing.hasError());

        // Here the device is open but not writable, and the failure is checked after the first
        // write call.
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        FastInfosetStreamWriter notWritable(&readOnly);
        notWritable.writeStartDocument();
        QVERIFY(notWritable.hasError());

        FailingDevice device(40);
        FastInfosetStreamWriter w(&device);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("root"));
        // Each item holds at least 20 characters, so the document far exceeds 40 octets. The
        // writer may hold back output, so the error need not appear at the call that caused it,
        // and the checks come after writeEndDocument.
        for (int i = 0; i < 200 && !w.hasError(); ++i)
            w.writeTextElement(QStringLiteral("item"), QString::number(i).repeated(20));
        w.writeEndDocument();
        QVERIFY(w.hasError());
        QVERIFY(w.errorString().contains(QLatin1String("disk full")));
        QVERIFY(device.data.size() <= 40);

        // Without a device the calls do nothing: no error is raised, and the encoding is an empty
        // string.
        FastInfosetStreamWriter none;
        none.writeStartDocument();
        QVERIFY(!none.hasError());
        QCOMPARE(none.error(), 0);
        QVERIFY(none.encoding().isEmpty());
    }

    void largeAlgorithmDataGrowsTheBuffer()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetEncoder encoder(&buffer, false);
        encoder.emitDocumentStart();
        FastInfosetAlgorithmBuffer values(OctetValues);
        values.assignOctets(QByteArray(1500, 'z'));
        encoder.emitAlgorithmChunk(0, values);
        QVERIFY(encoder.outputBufferSize() > 1024);
        // Just the four octets of the header have reached the device; the chunk is still in the
        // encoder's buffer, which had to grow past 1024 to hold it.
        QCOMPARE(bytes.size(), 4);
        encoder.emitDocumentEnd();
        // Header 4, the octet for optional parts 1, the chunk's head 6 (two octets for kind and
        // algorithm, four for the length), data 1500 and terminator 1: 1512 octets in all.
        QCOMPARE(bytes.size(), 4 + 1 + 6 + 1500 + 1);
    }

    // Call sequences a user may make: each is either written so that the reader takes it back, or
    // refused by the writer with an error; never a document that only fails when it is read.
    void sequencesReadBack_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("error");
        // An empty message marks a row whose document must be written without error and read back.
        const QString none;
        QTest::newRow("default namespace ends with its element")
                << 0 << QStringList {"E |r", "E urn:d|e", "E urn:d|e", "E |f"} << none;
        QTest::newRow("default namespace of an empty element ends with it")
                << 1 << QStringList {"E |r", "E urn:d|e", "E urn:d|e", "E |f"} << none;
        QTest::newRow("default namespace declared before the start tag")
                << 2 << QStringList {"E |r", "E |c", "E urn:d|e", "E urn:d|e", "E |f"} << none;
        QTest::newRow("prefixed namespace ends with its element")
                << 3 << QStringList {"E |r", "E urn:p|p:e", "E urn:p|p:e", "A urn:p|p:a=1"} << none;
        QTest::newRow("out-of-scope prefix in a qualified name")
                << 4 << QStringList {"E |r", "E urn:p|p:e", "E |e"} << none;
        QTest::newRow("unbound prefix makes a duplicate attribute")
                << 5 << QStringList() << "FastInfoset::ErrorCode: Duplicate attribute present.";
        QTest::newRow("colon in a local name") << 6 << QStringList() << "FastInfoset::ErrorCode: Invalid XML name: a:b";
        QTest::newRow("prefix given with its namespace is bound on the element")
                << 7 << QStringList {"E |r", "E |e", "A urn:q|q:a=1", "E |e", "A urn:q|q:a=2"} << none;
        QTest::newRow("xml prefix with another namespace")
                << 8 << QStringList()
                << "FastInfoset::ErrorCode: 'xml' prefix  with a namespace name other than XML namespace name.";
        QTest::newRow("XML namespace as the default namespace")
                << 9 << QStringList()
                << "FastInfoset::ErrorCode: The XML namespace is not allowed without the XML prefix.";
        QTest::newRow("control character in text")
                << 10 << QStringList() << "FastInfoset::ErrorCode: Character not allowed in XML: U+0001";
        QTest::newRow("U+FFFE in an attribute value")
                << 11 << QStringList() << "FastInfoset::ErrorCode: Character not allowed in XML: U+FFFE";
        QTest::newRow("control character in an element name")
                << 12 << QStringList() << QStringLiteral("FastInfoset::ErrorCode: Invalid XML name: a\x01");
        QTest::newRow("lone low surrogate in a comment")
                << 13 << QStringList() << "FastInfoset::ErrorCode: Error while encode character as UTF8 4 byte.";
        QTest::newRow("text outside the root")
                << 14 << QStringList() << "FastInfoset::ErrorCode: Character data outside the root element.";
        QTest::newRow("white space outside the root is dropped") << 15 << QStringList {"E |r", "T x"} << none;
        QTest::newRow("second root element")
                << 16 << QStringList() << "FastInfoset::ErrorCode: Only one root element is allowed.";
        QTest::newRow("document type inside an element")
                << 17 << QStringList()
                << "FastInfoset::ErrorCode: Document type declaration inside or after the root element.";
        QTest::newRow("one prefix bound twice on an element")
                << 18 << QStringList() << "FastInfoset::ErrorCode: Duplicate namespace attribute entry.";
        QTest::newRow("the same binding twice is written once")
                << 19 << QStringList {"E urn:p|p:r", "N p=urn:p"} << none;
        QTest::newRow("rebinding a prefix the element already uses")
                << 20 << QStringList() << "FastInfoset::ErrorCode: Duplicate namespace attribute entry.";
        QTest::newRow("element namespace declared again under a prefix an attribute uses")
                << 21 << QStringList() << "FastInfoset::ErrorCode: Duplicate namespace attribute entry.";
        QTest::newRow("attribute namespace through an older prefix still in scope")
                << 22 << QStringList {"E |r", "N q=urn:p", "N p=urn:p", "E |c", "A urn:p|q:a=1", "N p=urn:d"}
                << none;
    }
    void sequencesReadBack()
    {
        QFETCH(int, script);
        QFETCH(QStringList, expected);
        QFETCH(QString, error);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        const QString d = QStringLiteral("urn:d");
        const QString p = QStringLiteral("urn:p");
        w.writeStartDocument();
        // Scripts 14 and 15 write text before the root: a letter is refused, while white space is
        // dropped without an error.
        if (script == 14)
            w.writeCharacters(QStringLiteral("x"));
        if (script == 15)
            w.writeCharacters(QStringLiteral(" \n"));
        // Scripts 19 and 21 need their declarations before the root starts, because its qualified
        // name p:r already uses the prefix.
        if (script == 19) {
            w.writeNamespace(p, QStringLiteral("p"));
            w.writeNamespace(p, QStringLiteral("p"));
            w.writeStartElement(QStringLiteral("p:r"));
        } else if (script == 21) {
            w.writeNamespace(p, QStringLiteral("p"));
            w.writeStartElement(QStringLiteral("p:r"));
        } else {
            w.writeStartElement(QStringLiteral("r"));
        }
        switch (script) {
        case 0:
        case 1:
            // The first e declares urn:d as the default namespace after its start call. That scope
            // ends with the element, yet the second e, which declares nothing, must still come
            // back in urn:d without a prefix, and f in no namespace. Script 1 differs in that the
            // first e is an empty element, which has no end call to close the scope.
            for (int i = 0; i < 2; ++i) {
                if (script == 0 || i == 1)
                    w.writeStartElement(d, QStringLiteral("e"));
                else
                    w.writeEmptyElement(d, QStringLiteral("e"));
                if (i == 0)
                    w.writeDefaultNamespace(d);
                if (script == 0 || i == 1)
                    w.writeEndElement();
            }
            w.writeEmptyElement(QStringLiteral("f"));
            break;
        case 2:
            w.writeEmptyElement(QStringLiteral("c"));
            // The empty text closes the tag of c, so the declaration below cannot land on it.
            w.writeCharacters(QString());
            // No tag open: the declaration goes on the next element.
            w.writeDefaultNamespace(d);
            for (int i = 0; i < 2; ++i) {
                w.writeStartElement(d, QStringLiteral("e"));
                w.writeEndElement();
            }
            w.writeEmptyElement(QStringLiteral("f"));
            break;
        // The declaration belongs to the first e. On the second one, both the element and its
        // attribute are given by namespace, and both must come back with the prefix p.
        case 3:
            w.writeEmptyElement(p, QStringLiteral("e"));
            w.writeNamespace(p, QStringLiteral("p"));
            w.writeEmptyElement(p, QStringLiteral("e"));
            w.writeAttribute(p, QStringLiteral("a"), QStringLiteral("1"));
            break;
        // The first call binds p for that element alone. The second uses p out of scope, so the
        // prefix is dropped and plain e is written.
        case 4:
            w.writeEmptyElement(QStringLiteral("p"), QStringLiteral("e"), p);
            w.writeEmptyElement(QStringLiteral("p:e"));
            break;
        // With p unbound, p:a is written as a, and the next attribute has the same name.
        case 5:
            w.writeAttribute(QStringLiteral("p:a"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("a"), QStringLiteral("2"));
            break;
        // Given as a local name, a:b is not split at the colon and is refused as a whole.
        case 6:
            w.writeEmptyElement(QString(), QStringLiteral("a:b"));
            break;
        // Each e needs a binding of its own for q, since the one made on the first e ends there.
        case 7:
            for (const char *value : {"1", "2"}) {
                w.writeEmptyElement(QStringLiteral("e"));
                w.writeEncodedAttribute(QStringLiteral("q"), QStringLiteral("urn:q"), QStringLiteral("a"),
                        QString::fromLatin1(value), FastInfoset::NoAlgorithm);
            }
            break;
        case 8:
            w.writeEncodedAttribute(QStringLiteral("xml"), QStringLiteral("urn:z"), QStringLiteral("a"),
                    QStringLiteral("1"), FastInfoset::NoAlgorithm);
            break;
        case 9:
            w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/XML/1998/namespace"));
            break;
        case 10:
            w.writeCharacters(QStringLiteral("a\x01"));
            break;
        case 11:
            w.writeAttribute(QStringLiteral("a"), QString(QChar(0xFFFE)));
            break;
        case 12:
            w.writeStartElement(QStringLiteral("a\x01"));
            break;
        case 13:
            w.writeComment(QString(QChar(0xDC00)));
            break;
        // The text inside the root is kept, while the tab after the root's end is dropped like the
        // white space before it.
        case 15:
            w.writeCharacters(QStringLiteral("x"));
            w.writeEndElement();
            w.writeCharacters(QStringLiteral("\t"));
            break;
        case 16:
            w.writeEndElement();
            w.writeEmptyElement(QStringLiteral("r2"));
            break;
        case 17:
            w.writeDTD(QStringLiteral("r"), QStringLiteral("r.dtd"), QString());
            break;
        case 18:
            w.writeNamespace(p, QStringLiteral("p"));
            w.writeNamespace(d, QStringLiteral("p"));
            break;
        // The element name already uses p for urn:p, so binding p to urn:d on the same tag would
        // change the meaning of that name.
        case 20:
            w.writeEmptyElement(QStringLiteral("p"), QStringLiteral("e"), p);
            w.writeNamespace(d, QStringLiteral("p"));
            break;
        case 21:
            // p is bound to urn:p on the root, then to urn:d on a child; an element in urn:p can
            // only take p again, which its attribute p:a already holds for urn:d.
            w.writeStartElement(QStringLiteral("c"));
            w.writeNamespace(d, QStringLiteral("p"));
            w.writeStartElement(p, QStringLiteral("e"));
            w.writeAttribute(QStringLiteral("p:a"), QStringLiteral("1"));
            break;
        // The root binds q and p to urn:p, and c then takes p for urn:d. An attribute in urn:p can
        // no longer use p, so it has to come out as q:a.
        case 22:
            w.writeNamespace(p, QStringLiteral("q"));
            w.writeNamespace(p, QStringLiteral("p"));
            w.writeStartElement(QStringLiteral("c"));
            w.writeNamespace(d, QStringLiteral("p"));
            w.writeAttribute(p, QStringLiteral("a"), QStringLiteral("1"));
            break;
        }
        w.writeEndDocument();
        // A refused script is done once the message matches; there is no document to read back.
        if (!error.isEmpty()) {
            QCOMPARE(w.errorString(), error);
            return;
        }
        QVERIFY2(!w.hasError(), qPrintable(w.errorString()));

        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QStringList lines;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                lines << QStringLiteral("E ") + r.namespaceUri().toString() + QLatin1Char('|')
                                + r.qualifiedName().toString();
                const QXmlStreamAttributes attributes = r.attributes();
                for (const QXmlStreamAttribute &a : attributes)
                    lines << QStringLiteral("A ") + a.namespaceUri().toString() + QLatin1Char('|')
                                    + a.qualifiedName().toString() + QLatin1Char('=') + a.value().toString();
                // Declarations are listed for these two scripts only. Script 7, for one, also puts
                // a declaration on its elements, but its expected lines do not name it.
                if (script == 19 || script == 22) {
                    const QXmlStreamNamespaceDeclarations declarations = r.namespaceDeclarations();
                    for (const QXmlStreamNamespaceDeclaration &n : declarations)
                        lines << QStringLiteral("N ") + n.prefix().toString() + QLatin1Char('=')
                                        + n.namespaceUri().toString();
                }
            } else if (r.isCharacters()) {
                lines << QStringLiteral("T ") + r.text().toString();
            }
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(lines, expected);
    }

    // Follows prefixes through nested and neighbouring elements and compares the names the reader
    // reports.
    void namespaceScopes()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        w.writeStartDocument();
        // Declared before any element, p is bound on root and stays in scope for its descendants.
        w.writeNamespace(QStringLiteral("urn:p"), QStringLiteral("p"));
        w.writeStartElement(QStringLiteral("root"));
        w.writeStartElement(QStringLiteral("p:child"));
        w.writeEmptyElement(QStringLiteral("p:empty"));
        w.writeAttribute(QStringLiteral("urn:p"), QStringLiteral("at"), QStringLiteral("1"));
        w.writeEndElement();
        // The prefix q is not bound when the name is given, so it is dropped. The declaration on
        // the next line comes too late to bring it back, and the element reads as plain late.
        w.writeStartElement(QStringLiteral("q:late"));
        w.writeNamespace(QStringLiteral("urn:q"), QStringLiteral("q"));
        w.writeEndElement();
        // Declared between two elements: bound for the next one only.
        w.writeNamespace(QStringLiteral("urn:s"), QStringLiteral("s"));
        w.writeEmptyElement(QStringLiteral("s:one"));
        // The binding of s ended with the element before, so this one loses its prefix and reads
        // as plain two.
        w.writeEmptyElement(QStringLiteral("s:two"));
        // Prefix and namespace come with the call, which binds x on this element without a
        // separate declaration.
        w.writeEmptyElement(QStringLiteral("x"), QStringLiteral("three"), QStringLiteral("urn:x"));
        w.writeEndDocument();
        QVERIFY2(!w.hasError(), qPrintable(w.errorString()));

        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QStringList names;
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement)
                names << r.namespaceUri().toString() + QLatin1Char('|') + r.qualifiedName().toString();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(names,
                QStringList(
                        {"|root", "urn:p|p:child", "urn:p|p:empty", "|late", "urn:s|s:one", "|two", "urn:x|x:three"}));
    }
};

// The test class is declared in a source file, so its moc output is included right after this
// line.
QTEST_MAIN(tst_FastInfosetWriter)
#include "tst_fastinfosetwriter.moc"
