/*
 * Shows one page at a time and keeps a history of the pages shown, with animated changes between
 * them. A navigation passes through three steps in a fixed order: navigateInternal asks listeners
 * and swaps the widgets, then the history or its index is updated, then startAnimation moves what
 * is now the current page. The steps share currentIndex, the direction flag and one picture widget
 * that stands in for a page during a slide. Pages are borrowed, and history entries recognise them
 * by address, so entries can be removed even while a page is being destroyed.
 */
#include "frame/NavigationFrame_p.h"

#include <QtCore/QEasingCurve>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

#include "view/NavigationView.h"
#include "view/NavigationViewItem.h"

VORLIN_BEGIN_NAMESPACE

NavigationFramePrivate::~NavigationFramePrivate() = default;

void NavigationFramePrivate::init()
{
    VORLIN_Q(NavigationFrame);
    // Qt does not erase the background, so paintEvent has to fill what needs filling.
    q->setAttribute(Qt::WA_NoSystemBackground);
    moveAnimation = new QVariantAnimation(q);
    opacityAnimation = new QVariantAnimation(q);
    connect(moveAnimation, &QVariantAnimation::finished, this, &NavigationFramePrivate::moveFinished);
    connect(moveAnimation, &QVariantAnimation::valueChanged, this, &NavigationFramePrivate::moveValueChanged);
    connect(opacityAnimation, &QVariantAnimation::finished, this, &NavigationFramePrivate::opacityFinished);
    connect(opacityAnimation, &QVariantAnimation::valueChanged, this, &NavigationFramePrivate::opacityValueChanged);
    // One picture widget serves all slides: it shows the old page in a side slide and the new one
    // in an upward slide.
    snapshot = new NavigationOpacityWidget(q);
    snapshot->hide();
}

const NavigationHistoryEntry *NavigationFramePrivate::current() const
{
    // The index is -1 before the first page. The pointer given back goes into the list, so it must
    // not be kept across a change of the history.
    if (currentIndex < 0 || currentIndex >= history.size())
        return nullptr;
    return &history.at(currentIndex);
}

QWidget *NavigationFramePrivate::currentPage() const
{
    const NavigationHistoryEntry *entry = current();
    // Null as well when the entry is still there but its page has been destroyed.
    return entry ? entry->page.data() : nullptr;
}

bool NavigationFramePrivate::hasEntryOf(const QObject *key) const
{
    for (const NavigationHistoryEntry &entry : history) {
        if (entry.key == key)
            return true;
    }
    return false;
}

void NavigationFramePrivate::removeFromHistory(int index)
{
    VORLIN_Q(NavigationFrame);
    if (index < 0 || index >= history.size())
        return;
    // A copy, because the key and the page are needed after the entry has left the list.
    const NavigationHistoryEntry entry = history.takeAt(index);
    // Keeps the index on the same entry when an earlier one goes: with current 2, removing 0 gives
    // 1. If the current entry itself goes, its predecessor becomes current.
    if (currentIndex >= index)
        --currentIndex;
    // A page in destruction has no live guard any more; its connection goes with it.
    if (!hasEntryOf(entry.key) && entry.page)
        QObject::disconnect(entry.page, &QObject::destroyed, q, &NavigationFrame::pageDestroyed);
}

void NavigationFramePrivate::removePageInternal(const QObject *key, bool destroyed)
{
    if (!key)
        return;
    // Done while the entries still exist, as they hold the pointer to the page. A page in
    // destruction must not be touched, so this is skipped for it.
    if (!destroyed) {
        for (const NavigationHistoryEntry &entry : std::as_const(history)) {
            if (entry.key == key && entry.page) {
                entry.page->setParent(nullptr);
                break;
            }
        }
    }
    // A page can appear several times. After a removal the next entry moves into slot i, so i
    // stays: for A, B, A without A, slot 0 is tested twice, then slot 1.
    for (int i = 0; i < history.size();) {
        if (history.at(i).key == key)
            removeFromHistory(i);
        else
            ++i;
    }
}

