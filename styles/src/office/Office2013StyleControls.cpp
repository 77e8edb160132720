// Indicators, frames, button and item panels, and menu items of the Office 2013 look.
#include "office/Office2013Style_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <qdrawutil.h>

#include <VorlinBase/StyleHelper.h>

// Paints single controls from a QStyleOption, a QPainter and an optional widget, mostly in flat
// fills with thin outlines. A true result tells the caller that the element needs no more drawing;
// false leaves it to the caller's own fallback. Colours come from the option's palette, from
// m_accentColor and from the shared helpers pressedColor and buttonHighlightColor, so one palette
// change reaches indicators, buttons and menus alike. Widget class names, tested with
// vln_widgetInherits, choose the variants for ribbon groups, status bars and system menus. Menu
// entries draw their check marks, arrows and texts through the proxy style, so a proxy can replace
// those pieces, and they hand separators to drawMenuItemSeparator.
VORLIN_BEGIN_NAMESPACE

namespace {
// QColor::fromRgb ignores the alpha byte, so the colour that comes back is opaque: 0x40ff0000
// gives solid red. Fills made from the StyleHelper results below therefore replace what is under
// them and do not blend.
QColor fromRgb(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}
} // namespace

// -- indicators -----------------------------------------------------------------------------------------

QColor Office2013StylePrivate::indicatorOutline(const QPalette &palette, bool lit) const
{
    // The pressed colour of a pale highlight is nearly the window colour: a hovered box would lose
    // its outline.
    const QColor outline = lit ? pressedColor(palette) : palette.color(QPalette::Text);
    // Only the lit colour is adjusted for contrast with the window; the text colour used at rest
    // is returned as it stands.
    return lit ? vln_standOut(outline, palette.color(QPalette::Window), 3.0) : outline;
}

// The fill must be the one really painted under the mark, including its hovered or pressed colour.
// Passing the resting colour would test the contrast against a surface that isn't there.
QColor Office2013StylePrivate::indicatorMark(const QPalette &palette, bool hoveredEnabled, const QColor &fill) const
{
    // The mark keeps its colour where it reads on the box's fill and is darkened or lightened where
    // an accent or a theme puts it on a fill of nearly its own colour.
    return vln_standOut(checkMarkColor(palette, hoveredEnabled), fill, 3.0);
}

// Paints the box first and the mark over it, since the mark's colour is worked out from the box's
// background. The partly checked state is tested before the checked one, so an option that carries
// both shows the inner square and not the tick.
bool Office2013StylePrivate::drawIndicatorCheckBox(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    // The cast gives null for a null option as well as for one of another type, so the single test
    // below covers both.
    const QStyleOptionButton *opt = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (opt == nullptr)
        return false;
    const QPalette &pal = opt->palette;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    const bool sunken = opt->state & QStyle::State_Sunken;

    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    // With antialiasing a one-pixel line is sharp only when it runs through pixel centres, hence
    // the half-pixel shift. The rectangle is made one smaller because the outline is stroked on
    // its far edges: a 13 x 13 option gives a 12 x 12 rectangle whose stroke covers pixels 0 to
    // 12.
    p->translate(0.5, 0.5);
    const QRect r = opt->rect.adjusted(0, 0, -1, -1);
    const QColor pressed = pressedColor(pal);
    // Sunken is asked before hovered, because a box being pressed normally has the mouse over it
    // too.
    const QColor background = sunken ? pressed : hovered ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window);
    p->setPen(QPen(indicatorOutline(pal, enabled && (hovered || sunken)), 1));
    p->setBrush(background);
    p->drawRect(r);

    const QColor mark = indicatorMark(pal, enabled && hovered, background);
    // The margin between box and mark grows with the box. For a 13-pixel option r is 12 wide and d
    // is 0.13 * 12 + 1 = 2.56; the tick uses that fraction, while the inner square rounds it to 3
    // and comes out 6 x 6.
    const double d = 0.13 * r.width() + 1;
    if (opt->state & QStyle::State_NoChange) {
        QLinearGradient gradient(QPointF(0, r.top()), QPointF(0, r.bottom()));
        QColor from = mark;
        from.setAlpha(80);
        QColor to = mark;
        to.setAlpha(140);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        QColor outline = mark;
        outline.setAlpha(180);
        const int inset = vln_roundHalfAway(d);
        p->setPen(thinPen(outline));
        p->setBrush(gradient);
        p->drawRect(r.adjusted(inset, inset, -inset, -inset));
    } else if (opt->state & QStyle::State_On) {
        const double h = r.height();
        // The stroke follows the screen scale but stays between 13 and 20 percent of the box
        // height. With h = 12 and a scaled value of 1.5 the lower bound wins: max(1.56, 1.5) =
        // 1.56, which is under the cap of 2.4.
        const double width = qMin(0.2 * h, qMax(0.13 * h, dpiScaledF(1.5, w)));
        p->setPen(QPen(QBrush(mark), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p->setBrush(Qt::NoBrush);
        p->translate(dpiScaledF(-0.8, w), dpiScaledF(0.5, w));
        const QPointF origin = r.topLeft();
        // The points run from the left end of the tick to its low corner and up to the right end.
        // For h = 12 and d = 2.56 they are about (3.9, 5.6), (6, 9.4) and (9.4, 2.6) from the
        // box's corner, before the small shift above.
        const QPointF points[] = {origin + QPointF(0.11 * h + d, 0.47 * h), origin + QPointF(0.5 * h, h - d),
                origin + QPointF(h - d, d)};
        p->drawPolyline(points, 3);
    }
    p->restore();
    return true;
}

// Works like the check box, but a partly checked button gets the same dot as a checked one. The
// option needs no cast, because rect, state and palette are all in the base class.
bool Office2013StylePrivate::drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    const QPalette &pal = opt->palette;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    const bool sunken = opt->state & QStyle::State_Sunken;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    const int width = opt->rect.width();
    const QPointF centre = QPointF(opt->rect.center()) + QPointF(1, 0);
    // An even width is raised to the next odd one before halving, so widths 12 and 13 both give 13
    // / 2 - 1 = 5.5. The 1 taken off leaves room for the outline, which is stroked half outside
    // the path.
    const double rad = (width + ((width + 1) % 2)) / 2.0 - 1;
    const QColor pressed = pressedColor(pal);
    const QColor background = sunken ? pressed : hovered ? pal.color(QPalette::Highlight) : pal.color(QPalette::Window);
    p->setBrush(background);
    p->setPen(QPen(indicatorOutline(pal, enabled && (hovered || sunken)), 1));
    QPainterPath circle;
    circle.addEllipse(centre, rad, rad);
    p->drawPath(circle);
    if (opt->state & (QStyle::State_On | QStyle::State_NoChange)) {
        const QColor mark = indicatorMark(pal, enabled && hovered, background);
        QColor outline = mark;
        outline.setAlpha(200);
        QColor fill = mark;
        fill.setAlpha(180);
        p->setPen(QPen(outline, 1));
        p->setBrush(fill);
        // The dot is sized from the ring and so scales with it: a ring radius of 5.5 gives a dot
        // radius of about 2.4.
        p->drawEllipse(centre, rad / 2.32, rad / 2.32);
    }
    p->restore();
    return true;
}

