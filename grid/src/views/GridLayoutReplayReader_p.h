#ifndef VORLIN_GRIDLAYOUTREPLAYREADER_P_H
#define VORLIN_GRIDLAYOUTREPLAYREADER_P_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <VorlinFastInfoset/IXmlStreamReader.h>

VORLIN_BEGIN_NAMESPACE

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
    static bool keptAttributes(const IXmlStreamReader *reader, const QXmlStreamAttribute **first, qsizetype *count);
    // The first attribute of that name, as QXmlStreamAttributes::value finds it, or null.
    static const QXmlStreamAttribute *find(const QXmlStreamAttribute *first, qsizetype count, QStringView qualifiedName)
    {
        for (qsizetype i = 0; i < count; ++i) {
            if (first[i].qualifiedName() == qualifiedName)
                return first + i;
        }
        return nullptr;
    }
    // The attributes of a recorded start element.
    const QXmlStreamAttribute *attributesOf(const Token &token) const
    {
        return m_attributes.constData() + token.firstAttribute;
    }

    // Reads every token of `source` up to the end of the document. False, with a reason, when
    // the stream reports an error, ends early or holds more than `maxTokens` tokens.
    bool record(IXmlStreamReader *source, qsizetype maxTokens);
    const QList<Token> &tokens() const { return m_tokens; }
    const Names &namesOf(const Token &token) const
    {
        static const Names none;
        return token.names >= 0 && token.names < m_names.size() ? m_names.at(token.names) : none;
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

    enum { InternScan = 64, InternSlots = 64 };
    qsizetype internNames(IXmlStreamReader *source);
    QList<Token> m_tokens;
    // Every element's attributes, in document order: one list for the whole document, not one
    // allocation per element.
    QList<QXmlStreamAttribute> m_attributes;
    // The names of the elements open at the token being recorded: an end element names the
    // element it closes.
    QList<qsizetype> m_open;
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
