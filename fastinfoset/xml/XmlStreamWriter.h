/*
 * Writes XML text through a held QXmlStreamWriter, but checks names and content first, because
 * much of it would otherwise go out as given. Failures are handled in three ways: a bad element,
 * attribute or prefix name is still written, characters XML cannot carry are dropped, and a
 * comment, DTD, entity reference or processing instruction that cannot be expressed is left out.
 * Each of these sets m_refused, which hasError() combines with Qt's own error state. Carriage
 * returns in text and CDATA become character references, so that they survive reading back.
 * Callers write the whole document and then check hasError() once.
 */
#ifndef VORLIN_XMLSTREAMWRITER_H
#define VORLIN_XMLSTREAMWRITER_H

#include <VorlinFastInfoset/IXmlStreamWriter.h>

#include <QtCore/QUuid>
#include <QtCore/QtDebug>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

// XML text through Qt's writer. Header-only: every library that saves state
// compiles it in.
class XmlStreamWriter : public IXmlStreamWriter
{
public:
    // Without a QObject parent the creator destroys the writer. Qt's writer does not own the
    // device, so it must stay alive while anything is written.
    explicit XmlStreamWriter(QIODevice *device) : IXmlStreamWriter(nullptr), m_writer(device) { }
    ~XmlStreamWriter() override { }

    // Writes made through this pointer go straight to Qt: they skip the name checks and the CR
    // handling, and cannot set m_refused.
    QXmlStreamWriter *xmlWriter() { return &m_writer; }