// Centres a ready-made picture in the option's rectangle. The picture is chosen by the enabled
// state alone; a caller that wants a hover or selection look has to paint it underneath first.
bool Office2013StylePrivate::drawIndicatorMenuCheckMark(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt == nullptr)
        return false;
    const QPixmap pixmap = standardPixmap(QStringLiteral("Image_MenuCheckMark"),
            (opt->state & QStyle::State_Enabled) ? Black : Gray, w);
    // Without a picture nothing has been painted yet, so false lets the caller draw a mark of its
    // own.
    if (pixmap.isNull())
        return false;
    // The size is taken in device-independent units. A 32-pixel picture with a ratio of 2 counts
    // as 16 here; centring by raw pixels would push it up and to the left on a high-density
    // screen.
    const QSize size = pixmap.deviceIndependentSize().toSize();
    const QRect &r = opt->rect;
    const QPoint topLeft(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2);
    const bool smooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
    // the 1x picture on a 2x screen is doubled pixel for pixel, or the mark fades into the entry
    p->setRenderHint(QPainter::SmoothPixmapTransform, vln_pixmapSmoothing(p, pixmap, true));
    p->drawPixmap(topLeft, pixmap);
    // There is no save() around this drawing, so the one changed render hint is put back by hand.
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

// Draws a single line of grip dots along the bar's short side: down the left edge of a horizontal
// bar, across the top of a vertical one.
bool Office2013StylePrivate::drawIndicatorToolBarHandle(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    // The translation stays local: later drawing with the same painter must not shift.
    p->save();
    p->translate(opt->rect.topLeft());
    const bool horizontal = opt->state & QStyle::State_Horizontal;
    const int extent = horizontal ? opt->rect.height() : opt->rect.width();
    const QColor midlight = opt->palette.color(QPalette::Midlight);
    const QColor window = opt->palette.color(QPalette::Window);
    // Dots sit 4 pixels apart and keep 4 pixels free at both ends. An extent of 24 gives dots at
    // 4, 8, 12 and 16; an extent of 8 or less gives none.
    for (int o = 4; o < extent - 4; o += 4) {
        if (horizontal) {
            p->fillRect(QRect(2, o, 2, 2), midlight);
            // The window-coloured square goes on second and one pixel further along both axes. It
            // covers the lower right pixel of the first square, which leaves a small angle that
            // looks raised; in the other order the dot would be a full square.
            p->fillRect(QRect(3, o + 1, 2, 2), window);
        } else {
            p->fillRect(QRect(o, 2, 2, 2), midlight);
            p->fillRect(QRect(o + 1, 3, 2, 2), window);
        }
    }
    p->restore();
    return true;
}

// Fills the arrow's part of a split button and draws no arrow itself. Hover and press count only
// while the control is enabled; otherwise the palette's button colour stays.
bool Office2013StylePrivate::drawIndicatorButtonDropDown(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    const bool enabled = opt->state & QStyle::State_Enabled;
    QColor fill = opt->palette.color(QPalette::Button);
    if (enabled && (opt->state & QStyle::State_Sunken))
        fill = buttonHighlightColor(opt->palette, true, false, nullptr);
    else if (enabled && (opt->state & QStyle::State_MouseOver))
        fill = buttonHighlightColor(opt->palette, false, false, nullptr);
    p->fillRect(opt->rect, fill);
    return true;
}

// -- frames ---------------------------------------------------------------------------------------------

