/*
 * Translates between the numeric values of the design engine and the names used for them in text.
 * Simple enumerations share two table lookups, wrapped by a macro into a pair of functions for
 * each kind. Alignments and change masks are bit sets, so they are joined and split at '|' by
 * functions of their own. Reading does not report errors: an unknown name gives a default value or
 * adds no bits.
 */
#include "DesignValueNames_p.h"

#include <QtCore/QStringList>

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

struct NameEntry
{
    const char *name;
    int value;
};

const QLatin1String UnknownValue("Error - unknown value");

// The first entry with the value wins, so table order matters: 300 appears twice in fontWeights
// and is written as "Semilight" because that entry comes first.
template <size_t N>
QLatin1String nameOf(const NameEntry (&table)[N], int value, QLatin1String fallback = UnknownValue)
{
    for (const NameEntry &e : table) {
        if (e.value == value)
            return QLatin1String(e.name);
    }
    return fallback;
}

// The comparison is exact and case-sensitive; callers that accept looser text must normalise it
// first. The unmatched value is returned for unknown text.
template <size_t N>
int valueOf(const NameEntry (&table)[N], const QString &text, int unmatched)
{
    for (const NameEntry &e : table) {
        if (text == QLatin1String(e.name))
            return e.value;
    }
    return unmatched;
}

const NameEntry pathPartKinds[] = {{"Move", 0}, {"Line", 1}, {"Curve", 2}, {"CurveData", 3}, {"Close", 4}};
const NameEntry compoundOperations[] = {{"Unknown", 0}, {"Add", 1}, {"Subtract", 2}, {"Intersect", 3},
                                        {"Exclude", 4}};
// "Semiight" is a spelling that stored designs carry; it is read, never written.
const NameEntry fontWeights[] = {{"Light", 200},    {"Semilight", 300}, {"Semiight", 300},
                                 {"Regular", 400},  {"Semibold", 500},  {"Medium", 600},
                                 {"Bold", 700},     {"Havy", 800},      {"Black", 900}};
const NameEntry fontStyles[] = {{"Normal", 0}, {"Italic", 1}, {"Oblique", 2}};
const NameEntry fontCapitalizations[] = {{"MixedCase", 0}, {"Uppercase", 1}, {"Lowercase", 2}, {"SmallCaps", 3},
                                         {"Capitalize", 4}};
const NameEntry textFrameKinds[] = {{"AutoWidth", 0}, {"AutoHeight", 1}, {"Area", 2}};
const NameEntry constraintAligns[] = {{"none", 0}, {"top", 1}, {"bottom", 2}, {"left", 3}, {"right", 4}};
const NameEntry effectTypes[] = {{"dropShadow", 0}, {"insideShadow", 1}};
const NameEntry scaleAlgorithms[] = {{"Space", 0}, {"Centered", 1}};
const NameEntry strokeStyles[] = {{"solid", 0}, {"dash", 1}, {"dot", 2}, {"dash-dot", 3}, {"dash-dot-dot", 4}};
const NameEntry strokeCaps[] = {{"flat", 0}, {"square", 1}, {"round", 2}};
const NameEntry strokeJoins[] = {{"miter", 0}, {"bevel", 1}, {"round", 2}};
const NameEntry strokeAligns[] = {{"central", 0}, {"inside", 1}, {"outside", 2}};
const NameEntry fillTypes[] = {{"none", 0}, {"solid", 1}, {"gradient", 2}, {"texture", 3}};
const NameEntry scaleBehaviors[] = {{"fill", 0}, {"cover", 1}, {"fit", 2}};
const NameEntry gradientUnitsTable[] = {{"unknown", 0}, {"objectBoundingBox", 1}, {"space", 2}};
const NameEntry gradientTypes[] = {{"linear", 0}, {"radial", 1}, {"angular", 2}};
// 5 and 6 have no entry, so their name is the UnknownValue text, which reads back as 0.
const NameEntry objectTypes[] = {{"null", 0},      {"root", 1},     {"components", 2}, {"artboards", 3},
                                 {"link", 4},      {"component", 7}, {"artboard", 8},  {"rect", 9},
                                 {"line", 10},     {"ellipse", 11}, {"polygon", 12},   {"path", 13},
                                 {"text", 14},     {"group", 15},   {"compound", 16},  {"grid", 17},
                                 {"mask", 18}};