    void setDevice(QIODevice *device) override { m_writer.setDevice(device); }
    QIODevice *device() const override { return m_writer.device(); }
    void setAutoFormatting(bool enable) override { m_writer.setAutoFormatting(enable); }
    bool autoFormatting() const override { return m_writer.autoFormatting(); }
    void setAutoFormattingIndent(int spaces) override { m_writer.setAutoFormattingIndent(spaces); }
    int autoFormattingIndent() const override { return m_writer.autoFormattingIndent(); }
    void writeAttribute(const QString &qualifiedName, const QString &value) override
    {
        checkName(qualifiedName, "writeAttribute");
        // Values need no CR handling here, since Qt escapes line ends in attribute values itself.
        m_writer.writeAttribute(qualifiedName, value);
    }
    void writeAttribute(const QString &namespaceUri, const QString &name, const QString &value) override
    {
        checkName(name, "writeAttribute");
        m_writer.writeAttribute(namespaceUri, name, value);
    }
    void writeAttributeValue(const QString &qualifiedName, const QVariant &value) override
    {
        checkName(qualifiedName, "writeAttributeValue");
        m_writer.writeAttribute(qualifiedName, variantToText(value));
    }
    void writeAttributeValue(const QString &namespaceUri, const QString &name, const QVariant &value) override
    {
        checkName(name, "writeAttributeValue");
        m_writer.writeAttribute(namespaceUri, name, variantToText(value));
    }
    void writeAttribute(const QXmlStreamAttribute &attribute) override
    {
        checkAttributeName(attribute);
        m_writer.writeAttribute(attribute);
    }
    void writeAttributes(const QXmlStreamAttributes &attributes) override
    {
        // Every name is checked before anything is written, and the whole list is written even
        // when one fails.
        for (const QXmlStreamAttribute &attribute : attributes)
            checkAttributeName(attribute);
        m_writer.writeAttributes(attributes);
    }
    void writeCDATA(const QString &text) override
    {
        // Qt writes any character inside a section; one XML cannot carry would make the document unreadable.
        writeKeepingCR(carried(text), true);
    }
    // Unlike CDATA, this text skips carried(), because Qt filters plain text itself and reports
    // the error.
    void writeCharacters(const QString &text) override { writeKeepingCR(text, false); }
    void writeComment(const QString &text) override
    {
        // A reader turns every line end of a comment into LF, and nothing can be escaped there:
        // written as it will be read.
        const QString body = lineEndsNormalised(carried(text));
        // The test runs on the final text, since dropping a character can join two hyphens: "a-",
        // U+0001, "-b" becomes "a--b".
        if (body.contains(QLatin1String("--")) || body.endsWith(QLatin1Char('-'))) {
            qWarning("XmlStreamWriter::writeComment: refused a comment with \"--\" or a final \"-\"");
            m_refused = true;
            return;
        }
        m_writer.writeComment(body);
    }
    void writeDTD(const QString &name, const QString &systemId, const QString &publicId) override
    {
        // An accepted DOCTYPE is never an empty string, so empty can stand for refusal without a
        // separate flag.
        const QString text = doctypeText(name, systemId, publicId);
        if (text.isEmpty()) {
            // Raw text would let a caller's string inject markup into the document.
            qWarning("XmlStreamWriter::writeDTD: refused a name or identifier that is not well-formed");
            m_refused = true;
            return;
        }
        m_writer.writeDTD(text);
    }
    void writeEmptyElement(const QString &qualifiedName) override
    {
        checkName(qualifiedName, "writeEmptyElement");
        m_writer.writeEmptyElement(qualifiedName);
    }
    void writeEmptyElement(const QString &namespaceUri, const QString &name) override
    {
        checkName(name, "writeEmptyElement");
        m_writer.writeEmptyElement(namespaceUri, name);
    }
    void writeTextElement(const QString &qualifiedName, const QString &text) override
    {
        // Qt's own text element would write a CR literally.
        checkName(qualifiedName, "writeTextElement");
        m_writer.writeStartElement(qualifiedName);
        writeKeepingCR(text, false);
        m_writer.writeEndElement();
    }
    void writeEmptyElement(const QString &prefix, const QString &name, const QString &namespaceUri) override
    {
        // The declaration has to come after the element is begun. Qt keeps the tag open until
        // later content arrives, so the binding lands on this element; declared earlier, it could
        // land on a parent whose start tag is still open.
        const QString qualifiedName = prefixedName(prefix, name, namespaceUri);
        checkName(qualifiedName, "writeEmptyElement");
        m_writer.writeEmptyElement(qualifiedName);
        declareOnCurrent(prefix, namespaceUri);
    }
    void writeTextElement(const QString &namespaceUri, const QString &name, const QString &text) override
    {
        checkName(name, "writeTextElement");
        m_writer.writeStartElement(namespaceUri, name);
        writeKeepingCR(text, false);
        m_writer.writeEndElement();
    }
    // Qt closes the elements that are still open.
    void writeEndDocument() override { m_writer.writeEndDocument(); }
    void writeEndElement() override { m_writer.writeEndElement(); }
    void writeEntityReference(const QString &name) override
    {
        // Accepts an entity name such as "amp" or a numeric form such as "#13"; Qt adds the "&"
        // and the ";". Otherwise nothing is written, so a string with a blank or markup cannot end
        // the reference early.
        if (!isXmlName(name) && !isCharacterReference(name)) {
            qWarning("XmlStreamWriter::writeEntityReference: refused a name that is not an XML name");
            m_refused = true;
            return;
        }
        m_writer.writeEntityReference(name);
    }
    void writeNamespace(const QString &namespaceUri, const QString &prefix = QString()) override
    {
        // An empty prefix is allowed, since Qt then makes up a unique one. A bad prefix is still
        // written, as with element names, but marks the output as failed.
        if (!prefix.isEmpty())
            checkName(prefix, "writeNamespace");
        m_writer.writeNamespace(namespaceUri, prefix);
    }
    void writeDefaultNamespace(const QString &namespaceUri) override { m_writer.writeDefaultNamespace(namespaceUri); }
    void writeProcessingInstruction(const QString &target, const QString &data = QString()) override
    {
        // A target with a blank would be read back as a shorter target and more data.
        if (!isXmlName(target)) {
            qWarning("XmlStreamWriter::writeProcessingInstruction: refused a target that is not an XML name");
            m_refused = true;
            return;
        }
        // Line ends as a reader will give them back, as in comments.
        const QString body = lineEndsNormalised(carried(data));
        // "?>" would end the instruction early and cannot be escaped. As with comments, the search
        // comes after the clean-up, because dropping a character between "?" and ">" would create
        // the sequence.
        if (body.contains(QLatin1String("?>"))) {
            qWarning("XmlStreamWriter::writeProcessingInstruction: refused data with \"?>\"");
            m_refused = true;
            return;
        }
        m_writer.writeProcessingInstruction(target, body);
    }
    void writeStartDocument() override { m_writer.writeStartDocument(); }
    void writeStartDocument(const QString &version) override { m_writer.writeStartDocument(version); }
    void writeStartDocument(const QString &version, bool standalone) override
    {
        m_writer.writeStartDocument(version, standalone);
    }
    void writeStartElement(const QString &qualifiedName) override
    {
        checkName(qualifiedName, "writeStartElement");
        m_writer.writeStartElement(qualifiedName);
    }
    void writeStartElement(const QString &namespaceUri, const QString &name) override
    {
        checkName(name, "writeStartElement");
        m_writer.writeStartElement(namespaceUri, name);
    }
    void writeStartElement(const QString &prefix, const QString &name, const QString &namespaceUri) override
    {
        const QString qualifiedName = prefixedName(prefix, name, namespaceUri);
        checkName(qualifiedName, "writeStartElement");
        m_writer.writeStartElement(qualifiedName);
        declareOnCurrent(prefix, namespaceUri);
    }
    void writeCurrentToken(const QXmlStreamReader &reader) override
    {
        // Text read from "&#13;" holds a CR: the content goes through our own writes.
        switch (reader.tokenType()) {
        case QXmlStreamReader::Characters:
            // Keeps the distinction between section and plain text, so that a CDATA section in the
            // source is a section again in the output.
            if (reader.isCDATA())
                writeCDATA(reader.text().toString());
            else
                writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writeProcessingInstruction(
                    reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString());
            break;
        default:
            // The remaining kinds, such as element starts and ends, are copied by Qt directly and
            // do not pass through checkName().
            m_writer.writeCurrentToken(reader);
            break;
        }
    }
    // Once m_refused is set nothing clears it, so a single failed write marks all output of this
    // object. Qt's own flag covers device failures and the characters it rejects.
    bool hasError() const override { return m_refused || m_writer.hasError(); }

