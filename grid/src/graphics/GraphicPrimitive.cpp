#include "graphics/GraphicPrimitive.h"

#include <QtCore/QVarLengthArray>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <optional>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include <VorlinBase/StyleHelper.h>

#include "graphics/GraphicControl.h"
#include "graphics/GraphicControl_p.h"
#include "graphics/GraphicsHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"
#include "graphics/GridDragDropObject.h"
#include "graphics/ScrollableGraphicPrimitive.h"

VORLIN_BEGIN_NAMESPACE

// Children sorted by their start on one axis, with the running maximum of their ends: the children under a
// point are found by a binary search and a short walk back instead of a visit of every child.
struct GraphicPrimitive::HitIndex
{
    bool vertical = true;
    std::vector<int> start;       // sorted
    std::vector<int> end;         // inclusive
    std::vector<int> maxEnd;      // running maximum of end
    std::vector<int> otherStart;  // the other axis
    std::vector<int> otherEnd;
    std::vector<int> child;       // index in the children list
    std::vector<int> fixed;       // children fixed on the indexed axis: checked one by one
};

static constexpr qsizetype kHitIndexMin = 16;

void GraphicPrimitiveMask::clear()
{
    m_rect = QRect();
    if (!m_owner)
        return;
    for (GraphicPrimitive *child : std::as_const(m_owner->m_children))
        child->m_state &= ~GraphicPrimitive::Masked;
    m_owner->markChanged(m_owner);
}

GraphicPrimitive::GraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent)
{
    m_mask.m_owner = this;
    m_rect = QRect(0, 0, 100, 50);
    m_borderPen = QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    m_control = control;
    linkTo(parent);
}

GraphicPrimitive::GraphicPrimitive(GraphicPrimitive *parent)
    : GraphicPrimitive(parent ? parent->control() : nullptr, parent)
{
}

GraphicPrimitive::~GraphicPrimitive()
{
    if (m_parent) {
        m_parent->m_children.removeOne(this);
        m_parent->childrenChanged();
    }
    delete m_hitIndex;
    m_hitIndex = nullptr;
    m_parent = nullptr;
    deleteChildren();
    if (GraphicControl *c = control())
        c->deleteGPNotify(this);
}

GraphicControl *GraphicPrimitive::control() const { return m_control.data(); }

void GraphicPrimitive::linkTo(GraphicPrimitive *parent)
{
    m_parent = parent;
    if (parent) {
        parent->m_children.append(this);
        parent->childrenChanged();
    }
}

void GraphicPrimitive::childrenChanged()
{
    m_hitIndexDirty = true;
    m_childrenSettled = false;
}

const GraphicPrimitive::HitIndex &GraphicPrimitive::hitIndex()
{
    if (!m_hitIndex)
        m_hitIndex = new HitIndex;
    if (!m_hitIndexDirty)
        return *m_hitIndex;
    m_hitIndexDirty = false;
    HitIndex &idx = *m_hitIndex;
    const qsizetype n = m_children.size();
    QVarLengthArray<QRect, 64> rects;
    idx.fixed.clear();
    int distinctTops = 0, distinctLefts = 0;
    {
        // Each axis counts the children that follow the scroll along it.
        QVarLengthArray<int, 64> tops, lefts;
        for (qsizetype i = 0; i < n; ++i) {
            const GraphicPrimitive *c = m_children.at(i);
            const QRect r = c->rect();
            rects.append(r);
            if (!(c->m_state & Visible))
                continue;
            if (!c->m_fixedY)
                tops.append(r.top());
            if (!c->m_fixedX)
                lefts.append(r.left());
        }
        std::sort(tops.begin(), tops.end());
        std::sort(lefts.begin(), lefts.end());
        distinctTops = int(std::unique(tops.begin(), tops.end()) - tops.begin());
        distinctLefts = int(std::unique(lefts.begin(), lefts.end()) - lefts.begin());
    }
    // Index on the axis along which the children are spread: rows stack by top, cells of a row by left.
    idx.vertical = distinctTops >= distinctLefts;
    const bool v = idx.vertical;
    // A child fixed on the indexed axis is checked one by one. One fixed only on the other axis (every
    // cell of a row stays put vertically) is indexed all the same, with no bounds across: the index
    // only narrows the children down, each one found is still tested exactly.
    std::vector<int> order;
    order.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const GraphicPrimitive *c = m_children.at(i);
        // Hidden children are neither painted nor hit: a wide row keeps every cell it never placed,
        // all at the same default place, and each paint over it took them all as candidates.
        if (!(c->m_state & Visible))
            continue;
        if (v ? c->m_fixedY : c->m_fixedX)
            idx.fixed.push_back(int(i));
        else
            order.push_back(int(i));
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return (v ? rects[a].top() : rects[a].left()) < (v ? rects[b].top() : rects[b].left());
    });
    const size_t m = order.size();
    idx.start.resize(m);
    idx.end.resize(m);
    idx.maxEnd.resize(m);
    idx.otherStart.resize(m);
    idx.otherEnd.resize(m);
    idx.child.resize(m);
    int running = INT_MIN;
    for (size_t k = 0; k < m; ++k) {
        const QRect &r = rects[order[k]];
        const GraphicPrimitive *c = m_children.at(order[k]);
        const bool otherFixed = v ? c->m_fixedX : c->m_fixedY;
        idx.start[k] = v ? r.top() : r.left();
        idx.end[k] = v ? r.bottom() : r.right();
        idx.otherStart[k] = otherFixed ? INT_MIN : (v ? r.left() : r.top());
        idx.otherEnd[k] = otherFixed ? INT_MAX : (v ? r.right() : r.bottom());
        running = qMax(running, idx.end[k]);
        idx.maxEnd[k] = running;
        idx.child[k] = order[k];
    }
    return idx;
}

void GraphicPrimitive::markChanged() { markChanged(m_parent ? m_parent : this); }

void GraphicPrimitive::markChanged(GraphicPrimitive *scope)
{
    if (GraphicControl *c = control())
        c->changed(scope);
}

void GraphicPrimitive::init(GraphicControl *control, GraphicPrimitive *parent)
{
    linkTo(parent);
    m_control = control;
    m_id = 0;
    m_rect = QRect(0, 0, 100, 50);
    if (m_parent)
        m_parent->childrenChanged();
    m_opacity = 1.0;
    m_borderLeft = m_borderRight = m_borderTop = m_borderBottom = 0;
    m_state &= ~UpdatePending;
    for (GraphicPrimitive *child : std::as_const(m_children))
        child->m_state &= ~Masked;
}

void GraphicPrimitive::setParentGP(GraphicPrimitive *parent)
{
    if (parent == m_parent || parent == this)
        return;
    // A node cannot become a child of its own subtree: that would cut the tree loose.
    for (GraphicPrimitive *p = parent; p; p = p->m_parent) {
        if (p == this) {
            qWarning("GraphicPrimitive::setParentGP: a primitive cannot become a child of its own subtree");
            return;
        }
    }
    if (m_parent) {
        m_parent->m_children.removeOne(this);
        m_parent->childrenChanged();
    }
    m_state &= ~Masked;
    linkTo(parent);
}

void GraphicPrimitive::raise()
{
    if (!m_parent || m_parent->m_children.size() < 2 || m_parent->m_children.constLast() == this)
        return;
    m_parent->m_children.removeOne(this);
    m_parent->m_children.append(this);
    m_parent->childrenChanged();
}

void GraphicPrimitive::lower()
{
    if (!m_parent || m_parent->m_children.isEmpty() || m_parent->m_children.constFirst() == this)
        return;
    m_parent->m_children.removeOne(this);
    m_parent->m_children.prepend(this);
    m_parent->childrenChanged();
}

void GraphicPrimitive::deleteChildren()
{
    while (!m_children.isEmpty())
        delete m_children.constFirst();
}

