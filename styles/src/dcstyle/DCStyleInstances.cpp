/*
 * Finds, instantiates, lays out and paints the design components that draw Qt's and the suite's
 * widgets. A request describes an element and its option, derives candidate component names and
 * takes the widget's own instance from a per-widget record, creating it on first use. Preparing
 * that instance applies its states, copies the option's content into the paint context and places
 * the parts, and yields the transform that paintInstance draws with. A request must therefore be
 * set up before it is painted. Because instances are reused between paints, option-dependent
 * geometry is written again at each preparation.
 */
#include "DCStyle_p.h"
#include "DCStyleResource_p.h"
#include "StyleObjectTreeEx_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommandLinkButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>
#include <QtWidgets/private/qwidget_p.h>

#include "../design/StyleComponent_p.h"
#include "../design/StyleLayout_p.h"
#include "../design/StyleShapes_p.h"
#include "style/StyleOption.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

namespace {

// Selects three things that must agree for one request: the describe call, the list of component
// names and the hash in the widget's record.
enum Table { PrimitiveTable, ControlTable, ComplexTable };

// A right-to-left control is its left-to-right design seen in a mirror: its parts change sides while its
// texts, icons and check marks stay upright (the painter turns them back). Upright bars (turned designs that
// stand on end, and sliders, scroll bars and progress bars set upright) keep their sides, as do the suite's
// own options, whose widgets place their parts themselves, and primitives, which their control places and
// points; only a tree's branch mark, which points along the line, turns with it.
bool mirroredForDirection(const DCStyleDrawRequest &request, const QStyleOption *option)
{
    if (!option || option->direction != Qt::RightToLeft || option->version >= 101)
        return false;
    if (request.primitive)
        return request.element == QStyle::PE_IndicatorBranch;
    const int type = option->type;
    // Qt numbers custom simple options from SO_CustomBase up to SO_Complex and custom complex ones
    // from SO_ComplexCustomBase. Built-in complex options such as SO_Slider lie between the two
    // ranges and go on to the test below.
    if ((type >= QStyleOption::SO_CustomBase && type < QStyleOption::SO_Complex)
            || type >= QStyleOption::SO_ComplexCustomBase || type == QStyleOption::SO_TitleBar)
        return false;
    const bool bar = type == QStyleOption::SO_Slider || type == QStyleOption::SO_ProgressBar;
    const bool turned = request.orientation == 1 || request.orientation == 2;
    // A right-to-left check box is neither a bar nor turned, so it is mirrored. A progress bar is
    // mirrored while State_Horizontal is set and keeps its sides without it.
    return (bar || turned) ? bool(option->state & QStyle::State_Horizontal) : true;
}

qint64 monotonicClock()
{
    // The timer starts with the first call, so the result counts milliseconds from that moment and
    // not from program start.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// layoutInstance reads the time through this pointer for the busy progress bar, so replacing the
// pointer makes that bar's position predictable.
qint64 (*g_clock)() = monotonicClock;

// Checks the type and a least version. A caller that then casts to a struct belonging to exactly
// version 101 has to compare the version again, since a higher one passes here too.
bool isOption(const QStyleOption *option, int type, int minVersion = 1)
{
    return option && option->type == type && option->version >= minVersion;
}

// Describes the request, finds or creates its instance and prepares it. A null widget is accepted
// and gets a record of its own under the null key. If no design tree is loaded, the request is
// still described but ends without an instance.
void setupRequest(DCStyleDrawRequest &r, const DCStylePrivate *d, const QWidget *widget, int element,
        const QStyleOption *option, DCStylePaintContext *context, Table table)
{
    QObject *object = const_cast<QWidget *>(widget);
    switch (table) {
    case PrimitiveTable:
        r.describePrimitive(object, element, option);
        break;
    case ControlTable:
        r.describeControl(object, element, option);
        break;
    case ComplexTable:
        r.describeComplexControl(object, element, qstyleoption_cast<const QStyleOptionComplex *>(option));
        break;
    }
    // Cleared before the early return below, so that a request used a second time does not keep
    // the instance or transform of its earlier use.
    r.instance = nullptr;
    r.transform = QTransform();
    if (!d->resource || !d->resource->tree())
        return;
    DCStyleWidgetInstances &record = d->widgetInstancesOf(object);
    QHash<DCStyleInstanceKey, StyleComponent *> &instances = table == PrimitiveTable ? record.primitiveInstances
            : table == ControlTable                                                  ? record.controlInstances
                                                                                     : record.complexInstances;
    // The key is taken from the described request, so it must be read after the describe call.
    // Requests of one widget with equal keys share an instance.
    const DCStyleInstanceKey key = r.key();
    auto it = instances.constFind(key);
    if (it != instances.constEnd()) {
        r.instance = it.value();
    } else {
        const QStringList names = table == PrimitiveTable ? DCStylePrivate::primitiveComponentNames(r)
                : table == ControlTable                   ? DCStylePrivate::controlComponentNames(r)
                                                          : DCStylePrivate::complexComponentNames(r);
        // A null result is stored as well. The next request with this key then finds the entry and
        // skips the name lookup, until the record is removed or its tables are cleared.
        r.instance = names.isEmpty() ? nullptr : d->resource->createInstance(object, names);
        instances.insert(key, r.instance);
    }
    // Runs for a reused instance too, because the option's rectangle, state and content may differ
    // from those of the last paint.
    if (r.instance)
        r.transform = d->prepareInstance(r, option, widget, context);
}

// Uses the same descriptions and name lists as setupRequest, but stops at the component itself: it
// makes no record and no instance, and lays nothing out. It can be asked about an element without
// leaving anything behind in the widget's record.
StyleComponent *findMaster(
        const DCStylePrivate *d, const QWidget *widget, int element, const QStyleOption *option, Table table)
{
    if (!d->resource || !d->resource->tree())
        return nullptr;
    DCStyleDrawRequest r;
    QObject *object = const_cast<QWidget *>(widget);
    QStringList names;
    switch (table) {
    case PrimitiveTable:
        r.describePrimitive(object, element, option);
        names = DCStylePrivate::primitiveComponentNames(r);
        break;
    case ControlTable:
        r.describeControl(object, element, option);
        names = DCStylePrivate::controlComponentNames(r);
        break;
    case ComplexTable:
        r.describeComplexControl(object, element, qstyleoption_cast<const QStyleOptionComplex *>(option));
        names = DCStylePrivate::complexComponentNames(r);
        break;
    }
    return names.isEmpty() ? nullptr : d->resource->findComponent(names);
}

QStringList names(const char *name)
{
    return QStringList(QLatin1String(name));
}

QStringList withVariant(const char *name, int variant)
{
    return DCStylePrivate::variantNames(QLatin1String(name), variant);
}

// Writes a child's geometry on a design part; re-entry from the child's own
// resize handling is ignored.
void placeChild(QWidget *child, const QRect &rect)
{
    // One flag serves all children, so while one child is being placed a nested call for a
    // different child is dropped too. The geometry comparison below also spares setGeometry when a
    // repaint finds the child already in place.
    static bool placing = false;
    if (placing || !child || child->geometry() == rect)
        return;
    placing = true;
    child->setGeometry(rect);
    placing = false;
}

// Drops the native window (and those of native children) without deleting the widget.
void destroyNativeWindow(QWidget *widget)
{
    // QWidget::destroy is protected. The using declaration makes the name reachable through
    // Access, while the member pointer keeps the type of a QWidget member, so it can be called on
    // a plain QWidget without casting the object.
    struct Access : QWidget
    {
        using QWidget::destroy;
    };
    (widget->*&Access::destroy)(true, true);
}

} // namespace

void dcstyleSetClockForTest(qint64 (*clock)())
{
    // The pointer is global, so a replaced clock stays in force for all widgets until the next
    // call. Passing null brings the monotonic clock back.
    g_clock = clock ? clock : monotonicClock;
}

// -- requests -----------------------------------------------------------------------------------------------

void DCStyleDrawRequest::setupPrimitive(const DCStylePrivate *d, const QWidget *widget, int element_,
        const QStyleOption *option, DCStylePaintContext *context)
{
    // The context may be null. The request then still gets its states, layout and transform, but
    // no text, icon or font is gathered for painting.
    setupRequest(*this, d, widget, element_, option, context, PrimitiveTable);
}

void DCStyleDrawRequest::setupControl(const DCStylePrivate *d, const QWidget *widget, int element_,
        const QStyleOption *option, DCStylePaintContext *context)
{
    setupRequest(*this, d, widget, element_, option, context, ControlTable);
}

void DCStyleDrawRequest::setupComplexControl(const DCStylePrivate *d, const QWidget *widget, int element_,
        const QStyleOptionComplex *option, DCStylePaintContext *context)
{
    setupRequest(*this, d, widget, element_, option, context, ComplexTable);
}

// -- names --------------------------------------------------------------------------------------------------

QStringList DCStylePrivate::variantNames(const QString &baseName, int variant)
{
    // The variant is compared as a whole value, not bit by bit. "Qt / Tab" with 32 gives "Qt /
    // Tab[:first]" followed by "Qt / Tab"; with 0, or with a sum such as 34, it gives just "Qt /
    // Tab". The specific name stands before the plain one.
    const char *suffix = nullptr;
    switch (variant) {
    case 1:
        suffix = "[:link]";
        break;
    case 2:
        suffix = "[:accent]";
        break;
    case 4:
        suffix = "[:flat]";
        break;
    case 8:
        suffix = "[:text-under-icon]";
        break;
    case 16:
        suffix = "[:text-align-left]";
        break;
    case 32:
        suffix = "[:first]";
        break;
    case 64:
        suffix = "[:middle]";
        break;
    case 128:
        suffix = "[:last]";
        break;
    case 256:
        suffix = "[:single]";
        break;
    default:
        return QStringList(baseName);
    }
    return QStringList {baseName + QLatin1String(suffix), baseName};
}

QStringList DCStylePrivate::primitiveComponentNames(const DCStyleDrawRequest &r)
{
    // An element without an entry yields an empty list. The request then has no instance:
    // hasInstance() lets callers such as drawItemViewRow choose another way to draw, and
    // paintInstance returns without painting.
    switch (uint(r.element)) {
    case QStyle::PE_FrameDockWidget:
        return names("Qt / DockWidgetFrame");
    case QStyle::PE_FrameStatusBarItem:
        return names("Qt / StatusBarItem");
    case QStyle::PE_FrameTabWidget:
        return names("Qt / TabPanel");
    case QStyle::PE_FrameTabBarBase:
        return names("Qt / TabBar");
    case QStyle::PE_PanelMenuBar:
        return names("Qt / MenuBar");
    case QStyle::PE_PanelLineEdit:
        return withVariant("Qt / LineEdit", r.variant);
    case QStyle::PE_IndicatorBranch:
        return names("Qt / TreeBranch");
    case QStyle::PE_IndicatorToolBarSeparator:
        return names("Qt / ToolButton-Separator");
    case QStyle::PE_PanelTipLabel:
        return names("Qt / ToolTip");
    case QStyle::PE_PanelItemViewRow:
        return withVariant("Qt / ListViewRow", r.variant);
    case QStyle::PE_PanelStatusBar:
        return names("Qt / StatusBar");
    case QStyle::PE_PanelMenu:
        return names("Qt / Menu");
    case CommonStyle::PE_RibbonBarArea:
        return names("Vorlin / RibbonBarArea");
    case CommonStyle::PE_RibbonBarFrame:
        return withVariant("Vorlin / RibbonBarFrame", r.variant);
    case CommonStyle::PE_RibbonSystemMenu:
        // The plain menu follows as second candidate, so a design without a component for the
        // ribbon's system menu can still serve it.
        return QStringList {QStringLiteral("Vorlin / RibbonSystemMenu"), QStringLiteral("Qt / Menu")};
    case CommonStyle::PE_RibbonKeyTip:
        return names("Vorlin / RibbonKeyTip");
    case CommonStyle::PE_ToolCustomizeButton:
        return names("Vorlin / ToolCustomizeButton");
    case PE_ToolBoxPanel:
        return names("Qt / ToolBox");
    case PE_RibbonStatusBarItem:
        return withVariant("Vorlin / RibbonStatusBarItem", r.variant);
    default:
        return QStringList();
    }
}

QStringList DCStylePrivate::controlComponentNames(const DCStyleDrawRequest &r)
{
    // Qt's custom control elements start at 0xf0000000, which is negative in a 32-bit int. The
    // unsigned switch lets those values and the built-in ones be matched in the same way.
    switch (uint(r.element)) {
    case QStyle::CE_PushButton:
        return withVariant(r.kind == 15 ? "Qt / CommandButton" : "Qt / PushButton", r.variant);
    case QStyle::CE_CheckBox:
        return names("Qt / CheckBox");
    case QStyle::CE_RadioButton:
        return names("Qt / RadioButton");
    case QStyle::CE_TabBarTab:
        return withVariant("Qt / Tab", r.variant);
    case QStyle::CE_ProgressBar:
        return names(r.kind == 3 ? "Qt / ProgressBar-Lite" : "Qt / ProgressBar");
    case QStyle::CE_MenuItem:
        return names(r.kind == 2 ? "Qt / MenuItem-Separator" : "Qt / MenuItem");
    case QStyle::CE_MenuScroller:
        // Variant 128 selects the lower scroller and any other value the upper one. The number
        // picks a component of its own here instead of adding a suffix as variantNames does.
        return names(r.variant == 128 ? "Qt / MenuScrollerDown" : "Qt / MenuScrollerUp");
    case QStyle::CE_MenuBarItem:
        return names("Qt / MenuBarItem");
    case QStyle::CE_Header:
    case QStyle::CE_HeaderSection:
        return withVariant("Qt / HeaderSection", r.variant);
    case QStyle::CE_ToolBoxTab:
        return names("Qt / ToolBoxItem");
    case QStyle::CE_SizeGrip:
        return names("Qt / SizeGrip");
    case QStyle::CE_Splitter:
        return names("Qt / Splitter");
    case QStyle::CE_RubberBand:
        return names("Qt / RubberBand");
    case QStyle::CE_DockWidgetTitle:
        return names("Qt / DockWidgetTitleBar");
    case QStyle::CE_ToolBar:
        return names("Qt / ToolBar");
    case QStyle::CE_ItemViewItem:
        return withVariant(r.kind == 1 ? "Qt / ListViewItem-Card" : "Qt / ListViewItem", r.variant);
    case QStyle::CE_ShapedFrame: {
        // These kinds have a component of their own and ignore the variant. The remaining kinds go
        // on to the panel names below.
        switch (r.kind) {
        case 5:
            return names("Qt / Menu");
        case 6:
            return names("Qt / Label");
        case 7:
            return names("Qt / ToolTip");
        case 9:
            return names("Qt / Dialog");
        case 14:
            return names("Qt / HeaderView");
        default:
            break;
        }
        // Tested before the list is built, so variant 4 leaves a table or list view with the plain
        // panel and without its specific component.
        if (r.variant == 4)
            return names("Qt / Panel");
        // Runs from specific to general. Kind 12 gives "Qt / TableView", "Qt / StyledPanel", "Qt /
        // Panel"; a kind without a name of its own starts at "Qt / StyledPanel".
        QStringList list {QStringLiteral("Qt / StyledPanel"), QStringLiteral("Qt / Panel")};
        const char *first = r.kind == 10 ? "Qt / StackedPanel"
                : r.kind == 11           ? "Qt / ScrollArea"
                : r.kind == 12           ? "Qt / TableView"
                : r.kind == 13           ? "Qt / ListView"
                                         : nullptr;
        if (first)
            list.prepend(QLatin1String(first));
        return list;
    }
    case CommonStyle::CE_RibbonTab:
        return withVariant("Vorlin / RibbonTab", r.variant);
    case CommonStyle::CE_RibbonContextualTab:
        return withVariant("Vorlin / RibbonContextualTab", r.variant);
    case CommonStyle::CE_RibbonTabBar:
        return withVariant("Vorlin / RibbonTabBar", r.variant);
    case CE_QuickAccessBar:
        return QStringList {QStringLiteral("Vorlin / RibbonQuickAccessBar"), QStringLiteral("Qt / ToolBar")};
    case CommonStyle::CE_RibbonFrameGroup:
        return names("Vorlin / RibbonGroup");
    case CommonStyle::CE_RibbonReducedGroup:
        return names("Vorlin / RibbonGroupReduced");
    case CommonStyle::CE_ToggleSwitch:
        return withVariant("Vorlin / ToggleSwitch", r.variant);
    default:
        return QStringList();
    }
}

QStringList DCStylePrivate::complexComponentNames(const DCStyleDrawRequest &r)
{
    switch (uint(r.element)) {
    case QStyle::CC_SpinBox:
        return names("Qt / SpinBox");
    case QStyle::CC_ComboBox:
        return names("Qt / ComboBox");
    case QStyle::CC_ScrollBar:
        return names(r.kind == 3 ? "Qt / ScrollBar-Lite" : "Qt / ScrollBar");
    case QStyle::CC_Slider:
        return names("Qt / Slider");
    case QStyle::CC_ToolButton:
        return withVariant("Qt / ToolButton", r.variant);
    case QStyle::CC_TitleBar:
        return names(r.kind == 4 ? "Qt / Window-MDI" : "Qt / MainWindow");
    case QStyle::CC_GroupBox:
        return names("Qt / GroupBox");
    case QStyle::CC_MdiControls:
        return names("Qt / MDIControls");
    case CommonStyle::CC_RibbonSystemButton:
        return withVariant("Vorlin / RibbonSystemButton", r.variant);
    case CommonStyle::CC_RibbonButton: {
        // Variant 8 yields four names: the ribbon button with the "[:text-under-icon]" suffix and
        // without it, then the tool button in the same two forms. Variant 2 yields just the accent
        // tool button and the plain one.
        QStringList list = withVariant("Qt / ToolButton", r.variant);
        if (r.variant == 8)
            list = withVariant("Vorlin / RibbonButton", r.variant) + list;
        return list;
    }
    case CommonStyle::CC_GridHeaderSection:
        return withVariant("Vorlin / GridHeaderSection", r.variant);
    default:
        return QStringList();
    }
}

// -- components and records ---------------------------------------------------------------------------------

StyleComponent *DCStylePrivate::findPrimitiveComponent(
        const QWidget *widget, int element, const QStyleOption *option) const
{
    return findMaster(this, widget, element, option, PrimitiveTable);
}

StyleComponent *DCStylePrivate::findControlComponent(
        const QWidget *widget, int element, const QStyleOption *option) const
{
    return findMaster(this, widget, element, option, ControlTable);
}

StyleComponent *DCStylePrivate::findComplexComponent(
        const QWidget *widget, int element, const QStyleOption *option) const
{
    return findMaster(this, widget, element, option, ComplexTable);
}

// Returns the record of an object, adding an empty one at the first request. The null object has a
// record as well, but no destroyed signal to end it.
DCStyleWidgetInstances &DCStylePrivate::widgetInstancesOf(const QObject *object) const
{
    auto it = widgetInstances.find(object);
    if (it != widgetInstances.end())
        return it.value();
    // The record must not outlive its object: a new object at the same address
    // would inherit its instances.
    if (object) {
        auto *self = const_cast<DCStylePrivate *>(this);
        // Connected just when a record is added, so there is one connection for one record. With
        // self as the context object, the connection also ends when this object is destroyed.
        connect(object, &QObject::destroyed, self, [self](QObject *gone) { self->removeWidget(gone); });
    }
    return widgetInstances[object];
}

// Destroys a widget's instances together with its record. It runs from the destroyed signal and
// does nothing for an object without a record.
void DCStylePrivate::removeWidget(const QObject *object)
{
    auto it = widgetInstances.find(object);
    if (it == widgetInstances.end())
        return;
    // The record is copied out and erased before its instances go, so code that runs during their
    // destruction cannot look it up and meet pointers to dead components.
    DCStyleWidgetInstances record = it.value();
    widgetInstances.erase(it);
    for (auto *table : {&record.primitiveInstances, &record.controlInstances, &record.complexInstances}) {
        for (StyleComponent *instance : std::as_const(*table)) {
            // Null entries stand for requests that no component served, so there is nothing to
            // destroy for them.
            if (instance)
                resource->destroyObject(instance);
        }
    }
    // When the object lives on, a later request adds a new record and connects again. Without this
    // line the old connection would remain beside the new one.
    if (object)
        disconnect(object, &QObject::destroyed, this, nullptr);
}

// Empties the tables but keeps the records and their connections, so widgets get fresh instances
// at their next request. Remembered failures are forgotten too and their names are looked up
// again. A request set up earlier still points to a destroyed instance and must be set up anew
// before painting.
void DCStylePrivate::dropAllInstances()
{
    for (DCStyleWidgetInstances &record : widgetInstances) {
        for (auto *table : {&record.primitiveInstances, &record.controlInstances, &record.complexInstances}) {
            for (StyleComponent *instance : std::as_const(*table)) {
                if (instance)
                    resource->destroyObject(instance);
            }
            table->clear();
        }
    }
}

void DCStylePrivate::recreateNativeWindow(QWidget *widget, bool later)
{
    // Alien children carry WA_WState_Created too; only a native window is dropped.
    if (!widget || !widget->testAttribute(Qt::WA_WState_Created) || !widget->internalWinId())
        return;
    if (!later) {
        destroyNativeWindow(widget);
        return;
    }
    // The widget may be deleted before the event loop runs the timer, so it is held weakly. The
    // window may also have gone by then, which is why both conditions are tested a second time.
    QPointer<QWidget> guard(widget);
    QTimer::singleShot(0, qApp, [guard]() {
        if (guard && guard->testAttribute(Qt::WA_WState_Created) && guard->internalWinId())
            destroyNativeWindow(guard);
    });
}

// Picks the font a control's text is measured and drawn in: the option's own where it carries one,
// then that of the widget the option was made for, then that of the widget passed in, and last the
// application's.
QFont DCStylePrivate::optionFont(const QStyleOption *option, const QWidget *widget)
{
    if (option && option->version >= 1) {
        // A menu bar measures its items in its own font and leaves the option's unset.
        if (auto *o = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
            return widget && widget->inherits("QMenuBar") ? widget->font() : o->font;
        if (auto *o = qstyleoption_cast<const QStyleOptionToolButton *>(option))
            return o->font;
        if (auto *o = qstyleoption_cast<const QStyleOptionViewItem *>(option))
            return o->font;
        if (option->type == GridHeaderStyleOption::Type)
            return static_cast<const GridHeaderStyleOption *>(option)->font;
        // Options such as QStyleOptionButton have no font field. The widget recorded in the option
        // takes precedence over the argument, which may be null or a different widget.
        if (option->styleObject && option->styleObject->isWidgetType())
            return static_cast<QWidget *>(option->styleObject)->font();
    }
    return widget ? widget->font() : QApplication::font();
}

// -- painting -----------------------------------------------------------------------------------------------

void DCStylePrivate::paintInstance(QPainter *painter, DCStyleDrawRequest &request, DCStylePaintContext &context,
        const QStyleOption *option, const QWidget *widget) const
{
    if (!request.instance)
        return;
    const qreal s = dpiScale(widget);
    const QTransform &current = painter->transform();
    // The painter's translation is in the widget's pixels while the design works in units scaled
    // by s. With dx 30 and s 1.5 the offset passed on is 20.
    request.setPaintOffset(QPointF(current.dx() / s, current.dy() / s));

    DCStylePainter designPainter(request.instance->tree(), vln_q_func()->isAnimationEnabled(), &context);

    // Buttons that the design draws as its own parts sit on those parts.
    if (option && option->version >= 1 && widget) {
        // Finds the button by object name among the direct children and puts it on the named part.
        // The part's rectangle goes through the request's transform first and is then converted to
        // the widget's pixels. A missing or empty part leaves the button where it is.
        auto place = [&](const char *childName, const char *part) {
            const QRectF r = resource->partRect(request.instance, QLatin1String(part));
            if (r.width() <= 0 || r.height() <= 0)
                return;
            const QRect target = toDeviceRect(request.transform.mapRect(r), widget);
            for (QObject *child : widget->children()) {
                auto *button = qobject_cast<QAbstractButton *>(child);
                if (button && button->objectName() == QLatin1String(childName))
                    placeChild(button, target);
            }
        };
        // These are the object names Qt gives its own extension and scroll buttons. The scroll
        // buttons of an upright tab bar are not placed here.
        if (option->type == QStyleOption::SO_ToolBar) {
            place("qt_toolbar_ext_button", "[More]");
        } else if (option->type == QStyleOption::SO_TabBarBase && !dcstyle::uprightTabBarTurn(widget)) {
            place("ScrollLeftButton", "[Left]");
            place("ScrollRightButton", "[Right]");
        }
    }

    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The scale is applied before the instance's transform is combined in, so a point passes
    // through the request's transform first and the scale second. The transform can thus stay in
    // design units.
    painter->scale(s, s);
    painter->setTransform(request.transform, true);
    // Recorded after both steps, so it maps the instance's own coordinates the whole way through
    // the scale and whatever transform the caller had set on the painter.
    context.instanceTransform = painter->transform();
    // Set after the transforms, because context.rect is given in the instance's own coordinates.
    if (context.flags & DCStylePaintContext::Clip)
        painter->setClipRect(context.rect, Qt::IntersectClip);
    designPainter.paint(painter, request.instance, QRegion(dc::deviceRect(context.rect)));
    painter->restore();
}

// Returns true when a design component painted the row and false when the drawing was handed on.
// The row is laid out in its full width although the call concerns a single item.
bool DCStylePrivate::drawItemViewRow(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (!item) {
        vln_q_func()->drawPrimitive(QStyle::PE_PanelItemViewRow, option, painter, widget);
        return false;
    }
    QRect row;
    // An option of version 101 or higher is taken to carry the row's rectangle already. For other
    // options the row is worked out from the view's header.
    if (item->version >= 101) {
        row = item->rect;
    } else {
        const QHeaderView *header = nullptr;
        if (auto *table = qobject_cast<const QTableView *>(widget))
            header = table->horizontalHeader();
        else if (auto *tree = qobject_cast<const QTreeView *>(widget))
            header = tree->header();
        // The scroll offset moves the row's start out to the left. With offset 40 and length 300
        // it runs from x -40 to 259, and since QRect counts both end points, it is 300 wide.
        if (header)
            row = QRect(QPoint(-header->offset(), item->rect.top()),
                    QPoint(header->length() - 1 - header->offset(), item->rect.bottom()));
    }
    QStyleOptionViewItem copy(*item);
    copy.rect = row;
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupPrimitive(this, widget, QStyle::PE_PanelItemViewRow, &copy, &context);
    if (request.hasInstance()) {
        painter->save();
        // The design spans the whole row while this call covers one item. The clip lets through
        // that item's slice, so neighbouring cells join into one continuous row.
        painter->setClipRect(item->rect, Qt::IntersectClip);
        paintInstance(painter, request, context, &copy, widget);
        painter->restore();
        return true;
    }
    // The common style draws a row that no component serves; handing it back to
    // this style's drawPrimitive would return it here again.
    vln_q_func()->CommonStyle::drawPrimitive(QStyle::PE_PanelItemViewRow, option, painter, widget);
    return false;
}

// -- option content and geometry ----------------------------------------------------------------------------

QTransform DCStylePrivate::prepareInstance(DCStyleDrawRequest &request, const QStyleOption *option,
        const QWidget *widget, DCStylePaintContext *context) const
{
    if (request.isNull())
        return QTransform();
    const QVariant noAnimation = widget ? widget->property("_vln_no_animation") : QVariant();
    // The widget's property decides when it is set, even when it is false; the option's style
    // object is asked just when the widget has no such property. Both can turn animation off but
    // not on, and this must happen before the states are applied.
    if (noAnimation.toBool()
            || (!noAnimation.isValid() && option && option->styleObject
                    && option->styleObject->property("_vln_no_animation").toBool()))
        request.animated = false;
    request.applyStates(context != nullptr);
    // The states are applied by now. Without an option there is no rectangle to lay out for, so
    // the instance keeps its geometry.
    if (!option)
        return QTransform();

    // Two rectangles are kept apart: componentRect is what the component is laid out in, and
    // contextRect is the area that is painted. An empty contextRect means the whole component.
    QRectF componentRect = option->rect;
    QRectF contextRect;
    if (isOption(option, QStyleOption::SO_Frame, 101) && option->version == 101) {
        auto *frame = static_cast<const StyleOptionWindowFrame *>(option);
        componentRect = frame->windowRect;
        // The top margin is used as the y coordinate where painting begins. For a window at y 0
        // with height 600 and top margin 30, the painted area starts at 30 and is 570 high.
        const qreal top = frame->frameMargins.top();
        contextRect = QRectF(frame->windowRect.x(), top, frame->windowRect.width(),
                frame->windowRect.height() - (top - frame->windowRect.y()));
    } else if (option->type == QStyleOption::SO_TitleBar) {
        if (option->version == 101) {
            auto *bar = static_cast<const StyleOptionWindowTitleBar *>(option);
            // The title bar is drawn from the component of the whole window. It is laid out at the
            // window's full size so its parts land in place, and the painted area is then limited
            // to the bar.
            componentRect = QRectF(QPointF(0, 0), bar->windowSize);
            contextRect = bar->titleBarRect;
        } else if (widget) {
            componentRect = QRectF(0, 0, widget->width(), widget->height());
            contextRect = option->rect;
        }
    }

    if (context) {
        context->widget = const_cast<QWidget *>(widget);
        context->palette = option->palette;
        const QStyle::State st = option->state;
        // The first match wins: a disabled item shows its disabled icon even if it is selected,
        // and a selected one in an active window shows the selected icon.
        context->iconMode = !(st & QStyle::State_Enabled) ? QIcon::Disabled
                : (st & QStyle::State_Selected)           ? QIcon::Selected
                : (st & QStyle::State_Active)             ? QIcon::Active
                                                          : QIcon::Normal;
        context->iconState = (st & QStyle::State_On) ? QIcon::On : QIcon::Off;
        switch (option->type) {
        case QStyleOption::SO_Button:
            if (auto *o = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                context->setParts();
                context->icon = o->icon;
                context->iconSize = o->iconSize;
                context->text = o->text;
                if (o->version < 101) {
                    // The note is read from the widget because QStyleOptionButton has no field for
                    // it.
                    if (auto *link = qobject_cast<const QCommandLinkButton *>(widget)) {
                        context->descriptionPart = QLatin1String("[:description]");
                        context->description = link->description();
                        context->descriptionColor = commandLinkDescriptionColor(o);
                    }
                }
            }
            break;
        case QStyleOption::SO_Tab:
            if (auto *o = qstyleoption_cast<const QStyleOptionTab *>(option)) {
                context->setParts();
                context->text = o->text;
                context->icon = o->icon;
            }
            break;
        case QStyleOption::SO_MenuItem:
            if (auto *o = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                context->setParts();
                context->text = o->text;
                context->icon = o->icon;
                // A menu item's option gives a width but no height, so the icon is taken as
                // square. layoutInstance sizes the "[:icon]" part from the same value.
                context->iconSize = QSize(o->maxIconWidth, o->maxIconWidth);
                context->textFont = o->font;
            }
            break;
        case QStyleOption::SO_Frame:
            if (option->version < 101)
                context->setParts();
            break;
        case QStyleOption::SO_ProgressBar:
            if (auto *o = qstyleoption_cast<const QStyleOptionProgressBar *>(option)) {
                context->textPart = QLatin1String("[:text]");
                context->text = o->text;
            }
            break;
        case QStyleOption::SO_ToolBox:
            if (auto *o = qstyleoption_cast<const QStyleOptionToolBox *>(option)) {
                context->setParts();
                context->text = o->text;
                context->icon = o->icon;
            }
            break;
        case QStyleOption::SO_Header:
            if (auto *o = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
                context->setParts();
                context->text = o->text;
                context->icon = o->icon;
                // textElideMode exists from version 2 of the header option on, so the version is
                // checked before the cast.
                if (o->version >= 2)
                    context->elideMode = static_cast<const QStyleOptionHeaderV2 *>(o)->textElideMode;
            }
            break;
        case QStyleOption::SO_DockWidget:
            if (auto *o = qstyleoption_cast<const QStyleOptionDockWidget *>(option)) {
                context->textPart = QLatin1String("[:text]");
                context->text = o->title;
                context->elideMode = Qt::ElideMiddle;
                if (o->version == 101) {
                    context->iconPart = QLatin1String("[:icon]");
                    context->icon = static_cast<const DockTitleBarStyleOption *>(o)->icon;
                }
            }
            break;
        case QStyleOption::SO_ViewItem:
            if (auto *o = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
                context->setParts();
                context->icon = o->icon;
                context->iconSize = o->decorationSize;
                context->text = o->text;
                context->elideMode = o->textElideMode;
                context->textFont = o->font;
                // A background brush set for the item replaces the fill of the "[Background]" part
                // with a solid one. Just the brush's color() is used, so a gradient or pattern is
                // not carried over. A design without that part is left as it is.
                if (o->backgroundBrush != QBrush()) {
                    if (StyleShape *part = resource->findPart(request.instance, QStringLiteral("[Background]"))) {
                        StyleFill fill;
                        fill.fillType = FillSolid;
                        fill.transparent = false;
                        fill.opacity = 1.0;
                        fill.m_color = o->backgroundBrush.color();
                        if (IStyleShapeAppearance *a = asAppearance(part))
                            a->setFill(fill);
                    }
                }
            }
            break;
        case TextStyleOption::Type:
            context->textPart = QLatin1String("[:text]");
            context->text = static_cast<const TextStyleOption *>(option)->text;
            // A key tip is sized for its text in its own font.
            if (widget && widget->inherits("Vorlin::RibbonKeyTip")) {
                context->textFont = widget->font();
                context->textFontGiven = true;
            }
            break;
        case RibbonGroupStyleOption::Type: {
            auto *o = static_cast<const RibbonGroupStyleOption *>(option);
            context->setParts();
            context->icon = o->icon;
            context->iconSize = o->iconSize;
            context->text = o->text;
            context->flags |= DCStylePaintContext::WordWrap;
            break;
        }
        case RibbonContextualTabOption::Type: {
            auto *o = static_cast<const RibbonContextualTabOption *>(option);
            context->textPart = QLatin1String("[:text]");
            context->text = o->text;
            context->textFont = o->font;
            context->flags |= DCStylePaintContext::WidenText;
            // The tab's color travels as the Highlight entry of the context's palette copy; the
            // option's palette stays as it was.
            context->palette.setBrush(QPalette::Highlight, QBrush(o->color));
            break;
        }
        case QStyleOption::SO_SpinBox:
            context->setParts();
            break;
        case QStyleOption::SO_ToolButton:
            if (auto *o = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
                context->setParts();
                context->text = o->text;
                context->icon = o->icon;
                context->iconSize = o->iconSize;
                context->textFont = o->font;
                if (widget && widget->property("wordWrap").toBool())
                    context->flags |= DCStylePaintContext::WordWrap;
            }
            break;
        case QStyleOption::SO_ComboBox:
            if (auto *o = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
                context->setParts();
                // An editable combo box shows its text in a line edit of its own. Leaving text and
                // icon unset keeps the design from drawing them beneath it.
                if (!o->editable) {
                    context->text = o->currentText;
                    context->icon = o->currentIcon;
                }
            }
            break;
        case QStyleOption::SO_TitleBar:
            if (auto *o = qstyleoption_cast<const QStyleOptionTitleBar *>(option)) {
                context->setParts();
                context->icon = o->icon;
                // The caption is passed on when the option asks for the label and the window has a
                // title hint. Otherwise the text stays unset and the title bar shows its icon and
                // parts alone.
                if ((o->subControls & QStyle::SC_TitleBarLabel) && (o->titleBarFlags & Qt::WindowTitleHint)) {
                    context->text = o->text;
                    // The window shortened its title in its own font; drawn in the design's, it may still be
                    // too long and would run under the caption buttons.
                    context->elideMode = Qt::ElideRight;
                }
            }
            break;
        case QStyleOption::SO_GroupBox:
            if (auto *o = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
                context->setParts();
                context->text = o->text;
            }
            break;
        case GridHeaderStyleOption::Type: {
            auto *o = static_cast<const GridHeaderStyleOption *>(option);
            context->setParts();
            context->text = o->text;
            context->document = o->document;
            context->textFont = o->font;
            context->icon = o->icon;
            context->elideMode = o->textElideMode;
            // A header showing nothing beside its caption lends the caption its whole width: the
            // design's text frame keeps room for parts that are not there.
            const bool filterShown = (o->subControls & QStyle::SubControl(0x2))
                    && ((o->state & QStyle::State_MouseOver) || o->filtered);
            const bool besides = filterShown || (o->subControls & QStyle::SubControl(0x5)) || o->sortIndicator != 0
                    || !o->icon.isNull();
            if (!besides)
                context->flags |= DCStylePaintContext::WidenText;
            // Transparent means that the option sets no color of its own, and the palette's
            // BrightText is then kept.
            if (o->textColor != QColor(Qt::transparent))
                context->palette.setBrush(QPalette::BrightText, QBrush(o->textColor));
            break;
        }
        default:
            break;
        }
        // A control's text is drawn in the font it was measured with, the option's or the widget's, also where
        // that is the application's default: the design's own font would outgrow or underfill the room.
        switch (int(option->type)) {
        case QStyleOption::SO_Button:
        case QStyleOption::SO_Tab:
        case QStyleOption::SO_MenuItem:
        case QStyleOption::SO_ProgressBar:
        case QStyleOption::SO_ToolBox:
        case QStyleOption::SO_Header:
        case QStyleOption::SO_DockWidget:
        case QStyleOption::SO_ViewItem:
        case QStyleOption::SO_ToolButton:
        case QStyleOption::SO_ComboBox:
        case QStyleOption::SO_GroupBox:
        case GridHeaderStyleOption::Type:
            if (!context->textPart.isEmpty()) {
                context->textFont = optionFont(option, widget);
                // The flag records that the font was chosen on purpose. It cannot be told from the
                // font itself, because the application's default compares equal to an unset QFont.
                context->textFontGiven = true;
            }
            if (!context->descriptionPart.isEmpty()) {
                // A command link measures its note in its font and its title in that font made bold at 9
                // points, where the font does not set its own weight or size.
                context->descriptionFont = context->textFont;
                context->descriptionFontGiven = true;
                QFont title = context->textFont;
                title.setBold(true);
                title.setPointSizeF(9);
                // resolve() keeps what the font sets itself and takes the rest from title. A font
                // that sets just its family becomes bold at 9 points; one that sets size 12 stays
                // at 12 and becomes bold. The note's font is saved above, before this replacement.
                context->textFont = context->textFont.resolve(title);
            }
            break;
        default:
            break;
        }
    }

    // From here on the rectangles are in design units, as the part rectangles of the instance are.
    componentRect = fromDevice(componentRect, widget);
    contextRect = fromDevice(contextRect, widget);
    // The layout must come before the label bounds below, which read the part rectangles it
    // produces.
    const QTransform transform = layoutInstance(request, componentRect, option, widget);

    if (context && request.instance) {
        StyleComponent *instance = request.instance;
        const qreal s = dpiScale(widget);
    // The design lays a label over the whole content, under the parts that show beside it: an
    // icon at the start, a menu arrow, a filter button or sort glyph at the end. The label keeps
    // clear of those that show; iconShown is the width the option's icon takes, centred in the
    // design's icon part (0: the part's own).
    auto labelBounds = [&](const QString &label, std::initializer_list<const char *> before,
                               std::initializer_list<const char *> after, qreal gap, qreal iconShown) {
        const QRectF text = resource->partRect(instance, label);
        if (!(text.width() > 0 && text.height() > 0))
            return QRectF();
        qreal left = text.left();
        qreal right = text.right();
        for (const char *name : before) {
            QRectF r = resource->partRect(instance, QLatin1String(name));
            // An "[Icon]" part reaching from 0 to 24 that shows a 16 wide icon has 4 free units on
            // either side. Its right edge counts as 20, so with a gap of 4 the label may start at
            // 24 instead of 28.
            if (iconShown > 0 && iconShown < r.width() && qstrcmp(name, "[Icon]") == 0)
                r.setRight(r.right() - (r.width() - iconShown) / 2);
            // Parts that are empty or end beyond the label's right edge do not push the label. Of
            // the others, the one reaching furthest right decides.
            if (r.width() > 0 && r.height() > 0 && r.right() < text.right())
                left = qMax(left, r.right() + gap);
        }
        for (const char *name : after) {
            const QRectF r = resource->partRect(instance, QLatin1String(name));
            if (r.width() > 0 && r.height() > 0 && r.left() > text.left())
                right = qMin(right, r.left() - gap);
        }
        // An empty rectangle means that no part was in the way and the design's own text frame
        // holds.
        if (left == text.left() && right == text.right())
            return QRectF();
        // When the parts on both sides leave no room, the right edge is held at the left one, so
        // the width becomes 0 and not negative.
        return QRectF(QPointF(left, text.top()), QPointF(qMax(left, right), text.bottom()));
    };
    if (option->type == GridHeaderStyleOption::Type) {
        context->labelBounds = labelBounds(QStringLiteral("[Text]"), {"[CheckIndicator]", "[Icon]"},
                {"[Filter]", "[SortIndicator]", "[MenuButton]"}, 2,
                static_cast<const GridHeaderStyleOption *>(option)->iconSize.width() / s);
    } else if (auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
        // The prefix takes in the variants too, such as "Qt / PushButton[:accent]", while check
        // boxes, radio buttons and command buttons keep the design's text frame.
        if (!button->text.isEmpty() && instance->name().startsWith(QLatin1String("Qt / PushButton")))
            context->labelBounds = labelBounds(QStringLiteral("[:text]"), {"[Icon]"}, {"[MenuArrow]"}, 4,
                    button->iconSize.width() / s);
    }
    }
    if (context) {
        if (contextRect.width() > 0 && contextRect.height() > 0) {
            context->rect = contextRect;
        } else {
            // Just the size of the mapped rectangle is used. An upright control of 20 by 100 that
            // is turned by 90 degrees gives 100 by 20, which is the size of the instance in its
            // own, unturned coordinates.
            const QRectF turned = transform.mapRect(QRectF(QPointF(0, 0), componentRect.size()));
            context->rect = QRectF(0, 0, turned.width(), turned.height());
        }
        context->scale = dpiScale(widget);
        // Both forms of the font are kept: the device one as it was measured and the other
        // converted to design units. The mask marks the attributes as set, so that resolving
        // against another font later does not replace them.
        if (context->textFontGiven || context->textFont != QFont()) {
            context->deviceTextFont = context->textFont;
            context->deviceTextFont.setResolveMask(0xfffff);
            context->textFont = fromDeviceFont(context->textFont, widget);
            context->textFont.setResolveMask(0xfffff);
        }
        if (context->descriptionFontGiven || context->descriptionFont != QFont()) {
            context->deviceDescriptionFont = context->descriptionFont;
            context->deviceDescriptionFont.setResolveMask(0xfffff);
            context->descriptionFont = fromDeviceFont(context->descriptionFont, widget);
            context->descriptionFont.setResolveMask(0xfffff);
        }
    }
    if (mirroredForDirection(request, option))
        return transform * QTransform(-1, 0, 0, 1, componentRect.left() + componentRect.right(), 0);
    return transform;
}

// Sizes and places the instance for rect, which is in design units, and then sets the parts that
// depend on a value. Position and turn are returned as a transform, while the frame itself starts
// at (0, 0).
QTransform DCStylePrivate::layoutInstance(
        DCStyleDrawRequest &request, const QRectF &rect, const QStyleOption *option, const QWidget *widget) const
{
    StyleComponent *instance = request.instance;
    if (!instance)
        return QTransform();
    const qreal s = dpiScale(widget);
    // Writes a part's preferred size and keeps its top left corner; a part the design lacks is
    // skipped. These calls come before the instance's own frame is set, so that layout can take
    // the sizes into account.
    auto resizePart = [&](const char *name, const QSizeF &size) {
        if (StyleShape *part = resource->findPart(instance, QLatin1String(name)))
            part->setFrameRect(QRectF(part->frameRect().topLeft(), size), GeometryFromPreferred);
    };
    if (option) {
        if (isOption(option, QStyleOption::SO_DockWidget, 101) && option->version == 101) {
            const QSize buttons = static_cast<const DockTitleBarStyleOption *>(option)->buttonsSize;
            // The area that holds them takes their width too, so the title row makes room for them.
            if (StyleShape *more = resource->findPart(instance, QStringLiteral("[More]")))
                more->setFrameRect(QRectF(more->frameRect().topLeft(),
                                          QSizeF(qMax(0, buttons.width()) / s, more->frameRect().height())),
                                   GeometryFromPreferred);
            resizePart("[:customButtons]", QSizeF(buttons) / s);
        } else if (auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            resizePart("[:icon]", QSizeF(tool->iconSize) / s);
        } else if (auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            resizePart("[:icon]", QSizeF(item->maxIconWidth / s, item->maxIconWidth / s));
        }
    }

    switch (request.orientation) {
    case 1:
        // A turn about the top left corner would swing the design out of the rectangle, so it is
        // moved to the rectangle's right edge. For a rectangle of 20 by 100 at the origin, the
        // design's (0, 0) lands at (20, 0) and its (100, 0) at (20, 100).
        instance->setRotation(90);
        instance->setTransformOrigin(QPointF(0, 0));
        instance->setTranslation(QPointF(rect.x() + rect.width(), rect.y()));
        break;
    case 2:
        // The opposite turn starts from the bottom edge: with the same 20 by 100 rectangle, (0, 0)
        // lands at (0, 100) and (100, 0) at (0, 0).
        instance->setRotation(-90);
        instance->setTransformOrigin(QPointF(0, 0));
        instance->setTranslation(QPointF(rect.x(), rect.y() + rect.height()));
        break;
    default:
        instance->setRotation(0);
        instance->setTransformOrigin(QPointF(0.5, 0.5));
        instance->setTranslation(rect.topLeft());
        break;
    }
    const QTransform t = instance->localTransform(true);
    const bool turned = request.orientation == 1 || request.orientation == 2;
    // A turned instance is laid out lying flat, so width and height change places.
    const QSizeF size = turned ? rect.size().transposed() : rect.size();
    // A copy (or a state of it) never laid out shows the document's placement: laid out even at the design's
    // size, it matches every later placement at that size.
    instance->setFrameRect(QRectF(QPointF(0, 0), size),
            GeometryFromPreferred | (needsFirstLayout(instance) ? uint(GeometryForce) : 0u));
    if (!option)
        return t;

    if ((option->type == QStyleOption::SO_Frame || option->type == QStyleOption::SO_TitleBar)
            && option->version == 101) {
        // A maximized window gets square corners and other windows the frame radius. The corners
        // are written at each layout, because the same instance serves both conditions.
        if (StyleRect *frame = asStyleRect(resource->findPart(instance, QStringLiteral("[:frame]")))) {
            const bool maximized = widget && widget->isMaximized();
            const double r = maximized ? 0.0 : windowFrameRadius;
            frame->setRadii(StyleRadii {r, r, r, r});
        }
        return t;
    }

    if (auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option)) {
        const QRectF groove = resource->partRect(instance, QStringLiteral("[Groove]"));
        QRectF progress = resource->partRect(instance, QStringLiteral("[Progress]"));
        const double w = groove.width();
        // Minimum and maximum both 0 is Qt's sign for a busy bar, which the else branch draws.
        if (bar->minimum != 0 || bar->maximum != 0) {
            // 64-bit range: maximum - minimum overflows int; an empty range shows
            // nothing below the maximum and the full groove at it.
            const qint64 range = qint64(bar->maximum) - qint64(bar->minimum);
            const qint64 done = qint64(bar->progress) - qint64(bar->minimum);
            // From 0 to 200 with progress 50 the share is 0.25, which fills 75 of a 300 wide
            // groove. Progress below the minimum gives a negative share, which the bound turns
            // into 0.
            double share = range > 0 ? double(done) / double(range) : (bar->progress >= bar->maximum ? 1.0 : 0.0);
            share = qBound(0.0, share, 1.0);
            // The design fills from its start; an inverted bar fills from the groove's far end, and a flat bar
            // in a right-to-left layout that is not drawn mirrored reads the other way round (an upright one is
            // already turned).
            const bool rightToLeft = (option->state & QStyle::State_Horizontal) && option->direction == Qt::RightToLeft
                    && !mirroredForDirection(request, option);
            // The instance keeps the place of its last drawing: place the fill anew from the groove every time.
            progress.setWidth(share * w);
            // The two conditions cancel each other: an inverted bar that also reads right to left
            // fills from the left again. Filling from the far end, the 75 wide fill in a groove
            // from 0 to 300 starts at 225.
            progress.moveLeft(bar->invertedAppearance != rightToLeft ? groove.right() - progress.width() : groove.left());
        } else {
            // One pass takes 5000 ms, during which m runs from 0 to about 1.33. At 1500 ms m is
            // 0.4, so with w 300 the block reaches from 45 to 120. Towards the end both edges are
            // held at w, so the block shrinks away before the next pass.
            const double m = double(g_clock() % 5000) / 3750.0;
            const double start = qMin(qMax(m - 0.25, 0.0) * w, w);
            const double end = qMin(m * w, w);
            progress.setX(start);
            progress.setWidth(end - start);
            // Asking for another paint from within this one keeps the bar moving without a timer.
            // Without a widget it moves on just when something else causes a repaint.
            if (widget)
                const_cast<QWidget *>(widget)->update();
        }
        resource->setPartRect(instance, QStringLiteral("[Progress]"), progress);
        return t;
    }

    if (auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
        const QString &name = instance->name();
        if (name == QLatin1String("Qt / Slider")) {
            const QRectF groove = resource->partRect(instance, QStringLiteral("[Groove]"));
            const QRectF handle = resource->partRect(instance, QStringLiteral("[Slider]"));
            QRectF progress = resource->partRect(instance, QStringLiteral("[Progress]"));
            // The span is taken in whole device pixels, so that the position is rounded as the
            // widget's pixels are; the result is divided by s again below.
            const int span = toDevicePixels(groove.width(), widget) - toDevicePixels(handle.width(), widget);
            // A right-to-left slider comes turned round already; the mirror would turn it back.
            const int pos = QStyle::sliderPositionFromValue(
                    slider->minimum, slider->maximum, slider->sliderPosition, qMax(span, 0),
                    slider->upsideDown != mirroredForDirection(request, option));
            // The fill reaches to the far side of the handle. At scale 1, with a groove of 200, a
            // handle of 20 and the value halfway, the span is 180, the position 90 and the fill
            // 110 wide.
            progress.setWidth(pos / s + handle.width());
            resource->setPartRect(instance, QStringLiteral("[Progress]"), progress);
        } else if (name == QLatin1String("Qt / ScrollBar") || name == QLatin1String("Qt / ScrollBar-Lite")) {
            const QRectF groove = resource->partRect(instance, QStringLiteral("[Groove]"));
            QRectF handle = resource->partRect(instance, QStringLiteral("[Slider]"));
            // The bar is computed along the groove's height. Part rectangles are in the instance's
            // own coordinates, so the turn of the instance plays no part here.
            const double length = groove.height();
            // Taken in 64 bits, because the difference of two int values can exceed int.
            const qint64 range = qint64(slider->maximum) - qint64(slider->minimum);
            // With nothing to scroll the handle fills the groove. This case also keeps the
            // divisions below away from a zero range.
            if (range == 0) {
                handle.setY(groove.y());
                handle.setHeight(length);
            } else {
                const double minimum = vln_q_func()->pixelMetric(QStyle::PM_ScrollBarSliderMin, option, widget) / s;
                double len = range > 0x3fffffff
                        ? minimum
                        : qMax(minimum, double(slider->pageStep) * length / double(range + slider->pageStep));
                // In a groove shorter than the minimum the handle is cut to the groove. The free
                // way is then 0 and the handle stays at the start.
                len = qMin(len, length);
                const double free = length - len;
                double pos = 0;
                const int p = slider->sliderPosition;
                // With 150 of free way, range 300 and minimum 0, position 100 puts the handle at
                // 50. An upside-down bar measures from the maximum and puts it at 100. Positions
                // outside the range stop at the ends.
                if (free > 0 && slider->minimum < slider->maximum) {
                    if (!slider->upsideDown)
                        pos = p < slider->minimum     ? 0
                                : p > slider->maximum ? free
                                                      : double(qint64(p) - slider->minimum) * free / double(range);
                    else
                        pos = p < slider->minimum     ? free
                                : p > slider->maximum ? 0
                                                      : double(qint64(slider->maximum) - p) * free / double(range);
                }
                // moveTop keeps the height and setHeight keeps the top, so neither call disturbs
                // the other's result.
                handle.moveTop(groove.y() + pos);
                handle.setHeight(len);
            }
            resource->setPartRect(instance, QStringLiteral("[Slider]"), handle);
        }
    }
    return t;
}

VORLIN_END_NAMESPACE
