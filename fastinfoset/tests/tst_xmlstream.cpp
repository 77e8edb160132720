/*
 * Exercises an XML stream writer and reader over in-memory buffers, comparing either the exact
 * text written or what a reader recovers from it. Two helpers carry much of the work: one returns
 * the raw output of a writing script, the other writes one piece of content into a root element
 * and parses it with Qt's own QXmlStreamReader, so the check does not depend on the library's
 * reader. Data-driven slots take their rows from the function of the same name ending in _data,
 * and the column names and types there must match the QFETCH calls. Input that cannot be written
 * is expected to set the writer's error flag, in some cases together with an exact warning text.
 */
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QUuid>
#include <QtTest/QtTest>

VORLIN_USE_NAMESPACE

namespace {

// The writer lives only as long as this call, so a script that cares about hasError() must read it
// before it returns. Nothing is written around the script's own calls, neither a declaration nor
// an end of document, so a caller can compare the result literally.
QString written(const std::function<void(XmlStreamWriter &)> &script)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    XmlStreamWriter writer(&buffer);
    script(writer);
    // Taken while the writer still exists, so the result holds only what has reached the buffer by
    // then.
    return QString::fromUtf8(bytes);
}

// Chooses the writer call in readBack(). A new value needs a case there, or the root element stays
// empty.
enum class Content { Text, TextElement, Attribute, CData, Comment, Instruction };

// One element holding the content, and what a reader gives back of it.
struct ReadBack
{
    // Joins attribute values, text, comments and instruction data in document order, without
    // telling which kind of token a piece came from.
    QString content;
    bool writeError = false;
    // Empty when the parse reached the end of the document without an error.
    QString readError;
};

// Each call uses a fresh document with root r, so a row cannot influence the next one. Write and
// read errors are reported apart, because a write may fail and still leave a readable document.
ReadBack readBack(Content kind, const QString &source)
{
    ReadBack result;
    QByteArray bytes;
    {
        // The buffer writes into bytes, so it and the writer are confined to this block and gone
        // before bytes is parsed.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        XmlStreamWriter w(&buffer);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("r"));
        switch (kind) {
        case Content::Text:
            w.writeCharacters(source);
            break;
        case Content::TextElement:
            w.writeTextElement(QStringLiteral("t"), source);
            break;
        case Content::Attribute:
            // Works only because the start tag of r is still open at this point; an attribute
            // cannot follow content.
            w.writeAttribute(QStringLiteral("v"), source);
            break;
        case Content::CData:
            w.writeCDATA(source);
            break;
        case Content::Comment:
            w.writeComment(source);
            break;
        case Content::Instruction:
            w.writeProcessingInstruction(QStringLiteral("pi"), source);
            break;
        }
        // Closes r, which no case above does itself. The error flag is read afterwards so that a
        // failure while closing counts too.
        w.writeEndDocument();
        result.writeError = w.hasError();
    }
    QXmlStreamReader r(bytes);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            // Elements without an attribute v yield an empty value here, so r and t add nothing of
            // their own in the other cases.
            result.content += r.attributes().value(QStringLiteral("v"));
            break;
        case QXmlStreamReader::Characters:
        // CDATA sections also arrive as Characters. Appending rather than assigning matters, since
        // content may come back in several tokens, for instance when a CDATA text had to be split.
        case QXmlStreamReader::Comment:
            result.content += r.text();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            result.content += r.processingInstructionData();
            break;
        default:
            break;
        }
    }
    // atEnd() also turns true after a parse error, so the loop ends on malformed input and the
    // reason is picked up here.
    result.readError = r.errorString();
    return result;
}

