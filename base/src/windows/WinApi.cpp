/*
 * Simulates a set of Win32 window, menu, GDI and DWM calls in memory. All functions share one
 * WinStandIn object, which holds the window records, device contexts, bitmaps and regions, the
 * switches that make calls fail, and a log of calls. A typical function checks its arguments,
 * updates the matching record, appends to the log and returns a result in Win32 style. Functions
 * of optional libraries are static and are reached by name through vln_standInResolve(). Window
 * records appear on first use, seeded from the Qt widget with that handle if there is one.
 */
#include "windows/WinApi_p.h"

#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

WinStandIn &WinStandIn::instance()
{
    // Built on the first call and shared from then on. The functions here use it without locking,
    // so they belong on one thread.
    static WinStandIn state;
    return state;
}

// Replaces the whole state by a fresh one: records, log, presets and failure switches all go. The
// counter is saved first because the assignment overwrites it, and a reused number could make an
// old handle point to a new object.
void WinStandIn::reset()
{
    const quintptr handle = nextHandle;
    *this = WinStandIn();
    nextHandle = handle; // handles stay unique across resets
}

HWND WinStandIn::handleOf(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    // effectiveWinId() doesn't create a native window. A child without its own handle yields that
    // of its nearest native ancestor, and 0, turned into null here, means that there is none yet.
    const WId id = widget->effectiveWinId();
    return id ? reinterpret_cast<HWND>(id) : nullptr;
}

// Finds the record of a handle and adds one if it is unknown. The widget's geometry, without the
// window frame, and its state are copied only at that moment, so later changes to the widget don't
// show up here. Treat the returned reference as short-lived, because a lookup of another window
// may insert into the same container.
WinWindowState &WinStandIn::window(HWND hwnd)
{
    auto it = windows.find(hwnd);
    if (it != windows.end())
        return *it;
    WinWindowState state;
    if (QWidget *w = QWidget::find(reinterpret_cast<WId>(hwnd))) {
        state.rect = w->geometry();
        state.visible = w->isVisible();
        state.style = WS_OVERLAPPEDWINDOW | (state.visible ? WS_VISIBLE : 0);
        if (w->isMaximized())
            state.style |= WS_MAXIMIZE;
        if (w->isMinimized())
            state.style |= WS_MINIMIZE;
    }
    return *windows.insert(hwnd, state);
}

// Appends one entry to the log, in call order. The meaning and order of args depend on the
// function that records.
void WinStandIn::record(const char *name, HWND hwnd, QList<qint64> args, const QRect &rect)
{
    WinCall call;
    call.name = name;
    call.hwnd = hwnd;
    call.args = std::move(args);
    call.rect = rect;
    calls.append(call);
}

QList<WinCall> WinStandIn::callsNamed(const QByteArray &name) const
{
    QList<WinCall> result;
    for (const WinCall &c : calls)
        if (c.name == name)
            result.append(c);
    return result;
}

static WinStandIn &S()
{
    return WinStandIn::instance();
}

// Right and bottom lie one past the last pixel, unlike QRect::right(), so they are computed from
// width and height. QRect(10, 20, 100, 50) becomes 10, 20, 110, 70.
static RECT toRECT(const QRect &r)
{
    RECT rc;
    rc.left = r.x();
    rc.top = r.y();
    rc.right = r.x() + r.width();
    rc.bottom = r.y() + r.height();
    return rc;
}

BOOL GetWindowRect(HWND hwnd, RECT *rect)
{
    if (!hwnd || !rect)
        return FALSE;
    *rect = toRECT(S().window(hwnd).rect);
    return TRUE;
}

LONG GetWindowLongW(HWND hwnd, int index)
{
    if (!hwnd)
        return 0;
    WinWindowState &w = S().window(hwnd);
    // Only the style and the extended style are kept; any other index reads as 0.
    return index == GWL_STYLE ? w.style : index == GWL_EXSTYLE ? LONG(w.exStyle) : 0;
}

