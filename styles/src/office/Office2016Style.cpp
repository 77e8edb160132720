#include "office/Office2016Style.h"
#include "office/Office2016Style_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

namespace {
QColor makeLighter(const QColor &c, double f)
{
    return QColor::fromRgb(StyleHelper::colorMakeLighter(c.rgb(), f));
}

QColor makeDarker(const QColor &c, double f)
{
    return QColor::fromRgb(StyleHelper::colorMakeDarker(c.rgb(), f));
}

// The widget, or one of its ancestors, is of the named class.
bool withinClass(const QWidget *w, const char *className)
{
    for (; w != nullptr; w = w->parentWidget()) {
        if (w->inherits(className))
            return true;
    }
    return false;
}
} // namespace

// -- private: themes and palettes -----------------------------------------------------------------------

Office2016StylePrivate::Office2016StylePrivate()
{
    m_theme = Office2016Style::Colorful;
}

Office2016StylePrivate::~Office2016StylePrivate() { }

QString Office2016StylePrivate::themeName(int theme)
{
    switch (theme) {
    case Office2016Style::Colorful:
        return QStringLiteral("Colorful");
    case Office2016Style::White:
        return QStringLiteral("White");
    case Office2016Style::DarkGray:
        return QStringLiteral("DarkGray");
    case Office2016Style::Black:
        return QStringLiteral("Black");
    default:
        return QString();
    }
}

void Office2016StylePrivate::updateTheme()
{
    vln_q_ptr->setStyleConfig(QStringLiteral(":/res/Office2016/"), themeName(m_theme));
}

bool Office2016StylePrivate::isVorlinStyle() const
{
    return true;
}

void Office2016StylePrivate::initStandardPalette(QPalette &palette) const
{
    if (theme() == Office2016Style::DarkGray || theme() == Office2016Style::Black)
        CommonStylePrivate::initStandardPalette(palette);
    else
        Office2013StylePrivate::initStandardPalette(palette);
    completeTextRoles(palette);
}

void Office2016StylePrivate::completeTextRoles(QPalette &palette)
{
    // A theme whose disabled group names no text colours would draw disabled controls like enabled
    // ones: their text is then halfway between the enabled text and the disabled window.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor enabled = palette.color(QPalette::Active, role);
        if (palette.color(QPalette::Disabled, role) != enabled)
            continue;
        const QColor under = palette.color(QPalette::Disabled, role == QPalette::Text ? QPalette::Base : QPalette::Window);
        palette.setColor(QPalette::Disabled, role,
                QColor((enabled.red() + under.red()) / 2, (enabled.green() + under.green()) / 2,
                        (enabled.blue() + under.blue()) / 2));
    }
    // selected rows: the text must read on the selection
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(g, QPalette::HighlightedText,
                vln_readableOn(palette.color(g, QPalette::HighlightedText), palette.color(g, QPalette::Highlight)));
    }
    // The disabled group gives the selection and its text one grey: disabled selected text is then
    // halfway between the enabled selected text and the disabled selection, dim but there.
    const QColor selection = palette.color(QPalette::Disabled, QPalette::Highlight);
    if (vln_contrastRatio(palette.color(QPalette::Disabled, QPalette::HighlightedText), selection) < 1.5) {
        const QColor enabled = palette.color(QPalette::Active, QPalette::HighlightedText);
        const QColor half((enabled.red() + selection.red()) / 2, (enabled.green() + selection.green()) / 2,
                (enabled.blue() + selection.blue()) / 2);
        palette.setColor(QPalette::Disabled, QPalette::HighlightedText, vln_standOut(half, selection, 2.0));
    }
}

