/*
 * Paints the parts of a widget style with QPainter: check and radio marks, arrows, buttons, input
 * fields, title bars, dock captions and ribbon pieces. The drawing methods read geometry and state
 * from the style option, take colours mainly from its palette, and return a bool saying whether
 * the element has been dealt with; several return true after painting nothing, which means that it
 * is meant to stay bare. Compound controls ask the proxy style for their sub-rectangles and send
 * their button faces back through its drawPrimitive, so those faces end up in
 * drawPanelButtonCommand. Arrows of branches, headers, combo boxes and spin boxes go through
 * drawIndicatorArrow. Painter changes are undone before returning, by save and restore or by
 * putting back a single pen, font or hint, because the painter belongs to the caller.
 */
#include "photoshop/AdobePhotoshopStyle_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"
#include "dpi/DPIHelper.h"
#include "fonts/SegoeMDL2Font.h"
#include "style/StyleHelper.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/qdrawutil.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// Moves the origin by half a pixel so that a one-pixel pen at whole coordinates fills one pixel
// column. A line at x = 3 would otherwise cover 2.5 to 3.5 and smear over two columns; shifted, it
// covers 3 to 4. The hint and the shift stay on the painter, so call it after save() or on a
// painter of your own.
void antialiased(QPainter *p)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->translate(0.5, 0.5);
}

// Both flags are needed: focus gained by a mouse click sets State_HasFocus without the keyboard
// flag and gets no highlighted outline.
bool keyboardFocus(const QStyleOption *opt)
{
    return (opt->state & QStyle::State_HasFocus) && (opt->state & QStyle::State_KeyboardFocusChange);
}

// Pixel outline whose lines lie on the rectangle's own edges.
void outline(QPainter *p, const QRect &r)
{
    // With a one-pixel pen QPainter strokes a rectangle over one column and one row more than its
    // size. Taking one off makes a 10-pixel-wide rectangle cover exactly its own 10 columns.
    p->drawRect(r.adjusted(0, 0, -1, -1));
}

// Size of the snapped header and spin box arrows: 9 scaled, then 18, 13, 11 or smaller.
int snappedArrowExtent(const QWidget *w)
{
    // The tests run from the largest size down, so a width falls to the nearest listed size below
    // it: 20 gives 18, 14 gives 13, 12 gives 11. Below 11 the scaled width is used as it is, for
    // instance 9.
    const int n = vln_DPIScaled(QSize(9, 9), w).width();
    if (n >= 18)
        return 18;
    if (n >= 13)
        return 13;
    if (n >= 11)
        return 11;
    return n;
}

// 10 x 10 question mark: 1 = glyph, 2 = soft edge.
const char *const questionMark[] = {
        "..111111..",
        ".11222211.",
        ".12....21.",
        "......221.",
        ".....211..",
        "....211...",
        "....11....",
        "..........",
        "....11....",
        "....11....",
};

// Turns the character grid into an image in the given colour. drawTitleBar stretches it to the
// size of the help button's glyph.
QImage questionMarkImage(const QColor &color)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels and the loop skips the '.' cells, so the transparent
    // fill has to come first.
    image.fill(Qt::transparent);
    const QRgb solid = color.rgba();
    const QRgb soft = vln_withAlpha(color, 128).rgba();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const char c = questionMark[y][x];
            // setPixel stores the value as given in this format, so the colour must be
            // premultiplied here; a half-transparent colour would otherwise come out too bright.
            if (c == '1')
                image.setPixel(x, y, qPremultiply(solid));
            else if (c == '2')
                image.setPixel(x, y, qPremultiply(soft));
        }
    }
    return image;
}

// Draws the face of one title bar button from the palette roles Light (pressed, and outline) and
// Highlight (hovered); drawTitleBar puts its own brushes into those roles first. Pressed wins over
// hovered, and with neither just the outline is drawn. The pen is left in the Light colour, so the
// caller must set its own before drawing a glyph.
void titleBarButtonBackground(QPainter *p, const QPalette &pal, const QRect &b, bool hovered, bool pressed)
{
    if (pressed)
        p->fillRect(QRect(QPoint(b.left() + 1, b.top()), QPoint(b.right() - 1, b.bottom() - 1)),
                pal.color(QPalette::Light));
    else if (hovered)
        p->fillRect(QRect(QPoint(b.left() + 1, b.top()), QPoint(b.right() - 1, b.bottom() - 1)),
                pal.color(QPalette::Highlight));
    // The outline has no top line, and its lower corners are cut: the sides stop two pixels above
    // the bottom, the bottom line starts two pixels in, and a single point joins them diagonally.
    p->setPen(QPen(pal.color(QPalette::Light), 1));
    p->drawLine(b.left() + 2, b.bottom(), b.right() - 2, b.bottom());
    p->drawLine(b.left(), b.top(), b.left(), b.bottom() - 2);
    p->drawLine(b.right(), b.top(), b.right(), b.bottom() - 2);
    p->drawPoint(b.left() + 1, b.bottom() - 1);
    p->drawPoint(b.right() - 1, b.bottom() - 1);
}
} // namespace

// -- indicators ---------------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawIndicatorArrow(
        QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // Arrows inside a menu are declined with false, so nothing is painted for them here; the
    // others go on to drawIndicatorArrowDp.
    if (qobject_cast<const QMenu *>(w))
        return false;
    return drawIndicatorArrowDp(pe, opt, p, w);
}

