/*
 * Implements the chart widget, which owns views, titles, legend and theme and draws them through a
 * tree of graphics items. Setters change the stored state and call internalUpdate(), which records
 * in updateState what is out of date: 0 for nothing, 1 for the whole tree, 2 for the layout.
 * paintEvent() rebuilds the tree if needed, resets the state and paints. Mouse events are first
 * turned into hit signals where tracking is on, then passed down the tree. Deleted views, titles
 * and legends are unlisted through the forget methods, so that the chart keeps no dangling
 * pointers.
 */
#include "Chart.h"
#include "Chart_p.h"
#include "ChartBorder.h"
#include "ChartView.h"
#include "ChartView_p.h"
#include "data/ChartDataTable_p.h"
#include "items/GraphicsItem_p.h"
#include "legend/ChartLegend.h"
#include "painter/ChartFillDrawHelper.h"
#include "series/ChartSeries.h"
#include "series/ChartSeries_p.h"
#include "theme/ChartTheme_p.h"
#include "title/ChartTitle.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageWriter>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyleOption>
#include <climits>
#include <cmath>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void vln_initChartResources()
{
    Q_INIT_RESOURCE(chart);
}

VORLIN_BEGIN_NAMESPACE

const char *getChartVersion()
{
    return VORLIN_CHART_VERSION_STR;
}

ChartPrivate::ChartPrivate(Chart *chart) : vln_q_ptr(chart) { }

// The brush is a plain value on the heap; the border, theme, legend and fill helper were created
// with the chart as parent.
ChartPrivate::~ChartPrivate()
{
    delete backgroundBrush;
}

ChartPrivate *ChartPrivate::of(const QObject *object)
{
    Chart *chart = ChartObject::chartOf(object);
    return chart ? chart->vln_d_func() : nullptr;
}

void ChartPrivate::forgetView(ChartView *view)
{
    views.removeOne(view);
    invalidateTree();
}

// Ignores a legend that is not the current one, so a late report cannot drop its replacement.
void ChartPrivate::forgetLegend(ChartLegend *gone)
{
    if (legend != gone)
        return;
    legend = nullptr;
    invalidateTree();
    vln_q_ptr->update();
}

void ChartPrivate::forgetTitle(ChartTitle *title)
{
    titles.removeOne(title);
    invalidateTree();
}

// Clamps before converting, since casting an out-of-range double to int is undefined. 2.5 gives 3
// and 1e12 gives INT_MAX. The negated comparison also catches NaN, which gives INT_MIN.
QPoint ChartPrivate::roundedPosition(const QPointF &position)
{
    auto round = [](double v) {
        const double r = std::round(v);
        if (!(r > double(INT_MIN)))
            return INT_MIN;
        if (r > double(INT_MAX))
            return INT_MAX;
        return int(r);
    };
    return QPoint(round(position.x()), round(position.y()));
}

// Hands out palette positions over all views without gaps. A plain series takes one, a series with
// alternating colours one per point: plain, alternating with 3 points, plain gives 0, then 1 to 3,
// then 4. Hidden series take none, so hiding one shifts the colours of those after it.
void ChartPrivate::assignPaletteIndices()
{
    VORLIN_Q(Chart);
    int running = 0;
    const QList<ChartSeries *> all = q->series();
    for (ChartSeries *series : all) {
        if (!series || !series->isVisible())
            continue;
        ChartDataTablePrivate *table = series->data();
        if (!table)
            continue;
        if (series->isAlternateColor()) {
            for (int k = 0; k < table->count(); ++k)
                table->setPointPaletteIndex(k, running + k);
            running += table->count();
        } else {
            table->setPaletteIndex(running);
            running += 1;
        }
    }
}

// Palette indices come first, so the new items find them in place. rootItem stays null until the
// new tree is laid out; a layout request made meanwhile therefore cannot reach a half-built tree.
void ChartPrivate::rebuild(QPainter *painter)
{
    Q_UNUSED(painter);
    VORLIN_Q(Chart);
    assignPaletteIndices();
    delete rootItem;
    rootItem = nullptr;
    auto *root = new Chart2DItem(q);
    root->createItems();
    root->layout(QRect(0, 0, q->width(), q->height()));
    rootItem = root;
}

// Returns whether tracking is on, not whether something was hit: a miss is reported to the
// application too. The indices are reset because a plot hit outside every axis band leaves them
// untouched.
bool ChartPrivate::hitAt(const QPoint &point, Qt::MouseButton button)
{
    if (trackingMask == 0)
        return false;
    hitInfo.index1 = -1;
    hitInfo.index2 = -1;
    if (treeUsable())
        rootItem->hitTest(point, &hitInfo, trackingMask);
    else
        hitInfo.kind = ChartHitInfo::HitNone;
    hitInfo.point = point;
    hitInfo.button = button;
    return true;
}

