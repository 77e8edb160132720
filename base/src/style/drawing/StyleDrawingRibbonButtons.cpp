// Default drawing of ribbon buttons, galleries, key tips and popup size grips.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtGui/QLinearGradient>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStatusBar>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

// Measures and paints the ribbon's push buttons, gallery frames, items and scroll buttons, key
// tips, slider buttons and popup size grips, drawing colours mainly from the style option's
// palette. A ribbon button is painted back to front: drawRibbonButton asks the proxy for the panel
// primitive, then draws the label, then the menu arrow. These steps must agree on where the menu
// part lies, so they take its rectangle from the proxy's subControlRect or repeat the same
// PM_MenuButtonIndicator arithmetic. Going through the proxy lets an outer style replace a metric
// or primitive for every step at once. Functions that get an unsuitable option return before
// painting, some with true and some with false.
VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

namespace {

// Either sign is enough: the menu subcontrol being present, or the HasMenu feature that Qt sets on
// a button that owns a menu. This decides whether an arrow is drawn, not whether the button has
// two separately clickable halves; isSplit answers that.
bool hasMenu(const QStyleOptionToolButton *opt)
{
    return (opt->subControls & QStyle::SC_ToolButtonMenu) || (opt->features & QStyleOptionToolButton::HasMenu);
}

// Qt sets Menu for a button whose menu opens from its own section, and PopupDelay for one that
// opens after a held press. A delayed popup therefore counts as a single undivided button.
bool isSplit(const QStyleOptionToolButton *opt)
{
    return (opt->features & QStyleOptionToolButton::Menu) && !(opt->features & QStyleOptionToolButton::PopupDelay);
}

// Only the icon width is compared with the large icon metric, so a wide but low icon counts as
// large too.
bool isLargeIconOnly(const QStyle *proxy, const QStyleOptionToolButton *opt, const QWidget *widget)
{
    return opt->toolButtonStyle == Qt::ToolButtonIconOnly
            && opt->iconSize.width() == proxy->pixelMetric(QStyle::PM_LargeIconSize, opt, widget);
}

// Tall buttons carry their menu part along the bottom edge, the others along the trailing side.
// Geometry and painting both depend on this choice.
bool isTall(const QStyle *proxy, const QStyleOptionToolButton *opt, const QWidget *widget)
{
    return opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon || isLargeIconOnly(proxy, opt, widget);
}

// Does by hand what qstyleoption_cast does, including the null check, so callers can pass their
// option on unchecked and test just the result.
const QStyleOptionToolButton *toolButtonOption(const QStyleOption *option)
{
    if (option == nullptr || option->type != QStyleOption::SO_ToolButton || option->version < 1)
        return nullptr;
    return static_cast<const QStyleOptionToolButton *>(option);
}

} // namespace

