/*
 * Keeps a window's tool bars and places them along its four edges. DockBarManager holds the bars,
 * creates one DockBarSite per edge and hands out geometry in updateLayoutGeometry(), which places
 * the sites and returns the room that is left. A site stores its bars in m_bars, a flat list in
 * which null ends a line; insertBar() and takeBar() change that list, and placeIn() turns it into
 * geometry through lineLayout(), wrappedLineLayout() and fitLine(). A bar's m_site, m_area and
 * m_dockRect have to be kept in step with these lists.
 */
#include "toolbars/DockBarManager_p.h"

#include <algorithm>

#include <QtCore/QSet>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionFrame>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/CustomLayout.h>

#include "mainwindow/DockMainWindow.h"
#include "toolbars/DockBarWindow.h"
#include "toolbars/DockToolBar_p.h"
#include "toolbars/DockToolBarLayout.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// A dragged bar still finds a site this far outside it.
const int kSiteReach = 19;
// Coordinates beyond any screen are brought in before they are mapped, so the arithmetic cannot overflow.
const int kCoordinateLimit = 1 << 24;
const int kMaximumExtent = 16384;

// The size is taken from the original corners in 64 bits, so clamping the position does not alter
// it. A left of 2000000000 moves to 16777216 while a width of 300 stays 300.
QRect saneRect(const QRect &r)
{
    const QPoint topLeft(qBound(-kCoordinateLimit, r.left(), kCoordinateLimit),
            qBound(-kCoordinateLimit, r.top(), kCoordinateLimit));
    const qint64 w = qBound(qint64(0), qint64(r.right()) - r.left() + 1, qint64(kMaximumExtent));
    const qint64 h = qBound(qint64(0), qint64(r.bottom()) - r.top() + 1, qint64(kMaximumExtent));
    return QRect(topLeft, QSize(int(w), int(h)));
}

// One bar of a line while fitLine() works on it. Positions run along the line, so one set of
// passes serves both orientations.
struct LineItem
{
    QWidget *bar = nullptr;
    QRect rect;  // along the line in x, across in y
    int prefStart = 0;
    // Place in the list before sorting; it decides which of two overlapping bars gives way.
    int index = 0;
    int minLength = 0;
    // Sum of the minimum lengths of the bars before this one: minimums of 30, 40 and 50 give 0, 30
    // and 70. Starting lower would leave those bars too little room.
    int minOffset = 0;
    bool fitted = false;
};

// Entries of m_bars are null at line breaks, so callers test the result before using it.
DockBarBasePrivate *barData(QWidget *w)
{
    return DockBarBasePrivate::get(qobject_cast<DockBarBase *>(w));
}

} // namespace

// -- DockBarSite ----------------------------------------------------------------------------------------------

DockBarSite::DockBarSite(int side, QWidget *parent) : QWidget(parent), vln_d_ptr(new DockBarSitePrivate)
{
    VORLIN_D(DockBarSite);
    d->vln_q_ptr = this;
    // The list starts with a line break. takeBar() treats index 0 as not removable, and
    // chooseLine() inserts behind it.
    d->m_bars.append(nullptr);
    d->m_side = side;
    d->m_orientation = side == DockBarTop || side == DockBarBottom ? Qt::Horizontal : Qt::Vertical;
    switch (side) {
    case DockBarTop:
        setObjectName(QStringLiteral("BarTop"));
        break;
    case DockBarBottom:
        setObjectName(QStringLiteral("BarBottom"));
        break;
    case DockBarLeft:
        setObjectName(QStringLiteral("BarLeft"));
        break;
    default:
        setObjectName(QStringLiteral("BarRight"));
        break;
    }
    // Taken once from the parent, so the layout has to be installed before the site is created.
    // Without it the site neither invalidates a layout nor offers a context menu.
    d->m_mainLayout = parent ? qobject_cast<DockMainWindowLayout *>(parent->layout()) : nullptr;
}

