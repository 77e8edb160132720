/*
 * Fills one byte per 16-bit code with XML class bits and hands out a pointer to that array.
 * build() sets broad ranges first and then clears the exceptions, so its steps depend on their
 * order. table() goes through initialize() until s_built is true; after that s_table is only read,
 * so threads share it without a lock.
 */
#include "containers/XmlCharacterClasses_p.h"

#include <QtCore/QChar>
#include <atomic>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

namespace {

quint8 s_table[65536];
std::atomic<bool> s_built { false };

// Both ends are included. Bits are added to those a character already has, so ranges may overlap.
void setRange(uint from, uint to, quint8 bits)
{
    for (uint c = from; c <= to; ++c)
        s_table[c] |= bits;
}
void clearBits(uint c, quint8 bits)
{
    s_table[c] &= quint8(~bits);
}

bool isExtender(uint c)
{
    return c == 0xB7 || c == 0x2D0 || c == 0x2D1 || c == 0x387 || c == 0x640 || c == 0xE46 || c == 0xEC6 || c == 0x3005
            || (c >= 0x3031 && c <= 0x3035) || (c >= 0x309D && c <= 0x309E) || (c >= 0x30FC && c <= 0x30FE);
}

void build()
{
    std::memset(s_table, 0, sizeof(s_table));
    const quint8 validContent = XmlCharacterClasses::Valid | XmlCharacterClasses::Content;
    setRange(0x09, 0x0A, validContent);
    setRange(0x0D, 0x0D, validContent);
    setRange(0x20, 0xD7FF, validContent);
    setRange(0xE000, 0xFFFD, validContent);
    // These five stay Valid but lose Content, so a scan with isContent() stops at them. Tab keeps
    // both bits.
    for (uint c : {uint('<'), uint('&'), 0x0Au, 0x0Du, uint(']')})
        clearBits(c, XmlCharacterClasses::Content);
    for (uint c : {0x20u, 0x0Du, 0x09u, 0x0Au})
        s_table[c] |= XmlCharacterClasses::Space;

    // Letters, digits, combining marks and extenders by their Unicode categories,
    // the same sets the XML 1.0 character productions are drawn from.
    const quint8 start = XmlCharacterClasses::NameStart | XmlCharacterClasses::Name | XmlCharacterClasses::NCNameStart
            | XmlCharacterClasses::NCName;
    const quint8 other = XmlCharacterClasses::Name | XmlCharacterClasses::NCName;
    for (uint c = 0x41; c <= 0xFFFD; ++c) {
        // Surrogates keep a zero byte, so a lone one fails each table test, isValid() included.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QChar q(static_cast<char16_t>(c));
        if (q.isLetter())
            s_table[c] |= start;
        else if (q.isDigit() || q.category() == QChar::Mark_NonSpacing || q.category() == QChar::Mark_SpacingCombining
                || q.category() == QChar::Mark_Enclosing || isExtender(c))
            s_table[c] |= other;
    }
    s_table[uint(':')] |= start;
    s_table[uint('_')] |= start;
    for (uint c : {uint('-'), uint('.')})
        s_table[c] |= other;
    setRange('0', '9', other);
    // Has to come after ':' was given all four name bits: a colon may stand in a Name, but not in
    // an NCName.
    clearBits(':', XmlCharacterClasses::NCNameStart | XmlCharacterClasses::NCName);

    for (uint c : {0x0Au, 0x0Du, 0x20u, uint('!'), uint('#'), uint('$'), uint('%'), uint('='), uint('_')})
        s_table[c] |= XmlCharacterClasses::Pubid;
    setRange('\'', ';', XmlCharacterClasses::Pubid);
    setRange('?', 'Z', XmlCharacterClasses::Pubid);
    setRange('a', 'z', XmlCharacterClasses::Pubid);
    // Stored last and with release order: a thread that reads true through the acquire load in
    // table() also sees the bytes written above.
    s_built.store(true, std::memory_order_release);
}

} // namespace

// A function-local static, so readers and writers on several threads build it once.
void XmlCharacterClasses::initialize()
{
    static const bool built = (build(), true);
    Q_UNUSED(built);
}

const quint8 *XmlCharacterClasses::table()
{
    if (!s_built.load(std::memory_order_acquire))
        initialize();
    return s_table;
}

VORLIN_END_NAMESPACE