QRect CommonStylePrivate::ribbonSubControlRect(QStyle::ComplexControl control, const QStyleOptionComplex *option,
        QStyle::SubControl sc, const QWidget *widget) const
{
    VORLIN_Q(const CommonStyle);
    // An OfficeStyle base brings its own geometry, so the call skips the ribbon layout and goes
    // straight to QProxyStyle.
    if (castsTo(q->baseStyle(), VLN_CLASS("OfficeStyle")))
        return q->QProxyStyle::subControlRect(control, option, sc, widget);
    const QStyleOptionToolButton *opt = toolButtonOption(option);
    // The negative size makes the rectangle invalid, which a caller can tell apart from any real
    // part of a button. A null option ends here as well, before the fields are read.
    if (!castsTo(widget, VLN_CLASS("RibbonButton"))
            || (control != QStyle::CC_ToolButton && control != QStyle::ComplexControl(CommonStyle::CC_RibbonButton))
            || opt == nullptr)
        return QRect(0, 0, -1, -1);

    const QStyle *proxy = q->proxy();
    const int mi = proxy->pixelMetric(QStyle::PM_MenuButtonIndicator, opt, widget);
    QRect r = opt->rect;
    // An unsplit button keeps its whole rectangle as the button part, even if it shows a menu
    // arrow. For a split one the menu part is cut off so that the two touch without overlapping:
    // with a 60 wide button and an indicator of 12, the button covers columns 0 to 47 and the menu
    // 48 to 59.
    if (sc == QStyle::SC_ToolButton) {
        if (isSplit(opt)) {
            if (isTall(proxy, opt, widget)) {
                // Only the height is used, so it does not matter that this rectangle has already
                // been mirrored for right-to-left layouts.
                const QRect menu = proxy->subControlRect(control, opt, QStyle::SC_ToolButtonMenu, widget);
                r.setBottom(r.bottom() - menu.height());
            } else {
                r.setRight(r.right() - mi);
            }
        }
    } else if (sc == QStyle::SC_ToolButtonMenu) {
        if (isTall(proxy, opt, widget)) {
            // The measuring box is exactly six X wide, so the two-word sample below cannot fit on
            // one line and has to wrap. That yields the height of two text lines in the current
            // font, independent of the button's real caption.
            const QRect t(QPoint(r.left(), r.top()),
                    QPoint(r.left() + opt->fontMetrics.horizontalAdvance(QStringLiteral("XXXXXX")) - 1, r.bottom()));
            const int h2 = opt->fontMetrics
                                   .boundingRect(t,
                                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic,
                                           QStringLiteral("XXXXXX XXXXXX"))
                                   .height();
            // Two text lines measured up from the bottom edge, wherever the button starts.
            r.setTop(r.bottom() - h2);
        } else {
            // The right edge of a QRect is inclusive, hence the + 1: with right at 59 and an
            // indicator of 12 the left edge becomes 48, giving exactly 12 columns.
            r.setLeft(r.right() + 1 - mi);
        }
    }
    // Everything above is computed left to right; mirroring happens once, here, so no earlier
    // branch may swap sides itself.
    return QStyle::visualRect(opt->direction, opt->rect, r);
}

// The proposed size is ignored and the result is built from the icon, font metrics and caption in
// the option. An unsuitable option gives an invalid size.
QSize CommonStylePrivate::ribbonButtonSizeFromContents(
        const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    Q_UNUSED(size);
    const QStyleOptionToolButton *opt = toolButtonOption(option);
    if (opt == nullptr)
        return QSize(-1, -1);
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const QFontMetrics &fm = opt->fontMetrics;
    const int iw = opt->iconSize.width();
    const int ih = opt->iconSize.height();
    const int mi = q->pixelMetric(QStyle::PM_MenuButtonIndicator, opt, widget);
    // Tested on the icon width alone, whatever the button style. It also switches off the minimum
    // width applied at the end.
    const bool large = iw == proxy->pixelMetric(QStyle::PM_LargeIconSize, opt, widget);
    const bool menuFeature = opt->features & (QStyleOptionToolButton::Menu | QStyleOptionToolButton::HasMenu);
    QString text = opt->text;
    // The caption is measured in the case it may be shown in, since upper case letters are usually
    // wider.
    if (proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), opt, widget) != 0)
        text = text.toUpper();

    int w = 0;
    int h0 = 0;
    if (opt->toolButtonStyle == Qt::ToolButtonIconOnly) {
        // An icon-only button without a caption still reserves the height of one text line, so it
        // matches neighbours that have text; the sample letters serve for height only.
        const QString t = text.isEmpty() ? QStringLiteral("XXX") : text;
        h0 = qMax(fm.size(Qt::TextShowMnemonic, t).height(), ih);
        // Starts from a square and adds room for the menu. With s() leaving values unchanged, a 16
        // pixel icon, a 15 pixel line and an indicator of 12, a small menu button gets 16 + 1 + 12
        // + 4 = 33 wide and 16 + 8 = 24 high. Without a menu the width of 16 is later raised to
        // 24.
        w = h0 + (hasMenu(opt) ? s(1, widget) : 0);
        if (large)
            w = iw + s(4, widget);
        else if (menuFeature)
            w += mi + s(4, widget);
    } else {
        const bool textOnly = opt->toolButtonStyle == Qt::ToolButtonTextOnly;
        const int iconW = textOnly ? 0 : iw;
        const int iconH = textOnly ? 0 : ih;
        const QSize full = fm.size(Qt::TextShowMnemonic, text);
        const int a = vln_horizontalAdvanceFont(fm, QChar(u' '));
        // Four space widths pad the caption on one line; the wrapped width below replaces this
        // value and uses two.
        int textW = full.width() + 4 * a;
        const bool wordWrap = widget != nullptr && widget->property("wordWrap").toBool();
        // Requiring a space guarantees that the loop runs at least once, so the -1 start value of
        // best never ends up as the width.
        if (wordWrap && text.contains(u' ')) {
            int best = -1;
            // Tries every space as the single line break and keeps the narrowest outcome. The
            // second line also has to hold the menu arrow, so the indicator width is added to it.
            // With spaces 4 wide and an indicator of 12, lines of 30 and 50 need 8 + 62 = 70,
            // while lines of 60 and 20 need 8 + 60 = 68, so the second break wins.
            for (int p = text.indexOf(u' '); p >= 0; p = text.indexOf(u' ', p + 1)) {
                const int first = fm.size(Qt::TextShowMnemonic, text.left(p)).width();
                const int second = fm.size(Qt::TextShowMnemonic, text.mid(p + 1)).width();
                const int candidate = 2 * a + qMax(first, mi + second);
                if (best < 0 || candidate < best)
                    best = candidate;
            }
            textW = best;
        }
        // With the caption under the icon the arrow sits in the text area, so no extra indicator
        // width is added as it is in the other branch.
        if (opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            h0 = iconH + full.height();
            w = qMax(textW, iconW);
        } else {
            h0 = qMax(full.height(), iconH);
            if (opt->toolButtonStyle == Qt::ToolButtonTextBesideIcon)
                w = textW + s(2, widget) + iconW;
            else
                w = textW + s(4, widget);
            if (menuFeature)
                w += mi + s(4, widget);
        }
    }
    const int height = h0 + 2 * s(4, widget);
    // Small buttons are never narrower than they are high. Large ones keep their computed width,
    // because their height would otherwise force them to be far too wide.
    if (!large)
        w = qMax(w, height);
    return QSize(w, height);
}

