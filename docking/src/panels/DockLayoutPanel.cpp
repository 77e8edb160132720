/*
 * Implements the tree of layout nodes that divides a window among its panels. Changes travel up
 * through childLayoutChanged, where a split also renews its splitter handles, and down through
 * parentLayoutChanged. Geometry comes from above: setPanelGeometry sorts out empty children,
 * shareLength turns stored sizes and limits into extents, and layoutChildren places the children
 * with the handles between them. Handles and children are matched by position in the list of
 * non-empty children, so the handles must be rebuilt when that list changes. The child that holds
 * the central node takes the length the others leave.
 */
#include "panels/DockLayoutPanel_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockDocumentPanel.h"
#include "panels/DockWidgetPanel.h"

VORLIN_BEGIN_NAMESPACE

// -- DockLayoutPanel ------------------------------------------------------------------------------------------

bool DockLayoutPanelPrivate::isEmpty() const
{
    // The question is passed down the tree, so a node that contains only empty nodes is empty too,
    // as is one without children.
    for (DockPanelBase *child : m_panels) {
        if (!DockPanelBasePrivate::get(child)->isEmpty())
            return false;
    }
    return true;
}

int DockLayoutPanelPrivate::indexOfWidget(QWidget *w) const
{
    if (w == vln_q_ptr)
        return 1;
    for (int i = 0; i < m_panels.size(); ++i) {
        // The recursion only compares with -1, so a widget several levels down yields the index of
        // the direct child whose branch contains it.
        if (DockPanelBasePrivate::get(m_panels.at(i))->indexOfWidget(w) != -1)
            return i;
    }
    return -1;
}

bool DockLayoutPanelPrivate::holdsCentral(const DockPanelBase *child) const
{
    DockLayoutPanel *central = m_engine ? m_engine->centralNode() : nullptr;
    if (!central || !child)
        return false;
    // Climbs from the central node instead of searching below the child, so the cost is the depth
    // of the tree. The central node counts as holding itself.
    for (const DockPanelBase *p = central; p; p = p->parentPanel()) {
        if (p == child)
            return true;
    }
    return false;
}

DockLayoutPanel::DockLayoutPanel(DockLayoutPanelPrivate &d) : DockPanelBase(d)
{
    // Pairs with the unregister call in the destructor; a node without an engine skips both.
    if (d.m_engine)
        d.m_engine->registerLayoutPanel(this);
}

DockLayoutPanel::~DockLayoutPanel()
{
    VORLIN_D(DockLayoutPanel);
    if (d->m_engine)
        d->m_engine->unregisterLayoutPanel(this);
    // Children still attached go with their parent widget; forget them first so no hook reaches this node.
    const QList<DockPanelBase *> children = d->m_panels;
    // The parent pointer is cleared directly, because setParentPanel would set off the very
    // notifications that must not reach a half-destroyed node.
    for (DockPanelBase *child : children) {
        if (DockPanelBasePrivate *cd = DockPanelBasePrivate::get(child))
            cd->m_parent = nullptr;
    }
    d->m_panels.clear();
    // Comes last, when the child list is already empty. Virtual calls made from here stop at this
    // class, since derived parts are gone by now.
    if (d->m_parent)
        setParentPanel(nullptr);
}

DockLayoutPanel *DockLayoutPanel::createCopyInstance() const
{
    return nullptr;
}

bool DockLayoutPanel::isEmpty() const
{
    return vln_d_func()->isEmpty();
}

int DockLayoutPanel::childCount() const
{
    return vln_d_func()->m_panels.size();
}

QList<DockPanelBase *> DockLayoutPanel::panels() const
{
    return vln_d_func()->m_panels;
}

// Passes the request upwards until a node with its own version handles it. It ends quietly at the
// root or at a parent that is no layout node.
void DockLayoutPanel::updatePanelProperties(DockWidgetPanel *panel)
{
    if (auto *parent = qobject_cast<DockLayoutPanel *>(parentPanel()))
        parent->updatePanelProperties(panel);
}

