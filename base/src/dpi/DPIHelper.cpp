/*
 * Converts lengths, points, sizes, rectangles, margins and regions between native and
 * device-independent pixels, and scales design values by DPI / 96. The native conversions funnel
 * through fromNative() or toNative(), which fetch a factor and origin from nativeScale() and pick
 * a scaled() overload by value type. That overload decides how the result is rounded and whether
 * the origin matters. The design scaling takes its factor from vln_DPIScaleFactor(), which stays
 * at 1 while Qt's own scaling is active, so that values are not enlarged twice. File-level
 * overrides can replace the DPI and the native scale, and they affect later calls for all widgets.
 */
#include "DPIHelper.h"
#include "DPIHelper_p.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE

namespace {
// Zero means no override; the setter turns zero, negative and NaN input into 0, so readers need
// only test for > 0.
double g_dpiOverride = 0.0;
double g_nativeFactorOverride = 0.0;
// Consulted only while g_nativeFactorOverride is above 0.
QPoint g_nativeOriginOverride;

// The factor is native pixels per device-independent pixel, and the origin is the point that stays
// put when positions are scaled.
struct NativeScale
{
    double factor;
    QPoint origin;
};

// Needs a non-null widget, which the callers check first. An override replaces both the factor and
// the origin, so Qt is not asked at all while one is set.
NativeScale nativeScale(const QWidget *widget, bool ignoreOrigin)
{
    NativeScale ns {1.0, QPoint()};
    if (g_nativeFactorOverride > 0.0) {
        ns.factor = g_nativeFactorOverride;
        ns.origin = g_nativeOriginOverride;
    } else {
        // windowHandle() is null for a widget without a native window of its own. The Invalid
        // point tells Qt that no position is given for choosing the screen.
        const QHighDpiScaling::ScaleAndOrigin so = QHighDpiScaling::scaleAndOrigin(
                widget->windowHandle(), QHighDpiScaling::Point {QHighDpiScaling::Point::Invalid, QPoint()});
        ns.factor = so.factor;
        ns.origin = so.origin;
    }
    // fromNative() divides by the factor, so it has to be positive here.
    if (ns.factor <= 0.0)
        ns.factor = 1.0;
    // With the origin at (0, 0) the point formulas reduce to a plain multiplication.
    if (ignoreOrigin)
        ns.origin = QPoint();
    return ns;
}

// One value scaled by s about the origin o (sizes, margins and lengths ignore the origin).
int scaled(int v, double s, const QPoint &)
{
    // truncated, not rounded; saturated like the rounded conversions
    const double r = v * s;
    // Converting an out-of-range double to int is undefined, so the limits are tested before the
    // cast. Within range the fraction is dropped: 7 at 1.5 gives 10.5 and returns 10, and -7
    // returns -10.
    if (r >= 2147483647.0)
        return 2147483647;
    // The minimum is spelled as a subtraction because 2147483648 does not fit an int literal.
    if (r <= -2147483648.0)
        return -2147483647 - 1;
    return int(r);
}

double scaled(double v, double s, const QPoint &)
{
    return v * s;
}

QPoint scaled(const QPoint &p, double s, const QPoint &o)
{
    // Only the distance from the origin is scaled. With origin x 100 and factor 1.5, x 110 becomes
    // 10 * 1.5 + 100 = 115. The rounding is applied to the distance, before the origin is added
    // back.
    return QPoint(vln_roundAway((p.x() - o.x()) * s) + o.x(), vln_roundAway((p.y() - o.y()) * s) + o.y());
}

QPointF scaled(const QPointF &p, double s, const QPoint &o)
{
    return (p - QPointF(o)) * s + QPointF(o);
}

QSize scaled(const QSize &sz, double s, const QPoint &)
{
    // Rounded, unlike the int overload: a side of 7 at 1.5 becomes 11, while a plain int 7 becomes
    // 10.
    return QSize(vln_roundAway(sz.width() * s), vln_roundAway(sz.height() * s));
}

QSizeF scaled(const QSizeF &sz, double s, const QPoint &)
{
    return sz * s;
}

QRect scaled(const QRect &r, double s, const QPoint &o)
{
    // Corner and size are rounded separately, so rectangles of equal size stay equal wherever they
    // lie. The far edge follows from the two results and is not itself a scaled coordinate.
    return QRect(scaled(r.topLeft(), s, o), scaled(QSize(r.width(), r.height()), s, o));
}

QRectF scaled(const QRectF &r, double s, const QPoint &o)
{
    return QRectF(scaled(r.topLeft(), s, o), QSizeF(r.width() * s, r.height() * s));
}

QMargins scaled(const QMargins &m, double s, const QPoint &)
{
    return QMargins(vln_roundAway(m.left() * s), vln_roundAway(m.top() * s), vln_roundAway(m.right() * s),
            vln_roundAway(m.bottom() * s));
}

QMarginsF scaled(const QMarginsF &m, double s, const QPoint &)
{
    return m * s;
}

// Qt keeps regions in native pixels only while its own scaling is in force.
QRegion scaled(const QRegion &region, double s, const QPoint &o)
{
    // This tests Qt's scaling alone, so a native scale override by itself leaves regions
    // unchanged.
    if (!vln_isDPIScalingActive())
        return region;
    QRegion result;
    // toAlignedRect() grows each piece outward to whole pixels, so the result covers the entire
    // scaled area. A 1x1 piece at (1, 1) with factor 1.5 spans 1.5 to 3 and becomes 2x2 at (1, 1).
    for (const QRect &r : region)
        result += scaled(QRectF(r), s, o).toAlignedRect();
    return result;
}

// From native pixels: s is the reciprocal of the factor, computed once.
template<typename T>
T fromNative(const T &value, const QWidget *widget, bool ignoreOrigin)
{
    // Without a widget there is no window to take a scale from, so the value passes through
    // unchanged.
    if (!widget)
        return value;
    const NativeScale ns = nativeScale(widget, ignoreOrigin);
    // At factor 2 an int 7 becomes 3 (3.5 truncated), while a size side of 7 becomes 4 (3.5
    // rounded).
    return scaled(value, 1.0 / ns.factor, ns.origin);
}

// Mirrors fromNative() with the factor itself. Going there and back need not restore an integer
// value, because each direction rounds or truncates.
template<typename T>
T toNative(const T &value, const QWidget *widget, bool ignoreOrigin)
{
    if (!widget)
        return value;
    const NativeScale ns = nativeScale(widget, ignoreOrigin);
    return scaled(value, ns.factor, ns.origin);
}
} // namespace