// The signal carries the address of the chart's one hitInfo, which the next mouse event
// overwrites, so a receiver that needs the values later must copy them.
void ChartPrivate::trackHit(const QPoint &point, Qt::MouseButton button)
{
    VORLIN_Q(Chart);
    if (hitAt(point, button))
        Q_EMIT q->chartMouseTrack(&hitInfo);
}

void ChartPrivate::releaseHit(const QPoint &point, Qt::MouseButton button)
{
    VORLIN_Q(Chart);
    if (hitAt(point, button))
        Q_EMIT q->chartMouseUp(&hitInfo);
}

template<typename Event>
void ChartPrivate::deliverToTree(void (GraphicsItem::*handler)(Event *), Event *event)
{
    VORLIN_Q(Chart);
    if (!treeUsable())
        return;
    // Layout requests made by the handler wait until it returns.
    inMouseHandler = true;
    (rootItem->*handler)(event);
    inMouseHandler = false;
    // Carries out the layout that updateLayout() put off. Doing it inside the handler would move
    // items while they are still working on the event.
    if (updateState == 2)
        q->updateLayout();
}

// Shared by the border setters: get and set name the matching members of ChartBorder, and an
// unchanged value causes no rebuild.
template<typename T>
void ChartPrivate::changeBorder(T (ChartBorder::*get)() const, void (ChartBorder::*set)(T), T value)
{
    VORLIN_Q(Chart);
    if ((border->*get)() == value)
        return;
    (border->*set)(value);
    q->internalUpdate(ChartObject::UpdateView);
}

// Empties the list before deleting what it held: the items remove themselves from it as they go.
template<typename T>
static void deleteAll(QList<T *> &list)
{
    const QList<T *> items = list;
    list.clear();
    qDeleteAll(items);
}

Chart::Chart(QWidget *parent) : QWidget(parent), vln_d_ptr(new ChartPrivate(this))
{
    vln_initChartResources();
    VORLIN_D(Chart);
    // Without this, Qt sends move events only while a button is held, and hovering would produce
    // no hit signals.
    setAttribute(Qt::WA_MouseTracking);
    d->border = new ChartBorder(this);
    d->theme = new ChartTheme(this);
    d->legend = new ChartLegend(this);
    // Owned by the chart itself: the application may delete the legend.
    d->backgroundFill = new ChartFillDrawHelper(this);
}

// The destroying flag is set first, so that update requests and legend() do nothing new while
// parts go away. The tree is deleted before the views its items point to. Clearing vln_d_ptr lets
// internalUpdate() recognise calls that arrive while the base class deletes the remaining
// children.
Chart::~Chart()
{
    VORLIN_D(Chart);
    d->destroying = true;
    delete d->rootItem;
    d->rootItem = nullptr;
    // Views and titles report their deletion to the chart, so they go while it still listens.
    deleteAll(d->views);
    deleteAll(d->titles);
    delete d;
    vln_d_ptr = nullptr;
}

const QList<ChartView *> &Chart::views() const
{
    return vln_d_func()->views;
}

const QList<ChartTitle *> &Chart::titles() const
{
    return vln_d_func()->titles;
}

// A legend the application deleted is replaced on demand, as a status bar of a main window is; until then the
// chart draws none.
ChartLegend *Chart::legend() const
{
    ChartPrivate *d = vln_d_ptr;
    if (!d->legend && !d->destroying) {
        d->legend = new ChartLegend(const_cast<Chart *>(this));
        d->invalidateTree();
    }
    return d->legend;
}

QList<ChartSeries *> Chart::series() const
{
    QList<ChartSeries *> result;
    for (ChartView *view : vln_d_func()->views)
        result += view->series();
    return result;
}

// Takes ownership through the parent. Appending a listed view again does not list it twice.
void Chart::appendView(ChartView *view)
{
    VORLIN_D(Chart);
    if (!view) {
        qWarning("Chart::appendView: the view is null");
        return;
    }
    view->setParent(this);
    if (!d->views.contains(view))
        d->views.append(view);
}

// Deletes the view together with its axes, so the caller's pointer is dead afterwards. It is
// unlisted before the deletion.
void Chart::removeView(ChartView *view)
{
    VORLIN_D(Chart);
    if (!view) {
        qWarning("Chart::removeView: the view is null");
        return;
    }
    view->clearSeries();
    d->views.removeOne(view);
    delete view;
    internalUpdate(ChartObject::UpdateView);
}