bool Office2013StylePrivate::drawFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    PainterPenRestorer restorer(p);
    QPen pen(opt->palette.color(QPalette::Shadow).darker(140));
    // A non-cosmetic pen is scaled by the painter's transformation, so the frame thickens together
    // with the contents when the painter is scaled.
    pen.setCosmetic(false);
    p->setPen(pen);
    vln_drawRect(p, opt->rect);
    return true;
}

// A flat group box gets only a rule at its top, a normal one a full outline; both use the
// palette's light colour.
bool Office2013StylePrivate::drawFrameGroupBox(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    const QStyleOptionFrame *opt = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (opt == nullptr)
        return true;
    PainterPenRestorer restorer(p);
    p->setPen(opt->palette.color(QPalette::Light));
    const QRect &r = opt->rect;
    if (opt->features & QStyleOptionFrame::Flat) {
        // The rule's thickness is midLineWidth + 2 * lineWidth, centred about the top of the
        // rectangle. With lineWidth 2 and midLineWidth 1 that is 5 rows, from yt = top - 1 to yb =
        // top + 3.
        const int yt = r.top() - (opt->midLineWidth + 2 * opt->lineWidth) / 2 + 1;
        const int yb = yt + opt->midLineWidth + 2 * opt->lineWidth - 1;
        // Each pass draws one line from the left and a short upright at the right, one pixel
        // further in than the last. In the example above the first pass runs along top + 3 and the
        // second along top + 2. A line width of 0 draws nothing.
        for (int i = 0; i < opt->lineWidth; ++i) {
            const QPoint points[] = {QPoint(r.left() + i, yb - i), QPoint(r.right() - i + 1, yb - i),
                    QPoint(r.right() - i + 1, yt + 1 + i)};
            p->drawPolyline(points, 3);
        }
    } else {
        // The rectangle ends 2 pixels early, and drawRects strokes the far edge one pixel past it.
        // A box from 0 to 99 therefore has its right line at 98.
        const QRect outline(QPoint(r.left(), r.top()), QPoint(r.right() - 2, r.bottom() - 2));
        p->setBrush(Qt::NoBrush);
        p->drawRects(&outline, 1);
    }
    return true;
}

// Frames only tool bars. For other widgets, and for a null one, qobject_cast gives null and the
// frame is left to the caller.
bool Office2013StylePrivate::drawFrameMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt == nullptr || qobject_cast<const QToolBar *>(w) == nullptr)
        return false;
    const QColor c = opt->palette.color(QPalette::Shadow).darker(140);
    StyleHelper::draw3dRectEx(*p, opt->rect, c, c);
    return true;
}

bool Office2013StylePrivate::drawFrameLineEdit(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    const QStyleOptionFrame *opt = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (opt == nullptr)
        return false;
    p->save();
    const QRect &r = opt->rect;
    // The clip keeps a ring 2 pixels wide, so nothing drawn here can reach the field's contents,
    // even if the pen comes out thicker on a scaled screen. The restore() at the end also brings
    // back the clip that the caller had set.
    p->setClipRegion(QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2)));
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool active = opt->state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
    // The accent outline needs an enabled field that has the mouse or the focus; a disabled field
    // keeps the dark line even with the mouse over it.
    p->setPen(thinPen(enabled && active ? fieldAccentOutline(opt->palette) : opt->palette.color(QPalette::Dark)));
    p->setBrush(Qt::NoBrush);
    vln_drawRect(p, r);
    p->restore();
    return true;
}

// Handles two kinds of frame, the backstage separator and the sunken panel of an MDI area, and
// returns false for others. An MDI area without a tab bar also returns true, but with nothing
// painted, so it shows no frame.
bool Office2013StylePrivate::drawShapedFrame(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionFrame *opt = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (opt == nullptr)
        return false;
    const QRect &r = opt->rect;
    if (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonBackstageSeparator")) {
        PainterPenRestorer restorer(p);
        p->setPen(opt->palette.color(QPalette::Shadow));
        if (opt->frameShape == QFrame::HLine)
            p->drawLine(r.topLeft(), r.topRight());
        else
            p->drawLine(r.topLeft(), r.bottomLeft());
        return true;
    }
    const QMdiArea *area = qobject_cast<const QMdiArea *>(w);
    if (area == nullptr || !(opt->state & QStyle::State_Sunken) || opt->frameShape != QFrame::Panel)
        return false;
    // Only direct children count. A recursive search could find a tab bar inside one of the
    // documents and measure that instead of the area's own.
    const QTabBar *tabBar = area->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (tabBar != nullptr) {
        p->fillRect(r.adjusted(-2, -2, 2, 2), opt->palette.color(QPalette::Window));
        QRect f = r;
        const QSize hint = tabBar->sizeHint();
        switch (area->tabPosition()) {
        case QTabWidget::North:
            // The frame starts on the tab bar's last row, so the two share a line. With a hint
            // height of 25 the top moves down by 24; the South case does the same from below.
            f.setTop(f.top() + hint.height() - 1);
            break;
        case QTabWidget::South:
            f.setBottom(f.bottom() + 1 - hint.height());
            break;
        case QTabWidget::West:
            f.setLeft(f.left() + hint.width() - 1);
            f.setRight(f.right() + 1);
            break;
        case QTabWidget::East:
            f.setRight(f.right() - 1);
            f.setBottom(f.bottom() - 1);
            break;
        }
        PainterPenRestorer restorer(p);
        p->setPen(opt->palette.color(QPalette::Shadow).darker(140));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, f);
    }
    return true;
}

