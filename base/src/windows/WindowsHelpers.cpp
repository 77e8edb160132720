#include "windows/WindowsHelpers_p.h"

#include <QtCore/QLibrary>
#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

VORLIN_BEGIN_NAMESPACE

// --- entry points -------------------------------------------------------------------------------------------------

static WinEntryPoints s_entryPoints;
static bool s_resourcesInitialized = false;

WinEntryPoints &vln_entryPoints()
{
    return s_entryPoints;
}

template<typename T>
static void resolveInto(T &slot, const char *library, const char *name)
{
    // The libraries of the desktop APIs do not exist here; our stand-in answers by name.
    slot = reinterpret_cast<T>(vln_standInResolve(library, name));
}

void vln_initializeDrawingResources()
{
    if (s_resourcesInitialized)
        return;
    s_resourcesInitialized = true;
    WinEntryPoints &e = s_entryPoints;
    resolveInto(e.SetWindowCompositionAttribute, "user32", "SetWindowCompositionAttribute");
    resolveInto(e.AdjustWindowRectExForDpi, "user32", "AdjustWindowRectExForDpi");
    resolveInto(e.GetDpiForWindow, "user32", "GetDpiForWindow");
    resolveInto(e.GetDpiForSystem, "user32", "GetDpiForSystem");
    resolveInto(e.GetSystemDpiForProcess, "user32", "GetSystemDpiForProcess");
    resolveInto(e.DwmIsCompositionEnabled, "dwmapi", "DwmIsCompositionEnabled");
    resolveInto(e.DwmGetWindowAttribute, "dwmapi", "DwmGetWindowAttribute");
    resolveInto(e.DwmSetWindowAttribute, "dwmapi", "DwmSetWindowAttribute");
    if (e.DwmIsCompositionEnabled && e.DwmSetWindowAttribute) {
        resolveInto(e.DwmDefWindowProc, "dwmapi", "DwmDefWindowProc");
        resolveInto(e.DwmExtendFrameIntoClientArea, "dwmapi", "DwmExtendFrameIntoClientArea");
        resolveInto(e.DwmGetColorizationColor, "dwmapi", "DwmGetColorizationColor");
        resolveInto(e.DwmGetColorizationParameters, "dwmapi", "#127");
    }
    resolveInto(e.IsAppThemed, "uxtheme", "IsAppThemed");
    if (e.IsAppThemed) {
        resolveInto(e.OpenThemeData, "uxtheme", "OpenThemeData");
        resolveInto(e.CloseThemeData, "uxtheme", "CloseThemeData");
        resolveInto(e.GetThemeSysFont, "uxtheme", "GetThemeSysFont");
        resolveInto(e.SetWindowTheme, "uxtheme", "SetWindowTheme");
    }
}

// --- composition --------------------------------------------------------------------------------------------------

static int s_compositionQueried = -1; // -1: not yet initialised
static BOOL s_compositionEnabled = 0;

bool vln_isCompositionAvailable()
{
    // Resolve the entry points first: asking early must not freeze the answer to false.
    vln_initializeDrawingResources();
    if (s_compositionQueried < 0)
        s_compositionQueried = s_entryPoints.DwmIsCompositionEnabled ? 0 : 1;
    if (!s_compositionQueried && s_entryPoints.DwmIsCompositionEnabled) {
        if (SUCCEEDED(s_entryPoints.DwmIsCompositionEnabled(&s_compositionEnabled)))
            s_compositionQueried = 1;
    }
    return s_compositionEnabled != 0;
}

void vln_resetCompositionQuery()
{
    s_compositionQueried = -1;
    s_compositionEnabled = 0;
}

// --- versions -----------------------------------------------------------------------------------------------------

static QOperatingSystemVersion s_osOverride(QOperatingSystemVersion::Unknown, 0);
static bool s_osOverridden = false;

static QOperatingSystemVersion currentOs()
{
    return s_osOverridden ? s_osOverride : QOperatingSystemVersion::current();
}

void vln_setOperatingSystemVersionOverride(const QOperatingSystemVersion &version)
{
    s_osOverride = version;
    s_osOverridden = version.type() != QOperatingSystemVersion::Unknown;
}