// Returns the previous value, as callers that restore a style rely on. The style bits and the
// separate visible flag are independent: setting WS_VISIBLE here doesn't change what
// IsWindowVisible() answers.
LONG SetWindowLongW(HWND hwnd, int index, LONG value)
{
    if (!hwnd)
        return 0;
    WinWindowState &w = S().window(hwnd);
    LONG old = 0;
    if (index == GWL_STYLE) {
        old = w.style;
        w.style = value;
    } else if (index == GWL_EXSTYLE) {
        old = w.exStyle;
        w.exStyle = value;
    }
    S().record("SetWindowLongW", hwnd, {index, value});
    return old;
}

// Applies the parts that the flags don't exclude. For a window of 300 by 200, a call with
// SWP_NOSIZE, position 50, 60 and size 0, 0 leaves the rectangle at 50, 60, 300, 200.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!hwnd)
        return FALSE;
    WinWindowState &w = S().window(hwnd);
    if (!(flags & SWP_NOMOVE))
        w.rect.moveTo(x, y);
    if (!(flags & SWP_NOSIZE))
        w.rect.setSize(QSize(cx, cy));
    if (flags & SWP_SHOWWINDOW)
        w.visible = true;
    // Tested after SWP_SHOWWINDOW, so hiding wins if both flags are given.
    if (flags & SWP_HIDEWINDOW)
        w.visible = false;
    // The log gets the coordinates as passed, including those that the flags told the function to
    // ignore.
    S().record("SetWindowPos", hwnd, {qint64(quintptr(insertAfter)), qint64(flags)}, QRect(x, y, cx, cy));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint)
{
    if (!hwnd)
        return FALSE;
    S().window(hwnd).rect = QRect(x, y, cx, cy);
    S().record("MoveWindow", hwnd, {repaint}, QRect(x, y, cx, cy));
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    // The lookup adds a record for an unknown handle, so the answer is then that record's initial
    // value.
    return hwnd && S().window(hwnd).created;
}
BOOL IsWindowVisible(HWND hwnd)
{
    return hwnd && S().window(hwnd).visible;
}
BOOL IsZoomed(HWND hwnd)
{
    // Reads the style bit, so it follows SetWindowLongW() and not the widget's current state. The
    // && turns the masked bit into plain 0 or 1.
    return hwnd && (S().window(hwnd).style & WS_MAXIMIZE);
}
HWND GetActiveWindow()
{
    return S().activeWindow;
}
HWND GetForegroundWindow()
{
    return S().foregroundWindow;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    // Changes only the foreground window; the active window is a separate value.
    S().foregroundWindow = hwnd;
    S().record("SetForegroundWindow", hwnd);
    return TRUE;
}

HWND GetDesktopWindow()
{
    // A fixed value that doesn't come from the handle counter.
    return reinterpret_cast<HWND>(quintptr(0x10));
}

BOOL GetCursorPos(POINT *pt)
{
    if (!pt)
        return FALSE;
    pt->x = S().cursorPos.x();
    pt->y = S().cursorPos.y();
    return TRUE;
}

short GetKeyState(int key)
{
    // A key without an entry reads as 0, which means neither pressed nor toggled.
    return S().keyState.value(key, 0);
}

// Only logs the message. No window procedure runs, and the result is 0 whatever the message.
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    S().record("SendMessageW", hwnd, {qint64(msg), qint64(wParam), qint64(lParam)});
    return 0;
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    S().record("DefWindowProcW", hwnd, {qint64(msg), qint64(wParam), qint64(lParam)});
    return 0;
}

BOOL RedrawWindow(HWND hwnd, const RECT *, HRGN rgn, UINT flags)
{
    // An unknown or null region yields an empty one, so the log then holds an empty rectangle. The
    // RECT argument is not used.
    const QRegion region = S().regions.value(rgn);
    S().record("RedrawWindow", hwnd, {qint64(flags)}, region.boundingRect());
    return TRUE;
}

BOOL ReleaseCapture()
{
    S().record("ReleaseCapture", nullptr);
    return TRUE;
}

int GetSystemMetrics(int index)
{
    // Tests for the key instead of the value, so that a preset of 0 can override the built-in 4
    // for the frame metrics.
    if (S().systemMetrics.contains(index))
        return S().systemMetrics.value(index);
    switch (index) {
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    default:
        return 0;
    }
}

// Grows the rectangle by the preset frame margins and ignores the styles. Margins of 8, 31, 8, 8
// turn 0, 0, 100, 100 into -8, -31, 108, 108. On failure the rectangle stays as it was.
BOOL AdjustWindowRectEx(RECT *rect, DWORD, BOOL, DWORD)
{
    if (!rect)
        return FALSE;
    if (S().adjustWindowRectFails)
        return FALSE;
    const QMargins m = S().frameMargins;
    rect->left -= m.left();
    rect->top -= m.top();
    rect->right += m.right();
    rect->bottom += m.bottom();
    return TRUE;
}

DWORD GetLastError()
{
    // None of the functions here sets this value, so a failed call doesn't change it; it has to be
    // preset.
    return S().lastError;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT *tme)
{
    if (!tme)
        return FALSE;
    // Logged before the failure switch is looked at, so a failing request shows up as well.
    S().record("TrackMouseEvent", tme->hwndTrack, {qint64(tme->dwFlags), qint64(tme->dwHoverTime)});
    return S().trackMouseEventFails ? FALSE : TRUE;
}

HMENU GetSystemMenu(HWND hwnd, BOOL)
{
    if (!hwnd)
        return nullptr;
    // Derives the menu handle from the window handle, so repeated calls for one window give the
    // same menu without a stored mapping: 0x100 gives 0x101.
    HMENU menu = reinterpret_cast<HMENU>(quintptr(hwnd) ^ 0x1);
    // The bare index expression is there for its side effect: it creates an empty entry list if
    // the menu has none.
    S().menus[menu];
    return menu;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    // Entries are appended and not replaced, so the list is a history, and the last entry for an
    // item is the newest.
    S().menus[menu].append(qMakePair(int(item), flags));
    return TRUE;
}

BOOL SetMenuItemState(HMENU menu, UINT item, UINT state)
{
    // Shares the list with EnableMenuItem(). The added bit tells the two kinds of entry apart:
    // state 3 is stored as 0x10003.
    S().menus[menu].append(qMakePair(int(item), state | 0x10000u));
    return TRUE;
}

int TrackPopupMenuEx(HMENU, UINT flags, int x, int y, HWND hwnd, void *)
{
    S().record("TrackPopupMenuEx", hwnd, {qint64(flags), x, y});
    // No menu opens and nothing waits; the preset command comes back at once, as if it had been
    // chosen.
    return S().popupMenuCommand;
}

BOOL SystemParametersInfoW(UINT action, UINT param, void *data, UINT)
{
    if (action == SPI_GETDESKWALLPAPER) {
        if (S().wallpaperPath.isEmpty() || !data)
            return FALSE;
        const std::wstring text = S().wallpaperPath.toStdWString();
        // The caller's count includes the terminator, so one character less is copied. With room
        // for 10 and a path of 20 characters, 9 are copied and the terminator goes to index 9.
        const size_t n = qMin<size_t>(text.size(), param ? param - 1 : 0);
        std::memcpy(data, text.data(), n * sizeof(wchar_t));
        static_cast<wchar_t *>(data)[n] = 0;
        return TRUE;
    }
    return FALSE;
}

COLORREF GetSysColor(int index)
{
    // Colours that were not preset are a grey with all three channels equal, so the channel order
    // makes no difference.
    return S().sysColors.value(index, 0x00C8C8C8);
}

HCURSOR LoadCursorW(HMODULE, int id)
{
    // The resource id itself serves as the handle, so the entry logged by SetCursor() shows which
    // cursor was chosen.
    return reinterpret_cast<HCURSOR>(quintptr(id));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    S().record("SetCursor", nullptr, {qint64(quintptr(cursor))});
    return nullptr;
}

HMODULE GetModuleHandleW(const wchar_t *)
{
    return reinterpret_cast<HMODULE>(quintptr(0x400000));
}

BOOL GetClassInfoW(HMODULE, const wchar_t *)
{
    // One flag stands for all classes: the name is ignored, and one successful RegisterClassW()
    // makes every later query succeed.
    return S().classRegistered;
}

