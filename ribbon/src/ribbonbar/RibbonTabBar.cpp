/*
 * Implements the tab row: the tabs, the buttons at its right side, and the runs of neighbouring
 * tabs that share a contextual title. createTab links a tab and its page both ways, and the tab's
 * destructor undoes the page's side. buildContextualTabs walks the visible tabs and hands out new
 * run objects, whose colour, title and extent are read from the first and last tab when drawing.
 * Clicks on a tab also drive the backstage and, while the bar is minimized, the page popup.
 */
#include "ribbonbar/RibbonTabBar_p.h"

#include <cmath>

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/WindowTitleBar.h>

#include "controls/RibbonButton.h"
#include "group/RibbonGroupPopup_p.h"
#include "page/RibbonPage_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

VORLIN_BEGIN_NAMESPACE

// -- ContextualTab -----------------------------------------------------------------------------------------

ContextualTab::ContextualTab(RibbonBar *bar, RibbonTab *tab)
    : ribbonBar(bar), firstTab(tab), lastTab(tab)
{
}

// Tabs may already point to a newer run built before this one is deleted, so only those still
// pointing here are reset. Members destroyed in the meantime have become null and are skipped.
ContextualTab::~ContextualTab()
{
    for (const QPointer<RibbonTab> &tab : std::as_const(members)) {
        if (tab && tab->contextualTab() == this)
            tab->setContextualTab(nullptr);
    }
}

// Title, group name and colours of a run all come from its first page; they are empty or invalid
// once that tab or its page is gone.
RibbonPage *ContextualTab::firstPage() const
{
    return firstTab ? qobject_cast<RibbonPage *>(firstTab->object()) : nullptr;
}

QString ContextualTab::title() const
{
    RibbonPage *page = firstPage();
    return page ? page->contextTitle() : QString();
}

QString ContextualTab::groupName() const
{
    RibbonPage *page = firstPage();
    return page ? page->contextGroupName() : QString();
}

QColor ContextualTab::color() const
{
    RibbonPage *page = firstPage();
    return page ? page->contextColor() : QColor();
}

QColor ContextualTab::textColor() const
{
    RibbonPage *page = firstPage();
    return page ? page->contextTextColor() : QColor();
}

// Returns the run's horizontal extent in title-area coordinates, with the full height of that
// widget. Without a widget the positions stay relative to the bar and the height is 0.
QRect ContextualTab::rect(const QWidget *titleAreaWidget) const
{
    if (!firstTab || !lastTab || !ribbonBar)
        return QRect();
    int offset = 0;
    if (titleAreaWidget) {
        // The title bar hosts the title area from a hidden window of its own, so the title bar is the
        // one of the bar's window, not of the title area's.
        if (WindowTitleBar *titleBar = WindowTitleBar::find(ribbonBar->window()))
            offset = titleAreaWidget->geometry().left() - titleBar->borderThickness();
    }
    // With the first tab at 100 in the bar, the title area starting at 30 and a border of 8, the
    // offset is 22 and the run starts at 78.
    const int left = firstTab->mapTo(ribbonBar, QPoint(0, 0)).x() - offset;
    const int right = lastTab->mapTo(ribbonBar, QPoint(lastTab->width() - 1, 0)).x() - offset;
    const int height = titleAreaWidget ? titleAreaWidget->height() : 0;
    return QRect(QPoint(left, 0), QPoint(right, height - 1));
}