    // Typed attribute values as text; doubles keep all 17 digits so they read back exactly.
    static QString variantToText(const QVariant &value)
    {
        // Examples: the bytes 0x41 0x42 become "QUI=", as raw bytes may include values XML cannot
        // hold, and the double 0.1 becomes "0.10000000000000001". Other types use QVariant's own
        // conversion, which gives an empty string for a type it cannot turn into text.
        switch (value.userType()) {
        case QMetaType::QByteArray:
            return QString::fromLatin1(value.toByteArray().toBase64());
        case QMetaType::QUuid:
            return value.toUuid().toString(QUuid::WithoutBraces);
        case QMetaType::Double:
            return QString::number(value.toDouble(), 'g', 17);
        default:
            return value.toString();
        }
    }

    // The DOCTYPE text, or an empty string when a part would not be well-formed.
    static QString doctypeText(const QString &name, const QString &systemId, const QString &publicId)
    {
        // An empty name is replaced by a fixed one rather than refused.
        const QString docName = name.isEmpty() ? QStringLiteral("dtdname") : name;
        // A system identifier may not hold a double quote because it is written between double
        // quotes. An empty public identifier passes isPublicId() and counts as absent further
        // down.
        if (!isXmlName(docName) || systemId.contains(QLatin1Char('"')) || !isPublicId(publicId))
            return QString();
        for (const QChar c : systemId) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                return QString();
        }
        QString text = QStringLiteral("<!DOCTYPE ") + docName;
        // A public identifier must be followed by a system one, so the second pair of quotes is
        // written even when empty. Passing both strings to one arg() call matters: a public
        // identifier may contain "%2", which chained calls would treat as a placeholder.
        if (!publicId.isEmpty())
            text += QStringLiteral(" PUBLIC \"%1\" \"%2\"").arg(publicId, systemId);
        else if (!systemId.isEmpty())
            text += QStringLiteral(" SYSTEM \"%1\"").arg(systemId);
        text += QLatin1Char('>');
        return text;
    }