BOOL RegisterClassW(const wchar_t *)
{
    if (S().registerClassFails)
        return FALSE;
    S().classRegistered = true;
    return TRUE;
}

// The failure switch is a countdown: 0 fails, a positive value is used up by one per window, and a
// negative value never fails. A preset of 2 lets two windows succeed and the third fail, and it
// stays at 0 from then on.
HWND CreateWindowExW(DWORD exStyle, const wchar_t *className, HWND parent)
{
    if (S().createWindowFailsAfter == 0)
        return nullptr;
    if (S().createWindowFailsAfter > 0)
        --S().createWindowFailsAfter;
    HWND hwnd = S().newHandle();
    WinWindowState state;
    state.style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    state.exStyle = LONG(exStyle);
    state.owner = parent;
    // New windows start hidden; SetWindowPos() with SWP_SHOWWINDOW makes them visible.
    state.visible = false;
    state.className = QString::fromWCharArray(className);
    S().windows.insert(hwnd, state);
    S().record("CreateWindowExW", hwnd, {qint64(exStyle), qint64(quintptr(parent))});
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    // Logged in any case, while the result is true only if a record existed.
    S().record("DestroyWindow", hwnd);
    return S().windows.remove(hwnd) > 0;
}

HDWP BeginDeferWindowPos(int)
{
    // The batch handle is only a non-null token and collects nothing.
    return S().newHandle();
}

HDWP DeferWindowPos(HDWP batch, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!batch)
        return nullptr;
    // Moves the window at once instead of waiting for the end of the batch.
    SetWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
    S().calls.last().name = "DeferWindowPos";
    return batch;
}

BOOL EndDeferWindowPos(HDWP batch)
{
    // Nothing is left to apply, since DeferWindowPos() has already moved the windows; only a null
    // batch, as a failed step returns it, counts as failure.
    return batch != nullptr;
}

BOOL UpdateLayeredWindow(HWND hwnd, const QSize &size, HDC, const BLENDFUNCTION &blend)
{
    // Only size and blend values are logged; the pixels of the device context are not read.
    S().record("UpdateLayeredWindow", hwnd, {blend.SourceConstantAlpha, blend.AlphaFormat}, QRect(QPoint(), size));
    return TRUE;
}

// Takes the window's top left corner as the client origin, without adding the frame margins. With
// the window at 100, 50 the point 5, 5 becomes 105, 55.
BOOL ClientToScreen(HWND hwnd, POINT *pt)
{
    if (!hwnd || !pt)
        return FALSE;
    const QRect r = S().window(hwnd).rect;
    pt->x += r.x();
    pt->y += r.y();
    return TRUE;
}

HANDLE GetCurrentProcess()
{
    return reinterpret_cast<HANDLE>(quintptr(-1));
}

// A null window asks for the screen's context, which can be switched off. Each context raises
// liveDcs, and ReleaseDC() or DeleteDC() lowers it, so a value above zero means that some are
// still held.
HDC GetDC(HWND hwnd)
{
    if (!hwnd && !S().screenDcAvailable)
        return nullptr;
    HDC dc = S().newHandle();
    WinStandIn::Dc d;
    d.window = hwnd;
    S().dcs.insert(dc, d);
    ++S().liveDcs;
    return dc;
}

HDC GetDCEx(HWND hwnd, HRGN rgn, DWORD flags)
{
    // Region and flags are only logged; they don't clip the context that GetDC() creates.
    S().record("GetDCEx", hwnd, {qint64(quintptr(rgn)), qint64(flags)});
    return GetDC(hwnd);
}

int ReleaseDC(HWND, HDC dc)
{
    // The counter drops only for a handle that was still known, so releasing twice doesn't count
    // twice. The result is 1 in both cases.
    if (S().dcs.remove(dc))
        --S().liveDcs;
    return 1;
}

HDC CreateCompatibleDC(HDC)
{
    HDC dc = S().newHandle();
    S().dcs.insert(dc, WinStandIn::Dc());
    ++S().liveDcs;
    return dc;
}

