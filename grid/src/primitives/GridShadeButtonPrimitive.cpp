/*
 * Paints small shaded buttons on a grid: a glass picture tinted with a fill colour, an optional
 * icon and elided text, plus a close button drawn as a bare glyph. On each paint the button asks
 * the virtual buttonPalette() for its fills, picks one by press and hover state, hands it to the
 * virtual drawBackground() and then lays icon and text on top. The free functions derive those
 * fills from the widget's highlight colour and shift them until the text reads on them. Mouse
 * handlers mostly just repaint; a click is signalled on release.
 */
#include "primitives/GridShadeButtonPrimitive.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include <cmath>
#include <VorlinBase/FluentIcons.h>
#include <VorlinBase/StyleHelper.h>

#include "graphics/GraphicControl.h"
#include "primitives/CloseGlyph.h"
#include "primitives/GridContrast_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Moves bg away from fg in lightness until the pair reads at the ratio (or no further step is possible).
QColor readableAgainst(QColor bg, const QColor &fg, double ratio = 4.5)
{
    // Light text gets a darker background and dark text a lighter one, so each step widens the
    // contrast instead of crossing the text's own lightness.
    const bool darken = vln_gridLuminance(fg) > 0.4;
    for (int i = 0; i < 40 && vln_gridContrast(bg, fg) < ratio; ++i)
        bg = darken ? bg.darker(110) : bg.lighter(108);
    // Stepping can stall: lighter() scales the value, so pure black stays black however often it
    // is applied. The extreme colour on the chosen side then ends the search.
    if (vln_gridContrast(bg, fg) < ratio)
        bg = darken ? QColor(Qt::black) : QColor(Qt::white);
    return bg;
}

// Looks texts up in the grid's translation context, so they are found among the grid's own
// strings.
QString gridTr(const char *text) { return QCoreApplication::translate("Vorlin::GridBase", text); }

} // namespace

