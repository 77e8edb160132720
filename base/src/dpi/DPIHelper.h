/*
 * Declares the DPI helpers shared by widgets and styles: conversion between native and
 * device-independent pixels, screen and cursor queries, and scaling of design values. The
 * overloads keep the value's type, except that fractional margins become integers on the way to
 * native pixels. The two scaling families are separate: the native conversions use the window's
 * scale factor, and the vln_DPIScaled functions use DPI / 96. A null widget is accepted by the
 * conversion, scaling and screen functions.
 */
#ifndef VORLIN_DPIHELPER_H
#define VORLIN_DPIHELPER_H

#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QFontMetrics>
#include <QtGui/QRegion>
#include <VorlinGlobal/VorlinGlobal.h>

// The forward declaration is enough for pointer parameters and spares includers the widget
// headers.
QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Native (device) pixels <-> device-independent pixels of the widget's window.
// The bool makes the conversion scale about (0, 0) instead of the screen origin.
VORLIN_BASE_EXPORT int vln_fromNativeDPI(int value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
// Keeps the fraction, unlike the int overload, which truncates toward zero.
VORLIN_BASE_EXPORT double vln_fromNativeDPI(double value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
// Positions move relative to the screen origin unless ignoreOrigin is set; pass true for offsets
// and widget-local points.
VORLIN_BASE_EXPORT QPoint vln_fromNativeDPI(
        const QPoint &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QPointF vln_fromNativeDPI(
        const QPointF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
// Sizes and margins have no position, so ignoreOrigin does not change them.
VORLIN_BASE_EXPORT QSize vln_fromNativeDPI(
        const QSize &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QSizeF vln_fromNativeDPI(
        const QSizeF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
// The top-left corner is scaled about the origin, the width and height are scaled plainly, and
// each is rounded on its own.
VORLIN_BASE_EXPORT QRect vln_fromNativeDPI(
        const QRect &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QRectF vln_fromNativeDPI(
        const QRectF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QMargins vln_fromNativeDPI(
        const QMargins &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QMarginsF vln_fromNativeDPI(
        const QMarginsF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
// Returns the region unchanged unless vln_isDPIScalingActive() is true.
VORLIN_BASE_EXPORT QRegion vln_fromNativeDPI(
        const QRegion &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);

// Takes whole numbers only; a double passed here is converted to int before it is scaled.
VORLIN_BASE_EXPORT int vln_toNativeDPI(int value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QPoint vln_toNativeDPI(
        const QPoint &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QPointF vln_toNativeDPI(
        const QPointF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QSize vln_toNativeDPI(
        const QSize &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QSizeF vln_toNativeDPI(
        const QSizeF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QRect vln_toNativeDPI(
        const QRect &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QRectF vln_toNativeDPI(
        const QRectF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QMargins vln_toNativeDPI(
        const QMargins &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
// Rounds to whole native pixels, halves away from zero, even when the widget is null.
VORLIN_BASE_EXPORT QMargins vln_toNativeDPI(
        const QMarginsF &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);
VORLIN_BASE_EXPORT QRegion vln_toNativeDPI(
        const QRegion &value, const QWidget *widget = nullptr, bool ignoreOrigin = false);

// Returns 1.0 for a null widget.
VORLIN_BASE_EXPORT double vln_pixelRatioDPI(const QWidget *widget);
VORLIN_BASE_EXPORT bool vln_isDPIScalingActive();
VORLIN_BASE_EXPORT double vln_getDPI(const QWidget *widget);
VORLIN_BASE_EXPORT Qt::MouseButtons vln_getMouseButtons();
VORLIN_BASE_EXPORT QPoint vln_cursor(const QWidget *widget);
// pos is a global position and is used only when the desktop has more than one screen. The result
// is empty if there is no screen at all.
VORLIN_BASE_EXPORT QRect vln_screenGeometry(const QPoint &pos, const QWidget *widget);
VORLIN_BASE_EXPORT QRect vln_availableGeometry(const QWidget *widget);
// Returns a * b / c rounded to nearest and saturated to the int range; a zero c gives the positive
// or negative limit.
VORLIN_BASE_EXPORT int vln_mulDiv(int a, int b, int c);
// A len of -1 measures the whole string.
VORLIN_BASE_EXPORT int vln_horizontalAdvanceFont(const QFontMetrics &fm, const QString &text, int len = -1);
VORLIN_BASE_EXPORT int vln_horizontalAdvanceFont(const QFontMetrics &fm, const QChar &ch);

// Design-pixel scaling of the style engine: design values times DPI / 96,
// untouched while Qt's own high-DPI scaling is in force.
VORLIN_BASE_EXPORT double vln_DPIScaleFactor(const QWidget *widget = nullptr);
// Rounds to the nearest pixel, halves away from zero.
VORLIN_BASE_EXPORT int vln_DPIScaled(int value, const QWidget *widget = nullptr);
VORLIN_BASE_EXPORT QPoint vln_DPIScaled(const QPoint &value, const QWidget *widget = nullptr);
VORLIN_BASE_EXPORT QSize vln_DPIScaled(const QSize &value, const QWidget *widget = nullptr);
// The F variants keep the fraction, so several scaled values can be combined and rounded once at
// the end.
VORLIN_BASE_EXPORT double vln_DPIScaledF(double value, const QWidget *widget = nullptr);
VORLIN_BASE_EXPORT QPointF vln_DPIScaledF(const QPointF &value, const QWidget *widget = nullptr);
VORLIN_BASE_EXPORT QSizeF vln_DPIScaledF(const QSizeF &value, const QWidget *widget = nullptr);
VORLIN_BASE_EXPORT int vln_getPixelMetric(int metric, const QWidget *widget);

VORLIN_END_NAMESPACE

#endif // VORLIN_DPIHELPER_H
