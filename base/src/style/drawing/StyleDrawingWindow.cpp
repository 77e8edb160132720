// Default drawing of window title bars, window frames and MDI controls.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"
#include "style/drawing/StyleGlyphs_p.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QTextOption>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

#if __has_include("windows/WindowsHelpers_p.h")
#include "windows/WindowsHelpers_p.h"
// Set when the helper header is found at compile time. drawTitleBar tests it before calling
// vln_getTitleBarFont; without it the title is drawn in the painter's current font.
#define VLN_HAVE_WINDOWS_HELPERS 1
#endif

VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

// Centres a title that fits. A longer one is cut at the right and loses its horizontal centring,
// so that its beginning stays in view.
void CommonStylePrivate::drawTitleBarText(
        QPainter *painter, const QRect &rect, const QColor &color, const QString &text)
{
    // QRect's right() is left() + width() - 1, so an empty rectangle has right() below left() and
    // ends here.
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    QTextOption option(Qt::AlignCenter);
    QString shown = text;
    const QFontMetrics fm = painter->fontMetrics();
    // With a text 140 wide in a rectangle 100 wide, the text is elided to at most 100 and the
    // alignment keeps its vertical part alone. At 80 wide it would stay whole and centred.
    if (rect.width() < fm.boundingRect(text).width()) {
        option.setAlignment(Qt::AlignVCenter);
        shown = fm.elidedText(text, Qt::ElideRight, rect.width());
    }
    // QTextOption wraps at words by default, which would push part of a title with spaces onto a
    // second line.
    option.setWrapMode(QTextOption::NoWrap);
    const QPen saved = painter->pen();
    painter->setPen(color);
    painter->drawText(QRectF(rect), shown, option);
    painter->setPen(saved);
}

void CommonStylePrivate::drawfillTitleBar(const QStyleOption *option, QPainter *painter, const QWidget *widget,
        const QColor &frameColor, const QColor &windowColor) const
{
    Q_UNUSED(widget);
    Q_UNUSED(frameColor);
    // The cast below relies on this test. Qt's own QStyleOptionTitleBar carries SO_TitleBar too,
    // so the type alone does not prove that titleBarRect and extendViewIntoTitleBar exist; the
    // version must reach that of the extended option.
    if (option == nullptr || option->version < StyleOptionWindowTitleBar::Version
            || option->type != QStyleOption::SO_TitleBar)
        return;
    const StyleOptionWindowTitleBar *opt = static_cast<const StyleOptionWindowTitleBar *>(option);
    // When the view extends into the title bar, the fill is transparent, and under the usual
    // source-over painting this leaves what is already there visible.
    painter->fillRect(opt->titleBarRect, opt->extendViewIntoTitleBar ? QColor(Qt::transparent) : windowColor);
}

