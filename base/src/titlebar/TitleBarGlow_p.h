/*
 * Declares the four mouse-catching strips around a framed window and the object that manages them.
 * TitleBarGlow creates and deletes the strips for its current owner window; each strip points back
 * to it for the owner, the overhang and the title bar.
 */
#ifndef VORLIN_TITLEBARGLOW_P_H
#define VORLIN_TITLEBARGLOW_P_H

#include <QtCore/QPoint>
#include <QtCore/QSize>

#include "windows/WinApi_p.h"

VORLIN_BEGIN_NAMESPACE

class TitleBarGlow;
class WindowTitleBarPrivate;

// One of the four almost invisible layered windows along a side of a framed window.
class VORLIN_BASE_EXPORT TitleBarGlowWindow
{
public:
    TitleBarGlowWindow(TitleBarGlow *glow, int side);
    ~TitleBarGlowWindow();

    bool createNativeWindow(HWND owner);
    void place(HDWP batch);
    int sizingHitTest(const QPoint &screenPos) const;
    void updateBitmap();
    void updateLayered(bool force);
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);

    static TitleBarGlowWindow *fromHandle(HWND hwnd);
    static int areaForHitCode(int hitCode);
    static int cursorForHitCode(int hitCode);

    TitleBarGlow *glow;
    // The edge served: 1 left, 3 top, 5 right, 7 bottom, in the numbering of areaForHitCode.
    int side;
    HWND hwnd = nullptr;
    HBITMAP bitmap = nullptr;
    // The size last taken from the native window. It starts invalid, so the first real size counts
    // as a change and gets a bitmap.
    QSize size = QSize(-1, -1);
};

// The window procedure of the "VorlinTitleBarGlowWindow" class.
VORLIN_BASE_EXPORT LRESULT glowWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class VORLIN_BASE_EXPORT TitleBarGlow
{
public:
    explicit TitleBarGlow(WindowTitleBarPrivate *titleBar);
    ~TitleBarGlow();

    void setOwnerWindow(HWND owner);
    HWND ownerWindow() const { return owner; }
    void setVisible(bool visible);
    bool isVisible() const { return visible; }
    void updatePositions();
    QPoint frameOverhang() const;
    // The index must be 0 to 3, and the result is null for a strip that does not exist.
    TitleBarGlowWindow *window(int index) const { return windows[index]; }

    HWND owner = nullptr;
    bool visible = false;
    WindowTitleBarPrivate *titleBar;
    // Owned here, in the order left, top, right, bottom.
    TitleBarGlowWindow *windows[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void destroyWindows();
    void showWindows(bool show);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TITLEBARGLOW_P_H
