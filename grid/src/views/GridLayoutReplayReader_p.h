#ifndef VORLIN_GRIDLAYOUTREPLAYREADER_P_H
#define VORLIN_GRIDLAYOUTREPLAYREADER_P_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstring>
#include <memory>
#include <vector>

#include <VorlinFastInfoset/IXmlStreamReader.h>

VORLIN_BEGIN_NAMESPACE

namespace GridLayoutFile {
class Attributes;
}

// The whole layout document, read once from the caller's stream and checked before the
// view sees any of it: a truncated or malformed file is refused before anything changes.
// Replays the tokens through the reader interface for the loaders of every part.
class GridLayoutReplayReader : public IXmlStreamReader
{
public:
    // The names of an element, kept once per distinct element name: a document repeats a few
    // names thousands of times.
    struct Names
    {
        QString qualifiedName;
        QString name;
        QString prefix;
        QString namespaceUri;
    };
    // An attribute as the replay keeps it: its names are those of the document's table of
    // attribute names, its value is in the replay's one text block. Nothing in it is counted, so
    // recording and dropping thousands of them takes no reference counts.
    class Attribute
    {
    public:
        QStringView qualifiedName() const { return m_qualifiedName; }
        QStringView name() const { return m_names->name; }
        QStringView namespaceUri() const { return m_names->namespaceUri; }
        QStringView prefix() const { return m_names->prefix; }
        QStringView value() const { return m_value; }

    private:
        friend class GridLayoutReplayReader;
        friend class GridLayoutFile::Attributes;
        const Names *m_names = nullptr;
        QStringView m_qualifiedName;
        QStringView m_value;
        // While recording: the names' place in their table and the value's in the text block.
        qsizetype m_namesAt = 0;
        qsizetype m_valueAt = 0;
        qsizetype m_valueSize = 0;
        qsizetype m_whole = -1; // into the attributes kept whole (with a prefix, a namespace or a default)
    };
    struct Token
    {
        QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
        int attributeCount = 0;
        qsizetype names = -1; // into names(), for start and end elements
        qsizetype firstAttribute = 0; // into the document's one list of attributes
        QString text;
    };

    GridLayoutReplayReader();
    ~GridLayoutReplayReader();

    // The attributes of the element the replay stands on, when `reader` is the replay the loaders
    // on this thread read now: true, with the first of them and their count; false for any other
    // reader. Borrowed: the recorded list stays as it is while the replay lives, and the loaders
    // look at it thousands of times in one load.
    static bool keptAttributes(const IXmlStreamReader *reader, const Attribute **first, qsizetype *count);
    // The first attribute of that name, as QXmlStreamAttributes::value finds it, or null.
    static const Attribute *find(const Attribute *first, qsizetype count, QStringView qualifiedName)
    {
        for (qsizetype i = 0; i < count; ++i) {
            if (first[i].qualifiedName() == qualifiedName)
                return first + i;
        }
        return nullptr;
    }
    // The attributes of a recorded start element.
    const Attribute *attributesOf(const Token &token) const
    {
        return m_attributes.data() + token.firstAttribute;
    }

    // Reads every token of `source` up to the end of the document. False, with a reason, when
    // the stream reports an error, ends early or holds more than `maxTokens` tokens.
    bool record(IXmlStreamReader *source, qsizetype maxTokens);
    const QList<Token> &tokens() const { return m_tokens; }
    const Names &namesOf(const Token &token) const
    {
        static const Names none;
        const QList<Names> &names = m_elementNames.names();
        return token.names >= 0 && token.names < names.size() ? names.at(token.names) : none;
    }
    QString recordError() const { return m_error; }

    bool atEnd() const override { return m_pos + 1 >= m_tokens.size(); }
    QXmlStreamReader::TokenType readNext() override;
    bool readNextStartElement() override;
    void skipCurrentElement() override;
    QXmlStreamReader::TokenType tokenType() const override { return current().type; }
    QXmlStreamAttributes attributes() const override;
    bool hasAttribute(const QString &qualifiedName) const override;
    QVariant attributeValue(const QString &qualifiedName) const override;
    QStringView name() const override { return namesOf(current()).name; }
    QStringView namespaceUri() const override { return namesOf(current()).namespaceUri; }
    QStringView qualifiedName() const override { return namesOf(current()).qualifiedName; }
    QStringView prefix() const override { return namesOf(current()).prefix; }
    QStringView text() const override { return current().text; }
    bool isWhitespace() const override;
    qint64 lineNumber() const override { return m_pos; }
    QString errorString() const override { return QString(); }
    bool hasError() const override { return false; }

private:
    const Token &current() const
    {
        static const Token none;
        return m_pos >= 0 && m_pos < m_tokens.size() ? m_tokens.at(m_pos) : none;
    }

    // The distinct names of a document, each kept once: elements and attributes each have one.
    class NameTable
    {
    public:
        void clear();
        qsizetype intern(QStringView qualified, QStringView local, QStringView prefix, QStringView uri);
        const QList<Names> &names() const { return m_names; }

    private:
        enum { Scan = 64, Slots = 64 };
        // A name's last place, by a few of its characters: most names hit on the first try.
        qsizetype m_slots[Slots];
        QList<Names> m_names;
        QHash<QString, qsizetype> m_index;
        qsizetype m_last = -1;
    };
public:
    // Characters appended in place; the block moves only when it grows.
    class TextBlock
    {
    public:
        void clear() { m_size = 0; }
        qsizetype size() const { return m_size; }
        qsizetype capacity() const { return m_capacity; }
        const QChar *data() const { return m_data.get(); }
        void append(QStringView text)
        {
            if (text.isEmpty())
                return;
            if (Q_UNLIKELY(text.size() > m_capacity - m_size))
                grow(text.size());
            std::memcpy(static_cast<void *>(m_data.get() + m_size), text.data(), size_t(text.size()) * sizeof(QChar));
            m_size += text.size();
        }
        void swap(TextBlock &other) noexcept
        {
            std::swap(m_data, other.m_data);
            std::swap(m_size, other.m_size);
            std::swap(m_capacity, other.m_capacity);
        }

    private:
        void grow(qsizetype least);
        std::unique_ptr<QChar[]> m_data;
        qsizetype m_size = 0;
        qsizetype m_capacity = 0;
    };

private:
    void recordAttributes(IXmlStreamReader *source, Token &token);
    void dropRecording();
    QList<Token> m_tokens;
    // Every element's attributes, in document order: one list for the whole document, not one
    // allocation per element.
    std::vector<Attribute> m_attributes;
    // Every attribute value, one after another.
    TextBlock m_text;
    // The few attributes with a prefix, a namespace URI or a DTD default, as the source gave them,
    // for attributes().
    QList<QXmlStreamAttribute> m_whole;
    // The names of the elements open at the token being recorded: an end element names the
    // element it closes.
    QList<qsizetype> m_open;
    NameTable m_elementNames;
    NameTable m_attributeNames;
    // By element name, the attribute names its last element had, in their order: a document
    // repeats a few elements, each with the same attributes, hundreds of times.
    std::vector<std::vector<qsizetype>> m_attributeRuns;
    qsizetype m_pos = -1;
    QString m_error;
    // The replay that was being read when this one was made (a load inside a load).
    const GridLayoutReplayReader *m_outer = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDLAYOUTREPLAYREADER_P_H
