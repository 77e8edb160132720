/*
 * Implements a Visual Studio 2019 look with Blue, Dark and Light themes on top of CommonStyle. The
 * theme selects a configuration from the resources; this code then corrects or fills in what that
 * configuration leaves open, such as fonts, an inactive dock title colour, arrow and dock button
 * pictures, tab button positions and slider sizes. The public class answers Qt's style queries and
 * asks the private one for pictures, falling back on CommonStyle when no picture results. The
 * constructor has to make the resources available before the first updateTheme(), and later
 * switches go through setTheme().
 */
#include "visualstudio/VisualStudio2019Style.h"
#include "photoshop/AdobePhotoshopStyle_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"
#include "visualstudio/VisualStudio2019Style_p.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeView>

VORLIN_BEGIN_NAMESPACE

QString vln_visualStudioThemeName(int theme)
{
    // Blue is both the named theme and the answer for values outside the enumeration, so a
    // configuration name always results.
    switch (theme) {
    case VisualStudio2019Style::Dark:
        return QStringLiteral("Dark");
    case VisualStudio2019Style::Light:
        return QStringLiteral("Light");
    default:
        break;
    }
    return QStringLiteral("Blue");
}

// -- private ------------------------------------------------------------------------------------------------

VisualStudio2019StylePrivate::VisualStudio2019StylePrivate() : theme(VisualStudio2019Style::Blue) { }

VisualStudio2019StylePrivate::~VisualStudio2019StylePrivate() { }

bool VisualStudio2019StylePrivate::isVorlinStyle() const
{
    return true;
}

QMap<QString, QFont> VisualStudio2019StylePrivate::getFontList() const
{
    QMap<QString, QFont> list = CommonStylePrivate::getFontList();
    // Starts from the menu bar font, so attributes not set below, such as underline, carry over
    // from the application.
    QFont font = QApplication::font("QMenuBar");
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // insert() replaces an entry the common list may already hold under the same key.
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBar"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonStatusBar"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBackstageView"), font);
    return list;
}

QMap<QString, QPalette> VisualStudio2019StylePrivate::getPaletteList() const
{
    QMap<QString, QPalette> list = CommonStylePrivate::getPaletteList();
    // A theme that gives the dock title no inactive fill (Dark) would leave the inactive caption
    // colour on the active accent fill; an inactive title stands on the window colour instead.
    const auto it = list.find(QStringLiteral(VORLIN_NAMESPACE_STR "DockTitleBar"));
    const auto same = [](const QPalette &p, QPalette::ColorRole role) {
        return p.color(QPalette::Inactive, role) == p.color(QPalette::Active, role);
    };
    // Both conditions are needed: a title with its own inactive fill is left alone, and so is one
    // whose text colour does not differ between the groups, since that text already suits the
    // shared fill. Only the inactive Window brush is replaced; the active title keeps its accent.
    if (it != list.end() && same(*it, QPalette::Window) && !same(*it, QPalette::WindowText)) {
        QPalette standard;
        initStandardPalette(standard);
        it->setBrush(QPalette::Inactive, QPalette::Window, standard.brush(QPalette::Active, QPalette::Window));
    }
    return list;
}

void VisualStudio2019StylePrivate::updateTheme()
{
    VORLIN_Q(VisualStudio2019Style);
    // Reads theme, so the field must hold the new value before this call.
    q->setStyleConfig(QStringLiteral(":/res/VisualStudio2019/"), vln_visualStudioThemeName(theme));
}

QColor VisualStudio2019StylePrivate::titleBarFrameColor(const QPalette &palette, bool active, bool flag) const
{
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    // The caller's palette stays untouched: the base computes the frame colour from a copy whose
    // Shadow, in the group that matches the window's activity, is the configured main frame
    // colour.
    QPalette copy = palette;
    copy.setColor(group, QPalette::Shadow,
            colorSubControl(QStringLiteral("QMainWindow"), QStringLiteral("MainFrameWindow"), group, QPalette::Dark));
    return CommonStylePrivate::titleBarFrameColor(copy, active, flag);
}