QMap<QString, QPalette> Office2016StylePrivate::getPaletteList() const
{
    QMap<QString, QPalette> list = CommonStylePrivate::getPaletteList();
    const QColor accent = m_accentColor;
    const Office2016Style::Theme t = theme();
    const bool dark = t == Office2016Style::DarkGray || t == Office2016Style::Black;
    auto entry = [&list](const char *name) -> QPalette & {
        const QString key = QString::fromLatin1(name);
        if (!list.contains(key))
            list.insert(key, QPalette());
        return list[key];
    };
    const QPalette::ColorGroup activeGroups[] = {QPalette::Active, QPalette::Inactive};

    entry(VORLIN_NAMESPACE_STR "RibbonPageSystemRecentFileList")
            .setColor(QPalette::Active, QPalette::Highlight, dark ? makeLighter(accent, 0.5) : QColor(0xCA, 0xCA, 0xCA));
    {
        QPalette &pal = entry(VORLIN_NAMESPACE_STR "RibbonBackstageViewMenu");
        if (!dark) {
            for (QPalette::ColorGroup g : activeGroups) {
                pal.setColor(g, QPalette::Midlight, accent);
                pal.setColor(g, QPalette::Light, accent.lighter(130));
            }
        }
    }
    {
        QPalette &pal = entry(VORLIN_NAMESPACE_STR "StatusSeparator");
        for (QPalette::ColorGroup g : activeGroups)
            pal.setColor(g, QPalette::Dark, accent.lighter(115));
    }
    for (const char *name : {VORLIN_NAMESPACE_STR "StatusButton", VORLIN_NAMESPACE_STR "QStatusBar",
                 VORLIN_NAMESPACE_STR "RibbonStatusBarButton"}) {
        QPalette &pal = entry(name);
        for (QPalette::ColorGroup g : activeGroups) {
            if (t == Office2016Style::DarkGray) {
                pal.setColor(g, QPalette::ButtonText, Qt::white);
            } else if (t == Office2016Style::White) {
                pal.setColor(g, QPalette::ButtonText, vln_readableOn(Qt::white, accent, 3.0));
                pal.setColor(g, QPalette::Button, accent);
                pal.setColor(g, QPalette::Light, accent);
                pal.setColor(g, QPalette::Dark, accent);
            }
        }
    }
    // only White fills the bar with the accent; Colorful leaves it light, the dark themes grey
    keepStatusTextReadable(list, t == Office2016Style::White);
    completePalettes(list);
    for (QPalette &pal : list)
        completeTextRoles(pal);
    return list;
}

int Office2016StylePrivate::ribbonStyleHint(
        QStyle::StyleHint sh, const QStyleOption *opt, const QWidget *w, QStyleHintReturn *returnData) const
{
    if (sh == QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase))
        return 0;
    return Office2013StylePrivate::ribbonStyleHint(sh, opt, w, returnData);
}

QPixmap Office2016StylePrivate::statePixmap(
        const QString &name, const QStyleOption *opt, const QWidget *w, bool grayWithoutOption) const
{
    const bool enabled = opt != nullptr ? bool(opt->state & QStyle::State_Enabled) : !grayWithoutOption;
    return standardPixmap(name, enabled ? Black : Gray, w);
}

QPixmap Office2016StylePrivate::ribbonStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const
{
    QPixmap pixmap;
    if (sp == QStyle::StandardPixmap(CommonStyle::SP_RibbonButtonPopupMenu))
        pixmap = statePixmap(QStringLiteral("Image_RibbonButtonPopupMenu"), opt, w, true);
    else if (sp == QStyle::StandardPixmap(CommonStyle::SP_RibbonGroupOption))
        pixmap = statePixmap(QStringLiteral("Image_GroupOption"), opt, w, true);
    if (!pixmap.isNull())
        return pixmap;
    return CommonStylePrivate::ribbonStandardPixmap(sp, opt, w);
}

QColor Office2016StylePrivate::colorSubControl(const QString &className, const QString &subControlId,
        QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    return CommonStylePrivate::colorSubControl(className, subControlId, group, role);
}

// -- private: colour slots ------------------------------------------------------------------------------