void NavigationFramePrivate::addToHistory(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode)
{
    VORLIN_Q(NavigationFrame);
    // A new page cuts off the forward part: with five entries and current 2, entries 4 and 3 go.
    // Removing from the end leaves the current index alone.
    while (currentIndex < history.size() - 1)
        removeFromHistory(int(history.size()) - 1);
    // A size below one would never let the trimming end: one entry is always kept.
    const int limit = qMax(1, historySize);
    // Room is made before appending, so the limit holds afterwards: with limit 3 and three entries
    // the oldest goes, the index drops from 2 to 1, and the new entry becomes number 2.
    while (history.size() >= limit)
        removeFromHistory(0);
    // One connection per page however many entries it has; removeFromHistory cuts it with the last
    // of them.
    if (!hasEntryOf(page))
        QObject::connect(page, &QObject::destroyed, q, &NavigationFrame::pageDestroyed, Qt::UniqueConnection);
    NavigationHistoryEntry entry;
    entry.key = page;
    entry.page = page;
    entry.title = title;
    entry.icon = icon;
    entry.transition = mode;
    history.append(entry);
    currentIndex = int(history.size()) - 1;
}

void NavigationFramePrivate::startAnimation(TransitionMode mode)
{
    VORLIN_Q(NavigationFrame);
    // Both are stopped first so that an earlier slide does not go on moving things while the new
    // one is set up.
    moveAnimation->stop();
    opacityAnimation->stop();
    const QRect p = q->getPageRect();
    QWidget *page = currentPage();
    if (!page) {
        q->updateLayout();
        return;
    }
    if (mode == SlideUpTransition) {
        const QRect s = slideStart(mode, p);
        // The page gets its final size before it is grabbed, since the picture is taken at the
        // current size. It then waits below the page area while its picture rises and fades in;
        // moveFinished puts the real page in place.
        page->setGeometry(s);
        snapshot->setPixmap(page->grab());
        snapshot->show();
        snapshot->raise();
        moveAnimation->setDuration(250);
        moveAnimation->setEasingCurve(QEasingCurve::OutCubic);
        moveAnimation->setStartValue(s);
        moveAnimation->setEndValue(p);
        opacityAnimation->setDuration(250);
        opacityAnimation->setEasingCurve(QEasingCurve::InCubic);
        opacityAnimation->setStartValue(0.0);
        opacityAnimation->setEndValue(1.0);
        moveAnimation->start();
        opacityAnimation->start();
    } else if (mode == SlideSideTransition) {
        const QRect s = slideStart(mode, p);
        // Here the page itself moves; the picture beside it is the old page, taken by
        // navigateInternal before it was hidden.
        page->setGeometry(s);
        moveAnimation->setDuration(350);
        moveAnimation->setEasingCurve(QEasingCurve::OutCubic);
        moveAnimation->setStartValue(s);
        moveAnimation->setEndValue(p);
        moveAnimation->start();
    } else {
        // Without a slide the page goes straight to its place.
        q->updateLayout();
    }
}

// Where a sliding page (or, sliding up, the picture over it) starts: below the page's place, or beside it on the
// side it comes from.
QRect NavigationFramePrivate::slideStart(TransitionMode mode, const QRect &pageRect) const
{
    const QRect &p = pageRect;
    // For a page area at 0,192 of 300 x 208, an upward slide starts at 0,400. A side slide starts
    // at x = -300 going forward and at x = 300 going back. updateLayout uses the same calculation
    // to redirect a running slide.
    if (mode == SlideUpTransition)
        return QRect(QPoint(p.left(), p.bottom() + 1), p.size());
    return QRect(QPoint(backward ? p.right() + 1 : p.left() - p.width(), p.top()), p.size());
}

void NavigationFramePrivate::moveValueChanged(const QVariant &value)
{
    // The entry can vanish during a slide, for instance when its page is destroyed.
    const NavigationHistoryEntry *entry = current();
    if (!entry)
        return;
    const QRect r = value.toRect();
    // The kind of slide is read from the current entry, so history and index must be up to date
    // before startAnimation runs. Going back with a width of 300, the page moves from x = 300 to 0
    // and the old picture from 0 to -300.
    if (entry->transition == SlideUpTransition) {
        snapshot->setGeometry(r);
    } else if (entry->transition == SlideSideTransition) {
        if (entry->page)
            entry->page->setGeometry(r);
        // The old page's picture travels beside the new page, out on the far side.
        if (backward)
            snapshot->move(r.left() - r.width(), r.top());
        else
            snapshot->move(r.right(), r.top());
    }
}

void NavigationFramePrivate::opacityValueChanged(const QVariant &value)
{
    snapshot->setOpacity(value.toDouble());
}

void NavigationFramePrivate::moveFinished()
{
    VORLIN_Q(NavigationFrame);
    // The animation already counts as stopped at this point, so updateLayout just places the page
    // and does not redirect the slide.
    snapshot->hide();
    q->updateLayout();
}

NavigationFrame::NavigationFrame(QWidget *parent) : NavigationFrame(*new NavigationFramePrivate, parent) { }