BOOL DeleteDC(HDC dc)
{
    if (!S().dcs.remove(dc))
        return FALSE;
    --S().liveDcs;
    return TRUE;
}

// A context has one slot for objects of all kinds, so a new object replaces the previous one
// whatever its type. Callers put the returned handle back when done; the value returned for a
// fresh context names no bitmap, so drawing after it is restored changes no pixels.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    auto it = S().dcs.find(dc);
    if (it == S().dcs.end())
        return nullptr;
    HGDIOBJ old = it->selected;
    it->selected = object;
    // the stock bitmap a fresh DC holds
    return old ? old : reinterpret_cast<HGDIOBJ>(quintptr(0x20));
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!object)
        return FALSE;
    // Bitmaps and regions take their handles from the same counter, so both containers can be
    // tried. Contexts that still have the object selected keep its handle, which then finds
    // nothing.
    return (S().bitmaps.remove(object) + S().regions.remove(object)) > 0;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO *info, UINT, void **bits, HANDLE, DWORD)
{
    // Cleared before the checks, so the caller gets a null pointer on every failure.
    if (bits)
        *bits = nullptr;
    if (!info || S().dibCreationFails)
        return nullptr;
    const int w = info->bmiHeader.biWidth;
    // The height may be negative in a bitmap header to mark the row order; only its size counts
    // for the image, while the log keeps the sign.
    const int h = qAbs(info->bmiHeader.biHeight);
    if (w <= 0 || h <= 0)
        return nullptr;
    const QImage::Format format
            = info->bmiHeader.biBitCount == 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied;
    WinStandIn::Bitmap bitmap;
    bitmap.image = QImage(w, h, format);
    if (bitmap.image.isNull())
        return nullptr;
    bitmap.image.fill(0);
    HBITMAP handle = S().newHandle();
    auto it = S().bitmaps.insert(handle, bitmap);
    // The pointer must come from the stored image. QImage shares its data between copies, and
    // bits() gives the stored one its own buffer, so a pointer taken from the local copy would
    // refer to other memory.
    if (bits)
        *bits = it->image.bits();
    S().record("CreateDIBSection", nullptr,
            {w, info->bmiHeader.biHeight, info->bmiHeader.biBitCount, qint64(info->bmiHeader.biCompression)});
    return handle;
}

int GetObjectW(HGDIOBJ object, int size, void *out)
{
    auto it = S().bitmaps.find(object);
    // Works for bitmaps only, and the caller's buffer has to hold a whole BITMAP.
    if (it == S().bitmaps.end() || !out || size < int(sizeof(BITMAP)))
        return 0;
    BITMAP *bm = static_cast<BITMAP *>(out);
    bm->bmWidth = it->image.width();
    bm->bmHeight = it->image.height();
    // Row length includes padding, since QImage aligns rows to 4 bytes: 3 pixels of 16 bits take 8
    // bytes, not 6.
    bm->bmWidthBytes = int(it->image.bytesPerLine());
    bm->bmBitsPixel = WORD(it->image.depth());
    bm->bmBits = it->image.bits();
    return int(sizeof(BITMAP));
}

int GetDeviceCaps(HDC, int index)
{
    return index == BITSPIXEL ? S().screenDepth : 0;
}

BOOL GdiFlush()
{
    return TRUE;
}

// Copies pixels between the bitmaps selected in the two contexts and logs the call. If either has
// no bitmap, or both have the same one, only the logging happens. The raster operation is recorded
// but not applied: it is a plain copy in the target's format.
BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int sx, int sy, DWORD rop)
{
    const WinStandIn::Dc d = S().dcs.value(dest);
    const WinStandIn::Dc s = S().dcs.value(source);
    auto db = S().bitmaps.find(d.selected);
    auto sb = S().bitmaps.find(s.selected);
    if (db != S().bitmaps.end() && sb != S().bitmaps.end() && db != sb) {
        const QImage piece = sb->image.copy(sx, sy, cx, cy).convertToFormat(db->image.format());
        for (int row = 0; row < piece.height(); ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= db->image.height())
                continue;
            for (int col = 0; col < piece.width(); ++col) {
                // Pixels outside the target are skipped one by one. With x = -2, columns 0 and 1
                // are dropped and column 2 lands at 0.
                const int tx = x + col;
                if (tx >= 0 && tx < db->image.width())
                    db->image.setPixel(tx, ty, piece.pixel(col, row));
            }
        }
    }
    S().record("BitBlt", d.window, {qint64(rop)}, QRect(x, y, cx, cy));
    return TRUE;
}