bool vln_isWindows7OrOlder()
{
    const QOperatingSystemVersion os = currentOs();
    return os.type() == QOperatingSystemVersion::Windows7.type() && os <= QOperatingSystemVersion::Windows7;
}

bool vln_isWindows10OrNewer()
{
    const QOperatingSystemVersion os = currentOs();
    return os.type() == QOperatingSystemVersion::Windows10.type() && os >= QOperatingSystemVersion::Windows10;
}

bool vln_isWindows8Family()
{
    const QOperatingSystemVersion os = currentOs();
    return os.type() == QOperatingSystemVersion::Windows && os >= QOperatingSystemVersion::Windows8
            && os <= QOperatingSystemVersion::Windows8_1;
}

bool vln_isWindows11()
{
    const QOperatingSystemVersion os = currentOs();
    return os.type() == QOperatingSystemVersion::Windows && os.majorVersion() == 10 && os.microVersion() > 21999;
}

bool vln_isSystemBackdropAvailable()
{
    const QOperatingSystemVersion os = currentOs();
    return os.type() == QOperatingSystemVersion::Windows && os.majorVersion() == 10 && os.microVersion() > 22620;
}

// --- images and device contexts -----------------------------------------------------------------------------------

static int s_screenDepth = -1;

QImage::Format ImageHDC::systemFormat()
{
    if (s_screenDepth == -1) {
        HDC dc = GetDC(nullptr);
        if (!dc) {
            s_screenDepth = 32;
            return QImage::Format_ARGB32_Premultiplied;
        }
        s_screenDepth = GetDeviceCaps(dc, BITSPIXEL);
        ReleaseDC(nullptr, dc);
    }
    return s_screenDepth == 16 ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied;
}

HBITMAP vln_createDIB(HDC dc, int width, int height, QImage::Format format, uchar **bits)
{
    BITMAPINFO info;
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (format == QImage::Format_RGB16) {
        info.bmiHeader.biBitCount = 16;
        info.bmiHeader.biCompression = BI_BITFIELDS;
        info.bmiColors[0] = 0xF800;
        info.bmiColors[1] = 0x07E0;
        info.bmiColors[2] = 0x001F;
    }
    void *pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap || !pixels) {
        // A failed allocation is the caller's to skip; it never ends the process.
        qWarning("%s: CreateDIBSection failed.", "vln_createDIB");
        if (bitmap)
            DeleteObject(bitmap);
        if (bits)
            *bits = nullptr;
        return nullptr;
    }
    if (bits)
        *bits = static_cast<uchar *>(pixels);
    return bitmap;
}

ImageHDC::ImageHDC(int width, int height, QImage::Format format) : m_format(format)
{
    HDC screen = GetDC(nullptr);
    m_dc = CreateCompatibleDC(screen);
    if (screen)
        ReleaseDC(nullptr, screen);
    resize(QSize(width, height));
}

ImageHDC::~ImageHDC()
{
    clearBitmap();
    if (m_dc)
        DeleteDC(m_dc);
    m_dc = nullptr;
}

void ImageHDC::clearBitmap()
{
    if (m_bitmap) {
        if (m_oldBitmap)
            SelectObject(m_dc, m_oldBitmap);
        DeleteObject(m_bitmap);
    }
    m_bitmap = nullptr;
    m_oldBitmap = nullptr;
}

void ImageHDC::resize(const QSize &size)
{
    clearBitmap();
    if (m_format == QImage::Format_Invalid)
        m_format = systemFormat();
    const int w = size.width();
    const int h = size.height();
    if (w > 0 && h > 0) {
        uchar *bits = nullptr;
        m_bitmap = vln_createDIB(m_dc, w, h, m_format, &bits);
        if (m_bitmap) {
            m_oldBitmap = SelectObject(m_dc, m_bitmap);
            m_image = QImage(bits, w, h, m_format);
        } else {
            // No DIB: Qt still gets pixels of its own, GDI simply has none to draw into.
            m_image = QImage(w, h, m_format);
        }
    } else {
        m_image = QImage(w, h, m_format);
    }
    GdiFlush();
}

HDC vln_createDC()
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    if (screen)
        ReleaseDC(nullptr, screen);
    return dc;
}

