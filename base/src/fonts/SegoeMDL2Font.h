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
// system font is not installed.
class VORLIN_BASE_EXPORT SegoeMDL2Font
{
public:
    enum IconSymbol : int {
        NoSymbol = 0,
        Accept = 1,
        Add = 12,
        AlignCenter = 20,
        AlignLeft = 21,
        AlignRight = 22,
        Attach = 40,
        Back = 95,
        BackToWindow = 98,
        Bold = 130,
        BulletedList = 150,
        Calendar = 166,
        Cancel = 180,
        CheckMark = 200,
        Checkbox = 202,
        ChevronDown = 210,
        ChevronDownMed = 211,
        ChevronDownSmall = 212,
        ChevronLeft = 213,
        ChevronLeftMed = 214,
        ChevronLeftSmall = 215,
        ChevronRight = 216,
        ChevronRightMed = 217,
        ChevronRightSmall = 218,
        ChevronUp = 219,
        ChevronUpMed = 220,
        ChevronUpSmall = 221,
        ChromeBack = 225,
        ChromeClose = 226,
        ChromeMaximize = 227,
        ChromeMinimize = 228,
        ChromeRestore = 229,
        ClearSelection = 235,
        ClosePane = 240,
        Copy = 290,
        Cut = 310,
        Delete = 330,
        DockBottom = 380,
        DockLeft = 381,
        DockRight = 382,
        Document = 385,
        Down = 390,
        Download = 392,
        Edit = 410,
        Error = 430,
        Filter = 460,
        Flag = 470,
        Folder = 480,
        FolderOpen = 482,
        Font = 484,
        FontColor = 485,
        Forward = 495,
        FullScreen = 498,
        GlobalNavigationButton = 515,
        Help = 545,
        Home = 555,
        Info = 580,
        Italic = 590,
        Link = 640,
        Lock = 655,
        Mail = 670,
        More = 697,
        NewWindow = 730,
        OpenFile = 770,
        OpenInNewWindow = 772,
        OpenPane = 774,
        Page = 790,
        Paste = 798,
        People = 805,
        Picture = 815,
        Pin = 818,
        Pinned = 820,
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
        Settings = 1010,
        Share = 1015,
        Sort = 1060,
        Stop = 1080,
        Sync = 1095,
        Tag = 1105,
        Underline = 1180,
        Undo = 1182,
        Unpin = 1190,
        Up = 1195,
        Upload = 1198,
        View = 1215,
        Warning = 1240,
        Zoom = 1260,
        ZoomIn = 1262,
        ZoomOut = 1263,
        LastSymbol = 1265
    };

    SegoeMDL2Font();
    explicit SegoeMDL2Font(const QFont &font);
    SegoeMDL2Font(const SegoeMDL2Font &other);
    SegoeMDL2Font &operator=(const SegoeMDL2Font &other);
    ~SegoeMDL2Font();

    static unsigned short code(IconSymbol symbol);

    void paint(QPainter *painter, unsigned short code, const QRect &rect, const QColor &color);
    QPixmap pixmap(unsigned short code, const QColor &color);
    QPixmap pixmap(IconSymbol symbol, const QColor &color);

    static QPixmap pixmap(unsigned short code, const QSize &size, const QColor &color);
    static QPixmap pixmap(IconSymbol symbol, const QSize &size, const QColor &color);
    static void paintSymbol(QPainter *painter, IconSymbol symbol, const QRect &rect, const QColor &color);
    static QIcon icon(IconSymbol symbol, const QColor &color = QColor());

protected:
    SegoeMDL2FontPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(SegoeMDL2Font)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_SEGOEMDL2FONT_H
