#include "titlebar/WindowTitleBarWin_p.h"

#include "titlebar/NativeFrame_p.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>

VORLIN_BEGIN_NAMESPACE

static QRect windowRectOf(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

WindowTitleBarPrivateWin::WindowTitleBarPrivateWin()
    : frameImage(0, 0, ImageHDC::systemFormat()), active(true), suspended(true), ownStyleChange(false),
      stateChanged(false), needsClientRepaint(false), glow(new TitleBarGlow(this))
{
    vln_initializeDrawingResources();
}

WindowTitleBarPrivateWin::~WindowTitleBarPrivateWin()
{
    setWindow(nullptr);
    delete glow;
    glow = nullptr;
}

HWND WindowTitleBarPrivateWin::nativeHandle() const
{
    return vln_frameHandle(window);
}

// --- native messages ----------------------------------------------------------------------------------------------

bool WindowTitleBarPrivateWin::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    MSG *msg = vln_titleBarMessage(window, eventType, message);
    if (!msg)
        return false;
    LRESULT r = 0;
    const bool handled = handleNativeMessage(msg, &r);
    if (handled && result)
        *result = r;
    return handled;
}

bool WindowTitleBarPrivateWin::handleNativeMessage(MSG *msg, LRESULT *result)
{
    const FilterDepthGuard guard(filterDepth);
    if (suspended || !window)
        return false;
    HWND hwnd = msg->hwnd;
    const WinEntryPoints &e = vln_entryPoints();
    switch (msg->message) {
    case WM_MOVE:
        glow->updatePositions();
        return false;
    case WM_SETTEXT:
        if (!e.DwmIsCompositionEnabled) {
            *result = DefWindowProcW(hwnd, msg->message, msg->wParam, msg->lParam);
            paintNonClientArea(reinterpret_cast<HRGN>(quintptr(1)));
            return true;
        }
        return false;
    case WM_CLOSE:
        if (vln_isCompositionAvailable())
            setTransitionsEnabled(false);
        return false;
    case WM_SHOWWINDOW:
        if (msg->wParam == 0)
            glow->setVisible(false);
        return false;
    case WM_SETTINGCHANGE:
        if (msg->wParam == SPI_SETDESKWALLPAPER) {
            m_desktopBackdrop = QPixmap();
        } else if (msg->wParam == 0 && msg->lParam) {
            const QString area = QString::fromWCharArray(reinterpret_cast<const wchar_t *>(msg->lParam));
            if (area == QLatin1String("ImmersiveColorSet"))
                updateFrame();
        }
        return false;
    case WM_WINDOWPOSCHANGING:
        syncStyleState();
        glow->setVisible(vln_q_ptr && vln_q_ptr->isVisible() && !minimized && !maximized && !frameless);
        glow->updatePositions();
        return false;
    case WM_WINDOWPOSCHANGED:
        if (stateChanged)
            applyFrame(false);
        return false;
    case WM_STYLECHANGING:
        if (ownStyleChange) {
            *result = 0;
            return true;
        }
        return false;
    case WM_STYLECHANGED:
        if (ownStyleChange) {
            ownStyleChange = false;
            *result = 0;
            return true;
        }
        syncStyleState();
        needsClientRepaint = true;
        if (stateChanged)
            applyFrame(false);
        return false;
    case WM_NCCREATE:
        syncInitialState();
        return false;
    case WM_NCDESTROY:
        detachFrame(true);
        return false;
    case WM_NCHITTEST:
        *result = nonClientHitCode(QPoint(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)));
        return true;
    case WM_NCPAINT:
        syncWindowSize();
        *result = DefWindowProcW(hwnd, msg->message, msg->wParam, msg->lParam);
        paintNonClientArea(reinterpret_cast<HRGN>(msg->wParam));
        return true;
    case WM_NCACTIVATE:
        active = msg->wParam != 0;
        setWindowActive(active);
        *result = DefWindowProcW(hwnd, msg->message, msg->wParam, msg->lParam);
        return true;
    case WM_NCMOUSEMOVE:
        handleNonClientMouse(msg);
        return false;
    case WM_NCLBUTTONDOWN:
        if (nonClientHitCode(QPoint(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam))) == HTNOWHERE)
            return false;
        *result = 0;
        return vln_nonClientPress(this, msg->lParam);
    case WM_SYSKEYDOWN:
        if (!(GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU) && msg->wParam == WPARAM(VK_SPACE)
                && ((GetKeyState(VK_LMENU) & 0x80) || (GetKeyState(VK_RMENU) & 0x80))) {
            showSystemMenu(window->geometry().topLeft());
            return true;
        }
        return false;
    case WM_MOVING:
        repaintMaterialWidgets();
        return false;
    case WM_NCMOUSELEAVE:
        handleNonClientMouse(msg);
        return true;
    case WM_DPICHANGED:
    case WM_THEMECHANGED:
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        updateFrame();
        return false;
    case WM_POPUPSYSTEMMENU:
        setSystemMenuStyle(true);
        *result = DefWindowProcW(hwnd, msg->message, msg->wParam, msg->lParam);
        setSystemMenuStyle(false);
        return true;
    default:
        return false;
    }
}

