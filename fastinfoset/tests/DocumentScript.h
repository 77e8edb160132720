/*
 * Writes a pseudo-random XML document through the abstract writer interface, so that different
 * writers can be given one identical series of calls. A run copies the seeded generator and hands
 * that copy by reference through the recursive content step, which writes attributes first and
 * then children. Since later choices depend on how many numbers were drawn before, a draw made for
 * one writer and not for another would make the documents differ from there on. The prefixes a and
 * b are declared ahead of the root, because the fixed name lists use them at any depth.
 */
#ifndef VORLIN_TESTS_DOCUMENTSCRIPT_H
#define VORLIN_TESTS_DOCUMENTSCRIPT_H

#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QUuid>

VORLIN_USE_NAMESPACE

// Drives the same random calls on any writer.
class DocumentScript
{
public:
    // The seed alone fixes the document: equal seeds give equal calls.
    explicit DocumentScript(quint32 seed) : m_random(seed) { }

    // Writes one whole document to `w`. `fi` may be null, and `utf16` then has no effect.
    void run(IXmlStreamWriter &w, FastInfosetStreamWriter *fi, bool utf16)
    {
        // Draws come from a copy, so m_random keeps its seeded state and a second run, on this or
        // another writer, replays the same document.
        QRandomGenerator random = m_random;
        w.writeStartDocument();
        // No number is drawn here, so the calls that follow are the same with and without `fi`.
        if (fi && utf16)
            fi->setEncoding(QStringLiteral("UTF-16BE"));
        if (random.bounded(3) == 0)
            w.writeComment(QStringLiteral(" before root "));
        // Declarations made before the start element belong to that element, so the root carries
        // them and names such as a:item and b:cell resolve in the whole document.
        w.writeNamespace(QStringLiteral("urn:one"), QStringLiteral("a"));
        w.writeNamespace(QStringLiteral("urn:two"), QStringLiteral("b"));
        // About half of the documents get a default namespace. It takes in element names without
        // prefix but, by the XML namespace rules, not attribute names without prefix.
        if (random.bounded(2))
            w.writeDefaultNamespace(QStringLiteral("urn:default"));
        w.writeStartElement(QStringLiteral("root"));
        // The start tag of the root is still open here, so element() can give the root attributes
        // too.
        element(w, random, 0);
        w.writeEndElement();
        w.writeEndDocument();
    }

private:
    // The list must have at least one entry, as bounded() leaves out its upper limit and index 0
    // would not exist.
    QString pick(QRandomGenerator &random, const QStringList &list)
    {
        return list.at(random.bounded(int(list.size())));
    }

    // Joins one to three pieces, since the limit 4 is excluded. The same piece can come up again,
    // so the text has up to 900 characters and is never empty.
    QString text(QRandomGenerator &random)
    {
        static const QStringList pieces = {QStringLiteral("plain"), QStringLiteral("a & b"), QStringLiteral("<tag>"),
                QStringLiteral("]]>"), QStringLiteral("line\nbreak"), QStringLiteral("tab\there"),
                QStringLiteral("\"quoted\" 'single'"), QStringLiteral("caf\u00e9 \u20ac"),
                QStringLiteral("\U0001F600 smile"), QStringLiteral("12345"), QStringLiteral("   "),
                QString(31, QLatin1Char('w')), QString(32, QLatin1Char('v')), QString(300, QLatin1Char('l'))};
        QString s;
        const int n = random.bounded(1, 4);
        for (int i = 0; i < n; ++i)
            s += pick(random, pieces);
        return s;
    }

