/*
 * Runs one corpus of documents through the Fast Infoset reader and writer and through a Java peer,
 * and compares the results as lists of token lines. Each document is a function that replays the
 * same writer calls, so its XML rendering can serve as the reference for its Fast Infoset
 * rendering. The peer is compiled once at the start, then run as a separate process that takes
 * file paths and leaves its results beside them. The test slots share one temporary directory, and
 * the last slot reads the .fi files the earlier ones left there, so their order of declaration
 * matters.
 */
#include "DocumentScript.h"
#include "TokenDump.h"
#include "reader/FastInfosetStreamReader_p.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtTest/QtTest>
#include <functional>

VORLIN_USE_NAMESPACE

namespace {

// One document, written through either writer. `fi` is set for the Fast Infoset
// writer, so the calls only it offers can be made; the XML side writes the text
// the same values have.
struct Document
{
    // Used as the stem of file names in the shared directory, so it must be unique in the corpus
    // and valid in a path.
    QString name;
    // Called once for each rendering, so it must make the same calls every time and keep no state
    // between runs. The pointer is null on the XML side; when set, it is the same object as the
    // interface argument.
    std::function<void(IXmlStreamWriter &, FastInfosetStreamWriter *)> write;
};

// Writes one attribute by algorithm or as plain text, depending on the writer. The text must
// denote the same value as the encoded one, because normalised() evens out number formatting and
// letter case but no other difference.
void typed(IXmlStreamWriter &w, FastInfosetStreamWriter *fi, const QString &name, const QVariant &value,
        FastInfoset::EncodingAlgorithmId algorithm, const QString &text)
{
    if (fi)
        fi->writeEncodedAttribute(name, value, algorithm);
    else
        w.writeAttribute(name, text);
}

QString wide(int n, QChar c)
{
    return QString(n, c);
}

// Builds a new list of 26 documents on each call: six written out by hand and twenty from seeds.
// The seeds are fixed, so separate test slots work on the same corpus.
QList<Document> documents()
{
    QList<Document> list;
    list << Document {QStringLiteral("repeated"), [](IXmlStreamWriter &w, FastInfosetStreamWriter *) {
                          w.writeStartDocument();
                          w.writeStartElement(QStringLiteral("list"));
                          for (int i = 0; i < 200; ++i) {
                              w.writeStartElement(i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
                              w.writeAttribute(
                                      QStringLiteral("state"), i % 3 ? QStringLiteral("on") : QStringLiteral("off"));
                              // Each length has only three distinct values, picked by i % 3, so a
                              // value comes back every third round. With 200 rounds each string
                              // appears 66 or 67 times, which exercises repeats as well as first
                              // uses.
                              w.writeAttribute(QStringLiteral("w31"), wide(31, QLatin1Char('a' + i % 3)));
                              w.writeAttribute(QStringLiteral("w32"), wide(32, QLatin1Char('a' + i % 3)));
                              w.writeCharacters(QString::number(i % 7));
                              w.writeEndElement();
                          }
                          w.writeEndDocument();
                      }};
    list << Document {QStringLiteral("manynames"), [](IXmlStreamWriter &w, FastInfosetStreamWriter *) {
                          w.writeStartDocument();
                          w.writeStartElement(QStringLiteral("names"));
                          // The first pass introduces 8400 different element names and as many
                          // attribute names, so the name tables grow well past the sizes the
                          // second pass looks back over.
                          for (int i = 0; i < 8400; ++i) {
                              w.writeEmptyElement(QStringLiteral("e") + QString::number(i));
                              w.writeAttribute(QStringLiteral("a") + QString::number(i), QString::number(i));
                          }
                          // Every name again, now by index, past 64 and 8256.
                          for (int i = 0; i < 8400; i += 7) {
                              // Steps of 7 give 1200 repeats, from e0 up to e8393, so references
                              // fall in the low, middle and high parts of the tables.
                              w.writeEmptyElement(QStringLiteral("e") + QString::number(i));
                              w.writeAttribute(QStringLiteral("a") + QString::number(i), QString::number(i));
                          }
                          w.writeEndDocument();
                      }};
    list << Document {QStringLiteral("lengths"), [](IXmlStreamWriter &w, FastInfosetStreamWriter *) {
                          w.writeStartDocument();
                          // The two long-named elements get no writeEndElement, so closing them is
                          // left to writeEndDocument.
                          w.writeStartElement(wide(70, QLatin1Char('n')));
                          w.writeStartElement(wide(400, QLatin1Char('m')));
                          // Most lengths come in neighbouring pairs, such as 8 and 9 or 320 and
                          // 321, so that both sides of a step in the length are written. Keep the
                          // pairs together when changing the list.
                          for (int n : {1, 2, 3, 8, 9, 64, 65, 258, 259, 264, 265, 320, 321, 70000}) {
                              w.writeStartElement(QStringLiteral("t"));
                              w.writeAttribute(QStringLiteral("v"), wide(n, QLatin1Char('v')));
                              // U+20AC takes three octets in UTF-8 and two in UTF-16, while the
                              // ASCII letters take one and two. For n = 64 the content is
                              // therefore 192 or 128 octets long and the attribute value 64 or
                              // 128, so character count and octet count cannot be mixed up
                              // unnoticed.
                              w.writeCharacters(wide(n, QChar(0x20AC)));
                              w.writeEndElement();
                              w.writeComment(wide(n, QLatin1Char('c')));
                          }
                          w.writeEndDocument();
                      }};
    list << Document {QStringLiteral("namespaces"), [](IXmlStreamWriter &w, FastInfosetStreamWriter *) {
                          w.writeStartDocument();
                          // Both declarations come before the start tag they belong to, so the
                          // writer has to hold them until root is written.
                          w.writeNamespace(QStringLiteral("urn:a"), QStringLiteral("a"));
                          w.writeDefaultNamespace(QStringLiteral("urn:default"));
                          w.writeStartElement(QStringLiteral("root"));
                          w.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
                          w.writeAttribute(QStringLiteral("a:attr"), QStringLiteral("1"));
                          w.writeStartElement(QStringLiteral("a:child"));
                          // Here the attribute is named by namespace name and local name, not by a
                          // prefixed string, so the writer must find the prefix already bound to
                          // urn:a.
                          w.writeAttribute(QStringLiteral("urn:a"), QStringLiteral("other"), QStringLiteral("2"));
                          w.writeEmptyElement(QStringLiteral("a:empty"));
                          w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                          w.writeEndElement();
                          // No writeNamespace call introduces the prefix b, so the writer has to
                          // bring in the declaration itself. The leaf element then uses the same
                          // binding inside its scope.
                          w.writeStartElement(QStringLiteral("b"), QStringLiteral("local"), QStringLiteral("urn:b"));
                          w.writeEmptyElement(QStringLiteral("b"), QStringLiteral("leaf"), QStringLiteral("urn:b"));
                          w.writeEndElement();
                          // Replaces the default namespace for one nested element only: plain is
                          // in urn:other although root, which encloses it, is in urn:default.
                          w.writeDefaultNamespace(QStringLiteral("urn:other"));
                          w.writeStartElement(QStringLiteral("plain"));
                          w.writeEndElement();
                          w.writeEndDocument();
                      }};
    list << Document {QStringLiteral("markup"), [](IXmlStreamWriter &w, FastInfosetStreamWriter *) {
                          w.writeStartDocument();
                          w.writeDTD(QStringLiteral("doc"), QStringLiteral("http://example.com/doc.dtd"),
                                  QStringLiteral("-//Example//DTD Doc//EN"));
                          w.writeComment(QStringLiteral(" leading comment "));
                          w.writeProcessingInstruction(QStringLiteral("style"), QStringLiteral("href=\"a.css\""));
                          w.writeStartElement(QStringLiteral("doc"));
                          w.writeCDATA(QStringLiteral("if (a < b && c > d) { }"));
                          // The two escapes lie outside the Basic Multilingual Plane, so each is a
                          // surrogate pair in a QString and four octets in UTF-8. The spaces at
                          // both ends must survive too.
                          w.writeCharacters(QStringLiteral(" text & <more> \U0001F600\U00010348 done "));
                          w.writeProcessingInstruction(QStringLiteral("inner"), QString());
                          w.writeComment(QStringLiteral("\U0001F600 inside"));
                          w.writeEndElement();
                          w.writeEndDocument();
                      }};
    list << Document {QStringLiteral("typed"), [](IXmlStreamWriter &w, FastInfosetStreamWriter *fi) {
                          const QUuid uuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}"));
                          w.writeStartDocument();
                          w.writeStartElement(QStringLiteral("values"));
                          w.writeAttributeValue(QStringLiteral("t-int"), QVariant(-123456));
                          w.writeAttributeValue(QStringLiteral("t-long"), QVariant(qlonglong(-9000000000000ll)));
                          w.writeAttributeValue(QStringLiteral("t-short"), QVariant::fromValue<short>(-300));
                          w.writeAttributeValue(QStringLiteral("t-bool"), QVariant(true));
                          w.writeAttributeValue(QStringLiteral("t-double"), QVariant(0.1));
                          // The tf- prefix marks single-precision values: normalised() looks for
                          // it to choose the number of digits. A float attribute added under a
                          // plain t- name would be compared at double precision.
                          w.writeAttributeValue(QStringLiteral("tf-float"), QVariant(2.5f));
                          w.writeAttributeValue(QStringLiteral("t-uuid"), QVariant(uuid));
                          // The length is given because the data contains a zero octet, at which a
                          // plain C string would end: six letters plus two octets make 8. As text
                          // the value is YmluYXJ5AP8=.
                          w.writeAttributeValue(QStringLiteral("t-base64"), QVariant(QByteArray("binary\x00\xff", 8)));
                          typed(w, fi, QStringLiteral("t-hex"), QStringLiteral("0aff10"),
                                  FastInfoset::HexadecimalAlgorithm, QStringLiteral("0aff10"));
                          typed(w, fi, QStringLiteral("t-ints"), QStringLiteral("1 -2 3"), FastInfoset::IntAlgorithm,
                                  QStringLiteral("1 -2 3"));
                          typed(w, fi, QStringLiteral("t-shorts"), QStringLiteral("7 8"), FastInfoset::ShortAlgorithm,
                                  QStringLiteral("7 8"));
                          typed(w, fi, QStringLiteral("t-bools"), QStringLiteral("true false true"),
                                  FastInfoset::BooleanAlgorithm, QStringLiteral("true false true"));
                          typed(w, fi, QStringLiteral("t-doubles"), QStringLiteral("1.5 -0.25"),
                                  FastInfoset::DoubleAlgorithm, QStringLiteral("1.5 -0.25"));
                          typed(w, fi, QStringLiteral("tf-floats"), QStringLiteral("1.5 0.1"),
                                  FastInfoset::FloatAlgorithm, QStringLiteral("1.5 0.1"));
                          // These are content, not attributes, so normalised() leaves them alone
                          // and the text must agree character for character. The 15 octets become
                          // 20 base64 characters without padding, and the XML then reads
                          // Y2h1bmsgb2Ygb2N0ZXRz5 6 7 with no gap between the two writes.
                          if (fi) {
                              fi->writeBase64(QByteArray("chunk of octets"));
                              fi->writeEncodedCharacters(QStringLiteral("5 6 7"), FastInfoset::IntAlgorithm);
                          } else {
                              w.writeCharacters(QString::fromLatin1(QByteArray("chunk of octets").toBase64()));
                              w.writeCharacters(QStringLiteral("5 6 7"));
                          }
                          w.writeEndDocument();
                      }};
    // Random documents mixing all of the above.
    for (quint32 seed = 300; seed < 320; ++seed) {
        // The seed is captured by value because the function runs long after the loop variable is
        // gone.
        list << Document {
                QStringLiteral("random%1").arg(seed), [seed](IXmlStreamWriter &w, FastInfosetStreamWriter *fi) {
                    // A new script is made on every call, so each rendering of a document starts
                    // again from the same seed. One script shared between calls would carry its
                    // state from the XML run into the next.
                    DocumentScript script(seed);
                    script.run(w, fi, false);
                }};
    }
    return list;
}

// Typed values print differently in every implementation; compare them as values.
QString normalised(const QString &line)
{
    // Matches attribute lines only, of the form "A {namespace}name=value"; other lines are
    // returned unchanged. The name stops at the first equals sign, so a value may contain more of
    // them, as padded base64 does.
    static const QRegularExpression attribute(QStringLiteral("^A (\\{[^}]*\\}[^=]+)=(.*)$"));
    const QRegularExpressionMatch m = attribute.match(line);
    if (!m.hasMatch())
        return line;
    // A float needs fewer digits than a double. The float nearest 0.1, printed in full as
    // 0.10000000149011612, becomes 0.1 with 6 digits, but would stay 0.100000001490116 with 15 and
    // differ from a plain 0.1.
    const bool single = m.captured(1).startsWith(QLatin1String("{}tf-"));
    QStringList parts;
    // Splitting at spaces handles lists item by item and also drops leading, trailing and doubled
    // spaces, so differences in spacing within attribute values do not show up.
    for (const QString &part : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        // Numbers are reprinted in one form, so 1.50 and 1.5 agree, and so do numbers that differ
        // only beyond the kept digits. Anything else is lowered in case, which lets hexadecimal
        // and UUID text match in either case but also hides case differences in ordinary values.
        parts << (ok ? QString::number(v, 'g', single ? 6 : 15) : part.toLower());
    }
    return QStringLiteral("A %1=%2").arg(m.captured(1), parts.join(QLatin1Char(' ')));
}

// Maps line to line without dropping or reordering, so an index into the result still points at
// the same token in the original dump.
QStringList normalised(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << normalised(line);
    return out;
}

// The peer's serializer puts the system and public identifiers in each other's
// place (X.891 has the system identifier first), so they are compared as a pair.
QStringList peerDocumentType(QStringList lines)
{
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("DTD "))) {
            // The cut is at every space, so a public identifier that contains one, such as
            // "-//Example//DTD Doc//EN", yields two pieces. That does no harm as long as both
            // sides of a comparison go through this function and are cut alike.
            QStringList ids = line.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ids.sort();
            line = QLatin1String("DTD ") + ids.join(QLatin1Char('|'));
        }
    }
    return lines;
}