// Coordinates beyond this are clamped: widgets cannot be larger, and sums of nested offsets stay in int.
static constexpr int kCoordLimit = 1 << 24;

static inline int clampCoord(int v) { return qBound(-kCoordLimit, v, kCoordLimit); }

void GraphicPrimitive::setRect(const QRect &rect)
{
    QRect r(QPoint(clampCoord(rect.left()), clampCoord(rect.top())),
            QPoint(clampCoord(rect.right()), clampCoord(rect.bottom())));
    if (r == m_rect)
        return;
    m_rect = r;
    if (m_parent)
        m_parent->childrenChanged();
    resizeEvent(r);
    markChanged();
}

void GraphicPrimitive::setWidth(int width)
{
    width = qBound(0, width, kCoordLimit);
    if (width == m_rect.width())
        return;
    QRect r = m_rect;
    r.setWidth(width);
    setRect(r);
}

void GraphicPrimitive::setHeight(int height)
{
    height = qBound(0, height, kCoordLimit);
    if (height == m_rect.height())
        return;
    QRect r = m_rect;
    r.setHeight(height);
    setRect(r);
}

int GraphicPrimitive::borderLeft() const { return m_borderLeft; }
int GraphicPrimitive::borderRight() const { return m_borderRight; }
int GraphicPrimitive::borderTop() const { return m_borderTop; }
int GraphicPrimitive::borderBottom() const { return m_borderBottom; }
const QPen &GraphicPrimitive::borderPen() const { return m_borderPen; }

static inline int clampBorder(int w) { return qBound(0, w, kCoordLimit); }

void GraphicPrimitive::setBorder(int width) { setBorder(width, width, width, width); }

void GraphicPrimitive::setBorder(int left, int right, int top, int bottom)
{
    m_borderLeft = clampBorder(left);
    m_borderRight = clampBorder(right);
    m_borderTop = clampBorder(top);
    m_borderBottom = clampBorder(bottom);
}

void GraphicPrimitive::setBorderLeft(int width) { m_borderLeft = clampBorder(width); }
void GraphicPrimitive::setBorderRight(int width) { m_borderRight = clampBorder(width); }
void GraphicPrimitive::setBorderTop(int width) { m_borderTop = clampBorder(width); }
void GraphicPrimitive::setBorderBottom(int width) { m_borderBottom = clampBorder(width); }
QColor GraphicPrimitive::borderColor() const { return m_borderPen.color(); }
void GraphicPrimitive::setBorderColor(const QColor &color) { m_borderPen.setColor(color); }
QBrush GraphicPrimitive::borderBrush() const { return m_borderPen.brush(); }
void GraphicPrimitive::setBorderBrush(const QBrush &brush) { m_borderPen.setBrush(brush); }

void GraphicPrimitive::setBorderPen(const QPen &pen)
{
    // Layouts hand every cell the same pen on every pass: an equal pen is not taken again (taking
    // one is a locked count up and down).
    if (m_borderPen == pen)
        return;
    m_borderPen = pen;
    // A pen width that is not a finite, sane number would make every border line vanish or hang the rasterizer.
    if (!std::isfinite(pen.widthF()) || pen.widthF() < 0 || pen.widthF() > kCoordLimit)
        m_borderPen.setWidthF(1.0);
}

void GraphicPrimitive::setOpacity(double opacity)
{
    // Not a number keeps the node drawn rather than blanking it; the rest is clamped to what a painter takes.
    m_opacity = std::isnan(opacity) ? 1.0 : qBound(0.0, opacity, 1.0);
}

void GraphicPrimitive::setTransparent(bool transparent) { setStateBit(Transparent, transparent); }

QCursor GraphicPrimitive::cursor() const { return m_cursor; }

bool GraphicPrimitive::hasCursor() const { return m_state & HasCursor; }

void GraphicPrimitive::setCursor(const QCursor &cursor)
{
    m_cursor = cursor;
    setStateBit(HasCursor, cursor.shape() != Qt::ArrowCursor);
}

void GraphicPrimitive::setMasked(bool masked)
{
    if (masked == isMasked())
        return;
    setStateBit(Masked, masked);
    markChanged();
}

void GraphicPrimitive::setVisibility(bool visible)
{
    if (visible == visibility())
        return;
    setStateBit(Visible, visible);
    // The parent's index holds only its shown children.
    if (m_parent)
        m_parent->m_hitIndexDirty = true;
    if (!visible) {
        GraphicControl *c = control();
        if (c && c->activeGP() == this) {
            c->setFocusGP(nullptr, Qt::OtherFocusReason);
            c->setFocus(Qt::OtherFocusReason);
        }
    }
    m_state &= ~UpdatePending;
}

bool GraphicPrimitive::visibleOnScreen() const
{
    for (const GraphicPrimitive *p = this; p; p = p->m_parent) {
        if (!(p->m_state & Visible))
            return false;
    }
    return true;
}

QRect GraphicPrimitive::boundedRect() const
{
    return QRect(QPoint(borderLeft(), borderTop()),
                 QPoint(m_rect.width() - 1 - borderRight(), m_rect.height() - 1 - borderBottom()));
}

QRect GraphicPrimitive::viewRect() const { return rect(); }

void GraphicPrimitive::updateLayout()
{
    // A child's layout may reorder or delete siblings: walk a copy. While the list is the copy's
    // own (any change detaches it), every child of the copy is still a child.
    const QList<GraphicPrimitive *> children = m_children;
    for (GraphicPrimitive *child : children) {
        if ((m_children.constData() == children.constData() || m_children.contains(child)) && child->visibility())
            child->updateLayout();
    }
}

bool GraphicPrimitive::scrollable() const { return false; }
bool GraphicPrimitive::embeded() const { return false; }

void GraphicPrimitive::setFocus()
{
    if (GraphicControl *c = control())
        c->setFocusGP(this, Qt::OtherFocusReason);
}

void GraphicPrimitive::clearFocus()
{
    GraphicControl *c = control();
    if (c && c->activeGP() == this) {
        c->setFocusGP(nullptr, Qt::OtherFocusReason);
        c->setFocus(Qt::OtherFocusReason);
    }
}

bool GraphicPrimitive::hasFocus() const
{
    GraphicControl *c = control();
    return c && c->activeGP() == this;
}

bool GraphicPrimitive::isMouseOver() const
{
    GraphicControl *c = control();
    return c && c->hoveredGP() == this;
}

bool GraphicPrimitive::isMouseOverRecursive() const
{
    GraphicControl *c = control();
    for (const GraphicPrimitive *p = c ? c->hoveredGP() : nullptr; p; p = p->m_parent) {
        if (p == this)
            return true;
    }
    return false;
}

bool GraphicPrimitive::checkClickEvent(QMouseEvent *event, bool allowDoubleClick, Qt::MouseButton button) const
{
    GraphicControl *c = control();
    if (!c || !event || !isMouseOverRecursive() || c->dragDropState() == 2 || event->button() != button)
        return false;
    return allowDoubleClick || !(m_state & DoubleClicked);
}

void GraphicPrimitive::update()
{
    if (m_state & UpdatePending)
        return;
    m_state |= UpdatePending;
    update(QRect(QPoint(0, 0), QPoint(m_rect.width() - 1, m_rect.height() - 1)));
}

void GraphicPrimitive::repaint()
{
    if (m_state & UpdatePending)
        return;
    m_state |= UpdatePending;
    repaint(QRect(QPoint(0, 0), QPoint(m_rect.width() - 1, m_rect.height() - 1)));
}

void GraphicPrimitive::update(const QRect &rect)
{
    GraphicControl *c = control();
    if (!c)
        return;
    const QPoint tl = mapToSite(rect.topLeft()) - QPoint(borderLeft(), borderTop());
    const QPoint br = mapToSite(rect.bottomRight());
    c->update(QRect(tl, br));
}