// Intersects the allowed areas of the dock panels in the tree below, including the panel itself.
// If one panel forbids the top and another the left, both are cleared. A null panel or a tree
// without dock panels keeps the full mask of 255.
int DockLayoutPanel::commonAllowedAreas(DockPanelBase *panel)
{
    int areas = 255;
    if (!panel)
        return areas;
    QList<DockPanelBase *> list = panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", true);
    if (auto *self = qobject_cast<DockWidgetPanel *>(panel))
        list.prepend(self);
    for (DockPanelBase *p : list) {
        auto *w = static_cast<DockWidgetPanel *>(p);
        for (DockPanelArea a : {InsideDockPanelArea, LeftDockPanelArea, RightDockPanelArea, TopDockPanelArea,
                 BottomDockPanelArea}) {
            if (!w->isAreaAllowed(a))
                areas &= ~int(a);
        }
    }
    return areas;
}

bool DockLayoutPanel::canDock(DockPanelArea area, DockPanelBase *panel, bool) const
{
    const int a = commonAllowedAreas(panel);
    // Each bit of the requested area must be in the mask: as plain numbers, a mask of 5 accepts 4
    // but refuses 6. Area 0 passes only when the mask is empty.
    if (area != 0)
        return (int(area) & ~a) == 0;
    return a == 0;
}

// Puts the new child into the old one's slot. If N replaces B in A, B, C and lands at the end
// first, it is moved to index 1, giving A, N, B, C, and then B is detached. The new child is
// attached before the old one leaves, so the node does not become childless in between.
void DockLayoutPanel::replaceChild(DockPanelBase *oldChild, DockPanelBase *newChild)
{
    VORLIN_D(DockLayoutPanel);
    const int index = d->m_panels.indexOf(oldChild);
    if (index < 0 || !newChild || newChild == oldChild)
        return;
    newChild->setParentPanel(this);
    const int at = d->m_panels.indexOf(newChild);
    if (at >= 0) {
        d->m_panels.removeAt(at);
        // Taking the child out may have shortened the list below the old index, hence the limit.
        d->m_panels.insert(qMin(index, int(d->m_panels.size())), newChild);
    }
    oldChild->setParentPanel(nullptr);
    childLayoutChanged();
    newChild->parentLayoutChanged();
}

void DockLayoutPanel::childLayoutChanged()
{
    if (DockPanelBase *parent = parentPanel())
        parent->childLayoutChanged();
}

void DockLayoutPanel::parentLayoutChanged()
{
    // Loops over a copy, since a child may change the list while it reacts.
    const QList<DockPanelBase *> children = vln_d_func()->m_panels;
    for (DockPanelBase *child : children)
        child->parentLayoutChanged();
}

// -- DockSplitLayoutPanel -------------------------------------------------------------------------------------

DockSplitLayoutPanelPrivate::~DockSplitLayoutPanelPrivate() = default;

// Both the size limits and the sharing of length use this value, so they agree on the space
// between children. The style of the managed widget is preferred, with this node's own as
// fallback.
int DockSplitLayoutPanelPrivate::splitterWidth() const
{
    QWidget *managed = manager() ? manager()->managedWidget() : nullptr;
    const QStyle *style = managed ? managed->style() : vln_q_ptr->style();
    return style->pixelMetric(QStyle::PM_SplitterWidth, nullptr, managed);
}

// Zero means that no pass is running, which switches the size cache off.
int DockSplitLayoutPanelPrivate::s_constraintsPass = 0;

DockSplitLayoutPanelPrivate::ConstraintsPass::ConstraintsPass() : outer(s_constraintsPass)
{
    static int counter = 0;
    // Nested passes share the outer one; a new outermost pass never reuses an old number.
    if (!outer)
        s_constraintsPass = ++counter > 0 ? counter : (counter = 1);
}

DockSplitLayoutPanelPrivate::ConstraintsPass::~ConstraintsPass()
{
    // The end of a nested pass restores the outer number and keeps the cache valid; the end of the
    // outermost one restores 0. Passes must therefore end in reverse order, as objects on the
    // stack do.
    s_constraintsPass = outer;
}

