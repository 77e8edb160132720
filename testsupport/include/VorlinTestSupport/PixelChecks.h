#ifndef VORLIN_TESTSUPPORT_PIXELCHECKS_H
#define VORLIN_TESTSUPPORT_PIXELCHECKS_H

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// Relative luminance and contrast ratio as WCAG 2 defines them (sRGB).
double relativeLuminance(const QColor &color);
double contrastRatio(const QColor &a, const QColor &b);

// Pixels of the two images (same size) that differ inside rect (physical pixels).
int differingPixels(const QImage &a, const QImage &b, const QRect &rect);
// The smallest rectangle holding every pixel that differs between the two images inside rect; empty when none do.
QRect differingBox(const QImage &a, const QImage &b, const QRect &rect);
// The strongest contrast between a pixel of a and the same pixel of b inside rect, among the
// pixels that differ: how well what a adds stands out from what lies under it. 1 when none differ.
double strongestContrast(const QImage &a, const QImage &b, const QRect &rect);
inline bool leavesInk(const QImage &withIndicator, const QImage &without, const QRect &rect)
{
    return differingPixels(withIndicator, without, rect) > 0;
}

// The colour a reader sees behind text of colour textColor inside rect: the most
// common colour (16 levels per channel, averaged) among the pixels that are not
// of the text's own colour class. A box holding nothing but the text's colour
// answers textColor itself, so invisible text measures 1:1.
QColor backgroundBehindText(const QImage &image, const QRegion &area, const QColor &textColor);

// One piece of text as the paint engine received it. Rects are in physical
// pixels of the rendered image; clip is what the painter let through.
struct TextRun
{
    QString text;
    QRectF box;         // advance width x (ascent + descent) at the baseline
    QRegion clip;       // empty when the painter did not clip
    bool clipped = false; // the painter had a clip at all
    QColor color;       // the pen, with its alpha
    QFont font;
    QString widget;     // class name of the widget that painted it
    QRect widgetRect;   // that widget's rect
    QRegion widgetVisible; // the part of it its parents let show
    // When the widget shortened the text to draw this (QFontMetrics::elidedText during a gallery
    // run): the whole text, and by how many logical pixels it was wider than the room it was given.
    QString elidedFrom;
    qreal elisionShortfall = 0;
};

// Renders widget (and its children) the way QWidget::render does, at the given
// device pixel ratio, and returns every text drawn. Texts that a style caches
// in pixmaps are not seen.
QList<TextRun> recordTexts(QWidget *widget, qreal devicePixelRatio);

// The widget's own picture at the given ratio (QWidget::render into a QImage
// with that ratio: the same paint path as a backing store of that scale).
QImage renderWidget(QWidget *widget, qreal devicePixelRatio);

QString colorName(const QColor &color);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
