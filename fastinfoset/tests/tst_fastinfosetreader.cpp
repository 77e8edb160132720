/*
 * Feeds octet strings written by hand, and documents made by FastInfosetStreamWriter, to
 * FastInfosetStreamReader and compares the tokens, attributes, texts and errors that come out with
 * expected ones. The helpers in the unnamed namespace build the input, wrap it in a device and
 * collect a run into plain values; the test slots either use that collected result or drive a
 * reader themselves when they need its state. Qt Test pairs a slot with the one of the same name
 * ending in _data, calls that one first to fill a table and then runs the test once per row,
 * QFETCH picking the columns by name and type. A device must outlive the reader made on it, so
 * devices are declared before their readers throughout. Two tests also flip the static switch
 * setQtLayoutAllowed, which outlasts a single reader and is therefore set back to true at their
 * end.
 */
#include <VorlinFastInfoset/FastInfosetException.h>
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include "reader/FastInfosetStreamReader_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <cstring>
#include <functional>
#include <memory>

VORLIN_USE_NAMESPACE

namespace {

// Turns the notation of the test rows into octets. A literal run cannot itself hold an apostrophe,
// so rows that need one append an ordinary string to the result instead.
QByteArray hex(const QByteArray &text)
{
    // Quoted runs are literal text: "E0 04 'urn:x'".
    QByteArray out;
    // Splitting at the apostrophes makes parts with an odd index the quoted ones. A string that
    // starts with a quote yields an empty part 0, so the odd and even places still hold: "'ab' F0"
    // gives "", "ab" and " F0".
    const QList<QByteArray> parts = text.split('\'');
    // Blanks are stripped from the hex parts alone, so a blank inside quotes stays an octet of the
    // input. fromHex() skips characters that are no hex digits without any report, so a typing
    // slip in a row shows up as a shorter input and not as an error here.
    for (int i = 0; i < parts.size(); ++i)
        out += i % 2 ? parts.at(i) : QByteArray::fromHex(QByteArray(parts.at(i)).replace(' ', ""));
    return out;
}

// Additional data, an initial vocabulary with an element name surrogate (its prefix and
// namespace indices 1 past the built-in "xml" entries, so 81 81 name "p" and "urn:x"), notations,
// unparsed entities, encoding, standalone and version, then one element named by the surrogate.
QByteArray everyComponent()
{
    // The adjacent strings are joined before hex() sees them, so the quotes must balance over the
    // whole. The third 81 of the surrogate picks local name 1, which is "b", and that gives the
    // "p:b" expected in tokens(). fuzzedComponents() damages copies of these octets with a fixed
    // seed, so a change here changes the inputs of that test too.
    return hex("E0000001 7F"
               " 00 00'x' 01'ab'"
               " 03 92 00 00'p' 00 04'urn:x' 01 00'a' 00'b' 00 01'hi' 00 03 81 81 81"
               " C0 00'n' F0"
               " D0 00'u' 00's' 80 F0"
               " 04'UTF-8' 01 02'1.0'"
               " 38 CF 81 81 F0 00 90'x' F0 F0");
}

// A sequential device that hands out its octets a few at a time.
class Trickle : public QIODevice
{
public:
    // The step must be positive: with 0, readData() would return 0 time after time without
    // reaching the end. source() keeps 0 free to mean an ordinary buffer for that reason.
    explicit Trickle(const QByteArray &data, int step = 1) : m_data(data), m_step(step)
    {
        // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, so the small
        // portions reach the reader as small portions.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device has no position to seek to and cannot tell its full length beforehand,
    // so code reading from it has to cope with input that arrives piece by piece.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        // For a sequential device Qt takes -1 as the end of the data and 0 as nothing at the
        // moment. The end is tested first, so it is reported even when no octets were asked for.
        if (m_at >= m_data.size() || max <= 0)
            return m_at >= m_data.size() ? -1 : 0;
        // The smallest of three limits wins: what the caller has room for, the step, and what is
        // left. With a step of 7, room for 4096 and 3 octets left, n is 3.
        const qint64 n = qMin<qint64>(qMin<qint64>(max, m_step), m_data.size() - m_at);
        std::memcpy(out, m_data.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    // QIODevice declares this function pure virtual, so it has to exist; -1 reports that nothing
    // can be written.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    int m_step;
    // Index of the next octet to hand out. It runs from 0 to m_data.size() and does not go back,
    // so a Trickle serves one reading.
    qsizetype m_at = 0;
};

// A document whose root "r" holds what the function writes; empty when the writer failed.
QByteArray rootDocument(const std::function<void(FastInfosetStreamWriter &)> &children)
{
    // The array is declared before the buffer that writes into it, and the buffer before the
    // writer that uses it, so they are destroyed in the reverse order and neither pointer dangles.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("r"));
    // The callback runs while "r" is open. A namespace it writes before its first child is
    // therefore declared on "r", and it must close the elements it opens, because the next call
    // ends the innermost open one.
    children(w);
    w.writeEndElement();
    w.writeEndDocument();
    // An empty array can serve as the mark of failure because a written document has at least its
    // header. The callers test for it with QVERIFY before they read, so a writer error is not
    // mistaken for a reader error.
    return w.hasError() ? QByteArray() : bytes;
}

// The octets as a buffer, or as a sequential device that hands out step octets at a time.
std::unique_ptr<QIODevice> source(const QByteArray &bytes, int step = 0)
{
    // Zero selects the buffer; other values go to Trickle as its step. The caller has to hold on
    // to the returned pointer for as long as the reader lives, since the reader gets a bare
    // pointer to the device.
    if (step)
        return std::make_unique<Trickle>(bytes, step);
    // The data is set before opening because QBuffer refuses setData() while it is open. The
    // buffer shares or copies the octets, so the argument need not outlive this call.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// The outcome of one whole run, held as copies so that it outlives the reader and its buffer.
// There is one token string per call of readNext(), with the name or text appended; an error of 0
// and an empty message stand for a run without an error.
struct Reading
{
    QStringList tokens;
    int error = 0;
    QString message;
};

// Reads a document from a buffer to its end and notes what a caller would see at each step. The
// token of a failing step is noted as well, so a run that ends in an error has "Invalid" as its
// last entry.
Reading readAll(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    FastInfosetStreamReader r(&buffer);
    Reading result;
    // The limit keeps a reader that does not come to its end from hanging the test. The longest
    // token lists expected through this helper have 21 entries, so 100 is not reached in a good
    // run, and fuzzedComponents() takes a count of 100 as a failure.
    for (int i = 0; i < 100 && !r.atEnd(); ++i) {
        r.readNext();
        QString token = r.tokenString();
        // toString() copies the name at once, since the reader may replace what it shows at the
        // next step.
        if (r.isStartElement() || r.isEndElement())
            token += QLatin1Char(' ') + r.qualifiedName().toString();
        // The blank is added even when the text is empty, which is why an empty comment is
        // expected as "Comment " with a trailing blank.
        if (r.isCharacters() || r.isComment())
            token += QLatin1Char(' ') + r.text().toString();
        result.tokens << token;
    }
    result.error = r.error();
    result.message = r.errorString();
    return result;
}

} // namespace

// Qt Test finds the tests through the meta-object, so they have to stay private slots of a
// Q_OBJECT class. As the class is declared in a .cpp file, the generated .moc file must be
// included at the end of it.
class tst_FastInfosetReader : public QObject
{
    Q_OBJECT

private slots:
    // The expected strings have the form readAll() builds. In the octets, a length octet before a
    // name or text is one less than the number of octets: 3C 00 61 is an element whose name has
    // one octet, "a". F0 closes one level and FF closes two.
    void tokens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("single element") << hex("E0000001 00 3C0061 F0 F0")
                                        << QStringList {
                                                   "StartDocument", "StartElement a", "EndElement a", "EndDocument"};
        QTest::newRow("double terminator")
                << hex("E0000001 00 3C0061 FF")
                << QStringList {"StartDocument", "StartElement a", "EndElement a", "EndDocument"};
        // The first FF stands in the place of a value and is the empty value of "v". The second
        // ends both the attribute list and the element, and F0 ends the document.
        QTest::newRow("attributes end the element")
                << hex("E0000001 00 7C0065 780076 FF FF F0")
                << QStringList {"StartDocument", "StartElement e", "EndElement e", "EndDocument"};
        // The second half is a plain string because the apostrophes of the declaration are part of
        // the input and hex() would take them for its own quotes.
        QTest::newRow("XML declaration before the header")
                << hex("'<?xml version='") + "'1.0' encoding='finf'?>" + hex("E0000001 00 3C0061 FF")
                << QStringList {"StartDocument", "StartElement a", "EndElement a", "EndDocument"};
        QTest::newRow("empty comment") << hex("E0000001 00 E2 FF F0")
                                       << QStringList {"StartDocument", "Comment ", "EndDocument"};
        // The characters of this alphabet take four bits each: 12 3F holds the codes 1, 2 and 3,
        // and the F that fills the last octet is not reported as a character.
        QTest::newRow("numeric alphabet")
                << hex("E0000001 00 3C0061 88 01 123F FF")
                << QStringList {"StartDocument", "StartElement a", "Characters 123", "EndElement a", "EndDocument"};
        // The length octet 06 stands for 6 + 3 = 9 octets: three for the euro sign, four for
        // U+1F600, then a tab and a line feed. The character beyond U+FFFF becomes two UTF-16
        // units in the QString.
        QTest::newRow("UTF-8 forms") << hex("E0000001 00 3C0061 92 06 E282AC F09F9880 090A FF")
                                     << QStringList {"StartDocument", "StartElement a",
                                                QStringLiteral("Characters \u20ac\U0001F600\t\n"), "EndElement a",
                                                "EndDocument"};
        // 90 adds its chunk to the table and A0 names entry 0 of that table, so the same text
        // comes out twice.
        QTest::newRow("indexed chunk") << hex("E0000001 00 3C0061 90 'x' A0 FF")
                                       << QStringList {"StartDocument", "StartElement a", "Characters x",
                                                  "Characters x", "EndElement a", "EndDocument"};
        // Base64 writes three octets as four letters, so octets left over at the end of a chunk
        // have to wait for the next one. The first chunk has 1 + 3 = 4 octets: 01 02 03 give
        // "AQID" and 04 is held back. With the five octets of the second chunk that makes six,
        // "BAUGBwgJ", and no padding appears in the middle of the text.
        QTest::newRow("base64 chunks join") << hex("E0000001 00 3C0061 8C 06 01 01020304 8C 06 02 0506070809 FF")
                                            << QStringList {"StartDocument", "StartElement a", "Characters AQID",
                                                       "Characters BAUGBwgJ", "EndElement a", "EndDocument"};
        // The vocabulary holds "a" at index 0 and "b" at index 1, so 81 names "b" although the
        // body of the document has not spelled it out.
        QTest::newRow("initial vocabulary local names")
                << hex("E0000001 20 0080 01 00'a' 00'b' 3C 81 F0 F0")
                << QStringList {"StartDocument", "StartElement b", "EndElement b", "EndDocument"};
        // The vocabulary, notations, unparsed entities, encoding, standalone flag and version
        // produce no tokens of their own. They must still be read to their exact ends, or the
        // element behind them would not be found.
        QTest::newRow("every document component")
                << everyComponent()
                << QStringList {"StartDocument", "StartElement p:b", "Characters x", "EndElement p:b", "EndDocument"};
        // Attributes are duplicates when namespace and local name agree, not when the local names
        // alone do. Both are "a" here, the second by its index, but one lies in urn:x and the
        // other in urn:y.
        QTest::newRow("one local name in two namespaces")
                << hex("E0000001 00 78 CF 00'p' 04'urn:x' CF 00'q' 04'urn:y' F0 3C00'e'"
                       " 7B 81 81 00'a' 00'1' 7B 82 82 81 00'2' F0 F0 F0")
                << QStringList {"StartDocument", "StartElement e", "EndElement e", "EndDocument"};
        // A name without a namespace is no repeat of the same local name in one.
        QTest::newRow("one local name in a namespace and in none")
                << hex("E0000001 00 78 CF 00'p' 04'urn:x' F0 3C00'e' 7B 81 81 00'a' 00'1' 78 81 00'2' F0 F0 F0")
                << QStringList {"StartDocument", "StartElement e", "EndElement e", "EndDocument"};
        QTest::newRow("one local name in none and in a namespace")
                << hex("E0000001 00 78 CF 00'p' 04'urn:x' F0 3C00'e' 78 00'a' 00'1' 7B 81 81 81 00'2' F0 F0 F0")
                << QStringList {"StartDocument", "StartElement e", "EndElement e", "EndDocument"};
        // The second "c" uses the attribute name of the first by its index. Whatever the reader
        // remembers for finding duplicates has to start afresh with an element, or this document
        // would be refused.
        QTest::newRow("one attribute on sibling elements")
                << hex("E0000001 00 3C00'r' 7C00'c' 7800'a' 00'1' F0 F0 41 00 00'2' F0 F0 F0 F0")
                << QStringList {"StartDocument", "StartElement r", "StartElement c", "EndElement c", "StartElement c",
                           "EndElement c", "EndElement r", "EndDocument"};
        // One octet ends the declaration's instruction list and the document's list of children.
        QTest::newRow("document type declaration ending the document")
                << hex("E0000001 00 C6 04'urn:s' FF") << QStringList {"StartDocument", "DTD", "EndDocument"};
        QTest::newRow("names beyond ASCII")
                << hex("E0000001 00 7C 01 C3A9 78 02 E382A1 40'1' F0 F0 F0")
                << QStringList {"StartDocument", QStringLiteral("StartElement \u00e9"),
                           QStringLiteral("EndElement \u00e9"), "EndDocument"};
        // An entity reference leaves no trace in the token list, and the element around it goes on
        // as if it were not there.
        QTest::newRow("entity reference skipped")
                << hex("E0000001 00 3C0061 C8 00'e' FF")
                << QStringList {"StartDocument", "StartElement a", "EndElement a", "EndDocument"};
    }
    void tokens()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, tokens);
        const Reading r = readAll(bytes);
        // The message is compared before the tokens so that a failure shows the reader's reason
        // and not merely a list that is too short.
        QCOMPARE(r.message, QString());
        QCOMPARE(r.tokens, tokens);
    }