// Returns one colour per pixel row behind the text, alpha included, from top to bottom. With
// height 30 and textHeight 16, first is 7 and rows 7 to 22 are read. A picture that fails to load
// or a height of zero or less gives an empty list, which vln_readableTintFactor() treats as no
// glass at all.
QList<QColor> vln_glassBand(const QString &picture, int height, int textHeight, int left, int top, int right,
                            int bottom)
{
    QList<QColor> band;
    const QPixmap p(picture);
    if (p.isNull() || height <= 0)
        return band;
    // The picture as it is stretched over a button of this height, read down its middle column.
    QImage stretched(p.width(), height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory; without this, the picture's translucent parts would
    // blend with garbage.
    stretched.fill(Qt::transparent);
    {
        QPainter sp(&stretched);
        vln_draw_pixmap_texture(&sp, stretched.rect(), p, left, top, right, bottom);
    }
    // Text taller than the button is cut to its height, so the rows read below stay inside the
    // image.
    const int text = qBound(1, textHeight, height);
    const int first = (height - text) / 2;
    // fromRgba keeps the alpha, which the caller needs to blend the glass over a tint; the plain
    // QRgb constructor would make every row opaque.
    for (int y = first; y < first + text; ++y)
        band.append(QColor::fromRgba(stretched.pixel(stretched.width() / 2, y)));
    return band;
}

// Scales red, green and blue and leaves alpha alone, so a factor below 1 darkens: a channel of 200
// at 0.92 becomes 184. The factors passed here start at 1 and only shrink, which keeps the
// channels in range.
QColor vln_scaledColor(const QColor &color, double factor)
{
    const QColor c = color.toRgb();
    return QColor::fromRgbF(float(c.redF() * factor), float(c.greenF() * factor), float(c.blueF() * factor),
                            c.alphaF());
}

// Finds how far the tint must be darkened for the text to read through the glass, as a factor from
// 1 downwards. It can only darken, so it suits light text such as the white of the push button.
double vln_readableTintFactor(const QList<QColor> &band, const QColor &tint, const QColor &text)
{
    // Text under 3:1 on any row is unreadable (kept a little above, for antialiased edges); the band as a
    // whole should read at 4.5:1.
    auto readable = [&](double factor) {
        const QColor t = vln_scaledColor(tint, factor);
        double sum = 0;
        // Each row is the glass laid over the tint by its alpha: glass 1.0 at alpha 0.25 over a
        // tint channel of 0.4 gives 0.25 + 0.3 = 0.55. A single row under the limit rejects the
        // factor, however good the mean is.
        for (const QColor &glass : band) {
            const double a = glass.alphaF();
            const QColor over = QColor::fromRgbF(float(glass.redF() * a + t.redF() * (1 - a)),
                                                 float(glass.greenF() * a + t.greenF() * (1 - a)),
                                                 float(glass.blueF() * a + t.blueF() * (1 - a)));
            if (vln_gridContrast(over, text) < 3.3)
                return false;
            sum += vln_gridLuminance(over);
        }
        // Without glass rows the tint itself is what gets painted; this also keeps the division
        // below from running on zero rows.
        if (band.isEmpty())
            return vln_gridContrast(t, text) >= 4.5;
        const double mean = sum / band.size();
        // The usual contrast ratio, taken on the mean luminance. For text of luminance 1, a mean
        // of 0.18 gives 1.05 / 0.23 = 4.57 and passes, while 0.20 gives 4.2 and fails.
        return (qMax(mean, vln_gridLuminance(text)) + 0.05) / (qMin(mean, vln_gridLuminance(text)) + 0.05) >= 4.5;
    };
    double factor = 1.0;
    // Forty steps bound the search, the last leaving about 0.036 of the tint, close to black; the
    // factor reached by then is returned as it is.
    for (int i = 0; i < 40 && !readable(factor); ++i)
        factor *= 0.92;
    return factor;
}

// Builds Mid, Light and Dark for each colour group from that group's highlight, leaving the other
// roles as they were. A null widget falls back to the default palette.
QPalette vln_gridShadePalette(const QWidget *widget)
{
    const QPalette base = widget ? widget->palette() : QPalette();
    QPalette shade = base;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        const QColor text = base.color(group, QPalette::Text);
        const QColor accent = base.color(group, QPalette::Highlight);
        // Each shade is adjusted against the text on its own, so the steps between the three can
        // shrink when the accent starts out hard to read.
        shade.setColor(group, QPalette::Mid, readableAgainst(accent, text));
        shade.setColor(group, QPalette::Light, readableAgainst(accent.lighter(115), text));
        shade.setColor(group, QPalette::Dark, readableAgainst(accent.darker(125), text));
    }
    return shade;
}

// Draws the icon, then the text in the room left beside it, and returns that room. The painter's
// pen is changed when text is drawn and is not put back; callers that care save the painter first.
QRect vln_drawButtonText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette, const QRect &rect,
                         const QIcon &icon, const QSize &iconSize, bool enabled, Qt::Alignment iconAlignment,
                         const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elide, int spacing)
{
    QRect textRect = rect;
    if (!icon.isNull() && iconSize.isValid()) {
        const QRect iconRect = QStyle::alignedRect(direction, iconAlignment, iconSize, rect);
        icon.paint(painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        if (!text.isEmpty()) {
            // The text starts right after the icon plus spacing. QRect::right() is the last pixel
            // inside, hence the extra 1: an icon on pixels 0 to 19 with spacing 5 puts the text at
            // 25.
            if (direction == Qt::LeftToRight)
                textRect.setLeft(iconRect.right() + 1 + spacing);
            else
                textRect.setRight(iconRect.left() - 1 - spacing);
        }
    }
    // An icon wider than the rect can leave a width of zero or less; the text is then skipped.
    if (!text.isEmpty() && textRect.width() > 0) {
        const QString shown = painter->fontMetrics().elidedText(text, elide, textRect.width());
        painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter->drawText(textRect, int(QStyle::visualAlignment(direction, textAlignment)), shown);
    }
    return textRect;
}

// The parent goes to GraphicPrimitive only. The QObject base has none, so QObject parenting does
// not delete this button.
GridShadeButtonPrimitive::GridShadeButtonPrimitive(GraphicPrimitive *parent) : QObject(nullptr), GraphicPrimitive(parent)
{
}

// The widget whose style metrics apply: the control's parent, or the control itself when it is
// top-level. Null without a control, so callers need a fallback.
QWidget *GridShadeButtonPrimitive::gridWidget() const
{
    GraphicControl *c = control();
    if (!c)
        return nullptr;
    return c->parentWidget() ? c->parentWidget() : c;
}

QSize GridShadeButtonPrimitive::sizeHint() const
{
    // The header text measure of the grid with no column: text plus a margin on each side, at least an icon high.
    QWidget *grid = gridWidget();
    GraphicControl *c = control();
    const int a = grid ? vln_getPixelMetric(QStyle::PM_HeaderMargin, grid) : 0;
    const int b = grid ? vln_getPixelMetric(QStyle::PM_SmallIconSize, grid) : 16;
    const QFontMetrics fm(c ? c->font() : QFont());
    // The text's exact width, rounded up: elision compares the exact one, and a rounded-down room cuts a
    // text that fits.
    const int w = int(std::ceil(QFontMetricsF(fm).horizontalAdvance(m_text))) + 2 * a;
    const int h = qMax(b, fm.height()) + 2 * a;
    // Room for an icon as wide as the button is high, plus a gap. Text 40 wide, margin 4 and
    // height 24 give 48 + 24 + 6 = 78; paintEvent() then takes off margins 8, icon 24 and spacing
    // 5, leaving 41 for the text.
    return QSize(m_icon.isNull() ? w : w + h + 6, h);
}

// The three hover handlers repaint because the fill depends on the hover state, and pass the event
// on only when forwarding is on and a parent primitive exists.
void GridShadeButtonPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    update();
    if (m_forwardHoverToParent && parentGP())
        parentGP()->mouseMoveEvent(pos, event);
}