// Paints from back to front: background, title, then the buttons. A button is handled when its
// sub-control is requested and the window flags and state allow it. False means that the option is
// of another kind and nothing was painted; after the checks the result is true, even if no button
// qualified.
bool CommonStylePrivate::drawTitleBar(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->version < StyleOptionWindowTitleBar::Version
            || option->type != QStyleOption::SO_TitleBar)
        return false;
    VORLIN_Q(const CommonStyle);
    // Rectangles, panels and icons are asked of the proxy, so a QProxyStyle wrapped around this
    // style can override them.
    const QStyle *proxy = q->proxy();
    const StyleOptionWindowTitleBar *opt = static_cast<const StyleOptionWindowTitleBar *>(option);
    const bool active = opt->state & QStyle::State_Active;
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    drawfillTitleBar(opt, painter, widget, titleBarFrameColor(opt->palette, active, true),
            titleBarWindowColor(opt->palette, active, true));

    if (opt->subControls & QStyle::SC_TitleBarLabel) {
        FontSaver fontSaver(painter);
#ifdef VLN_HAVE_WINDOWS_HELPERS
        if (widget != nullptr)
            painter->setFont(vln_getTitleBarFont(widget));
#endif
        const QRect labelRect = proxy->subControlRect(QStyle::CC_TitleBar, opt, QStyle::SC_TitleBarLabel, widget);
        drawTitleBarText(painter, labelRect, opt->palette.color(group, QPalette::WindowText), opt->text);
    }

    // One option serves all the buttons in turn. prepare() resets its rectangle and state, while
    // the palette is put back from savedPalette by the blocks that change it.
    QStyleOptionTitleBar button = titleBarOptionCopy(opt);
    const QPalette savedPalette = opt->palette;
    const Qt::WindowFlags flags = opt->titleBarFlags;
    const int wstate = opt->titleBarState;
    const qreal dpr = widget != nullptr ? widget->devicePixelRatio() : qApp->devicePixelRatio();

    // Sets up the shared option for one sub-control, hands its rectangle back through rect, and
    // answers whether the cursor is over it. Call it before anything that reads r or button.
    auto prepare = [&](QStyle::SubControl sc, QRect *rect) -> bool {
        *rect = proxy->subControlRect(QStyle::CC_TitleBar, opt, sc, widget);
        button.rect = *rect;
        // Assigned, not added, so a pressed or hovered look does not carry over from the button
        // drawn before.
        button.state = QStyle::State_Raised;
        if (active)
            button.state |= QStyle::State_Active;
        bool hot = false;
        // opt->state describes the title bar as a whole; activeSubControls tells which button the
        // press or hover belongs to. A button that is not named there stays raised and cold.
        if (opt->activeSubControls & sc) {
            if (opt->state & QStyle::State_Sunken) {
                button.state &= ~QStyle::State_Raised;
                button.state |= QStyle::State_Sunken;
            }
            if (opt->state & QStyle::State_MouseOver) {
                button.state |= QStyle::State_MouseOver;
                hot = true;
            }
        }
        return hot;
    };
    // Reads button.palette at the moment of the call, so it has to run before the block puts
    // savedPalette back.
    auto glyphColor = [&](bool hot) {
        return hot ? button.palette.color(QPalette::HighlightedText) : button.palette.color(QPalette::WindowText);
    };
    auto normalPalette = [&]() {
        // Clears the button background in all colour groups, but darkens Highlight for the active
        // group alone. darker(120) divides the brightness by 1.2, for example 240 to 200. The
        // source is opt->palette, so the darkening does not add up from button to button.
        button.palette.setBrush(QPalette::Button, Qt::transparent);
        button.palette.setColor(QPalette::Active, QPalette::Highlight,
                opt->palette.color(QPalette::Active, QPalette::Highlight).darker(120));
    };
    auto glyphRect = [](const QRect &r) {
        // The inset comes from the height on all four sides. A button of 46 by 30 gives int(10.67)
        // = 10 and a glyph area of 26 by 10. If a button is too narrow for the inset, the
        // rectangle becomes invalid and paintMdl2Glyph draws nothing.
        const int d = int(r.height() / 2.81);
        return r.adjusted(d, d, -d, -d);
    };

    QRect r;
    // close
    if ((opt->subControls & QStyle::SC_TitleBarCloseButton) && (flags & Qt::WindowSystemMenuHint)) {
        const bool hot = prepare(QStyle::SC_TitleBarCloseButton, &r);
        QColor color;
        // The system menu hint alone is enough to show the cross. Without the close hint it is
        // grey, with no panel behind it and no reaction to hovering.
        if (flags & Qt::WindowCloseButtonHint) {
            button.palette.setColor(QPalette::Active, QPalette::Button, m_clrCloseButton);
            button.palette.setColor(QPalette::Active, QPalette::Highlight, m_clrCloseButtonHighlight);
            if (hot)
                button.palette.setColor(QPalette::HighlightedText, Qt::white);
            proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
            color = hot ? QColor(Qt::white) : button.palette.color(QPalette::WindowText);
        } else {
            color = QColor(Qt::gray);
        }
        paintMdl2Glyph(painter, Mdl2Glyph::ChromeClose, glyphRect(r), color);
        // Without this the next buttons would start from the close button's own colours.
        button.palette = savedPalette;
    }
    // maximize
    if ((opt->subControls & QStyle::SC_TitleBarMaxButton) && (flags & Qt::WindowMaximizeButtonHint)
            && !(wstate & Qt::WindowMaximized)) {
        // A maximized window does not get here; the restore block below takes over if the maximize
        // hint is set.
        const bool hot = prepare(QStyle::SC_TitleBarMaxButton, &r);
        normalPalette();
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
        paintMdl2Glyph(painter, Mdl2Glyph::ChromeMaximize, glyphRect(r), glyphColor(hot));
        button.palette = savedPalette;
    }
    // minimize
    if ((opt->subControls & QStyle::SC_TitleBarMinButton) && (flags & Qt::WindowMinimizeButtonHint)
            && !(wstate & Qt::WindowMinimized)) {
        const bool hot = prepare(QStyle::SC_TitleBarMinButton, &r);
        normalPalette();
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
        paintMdl2Glyph(painter, Mdl2Glyph::ChromeMinimize, glyphRect(r), glyphColor(hot));
        button.palette = savedPalette;
    }
    // restore
    const bool canRestore = ((wstate & Qt::WindowMinimized) && (flags & Qt::WindowMinimizeButtonHint))
            || ((wstate & Qt::WindowMaximized) && (flags & Qt::WindowMaximizeButtonHint));
    // The state must match its own hint: a minimized window with the minimize hint qualifies, a
    // maximized one that has the minimize hint alone does not.
    if ((opt->subControls & QStyle::SC_TitleBarNormalButton) && canRestore) {
        const bool hot = prepare(QStyle::SC_TitleBarNormalButton, &r);
        normalPalette();
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
        paintMdl2Glyph(painter, Mdl2Glyph::ChromeRestore, glyphRect(r), glyphColor(hot));
        button.palette = savedPalette;
    }
    // shade
    if ((opt->subControls & QStyle::SC_TitleBarShadeButton) && (flags & Qt::WindowShadeButtonHint)) {
        const bool hot = prepare(QStyle::SC_TitleBarShadeButton, &r);
        normalPalette();
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
        const int d = int(r.height() * 0.25);
        const QRect inner = r.adjusted(d, d, -d, -d);
        if (!opt->icon.isNull()) {
            const QPen saved = painter->pen();
            // An icon engine that draws with the painter's pen picks up the glyph colour here; an
            // icon made of pixmaps is not affected.
            painter->setPen(glyphColor(hot));
            opt->icon.paint(painter, inner, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
            painter->setPen(saved);
        } else {
            paintMdl2Glyph(painter, Mdl2Glyph::ChromeRestore, inner, glyphColor(hot));
        }
        button.palette = savedPalette;
    }
    // context help
    if ((opt->subControls & QStyle::SC_TitleBarContextHelpButton) && (flags & Qt::WindowContextHelpButtonHint)) {
        // The hover answer is not used, but the call is still needed to fill r and the button's
        // state.
        prepare(QStyle::SC_TitleBarContextHelpButton, &r);
        normalPalette();
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
        // The glyph is made for the content rectangle like its neighbours', then centred in the button;
        // made for the whole button it would stand three times their size.
        button.rect = glyphRect(r);
        // The panel must be drawn before button.rect is narrowed, since it uses the full
        // rectangle. The next prepare() sets the rectangle again.
        const QPixmap pm = proxy->standardPixmap(QStyle::SP_TitleBarContextHelpButton, &button, widget);
        proxy->drawItemPixmap(painter, r, Qt::AlignCenter, pm);
        button.palette = savedPalette;
    }
    // unshade
    if ((opt->subControls & QStyle::SC_TitleBarUnshadeButton) && (flags & Qt::WindowShadeButtonHint)) {
        prepare(QStyle::SC_TitleBarUnshadeButton, &r);
        normalPalette();
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);
        // The size is in logical pixels: at a ratio of 2 the icon is asked for 20 by 20 device
        // pixels.
        const QPixmap pm
                = proxy->standardIcon(QStyle::SP_TitleBarUnshadeButton, &button, widget).pixmap(QSize(10, 10), dpr);
        // Keeps the shift of a pressed button from moving the system menu icon drawn after it.
        painter->save();
        if (button.state & QStyle::State_Sunken)
            painter->translate(proxy->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &button, widget),
                    proxy->pixelMetric(QStyle::PM_ButtonShiftVertical, &button, widget));
        proxy->drawItemPixmap(painter, r, Qt::AlignCenter, pm);
        painter->restore();
        button.palette = savedPalette;
    }
    // system menu
    if ((opt->subControls & QStyle::SC_TitleBarSysMenu) && (flags & Qt::WindowSystemMenuHint)) {
        // No panel is drawn and the palette is not touched, so nothing has to be put back
        // afterwards.
        prepare(QStyle::SC_TitleBarSysMenu, &r);
        if (!opt->icon.isNull()) {
            opt->icon.paint(painter, r, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        } else {
            const int side = proxy->pixelMetric(QStyle::PM_SmallIconSize, &button, widget);
            const QPixmap pm = proxy->standardIcon(QStyle::SP_TitleBarMenuButton, &button, widget)
                                       .pixmap(QSize(side, side), dpr);
            proxy->drawItemPixmap(painter, r, Qt::AlignCenter, pm);
        }
    }
    return true;
}

