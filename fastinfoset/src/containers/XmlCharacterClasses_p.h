/*
 * Answers questions about XML characters by testing one bit of a byte from the shared table, and
 * converts between code points and surrogate pairs by arithmetic. The table ends at 0xFFFF, so the
 * tests compare with that bound before indexing. Above it, validity and content are a plain range
 * check, while the space, name and public id tests answer false.
 */
#ifndef VORLIN_XMLCHARACTERCLASSES_P_H
#define VORLIN_XMLCHARACTERCLASSES_P_H

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// XML character classes, one byte per BMP code point, built once.
class VORLIN_FASTINFOSET_EXPORT XmlCharacterClasses
{
public:
    // One bit per class, so a character can be in several: 'A' carries Valid, Content, Pubid and
    // the four name bits.
    enum Bits : quint8 {
        Valid = 0x01,
        Space = 0x02,
        NameStart = 0x04,
        Name = 0x08,
        Pubid = 0x10,
        Content = 0x20,
        NCNameStart = 0x40,
        NCName = 0x80
    };

    static void initialize();
    static const quint8 *table();

    static bool isSupplementary(uint c) { return c >= 0x10000 && c <= 0x10FFFF; }
    // The constant is 0xD800 * 1024 + 0xDC00 - 0x10000. For 0xD83D and 0xDE00 the result is
    // 0x1F600, which highSurrogate() and lowSurrogate() split into the same pair again.
    static uint codePoint(uint high, uint low) { return high * 1024 + low - 56613888; }
    static uint highSurrogate(uint c) { return ((c - 0x10000) >> 10) + 0xD800; }
    static uint lowSurrogate(uint c) { return ((c - 0x10000) & 0x3FF) + 0xDC00; }
    static bool isHighSurrogate(uint c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool isLowSurrogate(uint c) { return c >= 0xDC00 && c <= 0xDFFF; }
    static bool isValid(uint c) { return c > 0xFFFF ? isSupplementary(c) : (table()[c] & Valid) != 0; }
    static bool isInvalid(uint c) { return !isValid(c); }
    static bool isContent(uint c) { return c > 0xFFFF ? isSupplementary(c) : (table()[c] & Content) != 0; }
    static bool isMarkup(uint c) { return c == '<' || c == '&' || c == '%'; }
    static bool isSpace(uint c) { return c <= 0xFFFF && (table()[c] & Space) != 0; }
    static bool isExtendedSpace(uint c) { return isSpace(c) || c == 0x85 || c == 0x2028; }
    static bool isNameStart(uint c) { return c <= 0xFFFF && (table()[c] & NameStart) != 0; }
    static bool isName(uint c) { return c <= 0xFFFF && (table()[c] & Name) != 0; }
    static bool isNCNameStart(uint c) { return c <= 0xFFFF && (table()[c] & NCNameStart) != 0; }
    static bool isNCName(uint c) { return c <= 0xFFFF && (table()[c] & NCName) != 0; }
    static bool isPublicId(uint c) { return c <= 0xFFFF && (table()[c] & Pubid) != 0; }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_XMLCHARACTERCLASSES_P_H