QString VisualStudio2019StylePrivate::arrowPixmapName(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w, ImageState *state) const
{
    // An empty name means that this style has no arrow for the case, and standardPixmap() then
    // turns to CommonStyle. *state is written on each path that returns a name, so it must not be
    // null.
    QString name;
    switch (sp) {
    case QStyle::SP_ArrowUp:
        name = QStringLiteral("Image_ShadedArrowUp");
        break;
    case QStyle::SP_ArrowDown:
        name = QStringLiteral("Image_ShadedArrowDown");
        break;
    case QStyle::SP_ArrowLeft:
        name = QStringLiteral("Image_ShadedArrowLeft");
        break;
    case QStyle::SP_ArrowRight:
        name = QStringLiteral("Image_ShadedArrowRight");
        break;
    default:
        return QString();
    }
    // Without an option the arrow counts as disabled.
    const bool enabled = opt && (opt->state & QStyle::State_Enabled);
    if (qobject_cast<const QScrollBar *>(w)) {
        if (!vln_isOptionOf(opt, QStyleOption::SO_Slider))
            return QString();
        const auto *slider = static_cast<const QStyleOptionSlider *>(opt);
        // Each arrow belongs to one end of the bar: down and right to the add-line button, up and
        // left to the sub-line button. Only the button under use changes its look, not both.
        const QStyle::SubControl own = (sp == QStyle::SP_ArrowDown || sp == QStyle::SP_ArrowRight)
                ? QStyle::SC_ScrollBarAddLine
                : QStyle::SC_ScrollBarSubLine;
        *state = Color3;
        // An enabled button that is active gets Color2 while pressed and Color1 otherwise. An idle
        // or disabled one keeps Color3.
        if (slider->activeSubControls & own) {
            if (enabled)
                *state = (opt->state & QStyle::State_Sunken) ? Color2 : Color1;
        }
        return name;
    }
    // Combo boxes of the Dark and Light themes have their own states, with Black2 for a pressed or
    // open box. In the Blue theme they fall through to the plain enabled or disabled choice below.
    if (qobject_cast<const QComboBox *>(w) && theme != VisualStudio2019Style::Blue) {
        if (sp != QStyle::SP_ArrowDown)
            return QString();
        if (!enabled)
            *state = Gray;
        else
            *state = (opt->state & (QStyle::State_Sunken | QStyle::State_On)) ? Black2 : Black;
        return name;
    }
    *state = enabled ? Black : Gray;
    return name;
}

QPixmap VisualStudio2019StylePrivate::dockStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const
{
    // The close button of a QTabBar is a class private to Qt, so it can only be recognised by its
    // class name and its parent.
    const bool closeButton = w && w->inherits("CloseButton") && qobject_cast<const QTabBar *>(w->parentWidget());
    // Without a widget nothing shows that the picture is for a dock title or a tab, so the common
    // pictures apply.
    if (!w
            || !(closeButton || w->inherits(VORLIN_NAMESPACE_STR "DockWidgetTitleButton")
                    || w->inherits(VORLIN_NAMESPACE_STR "DockTitleBar")))
        return CommonStylePrivate::dockStandardPixmap(sp, opt, w);
    QString name;
    // The labels come from two enumerations, QStyle's and CommonStyle's, hence the switch over a
    // plain integer.
    switch (uint(sp)) {
    case QStyle::SP_TitleBarCloseButton:
        name = QStringLiteral("Image_Close");
        break;
    case QStyle::SP_ArrowDown:
        name = QStringLiteral("Image_ShadedArrowDown");
        break;
    case CommonStyle::SP_DockAutoHidePin:
        name = QStringLiteral("Image_Pin");
        break;
    case CommonStyle::SP_DockAutoHidePinned:
        name = QStringLiteral("Image_Pinned");
        break;
    default:
        return CommonStylePrivate::dockStandardPixmap(sp, opt, w);
    }
    ImageState state = LtGray;
    if (opt) {
        const bool hot = opt->state & (QStyle::State_MouseOver | QStyle::State_Sunken);
        // A tab's close button is treated as active whatever its state says. In an active title,
        // Light uses DkGray throughout, while Blue and Dark use Black at rest and DkGray when
        // hovered or pressed. An inactive title uses LtGray, or White under the pointer.
        if ((opt->state & QStyle::State_Active) || closeButton)
            state = (hot || theme == VisualStudio2019Style::Light) ? DkGray : Black;
        else
            state = (opt->state & QStyle::State_MouseOver) ? White : LtGray;
    }
    const QPixmap pixmap = standardPixmap(name, state, w);
    // A picture that could not be had under this name gives way to the common one, so the button
    // does not end up blank.
    if (pixmap.isNull())
        return CommonStylePrivate::dockStandardPixmap(sp, opt, w);
    return pixmap;
}

