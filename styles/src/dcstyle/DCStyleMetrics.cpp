/*
 * Answers a widget style's layout questions (metrics, part rectangles, style hints, preferred
 * sizes, a few icons) from the components of a design document, with CommonStyle as the fallback
 * where the design offers no component. The usual path finds a component, either directly or
 * through a DCStyleDrawRequest that also carries a transform, asks DCStyleResource for a measure
 * in design units, and converts that to device pixels for the widget. The methods lean on one
 * another: pixelMetric reads subElementRect and styleHint, while sizeFromContents probes
 * subControlRect and subElementRect with trial rectangles, so changing a rectangle also changes
 * size hints. pixelMetric and sizeFromContents bound what the document says before a widget sees
 * it, since it may hold NaN or huge numbers.
 */
#include <cmath>
#include "DCStyle_p.h"
#include "DCStyleResource_p.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>

#include "../design/StyleComponent_p.h"
#include "dpi/DPIHelper_p.h"
#include "fonts/FluentIcons.h"
#include "style/StyleOption.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

namespace {

// The class is matched by its meta-object name, so subclasses match too and no header for the
// class is needed. A null widget matches nothing, which lets callers pass their widget argument on
// unchecked.
bool widgetInherits(const QWidget *widget, const char *className)
{
    return widget && widget->inherits(className);
}

// Recognises the rectangle at 0, 0 with both sides -1, which stands for a part the design lacks.
// An empty part at the origin, 0 by 0, is not missing: callers treat the two differently.
bool isMissing(const QRectF &r)
{
    // qFuzzyCompare compares relative to the smaller value, so it is no use near zero. The
    // coordinates are therefore shifted by 1 before the comparison; the sides are compared with -1
    // and need no shift.
    return qFuzzyCompare(r.x() + 1, 1.0) && qFuzzyCompare(r.y() + 1, 1.0) && qFuzzyCompare(r.width(), -1.0)
            && qFuzzyCompare(r.height(), -1.0);
}

// No metric or size a design adds around content goes past this, in design units: a
// document that asks for more (a tool bar grip 1e308 wide) would make every widget that
// asks for the metric ask for millions of pixels.
constexpr qreal MaximumMetric = 512.0;

// Brings a design value into 0 to 512, still in design units: 24 stays 24, -1 becomes 0 and 1e308
// becomes 512. The bound comes before the scaling, so the pixel result may exceed 512 on a scaled
// screen.
qreal saneMetric(qreal v)
{
    // Only NaN differs from itself. It has to go before qBound, whose comparisons give no useful
    // order for it.
    if (!(v == v))
        return 0.0;
    return qBound(0.0, v, MaximumMetric);
}

// The size of a component around its content, with the design's additions bounded.
QSizeF saneSize(const QSizeF &result, const QSizeF &content)
{
    // Works on one axis, with the content as the base and the design's part as a difference from
    // it. For content 100, a result of 130 stays 130, 5000 is cut to 100 + 512 = 612, and 40 stays
    // 40, because a design may be smaller than its content. A NaN result adds nothing and leaves
    // the content's own length.
    const auto one = [](qreal r, qreal c) {
        const qreal base = c == c ? qBound(0.0, c, dc::MaximumDeviceCoordinate) : 0.0;
        const qreal added = r == r ? r - base : 0.0;
        // The lower bound of -base keeps the sum from going below zero. It is itself never above
        // zero, as base is already clamped, so the two bounds stay in order for qBound.
        return qMax(0.0, base + qBound(-base, added, MaximumMetric));
    };
    return QSizeF(one(result.width(), content.width()), one(result.height(), content.height()));
}

// Gives the place where a hint can store a value that does not fit styleHint's int result. Null
// means that the caller passed no return data or data of another kind, and the hint then has to be
// answered elsewhere.
QVariant *variantReturn(QStyleHintReturn *ret)
{
    if (auto *v = qstyleoption_cast<QStyleHintReturnVariant *>(ret))
        return &v->variant;
    return nullptr;
}

} // namespace

// Turns a rectangle in design units into device pixels by measuring how far each edge lies inside
// the option's matching edge. With scale 1, an option from x 10 to 110 and a mapped part from 14
// to 106, left and right are both 4, and the result runs from 14 to 105 inclusive, 92 pixels wide.
// Without an option there is no grid to keep to and the rectangle is converted directly.
QRect DCStylePrivate::partToOptionRect(const QRectF &mapped, const QStyleOption *option, const QWidget *widget) const
{
    if (!option)
        return toDeviceRect(mapped, widget);
    // Each edge moves by a whole number of pixels, so the result stays on the option's grid.
    const QRect r = option->rect;
    // The option's rectangle is taken to design units first, so that it can be subtracted from the
    // mapped part; the difference is then scaled back.
    const QRectF o = fromDevice(QRectF(r), widget);
    const qreal s = dpiScale(widget);
    const int left = dc::devicePixel((mapped.left() - o.left()) * s);
    const int top = dc::devicePixel((mapped.top() - o.top()) * s);
    // Right and bottom are measured inwards from the option's far edges, not as a width from the
    // left. A part that touches the far edge thus gives 0 and still touches it after rounding.
    const int right = dc::devicePixel((o.right() - mapped.right()) * s);
    const int bottom = dc::devicePixel((o.bottom() - mapped.bottom()) * s);
    // A QRect made from two points includes its second point, hence the -1 on the right and
    // bottom. Without it the rectangle would be a pixel too large each way.
    return QRect(QPoint(r.left() + left, r.top() + top),
            QPoint(r.left() + r.width() - right - 1, r.top() + r.height() - bottom - 1));
}

