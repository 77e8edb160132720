/*
 * Implements the theme choice, widget setup, sub-control geometry, content sizes, dock icons and
 * palettes of a grey painted style. The constructor registers the resources and then loads the
 * configuration named after the theme. Qt later calls polish, subControlRect and sizeFromContents,
 * which lean on CommonStyle and replace the values where this look differs. The menu bar height
 * noted in polish sizes the MDI buttons, whose width subControlRect then shares out among them.
 * Palettes are corrected after the base has filled them, so that selected text stays readable.
 */
#include "photoshop/AdobePhotoshopStyle.h"
#include "photoshop/AdobePhotoshopStyle_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"
#include "style/StyleHelper.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeView>

// Resource sets of the painted styles; a set that is already registered stays as it is.
static void vln_registerPaintedStyleResources()
{
    // Q_INIT_RESOURCE declares a function at the place where it is used, so it must not stand
    // inside a namespace. That is why this helper comes before VORLIN_BEGIN_NAMESPACE and is
    // called through a second function inside it.
    Q_INIT_RESOURCE(photoshop);
    Q_INIT_RESOURCE(visualstudio);
}

VORLIN_BEGIN_NAMESPACE

void vln_paintedStyleResources()
{
    vln_registerPaintedStyleResources();
}

// Mixes p percent of a with the rest of b and keeps the alpha of a; p has to lie between 0 and
// 100. Reds of 200 and 100 at p = 50 give 100 + 50 = 150. Both terms are rounded down on their
// own, so 255 mixed with 255 at 50 gives 127 + 127 = 254.
QColor vln_photoshopMix(const QColor &a, const QColor &b, int p)
{
    const int q = 100 - p;
    return QColor(p * a.red() / 100 + b.red() * q / 100, p * a.green() / 100 + b.green() * q / 100,
            p * a.blue() / 100 + b.blue() * q / 100, a.alpha());
}

// The result is the configuration name that updateTheme passes on, so it has to match the
// resources letter for letter. An unknown number ends up as LightGray.
QString vln_photoshopThemeName(int theme)
{
    switch (theme) {
    case AdobePhotoshopStyle::Gray:
        return QStringLiteral("Gray");
    case AdobePhotoshopStyle::DarkGray:
        return QStringLiteral("DarkGray");
    case AdobePhotoshopStyle::Black:
        return QStringLiteral("Black");
    default:
        break;
    }
    return QStringLiteral("LightGray");
}

// -- private ------------------------------------------------------------------------------------------------

AdobePhotoshopStylePrivate::AdobePhotoshopStylePrivate() : menuBarHeight(19), theme(AdobePhotoshopStyle::LightGray) { }

AdobePhotoshopStylePrivate::~AdobePhotoshopStylePrivate() { }

void AdobePhotoshopStylePrivate::init()
{
    CommonStylePrivate::init();
}

bool AdobePhotoshopStylePrivate::isVorlinStyle() const
{
    return true;
}

// The keys are class names with the namespace string in front, joined at compile time. All four
// classes share one font: that of the menu bar, one point smaller, with weight and slant reset so
// that a bold or italic menu font does not carry over.
QMap<QString, QFont> AdobePhotoshopStylePrivate::getFontList() const
{
    QFont font = QApplication::font("QMenuBar");
    font.setFamily(QStringLiteral("Roboto"));
    font.setPointSizeF(font.pointSizeF() - 1);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    QMap<QString, QFont> list;
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBar"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonStatusBar"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonMainWindow"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBackstageView"), font);
    return list;
}

QColor AdobePhotoshopStylePrivate::textGalleryItem(const QPalette &palette) const
{
    return palette.color(QPalette::WindowText);
}

// The second flag wins over the first. Without it the highlight is lightened, a little less when
// first is set (155 against 170).
QColor AdobePhotoshopStylePrivate::buttonHighlightColor(
        const QPalette &palette, bool first, bool second, const QWidget *) const
{
    if (second)
        return palette.color(QPalette::Light);
    return palette.color(QPalette::Highlight).lighter(first ? 155 : 170);
}

QColor AdobePhotoshopStylePrivate::titleBarFrameColor(const QPalette &palette, bool isActive, bool) const
{
    return palette.color(isActive ? QPalette::Active : QPalette::Inactive, QPalette::Midlight);
}

