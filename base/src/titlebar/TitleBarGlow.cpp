/*
 * Surrounds a framed window with four nearly invisible layered windows that catch the mouse at its
 * edges and offer sizing there. TitleBarGlow owns them, follows the owner window's visibility and
 * moves them in one batch, while each TitleBarGlowWindow works out its own strip, hit test and
 * bitmap. Messages find their object through a global map from handle to object, which is filled
 * after a window is created and cleared before it is destroyed. A placement comes back as
 * WM_WINDOWPOSCHANGED and refreshes the bitmap; a press goes on to the title bar with an area
 * number.
 */
#include "titlebar/TitleBarGlow_p.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>

#include <VorlinBase/DPIHelper.h>

#include "titlebar/WindowTitleBar_p.h"
#include "windows/WindowsHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

typedef QHash<HWND, TitleBarGlowWindow *> GlowWindowMap;
Q_GLOBAL_STATIC(GlowWindowMap, s_glowWindows)

static const wchar_t s_glowClassName[] = L"VorlinTitleBarGlowWindow";

// --- TitleBarGlowWindow -------------------------------------------------------------------------------------------

TitleBarGlowWindow::TitleBarGlowWindow(TitleBarGlow *g, int s) : glow(g), side(s) { }

TitleBarGlowWindow::~TitleBarGlowWindow()
{
    if (bitmap)
        DeleteObject(bitmap);
    bitmap = nullptr;
    if (hwnd) {
        // The entry is removed before DestroyWindow, so messages sent during destruction find no
        // object and get default handling. The exists() test covers a map that the end of the
        // program has already destroyed.
        if (s_glowWindows.exists())
            s_glowWindows->remove(hwnd);
        DestroyWindow(hwnd);
        hwnd = nullptr;
    }
}

TitleBarGlowWindow *TitleBarGlowWindow::fromHandle(HWND hwnd)
{
    return s_glowWindows.exists() ? s_glowWindows->value(hwnd) : nullptr;
}

bool TitleBarGlowWindow::createNativeWindow(HWND owner)
{
    HMODULE module = GetModuleHandleW(nullptr);
    // The class is registered once per process; later strips find it by the query and go straight
    // to creation.
    if (!GetClassInfoW(module, s_glowClassName) && !RegisterClassW(s_glowClassName))
        return false;
    hwnd = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW, s_glowClassName, owner);
    if (!hwnd)
        return false;
    // Messages sent while CreateWindowExW is still running find no entry yet, so glowWindowProc
    // passes them to DefWindowProcW.
    s_glowWindows->insert(hwnd, this);
    size.setWidth(0);
    return true;
}

