#include "style/CommonStyle.h"
#include "style/CommonStyle_p.h"
#include "style/StyleHelper.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"
#include "style/StyleConfig_p.h"
#include "titlebar/WindowTitleBar.h"
#include "windows/WindowsHelpers_p.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE

namespace {
bool widgetInherits(const QWidget *w, const char *className)
{
    return w && w->inherits(className);
}

#define VLN_CLASS(name) VORLIN_NAMESPACE_STR name

bool hasVisibleTitleBarObject(const QWidget *window)
{
    const WindowTitleBar *titleBar = WindowTitleBar::find(window);
    return titleBar && titleBar->isVisible();
}

// A widget's class name as the configuration writes it, without our namespace.
QString plainClassName(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    name.remove(vln_styleDocumentClassPrefix());
    return name;
}
} // namespace

// -- pixel metrics ---------------------------------------------------------------------------------------

int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::pixelMetric(metric, option, widget);

    if (metric == PM_TitleBarHeight
            && (widgetInherits(widget, VLN_CLASS("DockWindow")) || widgetInherits(widget, VLN_CLASS("DockBarWindow"))))
        return pixelMetric(PM_MdiSubWindowFrameWidth, option, widget);

    int value = CommonStylePrivate::pixelMetricFromSystemDp(metric, option, widget);
    if (value == VLN_METRIC_NOT_HANDLED)
        value = d->basePixelMetric(metric, option, widget);
    if (value == VLN_METRIC_NOT_HANDLED)
        value = d->ribbonPixelMetric(metric, option, widget);
    if (value == VLN_METRIC_NOT_HANDLED)
        value = d->navigationEdgePixelMetric(metric, option, widget);
    if (value == VLN_METRIC_NOT_HANDLED)
        value = d->gridPixelMetric(metric, option, widget);
    if (value != VLN_METRIC_NOT_HANDLED)
        return value;

    if (metric == PM_MessageBoxIconSize)
        return QProxyStyle::pixelMetric(metric, option, widget);

    const int qtValue = d->isVorlinStyle() ? QCommonStyle::pixelMetric(metric, option, widget)
                                           : QProxyStyle::pixelMetric(metric, option, widget);

    QString className;
    QString name;
    int defaultValue = qtValue;
    switch (metric) {
    case PM_MenuButtonIndicator:
        name = QStringLiteral("MenuButtonIndicator");
        break;
    case PM_ButtonShiftHorizontal:
        className = QStringLiteral("QToolButton");
        name = QStringLiteral("ButtonShiftHorizontal");
        break;
    case PM_ButtonShiftVertical:
        className = QStringLiteral("QToolButton");
        name = QStringLiteral("ButtonShiftVertical");
        break;
    case PM_ScrollBarExtent:
        name = QStringLiteral("ScrollBarExtent");
        break;
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset: {
        const bool ribbonSlider = widgetInherits(widget, VLN_CLASS("RibbonSliderSlider"));
        className = ribbonSlider ? QStringLiteral("RibbonSliderSlider") : QStringLiteral("QSlider");
        name = metric == PM_SliderThickness ? QStringLiteral("SliderThickness")
                : metric == PM_SliderLength ? QStringLiteral("SliderLength")
                                            : QStringLiteral("SliderTickmarkOffset");
        const int v = d->m_config.pixelMetric(widget, className, name, defaultValue);
        const int result = v == VLN_METRIC_NOT_HANDLED ? qtValue : v;
        return metric == PM_SliderLength && ribbonSlider ? result / 2 : result;
    }
    case PM_TabBarTabHSpace:
        if (!widget)
            return qtValue;
        className = widgetInherits(widget, VLN_CLASS("DockDocumentAreaTabBar"))
                ? QStringLiteral("DockDocumentAreaTabBar")
                : widgetInherits(widget, VLN_CLASS("AbstractTabBar")) ? QStringLiteral("AbstractTabBar")
                                                                      : QStringLiteral("QTabBar");
        name = QStringLiteral("TabBarTabHSpace");
        break;
    case PM_TabBarTabVSpace:
        className = widgetInherits(widget, VLN_CLASS("TabWidgetAutoHideBar")) ? QStringLiteral("TabWidgetAutoHideBar")
                : widgetInherits(widget, VLN_CLASS("DockDocumentAreaTabBar")) ? QStringLiteral("DockDocumentAreaTabBar")
                                                                              : QStringLiteral("QTabBar");
        name = QStringLiteral("TabBarTabVSpace");
        break;
    case PM_SplitterWidth:
        name = QStringLiteral("SplitterWidth");
        defaultValue = qMax(qtValue, 3);
        break;
    case PM_MenuPanelWidth:
        className = QStringLiteral("QMenu");
        name = QStringLiteral("MenuPanelWidth");
        break;
    case PM_MenuTearoffHeight:
        return widgetInherits(widget, VLN_CLASS("PopupMenu")) ? 0 : qtValue;
    case PM_MenuBarPanelWidth:
        className = QStringLiteral("QMenuBar");
        name = QStringLiteral("MenuBarPanelWidth");
        break;
    case PM_MenuBarItemSpacing:
        className = QStringLiteral("QMenuBar");
        name = QStringLiteral("MenuBarItemSpacing");
        break;
    case PM_MenuBarVMargin:
        className = QStringLiteral("QMenuBar");
        name = QStringLiteral("MenuBarVMargin");
        break;
    case PM_MenuBarHMargin:
        className = QStringLiteral("QMenuBar");
        name = QStringLiteral("MenuBarHMargin");
        break;
    case PM_IndicatorWidth:
        name = QStringLiteral("IndicatorWidth");
        break;
    case PM_IndicatorHeight:
        name = QStringLiteral("IndicatorHeight");
        break;
    case PM_ExclusiveIndicatorWidth:
        name = QStringLiteral("ExclusiveIndicatorWidth");
        break;
    case PM_ExclusiveIndicatorHeight:
        name = QStringLiteral("ExclusiveIndicatorHeight");
        break;
    case PM_MdiSubWindowFrameWidth: {
        const bool titleBarWindow = hasVisibleTitleBarObject(widget);
        className = titleBarWindow ? QStringLiteral("QMainWindow") : QStringLiteral("QMdiSubWindow");
        name = QStringLiteral("MdiSubWindowFrameWidth");
        if (titleBarWindow || widgetInherits(widget, VLN_CLASS("DockMainWindow")))
            defaultValue = 1;
        break;
    }
    case PM_ToolBarFrameWidth:
    case PM_ToolBarHandleExtent:
    case PM_ToolBarItemSpacing:
    case PM_ToolBarItemMargin:
        className = widget ? plainClassName(widget) : QStringLiteral("QToolBar");
        name = metric == PM_ToolBarFrameWidth      ? QStringLiteral("ToolBarFrameWidth")
                : metric == PM_ToolBarHandleExtent ? QStringLiteral("ToolBarHandleExtent")
                : metric == PM_ToolBarItemSpacing  ? QStringLiteral("ToolBarItemSpacing")
                                                   : QStringLiteral("ToolBarItemMargin");
        if (metric == PM_ToolBarFrameWidth && widgetInherits(widget, VLN_CLASS("RibbonQuickAccessBar")))
            defaultValue = 0;
        break;
    case PM_ToolBarIconSize:
        className = QStringLiteral("QToolBar");
        name = QStringLiteral("ToolBarIconSize");
        break;
    case PM_SmallIconSize:
        if (widgetInherits(widget, VLN_CLASS("RibbonBackstageViewMenu")))
            className = QStringLiteral("RibbonBackstageViewMenu");
        name = QStringLiteral("SmallIconSize");
        break;
    case PM_LargeIconSize:
        name = QStringLiteral("LargeIconSize");
        break;
    case PM_DockWidgetTitleMargin:
        name = QStringLiteral("DockWidgetTitleMargin");
        if (widgetInherits(widget, VLN_CLASS("DockTitleBar"))) {
            className = QStringLiteral("DockTitleBar");
        } else if (widgetInherits(widget, VLN_CLASS("DockBarWindow"))) {
            className = QStringLiteral("DockBarWindow");
            defaultValue = 0;
        } else {
            className = QStringLiteral("QDockWidget");
            if (d->isVorlinStyle())
                defaultValue = 1;
        }
        break;
    case PM_ButtonIconSize:
        name = QStringLiteral("ButtonIconSize");
        break;
    case PM_DockWidgetTitleBarButtonMargin:
        name = QStringLiteral("DockWidgetTitleBarButtonMargin");
        if (widgetInherits(widget, VLN_CLASS("DockTitleBar"))) {
            className = QStringLiteral("DockTitleBar");
            defaultValue = 0;
        } else {
            className = QStringLiteral("QDockWidget");
            if (d->isVorlinStyle())
                defaultValue = vln_DPIScaled(5, widget);
        }
        break;
    case PM_ScrollView_ScrollBarOverlap:
        if (proxy()->styleHint(SH_ScrollBar_Transient, option, widget) != 0)
            return proxy()->pixelMetric(PM_ScrollBarExtent, option, widget);
        return qtValue;
    case PM_SubMenuOverlap:
        className = QStringLiteral("QMenu");
        name = QStringLiteral("SubMenuOverlap");
        break;
    case PM_TitleBarButtonSize:
        if (!widgetInherits(widget, VLN_CLASS("DockTitleBar")))
            return qtValue;
        className = QStringLiteral("DockTitleBar");
        name = QStringLiteral("TitleBarButtonSize");
        defaultValue = vln_DPIScaled(14, widget);
        break;
    default:
        return qtValue;
    }
    const int v = d->m_config.pixelMetric(widget, className, name, defaultValue);
    return v == VLN_METRIC_NOT_HANDLED ? qtValue : v;
}