// --- hit testing --------------------------------------------------------------------------------------------------

int WindowTitleBarPrivateWin::nonClientHitCode(const QPoint &nativeScreenPos)
{
    // The window's own borders are nowhere: the glow windows around it do the sizing.
    return vln_nonClientHitCode(this, nativeScreenPos, HTNOWHERE);
}

int WindowTitleBarPrivateWin::nativeHitTest(const QPointF &pos) const
{
    const WinEntryPoints &e = vln_entryPoints();
    if (!e.DwmDefWindowProc || !window)
        return 0;
    const QPointF global = vln_toNativeDPI(mapToGlobal(pos), window);
    LRESULT r = 0;
    e.DwmDefWindowProc(nativeHandle(), WM_NCHITTEST, 0, MAKELPARAM(int(global.x()), int(global.y())), &r);
    switch (r) {
    case HTMINBUTTON:
        return QStyle::SC_TitleBarMinButton;
    case HTMAXBUTTON:
        return QStyle::SC_TitleBarMaxButton;
    case HTCLOSE:
        return QStyle::SC_TitleBarCloseButton;
    case HTHELP:
        return QStyle::SC_TitleBarContextHelpButton;
    default:
        return 0;
    }
}

// --- coordinates --------------------------------------------------------------------------------------------------

QPointF WindowTitleBarPrivateWin::mapFromGlobal(const QPointF &pos) const
{
    if (!window)
        return QPointF(0, 0);
    const QPointF origin = QPointF(vln_fromNativeDPI(windowRectOf(nativeHandle()).topLeft(), window));
    const QMarginsF off = maximizedOffset();
    return pos - (origin + QPointF(off.left(), off.top()));
}

QPointF WindowTitleBarPrivateWin::mapToGlobal(const QPointF &pos) const
{
    if (!window)
        return QPointF(0, 0);
    const QPointF origin = QPointF(vln_fromNativeDPI(windowRectOf(nativeHandle()).topLeft(), window));
    const QMarginsF off = maximizedOffset();
    return pos + origin + QPointF(off.left(), off.top());
}

QPointF WindowTitleBarPrivateWin::mapToFrame(const QPointF &pos) const
{
    return pos + QPointF(frameMargins.left(), frameMargins.top());
}

QMarginsF WindowTitleBarPrivateWin::systemFrameMargins() const
{
    return vln_systemFrameMarginsOf(window);
}

bool WindowTitleBarPrivateWin::hasFrameShadow() const
{
    return glow && glow->ownerWindow();
}

// --- frame --------------------------------------------------------------------------------------------------------

