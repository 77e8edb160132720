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
    explicit XmlStreamWriter(QIODevice *device) : IXmlStreamWriter(nullptr), m_writer(device) { }
    ~XmlStreamWriter() override { }

    QXmlStreamWriter *xmlWriter() { return &m_writer; }

    void setDevice(QIODevice *device) override { m_writer.setDevice(device); }
    QIODevice *device() const override { return m_writer.device(); }
    void setAutoFormatting(bool enable) override { m_writer.setAutoFormatting(enable); }
    bool autoFormatting() const override { return m_writer.autoFormatting(); }
    void setAutoFormattingIndent(int spaces) override { m_writer.setAutoFormattingIndent(spaces); }
    int autoFormattingIndent() const override { return m_writer.autoFormattingIndent(); }
    void writeAttribute(const QString &qualifiedName, const QString &value) override
    {
        m_writer.writeAttribute(qualifiedName, value);
    }
    void writeAttribute(const QString &namespaceUri, const QString &name, const QString &value) override
    {
        m_writer.writeAttribute(namespaceUri, name, value);
    }
    void writeAttributeValue(const QString &qualifiedName, const QVariant &value) override
    {
        m_writer.writeAttribute(qualifiedName, variantToText(value));
    }
    void writeAttributeValue(const QString &namespaceUri, const QString &name, const QVariant &value) override
    {
        m_writer.writeAttribute(namespaceUri, name, variantToText(value));
    }
    void writeAttribute(const QXmlStreamAttribute &attribute) override { m_writer.writeAttribute(attribute); }
    void writeAttributes(const QXmlStreamAttributes &attributes) override { m_writer.writeAttributes(attributes); }
    void writeCDATA(const QString &text) override { m_writer.writeCDATA(text); }
    void writeCharacters(const QString &text) override { m_writer.writeCharacters(text); }
    void writeComment(const QString &text) override { m_writer.writeComment(text); }
    void writeDTD(const QString &name, const QString &systemId, const QString &publicId) override
    {
        const QString text = doctypeText(name, systemId, publicId);
        if (text.isEmpty()) {
            // Raw text would let a caller's string inject markup into the document.
            qWarning("XmlStreamWriter::writeDTD: refused a name or identifier that is not well-formed");
            m_refused = true;
            return;
        }
        m_writer.writeDTD(text);
    }
    void writeEmptyElement(const QString &qualifiedName) override { m_writer.writeEmptyElement(qualifiedName); }
    void writeEmptyElement(const QString &namespaceUri, const QString &name) override
    {
        m_writer.writeEmptyElement(namespaceUri, name);
    }
    void writeTextElement(const QString &qualifiedName, const QString &text) override
    {
        m_writer.writeTextElement(qualifiedName, text);
    }
    void writeEmptyElement(const QString &prefix, const QString &name, const QString &namespaceUri) override
    {
        m_writer.writeEmptyElement(prefixedName(prefix, name, namespaceUri));
        declareOnCurrent(prefix, namespaceUri);
    }
    void writeTextElement(const QString &namespaceUri, const QString &name, const QString &text) override
    {
        m_writer.writeTextElement(namespaceUri, name, text);
    }
    void writeEndDocument() override { m_writer.writeEndDocument(); }
    void writeEndElement() override { m_writer.writeEndElement(); }
    void writeEntityReference(const QString &name) override { m_writer.writeEntityReference(name); }
    void writeNamespace(const QString &namespaceUri, const QString &prefix = QString()) override
    {
        m_writer.writeNamespace(namespaceUri, prefix);
    }
    void writeDefaultNamespace(const QString &namespaceUri) override { m_writer.writeDefaultNamespace(namespaceUri); }
    void writeProcessingInstruction(const QString &target, const QString &data = QString()) override
    {
        m_writer.writeProcessingInstruction(target, data);
    }
    void writeStartDocument() override { m_writer.writeStartDocument(); }
    void writeStartDocument(const QString &version) override { m_writer.writeStartDocument(version); }
    void writeStartDocument(const QString &version, bool standalone) override
    {
        m_writer.writeStartDocument(version, standalone);
    }
    void writeStartElement(const QString &qualifiedName) override { m_writer.writeStartElement(qualifiedName); }
    void writeStartElement(const QString &namespaceUri, const QString &name) override
    {
        m_writer.writeStartElement(namespaceUri, name);
    }
    void writeStartElement(const QString &prefix, const QString &name, const QString &namespaceUri) override
    {
        m_writer.writeStartElement(prefixedName(prefix, name, namespaceUri));
        declareOnCurrent(prefix, namespaceUri);
    }
    void writeCurrentToken(const QXmlStreamReader &reader) override { m_writer.writeCurrentToken(reader); }
    bool hasError() const override { return m_refused || m_writer.hasError(); }

    // Typed attribute values as text; doubles keep all 17 digits so they read back exactly.
    static QString variantToText(const QVariant &value)
    {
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
        const QString docName = name.isEmpty() ? QStringLiteral("dtdname") : name;
        if (!isXmlName(docName) || systemId.contains(QLatin1Char('"')) || !isPublicId(publicId))
            return QString();
        for (const QChar c : systemId) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                return QString();
        }
        QString text = QStringLiteral("<!DOCTYPE ") + docName;
        if (!publicId.isEmpty())
            text += QStringLiteral(" PUBLIC \"%1\" \"%2\"").arg(publicId, systemId);
        else if (!systemId.isEmpty())
            text += QStringLiteral(" SYSTEM \"%1\"").arg(systemId);
        text += QLatin1Char('>');
        return text;
    }

private:
    static bool isXmlName(const QString &name)
    {
        if (name.isEmpty())
            return false;
        for (int i = 0; i < name.size(); ++i) {
            const QChar c = name.at(i);
            const bool start = c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
            const bool other = c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')
                    || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining
                    || c.unicode() == 0xB7;
            if (!(start || (i > 0 && other)))
                return false;
        }
        return true;
    }
    static bool isPublicId(const QString &id)
    {
        static const char extra[] = " \r\n-'()+,./:=?;!*#@$_%";
        for (const QChar c : id) {
            const ushort u = c.unicode();
            const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                    || (u < 128 && u != 0 && std::strchr(extra, char(u)) != nullptr);
            if (!ok)
                return false;
        }
        return true;
    }
    static QString prefixedName(const QString &prefix, const QString &name, const QString &namespaceUri)
    {
        if (prefix.isEmpty() || (namespaceUri.isEmpty() && prefix != QLatin1String("xml")))
            return name;
        return prefix + QLatin1Char(':') + name;
    }
    // The three-name forms carry their own binding, so the element never loses its namespace.
    void declareOnCurrent(const QString &prefix, const QString &namespaceUri)
    {
        if (namespaceUri.isEmpty() || prefix == QLatin1String("xml"))
            return;
        if (prefix.isEmpty())
            m_writer.writeDefaultNamespace(namespaceUri);
        else
            m_writer.writeNamespace(namespaceUri, prefix);
    }

    QXmlStreamWriter m_writer;
    bool m_refused = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_XMLSTREAMWRITER_H