int CommonStylePrivate::pixelMetricFromSystemDp(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w)
{
    Q_UNUSED(opt);
    if (pm != QStyle::PM_TitleBarHeight)
        return VLN_METRIC_NOT_HANDLED;
    if (w && w->windowType() == Qt::Tool) {
        const int smCySmCaption = 51;
        return GetSystemMetrics(smCySmCaption) + GetSystemMetrics(SM_CXFRAME);
    }
    // the top of a standard window's system frame at the widget's DPI, in device-independent pixels
    return vln_fromNativeDPI(vln_getWindowFrameMargings(w).top(), w);
}

int CommonStylePrivate::basePixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(opt);
    if (uint(pm) == CommonStyle::PM_ToggleSwitchThumbSize)
        return m_config.pixelMetric(w, QString(), QStringLiteral("ToggleSwitchThumbSize"), 0);
    return VLN_METRIC_NOT_HANDLED;
}

static int reducedGroupWidth(const CommonStylePrivate *d, const QStyleOption *opt, const QWidget *w)
{
    const RibbonGroupStyleOption *group = static_cast<const RibbonGroupStyleOption *>(opt);
    const QStyle *style = d->vln_q_ptr ? d->vln_q_ptr->proxy() : QApplication::style();
    const int m3 = vln_DPIScaled(3, w);
    const int m6 = vln_DPIScaled(6, w);
    int flags = Qt::AlignHCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
    if (style->styleHint(QStyle::SH_UnderlineShortcut, opt, w) == 0)
        flags |= Qt::TextHideMnemonic;
    const QRect area(QPoint(0, 0), QPoint(0, opt->rect.height() - 1));
    QRect r = opt->fontMetrics.boundingRect(area, flags, group->text);
    const int lineHeight = opt->fontMetrics.boundingRect(area, flags, QStringLiteral("Ag")).height();
    if (r.height() > lineHeight) {
        const int mi = style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, w);
        static const QRegularExpression wordSplit(QStringLiteral("\\W+"));
        const QStringList parts = group->text.split(wordSplit);
        if (!parts.isEmpty()) {
            const QRect last = opt->fontMetrics.boundingRect(r, flags, parts.last());
            const int x = last.right();
            if (x + m3 + mi > r.right())
                r.setRight(r.right() + (x + m3 + mi - r.right()));
        }
    }
    return qMax(r.width(), group->iconSize.width() + 2 * m6) + 2 * m3;
}