void ContextualTab::initStyleOption(RibbonContextualTabOption *option, const QWidget *titleAreaWidget) const
{
    if (firstTab)
        option->initFrom(firstTab);
    // Set after initFrom, which fills in the tab's own rectangle and font and would otherwise
    // overwrite these.
    option->rect = rect(titleAreaWidget);
    option->text = title();
    if (titleAreaWidget)
        option->font = titleAreaWidget->font();
    option->color = color();
    option->textColor = textColor();
    // Without a text colour of the page's own, black or white, whichever reads better on the
    // group's colour (the derived grey reads poorly on the lighter context colours).
    if (!option->textColor.isValid() && option->color.isValid()) {
        // Compares the contrast ratios with black and with white. A luminance of 0.5 gives 11
        // against about 1.9 and so black text; 0.05 gives 2 against 10.5 and so white.
        const double l = vln_relativeLuminance(option->color);
        option->textColor = (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
    }
}

// -- RibbonTabBar ------------------------------------------------------------------------------------------

RibbonTabBar::RibbonTabBar(RibbonBar *bar)
    : AbstractTabBar(bar->vln_d_func()->m_barView), m_bar(bar)
{
    setScrollable(true);
    setElideMode(Qt::ElideRight);
}

// Null when the index yields no tab or the tab is of another class, so the result needs a test.
RibbonTab *RibbonTabBar::ribbonTab(int index) const
{
    return qobject_cast<RibbonTab *>(const_cast<AbstractTab *>(tabAt(index)));
}

// Tabs carry no icon, so that argument is dropped. The object is set on the tab before the page
// learns of the tab, so that both directions of the link are in place once this returns.
AbstractTab *RibbonTabBar::createTab(const QIcon &, const QString &text, QObject *object)
{
    RibbonTab *tab = new RibbonTab(this, text);
    tab->setObject(object);
    if (RibbonPage *page = qobject_cast<RibbonPage *>(object))
        page->vln_d_func()->setTab(tab);
    return tab;
}

int RibbonTabBar::overlapping() const
{
    return style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonTabBarBaseOverlap), nullptr, this);
}

// Draws nothing in place of the inherited base line; the row's background comes from paintEvent as
// one style element.
void RibbonTabBar::paintTabBarBase(QPainter *, QStyleOptionTabBarBase *)
{
}

void RibbonTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonTabBar), &option, &painter, this);
}

bool RibbonTabBar::event(QEvent *event)
{
    // Returning true skips the tab bar's own wheel handling, while the ignored state lets Qt offer
    // the event to the parent widget.
    if (event->type() == QEvent::Wheel && m_bar->isMinimized()) {
        event->ignore();
        return true;
    }
    // Delivered to the bar at once, before the tab row handles the change itself.
    if (event->type() == QEvent::PaletteChange)
        QCoreApplication::sendEvent(m_bar, event);
    return AbstractTabBar::event(event);
}

void RibbonTabBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->ignore();
    // Calls QWidget's handler directly and so bypasses AbstractTabBar's. Qt's default treats the
    // second click of a double click as another press.
    QWidget::mouseDoubleClickEvent(event);
}

QSize RibbonTabBar::sizeHint() const
{
    return AbstractTabBar::sizeHint();
}

QAction *RibbonTabBar::addAction(QAction *action, Qt::ToolButtonStyle style)
{
    QWidget::addAction(action);
    RibbonButton *button = new RibbonButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The tab row is one line high, so text under the icon is turned into text beside it.
    button->setToolButtonStyle(style == Qt::ToolButtonTextUnderIcon ? Qt::ToolButtonTextBesideIcon : style);
    button->setDefaultAction(action);
    // A tool button shows the action's icon text, which Qt by default derives from the text
    // without mnemonic and trailing dots. Fixing it here keeps the text as given, but a later
    // setText on the action no longer changes the label.
    action->setIconText(action->text());
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    button->show();
    addWidgetToRightSide(button);
    return action;
}

QAction *RibbonTabBar::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu)
{
    // Owned by the tab row and deleted with it, as is the menu created in addMenu.
    QAction *action = new QAction(icon, text, this);
    if (menu)
        action->setMenu(menu);
    return addAction(action, style);
}

QMenu *RibbonTabBar::addMenu(const QString &title)
{
    QMenu *menu = new QMenu(title, this);
    RibbonButton *button = new RibbonButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setDefaultAction(menu->menuAction());
    button->show();
    addWidgetToRightSide(button);
    return menu;
}

// Groups the visible tabs into runs; the caller owns the returned objects. Visible tabs P (no
// context title), Q and R (group name g) and S (group name h) give two runs, Q to R and S alone.
// Although const, it changes the tabs by pointing each visible one to its run or to null.
QList<ContextualTab *> RibbonTabBar::buildContextualTabs() const
{
    QList<ContextualTab *> result;
    ContextualTab *current = nullptr;
    for (int i = 0; i < count(); ++i) {
        RibbonTab *tab = ribbonTab(i);
        // A hidden tab is passed over without ending the run, so neighbours on both sides of it
        // can still belong together.
        if (!tab || !isTabVisible(i))
            continue;
        RibbonPage *page = tab->page();
        // A visible page without a context title ends the run, so an equal group name further on
        // starts a new one.
        if (!page || page->contextTitle().isEmpty()) {
            tab->setContextualTab(nullptr);
            current = nullptr;
            continue;
        }
        // An empty group name never joins, so each such page forms a run of its own.
        if (current && !current->groupName().isEmpty() && current->groupName() == page->contextGroupName()) {
            current->lastTab = tab;
        } else {
            current = new ContextualTab(m_bar, tab);
            result.append(current);
        }
        current->members.append(tab);
        tab->setContextualTab(current);
    }
    return result;
}

