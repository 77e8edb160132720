// Ribbon, backstage, title bar, window frame and dock title drawing of the Office 2013 look.
#include "office/Office2013Style_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

// Paints the ribbon, backstage, title bar, window frame and dock title through methods that each
// take a style option, a painter and an optional widget. Each method first checks the type or
// version of its option, because the wider option structs are reached by static_cast. It then
// picks colours from the option's palette, the contextual colour or m_accentColor, and reports
// through its bool result. Text, sub-control rectangles and hints are asked of the style's proxy,
// so a wrapping style can still override them. The tab fill and the tab caption share
// selectedRibbonTabFill, which keeps the caption readable on what was really painted.
VORLIN_BEGIN_NAMESPACE

namespace {
// Stands in for a checked cast: the static_cast is valid only for a tab option whose version is
// above 200. Everything else, null included, gives nullptr, so callers must test the result before
// reading contextColor or lastTabRect.
const RibbonOptionHeaderStyleOption *ribbonTabOption(const QStyleOption *opt)
{
    if (opt == nullptr || opt->type != QStyleOption::SO_Tab || opt->version <= 200)
        return nullptr;
    return static_cast<const RibbonOptionHeaderStyleOption *>(opt);
}

// Writes the colour to all three groups, so text drawn with this palette gets it whichever group
// is current. Setting one group alone would lose the chosen colour in an inactive window or on a
// disabled item.
void setRoleInAllGroups(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(g, role, color);
}
} // namespace

// -- ribbon bar and groups ------------------------------------------------------------------------------

bool Office2013StylePrivate::drawRibbonBarArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The version must be above 100 before the option may be read as a RibbonStyleOption; a plain
    // option is refused unpainted.
    if (opt == nullptr || opt->type != QStyleOption::SO_Default || opt->version <= 100)
        return false;
    // The incoming option is const, so the palette change below is made on a local copy, which the
    // base class then paints from.
    RibbonStyleOption copy = *static_cast<const RibbonStyleOption *>(opt);
    // With the backstage open, the window colour turns white for the active and inactive groups;
    // the disabled group keeps its own.
    if (copy.backstageVisible) {
        copy.palette.setColor(QPalette::Active, QPalette::Window, Qt::white);
        copy.palette.setColor(QPalette::Inactive, QPalette::Window, Qt::white);
    }
    return OfficeStylePrivate::drawRibbonBarArea(&copy, p, w);
}

bool Office2013StylePrivate::drawRibbonFrameGroup(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    // Draws just the separator at the group's right edge. QRect::right() is left + width - 1, so a
    // group at 0,0 of 100 by 80 gets a line at x = 98 from y = 0 to y = 73, stopping short of the
    // bottom.
    if (opt == nullptr)
        return false;
    PainterPenRestorer restorer(p);
    p->setPen(opt->palette.color(QPalette::Midlight));
    const QRect &r = opt->rect;
    p->drawLine(QPoint(r.right() - 1, r.top()), QPoint(r.right() - 1, r.bottom() - 6));
    return true;
}

// Three layers decide the look: a gallery inside a menu takes the menu's base brush and nothing
// else, a flat frame gets a window-coloured fill, and a positive lineWidth adds the outline. The
// last two are independent and may both apply.
bool Office2013StylePrivate::drawRibbonFrameGallery(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionFrame *opt = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (opt == nullptr)
        return false;
    if (w != nullptr) {
        // The parent is tested rather than the widget itself, and qobject_cast accepts a null
        // parent. The early return also keeps the outline off galleries shown in menus.
        if (const QMenu *menu = qobject_cast<const QMenu *>(w->parentWidget())) {
            p->fillRect(opt->rect, menu->palette().brush(QPalette::Base));
            return true;
        }
    }
    if (opt->features & QStyleOptionFrame::Flat) {
        QColor fill = opt->palette.color(QPalette::Window);
        // Both state bits are needed, so a disabled gallery does not light up under the mouse.
        if ((opt->state & QStyle::State_Enabled) && (opt->state & QStyle::State_MouseOver))
            fill = fill.lighter(110);
        p->fillRect(opt->rect, fill);
    }
    if (opt->lineWidth > 0) {
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(opt->palette.color(QPalette::Midlight));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, opt->rect);
    }
    return true;
}

// -- ribbon tabs ----------------------------------------------------------------------------------------