// Combines the limits of the non-empty children: sums along the split axis, and across it the
// largest minimum and the smallest maximum. The result depends on the incoming values as well, so
// they are part of the cache key.
void DockSplitLayoutPanelPrivate::sizeConstraints(QSize &min, QSize &max) const
{
    if (s_constraintsPass && m_cachedPass == s_constraintsPass && m_cachedInMin == min && m_cachedInMax == max) {
        min = m_cachedMin;
        max = m_cachedMax;
        return;
    }
    const QSize inMin = min, inMax = max;
    // Saves the result in its destructor, so each later return fills the cache. It refers to min
    // and max and reads their final values, while the incoming ones are copied beforehand.
    struct Store
    {
        const DockSplitLayoutPanelPrivate *d;
        QSize inMin, inMax;
        QSize &min, &max;
        ~Store()
        {
            if (!s_constraintsPass)
                return;
            d->m_cachedPass = s_constraintsPass;
            d->m_cachedInMin = inMin;
            d->m_cachedInMax = inMax;
            d->m_cachedMin = min;
            d->m_cachedMax = max;
        }
    } store{this, inMin, inMax, min, max};
    DockPanelBasePrivate::sizeConstraints(min, max);
    int k = 0;
    QSize rmin, rmax;
    for (DockPanelBase *child : m_panels) {
        if (DockPanelBasePrivate::get(child)->isEmpty())
            continue;
        QSize cmin(0, 0), cmax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        DockPanelBasePrivate::get(child)->sizeConstraints(cmin, cmax);
        if (k == 0) {
            rmin = cmin;
            rmax = cmax;
        } else if (m_horizontal) {
            rmin.setWidth(rmin.width() + cmin.width());
            // Capped because two children without a limit would otherwise add up to more than Qt
            // allows for a widget.
            rmax.setWidth(qMin(QWIDGETSIZE_MAX, rmax.width() + cmax.width()));
            rmin.setHeight(qMax(rmin.height(), cmin.height()));
            rmax.setHeight(qMin(rmax.height(), cmax.height()));
        } else {
            rmin.setHeight(rmin.height() + cmin.height());
            rmax.setHeight(qMin(QWIDGETSIZE_MAX, rmax.height() + cmax.height()));
            rmin.setWidth(qMax(rmin.width(), cmin.width()));
            rmax.setWidth(qMin(rmax.width(), cmax.width()));
        }
        ++k;
    }
    if (k == 0)
        return;
    // One splitter fits between each pair of neighbours. Three children with minimum widths 100,
    // 80 and 120 and a splitter of 4 need 300 + 8 = 308.
    const int extra = (k - 1) * splitterWidth();
    if (m_horizontal) {
        rmin.setWidth(rmin.width() + extra);
        rmax.setWidth(qMin(QWIDGETSIZE_MAX, rmax.width() + extra));
    } else {
        rmin.setHeight(rmin.height() + extra);
        rmax.setHeight(qMin(QWIDGETSIZE_MAX, rmax.height() + extra));
    }
    // The minimum can only grow over what the base class gave, whereas the maximum is replaced by
    // that of the children.
    min = min.expandedTo(rmin);
    max = rmax;
}

void DockSplitLayoutPanelPrivate::setPanelGeometry(const QRect &rect)
{
    VORLIN_Q(DockSplitLayoutPanel);
    q->setGeometry(rect);
    // An invalid rectangle is how a parent collapses this node; the children keep their geometry
    // until a real one arrives.
    if (!rect.isValid())
        return;
    QList<DockPanelBase *> nonEmpty;
    for (DockPanelBase *child : m_panels) {
        if (DockPanelBasePrivate::get(child)->isEmpty())
            DockPanelBasePrivate::get(child)->setPanelGeometry(QRect());
        else
            nonEmpty.append(child);
    }
    if (!nonEmpty.isEmpty()) {
        // The flag stops a nested layout while children are being placed. The widget's own size is
        // used instead of the rectangle, because Qt may have limited it to the widget's minimum or
        // maximum.
        if (!m_layingOut)
            layoutChildren(QRect(0, 0, q->width(), q->height()), nonEmpty);
        q->show();
    }
}