// A return inside the switch is the design's answer, while a break leaves the metric to
// CommonStyle at the end. The cases that look up a component break when there is none, so a design
// without, say, a scroll bar keeps the common extent; the layout margins follow a rule of their
// own.
int DCStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    DCStyleResource *res = d->resource;
    // Design values go through this helper, which bounds them before it converts them to pixels.
    // Plain numbers returned without it, such as the 16 of the tab scroll buttons, are the same at
    // any scale.
    auto px = [&](qreal v) { return d->toDevicePixels(saneMetric(v), widget); };
    auto minSide = [](const QRectF &r) { return qMin(r.width(), r.height()); };
    // The cast lets CommonStyle's own metrics, which are not enumerators of PixelMetric, stand as
    // case labels beside Qt's. The switches in the methods below do the same.
    switch (uint(metric)) {
    case PM_TabBarTabOverlap:
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarBaseOverlap:
    case PM_MenuPanelWidth:
    case PM_MenuBarPanelWidth:
    case PM_ToolBarItemSpacing:
    case PM_ToolBarItemMargin:
    case PM_ToolTipLabelFrameWidth:
    case PM_TabBarIconSize:
        return 0;
    case PM_MenuButtonIndicator:
        // Ribbon buttons leave the switch and get the common style's menu indicator width. For the
        // other widgets the indicator takes no room.
        if (widgetInherits(widget, "Vorlin::RibbonButton") || widgetInherits(widget, "Vorlin::RibbonGalleryButton"))
            break;
        return 0;
    case PM_DefaultFrameWidth:
        // For a combo box the frame width is the height of the design's menu separator. A
        // separator option is built here because the option passed in describes something else,
        // and the component is looked up by what the option says.
        if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            QStyleOptionMenuItem separator;
            separator.initFrom(combo);
            separator.menuItemType = QStyleOptionMenuItem::Separator;
            if (StyleComponent *c = d->findControlComponent(widget, CE_MenuItem, &separator))
                return px(res->componentSize(c).height());
        }
        break;
    case PM_ScrollBarExtent:
        if (StyleComponent *c = d->findComplexComponent(widget, CC_ScrollBar, option))
            return px(res->componentSize(c).width());
        break;
    case PM_ScrollBarSliderMin:
        if (d->findComplexComponent(widget, CC_ScrollBar, option))
            return 5;
        break;
    case PM_SliderLength:
        if (StyleComponent *c = d->findComplexComponent(widget, CC_Slider, option))
            return px(res->partRect(c, QStringLiteral("[Slider]")).width());
        break;
    case PM_DockWidgetSeparatorExtent:
    case PM_DockWidgetHandleExtent:
    case PM_SplitterWidth:
        if (StyleComponent *c = d->findControlComponent(widget, CE_Splitter, option))
            return px(res->componentSize(c).width());
        break;
    case PM_DockWidgetFrameWidth:
        if (StyleComponent *c = d->findPrimitiveComponent(widget, PE_FrameDockWidget, option))
            return px(res->frameWidth(c));
        break;
    case PM_TitleBarHeight:
        if (StyleComponent *c = d->findComplexComponent(widget, CC_TitleBar, option))
            return px(res->partRect(c, QStringLiteral("[TitleBar]")).height());
        break;
    case PM_MenuScrollerHeight:
        if (StyleComponent *c = d->findControlComponent(widget, CE_MenuScroller, option))
            return px(res->componentSize(c).height());
        break;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        if (widgetInherits(widget, "QComboBox"))
            return 0;
        if (StyleComponent *c = d->findPrimitiveComponent(widget, PE_PanelMenu, option)) {
            // The metric has one value for two opposite sides, so it takes their mean: a left
            // margin of 4 and a right one of 8 give 6 before scaling.
            const QMarginsF m = res->contentMargins(c);
            return px(metric == PM_MenuHMargin ? (m.left() + m.right()) / 2 : (m.top() + m.bottom()) / 2);
        }
        break;
    case PM_MenuTearoffHeight:
        if (widgetInherits(widget, "Vorlin::PopupMenu"))
            return 0;
        break;
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
        if (StyleComponent *c = d->findPrimitiveComponent(widget, PE_PanelMenuBar, option)) {
            const QMarginsF m = res->contentMargins(c);
            return px(metric == PM_MenuBarHMargin ? m.left() : m.top());
        }
        break;
    case PM_MdiSubWindowFrameWidth:
        if (StyleComponent *c = d->findComplexComponent(widget, CC_TitleBar, option))
            return px(res->frameWidth(c));
        break;
    case PM_TabBarScrollButtonWidth:
        return 16;
    case PM_ToolBarFrameWidth:
        // The negative width is returned directly, as px would raise it to 0. It applies only
        // where the design has a tool bar; otherwise the common style's frame width holds.
        if (d->findControlComponent(widget, CE_ToolBar, option))
            return -1;
        break;
    case PM_ToolBarHandleExtent:
    case PM_ToolBarExtensionExtent:
        if (StyleComponent *c = d->findControlComponent(widget, CE_ToolBar, option))
            return px(res->partRect(c,
                                 metric == PM_ToolBarHandleExtent ? QStringLiteral("[Grip]") : QStringLiteral("[More]"))
                              .width());
        break;
    case PM_ToolBarSeparatorExtent:
        if (StyleComponent *c = d->findPrimitiveComponent(widget, PE_IndicatorToolBarSeparator, option))
            return px(res->componentSize(c).width());
        break;
    case PM_ToolBarIconSize:
    case PM_ButtonIconSize:
    case PM_TitleBarButtonIconSize:
        // An icon size is a single number for a square, so the shorter side of the icon part is
        // used: a part of 20 by 16 gives 16. A missing part has sides of -1, which px turns into
        // 0.
        if (StyleComponent *c = d->findComplexComponent(widget, CC_ToolButton, option))
            return px(minSide(res->partRect(c, QStringLiteral("[:icon]"))));
        break;
    case PM_SmallIconSize:
    case PM_LargeIconSize:
        // Only ribbon buttons take these two sizes from the design: the small one from the tool
        // button's icon part, the large one from the ribbon button's. Menu rows read
        // PM_SmallIconSize as well, in sizeFromContents, and get the common style's value.
        if (widgetInherits(widget, "Vorlin::RibbonButton")) {
            const int cc = metric == PM_SmallIconSize ? int(CC_ToolButton) : int(CommonStyle::CC_RibbonButton);
            if (StyleComponent *c = d->findComplexComponent(widget, cc, option))
                return px(minSide(res->partRect(c, QStringLiteral("[:icon]"))));
        }
        break;
    case PM_DockWidgetTitleMargin:
        if (d->findControlComponent(widget, CE_DockWidgetTitle, option))
            return 0;
        break;
    case PM_DockWidgetTitleBarButtonMargin:
        if (StyleComponent *c = d->findControlComponent(widget, CE_DockWidgetTitle, option))
            return px(res->componentSize(c).height() / 2);
        break;
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin: {
        // Without a design every margin would be lost: the common style answers then.
        if (!res->tree())
            break;
        // The component depends on the kind of widget whose layout asks: a tool bar, a ribbon bar,
        // or the shaped frame for the rest.
        StyleComponent *c = qobject_cast<const QToolBar *>(widget) ? d->findControlComponent(widget, CE_ToolBar, option)
                : widgetInherits(widget, "Vorlin::RibbonBar")
                ? d->findPrimitiveComponent(widget, CommonStyle::PE_RibbonBarFrame, option)
                : d->findControlComponent(widget, CE_ShapedFrame, option);
        // With a design loaded, a missing component means no margin. This differs from the other
        // metrics, where a missing component hands the question to the common style.
        if (!c)
            return 0;
        const QMarginsF m = res->contentMargins(c);
        // Four margins of -1 mean that the component sets none, and the common style answers. The
        // test has to come before px, which would turn each -1 into 0 and take the layout's
        // margins away.
        if (qFuzzyCompare(m.left(), -1.0) && qFuzzyCompare(m.top(), -1.0) && qFuzzyCompare(m.right(), -1.0)
                && qFuzzyCompare(m.bottom(), -1.0))
            break;
        return px(metric == PM_LayoutLeftMargin          ? m.left()
                        : metric == PM_LayoutTopMargin   ? m.top()
                        : metric == PM_LayoutRightMargin ? m.right()
                                                         : m.bottom());
    }
    case PM_LayoutHorizontalSpacing:
        return int(d->layoutHorizontalSpacing);
    case PM_LayoutVerticalSpacing:
        return int(d->layoutVerticalSpacing);
    case PM_TabCloseIndicatorWidth:
    case PM_TabCloseIndicatorHeight: {
        // The close indicator is as large as the rectangle the tab's close button gets, so the
        // size and the place come from one source. The right-hand button would give the same
        // answer, as both map to the same part.
        const QRect r = subElementRect(SE_TabBarTabLeftButton, option, widget);
        return metric == PM_TabCloseIndicatorWidth ? r.width() : r.height();
    }
    case PM_ScrollView_ScrollBarOverlap:
        // A transient scroll bar lies over the content, so the overlap is its whole extent and the
        // view gives up no room for it. Both questions go through proxy(), so that a style wrapped
        // around this one can change them.
        if (proxy()->styleHint(SH_ScrollBar_Transient, option, widget))
            return proxy()->pixelMetric(PM_ScrollBarExtent, option, widget);
        return 0;
    case PM_TreeViewIndentation:
        if (StyleComponent *c = d->findPrimitiveComponent(widget, PE_IndicatorBranch, option))
            return px(res->componentSize(c).width());
        break;
    case PM_HeaderDefaultSectionSizeHorizontal:
    case PM_HeaderDefaultSectionSizeVertical:
        if (StyleComponent *c = d->findControlComponent(widget, CE_Header, option)) {
            const QSizeF size = res->componentSize(c);
            return px(metric == PM_HeaderDefaultSectionSizeHorizontal ? size.width() : size.height());
        }
        break;
    case CommonStyle::PM_RibbonTabBarBaseOverlap:
        if (StyleComponent *c = d->findControlComponent(widget, CommonStyle::CE_RibbonTabBar, option))
            return px(res->contentMargins(c).bottom());
        break;
    default:
        break;
    }
    return CommonStyle::pixelMetric(metric, option, widget);
}

