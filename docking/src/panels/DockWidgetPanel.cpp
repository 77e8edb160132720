/*
 * Implements a dock panel that stacks a title bar over one application widget, together with its
 * layout and the wrapper that holds the bar. Requests to float, dock, hide or close go to the
 * manager, and most of them do nothing without one. A press on the title bar passes through the
 * wrapper's event filter into the panel's private part, which either drags a whole floating window
 * at once or grabs the mouse and waits for enough movement. That waiting state lives in
 * m_pressPoint, where (-100, -100) means no press is pending. Features, caption and icon are kept
 * in the private part so that a removed title bar can be rebuilt from them.
 */
#include "panels/DockWidgetPanel_p.h"

#include <QtWidgets/private/qwidget_p.h>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QWidgetItem>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "manager/DockWidgetDragDrop_p.h"
#include "titlebar/DockTitleBar.h"
#include "windows/DockWindow_p.h"

VORLIN_BEGIN_NAMESPACE

static inline QString trManager(const char *text)
{
    return QCoreApplication::translate("Vorlin::DockPanelManager", text);
}

// Lets the public constructor find the engine while it is still building the private object for
// its base class. The result may be null, so later uses of m_engine are guarded.
static DockLayoutEngine *engineOf(DockPanelManager *manager)
{
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager);
    return md ? md->m_engine : nullptr;
}

// -- private --------------------------------------------------------------------------------------------------

DockWidgetPanelPrivate::~DockWidgetPanelPrivate() = default;

// Auto-hide is a property of the place a panel sits in, so the question goes up to the parent. A
// closed panel has no parent and answers false.
bool DockWidgetPanelPrivate::isAutoHidden() const
{
    return m_parent ? DockPanelBasePrivate::get(m_parent)->isAutoHidden() : false;
}

// Without a panel layout neither argument is written, so the caller has to pass in usable starting
// values.
void DockWidgetPanelPrivate::sizeConstraints(QSize &min, QSize &max) const
{
    if (DockWidgetPanelLayout *layout = panelLayout()) {
        min = layout->minimumSize();
        max = layout->maximumSize();
    }
}

// The cast gives null before initialize() has installed the layout, or if another kind of layout
// was set; callers test for that.
DockWidgetPanelLayout *DockWidgetPanelPrivate::panelLayout() const
{
    return qobject_cast<DockWidgetPanelLayout *>(vln_q_ptr->layout());
}

// Builds the default bar and hands it the panel's shared actions, which belong to the panel and
// therefore outlive any single bar. Caption, icon and active state are not set here, so
// setFeatures() fills them in when it rebuilds a bar.
DockTitleBar *DockWidgetPanelPrivate::createTitleBar()
{
    VORLIN_Q(DockWidgetPanel);
    auto *bar = new DockTitleBar(q);
    q->setTitleBar(bar);
    for (QAction *action : {m_menuAction.data(), m_autoHideButtonAction.data(), m_closeAction.data()}) {
        if (action)
            bar->addAction(action);
    }
    bar->updateButtonsFromFeatures(m_features);
    return bar;
}

// The order matters: the layout takes the wrapper, setTitleBar() gives up without a wrapper, and
// createTitleBar() skips actions that are still null. Creating the bar therefore comes last.
void DockWidgetPanelPrivate::initialize()
{
    DockPanelBasePrivate::initialize();
    VORLIN_Q(DockWidgetPanel);
    q->setFocusPolicy(Qt::StrongFocus);
    auto *layout = new DockWidgetPanelLayout(q);
    // Makes Qt apply the layout's minimumSize() and maximumSize() to the panel itself, so the
    // limits of the content also limit the panel.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_wrapper = new TitleBarWrapper(manager(), q);
    layout->setWidgetForRole(DockWidgetPanelLayout::TitleBar, m_wrapper);
    m_frameStyle = QFrame::StyledPanel | QFrame::Plain;

    m_menuAction = new QAction(trManager("Window Position"), q);
    m_menuAction->setProperty("Type_Button", 2);
    m_menu = new QMenu(q);
    m_menuAction->setMenu(m_menu);
    m_autoHideButtonAction = new QAction(QCoreApplication::translate("QObject", "Auto Hide"), q);
    m_autoHideButtonAction->setProperty("Type_Button", 1);
    m_floatEntry = new QAction(trManager("&Float"), q);
    connect(m_floatEntry, &QAction::triggered, this, &DockWidgetPanelPrivate::floatingChanged);
    m_dockEntry = new QAction(trManager("Doc&k"), q);
    connect(m_dockEntry, &QAction::triggered, this, &DockWidgetPanelPrivate::dockableChanged);
    m_autoHideEntry = new QAction(trManager("&Auto Hide"), q);
    connect(m_autoHideEntry, &QAction::triggered, this, &DockWidgetPanelPrivate::autoHideChanged);
    m_hideEntry = new QAction(trManager("&Hide"), q);
    connect(m_hideEntry, &QAction::triggered, this, &DockWidgetPanelPrivate::hideChanged);
    m_closeAction = new QAction(trManager("Close"), q);
    m_closeAction->setProperty("Type_Button", 0);
    m_visibleAction = new QAction(m_caption, q);
    m_visibleAction->setMenuRole(QAction::NoRole);
    m_visibleAction->setCheckable(true);
    // The check mark means "has a parent", the same rule that checkActions() applies later.
    m_visibleAction->setChecked(m_parent != nullptr);
    connect(m_visibleAction, &QAction::triggered, this, &DockWidgetPanelPrivate::visibleChanged);

    m_menu->addAction(m_floatEntry);
    m_menu->addAction(m_dockEntry);
    m_menu->addAction(m_autoHideEntry);
    m_menu->addAction(m_hideEntry);
    // The entries are brought up to date each time this menu is about to open, so state changes in
    // between need no extra calls.
    connect(m_menu, &QMenu::aboutToShow, this, &DockWidgetPanelPrivate::updateActions);

    createTitleBar();
}

