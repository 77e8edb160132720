#ifndef VORLIN_GRIDLAYOUTREPLAYREADER_P_H
#define VORLIN_GRIDLAYOUTREPLAYREADER_P_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstring>
#include <vector>

#include <VorlinFastInfoset/IXmlStreamReader.h>

VORLIN_BEGIN_NAMESPACE

// The whole layout document, read once from the caller's stream and checked before the
// view sees any of it: a truncated or malformed file is refused before anything changes.
// Replays the tokens through the reader interface for the loaders of every part.
class GridLayoutReplayReader : public IXmlStreamReader
{
public:
    // The names of an element, kept once per distinct element name: a document repeats a few
    // names thousands of times. The four are places in the document's one text, one after the
    // other, so that a name costs no strings of its own.
    struct Names
    {
        qsizetype at = 0;
        qsizetype qualifiedSize = 0;
        qsizetype nameSize = 0;
        qsizetype prefixSize = 0;
        qsizetype uriSize = 0;
    };
    // An attribute as recorded: its qualified name and value are places in the document's one
    // text, so that recording and dropping a document counts no strings. An attribute whose
    // other names do not follow from its qualified name is also kept whole.
    struct Attribute
    {
        qsizetype nameAt = 0;
        qsizetype valueAt = 0;
        int nameSize = 0;
        int valueSize = 0;
        qsizetype whole = -1; // into the list of attributes kept whole
    };
    struct Token
    {
        QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
        int attributeCount = 0;
        qsizetype names = -1; // into names(), for start and end elements
        qsizetype firstAttribute = 0; // into the document's one list of attributes
        qsizetype textAt = 0; // characters: a place in the document's one text
        qsizetype textSize = 0;
    };

    GridLayoutReplayReader();
    ~GridLayoutReplayReader();

    // The replay the loaders on this thread read now, when `reader` is it; null for any other
    // reader. Its recorded attributes stay as they are while it lives, and the loaders look at
    // them thousands of times in one load.
    static const GridLayoutReplayReader *active(const IXmlStreamReader *reader);
    // The attributes of a recorded start element.
    const Attribute *attributesOf(const Token &token) const { return m_attributes.data() + token.firstAttribute; }
    QStringView nameOf(const Attribute &attribute) const
    {
        return QStringView(m_text).sliced(attribute.nameAt, attribute.nameSize);
    }
    QStringView valueOf(const Attribute &attribute) const
    {
        return QStringView(m_text).sliced(attribute.valueAt, attribute.valueSize);
    }
    // The first attribute of that name on the current element, as QXmlStreamAttributes::value
    // finds it, or null.
    template<typename Name>
    const Attribute *find(const Name &qualifiedName) const
    {
        const Token &token = current();
        const Attribute *first = attributesOf(token);
        for (int i = 0; i < token.attributeCount; ++i) {
            if (first[i].nameSize == qualifiedName.size()
                    && sameChars(m_text.constData() + first[i].nameAt, qualifiedName))
                return first + i;
        }
        return nullptr;
    }
    // Names are short: compared in place, code unit by code unit, without a call.
    static bool sameChars(const QChar *kept, QLatin1String name)
    {
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (kept[i].unicode() != uchar(name.data()[i]))
                return false;
        }
        return true;
    }
    static bool sameChars(const QChar *kept, QStringView name) { return sameUnits(kept, name.data(), name.size()); }
    // Four code units at a time: names and values are a few of them.
    Q_ALWAYS_INLINE static bool sameUnits(const QChar *a, const QChar *b, qsizetype n)
    {
        for (; n >= 4; n -= 4, a += 4, b += 4) {
            quint64 x, y;
            std::memcpy(&x, a, sizeof x);
            std::memcpy(&y, b, sizeof y);
            if (x != y)
                return false;
        }
        for (; n > 0; --n, ++a, ++b) {
            if (*a != *b)
                return false;
        }
        return true;
    }

    // Reads every token of `source` up to the end of the document. False, with a reason, when
    // the stream reports an error, ends early or holds more than `maxTokens` tokens.
    bool record(IXmlStreamReader *source, qsizetype maxTokens);
    const std::vector<Token> &tokens() const { return m_tokens; }
    const Names &namesOf(const Token &token) const
    {
        static const Names none;
        return token.names >= 0 && token.names < m_names.size() ? m_names.at(token.names) : none;
    }
    QStringView qualifiedNameOf(const Names &n) const { return QStringView(m_text).sliced(n.at, n.qualifiedSize); }
    QStringView nameOf(const Names &n) const { return QStringView(m_text).sliced(n.at + n.qualifiedSize, n.nameSize); }
    QStringView prefixOf(const Names &n) const
    {
        return QStringView(m_text).sliced(n.at + n.qualifiedSize + n.nameSize, n.prefixSize);
    }
    QStringView namespaceUriOf(const Names &n) const
    {
        return QStringView(m_text).sliced(n.at + n.qualifiedSize + n.nameSize + n.prefixSize, n.uriSize);
    }
    QString recordError() const { return m_error; }

    bool atEnd() const override { return size_t(m_pos + 1) >= m_tokens.size(); }
    QXmlStreamReader::TokenType readNext() override;
    bool readNextStartElement() override;
    void skipCurrentElement() override;
    QXmlStreamReader::TokenType tokenType() const override { return current().type; }
    QXmlStreamAttributes attributes() const override;
    bool hasAttribute(const QString &qualifiedName) const override;
    QVariant attributeValue(const QString &qualifiedName) const override;
    QStringView name() const override { return nameOf(namesOf(current())); }
    QStringView namespaceUri() const override { return namespaceUriOf(namesOf(current())); }
    QStringView qualifiedName() const override { return qualifiedNameOf(namesOf(current())); }
    QStringView prefix() const override { return prefixOf(namesOf(current())); }
    QStringView text() const override
    {
        const Token &token = current();
        return QStringView(m_text).sliced(token.textAt, token.textSize);
    }
    bool isWhitespace() const override;
    qint64 lineNumber() const override { return m_pos; }
    QString errorString() const override { return QString(); }
    bool hasError() const override { return false; }

