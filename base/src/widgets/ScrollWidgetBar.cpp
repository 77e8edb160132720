/*
 * Shows a run of columns in a strip and scrolls it page by page or column by column. A view widget
 * holds the columns at full length and is moved behind the bar, with subclasses supplying the
 * column count and sizes. firstColumn is the scroll position: buttons, wheel and keys change it
 * through step, and moveTo sets it directly. startScrollAnimation then slides the view to the
 * offset derived from it, and updateLayout finds the end of the page and sets the buttons.
 * ScrollWidgetBar supplies real widgets as columns and drops those that were destroyed.
 */
#include "widgets/ScrollWidgetBar.h"

#include <algorithm>

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionMenuItem>

#include "widgets/ScrollWidgetBar_p.h"

VORLIN_BEGIN_NAMESPACE

// ScrollWidgetBarButton

ScrollWidgetBarButton::ScrollWidgetBarButton(QWidget *parent, bool next) : QAbstractButton(parent), m_next(next)
{
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::NoFocus);
}

QSize ScrollWidgetBarButton::sizeHint() const
{
    const int side = style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, this);
    return QSize(side, side);
}

void ScrollWidgetBarButton::paintEvent(QPaintEvent *)
{
    auto *bar = qobject_cast<AbstractScrollWidgetBar *>(parentWidget());
    if (!bar)
        return;
    QPainter painter(this);
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.menuItemType = QStyleOptionMenuItem::Scroller;
    option.state = QStyle::State_Enabled | (isDown() ? QStyle::State_Sunken : QStyle::State_Raised);
    if (m_next)
        option.state |= QStyle::State_DownArrow;
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QColor color = bar->getButtonColor();
    if (color.isValid())
        option.palette.setColor(QPalette::ButtonText, color);
    style()->drawControl(QStyle::CE_MenuScroller, &option, &painter, this);
}

void ScrollWidgetBarButton::mouseMoveEvent(QMouseEvent *event)
{
    update();
    QAbstractButton::mouseMoveEvent(event);
}

