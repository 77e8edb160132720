/*
 * Declares a pull reader that presents a Fast Infoset document as Qt XML stream tokens. The caller
 * supplies a device, advances with readNext() or the element helpers, then asks the accessors
 * about the current token. The class itself keeps only a pointer: the decoder, the element stack,
 * the attribute slots and the error state live in the private class behind it.
 */
#ifndef VORLIN_FASTINFOSETSTREAMREADER_H
#define VORLIN_FASTINFOSETSTREAMREADER_H

#include <VorlinFastInfoset/FastInfoset.h>
#include <VorlinFastInfoset/IXmlStreamReader.h>

VORLIN_BEGIN_NAMESPACE

class FastInfosetStreamReaderPrivate;

// Pulls tokens from a Fast Infoset document through the XML reader interface.
class VORLIN_FASTINFOSET_EXPORT FastInfosetStreamReader : public IXmlStreamReader
{
    Q_OBJECT
public:
    explicit FastInfosetStreamReader(QObject *parent = nullptr);
    explicit FastInfosetStreamReader(QIODevice *device, QObject *parent = nullptr);
    explicit FastInfosetStreamReader(const QString &fileName, QObject *parent = nullptr);
    ~FastInfosetStreamReader() override;

    void setDevice(QIODevice *device) override;
    QIODevice *device() const override;
    void clear() override;
    bool atEnd() const override;
    QXmlStreamReader::TokenType readNext() override;
    bool readNextStartElement() override;
    void skipCurrentElement() override;
    QXmlStreamReader::TokenType tokenType() const override;
    QString tokenString() const override;
    void setNamespaceProcessing(bool) override;
    bool namespaceProcessing() const override;
    bool isWhitespace() const override;
    bool isCDATA() const override;
    bool isStandaloneDocument() const override;
    QStringView documentVersion() const override;
    QStringView documentEncoding() const override;
    qint64 lineNumber() const override;
    qint64 columnNumber() const override;
    qint64 characterOffset() const override;
    QXmlStreamAttributes attributes() const override;
    // Attributes can be looked up in two ways: by the name as written with its prefix, or by
    // namespace and local name, which does not depend on the prefix chosen.
    bool hasAttribute(const QString &qualifiedName) const override;
    bool hasAttribute(const QString &namespaceUri, const QString &name) const override;
    // The result is a QVariant because a value written by an encoding algorithm can be held as
    // typed data, not just as text.
    QVariant attributeValue(const QString &qualifiedName) const override;
    QVariant attributeValue(const QString &namespaceUri, const QString &name) const override;
    // The view results own no characters. Copy them with toString() when they must outlive the
    // token, since the private class reuses its buffers.
    QStringView name() const override;
    QStringView namespaceUri() const override;
    QStringView qualifiedName() const override;
    QStringView prefix() const override;
    QStringView processingInstructionTarget() const override;
    QStringView processingInstructionData() const override;
    QStringView text() const override;
    QXmlStreamNamespaceDeclarations namespaceDeclarations() const override;
    QXmlStreamNotationDeclarations notationDeclarations() const override;
    QXmlStreamEntityDeclarations entityDeclarations() const override;
    QStringView dtdName() const override;
    QStringView dtdPublicId() const override;
    QStringView dtdSystemId() const override;
    int entityExpansionLimit() const override;
    void setEntityExpansionLimit(int) override;
    QString errorString() const override;
    bool hasError() const override;

    // A numeric code that goes with errorString(); the private state starts it at 0.
    int error() const;
    bool isStartDocument() const;
    bool isEndDocument() const;
    bool isStartElement() const;
    bool isEndElement() const;
    bool isCharacters() const;
    bool isComment() const;
    bool isDTD() const;
    bool isEntityReference() const;
    bool isProcessingInstruction() const;

protected:
    // The private object points back to this reader. A member-wise copy would leave two readers
    // driving one decoder, so copying is disabled below.
    FastInfosetStreamReaderPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(FastInfosetStreamReader)
    Q_DISABLE_COPY(FastInfosetStreamReader)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FASTINFOSETSTREAMREADER_H
