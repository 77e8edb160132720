/*
 * Does colour arithmetic, recolours images and paints small shapes for the styles. The lightness
 * and saturation functions take a colour to HSL with RGBtoHSL, change components in the range 0 to
 * 1, and return through hslToRgb, which yields an opaque colour. The image functions rewrite
 * 32-bit scan lines of a converted image, so the pixel layout chosen before the loop decides how
 * colours may be compared inside it. The contrast functions build on one another, from luminance
 * to ratio to a readable tone. The hue tolerance is static and writable, so changing it affects
 * later recolouring everywhere.
 */
#include "style/StyleHelper.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <QtWidgets/QWidget>

#include <cmath>

VORLIN_BEGIN_NAMESPACE

double StyleHelper::m_colorTolerance = 0.2;

namespace {
// A component in [0, 1] to 8 bits: truncation; out-of-range values are clamped
// instead of wrapping around.
int channel8(double x)
{
    // bounded before the conversion: a double beyond the int range has no int value
    return int(qBound(0.0, x * 255.0, 255.0));
}

// lessOrEqual matters just at l = 0.5, where both formulas for m2 agree apart from rounding: with
// s = 0.4 each gives 0.7.
QRgb hslToRgb(double h, double s, double l, bool lessOrEqual)
{
    // Without saturation the hue has no meaning, so the three channels share the lightness.
    if (s == 0.0) {
        const int v = channel8(l);
        return qRgb(v, v, v);
    }
    const bool low = lessOrEqual ? l <= 0.5 : l < 0.5;
    const double m2 = low ? l * (1.0 + s) : l + s - l * s;
    const double m1 = 2.0 * l - m2;
    // Red and blue sit a third of a turn either side of green, and HueToRGB wraps the overshoot.
    // For h = 0, s = 1, l = 0.5, m1 is 0 and m2 is 1, which gives 255, 0, 0.
    return qRgb(channel8(StyleHelper::HueToRGB(m1, m2, h + 1.0 / 3.0)), channel8(StyleHelper::HueToRGB(m1, m2, h)),
            channel8(StyleHelper::HueToRGB(m1, m2, h - 1.0 / 3.0)));
}

QImage toArgb32(const QImage &image)
{
    // The result has its own pixels, so callers may write to it while the source image stays as it
    // was. Colour channels are premultiplied by alpha in both branches.
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        return image.copy();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

StyleHelper::StyleHelper() { }

StyleHelper::~StyleHelper() { }

void StyleHelper::RGBtoHSL(const QRgb &rgb, double &h, double &s, double &l)
{
    const double r = qRed(rgb) / 255.0;
    const double g = qGreen(rgb) / 255.0;
    const double b = qBlue(rgb) / 255.0;
    const double mx = qMax(r, qMax(g, b));
    const double mn = qMin(r, qMin(g, b));
    l = (mx + mn) / 2.0;
    // Greys leave here with hue and saturation 0. This also keeps d from being a zero divisor
    // below, and white from making 2 - mx - mn zero.
    if (mx == mn) {
        h = s = 0.0;
        return;
    }
    const double d = mx - mn;
    s = l < 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
    // The strongest channel picks the base of the hue, counted in sixths of a turn. For 255, 0, 51
    // red leads and h is -0.2; divided by 6 and wrapped by one turn it ends near 0.967.
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = 2.0 + (b - r) / d;
    else
        h = 4.0 + (r - g) / d;
    h /= 6.0;
    if (h < 0.0)
        h += 1.0;
}

// Traces one channel round the hue circle: it climbs from m1 to m2 in the first sixth, holds m2 up
// to a half, falls back until two thirds, then stays at m1. The wrap adds or removes a single
// turn, so h must lie between -1 and 2.
double StyleHelper::HueToRGB(double m1, double m2, double h)
{
    if (h < 0.0)
        h += 1.0;
    if (h > 1.0)
        h -= 1.0;
    if (6.0 * h < 1.0)
        return m1 + (m2 - m1) * 6.0 * h;
    if (2.0 * h < 1.0)
        return m2;
    if (3.0 * h < 2.0)
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0;
    return m1;
}

QRgb StyleHelper::HSLtoRGB(double h, double s, double l)
{
    return hslToRgb(h, s, l, false);
}

QRgb StyleHelper::HLStoRGB_ONE(double h, double l, double s)
{
    return hslToRgb(h, s, l, true);
}

// Integer variant with a full turn of 255, so 170 is two thirds of a turn. m1 and m2 carry an
// extra factor of 255 that the final division removes: m2 = 65025 at h = 85 returns 255.
int StyleHelper::HueToRGB(int m1, int m2, int h)
{
    if (h < 0)
        h += 255;
    if (h > 255)
        h -= 255;
    if (h * 6 < 255)
        return (m1 + ((m2 - m1) / 255) * h * 6) / 255;
    if (h * 2 < 255)
        return m2 / 255;
    if (h * 3 < 510)
        return (m1 + ((m2 - m1) / 255) * (170 - h) * 6) / 255;
    return m1 / 255;
}

double StyleHelper::MakeHue_ONE(double h)
{
    // trunc() rounds towards zero, so negative input leaves a negative fraction that needs one
    // more turn: -0.25 becomes 0.75, and 1.25 becomes 0.25.
    double f = h - std::trunc(h);
    if (f < 0.0)
        f += 1.0;
    return f;
}

double StyleHelper::MakeHue_TWO(double h)
{
    // Same wrap in degrees, done on turns and scaled back: -90 becomes 270.
    const double t = h / 360.0;
    double f = t - std::trunc(t);
    if (f < 0.0)
        f += 1.0;
    return f * 360.0;
}

QRgb StyleHelper::lightColor(const QRgb &rgb, int percent)
{
    double h, s, l;
    RGBtoHSL(rgb, h, s, l);
    // percent is a share of the distance left to white, so l = 0.4 with 50 gives 0.7, and 100
    // gives white.
    return hslToRgb(h, s, qBound(0.0, l + percent * (1.0 - l) / 100.0, 1.0), false);
}

QRgb StyleHelper::darkColor(const QRgb &rgb, int percent)
{
    double h, s, l;
    RGBtoHSL(rgb, h, s, l);
    // percent is added to a factor of one, so its sign sets the direction: -25 takes l from 0.8 to
    // 0.6, while a positive value raises it.
    return hslToRgb(h, s, qBound(0.0, l * (1.0 + percent / 100.0), 1.0), false);
}

QRgb StyleHelper::colorMakePale(const QRgb &rgb, double luminance)
{
    double h, s, l;
    RGBtoHSL(rgb, h, s, l);
    // Replaces the lightness outright instead of scaling it; hue and saturation stay, so greys
    // remain grey.
    return hslToRgb(h, s, qBound(0.0, luminance, 1.0), true);
}

QRgb StyleHelper::colorMakeDarker(const QRgb &rgb, double ratio)
{
    double h, s, l;
    RGBtoHSL(rgb, h, s, l);
    const double f = 1.0 - ratio;
    // A ratio of 1 or more leaves nothing of the colour. Below that, saturation and lightness
    // shrink together: 0.25 takes s = 0.8, l = 0.4 to 0.6 and 0.3. A negative ratio makes f exceed
    // 1, hence the upper caps.
    if (f <= 0.0)
        return qRgb(0, 0, 0);
    return hslToRgb(h, qMin(s * f, 1.0), qMin(l * f, 1.0), true);
}

QRgb StyleHelper::colorMakeLighter(const QRgb &rgb, double ratio)
{
    double h, s, l;
    RGBtoHSL(rgb, h, s, l);
    // Scaling cannot lift a lightness of zero, so near-black input gets a grey taken from the
    // ratio itself.
    if (h < 0.01 && s < 0.01 && l < 0.01) {
        const double v = qBound(0.0, ratio * 255.0, 255.0);
        // Rounds to the nearest integer: ratio 0.25 gives v = 63.75, n is first 63, the remainder
        // 0.75 moves it to 64.
        int n = int(v - 0.5);
        if (v - n >= 0.5)
            n = int(v + 0.5);
        return qRgb(n, n, n);
    }
    return hslToRgb(h, qMin(s * (1.0 + ratio), 1.0), qMin(l * (1.0 + ratio), 1.0), true);
}

QRgb StyleHelper::blendColors(const QRgb &c1, const QRgb &c2, double alpha)
{
    // alpha is the weight of c1, so 1 returns c1 and 0 returns c2. Channels 200 and 100 at 0.25
    // mix to 125. The clamp covers weights outside 0 to 1, and the result is opaque.
    auto mix = [alpha](int a, int b) { return int(qBound(0.0, a * alpha + b * (1.0 - alpha), 255.0)); };
    return qRgb(mix(qRed(c1), qRed(c2)), mix(qGreen(c1), qGreen(c2)), mix(qBlue(c1), qBlue(c2)));
}

QRgb StyleHelper::pixelAlpha(const QRgb &rgb, int percent)
{
    auto scale = [percent](int c) {
        const qint64 v = qint64(c) * percent; // no overflow for any percent
        // 25600 is the first product whose hundredth would pass 255. A channel of 200 becomes 134
        // at 67 percent and 255 at 150 percent; negative percentages end at 0.
        return v < 25600 ? int(qMax<qint64>(0, v / 100)) : 255;
    };
    return qRgb(scale(qRed(rgb)), scale(qGreen(rgb)), scale(qBlue(rgb)));
}

QImage StyleHelper::updateImage(const QImage &image, QRgb base, QRgb tone)
{
    QImage result = toArgb32(image);
    const QRgb fill = pixelAlpha(tone, 67);
    const QRgb opaqueBase = base | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Premultiplied pixels must be divided by their alpha before comparing. Forcing full
            // alpha on both sides lets a half-transparent pixel in the base colour match too.
            if ((qUnpremultiply(line[x]) | 0xFF000000u) != opaqueBase)
                line[x] = fill;
        }
    }
    return result;
}