void DockSplitLayoutPanelPrivate::layoutChildren(const QRect &rect, const QList<DockPanelBase *> &list)
{
    // While this is set, rebuildSplitters returns at once, so the handles used below cannot be
    // deleted during the loop.
    m_layingOut = true;
    shareLength(list, rect, m_horizontal, true);
    const int s = splitterWidth();
    QRect cursor = rect;
    for (int i = 0; i < list.size(); ++i) {
        DockPanelBase *child = list.at(i);
        // An extent that shareLength left at its start value of -1 becomes 1 here instead of a
        // negative size.
        const int extent = qAbs(DockPanelBasePrivate::get(child)->m_assignedExtent);
        QRect r = m_horizontal ? QRect(cursor.left(), rect.top(), extent, rect.height())
                               : QRect(rect.left(), cursor.top(), rect.width(), extent);
        DockPanelBasePrivate::get(child)->setPanelGeometry(r);
        const int next = (m_horizontal ? r.right() : r.bottom()) + 1;
        // The last child has no handle after it. With 300 pixels, a splitter of 4 and two equal
        // children, the first covers 0 to 147, the handle 148 to 151 and the second 152 to 299.
        if (i < m_splitters.size()) {
            DockPanelSplitter *splitter = m_splitters.at(i);
            splitter->setGeometry(m_horizontal ? QRect(next, rect.top(), s, rect.height())
                                               : QRect(rect.left(), next, rect.width(), s));
            splitter->show();
            splitter->raise();
        }
        if (m_horizontal)
            cursor.setLeft(next + s);
        else
            cursor.setTop(next + s);
    }
    m_layingOut = false;
}

