/*
 * Paints the indicators, frames, buttons, combo and spin boxes, sliders and scroll bars of the
 * style from the palette and state carried in the style option. The bool result says whether an
 * element was dealt with: the code here returns false before it has painted anything, so another
 * painter can still take over. Complex controls ask the proxy style for the rectangles of their
 * parts, then paint these directly, through drawIndicatorArrow, or, for scroll bars, through the
 * proxy's drawControl. Fills are pushed to a minimum contrast where theme colours lie close
 * together. Painter settings changed on the way are put back before each method returns.
 */
#include "photoshop/PaintedStyleHelpers_p.h"
#include "style/StyleHelper.h"
#include "style/drawing/StyleDrawingHelpers_p.h"
#include "visualstudio/VisualStudio2019Style_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/qdrawutil.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// The square cap carries a line half its width past both end points, so a line drawn from point to
// point also covers its last pixel.
QPen pen(const QColor &c, double width = 1.0)
{
    return QPen(QBrush(c), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A state fill that a user can tell from the resting fill: the dark theme's selection grey is all
// but its button and window grey, and would leave hover and press unseen there.
QColor visibleOn(const QColor &fill, const QColor &resting, double ratio)
{
    return vln_visibleAgainst(fill, resting, ratio);
}

// Fill, outline and mark colours shared by the check box and the radio button.
struct IndicatorColors
{
    QColor fill, line, mark;
};

// The fill has to be settled before the mark, because the mark is measured against it. The outline
// is measured against the window colour, which surrounds the box.
IndicatorColors indicatorColors(const QStyleOption *opt)
{
    const QPalette &pal = opt->palette;
    const QStyle::State st = opt->state;
    const QColor T = pal.color(QPalette::Text);
    const QColor L = pal.color(QPalette::Highlight);
    const QColor D = vln_darken(L, 0.14);
    const QColor W = pal.color(QPalette::Window);
    const bool enabled = st & QStyle::State_Enabled;
    const bool hovered = st & QStyle::State_MouseOver;
    const bool sunken = st & QStyle::State_Sunken;
    IndicatorColors c;
    // Press is tested before hover, since a box held down with the mouse carries both states. It
    // asks for a contrast of 1.5 against the window where hover asks for 1.3, so the two steps
    // differ.
    c.fill = sunken ? visibleOn(D, W, 1.5) : hovered ? visibleOn(L, W, 1.3) : W;
    // The condition groups as enabled and (hovered or sunken): a disabled indicator keeps the text
    // colour for its outline even while the mouse is over it.
    c.line = enabled && (hovered || sunken) ? D : T;
    // QColor::lighter(150) multiplies the HSV value by 1.5, so pure black text stays black here,
    // and the contrast step further down decides the final shade.
    if (enabled && hovered)
        c.mark = T.lighter(150);
    else
        c.mark = vln_isColorLight(W) ? vln_darken(T, 0.4) : vln_lighten(T, 0.4);
    // The dark theme's hover colours are nearly its window colour: the box and its mark must still
    // show around and on the fill. The mark's thin antialiased stroke reaches its colour only along
    // its core, so it needs the contrast of text: at 3:1 the blue theme's mark was a faint grey.
    c.line = vln_standOut(c.line, W, 3.0);
    // Measured against the fill and not the window, because the mark sits inside the box and the
    // fill changes with hover and press.
    c.mark = vln_standOut(c.mark, c.fill, 4.5);
    return c;
}

} // namespace

// -- indicators -----------------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawIndicatorArrow(
        QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // Arrows inside a menu are declined here, before the size test, so that they are left to
    // whoever asked for them.
    if (qobject_cast<const QMenu *>(w))
        return false;
    // A rectangle of one pixel or less in either direction counts as handled with nothing drawn.
    // Returning false would let a fallback paint an arrow into a collapsed button.
    if (opt->rect.width() <= 1 || opt->rect.height() <= 1)
        return true;
    // Set in each case that goes on past the switch; other primitives leave through the default
    // branch, so this is not read without a value.
    QStyle::StandardPixmap sp;
    switch (pe) {
    case QStyle::PE_IndicatorArrowDown:
        sp = QStyle::SP_ArrowDown;
        break;
    case QStyle::PE_IndicatorArrowLeft:
        sp = QStyle::SP_ArrowLeft;
        break;
    case QStyle::PE_IndicatorArrowRight:
        sp = QStyle::SP_ArrowRight;
        break;
    case QStyle::PE_IndicatorArrowUp:
        sp = QStyle::SP_ArrowUp;
        break;
    default:
        return false;
    }
    // The picture is asked for through the proxy, so a style wrapped around this one can supply
    // its own arrows.
    const QStyle *proxy = vln_q_ptr->proxy();
    QPixmap pixmap = proxy->standardPixmap(sp, opt, w);
    if (pixmap.isNull())
        return false;
    // The shorter side limits the arrow. In a 16 by 10 rectangle s is 10: a 7 by 7 picture covers
    // 49 of 100 square pixels and is enlarged, while a 12 by 12 picture covers 144 and keeps its
    // size. Pictures are never shrunk here.
    const int s = qMin(opt->rect.width(), opt->rect.height());
    const QSize size = pixmap.deviceIndependentSize().toSize();
    // Sizes are compared in logical pixels, but scaled() works in device pixels, hence the factor:
    // at a ratio of 2, an s of 10 asks for 20 device pixels.
    if (size.width() * size.height() < s * s)
        pixmap = pixmap.scaled(QSize(s, s) * pixmap.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    proxy->drawItemPixmap(p, opt->rect, Qt::AlignCenter, pixmap);
    return true;
}

// Paints box, then mark, in the colours from indicatorColors. The partial state is tested before
// the checked one, so an option that carried both would show the partial block.
bool VisualStudio2019StylePrivate::drawIndicatorCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_Button))
        return false;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // With antialiasing, a one-pixel line on whole coordinates would smear over two pixel rows.
    // The half-pixel shift puts it on pixel centres. The fill's edges become half covered by the
    // same shift, but they lie under the outline drawn afterwards.
    p->translate(0.5, 0.5);
    // drawRect covers one pixel more than the rectangle's size in each direction. A 13 pixel
    // indicator gives a 12 pixel r, whose outline then covers exactly 13 pixels.
    const QRect r = opt->rect.adjusted(0, 0, -1, -1);
    const IndicatorColors c = indicatorColors(opt);
    p->fillRect(r, c.fill);
    p->setPen(pen(c.line));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
    // The margin grows with the box: for a width of 12 it is 1 + 1.56 = 2.56. The partial block
    // rounds this to 3 and so ends up 6 wide, while the tick takes the unrounded value.
    const double pad = 1 + 0.13 * r.width();
    if (opt->state & QStyle::State_NoChange) {
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, vln_withAlpha(c.mark, 80));
        gradient.setColorAt(1, vln_withAlpha(c.mark, 140));
        p->setPen(QPen(vln_withAlpha(c.mark, 180), 1));
        p->setBrush(gradient);
        const int k = qRound(pad);
        p->drawRect(r.adjusted(k, k, -k, -k));
    } else if (opt->state & QStyle::State_On) {
        const double h = r.height();
        // The stroke is 13% of the height, with a scaled lower limit and then an upper limit of
        // 20%. At a height of 12 and a lower limit of 1.5 it is 1.56; at a height of 6 the lower
        // limit gives 1.5, but the cap brings it down to 1.2 so the tick does not clog a small
        // box.
        const double width = qMin(qMax(dpiScaledF(1.5, w), 0.13 * h), 0.2 * h);
        p->setPen(pen(c.mark, width));
        // Shifts the tick alone, because the box has already been painted; restore() takes the
        // shift back.
        p->translate(dpiScaledF(-0.8, w), dpiScaledF(0.5, w));
        p->setBrush(Qt::NoBrush);
        p->drawPath(vln_checkPath(h, pad, r.topLeft()));
    }
    p->restore();
    return true;
}

// Takes no half-pixel shift, unlike the check box: the circle is placed by its centre and radius
// in floating point, so its position is worked out directly below.
bool VisualStudio2019StylePrivate::drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect &r = opt->rect;
    // QRect::center() halves left plus right, and right is left + width - 1, rounding down. A 14
    // pixel rectangle at 0 therefore reports 6, and adding 1 gives 7, the real middle of the 14
    // pixels.
    const QPointF centre = QPointF(r.center()) + QPointF(1, 1);
    const int W = r.width();
    // An integer division: an even width is first raised to the next odd number and the half is
    // then dropped. A width of 13 gives 6 - 1 = 5, a width of 14 gives 7 - 1 = 6. The pixel taken
    // off leaves room for the outline.
    const double radius = (W + (W + 1) % 2) / 2 - 1;
    const IndicatorColors c = indicatorColors(opt);
    p->setBrush(c.fill);
    p->setPen(pen(c.line));
    p->drawEllipse(centre, radius, radius);
    // The dot shows while the button is held down as well as when it is chosen, which previews the
    // choice. At a radius of 6 the dot's radius is about 2.6.
    if (opt->state & (QStyle::State_Sunken | QStyle::State_On)) {
        p->setPen(pen(vln_withAlpha(c.mark, 200)));
        p->setBrush(vln_withAlpha(c.mark, 180));
        p->drawEllipse(centre, radius / 2.32, radius / 2.32);
    }
    p->restore();
    return true;
}

// Paints the check box of an item in a view. Its box has a fixed scaled size and does not stretch
// with the rectangle, unlike the stand-alone check box.
bool VisualStudio2019StylePrivate::drawIndicatorItemCheck(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_ViewItem))
        return false;
    const auto *vopt = static_cast<const QStyleOptionViewItem *>(opt);
    p->save();
    p->translate(0.5, 0.5);
    // The highlighted text colour suits only a box that lies on the selection fill. That fill
    // reaches the decoration just when showDecorationSelected is set, which drawPanelItemViewItem
    // tests in the same way.
    const bool selected = vopt->showDecorationSelected && (opt->state & QStyle::State_Selected);
    p->setPen(opt->palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    if (opt->state & QStyle::State_NoChange)
        p->setBrush(opt->palette.color(QPalette::Button));
    const int b = dpiScaled(11, w);
    const QRect &r = opt->rect;
    // Centres the box with rounding instead of truncation: a box of 11 in a width of 20 leaves 9
    // pixels, half of which is 4.5, so it starts at 5.
    const QRect box(r.left() + qRound((r.width() - b) / 2.0), r.top() + qRound((r.height() - b) / 2.0), b, b);
    p->drawRect(box);
    // The test is for not being off, so a partially checked item gets the tick too, on top of the
    // button-coloured fill chosen above.
    if (!(opt->state & QStyle::State_Off)) {
        // Switched on only now, so that the square's straight lines stay sharp while the slanted
        // strokes of the tick are smoothed.
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(pen(opt->palette.color(QPalette::Text)));
        p->drawPath(vln_checkPath(b, 1 + 0.13 * b, QPointF(box.left() - 1, box.top())));
    }
    p->restore();
    return true;
}

bool VisualStudio2019StylePrivate::drawIndicatorToolBarHandle(
        const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    p->save();
    // Moves the origin to the handle's corner, so the coordinates below are relative to it.
    p->translate(opt->rect.topLeft());
    // The dotted grip is a single line six pixels wide whose brush is a sparse dither pattern, and
    // the gaps in the pattern let the background through.
    p->setPen(QPen(QBrush(opt->palette.color(QPalette::Dark), Qt::Dense6Pattern), 6.0));
    const int width = opt->rect.width();
    const int height = opt->rect.height();
    // A horizontal tool bar has a handle that runs from top to bottom, so the line is vertical
    // here and horizontal in the other branch.
    if (opt->state & QStyle::State_Horizontal) {
        // The line sits a third of the way in: a width of 9 gives 3, or 1 when the layout runs
        // from right to left. A handle no longer than 4 pixels gets no line, because the ends are
        // inset by 4.
        int b = width / 3;
        if (opt->direction == Qt::RightToLeft)
            b -= 2;
        if (height > 4)
            p->drawLine(b, 4, b, height - 4);
    } else {
        const int b = height / 3;
        if (width > 4)
            p->drawLine(4, b, width - 4, b);
    }
    p->restore();
    return true;
}