// Draws the box first and then one of two marks: an inner square for the partial state or a tick
// for the checked state. The fill and outline depend on the state, and the partial mark's colour
// depends on the fill chosen, so the fill must be settled before the mark.
bool AdobePhotoshopStylePrivate::drawIndicatorCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const QPalette &pal = opt->palette;
    const QStyle::State st = opt->state;
    p->save();
    antialiased(p);
    // Together with the half-pixel shift, a 16-pixel indicator gives a box stroked from 1 to 16:
    // the first column and row stay free and the last ones are used.
    const QRect fr = opt->rect.adjusted(1, 1, -1, -1);
    QColor fill, line;
    // The order decides which state wins: disabled before pressed, pressed before checked. A
    // disabled box thus keeps the window's fill even when it is checked.
    if (!(st & QStyle::State_Enabled)) {
        fill = pal.color(QPalette::Window);
        line = pal.color(QPalette::Window).lighter(110);
    } else if (st & QStyle::State_Sunken) {
        fill = pal.color(QPalette::Light);
        line = pal.color(QPalette::Highlight);
    } else if (st & QStyle::State_On) {
        fill = pal.color(QPalette::ButtonText);
        line = pal.color(QPalette::Window).lighter(110);
    } else {
        fill = pal.color(QPalette::Light).lighter(126);
        line = pal.color(QPalette::Window).lighter(110);
    }
    // the dark themes give the box nearly the window's grey: its outline must still show
    if (st & QStyle::State_Enabled)
        line = vln_standOut(line, pal.color(QPalette::Window), 1.8);
    // Set after the contrast step, so that keyboard focus shows the unaltered highlight colour.
    if (keyboardFocus(opt))
        line = pal.color(QPalette::Highlight);
    p->setPen(line);
    p->setBrush(fill);
    p->drawRoundedRect(fr, 2, 2);

    const QColor mark = pal.color(QPalette::Base).darker(120);
    // Both lengths are the rectangle's size less 2, and k is the distance of the mark from the box
    // edge. A 16-pixel indicator gives wd = 14 and k = 0.13 * 14 + 1 = 2.82.
    const double wd = opt->rect.right() - (opt->rect.left() + 1);
    const double h = opt->rect.bottom() - (opt->rect.top() + 1);
    const double k = 0.13 * wd + 1;
    // The partial state is tested before the checked one, so an option carrying both flags shows
    // the square and no tick.
    if (st & QStyle::State_NoChange) {
        // The check mark's colour is meant for the dark fill of a checked box; the partial mark
        // sits on the light fill of an unchecked one and takes the checked fill's colour there.
        const QColor partial = vln_standOut(pal.color(QPalette::ButtonText), fill, 3.0);
        // The inset is cut to whole pixels to keep the square's edges sharp: k = 2.82 becomes 2,
        // and a 14-pixel box holds a square of 10.
        const int ik = int(k);
        const QRect inner = fr.adjusted(ik, ik, -ik, -ik);
        QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
        gradient.setColorAt(0, vln_withAlpha(partial, 170));
        gradient.setColorAt(1, vln_withAlpha(partial, 230));
        p->setBrush(gradient);
        p->setPen(QPen(partial, 1));
        p->drawRect(inner);
    } else if (st & QStyle::State_On) {
        // The stroke grows with the box but has a scaled lower limit, and the cap of a fifth of
        // the height comes last, so it wins in tiny boxes. At scale 1, h = 14 gives 1.82, while h
        // = 6 gives 0.78, raised to 1.5 and capped at 1.2.
        const double width = qMin(qMax(0.13 * h, dpiScaledF(1.5, w)), 0.2 * h);
        // The brush still holds the box fill and drawPath would fill the tick's open shape with
        // it, so it is cleared.
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(vln_withAlpha(mark, 210), width));
        // Nudges the tick to the left and down inside the box; the restore below takes the shift
        // back.
        p->translate(dpiScaledF(-0.8, w), dpiScaledF(0.5, w));
        p->drawPath(vln_checkPath(h, k, fr.topLeft()));
    }
    p->restore();
    return true;
}

// Draws the ring and, when checked, a dot around the same centre. It follows the colour scheme of
// drawIndicatorCheckBox, but has no partial state and leaves the widget unused.
bool AdobePhotoshopStylePrivate::drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const QPalette &pal = opt->palette;
    const QStyle::State st = opt->state;
    const bool enabled = st & QStyle::State_Enabled;
    p->save();
    antialiased(p);
    QColor fill = pal.color(QPalette::Window);
    if (enabled && (st & QStyle::State_Sunken))
        fill = pal.color(QPalette::Light);
    else if (enabled && (st & QStyle::State_On))
        fill = pal.color(QPalette::ButtonText);
    else if (enabled)
        fill = pal.color(QPalette::Light).lighter(126);
    QColor line
            = (st & QStyle::State_Sunken) ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window).lighter(110);
    if (enabled)
        line = vln_standOut(line, pal.color(QPalette::Window), 1.8);
    if (keyboardFocus(opt))
        line = pal.color(QPalette::Highlight);
    const QRect &r = opt->rect;
    // The division is done in whole numbers, so the centre is a whole pixel and the half-pixel
    // shift then moves it to that pixel's middle. For a rectangle from 0 to 15 it is 15 / 2 + 1 =
    // 8, drawn at 8.5.
    const QPointF centre((r.left() + r.right()) / 2 + 1, (r.top() + r.bottom()) / 2 + 1);
    const int W = r.width();
    // An even width is first raised to the next odd one and the halving drops the fraction: both
    // 16 and 17 give 17 / 2 - 1 = 7, while 15 gives 6. With width 16 the stroke runs from 1 to 16,
    // like the check box.
    const double radius = (W + (W + 1) % 2) / 2 - 1;
    p->setPen(line);
    p->setBrush(fill);
    p->drawEllipse(centre, radius, radius);
    if (st & QStyle::State_On) {
        const QColor dot = pal.color(QPalette::Base).darker(120);
        p->setPen(dot);
        p->setBrush(dot);
        // The dot scales with the ring: a radius of 7 gives about 3. Its pen has the dot's own
        // colour and adds half a pixel all round.
        p->drawEllipse(centre, radius / 2.32, radius / 2.32);
    }
    p->restore();
    return true;
}