QPixmap vln_createPixmap(HBITMAP bitmap, int)
{
    auto &bitmaps = WinStandIn::instance().bitmaps;
    auto it = bitmaps.find(reinterpret_cast<HANDLE>(bitmap));
    return it == bitmaps.end() ? QPixmap() : QPixmap::fromImage(it->image);
}

HBITMAP vln_createHBITMAP(const QPixmap &pixmap, int)
{
    if (pixmap.isNull())
        return nullptr;
    uchar *bits = nullptr;
    HBITMAP bitmap
            = vln_createDIB(nullptr, pixmap.width(), pixmap.height(), QImage::Format_ARGB32_Premultiplied, &bits);
    if (bitmap) {
        const QImage src = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage(bits, src.width(), src.height(), QImage::Format_ARGB32_Premultiplied) = src;
        auto &b = WinStandIn::instance().bitmaps[reinterpret_cast<HANDLE>(bitmap)];
        b.image = src.copy();
    }
    return bitmap;
}

HICON vln_createHICON(const QIcon &icon, QSize &size)
{
    const QPixmap pm = icon.pixmap(size, QIcon::Normal, QIcon::Off);
    size = pm.size();
    return reinterpret_cast<HICON>(vln_createHBITMAP(pm, 0));
}

HDC vln_getDC(QPainter *painter)
{
    // Backing stores here offer no device context.
    Q_UNUSED(painter);
    return nullptr;
}

void vln_releaseDC(QPainter *, HDC) { }

void vln_setWidgetPostion(QWidget *widget, const QPoint &pos)
{
    if (!widget || !widget->internalWinId())
        return;
    const QRect g = widget->geometry();
    MoveWindow(WinStandIn::handleOf(widget), pos.x(), pos.y(), g.width(), g.height(), FALSE);
    widget->move(pos); // what the move does to the window here
}

QPixmap vln_getTitleBarIcon(QWidget *widget)
{
    if (!widget)
        return QPixmap();
    HWND hwnd = reinterpret_cast<HWND>(widget->winId());
    SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0);
    return QPixmap(); // no native icons on this platform
}

// --- DPI and frame margins ----------------------------------------------------------------------------------------

