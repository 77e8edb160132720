/*
 * Shared drawing and layout helpers for the painted styles, written as free functions that keep no
 * state between calls. One group adjusts colours and one-colour pictures until they stand out from
 * a background, another measures menu items and draws grips, arrows and dock captions, and a third
 * prepares widgets and painters. Callers pass in the proxy style or the private object, so nested
 * drawing goes back through the style in use. Some helpers leave the painter changed, so the
 * caller has to bracket them with save and restore where that matters.
 */
#include "photoshop/PaintedStyleHelpers_p.h"
#include "style/CommonStyle_p.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>
#include <QtWidgets/QListView>
#include <QtWidgets/QTreeView>

VORLIN_BEGIN_NAMESPACE

QColor vln_visibleAgainst(const QColor &c, const QColor &resting, double ratio)
{
    // This first test uses the fixed 1.12 and not ratio: a colour already that far from the
    // resting one is returned as it is, even when ratio asks for more.
    if (vln_contrastRatio(c, resting) >= 1.12)
        return c;
    // Towards black on a light resting colour, towards white on a dark one, channels alike, so
    // that a pale tint turns into a deeper tint of its own hue and not into a neon colour.
    const bool up = vln_relativeLuminance(resting) < 0.18;
    QColor best = c;
    // Moves in steps of 5 percent and stops at the first one that reaches the ratio. Channel 200
    // becomes 190 at step 1 going down, or 202 going up (202.75 cut off). Step 20 is plain black
    // or white with the alpha of c, and is the answer when no step reaches the ratio.
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        auto channel = [&](int v) { return int(up ? v + (255 - v) * t : v * (1 - t)); };
        best = QColor(channel(c.red()), channel(c.green()), channel(c.blue()), c.alpha());
        if (vln_contrastRatio(best, resting) >= ratio)
            break;
    }
    return best;
}

bool vln_pixmapSmoothing(const QPainter *p, const QPixmap &pixmap, bool smooth)
{
    // The device transform includes the screen's pixel ratio. A 1x picture on a 2x screen gives
    // scale 2 and is drawn unsmoothed, while a 2x picture there gives 1 and 1.5 is not whole, so
    // both keep the caller's choice. Unequal or flipped axes fail the m22 test.
    const QTransform t = p->deviceTransform();
    const qreal scale = t.m11() / pixmap.devicePixelRatio();
    const bool whole = t.isScaling() && scale >= 2 && qFuzzyCompare(scale, qreal(qRound(scale)))
            && qFuzzyCompare(t.m22(), t.m11());
    return smooth && !whole;
}

QColor vln_readableOn(const QColor &c, const QColor &background, double ratio)
{
    if (vln_contrastRatio(c, background) >= ratio)
        return c;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie black wins. The fallback is opaque whatever the alpha of c.
    return vln_contrastRatio(black, background) >= vln_contrastRatio(white, background) ? black : white;
}

QPixmap vln_readablePixmap(const QPixmap &pixmap, const QColor &background, double ratio)
{
    if (pixmap.isNull())
        return pixmap;
    // Format_ARGB32 is not premultiplied, so the colour bits can be read and replaced without
    // touching alpha.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // the mark's colour is that of its most opaque pixel
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > qAlpha(ink))
                ink = line[x];
        }
    }
    const int peak = qAlpha(ink);
    // A fully transparent picture has no colour to judge, and the scaling below divides by peak.
    if (peak == 0)
        return pixmap;
    const QColor colour = QColor::fromRgb(qRed(ink), qGreen(ink), qBlue(ink));
    // what the eye sees is the mark's core blended over the background
    const double a = peak / 255.0;
    const QColor seen = QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
            colour.greenF() * a + background.greenF() * (1 - a), colour.blueF() * a + background.blueF() * (1 - a));
    if (vln_contrastRatio(seen, background) >= ratio)
        return pixmap;
    // a thin mark whose core is not opaque gets an opaque core, then a colour that reads
    const QColor target = vln_standOut(colour, background, ratio);
    // rgb() sets the alpha byte to 255; it is masked off so that each pixel can supply its own.
    const QRgb rgb = target.rgb() & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Stretches alpha so that the strongest pixel becomes opaque: with peak 128, alpha 128
        // turns into 255 and 64 into 127, which keeps the soft edges in proportion.
        for (int x = 0; x < image.width(); ++x)
            line[x] = (qMin(255, qAlpha(line[x]) * 255 / peak) << 24) | rgb;
    }
    QPixmap result = QPixmap::fromImage(image);
    // Keeps the logical size: 32 pixels at ratio 2 still cover 16 units.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

QSize vln_menuItemSize(const QStyle *proxy, const QStyleOptionMenuItem *mi, const QSize &base, const QWidget *w)
{
    int width = base.width();
    int height = base.height();
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        height = mi->text.isEmpty() ? 9 : qMax(QFontMetrics(mi->font).height() + 6, 22);
    } else if (mi->icon.isNull()) {
        height -= 2;
        width -= 6;
    } else {
        const int iconExtent = proxy->pixelMetric(QStyle::PM_SmallIconSize, mi, w);
        const QSize actual = mi->icon.actualSize(QSize(iconExtent, iconExtent), QIcon::Normal, QIcon::Off);
        height = qMax(height, actual.height() + 4);
    }
    // The tab separates text from shortcut and is tested first, so a sub-menu item with a shortcut
    // gets 20 and not 12.
    if (mi->text.contains(QLatin1Char('\t'))) {
        width += 20;
    } else if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
        width += 12;
    } else if (mi->menuItemType == QStyleOptionMenuItem::DefaultItem) {
        QFont bold = mi->font;
        bold.setWeight(QFont::Bold);
        width += QFontMetrics(bold).horizontalAdvance(mi->text) - QFontMetrics(mi->font).horizontalAdvance(mi->text);
    }
    // The final height also counts as width, so it must be settled first. A base of 100 x 22
    // without icon or extras becomes 94 x 20, then 94 + 12 + 20 + 15 = 141 wide.
    return QSize(width + qMax(mi->maxIconWidth, 12) + height + 15, height);
}