// Draws the check box inside an item view's row as a plain square with a tick. It needs a view
// item option for the selection fields and returns false for any other kind.
bool AdobePhotoshopStylePrivate::drawIndicatorItemCheck(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *vopt = qstyleoption_cast<const QStyleOptionViewItem *>(opt);
    if (!vopt)
        return false;
    p->save();
    p->translate(0.5, 0.5);
    // The selected text colour is used just where the selection also covers the decoration;
    // otherwise the box sits on the normal row background and needs the normal text colour.
    const bool selected = vopt->showDecorationSelected && (vopt->state & QStyle::State_Selected);
    p->setPen(vopt->palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    if (vopt->state & QStyle::State_NoChange)
        p->setBrush(vopt->palette.brush(QPalette::Button));
    const int s = vln_q_ptr->proxy()->pixelMetric(QStyle::PM_IndicatorWidth, opt, w);
    const QRect &r = vopt->rect;
    // Centres the box and rounds the offset: a 13-pixel box in a rectangle 20 wide starts at 10 -
    // 6.5 = 3.5, rounded to 4.
    const QRect box(r.left() + qRound(r.width() / 2.0 - s / 2.0), r.top() + qRound(r.height() / 2.0 - s / 2.0), s, s);
    p->drawRect(box);
    // The tick is left out just for State_Off, so a partially checked item shows it too, on a box
    // filled with the button brush. Antialiasing is switched on after the square is drawn, which
    // keeps the square's lines hard while the slanted tick is smooth.
    if (!(vopt->state & QStyle::State_Off)) {
        p->setRenderHint(QPainter::Antialiasing);
        p->drawPath(vln_checkPath(s, 0.13 * s + 1, QPointF(box.left() - 1, box.top())));
    }
    p->restore();
    return true;
}

// The named picture centred with the odd pixel on the left and top, drawn smoothly unless blown up by a
// whole factor.
static void drawCentredPixmap(QPainter *p, const QRect &r, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // Centring has to use the logical size: a 32-pixel picture with a device pixel ratio of 2
    // takes up 16 units of the rectangle.
    const QSize size = pixmap.deviceIndependentSize().toSize();
    // Rounding up puts the spare pixel before the picture: 9 wide in 16 leaves 3.5, so it starts
    // at 4.
    const int dx = qCeil((r.width() - size.width()) / 2.0);
    const int dy = qCeil((r.height() - size.height()) / 2.0);
    // This is the one painter setting changed here, so it is remembered and put back instead of
    // saving the whole painter.
    const bool smooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
    p->setRenderHint(QPainter::SmoothPixmapTransform, vln_pixmapSmoothing(p, pixmap, true));
    p->drawPixmap(r.left() + dx, r.top() + dy, pixmap);
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// Picks the black or gray picture by enabled state, adapts it to the row's background and centres
// it. A null picture draws nothing.
bool AdobePhotoshopStylePrivate::drawIndicatorMenuCheckMark(
        const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const bool enabled = opt->state & QStyle::State_Enabled;
    QPixmap pixmap = standardPixmap(QStringLiteral("Image_MenuCheckMark"), enabled ? Black : Gray, w);
    // A theme's dark-menu mark colour on a light menu (and the reverse) would hardly show: the mark
    // then takes a colour that reads on the item's background.
    const QColor background = opt->palette.color((opt->state & QStyle::State_Selected) ? QPalette::Highlight
                                                                                        : QPalette::Base);
    // The lower figure for a disabled item asks for less contrast, so its mark can stay fainter
    // than an enabled one.
    drawCentredPixmap(p, opt->rect, vln_readablePixmap(pixmap, background, enabled ? 3.0 : 1.5));
    return true;
}

// Draws an arrow for items that have children, down when open and right when closed. A leaf gets
// nothing, and since the answer is still true, no connecting lines appear either.
bool AdobePhotoshopStylePrivate::drawIndicatorBranch(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt->state & QStyle::State_Children) {
        drawIndicatorArrow(
                (opt->state & QStyle::State_Open) ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight, opt,
                p, w);
    }
    return true;
}

// Draws the sort arrow of a header section at one of the snapped sizes, centred in the rectangle.
// Without a sort direction it reports the element as done and leaves it empty.
bool AdobePhotoshopStylePrivate::drawIndicatorHeaderArrow(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(opt);
    if (!header || header->sortIndicator == QStyleOptionHeader::None)
        return true;
    const int n = snappedArrowExtent(w);
    const QRect &r = opt->rect;
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    // dy is one more than dx, so the arrow sits one pixel higher than the exact middle: size 9
    // gives 4 and 5, size 18 gives 8 and 9.
    int dx = (n - 1) / 2;
    int dy = (n - 1) / 2 + 1;
    if (n == 18) {
        dx = 8;
        dy = 9;
    } else if (n == 13) {
        dx = 6;
        dy = 7;
    } else if (n == 11) {
        dx = 5;
        dy = 6;
    }
    // The option is const, so the arrow gets a copy with its own rectangle; state and palette
    // carry over and still steer the arrow's look.
    QStyleOption arrow(*opt);
    arrow.rect = QRect(cx - dx, cy - dy, n, n);
    drawIndicatorArrow(header->sortIndicator == QStyleOptionHeader::SortUp ? QStyle::PE_IndicatorArrowUp
                                                                           : QStyle::PE_IndicatorArrowDown,
            &arrow, p, w);
    return true;
}

// Draws the grip as a row of short dashes across the tool bar's direction. Its length is fixed in
// pixels around the centre and does not follow the rectangle's size.
bool AdobePhotoshopStylePrivate::drawIndicatorToolBarHandle(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const QRect &r = opt->rect;
    const QColor dot = opt->palette.color(QPalette::Light).lighter(126);
    const int cx = (r.left() + r.right()) / 2;
    const int cy = (r.top() + r.bottom()) / 2;
    if (opt->state & QStyle::State_Horizontal) {
        // Nine rows from cy - 8 to cy + 8, every second one filled; the two pieces of a row touch
        // and make a dash four pixels wide.
        for (int y = cy - 8; y <= cy + 8; y += 2) {
            p->fillRect(cx - 2, y, 2, 1, dot);
            p->fillRect(cx, y, 2, 1, dot);
        }
    } else {
        // The upright dashes run to cx + 10, which makes ten columns, one more than the rows of
        // the other orientation.
        for (int x = cx - 8; x <= cx + 10; x += 2) {
            p->fillRect(x, cy - 2, 1, 2, dot);
            p->fillRect(x, cy, 1, 2, dot);
        }
    }
    return true;
}

// State_Horizontal describes the tool bar, so its separator is a vertical line and the other case
// is a horizontal one. The line lies at half the size: a rectangle of width 7 starting at 0 gets
// it at x = 3. The vertical line is drawn darker than the horizontal one.
bool AdobePhotoshopStylePrivate::drawIndicatorToolBarSeparator(
        const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const QRect &r = opt->rect;
    const QPen saved = p->pen();
    if (opt->state & QStyle::State_Horizontal) {
        const int x = r.left() + (r.right() - r.left() + 1) / 2;
        p->setPen(opt->palette.color(QPalette::Window).darker(138));
        p->drawLine(x, r.bottom(), x, r.top());
    } else {
        const int y = r.top() + (r.bottom() - r.top() + 1) / 2;
        p->setPen(opt->palette.color(QPalette::Window).darker(110));
        p->drawLine(r.left(), y, r.right(), y);
    }
    p->setPen(saved);
    return true;
}

// -- buttons and panels -------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // This is the common button face: drawPanelButtonTool, both kinds of combo box and plain push
    // buttons share it. It starts from the normal fill and outline, lets the button features and
    // then the state change them, and paints one rounded rectangle at the end.
    const QStyle::State st = opt->state;
    // Buttons of an MDI area stay bare until they are hovered or pressed.
    if (w && w->inherits("QMdiArea") && !(st & (QStyle::State_Sunken | QStyle::State_MouseOver)))
        return true;
    const QPalette &pal = opt->palette;
    const bool enabled = st & QStyle::State_Enabled;
    const bool down = st & (QStyle::State_Sunken | QStyle::State_On);
    const bool hovered = st & QStyle::State_MouseOver;
    QColor fill = pal.color(QPalette::Button);
    QColor line = pal.color(QPalette::Mid);
    bool defaultLook = false;
    // Flat and default are features of push button options. Other options, such as the frame
    // option passed by drawComboBox, fail this cast and go on with the normal colours.
    if (const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(opt)) {
        const bool flat = btn->features & QStyleOptionButton::Flat;
        if ((btn->features & QStyleOptionButton::DefaultButton) && enabled) {
            if (flat && !down) {
                // a flat default button shows only a black outline with cut corners
                const QRect &r = opt->rect;
                const QPen saved = p->pen();
                p->setPen(Qt::black);
                p->drawLine(r.left() + 2, r.top() + 1, r.right() - 2, r.top() + 1);
                p->drawLine(r.left() + 2, r.bottom() - 1, r.right() - 2, r.bottom() - 1);
                p->drawLine(r.left(), r.top() + 3, r.left(), r.bottom() - 3);
                p->drawLine(r.right(), r.top() + 3, r.right(), r.bottom() - 3);
                p->drawPoint(r.left() + 1, r.top() + 2);
                p->drawPoint(r.left() + 1, r.bottom() - 2);
                p->drawPoint(r.right() - 1, r.top() + 2);
                p->drawPoint(r.right() - 1, r.bottom() - 2);
                p->setPen(saved);
                return true;
            }
            fill = vln_photoshopMix(pal.color(QPalette::Button), pal.color(QPalette::Highlight).lighter(130), 90);
            line = pal.color(QPalette::Highlight);
            defaultLook = true;
        } else if (flat && !down) {
            // A flat button has no face until it is pressed or checked. A disabled flat default
            // button ends here as well, because the branch above asks for an enabled one.
            return true;
        }
    }
    // A default button already has the highlight outline, so focus changes nothing on it.
    if (!defaultLook && keyboardFocus(opt))
        line = pal.color(QPalette::Highlight);
    if (down && enabled) {
        // darkened, but not so far that the button text stops reading on it (the Gray theme)
        fill = vln_standOut(fill.darker(150), pal.color(QPalette::ButtonText), 3.2);
    } else if (!enabled) {
        if (!defaultLook)
            line = line.lighter(80);
    } else if (w && w->inherits("QDockWidgetTitleButton") && isDarkTheme()) {
        if (hovered)
            fill = pal.color(QPalette::Highlight);
    } else if (hovered) {
        fill = fill.darker(120);
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QPen pen(line, 1);
    p->setPen(pen);
    p->setBrush(fill);
    const QRectF r = vln_adjustRectF(pen, QRectF(opt->rect));
    // Half the height gives a push button fully round ends, for example 12 for a height of 24. Any
    // other widget, or none, gets corners of 2.
    const double radius = (w && w->inherits("QPushButton")) ? opt->rect.height() / 2 : 2;
    p->drawRoundedRect(r, radius, radius);
    p->restore();
    return true;
}

// Decides whether a tool button has a face at all and leaves the painting to the shared command
// button, reached through the proxy so that an overriding style is respected.
bool AdobePhotoshopStylePrivate::drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const QStyle::State st = opt->state;
    // An auto-raise button that is neither enabled nor checked stays bare; a checked one keeps its
    // face even when disabled.
    if (!(st & (QStyle::State_Enabled | QStyle::State_On)) && (st & QStyle::State_AutoRaise))
        return true;
    // Dock title buttons show a face just under the mouse, so a pressed or checked state alone is
    // not enough.
    if (w && w->inherits("QDockWidgetTitleButton") && !(st & QStyle::State_MouseOver))
        return true;
    vln_q_ptr->proxy()->drawPrimitive(QStyle::PE_PanelButtonCommand, opt, p, w);
    return true;
}