int vln_windowDpi(const QWidget *widget)
{
    vln_initializeDrawingResources();
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const WinEntryPoints &e = s_entryPoints;
    if (e.AdjustWindowRectExForDpi) {
        HWND hwnd = widget ? WinStandIn::handleOf(widget->window()) : nullptr;
        if (hwnd && IsWindow(hwnd) && e.GetDpiForWindow)
            return int(e.GetDpiForWindow(hwnd));
        if (e.GetSystemDpiForProcess)
            return int(e.GetSystemDpiForProcess(GetCurrentProcess()));
        if (e.GetDpiForSystem)
            return int(e.GetDpiForSystem());
    }
    QScreen *screen = nullptr;
    if (widget && widget->window()->windowHandle())
        screen = widget->window()->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

QMargins vln_getWindowFrameMargings(const QWidget *widget)
{
    vln_initializeDrawingResources();
    RECT rect;
    const DWORD style = 0x90CF0000u;
    if (s_entryPoints.AdjustWindowRectExForDpi) {
        if (!s_entryPoints.AdjustWindowRectExForDpi(
                    &rect, style, FALSE, WS_EX_WINDOWEDGE, UINT(vln_windowDpi(widget)))) {
            if (const DWORD error = GetLastError())
                qErrnoWarning(int(error), "%s: pAdjustWindowRectExForDpi() failed", "vln_getWindowFrameMargings");
        }
    } else if (!AdjustWindowRectEx(&rect, style, FALSE, WS_EX_WINDOWEDGE)) {
        if (const DWORD error = GetLastError())
            qErrnoWarning(int(error), "%s: AdjustWindowRectEx() failed", "vln_getWindowFrameMargings");
    }
    return QMargins(qAbs(rect.left), qAbs(rect.top), qAbs(rect.right), qAbs(rect.bottom));
}

// --- system commands ----------------------------------------------------------------------------------------------

int vln_systemCommandForArea(QWidget *widget, bool doubleClick, int area)
{
    if (!widget)
        return -1;
    switch (area) {
    case 1:
        return SC_SIZE + WMSZ_LEFT;
    case 2:
        return SC_SIZE + WMSZ_TOPLEFT;
    case 3:
        return SC_SIZE + WMSZ_TOP;
    case 4:
        return SC_SIZE + WMSZ_TOPRIGHT;
    case 5:
        return SC_SIZE + WMSZ_RIGHT;
    case 6:
        return SC_SIZE + WMSZ_BOTTOMRIGHT;
    case 7:
        return SC_SIZE + WMSZ_BOTTOM;
    case 8:
        return SC_SIZE + WMSZ_BOTTOMLEFT;
    case 9:
        if (doubleClick)
            return widget->isMaximized() ? SC_RESTORE : SC_MAXIMIZE;
        return SC_MOVE + HTCAPTION;
    default:
        return -1;
    }
}

// What the system command does on this platform: the window manager moves and
// sizes the frameless window, Qt changes its state.
static void runSystemCommand(QWidget *window, int command)
{
    QWindow *handle = window->windowHandle();
    if (command == SC_MOVE + HTCAPTION) {
        if (handle)
            handle->startSystemMove();
    } else if (command > SC_SIZE && command <= SC_SIZE + WMSZ_BOTTOMRIGHT) {
        static const Qt::Edges edges[] = {{}, Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::TopEdge | Qt::LeftEdge,
                Qt::TopEdge | Qt::RightEdge, Qt::BottomEdge, Qt::BottomEdge | Qt::LeftEdge,
                Qt::BottomEdge | Qt::RightEdge};
        if (handle)
            handle->startSystemResize(edges[command - SC_SIZE]);
    } else if (command == SC_MAXIMIZE) {
        window->showMaximized();
    } else if (command == SC_RESTORE) {
        window->showNormal();
    } else if (command == SC_MINIMIZE) {
        window->showMinimized();
    } else if (command == SC_CLOSE) {
        window->close();
    }
}

bool vln_sendSystemCommand(QWidget *widget, int command, const QPoint &pos, bool moveFirst)
{
    if (!widget)
        return false;
    QWidget *window = widget->window();
    HWND hwnd = WinStandIn::handleOf(window);
    if (!hwnd || !IsWindow(hwnd))
        return false;
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
    ReleaseCapture();
    if (moveFirst) {
        RECT r;
        GetWindowRect(hwnd, &r);
        const QPoint cursor = vln_cursor(window);
        const QPoint topLeft = QPoint(r.left, r.top) + cursor - pos;
        MoveWindow(hwnd, topLeft.x(), topLeft.y(), r.right - r.left, r.bottom - r.top, TRUE);
    }
    const LRESULT result = SendMessageW(hwnd, WM_SYSCOMMAND, WPARAM(command), MAKELPARAM(pos.x(), pos.y()));
    runSystemCommand(window, command);
    return result == 0;
}

// --- backdrop and accent ------------------------------------------------------------------------------------------

void vln_setAccentBlurBehind(HWND hwnd, bool enable)
{
    vln_initializeDrawingResources();
    if (!s_entryPoints.SetWindowCompositionAttribute)
        return;
    ACCENT_POLICY accent;
    accent.AccentState = enable ? (vln_isWindows11() ? 4 : 3) : 0;
    accent.AccentFlags = 0;
    accent.GradientColor = enable ? 0x01000000 : 0;
    accent.AnimationId = 0;
    WINDOWCOMPOSITIONATTRIBDATA data;
    data.Attrib = WCA_ACCENT_POLICY;
    data.pvData = &accent;
    data.cbData = sizeof(accent);
    s_entryPoints.SetWindowCompositionAttribute(hwnd, &data);
}

static void setDwmInt(HWND hwnd, DWORD attribute, DWORD value)
{
    if (s_entryPoints.DwmSetWindowAttribute)
        s_entryPoints.DwmSetWindowAttribute(hwnd, attribute, &value, sizeof(value));
}

void vln_setWindowBackdropEffect(QWidget *widget, BackdropWindowEffect effect)
{
    if (!widget || !widget->winId())
        return;
    vln_initializeDrawingResources();
    HWND hwnd = reinterpret_cast<HWND>(widget->winId());
    if (vln_isSystemBackdropAvailable()) {
        DWORD value;
        switch (effect) {
        case BackdropNone:
            value = 1;
            break;
        case BackdropAcrylic:
            value = 3;
            break;
        case BackdropMica:
            value = 2;
            break;
        default:
            return;
        }
        setDwmInt(hwnd, DWMWA_SYSTEMBACKDROP_TYPE, value);
        return;
    }
    switch (effect) {
    case BackdropNone:
        vln_setAccentBlurBehind(hwnd, false);
        setDwmInt(hwnd, DWMWA_MICA_EFFECT, 0);
        break;
    case BackdropAcrylic:
        vln_setAccentBlurBehind(hwnd, true);
        break;
    case BackdropMica:
        vln_setAccentBlurBehind(hwnd, true);
        setDwmInt(hwnd, DWMWA_MICA_EFFECT, 1);
        break;
    default:
        break;
    }
}

static QWidget *windowOrNativeParent(QWidget *widget)
{
    if (!widget)
        return nullptr;
    return widget->isWindow() ? widget : widget->nativeParentWidget();
}

bool vln_setDarkMode(QWidget *widget, bool dark)
{
    QWidget *w = windowOrNativeParent(widget);
    if (!w)
        return false;
    vln_initializeDrawingResources();
    const WinEntryPoints &e = s_entryPoints;
    if (!e.DwmGetWindowAttribute)
        return false;
    HWND hwnd = reinterpret_cast<HWND>(w->winId());
    DWORD value = 0;
    if (!SUCCEEDED(e.DwmGetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE, &value, sizeof(value))))
        e.DwmGetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE_OLD, &value, sizeof(value));
    if (dark == (value == 1))
        return true;
    if (!e.DwmSetWindowAttribute)
        return false;
    const DWORD v = dark ? 1 : 0;
    if (!SUCCEEDED(e.DwmSetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE, &v, sizeof(v))))
        return SUCCEEDED(e.DwmSetWindowAttribute(hwnd, DWMWA_USE_IMMERSIVE_DARK_MODE_OLD, &v, sizeof(v)));
    return true;
}