void GridShadeButtonPrimitive::mouseOverEvent(const QPoint &pos)
{
    update();
    if (m_forwardHoverToParent && parentGP())
        parentGP()->mouseOverEvent(pos);
}

void GridShadeButtonPrimitive::mouseOutEvent()
{
    update();
    if (m_forwardHoverToParent && parentGP())
        parentGP()->mouseOutEvent();
}

void GridShadeButtonPrimitive::mousePressEvent(const QPoint &, QMouseEvent *) { update(); }

void GridShadeButtonPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *event)
{
    update();
    if (checkClickEvent(event, false, Qt::LeftButton))
        click(event);
}

void GridShadeButtonPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *) { update(); }

// Also works without an event. The signal comes last, so nothing here touches the event or the
// button after the connected slots have run.
void GridShadeButtonPrimitive::click(QMouseEvent *event)
{
    if (event)
        event->ignore();
    Q_EMIT clicked();
}

// Takes the three fills from the control's current colour group and writes them to all groups, so
// a later lookup gets the same fill whichever group it uses. Text keeps its own colour per group.
QPalette GridShadeButtonPrimitive::buttonPalette() const
{
    GraphicControl *c = control();
    QPalette palette = c ? c->palette() : QPalette();
    const QPalette shade = vln_gridShadePalette(c);
    const QPalette::ColorGroup group = palette.currentColorGroup();
    const QColor mid = shade.color(group, QPalette::Mid);
    const QColor light = shade.color(group, QPalette::Light);
    const QColor dark = shade.color(group, QPalette::Dark);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto cg = QPalette::ColorGroup(g);
        palette.setBrush(cg, QPalette::Mid, QBrush(mid));
        palette.setBrush(cg, QPalette::Light, QBrush(light));
        palette.setBrush(cg, QPalette::Dark, QBrush(dark));
        palette.setBrush(cg, QPalette::Button, QBrush(dark));
    }
    return palette;
}

void GridShadeButtonPrimitive::drawTintedPicture(QPainter *painter, const QString &picture, const QColor &color,
                                                 const QRect &rect, int left, int top, int right, int bottom)
{
    const QPixmap p(picture);
    // Without the picture the button is still visible, as a flat fill.
    if (p.isNull()) {
        painter->fillRect(rect, color);
        return;
    }
    QPixmap tinted(p.size());
    tinted.fill(color);
    // The mask cuts the fill to the picture's outline, so the tint does not show in its corners.
    // It must be set before the painter below opens, as a pixmap's mask may not change while it is
    // being painted on.
    tinted.setMask(p.createHeuristicMask(true));
    {
        QPainter tp(&tinted);
        tp.drawPixmap(0, 0, p);
    }
    vln_draw_pixmap_texture(painter, rect, tinted, left, top, right, bottom);
}