QImage StyleHelper::addaptColors(const QImage &image, QRgb base, QRgb tone, bool keepLightness)
{
    double h1, s1, l1, h2, s2, l2;
    RGBtoHSL(base, h1, s1, l1);
    RGBtoHSL(tone, h2, s2, l2);
    // Original lightness survives only when the caller asks for it and the tone's hue lies in the
    // upper half of the circle; otherwise the lightness moves along with hue and saturation.
    const bool keep = keepLightness && h2 > 0.5;
    // Images of low depth come back unrecoloured.
    if (image.depth() < 24)
        return image.copy();

    QImage result = toArgb32(image);
    for (int y = 0; y < result.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            // Fully transparent pixels have no colour to shift, and their alpha would be a zero
            // divisor in the next step.
            if (alpha == 0)
                continue;
            const QRgb color = qRgb(qMin(255, qRed(pixel) * 255 / alpha), qMin(255, qGreen(pixel) * 255 / alpha),
                    qMin(255, qBlue(pixel) * 255 / alpha));
            double h, s, l;
            RGBtoHSL(color, h, s, l);
            // Pixels near the base hue move by the difference between tone and base, so shading
            // within the area survives. A shift can leave the circle: pixel hue 0.45 with base 0.6
            // and tone 0.1 gives -0.05, wrapped to 0.95.
            if (std::fabs(h1 - h) < m_colorTolerance) {
                const double hh = MakeHue_ONE(h + (h2 - h1));
                const double ss = qBound(0.0, s + (s2 - s1), 1.0);
                const double ll = qBound(0.0, l + (l2 - l1), 1.0);
                line[x] = HLStoRGB_ONE(hh, keep ? l : ll, ss);
            }
        }
    }
    return result;
}