// With an engine, a panel that already has an id must get the rename accepted, and a refusal
// leaves the old id in place. A first id is refused when it is empty or already belongs to another
// panel. Without an engine any id is stored unchecked.
void DockWidgetPanelPrivate::setPanelId(const QString &id)
{
    if (m_engine && !m_id.isEmpty()) {
        auto *panel = static_cast<DockWidgetPanel *>(vln_q_ptr);
        if (!m_engine->renamePanelId(panel, m_id, id))
            return;
    } else if (m_engine && (id.isEmpty() || (m_engine->findPanel(id) && m_engine->findPanel(id) != vln_q_ptr))) {
        return;
    }
    m_id = id;
}

DockPanelAreas DockWidgetPanelPrivate::panelAllowedAreas() const
{
    return m_allowedAreas;
}

// Enabling follows the panel's state, visibility follows its features. A docked panel can float,
// auto-hide or hide but not dock; a floating or auto-hidden one can dock or hide; a closed one has
// all four entries disabled.
void DockWidgetPanelPrivate::updateActions()
{
    VORLIN_Q(DockWidgetPanel);
    const bool parent = m_parent != nullptr;
    const bool floating = q->isFloat();
    const bool autoHidden = q->isAutoHide();
    const DockWidgetPanel::DockPanelFeatures f = q->features();
    if (!m_floatEntry || !m_dockEntry || !m_autoHideEntry || !m_hideEntry)
        return;
    m_floatEntry->setEnabled(!floating && !autoHidden && parent);
    m_floatEntry->setVisible(f & DockWidgetPanel::DockPanelFloatable);
    m_dockEntry->setEnabled(parent && (floating || autoHidden));
    m_autoHideEntry->setEnabled(!autoHidden && !floating && parent);
    m_autoHideEntry->setVisible(f & DockWidgetPanel::DockPanelHideable);
    m_hideEntry->setEnabled(parent);
    m_hideEntry->setVisible(f & DockWidgetPanel::DockPanelClosable);
}

// Tests the parent instead of visibility, so a panel that is merely covered by another tab stays
// checked.
void DockWidgetPanelPrivate::checkActions()
{
    if (m_visibleAction)
        m_visibleAction->setChecked(m_parent != nullptr);
}

// The menu entries are one-way commands, so the flag from triggered() is ignored and the target
// state is fixed. The way back from auto-hide is the dock entry, which is enabled for auto-hidden
// panels too.
void DockWidgetPanelPrivate::autoHideChanged(bool)
{
    if (DockPanelManager *m = manager())
        m->setDockPanelAutoHide(static_cast<DockWidgetPanel *>(vln_q_ptr), true);
}

void DockWidgetPanelPrivate::floatingChanged(bool)
{
    if (DockPanelManager *m = manager())
        m->setDockPanelFloat(static_cast<DockWidgetPanel *>(vln_q_ptr), true);
}

void DockWidgetPanelPrivate::dockableChanged(bool)
{
    if (DockPanelManager *m = manager())
        m->setDockPanelFloat(static_cast<DockWidgetPanel *>(vln_q_ptr), false);
}

void DockWidgetPanelPrivate::hideChanged(bool)
{
    if (DockPanelManager *m = manager())
        m->closeDockPanel(static_cast<DockWidgetPanel *>(vln_q_ptr));
}

// QAction has already flipped its check mark when this runs, so checked is the wanted state.
// Unchecking closes the panel, unless it is auto-hidden or hidden, for instance behind another
// tab; then the click brings it to the front instead.
void DockWidgetPanelPrivate::visibleChanged(bool checked)
{
    VORLIN_Q(DockWidgetPanel);
    DockPanelManager *m = manager();
    if (!m)
        return;
    if (q->isAutoHide() || q->isHidden() || checked)
        m->showDockPanel(q, true);
    else
        m->closeDockPanel(q);
}

