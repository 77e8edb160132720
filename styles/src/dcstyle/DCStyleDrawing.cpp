/*
 * Paints widget elements with design components and turns to the common style where a widget has
 * no component for them. The usual path describes the call in a DCStyleDrawRequest, lets one of
 * its setup methods look for the instance, and paints only when hasInstance is true. The
 * DCStylePrivate draw methods share setupAndPaint and return whether the element was dealt with;
 * the DCStyle overrides switch on the element id and draw directly. Several methods first change a
 * copy of the option, mostly to keep text and icons readable on coloured themes. The paint hooks
 * near the end build their options from the widget itself.
 */
#include "DCStyle_p.h"
#include "DCStyleResource_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QCommandLinkButton>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>

#include "style/StyleOption.h"
#include "titlebar/WindowTitleBar.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

namespace {

// Selects the setup method that setupAndPaint calls; anything but the first two values is set up
// as a complex control.
enum Table { Primitive, Control, Complex };

// Tree and table views only: a list view gives false, and so does a null widget.
bool isItemView(const QWidget *widget)
{
    return qobject_cast<const QTreeView *>(widget) || qobject_cast<const QTableView *>(widget);
}

// Checking type and version first is what lets callers cast the option statically. Qt's own view
// item options have single-digit versions, so a minimum of 101 admits only extended ones.
bool isViewItemOption(const QStyleOption *option, int minVersion)
{
    return option && option->type == QStyleOption::SO_ViewItem && option->version >= minVersion;
}

} // namespace

// The common pattern of the element operations: set up the widget's instance and
// paint it, or let the caller fall back.
void DCStylePrivate::setupAndPaint(
        int table, int element, const QStyleOption *opt, QPainter *p, const QWidget *w, bool clip, bool &drawn) const
{
    DCStylePaintContext context;
    if (clip)
        context.flags |= DCStylePaintContext::Clip;
    DCStyleDrawRequest request;
    // The complex branch casts by option type, so a plain option handed to it, which
    // drawFrameWindow and drawGroupBox can do, reaches the setup as null.
    if (table == Primitive)
        request.setupPrimitive(this, w, element, opt, &context);
    else if (table == Control)
        request.setupControl(this, w, element, opt, &context);
    else
        request.setupComplexControl(this, w, element, qstyleoption_cast<const QStyleOptionComplex *>(opt), &context);
    // Written on every call, so the caller's initial value doesn't matter. It tells that an
    // instance was found, which is the sign not to fall back.
    drawn = request.hasInstance();
    if (drawn)
        paintInstance(p, request, context, opt, w);
}

// Defines a whole method, with the base method of the same name as its fallback. The clip argument
// is pasted into the body as an expression, which is why isSuiteFrame(opt) can refer to the
// method's own parameter. The fallback runs only if nothing was drawn.
#define DC_OPERATION(Type, name, table, element, clip)                                                                 \
    bool DCStylePrivate::name(const Type *opt, QPainter *p, const QWidget *w) const                                    \
    {                                                                                                                  \
        bool drawn = false;                                                                                            \
        setupAndPaint(table, element, opt, p, w, clip, drawn);                                                         \
        return drawn || CommonStylePrivate::name(opt, p, w);                                                           \
    }

// Qt's own frame options have single-digit versions, so one above 100 marks an extended option.
// The answer only decides the Clip flag; the frame is drawn either way.
static bool isSuiteFrame(const QStyleOption *opt)
{
    return opt && opt->version > 100 && opt->type == QStyleOption::SO_Frame;
}

// Counterpart of isSuiteFrame for title bar options, again deciding no more than the Clip flag.
static bool isSuiteTitleBar(const QStyleOption *opt)
{
    return opt && opt->version > 100 && opt->type == QStyleOption::SO_TitleBar;
}