void Chart::clearViews()
{
    VORLIN_D(Chart);
    delete d->rootItem;
    d->rootItem = nullptr;
    const QList<ChartView *> views = d->views;
    d->views.clear();
    for (ChartView *view : views) {
        view->clearSeries();
        delete view;
    }
    // Set by hand because internalUpdate() schedules no repaint without a tree, and the old
    // picture would stay on screen.
    d->updateState = 1;
    update();
}

// Removes the views as well, and with them any settings made on their axes.
void Chart::clearSeries()
{
    clearViews();
}

// The first compatible view in list order takes the series. If there is none, the series creates a
// fitting view; if it returns null, nothing is added.
void Chart::appendSeries(ChartSeries *series)
{
    VORLIN_D(Chart);
    if (!series)
        return;
    for (ChartView *view : std::as_const(d->views)) {
        if (series->vln_d_func()->isCompatibleView(view)) {
            view->appendSeries(series);
            return;
        }
    }
    if (ChartView *view = series->vln_d_func()->createView(this)) {
        appendView(view);
        view->appendSeries(series);
    }
}

// False means that the series is null or in none of the views.
bool Chart::removeSeries(ChartSeries *series)
{
    VORLIN_D(Chart);
    if (!series)
        return false;
    for (ChartView *view : std::as_const(d->views)) {
        if (view->series().contains(series)) {
            view->removeSeries(series);
            return true;
        }
    }
    return false;
}

void Chart::appendTitle(ChartTitle *title)
{
    VORLIN_D(Chart);
    if (!title)
        return;
    title->setParent(this);
    if (!d->titles.contains(title))
        d->titles.append(title);
}

void Chart::clearTitles()
{
    deleteAll(vln_d_func()->titles);
    internalUpdate(ChartObject::UpdateView);
}

void Chart::setTheme(Theme theme)
{
    vln_d_func()->theme->setTheme(int(theme));
}

Chart::Theme Chart::theme() const
{
    return Theme(vln_d_func()->theme->theme());
}

bool Chart::isBorderVisible() const
{
    return vln_d_func()->border->isVisible();
}

void Chart::setBorderVisible(bool visible)
{
    vln_d_func()->changeBorder(&ChartBorder::isVisible, &ChartBorder::setVisible, visible);
}

QColor Chart::borderColor() const
{
    const ChartPrivate *d = vln_d_func();
    if (d->border->color().isValid())
        return d->border->color();
    return d->theme->frameTheme()->borderColor();
}

void Chart::setBorderColor(const QColor &color)
{
    VORLIN_D(Chart);
    // An invalid colour hands the choice back to the theme.
    const QColor stored = color.isValid() ? color : QColor();
    if (stored == d->border->color() && stored.isValid() == d->border->color().isValid())
        return;
    d->border->setColor(stored);
    internalUpdate(ChartObject::UpdateView);
}

int Chart::borderThickness() const
{
    return vln_d_func()->border->thickness();
}

void Chart::setBorderThickness(int thickness)
{
    vln_d_func()->changeBorder(&ChartBorder::thickness, &ChartBorder::setThickness, thickness);
}

// A stored value of -1 leaves the rounding to the theme, so setBorderRounded(-1) returns to it.
int Chart::borderRounded() const
{
    const ChartPrivate *d = vln_d_func();
    if (d->border->rounded() == -1)
        return d->theme->frameTheme()->borderRounded();
    return d->border->rounded();
}

void Chart::setBorderRounded(int round)
{
    vln_d_func()->changeBorder(&ChartBorder::rounded, &ChartBorder::setRounded, round);
}

// A default QBrush, whose style is Qt::NoBrush, stands for a brush that was never set.
QBrush Chart::backgroundBrush() const
{
    const ChartPrivate *d = vln_d_func();
    return d->backgroundBrush ? *d->backgroundBrush : QBrush();
}

void Chart::setBackgroundBrush(const QBrush &brush)
{
    VORLIN_D(Chart);
    delete d->backgroundBrush;
    d->backgroundBrush = new QBrush(brush);
    internalUpdate(ChartObject::UpdateView);
}

bool Chart::transparentBackground() const
{
    return vln_d_func()->transparentBackground;
}

void Chart::setTransparentBackground(bool transparent)
{
    VORLIN_D(Chart);
    if (d->transparentBackground == transparent)
        return;
    d->transparentBackground = transparent;
    internalUpdate(ChartObject::UpdateView);
}

Qt::Orientation Chart::areasOrientation() const
{
    return vln_d_func()->areasOrientation;
}

void Chart::setAreasOrientation(Qt::Orientation orientation)
{
    vln_d_func()->areasOrientation = orientation;
    internalUpdate(ChartObject::UpdateView);
}

int Chart::areasSpacing() const
{
    return vln_d_func()->areasSpacing;
}

void Chart::setAreasSpacing(int spacing)
{
    vln_d_func()->areasSpacing = spacing;
    internalUpdate(ChartObject::UpdateView);
}

