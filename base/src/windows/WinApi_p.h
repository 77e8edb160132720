/*
 * Declares Win32-shaped types, constants and functions whose state sits in one WinStandIn object,
 * so window frame code can run and be checked without a real desktop. A test sets fields there
 * (DPI, margins, failure switches), runs the frame code, then reads the window states and the log
 * of WinCall entries. USER32 and GDI32 functions are declared for direct calls, while composition,
 * theme and some DPI functions are reached through pointers in WinEntryPoints. Those pointers
 * start out null, so the table must be filled first, and a null entry mimics a system that lacks
 * the function.
 */
#ifndef VORLIN_WINAPI_P_H
#define VORLIN_WINAPI_P_H

// Our own small stand-in for the desktop APIs that the window frame code is
// written against. On this platform the calls act on in-memory state (windows,
// attributes, registry values, system metrics) that tests can read and set.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QMargins>
#include <QtCore/QPair>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <VorlinGlobal/VorlinGlobal.h>

#include "windows/WindowsHelpers.h"

// A forward declaration is enough because handleOf() takes just a pointer; the macros put the
// class in Qt's own namespace when Qt is built with one.
QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

typedef WinHandle_ *HGDIOBJ;
// These handle names are aliases of one pointer type, so the compiler accepts an HMENU where an
// HRGN is expected, and overloads cannot tell them apart.
typedef WinHandle_ *HRGN;
typedef WinHandle_ *HMENU;
typedef WinHandle_ *HDWP;
typedef WinHandle_ *HMODULE;
typedef WinHandle_ *HCURSOR;
typedef WinHandle_ *HBRUSH;
typedef WinHandle_ *HTHEME;
typedef WinHandle_ *HANDLE;
typedef int BOOL;
typedef unsigned int UINT;
// Fixed 32-bit types keep flag arithmetic and the sign of HRESULT the same on 64-bit platforms
// where long is wider.
typedef quint32 DWORD;
typedef qint32 LONG;
typedef qint32 HRESULT;
// Message parameters are pointer-sized because some messages carry an address in them.
typedef quintptr WPARAM;
typedef qintptr LPARAM;
typedef qintptr LRESULT;
typedef qintptr LONG_PTR;
typedef quint8 BYTE;
typedef quint16 WORD;
typedef unsigned long COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Right and bottom are exclusive, so width is right - left. QRect::right() is one less: QRect(0,
// 0, 138, 30) matches right = 138 here but returns 137 there.
struct RECT
{
    LONG left = 0, top = 0, right = 0, bottom = 0;
};
struct POINT
{
    LONG x = 0, y = 0;
};
struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
// The order is left, right, top, bottom, unlike QMargins with left, top, right, bottom.
// QMargins(8, 31, 8, 8) therefore becomes {8, 8, 31, 8}; copy by field name, not by position.
struct MARGINS
{
    int cxLeftWidth = 0, cxRightWidth = 0, cyTopHeight = 0, cyBottomHeight = 0;
};
struct WINDOWPOS
{
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0, y = 0, cx = 0, cy = 0;
    UINT flags = 0;
};
struct BLENDFUNCTION
{
    BYTE BlendOp = 0, BlendFlags = 0, SourceConstantAlpha = 0, AlphaFormat = 0;
};
struct ACCENT_POLICY
{
    DWORD AccentState = 0, AccentFlags = 0, GradientColor = 0, AnimationId = 0;
};
// Untyped envelope: Attrib says what pvData points to and cbData gives its size in bytes. With
// WCA_ACCENT_POLICY the payload is an ACCENT_POLICY, four DWORDs or 16 bytes.
struct WINDOWCOMPOSITIONATTRIBDATA
{
    DWORD Attrib = 0;
    void *pvData = nullptr;
    size_t cbData = 0;
};
struct LOGFONTW
{
    LONG lfHeight = 0, lfWidth = 0, lfEscapement = 0, lfOrientation = 0, lfWeight = 0;
    BYTE lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0;
    // Room for 31 characters plus the terminating null.
    wchar_t lfFaceName[32] = {};
};
struct TRACKMOUSEEVENT
{
    // Win32 structures of this kind carry their own size; filling it in here spares callers from
    // setting it.
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};
struct BITMAPINFOHEADER
{
    DWORD biSize = 40;
    // In a DIB header a positive biHeight means bottom-up rows and a negative one top-down rows,
    // which is the order QImage uses.
    LONG biWidth = 0, biHeight = 0;
    WORD biPlanes = 1, biBitCount = 32;
    DWORD biCompression = 0, biSizeImage = 0;
    LONG biXPelsPerMeter = 0, biYPelsPerMeter = 0;
    DWORD biClrUsed = 0, biClrImportant = 0;
};
struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    // Holds the red, green and blue masks that go with BI_BITFIELDS.
    DWORD bmiColors[3] = {};
};
struct BITMAP
{
    LONG bmType = 0, bmWidth = 0, bmHeight = 0, bmWidthBytes = 0;
    WORD bmPlanes = 1, bmBitsPixel = 32;
    void *bmBits = nullptr;
};