// -- panels and buttons ---------------------------------------------------------------------------------

bool Office2013StylePrivate::drawMenuBarItem(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    // The plain fallback marks neither the title under the mouse nor the one whose menu is open:
    // they take the button hover and press colours.
    const QStyleOptionMenuItem *opt = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // The highlight, if there is one, must go on first, as the text or icon is painted over it.
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    const bool enabled = opt->state & QStyle::State_Enabled;
    if (enabled && (opt->state & QStyle::State_Selected)) {
        const bool open = opt->state & QStyle::State_Sunken;
        const QColor bar = opt->palette.color(QPalette::Window);
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        // Selected means the mouse or keyboard is on the title, Sunken that its menu is open. Both
        // colours are checked against the bar's own window colour, with a higher value for the
        // outline than for the fill, so the title stands out when the tint is close to the bar.
        p->setBrush(vln_visibleAgainst(buttonHighlightColor(opt->palette, open, false, nullptr), bar, 1.2));
        p->setPen(thinPen(vln_visibleAgainst(buttonHighlightColor(opt->palette, open, true, nullptr), bar, 1.4)));
        vln_drawRect(p, opt->rect);
    }
    // TextShowMnemonic is always set, so that the ampersand is taken out of the text;
    // TextHideMnemonic then only drops the underline when the style hint asks for no shortcut
    // marks.
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic
            | (proxy->styleHint(QStyle::SH_UnderlineShortcut, opt, w) ? 0 : Qt::TextHideMnemonic);
    const int s = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
    const qreal dpr = w ? w->devicePixelRatio() : qApp->devicePixelRatio();
    const QPixmap pixmap = opt->icon.pixmap(QSize(s, s), dpr, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    // An icon replaces the text and isn't drawn beside it. The text appears only when the icon
    // gives no pixmap for this size and mode.
    if (pixmap.isNull())
        proxy->drawItemText(p, opt->rect, flags, opt->palette, enabled, opt->text, QPalette::ButtonText);
    else
        proxy->drawItemPixmap(p, opt->rect, flags, pixmap);
    return true;
}

// The base class goes first, and the plain panel is painted only when it declines. Painting before
// that call would put the panel under whatever the base class draws.
bool Office2013StylePrivate::drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (OfficeStylePrivate::drawPanelMenu(opt, p, w))
        return true;
    if (opt == nullptr)
        return false;
    p->save();
    p->setPen(opt->palette.color(QPalette::Light));
    p->setBrush(opt->palette.color(QPalette::Window));
    vln_drawRect(p, opt->rect);
    p->restore();
    return true;
}

// The border is derived from the text colour and shifted towards the base: lightened on a light
// tip, darkened on a dark one. It is thus softer than the text and still follows a custom tip
// palette.
bool Office2013StylePrivate::drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    const QRgb text = opt->palette.color(QPalette::ToolTipText).rgb();
    const QColor border = vln_isColorLight(opt->palette.color(QPalette::ToolTipBase))
            ? fromRgb(StyleHelper::colorMakeLighter(text, 0.5))
            : fromRgb(StyleHelper::colorMakeDarker(text, 0.55));
    const QBrush fill = opt->palette.brush(QPalette::ToolTipBase);
    qDrawPlainRect(p, opt->rect, border, 1, &fill);
    return true;
}

bool Office2013StylePrivate::drawPanelButtonCommand(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionButton *opt = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (opt == nullptr)
        return false;
    const QPalette &pal = opt->palette;
    // a program's own field colour keeps the plain drawing
    if (pal.isBrushSet(pal.currentColorGroup(), QPalette::Base))
        return false;
    const bool enabled = opt->state & QStyle::State_Enabled;
    QColor fill = pal.color(QPalette::Button);
    QColor outline = pal.color(QPalette::Dark);
    // The order sets the priority: pressed or checked, then hovered, then focused. Focus changes
    // only the outline, so a focused button under the mouse looks like any hovered one.
    if (enabled && (opt->state & (QStyle::State_Sunken | QStyle::State_On))) {
        fill = buttonHighlightColor(pal, true, false, w);
        outline = buttonHighlightColor(pal, true, true, w);
    } else if (enabled && (opt->state & QStyle::State_MouseOver)) {
        fill = buttonHighlightColor(pal, false, false, w);
        outline = buttonHighlightColor(pal, false, true, w);
    } else if (enabled && (opt->state & QStyle::State_HasFocus)) {
        outline = m_accentColor;
    }
    p->fillRect(opt->rect, fill);
    PainterPenRestorer restorer(p);
    p->setPen(outline);
    PainterBrushRestorer brushRestorer(p);
    // vln_drawRect fills with the painter's current brush, as the menu bar title relies on. A
    // brush left set by the caller would cover the fill just painted.
    p->setBrush(Qt::NoBrush);
    vln_drawRect(p, opt->rect);
    return true;
}