void ScrollWidgetBarButton::enterEvent(QEnterEvent *event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void ScrollWidgetBarButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

// AbstractScrollWidgetBar

int AbstractScrollWidgetBarPrivate::availableLength() const
{
    // Room for a page once both ends gave up their indent: a length of 200 with an indent of 15
    // leaves 170. It can be zero or less, which nextPageColumn handles.
    const AbstractScrollWidgetBar *q = vln_q_func();
    return axisLength(q->size()) - 2 * q->pageIndent();
}

void AbstractScrollWidgetBarPrivate::placeButton(ScrollWidgetBarButton *button, bool visible, bool enabled)
{
    AbstractScrollWidgetBar *q = vln_q_func();
    if (!visible) {
        button->hide();
        return;
    }
    const bool next = button->isNextButton();
    QSize size = button->sizeHint();
    const QSize nextSize = this->button(true)->sizeHint();
    QPoint pos;
    // Across the axis a button is stretched to fill the bar. Beside each other, both sit at the
    // far end with the next button last: in a width of 300 with buttons of 16, next starts at 284
    // and previous at 268.
    if (orientation == Qt::Horizontal) {
        size.setHeight(q->height());
        if (scrollButtonsBeside)
            pos = QPoint(next ? q->width() - size.width() : q->width() - nextSize.width() - size.width(), 0);
        else
            pos = QPoint(next ? q->width() - size.width() : 0, 0);
    } else {
        size.setWidth(q->width());
        if (scrollButtonsBeside)
            pos = QPoint(0, next ? q->height() - size.height() : q->height() - nextSize.height() - size.height());
        else
            pos = QPoint(0, next ? q->height() - size.height() : 0);
    }
    button->setGeometry(QRect(pos, size));
    // The view is created after the first buttons and would otherwise lie on top of them.
    button->raise();
    button->show();
    button->setEnabled(enabled);
}

// Makes the button on first use and again if it was deleted, so callers get a live one. It starts
// hidden until placeButton shows it.
ScrollWidgetBarButton *AbstractScrollWidgetBarPrivate::button(bool next) const
{
    QPointer<ScrollWidgetBarButton> &slot = next ? nextButton : prevButton;
    if (!slot) {
        AbstractScrollWidgetBar *q = vln_q_ptr;
        slot = new ScrollWidgetBarButton(q, next);
        slot->hide();
        QObject::connect(slot.data(), &QAbstractButton::clicked, q,
                next ? &AbstractScrollWidgetBar::moveNext : &AbstractScrollWidgetBar::movePrev);
    }
    return slot.data();
}

void AbstractScrollWidgetBarPrivate::step(bool backward)
{
    VORLIN_Q(AbstractScrollWidgetBar);
    // With the buttons at the two ends, a hidden one means there is nothing more that way. A step
    // during an animation is dropped, so that quick clicks or wheel turns do not pile up.
    // firstColumn changes at once and the view follows.
    if (button(!backward)->isHidden() || animation->state() == QAbstractAnimation::Running)
        return;
    firstColumn = q->nextColumn(firstColumn, backward);
    q->startScrollAnimation();
}

AbstractScrollWidgetBar::AbstractScrollWidgetBar(QWidget *parent, Qt::Orientation orientation)
    : AbstractScrollWidgetBar(*new AbstractScrollWidgetBarPrivate, parent, orientation)
{ }

AbstractScrollWidgetBar::AbstractScrollWidgetBar(
        AbstractScrollWidgetBarPrivate &d, QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.orientation = orientation;
    d.button(false);
    d.button(true);
    // The animation gets its target in viewWidget(), not here: createViewWidget is virtual, and a
    // call from this constructor would not reach the subclass's version.
    d.animation = new QPropertyAnimation(this);
    d.animation->setPropertyName("geometry");
    d.animation->setDuration(150);
    d.animation->setEasingCurve(QEasingCurve::InOutExpo);
    connect(d.animation, &QAbstractAnimation::finished, this, &AbstractScrollWidgetBar::scrollAnimationFinished);
    setFocusPolicy(Qt::WheelFocus);
}

AbstractScrollWidgetBar::~AbstractScrollWidgetBar()
{
    VORLIN_D(AbstractScrollWidgetBar);
    // The animation goes first because it moves the view. The view is deleted by hand because
    // QWidget would delete it after this destructor, when the private part is already gone.
    d->animation->stop();
    delete d->animation;
    d->animation = nullptr;
    delete d->viewWidget.data();
    delete vln_d_ptr;
}

Qt::Orientation AbstractScrollWidgetBar::orientation() const
{
    return vln_d_func()->orientation;
}

void AbstractScrollWidgetBar::setOrientation(Qt::Orientation orientation)
{
    vln_d_func()->orientation = orientation;
}

bool AbstractScrollWidgetBar::scrollButtonsBeside() const
{
    return vln_d_func()->scrollButtonsBeside;
}

void AbstractScrollWidgetBar::setScrollButtonsBeside(bool beside)
{
    VORLIN_D(AbstractScrollWidgetBar);
    if (d->scrollButtonsBeside == beside)
        return;
    d->scrollButtonsBeside = beside;
    updateLayout();
}

int AbstractScrollWidgetBar::pageIndent() const
{
    const int indent = vln_d_func()->pageIndent;
    // -1 stands for the size of a button. Its hint is square, so the height serves both
    // orientations.
    return indent == -1 ? vln_d_func()->button(false)->sizeHint().height() : indent;
}

// Stored without a layout: PopupMenuBar::updateLayout calls this while laying out, and starting a
// layout here would recurse without end.
void AbstractScrollWidgetBar::setPageIndent(int indent)
{
    vln_d_func()->pageIndent = indent;
}

QMargins AbstractScrollWidgetBar::margins() const
{
    return vln_d_func()->margins;
}

void AbstractScrollWidgetBar::setMargins(const QMargins &margins)
{
    vln_d_func()->margins = margins;
}

int AbstractScrollWidgetBar::itemIndent() const
{
    return vln_d_func()->itemIndent;
}

void AbstractScrollWidgetBar::setItemIndent(int indent)
{
    vln_d_func()->itemIndent = indent;
}

int AbstractScrollWidgetBar::maxViewItemCount() const
{
    return vln_d_func()->maxViewItemCount;
}

void AbstractScrollWidgetBar::setMaxViewItemCount(int count)
{
    vln_d_func()->maxViewItemCount = count;
}

void AbstractScrollWidgetBar::setAmimationSettings(int duration, const QEasingCurve &curve)
{
    VORLIN_D(AbstractScrollWidgetBar);
    d->animation->setDuration(duration);
    d->animation->setEasingCurve(curve);
}

bool AbstractScrollWidgetBar::isAnimationRunning() const
{
    return vln_d_func()->animation->state() == QAbstractAnimation::Running;
}

QWidget *AbstractScrollWidgetBar::viewWidget() const
{
    const AbstractScrollWidgetBarPrivate *d = vln_d_func();
    if (!d->viewWidget) {
        // Created on first use, or again after the view was deleted, and made the animation's
        // target each time.
        d->viewWidget = const_cast<AbstractScrollWidgetBar *>(this)->createViewWidget();
        d->animation->setTargetObject(d->viewWidget);
    }
    return d->viewWidget;
}

int AbstractScrollWidgetBar::firstColumn() const
{
    return vln_d_func()->firstColumn;
}

int AbstractScrollWidgetBar::endColumn() const
{
    return vln_d_func()->endColumn;
}

QWidget *AbstractScrollWidgetBar::createViewWidget()
{
    QWidget *widget = new QWidget(this);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    return widget;
}

QColor AbstractScrollWidgetBar::getButtonColor() const
{
    return QColor();
}

bool AbstractScrollWidgetBar::stepByColumn() const
{
    return vln_d_func()->stepByColumn;
}

void AbstractScrollWidgetBar::setStepByColumn(bool step)
{
    vln_d_func()->stepByColumn = step;
}

ScrollWidgetBarButton *AbstractScrollWidgetBar::prevButton() const
{
    return vln_d_func()->button(false);
}

ScrollWidgetBarButton *AbstractScrollWidgetBar::nextButton() const
{
    return vln_d_func()->button(true);
}

int AbstractScrollWidgetBar::getColumnLength(int column) const
{
    return vln_d_func()->axisLength(getColumnSize(column));
}

// Both ends are included, and a range such as 0 to -1 gives 0, which covers an empty bar and the
// offset of column 0. Item indents are left to the caller.
int AbstractScrollWidgetBar::calcColumnsLength(int from, int to) const
{
    int length = 0;
    for (int i = from; i <= to; ++i)
        length += getColumnLength(i);
    return length;
}

bool AbstractScrollWidgetBar::isColumnFirst(int column) const
{
    return column < vln_d_func()->firstColumn;
}

bool AbstractScrollWidgetBar::isColumnLast(int column) const
{
    return column > vln_d_func()->endColumn;
}

// Going forward, the result is the first column after the page: with room for 100 and columns of
// 40, starting at 0, the remainder runs 60, 20, -20 and the answer is 2. Going back from 4 it is
// also 2. The first column measured counts even if it is longer than the page, so that scrolling
// moves on. Without room the column comes back unchanged, a case that moveTo and ensureVisible
// check for.
int AbstractScrollWidgetBar::nextPageColumn(int column, bool backward) const
{
    const AbstractScrollWidgetBarPrivate *d = vln_d_func();
    int remainder = d->availableLength();
    if (remainder <= 0)
        return column;
    const int count = getColumnCount();
    bool first = true;
    if (!backward) {
        while (remainder > 0 && column < count) {
            remainder -= getColumnLength(column) + d->itemIndent;
            if (!first && remainder < 0)
                break;
            first = false;
            ++column;
        }
        return column;
    }
    while (column > 0) {
        remainder -= getColumnLength(column) + d->itemIndent;
        if (!first && remainder < 0)
            return column;
        first = false;
        --column;
        if (remainder < 1)
            return column;
    }
    return 0;
}

// Single steps stop at the first and last column.
int AbstractScrollWidgetBar::nextColumn(int column, bool backward) const
{
    if (!vln_d_func()->stepByColumn)
        return nextPageColumn(column, backward);
    if (backward)
        return column > 0 ? column - 1 : column;
    return column < getColumnCount() - 1 ? column + 1 : column;
}

QPoint AbstractScrollWidgetBar::getViewOffset() const
{
    const AbstractScrollWidgetBarPrivate *d = vln_d_func();
    // The further the scroll, the more negative the offset. With a page indent of 10, columns of
    // 40, an item indent of 5 and firstColumn 2, it is 10 - (80 + 10) = -80.
    const int offset = pageIndent() - (calcColumnsLength(0, d->firstColumn - 1) + d->firstColumn * d->itemIndent);
    return d->orientation == Qt::Horizontal ? QPoint(offset, 0) : QPoint(0, offset);
}

void AbstractScrollWidgetBar::updateLayout()
{
    VORLIN_D(AbstractScrollWidgetBar);
    const int count = getColumnCount();
    // Columns may have gone since the last layout, so a position out of range returns to the
    // start.
    if (d->firstColumn < 0 || d->firstColumn >= count)
        d->firstColumn = 0;
    const bool canGoBack = d->firstColumn > 0;
    // Kept together with endColumn, so that ensureVisible compares against the page last laid out
    // even if firstColumn has changed since.
    d->laidOutFirstColumn = d->firstColumn;
    d->endColumn = nextPageColumn(d->firstColumn, false);

    // Indents lie between columns: three columns of 40 with an indent of 5 take 130. qMax keeps an
    // empty bar from getting a negative gap.
    const int total = calcColumnsLength(0, count - 1) + d->itemIndent * qMax(0, count - 1);
    QRect rect(getViewOffset(), QSize());
    if (d->orientation == Qt::Horizontal)
        rect.setSize(QSize(total + d->margins.left() + d->margins.right(), height()));
    else
        rect.setSize(QSize(width(), total + d->margins.top() + d->margins.bottom()));
    if (d->animation->state() != QAbstractAnimation::Running) {
        viewWidget()->setGeometry(rect);
    } else {
        // A scroll under way moves the view; items that grew meanwhile get their room at once,
        // not only when the scroll ends.
        const QRect from = d->animation->startValue().toRect();
        const QRect to = d->animation->endValue().toRect();
        d->animation->setStartValue(QRect(from.topLeft(), rect.size()));
        d->animation->setEndValue(QRect(to.topLeft(), rect.size()));
        viewWidget()->resize(rect.size());
    }

    // endColumn is the first column after the page, so the page reaches the end when it equals
    // count.
    const bool canGoForward = d->endColumn < count;
    if (d->scrollButtonsBeside) {
        setTogetherButtonsVisible(canGoBack || canGoForward, canGoBack, canGoForward);
    } else {
        setPrevButtonVisible(canGoBack, true);
        setNextButtonVisible(canGoForward, true);
    }
}

void AbstractScrollWidgetBar::setPrevButtonVisible(bool visible, bool enabled)
{
    VORLIN_D(AbstractScrollWidgetBar);
    d->placeButton(d->button(false), visible, enabled);
}

void AbstractScrollWidgetBar::setNextButtonVisible(bool visible, bool enabled)
{
    VORLIN_D(AbstractScrollWidgetBar);
    d->placeButton(d->button(true), visible, enabled);
}

// Both buttons show as soon as one direction is open; the closed one is disabled, so the pair does
// not jump about.
void AbstractScrollWidgetBar::setTogetherButtonsVisible(bool visible, bool prevEnabled, bool nextEnabled)
{
    VORLIN_D(AbstractScrollWidgetBar);
    d->placeButton(d->button(true), visible, nextEnabled);
    d->placeButton(d->button(false), visible, prevEnabled);
}

// firstColumn must be set before the call, as the end position is derived from it. The slide
// starts from where the view is now. updateLayout runs after start(), so it finds the animation
// running and leaves the view's position alone, while the page end and the buttons change at once.
void AbstractScrollWidgetBar::startScrollAnimation()
{
    VORLIN_D(AbstractScrollWidgetBar);
    QWidget *view = viewWidget();
    const QRect start = view->geometry();
    d->animation->stop();
    d->animation->setStartValue(start);
    d->animation->setEndValue(QRect(getViewOffset(), start.size()));
    d->animation->start(QAbstractAnimation::KeepWhenStopped);
    updateLayout();
}

void AbstractScrollWidgetBar::scrollAnimationFinished()
{
    // With the animation over, this places the view directly at its offset, taking in what changed
    // during the slide.
    updateLayout();
}

void AbstractScrollWidgetBar::movePrev()
{
    vln_d_func()->step(true);
}

void AbstractScrollWidgetBar::moveNext()
{
    vln_d_func()->step(false);
}

void AbstractScrollWidgetBar::moveTo(int column)
{
    VORLIN_D(AbstractScrollWidgetBar);
    const int count = getColumnCount();
    if (column < 0 || column >= count)
        return;
    // Pages are counted from the start, so the column lands on the page that scrolling from there
    // would give. With 3 columns a page, column 7 is found on the page from 6 to 8. Stepping by
    // column, begin rises by one and the first page to hold 7 starts at 5.
    int begin = 0;
    for (;;) {
        const int end = nextPageColumn(begin, false);
        if (column >= begin && column < end)
            break;
        const int next = d->stepByColumn ? qMin(begin + 1, count - 1) : end;
        if (end <= begin || next <= begin)
            break; // a page that makes no progress: give up here
        begin = next;
    }
    if (begin != d->firstColumn) {
        d->firstColumn = begin;
        startScrollAnimation();
    }
}

void AbstractScrollWidgetBar::ensureVisible(int column)
{
    VORLIN_D(AbstractScrollWidgetBar);
    // endColumn lies one past the page, except that without room it equals the first column, which
    // then counts as visible. With a page from 3 and endColumn 6, column 5 needs no scrolling and
    // column 6 does.
    const int last = d->endColumn == d->laidOutFirstColumn ? d->endColumn : d->endColumn - 1;
    if (column < d->laidOutFirstColumn || column > last)
        moveTo(column);
}

// Columns beyond the limit add nothing to the length but still count for the cross size, so that
// no later column is too wide when scrolled to. An indent is added once some column had a length,
// which leaves no gap for empty ones at the start. Five columns of 20 with a limit of 3, an indent
// of 2 and a page indent of 10 give 64 + 20 = 84.
QSize AbstractScrollWidgetBar::sizeHint() const
{
    const AbstractScrollWidgetBarPrivate *d = vln_d_func();
    const int count = getColumnCount();
    int cross = 0;
    int axis = 0;
    bool lengthAdded = false;
    for (int i = 0; i < count; ++i) {
        const QSize size = getColumnSize(i);
        cross = qMax(cross, d->crossLength(size));
        if (d->maxViewItemCount > 0 && i >= d->maxViewItemCount)
            continue;
        const int length = d->axisLength(size);
        if (lengthAdded)
            axis += d->itemIndent;
        axis += length;
        if (length > 0)
            lengthAdded = true;
    }
    axis += 2 * pageIndent();
    if (d->orientation == Qt::Horizontal)
        return QSize(axis + d->margins.left() + d->margins.right(), cross + d->margins.top() + d->margins.bottom());
    return QSize(cross + d->margins.left() + d->margins.right(), axis + d->margins.top() + d->margins.bottom());
}

void AbstractScrollWidgetBar::wheelEvent(QWheelEvent *event)
{
    VORLIN_D(AbstractScrollWidgetBar);
    const QPoint delta = event->angleDelta();
    if (qAbs(delta.y()) < qAbs(delta.x())) {
        if (delta.x() < 0)
            moveNext();
        else
            movePrev();
    } else if (delta.x() != 0 && d->orientation == Qt::Horizontal) {
        // A mainly vertical turn with some sideways movement is left to the parent on a horizontal
        // bar.
        event->ignore();
        return;
    } else if (delta.y() < 0) {
        moveNext();
    } else {
        movePrev();
    }
    // With both buttons hidden there is nothing to scroll, so the event goes on to the parent.
    event->setAccepted(!(d->button(false)->isHidden() && d->button(true)->isHidden()));
}

void AbstractScrollWidgetBar::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(AbstractScrollWidgetBar);
    const bool horizontal = d->orientation == Qt::Horizontal;
    const int key = event->key();
    if ((horizontal && key == Qt::Key_Left) || (!horizontal && key == Qt::Key_Up)) {
        movePrev();
        event->accept();
    } else if ((horizontal && key == Qt::Key_Right) || (!horizontal && key == Qt::Key_Down)) {
        moveNext();
        event->accept();
    } else {
        event->ignore();
    }
}