// Divides the length in proportion to the wanted extents while keeping each child within its
// limits. The result goes to m_assignedExtent of the children. Without store the saved m_dockSize
// stays as it is, but the computed and assigned extents are still overwritten, so a preview
// disturbs values from an earlier layout.
void DockSplitLayoutPanelPrivate::shareLength(
        const QList<DockPanelBase *> &list, const QRect &rect, bool horizontal, bool store) const
{
    const int s = splitterWidth();
    const int n = list.size();
    if (n == 0)
        return;
    // The splitters take their share first; only the rest is divided.
    int A = axisLength(rect.size(), horizontal) - s * (n - 1);
    const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager());
    const bool centralShown = md && md->m_centralPanelVisible;

    struct Entry
    {
        DockPanelBasePrivate *d;
        int min;
        int max;
        bool fixed;
    };
    QVarLengthArray<Entry, 16> entries;
    DockPanelBasePrivate *filler = nullptr;
    qint64 S = 0;
    for (DockPanelBase *child : list) {
        DockPanelBasePrivate *cd = DockPanelBasePrivate::get(child);
        QSize cmin(0, 0), cmax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        cd->sizeConstraints(cmin, cmax);
        const int mn = axisLength(cmin, horizontal);
        const int mx = axisLength(cmax, horizontal);
        cd->m_assignedExtent = -1;
        // The minimum wins if the limits contradict each other. An unset size of -1 ends up at the
        // minimum.
        cd->m_computedExtent = qMax(mn, qMin(mx, axisLength(cd->m_dockSize, horizontal)));
        // At most one child becomes the filler: the first that holds the central node, if the
        // central panel is visible or the child has no stored size.
        if (!filler && holdsCentral(child) && (centralShown || cd->m_dockSize == QSize(-1, -1))) {
            filler = cd;
            cd->m_computedExtent = 0;
            if (store)
                cd->m_dockSize = QSize(-1, -1);
        } else {
            S += cd->m_computedExtent;
        }
        entries.append({cd, mn, mx, false});
    }
    // With 600 available and neighbours wanting 150 and 100, the filler gets 350. The wanted total
    // then equals the length, so the neighbours keep their sizes. If nothing is left, the filler
    // stays at 0 and is later raised to its minimum.
    if (filler && S < A) {
        filler->m_computedExtent = int(A - S);
        if (store) {
            if (horizontal)
                filler->m_dockSize.setWidth(int(A - S));
            else
                filler->m_dockSize.setHeight(int(A - S));
        }
    }

    qint64 T = 0;
    for (const Entry &e : entries)
        T += e.d->m_computedExtent;
    for (;;) {
        if (T <= 0)
            return;
        // Both totals change as children are fixed, so the pass keeps its starting values and
        // measures the whole row by one ratio.
        const int passA = A;
        const int passT = int(qMin<qint64>(T, INT_MAX));
        bool fixedAny = false;
        int c = 0;
        for (Entry &e : entries) {
            if (e.fixed)
                continue;
            const int ext = e.d->m_computedExtent;
            // Each share is the difference of two scaled positions, so rounding errors do not pile
            // up. Three children of 100 in a length of 200 get 66 or 67 each, yet the sum is
            // exactly 200.
            const int share = vln_mulDiv(c + ext, passA, passT) - vln_mulDiv(c, passA, passT);
            c += ext;
            // A child that hits a limit is fixed there and the others share the rest again. Take a
            // length of 300, wanted 100, 200 and 300, and a minimum of 80 for the first: its share
            // of 50 becomes 80, and the others divide 220 into 88 and 132.
            if (share <= e.min) {
                e.fixed = true;
                e.d->m_assignedExtent = e.min;
            } else if (share >= e.max) {
                e.fixed = true;
                e.d->m_assignedExtent = e.max;
            } else {
                continue;
            }
            fixedAny = true;
            A -= e.d->m_assignedExtent;
            T -= ext;
        }
        // Each repeat fixes at least one child, so the loop ends. If the minimums do not fit, the
        // row becomes longer than the rectangle.
        if (fixedAny)
            continue;
        c = 0;
        for (Entry &e : entries) {
            if (e.fixed)
                continue;
            const int ext = e.d->m_computedExtent;
            e.d->m_assignedExtent = vln_mulDiv(c + ext, passA, passT) - vln_mulDiv(c, passA, passT);
            c += ext;
        }
        return;
    }
}

// Computes where a dragged panel would land, in global coordinates, without changing the tree.
// Within the parent the panel is inserted into this split's row; otherwise the area of the child
// alone is cut in two. A null rectangle means that there is no place to show.
QRect DockSplitLayoutPanelPrivate::childRect(
        DockPanelBase *dragged, DockPanelArea area, DockPanelBase *child, bool inParent) const
{
    VORLIN_Q(const DockSplitLayoutPanel);
    if (!dragged)
        return QRect();
    const bool after = area == RightDockPanelArea || area == BottomDockPanelArea;
    QList<DockPanelBase *> list;
    QRect rect;
    bool horizontal = m_horizontal;
    QWidget *origin = const_cast<DockSplitLayoutPanel *>(q);
    if (inParent) {
        for (DockPanelBase *p : m_panels) {
            auto *layout = qobject_cast<DockLayoutPanel *>(p);
            // The dragged panel is left out so that one already in this row is not counted twice.
            if (p != dragged && (!layout || !layout->isEmpty()))
                list.append(p);
        }
        // An unknown reference child sends the panel to the end or the start of the row, depending
        // on the side.
        int index = list.indexOf(child);
        if (index < 0)
            index = after ? list.size() : 0;
        else if (after)
            ++index;
        list.insert(index, dragged);
        rect = QRect(0, 0, q->width(), q->height());
    } else {
        if (!child)
            return QRect();
        horizontal = area == LeftDockPanelArea || area == RightDockPanelArea;
        list = after ? QList<DockPanelBase *>{child, dragged} : QList<DockPanelBase *>{dragged, child};
        rect = QRect(0, 0, child->width(), child->height());
        origin = child;
    }
    // The preview must not store sizes, or a cancelled drag would change the later layout.
    shareLength(list, rect, horizontal, false);
    const int s = splitterWidth();
    int start = horizontal ? rect.left() : rect.top();
    const int end = horizontal ? rect.right() : rect.bottom();
    for (int i = 0; i < list.size(); ++i) {
        // The last band runs to the edge, so rounding leaves no strip uncovered.
        const int bandEnd = i == list.size() - 1 ? end
                                                 : start + qAbs(DockPanelBasePrivate::get(list.at(i))->m_assignedExtent);
        if (list.at(i) == dragged) {
            QRect band = horizontal ? QRect(QPoint(start, rect.top()), QPoint(bandEnd, rect.bottom()))
                                    : QRect(QPoint(rect.left(), start), QPoint(rect.right(), bandEnd));
            return QRect(origin->mapToGlobal(band.topLeft()), band.size());
        }
        start = bandEnd + s + 1;
    }
    return QRect();
}