QRect VisualStudio2019StylePrivate::dockSubElementRect(
        QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const
{
    // Only the two button places of a tab are worked out here; other elements keep the common
    // geometry.
    if (se != QStyle::SE_TabBarTabLeftButton && se != QStyle::SE_TabBarTabRightButton)
        return CommonStylePrivate::dockSubElementRect(se, opt, w);
    if (!vln_isOptionOf(opt, QStyleOption::SO_Tab))
        return QRect();
    const auto *tab = static_cast<const QStyleOptionTab *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    int v = proxy->pixelMetric(QStyle::PM_TabBarTabShiftVertical, opt, w);
    int h = proxy->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, opt, w);
    const int hspace = proxy->pixelMetric(QStyle::PM_TabBarTabHSpace, opt, w);
    // Half the tab's horizontal space, with 4 for spaces below 8: a space of 6 gives 4, and 24
    // gives 12.
    const int margin = hspace < 8 ? 4 : hspace / 2;
    const QTabBar::Shape shape = tab->shape;
    const bool south = shape == QTabBar::RoundedSouth || shape == QTabBar::TriangularSouth;
    const bool west = shape == QTabBar::RoundedWest || shape == QTabBar::TriangularWest;
    const bool east = shape == QTabBar::RoundedEast || shape == QTabBar::TriangularEast;
    const bool vertical = west || east;
    // Turns the shift into the tab's own direction. With a vertical shift of 2 and a horizontal
    // one of 0, north keeps v = 2 and south gets v = -2; the side tabs swap the two, which gives h
    // = 2 for west and h = -2 for east.
    if (south)
        v = -v;
    if (vertical) {
        qSwap(h, v);
        h = -h;
        v = -v;
    }
    if (west)
        h = -h;
    const bool selected = tab->state & QStyle::State_Selected;
    const QRect &tr = tab->rect;
    const QSize size = se == QStyle::SE_TabBarTabLeftButton ? tab->leftButtonSize : tab->rightButtonSize;
    if (!vertical) {
        // The shift applies to unselected tabs only, so a button moves with its tab's contents.
        // For a height of 24, a button of 16 and v = 2, y is 4 when selected and 5 when not.
        const int height = tr.height() + (selected ? 0 : v);
        const int y = (height - size.height() + 1) / 2;
        QRect r;
        if (se == QStyle::SE_TabBarTabLeftButton)
            r = QRect(tr.left() + margin, y, size.width(), size.height());
        else
            r = QRect(tr.right() - size.width(), y, size.width(), size.height());
        // Laid out for left to right first; visualRect() mirrors the place within the tab for
        // right-to-left text.
        return QStyle::visualRect(tab->direction, tab->rect, r);
    }
    const int width = tr.width() + (selected ? 0 : h);
    const int x = (width - size.width()) / 2;
    // True for the left button of a west tab and the right button of an east tab, which go to the
    // end at tr.bottom(). For a tab from 0 to 99, margin 4 and a button of 16, that one starts at
    // 80 and the other at 4, each with 4 pixels to spare.
    const bool atTheTop = west ? se == QStyle::SE_TabBarTabLeftButton : se == QStyle::SE_TabBarTabRightButton;
    if (atTheTop)
        return QRect(x, tr.bottom() - margin - size.height() + 1, size.width(), size.height());
    return QRect(x, tr.top() + margin, size.width(), size.height());
}

// -- public -------------------------------------------------------------------------------------------------

VisualStudio2019Style::VisualStudio2019Style() : CommonStyle(*new VisualStudio2019StylePrivate)
{
    VORLIN_D(VisualStudio2019Style);
    // The configuration path starts with ":/", so the resources must be there before updateTheme()
    // reads it. updateTheme() is called directly because setTheme(Blue) would return at once:
    // theme is already Blue.
    vln_paintedStyleResources();
    d->updateTheme();
}

VisualStudio2019Style::~VisualStudio2019Style() { }

VisualStudio2019Style::Theme VisualStudio2019Style::theme() const
{
    return vln_d_func()->theme;
}

void VisualStudio2019Style::setTheme(Theme theme)
{
    // Asking for the current theme does nothing; otherwise the new configuration is loaded inside
    // the update bracket.
    vln_switchTheme(vln_d_func(), theme);
}