void AbstractScrollWidgetBar::paintEvent(QPaintEvent *) { }

void AbstractScrollWidgetBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

// ScrollWidgetBar

void ScrollWidgetBarPrivate::dropDeadWidgets() const
{
    // Column lookups come through here again and again; the list is searched just when a death is
    // owed.
    if (deathsToSweep == 0)
        return;
    // A widget announces its death before its guards are cleared, so a sweep from inside its
    // destructor finds nothing and the death stays owed until a later sweep removes it.
    const qsizetype removed = const_cast<ScrollWidgetBarPrivate *>(this)->widgets.removeIf(
            [](const QPointer<QWidget> &widget) { return widget.isNull(); });
    // One death can clear several entries, because addWidget may list a widget twice: 1 - 2 is
    // held at 0.
    deathsToSweep = std::max(0, deathsToSweep - int(removed));
}

ScrollWidgetBar::ScrollWidgetBar(QWidget *parent, Qt::Orientation orientation)
    : AbstractScrollWidgetBar(*new ScrollWidgetBarPrivate, parent, orientation)
{ }

ScrollWidgetBar::~ScrollWidgetBar()
{
    // Widgets outlive the private part when the application moved them elsewhere.
    VORLIN_D(ScrollWidgetBar);
    // The destroyed handlers use the private part, which the base destructor deletes before
    // QObject would cut the connections. A widget dying in between, or with the view, would reach
    // freed memory.
    for (const QPointer<QWidget> &widget : std::as_const(d->widgets)) {
        if (widget)
            disconnect(widget, &QObject::destroyed, this, nullptr);
    }
}