void GraphicPrimitive::repaint(const QRect &rect)
{
    GraphicControl *c = control();
    if (!c)
        return;
    const QPoint tl = mapToSite(rect.topLeft()) - QPoint(borderLeft(), borderTop());
    const QPoint br = mapToSite(rect.bottomRight());
    c->repaint(QRect(tl, br));
}

void GraphicPrimitive::scrollState(int &sx, int &sy, int &barWidth, int &barHeight) const
{
    if (!m_isScrollable) {
        sx = sy = barWidth = barHeight = 0;
        return;
    }
    const auto *s = static_cast<const ScrollableGraphicPrimitive *>(this);
    sx = s->scrollX();
    sy = s->scrollY();
    barWidth = s->shownBarWidth();
    barHeight = s->shownBarHeight();
}

QRect GraphicPrimitive::translate(const QRect &rect, bool toSite, bool viewport) const
{
    int ox = 0;
    int oy = 0;
    if (viewport && m_isScrollable) {
        const auto *s = static_cast<const ScrollableGraphicPrimitive *>(this);
        ox -= s->scrollX();
        oy -= s->scrollY();
    }
    const GraphicPrimitive *c = this;
    for (const GraphicPrimitive *a = m_parent; a; c = a, a = a->m_parent) {
        ox += a->m_rect.left() + a->borderLeft();
        oy += a->m_rect.top() + a->borderTop();
        if (a->m_isScrollable) {
            const auto *s = static_cast<const ScrollableGraphicPrimitive *>(a);
            if (!c->m_fixedX)
                ox -= s->scrollX();
            if (!c->m_fixedY)
                oy -= s->scrollY();
        }
    }
    return toSite ? rect.translated(ox, oy) : rect.translated(-ox, -oy);
}

static inline QRect pointRect(const QPoint &p) { return QRect(p, QSize(1, 1)); }

QPoint GraphicPrimitive::mapToSite(const QPoint &point) const
{
    return translate(pointRect(point + m_rect.topLeft() + QPoint(borderLeft(), borderTop())), true, false).topLeft();
}

QPoint GraphicPrimitive::mapFromSite(const QPoint &point) const
{
    return translate(pointRect(point), false, false).topLeft() - m_rect.topLeft() - QPoint(borderLeft(), borderTop());
}

QPoint GraphicPrimitive::mapToGlobal(const QPoint &point) const
{
    const QPoint site = mapToSite(point);
    GraphicControl *c = control();
    return c ? c->mapToGlobal(site) : site;
}

QPoint GraphicPrimitive::mapFromGlobal(const QPoint &point) const
{
    GraphicControl *c = control();
    return mapFromSite(c ? c->mapFromGlobal(point) : point);
}

QPoint GraphicPrimitive::mapViewportToSite(const QPoint &point) const
{
    return translate(pointRect(point + m_rect.topLeft()), true, true).topLeft();
}

QPoint GraphicPrimitive::mapViewportFromSite(const QPoint &point) const
{
    return translate(pointRect(point), false, true).topLeft();
}

QPoint GraphicPrimitive::mapViewportToGlobal(const QPoint &point) const
{
    const QPoint site = mapViewportToSite(point);
    GraphicControl *c = control();
    return c ? c->mapToGlobal(site) : site;
}

QPoint GraphicPrimitive::mapViewportFromGlobal(const QPoint &point) const
{
    GraphicControl *c = control();
    return mapViewportFromSite(c ? c->mapFromGlobal(point) : point);
}

QRect GraphicPrimitive::translateToSiteRect(const QRect &rect) const { return translate(rect, true, true); }

QRect GraphicPrimitive::translateFromSiteRect(const QRect &rect) const { return translate(rect, false, true); }

void GraphicPrimitive::paint(QPainter *painter, int x, int y, int scrollX, int scrollY, double opacity,
                             const QRegion &clip)
{
    QRect r = rect();
    if (!(m_state & Visible))
        r = QRect(r.topLeft(), QSize(0, 0));
    const int dx = x - scrollX;
    const int dy = y - scrollY;
    const QRect moved = r.translated(dx, dy);
    // A leaf's clip pass under a one-rectangle clip (every cell of a row) builds the one region it hands over.
    if (!painter && m_children.isEmpty() && clip.rectCount() == 1) {
        const QRect i = clip.boundingRect() & moved;
        if (i.isEmpty())
            clearClipSubtree();
        else
            updateClip(QRegion(i.translated(-(r.left() + dx), -(r.top() + dy))));
        return;
    }
    // A single-rectangle clip (the common case) is intersected without building a region per node.
    QRegion own;
    if (clip.rectCount() == 1) {
        const QRect i = clip.boundingRect() & moved;
        if (!i.isEmpty())
            own = QRegion(i);
    } else if (!clip.isEmpty()) {
        own = clip.intersected(moved);
    }
    const QPoint pos(r.left() + dx, r.top() + dy);
    const double nodeOpacity = opacity * m_opacity;
    // A leaf under a one-rectangle clip (every cell of a row) is drawn without a region of its own.
    if (painter && m_children.isEmpty() && clip.rectCount() == 1) {
        const QRect i = clip.boundingRect() & moved;
        if (i.isEmpty())
            return;
        // On paper a cell that keeps inside may owe its clip (paintData decides).
        if (painter == vln_gridPaperPainter)
            paintData(painter, VlnPaintData { this, nodeOpacity, pos, QRegion(i) });
        else
            paintClipped(painter, this, nodeOpacity, pos, i);
        return;
    }
    if (painter) {
        if (own.isEmpty())
            return;
        paintData(painter, VlnPaintData { this, nodeOpacity, pos, own });
    } else if (own.isEmpty()) {
        // Nothing of this node is in sight, so nothing of its subtree is: every node of it takes
        // the empty clip without its place being worked out (a card holds hundreds of fields).
        clearClipSubtree();
        return;
    } else {
        updateClip(own.translated(-pos));
    }
    if (m_children.isEmpty())
        return;

    int sx, sy, barW, barH;
    scrollState(sx, sy, barW, barH);
    const QRect client(QPoint(r.left() + borderLeft() + dx, r.top() + borderTop() + dy),
                       QPoint(r.right() - borderRight() - barW + dx, r.bottom() - borderBottom() - barH + dy));
    const QRegion ownClient = own.intersected(client);
    const QRect ownBounds = ownClient.boundingRect();
    QRegion maskedClient;
    QRect maskedBounds;
    bool maskedReady = false;
    const auto visit = [&](GraphicPrimitive *child) {
        if (painter && !(child->m_state & Visible))
            return;
        const QRegion *region = &ownClient;
        const QRect *bounds = &ownBounds;
        if (child->m_state & Masked) {
            if (!maskedReady) {
                maskedClient = own.intersected(m_mask.rect().translated(pos + QPoint(borderLeft(), borderTop())))
                                   .intersected(client);
                maskedBounds = maskedClient.boundingRect();
                maskedReady = true;
            }
            region = &maskedClient;
            bounds = &maskedBounds;
        }
        if (painter && region->isEmpty())
            return;
        const int cx = child->m_fixedX ? 0 : sx;
        const int cy = child->m_fixedY ? 0 : sy;
        // A child wholly outside the region would find nothing of itself to draw: a wide row or a
        // tall card holds many of them.
        if (painter
                && !child->rect()
                            .translated(pos.x() + borderLeft() - cx, pos.y() + borderTop() - cy)
                            .intersects(*bounds))
            return;
        child->paint(painter, pos.x() + borderLeft(), pos.y() + borderTop(), cx, cy, nodeOpacity, *region);
    };
    qsizetype from = 0;
    if (painter && m_children.size() >= kHitIndexMin) {
        // Every child's region lies within the client's.
        if (ownBounds.isEmpty())
            return;
        if (!m_hitIndexDirty || m_childrenSettled) {
            // Only the children the index places over the region are looked at, in paint order:
            // the others would be passed over one by one for lying outside it. Fixed ones always.
            const HitIndex &idx = hitIndex();
            const QRect q = ownBounds.translated(-(pos.x() + borderLeft() - sx), -(pos.y() + borderTop() - sy));
            const int lo = idx.vertical ? q.top() : q.left();
            const int hi = idx.vertical ? q.bottom() : q.right();
            const int otherLo = idx.vertical ? q.left() : q.top();
            const int otherHi = idx.vertical ? q.right() : q.bottom();
            QVarLengthArray<int, 64> candidates;
            const auto it = std::upper_bound(idx.start.begin(), idx.start.end(), hi);
            for (qsizetype k = qsizetype(it - idx.start.begin()) - 1; k >= 0 && idx.maxEnd[size_t(k)] >= lo; --k) {
                if (idx.end[size_t(k)] >= lo && idx.otherStart[size_t(k)] <= otherHi
                        && idx.otherEnd[size_t(k)] >= otherLo)
                    candidates.append(idx.child[size_t(k)]);
            }
            // Found from the last start back: children laid out in their list order (cells of a
            // row, rows of a page) come out reversed, and need no sort.
            std::reverse(candidates.begin(), candidates.end());
            for (int f : idx.fixed)
                candidates.append(f);
            if (!std::is_sorted(candidates.begin(), candidates.end()))
                std::sort(candidates.begin(), candidates.end());
            for (qsizetype k = 0; k < candidates.size(); ++k) {
                const int i = candidates[k];
                if (i >= m_children.size())
                    break;
                // The cells of a page's rows are cold by the time they are drawn: the next ones'
                // states are fetched while this one is drawn, as in the walk below.
                if (k + 4 < candidates.size() && candidates[k + 4] < m_children.size())
                    __builtin_prefetch(&m_children.at(candidates[k + 4])->m_state);
                visit(m_children.at(i));
                from = i + 1;
                // A child's hook changed the children: the rest is walked as the list now stands.
                if (m_hitIndexDirty)
                    break;
            }
            if (!m_hitIndexDirty)
                return;
        } else {
            m_childrenSettled = true;
        }
    }
    // The list may change under a child's hook (a clip pass places widgets): walk by index with a bound check.
    for (qsizetype i = from; i < m_children.size(); ++i) {
        // A rows area holds its whole pool of rows, most of them hidden: reading each child's state
        // waits on memory, so the next ones are fetched while this one is drawn.
        if (i + 4 < m_children.size())
            __builtin_prefetch(&m_children.at(i + 4)->m_state);
        visit(m_children.at(i));
    }
}