// Loads the configuration for the value that the theme field has now, so the field must be set
// before this is called.
void AdobePhotoshopStylePrivate::updateTheme()
{
    VORLIN_Q(AdobePhotoshopStyle);
    q->setStyleConfig(QStringLiteral(":/res/AdobePhotoshop/"), vln_photoshopThemeName(theme));
}

// -- public -------------------------------------------------------------------------------------------------

AdobePhotoshopStyle::AdobePhotoshopStyle() : CommonStyle(*new AdobePhotoshopStylePrivate)
{
    VORLIN_D(AdobePhotoshopStyle);
    // The resources must be registered before updateTheme, which asks for a configuration under a
    // resource path.
    vln_paintedStyleResources();
    d->updateTheme();
}

AdobePhotoshopStyle::~AdobePhotoshopStyle() { }

AdobePhotoshopStyle::Theme AdobePhotoshopStyle::theme() const
{
    return vln_d_func()->theme;
}

void AdobePhotoshopStyle::setTheme(Theme theme)
{
    vln_switchTheme(vln_d_func(), theme);
}

void AdobePhotoshopStyle::polish(QApplication *app)
{
    CommonStyle::polish(app);
}

void AdobePhotoshopStyle::polish(QWidget *widget)
{
    CommonStyle::polish(widget);
    if (!widget)
        return;
    VORLIN_D(AdobePhotoshopStyle);
    // Remembers the height the menu bar has at this moment for CT_MdiControls in sizeFromContents.
    // There is one value per style, so the menu bar polished last decides; until then the 19 from
    // the constructor holds.
    if (qobject_cast<QMenuBar *>(widget))
        d->menuBarHeight = widget->height();
    // Tool tip labels get their side margins only when the helper has not already dealt with the
    // widget.
    if (!vln_polishViewsAndTabBars(widget) && widget->inherits("QTipLabel"))
        widget->setContentsMargins(3, 0, 4, 0);
}

int AdobePhotoshopStyle::styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    return CommonStyle::styleHint(hint, option, widget, returnData);
}

namespace {
// Shift of a slider's centre line towards the side without ticks; ticks on both sides cancel.
int sliderTickShift(const QStyleOptionSlider *opt, int t)
{
    // With t = 4, ticks above give +4, which moves the line down, and ticks below give -4.
    // TicksLeft and TicksRight have the same values as TicksAbove and TicksBelow, so vertical
    // sliders work too.
    int shift = 0;
    if (opt->tickPosition & QSlider::TicksAbove)
        shift += t;
    if (opt->tickPosition & QSlider::TicksBelow)
        shift -= t;
    return shift;
}

// A rectangle of the given extent across the orientation, centred on the (moved) centre line.
QRect centredAcross(const QRect &along, const QRect &optionRect, Qt::Orientation orientation, int thickness, int shift)
{
    // The start edge must be set before the extent: setTop and setLeft keep the far edge in place
    // and so change the size, which setHeight or setWidth then puts right. For a 20 pixel high
    // option at 0 with thickness 7 and no shift, the centre is 10 and the result covers rows 7 to
    // 13.
    QRect r = along;
    if (orientation == Qt::Horizontal) {
        const int centre = optionRect.top() + optionRect.height() / 2 + shift;
        r.setTop(centre - thickness / 2);
        r.setHeight(thickness);
    } else {
        const int centre = optionRect.left() + optionRect.width() / 2 + shift;
        r.setLeft(centre - thickness / 2);
        r.setWidth(thickness);
    }
    return r;
}
} // namespace