bool vln_blurBehindEnabled(QWidget *widget)
{
    QWidget *w = windowOrNativeParent(widget);
    return w ? w->property("vln_blurBehind").toBool() : false;
}

bool vln_setWindowColorization(QWidget *widget, const QColor &color)
{
    QWidget *w = windowOrNativeParent(widget);
    if (!w)
        return false;
    vln_initializeDrawingResources();
    if (!s_entryPoints.SetWindowCompositionAttribute)
        return false;
    const double a = color.alpha();
    auto blend = [a](int c) { return qRound(a / 255.0 * c + 255 - a); };
    ACCENT_POLICY accent;
    accent.AccentState = 1;
    accent.AccentFlags = 2;
    accent.GradientColor
            = DWORD(blend(color.red())) | (DWORD(blend(color.green())) << 8) | (DWORD(blend(color.blue())) << 16);
    WINDOWCOMPOSITIONATTRIBDATA data;
    data.Attrib = WCA_ACCENT_POLICY;
    data.pvData = &accent;
    data.cbData = sizeof(accent);
    return s_entryPoints.SetWindowCompositionAttribute(reinterpret_cast<HWND>(w->winId()), &data) != FALSE;
}

// --- registry -----------------------------------------------------------------------------------------------------

static const char s_windowsKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows";
static const char s_desktopKey[] = "HKEY_CURRENT_USER\\Control Panel\\Desktop";

static QString registryKey(const QString &path, const QString &key)
{
    return path + QLatin1Char('/') + key;
}

void vln_setRegistryValue(const QString &path, const QString &key, const QVariant &value)
{
    WinStandIn::instance().registry.insert(registryKey(path, key), value);
}

void vln_clearRegistry()
{
    WinStandIn::instance().registry.clear();
}