// Each strip is as thick as the overhang plus one pixel, in native pixels, and the top and bottom
// ones also span the corners. For an owner from 100,100 to 500,400 and an overhang of 8,8, side 1
// starts at 92,100 and is 9 by 301, while side 3 starts at 92,92 and is 417 by 9.
void TitleBarGlowWindow::place(HDWP batch)
{
    RECT r;
    GetWindowRect(glow->owner, &r);
    const QPoint o = glow->frameOverhang();
    const int ox = o.x(), oy = o.y();
    int x = 0, y = 0, cx = 0, cy = 0;
    switch (side) {
    case 1:
        x = r.left - ox;
        y = r.top;
        cx = ox + 1;
        cy = r.bottom - r.top + 1;
        break;
    case 3:
        x = r.left - ox;
        y = r.top - oy;
        cx = r.right - r.left + 2 * ox + 1;
        cy = oy + 1;
        break;
    case 5:
        x = r.right;
        y = r.top;
        cx = ox + 1;
        cy = r.bottom - r.top + 1;
        break;
    default:
        x = r.left - ox;
        y = r.bottom;
        cx = r.right - r.left + 2 * ox + 1;
        cy = oy + 1;
        break;
    }
    // Passing the owner as the window to insert after puts the strip directly behind it, and
    // SWP_NOACTIVATE leaves the active window as it is.
    DeferWindowPos(batch, hwnd, glow->owner, x, y, cx, cy, SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
}

// Takes a screen point in native pixels. The ends of a strip give diagonal sizing and the rest
// gives sizing in one direction. With an overhang of 8,8 and a system frame of 4,4, the extent on
// the left strip is 8 - 4 = 4, so its top five rows give HTTOPLEFT; on the top strip it is 2 * 8 -
// 4 = 12, so its first thirteen columns do. A negative extent leaves the strip without corners.
int TitleBarGlowWindow::sizingHitTest(const QPoint &p) const
{
    if (!hwnd || !IsWindowVisible(hwnd))
        return HTNOWHERE;
    RECT r;
    GetWindowRect(hwnd, &r);
    if (p.x() < r.left || p.x() >= r.right || p.y() < r.top || p.y() >= r.bottom)
        return HTNOWHERE;
    const QPoint o = glow->frameOverhang();
    const int cx = GetSystemMetrics(SM_CXFRAME);
    const int cy = GetSystemMetrics(SM_CYFRAME);
    // The rectangle's right and bottom are exclusive, so one is taken off to let the corner tests
    // below use inclusive bounds.
    const int left = r.left, top = r.top, right = r.right - 1, bottom = r.bottom - 1;
    if (side == 1 || side == 5) {
        const int extent = o.y() - cy;
        const bool isLeft = side == 1;
        if (extent >= 0 && p.y() >= top && p.y() <= top + extent)
            return isLeft ? HTTOPLEFT : HTTOPRIGHT;
        if (extent >= 0 && p.y() >= bottom - extent && p.y() <= bottom)
            return isLeft ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        return isLeft ? HTLEFT : HTRIGHT;
    }
    const int extent = 2 * o.x() - cx;
    const bool isTop = side == 3;
    if (extent >= 0 && p.x() >= left && p.x() <= left + extent)
        return isTop ? HTTOPLEFT : HTBOTTOMLEFT;
    if (extent >= 0 && p.x() >= right - extent && p.x() <= right)
        return isTop ? HTTOPRIGHT : HTBOTTOMRIGHT;
    return isTop ? HTTOP : HTBOTTOM;
}

// Areas are numbered clockwise from the left edge, 1, through the top left corner, 2, to the
// bottom left corner, 8. The odd numbers are the edges and match the side values of the strips; 0
// means no sizing area.
int TitleBarGlowWindow::areaForHitCode(int hitCode)
{
    switch (hitCode) {
    case HTLEFT:
        return 1;
    case HTRIGHT:
        return 5;
    case HTTOP:
        return 3;
    case HTTOPLEFT:
        return 2;
    case HTTOPRIGHT:
        return 4;
    case HTBOTTOM:
        return 7;
    case HTBOTTOMLEFT:
        return 8;
    case HTBOTTOMRIGHT:
        return 6;
    default:
        return 0;
    }
}

int TitleBarGlowWindow::cursorForHitCode(int hitCode)
{
    switch (hitCode) {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return 0;
    }
}

void TitleBarGlowWindow::updateBitmap()
{
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    BITMAP bm;
    // A bitmap that is large enough in both directions is kept, and just its w by h corner is
    // painted and shown. One of 417 by 9 also serves 300 by 9, but 500 by 9 needs a new one.
    const bool reuse = bitmap && GetObjectW(bitmap, int(sizeof(bm)), &bm) && bm.bmWidth >= w && bm.bmHeight >= h;
    if (!reuse) {
        BITMAPINFO info;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        info.bmiHeader.biSizeImage = DWORD(w * qAbs(h) * 4);
        void *bits = nullptr;
        HBITMAP created = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!created)
            return;
        // The old bitmap is released after the new one exists, so a failed creation leaves the
        // strip with what it had.
        if (bitmap)
            DeleteObject(bitmap);
        bitmap = created;
    }
    HDC windowDc = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(windowDc);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all;
    all.right = w;
    all.bottom = h;
    FillRectBlack(dc, all);
    // Premultiplied white at alpha 1: invisible, but the window still gets the mouse.
    ImageHDC temp(w, h, ImageHDC::systemFormat());
    if (!temp.image().isNull()) {
        QPainter p(&temp.image());
        // Source mode writes the colour with its alpha as it is; blending it over the existing
        // pixels would lose the alpha of 1. The 16-bit value 0x0101 is 257, and 257 / 65535 equals
        // 1 / 255.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(temp.image().rect(), QColor::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0x0101));
        p.end();
        BitBlt(dc, 0, 0, w, h, temp.hdc(), 0, 0, SRCCOPY);
    }
    // The bitmap has to leave this device context before the context is deleted, and updateLayered
    // can then select it into its own.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(hwnd, windowDc);
}

// Hands the bitmap to the system when the window has a new, non-empty size. With an unchanged size
// it does so only if forced, which windowProc asks for when a position change carried no size
// change.
void TitleBarGlowWindow::updateLayered(bool force)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    const QSize current(r.right - r.left, r.bottom - r.top);
    if (current != size && current.width() != 0 && current.height() != 0) {
        size = current;
        updateBitmap();
    } else if (!force) {
        return;
    }
    if (size.width() <= 0 || size.height() <= 0)
        return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BLENDFUNCTION blend;
    blend.BlendOp = 0;
    blend.SourceConstantAlpha = 255;
    blend.AlphaFormat = 1;
    UpdateLayeredWindow(hwnd, size, dc, blend);
    SelectObject(dc, old);
    DeleteDC(dc);
}