// pressPos is in title bar coordinates. The group is activated first, even if no drag can follow
// because there is no manager or drag object.
void DockWidgetPanelPrivate::startTitleDrag(const QPoint &pressPos)
{
    VORLIN_Q(DockWidgetPanel);
    if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(m_parent))
        group->activateGroup();
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager());
    DockWidgetDragDrop *drag = md ? md->m_dragDrop : nullptr;
    if (!drag)
        return;
    auto *window = qobject_cast<DockWindow *>(q->topDockWindow());
    if (window && !q->isAutoHide()) {
        DockWindowPrivate *wd = DockWindowPrivate::get(window);
        // The whole window moves when it shows no title bar of its own, or when its wrapper is
        // this panel's wrapper. If the window has a separate visible title bar, a drag on this
        // panel takes just the group out of it.
        if (!wd->m_wrapper || wd->m_wrapper->isHidden() || wd->m_wrapper == m_wrapper) {
            // The only group of a floating window moves its whole window.
            drag->beginDrag(window->layoutPanel());
            drag->execDrag(pressPos);
            return;
        }
    }
    // A drag already under way must not be restarted, nor its press point overwritten.
    if (drag->isDragging())
        return;
    // The move events will arrive at the panel because of the grab below, so the press point is
    // converted from wrapper to panel coordinates before the two are compared.
    m_pressPoint = m_wrapper ? m_wrapper->mapTo(q, pressPos) : pressPos;
    // The drag takes the whole parent with all its tabs; the panel itself is used just when it has
    // no parent. Nothing is executed yet: mouseMoveEvent() does that past the drag distance, and
    // mouseReleaseEvent() ends the drag if the distance was never reached.
    drag->beginDrag(m_parent ? m_parent : static_cast<DockPanelBase *>(q));
    q->grabMouse();
}

// Reached by a double click on the title bar and acts on the whole group. An auto-hidden group
// goes back only if its current panel has both the hideable and the caption double-click feature;
// one of them alone is not enough.
void DockWidgetPanelPrivate::dockBackGroup()
{
    VORLIN_Q(DockWidgetPanel);
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(m_parent);
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager());
    if (!group || !group->currentPanel() || !md || !md->m_engine)
        return;
    if (q->isAutoHide()) {
        const DockWidgetPanel::DockPanelFeatures f = group->currentPanel()->features();
        if (!(f & DockWidgetPanel::DockPanelHideable) || !(f & DockWidgetPanel::DockPanelFloatableByCaptionDoubleClick))
            return;
    }
    md->m_engine->dockBack(group);
}

