/*
 * Gives access to an icon font by symbol or by character code. A caller picks an IconSymbol,
 * code() maps it to the character of the font in use, and the drawing functions take either form.
 * The object functions draw with the font held in the private data, while the static ones need no
 * object and suit styles and icons.
 */
#ifndef VORLIN_SEGOEMDL2FONT_H
#define VORLIN_SEGOEMDL2FONT_H

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

class SegoeMDL2FontPrivate;

// Symbols of the system icon font, or of the compiled-in "micon_nb" where the
// system font is not installed. Symbols are numbered in the alphabetical order of
// the glyph names; base/tools/micon-symbols.txt holds their code points.
class VORLIN_BASE_EXPORT SegoeMDL2Font
{
public:
    // The values are row numbers of the symbol table that code() reads, so they must stay in step
    // with its order. Only some rows have a name here: Accept is 1 and the next named one, Add, is
    // 12. A number in between can still be used by casting it to IconSymbol.
    enum IconSymbol : int {
        // Has no glyph: code() returns 0 for it, and painting then does nothing.
        NoSymbol = 0,
        Accept = 1,
        Add = 12,
        AddFriend = 13,
        AlignCenter = 20,
        AlignLeft = 21,
        AlignRight = 22,
        AllApps = 24,
        Attach = 35,
        Back = 40,
        BackToWindow = 41,
        Bold = 125,
        BulletedList = 130,
        Calendar = 133,
        CalendarWeek = 138,
        Cancel = 140,
        CheckMark = 165,
        Checkbox = 166,
        ChevronDown = 176,
        ChevronDownMed = 177,
        ChevronDownSmall = 178,
        ChevronLeft = 179,
        ChevronLeftMed = 180,
        ChevronLeftSmall = 181,
        ChevronRight = 182,
        ChevronRightMed = 183,
        ChevronRightSmall = 184,
        ChevronUp = 185,
        ChevronUpMed = 186,
        ChevronUpSmall = 187,
        ChromeBack = 196,
        ChromeBackContrast = 197,
        ChromeBackContrastMirrored = 198,
        ChromeClose = 202,
        ChromeMaximize = 206,
        ChromeMinimize = 208,
        ChromeRestore = 210,
        ClearSelection = 235,
        ClosePane = 240,
        Color = 241,
        Copy = 290,
        Cut = 310,
        Delete = 330,
        DockBottom = 380,
        DockLeft = 381,
        DockRight = 382,
        Document = 385,
        Down = 390,
        Download = 392,
        Edit = 395,
        Error = 398,
        FavoriteStar = 402,
        Filter = 410,
        Flag = 412,
        Folder = 415,
        FolderOpen = 416,
        Font = 420,
        FontColor = 421,
        Forward = 429,
        FullScreen = 432,
        GlobalNavigationButton = 445,
        Help = 488,
        Home = 505,
        HomeSolid = 506,
        Info = 580,
        Italic = 590,
        Link = 640,
        Lock = 655,
        Mail = 670,
        More = 697,
        NewWindow = 730,
        OpenFile = 745,
        OpenInNewWindow = 747,
        OpenPane = 749,
        OtherUser = 755,
        Page = 790,
        Paste = 798,
        People = 809,
        Picture = 815,
        Pin = 820,
        PinFill = 821,
        Pinned = 822,
        PinnedFill = 823,
        Play = 825,
        PreviewLink = 841,
        Print = 845,
        Redo = 910,
        Refresh = 912,
        Remove = 920,
        Rename = 922,
        Save = 955,
        SaveAs = 956,
        Search = 968,
        Settings = 980,
        Share = 1015,
        Sort = 1060,
        Stop = 1080,
        Stopwatch = 1090,
        Sync = 1095,
        Tag = 1105,
        Underline = 1160,
        Undo = 1162,
        Unknown = 1170,
        Unpin = 1190,
        Up = 1195,
        Upload = 1198,
        Video = 1206,
        VideoChat = 1208,
        View = 1215,
        Walk = 1219,
        Warning = 1240,
        World = 1255,
        Zoom = 1260,
        ZoomIn = 1262,
        ZoomOut = 1263,
        LastSymbol = 1265
    };

    SegoeMDL2Font();
    // Takes the sizes and weight of the given font but not its family, which stays that of the
    // icon font.
    explicit SegoeMDL2Font(const QFont &font);
    SegoeMDL2Font(const SegoeMDL2Font &other);
    SegoeMDL2Font &operator=(const SegoeMDL2Font &other);
    ~SegoeMDL2Font();

    // The result depends on whether the system font is in use, so store the symbol and not the
    // code if it must hold on another machine.
    static unsigned short code(IconSymbol symbol);

    void paint(QPainter *painter, unsigned short code, const QRect &rect, const QColor &color);
    // Without a size argument the picture is made from this object's font; a null pixmap comes
    // back for code 0.
    QPixmap pixmap(unsigned short code, const QColor &color);
    QPixmap pixmap(IconSymbol symbol, const QColor &color);

    // Draws with a default icon font at the given size and keeps the result in the application's
    // pixmap cache. An empty size or code 0 gives a null pixmap.
    static QPixmap pixmap(unsigned short code, const QSize &size, const QColor &color);
    static QPixmap pixmap(IconSymbol symbol, const QSize &size, const QColor &color);
    static void paintSymbol(QPainter *painter, IconSymbol symbol, const QRect &rect, const QColor &color);
    // The icon holds the symbol and colour and draws when asked, so it suits any size. The default
    // colour is an invalid QColor.
    static QIcon icon(IconSymbol symbol, const QColor &color = QColor());

protected:
    // Owned by this object: each constructor allocates it, the destructor deletes it, and
    // assignment copies into it without replacing the pointer.
    SegoeMDL2FontPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(SegoeMDL2Font)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_SEGOEMDL2FONT_H
