/*
 * Works out where the parts of a custom window title bar and frame lie, and paints them.
 * updateFrame settles border thickness, title height, palette and margins, and the geometry
 * methods derive their rectangles from these and windowSize. In the styled case layout, hit
 * testing and painting all start from the option that initStyleOption fills, which keeps them in
 * agreement. Coordinates are the bar's own and differ from the widget's by maximizedOffset while
 * maximized. updateWidgetGeometry has to run before drawTitleBar, because it leaves the caption
 * its space in captionRect. The backdrop methods paint a blurred desktop image behind widgets.
 */
#include "titlebar/WindowTitleBar_p.h"

#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "dpi/DPIHelper_p.h"
#include "material/BackstageWidget.h"
#include "material/MaterialWidget.h"
#include "windows/WindowsHelpers_p.h"

// QtWidgets exports this function but declares it in no public header, hence the declaration by
// hand. The namespace macros keep it matching in a Qt that was built inside a namespace.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QImage &blurImage, qreal radius, bool quality, int transposed = 0);
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

namespace {
// The caption colour of an inactive window: halfway between the text and the bar.
QColor inactiveTitleTextColor(const QColor &text, const QColor &background)
{
    // Integer halves, so black text on a bar of 240 gives 120 in each channel. The alpha is the
    // text's own and is not mixed.
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
            (text.blue() + background.blue()) / 2, text.alpha());
}
} // namespace

// --- geometry -----------------------------------------------------------------------------------------------------

QRectF WindowTitleBarPrivate::clientRect() const
{
    const int W = vln_roundAway(windowSize.width());
    const int H = vln_roundAway(windowSize.height());
    if (frameless)
        return QRectF(0, 0, W, H);
    const double B = borderThickness;
    const double T = titleHeight;
    return QRectF(B, T, W - 2 * B, H - T - B);
}

// The ring around the contents: the whole window minus its inner rectangle. Thickness and height
// are cut to whole pixels here, whereas clientRect keeps their fractions. A window without a size
// or without a frame yields an empty region, so painting clipped to it draws nothing.
QRegion WindowTitleBarPrivate::frameRegion() const
{
    if (frameless)
        return QRegion();
    const int W = vln_roundAway(windowSize.width());
    const int H = vln_roundAway(windowSize.height());
    if (W <= 0 || H <= 0)
        return QRegion();
    const int B = int(borderThickness);
    const int T = int(titleHeight);
    const QRect whole(0, 0, W, H);
    return QRegion(whole) - QRegion(whole.adjusted(B, T, -B, -B));
}

QRectF WindowTitleBarPrivate::titleBarRect() const
{
    return QRectF(0, 0, windowSize.width(), frameless ? 0 : titleHeight);
}

// The shift between bar and widget coordinates, the same on all four sides and zero unless the
// window is maximized with a frame. It is negative when the border is thicker than the system's
// left margin: margin 0 and border 4 give -4, which pushes the border out of sight past the
// window's edge.
QMarginsF WindowTitleBarPrivate::maximizedOffset() const
{
    if (!maximized || frameless)
        return QMarginsF();
    const double x = systemFrameMargins().left() - borderThickness;
    return QMarginsF(x, x, x, x);
}

int WindowTitleBarPrivate::sysMenuIconWidth() const
{
    if (!(systemButtons & WindowTitleBar::SysMenuButton) || !window)
        return 0;
    // The 4 extra pixels are spacing beside the icon. subControlRect counts on this width being 0
    // when there is no menu button, so that the caption then starts right at the border.
    return window->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, window) + 4;
}