// Draws the dotted focus mark, and does so just when focus is being moved by keyboard. Push
// buttons get the dotted line alone, other widgets also a faint gradient inside it.
bool AdobePhotoshopStylePrivate::drawFrameFocusRect(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *fopt = qstyleoption_cast<const QStyleOptionFocusRect *>(opt);
    if (!fopt || !(opt->state & QStyle::State_KeyboardFocusChange))
        return true;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBackgroundMode(Qt::TransparentMode);
    // In a colour that shows on the background, not in the background colour itself.
    QColor c = fopt->backgroundColor.isValid()
            ? (qGray(fopt->backgroundColor.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black))
            : opt->palette.color(QPalette::WindowText);
    // The pen is made before the alpha of c is lowered further down, so the dots stay opaque while
    // the gradient is faint. Swapping the two would fade the outline as well.
    const QPen pen(c, 1, Qt::DotLine);
    p->setPen(pen);
    const QRectF r = vln_adjustRectF(pen, QRectF(opt->rect));
    if (w && w->inherits("QPushButton")) {
        // The same radius as in drawPanelButtonCommand, so the dots follow the round ends of the
        // button.
        const double radius = opt->rect.height() / 2;
        p->drawRoundedRect(r, radius, radius);
    } else {
        c.setAlpha(50);
        QLinearGradient gradient(opt->rect.topLeft(), opt->rect.bottomLeft());
        gradient.setColorAt(0, vln_isColorLight(c) ? c.darker(200) : c.lighter(150));
        gradient.setColorAt(1, c);
        p->setBrush(gradient);
        p->drawRoundedRect(r, 2, 2);
    }
    p->restore();
    return true;
}

// The border is derived from the tip's text colour, lightened on a light tip and darkened on a
// dark one, so it follows the palette without a role of its own.
bool AdobePhotoshopStylePrivate::drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const QPalette &pal = opt->palette;
    const QColor text = pal.color(QPalette::ToolTipText);
    const QColor border
            = vln_isColorLight(pal.color(QPalette::ToolTipBase)) ? vln_lighten(text, 2.5) : vln_darken(text, 0.55);
    const QBrush fill = pal.brush(QPalette::ToolTipBase);
    qDrawPlainRect(p, opt->rect, border, 1, &fill);
    return true;
}

// The common implementation goes first, and this frame is painted just when it declines.
bool AdobePhotoshopStylePrivate::drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (CommonStylePrivate::drawPanelMenu(opt, p, w))
        return true;
    p->save();
    // the border in the window colour, kept apart from the menu's base where both are nearly one grey
    const QPen pen(vln_standOut(opt->palette.color(QPalette::Window), opt->palette.color(QPalette::Base), 1.6), 1);
    p->setPen(pen);
    p->setBrush(opt->palette.brush(QPalette::Base));
    p->drawRect(vln_adjustRect(pen, opt->rect));
    p->restore();
    return true;
}

// The panel looks sunken while the tab is pressed or selected and raised otherwise, with a
// one-pixel shade in both cases.
bool AdobePhotoshopStylePrivate::drawToolBoxTabShape(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const QBrush fill = opt->palette.brush(QPalette::Button);
    qDrawShadePanel(p, opt->rect, opt->palette, opt->state & (QStyle::State_Sunken | QStyle::State_On), 1, &fill);
    return true;
}

// Draws a group box frame in one of two forms: a flat box gets a rule along its top, a normal one
// a full outline that ends two pixels short of the right and bottom edges.
bool AdobePhotoshopStylePrivate::drawFrameGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(opt);
    if (!frame)
        return true;
    const QRect &r = opt->rect;
    const QPen saved = p->pen();
    p->setPen(opt->palette.color(QPalette::Light));
    if (frame->features & QStyleOptionFrame::Flat) {
        const int lw = frame->lineWidth;
        const int mw = frame->midLineWidth;
        // t and g are the top and bottom of a band as thick as the whole frame, placed around the
        // rectangle's top edge. With lw = 1 and mw = 0 both t + 1 and g are top + 1, so a single
        // rule remains. With lw = 2, g is top + 2 and the lines bend up at the right end, the
        // second one nested inside the first.
        const int t = r.top() - (mw + 2 * lw) / 2 + 1;
        const int g = t + mw + 2 * lw - 1;
        for (int i = 0; i < lw; ++i) {
            const QPoint line[] = {QPoint(r.left() + i, g - i), QPoint(r.right() + 1 - i, g - i),
                    QPoint(r.right() + 1 - i, t + 1 + i)};
            p->drawPolyline(line, 3);
        }
    } else {
        outline(p, QRect(r.topLeft(), QPoint(r.right() - 2, r.bottom() - 2)));
    }
    p->setPen(saved);
    return true;
}

// -- inputs -------------------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawFrameLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    // Draws the field with its outline: highlight with focus, Mid when enabled, Light when
    // disabled. Here any focus counts, by mouse or keyboard, since a text field in use should show
    // it.
    const QPalette &pal = opt->palette;
    const bool focus = opt->state & QStyle::State_HasFocus;
    p->save();
    antialiased(p);
    p->setPen(focus ? pal.color(QPalette::Highlight)
                    : pal.color((opt->state & QStyle::State_Enabled) ? QPalette::Mid : QPalette::Light));
    p->setBrush(pal.brush(QPalette::Base));
    const QRect &r = opt->rect;
    // One less than the size fits the shifted one-pixel stroke: a field 100 wide is stroked from 0
    // to 100 and nothing is cut off.
    p->drawRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), 2, 2);
    // Focus adds a second, nearly transparent ring one pixel inside the first, which softens the
    // edge. The brush is cleared so that the ring is a stroke alone.
    if (focus) {
        p->setBrush(Qt::NoBrush);
        p->setPen(vln_withAlpha(pal.color(QPalette::Highlight), 40));
        p->drawRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 3, r.height() - 3), 1.7, 1.7);
    }
    p->restore();
    return true;
}