void DockSplitLayoutPanelPrivate::deleteSplitters()
{
    while (!m_splitters.isEmpty())
        delete m_splitters.takeLast();
}

void DockSplitLayoutPanelPrivate::rebuildSplitters()
{
    VORLIN_Q(DockSplitLayoutPanel);
    // During a layout the handles are in use, and during teardown new ones would be wasted.
    if (m_layingOut || (m_engine && m_engine->isDestroying()))
        return;
    // A change deep in the tree reaches every split above it; those whose neighbours did not change keep
    // their handles.
    QVarLengthArray<DockPanelBase *, 16> shown;
    for (DockPanelBase *child : m_panels) {
        // Uses the same test as setPanelGeometry, so handle i lies between the children i and i +
        // 1 that are laid out.
        if (!DockPanelBasePrivate::get(child)->isEmpty())
            shown.append(child);
    }
    const int wanted = shown.size() > 1 ? int(shown.size()) - 1 : 0;
    bool same = m_splitters.size() == wanted;
    for (int i = 0; same && i < wanted; ++i) {
        DockPanelSplitter *splitter = m_splitters.at(i);
        // A handle runs across the split: a horizontal row has vertical handles. This comparison
        // also catches a changed direction.
        const bool vertical = !m_horizontal;
        same = splitter->firstPanel() == shown[i] && splitter->secondPanel() == shown[i + 1]
            && DockPanelSplitterPrivate::get(splitter)->m_horizontalState == vertical;
    }
    if (same)
        return;
    deleteSplitters();
    for (int i = 0; i < wanted; ++i)
        m_splitters.append(new DockPanelSplitter(q, shown[i], shown[i + 1], q));
}

// Front mode wins over the other settings. Otherwise the child goes next to the reference, and if
// that is unset or no longer in the list, to the end or the start.
void DockSplitLayoutPanelPrivate::insertChild(DockPanelBase *child)
{
    if (m_frontMode) {
        m_panels.insert(0, child);
    } else {
        const int i = m_insertReference ? m_panels.indexOf(m_insertReference) : -1;
        if (i >= 0)
            m_panels.insert(m_insertAfter ? i + 1 : i, child);
        else if (m_insertAfter)
            m_panels.append(child);
        else
            m_panels.prepend(child);
    }
    // The position serves one insertion only; the next child without a new position is appended.
    m_insertReference = nullptr;
    m_insertAfter = true;
}

DockSplitLayoutPanel::DockSplitLayoutPanel(DockLayoutEngine *engine)
    : DockLayoutPanel(*new DockSplitLayoutPanelPrivate(engine))
{
    setFocusPolicy(Qt::NoFocus);
}

DockSplitLayoutPanel::DockSplitLayoutPanel(DockSplitLayoutPanelPrivate &d) : DockLayoutPanel(d)
{
    setFocusPolicy(Qt::NoFocus);
}

DockSplitLayoutPanel::~DockSplitLayoutPanel()
{
    VORLIN_D(DockSplitLayoutPanel);
    // Removes the handles before the base destructor lets go of the children they point at.
    d->deleteSplitters();
}