// Needs the native window handle, and gives an empty string until that exists. An untitled window
// shows the application's name instead.
QString WindowTitleBarPrivate::windowTitle() const
{
    if (!window || !window->windowHandle())
        return QString();
    const QString title = window->windowHandle()->title();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// --- frame metrics ------------------------------------------------------------------------------------------------

void WindowTitleBarPrivate::updateFrame()
{
    if (!installed || !window)
        return;
    borderThickness = requestedBorderThickness;
    titleHeight = requestedTitleHeight;
    palette = window->palette();
    systemBorder = true;
    // The palette has to be ready before the styled branch, because initStyleOption copies it into
    // the option that the style is asked with. The style may then replace it through its palette
    // hint.
    vln_initTitleBarPalette(palette);
    if (isStyledCase()) {
        QStyle *style = window->style();
        StyleOptionWindowTitleBar option;
        initStyleOption(&option);
        QStyleHintReturnVariant border;
        if (style->styleHint(QStyle::StyleHint(CommonStyle::SH_WindowSystemBorderVisible), &option, window, &border))
            systemBorder = border.variant.toBool();
        QStyleHintReturnVariant pal;
        if (style->styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarPalette), &option, window, &pal))
            palette = pal.variant.value<QPalette>();
        // A style that answers the hint may give a fractional height; otherwise its ordinary pixel
        // metric is used. The height is settled before the thickness because initFrameOption puts
        // it into the top margin of the option used for that second question.
        if (titleHeight == -1) {
            QStyleHintReturnVariant height;
            if (style->styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarHeight), &option, window, &height))
                titleHeight = height.variant.toDouble();
            else
                titleHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
        }
        if (borderThickness == -1) {
            StyleOptionWindowFrame frame;
            initFrameOption(&frame);
            QStyleHintReturnVariant thickness;
            if (style->styleHint(
                        QStyle::StyleHint(CommonStyle::SH_WindowTitleBarBorderThickness), &frame, window, &thickness))
                borderThickness = thickness.variant.toDouble();
            else
                borderThickness = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &frame, window);
        }
    } else {
        // Without a style the size comes from the system's frame margins, less the part that
        // nativeFrameOffset already accounts for.
        const QMarginsF m = systemFrameMargins();
        if (borderThickness == -1)
            borderThickness = m.left() - nativeFrameOffset.left();
        if (titleHeight == -1)
            titleHeight = m.top() - nativeFrameOffset.top();
    }
    icon = window->windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/res/vorlinlogo32x32.png"));
    // The view is created at the first call that gets this far and reused afterwards; later calls
    // just switch its visibility.
    if (!view)
        view = new ExendedView(this, window);
    view->setVisible(isViewExtended());
    const double B = borderThickness;
    // With the view extended into the title bar the top margin shrinks to the border, so the
    // contents move up under the bar. initStyleOption and initFrameOption put the title height
    // back for the style.
    frameMargins = extendViewIntoTitleBar ? QMarginsF(B, B, B, B) : QMarginsF(B, titleHeight, B, B);
    // Passing true forces new margins and a new layout even though the window's state and size may
    // be unchanged, since the metrics above may have moved.
    updateWindowState(true);
}