QImage StyleHelper::invertColors(const QImage &image)
{
    const QImage source = toArgb32(image);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the loop skips some of them, so the clear
    // background must come first.
    result.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colorBits = in[x] & 0x00FFFFFFu;
            // Pixels without colour bits keep the transparent background, black included. Others
            // are inverted and made opaque: 0x102030 becomes 0xFFEFDFCF.
            if (colorBits != 0)
                out[x] = (~colorBits & 0x00FFFFFFu) | 0xFF000000u;
        }
    }
    return result;
}

// A frame covering w + 1 by h + 1 pixels: top and left in the first colour, bottom and right in the
// second (swapped when sunken), the two off corners in the corner colour.
static void draw3DFrame(QPainter &p, const QColor &first, const QColor &second, const QColor &corner, int x, int y,
        int w, int h, bool raised)
{
    const QPen oldPen = p.pen();
    p.setPen(raised ? first : second);
    p.drawLine(x, y, x + w, y);
    p.drawLine(x, y, x, y + h);
    p.setPen(raised ? second : first);
    p.drawLine(x, y + h, x + w, y + h);
    p.drawLine(x + w, y, x + w, y + h);
    // These two points lie on lines of both colours, so they must be drawn last to win.
    p.setPen(corner);
    p.drawPoint(x + w, y);
    p.drawPoint(x, y + h);
    p.setPen(oldPen);
}