void GraphicPrimitive::clearClipSubtree()
{
    updateClip(QRegion());
    // As in paint(): a hook may change the list, so it is walked by index with a bound check.
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (i + 4 < m_children.size())
            __builtin_prefetch(m_children.at(i + 4));
        m_children.at(i)->clearClipSubtree();
    }
}

QRect GraphicPrimitive::paintedRectIn(const GraphicPrimitive *ancestor) const
{
    // The steps of paint(), from this node up: a child is placed in its parent's client area,
    // moved by the parent's scroll unless fixed, and cut to that area (and mask when masked).
    if (!ancestor || !(m_state & Visible) || m_opacity != 1.0)
        return QRect();
    QRect r(QPoint(0, 0), rect().size());
    const GraphicPrimitive *child = this;
    for (const GraphicPrimitive *p = m_parent; p; child = p, p = p->m_parent) {
        if (!(p->m_state & Visible) || p->m_opacity != 1.0)
            return QRect();
        int sx, sy, barW, barH;
        p->scrollState(sx, sy, barW, barH);
        const QRect own = p->rect();
        r.translate(child->rect().topLeft()
                + QPoint(p->borderLeft() - (child->m_fixedX ? 0 : sx), p->borderTop() - (child->m_fixedY ? 0 : sy)));
        const QRect client(QPoint(p->borderLeft(), p->borderTop()),
                QPoint(own.width() - 1 - p->borderRight() - barW, own.height() - 1 - p->borderBottom() - barH));
        r &= client;
        if (child->m_state & Masked)
            r &= p->m_mask.rect().translated(p->borderLeft(), p->borderTop());
        if (r.isEmpty())
            return QRect();
        if (p == ancestor)
            return r;
    }
    return QRect();
}

QPainter *vln_gridPaperPainter = nullptr;
bool vln_gridPaperOwedClips = true;
bool vln_gridPaperOwedCuts = true;
bool vln_gridScreenOwedClips = true;

namespace {
// What a node may leave changed on the painter when nothing restores it.
struct VlnPainterLook
{
    explicit VlnPainterLook(const QPainter *p)
        : world(p->worldTransform()), pen(p->pen()), brush(p->brush()), font(p->font()), background(p->background()),
          origin(p->brushOrigin()), opacity(p->opacity()), hints(p->renderHints()), mode(p->compositionMode()),
          backgroundMode(p->backgroundMode()), direction(p->layoutDirection())
    { }
    // Setters only mark the state on paper; the next drawing writes it once. Dropping a clip writes
    // the whole state at once, so it comes last, with the state put back.
    void putBack(QPainter *p, bool dropClip = true) const
    {
        if (p->pen() != pen)
            p->setPen(pen);
        if (p->brush() != brush)
            p->setBrush(brush);
        if (p->font() != font || p->font().resolveMask() != font.resolveMask())
            p->setFont(font);
        if (p->background() != background)
            p->setBackground(background);
        if (p->brushOrigin() != origin)
            p->setBrushOrigin(origin);
        if (p->opacity() != opacity)
            p->setOpacity(opacity);
        if (p->renderHints() != hints) {
            p->setRenderHints(~hints, false);
            p->setRenderHints(hints, true);
        }
        if (p->compositionMode() != mode)
            p->setCompositionMode(mode);
        if (p->backgroundMode() != backgroundMode)
            p->setBackgroundMode(backgroundMode);
        if (p->layoutDirection() != direction)
            p->setLayoutDirection(direction);
        // Set again only when moved: the same move set again is written again.
        if (p->worldTransform() != world) {
            p->setWorldTransform(world);
            if (p == vln_gridPaperPainter)
                vln_paperMoveAsWritten(p);
        }
        // Dropped, not only turned off: a clip kept off in the state would be written again by a
        // restore that follows a clip of a later node's own.
        if (dropClip && p->hasClipping())
            p->setClipRect(QRect(), Qt::NoClip);
    }
    QTransform world;
    QPen pen;
    QBrush brush;
    QFont font;
    QBrush background;
    QPoint origin;
    qreal opacity;
    QPainter::RenderHints hints;
    QPainter::CompositionMode mode;
    Qt::BGMode backgroundMode;
    Qt::LayoutDirection direction;
};
} // namespace

bool vln_gridPaperMovesFirst = true;
bool vln_gridPaperPutsBack = true;
bool vln_gridPaperFlushesPutBack = true;
bool vln_gridPaperLinesUnmoved = true;
bool vln_gridPaperClippedBorders = true;

namespace {
// The painter whose node asked for its border under its owed clip, while the node paints.
thread_local QPainter *t_borderUnderClip = nullptr;
// Gathers the node's border with the clip (on the device); false when it cannot.
bool vln_gatherBorderWithClip(QPainter *painter, const QRect &clip);
void vln_endBorderWithClip(QPainter *painter);
} // namespace

void vln_gridPaperBorderUnderOwedClip(QPainter *painter)
{
    if (vln_gridPaperClippedBorders && painter && painter == vln_gridPaperPainter && vln_clipOwed(painter))
        t_borderUnderClip = painter;
    else
        vln_payOwedClip(painter, true);
}