QStringList xmlDump(const QByteArray &xml)
{
    return TokenDump::dumpBytes<XmlStreamReader>(xml);
}

// Every start element's attribute list as handed out, kept until the reader is gone and only then
// written down, so entries that outlive their step and their reader are read too.
QStringList keptAttributeDump(const QString &path)
{
    // Declared outside the block below, so these lists live longer than both readers.
    QList<QXmlStreamAttributes> kept;
    QList<QXmlStreamAttribute> single;
    QStringList lines;
    {
        // The first reader is used up by the dump, so a second one walks the file again to collect
        // the attribute lists.
        FastInfosetStreamReader reader(path);
        lines = TokenDump::dump(reader);
        FastInfosetStreamReader again(path);
        while (!again.atEnd()) {
            if (again.readNext() == QXmlStreamReader::StartElement) {
                kept << again.attributes();
                // Read without detaching: the kept list stays the one the reader handed out.
                if (!kept.constLast().isEmpty())
                    single << kept.constLast().constFirst();
            }
        }
    }
    // Both readers are destroyed by now. The std::as_const keeps the loop from detaching the
    // lists, so the entries read are those that were handed out. Their lines are added to the
    // ordinary dump, and one list comparison covers both.
    for (const QXmlStreamAttributes &list : std::as_const(kept)) {
        for (const QXmlStreamAttribute &a : list)
            lines << QStringLiteral("K {%1}%2=%3").arg(a.namespaceUri().toString(), a.qualifiedName().toString(),
                             TokenDump::escaped(a.value()));
    }
    for (const QXmlStreamAttribute &a : std::as_const(single))
        lines << QStringLiteral("K1 %1=%2").arg(a.qualifiedName().toString(), TokenDump::escaped(a.value()));
    return lines;
}

