#include "ribbonbar/RibbonTitleBarWidget_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStyleOptionTitleBar>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/WindowTitleBar.h>

#include "progress/RibbonProgressBar.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "page/RibbonPage.h"
#include "search/RibbonSearchBar.h"

VORLIN_BEGIN_NAMESPACE

static QWidget *quickAccessWidget(RibbonBar *bar, QWidget *titleArea)
{
    static const QLatin1String name("vln_Ribbon_Quick_Access_Bar");
    QWidget *widget = titleArea->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    return widget ? widget : bar->findChild<QWidget *>(name);
}

RibbonTitleBarWidget::RibbonTitleBarWidget(RibbonBar *bar)
    : QWidget(bar->vln_d_func()->m_barView), m_bar(bar), m_layout(new QHBoxLayout(this))
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_NoSystemBackground);
    m_layout->setSpacing(1);
    m_layout->setContentsMargins(6, 0, 6, 0);
    m_contextualSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_titleSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_searchSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_searchBar = new RibbonSearchBar(bar);
    m_searchBar->setParent(this);
    m_searchBar->hide();
    m_layout->addItem(m_contextualSpacer);
    m_layout->addItem(m_titleSpacer);
    m_layout->addWidget(m_searchBar);
    m_layout->addItem(m_searchSpacer);

    bar->installEventFilter(this);
    m_watched = watchedObject();
    if (m_watched && m_watched != bar)
        m_watched->installEventFilter(this);
    if (RibbonTabBar *tabBar = bar->vln_d_func()->m_tabBar) {
        m_scrollView = tabBar->scrollView();
        if (m_scrollView)
            m_scrollView->installEventFilter(this);
        tabBar->installEventFilter(this);
    }
}

RibbonTitleBarWidget::~RibbonTitleBarWidget()
{
    m_bar->removeEventFilter(this);
    if (m_watched)
        m_watched->removeEventFilter(this);
    if (m_scrollView)
        m_scrollView->removeEventFilter(this);
    clearContextualTabs();
}

QObject *RibbonTitleBarWidget::watchedObject() const
{
    QWidget *parent = m_bar->parentWidget();
    return parent && parent->isWindow() ? static_cast<QObject *>(parent) : static_cast<QObject *>(m_bar);
}

RibbonBar *RibbonTitleBarWidget::findRibbonBar(const QWidget *widget)
{
    for (QWidget *parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (RibbonBar *bar = qobject_cast<RibbonBar *>(parent))
            return bar;
        if (RibbonTitleBarWidget *title = qobject_cast<RibbonTitleBarWidget *>(parent))
            return title->ribbonBar();
    }
    return nullptr;
}

void RibbonTitleBarWidget::addWidgetToLeftSide(QWidget *widget)
{
    m_layout->insertWidget(0, widget);
    updateLayout();
}

void RibbonTitleBarWidget::addWidgetToRightSide(QWidget *widget)
{
    m_layout->addWidget(widget);
    updateLayout();
}

void RibbonTitleBarWidget::removeWidget(QWidget *widget)
{
    m_layout->removeWidget(widget);
    updateLayout();
}

void RibbonTitleBarWidget::copyTabBarPalette()
{
    RibbonTabBar *tabBar = m_bar->vln_d_func()->m_tabBar;
    if (!tabBar)
        return;
    const QPalette source = tabBar->palette();
    QPalette target = palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            target.setBrush(g, r, source.brush(g, r));
        }
    }
    setPalette(target);
}

void RibbonTitleBarWidget::updateParent()
{
    RibbonBarPrivate *bd = m_bar->vln_d_func();
    QWidget *parent = m_bar->parentWidget();
    const bool frameTheme = bd->m_frameThemeEnabled;
    auto toBarView = [this, bd]() {
        if (parentWidget() != bd->m_barView)
            setParent(bd->m_barView);
        setVisible(bd->m_contextualTabsVisible);
    };
    if (parent && parent->isWindow()) {
        WindowTitleBar *titleBar = WindowTitleBar::find(parent);
        if (frameTheme) {
            if (titleBar && !titleBar->widget()) {
                setParent(nullptr);
                titleBar->setWidget(this, WindowTitleBar::WidgetAlignClient);
            }
        } else {
            if (titleBar && titleBar->widget() == this)
                titleBar->setWidget(nullptr, WindowTitleBar::WidgetAlignClient);
            toBarView();
        }
    } else if (!frameTheme) {
        toBarView();
    }

    setFont(m_bar->font());
    copyTabBarPalette();

    if (QWidget *quickAccess = quickAccessWidget(m_bar, this)) {
        const bool inTitle = bd->m_contextualTabsVisible && bd->m_quickAccessBarPosition == RibbonBar::TopPosition;
        if (inTitle) {
            if (quickAccess->parentWidget() != this || m_layout->indexOf(quickAccess) < 0) {
                addWidgetToLeftSide(quickAccess);
                quickAccess->show();
            }
        } else {
            if (m_layout->indexOf(quickAccess) >= 0)
                removeWidget(quickAccess);
            if (quickAccess->parentWidget() != bd->m_barView)
                quickAccess->setParent(bd->m_barView);
            quickAccess->show();
        }
    }
}