void ScrollWidgetBar::addWidget(QWidget *widget)
{
    VORLIN_D(ScrollWidgetBar);
    if (!widget)
        return;
    // The raised count holds back layouts until the widget is listed. Inside beginUpdate it does
    // not return to 0, and the layout waits for endUpdate.
    ++d->updateCount;
    widget->setParent(viewWidget());
    // A widget listed twice is connected once, so its death is counted once.
    if (!d->widgets.contains(widget)) {
        connect(widget, &QObject::destroyed, this, [d](QObject *dying) {
            // Counted only while it is listed: a widget removed earlier owes no sweep.
            const bool listed = std::any_of(d->widgets.cbegin(), d->widgets.cend(),
                    [dying](const QPointer<QWidget> &w) { return w.isNull() || static_cast<QObject *>(w.data()) == dying; });
            if (listed)
                ++d->deathsToSweep;
        });
    }
    d->widgets.append(widget);
    if (--d->updateCount == 0)
        updateItemsLayout();
}

void ScrollWidgetBar::removeWidget(QWidget *widget)
{
    VORLIN_D(ScrollWidgetBar);
    ++d->updateCount;
    if (widget && d->widgets.contains(widget))
        disconnect(widget, &QObject::destroyed, this, nullptr);
    // Removes repeated entries too. The widget is neither hidden nor deleted and stays a child of
    // the view.
    d->widgets.removeAll(widget);
    if (--d->updateCount == 0)
        updateItemsLayout();
}