int DockSplitLayoutPanel::layoutType() const
{
    return SplitLayout;
}

bool DockSplitLayoutPanel::isHorizontal() const
{
    return vln_d_func()->m_horizontal;
}

void DockSplitLayoutPanel::setHorizontal(bool horizontal)
{
    VORLIN_D(DockSplitLayoutPanel);
    if (d->m_horizontal == horizontal)
        return;
    d->m_horizontal = horizontal;
    // The handles still have the old orientation, so they are replaced here; the children move at
    // the next layout.
    d->rebuildSplitters();
}

// Call this right before the insertion it is meant for, since insertChild resets it.
void DockSplitLayoutPanel::setInsertPosition(DockPanelBase *reference, bool after)
{
    VORLIN_D(DockSplitLayoutPanel);
    d->m_insertReference = reference;
    d->m_insertAfter = after;
}

// Used to wrap a child in a new split. The split takes over the child's stored size, so the parent
// can give it the same space as the child had. With a null child only the direction is set.
void DockSplitLayoutPanel::setFirstChild(DockPanelBase *child, bool horizontal)
{
    VORLIN_D(DockSplitLayoutPanel);
    d->m_horizontal = horizontal;
    if (!child)
        return;
    child->setParentPanel(this);
    const QSize size = DockPanelBasePrivate::get(child)->m_dockSize;
    if (size != QSize(-1, -1))
        d->m_dockSize = size;
}

void DockSplitLayoutPanel::insertChildPanel(DockPanelBase *child)
{
    vln_d_func()->insertChild(child);
}

void DockSplitLayoutPanel::removeChildPanel(DockPanelBase *child)
{
    VORLIN_D(DockSplitLayoutPanel);
    if (d->m_frontMode) {
        if (!d->m_panels.isEmpty())
            d->m_panels.removeFirst();
    } else {
        d->m_panels.removeOne(child);
    }
    if (d->m_insertReference == child)
        d->m_insertReference = nullptr;
    // Handles pointing at the child go now, not at the next change.
    for (int i = d->m_splitters.size() - 1; i >= 0; --i) {
        // Runs from the end, so taking an entry out does not shift those still to be checked.
        DockPanelSplitter *s = d->m_splitters.at(i);
        if (s->firstPanel() == child || s->secondPanel() == child)
            delete d->m_splitters.takeAt(i);
    }
}

void DockSplitLayoutPanel::childLayoutChanged()
{
    DockLayoutPanel::childLayoutChanged();
    vln_d_func()->rebuildSplitters();
}

QList<DockPanelSplitter *> DockSplitLayoutPanel::splitters() const
{
    return vln_d_func()->m_splitters;
}

// Copies only the skeleton of nested layout nodes with direction and size. Dock panels, empty
// nodes and nodes that offer no copy are left out. The result has no parent yet, so the caller has
// to place it.
DockLayoutPanel *DockSplitLayoutPanel::createCopyInstance() const
{
    VORLIN_D(const DockSplitLayoutPanel);
    auto *copy = new DockSplitLayoutPanel(d->m_engine);
    copy->setHorizontal(d->m_horizontal);
    copy->setGeometry(geometry());
    const QList<DockPanelBase *> children = d->m_panels;
    for (DockPanelBase *child : children) {
        auto *layout = qobject_cast<DockLayoutPanel *>(child);
        if (!layout || layout->isEmpty())
            continue;
        if (DockLayoutPanel *childCopy = layout->createCopyInstance())
            childCopy->setParentPanel(copy);
    }
    DockPanelBasePrivate::get(copy)->m_dockSize = d->m_dockSize;
    return copy;
}

bool DockSplitLayoutPanel::canDockPanel(DockPanelArea area, DockPanelBase *panel, bool) const
{
    const int a = commonAllowedAreas(panel);
    if (area != 0 && (int(area) & ~a) != 0)
        return false;
    // Decided before the document test, so documents are refused only at the sides.
    if (area == InsideDockPanelArea)
        return true;
    if (area == 0 && a != 0)
        return false;
    if (!panel)
        return true;
    if (qobject_cast<DockDocumentPanel *>(panel))
        return false;
    return panel->findPanels(VORLIN_NAMESPACE_STR "DockDocumentPanel", false).isEmpty();
}