// True for a line edit whose parent is a combo box: drawComboBox has already painted the field, so
// the editor must not paint its own panel over it. In other cases, including no widget or no
// parent, the result is false.
bool AdobePhotoshopStylePrivate::drawPanelLineEdit(const QStyleOption *, QPainter *, const QWidget *w) const
{
    return w && qobject_cast<const QComboBox *>(w->parentWidget());
}

// Paints the face as a command button, then the edit field if there is one, and the arrow last. An
// editable combo passes a frame option and the other kind a button option, both on to
// drawPanelButtonCommand.
bool AdobePhotoshopStylePrivate::drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(opt);
    if (!combo)
        return true;
    const QStyle *proxy = vln_q_ptr->proxy();
    const QStyle::State st = opt->state;
    // While State_On is set the face looks pressed and hover is dropped; otherwise the hover flag
    // is passed on if it is present.
    const QStyle::State pressOrHover = (st & QStyle::State_On) ? QStyle::State_Sunken : (st & QStyle::State_MouseOver);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (combo->editable) {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(*opt);
        // The keyboard flag is added here unconditionally, so an editable combo shows the
        // highlight outline on any focus. The non-editable one below passes the real flag and is
        // highlighted for keyboard focus alone.
        frame.state = (st & (QStyle::State_Enabled | QStyle::State_HasFocus)) | pressOrHover
                | QStyle::State_KeyboardFocusChange;
        proxy->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, p, w);
        const QRect edit = proxy->subControlRect(QStyle::CC_ComboBox, opt, QStyle::SC_ComboBoxEditField, w)
                                   .adjusted(-1, -1, 1, 1);
        p->setPen(Qt::NoPen);
        p->setBrush(opt->palette.brush(QPalette::Base));
        p->drawRoundedRect(edit, 1.7, 1.7);
        p->setBrush(Qt::NoBrush);
        p->setPen(vln_withAlpha(
                opt->palette.color((st & QStyle::State_HasFocus) ? QPalette::Highlight : QPalette::Mid), 40));
        // This painter has no half-pixel shift, so the half-pixel outset puts the one-pixel ring
        // in the column and row just outside the field.
        p->drawRoundedRect(QRectF(edit).adjusted(-0.5, -0.5, 0.5, 0.5), 1.7, 1.7);
    } else {
        QStyleOptionButton button;
        button.QStyleOption::operator=(*opt);
        button.state = (st & (QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange))
                | pressOrHover;
        proxy->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, p, w);
    }
    p->restore();
    if (opt->subControls & QStyle::SC_ComboBoxArrow) {
        const QRect a = proxy->subControlRect(QStyle::CC_ComboBox, opt, QStyle::SC_ComboBoxArrow, w);
        const int s = dpiScaled(10, w);
        QStyleOption arrow(*opt);
        // A square around the centre of the arrow field: with the centre at x = 100 and s = 10 it
        // covers 96 to 105.
        arrow.rect = QRect(a.center().x() - s / 2 + 1, a.center().y() - s / 2 + 1, s, s);
        drawIndicatorArrow(QStyle::PE_IndicatorArrowDown, &arrow, p, w);
    }
    return true;
}

// Paints the frame, separators and symbols into a transparent pixmap whose origin is the control's
// top left corner, then copies it to the target in one step. The button rectangles are therefore
// asked for with a copy of the option moved to (0, 0); with the original option they would be off
// by the control's position.
bool AdobePhotoshopStylePrivate::drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(opt);
    if (!spin)
        return true;
    const QStyle *proxy = vln_q_ptr->proxy();
    const qreal dpr = qApp->devicePixelRatio();
    const QRect target = opt->rect;
    QStyleOptionSpinBox local(*spin);
    local.rect = QRect(QPoint(0, 0), target.size());
    const int W = local.rect.width();
    const int H = local.rect.height();
    const QRect U = proxy->subControlRect(QStyle::CC_SpinBox, &local, QStyle::SC_SpinBoxUp, w);
    const QRect D = proxy->subControlRect(QStyle::CC_SpinBox, &local, QStyle::SC_SpinBoxDown, w);
    const QPalette &pal = opt->palette;
    const bool focus = opt->state & QStyle::State_HasFocus;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool upEnabled = spin->stepEnabled & QAbstractSpinBox::StepUpEnabled;
    const bool downEnabled = spin->stepEnabled & QAbstractSpinBox::StepDownEnabled;
    const QColor B = pal.color(focus ? QPalette::Highlight : QPalette::Mid);

    QPixmap pixmap(target.size() * dpr);
    // The pixmap has size times ratio real pixels; setting the ratio lets the code below work in
    // logical units. The transparent fill is needed because a new pixmap has undefined content.
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter pp(&pixmap);
    pp.setFont(p->font());
    antialiased(&pp);
    if (spin->frame) {
        // Tints a button just when it is the active one and a step in its direction is possible;
        // pressed wins over hovered.
        auto buttonFill = [&](QStyle::SubControl sc, bool stepEnabled, const QRect &r) {
            if (spin->activeSubControls != sc || !stepEnabled)
                return;
            if (opt->state & QStyle::State_Sunken)
                pp.fillRect(r, pal.color(QPalette::Button).darker(150));
            else if ((opt->state & QStyle::State_MouseOver) && enabled)
                pp.fillRect(r, pal.color(QPalette::Button).darker(120));
        };
        // The tint goes one row past the button's outer edge and is painted before the frame,
        // whose line then covers the seam.
        buttonFill(QStyle::SC_SpinBoxUp, upEnabled, U.adjusted(0, -1, 0, 0));
        buttonFill(QStyle::SC_SpinBoxDown, downEnabled, D.adjusted(0, 0, 0, 1));
        pp.setPen(B);
        pp.setBrush(Qt::NoBrush);
        // Leaves the first and last row free: with H = 24 the stroke covers 1 to 23. The
        // horizontal stroke uses the full width.
        pp.drawRoundedRect(QRectF(0, 1, W - 1, H - 3), 2, 2);
        if (focus) {
            pp.setPen(vln_withAlpha(pal.color(QPalette::Highlight), 40));
            pp.drawRoundedRect(QRectF(1, 2, W - 3, H - 5), 1.7, 1.7);
        }
    }
    // Without valid button rectangles there are no separators or symbols.
    if (U.isValid() && D.isValid()) {
        pp.setPen(B);
        // The separator belongs on the side facing the text, which is the right edge of the
        // buttons in a right-to-left layout.
        const int sx = opt->direction == Qt::RightToLeft ? U.right() : U.left();
        pp.drawLine(sx, U.top() - 1, sx, D.bottom() + 1);
        pp.drawLine(U.left(), H / 2, U.right(), H / 2);

        const QColor S = vln_withAlpha(pal.color(QPalette::WindowText), 220);
        const QColor disabledS = vln_photoshopMix(S, pal.color(QPalette::Button), 50);
        if (spin->buttonSymbols == QAbstractSpinBox::PlusMinus) {
            const QPoint cu = U.center();
            pp.setPen(upEnabled ? S : disabledS);
            // The plus is five pixels wide and high around a point one pixel right of the button's
            // centre; the minus below uses the same span.
            pp.drawLine(cu.x() - 1, cu.y(), cu.x() + 3, cu.y());
            pp.drawLine(cu.x() + 1, cu.y() - 2, cu.x() + 1, cu.y() + 2);
            const QPoint cd = D.center();
            pp.setPen(downEnabled ? S : disabledS);
            pp.drawLine(cd.x() - 1, cd.y(), cd.x() + 3, cd.y());
        } else {
            int n = vln_DPIScaled(QSize(9, 9), w).width();
            // Gives the same steps as snappedArrowExtent: 18, 13, 11, or the scaled width itself
            // when it is 10 or less.
            n = n > 17 ? 18 : n > 12 ? 13 : n > 10 ? 11 : n;
            QStyleOption arrow(*opt);
            // Takes back the half-pixel shift, so that the arrows land on the whole-pixel
            // rectangles worked out below.
            pp.resetTransform();
            const QPoint cu = U.center();
            // For n = 9 and a centre of (50, 10) the corner is 47.5 and 5.5, rounded to 48 and 6,
            // and the size shrinks to 7. The down arrow sits two pixels lower relative to its
            // centre.
            arrow.rect = QRect(qRound(cu.x() - n / 2.0 + 2), qRound(cu.y() - n / 2.0), n, n).adjusted(0, 0, -2, -2);
            // The arrow's enabled look follows the possible step in its direction, so at the
            // maximum the up arrow is grayed while the down arrow is not.
            arrow.state = upEnabled ? (opt->state | QStyle::State_Enabled) : (opt->state & ~QStyle::State_Enabled);
            drawIndicatorArrow(QStyle::PE_IndicatorArrowUp, &arrow, &pp, w);
            const QPoint cd = D.center();
            arrow.rect = QRect(qRound(cd.x() - n / 2.0 + 2), qRound(cd.y() - n / 2.0 + 2), n, n).adjusted(0, 0, -2, -2);
            arrow.state = downEnabled ? (opt->state | QStyle::State_Enabled) : (opt->state & ~QStyle::State_Enabled);
            drawIndicatorArrow(QStyle::PE_IndicatorArrowDown, &arrow, &pp, w);
        }
    }
    // Painting must be finished before the pixmap is used as a source.
    pp.end();
    p->drawPixmap(target.topLeft(), pixmap);
    return true;
}