DockBarSite::~DockBarSite()
{
    VORLIN_D(DockBarSite);
    // The bars inside go with the site; they must not reach back into a list that is going away.
    for (QWidget *w : qAsConst(d->m_bars)) {
        if (DockBarBasePrivate *bd = barData(w)) {
            if (bd->m_site == this)
                bd->m_site = nullptr;
        }
    }
    d->m_bars.clear();
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

int DockBarSite::side() const
{
    return vln_d_func()->m_side;
}

Qt::Orientation DockBarSite::orientation() const
{
    return vln_d_func()->m_orientation;
}

QSize DockBarSite::sizeHint() const
{
    // Reports the size that placeIn() set last, so it is meaningful after placing. With no bar to
    // show, the site asks for no room.
    VORLIN_D(const DockBarSite);
    for (QWidget *w : d->m_bars) {
        if (w && !w->isHidden())
            return size();
    }
    return QSize(0, 0);
}

void DockBarSite::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameDockWidget, &option, &p, this);
}

void DockBarSite::contextMenuEvent(QContextMenuEvent *event)
{
    VORLIN_D(DockBarSite);
    if (!d->m_mainLayout)
        return;
    if (QMenu *menu = d->m_mainLayout->createToolBarsContextMenu()) {
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

// -- DockBarSitePrivate ---------------------------------------------------------------------------------------

int DockBarSitePrivate::barThickness() const
{
    DockBarManagerPrivate *md = DockBarManagerPrivate::get(m_manager.data());
    if (!md)
        return 0;
    // Within one placing pass every line asks; the answer cannot change meanwhile.
    return md->m_thicknessCache >= 0 ? md->m_thicknessCache : md->barThickness();
}

void DockBarSitePrivate::invalidateMainLayout()
{
    if (m_mainLayout)
        m_mainLayout->invalidate();
}

// Places the bars and returns the room they need. A line is laid out on reaching the null behind
// it, so bars after the last null would be left out. The length is reported as QWIDGETSIZE_MAX,
// which placeIn() cuts to the room available. Two lines of 26 in a horizontal site give an extent
// of 52.
QSize DockBarSitePrivate::lineLayout(int length)
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    if (m_bars.isEmpty())
        return horizontal ? QSize(QWIDGETSIZE_MAX, 0) : QSize(0, QWIDGETSIZE_MAX);
    QPoint position(0, 0);
    int extent = 0;
    QList<QWidget *> line;
    for (QWidget *w : qAsConst(m_bars)) {
        if (w) {
            if (!w->isHidden())
                line.append(w);
            continue;
        }
        if (line.isEmpty())
            continue;
        const int thickness = wrappedLineLayout(line, position, length);
        line.clear();
        if (thickness != 0) {
            int &across = horizontal ? position.ry() : position.rx();
            across += thickness;
            extent = qMax(extent, across);
        }
    }
    return horizontal ? QSize(QWIDGETSIZE_MAX, extent) : QSize(extent, QWIDGETSIZE_MAX);
}

// Splits a line that is too long over further lines: the bars that fitLine() turns away form the
// next round. Three horizontal bars of 100, wanting 0, 100 and 200 in a length of 250, become a
// line of two and a line of one, and the result is twice the thickness. position is read, not
// advanced; lineLayout() does that.
int DockBarSitePrivate::wrappedLineLayout(QList<QWidget *> bars, QPoint &position, int length)
{
    QPoint p = position;
    QList<QWidget *> overflow;
    int total = 0;
    // Each failure moves one bar to the overflow, so this ends after as many rounds as there are bars.
    while (!bars.isEmpty()) {
        QWidget *failed = nullptr;
        const int t = fitLine(bars, p, length, &failed);
        // Nothing has been moved yet when fitLine() fails, so the line can be tried again with one
        // bar less. A lone bar does not fail.
        if (t < 0) {
            bars.removeOne(failed);
            overflow.append(failed);
            continue;
        }
        (m_orientation == Qt::Horizontal ? p.ry() : p.rx()) += t;
        total += t;
        bars = overflow;
        overflow.clear();
    }
    return total;
}

// Works in stages: sort by wanted start, push overlaps apart, remove what overlap is left, shrink
// if the line is too long, then set the geometry. Returns the line's thickness, or -1 with failed
// set to the bar that has to go to another line.
int DockBarSitePrivate::fitLine(const QList<QWidget *> &bars, const QPoint &position, int length, QWidget **failed)
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    const int barHeight = barThickness();
    QList<LineItem> items;
    items.reserve(bars.size());
    int acrossMax = 0;
    for (int i = 0; i < bars.size(); ++i) {
        QWidget *bar = bars.at(i);
        DockBarBasePrivate *bd = barData(bar);
        // A null m_dockRect starts at 0, so a bar without a preferred place sorts to the front.
        const QRect dock = bd ? bd->m_dockRect : QRect();
        const QSize hint = bar->sizeHint();
        LineItem item;
        item.bar = bar;
        item.index = i;
        if (horizontal) {
            item.rect = QRect(dock.left(), position.y(), qMax(0, hint.width()), barHeight);
        } else {
            item.rect = QRect(dock.top(), position.x(), qMax(0, hint.height()), qMax(0, hint.width()));
            acrossMax = qMax(acrossMax, hint.width());
        }
        item.prefStart = item.rect.left();
        items.append(item);
    }
    std::stable_sort(items.begin(), items.end(),
            [](const LineItem &a, const LineItem &b) { return a.rect.left() < b.rect.left(); });

    // Overlaps: a bar pushes the ones after it forward and, when it came first in the list, the ones before it back.
    int previousEnd = 0;
    int previousIndex = -1;
    bool pushing = true;
    // Take two bars 100 wide that want 200 and 250 in a line of 600. If the first is earlier in
    // the list, it pushes the second to 299, and the cursor pass makes that 300. If it is later in
    // the list, nothing moves here; the backward pass pulls it back to 151, and the second ends at
    // 251.
    for (LineItem &item : items) {
        if (item.rect.left() < previousEnd) {
            pushing = pushing || previousIndex < item.index;
            if (pushing)
                item.rect.moveLeft(previousEnd);
        } else {
            pushing = false;
        }
        previousEnd = item.rect.right();
        previousIndex = item.index;
    }
    int limit = length;
    int nextIndex = -1;
    pushing = true;
    for (int i = items.size() - 1; i >= 0; --i) {
        LineItem &item = items[i];
        if (item.rect.right() > limit) {
            pushing = pushing || nextIndex < item.index;
            if (pushing)
                item.rect.moveRight(limit);
        } else {
            pushing = false;
        }
        limit = item.rect.left();
        nextIndex = item.index;
    }
    int cursor = 0;
    // Puts right starts below 0 and the one pixel of overlap the passes leave, as they compare
    // against the neighbour's edge itself. Afterwards cursor is the length the line needs.
    for (LineItem &item : items) {
        if (item.rect.left() < cursor)
            item.rect.moveLeft(cursor);
        cursor = item.rect.right() + 1;
    }

    if (cursor > length) {
        // Too long: fitted from the end, each bar no shorter than its minimum.
        int offset = 0;
        for (LineItem &item : items) {
            // Horizontal bars do not go below their hint, while vertical ones may shrink to the
            // common bar thickness.
            if (horizontal)
                item.minLength = item.bar->sizeHint().width();
            else
                item.minLength = barHeight > 0 ? barHeight : item.bar->sizeHint().height();
            item.minOffset = offset;
            offset += item.minLength;
        }
        limit = length;
        // Worked from the end, so that a bar stops right before its successor. In a vertical line
        // of 100 with a bar thickness of 26, take bars of 80 wanting 0 and 80: the second would
        // get 100 - 80 = 20, below its minimum, so it starts at 74; the first then runs from 0 to
        // 73.
        for (int i = items.size() - 1; i >= 0; --i) {
            LineItem &item = items[i];
            int m = qMax(limit - item.rect.width(), item.minOffset);
            m = qMax(m, qMin(item.rect.left(), item.prefStart));
            if (limit - m < item.minLength) {
                m = limit - item.minLength;
                // The minimum would cut into the bars before this one, so the last bar leaves the
                // line. With a single bar there is nothing to move out, and it is cut to the line
                // instead.
                if (m < item.minOffset && items.size() > 1) {
                    *failed = items.last().bar;
                    return -1;
                }
            }
            item.rect.setLeft(qMax(m, 0));
            item.rect.setRight(limit - 1);
            item.fitted = true;
            limit = item.rect.left();
        }
    }

    const int thickness = horizontal ? barHeight : acrossMax;
    for (const LineItem &item : qAsConst(items)) {
        // Vertical items were worked out with along and across swapped.
        const QRect r = horizontal ? item.rect
                                   : QRect(item.rect.top(), item.rect.left(), item.rect.height(), item.rect.width());
        if (DockBarBasePrivate *bd = barData(item.bar))
            bd->m_area = DockBarArea(m_side);
        if (item.bar->geometry() != r)
            item.bar->setGeometry(r);
        // A bar fitted into a short line decides between its popup menu and expanding.
        if (item.fitted) {
            if (auto *tb = qobject_cast<DockToolBar *>(item.bar)) {
                if (DockToolBarLayout *layout = tb->toolBarLayout())
                    layout->checkUsePopupMenu();
            }
        }
    }
    return thickness;
}

