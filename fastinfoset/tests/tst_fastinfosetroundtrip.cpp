/*
 * Documents generated from a seed are written as Fast Infoset, read back and compared with the
 * token list that the same script gives as XML text. The helpers write a script in either form and
 * turn Fast Infoset octets into a list of strings, so two documents can be compared entry by
 * entry. Further tests cover typed attribute values, UTF-16 text, a full value table and damaged
 * input. The tests share no state: buffers, writers and readers are local, and writing through a
 * buffer ends before a reader starts on its octets.
 */
#include "DocumentScript.h"
#include "TokenCopy.h"
#include "TokenDump.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include "vocabulary/Vocabulary_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QUuid>
#include <QtTest/QtTest>

VORLIN_USE_NAMESPACE

namespace {

// The writer is handed over twice, the second time as a pointer that writeXml leaves null. An
// empty array stands for failure, which randomDocuments checks with isEmpty; a document that was
// written has at least its header octets.
QByteArray writeFastInfoset(DocumentScript &script, bool utf16)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    script.run(writer, &writer, utf16);
    if (writer.hasError())
        qWarning() << writer.errorString();
    return writer.hasError() ? QByteArray() : bytes;
}

// Failure is reported through the flag and not through the returned text, so the caller has to
// look at the flag before it uses the XML. The inner block destroys writer and buffer before the
// text is returned.
QByteArray writeXml(DocumentScript &script, bool *failed)
{
    QByteArray xml;
    {
        QBuffer buffer(&xml);
        buffer.open(QIODevice::WriteOnly);
        XmlStreamWriter writer(&buffer);
        script.run(writer, nullptr, false);
        *failed = writer.hasError();
    }
    return xml;
}