bool VisualStudio2019StylePrivate::drawIndicatorToolBarSeparator(
        const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // Separators are painted for status bars alone; other widgets, and a call without a widget,
    // get false and are left to another painter.
    if (!qobject_cast<const QStatusBar *>(w))
        return false;
    // The pen is the one setting changed below, so it is kept by hand instead of saving the entire
    // painter state.
    const QPen saved = p->pen();
    p->setPen(pen(opt->palette.color(QPalette::Dark)));
    const int width = opt->rect.width();
    const int height = opt->rect.height();
    // The state names the direction of the bar, so the dividing line runs across it: vertical in a
    // horizontal bar.
    if (opt->state & QStyle::State_Horizontal)
        p->drawLine(width / 2, 0, width / 2, height);
    else
        p->drawLine(0, height / 2, width, height / 2);
    p->setPen(saved);
    return true;
}

// -- frames and panels ----------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawFrameGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_Frame))
        return false;
    const auto *frame = static_cast<const QStyleOptionFrame *>(opt);
    const QRect &r = opt->rect;
    // A flat group box gets a sunken line along its top edge in place of the full frame. Both
    // calls take the line width from the option and no middle line.
    if (frame->features & QStyleOptionFrame::Flat)
        qDrawShadeLine(p, r.left(), r.top() + 1, r.right() + 1, r.top() + 1, opt->palette, true, 0, frame->lineWidth);
    else
        qDrawShadeRect(p, r, opt->palette, true, 0, frame->lineWidth);
    return true;
}

bool VisualStudio2019StylePrivate::drawFrameLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_Frame))
        return false;
    const QRect &r = opt->rect;
    p->save();
    // Limits painting to a ring two pixels wide, so the frame cannot touch what is inside. For a
    // rectangle of 100 by 20 the 96 by 16 middle is left out.
    p->setClipRegion(QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2))));
    // A disabled field keeps its resting frame under the mouse, because it would not react to a
    // click.
    const bool hot = (opt->state & QStyle::State_Enabled) && (opt->state & QStyle::State_MouseOver);
    p->setPen(pen(opt->palette.color(hot ? QPalette::Mid : QPalette::Midlight)));
    p->setBrush(Qt::NoBrush);
    vln_drawRect(p, r);
    p->restore();
    return true;
}

// Paints the background of a view's item in one of two ways: across the full item when the view
// shows its selection over the decoration, or behind the text alone for hover and for other
// selections. The item's own background brush follows.
bool VisualStudio2019StylePrivate::drawPanelItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_ViewItem))
        return false;
    const auto *vopt = static_cast<const QStyleOptionViewItem *>(opt);
    // The widget's state takes precedence over the option's; the option is consulted only when no
    // widget is given. The group found here then applies to base and highlight alike, so that the
    // contrast compares colours of the same group.
    const bool enabled = w ? w->isEnabled() : bool(opt->state & QStyle::State_Enabled);
    const QPalette::ColorGroup group = !enabled   ? QPalette::Disabled
            : (opt->state & QStyle::State_Active) ? QPalette::Active
                                                  : QPalette::Inactive;
    const bool selected = opt->state & QStyle::State_Selected;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    // The selection stands out from the view's base even where a theme gives both nearly one grey.
    const QColor base = opt->palette.color(group, QPalette::Base);
    if (selected && vopt->showDecorationSelected) {
        const QBrush brush = opt->palette.brush(group, QPalette::Highlight);
        // Contrast can be raised only for a single colour. A gradient or texture set as highlight
        // is painted as it is.
        if (brush.style() == Qt::SolidPattern)
            p->fillRect(opt->rect, vln_standOut(brush.color(), base, 1.6));
        else
            p->fillRect(opt->rect, brush);
    } else if (hovered || selected) {
        // Asks the proxy for the text rectangle, so the fill follows the item layout of a wrapping
        // style as well.
        const QRect text = vln_q_ptr->proxy()->subElementRect(QStyle::SE_ItemViewItemText, opt, w);
        const QColor highlight = opt->palette.color(group, QPalette::Highlight);
        // A selection is darkened and held to 1.6 against the base, hover to just 1.2. An item
        // that is both takes the selected colour, as that is tested first.
        p->fillRect(text,
                selected ? vln_standOut(vln_darken(highlight, 0.09), base, 1.6) : vln_standOut(highlight, base, 1.2));
    }
    // The origin moves to the item's corner so that a texture starts afresh in each item instead
    // of running on from the painter's origin. The earlier origin is put back because the painter
    // is not saved here.
    if (vopt->backgroundBrush.style() != Qt::NoBrush) {
        const QPointF origin = p->brushOrigin();
        p->setBrushOrigin(opt->rect.topLeft());
        p->fillRect(opt->rect, vopt->backgroundBrush);
        p->setBrushOrigin(origin);
    }
    return true;
}

// Fills a push button according to its state and then outlines it in the dark colour. The pressed
// fill starts from lighter(80), which darkens because the factor is below 100, and aims for a
// contrast of 2.0 against the resting button where hover aims for 1.3.
bool VisualStudio2019StylePrivate::drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_Button))
        return false;
    const QPalette &pal = opt->palette;
    const QStyle::State st = opt->state;
    const bool on = st & QStyle::State_On;
    const QColor button = pal.color(QPalette::Button);
    // Disabled comes first, so leftover hover, focus or check states do not colour a button that
    // cannot be used.
    if (!(st & QStyle::State_Enabled)) {
        p->fillRect(opt->rect, button);
    } else if (!(st & QStyle::State_Sunken)) {
        const QColor lit = visibleOn(pal.color(QPalette::Highlight), button, 1.3);
        const bool hovered = st & QStyle::State_MouseOver;
        const bool marked = st & (QStyle::State_HasFocus | QStyle::State_On);
        // The further step is relative to what the lit fill already has: if that stands at 1.3
        // against the button, the target becomes 1.3 * 1.3 = 1.69.
        if (hovered && marked) {
            // focus and check already take the hover fill: hover on top of them goes a step further
            p->fillRect(opt->rect, vln_standOut(lit, button, vln_contrastRatio(lit, button) * 1.3));
        } else {
            p->fillRect(opt->rect, hovered || marked ? lit : button);
        }
    } else if (!on) {
        // pressed goes further than hover, so that the two differ
        p->fillRect(opt->rect, visibleOn(pal.color(QPalette::Highlight).lighter(80), button, 2.0));
    }
    // Saved only from here on, since the fills above change neither pen nor brush.
    p->save();
    p->setPen(pen(pal.color(QPalette::Dark)));
    p->setBrush(Qt::NoBrush);
    vln_drawRect(p, opt->rect);
    p->restore();
    return true;
}