// Swaps the text colour only for a resting auto-raise button on a status bar. Once hovered,
// pressed or checked, the button has a face of its own and the normal button text fits again.
bool Office2013StylePrivate::drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // A plain tool button on the status bar keeps the tool-button palette, whose text is made for the light
    // button face; at rest it sits on the bar itself, which these themes fill with the accent or a dark grey.
    // The status bar's own buttons have their palettes; Office 2016 leaves the bar light only in Colorful
    // (its theme value 0), and fills it with the accent or the theme's window colour in the others.
    const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(opt);
    const QWidget *bar = w != nullptr ? w->parentWidget() : nullptr;
    if (button != nullptr && bar != nullptr && vln_widgetInherits(bar, "QStatusBar")
            && !(m_theme == 0 && vln_q_func()->inherits(VORLIN_NAMESPACE_STR "Office2016Style"))
            && !vln_widgetInherits(w, VORLIN_NAMESPACE_STR "StatusButton")
            && !vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonStatusBarButton")
            && (button->state & QStyle::State_AutoRaise)
            && !(button->state & (QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On))) {
        // The option is const and belongs to the caller, so the colours change on a copy. The
        // disabled group is left out on purpose of the loop below: a disabled button keeps its own
        // grey.
        QStyleOptionToolButton onBar = *button;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            onBar.palette.setColor(group, QPalette::ButtonText, bar->palette().color(group, QPalette::WindowText));
        return OfficeStylePrivate::drawToolButtonLabel(&onBar, p, w);
    }
    return OfficeStylePrivate::drawToolButtonLabel(opt, p, w);
}

// The branches go from special to general and the first match decides: status bar, ribbon group,
// title bar, then ordinary tool buttons. A tool button on a status bar is also a QToolButton, so
// moving the last branch up would give it push-button tints.
bool Office2013StylePrivate::drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt == nullptr)
        return false;
    const QRect &r = opt->rect;
    if (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "StatusButton")
            || (w != nullptr && vln_widgetInherits(w->parentWidget(), "QStatusBar"))) {
        // The active group is read on purpose, so the colour stays the same when the window loses
        // focus.
        QColor c = opt->palette.color(QPalette::Active, QPalette::Button);
        // QColor::lighter with a factor below 100 darkens: a colour value of 200 becomes 160 with
        // 80 and 240 with 120. Pressed is asked before hovered, or a click would show no change.
        if (opt->state & QStyle::State_Sunken)
            c = c.lighter(80);
        else if (opt->state & QStyle::State_MouseOver)
            c = c.lighter(120);
        else if (opt->state & (QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_On))
            c = c.lighter(80);
        p->fillRect(r, c);
        return true;
    }
    if (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonGroup")) {
        const QStyleOptionButton *button = qstyleoption_cast<const QStyleOptionButton *>(opt);
        if (button == nullptr)
            return false;
        // A button with a menu is filled in any state, up to the column of the dividing line; one
        // without a menu is filled only under the mouse. The line at the right is drawn in both
        // cases, so a resting button still shows its edge.
        if (button->features & QStyleOptionButton::HasMenu)
            p->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom())),
                    opt->palette.color(QPalette::Mid));
        else if (opt->state & QStyle::State_MouseOver)
            p->fillRect(r, fromRgb(StyleHelper::pixelAlpha(opt->palette.color(QPalette::Mid).rgb(), 103)));
        PainterPenRestorer restorer(p);
        p->setPen(opt->palette.color(QPalette::Midlight));
        p->drawLine(QPoint(r.right() - 1, r.top()), QPoint(r.right() - 1, r.bottom()));
        return true;
    }
    // A title bar option goes to the base class before the widget's class is looked at, so title
    // bar buttons never take the tints below.
    if (qstyleoption_cast<const QStyleOptionTitleBar *>(opt) != nullptr)
        return OfficeStylePrivate::drawPanelButtonTool(opt, p, w);
    if (vln_widgetInherits(w, "QToolButton") && !vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonButton")) {
        // Tool buttons of tool bars and dialogs: the plain fallback shows hovered, pressed and checked
        // alike; they take the tints of the push button instead.
        const QStyle::State st = opt->state;
        const bool enabled = st & QStyle::State_Enabled;
        const bool hovered = enabled && (st & QStyle::State_MouseOver);
        const bool pressed = enabled && (st & QStyle::State_Sunken);
        const bool checked = st & QStyle::State_On;
        QColor fill = opt->palette.color(QPalette::Button);
        QColor line = opt->palette.color(QPalette::Dark);
        if (pressed) {
            fill = buttonHighlightColor(opt->palette, true, false, w);
            line = buttonHighlightColor(opt->palette, true, true, w);
        } else if (checked && enabled) {
            // A checked button at rest uses its fill colour for the outline too and so appears
            // without a border; the hover outline appears when the mouse is over it. That keeps
            // checked, checked under the mouse, and pressed apart.
            fill = buttonHighlightColor(opt->palette, true, false, w);
            line = hovered ? buttonHighlightColor(opt->palette, false, true, w) : fill;
        } else if (hovered) {
            fill = buttonHighlightColor(opt->palette, false, false, w);
            line = buttonHighlightColor(opt->palette, false, true, w);
        }
        p->fillRect(r, fill);
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(thinPen(line));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, r);
        return true;
    }
    return false;
}

// Dark themes use the window colour and the others the accent. drawToolButtonLabel depends on this
// background when it takes the bar's text colour for resting buttons.
bool Office2013StylePrivate::drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    p->fillRect(opt->rect, isDarkTheme() ? opt->palette.color(QPalette::Window) : m_accentColor);
    return true;
}