void GridShadeButtonPrimitive::drawBackground(QPainter *painter, const QColor &color, const QRect &rect)
{
    drawTintedPicture(painter, QStringLiteral(":/res/grid_glass_bg.png"), color, rect, 6, 6, 5, 5);
}

void GridShadeButtonPrimitive::paintEvent(QPainter &painter)
{
    GraphicControl *c = control();
    const QPalette palette = buttonPalette();
    painter.save();
    const bool hovered = isMouseOverRecursive();
    QColor color;
    // Pressed with the pointer dragged off falls through to the resting look, showing that a
    // release there is no click.
    if (isPressed() && hovered)
        color = palette.color(QPalette::Dark);
    else if (hovered)
        color = palette.color(QPalette::Light);
    else if (m_flat)
        color = Qt::transparent;
    else
        color = palette.color(QPalette::Mid);
    QRect r(0, 0, width(), height());
    // A flat button at rest paints no background, only its icon and text.
    if (color != QColor(Qt::transparent))
        drawBackground(&painter, color, r);
    QWidget *grid = gridWidget();
    const int m = grid ? vln_getPixelMetric(QStyle::PM_HeaderMargin, grid) : 0;
    // Only the content is inset, and only sideways; the background above has already filled the
    // full rect.
    r.adjust(m, 0, -m, 0);
    if (c)
        painter.setFont(c->font());
    painter.setPen(palette.color(QPalette::Text));
    painter.setOpacity(1.0);
    // Shifts icon and text by a pixel while the background stays put, which gives the pushed-in
    // look. The restore() at the end undoes it.
    if (isPressed() && isMouseOver())
        painter.translate(1.0, 1.0);
    const Qt::Alignment iconAlignment = m_text.isEmpty() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    // The direction is fixed, so the icon stays on the left in right-to-left layouts too.
    vln_drawButtonText(&painter, Qt::LeftToRight, palette, r, m_icon, QSize(height(), height()),
                       c ? c->isEnabled() : true, iconAlignment, m_text, Qt::AlignCenter, Qt::ElideRight, 5);
    painter.restore();
}

void GridShadeButtonPrimitive::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    if (!m_toolTip.isEmpty() && event) {
        QToolTip::showText(event->globalPos(), m_toolTip, control(), QRect(), -1);
        event->accept();
    } else {
        // An empty text hides a tip that is still showing, perhaps one from a neighbouring item.
        QToolTip::showText(QPoint(), QString(), nullptr);
    }
}

GridPushButtonPrimitive::GridPushButtonPrimitive(GraphicPrimitive *parent) : GridShadeButtonPrimitive(parent) { }

void GridPushButtonPrimitive::drawBackground(QPainter *painter, const QColor &color, const QRect &rect)
{
    // buttonPalette() measures this same picture with these same borders; change both together, or
    // the contrast is judged against glass that is not painted.
    drawTintedPicture(painter, QStringLiteral(":/res/glass_background.png"), color, rect, 2, 2, 2, 2);
}