QWidget *ScrollWidgetBar::getWidget(int index) const
{
    const ScrollWidgetBarPrivate *d = vln_d_func();
    // Dead entries go first so that indexes agree between the lookups. An index out of range gives
    // null.
    d->dropDeadWidgets();
    return d->widgets.value(index);
}

int ScrollWidgetBar::getWidgetCount() const
{
    const ScrollWidgetBarPrivate *d = vln_d_func();
    d->dropDeadWidgets();
    return int(d->widgets.size());
}

int ScrollWidgetBar::getColumnIndex(QWidget *widget) const
{
    const ScrollWidgetBarPrivate *d = vln_d_func();
    d->dropDeadWidgets();
    return widget ? int(d->widgets.indexOf(widget)) : -1;
}

void ScrollWidgetBar::beginUpdate()
{
    ++vln_d_func()->updateCount;
}

void ScrollWidgetBar::endUpdate()
{
    VORLIN_D(ScrollWidgetBar);
    // Calls nest, and one without a matching beginUpdate is ignored.
    if (d->updateCount > 0 && --d->updateCount == 0)
        updateItemsLayout();
}

bool ScrollWidgetBar::isUpdating() const
{
    return vln_d_func()->updateCount > 0;
}

int ScrollWidgetBar::getColumnCount() const
{
    return getWidgetCount();
}