namespace {
// Clips to a node's region (painter coordinates) and moves the painter to the node. A print
// engine writes a clip at once with the state it holds, and the move comes with the next
// drawing: on paper the move goes first, so that both are written in one state block instead of
// a block that holds nothing. The clip's place on the page is the same; moves are whole pixels.
void vln_clipAndMove(QPainter *painter, const QRect &clip, const QPoint &offset)
{
    painter->setClipRect(clip, Qt::ReplaceClip);
    painter->translate(QPointF(offset));
}

void vln_clipAndMove(QPainter *painter, const QRegion &clip, const QPoint &offset)
{
    if (vln_gridPaperMovesFirst && painter == vln_gridPaperPainter && painter->paintEngine()
            && painter->paintEngine()->type() == QPaintEngine::Pdf) {
        painter->translate(QPointF(offset));
        if (clip.rectCount() == 1)
            painter->setClipRect(clip.boundingRect().translated(-offset), Qt::ReplaceClip);
        else
            painter->setClipRegion(clip.translated(-offset), Qt::ReplaceClip);
        return;
    }
    if (clip.rectCount() == 1)
        painter->setClipRect(clip.boundingRect(), Qt::ReplaceClip);
    else
        painter->setClipRegion(clip, Qt::ReplaceClip);
    painter->translate(QPointF(offset));
}
} // namespace

void GraphicPrimitive::paintData(QPainter *painter, const VlnPaintData &data)
{
    // On screen nothing is owed: a one-rectangle clip takes the plain path.
    if (data.clip.rectCount() == 1 && painter != vln_gridPaperPainter) {
        paintClipped(painter, data.primitive, data.opacity, data.offset, data.clip.boundingRect());
        return;
    }
    GraphicPrimitive *p = data.primitive;
    // Each clip on paper is a state block in the file, and so is each restore; a node that keeps
    // inside its whole rectangle owes its clip instead, and its state is put back by hand.
    const QRect whole(data.offset, p->m_rect.size());
    const QRect shown = data.clip.boundingRect();
    // A leaf cut by the page's edge owes the part in sight when all it draws is held to the owed
    // clip, not only to its rectangle: its lines are cut to that part.
    const bool cut = shown != whole && vln_gridPaperOwedCuts && vln_gridPaperClippedBorders && p->m_children.isEmpty()
            && vln_gridKeepsToOwedClip(p);
    // A data row on paper draws itself cut to the part in sight (or pays the clip), whole or not,
    // before its cells: it owes that part, under a move of whole pixels.
    if (vln_gridPaperOwedRows && vln_gridPaperOwedClips && painter == vln_gridPaperPainter && data.clip.rectCount() == 1
            && !painter->hasClipping() && !vln_clipOwed(painter) && vln_gridRowCutsToOwedClip(p)
            && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf) {
        const QTransform t = painter->combinedTransform();
        const auto whole = [](qreal v) { return v == std::floor(v) && std::abs(v) < (1 << 24); };
        if (t.type() <= QTransform::TxTranslate && whole(t.dx()) && whole(t.dy())) {
            paintOwingRow(painter, data);
            return;
        }
    }
    const bool owe = (p->m_state & KeepsInside) && painter == vln_gridPaperPainter && vln_gridPaperOwedClips
            && !painter->hasClipping() && data.clip.rectCount() == 1 && (shown == whole || cut)
            && painter->combinedTransform().type() <= QTransform::TxScale;
    if (!owe) {
        // This node draws anything, clipped: what the cells before it kept comes first.
        vln_flushGatheredNear(painter, QRectF(data.clip.boundingRect()));
        // On paper under no clip, the state is put back by hand: a save writes what is pending,
        // and a restore writes the dropped clip and then the state again, blocks that draw nothing.
        std::optional<VlnPainterLook> look;
        if (vln_gridPaperPutsBack && painter == vln_gridPaperPainter && !painter->hasClipping()
                && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf)
            look.emplace(painter);
        else
            painter->save();
        vln_clipAndMove(painter, data.clip, data.offset);
        // A node drawn by another node's paint owes nothing of that one's clip.
        const bool nested = vln_clipOwed(painter);
        const VlnOwedClip outer = nested ? vln_exchangeOwedClip(VlnOwedClip()) : VlnOwedClip();
        if (data.opacity != 1.0)
            painter->setOpacity(data.opacity);
        p->paintEvent(*painter);
        p->paintBorder(*painter);
        p->m_state &= ~UpdatePending;
        if (nested)
            vln_exchangeOwedClip(outer);
        if (look)
            look->putBack(painter);
        else
            painter->restore();
        return;
    }
    // Whatever of the node is not kept keeps inside it: kept texts near it come first.
    if (vln_gatheringGuarded(painter))
        vln_flushGatheredNear(painter, QRectF(whole));
    const VlnPainterLook look(painter);
    painter->translate(QPointF(data.offset));
    VlnOwedClip owed;
    owed.painter = painter;
    owed.clip = shown.translated(-data.offset);
    owed.transform = painter->combinedTransform();
    owed.device = owed.transform.mapRect(QRectF(owed.clip));
    // A cut cell pays its clip as often as not: then the state is put back by hand, as when clipped
    // from the start, without a save that a restore would write again.
    owed.saveOnPay = !(cut && vln_gridPaperPutsBack && painter->paintEngine()
            && painter->paintEngine()->type() == QPaintEngine::Pdf);
    const VlnOwedClip outer = vln_exchangeOwedClip(owed);
    if (data.opacity != 1.0)
        painter->setOpacity(data.opacity);
    p->paintEvent(*painter);
    const bool borderClipped = t_borderUnderClip == painter || cut;
    if (t_borderUnderClip == painter)
        t_borderUnderClip = nullptr;
    // A cut cell whose value paid the clip for itself is under it now: its border is drawn there too,
    // not paid for again.
    if (cut && vln_clipOwed(painter) && painter->hasClipping()) {
        VlnOwedClip paid = vln_exchangeOwedClip(VlnOwedClip());
        paid.painter = nullptr;
        vln_exchangeOwedClip(paid);
    }
    if (vln_clipOwed(painter)
            && (p->borderLeft() > 0 || p->borderRight() > 0 || p->borderTop() > 0 || p->borderBottom() > 0)) {
        // The border's lines lie half a pen width inside and their caps reach half a width out: inside
        // for any pen of some width. A cosmetic one is as wide on any scale.
        const QPen pen = p->borderPen();
        if (!(pen.widthF() > 0)
                || (pen.isCosmetic() && painter->combinedTransform().type() > QTransform::TxTranslate))
            vln_payOwedClip(painter, true);
    }
    // A border asked under the clip still owed is gathered with the clip, on the device in whole pixels
    // within reach of an int (a huge zoom pays the clip).
    bool gatherClipped = false;
    if (borderClipped && vln_clipOwed(painter)) {
        const QRectF device = painter->deviceTransform().mapRect(QRectF(owed.clip));
        constexpr qreal reach = 1 << 30;
        const bool placed = qAbs(device.left()) < reach && qAbs(device.top()) < reach && qAbs(device.right()) < reach
                && qAbs(device.bottom()) < reach;
        gatherClipped = placed && painter->combinedTransform() == owed.transform
                && QRectF(device.toAlignedRect()) == device
                && vln_gatherBorderWithClip(painter, device.toAlignedRect());
        if (!gatherClipped)
            vln_payOwedClip(painter, true);
    }
    p->paintBorder(*painter);
    if (gatherClipped)
        vln_endBorderWithClip(painter);
    p->m_state &= ~UpdatePending;
    const VlnOwedClip done = vln_exchangeOwedClip(outer);
    if (done.saved)
        painter->restore();
    look.putBack(painter);
}