// Writes zero to all channels, alpha included, so 32-bit pixels become transparent. The rectangle
// is cut to the image, and its right and bottom edges are excluded: 0 to 10 fills pixels 0 to 9.
int FillRectBlack(HDC dc, const RECT &rect)
{
    const WinStandIn::Dc d = S().dcs.value(dc);
    auto b = S().bitmaps.find(d.selected);
    if (b != S().bitmaps.end()) {
        for (int y = qMax<int>(0, rect.top); y < qMin<int>(b->image.height(), rect.bottom); ++y)
            for (int x = qMax<int>(0, rect.left); x < qMin<int>(b->image.width(), rect.right); ++x)
                b->image.setPixel(x, y, 0);
    }
    return 1;
}

HRGN CreateRectRgn(int x1, int y1, int x2, int y2)
{
    HRGN rgn = S().newHandle();
    // The second corner is exclusive in Win32 but inclusive in this QRect constructor, hence the -
    // 1: 0, 0, 10, 10 covers 10 by 10 pixels.
    S().regions.insert(rgn, QRegion(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))));
    return rgn;
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode)
{
    // Union is the only mode supported; any other returns 0 and leaves the target as it was.
    // Unknown source regions count as empty.
    if (!dest || mode != RGN_OR)
        return 0;
    S().regions[dest] = S().regions.value(a) | S().regions.value(b);
    return 2;
}

// Stand-in entry points of the optional libraries.
static BOOL siSetWindowCompositionAttribute(HWND hwnd, WINDOWCOMPOSITIONATTRIBDATA *data)
{
    // Accepts only the accent policy attribute. The size given by the caller is logged but not
    // checked.
    if (!hwnd || !data || data->Attrib != WCA_ACCENT_POLICY || !data->pvData)
        return FALSE;
    const ACCENT_POLICY *a = static_cast<const ACCENT_POLICY *>(data->pvData);
    S().record("SetWindowCompositionAttribute", hwnd,
            {qint64(a->AccentState), qint64(a->AccentFlags), qint64(a->GradientColor), qint64(data->cbData)});
    return TRUE;
}

static BOOL siAdjustWindowRectExForDpi(RECT *rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi)
{
    if (!AdjustWindowRectEx(rect, style, menu, exStyle))
        return FALSE;
    if (dpi != 96) {
        // Multiplying before dividing keeps the integer result exact: -8 at 144 DPI gives -8 * 144
        // / 96 = -12, whereas 144 / 96 alone would be cut to 1.
        rect->left = rect->left * LONG(dpi) / 96;
        rect->top = rect->top * LONG(dpi) / 96;
        rect->right = rect->right * LONG(dpi) / 96;
        rect->bottom = rect->bottom * LONG(dpi) / 96;
    }
    return TRUE;
}

// Qt's scale factor of a window comes from the DPI of its screen on the desktop this layer stands in for; the
// DPI a scaled window reports is the one that factor stands for, so that native sizes map back to the same
// logical ones.
static int dpiOfScale(const QWindow *window)
{
    const QScreen *primary = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    // Without a window the primary screen counts, and without an application the factor is 1.0. A
    // factor of 1.25 gives 120 DPI and 1.5 gives 144.
    const qreal ratio = window ? window->devicePixelRatio() : primary ? primary->devicePixelRatio() : 1.0;
    return qRound(96 * ratio);
}