namespace {
// Reads values of one registry group, as QSettings in native format would.
struct Registry
{
    QString path;
    explicit Registry(const char *p) : path(QString::fromLatin1(p)) { }
    bool contains(const char *key) const
    {
        return WinStandIn::instance().registry.contains(registryKey(path, QString::fromLatin1(key)));
    }
    QVariant value(const char *key, const QVariant &def = QVariant()) const
    {
        return WinStandIn::instance().registry.value(registryKey(path, QString::fromLatin1(key)), def);
    }
};
} // namespace

bool vln_getDesktopLightTheme()
{
    const Registry reg(s_windowsKey);
    // Light unless the store says otherwise: there is no desktop setting to read here.
    if (!reg.contains("CurrentVersion/Themes/Personalize/AppsUseLightTheme"))
        return true;
    return reg.value("CurrentVersion/Themes/Personalize/AppsUseLightTheme").toInt() == 1;
}

QColor vln_dwmColorizationColor()
{
    vln_initializeDrawingResources();
    if (!s_entryPoints.DwmGetColorizationColor)
        return QColor(Qt::darkGray);
    DWORD color = 0;
    BOOL opaque = FALSE;
    s_entryPoints.DwmGetColorizationColor(&color, &opaque);
    return QColor::fromRgba(color);
}

static int limitedBalance(const QVariant &v)
{
    const uint balance = uint(v.toInt());
    return int(qMin<uint>(balance, 100u));
}