QColor Office2016StylePrivate::buttonHighlightColor(
        const QPalette &palette, bool pressed, bool frame, const QWidget *w) const
{
    const QColor accent = m_accentColor;
    const Office2016Style::Theme t = theme();
    if (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonBackstageView"))
        return makeLighter(accent, frame ? 0.2 : (pressed ? 0.11 : 0.19));

    const bool ribbonButton = vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonButton");
    const bool toolButton = !ribbonButton && vln_widgetInherits(w, "QToolButton");
    if (ribbonButton || toolButton) {
        const QWidget *parent = w->parentWidget();
        bool onColouredBar = false;
        if (t == Office2016Style::Colorful) {
            if (ribbonButton)
                onColouredBar = vln_widgetInherits(parent, VORLIN_NAMESPACE_STR "RibbonTabBar");
            else
                onColouredBar = vln_widgetInherits(parent, VORLIN_NAMESPACE_STR "RibbonQuickAccessBar")
                        && vln_widgetInherits(parent->parentWidget(), VORLIN_NAMESPACE_STR "RibbonTitleBarWidget");
        }
        if (onColouredBar)
            return pressed ? makeDarker(accent, 0.1) : makeLighter(accent, 0.14);
    } else if (w != nullptr && w->isWindow()) {
        const bool backstage = backstageVisibleOf(w);
        QColor x = accent;
        if (t == Office2016Style::DarkGray || t == Office2016Style::Black
                || (t == Office2016Style::Colorful && (backstage || w->inherits("QMenu"))))
            x = palette.color(QPalette::Shadow);
        if (palette.color(QPalette::Active, QPalette::Highlight) == QColor(Qt::red))
            x = t == Office2016Style::White ? QColor(Qt::red).darker(200) : QColor(Qt::red);
        switch (t) {
        case Office2016Style::Colorful:
            return pressed ? makeDarker(x, 0.1) : makeLighter(x, backstage ? 0.05 : 0.14);
        case Office2016Style::White:
            return accentTint(x, pressed ? 1.35 : 1.45);
        case Office2016Style::DarkGray:
            return makeLighter(x, pressed ? 0.5 : 0.0);
        case Office2016Style::Black:
        default:
            return makeLighter(x, pressed ? 0.5 : 0.2);
        }
    }

    const QColor shadow = palette.color(QPalette::Shadow);
    switch (t) {
    case Office2016Style::White:
        return accentTint(accent, pressed ? 1.3 : (frame ? 1.2 : 1.4));
    case Office2016Style::Black:
        return makeLighter(shadow, pressed ? 0.4 : 0.8);
    default:
        if (frame)
            return makeDarker(shadow, pressed ? 0.3 : 0.2);
        return makeDarker(shadow, pressed ? 0.1 : 0.01);
    }
}

QColor Office2016StylePrivate::titleBarFrameColor(const QPalette &palette, bool active, bool styled) const
{
    const QColor base = Office2013StylePrivate::titleBarFrameColor(palette, active, styled);
    if (!styled)
        return base;
    if (theme() == Office2016Style::DarkGray)
        return active ? palette.color(QPalette::Active, QPalette::Dark) : palette.color(QPalette::Shadow);
    if (theme() == Office2016Style::Black)
        return active ? palette.color(QPalette::Light) : QColor(Qt::black);
    return base;
}

QColor Office2016StylePrivate::titleBarBackgroundColor(const QPalette &palette, bool backstageVisible) const
{
    switch (theme()) {
    case Office2016Style::Colorful:
        return backstageVisible ? palette.color(QPalette::Window) : m_accentColor;
    case Office2016Style::DarkGray:
        return palette.color(backstageVisible ? QPalette::Midlight : QPalette::Dark);
    case Office2016Style::Black:
        if (backstageVisible)
            return titleBarButtonBrush(QStringLiteral("QMainWindow"), QStringLiteral("BackstageTitleBar"),
                    QPalette::Active, QPalette::Window, QStyle::State_None, true)
                    .color();
        break;
    default:
        break;
    }
    return Office2013StylePrivate::titleBarBackgroundColor(palette, backstageVisible);
}

QColor Office2016StylePrivate::ribbonTabTextColor(const QStyleOption *opt) const
{
    const bool selected = opt != nullptr && (opt->state & QStyle::State_Selected);
    const bool hovered = opt != nullptr && (opt->state & QStyle::State_MouseOver);
    const QPalette palette = opt != nullptr ? opt->palette : QPalette();
    switch (theme()) {
    case Office2016Style::Colorful:
        return hovered && !selected ? m_accentColor.lighter(240) : m_accentColor;
    case Office2016Style::DarkGray:
        return palette.color(selected ? QPalette::Text : QPalette::WindowText);
    case Office2016Style::Black:
        return selected || hovered ? palette.color(QPalette::WindowText) : m_accentColor;
    default:
        return m_accentColor;
    }
}

QColor Office2016StylePrivate::ribbonTabBackground(const QStyleOption *opt) const
{
    if (opt == nullptr || (opt->state & QStyle::State_Selected) || theme() == Office2016Style::White)
        return Office2013StylePrivate::ribbonTabBackground(opt);
    // unselected tabs lie on the ribbon's title band
    const bool hovered = opt->state & QStyle::State_MouseOver;
    switch (theme()) {
    case Office2016Style::Colorful:
        return hovered ? makeLighter(m_accentColor, 0.1) : m_accentColor;
    case Office2016Style::Black:
        return hovered ? makeLighter(opt->palette.color(QPalette::Button), 0.1) : QColor();
    default:
        return hovered ? makeLighter(m_accentColor, 0.1) : QColor();
    }
}

QColor Office2016StylePrivate::systemButtonColor(const QStyleOption *opt) const
{
    const QStyleOptionComplex *complex = qstyleoption_cast<const QStyleOptionComplex *>(opt);
    const bool pressed = complex != nullptr && (complex->activeSubControls & QStyle::SC_ToolButtonMenu)
            && (opt->state & QStyle::State_Sunken);
    if (pressed)
        return m_accentColor.lighter(70);
    if (opt != nullptr && (opt->state & QStyle::State_MouseOver))
        return m_accentColor.lighter(125);
    if ((theme() == Office2016Style::DarkGray || theme() == Office2016Style::Black) && opt != nullptr)
        return opt->palette.color(QPalette::Button);
    return m_accentColor;
}

QColor Office2016StylePrivate::backstageFrameColor(const QPalette &palette) const
{
    if (theme() == Office2016Style::DarkGray || theme() == Office2016Style::Black)
        return palette.color(QPalette::Window);
    return Office2013StylePrivate::backstageFrameColor(palette);
}

QBrush Office2016StylePrivate::titleBarButtonBrush(const QString &className, const QString &subControl,
        QPalette::ColorGroup group, QPalette::ColorRole role, QStyle::State state, bool backstageVisible) const
{
    Q_UNUSED(state);
    if ((theme() == Office2016Style::Colorful || theme() == Office2016Style::DarkGray) && backstageVisible
            && role == QPalette::WindowText)
        role = QPalette::BrightText;
    return brushSubControl(className, subControl, group, role);
}

// -- private: drawing -----------------------------------------------------------------------------------

bool Office2016StylePrivate::drawRibbonBarArea(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (option == nullptr || option->type != QStyleOption::SO_Default || option->version < 101)
        return false;
    const RibbonStyleOption *opt = static_cast<const RibbonStyleOption *>(option);
    const QPalette &pal = opt->palette;
    const QRect fill = opt->rect.adjusted(0, 0, 0, -1);
    const QRect band(QPoint(opt->rect.left(), opt->rect.bottom() - opt->titleBarHeight), opt->rect.bottomRight());
    switch (theme()) {
    case Office2016Style::Colorful:
        p->fillRect(fill, opt->backstageVisible ? pal.brush(QPalette::Button) : QBrush(m_accentColor));
        if (opt->minimized) {
            PainterPenRestorer restorer(p);
            p->setPen(pal.color(QPalette::Midlight));
            p->drawLine(opt->rect.bottomLeft(), opt->rect.bottomRight());
        }
        if (opt->quickAccessBarPosition == 2)
            p->fillRect(band, pal.color(QPalette::Window));
        break;
    case Office2016Style::DarkGray:
        p->fillRect(fill, pal.color(opt->backstageVisible ? QPalette::Midlight : QPalette::Dark));
        p->fillRect(band, pal.color(QPalette::Midlight));
        break;
    case Office2016Style::Black:
        p->fillRect(fill, pal.color(opt->backstageVisible ? QPalette::Dark : QPalette::Window));
        p->fillRect(band, pal.color(QPalette::Button));
        break;
    default:
        CommonStylePrivate::drawRibbonBarArea(option, p, w);
        break;
    }
    return true;
}

bool Office2016StylePrivate::drawRibbonTab(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (theme() == Office2016Style::White)
        return Office2013StylePrivate::drawRibbonTab(option, p, w);
    if (option == nullptr || option->type != QStyleOption::SO_Tab || option->version < 201)
        return true;
    VORLIN_Q(const Office2016Style);
    const RibbonOptionHeaderStyleOption *opt = static_cast<const RibbonOptionHeaderStyleOption *>(option);
    QRect r = opt->rect;
    if (!(opt->state & QStyle::State_Selected)) {
        r.setBottom(r.bottom() - q->proxy()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 8)));
        if (opt->state & QStyle::State_MouseOver)
            p->fillRect(r, theme() == Office2016Style::Black ? makeLighter(opt->palette.color(QPalette::Button), 0.1)
                                                             : makeLighter(m_accentColor, 0.1));
        return true;
    }
    p->fillRect(r, selectedRibbonTabFill(opt, opt->contextColor));
    PainterPenRestorer restorer(p);
    p->setPen(thinPen(opt->contextColor.isValid() ? opt->contextColor : opt->palette.color(QPalette::Midlight)));
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    p->drawPath(path);
    return true;
}