private:
    // XML's end-of-line rule reads a literal CR as LF; "&#13;" keeps it. A section is closed
    // around each CR, which cannot stand inside one.
    void writeKeepingCR(const QString &text, bool cdata)
    {
        qsizetype from = 0;
        qsizetype cr = text.indexOf(QLatin1Char('\r'));
        // Text without a CR goes out in one call, even when empty, so an empty CDATA section is
        // still written.
        if (cr < 0) {
            cdata ? m_writer.writeCDATA(text) : m_writer.writeCharacters(text);
            return;
        }
        // For "a", CR, LF, "b" the first CR is at 1: "a" is written, then "&#13;", and from
        // becomes 2. No further CR is found, so the tail, LF and "b", follows after the loop. The
        // test on cr > from avoids empty pieces, and thus empty sections, when CRs are adjacent or
        // come first.
        for (; cr >= 0; cr = text.indexOf(QLatin1Char('\r'), from)) {
            if (cr > from) {
                const QString piece = text.mid(from, cr - from);
                cdata ? m_writer.writeCDATA(piece) : m_writer.writeCharacters(piece);
            }
            m_writer.writeEntityReference(QStringLiteral("#13"));
            from = cr + 1;
        }
        if (from < text.size()) {
            const QString piece = text.mid(from);
            cdata ? m_writer.writeCDATA(piece) : m_writer.writeCharacters(piece);
        }
    }
    // The text without the characters XML 1.0 cannot carry at all (not even as references):
    // dropped, and the write fails, as Qt does for text and attribute values.
    QString carried(const QString &text)
    {
        QString out;
        bool dropped = false;
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t u = text.at(i).unicode();
            // These are the single code units XML 1.0 allows. The gap from 0xD800 to 0xDFFF holds
            // the surrogates, which pass only as a pair, tested next; a lone one is dropped.
            bool ok = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD);
            qsizetype length = 1;
            if (QChar::isHighSurrogate(u) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
                ok = true;
                length = 2;
            }
            if (ok) {
                // Until something is dropped, out stays empty and unused, so clean text is
                // returned without building a copy. For "a", U+0001, "b" the bad unit at index 1
                // sets out to "a", and "b" is appended on the next pass.
                if (dropped)
                    out += QStringView(text).mid(i, length);
            } else if (!dropped) {
                dropped = true;
                out = text.left(i);
            }
            // Skips the second half of a surrogate pair, which has already been copied along with
            // the first.
            i += length - 1;
        }
        if (!dropped)
            return text;
        // The shortened text is still returned and written; only the error state records the loss.
        m_refused = true;
        return out;
    }
    static QString lineEndsNormalised(QString text)
    {
        if (text.contains(QLatin1Char('\r'))) {
            // CRLF has to go first: with single CRs replaced before it, each CRLF would become two
            // line feeds.
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        return text;
    }
    // Names go out as given, and Qt checks none: one with a blank, a quote or markup would make
    // the document unreadable or read back as something else (`a x="y"` is an element and an
    // attribute). The write goes on, so that the elements stay balanced, but it fails.
    void checkName(QStringView name, const char *function)
    {
        if (isXmlName(name))
            return;
        // The warning gives the calling method but not the name itself.
        qWarning("XmlStreamWriter::%s: refused a name that is not an XML name", function);
        m_refused = true;
    }
    void checkAttributeName(const QXmlStreamAttribute &attribute)
    {
        // Checks the form that Qt will write: without a namespace URI the qualified name goes out
        // as it stands, and with one Qt uses the local name and supplies the prefix.
        checkName(attribute.namespaceUri().isEmpty() ? attribute.qualifiedName() : attribute.name(), "writeAttribute");
    }
    // Tests the name as a sequence of UTF-16 units, where digits, "-", "." and combining marks may
    // not come first: "a9" passes and "9a" fails. A colon counts as a start character, so "a:item"
    // passes as a whole. An empty name fails.
    static bool isXmlName(QStringView name)
    {
        if (name.isEmpty())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const QChar c = name.at(i);
            const char16_t u = c.unicode();
            if (u < 0x80) {
                const bool start = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':';
                const bool other = (u >= '0' && u <= '9') || u == '-' || u == '.';
                if (!(start || (i > 0 && other)))
                    return false;
                continue;
            }
            // Characters beyond the first plane, up to U+EFFFF, may start a name.
            if (c.isHighSurrogate() && u < 0xDB80 && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            // Above ASCII, Qt's Unicode categories decide. A lone surrogate is neither letter,
            // digit nor mark, so it fails here.
            const bool start = c.isLetter();
            const bool other = c.isDigit() || c.category() == QChar::Mark_NonSpacing
                    || c.category() == QChar::Mark_SpacingCombining || u == 0xB7;
            if (!(start || (i > 0 && other)))
                return false;
        }
        return true;
    }
    // "#13" or "#xD", as "&#13;" is written.
    static bool isCharacterReference(QStringView name)
    {
        if (name.size() < 2 || name.at(0) != QLatin1Char('#'))
            return false;
        const bool hex = name.at(1) == QLatin1Char('x');
        const QStringView digits = name.mid(hex ? 2 : 1);
        // At most eight digits keep the sum within 32 bits: the largest hexadecimal value is
        // 0xFFFFFFFF. The prefix "#x" with no digits fails as well.
        if (digits.isEmpty() || digits.size() > 8)
            return false;
        uint code = 0;
        for (const QChar c : digits) {
            const char16_t u = c.unicode();
            // 16 is too large for either base, so a character that matches no branch is rejected
            // by the test below.
            uint digit = 16;
            if (u >= '0' && u <= '9')
                digit = u - '0';
            else if (hex && u >= 'a' && u <= 'f')
                digit = u - 'a' + 10;
            else if (hex && u >= 'A' && u <= 'F')
                digit = u - 'A' + 10;
            if (digit >= (hex ? 16u : 10u))
                return false;
            // For "#13" this gives 1 * 10 + 3 = 13, and "#xD" gives the same value.
            code = code * (hex ? 16 : 10) + digit;
        }
        // A reference to a character XML cannot carry is as malformed as the character itself, so
        // "#0" fails.
        return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code < 0xD800)
                || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    }
    static bool isPublicId(const QString &id)
    {
        static const char extra[] = " \r\n-'()+,./:=?;!*#@$_%";
        for (const QChar c : id) {
            const ushort u = c.unicode();
            // The test below 128 comes before the cast, which would otherwise turn U+0120 into a
            // blank. Zero is excluded because strchr() also finds the terminating null. A double
            // quote is not in the list, so the identifier can stand between double quotes.
            const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                    || (u < 128 && u != 0 && std::strchr(extra, char(u)) != nullptr);
            if (!ok)
                return false;
        }
        return true;
    }
    static QString prefixedName(const QString &prefix, const QString &name, const QString &namespaceUri)
    {
        // A prefix without a URI would be used undeclared, so it is left out: "a", "item" and an
        // empty URI give "item", while "urn:x" gives "a:item". "xml" is bound by the standard and
        // needs no URI.
        if (prefix.isEmpty() || (namespaceUri.isEmpty() && prefix != QLatin1String("xml")))
            return name;
        return prefix + QLatin1Char(':') + name;
    }
    // The three-name forms carry their own binding, so the element never loses its namespace.
    void declareOnCurrent(const QString &prefix, const QString &namespaceUri)
    {
        // Uses the same conditions as prefixedName(), so a prefix that was written is also
        // declared. "xml" is the exception, as it needs no declaration. An empty prefix with a URI
        // sets the default namespace, which matches the bare name.
        if (namespaceUri.isEmpty() || prefix == QLatin1String("xml"))
            return;
        if (prefix.isEmpty())
            m_writer.writeDefaultNamespace(namespaceUri);
        else
            m_writer.writeNamespace(namespaceUri, prefix);
    }

    QXmlStreamWriter m_writer;
    // Set by checkName(), by carried() and by the writes that leave out their content; read only
    // by hasError().
    bool m_refused = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_XMLSTREAMWRITER_H