QStringList fastInfosetDump(const QString &path)
{
    FastInfosetStreamReader reader(path);
    return TokenDump::dump(reader);
}

// The document written as XML text.
QByteArray xmlText(const Document &document, bool *failed)
{
    // The buffer and the writer live in an inner block, so both are gone before the bytes are
    // returned. The failed pointer is written without a check and must not be null.
    QByteArray xml;
    {
        QBuffer buffer(&xml);
        buffer.open(QIODevice::WriteOnly);
        XmlStreamWriter writer(&buffer);
        document.write(writer, nullptr);
        *failed = writer.hasError();
    }
    return xml;
}

// Names the first line where the two dumps part, before they are compared.
void warnFirstDifference(const QString &path, const char *label, const QStringList &got, const QStringList &want)
{
    // Only helps to read a failure and decides nothing itself. If one dump is merely a shorter
    // beginning of the other, no line differs and nothing is printed; the size comparison that
    // follows in the callers catches that case.
    if (got == want)
        return;
    for (int i = 0; i < qMin(got.size(), want.size()); ++i) {
        if (got.at(i) != want.at(i)) {
            // Lines are cut to 200 characters because some documents hold runs of 70000. The index
            // counts from 0, and the label brings its own line break.
            qWarning() << path << "line" << i << label << got.at(i).left(200) << "\n  want:" << want.at(i).left(200);
            return;
        }
    }
}