// Splits the option's state in two, so that pressing the menu part can sink the arrow without
// sinking the label. The panel is drawn from the untouched option, since it needs the real pressed
// and active parts.
bool CommonStylePrivate::drawRibbonButton(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *opt = toolButtonOption(option);
    if (opt == nullptr)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const bool pressed = opt->state & QStyle::State_Sunken;
    QStyle::State labelState = opt->state & ~QStyle::State_Sunken;
    // A flat, auto-raised button looks raised only while it is enabled and under the mouse.
    if ((opt->state & QStyle::State_AutoRaise)
            && !((opt->state & QStyle::State_MouseOver) && (opt->state & QStyle::State_Enabled)))
        labelState &= ~QStyle::State_Raised;
    QStyle::State arrowState = labelState;
    // The arrow sinks on a press of either part, the label only when the button part itself is
    // active.
    if (pressed)
        arrowState |= QStyle::State_Sunken;
    if (pressed && (opt->activeSubControls & QStyle::SC_ToolButton))
        labelState |= QStyle::State_Sunken;

    // Has to come first, because the panel may fill the whole rectangle and would cover the label
    // and arrow.
    proxy->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonPanelButton), opt, painter, widget);

    int lineH = opt->fontMetrics.height();
    // The line height is handed over by address, so the arrow position further down must use lineH
    // as it stands after this call.
    const bool wrap = canWordWrap(opt->rect, opt->fontMetrics, opt->text, &lineH);

    // Changes to state and text go into a copy; the panel, the menu rectangle and the arrow keep
    // using the caller's option.
    QStyleOptionToolButton label = *opt;
    label.state = labelState;
    const bool menu = hasMenu(opt);
    if (menu && wrap && opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon)
        label.text += QStringLiteral("  ");
    drawRibbonButtonLabel(&label, painter, widget);

    if (menu) {
        const QRect m = proxy->subControlRect(
                QStyle::ComplexControl(CommonStyle::CC_RibbonButton), opt, QStyle::SC_ToolButtonMenu, widget);
        const int mi = proxy->pixelMetric(QStyle::PM_MenuButtonIndicator, opt, widget);
        // The arrow box is the indicator width less a scaled gap of 4, so an indicator of 12 gives
        // an 8 by 8 box.
        const int a = mi - s(4, widget);
        QPoint pos;
        if (opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            pos.setY(m.top() + lineH + (lineH - a) / 2);
            pos.setX(wrap ? m.right() - a - 1 : m.left() + (m.width() - a) / 2);
        } else {
            pos = QPoint(m.left() + (m.width() - a) / 2 - 1, m.top() + (m.height() - a) / 2);
        }
        QStyleOption arrowOpt(0);
        arrowOpt.palette = opt->palette;
        arrowOpt.state = arrowState;
        arrowOpt.rect = QRect(pos, QSize(a, a));
        proxy->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOpt, painter, widget);
    }
    return true;
}