void GraphicPrimitive::paintOwingRow(QPainter *painter, const VlnPaintData &data)
{
    GraphicPrimitive *p = data.primitive;
    const QRect shown = data.clip.boundingRect();
    // What the nodes before it kept comes first, as when it is clipped.
    vln_flushGatheredNear(painter, QRectF(shown));
    const VlnPainterLook look(painter);
    painter->translate(QPointF(data.offset));
    VlnOwedClip owed;
    owed.painter = painter;
    owed.clip = shown.translated(-data.offset);
    owed.transform = painter->combinedTransform();
    owed.device = owed.transform.mapRect(QRectF(owed.clip));
    // A pay sets the clip until the state is put back by hand, as when clipped from the start.
    owed.saveOnPay = false;
    const VlnOwedClip outer = vln_exchangeOwedClip(owed);
    if (data.opacity != 1.0)
        painter->setOpacity(data.opacity);
    p->paintEvent(*painter);
    // A row's lines are its paint's; its border draws nothing.
    p->paintBorder(*painter);
    p->m_state &= ~UpdatePending;
    vln_exchangeOwedClip(outer);
    look.putBack(painter);
}

void GraphicPrimitive::paintClipped(
        QPainter *painter, GraphicPrimitive *p, double opacity, const QPoint &offset, const QRect &clip)
{
    // On screen a leaf's texts may wait for the leaves after it; what it draws elsewhere in its
    // clip comes after the texts kept under it.
    const bool screen = vln_screenTextOpen(painter);
    const bool leafInside = (p->m_state & KeepsInside) && p->m_children.isEmpty();
    if (screen && vln_gridScreenOwedClips && leafInside && clip == QRect(offset, p->m_rect.size())
            && !painter->viewTransformEnabled() && painter->worldTransform().type() <= QTransform::TxTranslate
            && !vln_clipOwed(painter) && vln_screenClipHolds(painter, clip)) {
        paintOwingClip(painter, p, opacity, offset);
        return;
    }
    if (!screen)
        vln_flushGatheredNear(painter, QRectF(clip));
    painter->save();
    vln_clipAndMove(painter, clip, offset);
    // A node drawn by another node's paint owes nothing of that one's clip.
    const bool nested = vln_clipOwed(painter);
    const VlnOwedClip outer = nested ? vln_exchangeOwedClip(VlnOwedClip()) : VlnOwedClip();
    if (screen) {
        QRectF room;
        if ((p->m_state & KeepsInside) && p->m_children.isEmpty())
            room = QRectF(QRect(QPoint(0, 0), p->m_rect.size())
                                  .adjusted(p->borderLeft(), p->borderTop(), -p->borderRight(), -p->borderBottom()));
        vln_beginScreenTextLeaf(painter, QRect(QPoint(0, 0), p->m_rect.size()), room);
    }
    if (opacity != 1.0)
        painter->setOpacity(opacity);
    p->paintEvent(*painter);
    // The border is drawn at once, beside the kept texts.
    if (screen)
        vln_endScreenTextLeaf(painter, false);
    p->paintBorder(*painter);
    p->m_state &= ~UpdatePending;
    if (screen)
        vln_endScreenTextLeaf(painter, true);
    if (nested)
        vln_exchangeOwedClip(outer);
    painter->restore();
}

void GraphicPrimitive::paintOwingClip(QPainter *painter, GraphicPrimitive *p, double opacity, const QPoint &offset)
{
    // A whole leaf in sight that keeps inside its rectangle leaves its clip unset (owed) and its
    // state is put back by hand: per cell, the save, the clip and the restore cost more than the
    // drawing they guard. What could reach past the rectangle sets the clip first. The clip found
    // (the pass's) holds the leaf whole, so it stays.
    const VlnPainterLook look(painter);
    painter->translate(QPointF(offset));
    VlnOwedClip owed;
    owed.painter = painter;
    owed.clip = QRect(QPoint(0, 0), p->m_rect.size());
    owed.transform = painter->worldTransform();
    owed.device = owed.transform.mapRect(QRectF(owed.clip));
    owed.saveOnPay = true;
    owed.saveEachPay = true;
    owed.world = true;
    const VlnOwedClip outer = vln_exchangeOwedClip(owed);
    vln_beginScreenTextLeaf(painter, owed.clip,
            QRectF(owed.clip.adjusted(p->borderLeft(), p->borderTop(), -p->borderRight(), -p->borderBottom())));
    if (opacity != 1.0)
        painter->setOpacity(opacity);
    p->paintEvent(*painter);
    vln_endScreenTextLeaf(painter, false);
    if (vln_clipOwed(painter)
            && (p->borderLeft() > 0 || p->borderRight() > 0 || p->borderTop() > 0 || p->borderBottom() > 0)) {
        // As on paper: the border's lines lie inside for a pen of some width.
        const QPen &pen = p->borderPen();
        if (!(pen.widthF() > 0)
                || (pen.isCosmetic() && painter->deviceTransform().type() > QTransform::TxTranslate))
            vln_payOwedClip(painter, true);
    }
    p->paintBorder(*painter);
    p->m_state &= ~UpdatePending;
    vln_endScreenTextLeaf(painter, true);
    const VlnOwedClip done = vln_exchangeOwedClip(outer);
    if (done.saved)
        painter->restore();
    look.putBack(painter, false);
}

bool vln_gridPaperGatheredLines = true;

namespace {

struct VlnPaperLines
{
    QPainter *painter = nullptr;
    struct Line
    {
        QRect rect; // on the device
        QColor color;
    };
    std::vector<Line> lines;
    // While a node's border is gathered with its clip (on the device): its lines are cut to it.
    QRect borderClip;

    // Each line a fill of its own, in the order drawn, on the device with nothing clipping it: a node
    // that set a clip drew its lines itself.
    void flush()
    {
        const bool texts = vln_gatheredTextPending(painter);
        if ((lines.empty() && !texts) || !painter || !painter->isActive()) {
            vln_flushGatheredText(painter);
            lines.clear();
            return;
        }
        // Texts and lines are written under one state. On paper under no clip it is put back by
        // hand: a save writes what is pending and a restore the state again, blocks that draw
        // nothing (two or three of them a row).
        std::optional<VlnPainterLook> look;
        if (vln_gridPaperFlushesPutBack && painter == vln_gridPaperPainter && !painter->hasClipping()
                && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf)
            look.emplace(painter);
        else
            painter->save();
        const bool view = painter->viewTransformEnabled();
        if (!look)
            painter->setClipping(false);
        painter->setOpacity(1.0);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setViewTransformEnabled(false);
        if (!painter->worldTransform().isIdentity())
            painter->setWorldTransform(QTransform());
        // The texts of the nodes come before their lines, as each node drew them.
        vln_writeGatheredTextHere(painter);
        if (!lines.empty()) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(Qt::NoPen);
            for (size_t i = 0; i < lines.size(); ++i) {
                if (i == 0 || lines[i].color != lines[i - 1].color)
                    painter->setBrush(lines[i].color);
                painter->drawRect(lines[i].rect);
            }
        }
        if (look) {
            painter->setViewTransformEnabled(view);
            look->putBack(painter);
        } else {
            painter->restore();
        }
        lines.clear();
    }
};

thread_local VlnPaperLines *t_paperLines = nullptr;
// Set while a leaf draws its border: nothing of the node comes after it.
thread_local bool t_leafBorder = false;

bool vln_gatherBorderWithClip(QPainter *painter, const QRect &clip)
{
    VlnPaperLines *lines = t_paperLines;
    if (!lines || lines->painter != painter || clip.isNull())
        return false;
    lines->borderClip = clip;
    return true;
}

void vln_endBorderWithClip(QPainter *painter)
{
    if (VlnPaperLines *lines = t_paperLines; lines && lines->painter == painter)
        lines->borderClip = QRect();
}

} // namespace

VlnPaperLinesScope::VlnPaperLinesScope(QPainter *painter) : m_previous(t_paperLines)
{
    auto *lines = new VlnPaperLines;
    lines->painter = painter;
    lines->lines.reserve(1024);
    t_paperLines = lines;
    m_previousText = vln_openGatheredText(painter, [](QPainter *p) {
        if (t_paperLines && t_paperLines->painter == p)
            t_paperLines->flush();
        else
            vln_flushGatheredText(p);
    });
}