// Works in three steps: the switch turns the sub-element into a component and a kind of measure, a
// request finds the component laid out for the option, and the measured rectangle is mapped to
// pixels. CommonStyle answers if any step comes up empty: no element chosen, no instance, or a
// missing part.
QRect DCStyle::subElementRect(SubElement se, const QStyleOption *option, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    DCStyleResource *res = d->resource;
    // Part asks for a part by name and needs part to be set, which each case that leaves measure
    // at Part does. The other kinds have a measuring call of their own and leave part null.
    enum Measure { Part, Text, Check, TextAndCheck, ContentFrame };
    int table = 1; // 0 primitive, 1 control
    // Stays -1 for a sub-element that the switch does not know, or one that it gives up on. That
    // is the signal below to ask the common style.
    int element = -1;
    Measure measure = Part;
    const char *part = nullptr;
    switch (uint(se)) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        if (auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // A command link button has a title and a description, and its contents are left to
            // the common style.
            if (b->features & QStyleOptionButton::CommandLinkButton)
                return CommonStyle::subElementRect(se, option, widget);
        }
        element = CE_PushButton, measure = Text;
        break;
    case SE_CheckBoxIndicator:
        element = CE_CheckBox, measure = Check;
        break;
    case SE_CheckBoxContents:
    case SE_CheckBoxFocusRect:
        element = CE_CheckBox, measure = Text;
        break;
    case SE_CheckBoxClickRect:
        element = CE_CheckBox, measure = TextAndCheck;
        break;
    case SE_RadioButtonIndicator:
        element = CE_RadioButton, measure = Check;
        break;
    case SE_RadioButtonContents:
    case SE_RadioButtonFocusRect:
        element = CE_RadioButton, measure = Text;
        break;
    case SE_RadioButtonClickRect:
        element = CE_RadioButton, measure = TextAndCheck;
        break;
    case SE_ItemViewItemCheckIndicator:
        element = CE_ItemViewItem, measure = Check;
        break;
    case SE_ItemViewItemDecoration:
        element = CE_ItemViewItem, part = "[Icon]";
        break;
    case SE_ItemViewItemText:
        element = CE_ItemViewItem, part = "[Text]";
        break;
    case SE_LineEditContents:
        // A spin box's editor lies in the spin box's own text part, which keeps the design's paddings: the
        // line edit's paddings again would cut the text the spin box measured.
        if (widget && widget->parentWidget() && widget->parentWidget()->inherits("QAbstractSpinBox"))
            return CommonStyle::subElementRect(se, option, widget);
        table = 0, element = PE_PanelLineEdit, part = "[Text]";
        break;
    case SE_DockWidgetCloseButton:
        element = CE_DockWidgetTitle, part = "[Close]";
        break;
    case SE_DockWidgetFloatButton:
        element = CE_DockWidgetTitle, part = "[Float]";
        break;
    case SE_DockWidgetTitleBarText:
        element = CE_DockWidgetTitle, part = "[Title]";
        break;
    case CommonStyle::SE_DockTitleBarWidgets:
        element = CE_DockWidgetTitle, part = "[:customButtons]";
        break;
    case SE_TabBarTabLeftButton:
    case SE_TabBarTabRightButton:
        element = CE_TabBarTab, part = "[Close]";
        break;
    case SE_TabBarTabText:
        if (auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            const bool west = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::TriangularWest;
            const bool east = tab->shape == QTabBar::RoundedEast || tab->shape == QTabBar::TriangularEast;
            if (west || east) {
                // The design lays a tab out lying flat, while an upright tab's label runs along its length: the
                // label is measured on the tab turned flat, in that turned frame, as tab bars read the width.
                QStyleOptionTab flat(*tab);
                flat.shape = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast
                        ? QTabBar::RoundedNorth
                        : QTabBar::TriangularNorth;
                // The sides swap, so an upright tab 30 wide and 120 high is measured as one 120
                // wide and 30 high, at 0, 0. The call goes one level deep only, because the copy's
                // shape is a north one. The result is in the flat tab's frame: its width is the
                // room along the tab's length.
                flat.rect = QRect(0, 0, tab->rect.height(), tab->rect.width());
                return subElementRect(se, &flat, widget);
            }
        }
        // A tab bar elides its labels to this width: the design's label, inside the tab's paddings.
        element = CE_TabBarTab, part = "[:text]";
        break;
    case SE_TabBarScrollLeftButton:
    case SE_TabBarScrollRightButton:
        // An upright bar's buttons are its own, where the common style puts them.
        if (dcstyle::uprightTabBarTurn(widget))
            return CommonStyle::subElementRect(se, option, widget);
        table = 0, element = PE_FrameTabBarBase, part = se == SE_TabBarScrollLeftButton ? "[Left]" : "[Right]";
        break;
    case SE_ToolBarHandle:
        element = CE_ToolBar, part = "[Grip]";
        break;
    case SE_ShapedFrameContents:
        // The list in a combo box's popup has no frame of its own here and fills its whole
        // rectangle.
        if (widgetInherits(widget, "QComboBoxListView"))
            return option ? option->rect : QRect();
        element = CE_ShapedFrame, measure = ContentFrame;
        break;
    case SE_CustomBase + 2:
        element = CommonStyle::CE_ToggleSwitch, measure = Text;
        break;
    case SE_CustomBase + 3:
        element = CommonStyle::CE_ToggleSwitch, measure = Check;
        break;
    case SE_CustomBase + 4:
        element = CommonStyle::CE_ToggleSwitch, measure = Text;
        break;
    case SE_CustomBase + 5:
        element = CommonStyle::CE_ToggleSwitch, measure = TextAndCheck;
        break;
    case SE_TabWidgetTabContents:
        if (auto *tw = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option)) {
            StyleComponent *panel = d->findPrimitiveComponent(widget, PE_FrameTabWidget, option);
            // This break leaves the outer switch with element still -1, so the check after it
            // passes the question to the common style.
            if (!panel)
                break;
            // The overlap is how far the pane reaches under the tab bar, read through proxy() so
            // that a wrapping style can change it. The shape then decides which side of the pane
            // the bar takes its room from.
            const int overlap = proxy()->pixelMetric(PM_TabBarBaseOverlap, option, widget);
            const QRect r = tw->rect;
            const QSize bar = tw->tabBarSize;
            QRect pane;
            switch (tw->shape) {
            case QTabBar::RoundedNorth:
            case QTabBar::TriangularNorth:
                // With a widget 300 high, a bar 30 high and an overlap of 0, the pane starts at 30
                // and is 270 high. The qMax and qMin matter when the bar is thinner than the
                // overlap, as with no bar at all: the pane then starts at 0 and keeps the full
                // height rather than growing past the widget.
                pane = QRect(0, qMax(0, bar.height() - overlap), r.width(),
                        qMin(r.height(), r.height() - bar.height() + overlap));
                break;
            case QTabBar::RoundedSouth:
            case QTabBar::TriangularSouth:
                pane = QRect(0, 0, r.width(), qMin(r.height(), r.height() + overlap - bar.height()));
                break;
            case QTabBar::RoundedWest:
            case QTabBar::TriangularWest:
                pane = QRect(qMax(0, bar.width() - overlap), 0, qMin(r.width(), r.width() - bar.width() + overlap),
                        r.height());
                break;
            case QTabBar::RoundedEast:
            case QTabBar::TriangularEast:
                pane = QRect(0, 0, qMin(r.width(), r.width() + overlap - bar.width()), r.height());
                break;
            }
            return pane.marginsRemoved(d->toDeviceMargins(res->contentMargins(panel), widget));
        }
        return CommonStyle::subElementRect(se, option, widget);
    default:
        break;
    }
    if (element < 0)
        return CommonStyle::subElementRect(se, option, widget);
    // The request is used only for its instance, the component laid out for this option, and for
    // the transform that carries the instance's coordinates to the option's orientation.
    DCStyleDrawRequest request;
    if (table == 0)
        request.setupPrimitive(d, widget, element, option, nullptr);
    else
        request.setupControl(d, widget, element, option, nullptr);
    if (!request.hasInstance())
        return CommonStyle::subElementRect(se, option, widget);
    QRectF r;
    switch (measure) {
    case Part:
        r = res->partRect(request.instance, QLatin1String(part));
        break;
    case Text:
        r = res->textRect(request.instance);
        break;
    case Check:
        r = res->checkIndicatorRect(request.instance);
        break;
    case TextAndCheck:
        r = res->textAndCheckRect(request.instance);
        break;
    case ContentFrame:
        r = res->contentFrameRect(request.instance);
        break;
    }
    // The instance exists but has no such part. The check must come before mapping, as the
    // transform could move the rectangle away from the values that isMissing looks for.
    if (isMissing(r))
        return CommonStyle::subElementRect(se, option, widget);
    if (se == SE_ShapedFrameContents && option) {
        // A frame keeps the widths it measures once, often while the widget is still too small
        // for the design's insets (a popup before its first sizing); a squeezed layout would
        // leave it with thin sides for good, so it takes the insets themselves.
        // The master component, laid out at its designed size, holds the insets unsqueezed.
        StyleComponent *master = d->findControlComponent(widget, CE_ShapedFrame, option);
        const QMargins insets = d->toDeviceMargins(res->contentMargins(master), widget);
        // Negative insets, such as the -1 of unset margins, rule this path out. With insets of 10
        // on each side and an option 15 wide, 15 < 20 holds and the result has a width of -5; its
        // edges still lie 10 inside the option's, and it is those distances that a frame takes its
        // widths from.
        if (insets.left() >= 0 && insets.top() >= 0 && insets.right() >= 0 && insets.bottom() >= 0
                && (option->rect.width() < insets.left() + insets.right()
                        || option->rect.height() < insets.top() + insets.bottom()))
            return option->rect.marginsRemoved(insets);
    }
    // The transform is applied first, while the rectangle is in design units; the edges are then
    // snapped to the option's pixels.
    return d->partToOptionRect(request.transform.mapRect(r), option, widget);
}