void vln_drawDottedGrip(QPainter *p, const QRect &grip, const QColor &color, const QWidget *w)
{
    const int g = CommonStylePrivate::dpiScaled(4, w);
    const int h = CommonStylePrivate::dpiScaled(2, w);
    const QPen saved = p->pen();
    p->setPen(QPen(color, CommonStylePrivate::dpiScaled(1, w)));
    const int y0 = (grip.top() + grip.bottom()) / 2 + h + 1;
    // the last dot of a row is the first one that reaches its limit
    auto row = [&](int y, int start, int limit, int offset) {
        if (limit <= 0)
            return;
        for (int x = start;; x += g) {
            p->drawPoint(x, y);
            if (x - offset >= limit)
                break;
        }
    };
    // Unscaled, a grip with x from 0 to 19 gets dots at 0, 4, 8, 12 and 16 in the outer rows, and
    // at 2, 6, 10 and 14 in the middle one, which is shifted by half a gap.
    row(y0, grip.left(), grip.right() - g, 0);
    row(y0 - h, grip.left() + g / 2, grip.right() - 2 * g, g / 2);
    row(y0 - 2 * h, grip.left(), grip.right() - g, 0);
    p->setPen(saved);
}

QRect vln_turnTabNorth(QPainter *p, const QRect &rect, QTabBar::Shape shape)
{
    // The painter is not restored here, and the caller must draw in the returned rectangle, whose
    // origin is (0, 0) for turned tabs. A north tab keeps both painter and rectangle.
    switch (shape) {
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        // turned by 270 degrees and mirrored: the axes swap
        p->translate(rect.left(), rect.top());
        // Maps (x, y) to (y, x): for a tab at (10, 20), the point (5, 2) lands on (12, 25).
        p->setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
        return QRect(0, 0, rect.height(), rect.width());
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        // right() is the last column inside the rectangle, so the turned origin needs the 1 to lie
        // on the outer edge.
        p->translate(rect.right() + 1, rect.top());
        p->rotate(90);
        return QRect(0, 0, rect.height(), rect.width());
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        // turned by 180 degrees and mirrored: upside down
        p->translate(rect.left(), rect.top() + rect.height());
        p->scale(1, -1);
        return QRect(0, 0, rect.width(), rect.height());
    default:
        break;
    }
    return rect;
}

void vln_drawSubMenuArrow(const QStyle *proxy, const QStyleOptionMenuItem *mi, const QRect &box, bool selected,
        QPainter *p, const QWidget *w)
{
    QStyleOptionMenuItem arrow(*mi);
    arrow.rect = QStyle::visualRect(mi->direction, mi->rect, box);
    // Hover, press and selection flags are dropped; selection reaches the arrow only through the
    // WindowText colour of the copied palette.
    arrow.state = (mi->state & QStyle::State_Enabled) ? QStyle::State_Enabled : QStyle::State_None;
    if (selected)
        arrow.palette.setColor(QPalette::WindowText, mi->palette.color(QPalette::HighlightedText));
    proxy->drawPrimitive(
            mi->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight, &arrow,
            p, w);
}

bool vln_polishViewsAndTabBars(QWidget *widget)
{
    if (qobject_cast<QListView *>(widget) || qobject_cast<QTreeView *>(widget)) {
        // Item views paint in their viewport, so the attribute has to be set there for the pointer
        // to cause repaints.
        static_cast<QAbstractItemView *>(widget)->viewport()->setAttribute(Qt::WA_Hover);
        return true;
    }
    if (QTabBar *tabBar = qobject_cast<QTabBar *>(widget)) {
        tabBar->setExpanding(false);
        return true;
    }
    return false;
}

void vln_drawDockTitleBarCaption(const CommonStylePrivate *d, const DockTitleBarStyleOption *opt, QPainter *p,
        const QWidget *w, bool withGrip, Qt::TextElideMode elide)
{
    p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
    if (withGrip && opt->gripRect.isValid())
        vln_drawDottedGrip(p, opt->gripRect, opt->palette.color(QPalette::Dark), w);
    QRect iconRect, textRect, buttonRect;
    d->dockWidgetTitleLayout(opt, w, iconRect, textRect, buttonRect);
    if (!opt->icon.isNull())
        opt->icon.paint(p, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    // Elided before the left edge moves: a 100-wide rectangle allows 94 for the text, and the
    // shift by the same 6 leaves exactly 94 to draw in.
    const QString title = opt->fontMetrics.elidedText(opt->title, elide, textRect.width() - 6);
    textRect.setLeft(textRect.left() + 6);
    d->vln_q_ptr->proxy()->drawItemText(p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            opt->palette, true, title, QPalette::WindowText);
}

VORLIN_END_NAMESPACE