QColor vln_getColorizationColor()
{
    const Registry reg(s_windowsKey);
    if (!reg.contains("DWM/ColorizationColor"))
        return vln_dwmColorizationColor();
    if (reg.contains("DWM/ColorPrevalence") && !reg.value("DWM/ColorPrevalence").toBool())
        return QColor(Qt::transparent);
    if (!reg.value("DWM/EnableWindowColorization", false).toBool())
        return QColor(Qt::transparent);
    const QRgb c = QRgb(reg.value("DWM/ColorizationColor").toLongLong());
    const int w = limitedBalance(reg.value("DWM/ColorizationColorBalance")) * 255 / 100;
    auto mix = [w](int ch) { return (ch * w + 217 * (255 - w)) / 255; };
    return QColor(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
}

static QColor fromColorRef(COLORREF c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void vln_initTitleBarPalette(QPalette &palette)
{
    const Registry reg(s_windowsKey);
    const bool prevalenceKnown = reg.contains("DWM/ColorPrevalence");
    const bool colorKnown = reg.contains("DWM/ColorizationColor");
    const bool prevalence = prevalenceKnown ? reg.value("DWM/ColorPrevalence", true).toBool() : false;

    auto apply = [&palette](QPalette::ColorGroup group, const QColor &base, const QColor &text, const QColor &border) {
        palette.setBrush(group, QPalette::Window, base);
        palette.setBrush(group, QPalette::WindowText, text);
        palette.setBrush(group, QPalette::ButtonText, text);
        palette.setBrush(group, QPalette::Shadow, border);
    };

    // Active group.
    QColor base = Qt::gray, text = Qt::white, border = Qt::darkGray;
    if (colorKnown) {
        if (vln_isWindows7OrOlder() && vln_isCompositionAvailable()) {
            QColor c = Qt::darkGray;
            if (s_entryPoints.DwmGetColorizationParameters) {
                DWORD params = 0;
                s_entryPoints.DwmGetColorizationParameters(&params);
                c = QColor::fromRgba(params);
            }
            base = border = c;
            text = Qt::white;
        } else if (vln_isWindows7OrOlder()) {
            base = border = fromColorRef(GetSysColor(COLOR_ACTIVECAPTION));
            text = Qt::white;
        } else if (vln_isWindows8Family() && !prevalenceKnown) {
            base = palette.color(QPalette::Active, QPalette::Window);
            base.setAlpha(0);
            border = base;
            text = palette.color(QPalette::Active, QPalette::WindowText);
        } else if (!prevalence) {
            base = Qt::white;
            text = Qt::black;
            border = Qt::darkGray;
        } else {
            const QRgb c = QRgb(reg.value("DWM/ColorizationColor").toLongLong());
            const int w = limitedBalance(reg.value("DWM/ColorizationColorBalance")) * 255 / 100;
            auto channel = [w](int ch) { return qMin(255, int((ch * w / 255) * 1.135)); };
            base = border = QColor(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
            text = vln_isColorLight(base) ? Qt::black : Qt::white;
        }
    }
    apply(QPalette::Active, base, text, border);

    // Inactive group.
    base = Qt::white;
    text = Qt::gray;
    border = Qt::darkGray;
    if (colorKnown) {
        if (vln_isCompositionAvailable() && vln_isWindows7OrOlder()) {
            base = border = vln_dwmColorizationColor();
            text = Qt::white;
        } else if (vln_isWindows7OrOlder()) {
            base = border = fromColorRef(GetSysColor(COLOR_INACTIVECAPTION));
            text = Qt::white;
        } else if (vln_isWindows8Family() && !prevalenceKnown) {
            base = palette.color(QPalette::Inactive, QPalette::Window);
            base.setAlpha(0);
            border = base;
            text = palette.color(QPalette::Inactive, QPalette::WindowText);
        } else {
            base = Qt::white;
            text = Qt::lightGray;
            border = Qt::gray;
        }
    }
    apply(QPalette::Inactive, base, text, border);
}

int vln_getDesktopAspectStyle(int)
{
    const Registry reg(s_desktopKey);
    if (reg.contains("WallpaperStyle")) {
        const int v = reg.value("WallpaperStyle").toInt();
        if (v != 0)
            return v == 2 ? 2 : v == 6 ? 3 : 4;
    }
    if (!reg.contains("TileWallpaper"))
        return 0;
    return reg.value("TileWallpaper").toBool() ? 1 : 0;
}

QImage vln_getDesktopImage(int)
{
    wchar_t buffer[260];
    if (!SystemParametersInfoW(SPI_GETDESKWALLPAPER, 260, buffer, 0))
        return QImage();
    return QImage(QString::fromWCharArray(buffer));
}

// --- caption font -------------------------------------------------------------------------------------------------

QFont vln_getTitleBarFont(const QWidget *widget, int dpi)
{
    vln_initializeDrawingResources();
    const QFont fallback(QApplication::font("QMdiSubWindowTitleBar"));
    const WinEntryPoints &e = s_entryPoints;
    if (!e.OpenThemeData)
        return fallback;
    if (dpi == -1 && widget)
        dpi = int(widget->logicalDpiY() * widget->devicePixelRatioF());
    HWND hwnd
            = widget && widget->window()->windowHandle() ? WinStandIn::handleOf(widget->window()) : GetDesktopWindow();
    HTHEME theme = e.OpenThemeData(hwnd, L"WINDOW");
    if (!theme)
        return fallback;
    LOGFONTW lf;
    const bool ok = e.GetThemeSysFont && SUCCEEDED(e.GetThemeSysFont(theme, TMT_CAPTIONFONT, &lf));
    if (e.CloseThemeData)
        e.CloseThemeData(theme);
    if (!ok)
        return fallback;
    QFont font(QString::fromWCharArray(lf.lfFaceName));
    if (lf.lfHeight && dpi > 0)
        font.setPixelSize(qAbs(int(lf.lfHeight)));
    font.setWeight(lf.lfWeight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.lfItalic);
    return font;
}

// --- frame helpers ------------------------------------------------------------------------------------------------

void vln_setWindowCustomMargins(QWidget *widget, const QMargins &margins)
{
    if (!widget || !widget->windowHandle())
        return;
    widget->windowHandle()->setProperty("_q_windowsCustomMargins", QVariant::fromValue(margins));
}

void vln_showNativeSystemMenu(QWidget *widget, const QPoint &pos)
{
    if (!widget)
        return;
    HWND hwnd = reinterpret_cast<HWND>(widget->winId());
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return;
    const Qt::WindowFlags f = widget->windowFlags();
    const bool z = IsZoomed(hwnd);
    EnableMenuItem(menu, SC_MINIMIZE, (f & Qt::WindowMinimizeButtonHint) ? MF_ENABLED : MF_GRAYED);
    if (!(f & Qt::WindowMaximizeButtonHint)) {
        EnableMenuItem(menu, SC_MAXIMIZE, MF_GRAYED);
        EnableMenuItem(menu, SC_RESTORE, z ? MF_ENABLED : MF_GRAYED);
    } else if (z) {
        EnableMenuItem(menu, SC_MAXIMIZE, MF_GRAYED);
        EnableMenuItem(menu, SC_RESTORE, MF_ENABLED);
    } else {
        EnableMenuItem(menu, SC_MAXIMIZE, MF_ENABLED);
        EnableMenuItem(menu, SC_RESTORE, MF_GRAYED);
    }
    EnableMenuItem(menu, SC_SIZE, ((f & Qt::MSWindowsFixedSizeDialogHint) || z) ? MF_GRAYED : MF_ENABLED);
    EnableMenuItem(menu, SC_MOVE, z ? MF_GRAYED : MF_ENABLED);
    EnableMenuItem(menu, SC_CLOSE, MF_ENABLED);
    SetMenuItemState(menu, SC_CLOSE, (f & Qt::WindowCloseButtonHint) ? MFS_DEFAULT : MFS_GRAYED);
    const QPoint p = vln_toNativeDPI(pos, widget);
    const int command = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY, p.x(), p.y(), hwnd, nullptr);
    if (command)
        DefWindowProcW(hwnd, WM_SYSCOMMAND, WPARAM(command), 0);
}

HRGN vln_regionToHRGN(const QRegion &region)
{
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    for (const QRect &r : region) {
        HRGN piece = CreateRectRgn(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        if (!piece)
            continue;
        HRGN combined = CreateRectRgn(0, 0, 0, 0);
        if (CombineRgn(combined, result, piece, RGN_OR)) {
            DeleteObject(result);
            result = combined;
        } else {
            DeleteObject(combined);
        }
        DeleteObject(piece);
    }
    return result;
}

void vln_blitRegion(HDC dc, const QImage *image, const QRegion &region, const QColor &fill)
{
    for (const QRect &r : region) {
        ImageHDC temp(r.width(), r.height(), ImageHDC::systemFormat());
        if (temp.image().isNull())
            continue;
        temp.image().fill(fill);
        if (image) {
            temp.image().setDevicePixelRatio(image->devicePixelRatio());
            QPainter p(&temp.image());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), *image, r);
        }
        BitBlt(dc, r.x(), r.y(), r.width(), r.height(), temp.hdc(), 0, 0, SRCCOPY);
    }
}

void vln_trackNonClientLeave(HWND hwnd, bool request)
{
    TRACKMOUSEEVENT tme;
    tme.cbSize = sizeof(tme);
    tme.hwndTrack = hwnd;
    tme.dwHoverTime = HOVER_DEFAULT;
    tme.dwFlags = request ? (TME_NONCLIENT | TME_LEAVE) : (TME_CANCEL | TME_NONCLIENT | TME_LEAVE);
    if (!TrackMouseEvent(&tme))
        qWarning("TrackMouseEvent failed.");
}

// --- environment --------------------------------------------------------------------------------------------------

// An entry is NAME=VALUE; the value may itself hold '=' characters.
static bool splitEntry(const QString &entry, QString *name, QString *value)
{
    const int eq = entry.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *name = entry.left(eq);
    *value = entry.mid(eq + 1);
    return true;
}

static QString lookup(const QStringList &environment, const QString &name)
{
    for (const QString &entry : environment) {
        QString n, v;
        if (splitEntry(entry, &n, &v) && n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return QString();
}

QString getEnvironmentVariable(QProcess *process, const QString &name)
{
    return process ? lookup(process->environment(), name) : QString();
}

QString getSystemEnvironmentVariable(const QString &name)
{
    return lookup(QProcess::systemEnvironment(), name);
}

void setEnvironmentVariable(QProcess *process, const QString &name, const QString &value)
{
    if (!process)
        return;
    QStringList environment = process->environment();
    const QString text = QString(QLatin1String("%1=%2")).arg(name).arg(value);
    bool replaced = false;
    for (QString &entry : environment) {
        QString n, v;
        if (splitEntry(entry, &n, &v) && n.compare(name, Qt::CaseInsensitive) == 0) {
            entry = text;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        environment.append(text);
    process->setEnvironment(environment);
}

VORLIN_END_NAMESPACE
