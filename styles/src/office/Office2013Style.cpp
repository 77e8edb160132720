/*
 * Gives widgets the Office 2013 look in a White, Gray or Dark theme on top of OfficeStyle. The
 * private class derives colours and palettes from the accent colour, the palette passed in and
 * whether the theme is dark; the public class switches themes and places the parts of spin boxes
 * and ribbon sliders. A theme change sets m_theme, loads the matching configuration through
 * updateTheme, and is enclosed in beginLookChange and endLookChange. What a function does not
 * handle goes on to a base class.
 */
#include "office/Office2013Style.h"
#include "office/Office2013Style_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/StyleHelper.h>

VORLIN_BEGIN_NAMESPACE

// -- private --------------------------------------------------------------------------------------------

Office2013StylePrivate::Office2013StylePrivate() : m_theme(Office2013Style::White) { }

Office2013StylePrivate::~Office2013StylePrivate() { }

QString Office2013StylePrivate::themeName(int theme)
{
    switch (theme) {
    case Office2013Style::White:
        return QStringLiteral("White");
    case Office2013Style::Gray:
        return QStringLiteral("Gray");
    case Office2013Style::Dark:
        return QStringLiteral("Dark");
    // An unknown number gives a null string, which updateTheme would pass on as the theme name.
    default:
        return QString();
    }
}

void Office2013StylePrivate::init()
{
    OfficeStylePrivate::init();
}

void Office2013StylePrivate::updateTheme()
{
    vln_q_ptr->setStyleConfig(QStringLiteral(":/res/Office2013/"), themeName(m_theme));
}

void Office2013StylePrivate::initStandardPalette(QPalette &palette) const
{
    // The base class fills the palette first; the highlight is then replaced by a pale accent for
    // active and inactive widgets and by a fixed grey for disabled ones.
    OfficeStylePrivate::initStandardPalette(palette);
    const QColor highlight = QColor::fromRgb(StyleHelper::colorMakePale(m_accentColor.rgb(), 0.9));
    palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
}

QMap<QString, QPalette> Office2013StylePrivate::getPaletteList() const
{
    QMap<QString, QPalette> list = OfficeStylePrivate::getPaletteList();
    const QColor accent = m_accentColor;
    const bool dark = isDarkTheme();
    // Creates a missing entry as an empty palette and otherwise returns the one from the base
    // class, so the code below adds roles to existing entries and does not replace them.
    auto entry = [&list](const char *name) -> QPalette & {
        const QString key = QString::fromLatin1(name);
        if (!list.contains(key))
            list.insert(key, QPalette());
        return list[key];
    };
    const QPalette::ColorGroup activeGroups[] = {QPalette::Active, QPalette::Inactive};

    entry(VORLIN_NAMESPACE_STR "RibbonPageSystemRecentFileList")
            .setColor(QPalette::Active, QPalette::Highlight,
                    QColor::fromRgb(StyleHelper::colorMakeLighter(accent.rgb(), 0.5)));

    {
        const QColor c = dark ? QApplication::palette().color(QPalette::Dark) : accent;
        QPalette &pal = entry(VORLIN_NAMESPACE_STR "RibbonBackstageViewMenu");
        for (QPalette::ColorGroup g : activeGroups) {
            pal.setColor(g, QPalette::Midlight, c);
            pal.setColor(g, QPalette::Light, c.lighter(130));
        }
    }
    {
        // darker(170) divides the brightness by 1.7 and lighter(115) multiplies it by 1.15, so on
        // a dark theme the separator has about 68% of the brightness of the Light role.
        const QColor c = dark ? QApplication::palette().color(QPalette::Light).darker(170) : accent;
        QPalette &pal = entry(VORLIN_NAMESPACE_STR "StatusSeparator");
        for (QPalette::ColorGroup g : activeGroups)
            pal.setColor(g, QPalette::Dark, c.lighter(115));
    }
    // The ribbon's status bar buttons carry the class name RibbonStatusBarButton; they take the status
    // button colours too, else their text keeps the window text colour on the accent-filled bar.
    for (const char *name : {VORLIN_NAMESPACE_STR "StatusButton", VORLIN_NAMESPACE_STR "QStatusBar",
                 VORLIN_NAMESPACE_STR "RibbonStatusBarButton"}) {
        QPalette &pal = entry(name);
        if (dark) {
            for (QPalette::ColorGroup g : activeGroups) {
                pal.setColor(g, QPalette::ButtonText, Qt::white);
                pal.setColor(g, QPalette::Button, accent);
            }
        } else {
            // black or white as the rule says, but never below 3:1 on the accent (white on Lime, on Pink)
            pal.setColor(QPalette::Active, QPalette::ButtonText,
                    vln_readableOn(isDarkColor(accent) ? Qt::white : Qt::black, accent, 3.0));
            // Inactive text starts from white on any accent, while active text starts from black
            // or white by the accent's darkness; both are then checked for contrast.
            pal.setColor(QPalette::Inactive, QPalette::ButtonText, vln_readableOn(Qt::white, accent, 3.0));
            // Button, Light and Dark get the same colour, so an edge drawn in Light or Dark does
            // not stand out from the button's fill.
            for (QPalette::ColorGroup g : activeGroups) {
                pal.setColor(g, QPalette::Button, accent);
                pal.setColor(g, QPalette::Light, accent);
                pal.setColor(g, QPalette::Dark, accent);
            }
        }
    }
    // Must run before completePalettes: it tells by isBrushSet which text colours an entry has of
    // its own, and after completion the roles filled from the standard palette would count as set
    // too.
    keepStatusTextReadable(list, !dark);
    completePalettes(list);
    return list;
}