// Gray, moved towards the text colour until it reads on the window colour (3:1 at least) in every theme.
static QColor placeholderColor(const QPalette &palette)
{
    const QColor back = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
    // contrast below is the lighter value over the darker one, each raised by 0.05, so it runs
    // from 1 to 21.
    auto luminance = [](const QColor &c) {
        auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    auto contrast = [&](const QColor &a, const QColor &b) {
        const qreal la = luminance(a), lb = luminance(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    };
    const QColor gray(Qt::gray);
    // Takes the first of eleven blends that reaches 3.5. For black text on white, plain gray gives
    // about 2.6, one step 3.2 and two steps 3.9, so step 2 is used. On a black window gray already
    // gives about 8, and step 0 is returned.
    for (int step = 0; step <= 10; ++step) {
        const qreal t = step / 10.0;
        const QColor c = QColor::fromRgbF(gray.redF() + (text.redF() - gray.redF()) * t,
                gray.greenF() + (text.greenF() - gray.greenF()) * t, gray.blueF() + (text.blueF() - gray.blueF()) * t);
        if (contrast(c, back) >= 3.5)
            return c;
    }
    // Even the last blend, which is the text colour itself, can miss the limit in a low-contrast
    // theme; then that colour is the best available.
    return text;
}

// -- DockWidgetPanel ------------------------------------------------------------------------------------------

DockWidgetPanel::DockWidgetPanel(DockPanelManager *manager)
    : DockPanelBase(*new DockWidgetPanelPrivate(engineOf(manager)))
{
    VORLIN_D(DockWidgetPanel);
    if (d->m_engine)
        d->m_engine->registerDockPanel(this);
}

// The caption is set after the delegated constructor has registered the panel, so setCaption()
// works on a fully built object and updates a title bar if one exists by then.
DockWidgetPanel::DockWidgetPanel(const QString &caption, DockPanelManager *manager) : DockWidgetPanel(manager)
{
    setCaption(caption);
}

// For subclasses that bring their own private object. Registration happens here too, so a subclass
// must not register a second time.
DockWidgetPanel::DockWidgetPanel(DockWidgetPanelPrivate &d) : DockPanelBase(d)
{
    if (d.m_engine)
        d.m_engine->registerDockPanel(this);
}

// The panel is removed from the manager while the engine still has it registered; unregistering
// comes last. Without a manager it just leaves its parent, and because this is a destructor, the
// virtual call runs this class's setParentPanel() and not a subclass override.
DockWidgetPanel::~DockWidgetPanel()
{
    VORLIN_D(DockWidgetPanel);
    if (DockPanelManager *m = d->manager())
        m->removeDockPanel(this);
    else if (d->m_parent)
        setParentPanel(nullptr);
    if (d->m_engine)
        d->m_engine->unregisterDockPanel(this);
}

void DockWidgetPanel::setParentPanel(DockPanelBase *parent)
{
    DockPanelBase::setParentPanel(parent);
}

QWidget *DockWidgetPanel::widget() const
{
    VORLIN_D(const DockWidgetPanel);
    DockWidgetPanelLayout *layout = d->panelLayout();
    return layout ? layout->widgetForRole(DockWidgetPanelLayout::Content) : nullptr;
}

bool DockWidgetPanel::isValid() const
{
    return widget() != nullptr;
}

// Makes the widget a child of the panel and passes the panel's focus on to it. A previous widget
// is hidden and taken out of the layout but not deleted, so it stays a child until someone removes
// it. Null empties the panel, which then paints its placeholder.
void DockWidgetPanel::setWidget(QWidget *widget)
{
    VORLIN_D(DockWidgetPanel);
    if (auto *frame = qobject_cast<QFrame *>(widget)) {
        // A content frame that draws its own border switches the panel's frame off, which avoids a
        // double border. A QFrame without a border leaves the current style as it was.
        if (frame->frameShape() != QFrame::NoFrame)
            d->m_frameStyle = QFrame::NoFrame | QFrame::Plain;
    } else {
        d->m_frameStyle = QFrame::StyledPanel | QFrame::Plain;
    }
    d->m_content = widget;
    if (widget) {
        widget->setParent(this);
        // setParent() hides a widget when it changes its parent, so it has to be shown again.
        widget->show();
        setFocusProxy(widget);
    } else {
        setFocusProxy(nullptr);
    }
    if (DockWidgetPanelLayout *layout = d->panelLayout())
        layout->setWidgetForRole(DockWidgetPanelLayout::Content, widget);
    update();
}

QString DockWidgetPanel::caption() const
{
    return vln_d_func()->m_caption;
}

void DockWidgetPanel::setCaption(const QString &caption)
{
    VORLIN_D(DockWidgetPanel);
    if (d->m_caption == caption)
        return;
    d->m_caption = caption;
    if (auto *bar = qobject_cast<DockTitleBar *>(titleBar()))
        bar->setCaption(caption);
    // The parent layout panel is told as well, since it may present the caption outside this
    // panel.
    if (auto *parent = qobject_cast<DockLayoutPanel *>(d->m_parent))
        parent->updatePanelProperties(this);
}

QIcon DockWidgetPanel::icon() const
{
    return vln_d_func()->m_icon;
}

void DockWidgetPanel::setIcon(const QIcon &icon)
{
    VORLIN_D(DockWidgetPanel);
    d->m_icon = icon;
    if (auto *bar = qobject_cast<DockTitleBar *>(titleBar()))
        bar->setIcon(icon);
    if (auto *parent = qobject_cast<DockLayoutPanel *>(d->m_parent))
        parent->updatePanelProperties(this);
}

QWidget *DockWidgetPanel::titleBar() const
{
    VORLIN_D(const DockWidgetPanel);
    return d->m_wrapper ? d->m_wrapper->widget() : nullptr;
}

// The old bar is hidden but not deleted, so a caller that no longer needs it must delete it, as
// setFeatures() does. Null leaves an empty wrapper with a zero size hint, and the content then
// gets the full height.
void DockWidgetPanel::setTitleBar(QWidget *titleBar)
{
    VORLIN_D(DockWidgetPanel);
    if (!d->m_wrapper)
        return;
    d->m_wrapper->setWidget(titleBar);
    if (QLayout *l = layout())
        l->invalidate();
}

QMenu *DockWidgetPanel::menuButton() const
{
    return vln_d_func()->m_menu;
}

// The panel becomes the owner of the new menu and gets rid of the old one. Null is ignored, so a
// menu can be replaced but not taken away.
void DockWidgetPanel::setMenuButton(QMenu *menu)
{
    VORLIN_D(DockWidgetPanel);
    if (!menu || menu == d->m_menu)
        return;
    if (d->m_menu) {
        d->m_menu->hide();
        // Deferred deletion lets a menu that is still delivering one of its own signals finish
        // first.
        d->m_menu->deleteLater();
    }
    d->m_menu = menu;
    // Passing the window flags keeps the menu a popup; setParent() with the parent alone would
    // turn it into an embedded child widget.
    menu->setParent(this, menu->windowFlags());
    if (d->m_menuAction)
        d->m_menuAction->setMenu(menu);
}

// The manager's features are merged in with OR, so clearing a flag on the panel has no effect here
// while the manager sets it. With 0x1 from the manager and 0x2 on the panel the result is 0x3. A
// panel without a manager reports none, even if it has its own.
DockWidgetPanel::DockPanelFeatures DockWidgetPanel::features() const
{
    VORLIN_D(const DockWidgetPanel);
    DockPanelManager *m = d->manager();
    if (!m)
        return NoDockPanelFeatures;
    return m->options()->features() | d->m_features;
}

// Works on the panel's own flags, not on the merged set from features(), and the signal carries
// those own flags too. Bits outside the mask are dropped before the comparison, so a call that
// differs only in them changes nothing.
void DockWidgetPanel::setFeatures(DockPanelFeatures features)
{
    VORLIN_D(DockWidgetPanel);
    features &= DockPanelFeatures(DockPanelFeatureMask);
    if (features == d->m_features)
        return;
    d->m_features = features;
    if (d->m_engine)
        d->m_engine->markGeometryDirty(); // a title bar may come or go
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(d->m_parent);
    if ((features & DockPanelNoCaption) && titleBar()) {
        // The group lets go of the bar while it still exists. The pointer is then kept in a local
        // variable, because titleBar() returns null once the wrapper is emptied.
        if (group)
            static_cast<DockTabbedLayoutPanelPrivate *>(DockPanelBasePrivate::get(group))->disconnectTitleBar(this);
        QWidget *bar = titleBar();
        setTitleBar(nullptr);
        delete bar;
    } else if (!(features & DockPanelNoCaption) && !titleBar()) {
        // A fresh bar knows nothing of the panel, so icon, caption and active state are copied
        // into it, and the group is connected again.
        DockTitleBar *bar = d->createTitleBar();
        bar->setIcon(d->m_icon);
        if (group)
            static_cast<DockTabbedLayoutPanelPrivate *>(DockPanelBasePrivate::get(group))->connectTitleBar(this);
        bar->setCaption(d->m_caption);
        DockPanelManager *m = d->manager();
        bar->setTitleActive(m && m->activeDockPanel() == this);
    }
    if (auto *bar = qobject_cast<DockTitleBar *>(titleBar()))
        bar->updateButtonsFromFeatures(features);
    emit featuresChanged(features);
    update();
}

DockPanelAreas DockWidgetPanel::allowedAreas() const
{
    return vln_d_func()->panelAllowedAreas();
}

// All requested areas must be allowed, not just one. With 0x3 allowed, 0x5 fails because 0x3 & 0x5
// is 0x1; an empty request passes.
bool DockWidgetPanel::isAreaAllowed(DockPanelAreas areas) const
{
    return (allowedAreas() & areas) == areas;
}

void DockWidgetPanel::setAllowedAreas(DockPanelAreas areas)
{
    VORLIN_D(DockWidgetPanel);
    // Keeps the low eight bits, and does so before the comparison, so extra high bits cannot
    // trigger the signal.
    areas = DockPanelAreas(int(areas) & 0xff);
    if (areas == d->m_allowedAreas)
        return;
    d->m_allowedAreas = areas;
    emit allowedAreasChanged(areas);
}

void DockWidgetPanel::showPanel()
{
    if (DockPanelManager *m = dockManager())
        m->showDockPanel(this, true);
}

void DockWidgetPanel::activate()
{
    showPanel();
}

void DockWidgetPanel::deactivate()
{
    clearFocus();
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(dockManager()))
        md->setPanelActive(this, false);
}

void DockWidgetPanel::closePanel()
{
    if (DockPanelManager *m = dockManager())
        m->closeDockPanel(this);
}

void DockWidgetPanel::setFloat(bool value)
{
    if (DockPanelManager *m = dockManager())
        m->setDockPanelFloat(this, value);
}

void DockWidgetPanel::setAutoHide(bool value)
{
    if (DockPanelManager *m = dockManager())
        m->setDockPanelAutoHide(this, value);
}

bool DockWidgetPanel::isClosed() const
{
    return parentPanel() == nullptr;
}

bool DockWidgetPanel::isAutoHide() const
{
    return vln_d_func()->isAutoHidden();
}

// An auto-hidden panel does not count as floating, even when its top window is a DockWindow.
bool DockWidgetPanel::isFloat() const
{
    return parentPanel() && !isAutoHide() && qobject_cast<DockWindow *>(topDockWindow()) != nullptr;
}

// Active here means being the current tab of its group, so several groups can each have such a
// panel. It says nothing about keyboard focus or about the manager's activeDockPanel().
bool DockWidgetPanel::isActive() const
{
    auto *group = qobject_cast<DockTabbedLayoutPanel *>(parentPanel());
    return group && group->currentPanel() == this;
}

QAction *DockWidgetPanel::visibleAction() const
{
    return vln_d_func()->m_visibleAction;
}

void DockWidgetPanel::initStyleOption(QStyleOptionFrame *option) const
{
    VORLIN_D(const DockWidgetPanel);
    if (!option)
        return;
    option->initFrom(this);
    const int shape = d->m_frameStyle & QFrame::Shape_Mask;
    const int shadow = d->m_frameStyle & QFrame::Shadow_Mask;
    option->frameShape = QFrame::Shape(shape);
    // Pulls the frame in by one pixel on each side.
    option->rect = contentsRect().adjusted(1, 1, -1, -1);
    option->lineWidth = 1;
    switch (shape) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::HLine:
    case QFrame::VLine:
    case QFrame::StyledPanel:
        option->midLineWidth = 0;
        break;
    default:
        break;
    }
    if (shadow == QFrame::Sunken)
        option->state |= QStyle::State_Sunken;
    else if (shadow == QFrame::Raised)
        option->state |= QStyle::State_Raised;
}