int CommonStylePrivate::ribbonPixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const
{
    switch (uint(pm)) {
    case QStyle::PM_ScrollBarExtent:
        if (widgetInherits(w, VLN_CLASS("RibbonGallery")))
            return vln_DPIScaled(14, w);
        break;
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
        if (widgetInherits(w, VLN_CLASS("RibbonSystemMenu")) || widgetInherits(w, VLN_CLASS("RibbonPageSystemPopup")))
            return 0;
        break;
    case QStyle::PM_MenuPanelWidth:
        if (widgetInherits(w, VLN_CLASS("OfficePopupMenu"))
                || widgetInherits(QApplication::activePopupWidget(), VLN_CLASS("OfficePopupMenu")))
            return 1;
        break;
    case QStyle::PM_ToolBarIconSize:
    case QStyle::PM_SmallIconSize:
        if (widgetInherits(w, VLN_CLASS("RibbonSystemMenu")) || widgetInherits(w, VLN_CLASS("RibbonPageSystemPopup")))
            return isVorlinStyle() ? vln_DPIScaled(32, w) : 32;
        break;
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
        if (widgetInherits(w, VLN_CLASS("RibbonBar")))
            return 1;
        break;
    case QStyle::PM_TitleBarButtonSize:
        if (const QMdiArea *area = qobject_cast<const QMdiArea *>(w)) {
            if (QWidget *tabBar = findChildByClass(area->parentWidget(), VLN_CLASS("RibbonTabBar")))
                return vln_roundAway(tabBar->height() * 0.7);
        }
        break;
    case CommonStyle::PM_RibbonReducedGroupWidth:
        if (opt && opt->type == RibbonGroupStyleOption::Type && opt->version >= 1)
            return reducedGroupWidth(this, opt, w);
        break;
    case CommonStyle::PM_RibbonPopupCaptionMargin:
    case CommonStyle::PM_RibbonPageMargin:
        return vln_DPIScaled(3, w);
    case CommonStyle::PM_RibbonPopupCaptionIndent:
        return vln_DPIScaled(6, w);
    case CommonStyle::PM_OfficePopupSizeGripHeight:
        return vln_DPIScaled(12, w);
    case CommonStyle::PM_RibbonTabBarSpacing:
        return vln_DPIScaled(2, w);
    case CommonStyle::PM_RibbonGroupOptionButtonSize:
        return vln_DPIScaled(10, w);
    case CommonStyle::PM_RibbonTabBarBaseOverlap:
        return vln_DPIScaled(1, w);
    default:
        break;
    }
    return VLN_METRIC_NOT_HANDLED;
}