bool Office2013StylePrivate::drawRibbonTab(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    // An option of another type returns true with nothing painted, whereas drawRibbonTabShapeLabel
    // returns false for the same case.
    const RibbonOptionHeaderStyleOption *opt = ribbonTabOption(option);
    if (opt == nullptr)
        return true;
    const QRect &r = opt->rect;
    const QColor ctx = opt->contextColor;
    // The fill comes first so that the outline lies on top of it. The outline takes the contextual
    // colour if there is one, otherwise Midlight.
    if (opt->state & QStyle::State_Selected) {
        p->fillRect(r, selectedRibbonTabFill(opt, ctx));
        PainterPenRestorer restorer(p);
        p->setPen(thinPen(ctx.isValid() ? ctx : opt->palette.color(QPalette::Midlight)));
        // The path is left open at the bottom, so no line separates the selected tab from what
        // lies below. QRectF has no off-by-one right edge: a tab at 10,0 of 60 by 24 runs from
        // 10,23 up to 10,0, across to 70,0 and down to 70,23.
        const QRectF rf(r);
        QPainterPath path;
        path.moveTo(rf.left(), rf.top() + rf.height() - 1);
        path.lineTo(rf.left(), rf.top());
        path.lineTo(rf.left() + rf.width(), rf.top());
        path.lineTo(rf.left() + rf.width(), rf.top() + rf.height() - 1);
        p->drawPath(path);
    }
    // This separator is drawn one pixel outside the tab's rectangle, at right() + 1, and so does
    // not cover the tab's own last column.
    if (opt->state & QStyle::State_Small) {
        PainterPenRestorer restorer(p);
        p->setPen(opt->palette.color(QPalette::Midlight));
        p->drawLine(QPoint(r.right() + 1, r.top()), QPoint(r.right() + 1, r.bottom() + 1));
    }
    // Only unselected contextual tabs get the tint, since a selected one has already been filled
    // above and would be painted over here.
    if (ctx.isValid() && !(opt->state & QStyle::State_Selected)) {
        // Uniting with lastTabRect lets one fill span a run of tabs. With r at 100,0 and
        // lastTabRect at 150,0, both 50 by 24, the area is 100 wide; lowering its bottom from 23
        // to 22 leaves the last pixel row untouched.
        QRect area = r.united(opt->lastTabRect);
        area.setBottom(area.bottom() - 1);
        p->fillRect(area, contextTabColor(ctx));
    }
    return true;
}