// Same ids as objectTypes but with capitalised names and no entry for 0. Since lookups are
// case-sensitive, the two tables are not interchangeable.
const NameEntry elementNames[] = {{"Root", 1},      {"Components", 2}, {"Artboards", 3}, {"Link", 4},
                                  {"Component", 7}, {"Artboard", 8},   {"Rect", 9},      {"Line", 10},
                                  {"Ellipse", 11},  {"Polygon", 12},   {"Path", 13},     {"Text", 14},
                                  {"Group", 15},    {"Compound", 16},  {"Grid", 17},     {"Mask", 18}};
// "center" is both centre flags together, 0x4 | 0x80 = 0x84. It is accepted on reading, while
// contentAlignmentName writes the two parts.
const NameEntry contentAlignments[] = {{"left", 0x1},  {"right", 0x2},   {"hcenter", 0x4}, {"top", 0x20},
                                       {"bottom", 0x40}, {"vcenter", 0x80}, {"center", 0x84}};
const NameEntry textAlignments[] = {{"left", 0x1},     {"right", 0x2}, {"hcenter", 0x4}, {"justify", 0x8},
                                    {"absolute", 0x10}, {"top", 0x20},  {"bottom", 0x40}, {"vcenter", 0x80}};
// The index is the bit number in the change mask, so entries must keep their places: "Opacity" at
// index 3 stands for mask 0x8. The null entries hold bits 37 to 39, which have no name.
const char *const changeMaskNames[43] = {
        "Name", "Visible", "Composition", "Opacity", "Rotation", "CenterRatioX", "CenterRatioY", "Translate",
        "Margins", "ConstraintAlign", "ConstraintFixedWidth", "ConstraintFixedHeight", "ConstraintAnchorLeft",
        "ConstraintAnchorRight", "ConstraintAnchorTop", "ConstraintAnchorBottom", "ConstraintVerticalSpacing",
        "ConstraintHorizontalSpacing", "CanonicalMargins", "CanonicalSize", "ScaleAlgorithmX", "ScaleAlgorithmY",
        "Fill", "Stroke", "MinimumSize", "MaximumSize", "TextFrame", "FrameClipping", "Frame", "FrameRect",
        "FramePaddings", "FrameAspectRatio", "FrameContentAlignment", "RadiusCorners", "BorderStrokeWeights",
        "ActiveState", "Published", nullptr, nullptr, nullptr, "ContentSize", "Effects", "Animation"};

} // namespace

// Token pasting builds both function names, so strokeCap yields strokeCapName and
// strokeCapFromName. The last argument is the value for unknown text.
#define DC_DEFINE_NAMES(kind, table, unmatched)                                                                       \
    QLatin1String kind##Name(int value) { return nameOf(table, value); }                                             \
    int kind##FromName(const QString &text) { return valueOf(table, text, unmatched); }

// Unknown text mostly reads as 0; the exceptions are textFrameKind with 2 ("Area") and strokeCap
// with 1 ("square").
DC_DEFINE_NAMES(pathPartKind, pathPartKinds, 0)
DC_DEFINE_NAMES(compoundOperation, compoundOperations, 0)
DC_DEFINE_NAMES(fontStyle, fontStyles, 0)
DC_DEFINE_NAMES(fontCapitalization, fontCapitalizations, 0)
DC_DEFINE_NAMES(textFrameKind, textFrameKinds, 2)
DC_DEFINE_NAMES(constraintAlign, constraintAligns, 0)
DC_DEFINE_NAMES(strokeStyle, strokeStyles, 0)
DC_DEFINE_NAMES(strokeCap, strokeCaps, 1)
DC_DEFINE_NAMES(strokeJoin, strokeJoins, 0)
DC_DEFINE_NAMES(strokeAlign, strokeAligns, 0)
DC_DEFINE_NAMES(fillType, fillTypes, 0)
DC_DEFINE_NAMES(scaleBehavior, scaleBehaviors, 0)
DC_DEFINE_NAMES(gradientUnits, gradientUnitsTable, 0)
DC_DEFINE_NAMES(gradientType, gradientTypes, 0)
DC_DEFINE_NAMES(objectType, objectTypes, 0)
#undef DC_DEFINE_NAMES

