/*
 * Checks the built-in encoding algorithms, which are looked up by number, in both directions. Two
 * helpers join the steps: a variant becomes a value buffer and then octets, and octets become a
 * value buffer and then a variant. The tables give exact octets, so a change in byte order or bit
 * layout fails even if a round trip would still succeed. The remaining tests fix the exception
 * types, codes and messages and the text form of variants.
 */
#include "algorithms/EncodingAlgorithm_p.h"

#include <VorlinFastInfoset/FastInfosetException.h>

#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <memory>

VORLIN_USE_NAMESPACE

namespace {

// The id must name a built-in algorithm, because builtInAlgorithm() returns null for others and
// the result is used unchecked.
QByteArray encoded(int id, const QVariant &value)
{
    const EncodingAlgorithm *algorithm = builtInAlgorithm(id);
    std::unique_ptr<FastInfosetAlgorithmBuffer> values(algorithm->fromVariant(value));
    // encodeOctets() writes into memory given by the caller, so the size has to be known first. It
    // is asked for by number of values, as booleans share octets.
    QByteArray octets(algorithm->octetCount(values->count()), '\0');
    algorithm->encodeOctets(*values, 0, values->count(), octets.data(), 0);
    return octets;
}

// Octets of an impossible length make decodeOctets() throw, which failures() relies on.
QVariant decoded(int id, const QByteArray &octets)
{
    const EncodingAlgorithm *algorithm = builtInAlgorithm(id);
    std::unique_ptr<FastInfosetAlgorithmBuffer> values(
            algorithm->decodeOctets(octets.constData(), 0, int(octets.size())));
    QVariant value;
    algorithm->toVariant(*values, value);
    return value;
}

} // namespace