// -- title bar, frames and docks ----------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    // Fills the bar, writes the caption, and then goes through the buttons one after another. A
    // button is drawn when its window flag and window state call for it and begin() finds it
    // present; begin() paints the face and the code after it adds the glyph.
    const auto *tb = qstyleoption_cast<const QStyleOptionTitleBar *>(opt);
    if (!tb)
        return true;
    const QStyle *proxy = vln_q_ptr->proxy();
    const QColor T = tb->palette.color(QPalette::Text);
    drawfillTitleBar(tb, p, w, titleBarFrameColor(tb->palette, tb->state & QStyle::State_Active, false),
            tb->palette.color(QPalette::Window));

    p->save();
    if ((tb->subControls & QStyle::SC_TitleBarLabel) && !tb->text.isEmpty()) {
        const QRect L = proxy->subControlRect(QStyle::CC_TitleBar, tb, QStyle::SC_TitleBarLabel, w);
        // The text is centred, so holding back 14 pixels leaves at least 7 free at either end.
        const QString title = tb->fontMetrics.elidedText(tb->text, Qt::ElideRight, L.width() - 14);
        p->setPen(T);
        p->drawText(L, title, QTextOption(Qt::AlignCenter));
    }

    // The option is const, so the button colours go into a copy. Light and Highlight are the roles
    // read by titleBarButtonBackground, and the close button's brushes serve for the other buttons
    // too.
    QStyleOptionTitleBar button(*tb);
    const QBrush pressed = brushSubControl(
            QStringLiteral("QMainWindow"), QStringLiteral("TitleBarCloseButton"), QPalette::Active, QPalette::Light);
    const QBrush hover = brushSubControl(QStringLiteral("QMainWindow"), QStringLiteral("TitleBarCloseButton"),
            QPalette::Active, QPalette::Highlight);
    button.palette.setBrush(QPalette::Light, pressed);
    button.palette.setBrush(QPalette::Highlight, hover);

    const Qt::WindowFlags flags = tb->titleBarFlags;
    const bool minimized = tb->titleBarState & Qt::WindowMinimized;
    const bool maximized = tb->titleBarState & Qt::WindowMaximized;
    bool restoreDrawn = false;

    // Background of a present button; false when it is absent.
    auto begin = [&](QStyle::SubControl sc, QRect *r, bool canHover = true) -> bool {
        if (!(tb->subControls & sc))
            return false;
        *r = proxy->subControlRect(QStyle::CC_TitleBar, tb, sc, w);
        if (!r->isValid())
            return false;
        const bool active = tb->activeSubControls & sc;
        const bool isHovered = canHover && active && (tb->state & QStyle::State_MouseOver);
        const bool isPressed = active && (tb->state & QStyle::State_Sunken);
        titleBarButtonBackground(p, button.palette, *r, isHovered, isPressed);
        // The background code leaves its own pen behind; the glyphs need the text colour.
        p->setPen(QPen(T, 1));
        return true;
    };
    auto isHovered = [&](QStyle::SubControl sc) {
        return (tb->activeSubControls & sc) && (tb->state & QStyle::State_MouseOver);
    };

    QRect r;
    // begin() paints as soon as it is called, so it must stay last in this and the following
    // conditions; moved forward, it would draw a face for a button that the flags exclude.
    if ((flags & Qt::WindowMinimizeButtonHint) && !minimized && begin(QStyle::SC_TitleBarMinButton, &r)) {
        const int cx = (r.left() + r.right()) / 2;
        const int cy = (r.top() + r.bottom()) / 2;
        p->fillRect(cx - 3, cy + 3, 8, 2, T);
    }
    if ((flags & Qt::WindowMaximizeButtonHint) && !maximized && begin(QStyle::SC_TitleBarMaxButton, &r)) {
        // g centres a square as wide as the button is high. A button of 30 by 20 gives g = 5, so
        // the glyph runs from 10 to 19 in a button covering 0 to 29.
        const int g = r.width() / 2 - r.height() / 2;
        const int LX = r.left() + g + 5;
        const int RX = r.left() + g + r.height() - 6;
        outline(p, QRect(QPoint(LX, r.top() + 5), QPoint(RX, r.bottom() - 5)));
        // A second line under the top edge makes the window symbol's caption two pixels thick.
        p->drawLine(LX + 1, r.top() + 6, RX - 1, r.top() + 6);
    }
    if (flags & Qt::WindowSystemMenuHint) {
        // The button depends on the system menu flag. Without the close flag it is still drawn,
        // but with the disabled text colour and no hover effect.
        const bool closable = flags & Qt::WindowCloseButtonHint;
        if (begin(QStyle::SC_TitleBarCloseButton, &r, closable)) {
            const QColor glyph = closable ? T : tb->palette.color(QPalette::Disabled, QPalette::Text);
            p->setPen(QPen(glyph, 1));
            const int g = r.width() / 2 - r.height() / 2;
            const int LX = r.left() + g + 5;
            const int RX = r.left() + g + r.height() - 6;
            const int top = r.top() + 5;
            const int bottom = r.bottom() - 5;
            p->drawLine(LX, top, RX, bottom);
            // Either diagonal is drawn three times, shifted by a pixel, to thicken the cross; the
            // four points make sure of its corners.
            p->drawLine(LX + 1, top, RX, bottom - 1);
            p->drawLine(LX, top + 1, RX - 1, bottom);
            p->drawLine(LX, bottom, RX, top);
            p->drawLine(LX + 1, bottom, RX, top + 1);
            p->drawLine(LX, bottom - 1, RX - 1, top);
            p->drawPoint(LX, top);
            p->drawPoint(RX, top);
            p->drawPoint(LX, bottom);
            p->drawPoint(RX, bottom);
        }
    }
    // The restore button stands in for the minimize or maximize button that was skipped above
    // because the window is already in that state.
    if ((((flags & Qt::WindowMinimizeButtonHint) && minimized) || ((flags & Qt::WindowMaximizeButtonHint) && maximized))
            && begin(QStyle::SC_TitleBarNormalButton, &r)) {
        const int H = r.height();
        // For a height of 8 or more k comes to 7. With H = 20 the front window covers columns 11
        // to 19 and rows 7 to 15, a square of 9.
        const int k = H / 2 - (H - 8) / 2 + 3;
        const QRect front(QPoint(r.left() + 4 + k, r.top() + 7), QPoint(r.left() + H - 8 + k, r.bottom() - 4));
        const QRect rear = front.translated(3, -3);
        outline(p, front);
        p->drawLine(front.left() + 1, front.top() + 1, front.right() - 1, front.top() + 1);
        p->save();
        // The clip removes the front window's area, so the rear one appears to lie behind it
        // without the front having to be filled. The inner restore takes the clip off again.
        p->setClipRegion(QRegion(rear).subtracted(QRegion(front)));
        outline(p, rear);
        p->drawLine(rear.left() + 1, rear.top() + 1, rear.right() - 1, rear.top() + 1);
        p->restore();
        restoreDrawn = true;
    }
    if ((flags & Qt::WindowContextHelpButtonHint) && begin(QStyle::SC_TitleBarContextHelpButton, &r)) {
        // In a button 20 high, a margin of 5 gives a 10 by 10 target, the picture's own size. Next
        // to a restore button the margin of 4 gives 12 by 12, which is why smooth scaling is
        // turned on.
        const int m = restoreDrawn ? 4 : 5;
        const QRect target(QPoint(r.left() + 2 * m + 1, r.top() + m), QPoint(r.left() + r.height(), r.bottom() - m));
        p->save();
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawImage(target, questionMarkImage(T));
        p->restore();
    }
    if ((flags & Qt::WindowShadeButtonHint) && !minimized && begin(QStyle::SC_TitleBarShadeButton, &r)) {
        // The margin is cut to whole pixels: 0.15 * 20 = 3. Without an icon a font symbol in the
        // same colour takes its place; the unshade button below has a wider margin, 4 for the same
        // height.
        const int m = int(r.height() * 0.15);
        const QRect target = r.adjusted(m, m, -m, -m);
        const QColor c = tb->palette.color(
                isHovered(QStyle::SC_TitleBarShadeButton) ? QPalette::HighlightedText : QPalette::WindowText);
        p->setPen(c);
        if (!tb->icon.isNull())
            tb->icon.paint(p, target, Qt::AlignCenter);
        else
            SegoeMDL2Font::paintSymbol(p, SegoeMDL2Font::IconSymbol(210), target, c);
    }
    if ((flags & Qt::WindowShadeButtonHint) && minimized && begin(QStyle::SC_TitleBarUnshadeButton, &r)) {
        const int m = int(r.height() * 0.2);
        const QColor c = tb->palette.color(
                isHovered(QStyle::SC_TitleBarUnshadeButton) ? QPalette::HighlightedText : QPalette::WindowText);
        p->setPen(c);
        tb->icon.paint(p, r.adjusted(m, m, -m, -m), Qt::AlignCenter);
    }
    if ((flags & Qt::WindowSystemMenuHint) && begin(QStyle::SC_TitleBarSysMenu, &r)) {
        // The window's own icon is preferred; without one the style's standard menu icon is used
        // at 16 by 16.
        if (!tb->icon.isNull()) {
            tb->icon.paint(p, r, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        } else {
            const QPixmap pm = proxy->standardIcon(QStyle::SP_TitleBarMenuButton, tb, w).pixmap(16, 16);
            proxy->drawItemPixmap(p, r, Qt::AlignCenter, pm);
        }
    }
    p->restore();
    return true;
}