bool Office2016StylePrivate::drawRibbonContextualTab(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (option == nullptr || option->type != RibbonContextualTabOption::Type || option->version < 1)
        return Office2013StylePrivate::drawRibbonContextualTab(option, p, w);
    VORLIN_Q(const Office2016Style);
    const RibbonContextualTabOption *opt = static_cast<const RibbonContextualTabOption *>(option);
    const QRect &r = opt->rect;
    const QColor c = opt->color;
    QColor fill = theme() == Office2016Style::Colorful ? makeDarker(m_accentColor, 0.1) : contextTabColor(c);
    // On the dark title band of the dark themes a pale header would glare: a dark tint of the context.
    const bool darkBand = theme() == Office2016Style::DarkGray || theme() == Office2016Style::Black;
    if (darkBand && !colorSubControl(QStringLiteral("RibbonTitleBarWidget"), QStringLiteral("ContextTab"),
                              QPalette::Active, QPalette::Window)
                             .isValid())
        fill = QColor::fromRgb(StyleHelper::colorMakePale(c.rgb(), 0.3));
    p->fillRect(r, fill);
    p->save();
    p->setFont(opt->font);
    p->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + 4)), c);
    QString text = opt->text;
    if (q->proxy()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), nullptr, w))
        text = text.toUpper();
    text = p->fontMetrics().elidedText(text, Qt::ElideRight, r.width());
    p->setPen(vln_readableOn(c, fill, 3.0));
    p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
    p->restore();
    return true;
}