static UINT siGetDpiForSystem()
{
    // A preset above zero wins; otherwise the value follows the primary screen.
    return UINT(S().systemDpi > 0 ? S().systemDpi : dpiOfScale(nullptr));
}
// Looks in three places: the preset for this window, then the Qt window with this handle, then the
// system value. A preset system DPI skips the second step and so holds for all windows without
// their own preset.
static UINT siGetDpiForWindow(HWND hwnd)
{
    const auto it = S().windowDpi.constFind(hwnd);
    if (it != S().windowDpi.constEnd())
        return UINT(*it);
    if (S().systemDpi <= 0 && hwnd) {
        const QWindowList windows = QGuiApplication::allWindows();
        // handle() is tested first because winId() would create the native window of a QWindow
        // that has none yet.
        for (const QWindow *window : windows)
            if (window->handle() && reinterpret_cast<HWND>(window->winId()) == hwnd)
                return UINT(dpiOfScale(window));
    }
    return siGetDpiForSystem();
}
static UINT siGetSystemDpiForProcess(HANDLE)
{
    return siGetDpiForSystem();
}

static HRESULT siDwmIsCompositionEnabled(BOOL *enabled)
{
    // Counts failed queries too, so the number shows how often callers ask rather than how often
    // they get an answer.
    ++S().compositionQueries;
    // A negative result is returned as it is, and the caller's variable stays untouched.
    if (S().compositionQueryResult < 0)
        return S().compositionQueryResult;
    if (enabled)
        *enabled = S().compositionEnabled ? TRUE : FALSE;
    return 0;
}

static HRESULT siDwmGetWindowAttribute(HWND hwnd, DWORD attribute, void *value, DWORD size)
{
    if (!hwnd || !value)
        return HRESULT(0x80070057);
    // Answered from one preset rectangle shared by all windows, before the attributes stored per
    // window are looked at.
    if (attribute == DWMWA_CAPTION_BUTTON_BOUNDS && size >= sizeof(RECT)) {
        *static_cast<RECT *>(value) = toRECT(S().captionButtonBounds);
        return 0;
    }
    const WinWindowState &w = S().window(hwnd);
    if (!w.dwmAttributes.contains(attribute))
        return HRESULT(0x80070057);
    const QByteArray data = w.dwmAttributes.value(attribute);
    // Copies the smaller of the two sizes. If 4 bytes are stored and 8 requested, the last 4 bytes
    // of the buffer keep their old content.
    std::memcpy(value, data.constData(), qMin<size_t>(size, size_t(data.size())));
    return 0;
}

static HRESULT siDwmSetWindowAttribute(HWND hwnd, DWORD attribute, const void *value, DWORD size)
{
    if (!hwnd || !value)
        return HRESULT(0x80070057);
    // QByteArray copies the bytes, so the caller's value may go out of scope;
    // siDwmGetWindowAttribute() reads them back.
    S().window(hwnd).dwmAttributes.insert(attribute, QByteArray(static_cast<const char *>(value), int(size)));
    qint64 v = 0;
    // Only 4-byte values appear in the log; attributes of any other size are logged as 0.
    if (size == 4)
        v = *static_cast<const quint32 *>(value);
    S().record("DwmSetWindowAttribute", hwnd, {qint64(attribute), v});
    return 0;
}

// Claims a message only if it is WM_NCHITTEST and the preset hit result is not HTNOWHERE. The
// result variable is written in both cases, so callers have to look at the return value first.
static BOOL siDwmDefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    S().record("DwmDefWindowProc", hwnd, {qint64(msg), qint64(wParam), qint64(lParam)});
    if (result)
        *result = msg == WM_NCHITTEST ? S().dwmHitResult : 0;
    return msg == WM_NCHITTEST && S().dwmHitResult != HTNOWHERE;
}

static HRESULT siDwmExtendFrameIntoClientArea(HWND hwnd, const MARGINS *m)
{
    if (!hwnd || !m)
        return HRESULT(0x80070057);
    WinWindowState &w = S().window(hwnd);
    w.extendedFrame = *m;
    // Separates a frame that was never extended from one that was set with all margins zero.
    w.extendedFrameSet = true;
    S().record(
            "DwmExtendFrameIntoClientArea", hwnd, {m->cxLeftWidth, m->cxRightWidth, m->cyTopHeight, m->cyBottomHeight});
    return 0;
}