private:
    const Token &current() const
    {
        static const Token none;
        return m_pos >= 0 && size_t(m_pos) < m_tokens.size() ? m_tokens[size_t(m_pos)] : none;
    }

    enum { InternScan = 64, InternSlots = 64, AttributeSlots = 64 };
    qsizetype internNames(IXmlStreamReader *source);
    // Appends to the document's text; an attribute name seen before is found again instead.
    // Room for `more` characters after the used ones, kept in place, and the text's start.
    QChar *textRoom(qsizetype more);
    qsizetype keepText(QChar *base, QStringView text);
    qsizetype keepAttributeName(QChar *base, QStringView name, bool *plain);
    std::vector<Token> m_tokens;
    // Every element's attributes, in document order: one list for the whole document, not one
    // allocation per element.
    std::vector<Attribute> m_attributes;
    QList<QXmlStreamAttribute> m_whole;
    // The names and values of every attribute and the characters of the document, one after
    // the other.
    QString m_text;
    qsizetype m_textUsed = 0;
    // An attribute name's last place in the text, by its length and a few of its characters,
    // and whether it is a plain name (no colon): a document repeats a few names thousands of times.
    struct NameSlot
    {
        qsizetype at;
        qsizetype size;
        bool plain;
    };
    NameSlot m_attributeSlots[AttributeSlots];
    // The names of the elements open at the token being recorded: an end element names the
    // element it closes.
    std::vector<qsizetype> m_open;
    // A name's last place, by a few of its characters: most start elements hit on the first try.
    qsizetype m_slots[InternSlots];
    QList<Names> m_names;
    QHash<QString, qsizetype> m_nameIndex;
    qsizetype m_lastNames = -1;
    qsizetype m_pos = -1;
    QString m_error;
    // The replay that was being read when this one was made (a load inside a load).
    const GridLayoutReplayReader *m_outer = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDLAYOUTREPLAYREADER_P_H
