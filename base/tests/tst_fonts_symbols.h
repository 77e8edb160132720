#ifndef TST_FONTS_SYMBOLS_H
#define TST_FONTS_SYMBOLS_H

#include <VorlinBase/SegoeMDL2Font.h>

// Symbols whose code points the suite's widgets, styles and samples rely on: the system font's
// code point, and the compiled-in one where callers paint it by code (0: free to move).
struct KnownSymbol
{
    const char *use;
    int symbol;
    int enumerator; // the header's value for the glyph, -1 where it has no name
    int system;
    int compiled;
};

static const KnownSymbol knownSymbols[] = {
        {"first", 1, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Accept, 0xE8FB, 0xEA01},
        {"plus (add page)", 12, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Add, 0xE710, 0},
        {"add friend (log-in, new)", 13, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::AddFriend, 0xE8FA, 0xEA0D},
        {"all apps (system)", 24, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::AllApps, 0xE71D, 0xEA18},
        {"back (find previous)", 40, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Back, 0xE72B, 0xEA28},
        {"calendar", 133, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Calendar, 0xE787, 0},
        {"calendar week", 138, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::CalendarWeek, 0xE8C0, 0},
        {"arrow down", 176, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChevronDown, 0xE70D, 0},
        {"expand (collapsed)", 177, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChevronDownMed, 0xE972, 0},
        {"expand (expanded)", 186, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChevronUpMed, 0xE971, 0},
        {"navigation back", 196, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChromeBack, 0xE830, 0},
        {"close", 202, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChromeClose, 0xE8BB, 0xEADA},
        {"maximize", 206, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChromeMaximize, 0xE922, 0},
        {"minimize", 208, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChromeMinimize, 0xE921, 0},
        {"restore", 210, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::ChromeRestore, 0xE923, 0xEAE2},
        {"colour", 241, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Color, 0xE790, 0},
        {"favourite star", 402, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::FavoriteStar, 0xE734, 0},
        {"filter", 410, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Filter, 0xE71C, 0xEBB1},
        {"forward (find next)", 429, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Forward, 0xE72A, 0xEBC8},
        {"menu (shelf)", 445, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::GlobalNavigationButton, 0xE700, 0xEBD8},
        {"context help (question)", 488, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Help, 0xE897, 0xEC04},
        {"home", 506, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::HomeSolid, 0xEA8A, 0xEC17},
        {"more (overflow)", 697, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::More, 0xE712, 0xECE7},
        {"other user", 755, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::OtherUser, 0xE7EE, 0},
        {"people", 809, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::People, 0xE716, 0},
        {"dock pin", 820, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Pin, 0xE718, 0},
        {"standard pixmap custom 8", 821, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::PinFill, 0xE841, 0},
        {"dock pinned", 822, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Pinned, 0xE840, 0},
        {"standard pixmap custom 10", 823, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::PinnedFill, 0xE842, 0},
        {"tab icon", 841, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::PreviewLink, 0xE8A1, 0xED7E},
        {"search", 968, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Search, 0xE721, 0xEE04},
        {"settings", 980, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Settings, 0xE713, 0xEE12},
        {"recently used", 1090, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Stopwatch, 0xE916, 0xEE88},
        {"help (unknown)", 1170, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Unknown, 0xE9CE, 0xEEE0},
        {"video", 1206, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Video, 0xE714, 0},
        {"video chat", 1208, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::VideoChat, 0xE8AA, 0},
        {"walk", 1219, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::Walk, 0xE805, 0},
        {"world", 1255, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::World, 0xE909, 0},
        {"last", 1265, -1, 0xF61C, 0xEF3F},
};

#endif // TST_FONTS_SYMBOLS_H