static HRESULT siDwmGetColorizationColor(DWORD *color, BOOL *opaque)
{
    if (color)
        *color = S().colorizationColor;
    if (opaque)
        *opaque = FALSE;
    return 0;
}

static HRESULT siDwmGetColorizationParameters(DWORD *params)
{
    if (params)
        *params = S().colorizationParameterColor;
    return 0;
}

static BOOL siIsAppThemed()
{
    return TRUE;
}
static HTHEME siOpenThemeData(HWND, const wchar_t *)
{
    // Null although siIsAppThemed() answers TRUE, so callers need a path without theme data.
    return nullptr;
} // no visual styles on this platform
static HRESULT siCloseThemeData(HTHEME)
{
    return 0;
}
static HRESULT siGetThemeSysFont(HTHEME, int, LOGFONTW *)
{
    return HRESULT(0x80004005);
}

static HRESULT siSetWindowTheme(HWND hwnd, const wchar_t *, const wchar_t *)
{
    S().record("SetWindowTheme", hwnd);
    return 0;
}

// Returns a function by library and name, or null as for a system that lacks it. Entries can be
// switched off to try fallback paths, either as "user32/GetDpiForWindow" or by bare name for all
// libraries. The caller has to cast the pointer back to the exact signature.
void *vln_standInResolve(const char *library, const char *name)
{
    const QString key = QString::fromLatin1(library) + QLatin1Char('/') + QString::fromLatin1(name);
    if (S().missingEntryPoints.value(key) || S().missingEntryPoints.value(QString::fromLatin1(name)))
        return nullptr;
    static const struct
    {
        const char *library;
        const char *name;
        void *fn;
    } table[] = {
            {"user32", "SetWindowCompositionAttribute", reinterpret_cast<void *>(&siSetWindowCompositionAttribute)},
            {"user32", "AdjustWindowRectExForDpi", reinterpret_cast<void *>(&siAdjustWindowRectExForDpi)},
            {"user32", "GetDpiForWindow", reinterpret_cast<void *>(&siGetDpiForWindow)},
            {"user32", "GetDpiForSystem", reinterpret_cast<void *>(&siGetDpiForSystem)},
            {"user32", "GetSystemDpiForProcess", reinterpret_cast<void *>(&siGetSystemDpiForProcess)},
            {"dwmapi", "DwmIsCompositionEnabled", reinterpret_cast<void *>(&siDwmIsCompositionEnabled)},
            {"dwmapi", "DwmGetWindowAttribute", reinterpret_cast<void *>(&siDwmGetWindowAttribute)},
            {"dwmapi", "DwmSetWindowAttribute", reinterpret_cast<void *>(&siDwmSetWindowAttribute)},
            {"dwmapi", "DwmDefWindowProc", reinterpret_cast<void *>(&siDwmDefWindowProc)},
            {"dwmapi", "DwmExtendFrameIntoClientArea", reinterpret_cast<void *>(&siDwmExtendFrameIntoClientArea)},
            {"dwmapi", "DwmGetColorizationColor", reinterpret_cast<void *>(&siDwmGetColorizationColor)},
            {"dwmapi", "#127", reinterpret_cast<void *>(&siDwmGetColorizationParameters)},
            {"uxtheme", "IsAppThemed", reinterpret_cast<void *>(&siIsAppThemed)},
            {"uxtheme", "OpenThemeData", reinterpret_cast<void *>(&siOpenThemeData)},
            {"uxtheme", "CloseThemeData", reinterpret_cast<void *>(&siCloseThemeData)},
            {"uxtheme", "GetThemeSysFont", reinterpret_cast<void *>(&siGetThemeSysFont)},
            {"uxtheme", "SetWindowTheme", reinterpret_cast<void *>(&siSetWindowTheme)},
    };
    // Both names have to match exactly, including upper and lower case; "#127" is compared as
    // plain text like the others.
    for (const auto &e : table)
        if (qstrcmp(e.library, library) == 0 && qstrcmp(e.name, name) == 0)
            return e.fn;
    return nullptr;
}

VORLIN_END_NAMESPACE