QRect AdobePhotoshopStyle::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    // The base rectangle is worked out first because it is the answer for everything not handled
    // below, and because the slider and title bar cases build on it.
    const QRect R = CommonStyle::subControlRect(cc, option, sc, widget);
    if (!option)
        return R;
    const QRect rc = option->rect;
    const int W = rc.width();
    const int H = rc.height();
    const int x1 = rc.left(), y1 = rc.top(), x2 = rc.right(), y2 = rc.bottom();
    // Lengths passed through this follow the widget's screen resolution; the plain numbers below
    // stay the same at any scale.
    auto dpi = [widget](int n) { return CommonStylePrivate::dpiScaled(n, widget); };
    auto visual = [option](const QRect &r) { return QStyle::visualRect(option->direction, option->rect, r); };

    switch (cc) {
    case CC_SpinBox: {
        const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
        if (!spin)
            return R;
        const int f = spin->frame ? 3 : 0;
        const int b = dpi(14);
        // L is the left edge of the button column. At 96 dpi, a framed box 100 wide gives f = 3, b
        // = 14 and L = 85, so the buttons take columns 85 to 98 and the edit field columns 3 to
        // 82.
        const int L = W - f - b + 2;
        const bool noButtons = spin->buttonSymbols == QAbstractSpinBox::NoButtons;
        switch (sc) {
        case SC_SpinBoxUp:
            // A rectangle with negative size is invalid, so a box without buttons has no area here
            // that could be painted or hit.
            if (noButtons)
                return QRect(0, 0, -1, -1);
            return visual(QRect(QPoint(L, f), QPoint(L + b - 1, H / 2 - 1)));
        case SC_SpinBoxDown:
            if (noButtons)
                return QRect(0, 0, -1, -1);
            return visual(QRect(QPoint(L, H / 2), QPoint(L + b - 1, y2 - f)));
        case SC_SpinBoxFrame:
            return visual(rc);
        case SC_SpinBoxEditField: {
            const int right = noButtons ? W - f - 1 : (spin->frame ? L - 3 : L - 1);
            return visual(QRect(QPoint(f, f), QPoint(right, H - f - 1)));
        }
        default:
            return R;
        }
    }
    case CC_ComboBox: {
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (!combo)
            return R;
        const int s = dpi(2);
        // The arrow area is 19 scaled pixels wide and reaches s pixels beyond the box at top and
        // bottom. The edit field below uses the same 19, so both must change together.
        if (sc == SC_ComboBoxArrow)
            return visual(QRect(QPoint(x2 - dpi(19), y1 - s), QPoint(x2 - 1, y2 + s)));
        if (sc == SC_ComboBoxEditField) {
            QRect r(QPoint(x1 + s, y1 + s), QPoint(x2 - dpi(19) - s, y2 - s));
            if (!combo->editable) {
                // While the box is pressed or open, the content of a non-editable one sits one
                // pixel further right and one lower than at rest, as if pushed in.
                if (combo->state & (State_Sunken | State_On)) {
                    r.setLeft(x1 + s + 3);
                    r.adjust(0, 1, 1, 1);
                } else {
                    r.setLeft(x1 + s + 2);
                }
            }
            return visual(r);
        }
        return R;
    }
    case CC_Slider: {
        const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (!slider || (sc != SC_SliderGroove && sc != SC_SliderHandle))
            return R;
        // The metric is asked through proxy(), so a proxy style that changes it also moves the
        // groove and the handle. Both use the same shift and therefore stay on one line.
        const int shift = sliderTickShift(slider, proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget));
        const bool ribbon = widget && widget->inherits(VORLIN_NAMESPACE_STR "RibbonSliderSlider");
        if (sc == SC_SliderGroove) {
            const QRect r = centredAcross(R, rc, slider->orientation, dpi(7), shift);
            return ribbon ? visual(r) : r;
        }
        const int thickness = proxy()->pixelMetric(PM_SliderThickness, option, widget);
        const int length = proxy()->pixelMetric(PM_SliderLength, option, widget);
        // The position along the slider comes from the base; only the length is replaced here and
        // the cross direction by centredAcross.
        QRect along = R;
        if (slider->orientation == Qt::Horizontal)
            along.setWidth(length);
        else
            along.setHeight(length);
        const QRect r = centredAcross(along, rc, slider->orientation, thickness, shift);
        return ribbon ? visual(r) : r;
    }
    case CC_TitleBar: {
        const auto *tb = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
        if (!tb)
            return R;
        const Qt::WindowFlags flags = tb->titleBarFlags;
        const bool minimized = tb->titleBarState & Qt::WindowMinimized;
        const bool maximized = tb->titleBarState & Qt::WindowMaximized;
        // The buttons are e high, which is the height below the offset of R less 46 percent of R's
        // height. With R.top() = 0 and both heights 20, d is 9, e is 11, f is 21 and g is 32; f is
        // the step of a normal slot and g that of the wider close slot.
        const int d = R.height() * 46 / 100;
        const int e = H - R.top() - d;
        const int f = e + 10;
        const int g = 2 * e + 10;
        const int top = y1 + R.top();
        const int bottom = top + e - 1;
        const bool sysMenu = flags & Qt::WindowSystemMenuHint;
        const bool shadeHint = flags & Qt::WindowShadeButtonHint;
        const bool maxHint = flags & Qt::WindowMaximizeButtonHint;
        const bool minHint = flags & Qt::WindowMinimizeButtonHint;
        const bool helpHint = flags & Qt::WindowContextHelpButtonHint;
        // Slots from the right: close, shade, maximize, minimize, help. k of a slot = f + widths to its right.
        const int kShade = f + (sysMenu ? g : 0);
        const int kMax = kShade + (shadeHint ? f : 0);
        const int kMin = kMax + (maxHint ? f : 0);
        const int kHelp = kMin + (minHint ? f : 0);
        // Continuing those numbers with x2 = 299 and the close, shade and maximize hints set,
        // close covers 260 to 292, shade (k = 53) 239 to 260 and maximize (k = 74) 218 to 239.
        // Neighbours share one pixel column.
        auto button = [&](int k) { return visual(QRect(QPoint(x2 - 7 - k, top), QPoint(x2 - 7 - k + f, bottom))); };
        switch (sc) {
        case SC_TitleBarSysMenu:
            return sysMenu ? visual(QRect(x1 + 8, y1 + e / 2, e, e)) : QRect();
        case SC_TitleBarCloseButton:
            return sysMenu ? visual(QRect(QPoint(x2 - 7 - g, top), QPoint(x2 - 7, bottom))) : QRect();
        case SC_TitleBarShadeButton:
            // Shade and unshade use the same slot; the minimized state decides which of them has a
            // rectangle, and the other one stays empty.
            return shadeHint && !minimized ? button(kShade) : QRect();
        case SC_TitleBarUnshadeButton:
            return shadeHint && minimized ? button(kShade) : QRect();
        case SC_TitleBarMaxButton:
            return maxHint && !maximized ? button(kMax) : QRect();
        case SC_TitleBarMinButton:
            return minHint && !minimized ? button(kMin) : QRect();
        case SC_TitleBarNormalButton:
            // The restore button stands in the slot of the button it replaces, and that button
            // returns an empty rectangle in the same state. Minimized is tested first, so it wins
            // if both states are set.
            if (minHint && minimized)
                return button(kMin);
            if (maxHint && maximized)
                return button(kMax);
            return QRect();
        case SC_TitleBarContextHelpButton:
            return helpHint ? button(kHelp) : QRect();
        case SC_TitleBarLabel: {
            if (!(flags & (Qt::WindowSystemMenuHint | Qt::WindowTitleHint)))
                return R;
            QRect r = rc;
            // The label gives way to the slots above. With e = 11, a bar from 0 to 299 and system
            // menu, minimize and maximize hints, it runs from 21 to 299 - 43 - 42 = 214, just left
            // of the minimize button at 218.
            if (sysMenu) {
                r.setLeft(r.left() + f);
                r.setRight(r.right() - g - e);
            }
            for (Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                         Qt::WindowShadeButtonHint, Qt::WindowContextHelpButtonHint}) {
                if (flags & hint)
                    r.setRight(r.right() - f);
            }
            return visual(r);
        }
        default:
            return R;
        }
    }
    case CC_MdiControls: {
        int count = 0;
        for (SubControl b : {SC_MdiMinButton, SC_MdiNormalButton, SC_MdiCloseButton}) {
            if (option->subControls & b)
                ++count;
        }
        // This must come before the division below, which would otherwise divide by zero when no
        // button is asked for.
        if (count == 0 || !(option->subControls & sc)
                || (sc != SC_MdiMinButton && sc != SC_MdiNormalButton && sc != SC_MdiCloseButton))
            return R;
        // The width is shared by the buttons that are present, and index counts those to the left
        // of sc. For 57 by 19 and three buttons, c is 19 and the buttons are 18 wide at x = 0, 18
        // and 36. A missing button leaves no gap.
        const int c = W / count;
        int index = 0;
        for (SubControl b : {SC_MdiMinButton, SC_MdiNormalButton, SC_MdiCloseButton}) {
            if (b == sc)
                break;
            if (option->subControls & b)
                ++index;
        }
        const int width = count == 1 ? c - 2 : c - 1;
        if (c == H)
            return QRect(index * (c - 1), 0, width, H);
        return QRect(index * (c - 1), (H - c) / 2 + 1, width, c);
    }
    default:
        break;
    }
    return R;
}