void WindowTitleBarPrivateWin::applyFrame(bool frameChanged)
{
    stateChanged = false;
    HWND hwnd = nativeHandle();
    if (!window || !window->isWindow() || !hwnd || minimized)
        return;
    QMargins m;
    if (!suspended && !frameless) {
        QMargins n = vln_toNativeDPI(frameMargins + maximizedOffset(), window);
        n.setBottom(n.bottom() + 1);
        m = n - vln_getWindowFrameMargings(window);
    }
    extendFrameIntoClientArea(!suspended);
    vln_setWindowCustomMargins(window, m);
    if (suspended)
        return;
    if (frameChanged) {
        notifyFrameChanged();
    } else if (!maximized && !frameless) {
        const QRect r = restoreGeometry;
        restoreGeometry = QRect();
        if (r.isValid())
            SetWindowPos(hwnd, nullptr, r.x(), r.y(), r.width(), r.height(),
                    SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
    }
}

bool WindowTitleBarPrivateWin::extendFrameIntoClientArea(bool extend)
{
    const WinEntryPoints &e = vln_entryPoints();
    if (!e.DwmExtendFrameIntoClientArea || !e.DwmSetWindowAttribute)
        return false;
    HWND hwnd = nativeHandle();
    const DWORD border = systemBorder ? DWMWA_COLOR_DEFAULT : DWMWA_COLOR_NONE;
    e.DwmSetWindowAttribute(hwnd, DWMWA_BORDER_COLOR, &border, sizeof(border));
    int top = 0;
    if (extend) {
        top = vln_getWindowFrameMargings(window).top();
        if (isStyledCase() && backdropEffect != BackdropNone)
            top = 0;
    }
    MARGINS margins;
    margins.cyTopHeight = top;
    e.DwmExtendFrameIntoClientArea(hwnd, &margins);
    const DWORD allow = extend ? 1 : 0;
    e.DwmSetWindowAttribute(hwnd, DWMWA_ALLOW_NCPAINT, &allow, sizeof(allow));
    return true;
}

void WindowTitleBarPrivateWin::syncStyleState()
{
    HWND hwnd = nativeHandle();
    if (!hwnd)
        return;
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    if (!maximized && !minimized && !frameless)
        restoreGeometry = windowRectOf(hwnd);
    const bool isMax = style & WS_MAXIMIZE;
    const bool isMin = style & WS_MINIMIZE;
    const bool isFrameless = !(style & WS_THICKFRAME);
    if (isMax != bool(maximized)) {
        maximized = isMax;
        stateChanged = true;
    }
    if (isMin != bool(minimized)) {
        needsClientRepaint = bool(minimized);
        minimized = isMin;
    }
    if (isFrameless != bool(frameless)) {
        stateChanged = true;
        needsClientRepaint = bool(frameless);
        frameless = isFrameless;
    }
}

void WindowTitleBarPrivateWin::syncInitialState()
{
    HWND hwnd = nativeHandle();
    restoreGeometry = QRect();
    if (!hwnd)
        return;
    const WinEntryPoints &e = vln_entryPoints();
    if (!vln_isCompositionAvailable()) {
        RECT r;
        GetWindowRect(hwnd, &r);
        SendMessageW(hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&r));
    }
    if (e.SetWindowTheme && !e.DwmIsCompositionEnabled)
        e.SetWindowTheme(hwnd, L"", L"");
    active = GetActiveWindow() == hwnd;
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    maximized = (style & WS_MAXIMIZE) != 0;
    minimized = (style & WS_MINIMIZE) != 0;
    suspended = false;
    frameless = !(style & WS_THICKFRAME);
}