// Chooses the caption colour by state, corrects it against the tab's fill where that is known, and
// hands the text to the proxy. It paints no background, so drawRibbonTab has to run first.
bool Office2013StylePrivate::drawRibbonTabShapeLabel(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const RibbonOptionHeaderStyleOption *opt = ribbonTabOption(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    // TextShowMnemonic makes Qt treat the ampersand as a shortcut marker; adding TextHideMnemonic
    // still swallows the ampersand but leaves out the underline when the style hint asks for none.
    int flags = opt->textAlignment | Qt::TextShowMnemonic;
    if (!proxy->styleHint(QStyle::SH_UnderlineShortcut, opt, w))
        flags |= Qt::TextHideMnemonic;
    const QColor ctx = opt->contextColor;
    QColor text = opt->palette.color(QPalette::WindowText);
    if (opt->state & QStyle::State_Selected) {
        text = ctx.isValid() ? QColor::fromRgb(StyleHelper::colorMakeDarker(ctx.rgb(), 0.4)) : ribbonTabTextColor(opt);
        // This comes after the contextual choice on purpose: on an accented tab the window colour
        // wins even when a contextual colour is set, matching the fill from selectedRibbonTabFill.
        if (m_activeTabAccented)
            text = opt->palette.color(QPalette::Window);
    } else if (opt->state & QStyle::State_MouseOver) {
        text = ribbonTabTextColor(opt);
    }
    // The background is valid only for a selected tab, so the readability correction is skipped
    // for plain and hovered tabs, which keep the colour picked above.
    const QColor background = ribbonTabBackground(opt);
    if (background.isValid())
        text = vln_readableOn(text, background, 3.0);
    QPalette palette = opt->palette;
    setRoleInAllGroups(palette, QPalette::WindowText, text);
    proxy->drawItemText(
            p, opt->rect, flags, palette, opt->state & QStyle::State_Enabled, opt->text, QPalette::WindowText);
    return true;
}

// Used both to paint the tab and, through ribbonTabBackground, to judge its caption's contrast. A
// change to the fill belongs here, or the two would drift apart. Without the accent flag the
// context colour is ignored and opt must not be null.
QColor Office2013StylePrivate::selectedRibbonTabFill(const QStyleOption *opt, const QColor &context) const
{
    // An accented active tab is filled with the accent (or its context colour), on which its caption
    // in the window colour reads; on the plain tab colour that caption would vanish.
    if (m_activeTabAccented)
        return context.isValid() ? context : m_accentColor;
    return opt->palette.color(QPalette::Button);
}

// An invalid QColor means that no fill is known. The null test on tab also protects the read of
// opt->state, because ribbonTabOption returns nullptr for a null option.
QColor Office2013StylePrivate::ribbonTabBackground(const QStyleOption *opt) const
{
    const RibbonOptionHeaderStyleOption *tab = ribbonTabOption(opt);
    if (tab != nullptr && (opt->state & QStyle::State_Selected))
        return selectedRibbonTabFill(opt, tab->contextColor);
    return QColor();
}

// Draws the heading over a set of contextual tabs: a tinted area, a strip in the full context
// colour along the top, and a centred caption. Options of another type are left to the base class.
bool Office2013StylePrivate::drawRibbonContextualTab(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (option == nullptr || option->type != RibbonContextualTabOption::Type || option->version < 1)
        return OfficeStylePrivate::drawRibbonContextualTab(option, p, w);
    VORLIN_Q(const Office2013Style);
    const RibbonContextualTabOption *opt = static_cast<const RibbonContextualTabOption *>(option);
    const QRect &r = opt->rect;
    const QColor ctx = opt->color;
    p->fillRect(r, contextTabColor(ctx));
    // Font and pen both change below, so the painter state is saved here and every path from this
    // point must reach the restore.
    p->save();
    p->setFont(opt->font);
    // A QRect built from two points includes both, so top to top + 4 is a strip five pixels high.
    // It must follow the tint, which would otherwise cover it.
    p->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + 4)), ctx);
    QString text = opt->text;
    if (q->proxy()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), nullptr, w))
        text = text.toUpper();
    p->setPen(QColor::fromRgb(StyleHelper::colorMakeDarker(ctx.rgb(), 0.3)));
    // Eliding has to come after the upper-casing, since capitals are usually wider, and after
    // setFont, since fontMetrics() measures the painter's current font.
    text = p->fontMetrics().elidedText(text, Qt::ElideRight, r.width());
    p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
    p->restore();
    return true;
}

// -- gallery items and the application button -----------------------------------------------------------

bool Office2013StylePrivate::drawRibbonGalleryItem(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    // A null or plain option returns true without painting; only a version above 100 may be read
    // as a gallery item.
    if (option == nullptr || option->version <= 100)
        return true;
    const RibbonGalleryItemStyleOption *opt = static_cast<const RibbonGalleryItemStyleOption *>(option);
    // Ordinary items go to drawGalleryItem. Everything below applies to separators, which act as
    // caption rows between groups of items.
    if (!opt->separator)
        return drawGalleryItem(opt, p, w);
    VORLIN_Q(const Office2013Style);
    const QRect &r = opt->rect;
    p->fillRect(r, opt->palette.color(QPalette::Mid));
    // Both points share the same y, which gives a line one pixel high just above the last row: for
    // a row from y = 0 of height 24, bottom() is 23 and the line sits at 22.
    p->fillRect(QRect(QPoint(r.left(), r.bottom() - 1), QPoint(r.right(), r.bottom() - 1)),
            outlineMidlight(opt->palette));
    QPalette palette = opt->palette;
    setRoleInAllGroups(palette, QPalette::WindowText, textGalleryItem(opt->palette));
    // The bold font is derived from the painter's own, so family and size carry over. Only the
    // font changes here, so it is put back by hand instead of through save and restore.
    const QFont previous = p->font();
    QFont bold = previous;
    bold.setWeight(QFont::Weight(700));
    p->setFont(bold);
    q->proxy()->drawItemText(p, r.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, palette, true,
            opt->caption, QPalette::WindowText);
    p->setFont(previous);
    return true;
}

