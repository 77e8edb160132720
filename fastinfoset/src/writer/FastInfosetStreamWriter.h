/*
 * Declares a QObject-based writer that emits Fast Infoset, the binary encoding of the XML infoset,
 * through the same calls as a textual XML writer. Callers attach a QIODevice or file name, then
 * push tokens in document order. Attributes and namespaces belong to the element most recently
 * started, so they come before its content. The write calls return void, so a failure shows up
 * only through hasError(), error() and errorString(). State sits behind one opaque pointer, which
 * keeps its layout out of this header.
 */
#ifndef VORLIN_FASTINFOSETSTREAMWRITER_H
#define VORLIN_FASTINFOSETSTREAMWRITER_H

#include <VorlinFastInfoset/FastInfoset.h>
#include <VorlinFastInfoset/IXmlStreamWriter.h>

VORLIN_BEGIN_NAMESPACE

class FastInfosetStreamReader;
class FastInfosetStreamWriterPrivate;

// Writes a Fast Infoset document through the XML writer interface.
class VORLIN_FASTINFOSET_EXPORT FastInfosetStreamWriter : public IXmlStreamWriter
{
    Q_OBJECT
public:
    explicit FastInfosetStreamWriter(QObject *parent = nullptr);
    // Any pointer to a QIODevice subclass selects this overload, not the parent one: given a QFile
    // *file, FastInfosetStreamWriter(file) writes to the file and leaves the writer without a
    // parent.
    explicit FastInfosetStreamWriter(QIODevice *device, QObject *parent = nullptr);
    explicit FastInfosetStreamWriter(const QString &fileName, QObject *parent = nullptr);
    // Defined out of line because the private class is only forward declared here and cannot be
    // deleted while incomplete.
    ~FastInfosetStreamWriter() override;

    void setDevice(QIODevice *device) override;
    QIODevice *device() const override;

    void setEncoding(const QString &encoding);
    // Returns a reference, so copy the string if it must outlive the writer or a later
    // setEncoding().
    const QString &encoding() const;
    int error() const;
    QString errorString() const;

    void setAutoFormatting(bool) override;
    bool autoFormatting() const override;
    void setAutoFormattingIndent(int) override;
    int autoFormattingIndent() const override;

    void writeAttribute(const QString &qualifiedName, const QString &value) override;
    void writeAttribute(const QString &namespaceUri, const QString &name, const QString &value) override;
    void writeAttributeValue(const QString &qualifiedName, const QVariant &value) override;
    void writeAttributeValue(const QString &namespaceUri, const QString &name, const QVariant &value) override;
    void writeAttribute(const QXmlStreamAttribute &attribute) override;
    void writeAttributes(const QXmlStreamAttributes &attributes) override;
    void writeCDATA(const QString &text) override;
    void writeCharacters(const QString &text) override;
    void writeComment(const QString &text) override;
    void writeDTD(const QString &name, const QString &systemId, const QString &publicId) override;
    void writeEmptyElement(const QString &qualifiedName) override;
    void writeEmptyElement(const QString &namespaceUri, const QString &name) override;
    void writeTextElement(const QString &qualifiedName, const QString &text) override;
    void writeEmptyElement(const QString &prefix, const QString &name, const QString &namespaceUri) override;
    void writeTextElement(const QString &namespaceUri, const QString &name, const QString &text) override;
    void writeEndDocument() override;
    // Takes no name, so elements close in reverse order of opening: start a, start b, end closes
    // b, end closes a.
    void writeEndElement() override;
    void writeEntityReference(const QString &name) override;
    void writeNamespace(const QString &namespaceUri, const QString &prefix = QString()) override;
    void writeDefaultNamespace(const QString &namespaceUri) override;
    void writeProcessingInstruction(const QString &target, const QString &data = QString()) override;
    void writeStartDocument() override;
    void writeStartDocument(const QString &version) override;
    void writeStartDocument(const QString &version, bool standalone) override;
    void writeStartElement(const QString &qualifiedName) override;
    void writeStartElement(const QString &namespaceUri, const QString &name) override;
    // The namespace URI comes last here but first in the two-argument form. All are QString, so
    // the compiler accepts swapped arguments.
    void writeStartElement(const QString &prefix, const QString &name, const QString &namespaceUri) override;
    void writeCurrentToken(const QXmlStreamReader &reader) override;
    bool hasError() const override;

    void writeEncodedCharacters(const QString &text, FastInfoset::EncodingAlgorithmId algorithm);
    void writeEncodedAttribute(
            const QString &qualifiedName, const QVariant &value, FastInfoset::EncodingAlgorithmId algorithm);
    void writeEncodedAttribute(const QString &namespaceUri, const QString &name, const QVariant &value,
            FastInfoset::EncodingAlgorithmId algorithm);
    // Unlike the three-string writeStartElement(), the namespace URI is the second argument and
    // the local name the third.
    void writeEncodedAttribute(const QString &prefix, const QString &namespaceUri, const QString &localName,
            const QVariant &value, FastInfoset::EncodingAlgorithmId algorithm);
    void writeBase64(const QByteArray &octets);
    void writeCurrentToken(const FastInfosetStreamReader &reader);

protected:
    // A raw pointer that subclasses can reach; copying is disabled below, so two writers never
    // share it through a copy.
    FastInfosetStreamWriterPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(FastInfosetStreamWriter)
    Q_DISABLE_COPY(FastInfosetStreamWriter)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETSTREAMWRITER_H