QSize AdobePhotoshopStyle::sizeFromContents(
        ContentsType ct, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    const AdobePhotoshopStylePrivate *d = vln_d_func();
    // Ribbon sizes take precedence; an empty result means that the ordinary rules below apply.
    const QSize ribbon = d->ribbonSizeFromContents(ct, option, size, widget);
    if (ribbon.width() > 0 && ribbon.height() > 0)
        return ribbon;
    if (ct == CT_MdiControls && !option)
        return QSize(60, 19);

    const QSize B = CommonStyle::sizeFromContents(ct, option, size, widget);
    auto dpi = [widget](int n) { return CommonStylePrivate::dpiScaled(n, widget); };
    QSize result = B;
    switch (ct) {
    case CT_PushButton:
        if (const auto *btn = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const int extra = (btn->features & QStyleOptionButton::AutoDefaultButton)
                    ? 2 * proxy()->pixelMetric(PM_ButtonDefaultIndicator, option, widget)
                    : 0;
            int w = B.width();
            // Buttons with text are at least 75 scaled pixels wide, while those without text may
            // stay narrow. With a base size of 60 by 20, auto default and an indicator of 1, extra
            // is 2 and the result at 96 dpi is 77 by 25.
            if (w < extra + dpi(75) && !btn->text.isEmpty())
                w = extra + dpi(75);
            result = QSize(w, qMax(B.height(), extra + dpi(23)));
        }
        break;
    case CT_MenuItem:
        if (const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
            result = vln_menuItemSize(proxy(), mi, B, widget);
        break;
    case CT_MenuBarItem:
        // An empty base size is left alone, since adding the padding would give an item without
        // content a visible place in the bar.
        if (B.width() > 0 && B.height() > 0)
            result = B + QSize(16, 5);
        break;
    case CT_MdiControls:
        if (const auto *cx = qstyleoption_cast<const QStyleOptionComplex *>(option)) {
            int count = 0;
            for (SubControl b : {SC_MdiMinButton, SC_MdiNormalButton, SC_MdiCloseButton}) {
                if (cx->subControls & b)
                    ++count;
            }
            // Three buttons with the initial menu bar height of 19 ask for 57 by 18. With no
            // buttons the width is 0, and the check at the end returns the base size instead.
            result = QSize(19 * count, d->menuBarHeight - 1);
        }
        break;
    case CT_ItemViewItem:
        result = B + QSize(0, 2 * proxy()->pixelMetric(PM_HeaderMargin, option, widget));
        break;
    default:
        break;
    }
    if (result.width() < 1 || result.height() < 1)
        return B;
    return result;
}

QIcon AdobePhotoshopStyle::standardIcon(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    const AdobePhotoshopStylePrivate *d = vln_d_func();
    if (widget && widget->inherits("QDockWidget") && (sp == SP_TitleBarCloseButton || sp == SP_TitleBarNormalButton)) {
        const QString name
                = sp == SP_TitleBarCloseButton ? QStringLiteral("Image_Close") : QStringLiteral("Image_Normal");
        // The dock widget glyph is taken in white on dark themes and in black on light ones. If no
        // picture is found, the base icon is used.
        const QPixmap pixmap = d->standardPixmap(
                name, d->isDarkTheme() ? CommonStylePrivate::White : CommonStylePrivate::Black, widget);
        if (!pixmap.isNull())
            return QIcon(pixmap);
    }
    return CommonStyle::standardIcon(sp, option, widget);
}

namespace {
// Selected text reads on the selection: the themes pair a light grey text with a mid blue.
void keepSelectionReadable(QPalette &palette)
{
    // The disabled group keeps its colours. Both colours are read from the same group, as active
    // and inactive selections may differ.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(g, QPalette::HighlightedText,
                vln_readableOn(palette.color(g, QPalette::HighlightedText), palette.color(g, QPalette::Highlight)));
    }
}
} // namespace

void AdobePhotoshopStylePrivate::initStandardPalette(QPalette &palette) const
{
    // The base has to fill the palette first, because the correction reads the selection colours
    // found there.
    CommonStylePrivate::initStandardPalette(palette);
    keepSelectionReadable(palette);
}

QMap<QString, QPalette> AdobePhotoshopStylePrivate::getPaletteList() const
{
    QMap<QString, QPalette> list = CommonStylePrivate::getPaletteList();
    for (QPalette &palette : list) {
        // Writing a colour marks it as set in the palette. Entries that set neither selection
        // colour in the active group are therefore skipped, so that they go on inheriting the
        // selection of the application. The loop takes references, so the map entries themselves
        // change.
        if (palette.isBrushSet(QPalette::Active, QPalette::HighlightedText)
                || palette.isBrushSet(QPalette::Active, QPalette::Highlight))
            keepSelectionReadable(palette);
    }
    return list;
}

VORLIN_END_NAMESPACE