void StyleHelper::draw3DRect(QPainter &p, QColor &colour, int x, int y, int w, int h, bool raised)
{
    draw3DFrame(p, colour.lighter(135), colour.darker(140), colour, x, y, w, h, raised);
}

void StyleHelper::draw3DRect(
        QPainter &p, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w, int h, bool raised)
{
    // The corner colour does not swap with raised: it stays topLeft for a sunken frame as well.
    draw3DFrame(p, topLeft, bottomRight, topLeft, x, y, w, h, raised);
}

void StyleHelper::draw3dRectEx(
        QPainter &p, int x, int y, int cx, int cy, const QColor &topLeft, const QColor &bottomRight)
{
    // Top and left strips stop one pixel short, leaving the far corners to the second colour. The
    // right and bottom strips are given a negative extent to reach inwards from the edge, and
    // normalized() turns that into a rectangle that can be filled.
    p.fillRect(QRect(x, y, cx - 1, 1), topLeft);
    p.fillRect(QRect(x, y, 1, cy - 1), topLeft);
    p.fillRect(QRect(x + cx, y, -1, cy).normalized(), bottomRight);
    p.fillRect(QRect(x, y + cy, cx, -1).normalized(), bottomRight);
}

void StyleHelper::draw3dRectEx(QPainter &p, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    draw3dRectEx(p, rect.left(), rect.top(), rect.width(), rect.height(), topLeft, bottomRight);
}

void StyleHelper::drawRectangle(QPainter &p, const QRect &rect, const QColor &pen, const QColor &brush)
{
    // An invalid colour switches its part off: no brush means no fill, no pen means no frame.
    // Equal colours also skip the frame.
    if (brush.isValid())
        p.fillRect(rect, QBrush(brush, Qt::SolidPattern));
    if (pen.isValid() && pen != brush)
        draw3DRect(p, pen, pen, rect.left(), rect.top(), rect.width(), rect.height(), true);
}

void StyleHelper::drawTriangle(QPainter &p, const QPoint &a, const QPoint &b, const QPoint &c, const QColor &colour)
{
    const QPen oldPen = p.pen();
    const QBrush oldBrush = p.brush();
    p.setPen(colour);
    p.setBrush(QBrush(colour, Qt::SolidPattern));
    const QPoint points[3] = {a, b, c};
    p.drawPolygon(points, 3, Qt::OddEvenFill);
    p.setBrush(oldBrush);
    p.setPen(oldPen);
}