// Packs two signed coordinates into 16 bits each. For lo = -5 and hi = 10, WORD(-5) is 0xFFFB and
// the result is 0x000AFFFB. Without the WORD cast the sign bits of lo would overwrite hi.
inline LPARAM MAKELPARAM(int lo, int hi)
{
    return LPARAM(DWORD((WORD(lo)) | (DWORD(WORD(hi)) << 16)));
}
// The cast to short restores the sign, which matters on monitors left of or above the primary one:
// 0xFFFB becomes -5, not 65531. Coordinates outside -32768..32767 do not survive the round trip.
inline int GET_X_LPARAM(LPARAM lp)
{
    return int(short(WORD(DWORD(lp) & 0xFFFF)));
}
inline int GET_Y_LPARAM(LPARAM lp)
{
    return int(short(WORD((DWORD(lp) >> 16) & 0xFFFF)));
}
// Failure is a negative value, so positive codes such as 1 count as success too; comparing with 0
// would reject them.
inline bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}

// Window messages.
constexpr UINT WM_MOVE = 3, WM_PAINT = 15, WM_SETTEXT = 12, WM_CLOSE = 16, WM_ERASEBKGND = 20, WM_SHOWWINDOW = 24,
               WM_SETTINGCHANGE = 26, WM_SETCURSOR = 32, WM_MOUSEACTIVATE = 33, WM_WINDOWPOSCHANGING = 70,
               WM_WINDOWPOSCHANGED = 71, WM_GETICON = 127, WM_STYLECHANGING = 124, WM_STYLECHANGED = 125,
               WM_NCCREATE = 129, WM_NCDESTROY = 130, WM_NCCALCSIZE = 131, WM_NCHITTEST = 132, WM_NCPAINT = 133,
               WM_NCACTIVATE = 134, WM_NCMOUSEMOVE = 160, WM_NCLBUTTONDOWN = 161, WM_SYSKEYDOWN = 260,
               WM_SYSCOMMAND = 274, WM_LBUTTONDOWN = 513, WM_LBUTTONDBLCLK = 515, WM_MOVING = 534,
               WM_NCMOUSELEAVE = 674, WM_DPICHANGED = 736, WM_THEMECHANGED = 794, WM_DWMCOLORIZATIONCOLORCHANGED = 800,
               WM_POPUPSYSTEMMENU = 0x313;

// Hit codes.
constexpr int HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTSYSMENU = 3, HTMINBUTTON = 8, HTMAXBUTTON = 9, HTLEFT = 10,
              HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15, HTBOTTOMLEFT = 16,
              HTBOTTOMRIGHT = 17, HTCLOSE = 20, HTHELP = 21;

// System commands.
constexpr int SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_CLOSE = 0xF060,
              SC_RESTORE = 0xF120;
// Each value is the matching border hit code minus 9: HTLEFT 10 gives 1 and HTBOTTOMRIGHT 17 gives
// 8. Adding one to SC_SIZE names the edge to drag, for example 0xF002 for the right edge. Keep
// both lists in step.
constexpr int WMSZ_LEFT = 1, WMSZ_RIGHT = 2, WMSZ_TOP = 3, WMSZ_TOPLEFT = 4, WMSZ_TOPRIGHT = 5, WMSZ_BOTTOM = 6,
              WMSZ_BOTTOMLEFT = 7, WMSZ_BOTTOMRIGHT = 8;

// Window styles.
constexpr LONG WS_POPUP = LONG(0x80000000u), WS_VISIBLE = 0x10000000, WS_MINIMIZE = 0x20000000,
               WS_MAXIMIZE = 0x01000000, WS_CLIPSIBLINGS = 0x04000000, WS_CLIPCHILDREN = 0x02000000,
               WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000, WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD WS_EX_WINDOWEDGE = 0x100, WS_EX_TOOLWINDOW = 0x80, WS_EX_LAYERED = 0x80000,
                WS_EX_NOACTIVATE = 0x08000000;
constexpr int GWL_STYLE = -16, GWL_EXSTYLE = -20;