// The shade panel is drawn sunken for the pressed or current tab and raised for the others, with
// the button brush as its face.
bool Office2013StylePrivate::drawToolBoxTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    const QBrush fill = opt->palette.brush(QPalette::Button);
    qDrawShadePanel(p, opt->rect, opt->palette, opt->state & (QStyle::State_Sunken | QStyle::State_On), 1, &fill);
    return true;
}

bool Office2013StylePrivate::drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    const QColor accent = m_accentColor;
    // The three channels add up to at most 765, so 383 is just over half. An accent of (40, 90,
    // 150) sums to 280 and gets white dots; (230, 230, 230) sums to 690 and gets gray ones.
    const QColor dot = accent.red() + accent.green() + accent.blue() < 383 ? QColor(Qt::white) : QColor(Qt::gray);
    drawGripDots(p, opt->rect, dot);
    return true;
}

// Uses nothing but its arguments: the dots are placed from the lower right corner of the
// rectangle, and the caller picks a colour that shows on the background.
void Office2013StylePrivate::drawGripDots(QPainter *p, const QRect &rect, const QColor &color)
{
    // three rows, widest at the bottom
    static const int rows[][2] = {{2, 3}, {6, 2}, {10, 1}};
    // Each entry holds the distance from the bottom and the number of dots. In a rectangle whose
    // right and bottom are 15, the first row has y = 13 and x = 13, 9, 5; the second y = 9 and x =
    // 13, 9; the third a single dot at (13, 5).
    for (const auto &row : rows) {
        for (int i = 0; i < row[1]; ++i)
            p->fillRect(QRect(rect.right() - 2 - 4 * i, rect.bottom() - row[0], 2, 2), color);
    }
}

// Paints nothing and returns false, so the tool bar's background is left to the caller.
bool Office2013StylePrivate::drawToolBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

// Declines in the same way: bevels have no drawing of their own here.
bool Office2013StylePrivate::drawPanelButtonBevel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool Office2013StylePrivate::drawHeaderSection(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    const QStyleOptionHeader *opt = qstyleoption_cast<const QStyleOptionHeader *>(option);
    if (opt == nullptr)
        return false;
    // Held as a brush, so a gradient or texture set in the palette survives at rest; the pressed
    // and hover cases replace it with a plain colour.
    QBrush fill = opt->palette.brush(QPalette::Button);
    if (opt->state & QStyle::State_Sunken)
        fill = buttonHighlightColor(opt->palette, true, false, nullptr);
    else if (opt->state & QStyle::State_MouseOver)
        fill = buttonHighlightColor(opt->palette, false, false, nullptr);
    p->fillRect(opt->rect, fill);
    PainterPenRestorer restorer(p);
    PainterBrushRestorer brushRestorer(p);
    p->setPen(thinPen(opt->palette.color(QPalette::Light)));
    p->setBrush(Qt::NoBrush);
    vln_drawRect(p, opt->rect);
    return true;
}

// -- separators -----------------------------------------------------------------------------------------

bool Office2013StylePrivate::drawIndicatorToolBarSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QRect &r = opt->rect;
    const int width = r.width();
    const int height = r.height();
    // State_Horizontal describes the bar and not the line: a horizontal bar gets an upright
    // separator. The same holds for the general case at the end.
    if (vln_widgetInherits(w, "QStatusBar")) {
        PainterPenRestorer restorer(p);
        p->setPen(opt->palette.color(QPalette::Dark));
        if (opt->state & QStyle::State_Horizontal)
            p->drawLine(QPoint(width / 2, 0), QPoint(width / 2, height));
        else
            p->drawLine(QPoint(0, height / 2), QPoint(width, height / 2));
        return true;
    }
    if (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonGroup")) {
        // Only a group box option carries a caption. With any other option a ribbon group falls
        // through to the plain separator at the end.
        if (const QStyleOptionGroupBox *group = qstyleoption_cast<const QStyleOptionGroupBox *>(opt)) {
            const int cx = (r.left() + r.right()) / 2;
            const QColor shadow = opt->palette.color(QPalette::Shadow);
            QPainterPath path;
            if (group->text.isEmpty()) {
                path.moveTo(cx, r.top());
                path.lineTo(cx, r.bottom());
                PainterPenRestorer restorer(p);
                p->setPen(shadow);
                p->drawPath(path);
                return true;
            }
            // The caption is turned to run upwards along the line, so its text width is the height
            // that the line has to leave free.
            const int tw = group->fontMetrics.boundingRect(group->text).width();
            const Qt::Alignment align = group->textAlignment & Qt::AlignVertical_Mask;
            int left;
            if (align == Qt::AlignBottom) {
                path.moveTo(cx, r.top());
                // With a height of 100 and a caption 40 wide, the line stops at top + 55 and the
                // caption takes the rows below it.
                path.lineTo(cx, r.bottom() - tw - 4);
                left = r.left() + 1;
            } else if (align == Qt::AlignTop) {
                path.moveTo(cx, r.top() + tw);
                path.lineTo(cx, r.bottom());
                left = r.left() + height - tw - 2;
            } else if (align == Qt::AlignVCenter) {
                // leave the caption's width plus 4 free around the centre, whatever the height
                const int cy = r.top() + height / 2;
                // Half the gap, rounded up. For a height of 100 and a caption of 40, half is 22
                // and cy is 50: the line runs from 0 to 28 and from 72 to the bottom. A caption of
                // 120 gives 62, both tests fail and no line is drawn.
                const int half = (tw + 4 + 1) / 2;
                if (cy - half > r.top()) {
                    path.moveTo(cx, r.top());
                    path.lineTo(cx, cy - half);
                }
                if (cy + half < r.bottom()) {
                    path.moveTo(cx, cy + half);
                    path.lineTo(cx, r.bottom());
                }
                left = r.left() + (height - tw) / 2 - 2;
            } else {
                // A group with none of the three vertical alignments gets neither line nor
                // caption.
                return true;
            }
            {
                PainterPenRestorer restorer(p);
                p->setPen(shadow);
                p->drawPath(path);
            }
            PainterPenRestorer restorer(p);
            // After these steps the x axis points up the screen and starts at the bottom of the
            // rectangle, while y runs to the right. That is why left is counted from the bottom
            // edge and textRect has height and width swapped. The order matters, as each call
            // works in the coordinates left by the one before.
            p->translate(r.left() - 1, r.top() + height);
            p->rotate(-90);
            p->translate(1 - r.left(), -r.top());
            QPalette palette;
            // setColor without a group sets active, inactive and disabled alike, so the caption
            // has one colour in all three. darker(200) halves the brightness of the line's colour.
            palette.setColor(QPalette::WindowText, shadow.darker(200));
            const QRect textRect(QPoint(left, r.top() + 1), QPoint(r.left() + height - 2, r.top() + width - 2));
            q->proxy()->drawItemText(p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette,
                    opt->state & QStyle::State_Enabled, group->text, QPalette::WindowText);
            return true;
        }
    }
    PainterPenRestorer restorer(p);
    p->setPen(opt->palette.color(QPalette::Window).darker(114));
    const QPoint c = r.center();
    if (opt->state & QStyle::State_Horizontal)
        p->drawLine(QPoint(c.x(), r.top() + 3), QPoint(c.x(), r.bottom() - 3));
    else
        p->drawLine(QPoint(r.left() + 3, c.y()), QPoint(r.right() - 3, c.y()));
    return true;
}