// Describes the current title bar to the style. Without a window the option is left as the caller
// made it.
void WindowTitleBarPrivate::initStyleOption(StyleOptionWindowTitleBar *option) const
{
    if (!window)
        return;
    option->initFrom(window);
    // In Qt's numbering this mask holds the standard parts from the minimize button to the label
    // but not the system menu, which is added below when that button is enabled. Whether a listed
    // button really appears still depends on the window flags.
    int sc = 0x1FE;
    if (systemButtons & WindowTitleBar::SysMenuButton)
        sc |= QStyle::SC_TitleBarSysMenu;
    if (systemButtons & WindowTitleBar::BackButton)
        sc |= CommonStyle::SC_TitleBarBackButton;
    if (systemButtons & WindowTitleBar::DarkModeButton) {
        sc |= CommonStyle::SC_TitleBarDarkModeButton;
        option->darkMode = darkMode;
    }
    if (systemButtons & WindowTitleBar::SettingsButton)
        sc |= CommonStyle::SC_TitleBarSettingsButton;
    option->subControls = QStyle::SubControls(sc);
    option->activeSubControls = QStyle::SC_None;
    option->titleBarFlags = windowFlags;
    option->titleBarState = int(window->windowState());
    option->palette = palette;
    option->text = windowTitle();
    option->icon = icon;
    option->extendViewIntoTitleBar = extendViewIntoTitleBar;
    // An extended view covers the caption's place, so the style gets no text and drawTitleBar,
    // which takes its text from here, draws none either.
    if (extendViewIntoTitleBar)
        option->text.clear();
    const bool active = isActive();
    // The current group decides what the style gets when it asks for a role without naming a
    // group. The setBrush calls below that name just a role write to all groups, so they hold in
    // either state.
    option->palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
    const QPalette &windowPalette = window->palette();
    if (backgroundColor.isValid()) {
        const QColor c = active ? backgroundColor : windowPalette.color(QPalette::Inactive, QPalette::Window);
        // Styles fill the bar from either role (the common style from Base), so both carry the colour.
        if (!extendViewIntoTitleBar) {
            option->palette.setBrush(QPalette::Window, c);
            option->palette.setBrush(QPalette::Base, c);
        }
    }
    if (textColor.isValid()) {
        const QColor c = active ? textColor : windowPalette.color(QPalette::Inactive, QPalette::WindowText);
        option->palette.setBrush(QPalette::WindowText, c);
    }
    if (!active) {
        // Most palettes give inactive windows the same colours as active ones; the caption and the
        // button glyphs of an inactive window fade halfway into the bar.
        const QColor text = option->palette.color(QPalette::Inactive, QPalette::WindowText);
        // Comes after the background and text overrides, so that the fade mixes the colours really
        // in use. Done earlier, it would be overwritten by the text colour set above.
        option->palette.setColor(QPalette::Inactive, QPalette::WindowText,
                inactiveTitleTextColor(text, option->palette.color(QPalette::Inactive, QPalette::Base)));
    }
    if (active) {
        option->titleBarState |= QStyle::State_Active;
        option->state |= QStyle::State_Active;
    } else {
        option->state &= ~QStyle::State_Active;
    }
    if (minimized)
        option->titleBarState |= Qt::WindowMinimized;
    else if (maximized)
        option->titleBarState |= Qt::WindowMaximized;
    // The label fills the space between the buttons and does not light up, so hovering over it
    // does not count as mouse-over.
    if (hoveredSubControl != 0 && hoveredSubControl != QStyle::SC_TitleBarLabel)
        option->state |= QStyle::State_MouseOver;
    else
        option->state &= ~QStyle::State_MouseOver;
    // With nothing pressed, the hovered part is the active one. During a press a part is active
    // just while the pointer is still on it: press close, slide to minimize, and neither is
    // highlighted, though the sunken state stays until the press ends.
    if (!pressedSubControl) {
        option->activeSubControls = QStyle::SubControls(hoveredSubControl);
        option->state &= ~QStyle::State_Sunken;
    } else {
        option->state |= QStyle::State_Sunken;
        if (pressedSubControl == hoveredSubControl)
            option->activeSubControls = QStyle::SubControls(pressedSubControl);
    }
    option->frameMargins = frameMargins;
    // frameMargins may hold just the border at the top when the view is extended, but the style
    // needs the real height of the bar.
    option->frameMargins.setTop(frameless ? 0 : titleHeight);
    option->windowSize = windowSize;
    option->titleBarRect = titleBarRect();
    option->rect = option->titleBarRect.toRect();
}

// The counterpart of initStyleOption for the border around the window. It leaves the palette that
// initFrom took from the window, so drawTitleBar replaces it with the title bar's own to make the
// two match.
void WindowTitleBarPrivate::initFrameOption(StyleOptionWindowFrame *option) const
{
    if (!window)
        return;
    option->initFrom(window);
    option->features = QStyleOptionFrame::FrameFeatures(1);
    option->frameShape = QFrame::StyledPanel;
    option->lineWidth = frameless ? 0 : int(borderThickness);
    option->midLineWidth = 0;
    if (isActive())
        option->state |= QStyle::State_Active;
    else
        option->state &= ~QStyle::State_Active;
    option->frameMargins = frameMargins;
    option->frameMargins.setTop(frameless ? 0 : titleHeight);
    option->windowRect = QRectF(QPointF(0, 0), windowSize);
    option->rect = option->windowRect.toRect();
}