bool DockWidgetPanel::event(QEvent *event)
{
    VORLIN_D(DockWidgetPanel);
    // Closing and reopening show up as Hide and Show events, which makes this the place to bring
    // the check mark back in line with the parent.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        d->checkActions();
    return DockPanelBase::event(event);
}

void DockWidgetPanel::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(DockWidgetPanel);
    // A pending press means the drag distance was never reached, so the prepared drag is ended
    // here. After execDrag() has started, the point is already reset and this block is skipped.
    if (d->m_pressPoint != QPoint(-100, -100)) {
        d->m_pressPoint = QPoint(-100, -100);
        if (QWidget::mouseGrabber() == this)
            releaseMouse();
        DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(dockManager());
        if (md && md->m_dragDrop && md->m_dragDrop->isDragging())
            md->m_dragDrop->endDrag();
    }
    DockPanelBase::mouseReleaseEvent(event);
}

void DockWidgetPanel::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(DockWidgetPanel);
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(dockManager());
    DockWidgetDragDrop *drag = md ? md->m_dragDrop : nullptr;
    if (d->m_pressPoint != QPoint(-100, -100) && drag && drag->isDragging()) {
        const QPoint delta = event->position().toPoint() - d->m_pressPoint;
        // The distance is the sum of both axes and has to exceed the limit: with a limit of 10, a
        // move of (6, 4) still waits and (6, 5) starts the drag.
        if (delta.manhattanLength() > QApplication::startDragDistance()) {
            // The point is copied, reset and the grab released before execDrag(), so a later
            // release event finds nothing pending and the panel no longer holds the mouse during
            // the drag.
            const QPoint press = d->m_pressPoint;
            d->m_pressPoint = QPoint(-100, -100);
            if (QWidget::mouseGrabber() == this)
                releaseMouse();
            drag->execDrag(press);
            return;
        }
    }
    DockPanelBase::mouseMoveEvent(event);
}