// The SWP_NO... flags switch parts off: with SWP_NOSIZE the cx and cy arguments are ignored, with
// SWP_NOMOVE x and y.
constexpr UINT SWP_NOSIZE = 0x1, SWP_NOMOVE = 0x2, SWP_NOZORDER = 0x4, SWP_NOACTIVATE = 0x10, SWP_FRAMECHANGED = 0x20,
               SWP_SHOWWINDOW = 0x40, SWP_HIDEWINDOW = 0x80, SWP_NOOWNERZORDER = 0x200;
constexpr UINT RDW_INVALIDATE = 0x1, RDW_FRAME = 0x400, RDW_NOFRAME = 0x800, RDW_UPDATENOW = 0x100;
constexpr DWORD TME_LEAVE = 0x2, TME_NONCLIENT = 0x10, TME_CANCEL = 0x80000000u, HOVER_DEFAULT = 0xFFFFFFFFu;
constexpr DWORD DCX_WINDOW = 0x1, DCX_INTERSECTRGN = 0x80, DCX_USESTYLE = 0x10000;
constexpr int SM_CXFRAME = 32, SM_CYFRAME = 33;
constexpr UINT SPI_GETDESKWALLPAPER = 0x73, SPI_SETDESKWALLPAPER = 20, SPI_GETNONCLIENTMETRICS = 0x29;
constexpr int VK_SPACE = 32, VK_LMENU = 0xA4, VK_RMENU = 0xA5;
constexpr int MA_NOACTIVATE = 3;
constexpr int IDC_ARROW = 32512, IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645;
constexpr int COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3, COLOR_BTNFACE = 15;
// MF_ENABLED is 0, so it cannot be tested with &; an enabled item is one without the grayed bits.
// MFS_GRAYED (3) contains the MF_GRAYED bit (1).
constexpr UINT MF_ENABLED = 0, MF_GRAYED = 1, MFS_DEFAULT = 0x1000, MFS_GRAYED = 3;
constexpr UINT TPM_RETURNCMD = 0x100, TPM_NONOTIFY = 0x80;
constexpr DWORD BI_RGB = 0, BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr int BITSPIXEL = 12;
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int RGN_OR = 2;
constexpr int ICON_SMALL = 0;
constexpr int TMT_CAPTIONFONT = 801;

// Desktop composition attributes.
constexpr DWORD DWMWA_TRANSITIONS_FORCEDISABLED = 3, DWMWA_ALLOW_NCPAINT = 4, DWMWA_CAPTION_BUTTON_BOUNDS = 5,
                DWMWA_USE_IMMERSIVE_DARK_MODE_OLD = 19, DWMWA_USE_IMMERSIVE_DARK_MODE = 20, DWMWA_BORDER_COLOR = 34,
                DWMWA_SYSTEMBACKDROP_TYPE = 38, DWMWA_MICA_EFFECT = 1029;
// Special values rather than colors: a COLORREF keeps its top byte zero, so neither can collide
// with a real one.
constexpr DWORD DWMWA_COLOR_DEFAULT = 0xFFFFFFFFu, DWMWA_COLOR_NONE = 0xFFFFFFFEu;
constexpr DWORD WCA_ACCENT_POLICY = 19;

// One recorded call of the stand-in, for tests.
struct WinCall
{
    QByteArray name;
    HWND hwnd = nullptr;
    // Arguments are widened to one integer type so that calls with different signatures fit the
    // same log.
    QList<qint64> args;
    QRect rect;
};

// The defaults describe an existing, visible, overlapped window. Visibility is held twice, as the
// WS_VISIBLE bit in style and as the visible flag, so a test that sets up a hidden window should
// change both.
struct WinWindowState
{
    QRect rect; // native screen pixels, right and bottom exclusive
    LONG style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    LONG exStyle = 0;
    HWND owner = nullptr;
    QString className;
    // Raw bytes keyed by attribute number, since attributes differ in size. A missing key tells
    // "not set" apart from "set to zero".
    QHash<DWORD, QByteArray> dwmAttributes;
    MARGINS extendedFrame;
    // Needed because all-zero margins are a valid request and would otherwise look like no
    // request.
    bool extendedFrameSet = false;
    bool created = true;
    bool visible = true;
};

// The process-wide stand-in state. Tests reach it through WinStandIn::instance().
class VORLIN_BASE_EXPORT WinStandIn
{
public:
    static WinStandIn &instance();
    void reset();