// Fails on a short write as well as on a failed open. The file is closed on return, before the
// peer is started on it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_FastInfosetInterop : public QObject
{
    Q_OBJECT

private:
    QString m_java;
    QString m_classPath;
    // Holds every input and result file as well as the compiled classes, and is removed together
    // with the test object. All files lie side by side, so names must not collide between slots.
    QTemporaryDir m_dir;

    // Takes a mode, "dump" or "encode", followed by file paths, and passes them all to a single
    // Java process. Gives false if the process does not start, runs longer than 240 seconds or
    // exits with a code other than 0. The results are read from files, not from its output.
    bool runPeer(const QStringList &arguments)
    {
        QProcess process;
        // Forwarding puts the peer's messages straight into the test log.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(m_java, QStringList {QStringLiteral("-cp"), m_classPath, QStringLiteral("FiPeer")} + arguments);
        return process.waitForFinished(240000) && process.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
        m_java = QStandardPaths::findExecutable(QStringLiteral("java"));
        const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
        // QSKIP in initTestCase skips all the test slots, so a machine without Java or the jar
        // reports a skip instead of failures.
        if (m_java.isEmpty() || javac.isEmpty() || !QFile::exists(jar))
            QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
        QVERIFY(m_dir.isValid());
        // VORLIN_SOURCE_DIR must be defined as a string literal, since it is joined to the path
        // literal at compile time.
        const QString source = QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java");
        const QString classes = m_dir.filePath(QStringLiteral("classes"));
        QDir().mkpath(classes);
        QProcess compile;
        compile.setProcessChannelMode(QProcess::ForwardedChannels);
        compile.start(javac, {QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes, source});
        // The wait comes before the exit code is read, and it also fails if javac could not be
        // started.
        QVERIFY(compile.waitForFinished(120000));
        QCOMPARE(compile.exitCode(), 0);
        // The colon is the class path separator on Unix-like systems, which fits the fixed jar
        // path above.
        m_classPath = classes + QLatin1Char(':') + jar;
    }

    // Our documents, parsed by the peer, give the infoset Qt's reader sees in the same calls written as XML.
    void peerReadsOurDocuments()
    {
        QStringList files;
        QHash<QString, QStringList> expected;
        for (const Document &document : documents()) {
            bool failed = false;
            // Rendered once and used as the reference for both encodings, because the choice of
            // encoding must not change the infoset.
            const QByteArray xml = xmlText(document, &failed);
            QVERIFY(!failed);
            for (bool utf16 : {false, true}) {
                const QString path
                        = m_dir.filePath(document.name + (utf16 ? QStringLiteral(".u16.fi") : QStringLiteral(".fi")));
                QByteArray bytes;
                {
                    QBuffer buffer(&bytes);
                    buffer.open(QIODevice::WriteOnly);
                    FastInfosetStreamWriter writer(&buffer);
                    if (utf16) {
                        // The encoding is chosen after the document has started.
                        struct Utf16Writer : public FastInfosetStreamWriter
                        {
                            using FastInfosetStreamWriter::FastInfosetStreamWriter;
                            // Overriding the virtual call lets the same document functions serve
                            // both encodings without knowing about it.
                            void writeStartDocument() override
                            {
                                FastInfosetStreamWriter::writeStartDocument();
                                setEncoding(QStringLiteral("UTF-16BE"));
                            }
                        };
                        Utf16Writer w16(&buffer);
                        document.write(w16, &w16);
                        QVERIFY2(!w16.hasError(), qPrintable(w16.errorString()));
                    } else {
                        document.write(writer, &writer);
                        QVERIFY2(!writer.hasError(), qPrintable(writer.errorString()));
                    }
                }
                // Done after the inner block has closed, when the writer and its buffer are gone
                // and the bytes are complete.
                QVERIFY(writeFile(path, bytes));
                files << path;
                // The peer's parser reports no document type declaration.
                QStringList lines = xmlDump(xml);
                // Removes the declaration from the reference side only; otherwise the two sizes
                // would differ for a document that has one.
                lines.erase(std::remove_if(lines.begin(), lines.end(),
                                    [](const QString &line) { return line.startsWith(QLatin1String("DTD ")); }),
                        lines.end());
                expected.insert(path, lines);
            }
        }
        // All 52 paths, two for each document, go into one run, so Java starts only once.
        QVERIFY(runPeer(QStringList {QStringLiteral("dump")} + files));
        for (const QString &path : std::as_const(files)) {
            QFile file(path + QStringLiteral(".txt"));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QStringList peer = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const QStringList want = normalised(expected.value(path));
            peer = normalised(peer);
            warnFirstDifference(path, "\n  peer:", peer, want);
            // Two dumps that both broke off at once would compare equal; requiring more than three
            // lines rules that out.
            QVERIFY(want.size() > 3);
            QCOMPARE(peer.size(), want.size());
            QCOMPARE(peer, want);
        }
    }

    // Name surrogates of an initial vocabulary count the built-in "xml" prefix and namespace name
    // first, as qualified names do, so index 2 (octet 81) is the first prefix the vocabulary adds.
    // The peer counts them from the added entries (octet 80); given the bytes of its own counting
    // it reads the very infoset we read from the standard's.
    void initialVocabularySurrogates()
    {
        // The argument is the hexadecimal text of one index octet. It is put in twice for each of
        // the two surrogates, for the prefix and the namespace name, so the two files differ in
        // exactly four octets. The spaces in the text are skipped by fromHex.
        auto document = [](const char *first) {
            // prefixes p; namespace names urn:p; local names e, a; element and attribute surrogates
            return QByteArray::fromHex(QByteArray("E0000001 20 03 83 00 00 70 00 04 75726E3A70 01 00 65 00 61 00 03")
                    + first + first + "80 00 03" + first + first + "81 78 CF 81 81 F0 00 00 00 76 FF F0");
        };
        const QString standard = m_dir.filePath(QStringLiteral("surrogates.fi"));
        const QString peerCounting = m_dir.filePath(QStringLiteral("surrogates-peer.fi"));
        QVERIFY(writeFile(standard, document("81")));
        QVERIFY(writeFile(peerCounting, document("80")));
        // One expected list serves both readings: ours of the standard's bytes, and the peer's of
        // its own.
        const QStringList expected {"SD", "SE {urn:p}p:e", "A {urn:p}p:a=v", "NS p=urn:p", "EE {urn:p}p:e", "ED"};
        QCOMPARE(fastInfosetDump(standard), expected);

        QVERIFY(runPeer({QStringLiteral("dump"), peerCounting}));
        QFile file(peerCounting + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        // Read by the standard's counting, the peer's bytes name the built-in "xml" entries.
        const QStringList shifted = fastInfosetDump(peerCounting);
        // The size is checked first because at(1) must not be called on a shorter list. Each index
        // is one lower here than in the standard file, so it lands on the built-in entry instead
        // of the added one.
        QVERIFY(shifted.size() > 1
                && shifted.at(1).startsWith(QLatin1String("SE {http://www.w3.org/XML/1998/namespace}xml:e")));
    }

    // Documents the peer serialises from XML text read back as the tokens Qt's reader gives for that text.
    void weReadPeerDocuments()
    {
        QStringList files;
        QHash<QString, QByteArray> texts;
        for (const Document &document : documents()) {
            bool failed = false;
            const QByteArray xml = xmlText(document, &failed);
            for (const QString &suffix : {QStringLiteral(".xml"), QStringLiteral(".u16.xml")}) {
                // The prefix keeps these apart from the files of the slot above: typed.fi is ours,
                // peer-typed.xml.fi is the peer's. Both suffixes get the same XML bytes, so the
                // name is all that tells the two files apart.
                const QString path = m_dir.filePath(QStringLiteral("peer-") + document.name + suffix);
                QVERIFY(writeFile(path, xml));
                files << path;
                texts.insert(path, xml);
            }
        }
        QVERIFY(runPeer(QStringList {QStringLiteral("encode")} + files));
        for (const QString &path : std::as_const(files)) {
            // The peer can report trouble with a single file by leaving an .err file beside it, so
            // a successful exit alone is not enough.
            QVERIFY2(!QFile::exists(path + QStringLiteral(".err")), qPrintable(path));
            // Both sides go through peerDocumentType() but not normalised(): the peer started from
            // XML text, so attribute values must come back exactly as written.
            const QStringList ours = peerDocumentType(fastInfosetDump(path + QStringLiteral(".fi")));
            const QStringList want = peerDocumentType(xmlDump(texts.value(path)));
            warnFirstDifference(path, "\n  ours:", ours, want);
            QCOMPARE(ours.size(), want.size());
            QCOMPARE(ours, want);
        }
    }

    // Attribute lists written in place in Qt's layout and lists built through Qt's public API read
    // the whole corpus alike: our documents in both encodings and the peer's, lists kept or not.
    void attributeListsAlikeBothWays()
    {
        const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("*.fi")}, QDir::Files, QDir::Name);
        // Each document accounts for four files, two of ours and two of the peer's, so at least
        // 104 are needed; the surrogate files add two more. Run alone, this slot finds none and
        // fails here instead of passing without having compared anything.
        QVERIFY(files.size() >= documents().size() * 4);
        // The switch is static and outlives this slot, while a failing QVERIFY or QCOMPARE returns
        // from the function at once. The destructor turns the layout way back on along every path
        // out.
        struct Restore
        {
            ~Restore() { FastInfosetStreamReaderPrivate::setQtLayoutAllowed(true); }
        } restore;
        for (const QString &file : files) {
            const QString path = m_dir.filePath(file);
            // Set again in each round because the previous round ended with the switch off.
            FastInfosetStreamReaderPrivate::setQtLayoutAllowed(true);
#if VORLIN_FASTINFOSET_QT_LAYOUT
            // On the Qt release the layout was checked against, the layout way is the one compared.
            QVERIFY2(FastInfosetStreamReaderPrivate::qtLayoutAllowed(), "the layout way is taken");
#endif
            const QStringList layout = keptAttributeDump(path);
            FastInfosetStreamReaderPrivate::setQtLayoutAllowed(false);
            const QStringList publicApi = keptAttributeDump(path);
            // Confirms that the switch took effect; otherwise the comparison could hold one way
            // against itself.
            QVERIFY2(!FastInfosetStreamReaderPrivate::qtLayoutAllowed(), "the public way is taken");
            warnFirstDifference(path, "\n  public:", publicApi, layout);
            QVERIFY(layout.size() > 2);
            QCOMPARE(publicApi, layout);
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc file named after it has to be
// included at the end, once the class is complete.
QTEST_MAIN(tst_FastInfosetInterop)
#include "tst_fastinfosetinterop.moc"