    // Must be called while a start tag is open, before any content is written.
    void attributes(IXmlStreamWriter &w, QRandomGenerator &random)
    {
        static const QStringList names = {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("a:kind"),
                QStringLiteral("b:size"), QStringLiteral("xml:lang"), QStringLiteral("value")};
        QStringList used;
        const int n = random.bounded(0, 5);
        for (int i = 0; i < n; ++i) {
            const QString name = pick(random, names);
            // A second attribute of the same name would not be well-formed. The repeat is dropped
            // before a value is drawn, so fewer than `n` attributes may result.
            if (used.contains(name))
                continue;
            used << name;
            switch (random.bounded(12)) {
            case 0:
                w.writeAttributeValue(name, QVariant(int(random.bounded(-100000, 100000))));
                break;
            case 1:
                w.writeAttributeValue(name, QVariant(random.bounded(1000) / 7.0));
                break;
            case 2:
                w.writeAttributeValue(name, QVariant(bool(random.bounded(2))));
                break;
            case 3:
                // The shift clears the top bit, so the number fits a signed 64-bit value before a
                // separate draw picks its sign.
                w.writeAttributeValue(
                        name, QVariant(qlonglong(random.generate64() >> 1) * (random.bounded(2) ? 1 : -1)));
                break;
            case 4:
                // Up to eight hex digits taken three times, as 1f becomes 1f1f1f. The length is a
                // multiple of three, so its base64 form needs no padding.
                w.writeAttributeValue(name, QVariant(QByteArray::number(random.generate(), 16).repeated(3)));
                break;
            case 5:
                // fromRfc4122() needs 16 bytes, while the number has 1 to 20 digits: 123 is filled
                // up with thirteen x, a longer number is cut.
                w.writeAttributeValue(name,
                        QVariant(QUuid::fromRfc4122(
                                QByteArray::number(random.generate64()).leftJustified(16, 'x', true))));
                break;
            case 6:
                // Values from 3000000000 up do not fit a signed int.
                w.writeAttributeValue(name, QVariant(uint(3000000000u + random.bounded(1000))));
                break;
            case 7:
                // Eighths have an exact binary form, as 5 / 8 is 0.625, unlike most of the
                // sevenths above.
                w.writeAttributeValue(name, QVariant(float(random.bounded(1000)) / 8.0f));
                break;
            case 8:
                // A value that text() cannot produce.
                w.writeAttribute(name, QString());
                break;
            // Draws 9 to 11 end here, so a quarter of the attributes hold text.
            default:
                w.writeAttribute(name, text(random));
                break;
            }
        }
    }

    // Writes attributes and content of an element that the caller has started and will end.
    void element(IXmlStreamWriter &w, QRandomGenerator &random, int depth)
    {
        static const QStringList names = {QStringLiteral("item"), QStringLiteral("group"), QStringLiteral("a:item"),
                QStringLiteral("b:cell"), QStringLiteral("row"), QStringLiteral("a:row")};
        attributes(w, random);
        // Ends the recursion: the root is at depth 0, and an element at depth 5 gets attributes
        // but no children.
        const int children = depth > 4 ? 0 : random.bounded(0, 6);
        for (int i = 0; i < children; ++i) {
            switch (random.bounded(9)) {
            case 0:
                w.writeCharacters(text(random));
                break;
            case 1:
                w.writeComment(QStringLiteral("note ") + QString::number(random.bounded(5)));
                break;
            case 2:
                w.writeProcessingInstruction(QStringLiteral("pi") + QString::number(random.bounded(3)),
                        QStringLiteral("data ") + QString::number(random.bounded(3)));
                break;
            case 3:
                // The tag stays open for attributes until the next call, and takes no
                // writeEndElement().
                w.writeEmptyElement(pick(random, names));
                attributes(w, random);
                break;
            case 4:
                w.writeTextElement(pick(random, names), text(random));
                break;
            case 5:
                if (random.bounded(2)) {
                    // Closes an open start tag so the declaration goes on the next element.
                    w.writeCharacters(QString());
                    // Prefix c is bound for this one element and its content, so the shared name
                    // lists must not use it.
                    w.writeNamespace(QStringLiteral("urn:local"), QStringLiteral("c"));
                    w.writeStartElement(random.bounded(2) ? QStringLiteral("c:inner") : QStringLiteral("inner"));
                } else {
                    w.writeStartElement(QStringLiteral("inner"));
                }
                element(w, random, depth + 1);
                w.writeEndElement();
                break;
            case 6:
                w.writeCDATA(QStringLiteral("raw <cdata> & text"));
                break;
            default:
                w.writeStartElement(pick(random, names));
                element(w, random, depth + 1);
                w.writeEndElement();
                break;
            }
        }
    }

    // Only copied, never drawn from.
    QRandomGenerator m_random;
};

#endif // VORLIN_TESTS_DOCUMENTSCRIPT_H