// Overrides attributes() alone, so hasAttribute() and attributeValue() called on it run the
// interface's own implementations, which have to work from this list.
class AttributesOnly : public IXmlStreamReader
{
public:
    QXmlStreamAttributes attributes() const override
    {
        QXmlStreamAttributes list;
        list.append(QStringLiteral("urn:a"), QStringLiteral("n"), QStringLiteral("1"));
        // Present but with a null value: a lookup that judged presence by the value would not find
        // it.
        list.append(QStringLiteral("empty"), QString());
        return list;
    }
};

} // namespace

// Needed for Content to serve as a test column and in QFETCH. The macro must stand at global
// scope, after the enum and before its first use as a column.
Q_DECLARE_METATYPE(Content)

class tst_XmlStream : public QObject
{
    Q_OBJECT

private slots:
    // A bare interface acts as a stream that has already ended and failed: a loop on !atEnd()
    // stops at once, and hasError() reveals that nothing real is behind it.
    void interfaceDefaults()
    {
        IXmlStreamReader reader;
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.readNext(), QXmlStreamReader::NoToken);
        QVERIFY(reader.hasError());
        QVERIFY(!reader.device());
        IXmlStreamWriter writer;
        QVERIFY(writer.hasError());
        QVERIFY(!writer.autoFormatting());