// Works on a copy of the option, so the palette changes below do not reach the caller, and
// restores the painter's font, pen and brush on every return path.
bool CommonStylePrivate::drawRibbonButtonLabel(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *src = toolButtonOption(option);
    if (src == nullptr)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    QStyleOptionToolButton opt = *src;
    FontSaver fontSaver(painter);
    PenBrushSaver saver(painter);
    painter->setFont(opt.font);
    QString text = opt.text;
    const bool enabled = opt.state & QStyle::State_Enabled;
    QPalette::ColorRole role;
    if (selfOrAncestorCastsTo(widget, VLN_CLASS("RibbonTabBar"))) {
        if (proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), option, widget) != 0)
            text = text.toUpper();
        if (isVorlinStyle()) {
            const QString cls = QStringLiteral("RibbonTabBar");
            const QString sub = QStringLiteral("RibbonButton");
            // The colour is chosen by enabled state first and then stored for all palette groups,
            // so the lookup gives the same result whichever group the later drawing uses.
            opt.palette.setBrush(QPalette::All, QPalette::ButtonText,
                    brushSubControl(cls, sub, enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
            opt.palette.setBrush(QPalette::All, QPalette::HighlightedText,
                    brushSubControl(cls, sub, QPalette::Active, QPalette::HighlightedText));
        }
        role = QPalette::ButtonText;
    } else {
        // Outside the tab bar, a hovered or pressed label switches to the Text role, but only
        // while the button is enabled.
        role = (enabled && (opt.state & (QStyle::State_MouseOver | QStyle::State_Sunken))) ? QPalette::Text
                                                                                           : QPalette::ButtonText;
    }

    const bool arrow = opt.features & QStyleOptionToolButton::Arrow;
    const bool menu = hasMenu(&opt);
    const int mi = proxy->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, widget);
    const QRect &r = opt.rect;
    const int mnemonic = mnemonicFlags(proxy, option, widget);

    // A button that has neither icon nor arrow falls back to its caption, even in icon-only style,
    // rather than staying blank. An icon-only button with no caption either goes on to the icon
    // branch.
    if (opt.toolButtonStyle == Qt::ToolButtonTextOnly || (!arrow && opt.icon.isNull() && !text.isEmpty())) {
        QRect textRect = r;
        if (menu)
            textRect.setRight(textRect.right() - mi);
        proxy->drawItemText(
                painter, textRect, Qt::AlignHCenter | Qt::AlignVCenter | mnemonic, opt.palette, enabled, text, role);
        return true;
    }
    if (opt.toolButtonStyle == Qt::ToolButtonIconOnly) {
        if (arrow) {
            drawToolButtonArrow(q, &opt, r, painter, widget);
            return true;
        }
        QRect iconRect = r;
        if (menu) {
            // The icon is centred in what the menu part leaves over. Large buttons lose the strip
            // at the bottom and small ones the strip at the side, following the same split as
            // ribbonSubControlRect.
            if (isLargeIconOnly(proxy, &opt, widget)) {
                const QRect m = proxy->subControlRect(
                        QStyle::ComplexControl(CommonStyle::CC_RibbonButton), &opt, QStyle::SC_ToolButtonMenu, widget);
                iconRect.setBottom(iconRect.bottom() - m.height());
            } else {
                iconRect.setRight(iconRect.right() - mi);
            }
        }
        VORLIN_PREPEND_NAMESPACE(drawToolButtonIcon)(painter, &opt, iconRect, opt.palette, role);
        return true;
    }

    painter->setFont(opt.font);
    const QRect m = proxy->subControlRect(
            QStyle::ComplexControl(CommonStyle::CC_RibbonButton), &opt, QStyle::SC_ToolButtonMenu, widget);
    int flags = mnemonic;
    QRect iconRect;
    QRect textRect;
    if (opt.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
        iconRect = r.adjusted(0, 0, 0, -m.height());
        // The caption takes the two-line strip that ribbonSubControlRect reserves at the bottom.
        // It is aligned to the top of that strip, so a one-line caption leaves the second line to
        // the arrow.
        textRect = QRect(QPoint(r.left(), r.bottom() - m.height()), QPoint(r.right(), r.bottom()));
        textRect = QStyle::visualRect(opt.direction, r, textRect).adjusted(1, 0, -1, 0);
        flags |= Qt::AlignHCenter | Qt::AlignTop;
        if (widget != nullptr && widget->property("wordWrap").toBool())
            flags |= Qt::TextWordWrap;
    } else {
        // The icon gets a square as high as the button, or wider if the icon itself is. In a 100
        // by 24 button with a 16 pixel icon, the icon is centred in columns 0 to 23 and the text
        // starts at 24. Both rectangles are mirrored afterwards for right-to-left layouts.
        const int box = qMax(r.height(), opt.iconSize.width());
        iconRect = QRect(r.left(), r.top(), box, r.height());
        textRect = QRect(QPoint(r.left() + box, r.top()), r.bottomRight());
        iconRect = QStyle::visualRect(opt.direction, r, iconRect);
        textRect = QStyle::visualRect(opt.direction, r, textRect);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    }
    if (arrow)
        drawToolButtonArrow(q, &opt, iconRect, painter, widget);
    else
        VORLIN_PREPEND_NAMESPACE(drawToolButtonIcon)(painter, &opt, iconRect, opt.palette, role);
    proxy->drawItemText(painter, textRect, flags, opt.palette, enabled, text, role);
    return true;
}