void RibbonTitleBarWidget::clearContextualTabs()
{
    qDeleteAll(m_contextualTabs);
    m_contextualTabs.clear();
}

QList<QRect> RibbonTitleBarWidget::headerRects() const
{
    QList<QRect> rects;
    rects.reserve(m_contextualTabs.size());
    for (const ContextualTab *contextual : m_contextualTabs)
        rects.append(contextual->rect(this));
    return rects;
}

void RibbonTitleBarWidget::updateLayout()
{
    RibbonBarPrivate *bd = m_bar->vln_d_func();
    int left = 6;
    if (bd->m_systemButton && bd->m_systemButton->isVisible()
        && bd->m_systemButton->toolButtonStyle() == Qt::ToolButtonIconOnly)
        left = bd->m_systemButton->width() + 7;
    // The last widget of the row (the simplified switch) keeps off the window's edge.
    m_layout->setContentsMargins(left, 0, 6, 0);
    for (int i = 0; i < m_layout->count(); ++i) {
        if (QWidget *widget = m_layout->itemAt(i)->widget())
            widget->updateGeometry();
    }

    const bool hadContextual = !m_contextualTabs.isEmpty();
    clearContextualTabs();
    if (bd->m_contextualTabsVisible && bd->m_tabBar)
        m_contextualTabs = bd->m_tabBar->buildContextualTabs();
    // The last tab of a group is as wide as the group's title: the tab row is laid out again
    // with the groups just built, or the row keeps the widths of the pass before.
    if ((hadContextual || !m_contextualTabs.isEmpty()) && bd->m_tabBar)
        bd->m_tabBar->updateLayout(true);
    layOutRow();
    update();
}

