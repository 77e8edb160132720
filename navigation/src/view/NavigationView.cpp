/*
 * Implements a view with a pane of navigation rows on the left, a header on top and a frame that
 * shows the pages. Rows enter through addItem(), either directly or from actionEvent() when an
 * action is added, and leave through removeItem(), which also serves rows that are being
 * destroyed. The width of the view selects one of three display modes, and updateLayout() places
 * every part from the mode and the open state. The item bar's update counter serves as the view's
 * own batch counter: layout is skipped while it is raised and done when the outermost batch ends.
 */
#include "view/NavigationView_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>
#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

#include "common/NavigationHelpers_p.h"
#include "frame/NavigationFrame.h"

VORLIN_BEGIN_NAMESPACE

// -- companions -------------------------------------------------------------------------------------------------

NavigationViewHeader::NavigationViewHeader(NavigationView *view) : QWidget(view), m_view(view) { }

NavigationViewHeader::~NavigationViewHeader() = default;

QString NavigationViewHeader::title() const
{
    return m_title;
}

void NavigationViewHeader::setTitle(const QString &title)
{
    m_title = title;
}

void NavigationViewHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    painter.fillRect(rect(), palette().brush(group, QPalette::Window));
    // The header's own title wins; the frame's title is the fallback when it is empty.
    QString text = m_title;
    NavigationFrame *frame = m_view ? m_view->frame() : nullptr;
    if (text.isEmpty() && frame)
        text = frame->title();
    if (text.isEmpty())
        return;
    int m = 24;
    // In minimal mode the header starts at x 0 and the two buttons lie over it, so the text has to
    // begin after them. With both buttons 48 wide the margin is 12 + 51 + 51 = 114.
    if (m_view && m_view->expandingMode() == MinimalMode) {
        m = 12;
        const NavigationViewPrivate *d = NavigationViewPrivate::get(m_view);
        // isHidden() tells whether the button itself was hidden, and unlike isVisible() it does
        // not depend on the window being shown.
        if (d->backButton && !d->backButton->isHidden())
            m += d->backButton->width() + 3;
        if (d->menuButton && !d->menuButton->isHidden())
            m += d->menuButton->width() + 3;
    }
    QFont f = font();
    // A header 48 high gives 21 pixels. The lower bound is needed because QFont rejects a pixel
    // size of zero.
    f.setPixelSize(qMax(1, qRound(height() / 2.3)));
    painter.setFont(f);
    painter.setPen(NavigationHelpers::brightTextOn(palette(), group, palette().color(group, QPalette::Window)));
    painter.drawText(QRect(m, 0, width() - 2 * m, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            text);
}

NavigationViewBackButton::NavigationViewBackButton(QWidget *parent) : NavigationButton(parent) { }

QSize NavigationViewBackButton::sizeHint() const
{
    return vln_DPIScaled(QSize(48, 48), this);
}

void NavigationViewBackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The value lies outside Qt's own enumerators, hence the cast.
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_NavigationBackButton), &option, &painter, this);
    paintFocus(&painter);
}

NavigationViewMenuButton::NavigationViewMenuButton(QWidget *parent) : NavigationButton(parent) { }

QIcon NavigationViewMenuButton::icon() const
{
    return m_icon;
}

void NavigationViewMenuButton::setIcon(const QIcon &icon)
{
    m_icon = icon;
}

QSize NavigationViewMenuButton::sizeHint() const
{
    return vln_DPIScaled(QSize(48, 48), this);
}

void NavigationViewMenuButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLight(&painter, true);
    QRect r = rect();
    // The picture moves by two pixels while the button is pressed.
    if (isDown())
        r.translate(2, 2);
    if (m_icon.isNull()) {
        QFont f = font();
        f.setPointSize(12);
        SegoeMDL2Font glyphs(f);
        const QColor color = palette().color(palette().currentColorGroup(), foregroundRole());
        const QPixmap pixmap = glyphs.pixmap(SegoeMDL2Font::GlobalNavigationButton, color);
        // On a high-density screen the pixmap has more pixels than it covers, so centring works
        // with the logical size.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, r), pixmap);
    } else {
        // A button 48 by 48 gives an icon side of 19.
        const int side = qRound(qMin(width(), height()) / 2.5);
        QPixmap pixmap = m_icon.pixmap(QSize(side, side), devicePixelRatio(), QIcon::Normal, QIcon::Off);
        QSize size = pixmap.deviceIndependentSize().toSize();
        if (size.height() > r.height())
            size.scale(size.width(), r.height(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, r), pixmap);
    }
    paintFocus(&painter);
}

NavigationViewMenuItemBar::NavigationViewMenuItemBar(QWidget *parent) : ScrollWidgetBar(parent, Qt::Vertical)
{
    // With no margins and no indent the rows fill the bar from edge to edge.
    setMargins(QMargins());
    setItemIndent(0);
}

NavigationViewMenuItems::NavigationViewMenuItems(NavigationView *view)
    : NavigationMaterialWidget(view), m_view(view), m_itemBar(new NavigationViewMenuItemBar(this))
{
    // The bar is handed out by itemBar(): the application may delete it.
    connect(m_itemBar, &QObject::destroyed, this, [this] { m_itemBar = nullptr; });
}

NavigationViewMenuItems::~NavigationViewMenuItems() = default;

NavigationViewMenuItemBar *NavigationViewMenuItems::itemBar() const
{
    return m_itemBar;
}

void NavigationViewMenuItems::layoutItems()
{
    int bottom = height();
    if (m_view) {
        NavigationViewPrivate *d = NavigationViewPrivate::get(m_view);
        // The settings row is not part of the item bar: it is pinned to the bottom edge, and the
        // bar ends where it begins.
        if (NavigationViewPageItem *settings = d->settingsItem) {
            const QSize hint = settings->sizeHint();
            settings->setGeometry(0, height() - hint.height(), hint.width(), hint.height());
            bottom = settings->y();
        }
        int y = 0;
        // Uses the menu button's hint, not its current height. With the button at y 51, a hint of
        // 48 and a settings row 40 high, a pane of 600 gives a bar from 109 to 560, 451 pixels
        // high.
        if (d->menuButton)
            y = d->menuButton->y() + d->menuButton->sizeHint().height() + 10;
        if (m_itemBar)
            m_itemBar->setGeometry(0, y, width(), qMax(0, bottom - y));
    }
}

void NavigationViewMenuItems::resizeEvent(QResizeEvent *event)
{
    NavigationMaterialWidget::resizeEvent(event);
    layoutItems();
}

// -- NavigationView ---------------------------------------------------------------------------------------------

NavigationViewMenuItemBar *NavigationViewPrivate::itemBar() const
{
    return menuItems ? menuItems->itemBar() : nullptr;
}

int NavigationViewPrivate::indexOfKey(const QObject *key) const
{
    // Compares addresses and nothing else, because the key may be an object whose derived parts
    // are already destroyed.
    for (int i = 0; i < items.size(); ++i) {
        if (static_cast<const QObject *>(items.at(i)) == key)
            return i;
    }
    return -1;
}

void NavigationViewPrivate::setPaneOpenInternal(bool open)
{
    VORLIN_Q(NavigationView);
    NavigationViewMenuItemBar *bar = itemBar();
    // Without a bar there is no batch counter, so the change is laid out at once and without
    // animation.
    if (!bar) {
        paneOpen = open;
        animatePane = false;
        q->updateLayout();
        return;
    }
    // Has to be read before the beginUpdate() below, after which the bar always reports an update
    // in progress.
    const bool batchOpen = bar->isUpdating();
    bar->beginUpdate();
    paneOpen = open;
    // Expanded mode resizes the frame along with the pane and switches at once. So does a change
    // inside a caller's batch, for example a mode change in resizeEvent().
    animatePane = !batchOpen && (expandingMode == CompactMode || expandingMode == MinimalMode);
    bar->endUpdate();
    // If the caller's batch is still open, the layout is left to whoever closes it.
    if (!bar->isUpdating())
        q->updateLayout();
}