// -- RibbonTab ---------------------------------------------------------------------------------------------

RibbonTabPrivate::RibbonTabPrivate(RibbonTab *tab)
    : QObject(nullptr), vln_q_ptr(tab)
{
}

// The base gets an empty text first, and the real one is set after the private object exists,
// because setText records the change there and updates the size policy.
RibbonTab::RibbonTab(RibbonTabBar *bar, const QString &text)
    : AbstractTab(bar, QIcon(), QString()), vln_d_ptr(new RibbonTabPrivate(this))
{
    vln_d_ptr->action = new QWidgetAction(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    setSizePolicy(policy);
    setText(text);
    setAlignment(Qt::AlignCenter);
}

RibbonTab::~RibbonTab()
{
    // The page may have been given another tab by now, so its pointer is cleared only if it still
    // refers to this one.
    if (RibbonPage *page = this->page()) {
        if (page->vln_d_func() && page->vln_d_func()->m_tab == this)
            page->vln_d_func()->m_tab = nullptr;
    }
    delete vln_d_ptr;
}

void RibbonTab::updateSizePolicy()
{
    QSizePolicy policy = sizePolicy();
    // The size policy reports height-for-width exactly when word wrap is among the text flags, so
    // it must be refreshed after those flags change.
    policy.setHeightForWidth(vln_d_func()->textFlags & Qt::TextWordWrap);
    setSizePolicy(policy);
}

void RibbonTab::setText(const QString &text)
{
    VORLIN_D(RibbonTab);
    if (d)
        d->textChanged = true;
    AbstractTab::setText(text);
    if (d)
        updateSizePolicy();
    update();
}

Qt::Alignment RibbonTab::alignment() const
{
    return Qt::Alignment(vln_d_func()->textFlags & 0x1FF);
}

void RibbonTab::setAlignment(Qt::Alignment alignment)
{
    VORLIN_D(RibbonTab);
    // Replaces the low nine bits, which hold the alignment, and keeps the others, such as word
    // wrap.
    const int flags = (d->textFlags & ~0x1FF) | (int(alignment) & 0x1FF);
    if (flags == d->textFlags)
        return;
    d->textFlags = flags;
    update();
}

ContextualTab *RibbonTab::contextualTab() const
{
    return vln_d_func()->contextualTab;
}

void RibbonTab::setContextualTab(ContextualTab *tab)
{
    vln_d_func()->contextualTab = tab;
}

QWidgetAction *RibbonTab::defaultAction() const
{
    return vln_d_func()->action;
}

RibbonPage *RibbonTab::page() const
{
    return qobject_cast<RibbonPage *>(object());
}

RibbonBar *RibbonTab::ribbonBar() const
{
    RibbonTabBar *bar = qobject_cast<RibbonTabBar *>(tabBar());
    return bar ? bar->ribbonBar() : nullptr;
}

void RibbonTab::initStyleOption(StyleOptionTab *option) const
{
    AbstractTab::initStyleOption(option);
    if (style()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), option, this))
        option->text = option->text.toUpper();
}

