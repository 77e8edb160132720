/*
 * Gives every query and command of a pull parser a default body, so that a subclass replaces just
 * what it supports. The defaults describe a source with nothing in it: readNext() yields NoToken,
 * views are null, and atEnd() and hasError() are both true. The attribute lookups hold the real
 * logic: they are built on the virtual attributes(), so overriding that one method makes all four
 * of them work. A caller first advances with readNext() or readNextStartElement() and then asks
 * about the current token.
 */
#ifndef VORLIN_IXMLSTREAMREADER_H
#define VORLIN_IXMLSTREAMREADER_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QVariant>
#include <QtCore/QXmlStreamReader>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Every load function pulls tokens through this interface, whether the
// document is XML text or Fast Infoset. Header-only, like the writer's.
class IXmlStreamReader : public QObject
{
public:
    explicit IXmlStreamReader(QObject *parent = nullptr) : QObject(parent) { }
    ~IXmlStreamReader() override { }

    virtual void setDevice(QIODevice *) { }
    virtual QIODevice *device() const { return nullptr; }
    virtual void clear() { }
    // True by default, so a loop of the form while (!atEnd()) stops at once instead of spinning on
    // NoToken.
    virtual bool atEnd() const { return true; }
    virtual QXmlStreamReader::TokenType readNext() { return QXmlStreamReader::NoToken; }
    virtual bool readNextStartElement() { return false; }
    virtual void skipCurrentElement() { }
    virtual QXmlStreamReader::TokenType tokenType() const { return QXmlStreamReader::NoToken; }
    virtual QString tokenString() const { return QString(); }
    virtual void setNamespaceProcessing(bool) { }
    virtual bool namespaceProcessing() const { return false; }
    virtual bool isWhitespace() const { return false; }
    virtual bool isCDATA() const { return false; }
    virtual bool isStandaloneDocument() const { return false; }
    virtual QStringView documentVersion() const { return QStringView(); }
    virtual QStringView documentEncoding() const { return QStringView(); }
    virtual qint64 lineNumber() const { return 0; }
    virtual qint64 columnNumber() const { return 0; }
    virtual qint64 characterOffset() const { return 0; }
    virtual QXmlStreamAttributes attributes() const { return QXmlStreamAttributes(); }
    // Present counts, also with an empty value (whose view may be null).
    virtual bool hasAttribute(const QString &qualifiedName) const
    {
        // The const copy keeps the attributes alive during the loop and stops the range-for from
        // detaching the shared list.
        const QXmlStreamAttributes list = attributes();
        for (const QXmlStreamAttribute &attribute : list) {
            if (attribute.qualifiedName() == qualifiedName)
                return true;
        }
        return false;
    }
    virtual bool hasAttribute(const QString &namespaceUri, const QString &name) const
    {
        const QXmlStreamAttributes list = attributes();
        for (const QXmlStreamAttribute &attribute : list) {
            // The prefix plays no part, so documents that bind different prefixes to one URI match
            // alike. An attribute without a prefix is in no namespace and is found with an empty
            // namespaceUri.
            if (attribute.namespaceUri() == namespaceUri && attribute.name() == name)
                return true;
        }
        return false;
    }
    virtual QVariant attributeValue(const QString &qualifiedName) const
    {
        // toString() copies the characters before the temporary attribute list is destroyed. A
        // missing attribute gives a valid QVariant holding an empty string, just as an empty one
        // does; hasAttribute() tells the two apart.
        return QVariant(attributes().value(qualifiedName).toString());
    }
    virtual QVariant attributeValue(const QString &namespaceUri, const QString &name) const
    {
        return QVariant(attributes().value(namespaceUri, name).toString());
    }
    // A view does not own its characters, so a caller that needs them after the next read copies
    // them with toString().
    virtual QStringView name() const { return QStringView(); }
    virtual QStringView namespaceUri() const { return QStringView(); }
    virtual QStringView qualifiedName() const { return QStringView(); }
    virtual QStringView prefix() const { return QStringView(); }
    virtual QStringView processingInstructionTarget() const { return QStringView(); }
    virtual QStringView processingInstructionData() const { return QStringView(); }
    virtual QStringView text() const { return QStringView(); }
    virtual QXmlStreamNamespaceDeclarations namespaceDeclarations() const { return QXmlStreamNamespaceDeclarations(); }
    virtual QXmlStreamNotationDeclarations notationDeclarations() const { return QXmlStreamNotationDeclarations(); }
    virtual QXmlStreamEntityDeclarations entityDeclarations() const { return QXmlStreamEntityDeclarations(); }
    virtual QStringView dtdName() const { return QStringView(); }
    virtual QStringView dtdPublicId() const { return QStringView(); }
    virtual QStringView dtdSystemId() const { return QStringView(); }
    virtual int entityExpansionLimit() const { return 0; }
    virtual void setEntityExpansionLimit(int) { }
    virtual QString errorString() const { return QString(); }
    // A subclass without its own override is reported as failed rather than taken for a successful
    // load.
    virtual bool hasError() const { return true; }

private:
    Q_DISABLE_COPY(IXmlStreamReader)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_IXMLSTREAMREADER_H