void DockWidgetPanel::paintEvent(QPaintEvent *)
{
    // With content in place there is nothing to draw; the rest paints the frame, logo and hint of
    // an empty panel.
    if (widget())
        return;
    QPainter p(this);
    p.setPen(placeholderColor(palette()));
    p.setFont(QFont(QStringLiteral("Arial")));
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawControl(QStyle::CE_ShapedFrame, &opt, &p, this);

    const QPixmap logo(QStringLiteral(":/res/vorlinlogo32x32.png"));
    QString text = QCoreApplication::translate("Vorlin::DockWidgetPanel", "The panel is not configured.");
    const QFontMetrics fm = p.fontMetrics();
    const int tw = fm.boundingRect(text).width();
    // The 15 pixels kept back match the gap before the text rectangle below. For a width of 200
    // and a 32-pixel logo, room is 153 and the text runs from x = 47 to 199, which is exactly 153
    // pixels.
    const int room = width() - 1 - logo.width() - 14;
    int blockWidth;
    if (room < tw + 5) {
        text = fm.elidedText(text, Qt::ElideRight, qMax(0, room));
        blockWidth = width();
    } else {
        // The text rectangle gets tw + 5 pixels here: with a 32-pixel logo and 120 pixels of text
        // the block is 172 wide and 47 of it lie before the text. The test above ensures that this
        // block fits into the panel.
        blockWidth = logo.width() + tw + 20;
    }
    const int blockHeight = qMax(logo.height(), fm.height());
    const QRect block = QStyle::alignedRect(
            layoutDirection(), Qt::AlignHCenter | Qt::AlignVCenter, QSize(blockWidth, blockHeight), rect());
    if (!logo.isNull())
        p.drawPixmap(QRect(block.left() + 5, block.top(), logo.width(), block.height()), logo);
    const QRect textRect(QPoint(block.left() + logo.width() + 15, block.top()), block.bottomRight());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
}