// Fills the button in one colour and, unless it is icon-only, centres its caption on it. No icon
// is drawn here. An unsuitable option returns true with nothing painted.
bool Office2013StylePrivate::drawRibbonSystemButton(const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    if (option == nullptr || option->type != QStyleOption::SO_ToolButton || option->version <= 100)
        return true;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    const RibbonSystemButtonStyleOption *opt = static_cast<const RibbonSystemButtonStyleOption *>(option);
    const QColor fill = systemButtonColor(opt);
    p->fillRect(opt->rect, fill);
    if (opt->toolButtonStyle != Qt::ToolButtonIconOnly) {
        QString text = opt->text;
        if (proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), nullptr, w))
            text = text.toUpper();
        QPalette palette = opt->palette;
        // The caption colour follows from the fill just painted and not from the palette, so it
        // stays legible whatever systemButtonColor returns.
        setRoleInAllGroups(palette, QPalette::ButtonText, isDarkColor(fill) ? Qt::white : Qt::black);
        int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (!proxy->styleHint(QStyle::SH_UnderlineShortcut, opt, w))
            flags |= Qt::TextHideMnemonic;
        proxy->drawItemText(
                p, opt->rect, flags, palette, opt->state & QStyle::State_Enabled, text, QPalette::ButtonText);
    }
    return true;
}

// -- small ribbon elements ------------------------------------------------------------------------------

bool Office2013StylePrivate::drawRibbonSliderButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt == nullptr)
        return false;
    // Strokes are centred by hand on a scaled length. With e = 7, f is -3, so around a centre of x
    // = 50 the horizontal stroke runs from 47 to 50 - 3 + 7 - 1 = 53, three pixels to each side.
    const int e = dpiScaled(7, w);
    const QPoint c = opt->rect.center();
    const int f = -(e / 2);
    QColor color = opt->palette.color(QPalette::ButtonText);
    if ((opt->state & QStyle::State_Enabled) && (opt->state & QStyle::State_MouseOver))
        color = color.darker(120);
    QPainterPath path;
    path.moveTo(c.x() + f, c.y());
    path.lineTo(c.x() + f + e - 1, c.y());
    // The vertical stroke turns the minus into a plus. In this option the layout direction tells
    // the two buttons apart: right-to-left yields the minus.
    if (opt->direction != Qt::RightToLeft) {
        path.moveTo(c.x(), c.y() + f);
        path.lineTo(c.x(), c.y() + f + e - 1);
    }
    PainterPenRestorer restorer(p);
    p->setPen(color);
    p->drawPath(path);
    return true;
}

// Draws a small gradient plate with centred text in the ToolTipText role. The type check guards
// the static_cast, and an option of another type returns true unpainted.
bool Office2013StylePrivate::drawRibbonKeyTip(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (option == nullptr || option->type != TextStyleOption::Type)
        return true;
    VORLIN_Q(const Office2013Style);
    const TextStyleOption *opt = static_cast<const TextStyleOption *>(option);
    StyleHelper::drawGradientFill(
            *p, opt->rect, opt->palette.color(QPalette::Light), opt->palette.color(QPalette::Midlight), true);
    q->proxy()->drawItemText(p, opt->rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextWordWrap, opt->palette,
            opt->state & QStyle::State_Enabled, opt->text, QPalette::ToolTipText);
    Q_UNUSED(w);
    return true;
}

// -- backstage ------------------------------------------------------------------------------------------

bool Office2013StylePrivate::drawRibbonBackstageFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    // Versions below 101 are refused because menuWidth is read through a static_cast further down.
    if (opt == nullptr || opt->version < 101)
        return false;
    VORLIN_Q(const Office2013Style);
    const int hideTabs = q->proxy()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs));
    const QRect &r = opt->rect;
    p->fillRect(r, opt->palette.brush(QPalette::Window));
    const QColor frame = backstageFrameColor(opt->palette);
    int top = 0;
    // When the tabs stay visible, a gradient from the frame colour replaces the plain fill, and
    // the menu strip starts two pixels lower so that the gradient's top edge remains visible
    // beside it.
    if (hideTabs == 0) {
        StyleHelper::drawGradientFill(*p, r, frame, opt->palette.color(QPalette::Window), false);
        top = 2;
    }
    // -1 marks an option that carries no menu width. The type is tested before the cast, and the
    // strip below is then skipped.
    const int menuWidth = opt->type == QStyleOption::SO_Default
            ? static_cast<const RibbonBackstageStyleOption *>(opt)->menuWidth
            : -1;
    // The corner points are inclusive, so a menuWidth of 130 covers columns 0 to 130. The strip
    // starts from the painter's origin, not from r's corner.
    if (menuWidth >= 0)
        p->fillRect(QRect(QPoint(0, top), QPoint(menuWidth, r.bottom() + 1)), frame);
    return true;
}