    // Windows: a handle is the native id Qt gives the widget; state is made on demand.
    WinWindowState &window(HWND hwnd);
    // Looks without inserting, whereas window() makes an entry for an unknown handle; use this one
    // to ask whether the window has state.
    bool hasWindow(HWND hwnd) const { return windows.contains(hwnd); }
    static HWND handleOf(const QWidget *widget);

    // QHash does not promise that references survive an insertion, so do not hold a WinWindowState
    // reference across a call that may add another window.
    QHash<HWND, WinWindowState> windows;
    QList<WinCall> calls;
    HWND activeWindow = nullptr;
    HWND foregroundWindow = nullptr;
    QPoint cursorPos;
    // As in Win32, a set high bit means the key is down, so a held key is a negative short.
    QHash<int, short> keyState;
    QHash<int, int> systemMetrics;
    // For a client area at (100, 100) of 800 x 600, these margins give a window at (92, 69) of 816
    // x 639.
    QMargins frameMargins = QMargins(8, 31, 8, 8); // AdjustWindowRectEx of an overlapped window at 96 DPI
    bool adjustWindowRectFails = false;
    DWORD lastError = 0;
    int systemDpi = 0; // 0: the DPI that the scale factor of the primary screen (or of the window) stands for
    QHash<HWND, int> windowDpi;
    bool trackMouseEventFails = false;
    bool compositionEnabled = true;
    // Separate from compositionEnabled so that a test can make the query itself fail, with a
    // negative value, instead of answering "off".
    HRESULT compositionQueryResult = 0;
    int compositionQueries = 0;
    // Laid out as 0xAARRGGBB: alpha 0xC4, red 0x00, green 0x78, blue 0xD7. A COLORREF has red in
    // the lowest byte, so the two need a channel swap between them.
    quint32 colorizationColor = 0xC40078D7;
    quint32 colorizationParameterColor = 0xC40078D7;
    QRect captionButtonBounds = QRect(0, 0, 138, 30);
    LRESULT dwmHitResult = HTNOWHERE;
    int popupMenuCommand = 0;
    int screenDepth = 32;
    bool screenDcAvailable = true;
    bool dibCreationFails = false;
    QString wallpaperPath;
    QHash<int, COLORREF> sysColors;
    QVariantHash registry; // "HKEY_CURRENT_USER\\...\\Group/Key" -> value
    QHash<QString, bool> missingEntryPoints;
    bool classRegistered = false;
    bool registerClassFails = false;
    // With 2, two creations succeed and the next fails; with 0 the first one fails. This reaches
    // the cleanup paths after a partial success.
    int createWindowFailsAfter = -1; // native window creations left before they fail; -1: never
    quintptr nextHandle = 0x10000;

    // Adds before returning, so the first handle from the initial value is 0x10010. The result is
    // an identifier and must not be dereferenced. The counter is not atomic.
    HANDLE newHandle() { return reinterpret_cast<HANDLE>(nextHandle += 0x10); }
    void record(const char *name, HWND hwnd, QList<qint64> args = QList<qint64>(), const QRect &rect = QRect());
    // Returns a separate list, so calls recorded later do not appear in it.
    QList<WinCall> callsNamed(const QByteArray &name) const;

    // GDI objects.
    struct Bitmap
    {
        QImage image;
    };
    struct Dc
    {
        HBITMAP selected = nullptr;
        HWND window = nullptr;
    };
    QHash<HANDLE, Bitmap> bitmaps;
    QHash<HANDLE, Dc> dcs;
    QHash<HANDLE, QRegion> regions;
    QHash<HANDLE, QList<QPair<int, UINT>>> menus;
    int liveDcs = 0;
};

// USER32
BOOL GetWindowRect(HWND hwnd, RECT *rect);
LONG GetWindowLongW(HWND hwnd, int index);
LONG SetWindowLongW(HWND hwnd, int index, LONG value);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetDesktopWindow();
BOOL GetCursorPos(POINT *pt);
short GetKeyState(int key);
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL RedrawWindow(HWND hwnd, const RECT *rect, HRGN rgn, UINT flags);
BOOL ReleaseCapture();
int GetSystemMetrics(int index);
// The rectangle goes in as the client area and comes out as the whole window, so keep a copy if
// the client area is still needed.
BOOL AdjustWindowRectEx(RECT *rect, DWORD style, BOOL menu, DWORD exStyle);
DWORD GetLastError();
BOOL TrackMouseEvent(TRACKMOUSEEVENT *tme);
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
BOOL SetMenuItemState(HMENU menu, UINT item, UINT state); // SetMenuItemInfoW with MIIM_STATE
int TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hwnd, void *params);
BOOL SystemParametersInfoW(UINT action, UINT param, void *data, UINT winIni);
COLORREF GetSysColor(int index);
HCURSOR LoadCursorW(HMODULE module, int id);
HCURSOR SetCursor(HCURSOR cursor);
HMODULE GetModuleHandleW(const wchar_t *name);
BOOL GetClassInfoW(HMODULE module, const wchar_t *className);
BOOL RegisterClassW(const wchar_t *className);
HWND CreateWindowExW(DWORD exStyle, const wchar_t *className, HWND parent);
BOOL DestroyWindow(HWND hwnd);
HDWP BeginDeferWindowPos(int count);
// Following Win32, continue with the handle returned here, not the one passed in; null means the
// batch failed.
HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL EndDeferWindowPos(HDWP batch);
BOOL UpdateLayeredWindow(HWND hwnd, const QSize &size, HDC source, const BLENDFUNCTION &blend);
BOOL ClientToScreen(HWND hwnd, POINT *pt);
HANDLE GetCurrentProcess();