// Paints only the background. Undivided buttons get one highlight or an ordinary push button
// panel; split ones are built up in layers, where later fills cover earlier ones.
bool CommonStylePrivate::drawRibbonPanelButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *opt = toolButtonOption(option);
    if (opt == nullptr)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool pressed = opt->state & QStyle::State_Sunken;
    const bool on = opt->state & QStyle::State_On;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    const QPalette &pal = opt->palette;

    if (!isSplit(opt)) {
        const bool inStatusBar = widget != nullptr && qobject_cast<const QStatusBar *>(widget->parentWidget());
        // A button that is not auto-raised looks like a normal push button, except in a status
        // bar, where it stays flat. This test precedes the enabled check, so a disabled one still
        // gets its panel.
        if (!(opt->state & QStyle::State_AutoRaise) && !inStatusBar) {
            QStyleOptionButton button;
            // The base assignment copies type and version from the tool button option as well.
            // Both must be set back afterwards, or qstyleoption_cast to a button option would
            // reject it.
            button.QStyleOption::operator=(*opt);
            button.version = QStyleOptionButton::Version;
            button.type = QStyleOption::SO_Button;
            button.state = opt->state;
            button.rect = opt->rect;
            proxy->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, painter, widget);
            return true;
        }
        if (!enabled)
            return true;
        const bool menuPressed = pressed && (opt->activeSubControls & QStyle::SC_ToolButtonMenu);
        // A checked button looks pressed while at rest, but takes the lighter hover look under the
        // mouse so that it still reacts.
        if (pressed || menuPressed || (on && !hovered))
            drawHighlightRect(this, painter, opt->rect, pal, true, widget);
        else if (hovered)
            drawHighlightRect(this, painter, opt->rect, pal, false, widget);
        return true;
    }

    if (!enabled)
        return true;
    const QStyle::ComplexControl cc = QStyle::ComplexControl(CommonStyle::CC_RibbonButton);
    const QRect buttonRect = proxy->subControlRect(cc, opt, QStyle::SC_ToolButton, widget);
    const QRect menuRect = proxy->subControlRect(cc, opt, QStyle::SC_ToolButtonMenu, widget);
    const bool buttonActive = hovered && (opt->activeSubControls & QStyle::SC_ToolButton);
    const bool menuActive = hovered && (opt->activeSubControls & QStyle::SC_ToolButtonMenu);

    // Hovering either half outlines the whole button, which shows that the halves belong together;
    // only the active half is filled as well.
    if (hovered)
        drawHighlightOutline(this, painter, opt->rect, pal, true, widget);
    if (on)
        drawHighlightRect(this, painter, buttonRect, pal, true, widget);
    else if (buttonActive)
        drawHighlightRect(this, painter, buttonRect, pal, pressed, widget);
    // A checked button fills its menu half too, but with the pressed look only during an actual
    // press, so at rest the two halves differ.
    if (menuActive || on)
        drawHighlightRect(this, painter, menuRect, pal, pressed, widget);
    // Comes last on purpose: while the menu part is pressed, one fill over the full rectangle
    // replaces the separate halves.
    if (pressed && (opt->activeSubControls & QStyle::SC_ToolButtonMenu))
        drawHighlightRect(this, painter, opt->rect, pal, true, widget);
    return true;
}