void DockWidgetPanel::resizeEvent(QResizeEvent *event)
{
    // Goes straight to QWidget, so any resize handling in DockPanelBase is bypassed.
    QWidget::resizeEvent(event);
}

// -- DockWidgetPanelLayout ------------------------------------------------------------------------------------

DockWidgetPanelLayout::DockWidgetPanelLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

DockWidgetPanelLayout::~DockWidgetPanelLayout()
{
    // Deletes the layout items; the widgets they refer to belong to their parent widgets and are
    // not touched.
    for (QLayoutItem *&item : m_items) {
        delete item;
        item = nullptr;
    }
}

// The layout has named slots and no list, so the item is not stored and its ownership stays with
// the caller.
void DockWidgetPanelLayout::addItem(QLayoutItem *)
{
    qWarning("DockWidgetPanelLayout::addItem(): please use DockWidgetPanelLayout::setWidget()");
}

// The index counts filled slots, not roles. With a title bar and no content, index 0 is the title
// bar. Qt walks a layout until it gets null, so a gap must not show up as null too early.
QLayoutItem *DockWidgetPanelLayout::itemAt(int index) const
{
    int n = 0;
    for (QLayoutItem *item : m_items) {
        if (item && n++ == index)
            return item;
    }
    return nullptr;
}

// Uses the same numbering as itemAt(). The caller owns the returned item, and the items after it
// move down by one, so a loop that takes items must not advance its index.
QLayoutItem *DockWidgetPanelLayout::takeAt(int index)
{
    int n = 0;
    for (QLayoutItem *&item : m_items) {
        if (item && n++ == index) {
            QLayoutItem *taken = item;
            item = nullptr;
            invalidate();
            return taken;
        }
    }
    return nullptr;
}

int DockWidgetPanelLayout::count() const
{
    int n = 0;
    for (QLayoutItem *item : m_items) {
        if (item)
            ++n;
    }
    return n;
}

QWidget *DockWidgetPanelLayout::widgetForRole(Role role) const
{
    QLayoutItem *item = m_items[role];
    return item ? item->widget() : nullptr;
}

void DockWidgetPanelLayout::setWidgetForRole(Role role, QWidget *widget)
{
    if (QLayoutItem *old = m_items[role]) {
        if (QWidget *w = old->widget()) {
            if (w != widget) {
                w->hide();
                // removeWidget() finds the item through itemAt(), takes it with takeAt() and
                // deletes it, which clears the slot. The next check therefore deletes the item
                // only if it is still there, for instance when the same widget is set again;
                // without that check it would be deleted twice.
                removeWidget(w);
            }
        }
        if (m_items[role] == old) {
            m_items[role] = nullptr;
            delete old;
        }
    }
    if (widget) {
        addChildWidget(widget);
        m_items[role] = new QWidgetItemV2(widget);
        widget->show();
    }
    invalidate();
}

// Adds the title bar height and the style's frame width to a content size. Content of 100 x 50
// with a 20-pixel title and a frame of 1 gives 102 x 72, or more width if the title needs it. A
// negative side means "no preference" and stays -1. The sums are capped at Qt's largest widget
// size.
QSize DockWidgetPanelLayout::sizeFromContent(const QSize &content, bool) const
{
    QWidget *panel = parentWidget();
    auto *wrapper = qobject_cast<TitleBarWrapper *>(widgetForRole(TitleBar));
    const QSize T = wrapper ? wrapper->sizeHint() : QSize(0, 0);
    const int fw = panel ? panel->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, panel) : 0;
    const int minTitleWidth = wrapper ? wrapper->minimumSizeHint().width() : 0;
    int w = qMax(content.width(), minTitleWidth) + 2 * fw;
    int h = content.height() + 2 * fw + T.height();
    w = content.width() < 0 ? -1 : qMin(w, QWIDGETSIZE_MAX);
    h = content.height() < 0 ? -1 : qMin(h, QWIDGETSIZE_MAX);
    if (panel) {
        // The panel's own margins: contentsMargins() would add the window's safe area, found by walking up
        // through every split above the panel, once per panel on each layout pass of a deep tree.
        const QWidgetPrivate *pd = QWidgetPrivate::get(panel);
        const QMargins m(pd->leftmargin, pd->topmargin, pd->rightmargin, pd->bottommargin);
        const QSize pmin = panel->minimumSize() - QSize(m.left() + m.right(), m.top() + m.bottom());
        const QSize pmax = panel->maximumSize();
        auto fit = [](int v, int mn, int mx) {
            // A minimum of 0 means none was set; turning it into -1 lets a "no preference" hint of
            // -1 pass through instead of becoming 0.
            if (mn == 0)
                mn = -1;
            // If the limits contradict each other, the minimum wins because it is applied last.
            return qMax(qMin(mx, v), mn);
        };
        w = fit(w, pmin.width(), pmax.width());
        h = fit(h, pmin.height(), pmax.height());
    }
    return QSize(w, h);
}