QStyle::SubControl DCStyle::hitTestComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, const QPoint &pos, const QWidget *widget) const
{
    return CommonStyle::hitTestComplexControl(cc, option, pos, widget);
}

// Finds the part for a sub-control much as subElementRect does, with one difference in failure:
// CommonStyle answers when the design lacks the whole control, but a control that merely lacks one
// part gives an empty QRect. sizeFromContents relies on that, since an empty field or label ends
// its probing.
QRect DCStyle::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    DCStyleResource *res = d->resource;
    // A gate: the controls listed here go on to the design, and the others are answered by the
    // common style straight away. A control added to the second switch below has to be listed here
    // too.
    switch (uint(cc)) {
    case CC_SpinBox:
    case CC_ComboBox:
    case CC_ScrollBar:
    case CC_Slider:
    case CC_ToolButton:
    case CC_TitleBar:
    case CC_GroupBox:
    case CC_MdiControls:
    case CommonStyle::CC_GridHeaderSection:
        break;
    default:
        return CommonStyle::subControlRect(cc, option, sc, widget);
    }
    // A date edit asks for its field with the field alone; its arrow is drawn all the same, so
    // the field keeps clear of it.
    if (cc == CC_ComboBox && sc == SC_ComboBoxEditField) {
        if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            // The copy has the arrow flag set, so the nested call skips this block and the
            // recursion ends after one step. The caller's option stays as it was.
            if (!(combo->subControls & SC_ComboBoxArrow)) {
                QStyleOptionComboBox withArrow(*combo);
                withArrow.subControls |= SC_ComboBoxArrow;
                return subControlRect(cc, &withArrow, sc, widget);
            }
        }
    }
    DCStyleDrawRequest request;
    request.setupComplexControl(d, widget, cc, option, nullptr);
    if (!request.hasInstance())
        return CommonStyle::subControlRect(cc, option, sc, widget);
    StyleComponent *c = request.instance;
    const char *part = nullptr;
    // Starts out as the missing rectangle, so a sub-control that no case below recognises ends as
    // an empty QRect without further checks.
    QRectF r = DCStyleResource::missingPartRect();
    // Set for scroll bar sub-controls that have no extent but should not count as missing. They
    // get a small rectangle at the component's origin instead of an empty one.
    bool origin = false;
    switch (uint(cc)) {
    case CC_SpinBox:
        if (sc == SC_SpinBoxFrame)
            return option ? option->rect : QRect();
        part = sc == SC_SpinBoxUp           ? "[Up]"
                : sc == SC_SpinBoxDown      ? "[Down]"
                : sc == SC_SpinBoxEditField ? "[Text]"
                                            : nullptr;
        break;
    case CC_ComboBox:
        if (sc == SC_ComboBoxListBoxPopup) {
            if (!option)
                return QRect();
            // The popup leaves room for its shadow around the list: widen it by that room so
            // the list lines up with the combo box instead of sitting inside its edges.
            QStyleOption panel;
            // The menu panel is looked up with an option of its own, because the combo box's
            // option describes the combo box. It takes the widget's state and palette but keeps
            // the combo box's rectangle.
            if (widget)
                panel.initFrom(widget);
            panel.rect = option->rect;
            if (StyleComponent *menu = d->findPrimitiveComponent(widget, PE_PanelMenu, &panel)) {
                const QMargins m = d->toDeviceMargins(res->contentMargins(menu), widget);
                // Only the left and right margins widen the popup: a combo box 100 wide with
                // shadow margins of 8 gets a popup rectangle 116 wide that starts 8 further left.
                // Negative margins count as 0, so the popup is never narrower than the box.
                if (m.left() > 0 || m.right() > 0)
                    return option->rect.adjusted(-qMax(0, m.left()), 0, qMax(0, m.right()), 0);
            }
            return option->rect;
        }
        part = sc == SC_ComboBoxArrow ? "[MenuArrow]" : sc == SC_ComboBoxEditField ? "[Text]" : nullptr;
        break;
    case CC_ScrollBar:
        switch (sc) {
        case SC_ScrollBarAddLine:
            part = "[Down]";
            break;
        case SC_ScrollBarSubLine:
            part = "[Up]";
            break;
        case SC_ScrollBarSlider:
            part = "[Slider]";
            break;
        case SC_ScrollBarGroove:
            part = "[Groove]";
            break;
        case SC_ScrollBarFirst:
        case SC_ScrollBarLast:
            origin = true;
            break;
        case SC_ScrollBarSubPage:
        case SC_ScrollBarAddPage: {
            // The page areas are what the slider leaves free of the groove. With a groove from 0
            // to 200 and a slider from 50 to 90, SubPage spans 0 to 50 and AddPage 90 to 200. Only
            // heights are split, because the component is laid out upright; the request's
            // transform turns the result for a horizontal bar.
            const QRectF groove = res->partRect(c, QStringLiteral("[Groove]"));
            const QRectF slider = res->partRect(c, QStringLiteral("[Slider]"));
            // Both parts need a real area, or the subtraction would work with the -1 sides of a
            // missing part.
            if (groove.width() > 0 && groove.height() > 0 && slider.width() > 0 && slider.height() > 0) {
                r = sc == SC_ScrollBarSubPage
                        ? QRectF(groove.left(), groove.top(), groove.width(), slider.top() - groove.top())
                        : QRectF(groove.left(), slider.bottom(), groove.width(), groove.bottom() - slider.bottom());
            } else {
                origin = true;
            }
            break;
        }
        default:
            break;
        }
        break;
    case CC_Slider:
        part = sc == SC_SliderGroove       ? "[Groove]"
                : sc == SC_SliderHandle    ? "[Slider]"
                : sc == SC_SliderTickmarks ? "[Down]"
                                           : nullptr;
        break;
    case CC_ToolButton:
        part = sc == SC_ToolButton ? "[Base]" : sc == SC_ToolButtonMenu ? "[MenuButton]" : nullptr;
        break;
    case CC_TitleBar:
        switch (uint(sc)) {
        case SC_TitleBarSysMenu:
            part = "[Icon]";
            break;
        case SC_TitleBarMinButton:
            part = "[Minimize]";
            break;
        case SC_TitleBarMaxButton:
            part = "[Maximize]";
            break;
        case SC_TitleBarCloseButton:
            part = "[Close]";
            break;
        case SC_TitleBarNormalButton:
            part = "[Normal]";
            break;
        case SC_TitleBarShadeButton:
            part = "[Shade]";
            break;
        case SC_TitleBarUnshadeButton:
            part = "[Unshade]";
            break;
        case SC_TitleBarContextHelpButton:
            part = "[Help]";
            break;
        case SC_TitleBarLabel:
            part = "[Text]";
            break;
        case CommonStyle::SC_TitleBarBackButton:
            part = "[Back]";
            break;
        case CommonStyle::SC_TitleBarDarkModeButton:
            part = "[DarkMode]";
            break;
        case CommonStyle::SC_TitleBarSettingsButton:
            part = "[Settings]";
            break;
        default:
            break;
        }
        break;
    case CC_GroupBox:
        // The contents have no named part: they are the frame the design leaves for its content,
        // and part stays null so that this rectangle is not overwritten below.
        if (sc == SC_GroupBoxContents)
            r = res->contentFrameRect(c);
        else
            part = sc == SC_GroupBoxCheckBox ? "[CheckIndicator]" : sc == SC_GroupBoxLabel ? "[Text]" : nullptr;
        break;
    case CC_MdiControls:
        part = sc == SC_MdiMinButton       ? "[Minimize]"
                : sc == SC_MdiNormalButton ? "[Normal]"
                : sc == SC_MdiCloseButton  ? "[Close]"
                                           : nullptr;
        break;
    case CommonStyle::CC_GridHeaderSection:
        part = sc == 0x1 ? "[MenuButton]" : sc == 0x2 ? "[Filter]" : sc == 0x4 ? "[CheckIndicator]" : nullptr;
        break;
    }
    // Cases that computed r themselves, and sub-controls that were not recognised, leave part null
    // and keep the r they have.
    if (part)
        r = res->partRect(c, QLatin1String(part));
    if (origin)
        r = QRectF(0, 0, 0, 0);
    // Comes after the origin step on purpose: 0 by 0 is not the missing rectangle, so an origin
    // request passes this check.
    if (isMissing(r))
        return QRect();
    // The rectangle grows by one design unit on each side after the mapping, so a part of 20 by 20
    // becomes 22 by 22. The widths that sizeFromContents reads back through this method include
    // that growth.
    const QRectF mapped = request.transform.mapRect(r).adjusted(-1, -1, 1, 1);
    return d->partToOptionRect(mapped, option, widget);
}