// Works on a copy of the incoming option and completes it with contextual run, colour and state
// before two style calls draw the shape and then the label over it.
void RibbonTab::paint(QPainter *painter, const StyleOptionTab *tabOption)
{
    VORLIN_D(RibbonTab);
    RibbonBar *bar = ribbonBar();
    RibbonOptionHeaderStyleOption option(*tabOption);
    if (ContextualTab *contextual = d->contextualTab) {
        option.firstTab = contextual->firstTab == this;
        option.lastTab = contextual->lastTab == this;
        // Only the size of the neighbouring tab is passed on; the rectangle starts at 0, 0 and
        // says nothing about its position in the row.
        if (contextual->firstTab)
            option.firstTabRect = QRect(QPoint(0, 0), contextual->firstTab->size());
        if (contextual->lastTab)
            option.lastTabRect = QRect(QPoint(0, 0), contextual->lastTab->size());
    }
    option.textAlignment = int(alignment());
    if (RibbonPage *page = this->page())
        option.contextColor = page->contextColor();
    // A coloured tab outside any contextual group is a run of its own: styles colour the run from its
    // first tab to its last, and choose the label's colour to read on that colour.
    if (!d->contextualTab && option.contextColor.isValid()) {
        option.firstTab = true;
        option.lastTab = true;
        option.firstTabRect = option.lastTabRect = QRect(QPoint(0, 0), size());
    }
    option.minimized = bar && bar->isMinimized();
    // Compared with the base class's hint, because this class's own hint widens the last tab of a
    // run to fit the title and would mark it as small although its text fits.
    if (option.rect.width() < AbstractTab::sizeHint().width())
        option.state |= QStyle::State_Small;
    else
        option.state &= ~QStyle::State_Small;

    RibbonPage *page = this->page();
    // An open backstage comes first: no tab looks selected then, not even the current one.
    if (bar && bar->isBackstageVisible()) {
        option.state &= ~(QStyle::State_Selected | QStyle::State_Sunken);
    } else if (isCurrent() && page && page->isVisible()) {
        if (!option.minimized) {
            option.state |= QStyle::State_Selected;
        } else {
            // On a minimized bar the current tab is sunken, and it is also selected only while its
            // page popup is open.
            option.state |= QStyle::State_Selected | QStyle::State_Sunken;
            if (!bar->vln_d_func()->isPagePopupVisible())
                option.state &= ~QStyle::State_Selected;
        }
    } else if (!option.minimized) {
        option.state &= ~QStyle::State_Selected;
    } else {
        option.state &= ~(QStyle::State_Selected | QStyle::State_Sunken);
    }
    option.rect.translate(dragOffset(), 0);
    if (tabBar() && tabBar()->isDragInProgress())
        return;
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonTab), &option, painter, this);
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonTabShapeLabel), &option, painter, this);
}

// Widens the last tab of a run so that the group title above fits even when the run is this single
// tab. A title 120 wide with a spacing of 10 needs 120 + 20 + 1 = 141, so a tab hint of 60 becomes
// 141.
QSize RibbonTab::sizeHint() const
{
    QSize size = AbstractTab::sizeHint();
    const ContextualTab *contextual = vln_d_func()->contextualTab;
    if (contextual && contextual->lastTab == this && contextual->ribbonBar) {
        QWidget *title = contextual->ribbonBar->vln_d_func()->m_titleBarWidget;
        // The title is drawn in the title area, so that widget's font decides the width; the tab's
        // own font stands in when there is no title area.
        const QFontMetrics fm(title ? title->font() : font());
        // Measured as drawn: styles that upper-case ribbon items do so with the title too.
        QString text = contextual->title();
        const QStyle *drawing = title ? title->style() : style();
        if (drawing->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), nullptr, title))
            text = text.toUpper();
        const int width = fm.horizontalAdvance(text)
            + 2 * style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, tabBar()) + 1;
        size.setWidth(qMax(size.width(), width));
    }
    return size;
}

void RibbonTab::clicked()
{
    // Read before the base class handles the click, since that may make this tab the current one
    // and the two cases below could no longer be told apart.
    const bool wasCurrent = isCurrent();
    AbstractTab::clicked();
    RibbonBar *bar = ribbonBar();
    if (!bar)
        return;
    RibbonBarPrivate *bd = bar->vln_d_func();
    bd->closeBackstage();
    if (!bar->isMinimized())
        return;
    // While minimized, clicking the current tab with its popup open closes the popup; any other
    // click opens the popup for this tab's page.
    if (wasCurrent && bd->isPagePopupVisible())
        bd->hidePagePopup();
    else
        bd->showPagePopup(page());
}

void RibbonTab::dblClicked()
{
    AbstractTab::dblClicked();
    if (RibbonBar *bar = ribbonBar())
        bar->setMinimized(!bar->isMinimized());
}

void RibbonTab::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Limits the drawing to the part that needs repainting.
    painter.setClipRegion(event->region());
    RibbonOptionHeaderStyleOption option;
    initStyleOption(&option);
    paint(&painter, &option);
}

VORLIN_END_NAMESPACE
