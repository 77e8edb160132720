#include "view/NavigationView_p.h"

#include <QtGui/QPainter>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/WindowTitleBar.h>
#include <VorlinBase/WindowsHelpers.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// Rows live in the view's item pane; should the application have deleted that, in the view itself.
QWidget *paneOf(NavigationView *view)
{
    if (!view)
        return nullptr;
    if (QWidget *pane = view->viewMenuItems())
        return pane;
    return view;
}
} // namespace

NavigationViewItem::NavigationViewItem(NavigationView *view, const QIcon &icon, const QString &text)
    : NavigationViewItem(*new NavigationViewItemPrivate, view, icon, text)
{
}

NavigationViewItem::NavigationViewItem(
        NavigationViewItemPrivate &d, NavigationView *view, const QIcon &icon, const QString &text)
    : NavigationItem(d, paneOf(view), icon, text)
{
    d.view = view;
}

NavigationViewItem::~NavigationViewItem()
{
    vln_d_func()->destroying = true;
}

NavigationView *NavigationViewItem::view() const
{
    return vln_d_func()->view;
}

QWidget *NavigationViewItem::menu() const
{
    return vln_d_func()->menu;
}

void NavigationViewItem::setMenu(QWidget *menu)
{
    vln_d_func()->menu = menu;
}

bool NavigationViewItem::isDestroying() const
{
    return vln_d_func()->destroying;
}

QSize NavigationViewItem::sizeHint() const
{
    NavigationView *v = view();
    int width = 48;
    if (v) {
        const int open = qBound(0, v->panelOpenLength(), 1 << 20);
        if (v->expandingMode() == MinimalMode || v->isPaneOpen())
            width = open;
    }
    return vln_DPIScaled(QSize(width, 48), this);
}

void NavigationViewItem::actionChanged()
{
    NavigationItem::actionChanged();
}

void NavigationViewItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLight(&painter, true);
    QRect r = rect();
    if (isDown())
        r.translate(2, 2);
    const int c = vln_DPIScaled(48, this);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    const QColor foreground = palette().color(group, foregroundRole());
    const QIcon itemIcon = icon();
    if (!itemIcon.isNull()) {
        const QRect column(r.left(), r.top(), c, r.height());
        const int side = qRound(qMin(column.height(), c) / 2.5);
        painter.setPen(foreground);
        const QRect box = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, QSize(side, side), column);
        itemIcon.paint(&painter, box, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    const QString itemText = text();
    if (!itemText.isEmpty()) {
        const QRect area(QPoint(r.left() + c, r.top()), QPoint(r.right(), r.bottom()));
        const QString elided = fontMetrics().elidedText(itemText, Qt::ElideRight, qMax(0, area.width()));
        painter.setPen(foreground);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    }
    NavigationView *v = view();
    if (v && v->currentItem() == this) {
        QColor mark;
        if (WindowTitleBar *titleBar = WindowTitleBar::find(window()))
            mark = titleBar->frameColor();
        else
            mark = vln_getColorizationColor();
        const int markHeight = height() / 2;
        painter.fillRect(QRect(0, (height() - markHeight) / 2, vln_DPIScaled(5, this), markHeight), mark);
    }
    paintFocus(&painter);
}

NavigationViewPageItem::NavigationViewPageItem(
        NavigationView *view, const QIcon &icon, const QString &text, QWidget *page)
    : NavigationViewItem(*new NavigationViewPageItemPrivate, view, icon, text)
{
    vln_d_func()->page = page;
}

NavigationViewPageItem::NavigationViewPageItem(
        NavigationView *view, SegoeMDL2Font::IconSymbol symbol, const QString &text, QWidget *page)
    : NavigationViewItem(*new NavigationViewPageItemPrivate, view, QIcon(), text)
{
    vln_d_func()->page = page;
    setSymbolIcon(symbol);
}

NavigationViewPageItem::~NavigationViewPageItem()
{
    VORLIN_D(NavigationViewPageItem);
    // The item owns its page; the frame drops it from its history through the destroyed signal.
    delete d->page.data();
    d->destroying = true;
}

QWidget *NavigationViewPageItem::page() const
{
    return vln_d_func()->page;
}

void NavigationViewPageItem::setPage(QWidget *page)
{
    vln_d_func()->page = page;
}

TransitionMode NavigationViewPageItem::transition() const
{
    return vln_d_func()->transition;
}

void NavigationViewPageItem::setTransition(TransitionMode mode)
{
    vln_d_func()->transition = mode;
}

void NavigationViewPageItem::acceptClick()
{
    VORLIN_D(NavigationViewPageItem);
    NavigationView *v = view();
    if (v && v->frame() && d->page)
        v->frame()->navigateTo(d->page, d->transition);
}

NavigationViewWidgetItem::NavigationViewWidgetItem(NavigationView *view, const QIcon &icon, QWidget *widget)
    : NavigationViewItem(*new NavigationViewWidgetItemPrivate, view, icon, QString())
{
    VORLIN_D(NavigationViewWidgetItem);
    d->widget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
}

NavigationViewWidgetItem::NavigationViewWidgetItem(
        NavigationView *view, SegoeMDL2Font::IconSymbol symbol, QWidget *widget)
    : NavigationViewItem(*new NavigationViewWidgetItemPrivate, view, QIcon(), QString())
{
    setSymbolIcon(symbol);
    setWidget(widget);
}

NavigationViewWidgetItem::~NavigationViewWidgetItem()
{
    VORLIN_D(NavigationViewWidgetItem);
    delete d->widget.data();
    d->destroying = true;
}

QWidget *NavigationViewWidgetItem::widget() const
{
    return vln_d_func()->widget;
}

void NavigationViewWidgetItem::setWidget(QWidget *widget)
{
    VORLIN_D(NavigationViewWidgetItem);
    if (d->widget == widget)
        return;
    delete d->widget.data();
    d->widget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
        const int c = vln_DPIScaled(48, this);
        widget->setGeometry(c, 0, int(width() - c - 0.2 * c), height());
    }
    updateGeometry();
}

QSize NavigationViewWidgetItem::sizeHint() const
{
    QSize size = NavigationViewItem::sizeHint();
    if (QWidget *w = widget())
        size.setHeight(w->sizeHint().height());
    return size;
}

void NavigationViewWidgetItem::resizeEvent(QResizeEvent *event)
{
    NavigationViewItem::resizeEvent(event);
    if (QWidget *w = widget()) {
        const int c = vln_DPIScaled(48, this);
        w->setGeometry(c, 0, qMax(0, int(width() - c - 0.2 * c)), height());
    }
}

NavigationViewItemGroup::NavigationViewItemGroup(NavigationView *view, const QIcon &icon, const QString &text)
    : NavigationViewItem(view, icon, text)
{
    setFocusPolicy(Qt::NoFocus);
}

NavigationViewItemGroup::NavigationViewItemGroup(
        NavigationView *view, SegoeMDL2Font::IconSymbol symbol, const QString &text)
    : NavigationViewItem(view, QIcon(), text)
{
    setFocusPolicy(Qt::NoFocus);
    setSymbolIcon(symbol);
}

NavigationViewItemHeader::NavigationViewItemHeader(NavigationView *view) : NavigationViewItem(view, QIcon(), QString())
{
    setFocusPolicy(Qt::NoFocus);
}

NavigationViewItemSeparator::NavigationViewItemSeparator(NavigationView *view)
    : NavigationViewItem(view, QIcon(), QString())
{
    setFocusPolicy(Qt::NoFocus);
}

VORLIN_END_NAMESPACE