// Renders the icon to an image first, so that hovering can recolour it without touching the icon
// itself. A missing icon counts as handled and paints nothing.
bool Office2013StylePrivate::drawRibbonBackstageCloseButton(
        const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    const QStyleOptionToolButton *opt = qstyleoption_cast<const QStyleOptionToolButton *>(option);
    if (opt == nullptr)
        return false;
    if (opt->icon.isNull())
        return true;
    const QIcon::Mode mode = (opt->state & QStyle::State_Enabled) ? QIcon::Active : QIcon::Disabled;
    // The premultiplied format has an alpha channel and is one QPainter can draw on directly,
    // which the tint below depends on.
    QImage image = opt->icon.pixmap(opt->iconSize, mode, QIcon::On)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (opt->state & QStyle::State_MouseOver) {
        // tint through the icon's own shape, so that its transparent parts stay transparent
        QPainter tint(&image);
        // SourceIn scales the accent by the alpha already in the image: a pixel with alpha 0 stays
        // empty, and one at half alpha ends up as a half-transparent accent, which keeps smooth
        // edges.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), m_accentColor);
    }
    // The tint painter has gone out of scope by now, which ends painting on the image before it is
    // used as a source.
    p->drawImage(QPoint(0, 0), image);
    return true;
}

// -- title bar ------------------------------------------------------------------------------------------

namespace {
// One row of the caption button table: the sub-control to test and place, the name under which its
// colours are looked up, and the standard pixmap that supplies its glyph.
struct CaptionButton
{
    QStyle::SubControl sc;
    const char *name;
    QStyle::StandardPixmap pixmap;
};
} // namespace