// Gathers the buttons that the style would show into one bounding rectangle. Both sides have to
// agree: the part must be in the option and the window flags must ask for it. The unstyled branch
// of subControlRect reads the result, so it has to be refreshed when flags, state or size change.
void WindowTitleBarPrivate::updateSystemButtonsRect()
{
    systemButtonsRect = QRectF(0, 0, 0, 0);
    if (!window)
        return;
    StyleOptionWindowTitleBar option;
    initStyleOption(&option);
    const QStyle::SubControls S = option.subControls;
    const Qt::WindowFlags Fl = option.titleBarFlags;
    const int St = option.titleBarState;
    QStyle *style = window->style();
    QRegion region;
    auto add
            = [&](QStyle::SubControl sc) { region |= style->subControlRect(QStyle::CC_TitleBar, &option, sc, window); };
    if ((S & QStyle::SC_TitleBarContextHelpButton) && (Fl & Qt::WindowContextHelpButtonHint))
        add(QStyle::SC_TitleBarContextHelpButton);
    // Minimize and restore exclude each other: a minimized window offers the normal button in
    // place of minimize, and a maximized one offers it in place of maximize.
    if ((S & QStyle::SC_TitleBarMinButton) && (Fl & Qt::WindowMinimizeButtonHint) && !(St & Qt::WindowMinimized))
        add(QStyle::SC_TitleBarMinButton);
    if ((S & QStyle::SC_TitleBarNormalButton)
            && (((Fl & Qt::WindowMinimizeButtonHint) && (St & Qt::WindowMinimized))
                    || ((Fl & Qt::WindowMaximizeButtonHint) && (St & Qt::WindowMaximized))))
        add(QStyle::SC_TitleBarNormalButton);
    if ((S & QStyle::SC_TitleBarMaxButton) && (Fl & Qt::WindowMaximizeButtonHint) && !(St & Qt::WindowMaximized))
        add(QStyle::SC_TitleBarMaxButton);
    if ((S & QStyle::SC_TitleBarShadeButton) && (Fl & Qt::WindowShadeButtonHint)) {
        add(QStyle::SC_TitleBarShadeButton);
        if (S & QStyle::SC_TitleBarUnshadeButton)
            add(QStyle::SC_TitleBarUnshadeButton);
    }
    if ((S & QStyle::SC_TitleBarCloseButton) && (Fl & Qt::WindowSystemMenuHint))
        add(QStyle::SC_TitleBarCloseButton);
    const QRect r = region.boundingRect();
    // Two pixels of air are added on each side, so buttons covering x 700 to 796 give a rectangle
    // at 698 with width 100. With no buttons the zero rectangle from the top stays, without this
    // padding.
    if (!r.isEmpty())
        systemButtonsRect = QRectF(r.x() - 2, r.y(), r.width() + 4, r.height());
}

// In the styled case the style places each part. Otherwise just the system menu and the label are
// known, both laid out around systemButtonsRect, and any other part gets an empty rectangle.
QRectF WindowTitleBarPrivate::subControlRect(int subControl) const
{
    if (!window)
        return QRectF(0, 0, 0, 0);
    if (isStyledCase()) {
        StyleOptionWindowTitleBar option;
        initStyleOption(&option);
        return QRectF(
                window->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SubControl(subControl), window));
    }
    const double B = frameless ? 0 : borderThickness;
    const double T = frameless ? 0 : titleHeight;
    const int I = sysMenuIconWidth();
    const QRectF R = systemButtonsRect;
    const double W = vln_roundAway(windowSize.width());
    if (subControl == QStyle::SC_TitleBarSysMenu) {
        double top, height;
        if (frameless) {
            top = 0;
            height = 0;
        } else if (maximized || B < 5) {
            // Either way the icon's area ends at the title height T. A thin border or a maximized
            // window starts it at the border; a thicker border starts it at 5, so B = 8 and T = 30
            // give top 5 and height 25.
            top = B;
            height = T - B;
        } else {
            top = 5;
            height = T - 5;
        }
        // When the buttons sit nearer the left edge, the icon goes directly after them; otherwise
        // it starts at the left border.
        const double x = (R.x() - B < W - (R.x() + R.width())) ? R.x() + R.width() : B;
        return QRectF(x, top, I, height);
    }
    if (subControl == QStyle::SC_TitleBarLabel) {
        const double top = B;
        const double height = frameless ? 0 : T - B;
        const double leftSpace = R.x();
        const double rightSpace = W - (R.x() + R.width());
        // The wider gap beside the buttons goes to the caption. With W = 800, B = 4, I = 20 and
        // buttons from 698 to 798 the gaps are 698 and 2, so the label starts at 24 and is 674
        // wide, ending where the buttons begin.
        if (rightSpace <= leftSpace)
            return QRectF(B + I, top, R.x() - B - I, height);
        const double x = R.x() + R.width() + I;
        return QRectF(x, top, W - x, height);
    }
    return QRectF(0, 0, 0, 0);
}

// Returns the part under a point in bar coordinates, or 0 for none. Callers holding a global
// position have to map it first, or a maximized window would be tested beside its drawn parts.
int WindowTitleBarPrivate::hitTest(const QPointF &pos) const
{
    if (!window)
        return 0;
    if (!isStyledCase()) {
        if (subControlRect(QStyle::SC_TitleBarSysMenu).contains(pos))
            return QStyle::SC_TitleBarSysMenu;
        if (subControlRect(QStyle::SC_TitleBarLabel).contains(pos))
            return QStyle::SC_TitleBarLabel;
        return nativeHitTest(pos);
    }
    StyleOptionWindowTitleBar option;
    initStyleOption(&option);
    return int(window->style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, pos.toPoint(), window));
}