// Plain hints are returned as numbers. A few of CommonStyle's hints instead write their value into
// returnData and return 1 to say that it was filled in; without a variant to write to, or without
// a matching component where one is needed, they fall through to CommonStyle.
int DCStyle::styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    const DCStylePrivate *d = vln_d_func();
    DCStyleResource *res = d->resource;
    switch (uint(hint)) {
    case SH_MainWindow_SpaceBelowMenuBar:
    case SH_Widget_ShareActivation:
    case SH_WindowFrame_Mask:
    case SH_ToolTip_Mask:
    case SH_Menu_Mask:
    case SH_DockWidget_ButtonsHaveFrame:
        return 0;
    case SH_Menu_MouseTracking:
    case SH_MenuBar_MouseTracking:
    case SH_TitleBar_NoBorder:
    case SH_TitleBar_AutoRaise:
    case SH_Splitter_OpaqueResize:
    case SH_ItemView_ShowDecorationSelected:
    case CommonStyle::SH_RibbonStyledFrame:
    case CommonStyle::SH_RibbonBackstageHideTabs:
        return 1;
    case SH_TabBar_CloseButtonPosition:
        return 1;
    case SH_TabBar_ElideMode:
        return Qt::ElideNone;
    case SH_ToolTipLabel_Opacity:
        return 255;
    case SH_ComboBox_ListMouseTracking:
    case SH_ComboBox_Popup:
        return d->comboBoxPopup;
    case SH_Menu_Scrollable:
        return widgetInherits(widget, "Vorlin::PopupMenu") ? 0 : d->menuScrollable;
    case SH_ToolButtonStyle:
        return d->toolButtonStyle;
    case SH_ScrollBar_Transient:
        // A scroll bar is transient only when its vln_transient property says so. An unset
        // property reads as false, and for widgets that are not scroll bars the hint is 0.
        // pixelMetric uses this hint to decide the overlap in scroll views.
        return widgetInherits(widget, "QScrollBar") ? widget->property("vln_transient").toBool() : 0;
    case SH_Table_GridLineColor:
        // The line colour is the border of the item component, or that of the row panel if the
        // item has none. If neither gives a valid colour, the common style chooses.
        if (qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
            QColor color;
            if (StyleComponent *c = d->findControlComponent(widget, CE_ItemViewItem, option))
                color = res->partColor(c, QStringLiteral("[Border]"));
            if (!color.isValid()) {
                if (StyleComponent *c = d->findPrimitiveComponent(widget, PE_PanelItemViewRow, option))
                    color = res->partColor(c, QStringLiteral("[Border]"));
            }
            // The colour is packed into the int result as its raw ARGB bits. An opaque colour sets
            // the top bit and so comes out negative: the sign says nothing about success.
            if (color.isValid())
                return int(color.rgba());
        }
        break;
    case SH_RubberBand_Mask: {
        auto *band = qstyleoption_cast<const QStyleOptionRubberBand *>(option);
        if (!band || band->shape != QRubberBand::Rectangle)
            return 0;
        if (auto *mask = qstyleoption_cast<QStyleHintReturnMask *>(returnData)) {
            // The mask is only the band's outline, so that the area being selected stays visible.
            // With a frame width of 1 the ring is 3 pixels, and a band of 100 by 50 gets a hole of
            // 94 by 44. In a band smaller than two rings the inner rectangle is empty and the
            // whole band is covered.
            const int ring = 3 * proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
            mask->region = QRegion(band->rect) - QRegion(band->rect.adjusted(ring, ring, -ring, -ring));
        }
        return 1;
    }
    case CommonStyle::SH_WindowTitleBarBorderThickness:
        if (QVariant *v = variantReturn(returnData)) {
            // The thickness is scaled to device pixels but kept as a double, whereas pixelMetric
            // has to give whole pixels.
            if (StyleComponent *c = d->findComplexComponent(widget, CC_TitleBar, option)) {
                *v = double(res->frameWidth(c) * d->dpiScale(widget));
                return 1;
            }
        }
        break;
    case CommonStyle::SH_WindowTitleBarHeight:
        // Dock windows report only the border's thickness as the height of their title bar. The
        // same returnData is handed on, so the value lands where the caller expects it.
        if (widgetInherits(widget, "Vorlin::DockWindow") || widgetInherits(widget, "Vorlin::DockBarWindow"))
            return styleHint(StyleHint(CommonStyle::SH_WindowTitleBarBorderThickness), option, widget, returnData);
        if (QVariant *v = variantReturn(returnData)) {
            if (StyleComponent *c = d->findComplexComponent(widget, CC_TitleBar, option)) {
                *v = double(res->partRect(c, QStringLiteral("[TitleBar]")).height() * d->dpiScale(widget));
                return 1;
            }
        }
        break;
    case CommonStyle::SH_WindowSystemBorderVisible:
        // The system's border is wanted just when the design has no title bar to draw in its
        // place.
        if (QVariant *v = variantReturn(returnData)) {
            *v = d->findComplexComponent(widget, CC_TitleBar, option) == nullptr;
            return 1;
        }
        break;
    default:
        break;
    }
    return CommonStyle::styleHint(hint, option, widget, returnData);
}