// Finds the line for a bar whose centre is at c across the site, inserts it and returns its index.
// With null, a, null and a ending at 26: c = 10 puts the bar in front of a in the same line, c = 0
// or less opens a line before it, and c = 40 appends a new last line.
int DockBarSitePrivate::chooseLine(int c, QWidget *bar)
{
    const bool horizontal = m_orientation == Qt::Horizontal;
    int lineStart = 0;
    int farEdge = 0;
    int previousFar = 0;
    for (int i = 0; i < m_bars.size(); ++i) {
        QWidget *w = m_bars.at(i);
        if (w) {
            if (!w->isHidden())
                farEdge = qMax(farEdge, horizontal ? w->geometry().bottom() + 1 : w->geometry().right() + 1);
            continue;
        }
        if (farEdge > c) {
            if (c == previousFar || i == 0) {
                // A new line in front of this one; the leading entry stays first.
                const int at = qMax(lineStart, 1);
                m_bars.insert(at, nullptr);
                m_bars.insert(at, bar);
                return at;
            }
            m_bars.insert(lineStart, bar);
            return lineStart;
        }
        previousFar = farEdge;
        farEdge = 0;
        lineStart = i + 1;
    }
    if (m_bars.isEmpty() || m_bars.constLast() != nullptr)
        m_bars.append(nullptr);
    m_bars.append(bar);
    m_bars.append(nullptr);
    return m_bars.size() - 2;
}