// Draws a window frame as three nested outlines. Options that are not frames are declined, and
// those of version 101 or later go to the common implementation.
bool AdobePhotoshopStylePrivate::drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!opt || opt->type != QStyleOption::SO_Frame)
        return false;
    if (opt->version >= 101)
        return CommonStylePrivate::drawFrameWindow(opt, p, w);
    p->save();
    p->setBrush(Qt::NoBrush);
    QRectF r(opt->rect);
    const QColor light = opt->palette.color(QPalette::Light);
    const QColor midlight = opt->palette.color(QPalette::Midlight);
    const QPen pens[] = {QPen(light, 1), QPen(midlight, 3), QPen(light, 1)};
    for (const QPen &pen : pens) {
        p->setPen(pen);
        // The adjusted rectangle is fed back into r, so the next outline starts from the previous
        // one; the order of the pens is the order from outside to inside.
        r = vln_adjustRectF(pen, r);
        p->drawRect(r);
    }
    p->restore();
    return true;
}

// Handles two kinds of caption by widget class: a QDockWidget is painted here, a DockTitleBar goes
// to a shared helper with this theme's settings. Any other widget, or none, is left to the common
// implementation.
bool AdobePhotoshopStylePrivate::drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!w)
        return CommonStylePrivate::drawDockWidgetTitle(opt, p, w);
    const QStyle *proxy = vln_q_ptr->proxy();
    if (w->inherits("QDockWidget")) {
        const auto *dw = qstyleoption_cast<const QStyleOptionDockWidget *>(opt);
        if (!dw)
            return true;
        p->save();
        QRect rect = dw->rect;
        // A vertical bar is painted as a horizontal one and turned. A bar of 20 by 100 becomes 100
        // by 20; the origin moves to the bottom and the turn by -90 degrees sends x upwards, so
        // the text reads from bottom to top.
        if (dw->verticalTitleBar) {
            rect = rect.transposed();
            p->translate(rect.left(), rect.top() + rect.width());
            p->rotate(-90);
            p->translate(-rect.left(), -rect.top());
        }
        const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
        const QColor window = dw->palette.color(QPalette::Window);
        p->setPen(window.darker(130));
        p->setBrush(window.darker(110));
        outline(p, QRect(QPoint(x1, y1 + 1), QPoint(x2 - 1, y2 - 3)));

        // This rectangle just measures the room left for the text: buttons and margins are taken
        // off it and its width is used for eliding. The text is drawn into a wider rectangle
        // further down.
        QRect title(QPoint(x1, y1 + 2), QPoint(x2 - 1, y2 - 3));
        const int margin = proxy->pixelMetric(QStyle::PM_DockWidgetTitleMargin, dw, w);
        auto buttonWidth = [&](QStyle::StandardPixmap sp) {
            // A 10-pixel icon with a margin of 2 takes 10 + 2 + 4 = 16 pixels from the text.
            return proxy->standardIcon(sp, dw, w).actualSize(QSize(10, 10)).width() + margin + 4;
        };
        if (dw->closable)
            title.setRight(title.right() - buttonWidth(QStyle::SP_TitleBarCloseButton));
        if (dw->floatable)
            title.setRight(title.right() - buttonWidth(QStyle::SP_TitleBarNormalButton));
        if (w->isWindow()) {
            title.setTop(title.top() - proxy->pixelMetric(QStyle::PM_DockWidgetFrameWidth, dw, w));
            // A floating dock with an icon different from the application's gives up a square of
            // the title's height for it.
            if (w->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey())
                title.setLeft(title.left() + title.height() + margin);
        } else {
            title.setLeft(title.left() + margin);
            if (!dw->closable && !dw->floatable)
                title.setRight(title.right() - margin);
        }
        if (!dw->verticalTitleBar)
            title = QStyle::visualRect(dw->direction, rect, title);
        const QString text = dw->fontMetrics.elidedText(dw->title, Qt::ElideRight, title.width());
        proxy->drawItemText(p, QRect(QPoint(x1 + 5, y1 + 1), QPoint(x2 - 5, y2 - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                dw->palette, dw->state & QStyle::State_Enabled, text, QPalette::WindowText);
        p->restore();
        return true;
    }
    if (w->inherits(VORLIN_NAMESPACE_STR "DockTitleBar")) {
        // The cast below is valid just for a dock option of at least this version, so both are
        // checked first.
        if (!opt || opt->version < DockTitleBarStyleOption::Version || opt->type != QStyleOption::SO_DockWidget)
            return false;
        // The grip is shown in two of the themes, LightGray and DarkGray.
        const bool grip = theme == AdobePhotoshopStyle::LightGray || theme == AdobePhotoshopStyle::DarkGray;
        vln_drawDockTitleBarCaption(
                this, static_cast<const DockTitleBarStyleOption *>(opt), p, w, grip, Qt::ElideMiddle);
        return true;
    }
    return CommonStylePrivate::drawDockWidgetTitle(opt, p, w);
}

// -- ribbon -------------------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // Leaves the tab to the common implementation and adds a highlight strip to a selected tab
    // without a context colour. The version and type test must precede the cast; the || chain
    // stops before the cast when it fails.
    const bool header = opt && opt->version > 200 && opt->type == QStyleOption::SO_Tab;
    if (!header || !(opt->state & QStyle::State_Selected)
            || static_cast<const RibbonOptionHeaderStyleOption *>(opt)->contextColor.isValid())
        return CommonStylePrivate::drawRibbonTab(opt, p, w);
    if (!CommonStylePrivate::drawRibbonTab(opt, p, w))
        return false;
    const QRect &r = opt->rect;
    // Painted after the common tab so that it lies on top. The strip starts one row below the top
    // edge and is 3 scaled pixels plus one high, so 4 rows at scale 1.
    p->fillRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.top() + 1 + dpiScaled(3, w))),
            opt->palette.color(QPalette::Highlight));
    return true;
}