// Paints from back to front: bar, caption, the four table-driven buttons, then shade, help,
// unshade and system menu. A button appears only if its bit is in subControls and the window flags
// and state allow it. Rectangles come from the proxy's subControlRect, so painting follows the
// same layout the style reports.
bool Office2013StylePrivate::drawTitleBar(const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionTitleBar *opt = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    const bool active = opt->state & QStyle::State_Active;
    const bool backstageVisible = backstageVisibleOf(w);

    const QColor frame = titleBarFrameColor(opt->palette, active, true);
    QColor background = titleBarBackgroundColor(opt->palette, backstageVisible);
    // An invalid colour means that none is configured for the bar. The widget's palette is
    // preferred over the option's. The background must be settled here, because the caption colour
    // is later compared with it.
    if (!background.isValid())
        background = w ? w->palette().color(QPalette::Window) : opt->palette.color(QPalette::Window);
    drawfillTitleBar(opt, p, w, frame, background);
    // The engine fills only the suite's own title bar options; a plain one (an MDI child's) would otherwise show
    // whatever lies behind it, and an inactive caption could vanish into it.
    if (opt->version <= 100)
        p->fillRect(opt->rect, background);

    if (opt->subControls & QStyle::SC_TitleBarLabel) {
        const QRect label = proxy->subControlRect(QStyle::CC_TitleBar, opt, QStyle::SC_TitleBarLabel, w);
        PainterPenRestorer restorer(p);
        // An active bar uses the palette's current group, an inactive one always the disabled
        // group, which gives the dimmed caption.
        QColor text = opt->palette.color(active ? opt->palette.currentColorGroup() : QPalette::Disabled, QPalette::Text);
        // a caption in the bar's own lightness (dark text on an accent-coloured bar) would be lost
        if (isDarkColor(text) == isDarkColor(background))
            text = isDarkColor(background) ? QColor(Qt::white) : QColor(Qt::black);
        p->setPen(text);
        p->drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt->text);
    }

    const Qt::WindowFlags flags = opt->titleBarFlags;
    const bool minimized = opt->titleBarState & Qt::WindowMinimized;
    const bool maximized = opt->titleBarState & Qt::WindowMaximized;
    // The colour lookups use this fixed class name whatever widget is being painted, so all title
    // bars drawn here share one set of button colours.
    const QString className = QStringLiteral("QMainWindow");

    // Pressed and hover bits describe the whole title bar, so they count only for the button named
    // in activeSubControls; the others stay raised. With hoverAllowed false a hovered button gives
    // Raised, plus Active in an active window, but no MouseOver.
    auto buttonState = [&](QStyle::SubControl sc, bool hoverAllowed) {
        QStyle::State state = QStyle::State_None;
        if (opt->activeSubControls & sc) {
            state |= (opt->state & QStyle::State_Sunken) ? QStyle::State_Sunken : QStyle::State_Raised;
            if ((opt->state & QStyle::State_MouseOver) && hoverAllowed)
                state |= QStyle::State_MouseOver;
        } else {
            state |= QStyle::State_Raised;
        }
        if (active)
            state |= QStyle::State_Active;
        return state;
    };

    const CaptionButton buttons[] = {
            {QStyle::SC_TitleBarCloseButton, "TitleBarCloseButton", QStyle::SP_TitleBarCloseButton},
            {QStyle::SC_TitleBarMaxButton, "TitleBarMaxButton", QStyle::SP_TitleBarMaxButton},
            {QStyle::SC_TitleBarMinButton, "TitleBarMinButton", QStyle::SP_TitleBarMinButton},
            {QStyle::SC_TitleBarNormalButton, "TitleBarNormalButton", QStyle::SP_TitleBarNormalButton}};
    for (const CaptionButton &button : buttons) {
        if (!(opt->subControls & button.sc))
            continue;
        bool shown = false;
        switch (button.sc) {
        case QStyle::SC_TitleBarCloseButton:
            // Visibility hangs on the system menu hint, not on the close hint. Without the close
            // hint the button is still drawn, but with a disabled glyph and no hover.
            shown = flags & Qt::WindowSystemMenuHint;
            break;
        case QStyle::SC_TitleBarMaxButton:
            shown = (flags & Qt::WindowMaximizeButtonHint) && !maximized;
            break;
        case QStyle::SC_TitleBarMinButton:
            shown = (flags & Qt::WindowMinimizeButtonHint) && !minimized;
            break;
        default:
            // Restore stands in for whichever button was hidden: a maximized window with the
            // maximize hint loses the maximize button and gains this one, and likewise for a
            // minimized window.
            shown = ((flags & Qt::WindowMinimizeButtonHint) && minimized)
                    || ((flags & Qt::WindowMaximizeButtonHint) && maximized);
            break;
        }
        if (!shown)
            continue;
        const bool close = button.sc == QStyle::SC_TitleBarCloseButton;
        const bool closeHint = flags & Qt::WindowCloseButtonHint;
        const QString name = QString::fromLatin1(button.name);
        const QPalette::ColorGroup textGroup = close && !closeHint ? QPalette::Disabled : QPalette::Active;
        const QColor t = titleBarButtonBrush(className, name, textGroup, QPalette::WindowText, opt->state,
                backstageVisible).color();
        // A button whose configuration sets no hover glyph colour keeps its own glyph colour while hovered; the
        // brush lookup would hand back the window palette's colour, which can vanish into the hover fill.
        const QColor hl = colorSubControl(className, name, QPalette::Active, QPalette::HighlightedText).isValid()
                ? titleBarButtonBrush(className, name, QPalette::Active, QPalette::HighlightedText, opt->state,
                        backstageVisible)
                          .color()
                : QColor();
        const QBrush bg = titleBarButtonBrush(
                className, name, QPalette::Active, QPalette::Highlight, opt->state, backstageVisible);

        // Each button works on a fresh copy, so its rectangle, state and colours cannot leak into
        // the next round of the loop.
        QStyleOptionTitleBar copy = *opt;
        copy.palette = opt->palette;
        // The button's own fill travels to the panel primitive through the palette's Highlight
        // role.
        copy.palette.setBrush(QPalette::Active, QPalette::Highlight, bg);
        const QRect r = proxy->subControlRect(QStyle::CC_TitleBar, opt, button.sc, w);
        copy.rect = r;
        copy.state = buttonState(button.sc, !close || closeHint);
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &copy, p, w);

        // Without a configured hover colour the normal glyph colour is used. The pressed check
        // below may still swap it for black or white.
        QColor hot = hl.isValid() ? hl : t;
        if (copy.state & QStyle::State_Sunken) {
            // The pressed fill is the style's pressed highlight, which some themes make as light as the glyph.
            const QColor fill = buttonHighlightColor(copy.palette, true, false, w);
            if (isDarkColor(fill) == isDarkColor(hot))
                hot = isDarkColor(fill) ? QColor(Qt::white) : QColor(Qt::black);
        }
        const int shrink = vln_roundHalfAway(r.height() / 3.2);
        // The panel above used the full r. From here on the copy's rectangle is inset on all
        // sides, so standardPixmap sees the smaller glyph area, while the finished pixmap is
        // centred in r.
        copy.rect = r.adjusted(shrink, shrink, -shrink, -shrink);
        // Active and inactive are both set so that the glyph keeps its colours when the window
        // loses focus.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            copy.palette.setColor(g, QPalette::WindowText, t);
            copy.palette.setColor(g, QPalette::HighlightedText, hot);
        }
        const QPixmap pixmap = proxy->standardPixmap(button.pixmap, &copy, w);
        proxy->drawItemPixmap(p, r, Qt::AlignCenter, pixmap);
    }

    // Shade and unshade share one window hint and are told apart by the minimized state, so at
    // most one of them is painted.
    if ((opt->subControls & QStyle::SC_TitleBarShadeButton) && (flags & Qt::WindowShadeButtonHint) && !minimized) {
        const QString name = QStringLiteral("TitleBarShadeButton");
        const QColor t = titleBarButtonBrush(className, name, QPalette::Active, QPalette::WindowText, opt->state,
                backstageVisible).color();
        const QBrush bg = titleBarButtonBrush(
                className, name, QPalette::Active, QPalette::Highlight, opt->state, backstageVisible);
        QStyleOptionTitleBar copy = *opt;
        copy.palette.setBrush(QPalette::Active, QPalette::Highlight, bg);
        const QRect r = proxy->subControlRect(QStyle::CC_TitleBar, opt, QStyle::SC_TitleBarShadeButton, w);
        copy.rect = r;
        copy.state = buttonState(QStyle::SC_TitleBarShadeButton, true);
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &copy, p, w);
        // The cast cuts off the fraction: a button of 46 by 30 gives 7.5, hence 7, and a glyph
        // area of 32 by 16.
        const int shrink = int(0.25 * r.height());
        const QRect glyph = r.adjusted(shrink, shrink, -shrink, -shrink);
        // An icon set on the option takes precedence as the glyph; the font symbol in colour t is
        // the fallback.
        if (opt->icon.isNull())
            SegoeMDL2Font::paintSymbol(p, SegoeMDL2Font::ChromeRestore, glyph, t);
        else
            opt->icon.paint(p, glyph, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }

    if ((opt->subControls & QStyle::SC_TitleBarContextHelpButton) && (flags & Qt::WindowContextHelpButtonHint)) {
        QStyleOptionTitleBar copy = *opt;
        const QRect r = proxy->subControlRect(QStyle::CC_TitleBar, opt, QStyle::SC_TitleBarContextHelpButton, w);
        copy.rect = r;
        copy.state = buttonState(QStyle::SC_TitleBarContextHelpButton, true);
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &copy, p, w);
        const int shrink = vln_roundHalfAway(r.height() / 3.2);
        copy.rect = r.adjusted(shrink, shrink, -shrink, -shrink);
        // Normal and highlighted glyph are both set to black, so hovering changes the panel but
        // not the glyph.
        copy.palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
        copy.palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
        proxy->drawItemPixmap(
                p, r, Qt::AlignCenter, proxy->standardPixmap(QStyle::SP_TitleBarContextHelpButton, &copy, w));
    }

    if ((opt->subControls & QStyle::SC_TitleBarUnshadeButton) && (flags & Qt::WindowShadeButtonHint) && minimized) {
        const bool hit = opt->activeSubControls & QStyle::SC_TitleBarUnshadeButton;
        const bool pressed = hit && (opt->state & QStyle::State_Sunken);
        const QRect r = proxy->subControlRect(QStyle::CC_TitleBar, opt, QStyle::SC_TitleBarUnshadeButton, w);
        const qreal dpr = w ? w->devicePixelRatioF() : qApp->devicePixelRatio();
        const QPixmap pixmap =
                proxy->standardIcon(QStyle::SP_TitleBarUnshadeButton, opt, w).pixmap(QSize(10, 10), dpr);
        QStyleOptionTitleBar copy = *opt;
        copy.rect = r;
        // Builds by hand the same bits buttonState would give with hover allowed; pressed is kept
        // as a separate flag because the glyph shift below needs it too.
        copy.state = (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
        if (active)
            copy.state |= QStyle::State_Active;
        if (hit && (opt->state & QStyle::State_MouseOver))
            copy.state |= QStyle::State_MouseOver;
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &copy, p, w);
        QRect target = r;
        // Only the glyph moves when pressed. The panel has already been drawn at r and stays in
        // place.
        if (pressed)
            target.translate(proxy->pixelMetric(QStyle::PM_ButtonShiftHorizontal, opt, w),
                    proxy->pixelMetric(QStyle::PM_ButtonShiftVertical, opt, w));
        proxy->drawItemPixmap(p, target, Qt::AlignCenter, pixmap);
    }

    if ((opt->subControls & QStyle::SC_TitleBarSysMenu) && (flags & Qt::WindowSystemMenuHint)) {
        const QRect r = proxy->subControlRect(QStyle::CC_TitleBar, opt, QStyle::SC_TitleBarSysMenu, w);
        // The window's own icon is preferred. The standard menu icon is requested at the small
        // icon size and, with no widget to ask, at the application's device pixel ratio.
        if (!opt->icon.isNull()) {
            opt->icon.paint(p, r, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        } else {
            const int side = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
            const qreal dpr = w ? w->devicePixelRatioF() : qApp->devicePixelRatio();
            const QPixmap pixmap =
                    proxy->standardIcon(QStyle::SP_TitleBarMenuButton, opt, w).pixmap(QSize(side, side), dpr);
            proxy->drawItemPixmap(p, r, Qt::AlignCenter, pixmap);
        }
    }
    return true;
}