QLinearGradient StyleHelper::generateGradient(const QRect &rect, const QColor &c1, const QColor &c2, bool vertical)
{
    QLinearGradient gradient(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
    gradient.setColorAt(0, c1);
    gradient.setColorAt(1, c2);
    return gradient;
}

void StyleHelper::drawGradientFill(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2, bool vertical)
{
    p.save();
    p.setBrush(generateGradient(rect, c1, c2, vertical));
    // The transparent pen keeps drawRect from outlining the gradient with the caller's pen.
    p.setPen(Qt::transparent);
    p.drawRect(rect);
    p.restore();
}

void StyleHelper::drawGradientFill4(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2,
        const QColor &c3, const QColor &c4, bool vertical, int percent)
{
    // The split is the first pixel of the second part; an empty part is not
    // painted, so 0 % and 100 % stay inside the rectangle.
    percent = qBound(0, percent, 100);
    QRect first = rect;
    QRect second = rect;
    if (!vertical) {
        // With left 0, width 10 and 30 percent, s is 3: the first part covers columns 0 to 2, the
        // second 3 to 9.
        const int s = rect.left() + rect.width() * percent / 100;
        first.setRight(s - 1);
        second.setLeft(s);
    } else {
        const int s = rect.top() + rect.height() * percent / 100;
        first.setBottom(s - 1);
        second.setTop(s);
    }
    if (!first.isEmpty())
        drawGradientFill(p, first, c1, c2, vertical);
    if (!second.isEmpty())
        drawGradientFill(p, second, c3, c4, vertical);
}

// -- free functions ------------------------------------------------------------------------------------

void vln_paintLightFrame(const QWidget *widget, QPainter *painter, const QRect &rect)
{
    if (!painter || !widget)
        return;
    // The caller passes the light's colour through the painter's pen.
    const QColor c = painter->pen().color();
    const QPoint q = widget->mapFromGlobal(vln_cursor(widget));
    const bool pressed = widget->rect().contains(q) && (vln_getMouseButtons() & Qt::LeftButton);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setOpacity(pressed ? 0.8 : 0.5);
    const int radius = qMin(rect.width(), rect.height());
    // Border thickness is 2 units when DPI scaling is active; otherwise it grows with the widget's
    // DPI, for example 3 at 144.
    const int b = vln_isDPIScalingActive() ? 2 : vln_roundAway(vln_getDPI(widget) / 96.0 * 2.0);
    QRadialGradient gradient(q, radius, q);
    gradient.setColorAt(0, c);
    gradient.setColorAt(1, Qt::transparent);
    // Subtracting the inner rectangle leaves a ring, so the glow centred on the pointer shows just
    // along the border. ReplaceClip drops the caller's clip until restore().
    painter->setClipRegion(QRegion(rect).subtracted(QRegion(rect.adjusted(b, b, -b, -b))), Qt::ReplaceClip);
    painter->fillRect(rect, gradient);
    painter->restore();
}

void vln_set_shadecolor(QImage &image, const QColor &newColour, const QColor &oldColour)
{
    if (image.isNull())
        return;
    // Walk straight (not premultiplied) 32-bit pixels; 32-bit images get their format back afterwards.
    const QImage::Format original = image.format();
    if (original != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb oldRgb = oldColour.rgb() & 0x00FFFFFFu;
    const QRgb newRgb = newColour.rgb() & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Straight pixels allow an exact colour match whatever the alpha, which is carried
            // over so that soft edges survive.
            if (qAlpha(line[x]) != 0 && (line[x] & 0x00FFFFFFu) == oldRgb)
                line[x] = (line[x] & 0xFF000000u) | newRgb;
        }
    }
    // A 24-bit source therefore stays in ARGB32, and the caller must not rely on the format it
    // passed in.
    if (original != QImage::Format_ARGB32 && image.depth() == QImage::toPixelFormat(original).bitsPerPixel())
        image = image.convertToFormat(original);
}