QLatin1String fontWeightName(int value)
{
    // 400 and every value outside the table are written as "Regular".
    return nameOf(fontWeights, value, QLatin1String("Regular"));
}
// Unknown text reads as 400, matching the "Regular" that fontWeightName writes for unknown values.
int fontWeightFromName(const QString &text) { return valueOf(fontWeights, text, 400); }

QLatin1String effectTypeName(int value)
{
    // Values other than 1 are written as "dropShadow", so the error text never appears here.
    return value == 1 ? QLatin1String("insideShadow") : QLatin1String("dropShadow");
}
int effectTypeFromName(const QString &text) { return valueOf(effectTypes, text, 0); }

QLatin1String scaleAlgorithmName(int value)
{
    // Values other than 1 are written as "Space", the same default that reading uses.
    return value == 1 ? QLatin1String("Centered") : QLatin1String("Space");
}
int scaleAlgorithmFromName(const QString &text) { return valueOf(scaleAlgorithms, text, 0); }

// Passes its own fallback, so an id outside the table does not produce the UnknownValue text.
QLatin1String elementNameName(int typeId) { return nameOf(elementNames, typeId, QLatin1String("")); }

QString contentAlignmentName(int flags)
{
    QStringList parts;
    // One name at most is written per axis, and the earlier test wins: 0x3 gives only "left". 0x84
    // gives "hcenter|vcenter".
    if (flags & 0x1)
        parts << QStringLiteral("left");
    else if (flags & 0x2)
        parts << QStringLiteral("right");
    else if (flags & 0x4)
        parts << QStringLiteral("hcenter");
    if (flags & 0x20)
        parts << QStringLiteral("top");
    else if (flags & 0x40)
        parts << QStringLiteral("bottom");
    else if (flags & 0x80)
        parts << QStringLiteral("vcenter");
    return parts.join(QLatin1Char('|'));
}

int contentAlignmentFromName(const QString &text)
{
    int flags = 0;
    // Pieces are trimmed and lowercased, so "Left | Top" gives 0x1 | 0x20 = 0x21. Unknown pieces
    // add nothing.
    for (const QString &piece : text.split(QLatin1Char('|')))
        flags |= valueOf(contentAlignments, piece.trimmed().toLower(), 0);
    return flags;
}

QString textAlignmentName(int flags)
{
    QStringList parts;
    // Unlike contentAlignmentName, each set flag is written, in table order: 0x3 gives
    // "left|right".
    for (const NameEntry &e : textAlignments) {
        if (flags & e.value)
            parts << QLatin1String(e.name);
    }
    return parts.join(QLatin1Char('|'));
}

int textAlignmentFromName(const QString &text)
{
    // simplified() turns tabs and line breaks into spaces, which are then removed, so whitespace
    // may appear anywhere. Case is kept, so "Left" matches nothing here.
    QString compact = text.simplified();
    compact.remove(QLatin1Char(' '));
    int flags = 0;
    for (const QString &piece : compact.split(QLatin1Char('|')))
        flags |= valueOf(textAlignments, piece, 0);
    return flags;
}

QString changeMaskName(quint64 mask)
{
    QStringList parts;
    for (int bit = 0; bit < 43; ++bit) {
        // Bits without a name are left out, so they do not survive a round trip through text. Mask
        // 0x5 gives "Name | Composition".
        if ((mask & (quint64(1) << bit)) && changeMaskNames[bit])
            parts << QLatin1String(changeMaskNames[bit]);
    }
    return parts.join(QLatin1String(" | "));
}

quint64 changeMaskFromName(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    quint64 mask = 0;
    for (const QString &piece : trimmed.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Trimming removes the spaces that changeMaskName puts around the bar.
        const QString name = piece.trimmed();
        for (int bit = 0; bit < 43; ++bit) {
            // The null test must come first because the unnamed entries have no string to compare.
            if (changeMaskNames[bit] && name == QLatin1String(changeMaskNames[bit])) {
                // The shift is done in 64 bits because the table reaches bit 42, beyond a 32-bit
                // integer.
                mask |= quint64(1) << bit;
                break;
            }
        }
    }
    return mask;
}

} // namespace dc
VORLIN_END_NAMESPACE