int WindowTitleBarPrivate::nativeHitTest(const QPointF &) const
{
    return 0;
}

// --- hosted widget and view ---------------------------------------------------------------------------------------

void WindowTitleBarPrivate::updateWidgetGeometry()
{
    // An invalid rectangle makes drawCaptionText return at once, so without a window no stale
    // caption area is left behind.
    captionRect = QRect();
    if (!window)
        return;
    const QRect L = subControlRect(QStyle::SC_TitleBarLabel).toRect();
    captionRect = L;
    if (!backstageWidget)
        return;
    QWidget *hosted = backstageWidget->widget();
    // Measured in the caption's own font, which is what drawCaptionText paints with.
    const int Tw = QFontMetrics(vln_getTitleBarFont(window, -1)).size(Qt::TextSingleLine, windowTitle()).width();
    QRect A = L;
    if (widgetAlign == WindowTitleBar::WidgetAlignLeft)
        A.setRight(A.right() - Tw);
    else
        A.setLeft(A.left() + Tw);
    QSize hint;
    if (hosted) {
        A.setWidth(qMax(A.width(), hosted->minimumWidth()));
        A.setWidth(qMin(A.width(), hosted->maximumWidth()));
        // Grown to the widget's minimum width, an area right of the caption grows towards the caption: grown
        // to the right it would reach over the system buttons, and the widget cannot be cut below that width.
        if (widgetAlign != WindowTitleBar::WidgetAlignLeft && A.right() > L.right())
            A.moveRight(L.right());
        hint = hosted->sizeHint();
        // A widget that would rather be wider gives way to the caption, down to its minimum width
        // (A is never narrower than that), so that the caption is not elided while it could fit.
        if (widgetAlign != WindowTitleBar::WidgetAlignClient)
            hint.setWidth(qMin(hint.width(), A.width()));
    }
    const Qt::Alignment align = widgetAlign == WindowTitleBar::WidgetAlignLeft ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                                               : (Qt::AlignRight | Qt::AlignVCenter);
    QRect r = QStyle::alignedRect(Qt::LeftToRight, align, hint, A);
    // A client-aligned widget takes the full width of the label, whatever its size hint; just its
    // height and vertical centring still come from the hint.
    if (widgetAlign == WindowTitleBar::WidgetAlignClient) {
        r.setLeft(L.left());
        r.setRight(L.right());
    }
    // Clipping to the label keeps the widget off the system buttons and inside the title row, even
    // when its minimum size asks for more.
    r &= L;
    backstageWidget->setGeometry(r);
    const int rest = qMax(0, L.width() - r.width());
    if (widgetAlign == WindowTitleBar::WidgetAlignLeft) {
        // setWidth keeps the left edge, so the narrowed caption has to be moved back to the right
        // edge, beside a widget on the left.
        const int right = captionRect.right();
        captionRect.setWidth(rest);
        captionRect.moveRight(right);
    } else if (widgetAlign == WindowTitleBar::WidgetAlignClient) {
        // Zero width makes the rectangle invalid, which is how the caption is left out altogether.
        captionRect.setWidth(0);
    } else {
        captionRect.setWidth(rest);
    }
}

void WindowTitleBarPrivate::updateViewGeometry()
{
    if (!view)
        return;
    const double x = maximizedOffset().left();
    // Adding the offset twice undoes what updateWindowSize took off: a bar width of 1928 with an
    // offset of -4 gives a view 1920 wide, the window's real width.
    view->setGeometry(
            QRectF(0, 0, vln_roundAway(windowSize.width()) + 2 * x, vln_roundAway(windowSize.height()) + 2 * x)
                    .toRect());
}

// --- painting -----------------------------------------------------------------------------------------------------

void WindowTitleBarPrivate::update(const QRect &rect)
{
    update(QRegion(rect));
}

void WindowTitleBarPrivate::update(const QRegion &region)
{
    if (!window)
        return;
    // Callers pass bar coordinates, and the repaint has to be asked for in widget coordinates. A
    // visible view lies over the window and does the painting, so the request goes to it.
    const int x = int(maximizedOffset().left());
    QWidget *target = (view && view->isVisible()) ? static_cast<QWidget *>(view.data()) : window;
    for (const QRect &r : region)
        target->update(r.translated(x, x));
}

