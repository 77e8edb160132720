/*
 * Builds the index tables that let repeated strings and names be replaced by numbers, one set for
 * writing and one for reading. Each constructor sizes its tables and lists them in a fixed order;
 * clear() and the methods that attach an external vocabulary reach them through that list.
 */
#include "vocabulary/Vocabulary_p.h"
#include "errors/FastInfosetMessages_p.h"

VORLIN_BEGIN_NAMESPACE

HashVocabulary::HashVocabulary()
    : restrictedAlphabets(4, 0.75f), encodingAlgorithms(4, 0.75f), prefixes(QStringLiteral("xml"), 8, 0.75f),
      namespaceNames(FastInfosetMessages::xmlNamespaceName(), 8, 0.75f), localNames(16, 0.75f), otherNCNames(4, 0.75f),
      otherURIs(4, 0.75f), attributeValues(16, 0.75f), otherStrings(4, 0.75f), characterContentChunks(16, 0.75f),
      elementNames(16, 0.75f), attributeNames(16, 0.75f)
{
    // The order matters: setReadOnlyVocabulary() pairs tables by position, so a table listed
    // elsewhere would be attached to one of another kind.
    m_tables = {&restrictedAlphabets, &encodingAlgorithms, &prefixes, &namespaceNames, &localNames, &otherNCNames,
            &otherURIs, &attributeValues, &otherStrings, &characterContentChunks, &elementNames, &attributeNames};
}

HashVocabulary::~HashVocabulary() = default;

void HashVocabulary::clear()
{
    for (FastInfosetHash *table : m_tables)
        table->clear();
}

void HashVocabulary::setReadOnlyVocabulary(HashVocabulary *other, bool clearOwn, const QString &uri)
{
    // A null vocabulary changes nothing, not even the stored URI.
    if (!other)
        return;
    for (int i = 0; i < m_tables.size(); ++i)
        m_tables[i]->attachReadOnly(other->m_tables[i], clearOwn);
    m_externalVocabularyUri = uri;
}

// Decoder tables stop at the largest index the index forms can carry, so a
// document cannot make the reader keep more than that.
VectorVocabulary::VectorVocabulary()
    : restrictedAlphabets(10, 256, false), encodingAlgorithms(10, 256, true), prefixes(10, IndexLimit),
      namespaceNames(10, IndexLimit, false), localNames(10, IndexLimit, false), otherNCNames(10, IndexLimit, false),
      otherURIs(10, IndexLimit, true), attributeValues(10, IndexLimit, true), otherStrings(10, IndexLimit, false),
      characterContentChunks(10, IndexLimit, 512, 2147483647), elementNames(10, IndexLimit),
      attributeNames(10, IndexLimit)
{
    // Keep this order in step with the member order of the hash side, so that a position means the
    // same kind of table in both.
    m_tables = {&restrictedAlphabets, &encodingAlgorithms, &prefixes, &namespaceNames, &localNames, &otherNCNames,
            &otherURIs, &attributeValues, &otherStrings, &characterContentChunks, &elementNames, &attributeNames};
}

VectorVocabulary::~VectorVocabulary() = default;

void VectorVocabulary::clear()
{
    for (FastInfosetVector *table : m_tables)
        table->clear();
}

void VectorVocabulary::setReferencedVocabulary(const QString &uri, VectorVocabulary *other, bool clearOwn)
{
    // Naming the URI that is already attached returns early, so clearOwn has no effect on such a
    // call.
    if (uri == m_externalVocabularyUri || !other)
        return;
    m_externalVocabularyUri = uri;
    for (int i = 0; i < m_tables.size(); ++i)
        m_tables[i]->attachReadOnly(other->m_tables[i], clearOwn);
}

VORLIN_END_NAMESPACE