// Adds the bar's new entry first and removes the old one afterwards. Without a rectangle the bar
// gets a new last line and no preferred place; with one, the centre picks the line and the local
// rectangle becomes m_dockRect, from which fitLine() takes the start.
void DockBarSitePrivate::insertBar(DockBarBase *bar, const QRect *globalRect)
{
    VORLIN_Q(DockBarSite);
    DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
    if (!bd)
        return;
    QRect sane;
    if (globalRect) {
        sane = saneRect(*globalRect);
        globalRect = &sane;
    }
    if (bd->m_site == q) {
        if (!globalRect)
            return;
        const QRect local(q->mapFromGlobal(globalRect->topLeft()), globalRect->size());
        if (local == bar->geometry())
            return;
    }
    int inserted = -1;
    if (!globalRect) {
        if (m_bars.isEmpty())
            m_bars.append(nullptr);
        m_bars.append(bar);
        m_bars.append(nullptr);
        inserted = m_bars.size() - 2;
        bd->m_dockRect = QRect();
    } else {
        const QRect local(q->mapFromGlobal(globalRect->topLeft()), globalRect->size());
        const int cx = int((qint64(local.left()) + local.right()) / 2);
        const int cy = int((qint64(local.top()) + local.bottom()) / 2);
        inserted = chooseLine(m_orientation == Qt::Horizontal ? cy : cx, bar);
        bd->m_dockRect = local;
    }
    if (bar->parentWidget() != q) {
        // A bar nobody hid shows in its new place, as it did in the old one.
        const bool hidden = bar->isHidden() && bar->testAttribute(Qt::WA_WState_ExplicitShowHide);
        bar->setParent(q);
        if (!hidden && q->isVisible())
            bar->show();
    }
    if (bd->m_site == q) {
        // The bar is listed twice at this point; the index just returned keeps takeBar() from
        // removing the new entry.
        takeBar(bar, inserted);
    } else if (auto *old = qobject_cast<DockBarSite *>(bd->m_site.data())) {
        DockBarSitePrivate::get(old)->takeBar(bar, -1);
    }
    bd->m_site = q;
    invalidateMainLayout();
}