VlnPaperLinesScope::~VlnPaperLinesScope()
{
    VlnPaperLines *lines = t_paperLines;
    t_paperLines = static_cast<VlnPaperLines *>(m_previous);
    if (lines)
        lines->flush();
    delete lines;
    vln_endGatheredText(m_previousText);
}

void GraphicPrimitive::paintBorder(QPainter &painter)
{
    const QRect r(QPoint(0, 0), QPoint(m_rect.width() - 1, m_rect.height() - 1));
    const bool outer = t_leafBorder;
    t_leafBorder = m_children.isEmpty();
    drawBorderPrimitive(painter, borderPen(), r, r, borderLeft(), borderRight(), borderTop(), borderBottom());
    t_leafBorder = outer;
}

void GraphicPrimitive::drawBorderPrimitive(QPainter &painter, QPen pen, const QRect &rect, const QRect &, int left,
                                           int right, int top, int bottom)
{
    if (left <= 0 && right <= 0 && top <= 0 && bottom <= 0)
        return;
    // A solid opaque pen of whole pixels, square capped and not smoothed, covers exactly the
    // rectangles of its lines (when none of them is of no length): filling them costs far less than stroking, and a grid draws a few
    // thousand of them a page.
    // Only where whole pixels stay whole device pixels: moved by whole pixels, scaled by a whole ratio.
    const qreal w = pen.widthF();
    const QBrush &brush = pen.brush();
    const QTransform device = painter.deviceTransform();
    const auto whole = [](qreal v) { return std::isfinite(v) && v == std::floor(v); };
    if (pen.style() == Qt::SolidLine && pen.capStyle() == Qt::SquareCap && !pen.isCosmetic() && w >= 1.0
            && w <= 1024 && whole(w) && brush.style() == Qt::SolidPattern && brush.color().alpha() == 255
            && brush.transform().isIdentity() && !painter.testRenderHint(QPainter::Antialiasing)
            && device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() >= 1.0
            && whole(device.m11()) && whole(device.dx()) && whole(device.dy())
            && painter.compositionMode() == QPainter::CompositionMode_SourceOver && rect.width() > w
            && rect.height() > w) {
        const int iw = int(w);
        const int l = rect.left();
        const int t = rect.top();
        const int r = rect.right() + 1 - iw;
        const int b = rect.bottom() + 1 - iw;
        const int width = rect.width();
        const int height = rect.height();
        // Each line as its stroke covers it, in the order the lines are stroked.
        QRect lines[4];
        int count = 0;
        if (left > 0)
            lines[count++] = QRect(l, t, iw, height);
        if (bottom > 0)
            lines[count++] = QRect(l, b, width, iw);
        if (right > 0)
            lines[count++] = QRect(r, t, iw, height);
        if (top > 0)
            lines[count++] = QRect(l, t, width, iw);
        VlnPaperLines *gathered = t_paperLines && t_paperLines->painter == &painter ? t_paperLines : nullptr;
        if (gathered && vln_gridPaperGatheredLines && t_leafBorder && &painter == vln_gridPaperPainter
                && !painter.hasClipping() && painter.opacity() == 1.0) {
            // A line under the node's clip is the line cut to the clip: a fill of what is left,
            // and no clip written around it.
            const QRect &clip = gathered->borderClip;
            for (int i = 0; i < count; ++i) {
                const QRect line = clip.isNull() ? device.mapRect(lines[i]) : device.mapRect(lines[i]) & clip;
                if (!line.isEmpty())
                    gathered->lines.push_back({line, brush.color()});
            }
            return;
        }
        if (gathered && !gathered->borderClip.isNull())
            vln_payOwedClip(&painter, true);
        // Lines drawn here keep their order with what was gathered before.
        if (gathered)
            gathered->flush();
        if (vln_gatheringGuarded(&painter)) {
            for (int i = 0; i < count; ++i)
                vln_flushGatheredNearDevice(&painter, device.mapRect(QRectF(lines[i])));
        }
        const QPaintEngine *engine = painter.paintEngine();
        if (count == 1 || !engine || engine->isExtended()) {
            for (int i = 0; i < count; ++i)
                painter.fillRect(lines[i], brush);
            return;
        }
        // An engine of the plain kind (paper) fills a rectangle by setting the brush, drawing and
        // putting the brush back, and writes the state again each time: set once for all lines.
        // Each line stays a fill of its own, as fillRect draws it.
        // The print engine writes a fill with no pen under a move as a block of its own with the move:
        // moved by whole pixels, the lines are laid on the page unmoved, the same rectangles there.
        const QPen oldPen = painter.pen();
        const QBrush oldBrush = painter.brush();
        const QTransform world = painter.worldTransform();
        const bool unmoved = vln_gridPaperLinesUnmoved && engine->type() == QPaintEngine::Pdf
                && world.type() == QTransform::TxTranslate
                && painter.combinedTransform() == world;
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        if (unmoved)
            painter.setWorldTransform(QTransform());
        for (int i = 0; i < count; ++i)
            painter.drawRect(unmoved ? lines[i].translated(int(world.dx()), int(world.dy())) : lines[i]);
        if (unmoved)
            painter.setWorldTransform(world);
        painter.setBrush(oldBrush);
        painter.setPen(oldPen);
        return;
    }
    if (t_paperLines && t_paperLines->painter == &painter && !t_paperLines->borderClip.isNull())
        vln_payOwedClip(&painter, true);
    if (t_paperLines && t_paperLines->painter == &painter)
        t_paperLines->flush();
    if (vln_gatheringGuarded(&painter))
        vln_flushGatheredNear(&painter, QRectF(rect).adjusted(-w, -w, w, w));
    const QPen old = painter.pen();
    painter.setPen(pen);
    const qreal h = pen.widthF() / 2.0;
    const qreal l = rect.left() + h;
    const qreal t = rect.top() + h;
    const qreal r = rect.right() + 1 - h;
    const qreal b = rect.bottom() + 1 - h;
    if (left > 0)
        painter.drawLine(QLineF(l, t, l, b));
    if (bottom > 0)
        painter.drawLine(QLineF(l, b, r, b));
    if (right > 0)
        painter.drawLine(QLineF(r, b, r, t));
    if (top > 0)
        painter.drawLine(QLineF(r, t, l, t));
    painter.setPen(old);
}

void GraphicPrimitive::print(QPainter &painter)
{
    GraphicControl *c = control();
    const double opacity = c ? c->windowOpacity() : 1.0;
    paint(&painter, -m_rect.left(), -m_rect.top(), 0, 0, opacity, QRegion(QRect(QPoint(0, 0), m_rect.size())));
}

void GraphicPrimitive::clipPassSubtree(double windowOpacity, const QRect &widgetRect)
{
    QVarLengthArray<GraphicPrimitive *, 32> path;
    for (GraphicPrimitive *p = this; p; p = p->m_parent)
        path.append(p);
    int x = 0;
    int y = 0;
    int scrollX = 0;
    int scrollY = 0;
    double opacity = windowOpacity;
    QRegion clip(widgetRect);
    // Derive, ancestor by ancestor, the arguments the whole pass hands this node.
    for (qsizetype i = path.size() - 1; i > 0; --i) {
        GraphicPrimitive *a = path[i];
        GraphicPrimitive *c = path[i - 1];
        QRect r = a->rect();
        if (!(a->m_state & Visible))
            r = QRect(r.topLeft(), QSize(0, 0));
        const int dx = x - scrollX;
        const int dy = y - scrollY;
        const QRegion own = clip.intersected(r.translated(dx, dy));
        const QPoint pos(r.left() + dx, r.top() + dy);
        int sx, sy, barW, barH;
        a->scrollState(sx, sy, barW, barH);
        const QRect client(QPoint(r.left() + a->borderLeft() + dx, r.top() + a->borderTop() + dy),
                           QPoint(r.right() - a->borderRight() - barW + dx, r.bottom() - a->borderBottom() - barH + dy));
        QRegion region = own;
        if (c->m_state & Masked)
            region = region.intersected(a->m_mask.rect().translated(pos + QPoint(a->borderLeft(), a->borderTop())));
        clip = region.intersected(client);
        x = pos.x() + a->borderLeft();
        y = pos.y() + a->borderTop();
        scrollX = c->m_fixedX ? 0 : sx;
        scrollY = c->m_fixedY ? 0 : sy;
        opacity *= a->m_opacity;
    }
    paint(nullptr, x, y, scrollX, scrollY, opacity, clip);
}