bool Office2016StylePrivate::drawRibbonTitleBarWidget(
        const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    if (theme() == Office2016Style::White)
        return CommonStylePrivate::drawRibbonTitleBarWidget(option, p, w);
    if (option == nullptr || option->type != QStyleOption::SO_TitleBar || option->version < 101)
        return false;
    VORLIN_Q(const Office2016Style);
    const QStyle *proxy = q->proxy();
    const TitleBarStyleOption *opt = static_cast<const TitleBarStyleOption *>(option);
    QPalette palette = opt->palette;
    if (opt->backstageVisible && proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs))) {
        const QColor bright = opt->palette.color(QPalette::BrightText);
        palette.setColor(QPalette::Active, QPalette::WindowText, bright);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, bright);
    }
    p->save();
    p->setFont(opt->font);
    const QString text = p->fontMetrics().elidedText(opt->text, Qt::ElideRight, opt->captionRect.width());
    proxy->drawItemText(p, opt->captionRect, opt->alignment, palette, true, text, QPalette::WindowText);
    p->restore();
    return true;
}

bool Office2016StylePrivate::drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    switch (theme()) {
    case Office2016Style::DarkGray:
    case Office2016Style::Black:
        if (opt == nullptr)
            return false;
        p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
        return true;
    case Office2016Style::Colorful:
        return CommonStylePrivate::drawPanelStatusBar(opt, p, w);
    default:
        return Office2013StylePrivate::drawPanelStatusBar(opt, p, w);
    }
}