int CommonStylePrivate::navigationEdgePixelMetric(
        QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(opt);
    // Asked only for the tab metrics: the class walk is by name, and every metric of every
    // widget comes through here.
    const auto navTabBar = [w] { return widgetInherits(w, VLN_CLASS("NavigationTabBar")); };
    switch (pm) {
    case QStyle::PM_TabBarTabHSpace:
        return navTabBar() ? vln_DPIScaled(24, w) : int(VLN_METRIC_NOT_HANDLED);
    case QStyle::PM_TabBarTabVSpace:
        return navTabBar() ? vln_DPIScaled(10, w) : int(VLN_METRIC_NOT_HANDLED);
    case QStyle::PM_TabBarTabShiftHorizontal:
    case QStyle::PM_TabBarTabShiftVertical:
        return navTabBar() ? 0 : int(VLN_METRIC_NOT_HANDLED);
    case QStyle::PM_TabBarIconSize:
        return navTabBar() ? vln_DPIScaled(16, w) : int(VLN_METRIC_NOT_HANDLED);
    case QStyle::PM_TabCloseIndicatorWidth:
    case QStyle::PM_TabCloseIndicatorHeight:
        return widgetInherits(w, VLN_CLASS("AbstractTabCloseButton")) ? vln_DPIScaled(10, w)
                                                                      : int(VLN_METRIC_NOT_HANDLED);
    default:
        break;
    }
    return VLN_METRIC_NOT_HANDLED;
}

int CommonStylePrivate::gridPixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const
{
    if (uint(pm) == CommonStyle::PM_GridGroupsHeaderHeight) {
        const QFontMetricsF fm = opt ? QFontMetricsF(opt->fontMetrics)
                : w                  ? QFontMetricsF(w->font())
                                     : QFontMetricsF(QApplication::font());
        return 3 * int(fm.height());
    }
    if (uint(pm) == CommonStyle::PM_GridHeaderButtonSize)
        return vln_DPIScaled(11, w);
    return VLN_METRIC_NOT_HANDLED;
}

// -- style hints -----------------------------------------------------------------------------------------

