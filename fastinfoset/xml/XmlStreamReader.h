/*
 * Adapts a QXmlStreamReader held by value to the reader interface, with each override passing
 * straight through to it. All parsing state, such as position, current token and error, lives in
 * that one member. The inherited attribute lookups reach it through the overridden attributes().
 * After a loop has ended, hasError() tells a complete document from a broken one.
 */
#ifndef VORLIN_XMLSTREAMREADER_H
#define VORLIN_XMLSTREAMREADER_H

#include <VorlinFastInfoset/IXmlStreamReader.h>

VORLIN_BEGIN_NAMESPACE

// XML text through Qt's reader; the attribute queries are the interface's own.
class XmlStreamReader : public IXmlStreamReader
{
public:
    // No QObject parent is set, so whoever creates the reader also destroys it. Qt's reader does
    // not take ownership of the device, which must outlive its use here.
    explicit XmlStreamReader(QIODevice *device) : IXmlStreamReader(nullptr), m_reader(device) { }
    ~XmlStreamReader() override { }

    // Gives access to the same reader the overrides use, so advancing it through this pointer also
    // moves this object. The pointer is valid only as long as this object lives.
    QXmlStreamReader *xmlReader() { return &m_reader; }

    // Qt returns the reader to its initial state when the device changes, so parsing starts
    // afresh.
    void setDevice(QIODevice *device) override { m_reader.setDevice(device); }
    QIODevice *device() const override { return m_reader.device(); }
    void clear() override { m_reader.clear(); }
    // Qt also reports the end after a parse error, so a read loop finishes on malformed input as
    // well.
    bool atEnd() const override { return m_reader.atEnd(); }
    QXmlStreamReader::TokenType readNext() override { return m_reader.readNext(); }
    // False means that the current element has no further child element, or that an error
    // occurred. Loading children therefore runs as a loop on this call, in which each child must
    // be read to its end or passed to skipCurrentElement().
    bool readNextStartElement() override { return m_reader.readNextStartElement(); }
    void skipCurrentElement() override { m_reader.skipCurrentElement(); }
    QXmlStreamReader::TokenType tokenType() const override { return m_reader.tokenType(); }
    QString tokenString() const override { return m_reader.tokenString(); }
    void setNamespaceProcessing(bool enable) override { m_reader.setNamespaceProcessing(enable); }
    bool namespaceProcessing() const override { return m_reader.namespaceProcessing(); }
    bool isWhitespace() const override { return m_reader.isWhitespace(); }
    bool isCDATA() const override { return m_reader.isCDATA(); }
    bool isStandaloneDocument() const override { return m_reader.isStandaloneDocument(); }
    QStringView documentVersion() const override { return m_reader.documentVersion(); }
    QStringView documentEncoding() const override { return m_reader.documentEncoding(); }
    qint64 lineNumber() const override { return m_reader.lineNumber(); }
    qint64 columnNumber() const override { return m_reader.columnNumber(); }
    qint64 characterOffset() const override { return m_reader.characterOffset(); }
    QXmlStreamAttributes attributes() const override { return m_reader.attributes(); }
    QStringView name() const override { return m_reader.name(); }
    QStringView namespaceUri() const override { return m_reader.namespaceUri(); }
    QStringView qualifiedName() const override { return m_reader.qualifiedName(); }
    QStringView prefix() const override { return m_reader.prefix(); }
    QStringView processingInstructionTarget() const override { return m_reader.processingInstructionTarget(); }
    QStringView processingInstructionData() const override { return m_reader.processingInstructionData(); }
    QStringView text() const override { return m_reader.text(); }
    QXmlStreamNamespaceDeclarations namespaceDeclarations() const override { return m_reader.namespaceDeclarations(); }
    QXmlStreamNotationDeclarations notationDeclarations() const override { return m_reader.notationDeclarations(); }
    QXmlStreamEntityDeclarations entityDeclarations() const override { return m_reader.entityDeclarations(); }
    QStringView dtdName() const override { return m_reader.dtdName(); }
    QStringView dtdPublicId() const override { return m_reader.dtdPublicId(); }
    QStringView dtdSystemId() const override { return m_reader.dtdSystemId(); }
    int entityExpansionLimit() const override { return m_reader.entityExpansionLimit(); }
    // Bounds how far entities in a document may expand; Qt raises a parse error when the limit is
    // passed.
    void setEntityExpansionLimit(int limit) override { m_reader.setEntityExpansionLimit(limit); }
    QString errorString() const override { return m_reader.errorString(); }
    // Turns Qt's error code into a flag. Input that stops too early counts as an error too, so a
    // truncated document is not taken as complete.
    bool hasError() const override { return m_reader.error() != QXmlStreamReader::NoError; }

private:
    QXmlStreamReader m_reader;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_XMLSTREAMREADER_H