// Removes the first entry of the bar that is not at skip; -1 skips nothing. If the bar stood alone
// in its line, the two nulls left side by side become one: null, a, null turns into a single null.
// The widget itself keeps its parent.
bool DockBarSitePrivate::takeBar(QWidget *bar, int skip)
{
    int index = -1;
    for (int i = 0; i < m_bars.size(); ++i) {
        if (i != skip && m_bars.at(i) == bar) {
            index = i;
            break;
        }
    }
    if (index <= 0)
        return false;
    m_bars.removeAt(index);
    if (index < m_bars.size() && m_bars.at(index - 1) == nullptr && m_bars.at(index) == nullptr)
        m_bars.removeAt(index);
    if (DockBarBasePrivate *bd = barData(bar))
        bd->m_site = nullptr;
    return true;
}

// lineLayout() sets the bars' geometry as it measures. The right and bottom sites are anchored at
// their far edge: in a height of 600 from 0, a bottom site 26 high starts at 599 - 26 + 1 = 574.
void DockBarSitePrivate::placeIn(const QRect &r)
{
    VORLIN_Q(DockBarSite);
    if (q->isHidden())
        return;
    const bool horizontal = m_orientation == Qt::Horizontal;
    const QSize needed = lineLayout(horizontal ? r.width() : r.height());
    const int w = qMin(r.width(), needed.width());
    const int h = qMin(r.height(), needed.height());
    int left = r.left();
    int top = r.top();
    if (m_side == DockBarBottom)
        top = r.bottom() - h + 1;
    else if (m_side == DockBarRight)
        left = r.right() - w + 1;
    q->setGeometry(QRect(left, top, w, h));
}

// -- DockBarManagerPrivate ------------------------------------------------------------------------------------

DockBarSite *DockBarManagerPrivate::siteForArea(int side) const
{
    return side >= DockBarLeft && side <= DockBarBottom ? m_sites.value(side).data() : nullptr;
}

DockBarSite *DockBarManagerPrivate::siteAt(const QPoint &global, DockBarSite *current) const
{
    if (!m_managed)
        return nullptr;
    const QPoint p = m_managed->mapFromGlobal(global);
    auto contains = [&p](DockBarSite *site) {
        if (!site)
            return false;
        const QRect g = site->geometry();
        return p.x() >= g.left() - kSiteReach && p.x() <= g.right() + kSiteReach && p.y() >= g.top() - kSiteReach
                && p.y() <= g.bottom() + kSiteReach;
    };
    // The current site wins while it is in reach, so the answer does not jump where the margins of
    // two sites overlap.
    if (contains(current))
        return current;
    for (int side = DockBarLeft; side <= DockBarBottom; ++side) {
        if (DockBarSite *site = siteForArea(side); contains(site))
            return site;
    }
    return nullptr;
}