bool Office2016StylePrivate::drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (theme() == Office2016Style::Colorful && opt != nullptr
            && (vln_widgetInherits(w, VORLIN_NAMESPACE_STR "StatusButton")
                    || (w != nullptr && vln_widgetInherits(w->parentWidget(), "QStatusBar")))) {
        const QColor shadow = opt->palette.color(QPalette::Shadow);
        QColor c;
        if (opt->state & QStyle::State_Sunken)
            c = makeDarker(shadow, 0.1);
        else if (opt->state & QStyle::State_MouseOver)
            c = makeDarker(shadow, 0.01);
        else if (opt->state & (QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_On))
            c = makeDarker(shadow, 0.1);
        else
            c = opt->palette.color(QPalette::Active, QPalette::Button);
        p->fillRect(opt->rect, c);
        return true;
    }
    return Office2013StylePrivate::drawPanelButtonTool(opt, p, w);
}

bool Office2016StylePrivate::drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (theme() != Office2016Style::Colorful)
        return Office2013StylePrivate::drawSizeGrip(opt, p, w);
    if (opt == nullptr)
        return false;
    drawGripDots(p, opt->rect, opt->palette.color(QPalette::Dark).darker(110));
    return true;
}

// -- public class ---------------------------------------------------------------------------------------

Office2016Style::Office2016Style() : OfficeStyle(*new Office2016StylePrivate)
{
    vln_d_func()->updateTheme();
}

Office2016Style::~Office2016Style() { }

Office2016Style::Theme Office2016Style::theme() const
{
    return vln_d_func()->theme();
}

void Office2016Style::setTheme(Theme theme)
{
    VORLIN_D(Office2016Style);
    if (d->m_theme == int(theme))
        return;
    d->beginLookChange();
    d->m_theme = int(theme);
    d->updateTheme();
    d->endLookChange();
}