QPalette GridPushButtonPrimitive::buttonPalette() const
{
    QPalette palette = GridShadeButtonPrimitive::buttonPalette();
    const QPalette::ColorGroup group = palette.currentColorGroup();
    const QColor fills[3] = {palette.color(group, QPalette::Mid), palette.color(group, QPalette::Light),
                             palette.color(group, QPalette::Dark)};
    // The glass picture lightens the tint where the text sits: judge white against what ends up painted there,
    // and darken all three fills by one factor so hover and press still look different.
    GraphicControl *c = control();
    const QFontMetrics fm(c ? c->font() : QFont());
    const QList<QColor> band = vln_glassBand(QStringLiteral(":/res/glass_background.png"), height(), fm.height(),
                                             2, 2, 2, 2);
    double factor = 1.0;
    // The smallest factor wins: if the fills need 1.0, 0.92 and 1.0, all three are scaled by 0.92.
    // If the picture is missing, the band is empty and each fill is judged alone, matching the
    // flat fill painted then.
    for (const QColor &fill : fills)
        factor = qMin(factor, vln_readableTintFactor(band, fill, Qt::white));
    const QColor mid = vln_scaledColor(fills[0], factor);
    const QColor light = vln_scaledColor(fills[1], factor);
    const QColor dark = vln_scaledColor(fills[2], factor);
    // White in every state, dimmed when disabled so a disabled button does not read as an enabled one.
    QColor disabledText(Qt::white);
    disabledText.setAlphaF(0.55f);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto cg = QPalette::ColorGroup(g);
        // vln_drawButtonText() picks the Disabled group for a disabled button, so only that group
        // carries the dimmed white.
        palette.setBrush(cg, QPalette::Text, QBrush(cg == QPalette::Disabled ? disabledText : QColor(Qt::white)));
        palette.setBrush(cg, QPalette::Mid, QBrush(mid));
        palette.setBrush(cg, QPalette::Light, QBrush(light));
        palette.setBrush(cg, QPalette::Dark, QBrush(dark));
        palette.setBrush(cg, QPalette::Button, QBrush(dark));
    }
    return palette;
}

GridCloseButtonPrimitive::GridCloseButtonPrimitive(GraphicPrimitive *parent) : GridShadeButtonPrimitive(parent)
{
    setToolTip(gridTr("Close"));
}

// A fixed square scaled for the screen; text, icon and margins play no part, since paintEvent()
// draws only the glyph.
QSize GridCloseButtonPrimitive::sizeHint() const { return vln_DPIScaled(QSize(13, 13), control()); }

void GridCloseButtonPrimitive::paintEvent(QPainter &painter)
{
    painter.save();
    // The glyph takes the painter's pen colour: the control's text colour reads in every theme.
    if (GraphicControl *c = control()) {
        const QPalette pal = c->palette();
        // The background role names the colour actually behind the glyph, which need not be
        // Window.
        const QColor back = pal.color(c->backgroundRole());
        // Some themes pair a mid-tone window with dark text: fall back to whichever of black and white reads.
        painter.setPen(vln_gridReadableOn(pal.color(QPalette::WindowText), back));
    }
    vln_drawCloseGlyph(&painter, boundedRect(), isPressed(), isMouseOver(), control());
    painter.restore();
}

// Draws in the painter's current pen colour, so set the pen before calling. A null painter or an
// empty height draws nothing.
void vln_drawCloseGlyph(QPainter *painter, const QRect &rect, bool pressed, bool hovered, const QWidget *widget)
{
    if (!painter || rect.height() <= 0)
        return;
    // Put back by hand: on paper a save writes the painter's pending state, a block that draws
    // nothing. A clip the glyph's text sets is the caller's to drop.
    const QTransform world = painter->worldTransform();
    const qreal opacity = painter->opacity();
    const bool moved = pressed && hovered;
    if (moved) {
        const int s = vln_DPIScaled(1, widget);
        painter->translate(s, s);
    }
    // Replaces the painter's opacity rather than multiplying it; the earlier value is restored
    // below.
    painter->setOpacity(pressed || hovered ? 1.0 : 0.5);
    // The square takes its side from the height alone and is centred, so in a rect narrower than
    // it is high it reaches past both sides.
    const QSize size(rect.height(), rect.height());
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect);
    // The glyph as the font's icon draws it (a tenth of its side in from each edge, in the pen's
    // colour), from one font kept for all: every card has one, and building an icon and its font
    // for each cost about as much as laying the glyph out.
    static FluentIcons *const icons = new FluentIcons;
    // A target 20 high gives a margin of 2 and a glyph of 16 by 16.
    const qreal m = 0.1 * target.height();
    icons->paint(painter, FluentIcons::IconSymbol(1652),
            QRectF(target.x() + m, target.y() + m, target.width() - 2 * m, target.height() - 2 * m),
            painter->pen().color());
    if (painter->opacity() != opacity)
        painter->setOpacity(opacity);
    if (moved)
        painter->setWorldTransform(world);
}

VORLIN_END_NAMESPACE