// GDI32
HDC GetDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN rgn, DWORD flags);
// Pairs with GetDC and GetDCEx, while DeleteDC pairs with CreateCompatibleDC.
int ReleaseDC(HWND hwnd, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Returns the previously selected object, which Win32 code puts back before it deletes the bitmap
// or the DC.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
// The address stored in bits belongs to the bitmap, so it must not be freed separately or used
// after DeleteObject.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO *info, UINT usage, void **bits, HANDLE section, DWORD offset);
int GetObjectW(HGDIOBJ object, int size, void *out);
int GetDeviceCaps(HDC dc, int index);
BOOL GdiFlush();
BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int sx, int sy, DWORD rop);
int FillRectBlack(HDC dc, const RECT &rect); // FillRect with the stock BLACK_BRUSH
HRGN CreateRectRgn(int x1, int y1, int x2, int y2);
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);

// Optional entry points, resolved by name once per process (see vln_initializeDrawingResources).
struct WinEntryPoints
{
    // Resolving yields a void pointer that is cast to these types, so the compiler cannot catch a
    // signature that differs from the implementation. Test a pointer for null before calling it.
    BOOL (*SetWindowCompositionAttribute)(HWND, WINDOWCOMPOSITIONATTRIBDATA *) = nullptr;
    BOOL (*AdjustWindowRectExForDpi)(RECT *, DWORD, BOOL, DWORD, UINT) = nullptr;
    UINT (*GetDpiForWindow)(HWND) = nullptr;
    UINT (*GetDpiForSystem)() = nullptr;
    UINT (*GetSystemDpiForProcess)(HANDLE) = nullptr;
    HRESULT (*DwmIsCompositionEnabled)(BOOL *) = nullptr;
    HRESULT (*DwmGetWindowAttribute)(HWND, DWORD, void *, DWORD) = nullptr;
    HRESULT (*DwmSetWindowAttribute)(HWND, DWORD, const void *, DWORD) = nullptr;
    // The return value says whether the message was handled; the answer itself, such as a hit
    // code, comes through the last parameter and counts just when it was.
    BOOL (*DwmDefWindowProc)(HWND, UINT, WPARAM, LPARAM, LRESULT *) = nullptr;
    HRESULT (*DwmExtendFrameIntoClientArea)(HWND, const MARGINS *) = nullptr;
    HRESULT (*DwmGetColorizationColor)(DWORD *, BOOL *) = nullptr;
    HRESULT (*DwmGetColorizationParameters)(DWORD *) = nullptr; // the export with ordinal 127
    BOOL (*IsAppThemed)() = nullptr;
    HTHEME (*OpenThemeData)(HWND, const wchar_t *) = nullptr;
    // Closes what OpenThemeData returned; the two belong together on each path, including early
    // returns.
    HRESULT (*CloseThemeData)(HTHEME) = nullptr;
    HRESULT (*GetThemeSysFont)(HTHEME, int, LOGFONTW *) = nullptr;
    HRESULT (*SetWindowTheme)(HWND, const wchar_t *, const wchar_t *) = nullptr;
};

// The process-wide table (filled by vln_initializeDrawingResources); tests may null entries.
VORLIN_BASE_EXPORT WinEntryPoints &vln_entryPoints();
// What QLibrary::resolve finds on this platform: the stand-in implementation of the name,
// or null when WinStandIn::missingEntryPoints names it.
VORLIN_BASE_EXPORT void *vln_standInResolve(const char *library, const char *name);

VORLIN_END_NAMESPACE

#endif // VORLIN_WINAPI_P_H