NavigationFrame::NavigationFrame(NavigationFramePrivate &d, QWidget *parent) : QWidget(parent), vln_d_ptr(&d)
{
    // The back pointer has to be set before init(), which creates its children on the widget
    // through it.
    d.vln_q_ptr = this;
    d.init();
}

NavigationFrame::~NavigationFrame()
{
    VORLIN_D(NavigationFrame);
    // Pages are borrowed: they leave without a parent, never deleted.
    clear();
    d->currentIndex = -1;
    // The animations go before the private object, whose slots they call.
    delete d->moveAnimation;
    delete d->opacityAnimation;
    delete d;
}

void NavigationFrame::navigateTo(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode)
{
    VORLIN_D(NavigationFrame);
    // Must come before addToHistory: it hides the old page, which it finds as the current one. A
    // refusal leaves history and animation as they were.
    if (navigateInternal(page, title, icon, mode)) {
        d->addToHistory(page, title, icon, mode);
        // Set before startAnimation, which takes the side the page comes from out of this flag.
        d->backward = false;
        d->startAnimation(mode);
    }
}

void NavigationFrame::navigateTo(QWidget *page, TransitionMode mode)
{
    VORLIN_D(NavigationFrame);
    if (!page)
        return;
    // A page already in the history keeps the title, icon and transition of its oldest entry. Next
    // comes the view's item; the mode passed in counts just for a page known to neither.
    for (const NavigationHistoryEntry &entry : std::as_const(d->history)) {
        if (entry.key == page) {
            // A copy, because the nested call may trim or append to the history and leave the
            // reference dangling.
            const NavigationHistoryEntry first = entry;
            navigateTo(page, first.title, first.icon, first.transition);
            return;
        }
    }
    if (auto *view = qobject_cast<NavigationView *>(parent())) {
        if (NavigationViewPageItem *item = view->findItemByPage(page)) {
            navigateTo(page, item->text(), item->icon(), item->transition());
            return;
        }
    }
    navigateTo(page, QString(), QIcon(), mode);
}

void NavigationFrame::back()
{
    VORLIN_D(NavigationFrame);
    // Nothing lies before entry 0, and -1 means there is no current page.
    if (d->currentIndex <= 0 || d->currentIndex >= d->history.size())
        return;
    const NavigationHistoryEntry target = d->history.at(d->currentIndex - 1);
    // The guard is null for a destroyed page. The index moves after this call, which still needs
    // the old page as current, and the history is left as it is so that forward() can return.
    if (target.page && navigateInternal(target.page, target.title, target.icon, target.transition)) {
        --d->currentIndex;
        d->backward = true;
        d->startAnimation(target.transition);
    }
}

void NavigationFrame::forward()
{
    VORLIN_D(NavigationFrame);
    // Covers the empty history too, where the index is -1 and the size less one is also -1.
    if (d->currentIndex >= d->history.size() - 1)
        return;
    const NavigationHistoryEntry target = d->history.at(d->currentIndex + 1);
    if (target.page && navigateInternal(target.page, target.title, target.icon, target.transition)) {
        ++d->currentIndex;
        d->backward = false;
        d->startAnimation(target.transition);
    }
}

bool NavigationFrame::canBack() const
{
    return vln_d_func()->currentIndex > 0;
}

bool NavigationFrame::canForward() const
{
    const NavigationFramePrivate *d = vln_d_func();
    return d->currentIndex < d->history.size() - 1;
}

QWidget *NavigationFrame::page() const
{
    return vln_d_func()->currentPage();
}

QString NavigationFrame::title() const
{
    const NavigationHistoryEntry *entry = vln_d_func()->current();
    return entry ? entry->title : QString();
}

QIcon NavigationFrame::icon() const
{
    const NavigationHistoryEntry *entry = vln_d_func()->current();
    return entry ? entry->icon : QIcon();
}

TransitionMode NavigationFrame::pageTransition() const
{
    const NavigationHistoryEntry *entry = vln_d_func()->current();
    return entry ? entry->transition : NoTransition;
}

int NavigationFrame::historySize() const
{
    return vln_d_func()->historySize;
}

void NavigationFrame::setHistorySize(int size)
{
    VORLIN_D(NavigationFrame);
    // A size below 1 is reported and raised to 1, so 0 and -5 both give a history of one entry.
    if (size < 1) {
        qWarning("NavigationFrame::setHistorySize: a history holds at least one entry; %d taken as 1", size);
        size = 1;
    }
    // Existing entries stay for now; the next addToHistory trims to the new size.
    d->historySize = size;
}