void VisualStudio2019Style::polish(QApplication *app)
{
    CommonStyle::polish(app);
}

void VisualStudio2019Style::polish(QWidget *widget)
{
    // The base goes first, so the attributes set below have the last word.
    CommonStyle::polish(widget);
    // The result is ignored on purpose of the next test, which concerns other widget classes.
    vln_polishViewsAndTabBars(widget);
    // The configuration asks no hover for buttons and sliders, yet their drawing shows it: without
    // the attribute the pointer's arrival would not repaint them.
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

QIcon VisualStudio2019Style::standardIcon(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    // A pixmap asked for without an option is the disabled grey; an icon so asked (a calendar's month
    // buttons ask so) is the enabled arrow, the icon making its own disabled look.
    if (!option && (sp == SP_ArrowUp || sp == SP_ArrowDown || sp == SP_ArrowLeft || sp == SP_ArrowRight)) {
        QStyleOption enabled;
        if (widget)
            enabled.initFrom(widget);
        // Set after initFrom(), which copies the widget's own state, so a disabled widget also
        // yields the enabled arrow.
        enabled.state |= State_Enabled;
        return CommonStyle::standardIcon(sp, &enabled, widget);
    }
    return CommonStyle::standardIcon(sp, option, widget);
}

QPixmap VisualStudio2019Style::standardPixmap(
        StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    const VisualStudio2019StylePrivate *d = vln_d_func();
    // The order decides which picture wins: dock pictures, then this style's arrows, then
    // CommonStyle, each asked only while the ones before gave nothing.
    QPixmap pixmap = d->dockStandardPixmap(sp, option, widget);
    if (!pixmap.isNull())
        return pixmap;
    CommonStylePrivate::ImageState state = CommonStylePrivate::Black;
    const QString name = d->arrowPixmapName(sp, option, widget, &state);
    if (!name.isEmpty())
        pixmap = d->standardPixmap(name, state, widget);
    if (pixmap.isNull())
        pixmap = CommonStyle::standardPixmap(sp, option, widget);
    return pixmap;
}

int VisualStudio2019Style::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // A positive configured value always wins. Zero or less is replaced for the slider metrics
    // alone and passed on for the others, where it can be a valid answer.
    const int value = CommonStyle::pixelMetric(metric, option, widget);
    if (value > 0)
        return value;
    // The configuration sizes no slider: without these a slider (and the ribbon's zoom slider) has
    // neither groove nor handle.
    switch (metric) {
    case PM_SliderThickness:
    case PM_SliderControlThickness:
        return CommonStylePrivate::dpiScaled(16, widget);
    case PM_SliderLength:
        return CommonStylePrivate::dpiScaled(8, widget);
    default:
        return value;
    }
}

QSize VisualStudio2019Style::sizeFromContents(
        ContentsType ct, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    QSize result;
    if (ct == CT_MenuBarItem && vln_isOptionOf(option, QStyleOption::SO_MenuItem)) {
        const auto *mi = static_cast<const QStyleOptionMenuItem *>(option);
        const QFontMetrics fm(mi->font);
        const QRect text = fm.boundingRect(mi->text);
        // Padding grows with the font: a text of 40 x 12 in a font of height 16 gives 57 x 20.
        result = QSize(text.width() + fm.height() + 1, text.height() + fm.height() / 2);
    } else if (ct == CT_MenuItem && vln_isOptionOf(option, QStyleOption::SO_MenuItem)) {
        // The common size leaves no room for the check column, the sub-menu arrow or a section's text.
        result = vln_menuItemSize(
                proxy(), static_cast<const QStyleOptionMenuItem *>(option),
                CommonStyle::sizeFromContents(ct, option, size, widget), widget);
    } else if (ct == CT_ItemViewItem) {
        // The header margin counts twice, above and below: with a margin of 2, a row of 20 becomes
        // 24.
        result = CommonStyle::sizeFromContents(ct, option, size, widget)
                + QSize(0, 2 * proxy()->pixelMetric(PM_HeaderMargin, option, widget));
    }
    // A default QSize is -1 x -1, so types not handled above, and results without a real extent,
    // end in the common size.
    if (result.width() > 0 && result.height() > 0)
        return result;
    return CommonStyle::sizeFromContents(ct, option, size, widget);
}

VORLIN_END_NAMESPACE