NavigationView::NavigationView(QWidget *parent, NavigationFrame *frame)
    : QWidget(parent), vln_d_ptr(new NavigationViewPrivate)
{
    VORLIN_D(NavigationView);
    d->vln_q_ptr = this;
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    d->header = new NavigationViewHeader(this);
    d->menuItems = new NavigationViewMenuItems(this);
    d->backButton = new NavigationViewBackButton(this);
    connect(d->backButton, &QAbstractButton::clicked, this, &NavigationView::backButtonClicked);
    d->menuButton = new NavigationViewMenuButton(this);
    connect(d->menuButton, &QAbstractButton::clicked, this, &NavigationView::openButtonClicked);
    // A frame passed in is taken over by the view, which deletes it in the destructor; otherwise
    // the view creates one.
    if (frame)
        frame->setParent(this);
    else
        frame = new NavigationFrame(this);
    d->frame = frame;
    connect(frame, &NavigationFrame::navigated, this, &NavigationView::pageNavigated);
    d->paneAnimation = new QPropertyAnimation(d->menuItems, "geometry", this);
    connect(d->paneAnimation, &QAbstractAnimation::finished, this, &NavigationView::menuAnimationFinished);
}

NavigationView::~NavigationView()
{
    VORLIN_D(NavigationView);
    // Rows go first, while the bar and the frame they refer to still exist. The private data goes
    // last, because a dying row calls itemDestroyed(), which reads it.
    clear();
    delete d->settingsItem;
    delete d->paneAnimation;
    delete d->header;
    delete d->menuItems;
    delete d->frame;
    delete d;
}

NavigationFrame *NavigationView::frame() const
{
    return vln_d_func()->frame;
}

NavigationViewHeader *NavigationView::header() const
{
    return vln_d_func()->header;
}

NavigationViewMenuItems *NavigationView::viewMenuItems() const
{
    return vln_d_func()->menuItems;
}

NavigationViewPageItem *NavigationView::addPageItem(const QIcon &icon, const QString &text, QWidget *page)
{
    auto *item = new NavigationViewPageItem(this, icon, text, page);
    addItem(item);
    return item;
}

NavigationViewPageItem *NavigationView::addPageItem(
        SegoeMDL2Font::IconSymbol symbol, const QString &text, QWidget *page)
{
    auto *item = new NavigationViewPageItem(this, symbol, text, page);
    addItem(item);
    return item;
}

NavigationViewWidgetItem *NavigationView::addWidgetItem(const QIcon &icon, QWidget *widget)
{
    auto *item = new NavigationViewWidgetItem(this, icon, widget);
    addItem(item);
    return item;
}

NavigationViewWidgetItem *NavigationView::addWidgetItem(SegoeMDL2Font::IconSymbol symbol, QWidget *widget)
{
    auto *item = new NavigationViewWidgetItem(this, symbol, widget);
    addItem(item);
    return item;
}

NavigationViewItemHeader *NavigationView::addHeader(const QString &text)
{
    auto *item = new NavigationViewItemHeader(this);
    item->setText(text);
    addItem(item);
    return item;
}

QAction *NavigationView::addAction(const QIcon &icon, const QString &text, QWidget *menu)
{
    auto *action = new QAction(icon, text, this);
    // Delivers ActionAdded to actionEvent() before it returns, so the row already exists when
    // itemByAction() looks for it below.
    QWidget::addAction(action);
    if (menu) {
        if (NavigationViewItem *item = itemByAction(action))
            item->setMenu(menu);
    }
    return action;
}