int NavigationFrame::getHistoryIndex(QWidget *page) const
{
    const NavigationFramePrivate *d = vln_d_func();
    for (int i = 0; i < d->history.size(); ++i) {
        // Finds the oldest entry of a page that appears more than once; -1 if there is none.
        if (d->history.at(i).key == page)
            return i;
    }
    return -1;
}

void NavigationFrame::removePage(QWidget *page)
{
    // All entries of the page go, and the page is left without a parent.
    vln_d_func()->removePageInternal(page, false);
}

void NavigationFrame::clear()
{
    VORLIN_D(NavigationFrame);
    // Each round removes at least the first entry, so the loop ends. An entry whose guard is
    // cleared counts as destroyed, and its page is not touched.
    while (!d->history.isEmpty())
        d->removePageInternal(d->history.first().key, !d->history.first().page);
}

void NavigationFrame::pageDestroyed(QObject *obj)
{
    // The object is in destruction: it is only compared, never cast or touched.
    vln_d_func()->removePageInternal(obj, true);
}

bool NavigationFrame::navigateInternal(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode)
{
    Q_UNUSED(title);
    Q_UNUSED(icon);
    VORLIN_D(NavigationFrame);
    // Refusing the current page also ends the round trip from a tab selection back to the frame.
    if (!page || page == d->currentPage())
        return false;
    bool cancel = false;
    // Listeners are asked before anything changes, so a cancelled navigation has nothing to
    // restore.
    emit aboutToBeNavigated(page, cancel);
    if (cancel)
        return false;
    if (QWidget *old = d->currentPage()) {
        // The old page has to be grabbed while it still shows, and its picture starts exactly
        // where the page was.
        if (mode == SlideSideTransition) {
            d->snapshot->setPixmap(old->grab());
            d->snapshot->setOpacity(1.0);
            d->snapshot->setGeometry(old->geometry());
            d->snapshot->show();
            d->snapshot->raise();
        }
        old->hide();
    }
    page->setAttribute(Qt::WA_NoSystemBackground);
    // A new parent hides a widget, hence the show() afterwards. raise() then puts the page above
    // the old page's picture.
    page->setParent(this);
    page->show();
    page->raise();
    page->ensurePolished();
    // The history is updated after this function returns, so a listener calling page() here still
    // gets the previous page.
    emit navigated(page);
    update();
    return true;
}

void NavigationFrame::updateLayout()
{
    VORLIN_D(NavigationFrame);
    if (QWidget *page = d->currentPage()) {
        // The page may have been given another parent in the meantime; it is taken back, and shown
        // again because that hides it.
        if (page->parentWidget() != this)
            page->setParent(this);
        page->setVisible(true);
        const QRect p = getPageRect();
        // A slide under way goes on to where the page now belongs: the frame may have been laid out since it
        // began (a page chosen before its window was first shown would slide in at a child's first size).
        const NavigationHistoryEntry *entry = d->current();
        if (d->moveAnimation && d->moveAnimation->state() != QAbstractAnimation::Stopped && entry
                && (entry->transition == SlideSideTransition || entry->transition == SlideUpTransition)) {
            d->moveAnimation->setStartValue(d->slideStart(entry->transition, p));
            d->moveAnimation->setEndValue(p);
        }
        // During a side slide this holds until the animation's next step, which moves the page
        // again.
        page->setGeometry(p);
    }
}

QRect NavigationFrame::getPageRect() const
{
    // Virtual, so that a subclass can keep part of the frame for itself, as the edge frame does
    // for its tabs.
    return QRect(0, 0, width(), height());
}

void NavigationFrame::paintEvent(QPaintEvent *event)
{
    VORLIN_D(NavigationFrame);
    QRect r;
    if (isWindow() && !testAttribute(Qt::WA_TranslucentBackground)) {
        // A window has nothing beneath it: what the page, the sliding picture and the tab strip leave free
        // would show stale pixels. A translucent window is cleared by the system and meant to show through.
        r = event->rect();
    } else {
        // Inside another widget just the page and a visible sliding picture get a background;
        // around them the parent shows through.
        QWidget *page = d->currentPage();
        if (!page)
            return;
        r = page->geometry();
        if (d->snapshot->isVisible())
            r = r.united(d->snapshot->geometry());
    }
    QPainter painter(this);
    painter.fillRect(r, palette().brush(palette().currentColorGroup(), backgroundRole()));
}

void NavigationFrame::resizeEvent(QResizeEvent *)
{
    // Virtual, so a subclass's own arrangement runs on resizing as well.
    updateLayout();
}

VORLIN_END_NAMESPACE