void WindowTitleBarPrivate::paint(QPainter *painter, const QRegion &region)
{
    if (frameless)
        return;
    const double x = maximizedOffset().left();
    painter->translate(x, x);
    // The region arrives in widget coordinates, but the painter is already translated, so the
    // region is shifted back before it is cut with the frame. Setting the clip before the
    // translation would need the opposite shift.
    painter->setClipRegion(frameRegion() & region.translated(-int(x), -int(x)), Qt::ReplaceClip);
    drawTitleBar(painter, 0);
}

// Part 0 paints bar, frame and caption, 9 leaves out the frame, and any other value paints the
// frame alone. Bar and frame come from the style, so the unstyled case draws just the hosted
// content and the caption.
void WindowTitleBarPrivate::drawTitleBar(QPainter *painter, int part)
{
    if (!window)
        return;
    StyleOptionWindowTitleBar option;
    initStyleOption(&option);
    // Kept aside because the option's text is cleared before the style paints; drawCaptionText
    // gets it back further down.
    const QString text = option.text;
    QStyle *style = window->style();
    const bool styled = isStyledCase();
    if (styled && (part == 0 || part == 9)) {
        // The caption is ours (drawCaptionText below, elided to what the buttons and a hosted widget
        // leave): a style's own caption would lie beside or across it, each style aligning it its own way.
        option.text.clear();
        option.subControls &= ~QStyle::SC_TitleBarLabel;
        painter->save();
        style->drawComplexControl(QStyle::CC_TitleBar, &option, painter, window);
        painter->restore();
    }
    if (styled && part != 9) {
        StyleOptionWindowFrame frame;
        initFrameOption(&frame);
        // Gives the frame the same overridden or faded colours as the bar, so that the border does
        // not stand out from it.
        frame.palette = option.palette;
        painter->save();
        style->drawPrimitive(QStyle::PE_FrameWindow, &frame, painter, nullptr);
        painter->restore();
    }
    if (part == 0 || part == 9) {
        if (backstageWidget)
            backstageWidget->paintContent(*painter);
        option.rect = captionRect;
        option.text = text;
        option.titleBarState = 0;
        drawCaptionText(painter, &option);
    }
}

void WindowTitleBarPrivate::drawCaptionText(QPainter *painter, const StyleOptionWindowTitleBar *option)
{
    if (!option->rect.isValid() || !window)
        return;
    const bool active = isActive();
    // The option carries the text colour already: the one set on the title bar, faded while inactive.
    const QColor color = option->palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText);
    painter->save();
    painter->setFont(vln_getTitleBarFont(window, -1));
    // Read after setFont, since the height check and the eliding below have to measure the font
    // that is painted.
    const QFontMetrics fm = painter->fontMetrics();
    // A title row thinner than a line (a style that leaves only a border above a window drawing its own
    // title) has no room for the caption; drawn there it would spill over the border.
    if (option->rect.height() < fm.height()) {
        painter->restore();
        return;
    }
    QString text = option->text;
    int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // A caption that fits is centred. One that does not is aligned left and elided at the end, so
    // that its beginning stays readable.
    if (fm.boundingRect(text).width() > option->rect.width()) {
        flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine;
        text = fm.elidedText(text, Qt::ElideRight, option->rect.width());
    }
    painter->setPen(color);
    painter->drawText(QRectF(option->rect), flags, text);
    painter->restore();
}

void WindowTitleBarPrivate::drawIcon(QPainter *painter, const QStyleOption *option)
{
    if (!option->rect.isValid() || !window)
        return;
    // The system menu icon takes precedence: with both buttons enabled, the back button is not
    // drawn here.
    if (systemButtons & WindowTitleBar::SysMenuButton) {
        if (!isStyledCase()) {
            icon.paint(painter, option->rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
            return;
        }
        const int size = window->style()->pixelMetric(QStyle::PM_SmallIconSize, option, window);
        const QPixmap pm = icon.pixmap(QSize(size, size), window->devicePixelRatioF());
        // The pixmap is sized in device pixels and the rectangle in logical ones. At a ratio of 2
        // a 16 pixel icon can come as 32 by 32, and dividing gives 16 by 16 again for centring.
        const QSize logical = (QSizeF(pm.size()) / pm.devicePixelRatio()).toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, logical, option->rect), pm);
    } else if (systemButtons & WindowTitleBar::BackButton) {
        window->style()->drawControl(
                QStyle::ControlElement(CommonStyle::CE_NavigationBackButton), option, painter, window);
    }
}