bool DockBarManagerPrivate::dockBarToSite(DockBarBase *bar, const QRect &global, DockBarSite *site)
{
    if (!site || !bar)
        return false;
    bar->setOrientation(site->orientation());
    DockBarBasePrivate::get(bar)->m_area = DockBarArea(site->side());
    DockBarSitePrivate::get(site)->insertBar(bar, &global);
    return true;
}

void DockBarManagerPrivate::relayout()
{
    if (m_managed && m_managed->layout()) {
        m_managed->layout()->invalidate();
        // A window not yet shown is laid out once when it shows, not once per bar added.
        if (m_managed->isVisible())
            m_managed->layout()->activate();
    }
}

void DockBarManagerPrivate::removeBar(DockBarBase *bar, bool deleteBar)
{
    if (!bar || !m_bars.contains(bar))
        return;
    DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
    bar->setVisible(false);
    bd->m_manager = nullptr;
    if (auto *site = qobject_cast<DockBarSite *>(bd->m_site.data())) {
        DockBarSitePrivate::get(site)->takeBar(bar, -1);
        // takeBar() leaves m_site alone if it finds no entry, so it is cleared here as well.
        bd->m_site = nullptr;
        relayout();
    }
    m_bars.removeAll(bar);
    if (deleteBar)
        delete bar;
}

// Gives nameless bars a number as id and warns about ids that a saved layout cannot tell apart.
// With ids "1" and "" and the counter at 0, "1" is taken and the second bar becomes "2". Repeated
// ids are reported but kept; findBarById() then finds the first.
void DockBarManagerPrivate::vlnCheckUniqueName()
{
    QSet<QString> used;
    for (DockBarBase *bar : qAsConst(m_bars))
        used.insert(bar->id());
    for (DockBarBase *bar : qAsConst(m_bars)) {
        if (!bar->id().isEmpty())
            continue;
        QString id;
        do
            id = QString::number(++m_nameCounter);
        while (used.contains(id));
        used.insert(id);
        bar->setId(id);
    }
    QSet<QString> seen;
    for (DockBarBase *bar : qAsConst(m_bars)) {
        const QString id = bar->id();
        if (id.isEmpty()) {
            qWarning("vlnCheckUniqueName() - DockBarBase object name is empty.");
            continue;
        }
        if (id == QLatin1String("0"))
            qWarning("vlnCheckUniqueName() - DockBarBase object name \"0\" is taken for a line break in a saved "
                     "layout.");
        if (seen.contains(id))
            qWarning("vlnCheckUniqueName() - DockBarBase object name is not unique. Name repeat is found.");
        seen.insert(id);
    }
}

DockBarBase *DockBarManagerPrivate::findBarById(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    for (DockBarBase *bar : m_bars) {
        if (bar->id() == id)
            return bar;
    }
    return nullptr;
}

// Counts hidden bars too, so hiding one does not by itself change the thickness of the lines.
int DockBarManagerPrivate::barThickness() const
{
    int thickness = 0;
    for (DockBarBase *bar : m_bars) {
        const DockBarArea area = bar->dockBarArea();
        if (area == DockBarTop || area == DockBarBottom)
            thickness = qMax(thickness, bar->sizeHint().height());
    }
    return thickness;
}

// -- DockBarManager -------------------------------------------------------------------------------------------