namespace {

// A tab bar cuts a caption to the style's text rectangle, comparing the caption's exact width in the
// bar's font, while the design's paddings are rounded to whole pixels on each edge: a tab at its hint
// would then cut a caption that fits within a fraction of a pixel. The tab grows until its label's
// room holds the caption's exact width, rounded up.
QSize tabHoldingWholeCaption(const QStyle *style, const QStyleOption *option, QSize size, const QWidget *widget)
{
    auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (!tab || tab->text.isEmpty())
        return size;
    // An upright tab's label runs along its height, where its room is measured too.
    const bool upright = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast
            || tab->shape == QTabBar::TriangularWest || tab->shape == QTabBar::TriangularEast;
    QString shown;
    shown.reserve(tab->text.size());
    // Builds the caption as it is shown, without mnemonic marks: "&File" gives "File", "A&&B"
    // gives "A&B", and a lone & at the end is dropped. The increment inside the condition steps
    // over the mark, so the character after it is copied as it stands.
    for (qsizetype i = 0; i < tab->text.size(); ++i) {
        if (tab->text.at(i) == QLatin1Char('&') && ++i == tab->text.size())
            break;
        shown += tab->text.at(i);
    }
    const qreal exact = QFontMetricsF(tab->fontMetrics).horizontalAdvance(shown);
    // Written as a negated comparison so that NaN leaves here as well as zero.
    if (!(exact > 0))
        return size;
    // The width is capped before the conversion, since a float too large for an int has no defined
    // result. Rounding up makes 60.2 need 61 pixels.
    const int needed = int(std::ceil(qMin(exact, qreal(QWIDGETSIZE_MAX / 2))));
    QStyleOptionTab sized(*tab);
    // Each round adds what is missing; the room of a wider tab may round a pixel differently once.
    for (int round = 0; round < 3; ++round) {
        sized.rect = QRect(QPoint(0, 0), size);
        // The label's room is asked of the style itself, with the trial size as the tab's
        // rectangle, so it is the same width that a tab bar cuts to. For an upright tab this width
        // already runs along the tab's height.
        const int room = style->subElementRect(QStyle::SE_TabBarTabText, &sized, widget).width();
        // A reference into size, so the growth below feeds the next round's rectangle directly.
        int &length = upright ? size.rheight() : size.rwidth();
        // No room at all means that there is no label to fit, and growing would not help. The last
        // test keeps a length from growing on once it has reached the cap.
        if (room <= 0 || room >= needed || length >= QWIDGETSIZE_MAX / 2)
            break;
        // The tab grows by exactly the shortfall: a need of 61 and a room of 60 turn a tab of 80
        // into one of 81.
        length += needed - room;
    }
    return size;
}

} // namespace