// A window frame and a title bar are both set up as CC_TitleBar; the two operations differ in
// which option type turns clipping on and in their fallback.
DC_OPERATION(QStyleOption, drawFrameWindow, Complex, QStyle::CC_TitleBar, isSuiteFrame(opt))
DC_OPERATION(QStyleOption, drawPanelMenu, Primitive, QStyle::PE_PanelMenu, false)
DC_OPERATION(QStyleOption, drawIndicatorToolBarSeparator, Primitive, QStyle::PE_IndicatorToolBarSeparator, false)
DC_OPERATION(QStyleOption, drawFrameDockWidget, Primitive, QStyle::PE_FrameDockWidget, false)
DC_OPERATION(QStyleOption, drawPanelMenuBar, Primitive, QStyle::PE_PanelMenuBar, false)
DC_OPERATION(QStyleOptionComplex, drawTitleBar, Complex, QStyle::CC_TitleBar, isSuiteTitleBar(opt))
DC_OPERATION(QStyleOptionComplex, drawMdiControls, Complex, QStyle::CC_MdiControls, false)
DC_OPERATION(QStyleOptionComplex, drawComboBox, Complex, QStyle::CC_ComboBox, false)
DC_OPERATION(QStyleOptionComplex, drawSpinBox, Complex, QStyle::CC_SpinBox, false)
DC_OPERATION(QStyleOptionComplex, drawScrollBar, Complex, QStyle::CC_ScrollBar, false)
DC_OPERATION(QStyleOption, drawMenuBarItem, Control, QStyle::CE_MenuBarItem, false)
DC_OPERATION(QStyleOption, drawGroupBox, Complex, QStyle::CC_GroupBox, false)
DC_OPERATION(QStyleOption, drawToolBar, Control, QStyle::CE_ToolBar, false)
DC_OPERATION(QStyleOption, drawPushButton, Control, QStyle::CE_PushButton, false)
DC_OPERATION(QStyleOption, drawCheckBox, Control, QStyle::CE_CheckBox, false)
DC_OPERATION(QStyleOption, drawRadionButton, Control, QStyle::CE_RadioButton, false)
DC_OPERATION(QStyleOption, drawHeader, Control, QStyle::CE_Header, false)
DC_OPERATION(QStyleOption, drawHeaderSection, Control, QStyle::CE_HeaderSection, false)
DC_OPERATION(QStyleOption, drawToggleSwitch, Control, CommonStyle::CE_ToggleSwitch, false)

#undef DC_OPERATION