void WindowTitleBarPrivate::setWindowActive(bool active)
{
    if (!window)
        return;
    if (!isCompositionMode() && !styledFrame && !extendViewIntoTitleBar && backgroundColor.isValid())
        vln_setWindowColorization(
                window, active ? backgroundColor : window->palette().color(QPalette::Inactive, QPalette::Window));
    if (backstageWidget) {
        if (active)
            backstageWidget->activate();
        else
            backstageWidget->deactivate();
    }
    // The release may go to another window once this one is inactive, so the press is dropped
    // here; otherwise the button could stay drawn as sunken.
    if (!active)
        setPressedSubControl(0);
}

// --- backdrop -----------------------------------------------------------------------------------------------------

void WindowTitleBarPrivate::paintWindowBackdrop(QPainter *painter, QWidget *widget)
{
    if (backdropEffect == BackdropNone || !widget)
        return;
    if (vln_blurBehindSupported()) {
        const QPainter::CompositionMode mode = painter->compositionMode();
        // Clear mode erases to full transparency whatever the brush, so the white has no effect on
        // the result. The old mode is put back for the painting that follows.
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
        painter->fillRect(QRect(0, 0, widget->width(), widget->height()), Qt::white);
        painter->setCompositionMode(mode);
        return;
    }
    const QPixmap backdrop = desktopBackdrop();
    if (backdrop.isNull())
        return;
    // The backdrop is laid out like the desktop, so each widget copies the piece at its own global
    // position: one at (300, 200) starts reading at (300, 200). Neighbouring widgets therefore
    // show one continuous picture.
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    painter->drawPixmap(QPoint(0, 0), backdrop, QRect(origin, widget->size()));
}

// Builds the blurred desktop image once and then returns the stored copy. A missing wallpaper is
// stored as a transparent image, while an empty desktop size is not stored, so the next call tries
// again.
QPixmap WindowTitleBarPrivate::desktopBackdrop()
{
    if (!m_desktopBackdrop.isNull())
        return m_desktopBackdrop;
    const QSize size = vln_availableGeometry(nullptr).size();
    if (size.isEmpty())
        return QPixmap();
    QPixmap result(size);
    result.fill(Qt::transparent);
    const QImage wallpaper = vln_getDesktopImage(-1);
    if (wallpaper.isNull()) {
        m_desktopBackdrop = result;
        return result;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the blur works on the same image.
        QPainter p(&image);
        const int style = vln_getDesktopAspectStyle(-1);
        if (style == 0) {
            image.fill(Qt::black);
            p.drawImage(
                    QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wallpaper.size(), image.rect()), wallpaper);
        } else if (style == 1) {
            p.fillRect(image.rect(), QBrush(wallpaper));
        } else {
            // For a wallpaper of 1000 by 500 on a desktop of 1600 by 1200, style 2 stretches to
            // 1600 by 1200, style 3 fits 1600 by 800 with transparent bands, and higher styles
            // fill with 2400 by 1200, cropped at the sides. The target size is computed first, so
            // the scaling itself can ignore the ratio.
            const Qt::AspectRatioMode mode = style == 2 ? Qt::IgnoreAspectRatio
                    : style == 3                        ? Qt::KeepAspectRatio
                                                        : Qt::KeepAspectRatioByExpanding;
            const QImage scaled = wallpaper.scaled(
                    wallpaper.size().scaled(size, mode), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            p.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, scaled.size(), image.rect()), scaled);
        }
    }
    qt_blurImage(image, 128, false, 0);
    result = QPixmap::fromImage(image);
    m_desktopBackdrop = result;
    return result;
}

void WindowTitleBarPrivate::repaintMaterialWidgets()
{
    if (backdropEffect == BackdropNone || !window)
        return;
    // Searches the whole widget tree below the window, not just direct children. repaint paints at
    // once, where update would wait for the event loop.
    const QList<MaterialWidget *> materials = window->findChildren<MaterialWidget *>();
    for (MaterialWidget *m : materials)
        if (m->blendType() == MaterialWidget::BackgroundBlend)
            m->repaint();
}

VORLIN_END_NAMESPACE