// Unites the rectangles of the views that have been laid out. Two views 100 wide and 50 high at y
// = 0 and y = 60 give one rectangle 110 high, gap included.
QRect Chart::viewRect() const
{
    QRect result;
    for (ChartView *view : vln_d_func()->views) {
        const QRect r = view->vln_d_func()->viewRect();
        if (!r.isNull())
            result = result.isNull() ? r : result.united(r);
    }
    return result;
}

void Chart::internalUpdate(ChartObject::UpdateOptions options)
{
    ChartPrivate *d = vln_d_ptr;
    if (!d || d->destroying)
        return;
    switch (options) {
    case ChartObject::UpdateView:
        d->updateState = 1;
        // Before the first paint there is nothing to refresh, and paintEvent() builds the tree
        // anyway when it finds none.
        if (d->rootItem)
            update();
        break;
    case ChartObject::UpdateLayout:
        updateLayout();
        break;
    case ChartObject::UpdateRedraw:
        update();
        break;
    default:
        break;
    }
}

void Chart::updateView()
{
    internalUpdate(ChartObject::UpdateView);
}

void Chart::updateLayout()
{
    VORLIN_D(Chart);
    if (!d || d->destroying)
        return;
    // A pending rebuild includes a layout, so state 1 must not be lowered to 2, which would lose
    // the rebuild.
    if (d->updateState == 1) {
        update();
        return;
    }
    d->updateState = 2;
    // State 2 stays set, and deliverToTree() calls again once the handler has returned.
    if (d->inMouseHandler)
        return;
    if (d->rootItem) {
        QStyleOption option(1, 0);
        option.initFrom(this);
        d->rootItem->layout(option.rect);
        update();
    }
}

void Chart::updateRedraw()
{
    update();
}

// A mask of 0 switches the hit signals off. Only the low 32 bits are kept, as unsigned long is
// wider on some platforms.
void Chart::enableMouseTrackingMode(unsigned long mask)
{
    vln_d_func()->trackingMask = quint32(mask & 0xFFFFFFFFul);
}

// Renders in device pixels, so a width of 400 at a ratio of 1.5 gives 600. Leaving out
// DrawWindowBackground keeps uncovered parts transparent. The suffix selects the format, and a
// missing or unsupported one writes PNG data under the name as given.
bool Chart::exportToFile(const QString &fileName)
{
    const double ratio = devicePixelRatioF();
    QPixmap pixmap(qRound(width() * ratio), qRound(height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);

    QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        format = "PNG";
    const bool written = pixmap.save(fileName, format.constData());
    if (!written)
        qWarning("Chart::exportToFile: cannot write \"%s\"", qPrintable(fileName));
    return written;
}

void Chart::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    VORLIN_D(Chart);
    QPainter painter(this);
    // Crowded labels may be moved apart while the series paint; they are placed when this returns.
    const ChartLabelsAheadScope labelsAhead;
    if (!d->rootItem || d->updateState == 1)
        d->rebuild(&painter);
    // Cleared before painting: a change that invalidates the tree while it paints keeps its rebuild.
    d->updateState = 0;
    d->rootItem->paint(&painter);
}

void Chart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->size() != event->oldSize())
        updateLayout();
}

// Only the first view item containing the point gets the press.
void Chart::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(Chart);
    QWidget::mousePressEvent(event);
    setFocus(Qt::OtherFocusReason);
    if (!d->treeUsable())
        return;
    const QPoint point = ChartPrivate::roundedPosition(event->position());
    GraphicsItem *views = d->rootItem->viewsItem();
    for (GraphicsItem *item : views->childItems()) {
        auto *viewItem = qobject_cast<ChartViewItem *>(item);
        if (viewItem && viewItem->boundingRect().contains(point)) {
            viewItem->mousePressEvent(event);
            break;
        }
    }
}

void Chart::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(Chart);
    d->trackHit(ChartPrivate::roundedPosition(event->position()), event->button());
    d->deliverToTree(&GraphicsItem::mouseMoveEvent, event);
}

// The signal goes out before the tree is tested, because a connected slot may have changed the
// chart.
void Chart::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(Chart);
    d->releaseHit(ChartPrivate::roundedPosition(event->position()), event->button());
    if (d->treeUsable())
        d->rootItem->mouseReleaseEvent(event);
}

void Chart::wheelEvent(QWheelEvent *event)
{
    vln_d_func()->deliverToTree(&GraphicsItem::wheelEvent, event);
}

// The point (-1, -1) lies outside the widget, which lets receivers drop a highlight when the
// pointer leaves.
void Chart::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    vln_d_func()->trackHit(QPoint(-1, -1), Qt::NoButton);
}

VORLIN_END_NAMESPACE