// -- menus ----------------------------------------------------------------------------------------------

bool Office2013StylePrivate::drawMenuItem(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    // Paints in layers: highlight, then check mark or icon, then texts, then the submenu arrow.
    // Positions are worked out for left-to-right, and visualRect mirrors the rectangles for the
    // other direction.
    const QStyleOptionMenuItem *opt = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    const QRect &r = opt->rect;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool selected = opt->state & QStyle::State_Selected;
    const bool checked = opt->checkType != QStyleOptionMenuItem::NotCheckable && opt->checked;
    const bool systemMenu = vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonSystemMenu");

    const int toolBarIcon = proxy->pixelMetric(QStyle::PM_ToolBarIconSize, opt, w);
    int iconSize = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
    // column is the width kept for the icon, and the text starts 6 pixels after it. A tool bar
    // icon size of 24 puts the text at left + 30; a system menu with 32-pixel icons has a column
    // of 38 and text at left + 44.
    int column = toolBarIcon;
    if (systemMenu) {
        iconSize = proxy->pixelMetric(QStyle::PM_LargeIconSize, opt, w);
        // A row too low for the large icon falls back to the small one, and the column shrinks
        // with it.
        if (r.height() < iconSize)
            iconSize = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
        column = iconSize + 6;
    }

    if (selected) {
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        // a pale accent tint can be the menu's own lightness: the selection must still show
        const QColor panel = opt->palette.color(QPalette::Window);
        p->setBrush(vln_visibleAgainst(buttonHighlightColor(opt->palette, false, false, w), panel, 1.2));
        p->setPen(thinPen(vln_visibleAgainst(buttonHighlightColor(opt->palette, false, true, w), panel, 1.4)));
        vln_drawRect(p, r.adjusted(2, 1, -2, -1));
    }

    if (opt->menuItemType == QStyleOptionMenuItem::Separator) {
        drawMenuItemSeparator(opt, p, w);
        return true;
    }

    const QRect check = QStyle::visualRect(
            opt->direction, r, QRect(QPoint(r.left(), r.top()), QPoint(r.left() + toolBarIcon - 1, r.bottom())));

    if (opt->icon.isNull()) {
        if (checked) {
            QStyleOptionMenuItem copy = *opt;
            // The state is built afresh, so hover and other flags of the entry don't reach the
            // check mark. State_On stands for the selection here; that the entry is checked is
            // already clear from drawing the primitive at all.
            copy.state = QStyle::State_None;
            if (enabled)
                copy.state |= QStyle::State_Enabled;
            if (selected)
                copy.state |= QStyle::State_On;
            copy.rect = QStyle::visualRect(opt->direction, r,
                    QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + column - 3, r.bottom() - 2)));
            proxy->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &copy, p, w);
        }
    } else {
        const int s = systemMenu ? iconSize : proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
        const QIcon::Mode mode = selected && enabled ? QIcon::Active : enabled ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap =
                preparePixmap(opt->icon, QSize(s, s), mode, checked ? QIcon::On : QIcon::Off, w);
        const QPoint c = check.center();
        // Centres the icon in the check column. For a column from 0 to 23 the centre is 11, and a
        // 16-pixel icon starts at 11 - 7 = 4 and ends at 19.
        QRect square(c.x() - (s - 1) / 2, c.y() - (s - 1) / 2, s, s);
        if (systemMenu)
            square.translate(6, 0);
        // An entry with an icon has no room for a check mark, so a box in the pressed tint marks
        // it as checked. It has to be painted before the pixmap, or it would cover the icon.
        if (checked) {
            const int shift = systemMenu ? 6 : 0;
            PainterPenRestorer restorer(p);
            PainterBrushRestorer brushRestorer(p);
            p->setBrush(buttonHighlightColor(opt->palette, true, false, w));
            p->setPen(thinPen(buttonHighlightColor(opt->palette, true, true, w)));
            vln_drawRect(p, QRect(QPoint(check.left() - 2 + shift, r.top()), QPoint(check.right() + 2 + shift, r.bottom())));
        }
        p->drawPixmap(square.topLeft(), pixmap);
    }

    QString text = opt->text;
    // This marker is removed wherever it occurs in the text, so it never shows in the menu. An
    // entry whose text is nothing else ends up without a label.
    text.remove(QStringLiteral("SplitActionPopup_"));
    if (!text.isEmpty()) {
        p->save();
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic;
        if (!proxy->styleHint(QStyle::SH_UnderlineShortcut, opt, w))
            flags |= Qt::TextHideMnemonic;
        // The right edge leaves room for the widest shortcut plus 14 pixels, and the shortcut
        // starts exactly there. With a right edge of 199 and 50 reserved, the label ends at 135
        // and the shortcut takes 135 to 199.
        const QRect textRect(QPoint(r.left() + column + 6, r.top() + 2),
                QPoint(r.right() - opt->reservedShortcutWidth - 14, r.bottom() - 2));
        const int tab = text.indexOf(QLatin1Char('\t'));
        // Qt menus put the shortcut after a tab: "Save\tCtrl+S" has the tab at 4, so "Ctrl+S" is
        // drawn on the right and "Save" remains as the label.
        if (tab >= 0) {
            const QRect shortcutRect(QPoint(textRect.right(), textRect.top()), QPoint(r.right(), textRect.bottom()));
            proxy->drawItemText(p, QStyle::visualRect(opt->direction, r, shortcutRect), flags, opt->palette, enabled,
                    text.mid(tab + 1), QPalette::WindowText);
            text = text.left(tab);
        }
        QFont font = opt->font;
        if (opt->menuItemType == QStyleOptionMenuItem::DefaultItem)
            font.setWeight(QFont::Weight(700));
        // The font is set only after the shortcut has been drawn, so the bold weight of a default
        // entry applies to the label alone.
        p->setFont(font);
        proxy->drawItemText(p, QStyle::visualRect(opt->direction, r, textRect), flags, opt->palette, enabled, text,
                QPalette::WindowText);
        p->restore();
    }

    if (opt->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The arrow's square is a little under half the row height and centred in it. A 24-pixel
        // row gives H = 23 and a = 10, rows 7 to 16, and columns from right - 17 to right - 8.
        const int H = r.bottom() - r.top();
        const int a = (H - 3) / 2;
        const int top = r.top() + (H + 1) / 2 - (H - 3) / 4;
        QStyleOptionMenuItem copy = *opt;
        copy.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        copy.rect = QStyle::visualRect(
                opt->direction, r, QRect(QPoint(r.right() - 7 - a, top), QPoint(r.right() - 8, top + a - 1)));
        // visualRect moves the arrow to the other side in right-to-left menus but can't turn it,
        // so the primitive is chosen by direction as well.
        proxy->drawPrimitive(opt->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                              : QStyle::PE_IndicatorArrowRight,
                &copy, p, w);
    }
    return true;
}