GraphicPrimitive *GraphicPrimitive::hitTest(const QPoint &point, int x, int y, int scrollX, int scrollY,
                                            const QRect &clip)
{
    if ((m_state & (Visible | Transparent)) != Visible)
        return nullptr;
    const QRect r = rect().translated(x - scrollX, y - scrollY);
    const QRect vis = clip & r;
    if (!vis.contains(point))
        return nullptr;
    if (m_children.isEmpty())
        return this;
    int sx, sy, barW, barH;
    scrollState(sx, sy, barW, barH);
    const int ox = r.left() + borderLeft();
    const int oy = r.top() + borderTop();
    const QRect client(QPoint(r.left() + borderLeft(), r.top() + borderTop()),
                       QPoint(r.right() - borderRight() - barW, r.bottom() - borderBottom() - barH));
    const QRect plainClip = vis & client;
    if (m_children.size() >= kHitIndexMin) {
        const HitIndex &idx = hitIndex();
        // The point in the children's coordinates (those that follow the scroll).
        const int qx = point.x() - ox + sx;
        const int qy = point.y() - oy + sy;
        const int q = idx.vertical ? qy : qx;
        const int qo = idx.vertical ? qx : qy;
        QVarLengthArray<int, 16> candidates;
        auto it = std::upper_bound(idx.start.begin(), idx.start.end(), q);
        for (qsizetype k = qsizetype(it - idx.start.begin()) - 1; k >= 0 && idx.maxEnd[size_t(k)] >= q; --k) {
            if (idx.end[size_t(k)] >= q && idx.otherStart[size_t(k)] <= qo && idx.otherEnd[size_t(k)] >= qo)
                candidates.append(idx.child[size_t(k)]);
        }
        for (int f : idx.fixed)
            candidates.append(f);
        if (!std::is_sorted(candidates.begin(), candidates.end(), std::greater<int>()))
            std::sort(candidates.begin(), candidates.end(), std::greater<int>());
        for (int i : candidates) {
            if (GraphicPrimitive *hit = hitChild(m_children.at(i), point, ox, oy, sx, sy, plainClip))
                return hit;
        }
        return this;
    }
    // Topmost first: the last child in paint order that is hit wins, so the first hit from the end is the answer.
    for (qsizetype i = m_children.size() - 1; i >= 0; --i) {
        if (GraphicPrimitive *hit = hitChild(m_children.at(i), point, ox, oy, sx, sy, plainClip))
            return hit;
    }
    return this;
}

GraphicPrimitive *GraphicPrimitive::hitChild(GraphicPrimitive *child, const QPoint &point, int ox, int oy, int sx,
                                             int sy, const QRect &plainClip)
{
    if (!(child->m_state & Visible))
        return nullptr;
    QRect childClip = plainClip;
    if (child->m_state & Masked)
        childClip &= m_mask.rect().translated(ox, oy);
    if (childClip.isEmpty())
        return nullptr;
    const int cx = child->m_fixedX ? 0 : sx;
    const int cy = child->m_fixedY ? 0 : sy;
    return child->hitTest(point, ox, oy, cx, cy, childClip);
}

void GraphicPrimitive::paintEvent(QPainter &) { }

void GraphicPrimitive::resizeEvent(const QRect &) { m_state &= ~UpdatePending; }

void GraphicPrimitive::wheelEvent(const QPoint &, QWheelEvent *) { }

void GraphicPrimitive::focusInEvent(QFocusEvent *event)
{
    if (GraphicControl *c = control())
        c->setFocus(event ? event->reason() : Qt::OtherFocusReason);
}

void GraphicPrimitive::focusOutEvent(QFocusEvent *) { }
void GraphicPrimitive::mouseMoveEvent(const QPoint &, QMouseEvent *) { }
void GraphicPrimitive::mousePressEvent(const QPoint &, QMouseEvent *) { }
void GraphicPrimitive::mouseReleaseEvent(const QPoint &, QMouseEvent *) { }
void GraphicPrimitive::mouseDoubleClickEvent(const QPoint &, QMouseEvent *) { }
void GraphicPrimitive::mouseOverEvent(const QPoint &) { }
void GraphicPrimitive::mouseOutEvent() { }
void GraphicPrimitive::keyPressEvent(QKeyEvent *) { }
void GraphicPrimitive::keyReleaseEvent(QKeyEvent *) { }
void GraphicPrimitive::shortcutOverrideEvent(QKeyEvent *) { }
QVariant GraphicPrimitive::inputMethodQuery(Qt::InputMethodQuery) const { return QVariant(); }

void GraphicPrimitive::inputMethodEvent(QInputMethodEvent *event)
{
    if (event)
        event->ignore();
}

void GraphicPrimitive::windowBlockedEvent(QEvent *) { }
void GraphicPrimitive::windowUnBlockedEvent(QEvent *) { }
int GraphicPrimitive::checkDragDropEvent(const QPoint &, GridDragDropObject *) { return 0; }

void GraphicPrimitive::showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event)
{
    if (m_parent)
        m_parent->showContextMenuEvent(pos, event);
}

void GraphicPrimitive::toolTipEvent(const QPoint &, QHelpEvent *) { }
void GraphicPrimitive::timeoutEvent() { }
GridDragDropObject *GraphicPrimitive::createDragDropObject(const QPoint &) { return nullptr; }
void GraphicPrimitive::updateClip(const QRegion &) { }

void vln_drawText(QPainter *painter, const QString &text, const QRect &rect, int flags)
{
    if (painter)
        painter->drawText(rect, flags, text);
}

void vln_drawTextDocument(QPainter *painter, QTextDocument *document, const QPalette &palette, const QRect &rect)
{
    if (!painter || !document)
        return;
    painter->save();
    QRect clip;
    if (painter->hasClipping())
        clip = painter->clipBoundingRect().toAlignedRect();
    else if (painter->device())
        clip = QRect(0, 0, painter->device()->width(), painter->device()->height());
    clip &= rect;
    clip.translate(-rect.topLeft());
    painter->translate(rect.topLeft());
    painter->setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    context.cursorPosition = -1;
    context.clip = clip;
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

QColor vln_readableLinkColor(const QPalette &palette)
{
    QColor link = palette.color(QPalette::Link);
    for (QPalette::ColorRole back : {QPalette::Base, QPalette::AlternateBase}) {
        const QColor behind = palette.color(back);
        if (vln_contrastRatio(link, behind) < 3.0)
            link = vln_readableTone(link, behind, 4.5);
    }
    return link;
}

void vln_setDocumentLinkColor(QTextDocument *document, const QColor &color, QColor &applied)
{
    if (!document || !color.isValid() || color == applied)
        return;
    // Marks the links that take their colour from us, so that later calls find them again.
    static const int followsProperty = QTextFormat::UserProperty + 0x4c4b;
    const QColor parsed = QGuiApplication::palette().color(QPalette::Link);
    QList<QPair<int, int>> ranges;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            if (format.boolProperty(followsProperty)
                    || (format.foreground().style() == Qt::SolidPattern && format.foreground().color() == parsed))
                ranges.append({fragment.position(), fragment.length()});
        }
    }
    applied = color;
    if (ranges.isEmpty())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    format.setProperty(followsProperty, true);
    // A shown document keeps no history; recolouring it is not an edit to undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (const auto &range : std::as_const(ranges)) {
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    document->setUndoRedoEnabled(undo);
}

VORLIN_END_NAMESPACE