bool VisualStudio2019StylePrivate::drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
    return true;
}

// Sorts tool buttons by the widget they belong to, from title bar buttons over MDI controls to
// buttons in bars, and hands the rest to the base class. The order of the tests matters, because
// the title buttons must be caught before the general tool button test further down.
bool VisualStudio2019StylePrivate::drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The choices below depend on the widget's class and parents, so without a widget the base
    // class paints.
    if (!w)
        return CommonStylePrivate::drawPanelButtonTool(opt, p, w);
    const QPalette &pal = opt->palette;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    const bool sunken = opt->state & QStyle::State_Sunken;
    // The class is recognised by its meta-object name, which includes the namespace, so its header
    // is not needed here. At rest nothing is painted, and true still keeps a raised panel from
    // appearing.
    if (w->inherits(VORLIN_NAMESPACE_STR "DockWidgetTitleButton") && vln_isOptionOf(opt, QStyleOption::SO_ToolButton)) {
        if (hovered)
            p->fillRect(opt->rect, pal.color(QPalette::Highlight));
        return true;
    }
    // This is an internal Qt class without a public header, which leaves the name as the way to
    // recognise it. Its buttons stay without a panel in each state, and drawToolButtonLabel shows
    // hover through the glyph's colour.
    if (w->inherits("QDockWidgetTitleButton"))
        return true;
    if (qobject_cast<const QMdiSubWindow *>(w)) {
        // Window buttons at rest are claimed without painting, so the title bar shows through.
        if (!hovered)
            return true;
        const QString cls = QStringLiteral("QMdiSubWindow");
        const QString bar = QStringLiteral("MdiTitleBar");
        // The colours come from the title bar's own colour set and not from the option's palette,
        // and from its active group whatever the state of the window.
        p->fillRect(
                opt->rect, colorSubControl(cls, bar, QPalette::Active, sunken ? QPalette::Light : QPalette::Highlight));
        const QPen saved = p->pen();
        p->setPen(pen(colorSubControl(cls, bar, QPalette::Active, QPalette::Dark)));
        vln_drawRect(p, opt->rect);
        p->setPen(saved);
        return true;
    }
    if (qobject_cast<const QToolButton *>(w) && w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        bool inStatusBar = false;
        // Climbs the whole parent chain and stops at the first status bar, so a button inside a
        // container widget placed on a status bar is found too. For tool bars only the direct
        // parent counts.
        for (const QWidget *a = parent; a && !inStatusBar; a = a->parentWidget())
            inStatusBar = qobject_cast<const QStatusBar *>(a);
        if (inStatusBar || qobject_cast<const QToolBar *>(parent)
                || parent->inherits(VORLIN_NAMESPACE_STR "DockToolBar")) {
            // A disabled button goes to the base class, so it does not receive the hover or
            // pressed fill used below.
            if (!(opt->state & QStyle::State_Enabled))
                return CommonStylePrivate::drawPanelButtonTool(opt, p, w);
            // a checked button shows the pressed colour, so it does not look merely hovered
            const bool on = opt->state & QStyle::State_On;
            p->fillRect(opt->rect, pal.color(sunken || on ? QPalette::Light : QPalette::Highlight));
            const QPen saved = p->pen();
            p->setPen(pen(pal.color(QPalette::Dark)));
            vln_drawRect(p, opt->rect);
            p->setPen(saved);
            return true;
        }
    }
    return CommonStylePrivate::drawPanelButtonTool(opt, p, w);
}

// Declines the control as a whole. This class shapes tool buttons through their panel and label
// instead, in drawPanelButtonTool and drawToolButtonLabel.
bool VisualStudio2019StylePrivate::drawToolButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const
{
    return false;
}

