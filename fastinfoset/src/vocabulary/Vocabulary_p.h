/*
 * Defines the paired vocabularies of the format: hash tables that find the index of a string for
 * the writer, and vectors that find the string at an index for the reader. Indexes agree only
 * while both sides add the same entries in the same order. The base class holds what they share,
 * the growth limit and the external vocabulary's URI.
 */
#ifndef VORLIN_VOCABULARY_P_H
#define VORLIN_VOCABULARY_P_H

#include "containers/FastInfosetHash_p.h"
#include "containers/FastInfosetVector_p.h"

#include <QtCore/QList>

VORLIN_BEGIN_NAMESPACE

// The twelve tables that writer and reader build in step.
class VORLIN_FASTINFOSET_EXPORT Vocabulary
{
public:
    // One past the largest index an index form may carry; tables stop growing there.
    static constexpr int IndexLimit = 1048576;

    const QString &externalVocabularyUri() const { return m_externalVocabularyUri; }

protected:
    QString m_externalVocabularyUri;
};

// Element and attribute names have separate tables, so one qualified name can have a different
// index in each.
class VORLIN_FASTINFOSET_EXPORT HashVocabulary : public Vocabulary
{
public:
    HashVocabulary();
    virtual ~HashVocabulary();

    void clear();
    void setReadOnlyVocabulary(HashVocabulary *other, bool clear, const QString &uri = QString());

    FastInfosetStringHash restrictedAlphabets;
    FastInfosetStringHash encodingAlgorithms;
    FastInfosetStringAnchorHash prefixes;
    FastInfosetStringAnchorHash namespaceNames;
    FastInfosetStringHash localNames;
    FastInfosetStringHash otherNCNames;
    FastInfosetStringHash otherURIs;
    FastInfosetStringHash attributeValues;
    WideCharBufferHash otherStrings;
    WideCharBufferHash characterContentChunks;
    FastInfosetQNameHash elementNames;
    FastInfosetQNameHash attributeNames;

    // Exposes the tables by position for work that treats them all alike; the pointers stay owned
    // by this object.
    const QList<FastInfosetHash *> &tables() const { return m_tables; }

private:
    // Points at this object's own members. A copied list would still refer to the tables of the
    // object it came from.
    QList<FastInfosetHash *> m_tables;
};

class VORLIN_FASTINFOSET_EXPORT VectorVocabulary : public Vocabulary
{
public:
    VectorVocabulary();
    virtual ~VectorVocabulary();

    void clear();
    void setReferencedVocabulary(const QString &uri, VectorVocabulary *other, bool clear);

    FastInfosetStringVector restrictedAlphabets;
    FastInfosetStringVector encodingAlgorithms;
    FastInfosetPrefixVector prefixes;
    FastInfosetStringVector namespaceNames;
    FastInfosetStringVector localNames;
    FastInfosetStringVector otherNCNames;
    FastInfosetStringVector otherURIs;
    FastInfosetStringVector attributeValues;
    FastInfosetStringVector otherStrings;
    FastInfosetStringBuffer characterContentChunks;
    QualifiedNameVector elementNames;
    QualifiedNameVector attributeNames;

    const QList<FastInfosetVector *> &tables() const { return m_tables; }

private:
    // Non-owning pointers to the members above, in the order that attaching another vocabulary
    // relies on.
    QList<FastInfosetVector *> m_tables;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_VOCABULARY_P_H