void WindowTitleBarPrivateWin::notifyFrameChanged()
{
    HWND hwnd = nativeHandle();
    const QRect r = windowRectOf(hwnd);
    SetWindowPos(hwnd, nullptr, r.x(), r.y(), r.width(), r.height(), SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void WindowTitleBarPrivateWin::detachFrame(bool windowGone)
{
    suspended = true;
    restoreGeometry = QRect();
    resizeEvent(QSizeF(-1, -1));
    glow->setOwnerWindow(nullptr);
    if (!windowGone)
        applyFrame(true);
}

void WindowTitleBarPrivateWin::setSystemMenuStyle(bool on)
{
    HWND hwnd = nativeHandle();
    ownStyleChange = true;
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    SetWindowLongW(hwnd, GWL_STYLE, on ? (style | WS_SYSMENU) : (style & ~WS_SYSMENU));
    ownStyleChange = false;
}

void WindowTitleBarPrivateWin::setTransitionsEnabled(bool enabled)
{
    const WinEntryPoints &e = vln_entryPoints();
    if (!e.DwmSetWindowAttribute)
        return;
    const DWORD value = enabled ? 0 : 1;
    e.DwmSetWindowAttribute(nativeHandle(), DWMWA_TRANSITIONS_FORCEDISABLED, &value, sizeof(value));
}

QMarginsF WindowTitleBarPrivateWin::systemFrameAdjustment() const
{
    if (!vln_isWindows10OrNewer())
        return QMarginsF();
    const double s = vln_windowDpi(window) / 96.0;
    const QMarginsF f = systemFrameMargins();
    return QMarginsF(f.left() - s, 0, f.right() - s, f.bottom() - s);
}

void WindowTitleBarPrivateWin::updateFrame()
{
    if (!shown || !window || window->testAttribute(Qt::WA_WState_Hidden) || suspended)
        return;
    nativeFrameOffset = systemFrameAdjustment();
    WindowTitleBarPrivate::updateFrame();
    applyFrame(true);
    if (!windowDestroyed) {
        updateSystemButtonsRect();
        updateLayout();
    }
}

void WindowTitleBarPrivateWin::updateSystemButtonsRect()
{
    if (isStyledCase()) {
        WindowTitleBarPrivate::updateSystemButtonsRect();
        return;
    }
    const WinEntryPoints &e = vln_entryPoints();
    systemButtonsRect = QRectF();
    if (!e.DwmGetWindowAttribute || !window)
        return;
    RECT bounds;
    if (!SUCCEEDED(e.DwmGetWindowAttribute(nativeHandle(), DWMWA_CAPTION_BUTTON_BOUNDS, &bounds, sizeof(bounds))))
        return;
    const QRectF r = vln_fromNativeDPI(
            QRectF(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top), window, true);
    systemButtonsRect = QRectF(qRound(windowSize.width()) - r.width(), r.y(), r.width(), r.height());
}

// --- painting -----------------------------------------------------------------------------------------------------

void WindowTitleBarPrivateWin::syncWindowSize()
{
    HWND hwnd = nativeHandle();
    if (!hwnd)
        return;
    const QRect r = windowRectOf(hwnd);
    const QMarginsF off = maximizedOffset();
    QSizeF s = vln_fromNativeDPI(QSizeF(r.width(), r.height()), window);
    s -= QSizeF(int(off.left() + off.right()), int(off.top() + off.bottom()));
    if (s != windowSize)
        resizeEvent(s);
}

void WindowTitleBarPrivateWin::paintNonClientArea(HRGN rgn)
{
    if (!isTitleBarShown())
        return;
    HWND hwnd = nativeHandle();
    if (needsClientRepaint) {
        needsClientRepaint = false;
        RedrawWindow(hwnd, nullptr, nullptr, RDW_NOFRAME | RDW_UPDATENOW | RDW_INVALIDATE);
    }
    HDC dc = rgn == reinterpret_cast<HRGN>(quintptr(1))
            ? GetDCEx(hwnd, nullptr, DCX_WINDOW | DCX_USESTYLE)
            : GetDCEx(hwnd, rgn, DCX_WINDOW | DCX_INTERSECTRGN | DCX_USESTYLE);
    renderFrame(dc);
    ReleaseDC(hwnd, dc);
}

void WindowTitleBarPrivateWin::renderFrame(HDC dc)
{
    const double dpr = vln_pixelRatioDPI(window);
    if (frameRegion().isEmpty())
        return;
    const QPalette::ColorGroup group = isActive() ? QPalette::Active : QPalette::Inactive;
    const QColor background = window->palette().brush(group, window->backgroundRole()).color();
    const QRect R = windowRectOf(nativeHandle());
    const int W = R.width(), H = R.height();
    const QRegion L = vln_fromNativeDPI(QRegion(R), window);
    const QMargins M = vln_toNativeDPI(frameMargins + maximizedOffset(), window);
    if (!lastFrameRect.isValid())
        lastFrameRect = R;
    QRegion growth;
    if (R.width() > lastFrameRect.width()) {
        growth |= QRect(0, 0, (lastFrameRect.left() - R.left()) + M.left(), H);
        const int w = (R.right() - lastFrameRect.right()) + M.right();
        growth |= QRect(W - w, 0, w, H);
    }
    if (R.height() > lastFrameRect.height()) {
        growth |= QRect(0, 0, W, (lastFrameRect.top() - R.top()) + M.top());
        const int h = (R.bottom() - lastFrameRect.bottom()) + M.bottom();
        growth |= QRect(0, H - h, W, h);
    }
    lastFrameRect = R;
    if (frameImage.image().size() != QSize(W, H))
        frameImage.resize(QSize(W, H));
    if (frameImage.image().isNull())
        return;
    frameImage.image().fill(Qt::transparent);
    frameImage.image().setDevicePixelRatio(dpr);
    {
        QPainter p(&frameImage.image());
        QPainterPath clip;
        clip.addRect(QRectF(QPointF(0, 0), QSizeF(L.boundingRect().size())));
        if (!isStyledCase()) {
            const QRectF s = systemButtonsRect;
            QPainterPath buttons;
            buttons.addRect(QRectF(qRound(windowSize.width()) - s.width(), s.y(),
                    s.width() - 2 * effectiveBorderThickness(), s.height()));
            clip = clip.subtracted(buttons);
        }
        p.setClipPath(clip);
        const QMarginsF off = maximizedOffset();
        p.translate(off.left(), off.top());
        drawTitleBar(&p, 0);
    }
    QRegion frame;
    frame |= QRect(0, 0, M.left(), H);
    frame |= QRect(W - M.right(), 0, M.right(), H);
    frame |= QRect(0, H - M.bottom(), W, M.bottom());
    frame |= QRect(0, 0, W, M.top());
    if (!growth.isEmpty()) {
        const int k = qRound(2.5 * M.bottom());
        frame |= QRect(0, H - k, k, k);
        frame |= QRect(W - k, H - k, k, k);
    }
    vln_blitRegion(dc, nullptr, growth, background);
    vln_blitRegion(dc, &frameImage.image(), frame, Qt::transparent);
}

void WindowTitleBarPrivateWin::update(const QRect &rect)
{
    update(QRegion(rect));
}

void WindowTitleBarPrivateWin::update(const QRegion &region)
{
    HWND hwnd = nativeHandle();
    if (!hwnd)
        return;
    const QRegion client = region.translated(-qRound(frameMargins.left()), -qRound(frameMargins.top()));
    const QRect grown = client.boundingRect().adjusted(-1, -1, 1, 1);
    HRGN native = vln_regionToHRGN(QRegion(vln_toNativeDPI(grown, window)));
    RedrawWindow(hwnd, nullptr, native, RDW_FRAME | RDW_INVALIDATE);
    DeleteObject(native);
    if (isViewExtended()) {
        const QMarginsF off = maximizedOffset();
        WindowTitleBarPrivate::update(QRegion(grown.translated(-int(off.left()), -int(off.top()))));
    }
}

void WindowTitleBarPrivateWin::paint(QPainter *painter, const QRegion &region)
{
    if (frameless)
        return;
    const QMargins M = vln_toNativeDPI(frameMargins + maximizedOffset(), window);
    const QSize S = frameImage.image().size();
    const int x2 = S.width() - M.right() - 1;
    const int y2 = S.height() - M.bottom() - 1;
    painter->setClipRegion(region, Qt::ReplaceClip);
    if (isViewExtended()) {
        const int h = vln_toNativeDPI(int(effectiveTitleHeight()), window);
        painter->drawImage(QPoint(0, 0), frameImage.image(), QRect(M.left(), M.top(), x2 - M.left() + 1, h));
    }
    const int y = S.height() - 5 * M.bottom();
    painter->drawImage(QPointF(0, vln_fromNativeDPI(double(y - M.top()), window)), frameImage.image(),
            QRect(M.left(), y, x2 - M.left() + 1, 4 * M.bottom()));
    Q_UNUSED(y2);
}

// --- input --------------------------------------------------------------------------------------------------------

bool WindowTitleBarPrivateWin::checkDoubleClick(int button, const QPointF &pos, int area)
{
    const bool isDouble = button == Qt::LeftButton && isDoubleClick(pos);
    return vln_runFrameCommand(this, isDouble, area, pos);
}

void WindowTitleBarPrivateWin::handleNonClientMouse(MSG *msg)
{
    HWND hwnd = nativeHandle();
    if (msg->message == WM_NCMOUSEMOVE) {
        vln_trackNonClientLeave(hwnd, true);
        return;
    }
    vln_nonClientLeave(this, hwnd);
}

void WindowTitleBarPrivateWin::showSystemMenu(const QPoint &globalPos)
{
    vln_showNativeSystemMenu(window, globalPos);
}

bool WindowTitleBarPrivateWin::eventFilter(QObject *watched, QEvent *event)
{
    if (installed) {
        if (watched == window && event->type() == QEvent::WindowStateChange)
            update(frameRegion());
        if (event->isPointerEvent()) {
            if (processMouseEvent(qobject_cast<QWindow *>(watched), static_cast<QPointerEvent *>(event)))
                return true;
        }
    }
    return WindowTitleBarPrivate::eventFilter(watched, event);
}

// --- life cycle ---------------------------------------------------------------------------------------------------

bool WindowTitleBarPrivateWin::installFrame()
{
    if (!window || !window->windowHandle() || !nativeHandle())
        return false;
    const bool ok = WindowTitleBarPrivate::installFrame();
    if (ok) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        glow->setOwnerWindow(resizible ? nativeHandle() : nullptr);
        syncInitialState();
        windowFlags = window->windowFlags();
    }
    return ok;
}

void WindowTitleBarPrivateWin::removeFrame()
{
    WindowTitleBarPrivate::removeFrame();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    windowFlags = Qt::WindowFlags();
    detachFrame(windowDestroyed);
}

VORLIN_END_NAMESPACE