// Paints the content of a tool button. The two kinds of dock title button are handled first, each
// with its own picture treatment; after them come text alone, icon or arrow alone, and finally
// both together.
bool VisualStudio2019StylePrivate::drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_ToolButton))
        return false;
    const auto *tb = static_cast<const QStyleOptionToolButton *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const QRect &r = opt->rect;
    const QStyle::State st = opt->state;
    // The active picture is used for hovered auto-raise buttons only; a button with a permanent
    // panel keeps its normal picture under the mouse.
    QIcon::Mode mode = QIcon::Normal;
    if (!(st & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if ((st & QStyle::State_AutoRaise) && (st & QStyle::State_MouseOver))
        mode = QIcon::Active;
    const QIcon::State iconState = (st & QStyle::State_On) ? QIcon::On : QIcon::Off;

    // Returns true even when the icon yields no picture, so an empty title button stays empty and
    // does not fall through to the text and arrow code.
    if (w && w->inherits(VORLIN_NAMESPACE_STR "DockWidgetTitleButton")) {
        const QPixmap pixmap = preparePixmap(tb->icon, tb->iconSize.boundedTo(r.size()), mode, iconState, w);
        if (!pixmap.isNull()) {
            // the glyphs are 1x pictures: doubled pixel for pixel on a 2x screen, or they fade into the bar
            const bool smooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
            p->setRenderHint(QPainter::SmoothPixmapTransform, vln_pixmapSmoothing(p, pixmap, smooth));
            proxy->drawItemPixmap(p, r, Qt::AlignCenter, pixmap);
            p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        }
        return true;
    }
    if (w && w->inherits("QDockWidgetTitleButton")) {
        const qreal dpr = w->devicePixelRatio();
        // The conversion gives 32 bits per pixel with colours not multiplied by alpha. Both are
        // needed for reading each row as QRgb and comparing whole values in the loop below.
        QImage image
                = tb->icon.pixmap(tb->iconSize, dpr, mode, iconState).toImage().convertToFormat(QImage::Format_ARGB32);
        // qRgb sets alpha to 255, so the comparison matches fully opaque black alone. A
        // half-transparent black pixel, 0x80000000, differs and keeps its colour, as do coloured
        // icons.
        const QRgb black = qRgb(0, 0, 0);
        // Under the mouse the glyph turns white, otherwise light grey, so that it can be read on a
        // dark title bar.
        const QRgb target = mode == QIcon::Active ? qRgb(255, 255, 255) : qRgb(0xC0, 0xC0, 0xC0);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == black)
                    line[x] = target;
            }
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // Keeps the logical size right: on a screen with ratio 2, a picture of 20 device pixels
        // counts as 10 in the size test below.
        pixmap.setDevicePixelRatio(dpr);
        const int extra = dpiScaled(2, w);
        // The wanted size is the icon size, capped by the button and enlarged a little. With an
        // icon size of 10 and an extra of 2 it is 12 by 12, so a 10 by 10 picture is scaled up
        // while a 16 by 16 one stays as it is.
        const QSize target2 = tb->iconSize.boundedTo(r.size()) + QSize(extra, extra);
        const QSize size = pixmap.deviceIndependentSize().toSize();
        if (size.width() * size.height() < target2.width() * target2.height())
            pixmap = pixmap.scaled(target2 * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        proxy->drawItemPixmap(p, r, Qt::AlignCenter, pixmap);
        return true;
    }

    const int mnemonic = vln_mnemonicFlags(proxy, opt, w);
    const bool hasArrow = tb->features & QStyleOptionToolButton::Arrow;
    // Text stands alone when the style asks for it, but also when there is neither arrow nor icon
    // to show. An icon-only button without an icon thus displays its text instead of nothing.
    if ((!hasArrow && tb->icon.isNull() && !tb->text.isEmpty()) || tb->toolButtonStyle == Qt::ToolButtonTextOnly) {
        p->save();
        p->setFont(tb->font);
        proxy->drawItemText(p, r, Qt::AlignCenter | mnemonic, opt->palette, st & QStyle::State_Enabled, tb->text,
                QPalette::ButtonText);
        p->restore();
        return true;
    }
    // Stays null when the button has no icon, and drawIcon then paints nothing unless the button
    // has an arrow.
    QPixmap pixmap;
    if (!tb->icon.isNull()) {
        const int s = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
        pixmap = preparePixmap(tb->icon, QSize(s, s).boundedTo(r.size()), mode, iconState, w);
    }
    // Shared by the three layouts below. An arrow takes precedence over an icon, and the option is
    // copied because the arrow needs its own rectangle while the original must stay unchanged.
    auto drawIcon = [&](const QRect &area) {
        if (hasArrow) {
            QStyleOptionToolButton arrow(*tb);
            arrow.rect = area;
            // Left is the starting value and so also covers an arrow type not named in the switch.
            QStyle::PrimitiveElement pe = QStyle::PE_IndicatorArrowLeft;
            switch (tb->arrowType) {
            case Qt::UpArrow:
                pe = QStyle::PE_IndicatorArrowUp;
                break;
            case Qt::DownArrow:
                pe = QStyle::PE_IndicatorArrowDown;
                break;
            case Qt::RightArrow:
                pe = QStyle::PE_IndicatorArrowRight;
                break;
            default:
                break;
            }
            // Called directly and not through the proxy. Its result is dropped, so if no arrow
            // picture is found the area remains empty.
            drawIndicatorArrow(pe, &arrow, p, w);
        } else if (!pixmap.isNull()) {
            proxy->drawItemPixmap(p, area, Qt::AlignCenter, pixmap);
        }
    };
    // A button without text is treated as icon-only whatever its style says, which centres the
    // icon in the full rectangle instead of reserving room for a label.
    if (tb->toolButtonStyle == Qt::ToolButtonIconOnly || tb->text.isEmpty()) {
        drawIcon(r);
        return true;
    }
    const QSize icon = tb->iconSize;
    QRect iconPart, textPart;
    int alignment;
    // The icon's area comes off the top. With an icon height of 16 the text area begins 21 pixels
    // below the top edge.
    if (tb->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
        iconPart = r;
        iconPart.setBottom(r.top() + icon.height() + 5);
        textPart = r.adjusted(0, icon.height() + 5, 0, -1);
        alignment = Qt::AlignCenter | mnemonic;
        drawIcon(iconPart);
    } else {
        // With an icon width of 16 in a rectangle from 0 to 99, the icon takes 0 to 23 and the
        // text 24 to 99. In a right-to-left layout visualRect mirrors them to 76 to 99 and 0 to
        // 75, so both parts must go through it or they would overlap.
        iconPart = r;
        iconPart.setRight(r.left() + icon.width() + 7);
        textPart = r.adjusted(icon.width() + 8, 0, 0, 0);
        alignment = Qt::AlignLeft | Qt::AlignVCenter | mnemonic;
        drawIcon(QStyle::visualRect(opt->direction, r, iconPart));
    }
    p->save();
    p->setFont(tb->font);
    proxy->drawItemText(p, QStyle::visualRect(opt->direction, r, textPart), alignment, opt->palette,
            st & QStyle::State_Enabled, tb->text, QPalette::ButtonText);
    p->restore();
    return true;
}