// Paints a nine-part texture: corners keep their size, edges stretch in one direction and the
// centre in both. Borders are measured in the pixmap's pixels and used unscaled in the target.
void vln_draw_pixmap_texture(
        QPainter *painter, const QRect &r, const QPixmap &pm, int left, int top, int right, int bottom)
{
    if (!painter || pm.isNull())
        return;
    painter->save();
    painter->setClipRect(r, Qt::IntersectClip);
    const int W = pm.width();
    const int H = pm.height();
    // An empty source would make QPainter draw the whole pixmap: zero-width
    // borders have no corners.
    auto corner = [&](const QPoint &at, const QRect &source) {
        if (source.width() > 0 && source.height() > 0)
            painter->drawPixmap(at, pm, source);
    };
    corner(QPoint(r.x(), r.y()), QRect(0, 0, left, top));
    // QRect's bottom() is the last row inside, hence the + 1: for y = 0, height 20 and a border of
    // 4 the corner starts at row 16.
    corner(QPoint(r.x(), r.bottom() + 1 - bottom), QRect(0, H - bottom, left, bottom));
    corner(QPoint(r.right() + 1 - right, r.y()), QRect(W - right, 0, right, top));
    corner(QPoint(r.right() + 1 - right, r.bottom() + 1 - bottom), QRect(W - right, H - bottom, right, bottom));

    auto piece = [&](const QRect &source, int w, int h, const QPoint &at) {
        // Borders wider than the target make cw or ch negative, and such pieces are dropped.
        if (w <= 0 || h <= 0 || source.width() <= 0 || source.height() <= 0)
            return;
        painter->drawPixmap(at, pm.copy(source).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    const int cw = r.width() - left - right;
    const int ch = r.height() - top - bottom;
    piece(QRect(left, 0, W - left - right, top), cw, top, QPoint(r.x() + left, r.y()));
    piece(QRect(0, top, left, H - top - bottom), left, ch, QPoint(r.x(), r.y() + top));
    piece(QRect(W - right, top, right, H - top - bottom), right, ch, QPoint(r.right() + 1 - right, r.y() + top));
    piece(QRect(left, H - bottom, W - left - right, bottom), cw, bottom, QPoint(r.x() + left, r.bottom() + 1 - bottom));
    piece(QRect(left, top, W - left - right, H - top - bottom), cw, ch, QPoint(r.x() + left, r.y() + top));
    painter->restore();
}

bool vln_isColorLight(const QColor &colour)
{
    // Weights add up to 1, so the scale is 0 to 255. Pure green reaches about 149.7 and counts as
    // dark; yellow reaches about 226 and counts as light.
    return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue() > 150.0;
}

double vln_relativeLuminance(const QColor &c)
{
    // Undoes the sRGB gamma, since the weights below apply to linear light. Alpha plays no part.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double vln_contrastRatio(const QColor &a, const QColor &b)
{
    const double la = vln_relativeLuminance(a);
    const double lb = vln_relativeLuminance(b);
    // Argument order does not matter. The 0.05 keeps black from dividing by zero and limits the
    // ratio to 21, reached by black against white.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor vln_standOut(const QColor &c, const QColor &against, double ratio)
{
    if (vln_contrastRatio(c, against) >= ratio)
        return c;
    // Near a luminance of 0.18 black and white contrast about equally with a colour, at roughly
    // 4.6, so this picks the direction with more room.
    const bool up = vln_relativeLuminance(against) < 0.18;
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    QColor best = c;
    for (int step = 1; step <= 20; ++step) {
        const float t = step / 20.0f;
        // Steps start from the original lightness, not from the previous step: l = 0.4 going up
        // gives 0.55 at step 5. Step 20 lands on white or black, so the result may still miss the
        // ratio and callers have to check.
        const float nl = up ? l + (1.0f - l) * t : l * (1.0f - t);
        best = QColor::fromHslF(h, s, nl, a);
        if (vln_contrastRatio(best, against) >= ratio)
            break;
    }
    return best.toRgb();
}

QColor vln_readableTone(const QColor &c, const QColor &background, double ratio)
{
    const QColor toned = vln_standOut(c, background, ratio);
    if (vln_contrastRatio(toned, background) >= ratio)
        return toned;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black. This choice may also fall short of the ratio, but it is the better of
    // the two.
    return vln_contrastRatio(black, background) >= vln_contrastRatio(white, background) ? black : white;
}

void vln_drawRect(QPainter *painter, const QRect &rect)
{
    if (!painter)
        return;
    painter->drawRect(vln_adjustRectF(painter->pen(), rect));
}

void vln_paint_keyboard_focus(QPainter *painter, const QRect &rect, const QColor &colour)
{
    if (!painter)
        return;
    // The pen stays set on the painter afterwards; callers that need their own must save it.
    painter->setPen(vln_createPen(colour, 3.0));
    vln_drawRect(painter, rect);
}

QPen vln_createPen(const QColor &colour, double width)
{
    // Square caps and mitred joins keep rectangle corners sharp at larger widths.
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QRect vln_adjustRect(const QPen &pen, const QRect &rect)
{
    const int w = pen.width();
    // The odd pixel goes to the right and bottom: a pen of 3 moves the left by 1 and the right by
    // 2, so a width of 10 becomes 7.
    return rect.adjusted(w / 2, w / 2, -((w + 1) / 2), -((w + 1) / 2));
}

QRectF vln_adjustRectF(const QPen &pen, const QRectF &rect)
{
    // A stroke is centred on its path, so half the pen on each side makes its outer edge meet the
    // rectangle: a pen of 3 turns 100 by 20 into 97 by 17, offset by 1.5.
    const double hw = pen.widthF() / 2.0;
    return QRectF(rect.x() + hw, rect.y() + hw, rect.width() - 2 * hw, rect.height() - 2 * hw);
}

VORLIN_END_NAMESPACE