QAction *NavigationView::addSeparator()
{
    auto *action = new QAction(this);
    // Must be set before the action is added, since actionEvent() picks the row type from it.
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

void NavigationView::addItem(NavigationViewItem *item)
{
    VORLIN_D(NavigationView);
    // Null and rows already present are ignored, so a row is never listed twice or connected
    // twice.
    if (!item || d->items.contains(item))
        return;
    d->items.append(item);
    // Lets the application delete a row directly: itemDestroyed() then takes it off the list.
    connect(item, &QObject::destroyed, this, &NavigationView::itemDestroyed);
    if (NavigationViewMenuItemBar *bar = d->itemBar()) {
        bar->beginUpdate();
        bar->addWidget(item);
        // Re-parenting hid the row; the bar lays out shown rows only.
        item->show();
        bar->endUpdate();
    } else {
        // The pane was deleted by the application: the row is kept, unseen.
        item->hide();
    }
    if (auto *pageItem = qobject_cast<NavigationViewPageItem *>(item)) {
        if (QWidget *page = pageItem->page()) {
            page->hide();
            // The page becomes a child of the frame and is thereafter owned by it, until
            // removeItem() releases it.
            page->setParent(d->frame);
        }
    }
}

void NavigationView::removeItem(NavigationViewItem *item)
{
    VORLIN_D(NavigationView);
    if (!item || !d->items.contains(item))
        return;
    d->items.removeAll(item);
    // An item in destruction is only compared, never touched; its pane may be going too, and the
    // item bar drops a destroyed row by itself.
    if (static_cast<const QObject *>(item) == d->dyingItem)
        return;
    if (NavigationViewMenuItemBar *bar = d->itemBar())
        bar->removeWidget(item);
    // A row whose destructor has begun is taken off the bar, but is not asked for its page and not
    // re-parented.
    if (item->isDestroying())
        return;
    if (auto *pageItem = qobject_cast<NavigationViewPageItem *>(item)) {
        if (QWidget *page = pageItem->page())
            page->setParent(nullptr);
    }
    // From here the caller owns the row, and its page, released above, has no parent either.
    item->setParent(nullptr);
    // The caller may delete the row later, and that must not call back into the view.
    disconnect(item, &QObject::destroyed, this, &NavigationView::itemDestroyed);
}

void NavigationView::clear()
{
    VORLIN_D(NavigationView);
    while (!d->items.isEmpty()) {
        NavigationViewItem *item = d->items.last();
        delete item;
        // Deleting the row normally removes it through itemDestroyed(). This makes sure that the
        // list shrinks on each pass so the loop ends, and it compares only the pointer value.
        d->items.removeAll(item);
    }
}

NavigationViewItem *NavigationView::itemByAction(QAction *action) const
{
    // Without this check a null action would match the first row that has no default action.
    if (!action)
        return nullptr;
    for (NavigationViewItem *item : vln_d_func()->items) {
        if (item->defaultAction() == action)
            return item;
    }
    return nullptr;
}

NavigationViewPageItem *NavigationView::findItemByPage(QWidget *page) const
{
    const NavigationViewPrivate *d = vln_d_func();
    if (!page)
        return nullptr;
    for (NavigationViewItem *item : d->items) {
        auto *pageItem = qobject_cast<NavigationViewPageItem *>(item);
        if (pageItem && pageItem->page() == page)
            return pageItem;
    }
    // The settings row is kept outside the items list, so the loop above cannot find its page.
    if (d->settingsItem && d->settingsItem->page() == page)
        return d->settingsItem;
    return nullptr;
}

NavigationViewItem *NavigationView::currentItem() const
{
    return vln_d_func()->currentItem;
}

void NavigationView::setCurrentItem(NavigationViewItem *item)
{
    VORLIN_D(NavigationView);
    if (d->currentItem == item)
        return;
    NavigationViewItem *old = d->currentItem;
    // Stored before the repaints are requested, so both the old and the new row paint with the new
    // state.
    d->currentItem = item;
    if (old)
        old->update();
    if (item)
        item->update();
}

NavigationViewPageItem *NavigationView::settingsItem()
{
    VORLIN_D(NavigationView);
    // Created on first request. It never enters the items list, so clear() leaves it alone and the
    // destructor deletes it separately.
    if (!d->settingsItem) {
        auto *item = new NavigationViewPageItem(this, SegoeMDL2Font::Settings, QStringLiteral("Settings"), nullptr);
        item->setTransition(SlideSideTransition);
        d->settingsItem = item;
        if (d->menuItems) {
            item->show();
            // Keyboard focus passes from the settings row to the frame's content.
            if (d->frame)
                setTabOrder(item, d->frame);
            d->menuItems->layoutItems();
        } else {
            item->hide();
        }
    }
    return d->settingsItem;
}

ExpandingMode NavigationView::expandingMode() const
{
    return vln_d_func()->expandingMode;
}

void NavigationView::setExpandingMode(ExpandingMode mode)
{
    VORLIN_D(NavigationView);
    // The range check relies on ExpandedMode being the lowest and MinimalMode the highest of the
    // three modes.
    if (mode < ExpandedMode || mode > MinimalMode) {
        qWarning("NavigationView::setExpandingMode: %d is not a display mode of the view", int(mode));
        return;
    }
    if (d->expandingMode == mode)
        return;
    // Holds until the next resize, when resizeEvent() chooses the mode from the width again. The
    // open state of the pane is left as it is.
    d->expandingMode = mode;
    updateLayout();
}

bool NavigationView::isPaneOpen() const
{
    return vln_d_func()->paneOpen;
}

void NavigationView::setPaneOpen(bool open)
{
    VORLIN_D(NavigationView);
    if (d->paneOpen == open)
        return;
    d->setPaneOpenInternal(open);
}

int NavigationView::compactModeThresholdWidth() const
{
    return vln_d_func()->compactModeThresholdWidth;
}

void NavigationView::setCompactModeThresholdWidth(int width)
{
    // Takes part in the choice of mode at the next resize; nothing is laid out here.
    vln_d_func()->compactModeThresholdWidth = width;
}

int NavigationView::expandedModeThresholdWidth() const
{
    return vln_d_func()->expandedModeThresholdWidth;
}

void NavigationView::setExpandedModeThresholdWidth(int width)
{
    vln_d_func()->expandedModeThresholdWidth = width;
}

int NavigationView::headerLength() const
{
    return vln_d_func()->headerLength;
}

void NavigationView::setHeaderLength(int length)
{
    vln_d_func()->headerLength = length;
}

int NavigationView::panelOpenLength() const
{
    return vln_d_func()->panelOpenLength;
}

void NavigationView::setPanelOpenLength(int length)
{
    VORLIN_D(NavigationView);
    if (d->panelOpenLength == length)
        return;
    NavigationViewMenuItemBar *bar = d->itemBar();
    // The rows are laid out by the bar once, after the new length is stored.
    if (bar)
        bar->beginUpdate();
    d->panelOpenLength = length;
    if (bar)
        bar->endUpdate();
    if (!bar || !bar->isUpdating())
        updateLayout();
}

void NavigationView::beginUpdate()
{
    if (NavigationViewMenuItemBar *bar = vln_d_func()->itemBar())
        bar->beginUpdate();
}

void NavigationView::endUpdate()
{
    NavigationViewMenuItemBar *bar = vln_d_func()->itemBar();
    if (bar)
        bar->endUpdate();
    // Only the outermost endUpdate() lays out the view. With the bar deleted nothing is counted,
    // and each call does so.
    if (!bar || !bar->isUpdating())
        updateLayout();
}

bool NavigationView::isUpdating() const
{
    NavigationViewMenuItemBar *bar = vln_d_func()->itemBar();
    return bar && bar->isUpdating();
}

namespace {
// Geometry values come from application setters; keep the arithmetic inside int.
int clampedLength(int value)
{
    // A negative length becomes 0 and the cap is 1048576, which leaves room for a scale factor of
    // almost 2048 before int overflows.
    return qBound(0, value, 1 << 20);
}
} // namespace

void NavigationView::updateLayout()
{
    VORLIN_D(NavigationView);
    NavigationViewMenuItemBar *bar = d->itemBar();
    // Skipping is no loss, because the calls that close a batch in this class run the layout
    // again.
    if (bar && bar->isUpdating())
        return;
    // Three scaled lengths drive everything below: c is the width of the closed pane, o that of
    // the open pane, and t the header height.
    const int c = vln_DPIScaled(48, this);
    const int o = vln_DPIScaled(clampedLength(d->panelOpenLength), this);
    const int t = vln_DPIScaled(clampedLength(d->headerLength), this);
    const int w = width();
    const int h = height();

    // Every part may have been deleted by the application: each is laid out only while it lives.
    QSize backSize;
    if (d->backButton) {
        d->backButton->setGeometry(QRect(QPoint(0, 0), d->backButton->sizeHint()));
        backSize = d->backButton->size();
    }
    if (d->menuButton) {
        const QSize menuHint = d->menuButton->sizeHint();
        // Side by side in minimal mode, stacked otherwise. With a back button of 48 by 48 the menu
        // button goes to x 51 or to y 51.
        if (d->expandingMode == MinimalMode)
            d->menuButton->setGeometry(QRect(QPoint(backSize.width() + 3, 0), menuHint));
        else
            d->menuButton->setGeometry(QRect(QPoint(0, backSize.height() + 3), menuHint));
    }

    QRect pane;
    int x = 0;
    // With an open length of 320 and a closed width of 48, the content starts at 320 or 48 in
    // expanded mode. In compact mode it stays at 48 and the open pane covers part of it. In
    // minimal mode it starts at 0, and the closed pane waits at x -320.
    switch (d->expandingMode) {
    case ExpandedMode:
        pane = QRect(0, 0, d->paneOpen ? o : c, h);
        x = pane.width();
        break;
    case CompactMode:
        pane = QRect(0, 0, d->paneOpen ? o : c, h);
        x = c;
        break;
    default:
        pane = QRect(d->paneOpen ? 0 : -o, 0, o, h);
        x = 0;
        break;
    }
    if (d->menuItems) {
        if (d->animatePane && d->paneAnimation) {
            d->paneAnimation->stop();
            d->paneAnimation->setDuration(250);
            d->paneAnimation->setEasingCurve(QEasingCurve::OutExpo);
            // Starting from the current geometry lets a pane that is reversed halfway turn back
            // without a jump.
            d->paneAnimation->setStartValue(d->menuItems->geometry());
            d->paneAnimation->setEndValue(pane);
            d->paneAnimation->start();
        } else {
            // An animation still running would overwrite the geometry set next.
            if (d->paneAnimation)
                d->paneAnimation->stop();
            d->menuItems->setGeometry(pane);
        }
        d->menuItems->setBlendType(d->expandingMode == ExpandedMode ? MaterialWidget::BackgroundBlend
                                                                    : MaterialWidget::InAppBlend);
    }
    // The request to animate is good for one layout, so a later resize moves the pane directly.
    d->animatePane = false;
    if (d->header)
        d->header->setGeometry(x, 0, qMax(0, w - x), t);
    if (d->frame)
        d->frame->setGeometry(x, t, qMax(0, w - x), qMax(0, h - t));
    // The order of the raise() calls matters: the pane may overlap the header and the frame, and
    // the buttons must stay above the pane to be clickable.
    if (d->menuItems)
        d->menuItems->raise();
    if (d->backButton)
        d->backButton->raise();
    if (d->menuButton)
        d->menuButton->raise();
}

void NavigationView::backButtonClicked()
{
    VORLIN_D(NavigationView);
    // Going back in the frame's history comes first; with no history left, the button closes an
    // open pane.
    if (d->frame && d->frame->canBack())
        d->frame->back();
    else if (d->paneOpen)
        d->setPaneOpenInternal(false);
}

void NavigationView::openButtonClicked()
{
    VORLIN_D(NavigationView);
    d->setPaneOpenInternal(!d->paneOpen);
}

// The last animated value is already the final geometry, so nothing is left to do.
void NavigationView::menuAnimationFinished() { }

void NavigationView::itemDestroyed(QObject *obj)
{
    VORLIN_D(NavigationView);
    const int index = d->indexOfKey(obj);
    // The row was already taken off the list by removeItem(), so there is nothing to undo.
    if (index < 0)
        return;
    // Saved and restored, so that a row destroyed while another one is being handled does not lose
    // the outer mark.
    const QObject *previous = d->dyingItem;
    d->dyingItem = obj;
    // With dyingItem set, removeItem() drops the list entry and returns before it touches the
    // object.
    removeItem(d->items.at(index));
    d->dyingItem = previous;
}

void NavigationView::pageNavigated(QWidget *page)
{
    VORLIN_D(NavigationView);
    // Becomes null when no row belongs to the page, which clears the selection.
    setCurrentItem(findItemByPage(page));
    if (d->menuButton)
        d->menuButton->update();
    // The header may be showing the frame's title, which can change with the page.
    if (d->header)
        d->header->update();
}

bool NavigationView::event(QEvent *event)
{
    return QWidget::event(event);
}

void NavigationView::paintEvent(QPaintEvent *event)
{
    // Inside a window the parent's background shows through; as a window of its own, the view paints what
    // its parts leave free or only tint (the pane's see-through material, the edge view's tab strip, a deleted
    // pane). A translucent window is cleared by the system and meant to show through.
    if (!isWindow() || testAttribute(Qt::WA_TranslucentBackground))
        return;
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(palette().currentColorGroup(), backgroundRole()));
}