// -- complex controls -----------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_ComboBox))
        return false;
    const auto *combo = static_cast<const QStyleOptionComboBox *>(opt);
    const QPalette &pal = opt->palette;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    // Pressed needs the arrow to be the active part; State_On counts like State_Sunken.
    const bool pressed = (opt->activeSubControls & QStyle::SC_ComboBoxArrow)
            && (opt->state & (QStyle::State_Sunken | QStyle::State_On));
    p->save();
    if (combo->frame) {
        p->fillRect(opt->rect.adjusted(0, 0, -1, -1), pal.color(QPalette::Base));
        QColor frame = pal.color(enabled && hovered ? QPalette::Mid : QPalette::Midlight);
        // Focus is tested after hover and replaces its colour, so a focused box gets the accent
        // here.
        if (enabled && (opt->state & QStyle::State_HasFocus)) {
            // Keyboard focus would not show at all: the frame takes the box's accent, clearly apart
            // from the resting frame.
            const QColor resting = pal.color(QPalette::Midlight);
            frame = pal.color(QPalette::Dark);
            // The dark colour is kept if it already has a contrast of 1.5 against the resting
            // frame. Below that it is pushed to 1.6, slightly past the limit.
            if (vln_contrastRatio(frame, resting) < 1.5)
                frame = vln_standOut(frame, resting, 1.6);
        }
        p->setPen(pen(frame));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, opt->rect);
    }
    if (opt->subControls & QStyle::SC_ComboBoxArrow) {
        const QRect a = vln_q_ptr->proxy()->subControlRect(QStyle::CC_ComboBox, opt, QStyle::SC_ComboBoxArrow, w);
        if (enabled && hovered) {
            // The fill is one pixel wider than the arrow's rectangle on each side and may reach
            // the frame, which is why the outline is drawn again after it.
            p->fillRect(a.adjusted(-1, -1, 1, 1), pal.color(pressed ? QPalette::Dark : QPalette::Light));
            p->setPen(pen(pal.color(QPalette::Mid)));
            p->setBrush(Qt::NoBrush);
            vln_drawRect(p, opt->rect);
        }
        // Works on a copy, because the arrow is placed by the option's rectangle and the caller's
        // option is const.
        QStyleOptionComboBox arrow(*combo);
        arrow.rect = a;
        drawIndicatorArrow(QStyle::PE_IndicatorArrowDown, &arrow, p, w);
    }
    p->restore();
    return true;
}

// Paints the frame, then the two step buttons in one loop. Each button gets its own copy of the
// option, so the state of one does not carry over to the other.
bool VisualStudio2019StylePrivate::drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_SpinBox))
        return false;
    const auto *spin = static_cast<const QStyleOptionSpinBox *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const QPalette &pal = opt->palette;
    const QStyle::State st = opt->state;
    const bool enabled = st & QStyle::State_Enabled;
    const bool focused = st & QStyle::State_HasFocus;
    // Selection, hover and focus all count as lively and share one frame colour.
    const bool lively = st & (QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    p->save();
    if (spin->frame && (opt->subControls & QStyle::SC_SpinBoxFrame)) {
        const QRect f = proxy->subControlRect(QStyle::CC_SpinBox, opt, QStyle::SC_SpinBoxFrame, w);
        const bool baseSet = pal.isBrushSet(pal.currentColorGroup(), QPalette::Base);
        if (!enabled || (lively && !baseSet))
            p->fillRect(f, pal.brush(QPalette::Base));
        else
            p->fillRect(f, pal.color(QPalette::Window));
        // Three outline colours: shadow when disabled, light when lively and dark at rest.
        // Disabled is tested first and so wins over leftover hover or focus.
        p->setPen(pen(pal.color(!enabled ? QPalette::Shadow : lively ? QPalette::Light : QPalette::Dark)));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, f);
    }
    // Ties each button to the step flag that enables it and to its arrow, so both go through the
    // same steps below.
    struct Button
    {
        QStyle::SubControl sc;
        QAbstractSpinBox::StepEnabledFlag step;
        QStyle::PrimitiveElement arrow;
    } buttons[] = {{QStyle::SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, QStyle::PE_IndicatorArrowUp},
            {QStyle::SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, QStyle::PE_IndicatorArrowDown}};
    for (const Button &b : buttons) {
        if (!(opt->subControls & b.sc))
            continue;
        QStyleOptionSpinBox copy(*spin);
        copy.subControls = b.sc;
        // A button whose step is not possible, such as up at the maximum, is disabled on its own
        // while its neighbour stays usable. State and palette group are changed together so that
        // they agree.
        if (!(spin->stepEnabled & b.step)) {
            copy.state &= ~QStyle::State_Enabled;
            copy.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        // Compares for equality, so the button must be the sole active part, not one of several.
        const bool active = spin->activeSubControls == b.sc;
        const bool pressed = active && (st & QStyle::State_Sunken);
        if (pressed)
            copy.state |= QStyle::State_Sunken | QStyle::State_On;
        else
            copy.state = (copy.state & ~QStyle::State_Sunken) | QStyle::State_Raised;
        copy.rect = proxy->subControlRect(QStyle::CC_SpinBox, opt, b.sc, w);
        // The order sets the priority: pressed with focus gives the darkened highlight, then the
        // active button under the mouse gives the plain highlight, and otherwise the base colour
        // remains.
        QColor fill = pal.color(QPalette::Base);
        if (pressed && focused)
            fill = vln_darken(pal.color(QPalette::Highlight), 0.14);
        else if (active && (st & QStyle::State_MouseOver))
            fill = pal.color(QPalette::Highlight);
        p->fillRect(copy.rect, fill);
        // Narrows the arrow's area after the full button has been filled. A 16 pixel wide button
        // leaves 9 for the arrow, and one so narrow that a single pixel or less remains shows
        // none.
        copy.rect.adjust(3, 0, -4, 0);
        drawIndicatorArrow(b.arrow, &copy, p, w);
    }
    p->restore();
    return true;
}

bool VisualStudio2019StylePrivate::drawProgressBarContents(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The common fill in the selection colour, which the dark theme makes the groove's grey.
    if (const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(opt)) {
        QStyleOptionProgressBar copy(*bar);
        // Changes the current group only, since that is the one read when a colour is asked for by
        // role alone. The edit is made on a copy, so the caller's palette stays as it was.
        const QPalette::ColorGroup g = copy.palette.currentColorGroup();
        copy.palette.setColor(g, QPalette::Highlight,
                vln_standOut(copy.palette.color(g, QPalette::Highlight), copy.palette.color(g, QPalette::Window), 1.8));
        return CommonStylePrivate::drawProgressBarContents(&copy, p, w);
    }
    return CommonStylePrivate::drawProgressBarContents(opt, p, w);
}