QSize ScrollWidgetBar::getColumnSize(int column) const
{
    QWidget *widget = getWidget(column);
    return widget ? widget->sizeHint() : QSize(-1, -1);
}

void ScrollWidgetBar::updateItemsLayout()
{
    VORLIN_D(ScrollWidgetBar);
    if (d->updateCount > 0)
        return;
    d->dropDeadWidgets();
    // Hidden widgets take no room here. With a left margin of 4, an indent of 6 and widths 50 and
    // 30, the widgets start at 4 and 60.
    int pos = 0;
    for (QWidget *widget : std::as_const(d->widgets)) {
        if (widget->isHidden())
            continue;
        const QSize hint = widget->sizeHint();
        if (d->orientation == Qt::Horizontal) {
            widget->setGeometry(QRect(QPoint(d->margins.left() + pos, d->margins.top()), hint));
            pos += hint.width() + d->itemIndent;
        } else {
            widget->setGeometry(QRect(QPoint(d->margins.left(), d->margins.top() + pos), hint));
            pos += hint.height() + d->itemIndent;
        }
    }
}

bool ScrollWidgetBar::focusNextPrevChild(bool next)
{
    VORLIN_D(ScrollWidgetBar);
    d->dropDeadWidgets();
    const int count = int(d->widgets.size());
    const int current = int(d->widgets.indexOf(focusWidget()));
    int target;
    // Focus coming from elsewhere enters at the first widget, or at the last when going back. Past
    // either end, or with no widgets, QWidget moves the focus on out of the bar.
    if (current < 0)
        target = next ? 0 : count - 1;
    else
        target = next ? current + 1 : current - 1;
    if (target < 0 || target >= count)
        return QWidget::focusNextPrevChild(next);
    d->widgets.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Same test as in ensureVisible: scrolling happens when the newly focused widget is off the
    // page.
    const int last = d->endColumn == d->laidOutFirstColumn ? d->endColumn : d->endColumn - 1;
    if (target < d->laidOutFirstColumn || target > last)
        moveTo(target);
    return true;
}

VORLIN_END_NAMESPACE