// The row's widgets beside the headers and the title.
void RibbonTitleBarWidget::layOutRow()
{
    int right = -1;
    bool any = false;
    for (const QRect &rect : headerRects()) {
        right = any ? qMax(right, rect.right()) : rect.right();
        any = true;
    }
    const int width = any ? right - m_contextualSpacer->geometry().left() + 1 : 0;
    // Never squeezed below the headers' edge: in a narrow window the title and the search box give
    // way, the search box is not laid over the last header.
    m_contextualSpacer->changeSize(qMax(0, width), 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    if (m_searchSqueezed && m_searchBar) {
        m_searchSqueezed = false;
        m_searchBar->setVisible(true);
    }
    m_layout->invalidate();
    m_layout->activate();
    // Where even its smallest width finds no room right of the headers, the search box leaves the
    // row until the window grows again, rather than lying over the last header.
    if (any && m_searchBar && m_searchBar->isVisibleTo(this) && m_searchBar->geometry().left() <= right) {
        m_searchSqueezed = true;
        m_searchBar->setVisible(false);
        m_layout->invalidate();
        m_layout->activate();
    }
    fitTitle();
}

// A new title text (or modified mark) changes only the title's room and what the title moves: the
// search box beside it. The headers and the tab row stay as they are, and only what moved is repainted;
// the row's widgets are laid out as a whole pass lays them out, from the title's room as it was.
void RibbonTitleBarWidget::updateTitle()
{
    const int wish = m_titleSpacer->sizeHint().width();
    const QRect oldTitle = titleRect();
    QList<QRect> before;
    for (int i = 0; i < m_layout->count(); ++i)
        before.append(m_layout->itemAt(i)->geometry());
    // A squeezed search box may find room again beside a shorter title.
    bool moved = m_searchSqueezed;
    if (!moved) {
        fitTitle();
        for (int i = 0; i < m_layout->count() && !moved; ++i)
            moved = m_layout->itemAt(i) != m_titleSpacer && m_layout->itemAt(i)->geometry() != before.at(i);
    }
    if (moved) {
        m_titleSpacer->changeSize(wish, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
        layOutRow();
    }
    // Spaces paint nothing of their own: the widgets that moved, at both places, and the title.
    QRegion region(oldTitle | titleRect());
    for (int i = 0; i < m_layout->count() && i < before.size(); ++i) {
        const QRect now = m_layout->itemAt(i)->geometry();
        if (m_layout->itemAt(i)->widget() && now != before.at(i))
            region += before.at(i) | now;
    }
    update(region);
}

// The window title keeps the room its text needs while the row has it, and is elided only when
// it has not. The title spacer asks for the text's width, never more than it shares with the
// search spacer: the headers and the row's widgets stay in place, and the search box moves right
// only as far as the title needs (it stays centred while the title fits in its half).
void RibbonTitleBarWidget::fitTitle()
{
    const QString text = titleText();
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int need = text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
    if (m_titleSpacer->sizeHint().width() != 0) {
        // Measured without the last wish, which may not fit a narrower row.
        m_titleSpacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_layout->invalidate();
        m_layout->activate();
    }
    if (need <= m_titleSpacer->geometry().width())
        return;
    int room = m_titleSpacer->geometry().width();
    if (m_appearance == RibbonBar::SearchBarCentral)
        room += m_searchSpacer->geometry().width();
    m_titleSpacer->changeSize(qMin(need, room), 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->invalidate();
    m_layout->activate();
}

void RibbonTitleBarWidget::setSearchBarAppearance(RibbonBar::SearchBarAppearance appearance)
{
    if (m_appearance == appearance)
        return;
    m_appearance = appearance;
    m_searchSqueezed = false;
    switch (appearance) {
    case RibbonBar::SearchBarCentral:
        m_searchSpacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        if (m_searchBar) {
            m_searchBar->setCompact(false);
            m_searchBar->setVisible(true);
        }
        break;
    case RibbonBar::SearchBarCompact:
        m_searchSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        if (m_searchBar) {
            m_searchBar->setCompact(true);
            m_searchBar->setVisible(true);
        }
        break;
    default:
        m_searchSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        if (m_searchBar)
            m_searchBar->setVisible(false);
        break;
    }
    m_layout->invalidate();
}

QString RibbonTitleBarWidget::titleText() const
{
    if (m_titleDirty) {
        m_titleDirty = false;
        // The title of the window holding the bar; "[*]" shows as the window system shows it.
        QWidget *host = m_bar->window();
        QString title = host ? host->windowTitle() : QString();
        title.replace(QLatin1String("[*]"), host && host->isWindowModified() ? QLatin1String("*") : QLatin1String(""));
        m_windowTitle = title;
    }
    return m_windowTitle;
}

QRect RibbonTitleBarWidget::titleRect() const
{
    const QRect spacer = m_titleSpacer->geometry();
    QRect rect(QPoint(qMax(0, spacer.left()), 0), QPoint(qMin(width(), spacer.right() + 1) - 1, height() - 1));
    const QList<QRect> headers = headerRects();
    if (!headers.isEmpty())
        rect.setLeft(headers.last().right());
    return rect;
}

QRect RibbonTitleBarWidget::contextualAreaRect() const
{
    const QList<QRect> headers = headerRects();
    if (headers.isEmpty())
        return QRect();
    int left = headers.first().left();
    for (const QRect &rect : headers)
        left = qMin(left, rect.left());
    const QRect spacer = m_contextualSpacer->geometry();
    return QRect(QPoint(left, spacer.top()), QPoint(spacer.right(), spacer.bottom()));
}

bool RibbonTitleBarWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        m_titleDirty = true;
    return QWidget::event(event);
}

bool RibbonTitleBarWidget::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_bar && event->type() == QEvent::ParentChange) {
        // The watched window follows the bar.
        QObject *watched = watchedObject();
        if (watched != m_watched) {
            if (m_watched && m_watched != m_bar)
                m_watched->removeEventFilter(this);
            m_watched = watched;
            if (watched != m_bar)
                watched->installEventFilter(this);
        }
        m_titleDirty = true;
    }
    if (object == m_watched) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::FontChange:
        case QEvent::ModifiedChange:
            m_titleDirty = true;
            if (m_searchBar)
                m_searchBar->setFont(QApplication::font("QMdiSubWindowTitleBar"));
            if (event->type() == QEvent::FontChange)
                updateLayout();
            else
                updateTitle();
            break;
        default:
            break;
        }
    }
    if (object == m_scrollView && event->type() == QEvent::Move)
        update();
    if (event->type() == QEvent::PaletteChange && object == m_bar->vln_d_func()->m_tabBar)
        copyTabBarPalette();
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && object == m_bar->vln_d_func()->m_progressBar) {
        // Showing or hiding the progress bar changes the bar's height.
        m_bar->vln_d_func()->updateBarLayout(false);
    }
    return QWidget::eventFilter(object, event);
}

void RibbonTitleBarWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

void RibbonTitleBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TitleBarStyleOption option;
    option.initFrom(this);
    option.backstageVisible = m_bar->isBackstageVisible();
    option.text = titleText();
    option.alignment = int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignAbsolute);
    option.captionRect = titleRect();
    option.contextualAreaRect = contextualAreaRect();
    option.font = QApplication::font("QMdiSubWindowTitleBar");
    if (!m_contextualTabs.isEmpty()) {
        painter.save();
        painter.setClipRect(option.contextualAreaRect);
        for (const ContextualTab *contextual : std::as_const(m_contextualTabs)) {
            RibbonContextualTabOption tabOption;
            contextual->initStyleOption(&tabOption, this);
            style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonContextualTab), &tabOption, &painter,
                                 this);
        }
        painter.restore();
    }
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_RibbonTitleBarWidget), &option, &painter,
                                this);
}

void RibbonTitleBarWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QRect area = contextualAreaRect();
        const QPoint pos = event->position().toPoint();
        for (const ContextualTab *contextual : std::as_const(m_contextualTabs)) {
            if (!contextual->rect(this).intersected(area).contains(pos) || !contextual->firstTab)
                continue;
            m_bar->setCurrentPageIndex(m_bar->pageIndex(qobject_cast<RibbonPage *>(contextual->firstTab->object())));
            event->accept();
            return;
        }
    }
    event->ignore();
}

void RibbonTitleBarWidget::applyWindowTitleBarSettings(RibbonBar *bar)
{
    QWidget *parent = bar->parentWidget();
    WindowTitleBar *titleBar = parent && parent->isWindow() ? WindowTitleBar::find(parent) : nullptr;
    if (!titleBar)
        return;
    RibbonBarPrivate *bd = bar->vln_d_func();
    if (bd->m_frameThemeEnabled) {
        const bool styled = bar->style()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonStyledFrame), nullptr, bar);
        titleBar->setExtendViewIntoTitleBar(styled);
        titleBar->setStyledFrame(styled);
        titleBar->setSysMenuButtonVisible(
            bar->style()->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonsSysMenuButtonVisible), nullptr, bar) != 0);
        titleBar->setVisible(true);
        titleBar->update();
    } else if (bar->isAcrylicEnabled()) {
        titleBar->setVisible(true);
        titleBar->update();
    }
}

VORLIN_END_NAMESPACE

// -- RibbonTitleBarButton ----------------------------------------------------------------------------------

RibbonTitleBarButton::RibbonTitleBarButton(Vorlin::RibbonTitleBarWidget *titleArea)
    : QToolButton(titleArea), m_titleArea(titleArea)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::WheelFocus);
}

QSize RibbonTitleBarButton::sizeHint() const
{
    int height = this->height();
    QWidget *window = m_titleArea->ribbonBar()->parentWidget();
    if (window && window->isWindow()) {
        Vorlin::WindowTitleBar *titleBar = Vorlin::WindowTitleBar::find(window);
        if (titleBar && titleBar->widget() == m_titleArea)
            height = titleBar->titleHeight();
    }
    int width = height;
    const QAction *action = defaultAction();
    if (action && !action->text().isEmpty())
        width += height / 4 + fontMetrics().boundingRect(action->text()).width();
    return QSize(width, height);
}

QSize RibbonTitleBarButton::minimumSizeHint() const
{
    return sizeHint();
}

void RibbonTitleBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.subControls = QStyle::SC_TitleBarShadeButton;
    option.activeSubControls = QStyle::SC_TitleBarShadeButton;
    option.titleBarFlags = Qt::WindowShadeButtonHint;
    if (const QAction *action = defaultAction()) {
        option.icon = action->icon();
        option.text = action->text();
    }
    style()->drawControl(QStyle::ControlElement(Vorlin::CommonStyle::CE_RibbonTitleBarButton), &option, &painter, this);
}

void RibbonTitleBarButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
}