// Layers groove, filled share, tick marks and handle in this order; the handle comes last and
// covers the place where the filled share ends.
bool VisualStudio2019StylePrivate::drawSlider(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    // A flat track with the filled share in the selection colour and a plain block as handle, for
    // Qt's sliders and the ribbon's zoom slider alike.
    if (!vln_isOptionOf(opt, QStyleOption::SO_Slider))
        return false;
    const auto *slider = static_cast<const QStyleOptionSlider *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const QPalette &pal = opt->palette;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const QColor window = pal.color(QPalette::Window);
    const QRect groove = proxy->subControlRect(QStyle::CC_Slider, opt, QStyle::SC_SliderGroove, w);
    const QRect handle = proxy->subControlRect(QStyle::CC_Slider, opt, QStyle::SC_SliderHandle, w);
    // The track is held to a lower contrast when disabled, 1.4 instead of 1.8, so it fades but
    // still shows.
    const QColor track = vln_standOut(pal.color(QPalette::Dark), window, enabled ? 1.8 : 1.4);
    p->save();
    if ((opt->subControls & QStyle::SC_SliderGroove) && groove.isValid()) {
        // At least two pixels thick. The offset centres the line: in a groove 20 pixels high at 0,
        // center() is 9 and t is 2, so the line covers rows 9 and 10.
        const int t = qMax(2, dpiScaled(2, w));
        QRect line = horizontal ? QRect(groove.left(), groove.center().y() - t / 2 + 1, groove.width(), t)
                                : QRect(groove.center().x() - t / 2 + 1, groove.top(), t, groove.height());
        p->fillRect(line, track);
        if (enabled && handle.isValid()) {
            const QColor fill = vln_standOut(pal.color(QPalette::Highlight), window, 2.0);
            // the share up to the handle, on the side the values grow from
            const bool fromEnd = slider->upsideDown;
            if (horizontal) {
                if (fromEnd)
                    line.setLeft(handle.center().x());
                else
                    line.setRight(handle.center().x());
            } else {
                if (fromEnd)
                    line.setTop(handle.center().y());
                else
                    line.setBottom(handle.center().y());
            }
            p->fillRect(line, fill);
        }
    }
    if ((opt->subControls & QStyle::SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks) {
        p->setPen(pen(track));
        int interval = slider->tickInterval;
        // Without an interval of its own the slider marks its page steps. The lower limit of 1
        // keeps a page step of zero from producing an interval of zero.
        if (interval <= 0)
            interval = qMax(1, slider->pageStep);
        const int len = proxy->pixelMetric(QStyle::PM_SliderLength, opt, w);
        // The handle's centre travels over the length less one handle, and half a handle is added
        // back below. With a length of 110, a handle of 10 and a range of 0 to 100, the value 50
        // lands at 50 + 5 = 55, the middle.
        const int available = (horizontal ? opt->rect.width() : opt->rect.height()) - len;
        const int tick = dpiScaled(3, w);
        const qint64 step = vln_tickStep(slider->minimum, slider->maximum, interval, available);
        // The counter has 64 bits, so adding the step near the largest int cannot overflow and
        // wrap round to an endless loop. The cast back is sound because v does not exceed the
        // maximum inside the loop.
        for (qint64 v = slider->minimum; v <= slider->maximum; v += step) {
            const int pos = QStyle::sliderPositionFromValue(
                                    slider->minimum, slider->maximum, int(v), available, slider->upsideDown)
                    + len / 2;
            if (horizontal) {
                const int x = opt->rect.left() + pos;
                // The tick positions are bit flags, so a slider with ticks on both sides passes
                // both tests.
                if (slider->tickPosition & QSlider::TicksAbove)
                    p->drawLine(x, opt->rect.top(), x, opt->rect.top() + tick);
                if (slider->tickPosition & QSlider::TicksBelow)
                    p->drawLine(x, opt->rect.bottom() - tick, x, opt->rect.bottom());
            } else {
                const int y = opt->rect.top() + pos;
                if (slider->tickPosition & QSlider::TicksLeft)
                    p->drawLine(opt->rect.left(), y, opt->rect.left() + tick, y);
                if (slider->tickPosition & QSlider::TicksRight)
                    p->drawLine(opt->rect.right() - tick, y, opt->rect.right(), y);
            }
        }
    }
    if ((opt->subControls & QStyle::SC_SliderHandle) && handle.isValid()) {
        const bool active = slider->activeSubControls & QStyle::SC_SliderHandle;
        // The resting handle has a contrast of 3.0. Disabled lowers it to 1.6, pressing takes the
        // text colour, and hover raises the resting fill to 4.5, provided the handle itself is the
        // active part.
        QColor fill = vln_standOut(pal.color(QPalette::Mid), window, 3.0);
        if (!enabled)
            fill = vln_standOut(pal.color(QPalette::Mid), window, 1.6);
        else if (opt->state & QStyle::State_Sunken)
            fill = pal.color(QPalette::WindowText);
        else if (active && (opt->state & QStyle::State_MouseOver))
            fill = vln_standOut(fill, window, 4.5);
        p->fillRect(handle, fill);
    }
    p->restore();
    return true;
}

// Fills the whole bar and then sends its two buttons and the thumb through the proxy's
// drawControl, each with its own rectangle. Steps aside when the style is told to ignore scroll
// bars, a test the part methods below repeat because they can also be called on their own.
bool VisualStudio2019StylePrivate::drawScrollBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    if (vln_q_ptr->isScrollBarsIgnored() || !vln_isOptionOf(opt, QStyleOption::SO_Slider))
        return false;
    const auto *bar = static_cast<const QStyleOptionSlider *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const QRect &r = opt->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QColor shadow = opt->palette.color(QPalette::Shadow);
    // This fill also serves as the track on both sides of the thumb, which is why
    // drawScrollBarAddSubPage has nothing left to paint.
    p->fillRect(r, shadow);
    const QRect sub = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarSubLine, w);
    const QRect add = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarAddLine, w);
    p->save();
    p->setPen(pen(shadow));
    p->setBrush(Qt::NoBrush);
    if (opt->subControls & QStyle::SC_ScrollBarSubLine) {
        if (horizontal)
            p->drawRect(QRect(QPoint(r.left() + sub.width() + 1, r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
        else
            p->drawRect(QRect(QPoint(r.left(), r.top() + sub.height() + 1), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    if (opt->subControls & QStyle::SC_ScrollBarAddLine) {
        if (horizontal)
            p->drawRect(QRect(r.topLeft(), QPoint(r.right() - add.width() - 1, r.bottom() - 1)));
        else
            p->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - add.height() - 1)));
    }
    p->restore();
    // One copy serves all three parts in turn; its rectangle is set anew before each call, and an
    // empty part is skipped.
    QStyleOptionSlider copy(*bar);
    if ((opt->subControls & QStyle::SC_ScrollBarSubLine) && !sub.isEmpty()) {
        copy.rect = horizontal ? sub.adjusted(0, 0, 0, -1) : sub.adjusted(0, 0, -1, 0);
        proxy->drawControl(QStyle::CE_ScrollBarSubLine, &copy, p, w);
    }
    if ((opt->subControls & QStyle::SC_ScrollBarAddLine) && !add.isEmpty()) {
        copy.rect = add;
        proxy->drawControl(QStyle::CE_ScrollBarAddLine, &copy, p, w);
    }
    const QRect slider = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarSlider, w);
    if ((opt->subControls & QStyle::SC_ScrollBarSlider) && !slider.isEmpty()) {
        copy.rect = slider;
        proxy->drawControl(QStyle::CE_ScrollBarSlider, &copy, p, w);
    }
    return true;
}

bool VisualStudio2019StylePrivate::drawScrollBarAddSubLine(
        QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (vln_q_ptr->isScrollBarsIgnored() || !vln_isOptionOf(opt, QStyleOption::SO_Slider))
        return false;
    const auto *bar = static_cast<const QStyleOptionSlider *>(opt);
    const bool add = ce == QStyle::CE_ScrollBarAddLine;
    const bool rtl = opt->direction == Qt::RightToLeft;
    QStyle::PrimitiveElement pe;
    // In a horizontal bar the arrow flips with the layout direction: the add button points right
    // from left to right and left from right to left, and the sub button does the opposite.
    // Vertical bars ignore the direction.
    if (bar->orientation == Qt::Horizontal)
        pe = (add != rtl) ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft;
    else
        pe = add ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp;
    // The arrow pictures have one colour for resting and disabled bars: a disabled bar shows faint arrows.
    const bool enabled = opt->state & QStyle::State_Enabled;
    // The fading multiplies the opacity already set, so a painter at 0.5 goes to 0.2 and not up to
    // 0.4. The earlier value is put back afterwards.
    const qreal opacity = p->opacity();
    if (!enabled)
        p->setOpacity(opacity * 0.4);
    vln_q_ptr->proxy()->drawPrimitive(pe, opt, p, w);
    p->setOpacity(opacity);
    return true;
}

bool VisualStudio2019StylePrivate::drawScrollBarAddSubPage(
        QStyle::ControlElement, const QStyleOption *opt, QPainter *, const QWidget *) const
{
    // Claims the page areas without painting, since drawScrollBar has already filled them. They
    // are declined under the same conditions as the rest of the bar, so one painter stays in
    // charge of it.
    return !vln_q_ptr->isScrollBarsIgnored() && vln_isOptionOf(opt, QStyleOption::SO_Slider);
}

bool VisualStudio2019StylePrivate::drawScrollBarSlider(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    if (vln_q_ptr->isScrollBarsIgnored() || !vln_isOptionOf(opt, QStyleOption::SO_Slider))
        return false;
    const auto *bar = static_cast<const QStyleOptionSlider *>(opt);
    QRect r = opt->rect;
    // A thumb without area counts as handled, so no fallback is drawn in its place.
    if (r.isEmpty())
        return true;
    // The thumb keeps its full length but only about the middle half of its thickness: in a bar 17
    // pixels thick, 4 come off each side and 9 remain.
    if (bar->orientation == Qt::Horizontal)
        r = QRect(QPoint(r.left(), r.top() + r.height() / 4), QPoint(r.right(), r.bottom() - r.height() / 4));
    else
        r = QRect(QPoint(r.left() + r.width() / 4, r.top()), QPoint(r.right() - r.width() / 4, r.bottom()));
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool active = bar->activeSubControls & QStyle::SC_ScrollBarSlider;
    // Light is the resting colour and also the starting point for a disabled thumb. Mid marks the
    // active thumb and dark one that is held down.
    QPalette::ColorRole role = QPalette::Light;
    if (enabled && active)
        role = (opt->state & QStyle::State_Sunken) ? QPalette::Dark : QPalette::Mid;
    QColor fill = opt->palette.color(role);
    if (!enabled) {
        // A disabled bar's thumb fades halfway into the track, so that it reads as disabled.
        const QColor track = opt->palette.color(QPalette::Shadow);
        fill = QColor(
                (fill.red() + track.red()) / 2, (fill.green() + track.green()) / 2, (fill.blue() + track.blue()) / 2);
    }
    p->fillRect(r, fill);
    return true;
}

bool VisualStudio2019StylePrivate::drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const int R = opt->rect.right();
    const int B = opt->rect.bottom();
    const QColor dark = opt->palette.color(QPalette::Dark);
    // Six squares of 2 by 2 pixels, 4 apart, measured from the bottom right corner: three in the
    // lowest row, two above and one on top, which makes a triangle. The grip reaches 12 pixels in
    // from that corner in both directions.
    const QPoint squares[] = {QPoint(R - 3, B - 3), QPoint(R - 7, B - 3), QPoint(R - 11, B - 3), QPoint(R - 3, B - 7),
            QPoint(R - 7, B - 7), QPoint(R - 3, B - 11)};
    for (const QPoint &s : squares)
        p->fillRect(QRect(s, QSize(2, 2)), dark);
    return true;
}

VORLIN_END_NAMESPACE