// Writes the group's caption along the bottom edge, leaving room on the right for the option
// button.
bool AdobePhotoshopStylePrivate::drawRibbonGroupLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *group = qstyleoption_cast<const RibbonGroupStyleOption *>(opt);
    if (!group)
        return true;
    const QRect &r = opt->rect;
    const int o = group->optionButtonWidth;
    const QRect textRect(QPoint(r.left() - 2, r.bottom() - group->captionHeight), QPoint(r.right() - o, r.bottom()));
    const QString text
            = group->fontMetrics.elidedText(group->text, group->textElideMode, (r.right() - o) - r.left() + 3);
    if (!text.isEmpty()) {
        const QPen saved = p->pen();
        p->setPen(opt->palette.color(QPalette::WindowText).darker(130));
        p->drawText(textRect, int(group->textAlignment) | Qt::TextHideMnemonic, text);
        p->setPen(saved);
    }
    Q_UNUSED(w);
    return true;
}

// Draws the background and border of a gallery. A gallery inside a menu takes the menu's base
// colour and has no border, so that it blends in with the menu.
bool AdobePhotoshopStylePrivate::drawRibbonFrameGallery(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(opt);
    if (!frame)
        return false;
    if (w) {
        if (const QMenu *menu = qobject_cast<const QMenu *>(w->parentWidget())) {
            p->fillRect(opt->rect, menu->palette().color(QPalette::Base));
            return true;
        }
    }
    if (frame->features & QStyleOptionFrame::Flat) {
        const bool hot = (opt->state & QStyle::State_Enabled) && (opt->state & QStyle::State_MouseOver);
        // The factor by which the base colour is lightened depends on the theme, and a hovered
        // gallery gets the larger of its two values. A gallery that is not flat skips the fill.
        double x;
        switch (theme) {
        case AdobePhotoshopStyle::LightGray:
            x = hot ? 0.03 : 0.018;
            break;
        case AdobePhotoshopStyle::Gray:
            x = hot ? 0.18 : 0.14;
            break;
        default:
            x = hot ? 0.8 : 0.6;
            break;
        }
        p->fillRect(opt->rect, vln_lighten(opt->palette.color(QPalette::Base), x));
    }
    // The line width just switches the border on; it is one pixel thick whatever the value.
    if (frame->lineWidth > 0) {
        const QPen saved = p->pen();
        const QPen pen(opt->palette.color(QPalette::Midlight), 1);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(vln_adjustRect(pen, opt->rect));
        p->setPen(saved);
    }
    return true;
}

// Draws either a gallery item, through drawGalleryItem, or a separator with its caption in bold.
// The version test guards the cast: an older option lacks the fields read here and is left
// unpainted.
bool AdobePhotoshopStylePrivate::drawRibbonGalleryItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!opt || opt->version <= 100)
        return true;
    const auto *item = static_cast<const RibbonGalleryItemStyleOption *>(opt);
    if (!item->separator) {
        drawGalleryItem(item, p, w);
        return true;
    }
    const QRect &r = opt->rect;
    p->fillRect(r, opt->palette.color(QPalette::Mid));
    const QPen saved = p->pen();
    p->setPen(outlineMidlight(opt->palette));
    p->drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
    p->setPen(saved);
    const QFont savedFont = p->font();
    QFont bold = savedFont;
    bold.setWeight(QFont::Bold);
    p->setFont(bold);
    // drawItemText takes its colour from a palette role, so the caption colour is put into
    // WindowText of a copy.
    QPalette pal = opt->palette;
    pal.setColor(QPalette::WindowText, textGalleryItem(opt->palette));
    vln_q_ptr->proxy()->drawItemText(p, r.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            pal, true, item->caption, QPalette::WindowText);
    p->setFont(savedFont);
    return true;
}

// Fills the backstage area and draws a dark strip, two pixels wide, at the right side of the menu
// column. A menu width of -1 means no strip. The strip is placed from 0, not from the rectangle's
// left or top edge.
bool AdobePhotoshopStylePrivate::drawRibbonBackstageFrame(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    if (!opt || opt->version < 101)
        return false;
    p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
    const auto *backstage = qstyleoption_cast<const RibbonBackstageStyleOption *>(opt);
    if (backstage && backstage->menuWidth != -1) {
        const int edge = backstage->menuWidth;
        p->fillRect(QRect(QPoint(edge, 0), QPoint(edge + 1, opt->rect.bottom())), opt->palette.color(QPalette::Dark));
    }
    return true;
}

VORLIN_END_NAMESPACE