DockBarManager::DockBarManager(QWidget *parent) : QObject(parent), vln_d_ptr(new DockBarManagerPrivate)
{
    VORLIN_D(DockBarManager);
    d->vln_q_ptr = this;
    CommonStyle::ensureStyle();
    if (!parent)
        return;
    if (qobject_cast<QMainWindow *>(parent)) {
        // Its own layout places Qt's tool bars; taking it over would break the window, so this manager stays idle.
        qWarning("DockBarManager: Cannot create a DockBarManager with QMainWindow, use DockMainWindow instead.");
        return;
    }
    d->m_managed = parent;
    // The layout has to be there before the sites, whose constructor looks it up. A widget takes
    // one layout, so a foreign one is deleted first; a DockMainWindowLayout that already has a
    // manager keeps it.
    auto *mainLayout = qobject_cast<DockMainWindowLayout *>(parent->layout());
    if (!mainLayout) {
        delete parent->layout();
        mainLayout = new DockMainWindowLayout(parent);
        mainLayout->setDockBarManager(this);
    } else if (!mainLayout->dockBarManager()) {
        mainLayout->setDockBarManager(this);
    }
    for (int side = DockBarLeft; side <= DockBarBottom; ++side) {
        auto *site = new DockBarSite(side, parent);
        DockBarSitePrivate::get(site)->m_manager = this;
        site->setGeometry(QRect());
        // placeIn() skips hidden sites, so a site is shown even while it is empty.
        site->show();
        d->m_sites.insert(side, site);
    }
    parent->installEventFilter(this);
}