void DockSplitLayoutPanel::mergeIntoParent()
{
    VORLIN_D(DockSplitLayoutPanel);
    auto *parent = qobject_cast<DockSplitLayoutPanel *>(parentPanel());
    // Only a chain of single children is collapsed: a parent whose only child is this split, which
    // itself has only one. The grandchild then takes this node's place, and this node is detached
    // but not deleted here.
    if (!parent || d->m_panels.size() != 1 || parent->childCount() != 1)
        return;
    DockPanelBase *child = d->m_panels.first();
    parent->replaceChild(this, child);
}

bool DockSplitLayoutPanel::isAmongFirstChildren(QObject *object, int n) const
{
    VORLIN_D(const DockSplitLayoutPanel);
    // The limit allows n to exceed the number of children; only direct children are compared.
    for (int i = 0; i < qMin(n, int(d->m_panels.size())); ++i) {
        if (d->m_panels.at(i) == object)
            return true;
    }
    return false;
}

void DockSplitLayoutPanel::bestFit()
{
    VORLIN_D(DockSplitLayoutPanel);
    // Fitting drops the stored sizes along the axis so the children share the length anew.
    for (DockPanelBase *child : d->m_panels) {
        DockPanelBasePrivate *cd = DockPanelBasePrivate::get(child);
        // The central child is skipped because it receives whatever the others leave.
        if (d->holdsCentral(child))
            continue;
        QSize cmin(0, 0), cmax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        cd->sizeConstraints(cmin, cmax);
        // A widget without a size hint reports -1, which the minimum replaces. Only the size along
        // the axis is changed, and it takes effect at the next layout.
        const QSize hint = child->sizeHint().expandedTo(cmin);
        if (d->m_horizontal)
            cd->m_dockSize.setWidth(hint.width());
        else
            cd->m_dockSize.setHeight(hint.height());
    }
}

void DockSplitLayoutPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

// -- DockCentralPanel -----------------------------------------------------------------------------------------

bool DockCentralPanelPrivate::isEmpty() const
{
    const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager());
    // Ignores whether a widget has been set; only the manager's flag counts, and without a manager
    // the node is empty.
    return !md || !md->m_centralPanelVisible;
}

void DockCentralPanelPrivate::setPanelGeometry(const QRect &rect)
{
    vln_q_ptr->setGeometry(rect);
    vln_q_ptr->show();
}

DockCentralPanel::DockCentralPanel(DockLayoutEngine *engine) : DockLayoutPanel(*new DockCentralPanelPrivate(engine))
{
    VORLIN_D(DockCentralPanel);
    d->m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    d->m_layout->setSpacing(0);
    // Without margins and spacing the widget fills the node completely.
    d->m_layout->setContentsMargins(0, 0, 0, 0);
}

DockCentralPanel::~DockCentralPanel() = default;

int DockCentralPanel::layoutType() const
{
    return CentralLayout;
}

bool DockCentralPanel::canDockPanel(DockPanelArea, DockPanelBase *, bool) const
{
    return false;
}

QWidget *DockCentralPanel::widget() const
{
    VORLIN_D(const DockCentralPanel);
    QLayoutItem *item = d->m_layout->count() > 0 ? d->m_layout->itemAt(0) : nullptr;
    return item ? item->widget() : nullptr;
}

// Replaces the content; null just removes it, and setting the same widget again does nothing.
void DockCentralPanel::setWidget(QWidget *widget)
{
    VORLIN_D(DockCentralPanel);
    QWidget *old = this->widget();
    if (old == widget)
        return;
    if (old) {
        d->m_layout->removeWidget(old);
        // The old widget is released, not deleted, so from here on the caller has to look after
        // it.
        old->setParent(nullptr);
    }
    if (widget)
        d->m_layout->addWidget(widget);
}

VORLIN_END_NAMESPACE