int CommonStyle::styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::styleHint(hint, option, widget, returnData);

    if (uint(hint) >= SH_RibbonStyledFrame && uint(hint) <= SH_RibbonBackstageHideTabs)
        return d->ribbonStyleHint(hint, option, widget, returnData);

    const int qtValue = d->isVorlinStyle() ? QCommonStyle::styleHint(hint, option, widget, returnData)
                                           : QProxyStyle::styleHint(hint, option, widget, returnData);
    const StyleConfig &config = d->m_config;
    switch (uint(hint)) {
    case SH_EtchDisabledText:
        return config.styleHint(QString(), QStringLiteral("EtchDisabledText"), qtValue);
    case SH_DitherDisabledText:
        return config.styleHint(QString(), QStringLiteral("DitherDisabledText"), qtValue);
    case SH_MenuBar_AltKeyNavigation:
        return widgetInherits(widget, VLN_CLASS("RibbonBar")) ? 1 : qtValue;
    case SH_ComboBox_ListMouseTracking:
        return config.styleHint(QString(), QStringLiteral("ComboBox_ListMouseTracking"), qtValue);
    case SH_Menu_MouseTracking:
        return config.styleHint(QStringLiteral("QMenu"), QStringLiteral("Menu_MouseTracking"), qtValue);
    case SH_MenuBar_MouseTracking:
        return config.styleHint(QStringLiteral("QMenuBar"), QStringLiteral("MenuBar_MouseTracking"), qtValue);
    case SH_Menu_Scrollable:
        return widgetInherits(widget, VLN_CLASS("PopupMenu")) ? 0 : qtValue;
    case SH_UnderlineShortcut:
        return config.styleHint(QString(), QStringLiteral("UnderlineShortcut"),
                widgetInherits(widget, VLN_CLASS("RibbonTab")) ? 0 : qtValue);
    case SH_TitleBar_AutoRaise:
        return config.styleHint(QString(), QStringLiteral("TitleBar_AutoRaise"), qtValue);
    case SH_ItemView_ShowDecorationSelected:
        return 1;
    case SH_ToolButtonStyle:
        return widgetInherits(widget, VLN_CLASS("RibbonSystemButton")) ? int(Qt::ToolButtonTextOnly) : qtValue;
    case SH_ScrollBar_Transient:
        if (qtValue != 0)
            return 1;
        if (widgetInherits(widget, "QScrollBar"))
            return widget->property("vln_transient").toBool() ? 1 : 0;
        return 0;
    case SH_Menu_SupportsSections:
        return 1;
    case SH_WindowTitleBarPalette:
        if (QStyleHintReturnVariant *variant = qstyleoption_cast<QStyleHintReturnVariant *>(returnData)) {
            variant->variant = widget ? widget->palette() : QApplication::palette();
            return 1;
        }
        return qtValue;
    case SH_WindowSystemBorderVisible:
        if (QStyleHintReturnVariant *variant = qstyleoption_cast<QStyleHintReturnVariant *>(returnData)) {
            variant->variant = false;
            return 1;
        }
        return qtValue;
    default:
        break;
    }
    // Hints without a configuration key of their own keep Qt's value.
    return qtValue;
}

int CommonStylePrivate::ribbonStyleHint(
        QStyle::StyleHint sh, const QStyleOption *opt, const QWidget *w, QStyleHintReturn *returnData) const
{
    Q_UNUSED(w);
    Q_UNUSED(returnData);
    switch (uint(sh)) {
    case CommonStyle::SH_RibbonStyledFrame:
        return m_config.styleHint(QString(), QStringLiteral("RibbonStyledFrame"), 0);
    case CommonStyle::SH_RibbonsSysMenuButtonVisible:
        return m_config.styleHint(QString(), QStringLiteral("RibbonsSysMenuButtonVisible"), 1);
    case CommonStyle::SH_RibbonBaseColor:
        return opt ? int(opt->palette.brush(QPalette::Base).color().rgb()) : 0;
    case CommonStyle::SH_RibbonItemUpperCase:
        return m_config.styleHint(QString(), QStringLiteral("RibbonItemUpperCase"), 0);
    default:
        break;
    }
    return 0;
}

VORLIN_END_NAMESPACE