// -- window frame and dock title ------------------------------------------------------------------------

bool Office2013StylePrivate::drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // A backstage page gets a plain base fill with no border. The version range limits this to the
    // basic frame option; other combinations fall through to the tests below.
    if (opt != nullptr && opt->type == QStyleOption::SO_Frame && opt->version >= 1 && opt->version <= 100
            && vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonBackstagePage")) {
        p->fillRect(opt->rect, opt->palette.color(QPalette::Base));
        return true;
    }
    // qstyleoption_cast yields null for a null option, so that case too ends in the base class
    // call.
    if (qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(opt) != nullptr) {
        p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(opt->palette.color(QPalette::Shadow).darker(140));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, opt->rect);
        return true;
    }
    return OfficeStylePrivate::drawFrameWindow(opt, p, w);
}

// Paints the title of a real QDockWidget; other widgets are left to the base class. Order matters:
// background, optional border, then the caption, which for a vertical bar is drawn in a rotated
// coordinate system.
bool Office2013StylePrivate::drawDockWidgetTitle(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (qobject_cast<const QDockWidget *>(w) == nullptr)
        return OfficeStylePrivate::drawDockWidgetTitle(option, p, w);
    const QStyleOptionDockWidget *opt = qstyleoption_cast<const QStyleOptionDockWidget *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    p->fillRect(opt->rect, opt->palette.brush(QPalette::Shadow));
    // With a one pixel pen, drawRect covers one pixel more than the rectangle's width and height,
    // so the border is drawn on a rectangle one smaller to stay inside the option's area.
    QRect r = opt->rect.adjusted(0, 0, -1, -1);
    if (opt->movable) {
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(opt->palette.color(QPalette::Dark));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
    }
    // Leaving here is harmless to the painter, since the save for vertical bars comes later.
    if (opt->title.isEmpty())
        return true;
    const bool vertical = opt->verticalTitleBar;
    if (vertical) {
        p->save();
        // These edges are read before r is replaced by its transposed form, since the translation
        // needs the original ones.
        const int x1 = r.left();
        const int y1 = r.top();
        const int y2 = r.bottom();
        r = QRect(r.left(), r.top(), r.height(), r.width());
        // Makes the caption read from bottom to top. For a bar of 20 by 200 at the origin, r is 19
        // by 199 and y2 is 198, so the origin moves to 0,199; after the turn, local x = 0 lies at
        // the bottom and x = 199 at the top.
        p->translate(x1, y1 + y2 + 1 - x1);
        p->rotate(-90);
        p->translate(-x1, -y1);
    }
    QString title = opt->title;
    if (proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), nullptr, w))
        title = title.toUpper();
    const int descent = p->fontMetrics().descent();
    // The side margins grow with the font: a descent of 4 leaves five pixels at each end, while
    // top and bottom give up one.
    QRect textRect(QPoint(r.left() + descent + 1, r.top() + 1), QPoint(r.right() - descent - 1, r.bottom() - 1));
    if (!vertical) {
        // keep the caption clear of the float and close buttons
        const QRect free = proxy->subElementRect(QStyle::SE_DockWidgetTitleBarText, opt, w);
        // The limit can only narrow the text: with free ending at 150 and textRect at 194, the
        // right edge becomes 150; a wider free area changes nothing. Vertical bars skip this
        // because textRect is then in rotated coordinates.
        if (free.isValid() && free.right() < textRect.right())
            textRect.setRight(free.right());
    }
    // Eliding waits until the case and the final width are settled; done earlier, the caption
    // could still run past its limit.
    title = p->fontMetrics().elidedText(title, Qt::ElideRight, textRect.width());
    proxy->drawItemText(p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt->palette,
            opt->state & QStyle::State_Enabled, title, QPalette::WindowText);
    // Balances the save made for the rotation; horizontal bars never saved.
    if (vertical)
        p->restore();
    return true;
}

VORLIN_END_NAMESPACE