void Office2013StylePrivate::keepStatusTextReadable(QMap<QString, QPalette> &list, bool accentFilled) const
{
    // The configuration's white status bar text sits on the accent the light themes fill the bar
    // with: on Lime and Pink white is below 3:1, and the text turns black there. The ribbon's status
    // bar has an entry of its own, which its message, labels and plain tool buttons read.
    if (!accentFilled)
        return;
    for (const char *name : {"QStatusBar", VORLIN_NAMESPACE_STR "RibbonStatusBar"}) {
        const auto it = list.find(QString::fromLatin1(name));
        // Corrects existing entries and creates none.
        if (it == list.end())
            continue;
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // A role that is not set would read as a default colour here, and writing it back
            // would fix that default in the entry.
            if (it->isBrushSet(g, QPalette::WindowText))
                it->setColor(g, QPalette::WindowText,
                        vln_readableOn(it->color(g, QPalette::WindowText), m_accentColor, 3.0));
        }
    }
}

void Office2013StylePrivate::completePalettes(QMap<QString, QPalette> &list) const
{
    // Roles an entry leaves open come from the theme's palette, not from Qt's defaults (black shadows on a
    // light theme).
    QPalette standard;
    initStandardPalette(standard);
    // resolve keeps the roles set in the entry and takes the others from standard, so specific
    // colours win over the theme's.
    for (auto it = list.begin(); it != list.end(); ++it)
        *it = it->resolve(standard);
}

int Office2013StylePrivate::ribbonStyleHint(
        QStyle::StyleHint sh, const QStyleOption *opt, const QWidget *w, QStyleHintReturn *returnData) const
{
    // Both hints are CommonStyle's own values, hence the casts to compare them with a
    // QStyle::StyleHint.
    if (sh == QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase)
            || sh == QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs))
        return 1;
    return OfficeStylePrivate::ribbonStyleHint(sh, opt, w, returnData);
}

QColor Office2013StylePrivate::darkBackgroundLight(const QPalette &palette) const
{
    return palette.color(QPalette::Window);
}

QColor Office2013StylePrivate::textGalleryItem(const QPalette &palette) const
{
    return palette.color(QPalette::WindowText);
}

