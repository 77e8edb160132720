/*
 * Builds a fixed toolbar whose last action is a customize button, and keeps a customization object
 * informed of the other actions. init() creates both helpers and adds the button; from then on
 * actionEvent() reports each added or removed action and moves the button back to the end.
 * Visibility requests are forwarded to the customization object, and painting goes to the style.
 * The private object's pointers to the two helpers may be null, so the methods check them before
 * use.
 */
#include "RibbonQuickAccessBar.h"
#include "RibbonQuickAccessBar_p.h"

#include "customize/ActionGroupCustomization.h"
#include "ribbonbar/RibbonBar.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

const char *const VlnRibbonCustomizeQuickAccessToolBarString = QT_TRANSLATE_NOOP("Vorlin::RibbonBar", "Customize Quick Access Toolbar");
// QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens in init(), through
// RibbonBar::tr_compatible.
const char *const VlnRibbonCustomizeQuickAccessToolBarDotString = QT_TRANSLATE_NOOP("Vorlin::RibbonBar", "Customize Quick Access Toolbar...");

namespace {
// Asked of the style of the first bar ever built; later style changes update each bar on their own.
int &firstIconExtent()
{
    // -1 means not asked yet: if the first bar's style answers 16, later bars start with 16
    // without asking again.
    static int extent = -1;
    return extent;
}
} // namespace

// -- RibbonQuickAccessCustomizeButton --------------------------------------------------------------------

RibbonQuickAccessCustomizeButton::RibbonQuickAccessCustomizeButton(QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("VlnRibbonQuickAccessButton"));
}

QSize RibbonQuickAccessCustomizeButton::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    // Integer division rounds down: a width of 23 becomes 11. The height stays.
    size.setWidth(size.width() / 2);
    return size;
}

void RibbonQuickAccessCustomizeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawPrimitive(static_cast<QStyle::PrimitiveElement>(CommonStyle::PE_ToolCustomizeButton), &option,
                           &painter, this);
}

// -- RibbonQuickButtonAction -----------------------------------------------------------------------------

RibbonQuickButtonAction::RibbonQuickButtonAction(ActionGroupCustomization *customization)
    : QWidgetAction(nullptr), m_customization(customization)
{
}

QWidget *RibbonQuickButtonAction::createWidget(QWidget *parent)
{
    RibbonQuickAccessCustomizeButton *button = new RibbonQuickAccessCustomizeButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    // The tool button doesn't take ownership of the menu. Without a customization object it gets
    // none, and a click then opens nothing.
    button->setMenu(m_customization ? m_customization->customizeMenu() : nullptr);
    button->setToolTip(toolTip());
    return button;
}

// -- RibbonQuickAccessBar --------------------------------------------------------------------------------

void RibbonQuickAccessBarPrivate::init()
{
    VORLIN_Q(RibbonQuickAccessBar);
    q->setAutoFillBackground(false);
    q->setAttribute(Qt::WA_NoSystemBackground);
    q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (firstIconExtent() < 0)
        firstIconExtent() = q->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q);
    q->setIconSize(QSize(firstIconExtent(), firstIconExtent()));
    q->setMovable(false);
    q->setFloatable(false);

    m_customization = new ActionGroupCustomization(q);
    QObject::connect(m_customization, &ActionGroupCustomization::showCustomizeMenu, q,
                     &RibbonQuickAccessBar::showCustomizeMenu);

    m_customizeAction = new RibbonQuickButtonAction(m_customization);
    m_customizeAction->setProperty("__vln_Action_Invisible", true);
    // Has to come before addAction(): the toolbar then asks createWidget() for the button, which
    // copies the tool tip once. m_customizeAction is also set by then, so actionEvent() recognises
    // the button's own action and doesn't report it.
    m_customizeAction->setToolTip(RibbonBar::tr_compatible(VlnRibbonCustomizeQuickAccessToolBarDotString));
    q->addAction(m_customizeAction);
}

RibbonQuickAccessBar::RibbonQuickAccessBar(QWidget *parent)
    : QToolBar(parent), vln_d_ptr(new RibbonQuickAccessBarPrivate(this))
{
    vln_d_func()->init();
}

RibbonQuickAccessBar::~RibbonQuickAccessBar()
{
    VORLIN_D(RibbonQuickAccessBar);
    // Taken out first, so the action events of the teardown find nothing to forward to.
    QAction *action = d->m_customizeAction.data();
    ActionGroupCustomization *customization = d->m_customization;
    d->m_customizeAction = nullptr;
    d->m_customization = nullptr;
    // A dying action removes itself from the bar, which sends ActionRemoved to actionEvent() while
    // this class's override is still in force. If the application has already deleted the action,
    // the pointer is null and delete does nothing.
    delete action;
    delete customization;
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

QAction *RibbonQuickAccessBar::actionCustomizeButton() const
{
    return vln_d_func()->m_customizeAction;
}

void RibbonQuickAccessBar::setActionVisible(QAction *action, bool visible)
{
    if (ActionGroupCustomization *customization = vln_d_func()->m_customization)
        customization->setActionVisible(action, visible);
}

bool RibbonQuickAccessBar::isActionVisible(QAction *action) const
{
    const ActionGroupCustomization *customization = vln_d_func()->m_customization;
    return customization && customization->isActionVisible(action);
}

// Answers 0 or 1, not a total. The customize button is in the list too: alone it gives 0, with one
// other action 1, with five others still 1. Hidden actions count as well.
int RibbonQuickAccessBar::visibleCount() const
{
    return actions().size() > 1 ? 1 : 0;
}

QSize RibbonQuickAccessBar::sizeHint() const
{
    return QWidget::sizeHint();
}

void RibbonQuickAccessBar::paintContent(QPainter *painter)
{
    RibbonQuickAccessBarStyleOption option;
    initStyleOption(&option);
    style()->drawControl(static_cast<QStyle::ControlElement>(QStyle::CE_CustomBase + 5), &option, painter, this);
}

void RibbonQuickAccessBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintContent(&painter);
}

void RibbonQuickAccessBar::resizeEvent(QResizeEvent *)
{
}

bool RibbonQuickAccessBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (parentWidget())
            adjustSize();
        break;
    // init() set an explicit icon size, which a toolbar keeps across style changes, so the new
    // style's size has to be fetched here.
    case QEvent::StyleChange: {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        setIconSize(QSize(extent, extent));
        break;
    }
    default:
        break;
    }
    return QToolBar::event(event);
}

void RibbonQuickAccessBar::actionEvent(QActionEvent *event)
{
    // The toolbar handles the event first, so its layout already knows the action when the button
    // is moved below.
    QToolBar::actionEvent(event);
    VORLIN_D(RibbonQuickAccessBar);
    QAction *action = event->action();
    if (!d || d->m_movingCustomizeAction || action == d->m_customizeAction.data())
        return;
    if (event->type() == QEvent::ActionAdded) {
        if (d->m_customization)
            d->m_customization->actionAdded(action);
        // Keep the customize button last; the application may have deleted it.
        if (!d->m_customizeAction)
            return;
        // Adding B to A, button first gives A, button, B; removing and adding the button again
        // gives A, B, button. Both calls re-enter actionEvent(), where the flag makes the nested
        // events return before anything is reported or moved again.
        d->m_movingCustomizeAction = true;
        removeAction(d->m_customizeAction);
        addAction(d->m_customizeAction);
        d->m_movingCustomizeAction = false;
    } else if (event->type() == QEvent::ActionRemoved) {
        if (d->m_customization)
            d->m_customization->actionRemoved(action);
    }
}

VORLIN_END_NAMESPACE