// Handles two cases, a RibbonGroup's button under the mouse and title bar buttons, and returns
// false without painting for anything else.
bool CommonStylePrivate::drawPanelButtonTool(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    if (castsTo(widget, VLN_CLASS("RibbonGroup"))) {
        if (!(option->state & QStyle::State_MouseOver))
            return false;
        // The fill is inset by one pixel on each side, leaving the outermost ring to the outline
        // drawn next.
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.brush(QPalette::Window));
        PenBrushSaver saver(painter);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(buttonHighlightColor(option->palette, true, true, widget));
        vln_drawRect(painter, option->rect);
        return true;
    }
    if (option->type == QStyleOption::SO_TitleBar && option->version >= 1) {
        // Pressed is tested before hovered, because a pressed button is normally under the mouse
        // as well.
        if (option->state & QStyle::State_Sunken)
            painter->fillRect(option->rect, buttonHighlightColor(option->palette, true, false, widget));
        else if (option->state & QStyle::State_MouseOver)
            painter->fillRect(option->rect, option->palette.color(QPalette::Active, QPalette::Highlight));
        else
            painter->fillRect(option->rect, Qt::transparent);
        return true;
    }
    return false;
}

bool CommonStylePrivate::drawPanelButtonCommand(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // The cast gives null for a null widget, and the short circuit then keeps widget->parent()
    // from being evaluated; the order of the two tests matters.
    if (qobject_cast<const QMdiArea *>(widget) == nullptr || !holdsRibbonBar(widget->parent()))
        return false;
    if (option == nullptr || option->type != QStyleOption::SO_Button || option->version < 1)
        return false;
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool pressed = option->state & QStyle::State_Sunken;
    const bool hovered = option->state & QStyle::State_MouseOver;
    const bool on = option->state & QStyle::State_On;
    // The first matching state wins: pressed, then hovered, then checked, so a checked button
    // under the mouse shows the hover look. A disabled button reacts to checked or pressed only
    // and ignores the mouse. An idle one paints nothing but still returns true.
    if (enabled) {
        if (pressed)
            drawHighlightRect(this, painter, option->rect, option->palette, true, widget);
        else if (hovered)
            drawHighlightRect(this, painter, option->rect, option->palette, false, widget);
        else if (on)
            drawHighlightRect(this, painter, option->rect, option->palette, true, widget);
    } else if (on || pressed) {
        drawHighlightRect(this, painter, option->rect, option->palette, true, widget);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonSliderButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    // The stroke covers d pixels, as both ends of drawLine are included. With d at 7 the length is
    // 6 and the offset -3, so the line runs from 3 pixels before the centre to 3 after it.
    const int d = s(7, widget);
    const int length = d - 1;
    const int offset = -(d / 2);
    const QRect &r = option->rect;
    const QPoint c((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
    QColor color = option->palette.color(QPalette::ButtonText);
    if ((option->state & QStyle::State_Enabled) && (option->state & QStyle::State_MouseOver))
        color = color.darker(120);
    const QPen saved = painter->pen();
    painter->setPen(color);
    painter->drawLine(c.x() + offset, c.y(), c.x() + offset + length, c.y());
    // The layout direction selects the glyph here: left to right adds the vertical stroke and
    // gives a plus, right to left leaves a minus.
    if (option->direction != Qt::RightToLeft)
        painter->drawLine(c.x(), c.y() + offset, c.x(), c.y() + offset + length);
    painter->setPen(saved);
    return true;
}

bool CommonStylePrivate::drawRibbonFrameGallery(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_Frame || option->version < 1)
        return false;
    const QStyleOptionFrame *opt = static_cast<const QStyleOptionFrame *>(option);
    // A gallery inside a menu gets a plain fill based on the menu's own palette, with neither the
    // flat shading nor the border.
    if (widget != nullptr && qobject_cast<const QMenu *>(widget->parentWidget()) != nullptr) {
        painter->fillRect(opt->rect, darkBackgroundLight(widget->parentWidget()->palette()).lighter(150));
        return true;
    }
    if (opt->features & QStyleOptionFrame::Flat) {
        const bool hot = (opt->state & QStyle::State_MouseOver) && (opt->state & QStyle::State_Enabled);
        const QRgb base = opt->palette.color(QPalette::Base).rgb();
        // The base colour is darkened less under the mouse than at rest, so a hovered gallery
        // looks brighter.
        painter->fillRect(opt->rect, QColor(StyleHelper::colorMakeDarker(base, hot ? 0.01 : 0.03)));
    }
    // The line width only switches the border on or off; its value does not set the thickness.
    if (opt->lineWidth > 0) {
        PenBrushSaver saver(painter);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(opt->palette.color(QPalette::Midlight).darker(105));
        vln_drawRect(painter, opt->rect);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonGalleryButton(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *opt = toolButtonOption(option);
    if (opt == nullptr || widget == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    int sp;
    // Dynamic properties on the widget tell which gallery button this is. The first one that is
    // true wins, and a widget with none of them is left unpainted.
    if (widget->property("PopupButtonGallery").toBool())
        sp = CommonStyle::SP_RibbonButtonPopupMenu;
    else if (widget->property("ScrollUpButtonGallery").toBool())
        sp = CommonStyle::SP_RibbonShadedArrowUp;
    else if (widget->property("ScrollDownButtonGallery").toBool())
        sp = CommonStyle::SP_RibbonShadedArrowDown;
    else
        return false;
    const QIcon icon = q->proxy()->standardIcon(QStyle::StandardPixmap(sp), opt, widget);
    if (icon.isNull())
        return false; // no glyph: nothing of the button is drawn

    PenBrushSaver saver(painter);
    painter->fillRect(opt->rect, opt->palette.color(QPalette::Base));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(opt->palette.color(QPalette::Midlight).darker(105));
    vln_drawRect(painter, opt->rect);
    // Has to follow the base fill, which would otherwise cover the highlight, and precede the
    // icon, so that the glyph stays on top.
    drawHighlightButton(opt, painter, widget);

    painter->setPen(opt->palette.color(QPalette::Text));
    // The glyph is a centred square with a scaled gap of 2 on each side: a 15 by 20 button gives
    // 15 - 4 = 11. In a button too small for that, only the frame and highlight appear.
    const int side = qMin(opt->rect.width(), opt->rect.height()) - 2 * s(2, widget);
    if (side > 0) {
        const QRect iconRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), opt->rect);
        icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    return true;
}

// Ordinary items go to drawGalleryItem; a separator is drawn here as a caption row with a line
// beneath it.
bool CommonStylePrivate::drawRibbonGalleryItem(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->version < RibbonGalleryItemStyleOption::Version)
        return true;
    VORLIN_Q(const CommonStyle);
    const RibbonGalleryItemStyleOption *opt = static_cast<const RibbonGalleryItemStyleOption *>(option);
    if (!opt->separator) {
        drawGalleryItem(opt, painter, widget);
        return true;
    }
    const QRect &r = opt->rect;
    painter->fillRect(r, opt->palette.color(QPalette::Base));
    // The line lies on the last row but one: in a separator 20 high that is row 18, with row 19
    // left in the base colour.
    painter->fillRect(QRect(QPoint(r.left(), r.bottom() - 1), QPoint(r.right(), r.bottom() - 1)),
            opt->palette.color(QPalette::Midlight).darker(105));
    QPalette pal = opt->palette;
    // drawItemText takes its colour from a palette role, so the caption colour is placed under
    // WindowText in a copy of the palette.
    pal.setColor(QPalette::All, QPalette::WindowText, textGalleryItem(opt->palette));
    QRect textRect = r;
    textRect.setLeft(textRect.left() + 10);
    FontSaver fontSaver(painter);
    QFont font = painter->font();
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    q->proxy()->drawItemText(
            painter, textRect, Qt::AlignVCenter | Qt::TextSingleLine, pal, true, opt->caption, QPalette::WindowText);
    return true;
}

bool CommonStylePrivate::drawGalleryItem(
        const RibbonGalleryItemStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    const QStyle::State st = option->state;
    // Disabled items never get a highlight. A checked or hovered item gets the lighter look, and
    // only a press gives the pressed one.
    if ((st & QStyle::State_Enabled) && (st & (QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On)))
        drawHighlightRect(this, painter, option->rect, option->palette, st & QStyle::State_Sunken, widget);
    if (!option->icon.isNull()) {
        // The margins apply to the icon alone; the highlight above fills the whole item.
        const QRect iconRect = option->rect.marginsRemoved(option->margins);
        option->icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    return true;
}

bool CommonStylePrivate::drawRibbonKeyTip(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != TextStyleOption::Type || option->version < 1)
        return true;
    VORLIN_Q(const CommonStyle);
    const TextStyleOption *opt = static_cast<const TextStyleOption *>(option);
    const QRect &r = opt->rect;
    PenBrushSaver saver(painter);
    // The gradient runs straight down, as both points share the same x, and is tied to this tip's
    // top and bottom, so each tip shows the full colour range whatever its height.
    QLinearGradient g(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    g.setColorAt(0, opt->palette.color(QPalette::Base));
    g.setColorAt(1, opt->palette.color(QPalette::Midlight));
    painter->fillRect(r, g);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(opt->palette.color(QPalette::Dark));
    vln_drawRect(painter, r);
    q->proxy()->drawItemText(painter, r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap,
            opt->palette, opt->state & QStyle::State_Enabled, opt->text, QPalette::ToolTipText);
    return true;
}

bool CommonStylePrivate::drawOfficePopupSizeGrip(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != QStyleOption::SO_SizeGrip || option->version < 1)
        return true;
    const QRect &r = option->rect;
    painter->fillRect(r, option->palette.brush(QPalette::Button));
    const QColor dot = option->palette.color(QPalette::Midlight);
    // Places the corner dot so that two pixels stay free at the right and bottom: in a 16 by 16
    // grip it starts at 12 and covers 12 and 13. These distances are plain pixels and are not
    // scaled.
    const int x0 = r.right() - 3;
    const int y0 = r.bottom() - 3;
    for (int i = 0; i <= 2; ++i) {
        // The bound on i + j leaves columns of three, two and one dots from right to left, six in
        // all, forming a triangle in the bottom right corner. Dots are 4 pixels apart, so with a
        // start of 12 the columns begin at 12, 8 and 4.
        for (int j = 0; i + j <= 2; ++j)
            painter->fillRect(x0 - 4 * i, y0 - 4 * j, 2, 2, dot);
    }
    return true;
}

VORLIN_END_NAMESPACE