// Handles the extended frame option first, then plain frame options of two widget classes. False
// tells the caller that nothing was drawn here.
bool CommonStylePrivate::drawFrameWindow(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    if (option->version >= StyleOptionWindowFrame::Version) {
        if (option->type != QStyleOption::SO_Frame)
            return false;
        const StyleOptionWindowFrame *opt = static_cast<const StyleOptionWindowFrame *>(option);
        const bool active = opt->state & QStyle::State_Active;
        const QColor color = titleBarFrameColor(opt->palette, active, true);
        // The left margin sets the line width for all four sides. With no margin there is nothing
        // to draw, yet the frame counts as handled.
        const qreal w = opt->frameMargins.left();
        if (w <= 0)
            return true;
        const QWidget *target = widget;
        if (target == nullptr)
            target = qobject_cast<const QWidget *>(opt->styleObject);
        // A stroke lies half on each side of its path, so the path is moved inwards by half the
        // pen. A margin of 1 gives a pen of 1.2 and an inset of 0.6.
        const QPen pen(QBrush(color), w + 0.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        const qreal h = pen.widthF() / 2.0;
        const QRectF rect = opt->windowRect.adjusted(h, h, -h, -h);
        qreal radius = 0;
        const bool maximized = target != nullptr && target->window()->isMaximized();
        if (!maximized && isWindows11Frame()) {
            radius = 6;
            // Without DPI scaling the painter works in physical pixels, so the radius is scaled by
            // hand: at 144 DPI, 6 * 144 / 96 = 9.
            if (!vln_isDPIScalingActive())
                radius *= vln_getDPI(target) / 96.0;
        }
        PenBrushSaver saver(painter);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
        return true;
    }
    // Both the type and a version of at least 1 are needed for the cast to QStyleOptionFrame
    // further down.
    if (option->version >= 1 && option->version <= 100 && option->type == QStyleOption::SO_Frame && widget != nullptr) {
        if (castsTo(widget, VLN_CLASS("RibbonBackstagePage"))) {
            painter->fillRect(option->rect, option->palette.color(QPalette::Base));
            return true;
        }
        if (castsTo(widget, "QMdiSubWindow")) {
            if (!isVorlinStyle()) {
                q->baseStyle()->drawPrimitive(QStyle::PE_FrameWindow, option, painter, widget);
                return true;
            }
            const QColor color = colorSubControl(QStringLiteral("QMdiSubWindow"), QStringLiteral("MdiFrameWindow"),
                    (option->state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive, QPalette::Dark);
            if (!color.isValid())
                return false;
            const QStyleOptionFrame *frame = static_cast<const QStyleOptionFrame *>(option);
            ScopedPen pen(painter, color, frame->lineWidth);
            ScopedBrush brush(painter);
            painter->setBrush(Qt::NoBrush);
            vln_drawRect(painter, option->rect);
            return true;
        }
    }
    return false;
}

// Draws the close, restore and minimize buttons of a maximized MDI child. False leaves the drawing
// to the caller.
bool CommonStylePrivate::drawMdiControls(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (!isVorlinStyle() || option == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    // An MDI area qualifies if a RibbonBar is found from its parent, or if the area or one of its
    // ancestors is a DockMainWindow. Widgets of other kinds skip this test.
    if (const QMdiArea *area = qobject_cast<const QMdiArea *>(widget)) {
        if (findChildByClass(area->parent(), VLN_CLASS("RibbonBar")) == nullptr) {
            const QObject *o = area;
            while (o != nullptr && !o->inherits(VLN_CLASS("DockMainWindow")))
                o = o->parent();
            if (o == nullptr)
                return false;
        }
    }
    QStyleOptionButton probe;
    probe.QStyleOption::operator=(*option);
    const int s = proxy->pixelMetric(QStyle::PM_TitleBarButtonIconSize, &probe, widget);
    const qreal dpr = widget != nullptr ? widget->devicePixelRatio() : qApp->devicePixelRatio();
    // Ties a sub-control to the icon shown on it.
    struct Entry
    {
        QStyle::SubControl sc;
        QStyle::StandardPixmap sp;
    };
    // This order is the painting order only; positions come from subControlRect.
    const Entry entries[] = {{QStyle::SC_MdiCloseButton, QStyle::SP_TitleBarCloseButton},
            {QStyle::SC_MdiNormalButton, QStyle::SP_TitleBarNormalButton},
            {QStyle::SC_MdiMinButton, QStyle::SP_TitleBarMinButton}};
    for (const Entry &e : entries) {
        if (!(option->subControls & e.sc))
            continue;
        QStyleOptionButton button;
        button.QStyleOption::operator=(*option);
        // The base assignment also copied the complex option's version and type. Unless they are
        // set back, qstyleoption_cast would not recognise a button.
        button.version = QStyleOptionButton::Version;
        button.type = QStyleOption::SO_Button;
        QPoint shift;
        const bool isActive = option->activeSubControls & e.sc;
        // Pressed wins over hovered, and it is the one case with a shift: metrics of 1 and 1 move
        // the icon one pixel right and down.
        if (isActive && (option->state & QStyle::State_Sunken)) {
            button.state |= QStyle::State_Sunken;
            button.state &= ~(QStyle::State_MouseOver | QStyle::State_Raised);
            shift = QPoint(proxy->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &button, widget),
                    proxy->pixelMetric(QStyle::PM_ButtonShiftVertical, &button, widget));
        } else if (isActive && (option->state & QStyle::State_MouseOver)) {
            button.state |= QStyle::State_Raised;
            button.state &= ~QStyle::State_Sunken;
        } else {
            // The copied state belongs to the whole control. With the cursor on the close button,
            // the minimize button's copy has the hover flag too and must lose it here.
            button.state |= QStyle::State_Raised;
            button.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
        }
        button.rect = proxy->subControlRect(QStyle::CC_MdiControls, option, e.sc, widget);
        proxy->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, painter, widget);
        const QPixmap pm = proxy->standardIcon(e.sp).pixmap(QSize(s, s), dpr, QIcon::Normal, QIcon::Off);
        // The shift applies to the icon alone; the panel stays in place.
        proxy->drawItemPixmap(painter, button.rect.translated(shift), Qt::AlignCenter, pm);
    }
    return true;
}

VORLIN_END_NAMESPACE