QSize DockWidgetPanelLayout::sizeHint() const
{
    QLayoutItem *content = m_items[Content];
    return sizeFromContent(content ? content->sizeHint() : QSize(-1, -1), false);
}

// Without content the size starts at 0 and not at -1, so an empty panel still reserves room for
// its title bar and frame.
QSize DockWidgetPanelLayout::minimumSize() const
{
    QLayoutItem *content = m_items[Content];
    return sizeFromContent(content ? content->minimumSize() : QSize(0, 0), false);
}

QSize DockWidgetPanelLayout::maximumSize() const
{
    QLayoutItem *content = m_items[Content];
    // An empty panel may grow as far as its own maximum. Adding up from a zero content size would
    // pin it to the height of the title bar.
    if (!content)
        return parentWidget() ? parentWidget()->maximumSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return sizeFromContent(content->maximumSize(), false);
}

// The title bar takes its hinted height and the content gets the rest: 300 x 200 with a 20-pixel
// title leaves the content 300 x 180, starting at y = 20. Without a title bar th is 0 and the
// content fills everything.
void DockWidgetPanelLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (!qobject_cast<DockWidgetPanel *>(parentWidget()))
        return;
    QLayoutItem *title = m_items[TitleBar];
    const int th = title && title->widget() ? title->widget()->sizeHint().height() : 0;
    if (title)
        title->setGeometry(QRect(0, 0, rect.width(), th));
    if (QLayoutItem *content = m_items[Content])
        content->setGeometry(rect.adjusted(0, th, 0, 0));
}

// -- TitleBarWrapper ------------------------------------------------------------------------------------------

TitleBarWrapper::TitleBarWrapper(DockPanelManager *manager, QWidget *parent) : QWidget(parent), m_manager(manager)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TitleBarWrapper::~TitleBarWrapper() = default;

QWidget *TitleBarWrapper::widget() const
{
    return m_widget;
}

// The outgoing widget is hidden and no longer watched, but it remains a child of the wrapper and
// is not deleted. The new one fills the wrapper completely, so positions in the bar and in the
// wrapper are the same, which startTitleDrag() relies on.
void TitleBarWrapper::setWidget(QWidget *widget)
{
    if (m_widget == widget)
        return;
    if (m_widget) {
        m_widget->hide();
        m_widget->removeEventFilter(this);
    }
    m_widget = widget;
    if (widget) {
        widget->setParent(this);
        widget->installEventFilter(this);
        widget->setGeometry(rect());
        widget->show();
    }
    // Tells the surrounding layout that the hint changed, so the content moves up or down to
    // match.
    updateGeometry();
}

// A hidden or empty wrapper asks for no space at all, and the panel's layout then gives the whole
// height to the content.
QSize TitleBarWrapper::minimumSizeHint() const
{
    if (!m_widget || isHidden())
        return QSize(0, 0);
    return m_widget->minimumSizeHint();
}

QSize TitleBarWrapper::sizeHint() const
{
    return minimumSizeHint();
}

void TitleBarWrapper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_widget)
        m_widget->setGeometry(rect());
}

// Serves two owners: a floating window, where presses drag the window, and a panel, where they go
// to startTitleDrag(). Events from other objects, or while the wrapper is hidden, get the default
// handling.
bool TitleBarWrapper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || isHidden())
        return QWidget::eventFilter(watched, event);
    auto *panel = qobject_cast<DockWidgetPanel *>(parentWidget());
    if (auto *window = qobject_cast<DockWindow *>(parentWidget())) {
        // The floating window's own title moves the whole window; a double click there does nothing.
        auto *me = static_cast<QMouseEvent *>(event);
        DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(window->dockManager());
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton && md && md->m_dragDrop
                && window->layoutPanel()) {
            md->m_dragDrop->beginDrag(window->layoutPanel());
            md->m_dragDrop->execDrag(me->position().toPoint());
            return true;
        }
        return event->type() == QEvent::MouseButtonDblClick;
    }
    if (!panel)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            DockWidgetPanelPrivate::get(panel)->startTitleDrag(me->position().toPoint());
            // The press is passed on so that the bar can still react to it; later moves reach the
            // panel through its mouse grab.
            return false;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *group = qobject_cast<DockTabbedLayoutPanel *>(panel->parentPanel());
        if (me->button() == Qt::LeftButton && group && group->currentPanel()) {
            DockWidgetPanelPrivate::get(panel)->dockBackGroup();
            // Swallowed here, because dockBackGroup() has already dealt with the double click and
            // the bar should not act on it as well.
            return true;
        }
    }
    return false;
}

VORLIN_END_NAMESPACE