// A separator with text becomes a heading: a filled band with bold text. One without text is a
// single thin line.
void Office2013StylePrivate::drawMenuItemSeparator(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionMenuItem *opt = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (opt == nullptr)
        return;
    VORLIN_Q(const Office2013Style);
    const QRect &r = opt->rect;
    if (!opt->text.isEmpty()) {
        p->save();
        p->fillRect(r, opt->palette.color(QPalette::Shadow));
        const QRect textRect = r.adjusted(3, 0, -3, -3);
        QFont font = opt->font;
        font.setWeight(QFont::Weight(700));
        p->setFont(font);
        p->setPen(opt->palette.color(QPalette::WindowText));
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        if (!q->proxy()->styleHint(QStyle::SH_UnderlineShortcut, opt, w))
            flags |= Qt::TextHideMnemonic;
        p->drawText(textRect, flags, opt->text);
        p->restore();
        return;
    }
    // The line normally starts after the icon column, so the column looks unbroken; with an icon
    // size of 24 it begins at left + 26. In an OfficePopupMenu it begins at left + 2.
    const int indent = vln_widgetInherits(w, VORLIN_NAMESPACE_STR "OfficePopupMenu")
            ? 0
            : q->proxy()->pixelMetric(QStyle::PM_ToolBarIconSize, opt, w);
    PainterPenRestorer restorer(p);
    p->setPen(opt->palette.color(QPalette::Light));
    const int y = r.top() + r.height() / 2 - 1;
    p->drawLine(QPoint(r.left() + indent + 2, y), QPoint(r.right() - 3, y));
}

VORLIN_END_NAMESPACE