QColor Office2013StylePrivate::buttonHighlightColor(
        const QPalette &palette, bool pressed, bool frame, const QWidget *w) const
{
    Q_UNUSED(palette);
    // Factors below 1 ask accentTint for a plain lightening, as in the backstage view; from 1.0 up
    // it also evens out the lightness. Where pressed counts, it gives the smaller factor and so
    // the stronger colour; a frame in the backstage view ignores it.
    double factor;
    if (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonBackstageView"))
        factor = frame ? 0.2 : (pressed ? 0.11 : 0.19);
    else if (frame)
        factor = pressed ? 1.0 : 1.2;
    else
        factor = pressed ? 1.3 : 1.4;
    return accentTint(m_accentColor, factor);
}

QColor Office2013StylePrivate::accentTint(const QColor &accent, double factor)
{
    const QColor lightened = QColor::fromRgb(StyleHelper::colorMakeLighter(accent.rgb(), factor));
    if (factor < 1.0)
        return lightened;
    // From factor 1.0 up, accents are brought to the lightness this blue would reach. Its
    // lightness is about 0.386, so factor 1.4 gives a target of 0.386 * 2.4 = 0.93. An accent of
    // lightness 0.5 would reach 1.2, capped to 1.0, which is white; it is set to 0.93 instead.
    static const float blueLightness = QColor(0x2B, 0x57, 0x9A).lightnessF();
    const float target = qMin(1.0f, blueLightness * float(1.0 + factor));
    // Within 0.01 of the target the lightened colour is kept, which spares the blue itself a
    // conversion through HSL.
    if (qAbs(qMin(1.0f, accent.lightnessF() * float(1.0 + factor)) - target) < 0.01f)
        return lightened;
    float h, s, l, a;
    lightened.getHslF(&h, &s, &l, &a);
    return QColor::fromHslF(h, s, target, a).toRgb();
}

QColor Office2013StylePrivate::titleBarWindowColor(const QPalette &palette, bool active, bool styled) const
{
    if (styled)
        return m_accentColor;
    return OfficeStylePrivate::titleBarWindowColor(palette, active, styled);
}

QColor Office2013StylePrivate::titleBarFrameColor(const QPalette &palette, bool active, bool styled) const
{
    if (!styled)
        return OfficeStylePrivate::titleBarFrameColor(palette, active, styled);
    // The inactive test comes before the theme test, so an inactive styled window has the
    // palette's Dark colour in every theme.
    if (!active)
        return palette.color(QPalette::Inactive, QPalette::Dark);
    return isDarkTheme() ? QColor(0x00, 0x00, 0x0B) : m_accentColor;
}

QColor Office2013StylePrivate::titleBarBackgroundColor(const QPalette &palette, bool backstageVisible) const
{
    Q_UNUSED(palette);
    // An invalid colour stands for no special background, so callers have to test isValid before
    // painting with it.
    return backstageVisible ? QColor(Qt::white) : QColor();
}

QColor Office2013StylePrivate::ribbonTabTextColor(const QStyleOption *opt) const
{
    Q_UNUSED(opt);
    return m_accentColor;
}

QColor Office2013StylePrivate::systemButtonColor(const QStyleOption *opt) const
{
    // Without an option there is no palette to read, and the accent is used even on a dark theme.
    if (isDarkTheme() && opt != nullptr)
        return opt->palette.color(QPalette::Button);
    return m_accentColor;
}

QColor Office2013StylePrivate::backstageFrameColor(const QPalette &palette) const
{
    return isDarkTheme() ? palette.color(QPalette::Dark) : m_accentColor;
}

QBrush Office2013StylePrivate::titleBarButtonBrush(const QString &className, const QString &subControl,
        QPalette::ColorGroup group, QPalette::ColorRole role, QStyle::State state, bool backstageVisible) const
{
    Q_UNUSED(state);
    Q_UNUSED(backstageVisible);
    return brushSubControl(className, subControl, group, role);
}

QColor Office2013StylePrivate::pressedColor(const QPalette &palette) const
{
    return QColor::fromRgb(StyleHelper::colorMakeDarker(palette.color(QPalette::Highlight).rgb(), 0.14));
}

QColor Office2013StylePrivate::checkMarkColor(const QPalette &palette, bool hoveredEnabled) const
{
    if (hoveredEnabled)
        return QColor::fromRgb(StyleHelper::pixelAlpha(m_accentColor.rgb(), 75)).lighter(150);
    const QRgb text = palette.color(QPalette::Text).rgb();
    // Moves the text colour away from the window colour: darker on a light window, lighter on a
    // dark one.
    return QColor::fromRgb(vln_isColorLight(palette.color(QPalette::Window)) ? StyleHelper::colorMakeDarker(text, 0.4)
                                                                             : StyleHelper::colorMakeLighter(text, 0.4));
}

QColor Office2013StylePrivate::contextTabColor(const QColor &context) const
{
    const QColor configured = colorSubControl(
            QStringLiteral("RibbonTitleBarWidget"), QStringLiteral("ContextTab"), QPalette::Active, QPalette::Window);
    // A colour from the configuration wins over the tab's own context colour, which otherwise is
    // made very pale.
    if (configured.isValid())
        return configured;
    return QColor::fromRgb(StyleHelper::colorMakePale(context.rgb(), 0.97));
}

QPen Office2013StylePrivate::thinPen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QColor Office2013StylePrivate::fieldAccentOutline(const QPalette &palette) const
{
    // Some accents are near the resting outline's own grey in lightness (Green and Teal on Black,
    // Lime and Pink on White): hover and keyboard focus must still change the frame clearly.
    const QColor resting = palette.color(QPalette::Dark);
    // A ratio of 1 means equal luminance. An accent at 1.5 or more is used as it is; a closer one
    // is shifted with 1.6 as the goal, just past the limit tested here.
    if (vln_contrastRatio(m_accentColor, resting) >= 1.5)
        return m_accentColor;
    return vln_standOut(m_accentColor, resting, 1.6);
}

bool Office2013StylePrivate::backstageVisibleOf(const QWidget *w)
{
    if (w == nullptr)
        return false;
    const QWidget *bar = w;
    if (!w->inherits(VORLIN_NAMESPACE_STR "RibbonBar")) {
        bar = nullptr;
        // Looks through all descendants, not just direct children, and takes the first ribbon bar
        // found. Classes are compared by name, so no ribbon header is needed. Without a bar or
        // without the property the answer is false.
        const QList<QWidget *> children = w->findChildren<QWidget *>();
        for (const QWidget *child : children) {
            if (child->inherits(VORLIN_NAMESPACE_STR "RibbonBar")) {
                bar = child;
                break;
            }
        }
    }
    return bar != nullptr && bar->property("backstageVisible").toBool();
}

bool Office2013StylePrivate::scrollBarsIgnored() const
{
    return vln_q_ptr->isScrollBarsIgnored();
}

// -- public class ---------------------------------------------------------------------------------------

Office2013Style::Office2013Style() : OfficeStyle(*new Office2013StylePrivate)
{
    // updateTheme works through the pointer to the public object, which the private object cannot
    // have in its own constructor because it is created first.
    vln_d_func()->updateTheme();
}

Office2013Style::~Office2013Style() { }

Office2013Style::Theme Office2013Style::theme() const
{
    return Theme(vln_d_func()->m_theme);
}

void Office2013Style::setTheme(Theme theme)
{
    VORLIN_D(Office2013Style);
    // Setting the current theme again does nothing, so the configuration is not loaded a second
    // time.
    if (d->m_theme == int(theme))
        return;
    // The theme number has to be stored before updateTheme, which reads it to choose the
    // configuration, and both steps belong between the begin and end calls.
    d->beginLookChange();
    d->m_theme = int(theme);
    d->updateTheme();
    d->endLookChange();
}

int Office2013Style::styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_Mask)
        return 0;
    // Goes straight to CommonStyle, so hints handled in OfficeStyle::styleHint would not be seen
    // here.
    return CommonStyle::styleHint(hint, option, widget, returnData);
}

