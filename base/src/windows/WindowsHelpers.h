/*
 * Declares the calls through which Qt code and native Windows code exchange pixels, icons,
 * colours, window effects and environment variables. ImageHDC keeps one pixel store reachable both
 * as a QImage and through a device context, while the free functions convert between Qt and GDI
 * objects or act on a widget. The handle types are declared here as opaque pointers, so using
 * these calls needs no Windows header. vln_getDC and vln_releaseDC form a pair around native
 * drawing on a QPainter.
 */
#ifndef VORLIN_WINDOWSHELPERS_H
#define VORLIN_WINDOWSHELPERS_H

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QPalette;
class QProcess;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

struct WinHandle_;
// All five names are the same pointer type, so the compiler accepts a bitmap where a device
// context is expected, and functions cannot be overloaded on them.
typedef WinHandle_ *HWND;
typedef WinHandle_ *HDC;
typedef WinHandle_ *HBITMAP;
typedef WinHandle_ *HICON;
typedef WinHandle_ *HGDIOBJ;

// A fixed underlying type: applications may pass values outside the list.
enum BackdropWindowEffect : int { BackdropNone = 0, BackdropAcrylic = 1, BackdropMica = 2 };

// A QImage whose pixels live in a DIB section selected into a memory device
// context, so that Qt and GDI draw into the same pixels.
class VORLIN_BASE_EXPORT ImageHDC
{
public:
    ImageHDC(int width, int height, QImage::Format format);
    virtual ~ImageHDC();

    void resize(const QSize &size);
    void clearBitmap();
    static QImage::Format systemFormat();

    HDC hdc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

private:
    // The object holds raw GDI handles; a copy would refer to the same device context and bitmap
    // as the original.
    Q_DISABLE_COPY(ImageHDC)
    QImage::Format m_format;
    HDC m_dc = nullptr;
    QImage m_image;
    HBITMAP m_bitmap = nullptr;
    // GDI cannot delete a bitmap that is still selected into a device context, so the previously
    // selected object is kept to be put back first.
    HGDIOBJ m_oldBitmap = nullptr;
};

VORLIN_BASE_EXPORT bool vln_isCompositionAvailable();
VORLIN_BASE_EXPORT HDC vln_createDC();
VORLIN_BASE_EXPORT QPixmap vln_createPixmap(HBITMAP bitmap, int format);
VORLIN_BASE_EXPORT HBITMAP vln_createHBITMAP(const QPixmap &pixmap, int format);
// size is a non-const reference, so the call can change the caller's value.
VORLIN_BASE_EXPORT HICON vln_createHICON(const QIcon &icon, QSize &size);
VORLIN_BASE_EXPORT HDC vln_getDC(QPainter *painter);
VORLIN_BASE_EXPORT void vln_releaseDC(QPainter *painter, HDC dc);
VORLIN_BASE_EXPORT void vln_setWidgetPostion(QWidget *widget, const QPoint &pos);
VORLIN_BASE_EXPORT void vln_setWindowBackdropEffect(QWidget *widget, BackdropWindowEffect effect);
VORLIN_BASE_EXPORT bool vln_setDarkMode(QWidget *widget, bool dark);
VORLIN_BASE_EXPORT bool vln_blurBehindEnabled(QWidget *widget);
VORLIN_BASE_EXPORT bool vln_setWindowColorization(QWidget *widget, const QColor &color);
VORLIN_BASE_EXPORT QPixmap vln_getTitleBarIcon(QWidget *widget);
VORLIN_BASE_EXPORT QImage vln_getDesktopImage(int screen);
VORLIN_BASE_EXPORT int vln_getDesktopAspectStyle(int screen);
VORLIN_BASE_EXPORT void vln_initializeDrawingResources();
VORLIN_BASE_EXPORT bool vln_getDesktopLightTheme();
VORLIN_BASE_EXPORT void vln_initTitleBarPalette(QPalette &palette);
VORLIN_BASE_EXPORT QColor vln_getColorizationColor();

VORLIN_BASE_EXPORT QString getEnvironmentVariable(QProcess *process, const QString &name);
VORLIN_BASE_EXPORT QString getSystemEnvironmentVariable(const QString &name);
VORLIN_BASE_EXPORT void setEnvironmentVariable(QProcess *process, const QString &name, const QString &value);

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWSHELPERS_H
