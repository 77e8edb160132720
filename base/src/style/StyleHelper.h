#ifndef VORLIN_STYLEHELPER_H
#define VORLIN_STYLEHELPER_H

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Colour model (HSL, blends, pale/darker/lighter) and small painting routines
// shared by every style.
class VORLIN_BASE_EXPORT StyleHelper
{
public:
    StyleHelper();
    virtual ~StyleHelper();

    static void RGBtoHSL(const QRgb &rgb, double &h, double &s, double &l);
    static double HueToRGB(double m1, double m2, double h);
    static QRgb HSLtoRGB(double h, double s, double l);
    static QRgb HLStoRGB_ONE(double h, double l, double s);
    static int HueToRGB(int m1, int m2, int h);
    static double MakeHue_ONE(double h);
    static double MakeHue_TWO(double h);

    static QRgb lightColor(const QRgb &rgb, int percent);
    static QRgb darkColor(const QRgb &rgb, int percent);
    static QRgb colorMakePale(const QRgb &rgb, double luminance);
    static QRgb colorMakeDarker(const QRgb &rgb, double ratio);
    static QRgb colorMakeLighter(const QRgb &rgb, double ratio);
    static QRgb blendColors(const QRgb &c1, const QRgb &c2, double alpha);
    static QRgb pixelAlpha(const QRgb &rgb, int percent);

    static QImage updateImage(const QImage &image, QRgb base, QRgb tone);
    static QImage addaptColors(const QImage &image, QRgb base, QRgb tone, bool keepLightness = true);
    static QImage invertColors(const QImage &image);

    static void draw3DRect(QPainter &p, QColor &colour, int x, int y, int w, int h, bool raised);
    static void draw3DRect(
            QPainter &p, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w, int h, bool raised);
    static void draw3dRectEx(
            QPainter &p, int x, int y, int cx, int cy, const QColor &topLeft, const QColor &bottomRight);
    static void draw3dRectEx(QPainter &p, const QRect &rect, const QColor &topLeft, const QColor &bottomRight);
    static void drawRectangle(QPainter &p, const QRect &rect, const QColor &pen, const QColor &brush);
    static void drawTriangle(QPainter &p, const QPoint &a, const QPoint &b, const QPoint &c, const QColor &colour);

    static QLinearGradient generateGradient(const QRect &rect, const QColor &c1, const QColor &c2, bool vertical);
    static void drawGradientFill(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2, bool vertical);
    static void drawGradientFill4(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2, const QColor &c3,
            const QColor &c4, bool vertical, int percent);

    // Hue distance within which addaptColors recolours a pixel.
    static double m_colorTolerance;
};

VORLIN_BASE_EXPORT void vln_paintLightFrame(const QWidget *widget, QPainter *painter, const QRect &rect);
VORLIN_BASE_EXPORT void vln_set_shadecolor(QImage &image, const QColor &newColour, const QColor &oldColour);
VORLIN_BASE_EXPORT void vln_draw_pixmap_texture(
        QPainter *painter, const QRect &rect, const QPixmap &pixmap, int left, int top, int right, int bottom);
VORLIN_BASE_EXPORT bool vln_isColorLight(const QColor &colour);
// Relative luminance of an opaque colour, 0 (black) to 1 (white).
VORLIN_BASE_EXPORT double vln_relativeLuminance(const QColor &c);
// Contrast ratio of two opaque colours as readers perceive it (relative luminance based).
VORLIN_BASE_EXPORT double vln_contrastRatio(const QColor &a, const QColor &b);
// c, or c moved in lightness away from `against` (towards white on a dark colour, towards black on a
// light one), hue and saturation kept, until the two reach the ratio.
VORLIN_BASE_EXPORT QColor vln_standOut(const QColor &c, const QColor &against, double ratio);
// c where it reads on `background`; otherwise c's tone at the lightness that reads, and black or
// white where no lightness of that tone does.
VORLIN_BASE_EXPORT QColor vln_readableTone(const QColor &c, const QColor &background, double ratio = 4.5);
VORLIN_BASE_EXPORT void vln_drawRect(QPainter *painter, const QRect &rect);
VORLIN_BASE_EXPORT void vln_paint_keyboard_focus(QPainter *painter, const QRect &rect, const QColor &colour);
VORLIN_BASE_EXPORT QPen vln_createPen(const QColor &colour, double width);
VORLIN_BASE_EXPORT QRect vln_adjustRect(const QPen &pen, const QRect &rect);
VORLIN_BASE_EXPORT QRectF vln_adjustRectF(const QPen &pen, const QRectF &rect);

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLEHELPER_H