        AttributesOnly only;
        QVERIFY(only.hasAttribute(QStringLiteral("empty")));
        QVERIFY(only.hasAttribute(QStringLiteral("urn:a"), QStringLiteral("n")));
        QVERIFY(!only.hasAttribute(QStringLiteral("missing")));
        // The local name n exists, but under urn:a, so the namespace must take part in the match.
        QVERIFY(!only.hasAttribute(QStringLiteral("urn:b"), QStringLiteral("n")));
        QCOMPARE(only.attributeValue(QStringLiteral("urn:a"), QStringLiteral("n")), QVariant(QStringLiteral("1")));
        // An absent attribute reads as an empty string, just like an empty one; only
        // hasAttribute() tells the two apart.
        QCOMPARE(only.attributeValue(QStringLiteral("missing")), QVariant(QString()));
    }

    void attributeText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // Seventeen significant digits are enough to restore any double exactly, so 0.1 shows its
        // nearest binary value. Numbers that need fewer digits get no padding, as the next two
        // rows show.
        QTest::newRow("double 0.1") << QVariant(0.1) << "0.10000000000000001";
        QTest::newRow("double 1") << QVariant(1.0) << "1";
        QTest::newRow("double 1e21") << QVariant(1e21) << "1e+21";
        // Base64: the five bytes form one full group of three, SGVs, and a rest of two, bG8 with
        // one = as padding.
        QTest::newRow("bytes") << QVariant(QByteArray("Hello")) << "SGVsbG8=";
        QTest::newRow("no bytes") << QVariant(QByteArray()) << "";
        QTest::newRow("bool") << QVariant(true) << "true";
        // An invalid variant still produces the attribute, with an empty value.
        QTest::newRow("invalid") << QVariant() << "";
        QTest::newRow("uuid") << QVariant(QUuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}")))
                              << "67c8770b-44f1-410a-ab9a-f9b5446f13ee";
    }
    void attributeText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        const QString xml = written([&](XmlStreamWriter &w) {
            // An empty element keeps its tag open until the next write, which is why the attribute
            // can still be added to it.
            w.writeEmptyElement(QStringLiteral("e"));
            w.writeAttributeValue(QStringLiteral("v"), value);
            w.writeEndDocument();
        });
        // trimmed() drops white space around the element, such as a line end after the document.
        QCOMPARE(xml.trimmed(), QStringLiteral("<e v=\"%1\"/>").arg(text));
    }

    // An empty text column has a second meaning: doctype() then expects a refusal, with a warning,
    // the error flag set and no output.
    void doctype_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("systemId");
        QTest::addColumn<QString>("publicId");
        QTest::addColumn<QString>("text");
        // An empty name does not count as malformed; dtdname takes its place.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "<!DOCTYPE dtdname>";
        QTest::newRow("system") << "doc"
                                << "doc.dtd"
                                << ""
                                << "<!DOCTYPE doc SYSTEM \"doc.dtd\">";
        QTest::newRow("both") << "doc"
                              << "doc.dtd"
                              << "-//A//B//EN"
                              << "<!DOCTYPE doc PUBLIC \"-//A//B//EN\" \"doc.dtd\">";
        // XML requires a system identifier after a public one, so an empty literal is written for
        // it.
        QTest::newRow("public only") << "doc"
                                     << ""
                                     << "-//A//B//EN"
                                     << "<!DOCTYPE doc PUBLIC \"-//A//B//EN\" \"\">";
        QTest::newRow("name with a blank") << "a b"
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("markup in the name") << "a><x"
                                            << ""
                                            << ""
                                            << "";
        // Identifiers are written in double quotes, so a quote inside would end the literal early:
        // here the declaration would close after a and an element x would begin.
        QTest::newRow("quote in the system id") << "doc"
                                                << "a\"><x"
                                                << ""
                                                << "";
        // XML allows fewer characters in a public identifier than in a system one; < and > are not
        // among them.
        QTest::newRow("markup in the public id") << "doc"
                                                 << "s"
                                                 << "<x>"
                                                 << "";
    }
    void doctype()
    {
        QFETCH(QString, name);
        QFETCH(QString, systemId);
        QFETCH(QString, publicId);
        QFETCH(QString, text);
        bool error = false;
        // Must be registered before the write. Qt Test also fails the test if the announced
        // message never comes, so this checks the warning as well as silencing it.
        if (text.isEmpty())
            QTest::ignoreMessage(
                    QtWarningMsg, "XmlStreamWriter::writeDTD: refused a name or identifier that is not well-formed");
        const QString xml = written([&](XmlStreamWriter &w) {
            w.writeDTD(name, systemId, publicId);
            error = w.hasError();
        });
        // Compared without trimming, so a refused declaration must leave no byte at all.
        QCOMPARE(xml, text);
        QCOMPARE(error, text.isEmpty());
    }

    // The arguments are prefix, local name and namespace. No namespace is declared explicitly, so
    // the writer has to add each declaration itself, or the reader would fail on an unbound
    // prefix. An empty prefix makes urn:d the default namespace of that element.
    void threeNameElements()
    {
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            XmlStreamWriter w(&buffer);
            w.writeStartDocument();
            w.writeStartElement(QStringLiteral("p"), QStringLiteral("root"), QStringLiteral("urn:p"));
            w.writeEmptyElement(QStringLiteral("q"), QStringLiteral("leaf"), QStringLiteral("urn:q"));
            w.writeEmptyElement(QString(), QStringLiteral("plain"), QStringLiteral("urn:d"));
            w.writeEndDocument();
            QVERIFY(!w.hasError());
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        XmlStreamReader r(&buffer);
        QStringList names;
        while (!r.atEnd()) {
            // Empty elements are reported as StartElement too, so the root and both leaves are
            // collected.
            if (r.readNext() == QXmlStreamReader::StartElement)
                names << r.namespaceUri().toString() + QLatin1Char('|') + r.qualifiedName().toString();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(names, QStringList({"urn:p|p:root", "urn:q|q:leaf", "urn:d|plain"}));
    }

    // XML's reader turns a literal CR (and CR LF) into LF, and TAB and LF in attribute values into
    // blanks; the writer writes them so that they come back. In comments and instructions
    // nothing can be escaped: they are written with the line ends a reader gives.
    void lineEndsAndBlanksReadBack_data()
    {
        QTest::addColumn<Content>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("CR in text") << Content::Text << "a\rb"
                                    << "a\rb";
        // Written literally, this pair would come back as a single LF, so the CR has to go out as
        // a character reference.
        QTest::newRow("CR LF in text") << Content::Text << "a\r\nb"
                                       << "a\r\nb";
        QTest::newRow("CRs around text") << Content::Text << "\r\ra & b\r"
                                         << "\r\ra & b\r";
        QTest::newRow("CR in a text element") << Content::TextElement << "a\rb\r\n"
                                              << "a\rb\r\n";
        QTest::newRow("CR in an attribute") << Content::Attribute << "a\rb"
                                            << "a\rb";
        QTest::newRow("CR LF in an attribute") << Content::Attribute << "a\r\nb"
                                               << "a\r\nb";
        // Written literally, the three white space characters would come back as blanks, giving "
        // a b ".
        QTest::newRow("TAB and LF in an attribute") << Content::Attribute << "\ta\nb\t"
                                                    << "\ta\nb\t";
        QTest::newRow("CR in CDATA") << Content::CData << "a\rb"
                                     << "a\rb";
        // References are not recognised inside CDATA and ]]> would end the section. The content
        // can therefore only survive if the writer leaves the section for such places and
        // continues in another one.
        QTest::newRow("CR LF and an end marker in CDATA") << Content::CData << "\rx]]>\r\n<y>\r"
                                                          << "\rx]]>\r\n<y>\r";
        QTest::newRow("CR in a comment") << Content::Comment << "a\rb"
                                         << "a\nb";
        // CR LF becomes one LF, the lone CR another and the last CR LF a third, so seven
        // characters turn into five.
        QTest::newRow("CR LF in a comment") << Content::Comment << "a\r\nb\r\r\n"
                                            << "a\nb\n\n";
        QTest::newRow("CR in an instruction") << Content::Instruction << "a\rb\r\nc"
                                              << "a\nb\nc";
        // The turning of TAB and LF into blanks concerns attribute values only, so instruction
        // data keeps both.
        QTest::newRow("TAB and LF in an instruction") << Content::Instruction << "a\tb\nc"
                                                      << "a\tb\nc";
    }
    void lineEndsAndBlanksReadBack()
    {
        QFETCH(Content, kind);
        QFETCH(QString, source);
        QFETCH(QString, readBack);
        // The local variable readBack hides the function of the same name, hence the leading
        // colons.
        const ReadBack back = ::readBack(kind, source);
        QVERIFY(!back.writeError);
        QCOMPARE(back.readError, QString());
        QCOMPARE(back.content, readBack);
    }

    // What XML 1.0 cannot carry at all fails the write, and the document stays readable.
    void uncarriedContentFails_data()
    {
        QTest::addColumn<Content>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("warning");
        // Built from a QChar because a plain string literal would be cut at the zero when
        // converted to QString.
        const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        // A low surrogate with no high one before it stands for no character and has no UTF-8
        // form.
        const QString lone = QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b");
        const QString comment = QStringLiteral("XmlStreamWriter::writeComment: refused a comment with \"--\" or a "
                                               "final \"-\"");
        // Two outcomes are covered. A single forbidden character is dropped and the rest is
        // written, so a, U+0001, CR, b comes back as a, CR, b; a forbidden sequence, in the last
        // three rows, refuses the whole call. The CR also ends the hex escape, which would
        // otherwise swallow the b as another digit.
        QTest::newRow("U+0001 in text") << Content::Text << "a\x01\rb"
                                        << "a\rb" << QString();
        QTest::newRow("U+000B in an attribute") << Content::Attribute << "a\x0b\tb"
                                                << "a\tb" << QString();
        QTest::newRow("U+0001 in CDATA") << Content::CData << "a\x01\rb"
                                         << "a\rb" << QString();
        QTest::newRow("U+0000 in CDATA") << Content::CData << nul << "ab" << QString();
        QTest::newRow("U+001F in a comment") << Content::Comment << "a\x1f\rb"
                                             << "a\nb" << QString();
        QTest::newRow("lone surrogate in a comment") << Content::Comment << lone << "ab" << QString();
        QTest::newRow("U+FFFE in an instruction")
                << Content::Instruction << QString(QStringLiteral("a") + QChar(0xFFFE)) << "a" << QString();
        QTest::newRow("-- in a comment") << Content::Comment << "a--b"
                                         << "" << comment;
        // A final hyphen would run into the closing mark and give --->, which XML does not allow.
        QTest::newRow("- at a comment's end") << Content::Comment << "a-"
                                              << "" << comment;
        // This sequence would end the instruction early, and instruction data has no means of
        // escaping it.
        QTest::newRow("?> in an instruction")
                << Content::Instruction << "a?>b"
                << ""
                << "XmlStreamWriter::writeProcessingInstruction: refused data with \"?>\"";
    }
    void uncarriedContentFails()
    {
        QFETCH(Content, kind);
        QFETCH(QString, source);
        QFETCH(QString, readBack);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const ReadBack back = ::readBack(kind, source);
        QVERIFY(back.writeError);
        // Although the write failed, the document must still parse to its end.
        QCOMPARE(back.readError, QString());
        QCOMPARE(back.content, readBack);
    }

    // Qt writes names unchecked; ours fail the write when they are no XML names.
    void names_data()
    {
        // The call column holds a writer method's name; names() uses it both to choose the call
        // and to build the expected warning.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("element") << "writeStartElement"
                                 << "p:item" << true;
        // Digits, dots and hyphens are valid after the first character, and accented letters
        // anywhere.
        QTest::newRow("element with accents") << "writeStartElement"
                                              << "caf\u00e9_1.x-y" << true;
        // U+10400 takes two QChars, so the check has to go by whole code points; either half alone
        // would be no name character.
        QTest::newRow("element beyond the first plane") << "writeStartElement"
                                                        << "\U00010400a" << true;
        QTest::newRow("element with an attribute in it") << "writeEmptyElement"
                                                         << "a x=\"y\"" << false;
        QTest::newRow("element starting with a digit") << "writeStartElement"
                                                       << "1a" << false;
        QTest::newRow("empty element name") << "writeEmptyElement"
                                            << "" << false;
        QTest::newRow("attribute with a blank") << "writeAttribute"
                                                << "a b" << false;
        QTest::newRow("attribute with markup") << "writeAttribute"
                                               << "a><b" << false;
        QTest::newRow("target") << "writeProcessingInstruction"
                                << "style" << true;
        QTest::newRow("target with a CR and a TAB") << "writeProcessingInstruction"
                                                    << "a\r\t" << false;
        QTest::newRow("target with a blank") << "writeProcessingInstruction"
                                             << "a b" << false;
        QTest::newRow("entity") << "writeEntityReference"
                                << "amp" << true;
        // A character reference is no XML name but is accepted when it denotes a character that
        // XML 1.0 allows. U+0001 is not allowed even as a reference, so #1 is refused below.
        QTest::newRow("decimal reference") << "writeEntityReference"
                                           << "#13" << true;
        QTest::newRow("hex reference") << "writeEntityReference"
                                       << "#x1F600" << true;
        QTest::newRow("reference to U+0001") << "writeEntityReference"
                                             << "#1" << false;
        QTest::newRow("reference that is no number") << "writeEntityReference"
                                                     << "#x" << false;
        QTest::newRow("entity with markup") << "writeEntityReference"
                                            << "a;<b" << false;
    }
    void names()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        if (!accepted) {
            // The warning says target for an instruction and name otherwise, for instance
            // "XmlStreamWriter::writeAttribute: refused a name that is not an XML name".
            const QString what = call == QLatin1String("writeProcessingInstruction") ? QStringLiteral("target")
                                                                                     : QStringLiteral("name");
            QTest::ignoreMessage(QtWarningMsg,
                    qPrintable(QStringLiteral("XmlStreamWriter::%1: refused a %2 that is not an XML name")
                                       .arg(call, what)));
        }
        bool error = false;
        const QString xml = written([&](XmlStreamWriter &w) {
            // Gives an attribute a start tag to go into and the other calls a parent. A call value
            // not listed below ends up at writeEntityReference().
            w.writeStartElement(QStringLiteral("r"));
            if (call == QLatin1String("writeStartElement"))
                w.writeStartElement(name);
            else if (call == QLatin1String("writeEmptyElement"))
                w.writeEmptyElement(name);
            else if (call == QLatin1String("writeAttribute"))
                w.writeAttribute(name, QStringLiteral("v"));
            else if (call == QLatin1String("writeProcessingInstruction"))
                w.writeProcessingInstruction(name, QStringLiteral("d"));
            else
                w.writeEntityReference(name);
            w.writeEndDocument();
            error = w.hasError();
        });
        // For elements and attributes the flag alone is checked on refusal. For the other two
        // calls the output is compared as well, and <r/> shows that nothing was written inside r.
        QCOMPARE(error, !accepted);
        // What is refused outright leaves nothing behind.
        if (!accepted
                && (call == QLatin1String("writeProcessingInstruction")
                        || call == QLatin1String("writeEntityReference")))
            QCOMPARE(xml.trimmed(), QStringLiteral("<r/>"));
    }

    // A token copied from a reader keeps a CR that came from a reference.
    void currentTokenKeepsCR()
    {
        // Covers a decimal reference in an attribute, CR LF as two references, a CDATA section and
        // a hex reference. The reader hands out the plain characters, so the writer must escape
        // each CR anew when copying.
        QXmlStreamReader source(QByteArray("<r a=\"x&#13;y\">p&#13;&#10;q<![CDATA[c]]>&#xD;</r>"));
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            XmlStreamWriter w(&buffer);
            while (!source.atEnd()) {
                source.readNext();
                w.writeCurrentToken(source);
            }
            QVERIFY(!source.hasError());
            QVERIFY(!w.hasError());
        }
        QXmlStreamReader r(bytes);
        QVERIFY(r.readNextStartElement());
        // A literal CR in the copy would have come back as a blank.
        QCOMPARE(r.attributes().value(QStringLiteral("a")), QStringLiteral("x\ry"));
        QString text;
        // Text may arrive in several tokens, so pieces are joined until the end tag of r stops the
        // loop. The CDATA letter c belongs to the same text.
        while (r.readNext() == QXmlStreamReader::Characters)
            text += r.text();
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(text, QStringLiteral("p\r\nqc\r"));
    }

    void readerAttributesAndErrors()
    {
        QByteArray xml("<r a=\"\" b=\"2\"/>");
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        XmlStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        // The attribute is present although its value is empty.
        QVERIFY(r.hasAttribute(QStringLiteral("a")));
        QVERIFY(!r.hasAttribute(QStringLiteral("c")));
        QCOMPARE(r.attributeValue(QStringLiteral("b")), QVariant(QStringLiteral("2")));
        QCOMPARE(r.attributeValue(QStringLiteral("c")), QVariant(QString()));
        while (!r.atEnd())
            r.readNext();
        // Checked only after reading to the end, since an error further on would not have shown up
        // before.
        QVERIFY(!r.hasError());

        // Two elements are left open. The loop still has to finish when the input runs out, and
        // the reader must report the early end as an error with a message.
        QByteArray cut("<r><s>");
        QBuffer cutBuffer(&cut);
        cutBuffer.open(QIODevice::ReadOnly);
        XmlStreamReader broken(&cutBuffer);
        while (!broken.atEnd())
            broken.readNext();
        QVERIFY(broken.hasError());
        QVERIFY(!broken.errorString().isEmpty());
    }
};

// Provides main(), which runs the private slots as tests. As the Q_OBJECT class is defined in a
// source file, its generated moc code has to be included here, after the class.
QTEST_MAIN(tst_XmlStream)
#include "tst_xmlstream.moc"