int Office2016Style::styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    const int answer = CommonStyle::styleHint(hint, option, widget, returnData);
    QStyleHintReturnVariant *variant = qstyleoption_cast<QStyleHintReturnVariant *>(returnData);
    if (hint == StyleHint(SH_WindowTitleBarPalette) && answer != 0 && variant) {
        // The window title bar writes its caption in the palette's WindowText. On an accent or dark bar the
        // window's own text colour is lost; the caption then takes the colour of the bar's button glyphs.
        VORLIN_D(const Office2016Style);
        QPalette palette = variant->variant.value<QPalette>();
        QColor bar = d->titleBarBackgroundColor(palette, false);
        if (!bar.isValid())
            bar = palette.color(QPalette::Active, QPalette::Window);
        if (d->isDarkColor(palette.color(QPalette::Active, QPalette::WindowText)) == d->isDarkColor(bar)) {
            const QBrush glyph = d->titleBarButtonBrush(QStringLiteral("QMainWindow"),
                    QStringLiteral("TitleBarCloseButton"), QPalette::Active, QPalette::WindowText, State_None, false);
            const QColor text = glyph.color().isValid() && d->isDarkColor(glyph.color()) != d->isDarkColor(bar)
                    ? glyph.color()
                    : (d->isDarkColor(bar) ? QColor(Qt::white) : QColor(Qt::black));
            // The bar's colour as Base too: the title bar fades an inactive caption halfway into Base.
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(g, QPalette::WindowText, text);
                palette.setColor(g, QPalette::Base, bar);
            }
            variant->variant = palette;
        }
    }
    return answer;
}

QRect Office2016Style::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    if (cc == CC_TitleBar) {
        if (vln_widgetInherits(widget, "QMdiSubWindow"))
            return QCommonStyle::subControlRect(cc, option, sc, widget);
        return OfficeStyle::subControlRect(cc, option, sc, widget);
    }
    if (cc == CC_Slider && vln_widgetInherits(widget, VORLIN_NAMESPACE_STR "RibbonSliderSlider")) {
        if (const QStyleOptionSlider *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            QRect r = CommonStyle::subControlRect(cc, option, sc, widget);
            if (slider->orientation != Qt::Horizontal)
                return r;
            if (sc == SC_SliderGroove) {
                r.setHeight(CommonStylePrivate::dpiScaled(7, widget));
            } else if (sc == SC_SliderHandle) {
                const int len = proxy()->pixelMetric(PM_SliderLength, option, widget);
                const int thick = proxy()->pixelMetric(PM_SliderThickness, option, widget);
                const int t = proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget);
                const QRect &o = slider->rect;
                int top = o.top() + o.height() / 2 - thick / 2;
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

QPixmap Office2016Style::standardPixmap(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    const Office2016StylePrivate *d = vln_d_func();
    const Theme t = d->theme();
    QString name;
    if (t == DarkGray && sp == StandardPixmap(CommonStyle::SP_RibbonButtonPopupMenu)
            && withinClass(widget, VORLIN_NAMESPACE_STR "RibbonQuickAccessBar"))
        name = QStringLiteral("Image_RibbonButtonPopupMenu");
    else if ((t == Colorful || t == DarkGray) && sp == SP_ArrowUp
            && withinClass(widget, VORLIN_NAMESPACE_STR "RibbonTabBar"))
        name = QStringLiteral("Image_ShadedArrowUp");
    if (!name.isEmpty()) {
        const bool disabled = option != nullptr && !(option->state & State_Enabled);
        const QPixmap pixmap =
                d->standardPixmap(name, disabled ? CommonStylePrivate::Gray : CommonStylePrivate::White, widget);
        if (!pixmap.isNull())
            return pixmap;
    }
    return OfficeStyle::standardPixmap(sp, option, widget);
}

QIcon Office2016Style::standardIcon(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    if (vln_widgetInherits(widget, "QDockWidget") && (sp == SP_TitleBarCloseButton || sp == SP_TitleBarNormalButton)) {
        const QPixmap pixmap = vln_d_func()->standardPixmap(
                sp == SP_TitleBarCloseButton ? QStringLiteral("Image_Close") : QStringLiteral("Image_Normal"),
                CommonStylePrivate::Black, widget);
        if (!pixmap.isNull())
            return QIcon(pixmap);
    }
    return CommonStyle::standardIcon(sp, option, widget);
}

VORLIN_END_NAMESPACE