QStringList readFastInfoset(const QByteArray &bytes)
{
    return TokenDump::dumpBytes<FastInfosetStreamReader>(bytes);
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data supplies the rows for
// the slot it is named after.
class tst_FastInfosetRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void randomDocuments_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("utf16");
        // Every third seed is written in UTF-16: 3, 6 and so on up to 60, which is 20 of the 60
        // rows.
        for (quint32 seed = 1; seed <= 60; ++seed)
            QTest::addRow("seed %u", seed) << seed << bool(seed % 3 == 0);
    }
    void randomDocuments()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, utf16);
        DocumentScript script(seed);

        bool failed = false;
        // The XML text serves as the reference. The same script object is run again below for Fast
        // Infoset, so the comparison holds only if a run gives the same document each time.
        QByteArray xml = writeXml(script, &failed);
        QVERIFY(!failed);
        QBuffer xmlBuffer(&xml);
        xmlBuffer.open(QIODevice::ReadOnly);
        XmlStreamReader xmlReader(&xmlBuffer);
        const QStringList expected = TokenDump::dump(xmlReader);
        QVERIFY2(!xmlReader.hasError(), qPrintable(xmlReader.errorString()));

        const QByteArray fi = writeFastInfoset(script, utf16);
        QVERIFY(!fi.isEmpty());
        const QStringList actual = readFastInfoset(fi);
        if (actual != expected) {
            // This loop only logs. It stops at the shorter list's end, so when one list is the
            // beginning of the other nothing is printed and the comparison below reports the
            // lengths. The window is six entries from three before the difference: for i = 10
            // entries 7 to 12, for i = 1 entries 0 to 5.
            for (int i = 0; i < qMin(actual.size(), expected.size()); ++i) {
                if (actual.at(i) != expected.at(i)) {
                    qDebug() << "first difference at" << i << expected.mid(qMax(0, i - 3), 6)
                             << actual.mid(qMax(0, i - 3), 6);
                    break;
                }
            }
        }
        QCOMPARE(actual, expected);
        // UTF-16 spends two octets even on an ASCII character, so a smaller size than the XML is
        // demanded of the UTF-8 rows alone.
        if (!utf16)
            QVERIFY(fi.size() < xml.size());
    }

    // XML text copied token by token into Fast Infoset, and that copied again, keeps its infoset.
    void copyCurrentTokens()
    {
        for (quint32 seed = 200; seed < 215; ++seed) {
            DocumentScript script(seed);
            bool failed = false;
            QByteArray xml = writeXml(script, &failed);
            // The replacement works only if the XML begins with exactly this declaration. If it
            // did not match, no document type would be inserted, and the check for the DTD entry
            // below would fail instead of the test passing without one.
            xml.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE root PUBLIC \"-//V//EN\" \"r.dtd\">");
            const QStringList expected = TokenDump::dumpBytes<XmlStreamReader>(xml);
            QVERIFY(expected.contains(QStringLiteral("DTD r.dtd -//V//EN")));

            const TokenCopy::Result fi = TokenCopy::copy<QXmlStreamReader>(xml);
            QVERIFY(!fi.readFailed);
            QVERIFY2(!fi.writeFailed, qPrintable(fi.writeError));
            QCOMPARE(readFastInfoset(fi.bytes), expected);

            // The second copy reads the output of the first, and both are compared with the list
            // taken from the XML, so a loss in either step shows up.
            const TokenCopy::Result copy = TokenCopy::copy<FastInfosetStreamReader>(fi.bytes);
            QVERIFY(!copy.readFailed);
            QVERIFY2(!copy.writeFailed, qPrintable(copy.writeError));
            QCOMPARE(readFastInfoset(copy.bytes), expected);
        }
    }

    void typedValuesComeBackTyped()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        const QUuid uuid = QUuid::createUuid();
        w.writeStartDocument();
        w.writeEmptyElement(QStringLiteral("e"));
        w.writeAttributeValue(QStringLiteral("i"), QVariant(-7));
        // 4000000000 is above the int maximum of 2147483647, so it is expected back as a
        // qlonglong. The next value is above the qlonglong maximum as well, about 9.22e18, and is
        // therefore compared as text.
        w.writeAttributeValue(QStringLiteral("u"), QVariant(uint(4000000000u)));
        w.writeAttributeValue(QStringLiteral("ull"), QVariant(qulonglong(18000000000000000000ull)));
        w.writeAttributeValue(QStringLiteral("d"), QVariant(0.1));
        w.writeAttributeValue(QStringLiteral("f"), QVariant(1.25f));
        w.writeAttributeValue(QStringLiteral("b"), QVariant(true));
        w.writeAttributeValue(QStringLiteral("s"), QVariant::fromValue<short>(-2));
        w.writeAttributeValue(QStringLiteral("us"), QVariant::fromValue<ushort>(60000));
        // The explicit length is needed because the first octet is zero, where a plain C string
        // would end.
        w.writeAttributeValue(QStringLiteral("bytes"), QVariant(QByteArray("\x00\xff", 2)));
        w.writeAttributeValue(QStringLiteral("uuid"), QVariant(uuid));
        // The text is parsed into 32-bit floats. 0.1 has no exact float, so with nine significant
        // digits it reads back as 0.100000001, while 3.14159274 already has nine digits and comes
        // back unchanged.
        w.writeEncodedAttribute(
                QStringLiteral("fl"), QVariant(QStringLiteral("0.1 3.14159274")), FastInfoset::FloatAlgorithm);
        w.writeEncodedAttribute(QStringLiteral("nob"), QVariant(QString()), FastInfoset::BooleanAlgorithm);
        w.writeEncodedAttribute(
                QStringLiteral("hex"), QVariant(QStringLiteral("0a FF")), FastInfoset::HexadecimalAlgorithm);
        w.writeEndDocument();
        QVERIFY2(!w.hasError(), qPrintable(w.errorString()));

        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        QCOMPARE(r.attributeValue(QStringLiteral("i")), QVariant(-7));
        QCOMPARE(r.attributeValue(QStringLiteral("u")), QVariant(qlonglong(4000000000ll)));
        QCOMPARE(r.attributeValue(QStringLiteral("ull")).toString(), QStringLiteral("18000000000000000000"));
        QCOMPARE(r.attributeValue(QStringLiteral("d")), QVariant(0.1));
        QCOMPARE(r.attributeValue(QStringLiteral("f")), QVariant(1.25f));
        QCOMPARE(r.attributeValue(QStringLiteral("b")), QVariant(true));
        QCOMPARE(r.attributeValue(QStringLiteral("s")), QVariant::fromValue<short>(-2));
        QCOMPARE(r.attributeValue(QStringLiteral("us")), QVariant(60000));
        QCOMPARE(r.attributeValue(QStringLiteral("bytes")), QVariant(QByteArray("\x00\xff", 2)));
        QCOMPARE(r.attributeValue(QStringLiteral("uuid")), QVariant(uuid));
        QCOMPARE(r.attributeValue(QStringLiteral("fl")).toString(), QStringLiteral("0.100000001 3.14159274"));
        QCOMPARE(r.attributeValue(QStringLiteral("nob")).toString(), QString());
        QCOMPARE(r.attributeValue(QStringLiteral("hex")).toString(), QStringLiteral("0AFF"));
        // An invalid QVariant also converts to an empty string, so the comparison of nob above
        // cannot tell an empty list from a missing attribute. This check does.
        QVERIFY(r.hasAttribute(QStringLiteral("nob")));
        QVERIFY(!r.hasError());
    }

    void utf16CarriesAnyCharacter()
    {
        // The text holds what XML text would have to escape or would normalise: markup characters,
        // the CDATA end mark, a CR LF pair, quotes and a character outside the 16-bit range. It
        // has to come back unchanged.
        const QString text = QStringLiteral("a&b<c]]>d\r\ne\U0001F600 \"q\"");
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter w(&buffer);
        w.writeStartDocument();
        w.setEncoding(QStringLiteral("UTF-16BE"));
        w.writeStartElement(QStringLiteral("e"));
        w.writeAttribute(QStringLiteral("v"), text);
        w.writeCharacters(text);
        w.writeComment(text);
        w.writeEndDocument();
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        QCOMPARE(r.attributeValue(QStringLiteral("v")).toString(), text);
        QCOMPARE(r.readNext(), QXmlStreamReader::Characters);
        QCOMPARE(r.text().toString(), text);
        QCOMPARE(r.readNext(), QXmlStreamReader::Comment);
        QCOMPARE(r.text().toString(), text);
        QVERIFY(!r.hasError());
    }

    // 2^20 distinct values fill the table; later values are written literally and never indexed.
    void tableLimit()
    {
        // Two values more than the table holds, so the last two passes of the loop find it full.
        // Base 36 keeps the values short and distinct.
        const int count = Vocabulary::IndexLimit + 2;
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            FastInfosetStreamWriter w(&buffer);
            w.writeStartDocument();
            w.writeStartElement(QStringLiteral("r"));
            for (int i = 0; i < count; ++i) {
                w.writeEmptyElement(QStringLiteral("e"));
                w.writeAttribute(QStringLiteral("v"), QString::number(i, 36));
            }
            w.writeEmptyElement(QStringLiteral("e"));
            w.writeAttribute(QStringLiteral("v"), QString::number(count - 1, 36));
            w.writeEmptyElement(QStringLiteral("e"));
            w.writeAttribute(QStringLiteral("v"), QString::number(5, 36));
            w.writeEndDocument();
            QVERIFY2(!w.hasError(), qPrintable(w.errorString()));
        }
        // Past the limit a value is a literal without the add-to-table bit (0x00-0x0F), never an index.
        const QByteArray lastValue = QString::number(count - 1, 36).toLatin1();
        // The first octet holds the length minus one. With 2^20 as the limit the last value is
        // 1048577, mh35 in base 36, so the literal is 03 followed by these four characters.
        const QByteArray literal = char(lastValue.size() - 1) + lastValue;
        // FF ends the attribute list and the element before; 41 00 is the second element name,
        // with attributes, and the first attribute name. The value 5 was the sixth one added, and
        // indexes start at 80, hence 85.
        QVERIFY(bytes.endsWith(QByteArray("\xff\x41\x00", 3) + literal + QByteArray("\xff\x41\x00", 3) + literal
                + QByteArray("\xff\x41\x00\x85\xff\xff", 6)));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        QStringList values;
        while (r.readNextStartElement()) {
            values << r.attributeValue(QStringLiteral("v")).toString();
            // Moves to the end of this element. Without it the next readNextStartElement would
            // meet that end tag, return false and stop the loop after one value.
            r.skipCurrentElement();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(values.size(), count + 2);
        QCOMPARE(values.at(count - 1), QString::fromLatin1(lastValue));
        QCOMPARE(values.at(count), QString::fromLatin1(lastValue));
        QCOMPARE(values.at(count + 1), QStringLiteral("5"));
    }

    // Every cut or flipped copy ends in an error or a complete token stream, quickly.
    void fuzzedCopies()
    {
        QByteArray valid;
        QByteArray valid16;
        // Tries seeds until the UTF-8 form has at least 1500 octets; the UTF-16 form comes from
        // the same seed.
        for (quint32 seed = 100; valid.size() < 1500; ++seed) {
            DocumentScript script(seed);
            valid = writeFastInfoset(script, false);
            valid16 = writeFastInfoset(script, true);
        }
        // A fixed seed repeats the same damage in each run, so the round number in a failure
        // message is enough to reproduce it.
        QRandomGenerator random(99);
        int errors = 0;
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = round % 2 ? valid : valid16;
            // A third of the rounds, 1000, cut the document. The bound is exclusive, so at least
            // one octet is lost and the copy may even be empty.
            if (round % 3 == 0) {
                bytes.truncate(random.bounded(int(bytes.size())));
            } else {
                // One to three bit flips, as the upper bound is exclusive. Two flips can hit the
                // same bit and cancel out, so a round may end without an error.
                const int flips = random.bounded(1, 4);
                for (int i = 0; i < flips; ++i)
                    bytes[random.bounded(int(bytes.size()))] ^= char(1 << random.bounded(8));
            }
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            FastInfosetStreamReader r(&buffer);
            // Every token but the document's start and end takes an octet of its own, except that
            // one double terminator closes two elements: a reader that gives more tokens than that
            // is going round without reading.
            const int most = 2 * int(bytes.size()) + 2;
            int steps = 0;
            bool ended = false;
            while (!r.atEnd() && steps <= most) {
                // readNext stands to the left of the || so that it still runs once ended is true.
                ended = r.readNext() == QXmlStreamReader::EndDocument || ended;
                if (r.tokenType() == QXmlStreamReader::StartElement) {
                    // The results are dropped; the calls make these accessors work on damaged
                    // input too.
                    r.attributes();
                    r.namespaceDeclarations();
                } else if (r.tokenType() == QXmlStreamReader::Characters) {
                    r.text();
                }
                ++steps;
            }
            QVERIFY2(steps <= most, qPrintable(QStringLiteral("round %1").arg(round)));
            // A damaged copy either fails or still reaches its end: never stops short without an error.
            QVERIFY(r.hasError() || ended);
            if (r.hasError()) {
                ++errors;
                QVERIFY(r.errorString().startsWith(QLatin1String("FastInfoset::ErrorCode: ")));
                QCOMPARE(r.readNext(), QXmlStreamReader::Invalid);
                QVERIFY(r.hasError());
            }
        }
        // At most 1000 rounds are cuts, so this count also needs flipped copies to be refused.
        QVERIFY(errors > 1000);
    }
};

QTEST_MAIN(tst_FastInfosetRoundTrip)
#include "tst_fastinfosetroundtrip.moc"
