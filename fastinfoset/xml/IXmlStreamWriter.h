/*
 * Accepts and discards whatever is written: each write method has an empty body, and an
 * implementation overrides the ones it supports. The calls form a stream, in which attributes and
 * namespace declarations follow the start of the element they belong to, and each started element
 * is later ended. Write methods return nothing, so failure shows only in hasError(), which callers
 * check after writing. It is true here, so output sent to the bare interface never counts as
 * saved.
 */
#ifndef VORLIN_IXMLSTREAMWRITER_H
#define VORLIN_IXMLSTREAMWRITER_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Every save function writes through this interface, so the same code gives
// XML text or Fast Infoset depending on the object it is handed. Header-only:
// users need the Fast Infoset library only to construct its writer.
class IXmlStreamWriter : public QObject
{
public:
    explicit IXmlStreamWriter(QObject *parent = nullptr) : QObject(parent) { }
    ~IXmlStreamWriter() override { }

    virtual void setDevice(QIODevice *) { }
    virtual QIODevice *device() const { return nullptr; }
    virtual void setAutoFormatting(bool) { }
    virtual bool autoFormatting() const { return false; }
    virtual void setAutoFormattingIndent(int) { }
    virtual int autoFormattingIndent() const { return 0; }
    // Several names here are overloaded. In C++ a subclass that overrides one overload hides the
    // others of that name from callers using the subclass type, so an implementation overrides the
    // whole set.
    virtual void writeAttribute(const QString &qualifiedName, const QString &value)
    {
        Q_UNUSED(qualifiedName);
        Q_UNUSED(value);
    }
    virtual void writeAttribute(const QString &namespaceUri, const QString &name, const QString &value)
    {
        Q_UNUSED(namespaceUri);
        Q_UNUSED(name);
        Q_UNUSED(value);
    }
    // The value arrives with its type, so an implementation can choose an encoding for a double or
    // a byte array instead of getting text that was already formatted.
    virtual void writeAttributeValue(const QString &qualifiedName, const QVariant &value)
    {
        Q_UNUSED(qualifiedName);
        Q_UNUSED(value);
    }
    virtual void writeAttributeValue(const QString &namespaceUri, const QString &name, const QVariant &value)
    {
        Q_UNUSED(namespaceUri);
        Q_UNUSED(name);
        Q_UNUSED(value);
    }
    virtual void writeAttribute(const QXmlStreamAttribute &attribute) { Q_UNUSED(attribute); }
    virtual void writeAttributes(const QXmlStreamAttributes &attributes) { Q_UNUSED(attributes); }
    virtual void writeCDATA(const QString &text) { Q_UNUSED(text); }
    virtual void writeCharacters(const QString &text) { Q_UNUSED(text); }
    virtual void writeComment(const QString &text) { Q_UNUSED(text); }
    // The system identifier comes before the public one here, although a DOCTYPE with both states
    // the public one first. Both are strings, so the compiler cannot catch a swap.
    virtual void writeDTD(const QString &name, const QString &systemId, const QString &publicId)
    {
        Q_UNUSED(name);
        Q_UNUSED(systemId);
        Q_UNUSED(publicId);
    }
    virtual void writeEmptyElement(const QString &qualifiedName) { Q_UNUSED(qualifiedName); }
    virtual void writeEmptyElement(const QString &namespaceUri, const QString &name)
    {
        Q_UNUSED(namespaceUri);
        Q_UNUSED(name);
    }
    virtual void writeTextElement(const QString &qualifiedName, const QString &text)
    {
        Q_UNUSED(qualifiedName);
        Q_UNUSED(text);
    }
    // With three strings the namespace URI comes last, after prefix and name, while the two-string
    // form starts with it. writeTextElement() with three strings takes URI, name and text, so the
    // order has to be checked at each call.
    virtual void writeEmptyElement(const QString &prefix, const QString &name, const QString &namespaceUri)
    {
        Q_UNUSED(prefix);
        Q_UNUSED(name);
        Q_UNUSED(namespaceUri);
    }
    virtual void writeTextElement(const QString &namespaceUri, const QString &name, const QString &text)
    {
        Q_UNUSED(namespaceUri);
        Q_UNUSED(name);
        Q_UNUSED(text);
    }
    virtual void writeEndDocument() { }
    virtual void writeEndElement() { }
    virtual void writeEntityReference(const QString &name) { Q_UNUSED(name); }
    // C++ picks a default argument by the static type of the object, so an override has to repeat
    // this same default for calls through either type to agree.
    virtual void writeNamespace(const QString &namespaceUri, const QString &prefix = QString())
    {
        Q_UNUSED(namespaceUri);
        Q_UNUSED(prefix);
    }
    virtual void writeDefaultNamespace(const QString &namespaceUri) { Q_UNUSED(namespaceUri); }
    virtual void writeProcessingInstruction(const QString &target, const QString &data = QString())
    {
        Q_UNUSED(target);
        Q_UNUSED(data);
    }
    virtual void writeStartDocument() { }
    virtual void writeStartDocument(const QString &version) { Q_UNUSED(version); }
    virtual void writeStartDocument(const QString &version, bool standalone)
    {
        Q_UNUSED(version);
        Q_UNUSED(standalone);
    }
    virtual void writeStartElement(const QString &qualifiedName) { Q_UNUSED(qualifiedName); }
    virtual void writeStartElement(const QString &namespaceUri, const QString &name)
    {
        Q_UNUSED(namespaceUri);
        Q_UNUSED(name);
    }
    virtual void writeStartElement(const QString &prefix, const QString &name, const QString &namespaceUri)
    {
        Q_UNUSED(prefix);
        Q_UNUSED(name);
        Q_UNUSED(namespaceUri);
    }
    // Takes Qt's own reader, not an IXmlStreamReader, so copying tokens needs access to the
    // underlying QXmlStreamReader.
    virtual void writeCurrentToken(const QXmlStreamReader &reader) { Q_UNUSED(reader); }
    virtual bool hasError() const { return true; }

private:
    Q_DISABLE_COPY(IXmlStreamWriter)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_IXMLSTREAMWRITER_H