DockBarManager::~DockBarManager()
{
    VORLIN_D(DockBarManager);
    if (d->m_managed)
        d->m_managed->removeEventFilter(this);
    for (DockBarBase *bar : qAsConst(d->m_bars)) {
        if (DockBarBasePrivate *bd = DockBarBasePrivate::get(bar))
            bd->m_manager = nullptr;
    }
    d->m_bars.clear();
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

QWidget *DockBarManager::managedWidget() const
{
    return vln_d_func()->m_managed;
}

DockToolBar *DockBarManager::addToolBar(const QString &title, DockBarArea area)
{
    auto *bar = new DockToolBar(title, nullptr);
    if (!insertDockBar(bar, area)) {
        delete bar;
        return nullptr;
    }
    return bar;
}

// The manager is set before the area and withdrawn if the area is refused; the bar enters m_bars
// once both have worked. A bar of another manager is first removed there, undeleted.
bool DockBarManager::insertDockBar(DockToolBar *bar, DockBarArea area)
{
    VORLIN_D(DockBarManager);
    if (!bar || d->m_bars.contains(bar))
        return false;
    DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
    QPointer<QObject> oldManager = bd->m_manager;
    if (oldManager && oldManager != this)
        DockBarManagerPrivate::get(oldManager.data())->removeBar(bar, false);
    bd->m_manager = this;
    if (!bar->setDockBarArea(area)) {
        bd->m_manager = nullptr;
        return false;
    }
    d->m_bars.append(bar);
    d->relayout();
    return true;
}

void DockBarManager::insertDockBar(DockToolBar *reference, DockToolBar *bar)
{
    VORLIN_D(DockBarManager);
    if (!reference || !bar || !d->m_bars.contains(reference) || d->m_bars.contains(bar))
        return;
    DockBarBasePrivate::get(bar)->m_manager = this;
    bar->setDockBarArea(reference->dockBarArea());
    d->m_bars.append(bar);
    d->relayout();
    moveDockBar(reference, bar);
}

// Describes the wanted place as a rectangle of the reference's size directly behind it: a
// horizontal reference at 100 with a width of 80 gives a start of 180. Its centre across the line
// is that of the reference, which leads chooseLine() to the same line.
void DockBarManager::moveDockBar(DockToolBar *reference, DockToolBar *bar)
{
    VORLIN_D(DockBarManager);
    if (!reference || !bar || !d->m_bars.contains(reference) || !d->m_bars.contains(bar))
        return;
    reference->adjustSize();
    bar->adjustSize();
    QRect target(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    if (reference->orientation() == Qt::Horizontal)
        target.moveLeft(target.right() + 1);
    else
        target.moveTop(target.bottom() + 1);
    auto *site = qobject_cast<DockBarSite *>(DockBarBasePrivate::get(reference)->m_site.data());
    if (!site)
        return;
    d->dockBarToSite(bar, target, site);
}

void DockBarManager::removeDockBar(DockToolBar *bar)
{
    vln_d_func()->removeBar(bar, false);
}

// The bars are hidden and taken out of their sites, not deleted.
void DockBarManager::clearDockBars()
{
    VORLIN_D(DockBarManager);
    for (DockBarBase *bar : qAsConst(d->m_bars)) {
        bar->setVisible(false);
        DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
        if (auto *site = qobject_cast<DockBarSite *>(bd->m_site.data()))
            DockBarSitePrivate::get(site)->takeBar(bar, -1);
        bd->m_site = nullptr;
    }
    d->m_bars.clear();
    if (d->m_managed && d->m_managed->layout())
        d->m_managed->layout()->invalidate();
}

const QList<DockBarBase *> &DockBarManager::dockBars() const
{
    return vln_d_func()->m_bars;
}

int DockBarManager::dockBarCount() const
{
    return int(vln_d_func()->m_bars.size());
}

DockBarBase *DockBarManager::dockBarAt(int index) const
{
    VORLIN_D(const DockBarManager);
    return index >= 0 && index < d->m_bars.size() ? d->m_bars.at(index) : nullptr;
}

QList<DockToolBar *> DockBarManager::toolBars() const
{
    QList<DockToolBar *> result;
    for (DockBarBase *bar : vln_d_func()->m_bars) {
        if (auto *tb = qobject_cast<DockToolBar *>(bar))
            result.append(tb);
    }
    return result;
}

QWidget *DockBarManager::centralWidget() const
{
    VORLIN_D(const DockBarManager);
    auto *layout = d->m_managed ? qobject_cast<CustomLayout *>(d->m_managed->layout()) : nullptr;
    return layout ? layout->centralWidget() : nullptr;
}

void DockBarManager::setCentralWidget(QWidget *widget)
{
    VORLIN_D(DockBarManager);
    if (auto *layout = d->m_managed ? qobject_cast<CustomLayout *>(d->m_managed->layout()) : nullptr)
        layout->setCentralWidget(widget);
}

// Top and bottom take the full width first; left and right share the height that remains. In 800
// by 600, a top site 26 high and a left site 30 wide leave 770 by 574 starting at (30, 26).
QRect DockBarManager::updateLayoutGeometry(const QRect &rect)
{
    VORLIN_D(DockBarManager);
    QRect result = rect;
    d->m_thicknessCache = d->barThickness();
    if (DockBarSite *top = d->siteForArea(DockBarTop)) {
        DockBarSitePrivate::get(top)->placeIn(rect);
        // sizeHint() gives the size placeIn() has just set, hence this order.
        result.setTop(result.top() + top->sizeHint().height());
    }
    if (DockBarSite *bottom = d->siteForArea(DockBarBottom)) {
        DockBarSitePrivate::get(bottom)->placeIn(rect);
        result.setBottom(result.bottom() - bottom->sizeHint().height());
    }
    if (DockBarSite *left = d->siteForArea(DockBarLeft)) {
        DockBarSitePrivate::get(left)->placeIn(result);
        result.setLeft(result.left() + left->sizeHint().width());
    }
    if (DockBarSite *right = d->siteForArea(DockBarRight)) {
        DockBarSitePrivate::get(right)->placeIn(result);
        result.setRight(result.right() - right->sizeHint().width());
    }
    // Later bar changes can alter the thickness, so the cached value ends with the pass.
    d->m_thicknessCache = -1;
    return result;
}

bool DockBarManager::eventFilter(QObject *watched, QEvent *event)
{
    VORLIN_D(DockBarManager);
    // The event is watched, not consumed; it goes on to the widget.
    if (watched == d->m_managed && event->type() == QEvent::StyleChange)
        CommonStyle::ensureStyle();
    return QObject::eventFilter(watched, event);
}

QString DockBarManager::errorString() const
{
    return vln_d_func()->m_errorString;
}

VORLIN_END_NAMESPACE