// The colour a widget that fills nothing of its own shows through: that of the nearest
// ancestor that paints its background.
static QColor dcColorBehind(const QWidget *w)
{
    // Starts at the parent, so the widget's own background is never the answer. A null widget or
    // one without a parent yields an invalid colour, which the caller has to test for.
    for (const QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        // A window ends the walk even without the auto-fill flag.
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    return QColor();
}

// A disabled icon comes in one grey, whatever the menu is filled with, and a coloured theme fills
// its menus in about that grey: there the icon takes the tone of the entry's own disabled text.
bool DCStylePrivate::drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    bool drawn = false;
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(opt);
    // Other entries, and disabled ones without an icon, go straight to the plain path at the end.
    if (item && !(item->state & QStyle::State_Enabled) && !item->icon.isNull()) {
        const QColor behind = item->palette.color(QPalette::Window);
        const QColor text = item->palette.color(QPalette::Disabled, QPalette::WindowText);
        const int extent = vln_q_func()->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
        // Without a painter or device the icon is rendered at a ratio of 1.
        const qreal dpr = p && p->device() ? p->device()->devicePixelRatioF() : 1.0;
        const QPixmap grey = item->icon.pixmap(QSize(extent, extent), dpr, QIcon::Disabled);
        // The icon aims for the contrast of the disabled text, held between 1.5 and 3: a text at
        // 2.2 asks for 2.2, one at 1.1 for 1.5 and one at 6 for 3.
        const QPixmap toned = vln_readablePixmap(grey, behind, qBound(1.5, vln_contrastRatio(text, behind), 3.0));
        // Equal cache keys mean the same pixmap came back, so there is nothing to replace and the
        // original option can be used.
        if (toned.cacheKey() != grey.cacheKey()) {
            QStyleOptionMenuItem copy(*item);
            // The new icon holds just the toned pixmap. It is entered for On as well as Off, so
            // that a checked entry shows it too.
            copy.icon = QIcon();
            copy.icon.addPixmap(toned, QIcon::Disabled, QIcon::Off);
            copy.icon.addPixmap(toned, QIcon::Disabled, QIcon::On);
            setupAndPaint(Control, QStyle::CE_MenuItem, &copy, p, w, false, drawn);
            // The fallback gets the copy as well; with the original option it would show the
            // untoned icon.
            return drawn || CommonStylePrivate::drawMenuItem(&copy, p, w);
        }
    }
    setupAndPaint(Control, QStyle::CE_MenuItem, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawMenuItem(opt, p, w);
}

bool DCStylePrivate::drawTabBarTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    bool drawn = false;
    // Selected tabs and the tabs of other widgets keep their colours.
    if (opt && opt->type == QStyleOption::SO_Tab && !(opt->state & QStyle::State_Selected)
            && w && w->inherits("Vorlin::NavigationTab")) {
        // An unselected edge tab has no fill: its text lies on the window behind the tab bar,
        // which a coloured theme's item text may all but match. It keeps its tone and reads.
        const QColor behind = dcColorBehind(w);
        const QColor text = opt->palette.color(QPalette::WindowText);
        // With an invalid colour there is nothing to measure against, and a text that already
        // reaches 4.5 needs no change; both cases use the plain path below.
        if (behind.isValid() && vln_contrastRatio(text, behind) < 4.5) {
            StyleOptionTab copy;
            // The version decides how much may be read. Any other version is copied as a plain
            // QStyleOptionTab, and the additional fields of the copy keep their defaults.
            if (opt->version == StyleOptionTab::Version)
                copy = *static_cast<const StyleOptionTab *>(opt);
            else
                static_cast<QStyleOptionTab &>(copy) = *static_cast<const QStyleOptionTab *>(opt);
            const QColor readable = vln_readableTone(text, behind, 4.5);
            // The tab may sit in an active or an inactive window, so both groups are set; the
            // Disabled group keeps its colour.
            copy.palette.setColor(QPalette::Active, QPalette::WindowText, readable);
            copy.palette.setColor(QPalette::Inactive, QPalette::WindowText, readable);
            // The page glyph comes in the item's text colour too.
            if (!copy.icon.isNull()) {
                // An icon size with no width or no height falls back to 32 by 32.
                const QSize size = copy.iconSize.isEmpty() ? QSize(32, 32) : copy.iconSize;
                const qreal dpr = p && p->device() ? p->device()->devicePixelRatioF() : 1.0;
                // The mode is settled here, because the icon made below from this one pixmap no
                // longer holds a separate disabled picture.
                const QPixmap glyph = copy.icon.pixmap(size, dpr,
                        (opt->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled);
                copy.icon = QIcon(vln_readablePixmap(glyph, behind, 4.5));
            }
            setupAndPaint(Control, QStyle::CE_TabBarTab, &copy, p, w, false, drawn);
            return drawn || CommonStylePrivate::drawTabBarTab(&copy, p, w);
        }
    }
    setupAndPaint(Control, QStyle::CE_TabBarTab, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawTabBarTab(opt, p, w);
}

bool DCStylePrivate::drawFrameTabBarBase(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    bool drawn = false;
    // Any other option skips the design altogether: drawn stays false and the common style
    // decides.
    if (opt && opt->version > 0 && opt->type == QStyleOption::SO_TabBarBase)
        setupAndPaint(Primitive, QStyle::PE_FrameTabBarBase, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawFrameTabBarBase(opt, p, w);
}

bool DCStylePrivate::drawPanelLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    bool drawn = false;
    // Type and version are checked before the static cast that makes the copy.
    if (opt && opt->version > 0 && opt->type == QStyleOption::SO_Frame) {
        // A sunken frame is the line edit's normal look; the state must not pick a pressed state.
        QStyleOptionFrame copy(*static_cast<const QStyleOptionFrame *>(opt));
        // keyOfStyleState reads State_Sunken as pressed. The bit is cleared on the copy, which the
        // fallback receives too.
        copy.state &= ~QStyle::State_Sunken;
        setupAndPaint(Primitive, QStyle::PE_PanelLineEdit, &copy, p, w, false, drawn);
        return drawn || CommonStylePrivate::drawPanelLineEdit(&copy, p, w);
    }
    setupAndPaint(Primitive, QStyle::PE_PanelLineEdit, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawPanelLineEdit(opt, p, w);
}

bool DCStylePrivate::drawToolButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    if (w) {
        const QString &name = w->objectName();
        // These buttons are parts of their parent's component, which draws them.
        static const char *const childParts[] = {"qt_dockwidget_floatbutton", "qt_dockwidget_closebutton",
                "qt_toolbar_ext_button", "ScrollLeftButton", "ScrollRightButton"};
        // A listed button whose parent has no component leaves the loop and is drawn like other
        // tool buttons.
        for (const char *part : childParts) {
            if (name == QLatin1String(part)) {
                // Reports the button as drawn without painting it; going on would draw it a second
                // time over the parent's picture.
                if (parentComponentDraws(w))
                    return true;
                break;
            }
        }
        // An upright tab bar's scroll buttons show their up and down arrows, which the design's button has not.
        if ((name == QLatin1String("ScrollLeftButton") || name == QLatin1String("ScrollRightButton"))
                && dcstyle::uprightTabBarTurn(w->parentWidget()))
            return CommonStylePrivate::drawToolButton(opt, p, w);
    }
    bool drawn = false;
    setupAndPaint(Complex, QStyle::CC_ToolButton, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawToolButton(opt, p, w);
}

// Asks whether the parent has a design component, using the element and the kind of option that
// belong to the parent. drawToolButton calls it only for the button names it lists, so a name that
// fits neither of the first two cases is a tab bar's scroll button.
bool DCStylePrivate::parentComponentDraws(const QWidget *button) const
{
    const QWidget *parent = button->parentWidget();
    if (!parent)
        return false;
    const QString &name = button->objectName();
    // The prefix covers both the float and the close button of a dock widget.
    if (name.startsWith(QLatin1String("qt_dockwidget"))) {
        QStyleOptionDockWidget option;
        option.initFrom(parent);
        return findControlComponent(parent, QStyle::CE_DockWidgetTitle, &option) != nullptr;
    }
    if (name == QLatin1String("qt_toolbar_ext_button")) {
        QStyleOptionToolBar option;
        option.initFrom(parent);
        return findControlComponent(parent, QStyle::CE_ToolBar, &option) != nullptr;
    }
    // The design's button has no up and down arrows, so an upright bar never claims its scroll
    // buttons; drawToolButton then gives them to the common style.
    if (dcstyle::uprightTabBarTurn(parent))
        return false;
    QStyleOptionTabBarBase option;
    option.initFrom(parent);
    return findPrimitiveComponent(parent, QStyle::PE_FrameTabBarBase, &option) != nullptr;
}

bool DCStylePrivate::drawScrollBarTransient(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    // drawScrollBar includes its own fallback to the common scroll bar, so the transient version
    // is tried only after both have declined.
    return drawScrollBar(opt, p, w) || CommonStylePrivate::drawScrollBarTransient(opt, p, w);
}

bool DCStylePrivate::drawShapedFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The popup container of a combo box gets a menu panel instead of a frame.
    if (w && w->inherits("QComboBoxPrivateContainer")) {
        // The panel is left out only when comboBoxPopup is set and the container has no mask. The
        // result is true in either case, so no frame is drawn here.
        if (!(comboBoxPopup && w->mask().isEmpty()))
            drawPanelMenu(opt, p, w);
        return true;
    }
    // The list inside a combo popup and tool tips show no shaped frame; true keeps the caller from
    // drawing one.
    if (w && (w->inherits("QComboBoxListView") || w->inherits("QTipLabel") || w->inherits("Vorlin::ToolTip")))
        return true;
    bool drawn = false;
    setupAndPaint(Control, QStyle::CE_ShapedFrame, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawShapedFrame(opt, p, w);
}

bool DCStylePrivate::drawToolBoxTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The change below needs both an option to copy and a widget to take the brush from. If either
    // is missing, the call goes through unchanged.
    if (!opt || !w) {
        bool drawn = false;
        setupAndPaint(Control, QStyle::CE_ToolBoxTab, opt, p, w, false, drawn);
        return drawn || CommonStylePrivate::drawToolBoxTab(opt, p, w);
    }
    QStyleOptionToolBox copy;
    // A plain option fills just the base part of the copy; the tool box fields keep their
    // defaults.
    if (auto *box = qstyleoption_cast<const QStyleOptionToolBox *>(opt))
        copy = *box;
    else
        static_cast<QStyleOption &>(copy) = *opt;
    // The tab is filled with the widget's own window brush instead of the one in the option. Set
    // without a group, it goes into all of them, so the option's current group makes no
    // difference.
    copy.palette.setBrush(QPalette::Window, w->palette().brush(QPalette::Window));
    bool drawn = false;
    setupAndPaint(Control, QStyle::CE_ToolBoxTab, &copy, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawToolBoxTab(&copy, p, w);
}

bool DCStylePrivate::drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    bool drawn = false;
    // The version check comes before the cast to the extended option. Inactive or disabled panels,
    // and options of a lower version, are handled further down without a tint.
    if (opt && opt->version >= DockTitleBarStyleOption::Version && opt->type == QStyleOption::SO_DockWidget
            && (opt->state & QStyle::State_Active) && (opt->state & QStyle::State_Enabled)) {
        // The designs have no state for the active panel, and the title fill follows the palette's
        // current group; the active panel's title gets an accent tint so that it stands out.
        DockTitleBarStyleOption copy(*static_cast<const DockTitleBarStyleOption *>(opt));
        // The tint has to be stored before the text colour is worked out, because the next
        // statement reads the new Window colour back to measure against.
        copy.palette.setBrush(QPalette::Active, QPalette::Window, vln_activeTitleColor(copy.palette));
        copy.palette.setBrush(QPalette::Active, QPalette::WindowText,
                vln_readableOn(copy.palette.color(QPalette::Active, QPalette::WindowText),
                        copy.palette.color(QPalette::Active, QPalette::Window), 4.5));
        setupAndPaint(Control, QStyle::CE_DockWidgetTitle, &copy, p, w, false, drawn);
        // The fallback gets the original option, so the common style draws the title without this
        // tint.
        return drawn || CommonStylePrivate::drawDockWidgetTitle(opt, p, w);
    }
    // An option that is no dock widget option is offered to the common style only.
    if (opt && opt->version > 0 && opt->type == QStyleOption::SO_DockWidget)
        setupAndPaint(Control, QStyle::CE_DockWidgetTitle, opt, p, w, false, drawn);
    return drawn || CommonStylePrivate::drawDockWidgetTitle(opt, p, w);
}

// Moves each channel 22 percent of the way from the window colour to the highlight. A white window
// with a pure blue highlight gives red 1 + (0 - 1) * 0.22 = 0.78, green 0.78 and blue 1. The
// result is opaque, whatever alpha the two colours have.
QColor vln_activeTitleColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor accent = palette.color(QPalette::Active, QPalette::Highlight);
    const qreal t = 0.22;
    return QColor::fromRgbF(float(window.redF() + (accent.redF() - window.redF()) * t),
            float(window.greenF() + (accent.greenF() - window.greenF()) * t),
            float(window.blueF() + (accent.blueF() - window.blueF()) * t));
}

// -- repaint and paint hooks --------------------------------------------------------------------------------

void DCStylePrivate::repaintWidget(QWidget *widget, const QPointF &translate, const QRectF &rect)
{
    if (!widget)
        return;
    // If the window has a title bar, the update goes to the bar and the translation is not
    // applied. A window without one is treated like an ordinary widget.
    if (widget->isWindow()) {
        if (WindowTitleBar *bar = WindowTitleBar::find(widget)) {
            bar->update(toDeviceRect(rect, widget).adjusted(-1, -1, 1, 1));
            return;
        }
    }
    // The area grows by one pixel on each side, which covers edges that fall between pixels: a
    // rectangle at 10,5 of size 20 by 10 becomes 9,4 with 22 by 12.
    const QRect area = toDeviceRect(rect.translated(translate), widget).adjusted(-1, -1, 1, 1);
    // A scroll area shows its content on the viewport, a separate widget that updating the area
    // itself would not repaint.
    if (auto *scrollArea = qobject_cast<QAbstractScrollArea *>(widget))
        scrollArea->viewport()->update(area);
    else
        widget->update(area);
}

bool DCStylePrivate::paintMenuBar(QWidget *widget, QPaintEvent *event) const
{
    // The class name must match exactly. A subclass with its own meta-object has another name and
    // isn't painted here, which a qobject_cast would not tell apart.
    if (qstrcmp(widget->metaObject()->className(), "QMenuBar") != 0)
        return false;
    auto *bar = static_cast<QMenuBar *>(widget);
    const QStyle *style = vln_q_func();
    QPainter painter(widget);
    QStyleOption option;
    option.initFrom(widget);
    // The panel comes first because the entries are painted on top of it.
    style->drawPrimitive(QStyle::PE_PanelMenuBar, &option, &painter, widget);
    const QRect bounds(0, 0, widget->width(), widget->height());
    for (QAction *action : widget->actions()) {
        const QRect r = bar->actionGeometry(action);
        // Skips entries without a place, entries that aren't wholly inside the bar, and those
        // outside the area being repainted.
        if (!r.isValid() || !bounds.contains(r) || !event->rect().intersects(r))
            continue;
        QStyleOptionMenuItem item;
        // initStyleOption is protected. The using declaration makes it nameable here, and the
        // resulting pointer still belongs to QMenuBar, so it can be called on the bar without
        // casting it to Access.
        struct Access : QMenuBar
        {
            using QMenuBar::initStyleOption;
        };
        (bar->*&Access::initStyleOption)(&item, action);
        // The menu bar's own option leaves the rectangle to the caller.
        item.rect = r;
        // The clip has to replace the one of the previous entry; intersecting the two would leave
        // nothing of entries that lie side by side.
        painter.setClipRect(r, Qt::ReplaceClip);
        style->drawControl(QStyle::CE_MenuBarItem, &item, &painter, widget);
    }
    return true;
}

bool DCStylePrivate::paintCommandLinkButton(QWidget *widget, QPaintEvent *) const
{
    auto *button = qobject_cast<QCommandLinkButton *>(widget);
    if (!button)
        return false;
    // Opens up the protected initStyleOption in the same way as paintMenuBar does.
    struct Access : QCommandLinkButton
    {
        using QCommandLinkButton::initStyleOption;
    };
    QStyleOptionButton option;
    (button->*&Access::initStyleOption)(&option);
    QPainter painter(widget);
    // Drawn through the style as an ordinary push button, so the whole path of CE_PushButton
    // applies, fallback included.
    vln_q_func()->drawControl(QStyle::CE_PushButton, &option, &painter, widget);
    return true;
}

bool DCStylePrivate::paintTabBarBase(QWidget *widget, QPaintEvent *) const
{
    auto *bar = qobject_cast<QTabBar *>(widget);
    // Steps in only for a bar that doesn't draw its base itself; otherwise the base would be
    // painted twice.
    if (bar && !bar->drawBase()) {
        QPainter painter(widget);
        QStyleOptionTabBarBase option;
        option.initFrom(widget);
        vln_q_func()->drawPrimitive(QStyle::PE_FrameTabBarBase, &option, &painter, widget);
    }
    // False even after painting, unlike the other hooks: only the base has been drawn, and the
    // tabs are still to come.
    return false;
}

bool DCStylePrivate::paintToolBox(QWidget *widget, QPaintEvent *) const
{
    QStyleOption option;
    option.initFrom(widget);
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupPrimitive(this, widget, PE_ToolBoxPanel, &option, &context);
    // The instance is looked up before a painter is opened, so a false result leaves the widget
    // untouched.
    if (!request.hasInstance())
        return false;
    QPainter painter(widget);
    paintInstance(&painter, request, context, &option, widget);
    return true;
}

// Works like paintToolBox but asks for a control, CE_ShapedFrame. Here too, false means that
// nothing was painted.
bool DCStylePrivate::paintDialogFrame(QWidget *widget) const
{
    QStyleOption option;
    option.initFrom(widget);
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupControl(this, widget, QStyle::CE_ShapedFrame, &option, &context);
    if (!request.hasInstance())
        return false;
    QPainter painter(widget);
    paintInstance(&painter, request, context, &option, widget);
    return true;
}

// -- drawing entries ----------------------------------------------------------------------------------------

void DCStyle::drawPrimitive(
        PrimitiveElement pe, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    // Paints the design's version of an element, or returns false with nothing painted so that the
    // case can call the common style.
    auto paintOwn = [&](int element) {
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        request.setupPrimitive(d, widget, element, option, &context);
        if (!request.hasInstance())
            return false;
        const_cast<DCStylePrivate *>(d)->paintInstance(painter, request, context, option, widget);
        return true;
    };
    // The suite's additional ids are no enumerators of PrimitiveElement; compared as unsigned
    // numbers they can share the switch with Qt's.
    switch (uint(pe)) {
    case PE_FrameStatusBarItem:
    case PE_FrameTabWidget:
    case PE_PanelTipLabel:
    case PE_PanelStatusBar:
    case CommonStyle::PE_RibbonBarFrame:
    case CommonStyle::PE_RibbonSystemMenu:
    case CommonStyle::PE_RibbonKeyTip:
    case CommonStyle::PE_ToolCustomizeButton:
        if (!paintOwn(pe))
            CommonStyle::drawPrimitive(pe, option, painter, widget);
        return;
    case PE_IndicatorBranch:
        // In tree and table views the row is painted first, under the branch. The copy is marked
        // OnlyOne so that this piece is drawn as a complete row and not as the start or middle of
        // one.
        if (isItemView(widget) && isViewItemOption(option, 1)) {
            QStyleOptionViewItem row(*static_cast<const QStyleOptionViewItem *>(option));
            row.viewItemPosition = QStyleOptionViewItem::OnlyOne;
            d->drawItemViewRow(&row, painter, widget);
        }
        if (!paintOwn(pe))
            CommonStyle::drawPrimitive(pe, option, painter, widget);
        return;
    case PE_PanelItemViewRow: {
        if (isViewItemOption(option, 101)) {
            // drawItemViewRow draws it, or hands it to the common style itself.
            d->drawItemViewRow(option, painter, widget);
            return;
        }
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        request.setupPrimitive(d, widget, pe, option, &context);
        // A tree or table view with an instance gets nothing here: its row is painted from
        // PE_IndicatorBranch and CE_ItemViewItem, which call drawItemViewRow themselves.
        if (!request.hasInstance())
            CommonStyle::drawPrimitive(pe, option, painter, widget);
        else if (!isItemView(widget))
            d->paintInstance(painter, request, context, option, widget);
        return;
    }
    // Deliberately empty: neither the design nor the common style draws these marks.
    case PE_IndicatorDockWidgetResizeHandle:
    case PE_IndicatorToolBarHandle:
    case PE_IndicatorTabTear:
    case PE_IndicatorTabTearRight:
        return;
    case PE_IndicatorTabClose:
        // Where the design has a component for the tab, no separate close mark is drawn; the
        // lookup is for the tab, not for the mark.
        if (!d->findControlComponent(widget, CE_TabBarTab, option))
            CommonStyle::drawPrimitive(pe, option, painter, widget);
        return;
    case CommonStyle::PE_RibbonBarArea:
        // A design with a ribbon bar frame needs just a plain fill behind it. Without an option
        // there is no rectangle to fill, but the common style is still left out.
        if (d->findPrimitiveComponent(widget, CommonStyle::PE_RibbonBarFrame, option)) {
            if (option)
                painter->fillRect(
                        option->rect, option->palette.brush(widget ? widget->backgroundRole() : QPalette::Window));
            return;
        }
        CommonStyle::drawPrimitive(pe, option, painter, widget);
        return;
    default:
        CommonStyle::drawPrimitive(pe, option, painter, widget);
        return;
    }
}

void DCStyle::drawControl(ControlElement ce, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    // CE_QuickAccessBar is 0xf0000005, too large for a signed 32-bit number, so the comparison is
    // made unsigned.
    switch (uint(ce)) {
    case CE_ProgressBar:
    case CE_MenuScroller:
    case CE_SizeGrip:
    case CE_Splitter:
    case CE_ColumnViewGrip:
    case CommonStyle::CE_RibbonTab:
    case CommonStyle::CE_RibbonContextualTab:
    case CE_QuickAccessBar:
    case CommonStyle::CE_RibbonFrameGroup:
    case CommonStyle::CE_RibbonReducedGroup: {
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        request.setupControl(d, widget, ce, option, &context);
        if (request.hasInstance())
            d->paintInstance(painter, request, context, option, widget);
        else
            CommonStyle::drawControl(ce, option, painter, widget);
        return;
    }
    case CE_RubberBand: {
        // Without a context the band keeps the state its instance was made in.
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        // The null goes to the setup only; painting still needs a context and gets the default
        // one.
        request.setupControl(d, widget, ce, option, nullptr);
        if (request.hasInstance())
            d->paintInstance(painter, request, context, option, widget);
        else
            CommonStyle::drawControl(ce, option, painter, widget);
        return;
    }
    case CE_ItemViewItem: {
        // The row goes under the item, so it is painted first. Options of version 101 and up are
        // left out because PE_PanelItemViewRow draws the row for them.
        if (!isViewItemOption(option, 101) && isItemView(widget))
            d->drawItemViewRow(option, painter, widget);
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        request.setupControl(d, widget, ce, option, &context);
        if (request.hasInstance())
            d->paintInstance(painter, request, context, option, widget);
        else
            CommonStyle::drawControl(ce, option, painter, widget);
        return;
    }
    case CommonStyle::CE_RibbonTabShapeLabel:
    case CommonStyle::CE_RibbonTabBar: {
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        // Both ids look up the tab bar's component, whichever of them was asked for.
        request.setupControl(d, widget, CommonStyle::CE_RibbonTabBar, option, &context);
        // With an instance, the shape label paints nothing, as the bar's own call covers it.
        // Without one, the common style gets the id it was called with.
        if (!request.hasInstance())
            CommonStyle::drawControl(ce, option, painter, widget);
        else if (uint(ce) == CommonStyle::CE_RibbonTabBar)
            d->paintInstance(painter, request, context, option, widget);
        return;
    }
    // Nothing is drawn for these, and the common style isn't asked either.
    case CE_MenuEmptyArea:
    case CE_FocusFrame:
    case CE_ComboBoxLabel:
    case CE_HeaderEmptyArea:
        return;
    default:
        CommonStyle::drawControl(ce, option, painter, widget);
        return;
    }
}

void DCStyle::drawComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const DCStylePrivate *d = vln_d_func();
    // Cases that end in break, and unlisted ids, reach the common style below the switch; those
    // that return have finished drawing.
    switch (uint(cc)) {
    case CC_Slider:
    case CommonStyle::CC_RibbonSystemButton:
    case CommonStyle::CC_RibbonButton:
    case CommonStyle::CC_GridHeaderSection: {
        DCStylePaintContext context;
        DCStyleDrawRequest request;
        request.setupComplexControl(d, widget, cc, option, &context);
        if (request.hasInstance()) {
            d->paintInstance(painter, request, context, option, widget);
            return;
        }
        break;
    }
    case CC_ComboBox: {
        // The whole control comes first: the field is filled over it, and in the other order the
        // button would cover the fill.
        CommonStyle::drawComplexControl(cc, option, painter, widget);
        // An editable combo (a date edit with a calendar popup draws as one) keeps its line edit's
        // text colour, which a theme's button fill may swallow: the edit field then gets the base.
        const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        // A combo that isn't editable, or whose text reaches a contrast of 3 on the button colour,
        // stays as drawn.
        if (combo && combo->editable && painter
                && vln_contrastRatio(combo->palette.color(QPalette::Text), combo->palette.color(QPalette::Button)) < 3.0) {
            // Asked through proxy(), so that a proxy style which moves the edit field has its
            // geometry respected.
            const QRect field = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
            if (field.isValid())
                painter->fillRect(field, combo->palette.brush(QPalette::Base));
        }
        return;
    }
    default:
        break;
    }
    CommonStyle::drawComplexControl(cc, option, painter, widget);
}

VORLIN_END_NAMESPACE