QRect Office2013Style::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    if (cc == CC_TitleBar && widget != nullptr) {
        // Title bars of MDI subwindows take Qt's standard layout and skip the Office one.
        if (widget->inherits("QMdiSubWindow"))
            return QCommonStyle::subControlRect(cc, option, sc, widget);
        return OfficeStyle::subControlRect(cc, option, sc, widget);
    }

    if (cc == CC_SpinBox) {
        if (const QStyleOptionSpinBox *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option)) {
            const QRect &o = spin->rect;
            const int W = o.width();
            const int H = o.height();
            const int f = spin->frame ? 3 : 0;
            const int e = CommonStylePrivate::dpiScaled(14, widget);
            // For a framed box of 100 by 22 at the origin with unscaled buttons, f = 3, e = 14 and
            // bx = 85. Up covers x 85 to 98 and y 3 to 10, Down the same columns and y 11 to 18,
            // and the edit field runs from (3, 3) to (82, 18). Without buttons the field reaches x
            // = 96.
            const int bx = W - f - e + 2;
            const bool noButtons = spin->buttonSymbols == QAbstractSpinBox::NoButtons;
            QRect r;
            switch (sc) {
            case SC_SpinBoxUp:
                // A rectangle with negative size is invalid, so the missing button takes up no
                // area.
                if (noButtons)
                    return QRect(0, 0, -1, -1);
                r = QRect(QPoint(bx, f), QPoint(bx + e - 1, H / 2 - 1));
                break;
            case SC_SpinBoxDown:
                if (noButtons)
                    return QRect(0, 0, -1, -1);
                r = QRect(QPoint(bx, H / 2), QPoint(bx + e - 1, o.bottom() - f));
                break;
            case SC_SpinBoxFrame:
                r = o;
                break;
            case SC_SpinBoxEditField: {
                const int origin = spin->frame ? 3 : 0;
                const int bottom = o.bottom() - o.top() - (spin->frame ? 3 : 0);
                const int right = noButtons ? W - 1 - f : W - f - e + 1 - (spin->frame ? 2 : 0);
                r = QRect(QPoint(origin, origin), QPoint(right, bottom));
                break;
            }
            default:
                return OfficeStyle::subControlRect(cc, option, sc, widget);
            }
            // The rectangles above are worked out for left-to-right; this mirrors them within the
            // box, so x 85 to 98 of 100 becomes 1 to 14 for right-to-left.
            return visualRect(spin->direction, o, r);
        }
    }

    if (cc == CC_Slider && widget != nullptr && widget->inherits(VORLIN_NAMESPACE_STR "RibbonSliderSlider")) {
        if (const QStyleOptionSlider *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // Supplies the left edge of the handle and the position and width of the groove; the
            // code below changes the rest. Vertical sliders keep this result.
            QRect r = CommonStyle::subControlRect(cc, option, sc, widget);
            if (slider->orientation != Qt::Horizontal)
                return r;
            // Metrics are asked through proxy() so that a proxy style wrapped around this one can
            // change them.
            const int t = proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget);
            if (sc == SC_SliderGroove) {
                r.setBottom(r.top() + CommonStylePrivate::dpiScaled(7, widget) - 1);
            } else if (sc == SC_SliderHandle) {
                const int len = proxy()->pixelMetric(PM_SliderLength, option, widget);
                const int thick = proxy()->pixelMetric(PM_SliderThickness, option, widget);
                const QRect &o = slider->rect;
                // Centres the handle on the slider's height. Ticks above move it down by the tick
                // offset and ticks below move it up, so with ticks on both sides it stays centred.
                int top = (o.top() + o.bottom()) / 2 - thick / 2;
                if (slider->tickPosition & QSlider::TicksAbove)
                    top += t;
                if (slider->tickPosition & QSlider::TicksBelow)
                    top -= t;
                r = QRect(r.left(), top, len, thick);
            }
            return visualRect(slider->direction, slider->rect, r);
        }
    }
    return OfficeStyle::subControlRect(cc, option, sc, widget);
}

VORLIN_END_NAMESPACE