    // Texts are decoded eight octets at a time while they are printable ASCII: the other
    // characters may stand anywhere in or after such a run.
    void utf8Runs_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A row with an empty message expects success and its text; a row with a message expects
        // the error, and its text column is not looked at.
        const QString none;
        // The positions in these rows are chosen around the eight-octet step. After seven letters
        // the three octets of the euro sign are octets 8 to 10, so the first lies in one step and
        // the other two in the next; after eight letters the sign begins exactly at a new step.
        QTest::newRow("euro after seven")
                << QByteArray("abcdefg\xE2\x82\xAC") << QStringLiteral("abcdefg\u20ac") << none;
        QTest::newRow("euro after eight")
                << QByteArray("abcdefgh\xE2\x82\xAC") << QStringLiteral("abcdefgh\u20ac") << none;
        QTest::newRow("e acute inside the second run")
                << QByteArray("abcdefghijklmno\xC3\xA9xyz") << QStringLiteral("abcdefghijklmno\u00e9xyz") << none;
        QTest::newRow("sixteen") << QByteArray("abcdefghijklmnop") << QStringLiteral("abcdefghijklmnop") << none;
        QTest::newRow("tab after eight") << QByteArray("abcdefgh\tij") << QStringLiteral("abcdefgh\tij") << none;
        // The octal escape ends after three digits. A hex escape would take the following "def" as
        // further digits and name another character. Delete lies just past the tilde, so it does
        // not belong to the printable range but is still allowed.
        QTest::newRow("delete inside a run")
                << QByteArray("abc\177defghijk") << QStringLiteral("abc\u007Fdefghijk") << none;
        // Blank and tilde are the first and last printable ASCII characters, so this row holds the
        // range test to both of its ends.
        QTest::newRow("space and tilde") << QByteArray(" ~ ~ ~ ~ ~") << QStringLiteral(" ~ ~ ~ ~ ~") << none;
        // The eight good letters before the control character must not make the reader pass over
        // it.
        QTest::newRow("control after eight") << QByteArray("abcdefgh\x01ij") << QString()
                                             << QStringLiteral("Illegal state for UTF-8 encoded string.");
        QTest::newRow("control ending the second run") << QByteArray("abcdefghijklmno\x1F") << QString()
                                                       << QStringLiteral("Illegal state for UTF-8 encoded string.");
    }
    void utf8Runs()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // An element "a" with one UTF-8 chunk of three or more octets, then one added to the table.
        const QByteArray chunk = hex("82") + char(octets.size() - 3) + octets;
        // The text is expected three times: from the chunk that is not added, from the one that
        // is, and from A0, which names the added chunk by index 0. FF then ends the element and
        // the document.
        const Reading r = readAll(
                hex("E0000001 00 3C0061") + chunk + hex("92") + char(octets.size() - 3) + octets + hex("A0 FF"));
        if (message.isEmpty()) {
            QCOMPARE(r.message, QString());
            const QString characters = QStringLiteral("Characters ") + text;
            QCOMPARE(r.tokens,
                    QStringList({"StartDocument", "StartElement a", characters, characters, characters, "EndElement a",
                            "EndDocument"}));
        } else {
            // The reader puts this prefix before its messages, so the tables can list the bare
            // wording.
            QCOMPARE(r.message, QStringLiteral("FastInfoset::ErrorCode: ") + message);
        }
    }

    // The same texts as chunks added to the table with more input behind them, so that sixteen
    // octets can always be read from a chunk's start; then the same chunk again by its index.
    void utf8ChunksAmidMoreInput_data()
    {
        // Called first because it adds the columns; the rows below are then appended to its rows
        // and must follow the same column order.
        utf8Runs_data();
        const QString none;
        QTest::newRow("one letter") << QByteArray("x") << QStringLiteral("x") << none;
        QTest::newRow("one e acute") << QByteArray("\xC3\xA9") << QStringLiteral("\u00e9") << none;
        QTest::newRow("tab alone") << QByteArray("\t") << QStringLiteral("\t") << none;
        // Fourteen letters and a two-octet character make sixteen octets, so the last character
        // fills the end of the block and the octet behind the chunk is already the next item.
        QTest::newRow("copyright ending sixteen")
                << QByteArray("abcdefghijklmn\xC2\xA9") << QStringLiteral("abcdefghijklmn\u00a9") << none;
        QTest::newRow("seventeen") << QByteArray("abcdefghijklmnopq") << QStringLiteral("abcdefghijklmnopq") << none;
        QTest::newRow("control ending fifteen") << QByteArray("abcdefghijklmn\x02") << QString()
                                                << QStringLiteral("Illegal state for UTF-8 encoded string.");
    }
    void utf8ChunksAmidMoreInput()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const int n = int(octets.size());
        // The form depends on the length: 90 for one octet, 91 for two, and 92 with the size less
        // three from three octets on. The seventeen letters therefore start with 92 0E.
        const QByteArray chunk = n == 1 ? hex("90") + octets
                : n == 2                ? hex("91") + octets
                                        : hex("92") + char(n - 3) + octets;
        // The sixteen A0 octets do two jobs: they are the further input behind the chunk, and each
        // repeats the chunk by index 0. With the chunk itself this makes the 17 texts expected
        // below. Being no ASCII, they would show if the reader took octets from beyond the end of
        // the chunk into the text.
        const Reading r = readAll(hex("E0000001 00 3C0061") + chunk + QByteArray(16, char(0xA0)) + hex("FF"));
        if (message.isEmpty()) {
            QCOMPARE(r.message, QString());
            QStringList expected({"StartDocument", "StartElement a"});
            for (int i = 0; i < 17; ++i)
                expected << QStringLiteral("Characters ") + text;
            expected << "EndElement a" << "EndDocument";
            QCOMPARE(r.tokens, expected);
        } else {
            QCOMPARE(r.message, QStringLiteral("FastInfoset::ErrorCode: ") + message);
        }
    }

    // Each row gives a document, the number error() must return and the message without its
    // prefix. Messages are compared letter for letter, so a row has to repeat the reader's wording
    // exactly.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The header with no optional component announced. Rows that test such a component write
        // out their own header, since the octet after the first four says which components follow.
        const QByteArray h = hex("E0000001 00");
        QTest::newRow("cut inside a name") << h + hex("3C 00") << 1 << "Unexpeceted EOF error.";
        QTest::newRow("cut inside a four-octet length") << h + hex("3C 60 00 00") << 1 << "Unexpeceted EOF error.";
        // Two kinds of excessive length are told apart. 7F000000 still fits a signed 32-bit
        // number, so the fault is the input that ends after one octet; FFFFFFFF does not fit and
        // is refused as a length.
        QTest::newRow("length beyond the input") << h + hex("3C 60 7F000000 61") << 1 << "Unexpeceted EOF error.";
        QTest::newRow("length beyond any buffer")
                << h + hex("3C 60 FFFFFFFF 61") << 5 << "Illegal state when decoding octets.";
        // Names that are no XML names: no reader or writer of XML could take them further.
        const QString notAName = QStringLiteral("Illegal state for UTF-8 encoded NCName.");
        QTest::newRow("element name with a slash") << h + hex("3C 03'Ax/s' F0 F0") << 5 << notAName;
        QTest::newRow("element name starting with a digit") << h + hex("3C 00'1' F0 F0") << 5 << notAName;
        QTest::newRow("attribute name with a colon") << h + hex("7C 00'e' 78 02'a:b' 40'1' F0 F0") << 5 << notAName;
        QTest::newRow("declared prefix with a blank")
                << h + hex("38 CF 02'p q' 04'urn:x' F0 3C 00'e' F0 F0") << 5 << notAName;
        // The faulty name "1" stands in the vocabulary here and is used through a name surrogate,
        // so the check must also cover names that no element spells out.
        QTest::newRow("name surrogate of a local name that is none")
                << hex("E0000001 20 0082 00 00'1' 00 00 80 F0") << 5 << notAName;
        QTest::newRow("not a document") << QByteArray("hello, world") << 1
                                        << "Input stream is not a fast infoset document.";
        QTest::newRow("other XML declaration") << hex("'<?xml version=\"1.0\"?>' E0000001 00 F0") << 1
                                               << "Input stream is not a fast infoset document.";
        QTest::newRow("unknown child octet")
                << h + hex("31") << 5 << "Illegal state when decoding EII after the namespace AIIs.";
        QTest::newRow("element index past the table")
                << h + hex("05") << 5 << "Illegal state when decoding a child of an EII.";
        QTest::newRow("attribute index past the table")
                << h + hex("7C0065 05") << 5 << "Illegal state when decoding AIIs.";
        // 80 is value index 0, while the table has no value yet: an index equal to the number of
        // entries is already out of range.
        QTest::newRow("value index past the table")
                << h + hex("7C0065 780076 80") << 5 << "Illegal state when decoding AII value.";
        QTest::newRow("chunk index past the table")
                << h + hex("3C0061 A3") << 5 << "Illegal state when decoding a child of an EII.";
        QTest::newRow("local name index past the table")
                << h + hex("3C 85") << 5 << "Illegal state when decoding identifying string on first bit.";
        // The same name is repeated once by index 0 and, in the next row, as a second literal.
        // Both must be recognised although they reach the reader by different paths.
        QTest::newRow("duplicate attribute by index")
                << h + hex("7C0065 780076 00'1' 00 00'2' F0 F0") << 1 << "Duplicate attribute present.";
        QTest::newRow("duplicate attribute by literal")
                << h + hex("7C0065 780076 00'1' 780076 00'2' F0 F0") << 1 << "Duplicate attribute present.";
        QTest::newRow("namespaces not terminated")
                << h + hex("38 CF 00'p' 04'urn:x' 00") << 5 << "Namespace names of EII not terminated correctly.";
        // Index 81 is the prefix "p" and index 80 the built-in XML namespace. Both indices exist,
        // but "p" is bound to urn:x, so the pair is not in scope.
        QTest::newRow("name out of scope")
                << h + hex("38 CF 00'p' 04'urn:x' F0 3F 81 80 00'a'") << 1 << "Qualified name of EII not in scope.";
        QTest::newRow("xml prefix with another namespace")
                << h + hex("38 CF 80 04'urn:x' F0") << 1
                << "'xml' prefix  with a namespace name other than XML namespace name.";
        QTest::newRow("duplicate namespace attribute")
                << h + hex("38 CF 00'p' 04'urn:x' CF 81 81 F0 3C00'a'") << 1 << "Duplicate namespace attribute entry.";
        QTest::newRow("xmlns bound explicitly") << h + hex("38 CF 04'xmlns' 04'urn:x' F0") << 1
                                                << "The prefix 'xmlns' cannot be bound to any namespace explicitly.";
        QTest::newRow("comment by algorithm")
                << h + hex("E2 30 10 41") << 4 << "Comment II with encoding algorithm decoding not supported.";
        QTest::newRow("instruction by algorithm")
                << h + hex("E1 00'p' 30 10 41") << 6 << "Processing II with encoding algorithm decoding not supported.";
        // C0 80 would be a two-octet spelling of NUL, and ED A0 80 in the next row would be
        // U+D800. UTF-8 allows neither the longer spelling nor the surrogate.
        QTest::newRow("overlong UTF-8") << h + hex("3C 01 C080") << 5 << "Illegal state for UTF-8 encoded string.";
        QTest::newRow("surrogate in UTF-8")
                << h + hex("3C 02 EDA080") << 5 << "Illegal state for UTF-8 encoded string.";
        QTest::newRow("NUL in UTF-8") << h + hex("3C0061 91 6100") << 5 << "Illegal state for UTF-8 encoded string.";
        // The chunk says it has two octets, but E2 opens a sequence of three. The octet that is
        // missing must not be taken from behind the chunk, and the message differs from that for a
        // bad octet.
        QTest::newRow("UTF-8 cut inside a sequence")
                << h + hex("3C0061 91 E282") << 5 << "Length deliminator too small.";
        // Three octets cannot be split into UTF-16 units of two. In the next row the length is
        // right, but D83D is the first half of a pair whose second half is missing.
        QTest::newRow("odd UTF-16BE length")
                << h + hex("3C0061 86 00 414243") << 5 << "Illegal state when decoding non identifying string.";
        QTest::newRow("lone surrogate in UTF-16BE")
                << h + hex("3C0061 85 D83D") << 5 << "Illegal state when decoding non identifying string.";
        QTest::newRow("second document type")
                << h + hex("C4 F0 C4 F0") << 5 << "A second occurence of a Document Type Declaration II is present.";
        // The identifier is made of the last two bits of the first octet and the first six bits of
        // the second. 8C 28 gives 00 001010, which is 10, the start of the reserved range; 8D 00
        // in the next row gives 01 000000, which is 64.
        QTest::newRow("reserved algorithm")
                << h + hex("3C0061 8C 28 41") << 6
                << "Encoding algorithm identifiers 10 up to and including 31 are reserved for future use.";
        QTest::newRow("algorithm without URI")
                << h + hex("3C0061 8D 00 41") << 6 << "URI not present for encoding algorithm identifier: 64";
        QTest::newRow("CDATA attribute") << h + hex("7C0065 780076 30 90 41") << 4 << "CDATA encoding is not supported";
        QTest::newRow("boolean unused bits")
                << h + hex("7C0065 780076 30 50 50") << 6 << "The number of unused bits is too large (should be < 4).";
        QTest::newRow("int length") << h + hex("7C0065 780076 30 32 000000") << 6 << "Encoding octet length error.";
        // Alphabets are numbered by the same split of bits: 88 08 gives 2, the first reserved
        // identifier, and 88 80 in the next row gives 32, the first one a vocabulary could define,
        // though this document defines none.
        QTest::newRow("reserved alphabet")
                << h + hex("3C0061 88 08 12") << 1
                << "Restricted alphabet identifiers 2 up to and including 31 are reserved for future use.";
        QTest::newRow("missing alphabet")
                << h + hex("3C0061 88 80 12") << 1 << "Restricted alphabet not present for identifier: 32";
        QTest::newRow("external vocabulary")
                << hex("E0000001 20 1000 00'a'") << 1 << "No external vocabularies registered.";
        QTest::newRow("notations not terminated")
                << hex("E0000001 10 C0 00'n' F1") << 1 << "Notation IIs not terminated correctly.";
        QTest::newRow("version by algorithm") << hex("E0000001 01 30 10 41") << 4
                                              << "Document version with encoding algorithm decoding not supported.";
        // In the name of an element or attribute, prefix and namespace may come by index alone. A
        // literal is refused here, whereas the namespace declarations in other rows may use one.
        QTest::newRow("literal prefix in a name")
                << h + hex("3F 00'p'") << 5
                << "Illegal state when decoding identifying string for prefix on first bit.";
        QTest::newRow("literal namespace in a name")
                << h + hex("3D 00'n'") << 5
                << "Illegal state when decoding identifying string for namespace name on first bit.";
        QTest::newRow("literal xml prefix") << h + hex("38 CF 02'xml' 04'urn:x' F0") << 1
                                            << "The literal identifying string for the 'xml' prefix is illegal.";
        // The length octet is one less than the length of the namespace name: 1C is 28 for the 29
        // characters of this one, and 23 in the next row is 35 for 36 characters. A wrong count
        // would raise another error than the one tested.
        QTest::newRow("xmlns namespace bound")
                << h + hex("38 CD 1C'http://www.w3.org/2000/xmlns/' F0") << 1
                << "The namespace 'http://www.w3.org/2000/xmlns/' cannot be bound to any prefix explicitly.";
        QTest::newRow("literal XML namespace")
                << h + hex("38 CF 00'p' 23'http://www.w3.org/XML/1998/namespace' F0") << 5
                << "The literal identifying string for the 'http://www.w3.org/XML/1998/namespace' namespace name is "
                   "illegal.";
        QTest::newRow("XML namespace as default")
                << h + hex("38 CD 80 F0") << 1 << "The XML namespace is not allowed without the XML prefix.";
        // The fault for attributes that matches the row about elements: "p" by index 81 is paired
        // with namespace index 80, to which it is not bound.
        QTest::newRow("attribute out of scope")
                << h + hex("78 CF 00'p' 04'urn:x' F0 3C 00'e' 7B 81 80 00'a' 00'1' F0 F0") << 1
                << "Qualified name of AII not in scope.";
        QTest::newRow("unparsed entities not terminated")
                << hex("E0000001 08 D0 00'u' 00's' 00'n' F1") << 1 << "Unparsed entities not terminated correctly.";
        QTest::newRow("indexed initial chunk")
                << hex("E0000001 20 0008 00 80") << 5 << "Illegal state for decoding of EncodedCharacterString.";
        QTest::newRow("surrogate prefix without namespace")
                << hex("E0000001 20 0002 00 02 80 80") << 1
                << "Name surrogate prefix is present when namespace name is absent.";
        QTest::newRow("document type not terminated")
                << h + hex("C4 E1 00'p' 00'd' 00") << 5
                << "Processing instruction IIs of Document Type Declaraion II not terminated correctly.";
        QTest::newRow("application algorithm")
                << hex("E0000001 20 0400 00 00'u' 3C00'a' 8C 80 41") << 6
                << "Document contains application-defined encoding algorithm data that cannot be reported.";
        QTest::newRow("alphabet terminated early") << hex("E0000001 20 0800 00 01'ab' 3C00'a' 88 81 FFFF") << 1
                                                   << "Restricted alphabet incorrectly terminated.";
        // Five characters need codes of three bits. A0 begins with the bits 101, which is code 5,
        // while the characters have codes 0 to 4.
        QTest::newRow("alphabet code out of range") << hex("E0000001 20 0800 00 04'abcde' 3C00'a' 88 80 A0") << 1
                                                    << "Character(s) not in restricted alphabet range.";
        QTest::newRow("alphabet of one character") << hex("E0000001 20 0800 00 00'a' 3C00'a' 88 80 00") << 2
                                                   << "Restricted Alphabet must contain 2 or more characters.";
        QTest::newRow("bad octet string length")
                << hex("E0000001 04 41") << 5 << "Illegal state when decoding non empty octet string on second bit.";
        QTest::newRow("initial vocabulary index")
                << hex("E0000001 20 0002 00 00 80 F0") << 5 << "Illegal state when decoding index on second bit.";
        // What XML does not allow outside or inside the root element.
        QTest::newRow("text before the root")
                << h + hex("81'ab' 3C0061 F0 F0") << 5 << "Character data outside the root element.";
        QTest::newRow("text after the root")
                << h + hex("3C0061 F0 80'x' F0") << 5 << "Character data outside the root element.";
        QTest::newRow("second root element")
                << h + hex("3C0061 F0 3C0062 F0 F0") << 5 << "Only one root element is allowed.";
        QTest::newRow("document type inside an element")
                << h + hex("3C0061 C4 F0 F0 F0") << 5 << "Document type declaration inside or after the root element.";
        // The prefixes "p" and "q" are both bound to urn:x, the second by namespace index 81. The
        // two attributes look different as written but have the same namespace and local name, so
        // they count as one attribute given twice.
        QTest::newRow("one expanded name through two prefixes")
                << h + hex("78 CF 00'p' 04'urn:x' CF 00'q' 81 F0 3C00'e' 7B 81 81 00'a' 00'1' 7B 82 81 81 00'2' F0 F0")
                << 1 << "Duplicate attribute present.";
        QByteArray many = h + hex("7C00'e'");
        // The letters "a" to "t" make twenty names, "aa" to "at". The octets added in the row
        // below then repeat name 0, so the search for duplicates has to reach back over a longer
        // list.
        for (char c = 'a'; c < 'u'; ++c)
            many += hex("78 01") + 'a' + c + hex("00'1'");
        QTest::newRow("duplicate after twenty attributes")
                << many + hex("00 00'2' F0 F0") << 1 << "Duplicate attribute present.";
        // Names and values by index, as most attributes come: the second element repeats one.
        const QByteArray twoNames = h + hex("3C00'r' 7C00'e' 7800'v' 40'1' 7800'w' 40'2' F0 F0");
        QTest::newRow("duplicate among indexed names and values")
                << twoNames + hex("41 00 80 01 81 00 81 F0 F0") << 1 << "Duplicate attribute present.";
        // The second "v" is spelled out, not given by its index. The comparison has to find that
        // it is the same name although it does not arrive as the same index.
        QTest::newRow("duplicate of an indexed name by a literal name")
                << twoNames + hex("41 00 80 7800'v' 81 F0 F0") << 1 << "Duplicate attribute present.";
        // Names past the 64th take the two-octet index form.
        QByteArray seventy = h + hex("3C00'r' 7C00'e'");
        // Two letters per name give "aa" to "az", "ba" to "bz" and "ca" to "cr", 70 different
        // names.
        for (int i = 0; i < 70; ++i)
            seventy += hex("78 01") + char('a' + i / 26) + char('a' + i % 26) + hex("40'1'");
        seventy += hex("F0 F0");
        // 40 04 stands for index 64 + 4 = 68, the name "cq". Name 0 comes between its two uses, so
        // the repetition is not next to the first use.
        QTest::newRow("duplicate past the first 64 names")
                << seventy + hex("41 4004 80 00 80 4004 81 F0 F0") << 1 << "Duplicate attribute present.";
        // Indexed attributes read in one run after their names and values were added by the
        // first element: a fault inside the run is the fault the single attribute gives.
        const QByteArray run = h + hex("3C0061 7C0065 780076 40'1' 780077 40'2' F0 F0");
        // The tables hold two names and two values, so index 2 is the first one past the end: 82
        // as a value in this row, 02 as a name in the next. Good attributes stand before the fault
        // in both.
        QTest::newRow("value index past the table inside a run")
                << run + hex("41 00 80 01 82 F0") << 5 << "Illegal state when decoding AII value.";
        QTest::newRow("name index past the table inside a run")
                << run + hex("41 00 80 02 80 F0") << 5 << "Illegal state when decoding AIIs.";
        QTest::newRow("duplicate inside a run")
                << run + hex("41 00 80 01 81 00 81 F0") << 1 << "Duplicate attribute present.";
        QTest::newRow("cut between a name and its value inside a run")
                << run + hex("41 00 80 01") << 1 << "Unexpeceted EOF error.";
        QTest::newRow("cut inside a run") << run + hex("41 00 80 01 81") << 1 << "Unexpeceted EOF error.";
        // The two declarations give "p" different namespaces. Both prefixes are literals, so this
        // cannot be noticed by comparing prefix indices read from the document.
        QTest::newRow("one prefix declared twice by literals")
                << h + hex("38 CF 00'p' 04'urn:x' CF 00'p' 04'urn:y' F0 3C00'a' F0 F0") << 1
                << "Duplicate namespace attribute entry.";
    }
    // Uses its own reader and not readAll(), because the calls made after the error need the
    // reader that failed.
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        QFETCH(QString, message);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        int steps = 0;
        // The count ends the loop should the reader neither finish nor report an error; the
        // comparisons below would then fail.
        while (!r.atEnd() && steps++ < 100)
            r.readNext();
        // The message is checked first because it says most about which fault was found; several
        // faults share one number.
        QCOMPARE(r.errorString(), QStringLiteral("FastInfoset::ErrorCode: ") + message);
        QCOMPARE(r.error(), code);
        QVERIFY(r.hasError());
        QCOMPARE(r.tokenType(), QXmlStreamReader::Invalid);
        // Errors stay: nothing more is read after one.
        QCOMPARE(r.readNext(), QXmlStreamReader::Invalid);
        QVERIFY(r.hasError());
        QVERIFY(r.atEnd());
        QVERIFY(!r.readNextStartElement());
    }

    void documentComponents()
    {
        QBuffer buffer;
        // Encoding, standalone flag and version are announced by 07 and follow in this order; F0
        // then ends a document that has no root element, which the reader accepts.
        buffer.setData(hex("E0000001 07 04'UTF-8' 01 02'1.0' F0"));
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QCOMPARE(r.readNext(), QXmlStreamReader::StartDocument);
        QCOMPARE(r.name().toString(), QStringLiteral("#document"));
        // At StartDocument the version is not known yet. It is there after the following
        // readNext(), so a caller must not ask for it at the first token.
        QVERIFY(r.documentVersion().isEmpty());
        QCOMPARE(r.readNext(), QXmlStreamReader::EndDocument);
        QCOMPARE(r.documentVersion().toString(), QStringLiteral("1.0"));
        QCOMPARE(r.documentEncoding().toString(), QStringLiteral("UTF-8"));
        // A version does not take back the standalone flag.
        QVERIFY(r.isStandaloneDocument());
        // A call past the end returns Invalid just as an error does. hasError() is what tells the
        // two apart.
        QCOMPARE(r.readNext(), QXmlStreamReader::Invalid);
        QVERIFY(!r.hasError());
        QVERIFY(r.atEnd());
    }

    void accessorsOutOfState()
    {
        QBuffer buffer;
        // One element with v="1", followed by a processing instruction, a comment, a chunk by
        // algorithm 9 (8C 24 gives 00 001001), which is reported as CDATA, and a UTF-16BE chunk
        // whose octets 00 41 are "A".
        buffer.setData(hex("E0000001 00 7C0065 780076 00'1' F0 E1 00'p' 00'd' E2 00'c' 8C 24 'x' 95 0041 F0 F0"));
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        QVERIFY(r.hasAttribute(QStringLiteral("v")));
        QVERIFY(!r.hasAttribute(QStringLiteral("w")));
        QCOMPARE(r.attributeValue(QStringLiteral("v")), QVariant(QStringLiteral("1")));
        // A missing attribute gives an invalid QVariant and no error, whereas an empty name, tried
        // next, is a wrong call.
        QVERIFY(!r.attributeValue(QStringLiteral("w")).isValid());
        // Asking with an empty name sets error 2 on a reader that was fine until then. It cannot
        // be used further, so the rest of the test goes on with a second reader over the same
        // octets.
        QVERIFY(!r.hasAttribute(QString()));
        QCOMPARE(r.errorString(), QStringLiteral("FastInfoset::ErrorCode: Local name cannot be empty."));
        QCOMPARE(r.error(), 2);

        QBuffer again;
        again.setData(buffer.data());
        again.open(QIODevice::ReadOnly);
        FastInfosetStreamReader s(&again);
        QVERIFY(s.readNextStartElement());
        QCOMPARE(s.readNext(), QXmlStreamReader::ProcessingInstruction);
        QCOMPARE(s.name().toString(), QStringLiteral("p"));
        QCOMPARE(s.processingInstructionData().toString(), QStringLiteral("d"));
        QCOMPARE(s.readNext(), QXmlStreamReader::Comment);
        QCOMPARE(s.name().toString(), QStringLiteral("#comment"));
        QCOMPARE(s.readNext(), QXmlStreamReader::Characters);
        QVERIFY(s.isCDATA());
        QCOMPARE(s.name().toString(), QStringLiteral("#cdata-section"));
        QCOMPARE(s.readNext(), QXmlStreamReader::Characters);
        // The CDATA state belongs to one chunk: plain text directly after such a chunk must be
        // reported as text again.
        QVERIFY(!s.isCDATA());
        QCOMPARE(s.name().toString(), QStringLiteral("#text"));
        QCOMPARE(s.text().toString(), QStringLiteral("A"));
        QCOMPARE(s.readNext(), QXmlStreamReader::EndElement);
        // Asking for attributes at an end element gives an empty list and also puts the reader
        // into its error state, so this has to be the last use of it.
        QVERIFY(s.attributes().isEmpty());
        QCOMPARE(s.errorString(),
                QStringLiteral("FastInfoset::ErrorCode: Method getAttributeValue() called in invalid state."));
        QCOMPARE(s.tokenType(), QXmlStreamReader::Invalid);
    }

    void withoutDevice()
    {
        // Without a device there is nothing to read, but that is not an error: hasError() stays
        // false while atEnd() is true. The value of an attribute is QVariant(false) in this state
        // and not an invalid QVariant.
        FastInfosetStreamReader none;
        QCOMPARE(none.readNext(), QXmlStreamReader::Invalid);
        QVERIFY(!none.hasError());
        QVERIFY(none.atEnd());
        QCOMPARE(none.attributeValue(QStringLiteral("x")), QVariant(false));

        QTemporaryDir dir;
        // Given a path, the reader opens the file itself. The new directory is empty, so the file
        // cannot exist; the failure is an error and leaves device() null.
        FastInfosetStreamReader missing(dir.filePath(QStringLiteral("missing.fi")));
        QCOMPARE(missing.readNext(), QXmlStreamReader::Invalid);
        QVERIFY(missing.hasError());
        QVERIFY(missing.atEnd());
        QVERIFY(!missing.device());

        // The buffer exists but was not opened. Unlike the reader without a device, this one must
        // report an error.
        QBuffer closed;
        FastInfosetStreamReader notOpen(&closed);
        QCOMPARE(notOpen.readNext(), QXmlStreamReader::Invalid);
        QVERIFY(notOpen.hasError());
    }

    // Whatever follows the document is never read: a loop on atEnd() ends at EndDocument.
    void trailingBytesEndTheLoop_data()
    {
        QTest::addColumn<int>("trailing");
        QTest::newRow("10 octets") << 10;
        QTest::newRow("2000 octets") << 2000;
        QTest::newRow("a megabyte") << (1 << 20);
    }
    void trailingBytesEndTheLoop()
    {
        QFETCH(int, trailing);
        QBuffer buffer;
        // The last F0 ends the document, and the letters behind it are neither markup nor padding.
        // The reader has to stop without judging them, however many there are.
        buffer.setData(hex("E0000001 00 3C0061 F0 F0") + QByteArray(trailing, 'z'));
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QStringList tokens;
        for (int i = 0; i < 100 && !r.atEnd(); ++i) {
            r.readNext();
            tokens << r.tokenString();
        }
        QCOMPARE(tokens, QStringList({"StartDocument", "StartElement", "EndElement", "EndDocument"}));
        QVERIFY(!r.hasError());
        QVERIFY(r.atEnd());
    }

    // A cut or foreign header gives the same answer whether the device hands out all octets at once or
    // one at a time.
    void headerVerdictDependsOnlyOnTheOctets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString eof = QStringLiteral("Unexpeceted EOF error.");
        const QString foreign = QStringLiteral("Input stream is not a fast infoset document.");
        // The rule behind the rows: if the octets so far could still begin an accepted document,
        // their end is the end-of-input error; once one of them does not fit, the input is
        // foreign. The cut declaration with double quotes is therefore foreign, while the cut one
        // with single quotes is not.
        QTest::newRow("nothing") << QByteArray() << eof;
        QTest::newRow("two header octets") << hex("E000") << eof;
        QTest::newRow("cut inside a declaration") << QByteArray("<?xml version='1.0' enc") << eof;
        QTest::newRow("declaration without the header") << QByteArray("<?xml encoding='finf'?>") << eof;
        QTest::newRow("declaration then a wrong header")
                << QByteArray("<?xml encoding='finf'?>") + hex("E0000002") << foreign;
        QTest::newRow("text") << QByteArray("<a/>") << foreign;
        QTest::newRow("other declaration, cut") << QByteArray("<?xml version=\"1.0") << foreign;
    }
    void headerVerdictDependsOnlyOnTheOctets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Hands out at most one octet per read, as a slow pipe does.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        Trickle trickle(bytes);
        // The casts give both pointers the one type that a braced list needs. A new reader is made
        // for each device, so the second run does not inherit anything from the first.
        for (QIODevice *device : {static_cast<QIODevice *>(&buffer), static_cast<QIODevice *>(&trickle)}) {
            FastInfosetStreamReader r(device);
            QCOMPARE(r.readNext(), QXmlStreamReader::Invalid);
            QCOMPARE(r.errorString(), QStringLiteral("FastInfoset::ErrorCode: ") + message);
        }
    }

    // A document that starts where the buffer's position stands, behind other octets, in a buffer
    // open for reading only or also for writing; a cut one still ends with the end-of-input error.
    void documentBehindOtherOctets_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("cut");
        QTest::newRow("read only") << int(QIODevice::ReadOnly) << false;
        QTest::newRow("read and write") << int(QIODevice::ReadWrite) << false;
        QTest::newRow("read only, cut") << int(QIODevice::ReadOnly) << true;
    }
    void documentBehindOtherOctets()
    {
        QFETCH(int, mode);
        QFETCH(bool, cut);
        // The root "r" holds "e" with v="1" and then the text "ab". The three F0 at the end close
        // the text's list of siblings level by level: they end the remaining open elements and the
        // document.
        QByteArray document = hex("E0000001 00 3C00'r' 7C00'e' 7800'v' 40'1' F0 81'ab' F0 F0 F0");
        if (cut)
            document.chop(3);
        QBuffer buffer;
        buffer.setData(QByteArray("other") + document);
        buffer.open(QIODevice::OpenMode(mode));
        // Skips the five letters of "other". The reader must start from the position of the buffer
        // and not from its first octet, where it would find no header.
        buffer.seek(5);
        FastInfosetStreamReader r(&buffer);
        QStringList tokens;
        while (!r.atEnd()) {
            r.readNext();
            QString token = r.tokenString();
            // The value of "v" is added for all start elements. The root has none, so its token is
            // expected as "StartElement r " with a blank at the end.
            if (r.isStartElement())
                token += QLatin1Char(' ') + r.name().toString() + QLatin1Char(' ')
                        + r.attributes().value(QStringLiteral("v")).toString();
            if (r.isCharacters())
                token += QLatin1Char(' ') + r.text().toString();
            tokens << token;
        }
        if (cut) {
            QCOMPARE(r.errorString(), QStringLiteral("FastInfoset::ErrorCode: Unexpeceted EOF error."));
            return;
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(tokens,
                QStringList({"StartDocument", "StartElement r ", "StartElement e 1", "Characters ab", "EndElement",
                        "EndElement", "EndDocument"}));
    }

    // Lists handed out earlier keep their values while later elements of the same name are read.
    void attributeListsStayWhatTheyWere()
    {
        QBuffer buffer;
        // The values enter the table in the order "1", "x", "2", so 80, 81 and 82 would name them.
        // The elements "e" share their attribute names but not their way of giving the values,
        // which is where the reader may reuse what it built before.
        buffer.setData(hex("E0000001 00 3C00'r'"
                           " 7C00'e' 7800'v' 40'1' 7800'w' 40'x' F0 F0" // e v="1" w="x", both values added
                           " 41 00 40'2' 01 81 F0 F0" // e v="2" w="x" (value index 2)
                           " 41 00 80 01 81 F0 F0" // e v="1" w="x" (value index 1)
                           " F0 F0"));
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QList<QXmlStreamAttributes> lists;
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("e"))
                lists << r.attributes();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(lists.size(), 3);
        // The lists are checked after the whole document has been read. Had a later element
        // written into storage shared with an earlier list, the second or third value would show
        // up in the wrong one.
        const char *expected[] = {"1", "2", "1"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lists.at(i).size(), 2);
            QCOMPARE(lists.at(i).value(QStringLiteral("v")), QLatin1String(expected[i]));
            QCOMPARE(lists.at(i).value(QStringLiteral("w")), QLatin1String("x"));
        }
    }

    // Values of one name in a longer rotation than the reader keeps for reuse, and lists kept by
    // the caller or dropped at once: every list holds its own element's attributes.
    void attributeListsOverManyValues_data()
    {
        // The column step goes to source(), where 0 is a buffer that has everything at once.
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("step");
        QTest::newRow("lists dropped") << false << 0;
        QTest::newRow("lists kept") << true << 0;
        // Items cut by every refill of the reader's buffer.
        QTest::newRow("one octet at a time") << false << 1;
        QTest::newRow("seven octets at a time") << false << 7;
    }
    void attributeListsOverManyValues()
    {
        QFETCH(bool, keep);
        QFETCH(int, step);
        const QByteArray bytes = rootDocument([](FastInfosetStreamWriter &w) {
            // The three values repeat after 40, 3 and 17 elements, so the combination of all three
            // does not come back within the 300 elements, and a list taken over from another
            // element is noticed.
            for (int i = 0; i < 300; ++i) {
                w.writeStartElement(i % 2 ? QStringLiteral("e") : QStringLiteral("f"));
                w.writeAttribute(QStringLiteral("v"), QString::number(i % 40));
                w.writeAttribute(QStringLiteral("w"), QString::number(i % 3));
                w.writeAttribute(QStringLiteral("k"), QStringLiteral("k") + QString::number(i % 17));
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        const std::unique_ptr<QIODevice> in = source(bytes, step);
        FastInfosetStreamReader r(in.get());
        QList<QXmlStreamAttributes> kept;
        // Counts the elements below the root and so follows the writer's loop variable; the
        // expected values are computed from it.
        int i = 0;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() == QLatin1String("r"))
                continue;
            const QXmlStreamAttributes attributes = r.attributes();
            QCOMPARE(attributes.size(), 3);
            QCOMPARE(attributes.value(QStringLiteral("v")), QString::number(i % 40));
            QCOMPARE(attributes.value(QStringLiteral("w")), QString::number(i % 3));
            QCOMPARE(attributes.value(QStringLiteral("k")), QStringLiteral("k") + QString::number(i % 17));
            if (keep)
                kept << attributes;
            ++i;
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        // Without this check a reader that skipped elements at the end could pass, as the
        // comparisons run only for elements that were seen.
        QCOMPARE(i, 300);
        // Compares the kept lists again, now that the reader has gone through the rest of the
        // document. In the rows that drop their lists this loop has nothing to do.
        for (int j = 0; j < kept.size(); ++j)
            QCOMPARE(kept.at(j).value(QStringLiteral("v")), QString::number(j % 40));
    }

    // What a caller keeps of the attributes outlives the element, the reuse of the reader's
    // slots and the reader itself. Values of 32 characters or more stay out of the value table,
    // so they live only in those slots.
    void keptAttributesOutliveTheReader_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("whole lists") << 0;
        QTest::newRow("single entries") << 1;
        QTest::newRow("lists the caller changes") << 2;
        QTest::newRow("every other list") << 3;
    }
    void keptAttributesOutliveTheReader()
    {
        QFETCH(int, how);
        // The fixed words come to 39 characters, so with its number a value has at least 40 and
        // stays above the limit of 32.
        auto longValue = [](int i) { return QStringLiteral("a value too long for the table, number %1").arg(i); };
        const QByteArray bytes = rootDocument([&](FastInfosetStreamWriter &w) {
            for (int i = 0; i < 40; ++i) {
                w.writeStartElement(QStringLiteral("e"));
                w.writeAttribute(QStringLiteral("long"), longValue(i));
                w.writeAttribute(QStringLiteral("short"), QString::number(i % 4));
                // The third attribute appears on elements 0, 3, 6 and so on, so the length of the
                // list changes from element to element.
                if (i % 3 == 0)
                    w.writeAttribute(QStringLiteral("third"), QStringLiteral("t"));
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        QList<QXmlStreamAttributes> lists;
        QList<QXmlStreamAttribute> entries;
        {
            const std::unique_ptr<QIODevice> in = source(bytes);
            FastInfosetStreamReader r(in.get());
            int i = 0;
            while (!r.atEnd()) {
                if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("e"))
                    continue;
                const QXmlStreamAttributes attributes = r.attributes();
                if (how == 1) {
                    entries << attributes.first();
                } else if (how == 2) {
                    // Appending to a copy makes that copy detach from the list it came from, so
                    // the reader's own list must not gain the added entry.
                    QXmlStreamAttributes changed = attributes;
                    changed.append(QStringLiteral("added"), QString::number(i));
                    lists << changed;
                } else if (how == 0 || i % 2 == 0) {
                    lists << attributes;
                }
                ++i;
            }
            QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
            QCOMPARE(i, 40);
        }
        if (how == 1) {
            QCOMPARE(entries.size(), 40);
            for (int i = 0; i < 40; ++i) {
                QCOMPARE(entries.at(i).qualifiedName(), QLatin1String("long"));
                QCOMPARE(entries.at(i).value(), longValue(i));
            }
            return;
        }
        QCOMPARE(lists.size(), how == 3 ? 20 : 40);
        for (int j = 0; j < lists.size(); ++j) {
            // Finds the element a list came from. In case 3 the odd elements were left out, so
            // list 3 belongs to element 6.
            const int i = how == 3 ? 2 * j : j;
            const QXmlStreamAttributes &list = lists.at(j);
            // Two attributes, or three when the element number is divisible by 3, and one more if
            // the caller added it: element 3 in case 2 has four.
            QCOMPARE(list.size(), (i % 3 == 0 ? 3 : 2) + (how == 2 ? 1 : 0));
            QCOMPARE(list.value(QStringLiteral("long")), longValue(i));
            QCOMPARE(list.value(QStringLiteral("short")), QString::number(i % 4));
            QCOMPARE(list.hasAttribute(QStringLiteral("third")), i % 3 == 0);
            QVERIFY(!list.first().isDefault());
            if (how == 2)
                QCOMPARE(list.value(QStringLiteral("added")), QString::number(i));
        }
    }

    // Elements of ten namespaces by turns, each namespace name given by its index again and
    // again: every element shows its own namespace, also past the first ones the reader keeps.
    void elementNamespacesByIndex()
    {
        auto uri = [](int n) { return QStringLiteral("urn:n%1").arg(n); };
        const QByteArray bytes = rootDocument([&](FastInfosetStreamWriter &w) {
            // Written before the first child, these declarations belong to the root and are in
            // scope for the 60 elements below it.
            for (int n = 0; n < 10; ++n)
                w.writeNamespace(uri(n), QStringLiteral("p%1").arg(n));
            for (int i = 0; i < 60; ++i) {
                // Steps of 7 through 10 visit all ten namespaces before one comes back: 0, 7, 4,
                // 1, 8, 5, 2, 9, 6, 3. Two neighbouring elements thus do not share a namespace,
                // and one remembered from the element before would be wrong.
                const int n = (i * 7) % 10;
                w.writeStartElement(uri(n), QStringLiteral("e%1").arg(i % 3));
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        const std::unique_ptr<QIODevice> in = source(bytes);
        FastInfosetStreamReader r(in.get());
        int i = 0;
        // The loop stops at the EndDocument token itself; the test for an error is needed because
        // a failing reader would not deliver it.
        while (r.readNext() != QXmlStreamReader::EndDocument && !r.hasError()) {
            if (r.tokenType() != QXmlStreamReader::StartElement || r.name() == QLatin1String("r"))
                continue;
            QCOMPARE(r.namespaceUri(), uri((i * 7) % 10));
            QCOMPARE(r.name(), QStringLiteral("e%1").arg(i % 3));
            ++i;
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(i, 60);
    }

    // The reader lets go of its tables when the document ends: the last element's attributes that a
    // caller holds stay whole, while the reader lives on and after a second reader took over its
    // blocks.
    void keptAttributesOutliveTheDocument()
    {
        auto longValue = [](int i) { return QStringLiteral("a value too long for the table, number %1").arg(i); };
        const QByteArray bytes = rootDocument([&](FastInfosetStreamWriter &w) {
            for (int i = 0; i < 30; ++i) {
                w.writeStartElement(QStringLiteral("e"));
                w.writeAttribute(QStringLiteral("long"), longValue(i));
                w.writeAttribute(QStringLiteral("short"), QString::number(i % 4));
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        auto check = [&](const QXmlStreamAttributes &list, const QXmlStreamAttribute &entry) {
            QCOMPARE(list.size(), 2);
            // The last of the thirty elements has number 29, so its short value is 29 % 4 = 1.
            QCOMPARE(list.value(QStringLiteral("long")), longValue(29));
            QCOMPARE(list.value(QStringLiteral("short")), QStringLiteral("1"));
            QCOMPARE(entry.qualifiedName(), QLatin1String("short"));
            QCOMPARE(entry.value(), QLatin1String("1"));
        };
        const std::unique_ptr<QIODevice> in = source(bytes);
        FastInfosetStreamReader r(in.get());
        QXmlStreamAttributes last;
        while (r.readNext() != QXmlStreamReader::EndDocument && !r.hasError()) {
            if (r.tokenType() == QXmlStreamReader::StartElement && r.name() == QLatin1String("e"))
                last = r.attributes();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        const QXmlStreamAttribute entry = last.at(1);
        check(last, entry);
        // QCOMPARE leaves only the function it stands in, here the lambda. The test has to ask
        // whether it failed and return by itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(r.readNext(), QXmlStreamReader::Invalid);
        QVERIFY(r.atEnd());
        // After the end the names must be empty views. They would otherwise point into tables the
        // reader has let go of.
        QCOMPARE(r.name(), QStringView());
        QCOMPARE(r.qualifiedName(), QStringView());
        // A second reader takes the blocks the first gave back.
        const std::unique_ptr<QIODevice> again = source(bytes);
        FastInfosetStreamReader other(again.get());
        int elements = 0;
        // The comparison adds 1 for a start element and 0 for other tokens; thirty elements and
        // the root make 31.
        while (other.readNext() != QXmlStreamReader::EndDocument && !other.hasError())
            elements += other.tokenType() == QXmlStreamReader::StartElement;
        QCOMPARE(elements, 31);
        check(last, entry);
    }

    // Values added to the table over several of its character blocks, kept past their reader
    // while another reader of the same bytes goes through all of them: what was kept is intact.
    void keptTableValuesOverManyBlocks_data()
    {
        QTest::addColumn<bool>("wholeLists");
        QTest::newRow("single entries") << false;
        QTest::newRow("whole lists") << true;
    }
    void keptTableValuesOverManyBlocks()
    {
        QFETCH(bool, wholeLists);
        const int count = 150000; // 13 characters each: some two million characters in the table
        // Six characters of stem and a number filled up to seven digits give the 13 characters.
        // "value-" and "other-" have the same length, so the second document lays out its values
        // as the first did.
        auto value = [](const char *stem, int i) {
            return QLatin1String(stem) + QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0'));
        };
        auto document = [&](const char *stem) {
            return rootDocument([&](FastInfosetStreamWriter &w) {
                for (int i = 0; i < count; ++i) {
                    w.writeStartElement(QStringLiteral("e"));
                    w.writeAttribute(QStringLiteral("v"), value(stem, i));
                    w.writeEndElement();
                }
            });
        };
        QList<QXmlStreamAttribute> entries;
        QList<QXmlStreamAttributes> lists;
        // Hides the helper of the same name within this test. With keep it sets aside the
        // attributes of one element in 997, which leaves most of the table's content without a
        // holder.
        auto readAll = [&](const QByteArray &bytes, bool keep) {
            QVERIFY(!bytes.isEmpty());
            const std::unique_ptr<QIODevice> in = source(bytes);
            FastInfosetStreamReader r(in.get());
            int i = 0;
            while (!r.atEnd()) {
                if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("e"))
                    continue;
                const QXmlStreamAttributes attributes = r.attributes();
                if (keep && i % 997 == 0) {
                    if (wholeLists)
                        lists << attributes;
                    else
                        entries << attributes.first();
                }
                ++i;
            }
            QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
            QCOMPARE(i, count);
        };
        readAll(document("value-"), true);
        // Values of the same lengths: a block still held by a kept value must not take them.
        readAll(document("other-"), false);
        const int kept = wholeLists ? int(lists.size()) : int(entries.size());
        // Rounds up, because element 0 is kept too: (150000 + 996) / 997 is 151, the last one
        // being element 150 * 997 = 149550. It also catches a first pass that broke off, since a
        // failing check in the lambda does not end the test.
        QCOMPARE(kept, (count + 996) / 997);
        for (int j = 0; j < kept; ++j) {
            const QXmlStreamAttribute &a = wholeLists ? lists.at(j).first() : entries.at(j);
            QCOMPARE(a.qualifiedName(), QLatin1String("v"));
            QCOMPARE(a.value(), value("value-", j * 997));
        }
    }

    // An element with more attributes than the reader has room for at first, whose names and
    // values enter the tables in that element; the next element takes them all by index, in
    // another order of values. Devices that hand out a few octets cut the items anywhere. Long
    // values among them are read the general way, between runs of the common way.
    void attributesAcrossGrowth_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("longEvery");
        // A longEvery of 0 means no long values; 7 makes the values 1, 8, 15 and so on long, and 2
        // makes the odd ones long.
        QTest::newRow("whole buffer") << 0 << 30 << 0;
        QTest::newRow("one octet at a time") << 1 << 30 << 0;
        QTest::newRow("five octets at a time") << 5 << 30 << 0;
        QTest::newRow("past the first room, long values between") << 0 << 150 << 7;
        QTest::newRow("past the first room, one octet at a time") << 1 << 150 << 7;
        QTest::newRow("past the first room, every other value long") << 0 << 150 << 2;
    }
    void attributesAcrossGrowth()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(int, longEvery);
        auto name = [](int i) { return QStringLiteral("n%1").arg(i); };
        auto value = [&](int i) {
            // longEvery is tested first because a remainder by 0 is undefined.
            return longEvery && i % longEvery == 1 ? QStringLiteral("v%1 and some more characters").arg(i)
                                                   : QStringLiteral("v%1").arg(i);
        };
        const QByteArray bytes = rootDocument([&](FastInfosetStreamWriter &w) {
            for (int element = 0; element < 2; ++element) {
                w.writeStartElement(QStringLiteral("e"));
                for (int i = 0; i < count; ++i)
                    w.writeAttribute(name(i), value(element ? (i + 7) % count : i));
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        const std::unique_ptr<QIODevice> in = source(bytes, step);
        FastInfosetStreamReader r(in.get());
        QList<QXmlStreamAttributes> lists;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("e"))
                continue;
            // The number of lists stored so far is the number of this element, 0 for the first and
            // 1 for the second.
            const int element = int(lists.size());
            const QXmlStreamAttributes attributes = r.attributes();
            QCOMPARE(attributes.size(), count);
            for (int i = 0; i < count; ++i) {
                const QString expected = value(element ? (i + 7) % count : i);
                QCOMPARE(attributes.at(i).qualifiedName(), name(i));
                QCOMPARE(attributes.at(i).name(), name(i));
                QCOMPARE(attributes.at(i).value(), expected);
                // Asks the reader itself by name as well, since that search is separate from the
                // list it hands out.
                QCOMPARE(r.attributeValue(name(i)).toString(), expected);
            }
            // The names end at count - 1, so this one was not written; looking for it must go
            // through the whole list and find nothing.
            QVERIFY(!r.hasAttribute(name(count)));
            lists << attributes;
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists.at(0).value(name(count - 1)), value(count - 1));
        QCOMPARE(lists.at(1).value(name(count - 1)), value((count - 1 + 7) % count));
    }

    // Elements whose names change from slot to slot between elements: the same name at the same
    // slot, names swapped, a prefixed name in place of an unprefixed one of the same local name,
    // shorter lists; some lists kept by the caller, so the reader starts over on a fresh list.
    void attributeNamesSlotBySlot_data()
    {
        QTest::addColumn<int>("keepEvery");
        QTest::newRow("lists dropped") << 0;
        QTest::newRow("every third list kept") << 3;
        QTest::newRow("every list kept") << 1;
    }
    void attributeNamesSlotBySlot()
    {
        QFETCH(int, keepEvery);
        const QString urn = QStringLiteral("urn:p");
        // Per kind: qualified names in order; "p:" names are in urn:p.
        const QList<QStringList> kinds = {{"a", "b", "c"}, {"b", "a", "c"}, {"a", "p:b", "c"}, {"a"}, {"c", "b"}};
        // Numbers of kinds. Neighbours make the cases: 0, 0 repeats a list, 0, 1 swaps the first
        // two names, 0, 2 puts "p:b" where "b" was, and 0, 3 shortens the list. Most changes are
        // also made in the other direction.
        const int order[] = {0, 0, 1, 0, 2, 2, 0, 3, 0, 4, 1, 1, 2, 0, 3, 3, 4, 0};
        const int elements = int(std::size(order));
        auto value = [](int element, int slot) { return QString::number((element + slot) % 3); };
        const QByteArray bytes = rootDocument([&](FastInfosetStreamWriter &w) {
            for (int e = 0; e < elements; ++e) {
                w.writeStartElement(QStringLiteral("e"));
                const QStringList &names = kinds.at(order[e]);
                // The namespace has to be written before the attributes that use it, and it is
                // declared anew on each element of this kind because the declaration ends with the
                // element.
                if (names.contains(QStringLiteral("p:b")))
                    w.writeNamespace(urn, QStringLiteral("p"));
                for (int slot = 0; slot < names.size(); ++slot) {
                    if (names.at(slot).startsWith(QLatin1String("p:")))
                        w.writeAttribute(urn, names.at(slot).mid(2), value(e, slot));
                    else
                        w.writeAttribute(names.at(slot), value(e, slot));
                }
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        auto check = [&](const QXmlStreamAttributes &attributes, int e) {
            const QStringList &names = kinds.at(order[e]);
            QCOMPARE(attributes.size(), names.size());
            for (int slot = 0; slot < names.size(); ++slot) {
                const QXmlStreamAttribute &attribute = attributes.at(slot);
                // The local name "b" is the same with and without the prefix, so qualified name
                // and namespace are both compared; a slot reused carelessly would keep one of the
                // old ones.
                QCOMPARE(attribute.qualifiedName(), names.at(slot));
                QCOMPARE(attribute.namespaceUri(), names.at(slot).startsWith(QLatin1String("p:")) ? urn : QString());
                QCOMPARE(attribute.value(), value(e, slot));
                QVERIFY(!attribute.isDefault());
            }
        };
        const std::unique_ptr<QIODevice> in = source(bytes);
        FastInfosetStreamReader r(in.get());
        QList<QPair<int, QXmlStreamAttributes>> kept;
        int e = 0;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("e"))
                continue;
            // Guards the lookup in order[], which check() makes with this number.
            QVERIFY(e < elements);
            const QXmlStreamAttributes attributes = r.attributes();
            check(attributes, e);
            if (QTest::currentTestFailed())
                return;
            if (keepEvery && e % keepEvery == 0)
                kept.append({e, attributes});
            ++e;
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(e, elements);
        // The kept lists are checked a second time after the later elements have been read, each
        // against the element number stored with it.
        for (const auto &[element, attributes] : std::as_const(kept))
            check(attributes, element);
    }

    // Every value form an attribute may take after a name given by index, read from a buffer (the
    // reader takes most of them in its run over the attributes) and one octet at a time (never in
    // that run), and with the attribute lists built byte by byte or through Qt. The table holds
    // "0", "1", ... at the positions of those numbers, from the elements before the probe.
    void attributeValueForms_data()
    {
        QTest::addColumn<int>("tableValues");
        QTest::addColumn<QByteArray>("vOctets");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QByteArray>("wOctets");
        QTest::addColumn<QString>("w");
        // One octet holds the first 64 indices: 83 is 3. The two-octet form goes on from there, so
        // C0 05 is 64 + 5 = 69, the last of 70 values, and C0 00 in the next row is 64.
        QTest::newRow("one-octet and two-octet indices") << 70 << hex("83") << "3" << hex("C0 05") << "69";
        QTest::newRow("first two-octet index") << 70 << hex("C0 00") << "64" << hex("80") << "0";
        // The three-octet form starts at 64 + 8192 = 8256. The 2B of the second value adds 43,
        // which makes 8299, the last of 8300 values.
        QTest::newRow("three-octet indices") << 8300 << hex("E0 00 00") << "8256" << hex("E0 00 2B") << "8299";
        // w names the entry v has just added.
        QTest::newRow("literal added, then by index") << 1 << hex("41'ab'") << "ab" << hex("81") << "ab";
        QTest::newRow("literals outside the table") << 1 << hex("02'xyz'") << "xyz" << hex("00'q'") << "q";
        // A first octet of 08 or 48 says that the next one holds the length less nine: 00 is nine
        // octets, 07 sixteen and, in the next row, 08 seventeen. The form with 48 also adds the
        // value to the table.
        QTest::newRow("nine and sixteen octets")
                << 1 << hex("08 00'123456789'") << "123456789" << hex("48 07'0123456789abcdef'")
                << "0123456789abcdef";
        QTest::newRow("seventeen octets") << 1 << hex("08 08'0123456789abcdefg'") << "0123456789abcdefg"
                                          << hex("80") << "0";
        QTest::newRow("beyond ASCII") << 1 << hex("01 C3A9") << QStringLiteral("\u00e9") << hex("42 E282AC")
                                      << QStringLiteral("\u20ac");
        // Tab and line feed have to arrive as they are. They are not turned into blanks, as a
        // parser of textual XML would do in an attribute value.
        QTest::newRow("tab and line feed") << 1 << hex("02 610962") << "a\tb" << hex("41 0A0A") << "\n\n";
    }
    void attributeValueForms()
    {
        QFETCH(int, tableValues);
        QFETCH(QByteArray, vOctets);
        QFETCH(QString, v);
        QFETCH(QByteArray, wOctets);
        QFETCH(QString, w);
        // Root "r"; the first "e" adds "0" for v and leaves w empty, so names v and w are indices 0
        // and 1 and element "e" is index 1; the next elements add "1", "2", ...
        QByteArray bytes = hex("E0000001 00 3C00'r' 7C00'e' 7800'v' 40'0' 7800'w' FF F0 F0");
        for (int i = 1; i < tableValues; ++i) {
            const QByteArray digits = QByteArray::number(i);
            // 40 marks a literal that is added to the table, and the low bits hold its length less
            // one: "10" begins with 41, "8299" with 43. Adding them in order is what puts each
            // number at its own position.
            bytes += hex("41 00") + char(0x40 | (digits.size() - 1)) + digits + hex("F0 F0");
        }
        // The element under test: name 0 with the first value form, then name 1 with the second,
        // so the second is read right behind the first.
        bytes += hex("41 00") + vOctets + hex("01") + wOctets + hex("F0 F0");
        bytes += hex("41 00 80 F0 F0 F0 F0"); // one more element after the probe, then the ends
        // Both ways of building the lists are run over the same octets, and both must give the
        // same answer. The switch is set before the reader is made.
        for (const bool publicApi : {false, true}) {
            FastInfosetStreamReaderPrivate::setQtLayoutAllowed(!publicApi);
            for (const int step : {0, 1}) {
                const std::unique_ptr<QIODevice> in = source(bytes, step);
                FastInfosetStreamReader r(in.get());
                int elements = 0;
                QXmlStreamAttributes probe;
                while (!r.atEnd()) {
                    if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("e")) {
                        // tableValues elements fill the table, so the next one is the probe. With
                        // the element behind it the total is tableValues + 2.
                        if (++elements == tableValues + 1)
                            probe = r.attributes();
                    }
                }
                QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
                QCOMPARE(elements, tableValues + 2);
                QCOMPARE(probe.size(), 2);
                QCOMPARE(probe.at(0).name(), QLatin1String("v"));
                QCOMPARE(probe.at(0).value(), v);
                QCOMPARE(probe.at(1).name(), QLatin1String("w"));
                QCOMPARE(probe.at(1).value(), w);
            }
        }
        // The switch is not part of a reader, so it is set back for the tests that follow.
        FastInfosetStreamReaderPrivate::setQtLayoutAllowed(true);
    }

    // An index past the values added so far is refused, whichever form it takes.
    void attributeValueIndexPastTheTable_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("one octet") << hex("81");
        QTest::newRow("two octets") << hex("C0 00");
        QTest::newRow("three octets") << hex("E0 00 00");
    }
    void attributeValueIndexPastTheTable()
    {
        QFETCH(QByteArray, value);
        // The table holds the single value "0", so 81 asks for index 1, C0 00 for index 64 and E0
        // 00 00 for index 8256. The three forms have to end in the same message.
        const QByteArray bytes = hex("E0000001 00 3C00'r' 7C00'e' 7800'v' 40'0' F0 F0 41 00")
                + value + hex("F0 F0 F0 F0")
                + QByteArray(32, '\0'); // octets behind, as the reader's run looks ahead
        const Reading r = readAll(bytes);
        QCOMPARE(r.message, QStringLiteral("FastInfoset::ErrorCode: Illegal state when decoding AII value."));
    }

    // Short values outside the table live in a block the reader reuses from element to element:
    // lists the caller keeps hold their own values, lists dropped at once see each element's.
    void literalValuesOutsideTheTable_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("publicApi");
        // Serves two purposes in these rows: 1 hands out one octet at a time, while 2 still reads
        // from a buffer and keeps every other list.
        QTest::addColumn<int>("step");
        QTest::newRow("lists dropped") << false << false << 0;
        QTest::newRow("lists kept") << true << false << 0;
        QTest::newRow("every other list kept") << true << false << 2;
        QTest::newRow("through Qt, lists kept") << true << true << 0;
        QTest::newRow("one octet at a time, lists kept") << true << false << 1;
    }
    void literalValuesOutsideTheTable()
    {
        QFETCH(bool, keep);
        QFETCH(bool, publicApi);
        QFETCH(int, step);
        auto value = [](int element, int attribute) {
            // Fills the number up with "x" to at least 4, 5 or 6 characters, so element 0 has
            // "xxx0", "xxxx1" and "xxxxx2". rightJustified() does not cut longer numbers: 20993
            // stays whole in the column of width 4. The values change with the element, so stale
            // ones are noticed.
            return QByteArray::number(element * 7 + attribute).rightJustified(attribute + 4, 'x');
        };
        // Enough elements that the values of all of them overflow one block many times.
        const int count = 3000;
        // The first "e" puts the three names into the table at 0, 1 and 2 with empty values; the
        // elements made in the loop then refer to them by index.
        QByteArray bytes = hex("E0000001 00 3C00'r' 7C00'e' 7800'a' FF 7800'b' FF 7800'c' FF F0 F0");
        for (int i = 0; i < count; ++i) {
            bytes += hex("41");
            for (int a = 0; a < 3; ++a) {
                const QByteArray text = value(i, a);
                // The first octet is wrapped in a QByteArray because the sum of two char values
                // would be an integer and not two octets.
                bytes += QByteArray(1, char(a)) + char(text.size() - 1) + text; // name index a, literal not added
            }
            bytes += hex("F0 F0");
        }
        bytes += hex("F0 F0");
        FastInfosetStreamReaderPrivate::setQtLayoutAllowed(!publicApi);
        const std::unique_ptr<QIODevice> in = source(bytes, step == 1 ? 1 : 0);
        FastInfosetStreamReader r(in.get());
        QList<QPair<int, QXmlStreamAttributes>> kept;
        // Starts at -1 so that the first "e", which has only empty values, is passed over. The
        // next one raises i to 1 and is element 0 of the loop above, hence the i - 1 below; after
        // the last one i equals count.
        int i = -1;
        const QString names[3] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("e"))
                continue;
            if (i++ < 0)
                continue;
            const QXmlStreamAttributes attributes = r.attributes();
            QCOMPARE(attributes.size(), 3);
            for (int a = 0; a < 3; ++a)
                QCOMPARE(attributes.value(names[a]), QLatin1String(value(i - 1, a)));
            // With step 2 the lists at odd i stay, which are elements 0, 2, 4 and so on. The
            // reader thus meets storage that is still held and storage that is free by turns.
            if (keep && (step != 2 || i % 2))
                kept.append({i - 1, attributes});
        }
        FastInfosetStreamReaderPrivate::setQtLayoutAllowed(true);
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(i, count);
        for (const auto &[element, attributes] : std::as_const(kept)) {
            for (int a = 0; a < 3; ++a)
                QCOMPARE(attributes.value(names[a]), QLatin1String(value(element, a)));
        }
    }

    // An attribute written with an empty value is present: callers ask hasAttribute, and
    // QXmlStreamAttributes answers that from a non-null value. Twice, so the second comes
    // from the reader's reuse of earlier entries.
    void emptyAttributeValuesArePresent()
    {
        const QByteArray bytes = rootDocument([](FastInfosetStreamWriter &w) {
            for (int i = 0; i < 2; ++i) {
                w.writeStartElement(QStringLiteral("e"));
                // The value passed is a null string. The reader must not hand back a null one, or
                // hasAttribute() would deny an attribute that is in the document.
                w.writeAttribute(QStringLiteral("id"), QString());
                w.writeAttribute(QStringLiteral("n"), QStringLiteral("x"));
                w.writeEndElement();
            }
        });
        QVERIFY(!bytes.isEmpty());
        const std::unique_ptr<QIODevice> in = source(bytes);
        FastInfosetStreamReader r(in.get());
        int seen = 0;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("e"))
                continue;
            const QXmlStreamAttributes attributes = r.attributes();
            QVERIFY(attributes.hasAttribute(QStringLiteral("id")));
            QVERIFY(attributes.value(QStringLiteral("id")).isEmpty());
            QCOMPARE(attributes.value(QStringLiteral("n")), QLatin1String("x"));
            ++seen;
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(seen, 2);
    }

    // The chunk table grows many times under these texts; chunks named by index afterwards,
    // early and late ones, still give their own texts.
    void chunksAcrossTableGrowth()
    {
        auto text = [](int i) {
            // The number is filled up to four digits, so the texts are of equal length and pure
            // ASCII, 39 octets each, and the length octet is 39 - 3 = 36.
            return QStringLiteral("chunk %1 of the growing table, padded").arg(i, 4, 10, QLatin1Char('0'));
        };
        QByteArray bytes = hex("E0000001 00 3C0061");
        for (int i = 0; i < 300; ++i) {
            const QByteArray utf8 = text(i).toUtf8();
            bytes += hex("92") + char(utf8.size() - 3) + utf8;
        }
        // Positions 0, 15 by the short index form; 150 and 299 by the form for 16 to 1039.
        bytes += hex("A0 AF B0 86 B1 1B FF");
        // This constructor makes the buffer work on the array itself and not on a copy, so the
        // array must stay as it is while the reader runs.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QStringList texts;
        for (int i = 0; i < 1000 && !r.atEnd(); ++i) {
            if (r.readNext() == QXmlStreamReader::Characters)
                texts << r.text().toString();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(texts.size(), 304);
        QCOMPARE(texts.at(0), text(0));
        // The last chunk was read after the table had grown, the first before; the four texts at
        // the end then show that positions still lead to the right characters.
        QCOMPARE(texts.at(299), text(299));
        QCOMPARE(texts.mid(300), QStringList({text(0), text(15), text(150), text(299)}));
    }

    // Short printable chunks of every length up to sixteen, added to the table while it grows
    // past its first 512 characters, then each read back by its index; devices that hand out a
    // few octets leave fewer than sixteen octets at hand behind many of them.
    void shortChunksAcrossTableGrowth_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("whole buffer") << 0;
        QTest::newRow("one octet at a time") << 1;
        QTest::newRow("seven octets at a time") << 7;
    }
    void shortChunksAcrossTableGrowth()
    {
        QFETCH(int, step);
        const int count = 400;
        // Lengths run from 1 to 16 and start over: 0 gives "0" and 15 gives "15-abcdefghijklm".
        // Some texts are equal, as those of 16 and 160 are both "1", yet they take separate places
        // in the table, which the indices below depend on.
        auto text = [](int i) { return (QString::number(i) + QStringLiteral("-abcdefghijklmnop")).left(1 + i % 16); };
        QByteArray bytes = hex("E0000001 00 3C0061");
        for (int i = 0; i < count; ++i) {
            const QByteArray octets = text(i).toLatin1();
            const int n = int(octets.size());
            bytes += (n == 1 ? hex("90") : n == 2 ? hex("91") : hex("92") + char(n - 3)) + octets;
        }
        // Names all chunks again in order. The first 16 take one octet; from there on 16 is
        // subtracted and the rest spread over two octets, so chunk 300 is 284 or 11C in hex and
        // becomes B1 1C.
        for (int i = 0; i < count; ++i) {
            if (i < 16)
                bytes += char(0xA0 | i);
            else
                bytes += char(0xB0 | ((i - 16) >> 8)) + QByteArray(1, char((i - 16) & 0xFF));
        }
        bytes += hex("FF");
        const std::unique_ptr<QIODevice> in = source(bytes, step);
        FastInfosetStreamReader r(in.get());
        QStringList texts;
        // A good run needs 800 text tokens and four others, so the limit of 1600 ends the loop
        // only if something goes wrong.
        for (int i = 0; i < 4 * count && !r.atEnd(); ++i) {
            if (r.readNext() == QXmlStreamReader::Characters)
                texts << r.text().toString();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(texts.size(), 2 * count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(texts.at(i), text(i));
            QCOMPARE(texts.at(count + i), text(i));
        }
    }

    void skipStopsAtTheCut()
    {
        QBuffer buffer;
        // Three elements are opened and none is closed. Skipping waits for an end element that
        // will not come, so it has to stop at the error and not go on asking for tokens.
        buffer.setData(hex("E0000001 00 3C0061 3C0062 3C0063"));
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        r.skipCurrentElement();
        QCOMPARE(r.tokenType(), QXmlStreamReader::Invalid);
        QCOMPARE(r.error(), 1);
    }

    // Cut and flipped copies of a document with every component end in an error or a clean end.
    void fuzzedComponents()
    {
        const QByteArray valid = everyComponent();
        // The fixed seed makes the same 4000 inputs in every run, so a failing round can be
        // repeated.
        QRandomGenerator random(7);
        for (int round = 0; round < 4000; ++round) {
            QByteArray bytes = valid;
            if (round % 4 == 0) {
                // bounded() stays below its argument, so a cut copy lacks at least one octet and
                // may be empty.
                bytes.truncate(random.bounded(int(bytes.size())));
            } else {
                // The upper bound is not included, so one or two octets are replaced. An octet may
                // happen to get its old value back, which is one reason a clean end has to be
                // accepted too.
                for (int i = random.bounded(1, 3); i > 0; --i)
                    bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            }
            const Reading r = readAll(bytes);
            // Reaching the limit of readAll() would mean that the reader neither ended nor failed.
            QVERIFY(r.tokens.size() < 100);
            QVERIFY(r.error != 0 || r.tokens.last() == QLatin1String("EndDocument")
                    || r.tokens.last() == QLatin1String("Invalid"));
        }
    }

    void exceptionsCloneToTheirOwnType()
    {
        const FastInfosetIllegalStateError error(QStringLiteral("m"));
        // The caller owns what clone() returns, so it goes straight into a unique_ptr. The
        // dynamic_cast below sees whether the copy kept the derived type, which the base class
        // pointer alone does not show.
        std::unique_ptr<FastInfosetException> copy(error.clone());
        QVERIFY(dynamic_cast<FastInfosetIllegalStateError *>(copy.get()));
        QCOMPARE(copy->errorCode(), 5);
        QCOMPARE(copy->message(), QStringLiteral("m"));
        // what() is the standard library's text, never the message.
        const FastInfosetMiscError marked(QStringLiteral("FastInfoset::ErrorCode: marker text"));
        QVERIFY(!QByteArray(marked.what()).contains("marker"));
        QVERIFY(!QByteArray(error.what()).isEmpty());
        try {
            // Called through the base class, raise() must throw the derived type. An exception
            // thrown as the base class would not match the handler below and would leave the test
            // function.
            copy->raise();
            QFAIL("raise() did not throw");
        } catch (const FastInfosetIllegalStateError &e) {
            QCOMPARE(e.errorCode(), 5);
        }
    }
};

// Supplies main(), which creates the application object and runs the slots of the class.
QTEST_MAIN(tst_FastInfosetReader)
#include "tst_fastinfosetreader.moc"