void vln_setDPIOverride(double dpi)
{
    g_dpiOverride = dpi > 0.0 ? dpi : 0.0;
}

void vln_setNativeScaleOverride(double factor, const QPoint &origin)
{
    // The origin is stored even when the factor clears the override; it then has no effect.
    g_nativeFactorOverride = factor > 0.0 ? factor : 0.0;
    g_nativeOriginOverride = origin;
}

// Plain numbers are treated as lengths, so ignoreOrigin makes no difference to the result here.
int vln_fromNativeDPI(int value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

double vln_fromNativeDPI(double value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QPoint vln_fromNativeDPI(const QPoint &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QPointF vln_fromNativeDPI(const QPointF &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QSize vln_fromNativeDPI(const QSize &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QSizeF vln_fromNativeDPI(const QSizeF &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QRect vln_fromNativeDPI(const QRect &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QRectF vln_fromNativeDPI(const QRectF &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QMargins vln_fromNativeDPI(const QMargins &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

QMarginsF vln_fromNativeDPI(const QMarginsF &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

// Each rectangle of the region is converted on its own and the results are united, so enlarged
// neighbours may merge.
QRegion vln_fromNativeDPI(const QRegion &value, const QWidget *widget, bool ignoreOrigin)
{
    return fromNative(value, widget, ignoreOrigin);
}

int vln_toNativeDPI(int value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QPoint vln_toNativeDPI(const QPoint &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QPointF vln_toNativeDPI(const QPointF &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QSize vln_toNativeDPI(const QSize &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QSizeF vln_toNativeDPI(const QSizeF &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QRect vln_toNativeDPI(const QRect &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QRectF vln_toNativeDPI(const QRectF &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

QMargins vln_toNativeDPI(const QMargins &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

// Integer margins even without a widget.
QMargins vln_toNativeDPI(const QMarginsF &value, const QWidget *widget, bool ignoreOrigin)
{
    // The factor 1.0 still goes through the rounding below, so a margin of 2.5 without a widget
    // becomes 3.
    const double s = widget ? nativeScale(widget, ignoreOrigin).factor : 1.0;
    return QMargins(vln_roundAway(value.left() * s), vln_roundAway(value.top() * s), vln_roundAway(value.right() * s),
            vln_roundAway(value.bottom() * s));
}

QRegion vln_toNativeDPI(const QRegion &value, const QWidget *widget, bool ignoreOrigin)
{
    return toNative(value, widget, ignoreOrigin);
}

double vln_pixelRatioDPI(const QWidget *widget)
{
    if (!widget)
        return 1.0;
    // Only the factor is wanted, so the origin is dropped.
    return nativeScale(widget, true).factor;
}

bool vln_isDPIScalingActive()
{
    return QHighDpiScaling::isActive();
}

// The first source that applies wins: the 96 DPI attribute, the override, the screen of the
// widget's window, the primary screen, then 96.
double vln_getDPI(const QWidget *widget)
{
    // Checked before the override, so an override has no effect while the application sets this
    // attribute.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96.0;
    if (g_dpiOverride > 0.0)
        return g_dpiOverride;
    if (widget) {
        // Asks the top-level window, since a child widget often has no native handle of its own.
        // Any null link in this chain falls through to the primary screen.
        if (const QWidget *w = widget->window()) {
            if (const QWindow *handle = w->windowHandle()) {
                if (const QScreen *screen = handle->screen())
                    return screen->logicalDotsPerInch();
            }
        }
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    // No screen at all (application not started yet): the design DPI.
    return 96.0;
}

Qt::MouseButtons vln_getMouseButtons()
{
    return QGuiApplication::mouseButtons();
}

QPoint vln_cursor(const QWidget *widget)
{
    if (widget && widget->screen())
        return QCursor::pos(widget->screen());
    return QCursor::pos();
}

// pos matters only when several screens share one virtual desktop; otherwise the widget's screen
// answers, then the primary one.
QRect vln_screenGeometry(const QPoint &pos, const QWidget *widget)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return QRect();
    // virtualSiblings() includes the screen itself, so more than one entry means a real
    // multi-screen desktop.
    if (primary->virtualSiblings().size() > 1) {
        if (QScreen *screen = QGuiApplication::screenAt(pos))
            return screen->geometry();
        // pos lies on no screen, for instance in a gap between screens of different heights.
        return primary->geometry();
    }
    if (widget && widget->screen())
        return widget->screen()->geometry();
    return primary->geometry();
}

QRect vln_availableGeometry(const QWidget *widget)
{
    if (widget && widget->screen())
        return widget->screen()->availableGeometry();
    // The fallback spans the whole virtual desktop, whereas the widget branch returns the
    // available area of a single screen.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->virtualGeometry();
    return QRect();
}

// Computes a * b / c with halves rounded away from zero by working on magnitudes and applying the
// sign last. For 7, 3, 2 that is (21 + 1) / 2 = 11, and for -7, 3, 2 it is -11.
int vln_mulDiv(int a, int b, int c)
{
    int sign = 1;
    // Widened before negation, because the smallest int has no positive counterpart in 32 bits.
    // The largest product is 2^62, so adding half the divisor still fits.
    qint64 la = a, lb = b, lc = c;
    if (la < 0) {
        la = -la;
        sign = -1;
    }
    if (lb < 0) {
        lb = -lb;
        sign = -sign;
    }
    if (lc < 0) {
        lc = -lc;
        sign = -sign;
    }
    // A zero divisor yields the int limit with the sign of a * b; a zero product counts as
    // positive.
    if (lc == 0)
        return sign > 0 ? 2147483647 : -2147483647;
    // 64-bit throughout; a quotient beyond the int range saturates.
    qint64 q = (la * lb + (lc >> 1)) / lc;
    if (sign < 0)
        q = -q;
    return int(qBound<qint64>(-2147483647 - 1LL, q, 2147483647LL));
}

int vln_horizontalAdvanceFont(const QFontMetrics &fm, const QString &text, int len)
{
    return fm.horizontalAdvance(text, len);
}

int vln_horizontalAdvanceFont(const QFontMetrics &fm, const QChar &ch)
{
    return fm.horizontalAdvance(ch);
}

double vln_DPIScaleFactor(const QWidget *widget)
{
    // Qt already maps logical to native pixels in this mode, so a second factor would enlarge
    // everything twice.
    if (vln_isDPIScalingActive())
        return 1.0;
    // 144 DPI gives 1.5, and 96 DPI leaves design values as they are.
    return vln_getDPI(widget) / 96.0;
}

int vln_DPIScaled(int value, const QWidget *widget)
{
    if (vln_isDPIScalingActive())
        return value;
    // At 120 DPI the factor is 1.25, so 5 becomes 6 (from 6.25) and 10 becomes 13 (from 12.5).
    return vln_roundAway(value * vln_DPIScaleFactor(widget));
}

QPoint vln_DPIScaled(const QPoint &value, const QWidget *widget)
{
    if (vln_isDPIScalingActive())
        return value;
    const double f = vln_DPIScaleFactor(widget);
    return QPoint(vln_roundAway(value.x() * f), vln_roundAway(value.y() * f));
}

QSize vln_DPIScaled(const QSize &value, const QWidget *widget)
{
    if (vln_isDPIScalingActive())
        return value;
    const double f = vln_DPIScaleFactor(widget);
    return QSize(vln_roundAway(value.width() * f), vln_roundAway(value.height() * f));
}

double vln_DPIScaledF(double value, const QWidget *widget)
{
    // No separate test for Qt's scaling is needed, because the factor is 1.0 then.
    return value * vln_DPIScaleFactor(widget);
}

QPointF vln_DPIScaledF(const QPointF &value, const QWidget *widget)
{
    return value * vln_DPIScaleFactor(widget);
}

QSizeF vln_DPIScaledF(const QSizeF &value, const QWidget *widget)
{
    return value * vln_DPIScaleFactor(widget);
}

int vln_getPixelMetric(int metric, const QWidget *widget)
{
    // Without a widget the application style answers.
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // style() can be null before the application exists, and the metric is then reported as 0.
    if (!style)
        return 0;
    return style->pixelMetric(QStyle::PixelMetric(metric), nullptr, widget);
}

VORLIN_END_NAMESPACE