class tst_FastInfosetAlgorithms : public QObject
{
    Q_OBJECT

private slots:
    // `back` is a column of its own because decoding gives a normal form: "1 2  3" returns with
    // single blanks, and "0a FF" returns as "0AFF".
    void octets_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QVariant>("back");
        // The first four bits count the unused bits at the end. 0x1a is 0001 101 0: one unused
        // bit, then true, false, true.
        QTest::newRow("three booleans") << 5 << QVariant(QStringLiteral("true false true")) << QByteArray("\x1a", 1)
                                        << QVariant(QStringLiteral("true false true"));
        // 0x40 is 0100 0000: the four bits after the count are all unused, so no value is left.
        QTest::newRow("no booleans") << 5 << QVariant(QString()) << QByteArray("\x40", 1) << QVariant(QString());
        // 0x38 is 0011 1 000: three unused bits and one true. A single value returns as a bool,
        // several return as text.
        QTest::newRow("one boolean") << 5 << QVariant(true) << QByteArray("\x38", 1) << QVariant(true);
        // Big-endian two's complement, so -2 is FFFE.
        QTest::newRow("shorts") << 2 << QVariant(QStringLiteral("1 -2")) << QByteArray::fromHex("0001FFFE")
                                << QVariant(QStringLiteral("1 -2"));
        QTest::newRow("ints with blanks")
                << 3 << QVariant(QStringLiteral("1 2  3")) << QByteArray::fromHex("000000010000000200000003")
                << QVariant(QStringLiteral("1 2 3"));
        // A word that is no number is encoded as 0 and raises no error.
        QTest::newRow("int with a word") << 3 << QVariant(QStringLiteral("1 x 3"))
                                         << QByteArray::fromHex("000000010000000000000003")
                                         << QVariant(QStringLiteral("1 0 3"));
        QTest::newRow("one int") << 3 << QVariant(-2) << QByteArray::fromHex("FFFFFFFE") << QVariant(-2);
        QTest::newRow("long") << 4 << QVariant(qlonglong(-2)) << QByteArray::fromHex("FFFFFFFFFFFFFFFE")
                              << QVariant(qlonglong(-2));
        QTest::newRow("hexadecimal") << 0 << QVariant(QStringLiteral("0a FF")) << QByteArray::fromHex("0AFF")
                                     << QVariant(QStringLiteral("0AFF"));
        // Text given to algorithm 1 is read as base64, and decoding returns the bytes, not the
        // text.
        QTest::newRow("base64 text") << 1 << QVariant(QStringLiteral("SGVsbG8=")) << QByteArray("Hello")
                                     << QVariant(QByteArray("Hello"));
        // Three characters do not fill a base64 group of four, and the result is no octets at all.
        QTest::newRow("base64 short text")
                << 1 << QVariant(QStringLiteral("SGV")) << QByteArray() << QVariant(QByteArray());
        QTest::newRow("double") << 7 << QVariant(0.1) << QByteArray::fromHex("3FB999999999999A") << QVariant(0.1);
        // Seventeen significant digits identify a double exactly, so 0.1 shows its rounding in
        // text.
        QTest::newRow("doubles") << 7 << QVariant(QStringLiteral("0.1 2"))
                                 << QByteArray::fromHex("3FB999999999999A4000000000000000")
                                 << QVariant(QStringLiteral("0.10000000000000001 2"));
        // Nine digits do the same for a float.
        QTest::newRow("floats keep nine digits")
                << 6 << QVariant(QStringLiteral("0.1 1")) << QByteArray::fromHex("3DCCCCCD3F800000")
                << QVariant(QStringLiteral("0.100000001 1"));
        const QUuid uuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}"));
        QTest::newRow("uuid") << 8 << QVariant(uuid) << QByteArray::fromHex("67c8770b44f1410aab9af9b5446f13ee")
                              << QVariant(uuid);
        QTest::newRow("uuid text") << 8 << QVariant(uuid.toString())
                                   << QByteArray::fromHex("67c8770b44f1410aab9af9b5446f13ee") << QVariant(uuid);
    }
    void octets()
    {
        QFETCH(int, id);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, octets);
        QFETCH(QVariant, back);
        // Compared as hex, so that a failure prints readable octets.
        QCOMPARE(encoded(id, value).toHex(), octets.toHex());
        // Empty octets are decoded for algorithm 1 only, where they stand for an empty byte array.
        if (!octets.isEmpty() || id == 1)
            QCOMPARE(decoded(id, octets), back);
    }

    // Four count bits and 13 values make 17 bits, one more than two octets hold. The letters t and
    // f are accepted for true and false, and seven of the 13 are t.
    void thirteenBooleansTakeThreeOctets()
    {
        QCOMPARE(builtInAlgorithm(5)->octetCount(13), 3);
        QCOMPARE(encoded(5, QVariant(QStringLiteral("t t t t t t t t t t t t t"))).size(), 3);
        QCOMPARE(decoded(5, encoded(5, QVariant(QStringLiteral("t f t f t f t f t f t f t"))))
                         .toString()
                         .count(QLatin1String("true")),
                7);
    }

    // An image is encoded as a PNG file, recognised by its signature, and the size is read back
    // from those bytes.
    void imagesAsPng()
    {
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QByteArray png = encoded(1, QVariant(image));
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(png).size(), QSize(4, 3));
    }

    // The rows share code 6, so the message is what tells the causes apart.
    void failures_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Five octets are no multiple of two, as six below are none of eight and 24 none of
        // sixteen.
        QTest::newRow("five octets of shorts")
                << 2 << QByteArray(5, '\0') << 6 << "FastInfoset::ErrorCode: Encoding octet length error.";
        QTest::newRow("six octets of doubles")
                << 7 << QByteArray(6, '\0') << 6 << "FastInfoset::ErrorCode: Encoding octet length error.";
        QTest::newRow("uuid of 24 octets")
                << 8 << QByteArray(24, '\0') << 6
                << "FastInfoset::ErrorCode: Length is not a corresponding to the size of the 'UUID' primitive type.";
        // 0x50 claims five unused bits, but one octet has just four after the count.
        QTest::newRow("boolean, one octet")
                << 5 << QByteArray("\x50", 1) << 6
                << "FastInfoset::ErrorCode: The number of unused bits is too large (should be < 4).";
        // 0x80 claims eight unused bits, a whole octet that would not have been written.
        QTest::newRow("boolean, two octets")
                << 5 << QByteArray("\x80\x00", 2) << 6
                << "FastInfoset::ErrorCode: The number of unused bits is too large (should be < 8).";
    }
    void failures()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, octets);
        QFETCH(int, code);
        QFETCH(QString, message);
        try {
            decoded(id, octets);
            // Reached only if the octets were accepted.
            QFAIL("no exception");
        } catch (const FastInfosetException &e) {
            QCOMPARE(e.errorCode(), code);
            QCOMPARE(e.message(), message);
        }
    }

    // The counterpart to the five octets above: an even length decodes, two octets to a value.
    void sixOctetsAreThreeShorts()
    {
        QCOMPARE(decoded(2, QByteArray::fromHex("000100020003")), QVariant(QStringLiteral("1 2 3")));
    }

    void conversionFailures()
    {
        try {
            // Two UUIDs in one text are refused. They are random, so only the fixed start of the
            // message can be compared.
            builtInAlgorithm(8)->fromVariant(
                    QVariant(QUuid::createUuid().toString() + QLatin1Char(' ') + QUuid::createUuid().toString()));
            QFAIL("no exception");
        } catch (const FastInfosetIllegalArgumentError &e) {
            QVERIFY(e.message().startsWith(QLatin1String("FastInfoset::ErrorCode: Invalid UUID string: ")));
        }
        try {
            // A length in octets does not tell the number of booleans: three octets hold any count
            // from 13 to 20.
            builtInAlgorithm(5)->valueCount(3);
            QFAIL("no exception");
        } catch (const FastInfosetNotImplementedError &e) {
            QCOMPARE(e.message(), QStringLiteral("Operation is not implemented."));
        }
        // The ids next to the range 0 to 8 give null and no exception.
        QVERIFY(!builtInAlgorithm(9));
        QVERIFY(!builtInAlgorithm(-1));
    }

    // Bytes become base64, doubles get 17 digits, and a UUID loses the braces that
    // QUuid::toString() would add.
    void variantToText()
    {
        QCOMPARE(vln_fiVariantToText(QVariant(QByteArray("Hi"))), QStringLiteral("SGk="));
        QCOMPARE(vln_fiVariantToText(QVariant(0.1)), QStringLiteral("0.10000000000000001"));
        QCOMPARE(vln_fiVariantToText(QVariant(QUuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}")))),
                QStringLiteral("67c8770b-44f1-410a-ab9a-f9b5446f13ee"));
        QCOMPARE(vln_fiVariantToText(QVariant(7)), QStringLiteral("7"));
    }
};

QTEST_MAIN(tst_FastInfosetAlgorithms)
#include "tst_fastinfosetalgorithms.moc"