// Runs in stages whose order matters. The switch picks a component and adjusts the given size; the
// content is converted to design units or measured anew from the text; the design adds its room
// around it; the transform and the scale turn the result into pixels. Corrections in pixels
// follow, and they probe the finished size, so they have to stay after the conversion.
QSize DCStyle::sizeFromContents(
        ContentsType ct, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    DCStyleResource *res = d->resource;
    const qreal s = d->dpiScale(widget);
    auto measure = [&](StyleComponent *c, const QString &text, bool wrap) {
        // In the font the text is drawn in, at its own size.
        return res->textSize(c, DCStylePrivate::optionFont(option, widget), text, wrap, s);
    };
    // Selects the lookup below: 0 for a primitive, 1 for a control, 2 for a complex control.
    // element is a number within that group and means nothing without it.
    int table = 1;
    int element = -1;
    QSize given = size;
    bool plus2 = false;
    switch (uint(ct)) {
    case CT_PushButton:
        element = CE_PushButton, plus2 = true;
        if (auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // A button with a label and a frame gets a content width of at least two and a half
            // times its height: 40 by 20 becomes 50 by 20. Flat buttons and buttons without text
            // keep their width.
            if (!(b->features & QStyleOptionButton::Flat) && !b->text.isEmpty()) {
                given = QSize(qRound(qMax(double(given.width()), 2.5 * given.height())), given.height());
            }
        }
        break;
    case CT_CheckBox:
        element = CE_CheckBox, plus2 = true;
        break;
    case CT_RadioButton:
        element = CE_RadioButton, plus2 = true;
        break;
    case CT_ToolButton:
    case CommonStyle::CT_RibbonButton:
        // This check also covers the later stages, which cast the option to QStyleOptionToolButton
        // without testing it again. A null option fails here too.
        if (!qstyleoption_cast<const QStyleOptionToolButton *>(option))
            return CommonStyle::sizeFromContents(ct, option, size, widget);
        table = 2, element = CC_ToolButton;
        break;
    case CT_ComboBox:
        table = 2, element = CC_ComboBox, given.rheight() -= 2, plus2 = true;
        break;
    case CT_Splitter:
        return size;
    case CT_ProgressBar:
        if (!qstyleoption_cast<const QStyleOptionProgressBar *>(option))
            return CommonStyle::sizeFromContents(ct, option, size, widget);
        element = CE_ProgressBar;
        break;
    case CT_MenuItem:
        element = CE_MenuItem;
        break;
    case CT_MenuBarItem:
        element = CE_MenuBarItem, plus2 = true;
        break;
    case CT_MenuBar:
        table = 0, element = PE_PanelMenuBar;
        break;
    case CT_TabBarTab:
        element = CE_TabBarTab, plus2 = true;
        break;
    case CT_Slider:
        table = 2, element = CC_Slider;
        break;
    case CT_ScrollBar:
        table = 2, element = CC_ScrollBar;
        break;
    case CT_LineEdit:
        // The two adjustments combine: a given size of 104 by 20 becomes 100 by 18 here, and plus2
        // then makes it 102 by 18.
        table = 0, element = PE_PanelLineEdit, given -= QSize(4, 2), plus2 = true;
        break;
    case CT_SpinBox:
        table = 2, element = CC_SpinBox;
        break;
    case CT_SizeGrip:
        element = CE_SizeGrip;
        break;
    case CT_TabWidget:
        table = 0, element = PE_FrameTabWidget;
        break;
    case CT_MdiControls:
        table = 2, element = CC_MdiControls;
        break;
    case CT_HeaderSection:
        // The grid's header option is recognised by its type number and has a component of its
        // own. The later measuring step repeats the same test to choose its cast, so the two have
        // to stay in step.
        if (option && option->type == GridHeaderStyleOption::Type)
            table = 2, element = CommonStyle::CC_GridHeaderSection;
        else if (qstyleoption_cast<const QStyleOptionHeader *>(option))
            element = CE_Header;
        else
            return CommonStyle::sizeFromContents(ct, option, size, widget);
        break;
    case CT_GroupBox:
        table = 2, element = CC_GroupBox;
        break;
    case CT_ItemViewItem:
        // An item that arrives with a real size has been measured by its view, and the common
        // style handles it. Only an item without a size is measured from the design.
        if ((size.width() > 0 && size.height() > 0) || !qstyleoption_cast<const QStyleOptionViewItem *>(option))
            return CommonStyle::sizeFromContents(ct, option, size, widget);
        element = CE_ItemViewItem;
        break;
    case CommonStyle::CT_RibbonSystemButton:
        // The version is read only after the cast has succeeded, so a null option is not
        // dereferenced.
        if (!qstyleoption_cast<const QStyleOptionToolButton *>(option) || option->version <= 100)
            return CommonStyle::sizeFromContents(ct, option, size, widget);
        table = 2, element = CommonStyle::CC_RibbonSystemButton;
        break;
    case CommonStyle::CT_ToggleSwitch:
        element = CommonStyle::CE_ToggleSwitch, plus2 = true;
        break;
    case CT_CustomBase + 5:
        element = CE_ToolBoxTab;
        break;
    default:
        return CommonStyle::sizeFromContents(ct, option, size, widget);
    }
    DCStyleDrawRequest request;
    if (table == 0)
        request.setupPrimitive(d, widget, element, option, nullptr);
    else if (table == 1)
        request.setupControl(d, widget, element, option, nullptr);
    else
        request.setupComplexControl(
                d, widget, element, qstyleoption_cast<const QStyleOptionComplex *>(option), nullptr);
    if (!request.hasInstance())
        return CommonStyle::sizeFromContents(ct, option, size, widget);
    StyleComponent *c = request.instance;
    // Two device pixels, added before the division by the scale; at a scale of 2 they are one
    // design unit.
    if (plus2)
        given.rwidth() += 2;
    // From here on sizes are in design units: at a scale of 1.5, a width of 150 becomes 100. Pixel
    // amounts that are added to the content later are divided by s for the same reason.
    QSizeF content(given.width() / s, given.height() / s);
    switch (uint(ct)) {
    case CT_ToolButton:
    case CommonStyle::CT_RibbonButton: {
        // An icon-only button shows no text, so none is measured (also while it has no icon yet:
        // a dock title button is measured without its picture).
        auto *tb = static_cast<const QStyleOptionToolButton *>(option);
        const bool iconOnly = tb->toolButtonStyle == Qt::ToolButtonIconOnly
                && (!tb->icon.isNull() || widgetInherits(widget, "Vorlin::DockWidgetTitleButton"));
        content = measure(c, iconOnly ? QString() : tb->text, widget && widget->property("wordWrap").toBool());
        // Only the width is dropped: the height measured for the empty text stays and determines
        // how high the button is.
        if (iconOnly && content.width() > 0)
            content.setWidth(0);
        break;
    }
    case CommonStyle::CT_RibbonSystemButton:
        content = measure(c, static_cast<const QStyleOptionToolButton *>(option)->text, false);
        break;
    case CT_CheckBox:
    case CT_RadioButton:
        if (auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // The label keeps the room the design's text part needs for it, in the font it is drawn in.
            if (!b->text.isEmpty() && res->textPartFont(c) != QFont()) {
                // The measured text replaces nothing: expandedTo takes the larger of both sizes,
                // so the size the widget asked for is a lower limit. A component whose text part
                // has only the default QFont() counts as having no text of its own, and the
                // widget's size stands.
                QSizeF text = measure(c, b->text, false);
                if (!b->icon.isNull())
                    text.rwidth() += (b->iconSize.width() + 4) / s;
                // Two device pixels of slack are added and the sum is rounded up to a whole design
                // unit: at a scale of 1.25, a text of 41.2 gives 42.8 and then 43.
                content = content.expandedTo(QSizeF(std::ceil(text.width() + 2 / s), text.height()));
            }
        }
        break;
    case CT_PushButton:
        // A label beside an icon or a menu arrow is drawn between them, and the design lays both over
        // the content's ends: the content keeps room for all three.
        if (auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // A label that stands alone is left out, as the size the button passed in already
            // suits it.
            const bool beside = !b->icon.isNull() || (b->features & QStyleOptionButton::HasMenu);
            if (beside && !b->text.isEmpty() && res->textPartFont(c) != QFont()) {
                QSizeF needed = measure(c, b->text, false);
                needed.rwidth() = std::ceil(needed.width() + 2 / s);
                if (!b->icon.isNull())
                    needed.rwidth() += (b->iconSize.width() + 4) / s;
                if (b->features & QStyleOptionButton::HasMenu) {
                    const QRectF arrow = res->partRect(c, QStringLiteral("[MenuArrow]"));
                    const QRectF frame = res->contentFrameRect(c);
                    // The arrow takes the stretch from its left edge to the end of the content
                    // frame, plus a gap of 4. With the frame ending at 100 and the arrow starting
                    // at 84, that adds 100 - 84 + 4 = 20 units. An arrow that lies wholly outside
                    // the frame covers no content and adds nothing.
                    if (!isMissing(arrow) && !isMissing(frame) && arrow.left() < frame.right())
                        needed.rwidth() += frame.right() - arrow.left() + 4;
                }
                content = content.expandedTo(needed);
            }
        }
        break;
    case CommonStyle::CT_ToggleSwitch:
        // The label keeps the room the design's text part needs for it, in the font it is drawn in.
        if (auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            if (!b->text.isEmpty() && res->textPartFont(c) != QFont()) {
                const QSizeF text = measure(c, b->text, false);
                content = content.expandedTo(QSizeF(std::ceil(text.width() + 2 / s), text.height()));
            }
        }
        break;
    case CT_ProgressBar: {
        auto *bar = static_cast<const QStyleOptionProgressBar *>(option);
        content = bar->textVisible ? measure(c, bar->text, false) : QSizeF(0, 0);
        break;
    }
    case CT_MenuItem:
        // Only the text before the first tab character is measured, so "Open" followed by a tab
        // and its shortcut counts as "Open".
        if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // The menu adds the room of the shortcut column itself.
            content = measure(c, item->text.section(QLatin1Char('\t'), 0, 0), false);
        }
        break;
    case CT_MenuBar:
        // The two vertical margins are taken off the height, as the design puts its own room
        // around the content further down. At a height of 30 and a margin of 4, the content is 22
        // pixels high before it is scaled.
        content = QSizeF(size.width(), size.height() - 2 * pixelMetric(PM_MenuBarVMargin, option, widget)) / s;
        break;
    case CT_TabBarTab:
        if (auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            // Measured lying flat, as the design lays a tab out: an upright tab's transform turns the
            // flat size, so its caption runs along the bar.
            content = measure(c, tab->text, false);
        }
        break;
    case CT_ScrollBar:
        // The design's scroll bar stands upright, so the size of a horizontal bar is turned to
        // match it. The request's transform turns the result back when it is mapped.
        if (auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            if (bar->orientation == Qt::Horizontal)
                content.transpose();
        }
        break;
    case CT_HeaderSection:
        content = measure(c,
                option->type == GridHeaderStyleOption::Type ? static_cast<const GridHeaderStyleOption *>(option)->text
                                                            : static_cast<const QStyleOptionHeader *>(option)->text,
                false);
        break;
    case CT_GroupBox:
        // The box starts from the design's own size alone; the block for group boxes further down
        // widens it where the title needs more.
        content = QSizeF(0, 0);
        break;
    case CT_ItemViewItem: {
        // Returns early: an item is sized by its text alone, and neither the transform nor the
        // corrections below apply to it.
        const QSizeF text = measure(c, static_cast<const QStyleOptionViewItem *>(option)->text, false);
        QSizeF result = saneSize(res->sizeFromContents(c, text), text);
        // Items drawn with this component are at least as wide as they are high, so a short
        // caption gives a square card and not a narrow one.
        if (c->name() == QLatin1String("Qt / ListViewItem-Card"))
            result.setWidth(qMax(result.width(), result.height()));
        return d->toDeviceSize(result, widget);
    }
    case CT_CustomBase + 5:
        // An empty size gets the height of a sample text with a tall letter and one that reaches
        // below the line, so the row has room for any ordinary label.
        if (!(size.width() > 0 && size.height() > 0))
            content = measure(c, QStringLiteral("Hg"), false);
        break;
    default:
        break;
    }
    QSizeF result = saneSize(res->sizeFromContents(c, content), content);
    if (ct == CT_ToolButton) {
        // An icon-only button without a menu part is a square around its icon, the icon centred.
        auto *tb = static_cast<const QStyleOptionToolButton *>(option);
        // The content was measured with a width of 0 above, so the width from the design has no
        // relation to the icon. A button with a menu keeps it, because it has to hold the menu
        // part as well.
        if (tb->toolButtonStyle == Qt::ToolButtonIconOnly
                && (!tb->icon.isNull() || widgetInherits(widget, "Vorlin::DockWidgetTitleButton"))
                && !(tb->features & (QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu)))
            result.setWidth(result.height());
    }
    // Mapping the whole size lets a turned component swap its sides: 80 by 30 under a quarter turn
    // comes out as 30 by 80.
    const QRectF mapped = request.transform.mapRect(QRectF(QPointF(0, 0), result));
    QSize out(dc::devicePixel(mapped.width() * s), dc::devicePixel(mapped.height() * s));
    if (ct == CT_SpinBox || ct == CT_ComboBox) {
        // The design's content frame spans the buttons too, its text part does not: the edit field
        // must keep the width the widget measured for its text, or the text is cut at the buttons.
        auto widenField = [&](QStyleOptionComplex &probe, SubControl field) {
            // If the text needs 100 pixels and the field comes out at 88, the control grows by 12.
            // The second round makes up what is left when the field gained less than the control
            // did.
            for (int round = 0; round < 2; ++round) {
                probe.rect = QRect(QPoint(0, 0), out);
                // The probe goes through proxy(), so a style that moves the field is measured as
                // it will be shown. The comparison uses size, the width the widget asked for, and
                // not the adjusted given.
                const QRect f = proxy()->subControlRect(ComplexControl(element), &probe, field, widget);
                if (f.isEmpty() || f.width() >= size.width() || size.width() >= QWIDGETSIZE_MAX / 2)
                    break;
                out.rwidth() += size.width() - f.width();
            }
        };
        if (ct == CT_SpinBox) {
            QStyleOptionSpinBox probe;
            // The caller's option is copied where it has the right type, since its button symbols
            // and flags decide which parts take room from the field. Only the copy's rectangle is
            // changed.
            if (auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option))
                probe = *spin;
            widenField(probe, SC_SpinBoxEditField);
        } else {
            QStyleOptionComboBox probe;
            if (auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option))
                probe = *combo;
            widenField(probe, SC_ComboBoxEditField);
        }
    }
    if (ct == CT_GroupBox) {
        // The design's box has a size of its own; a title longer than its label part would be cut at the
        // box's edge, so the box grows by what the label lacks.
        auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (box && !box->text.isEmpty()) {
            const QFontMetricsF metrics(DCStylePrivate::optionFont(option, widget));
            // The width of one space is added to the title, so that the label does not end flush
            // against its last letter.
            const qreal advance = metrics.horizontalAdvance(box->text) + metrics.horizontalAdvance(QLatin1Char(' '));
            // Capped before the conversion to int, for the same reason as a tab's caption.
            const int needed = int(std::ceil(qMin(advance, qreal(QWIDGETSIZE_MAX / 2))));
            QStyleOptionGroupBox probe(*box);
            for (int round = 0; round < 2; ++round) {
                probe.rect = QRect(QPoint(0, 0), out);
                const QRect label = proxy()->subControlRect(CC_GroupBox, &probe, SC_GroupBoxLabel, widget);
                // Stops when the design shows no label, when the title fits, or when the box is
                // already at the size cap.
                if (label.isEmpty() || label.width() >= needed || out.width() >= QWIDGETSIZE_MAX / 2)
                    break;
                out.rwidth() += needed - label.width();
            }
        }
    }
    if (ct == CT_MenuItem) {
        // The design's row holds a small icon; a menu that draws larger ones (the application
        // menu's 32 px pictures) gets rows that hold them with room between, as the common style
        // gives its application menu.
        auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (item && !item->icon.isNull() && item->menuItemType != QStyleOptionMenuItem::Separator) {
            const int icon = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
            // Only the height is raised, never lowered: at a scale of 1, a 32 pixel icon asks for
            // 32 + 2 * 2 = 36, and a row that is already 40 high stays so. Separators have no icon
            // to hold and are left out.
            out.setHeight(qMax(out.height(), icon + 2 * vln_DPIScaled(2, widget)));
        }
    }
    if (uint(ct) == CommonStyle::CT_RibbonButton && !(widget && widget->property("largeIcon").toBool())) {
        // A small icon-only ribbon button shares a row with the buttons that show their text beside
        // the icon, and the ribbon makes its rows as high as those: measured without its text the
        // design's button comes out taller, and a tool bar of such buttons finds no row to lie in.
        auto *tb = static_cast<const QStyleOptionToolButton *>(option);
        if (tb->toolButtonStyle == Qt::ToolButtonIconOnly && !tb->icon.isNull()) {
            QStyleOptionToolButton beside(*tb);
            beside.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
            beside.text = QStringLiteral("Hg");
            // Measures the same button as if it had a short label beside its icon and takes the
            // lower of the two heights. The copy is not icon-only, so the nested call does not
            // enter this block and the recursion ends.
            out.setHeight(qMin(out.height(), sizeFromContents(ct, &beside, size, widget).height()));
            // The design's row keeps room for a label and both menu parts; a button that shows
            // none of them is a square around its icon, and one with a menu adds only that part.
            qreal menu = 0;
            if (tb->features & QStyleOptionToolButton::MenuButtonPopup)
                menu = res->partRect(c, QStringLiteral("[MenuButton]")).width();
            else if (tb->features & QStyleOptionToolButton::HasMenu)
                menu = res->partRect(c, QStringLiteral("[MenuArrow]")).width();
            // With a height of 22, a menu part of 12 units and a scale of 1.5, the width is 22 +
            // 18 = 40. A missing menu part has a width of -1 and counts as none. The height must
            // be final by now, since the square is built on it.
            const int square = out.height() + (menu > 0 ? dc::devicePixel(menu * s) : 0);
            out.setWidth(qMin(out.width(), square));
        }
    }
    // Done last, because it probes the label's room with the size that is about to be returned and
    // may still lengthen the tab.
    if (ct == CT_TabBarTab)
        out = tabHoldingWholeCaption(proxy(), option, out, widget);
    return out;
}

QIcon DCStyle::standardIcon(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    switch (uint(sp)) {
    case CommonStyle::SP_RibbonButtonPopupMenu:
        return FluentIcons::icon(FluentIcons::IconSymbol(2990));
    case CommonStyle::SP_RibbonShadedArrowUp:
        return FluentIcons::icon(FluentIcons::IconSymbol(1104));
    case CommonStyle::SP_RibbonShadedArrowDown:
        return FluentIcons::icon(FluentIcons::IconSymbol(1096));
    case SP_TitleBarCloseButton:
    case SP_TitleBarNormalButton:
    case SP_DockWidgetCloseButton:
        // Dock widgets get an empty icon for these three buttons, not the common style's picture.
        // Other widgets that ask for the same icons still receive the common ones.
        if (widgetInherits(widget, "QDockWidget"))
            return QIcon();
        break;
    default:
        break;
    }
    return CommonStyle::standardIcon(sp, option, widget);
}

VORLIN_END_NAMESPACE