void NavigationView::resizeEvent(QResizeEvent *event)
{
    VORLIN_D(NavigationView);
    QWidget::resizeEvent(event);
    const int w = width();
    ExpandingMode mode = CompactMode;
    // With thresholds of 1000 and 640, for example, a width of 1000 is expanded, 999 and 640 are
    // compact, and 639 is minimal. The expanded test comes first and wins if the two thresholds
    // overlap.
    if (w >= vln_DPIScaled(d->expandedModeThresholdWidth, this))
        mode = ExpandedMode;
    else if (w < vln_DPIScaled(d->compactModeThresholdWidth, this))
        mode = MinimalMode;
    if (mode == d->expandingMode) {
        updateLayout();
        return;
    }
    NavigationViewMenuItemBar *bar = d->itemBar();
    // The pane state and the mode change one after the other. The batch keeps a layout from seeing
    // the new state with the old mode, and also suppresses the pane animation.
    if (bar)
        bar->beginUpdate();
    // Leaving expanded mode closes the pane and entering it opens the pane; a change between
    // compact and minimal keeps the state.
    if (d->expandingMode == ExpandedMode && d->paneOpen)
        d->setPaneOpenInternal(false);
    else if (mode == ExpandedMode && !d->paneOpen)
        d->setPaneOpenInternal(true);
    d->expandingMode = mode;
    if (bar)
        bar->endUpdate();
    if (!bar || !bar->isUpdating())
        updateLayout();
}

void NavigationView::actionEvent(QActionEvent *event)
{
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        // An action that already has a row does not get a second one.
        if (itemByAction(action))
            return;
        NavigationViewItem *item = action->isSeparator()
                ? static_cast<NavigationViewItem *>(new NavigationViewItemSeparator(this))
                : new NavigationViewItem(this, action->icon(), action->text());
        // Links row and action, and this link is what itemByAction() searches when the action
        // changes or is removed.
        item->setDefaultAction(action);
        addItem(item);
        break;
    }
    case QEvent::ActionChanged:
        if (NavigationViewItem *item = itemByAction(action))
            item->actionChanged();
        break;
    case QEvent::ActionRemoved:
        if (NavigationViewItem *item = itemByAction(action)) {
            // removeItem() gives up ownership of the row, so it has to be deleted here; the
            // destroyed connection is already cut by then.
            removeItem(item);
            delete item;
        }
        break;
    default:
        break;
    }
}

VORLIN_END_NAMESPACE