LRESULT TitleBarGlowWindow::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_WINDOWPOSCHANGED: {
        // Default handling comes first, and the strip is then refreshed from the window's actual
        // rectangle.
        const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        const WINDOWPOS *pos = reinterpret_cast<const WINDOWPOS *>(lParam);
        updateLayered(pos && (pos->flags & SWP_NOSIZE));
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The strips refuse activation, so a press on one has to bring the owner to the front
        // explicitly.
        if (GetForegroundWindow() != glow->owner)
            SetForegroundWindow(glow->owner);
        POINT pt;
        pt.x = GET_X_LPARAM(lParam);
        pt.y = GET_Y_LPARAM(lParam);
        // The client position is copied before ClientToScreen overwrites pt: the double-click
        // check takes the client point, the hit test the screen point.
        const QPointF client(pt.x, pt.y);
        ClientToScreen(hwnd, &pt);
        const int area = areaForHitCode(sizingHitTest(QPoint(pt.x, pt.y)));
        if (glow->titleBar)
            glow->titleBar->checkDoubleClick(Qt::LeftButton, client, area);
        return 0;
    }
    case WM_NCACTIVATE:
        return DefWindowProcW(hwnd, message, 0, 0); // always drawn inactive
    case WM_SETCURSOR: {
        POINT pt;
        GetCursorPos(&pt);
        const int hit = sizingHitTest(QPoint(pt.x, pt.y));
        if (hit == HTNOWHERE)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        SetCursor(LoadCursorW(nullptr, cursorForHitCode(hit)));
        // Returning 1 ends cursor handling; otherwise default processing could replace the sizing
        // cursor.
        return 1;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // Claims the background as erased, since the strip's contents come from
        // UpdateLayeredWindow alone.
        return 1;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT glowWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TitleBarGlowWindow *window = TitleBarGlowWindow::fromHandle(hwnd);
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->windowProc(message, wParam, lParam);
}

// --- TitleBarGlow -------------------------------------------------------------------------------------------------

TitleBarGlow::TitleBarGlow(WindowTitleBarPrivate *tb) : titleBar(tb) { }

TitleBarGlow::~TitleBarGlow()
{
    destroyWindows();
}

// Each slot is set to null after the delete, so a second call, such as the destructor's after a
// change of owner, finds nothing to free.
void TitleBarGlow::destroyWindows()
{
    for (TitleBarGlowWindow *&w : windows) {
        delete w;
        w = nullptr;
    }
}

void TitleBarGlow::showWindows(bool show)
{
    for (TitleBarGlowWindow *w : windows) {
        if (w && w->hwnd)
            SetWindowPos(w->hwnd, owner, 0, 0, 0, 0,
                    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER
                            | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
}

// Strips belong to one owner, so a new handle discards the old four and creates them again; a null
// handle leaves none.
void TitleBarGlow::setOwnerWindow(HWND newOwner)
{
    if (newOwner == owner)
        return;
    destroyWindows();
    owner = newOwner;
    if (!owner)
        return;
    static const int sides[4] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        TitleBarGlowWindow *w = new TitleBarGlowWindow(this, sides[i]);
        if (!w->createNativeWindow(owner)) {
            delete w;
            // A failed creation ends the loop. The strips made so far are kept and the remaining
            // slots stay null, which is why the other methods test each slot.
            break;
        }
        windows[i] = w;
    }
    const bool ownerVisible = IsWindowVisible(owner);
    if (ownerVisible != visible) {
        visible = ownerVisible;
        showWindows(visible);
    }
}

void TitleBarGlow::setVisible(bool v)
{
    if (v == visible)
        return;
    visible = v;
    showWindows(v);
}

void TitleBarGlow::updatePositions()
{
    if (!visible || !owner)
        return;
    // The strips are moved in one batch, so they change place together and not one after another.
    HDWP batch = BeginDeferWindowPos(4);
    if (!batch)
        return;
    for (TitleBarGlowWindow *w : windows)
        if (w && w->hwnd)
            w->place(batch);
    EndDeferWindowPos(batch);
}

// How far the system frame reaches beyond the drawn border, in native pixels and never negative. A
// side margin of 9 with a border of 1 at 100 percent scaling gives 8; a border wider than the
// margin gives 0.
QPoint TitleBarGlow::frameOverhang() const
{
    if (!owner || !titleBar)
        return QPoint(0, 0);
    const QMargins f = vln_getWindowFrameMargings(titleBar->window);
    const int b = int(titleBar->effectiveBorderThickness());
    const QMargins n = vln_toNativeDPI(QMargins(b, b, b, b), titleBar->window);
    // Horizontal reach from the side margins, vertical reach from the bottom margin
    // (the top margin holds the caption as well).
    return QPoint(qMax(f.left() - n.left(), 0), qMax(f.bottom() - n.bottom(), 0));
}

VORLIN_END_NAMESPACE
