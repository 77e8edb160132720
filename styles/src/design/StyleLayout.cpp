/*
 * Arranges shapes inside frames: docked children form rows along the edges, free children share a
 * central area, and a layout object per container holds both. A layout first runs a geometry pass,
 * reading where the children stand and their limits, then a preferred pass, which takes the design
 * ("canonical") sizes and distances that later resizes scale from. Placement goes down:
 * applyFrame() measures the rows, then places each item, and a nested container does the same for
 * itself. A request such as "this child should have this rectangle" goes up: every layout on the
 * way records it, works out how large it must be itself and passes that on, until a frame is
 * reached and placed downward again. Requests stay recorded in the layouts during that placement,
 * so they must be cleared only after it. Row slots, the measure cache and the dirty flags are
 * shared by these steps, so the order of calls matters.
 */
#include "StyleLayout_p.h"

#include <QtCore/QVarLengthArray>

#include "StyleComponent_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

constexpr double Tiny = 1e-12;

// QRectF::isNull() needs both extents to be zero, so a rectangle with no width but some height
// still counts, which childrenBounds() relies on for hidden docked shapes. The position of a null
// rectangle is dropped.
inline QRectF unite(const QRectF &a, const QRectF &b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}

// Keeps the object's layout locked while apply() changes it, so a change made by a layout can be
// followed by one deliberate placement. The functor runs at once, so capturing locals by reference
// is fine.
template <typename F>
void locked(StyleObject *object, F &&apply)
{
    object->lockLayout();
    apply();
    object->unlockLayout();
}

bool isDocked(const StyleShape *shape) { return shape && shape->constraints().align != ConstraintNone; }

// One geometry request running through the layouts. A request climbs one chain of layouts, so it
// touches a few of them and ends in at most one frame: kept inline, as requests run on every draw.
struct LayoutRequest
{
    struct Result
    {
        StyleShape *shape;
        QRectF rect;
    };
    // The climb ends at the layout of this object, even if that layout has a parent; null lets it
    // run to the outermost one.
    StyleObject *stopAt = nullptr;
    QVarLengthArray<Result, 2> results;
    QVarLengthArray<DCLayoutItem *, 8> touched;

    // A shape has one entry at most: a later rectangle for the same shape replaces the earlier
    // one, so the caller places it once.
    void addResult(StyleShape *shape, const QRectF &rect)
    {
        for (Result &r : results) {
            if (r.shape == shape) {
                r.rect = rect;
                return;
            }
        }
        results.append({shape, rect});
    }
    // Remembers which layouts hold a recorded rectangle, so that finishRequest() can clear exactly
    // those.
    void touch(DCLayoutItem *item)
    {
        if (!touched.contains(item))
            touched.append(item);
    }
};

QRectF propagate(DCLayoutItem *layout, QRectF r, int flags, LayoutRequest &request);

// One step of the climb: layout learns that child should take rect and answers with the rectangle
// it needs itself. The insert has to come before containerGeometryFor(), since measure(),
// currentGeometry() and stretchesProportionally() read requestedGeometry to tell requested items
// from the rest.
QRectF requestItemGeometry(DCLayoutItem *layout, DCLayoutItem *child, const QRectF &rect, int flags,
                           LayoutRequest &request)
{
    // Measured answers depend on the recorded requests, so an answer from before this one must not
    // be reused. The size -1 x -1 stands for "nothing cached".
    layout->cachedRequest = layout->cachedAnswer = QSizeF(-1, -1);
    layout->requestedGeometry.insert(child, rect);
    request.touch(layout);
    const QRectF outer = layout->containerGeometryFor(child, rect, flags);
    // Kept for the way down: measure() compares this extent with what the row is really given, and
    // takes the difference from the requested item.
    layout->requestOuterRect = outer;
    return propagate(layout, outer, flags, request);
}

// Carries a layout's new rectangle to its parent. Plain rows and shape items just pass it on; an
// object layout first fits it to its content and adds the frame's paddings to the size, and its
// parent is then the shape item that stands for its frame one level up. Calls
// requestItemGeometry() and is called by it, so the recursion is as deep as the chain of layouts.
QRectF propagate(DCLayoutItem *layout, QRectF r, int flags, LayoutRequest &request)
{
    if (layout->isObjectLayout()) {
        auto *objectLayout = static_cast<StyleObjectLayout *>(layout);
        r = objectLayout->fitRect(r);
        const QMarginsF p = objectLayout->objectPaddings();
        r.setSize(QSizeF(r.width() + p.left() + p.right(), r.height() + p.top() + p.bottom()));
        DCLayoutItem *up = objectLayout->object() == request.stopAt ? nullptr : objectLayout->parentItem();
        if (!up) {
            // A measuring request must leave shapes untouched, so it records no frame to place and
            // merely returns the rectangle.
            if (!(flags & LayoutMeasure)) {
                if (StyleShape *shape = objectLayout->frameShape())
                    request.addResult(shape, r);
            }
            return r;
        }
        return requestItemGeometry(up, layout, r, flags, request);
    }
    if (DCLayoutItem *up = layout->parentItem())
        return requestItemGeometry(up, layout, r, flags, request);
    return r;
}

// Until this runs, the touched layouts treat the recorded rectangles as pending, and
// stretchesProportionally() stays false for them unless the frame keeps its aspect ratio. Call it
// after the results have been placed, not before.
void finishRequest(LayoutRequest &request)
{
    for (DCLayoutItem *item : qAsConst(request.touched))
        item->requestedGeometry.clear();
}

} // namespace

IStyleLayoutEngine::~IStyleLayoutEngine() = default;

StyleObjectLayout *StyleLayoutEngine::createLayout(StyleObject *object)
{
    return new StyleObjectLayout(m_tree, object);
}

// Items

DCLayoutItem::~DCLayoutItem() = default;

DCLayoutItem *DCLayoutItem::parentItem() const { return parent; }

// Asks what size the item would take if offered this one. Goes through the measuring branch of
// place(), so the stored geometry doesn't change and the answer is cached.
QSizeF DCLayoutItem::sizeFor(const QSizeF &size) { return place(QRectF(QPointF(0, 0), size), LayoutMeasure).size(); }

void DCLayoutItem::invalidate() { flags |= Dirty; }

// Also sets the preferred size to zero, so a geometry pass has to be followed by a preferred pass
// before anything is shared out by preferred sizes.
void DCLayoutItem::resetGeometry()
{
    geometry = QRectF();
    spacingAfter = 0;
    cachedRequest = cachedAnswer = QSizeF(-1, -1);
    autoGap = 0;
    preferredSize = QSizeF(0, 0);
}

// Corrects a rectangle to a size the item accepts. The item's last geometry serves as reference,
// so the edge that was moved gives way and the other one stays.
QRectF DCLayoutItem::fitRect(const QRectF &rect)
{
    if (isEmpty())
        return rect;
    const QSizeF s = sizeFor(rect.size());
    if (fuzzyEqual(s, rect.size()))
        return rect;
    return fitRectProportionally(rect, geometry, s);
}

// Real placement stores the resulting rectangle as the item's geometry; measuring stores only the
// last question and its answer. Subclasses do the work in setGeometry() and need no cache of their
// own.
QRectF DCLayoutItem::place(const QRectF &rect, int placeFlags)
{
    if (!(placeFlags & LayoutMeasure)) {
        const QRectF r = setGeometry(rect, placeFlags);
        geometry = r;
        return r;
    }
    const QSizeF size = rect.size();
    // Offering an item the size it answered last time is taken to give that same size again, so a
    // match with the answer counts as a hit too. After 100 was answered with 80, both 100 and 80
    // return 80.
    if (fuzzyEqual(size, cachedRequest) || fuzzyEqual(size, cachedAnswer))
        return QRectF(rect.topLeft(), cachedAnswer);
    const QSizeF answer = setGeometry(rect, placeFlags | LayoutMeasure).size();
    cachedRequest = size;
    cachedAnswer = answer;
    return QRectF(rect.topLeft(), answer);
}

// Hidden docked shapes give up their room in the row. Hidden free shapes don't count as empty, as
// nothing moves up to fill their place.
bool DCStyleShapeLayoutItem::isEmpty() const
{
    if (!shape)
        return true;
    if (!isDocked(shape))
        return false;
    return !shape->isVisible();
}

// In a mask, children other than the clip child don't add to the size of the central area, though
// they are still placed.
bool DCStyleShapeLayoutItem::isExcluded() const
{
    StyleMask *mask = shape ? asStyleMask(shape->parent()) : nullptr;
    return mask && !mask->isClipChild(shape);
}

// Gives the size range without margins; the shape must not be null. A fixed width or height
// narrows the range to lie between the present extent and the requested one: at 100 with a request
// for 140 the range is 100 to 140, and with no request it is just 100. The shape's own limits
// still bound both ends.
void DCStyleShapeLayoutItem::applyLimits(QSizeF &lo, QSizeF &hi) const
{
    lo = shape->minimumSize();
    hi = shape->maximumSize();
    QRectF reference = shape->frameRect();
    bool found = false;
    for (DCLayoutItem *holder = const_cast<DCStyleShapeLayoutItem *>(this); holder && !found;) {
        // keepChildGeometry() and childGeometryFor() start by recording the request in the item
        // under the item itself, which is what this lookup finds first. If neither holder has an
        // entry, the present frame remains the reference.
        const auto it = holder->requestedGeometry.constFind(const_cast<DCStyleShapeLayoutItem *>(this));
        if (it != holder->requestedGeometry.constEnd()) {
            reference = *it;
            found = true;
        }
        holder = holder == this ? static_cast<DCLayoutItem *>(layoutOf(shape, false)) : nullptr;
    }
    const StyleConstraints &c = shape->constraints();
    const QRectF frame = shape->frameRect();
    if (c.width) {
        const double a = qMin(frame.width(), reference.width()), b = qMax(frame.width(), reference.width());
        lo.setWidth(qMax(lo.width(), qMin(hi.width(), a)));
        hi.setWidth(qMax(qMin(hi.width(), b), lo.width()));
    }
    if (c.height) {
        const double a = qMin(frame.height(), reference.height()), b = qMax(frame.height(), reference.height());
        lo.setHeight(qMax(lo.height(), qMin(hi.height(), a)));
        hi.setHeight(qMax(qMin(hi.height(), b), lo.height()));
    }
}

// Works on the box without margins and adds them again to the answer. The lower limit wins: a 100
// wide rect with margins 5 and 5 leaves 90, a minimum of 95 raises that to 95, and 105 is
// returned. The result can therefore be larger than rect, and the calling layout has to deal with
// it.
QRectF DCStyleShapeLayoutItem::setGeometry(const QRectF &rect, int placeFlags)
{
    if (!shape)
        return QRectF(rect.topLeft(), QSizeF(0, 0));
    const QMarginsF m = shape->margins();
    const QRectF inner(rect.x() + m.left(), rect.y() + m.top(), qMax(0.0, rect.width() - m.left() - m.right()),
                       qMax(0.0, rect.height() - m.top() - m.bottom()));
    QSizeF lo, hi;
    applyLimits(lo, hi);
    const QSizeF size(qMax(lo.width(), qMin(inner.width(), hi.width())),
                      qMax(lo.height(), qMin(inner.height(), hi.height())));
    QSizeF answer;
    if (placeFlags & LayoutMeasure) {
        answer = shape->adjustedSize(size);
    } else {
        // With a request recorded in this item the shape must be laid out again even if its own
        // size stays as it was.
        uint applied = uint(placeFlags) | (requestedGeometry.isEmpty() ? 0u : uint(LayoutForce));
        // A container placed at its design size for the first time is laid out all the same: otherwise it shows
        // the document's placement until it has been at another size, and this layout's placement ever after.
        if (!firstLayoutDone) {
            if (needsFirstLayout(shape))
                applied |= LayoutForce;
            else if (shape->type() != 7) // a component can still switch to a state never laid out
                firstLayoutDone = true;
        }
        locked(shape, [&] { shape->setGeometry(QRectF(inner.topLeft(), size), applied); });
        // Read back from the shape rather than taken from size, as the shape may settle on another
        // size.
        answer = shape->frameRect().size();
    }
    return QRectF(rect.topLeft(), QSizeF(answer.width() + m.left() + m.right(), answer.height() + m.top() + m.bottom()));
}

// The two passes must not be swapped: the preferred pass reads the geometry that the other pass
// stored here and in the parent.
void DCStyleShapeLayoutItem::update(bool preferredOnly, bool force)
{
    if (preferredOnly) {
        preferredSize = contentSize(force);
        return;
    }
    resetGeometry();
    geometry = currentGeometry(spacingAfter, autoGap);
    updateLimits();
}

// Returns the design size and captures it from the current geometry when forced or not yet set (-1
// x -1). For a free shape the distances to the parent area's edges are captured as well: an item
// from 20 to 120 in an area from 0 to 200 gets width 100, left 20 and right 80. The width includes
// the margins, as geometry does.
QSizeF DCStyleShapeLayoutItem::contentSize(bool force)
{
    if (!shape)
        return QSizeF(0, 0);
    const StyleCanonicalGeometry &c = shape->canonicalGeometry();
    if (force || (c.width == -1 && c.height == -1)) {
        // Never zero, because sharing and scaling later divide by these extents.
        const double w = qMax(0.001, geometry.width()), h = qMax(0.001, geometry.height());
        double l = 0, r = 0, t = 0, b = 0;
        if (!isDocked(shape) && parent) {
            const QRectF area = parent->geometry;
            l = geometry.left() - area.left();
            r = area.right() - geometry.right();
            t = geometry.top() - area.top();
            b = area.bottom() - geometry.bottom();
        }
        shape->setCanonicalGeometry(w, h, l, r, t, b);
        // A shape that sticks out of its area on an axis is marked on that axis.
        shape->setScaleAlgorithmX(l < 0 || r < 0 ? 1 : 0);
        shape->setScaleAlgorithmY(t < 0 || b < 0 ? 1 : 0);
    }
    return QSizeF(shape->canonicalGeometry().width, shape->canonicalGeometry().height);
}

// Margins are added to both limits, since layouts handle items with their margins. The dirty flag
// is dropped here, so limits count as current from now on.
void DCStyleShapeLayoutItem::updateLimits()
{
    if (!shape) {
        minimum = QSizeF(0.001, 0.001);
        maximum = QSizeF(1000000, 1000000);
        return;
    }
    const QMarginsF m = shape->margins();
    const QSizeF grow(m.left() + m.right(), m.top() + m.bottom());
    minimum = shape->effectiveMinimumSize() + grow;
    maximum = shape->effectiveMaximumSize() + grow;
    flags = quint8((flags & ~(DependentSize | Dirty)) | (shape->hasDependentSize() ? DependentSize : 0));
}

// Translates the shape's own rectangle into the box it takes in its parent, margins included. A
// hidden docked shape collapses along its docking axis only: a top one loses its height but keeps
// its width.
QRectF DCStyleShapeLayoutItem::containerGeometryFor(DCLayoutItem *, const QRectF &rect, int)
{
    QRectF r = rect;
    if (shape && isDocked(shape) && !shape->isVisible()) {
        const int align = shape->constraints().align;
        if (align == ConstraintTop || align == ConstraintBottom)
            r.setHeight(0);
        else
            r.setWidth(0);
    }
    return marginBoxInParent(shape, r, true);
}

// Only the spacing along the docking axis is reported. It is passed on unclamped, as the rows read
// a negative value as an automatic gap.
QRectF DCStyleShapeLayoutItem::currentGeometry(double &spacing, double &gap)
{
    gap = 0;
    spacing = 0;
    if (!shape)
        return QRectF();
    const StyleConstraints &c = shape->constraints();
    if (c.align == ConstraintLeft || c.align == ConstraintRight)
        spacing = c.horizontalSpacing;
    else if (c.align == ConstraintTop || c.align == ConstraintBottom)
        spacing = c.verticalSpacing;
    return marginBoxInParent(shape, shape->frameRect(), true);
}

// Layouts

DCLayout::~DCLayout() { qDeleteAll(items); }

void DCLayout::invalidate()
{
    for (DCLayoutItem *item : qAsConst(items))
        item->invalidate();
    flags |= Dirty;
}

void DCLayout::clear()
{
    qDeleteAll(items);
    items.clear();
}

// Takes ownership. The parent link set here is what the upward climb and nearestObjectLayout()
// follow.
void DCLayout::addItem(DCLayoutItem *item)
{
    items.append(item);
    item->setParent(this);
}

int DCLayout::indexOf(const DCLayoutItem *item) const { return items.indexOf(const_cast<DCLayoutItem *>(item)); }

// Children come first in both passes, because a container's geometry, limits and preferred size
// are worked out from theirs.
void DCLayout::update(bool preferredOnly, bool force)
{
    updateItems(preferredOnly, force);
    if (preferredOnly) {
        preferredSize = contentSize(force);
        return;
    }
    resetGeometry();
    geometry = currentGeometry(spacingAfter, autoGap);
    updateLimits();
}

// Tells whether size changes are spread by design proportions. While a request is pending they are
// not: the other items keep their size and the requested one takes the change, unless the frame
// keeps its aspect ratio. Without an owning object layout the answer is false.
bool DCLayout::stretchesProportionally() const
{
    const StyleObjectLayout *owner = nearestObjectLayout(this);
    return owner && !owner->isProportionalOff() && (requestedGeometry.isEmpty() || owner->objectAspectRatio());
}

// The filler takes what its neighbours leave, so it is updated after them; the fixed-size case of
// DCCentralLayout::currentGeometry() reads their fresh geometry. One filler per layout is
// expected.
void DCLayout::updateItems(bool preferredOnly, bool force)
{
    DCLayoutItem *filler = nullptr;
    for (DCLayoutItem *item : qAsConst(items)) {
        if (item->isFiller())
            filler = item;
        else
            item->update(preferredOnly, force);
    }
    if (filler)
        filler->update(preferredOnly, force);
}

// The search starts with the item itself, so an object layout finds itself and not the layout of
// the container around it.
StyleObjectLayout *nearestObjectLayout(const DCLayoutItem *item)
{
    for (const DCLayoutItem *i = item; i; i = i->parentItem()) {
        if (i->isObjectLayout())
            return static_cast<StyleObjectLayout *>(const_cast<DCLayoutItem *>(i));
    }
    return nullptr;
}



// Shares the extent along the row among the items and leaves the result in rowSlots for arrange()
// and containerGeometryFor(). Each item is asked whether it accepts its share; if not, its size is
// frozen and the rest is shared again. Two items preferring 100 each in 300 are offered 150; if
// the second stops at 120, the first gets (100 - 20) * 1 + 100 = 180. A negative available extent
// means unconstrained.
QSizeF DCRowLayout::measure(const QSizeF &available, int measureFlags)
{
    const int n = items.size();
    // Refilled in place: a measure runs for every row on every placement.
    rowSlots.fill(DCRowSlot(), n);
    // P is the preferred extent of the items not frozen yet, and consumed is what frozen items
    // took beyond their starting size. Both change whenever an item freezes, so the remaining
    // ratios add up to 1 again.
    double P = mainOf(preferredSize);
    const double preferredMain = P;
    const double G = mainOf(geometry.size());
    double consumed = 0;
    const bool relative = measureFlags & (LayoutMeasure | LayoutFromPreferred);
    const bool proportional = stretchesProportionally();
    const double availMain = mainOf(available);
    const double availCross = crossOf(available);
    const bool unconstrained = availMain < 0;
    double largestCross = -1;
    double sum = 0;
    int autoGaps = 0;

    // share(x): the preferred part of what the requested items gained over x.
    const auto share = [&](bool preferred) {
        double sumPreferred = 0, sumRequested = 0, sumX = 0;
        for (DCLayoutItem *item : qAsConst(items)) {
            const auto it = requestedGeometry.constFind(item);
            if (it == requestedGeometry.constEnd())
                continue;
            const double pref = mainOf(item->preferredSize);
            sumPreferred += pref;
            sumRequested += item->isEmpty() ? pref : mainOf(it->size());
            sumX += preferred ? pref : mainOf(item->geometry.size());
        }
        return qAbs(sumPreferred) <= Tiny ? 0.0 : P / sumPreferred * (sumRequested - sumX);
    };

    // Each restart freezes at least one more item, so n + 1 passes are enough and the bound keeps
    // the loop finite. Sum and gap count start afresh in every pass.
    for (int guard = 0; guard <= n + 1; ++guard) {
        sum = 0;
        autoGaps = 0;
        const DCLayoutItem *previous = nullptr;
        bool restart = false;
        for (int i = 0; i < n && !restart; ++i) {
            DCLayoutItem *item = items.at(i);
            DCRowSlot &slot = rowSlots[i];
            const bool empty = item->isEmpty();
            if (!empty) {
                // Counted when the next visible item turns up, so there is no gap after the last
                // one. Layouts are left out because their spacingAfter holds the total of the gaps
                // inside them, not a gap behind them.
                if (previous && !previous->isLayout() && previous->spacingAfter < 0)
                    ++autoGaps;
                previous = item;
            }
            if (slot.frozen) {
                if (!empty)
                    sum += slot.main;
                continue;
            }
            slot.cross = availCross;
            const auto req = requestedGeometry.constFind(item);
            const bool requested = req != requestedGeometry.constEnd();
            const double itemPref = mainOf(item->preferredSize);
            const double itemCur = mainOf(item->geometry.size());
            const double ratio = qAbs(P) <= Tiny ? 0.0 : itemPref / P;
            if (unconstrained || !requested) {
                if (!proportional) {
                    slot.main = unconstrained && requested ? mainOf(req->size()) : itemCur;
                } else if (!relative) {
                    // The row's current extent G already contains its gaps, so no spacing is
                    // subtracted here, unlike in the branch for preferred sizes, whose total has
                    // no gaps in it.
                    const double extra = unconstrained ? share(false) : availMain - G - consumed;
                    slot.main = extra * ratio + itemCur;
                } else {
                    // The row's whole preferred extent: frozen items keep their share of it.
                    const double extra = unconstrained ? share(true) : availMain - m_fixedSpacing - preferredMain;
                    slot.main = (extra - consumed) * ratio + itemPref;
                }
            } else {
                slot.main = mainOf(req->size());
                // How far the extent worked out on the way up exceeds what was granted. With 500
                // asked for and 460 granted, a requested 200 becomes 160 when nothing is
                // proportional, or loses just its share of the 40 otherwise. If both match, the
                // item is frozen at exactly the requested size.
                const double d = mainOf(requestOuterRect.size()) - availMain;
                if (qAbs(d) <= Tiny)
                    slot.frozen = true;
                else
                    slot.main = mainOf(req->size()) - d * (proportional ? ratio : 1.0);
            }
            const QSizeF a = item->sizeFor(sizeOf(qMax(0.0, slot.main), qMax(0.0, slot.cross)));
            if (!fuzzyEqual(crossOf(a), slot.cross))
                slot.cross = crossOf(a);
            largestCross = qMax(largestCross, slot.cross);
            bool frozenNow = false;
            if (fuzzyEqual(mainOf(a), slot.main)) {
                if (slot.frozen || empty) {
                    slot.frozen = true;
                    frozenNow = true;
                } else {
                    sum += slot.main;
                }
            } else {
                slot.main = mainOf(a);
                // In a horizontal row a requested item simply takes the extent it answered with,
                // and the others aren't shared out again because of it.
                if (orientation == Qt::Horizontal && requested && !empty) {
                    sum += slot.main;
                } else {
                    slot.frozen = true;
                    frozenNow = true;
                }
            }
            if (frozenNow) {
                if (!empty) {
                    // An empty item doesn't reduce P, since contentSize() never counted it in the
                    // row's preferred extent.
                    P -= itemPref;
                    consumed += slot.main - (relative ? itemPref : itemCur);
                }
                restart = true;
            }
        }
        if (!restart)
            break;
    }

    if (autoGaps > 0 || m_fixedSpacing > 0) {
        // With a known extent the room left over is split evenly: items summing to 240 in 300,
        // with three automatic gaps and no fixed spacing, get 20 between them. Unconstrained,
        // there is no room to split, so the gap is the measured average, or 0 when working from
        // preferred sizes.
        double gap = relative ? 0.0 : autoGap;
        if (!unconstrained)
            gap = autoGaps > 0 ? qMax(0.0, availMain - sum) / autoGaps : 0.0;
        int previous = -1;
        for (int i = 0; i < n; ++i) {
            if (items.at(i)->isEmpty())
                continue;
            if (previous >= 0) {
                DCLayoutItem *p = items.at(previous);
                double g = 0;
                if (!p->isLayout())
                    g = p->spacingAfter < 0 ? gap : (p->spacingAfter > 0 ? p->spacingAfter : 0.0);
                rowSlots[previous].gapAfter = g;
                sum += g;
            }
            previous = i;
        }
    }
    // A row without items has no cross extent of its own and returns the one it was offered.
    return sizeOf(sum, largestCross < 0 ? availCross : largestCross);
}

// Measures, then places the items one after the other from the slots. The content is aligned as a
// block along the row: 200 wide content centred in 300 starts at 50. Sub-layouts get the full
// cross extent and align their items themselves, while shapes are aligned across the row here.
QRectF DCRowLayout::arrange(const QRectF &rect, int placeFlags)
{
    const QSizeF size(qMax(0.0, rect.width()), qMax(0.0, rect.height()));
    const StyleObjectLayout *owner = nearestObjectLayout(this);
    const int alignment = owner ? owner->objectContentAlignment() : 0;
    const QSizeF content = measure(size, placeFlags);
    const int mainMask = orientation == Qt::Horizontal ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask;
    const int crossMask = orientation == Qt::Horizontal ? Qt::AlignVertical_Mask : Qt::AlignHorizontal_Mask;
    const QPointF origin = alignedRect(Qt::LeftToRight, Qt::Alignment(alignment & mainMask), content,
                                       QRectF(rect.topLeft(), size))
                                   .topLeft();
    double offset = 0;
    for (int i = 0; i < items.size(); ++i) {
        DCLayoutItem *item = items.at(i);
        const DCRowSlot &slot = rowSlots.at(i);
        QRectF itemRect = rectOf(mainStart(QRectF(origin, QSizeF())) + offset,
                                 crossStart(QRectF(rect.topLeft(), QSizeF())), slot.main, crossOf(size));
        if (!item->isLayout())
            itemRect = alignedRect(Qt::LeftToRight, Qt::Alignment(alignment & crossMask), sizeOf(slot.main, slot.cross),
                                   itemRect);
        const QRectF r = item->place(itemRect, placeFlags);
        if (!item->isEmpty())
            offset += mainOf(r.size());
        offset += slot.gapAfter;
    }
    return QRectF(origin, content);
}

QRectF DCRowLayout::setGeometry(const QRectF &rect, int placeFlags) { return arrange(rect, placeFlags); }

// Hidden items don't add to the length but do count for the cross extent, so a row doesn't get
// thinner when its thickest item is hidden. Gaps are left out; measure() accounts for them.
QSizeF DCRowLayout::contentSize(bool)
{
    double main = 0, cross = 0;
    for (DCLayoutItem *item : qAsConst(items)) {
        cross = qMax(cross, crossOf(item->preferredSize));
        if (!item->isEmpty())
            main += mainOf(item->preferredSize);
    }
    return sizeOf(main, cross);
}

// Along the row the limits add up, across it the tightest ones apply: minimum widths 100 and 50
// give 150 in a horizontal row, and the height must satisfy the larger minimum and the smaller
// maximum. Sums of maxima are capped at 1000000, the value used for "unlimited".
void DCRowLayout::updateLimits()
{
    flags &= ~(DependentSize | Dirty);
    minimum = QSizeF(0.001, 0.001);
    maximum = QSizeF(1000000, 1000000);
    bool first = true;
    for (DCLayoutItem *item : qAsConst(items)) {
        // A negative minimum is read as limits not worked out yet.
        if (item->minimum.width() < 0)
            item->updateLimits();
        if (first) {
            minimum = item->minimum;
            maximum = item->maximum;
            first = false;
        } else {
            const double minMain = mainOf(minimum) + mainOf(item->minimum);
            const double maxMain = qMin(mainOf(maximum) + mainOf(item->maximum), 1000000.0);
            minimum = sizeOf(minMain, qMax(crossOf(minimum), crossOf(item->minimum)));
            maximum = sizeOf(maxMain, qMin(crossOf(maximum), crossOf(item->maximum)));
        }
        if (item->isDependentSize())
            flags |= DependentSize;
    }
}

// Reads the row's extent from where the items stand. Automatic gaps are measured: items at 0 to
// 50, 70 to 120 and from 150 on have gaps of 20 and 30, both counted in the extent, and 25 is
// returned as the average. An overlap counts as 0.
QRectF DCRowLayout::currentGeometry(double &spacing, double &gap)
{
    spacing = 0;
    gap = 0;
    double minMain = 0, minCross = 0, cross = 0, main = 0;
    bool any = false;
    int autoCount = 0;
    const DCLayoutItem *previous = nullptr;
    for (DCLayoutItem *item : qAsConst(items)) {
        const QRectF g = item->geometry;
        if (!any) {
            minMain = mainStart(g);
            minCross = crossStart(g);
            any = true;
        } else {
            minMain = qMin(minMain, mainStart(g));
            minCross = qMin(minCross, crossStart(g));
        }
        cross = qMax(cross, crossOf(g.size()));
        if (item->isEmpty())
            continue;
        if (previous && !previous->isLayout()) {
            if (previous->spacingAfter < 0) {
                const double d = qMax(0.0, mainStart(g) - (mainStart(previous->geometry) + mainOf(previous->geometry.size())));
                main += d;
                gap += d;
                ++autoCount;
            } else if (previous->spacingAfter > 0) {
                main += previous->spacingAfter;
                spacing += previous->spacingAfter;
            }
        }
        main += mainOf(g.size());
        previous = item;
    }
    if (autoCount > 0)
        gap /= autoCount;
    // Kept for measure(), which needs the fixed gaps separately from the items, so a geometry pass
    // has to come before measuring.
    m_fixedSpacing = spacing;
    return rectOf(minMain, minCross, main, cross);
}

// Works back from a child's wanted rectangle to the row's. Siblings before the child move the
// start back and all of them add to the extent: a child starting at 100 behind an 80 wide item
// with a gap of 10 puts the row's start at 10. Starting from current sizes, the child's distances
// to the row's cross edges are kept as well.
QRectF DCRowLayout::containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int placeFlags)
{
    const int index = indexOf(child);
    QRectF r = rect;
    double crossPos = crossStart(r), crossExtent = crossOf(r.size());
    if (!(placeFlags & (LayoutMeasure | LayoutFromPreferred)) && index >= 0) {
        const double before = crossStart(child->geometry) - crossStart(geometry);
        const double after = (crossStart(geometry) + crossOf(geometry.size()))
                - (crossStart(child->geometry) + crossOf(child->geometry.size()));
        crossPos -= before;
        crossExtent += before + after;
    }
    // The extent is what is being looked for, so the row is measured unconstrained; the requested
    // child is already recorded and decides how its siblings grow.
    measure(sizeOf(-1, crossOf(rect.size())), placeFlags);
    double start = mainStart(r), extent = mainOf(r.size());
    for (int i = 0; i < items.size(); ++i) {
        if (i == index)
            continue;
        const double part = (items.at(i)->isEmpty() ? 0.0 : rowSlots.at(i).main) + rowSlots.at(i).gapAfter;
        if (index < 0 || i < index)
            start -= part;
        extent += part;
    }
    if (index >= 0)
        extent += rowSlots.at(index).gapAfter;
    return rectOf(start, crossPos, extent, crossExtent);
}

// Central area



QSizeF DCCentralLayout::contentSize(bool)
{
    double w = 0, h = 0;
    for (DCLayoutItem *item : qAsConst(items)) {
        const auto *shapeItem = static_cast<DCStyleShapeLayoutItem *>(item);
        if (!shapeItem->shape)
            continue;
        const StyleCanonicalGeometry &c = shapeItem->shape->canonicalGeometry();
        w = qMax(w, c.width + c.left + c.right);
        h = qMax(h, c.height + c.top + c.bottom);
    }
    return QSizeF(w <= Tiny ? 1e-6 : w, h <= Tiny ? 1e-6 : h);
}

// Free children overlap instead of adding up, so the largest minimum counts. The maximum starts at
// 1000000 and can only rise, so a child with a small maximum doesn't cap the area.
void DCCentralLayout::updateLimits()
{
    flags &= ~(DependentSize | Dirty);
    minimum = QSizeF(0.001, 0.001);
    maximum = QSizeF(1000000, 1000000);
    for (DCLayoutItem *item : qAsConst(items)) {
        if (item->minimum.width() < 0)
            item->updateLimits();
        minimum = minimum.expandedTo(item->minimum);
        maximum = maximum.expandedTo(item->maximum);
        if (item->isDependentSize())
            flags |= DependentSize;
    }
}

// In a fixed-size frame the area is whatever the docked sides leave: 400 wide with 50 on the left
// and 70 on the right gives 280 starting at 50. Otherwise it is the union of the children that
// count. While measuring is set, recorded requests replace the children's stored rectangles, so
// callers set it just around the call.
QRectF DCCentralLayout::currentGeometry(double &spacing, double &gap)
{
    spacing = 0;
    gap = 0;
    const StyleObjectLayout *owner = nearestObjectLayout(this);
    if (owner && owner->objectHasFixedSize()) {
        const IStyleFrame *frame = asFrame(owner->object());
        QRectF r(QPointF(0, 0), frame ? frame->size() : QSizeF());
        if (owner->left())
            r.setLeft(r.left() + owner->left()->geometry.width());
        if (owner->top())
            r.setTop(r.top() + owner->top()->geometry.height());
        if (owner->right())
            r.setWidth(r.width() - owner->right()->geometry.width());
        if (owner->bottom())
            r.setHeight(r.height() - owner->bottom()->geometry.height());
        if (r.width() <= Tiny)
            r.setWidth(0);
        if (r.height() <= Tiny)
            r.setHeight(0);
        return r;
    }
    QRectF u;
    for (DCLayoutItem *item : qAsConst(items)) {
        if (item->isExcluded())
            continue;
        QRectF g = item->geometry;
        if (measuring) {
            const auto it = requestedGeometry.constFind(item);
            if (it != requestedGeometry.constEnd())
                g = *it;
        }
        u = unite(u, g);
    }
    return u;
}

// Turns a new area into a child's rectangle. The size change is shared among the child and its
// free distances in design proportion. With width 100 and 50 on either side, an area of 300
// proposes width 150 and distances of 75. If the child insists on 100, the missing 50 goes to the
// distances, and it lands at 100. The item's shape must not be null.
QRectF DCCentralLayout::childRectFromConstraints(DCStyleShapeLayoutItem *item, const QRectF &rect, int placeFlags) const
{
    const StyleObjectLayout *owner = nearestObjectLayout(this);
    const bool fixed = owner && owner->objectHasFixedSize();
    StyleConstraints c = effectiveConstraints(item);
    // A fixed size is ignored for the first sharing, because the item enforces it itself through
    // applyLimits(); what it refuses is given to the distances below.
    c.width = c.height = false;
    const StyleCanonicalGeometry &ref = item->shape->canonicalGeometry();
    const bool relative = placeFlags & (LayoutMeasure | LayoutFromPreferred);
    double bw, bh, l, r, t, b;
    if (relative) {
        bw = ref.width;
        bh = ref.height;
        l = ref.left;
        r = ref.right;
        t = ref.top;
        b = ref.bottom;
    } else {
        bw = qMax(0.001, item->geometry.width());
        bh = qMax(0.001, item->geometry.height());
        if (isDocked(item->shape)) {
            l = r = t = b = 0;
        } else {
            l = item->geometry.left() - geometry.left();
            r = geometry.right() - item->geometry.right();
            t = item->geometry.top() - geometry.top();
            b = geometry.bottom() - item->geometry.bottom();
        }
        // An anchored edge keeps its design distance, even when the shape currently stands
        // somewhere else.
        if (c.left)
            l = ref.left;
        if (c.right)
            r = ref.right;
        if (c.top)
            t = ref.top;
        if (c.bottom)
            b = ref.bottom;
    }
    ConstraintShares s = distributeConstraintDelta(ref, c, rect.width() - (bw + l + r), rect.height() - (bh + t + b));
    QSizeF proposed(bw + s.width, bh + s.height);
    if (!fixed)
        proposed = proposed.boundedTo(rect.size());
    proposed = proposed.expandedTo(QSizeF(0, 0));
    const QSizeF a = const_cast<DCStyleShapeLayoutItem *>(item)->sizeFor(proposed);
    double w = bw + s.width, h = bh + s.height;
    l += s.left;
    r += s.right;
    t += s.top;
    b += s.bottom;
    double overflowX = 0, overflowY = 0;
    if (!fuzzyEqual(a, proposed)) {
        // The child's size is settled now, so only the distances may take the remainder. With both
        // edges anchored nothing is free and the shares stay as they were.
        c.width = c.height = true;
        const ConstraintShares again = distributeConstraintDelta(ref, c, proposed.width() - a.width(),
                                                                 proposed.height() - a.height());
        w = a.width();
        h = a.height();
        l += again.left;
        r += again.right;
        t += again.top;
        b += again.bottom;
        // Held larger than the area by its minimum, an item anchored at both edges can keep neither: it stays
        // centred between them (a text line in a row lower than the design's) instead of hanging from the first.
        if (c.left && c.right && a.width() > proposed.width())
            overflowX = (proposed.width() - a.width()) / 2;
        if (c.top && c.bottom && a.height() > proposed.height())
            overflowY = (proposed.height() - a.height()) / 2;
    }
    if (!fixed) {
        l = qMax(0.0, l);
        t = qMax(0.0, t);
    }
    // Added after the clamp to zero, which would otherwise wipe out the negative offset that
    // centres an oversized item.
    l += overflowX;
    t += overflowY;
    Q_UNUSED(r);
    Q_UNUSED(b);
    return QRectF(rect.left() + l, rect.top() + t, w, h);
}

// Proportional areas compute each child from its constraints; others move the children as a group
// and honour recorded requests. Returns the area really covered, except in a fixed-size frame,
// where the area is given and rect comes back unchanged.
QRectF DCCentralLayout::setGeometry(const QRectF &inRect, int placeFlags)
{
    const QRectF rect(inRect.topLeft(), inRect.size().expandedTo(QSizeF(0, 0)));
    const StyleObjectLayout *owner = nearestObjectLayout(this);
    const bool fixed = owner && owner->objectHasFixedSize();
    if (fixed && (placeFlags & LayoutMeasure))
        return rect;
    const bool proportional = stretchesProportionally();
    const bool relative = placeFlags & (LayoutMeasure | LayoutFromPreferred);

    QRectF current;
    if (!proportional) {
        double sp = 0, ag = 0;
        measuring = true;
        current = currentGeometry(sp, ag);
        measuring = false;
        if (!fuzzyEqual(current.size(), rect.size()) && !requestedGeometry.isEmpty()) {
            // Share the size change between the outer distances, less what the requests took.
            double l = current.left() - geometry.left(), r = geometry.right() - current.right();
            double t = current.top() - geometry.top(), b = geometry.bottom() - current.bottom();
            // A requested child may stick out of the old area. The negative distance is moved to
            // the opposite side, so the shares below are computed from distances that are normally
            // not negative.
            if (l < 0) {
                r -= l;
                l = 0;
            }
            if (r < 0) {
                l -= r;
                r = 0;
            }
            if (t < 0) {
                b -= t;
                t = 0;
            }
            if (b < 0) {
                t -= b;
                b = 0;
            }
            const double dw = rect.width() - current.width(), dh = rect.height() - current.height();
            // With 30 free on the left, 10 on the right and 20 to add, the children move by 20 *
            // 30 / 40 = 15. The move is bounded by the distance in that direction. The recorded
            // requests themselves are changed, so current has to be read again afterwards.
            const double dl = l + r > Tiny ? dw * l / (l + r) : 0, dt = t + b > Tiny ? dh * t / (t + b) : 0;
            for (auto it = requestedGeometry.begin(); it != requestedGeometry.end(); ++it)
                it->translate(qBound(-l, dl, l), qBound(-t, dt, t));
            measuring = true;
            current = currentGeometry(sp, ag);
            measuring = false;
        }
    }

    QRectF result;
    for (DCLayoutItem *item : qAsConst(items)) {
        auto *shapeItem = static_cast<DCStyleShapeLayoutItem *>(item);
        QRectF childRect;
        if (proportional && shapeItem->shape) {
            childRect = childRectFromConstraints(shapeItem, rect, placeFlags);
            if ((placeFlags & LayoutMeasure) && !fixed) {
                // A measured area hugs its content.
                const StyleCanonicalGeometry &c = shapeItem->shape->canonicalGeometry();
                const double refWidth = relative ? c.width + c.left + c.right : geometry.width();
                const double refHeight = relative ? c.height + c.top + c.bottom : geometry.height();
                // When the area is larger than the design, a child with a distance of its own is
                // pulled to the edges covered by the children before it, so empty margins don't
                // enlarge the answer. The order of the children matters, and with distances on
                // both sides the right or bottom edge decides.
                if (!result.isNull() && refWidth < rect.width()) {
                    if (qAbs(c.left) > Tiny)
                        childRect.moveLeft(result.left());
                    if (qAbs(c.right) > Tiny)
                        childRect.moveRight(result.right());
                }
                if (!result.isNull() && refHeight < rect.height()) {
                    if (qAbs(c.top) > Tiny)
                        childRect.moveTop(result.top());
                    if (qAbs(c.bottom) > Tiny)
                        childRect.moveBottom(result.bottom());
                }
            }
        } else {
            const auto it = requestedGeometry.constFind(item);
            childRect = (it != requestedGeometry.constEnd() ? *it : item->geometry)
                                .translated(rect.topLeft() - current.topLeft());
        }
        QRectF placed = childRect;
        if (!(placeFlags & LayoutMeasure))
            placed = item->place(childRect, placeFlags);
        else
            placed = item->place(childRect, placeFlags);
        if (!item->isExcluded())
            result = unite(result, placed);
    }
    if (fixed)
        return rect;
    // A tiny size instead of a null rectangle keeps later divisions and unions working in an area
    // without content.
    if (result.isNull())
        return QRectF(rect.topLeft(), QSizeF(1e-6, 1e-6));
    return result;
}

// The reverse of childRectFromConstraints(): finds the area in which the child would get rect.
// Without proportions it is the union of the children, with the request in place of the child's
// old rectangle.
QRectF DCCentralLayout::containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int placeFlags)
{
    if (!stretchesProportionally()) {
        double sp = 0, ag = 0;
        measuring = true;
        const QRectF r = currentGeometry(sp, ag);
        measuring = false;
        return r;
    }
    auto *item = static_cast<DCStyleShapeLayoutItem *>(child);
    if (!item->shape)
        return rect;
    const StyleObjectLayout *owner = nearestObjectLayout(this);
    const bool fixed = owner && owner->objectHasFixedSize();
    const StyleConstraints c = effectiveConstraints(item);
    const StyleCanonicalGeometry &ref = item->shape->canonicalGeometry();
    const bool relative = placeFlags & (LayoutMeasure | LayoutFromPreferred);
    double l, r, t, b, bw, bh;
    if (relative) {
        l = ref.left;
        r = ref.right;
        t = ref.top;
        b = ref.bottom;
        bw = ref.width;
        bh = ref.height;
    } else {
        l = child->geometry.left() - geometry.left();
        r = geometry.right() - child->geometry.right();
        t = child->geometry.top() - geometry.top();
        b = geometry.bottom() - child->geometry.bottom();
        bw = child->geometry.width();
        bh = child->geometry.height();
    }
    // Scales a change of the child up to the whole area and gives the surplus to the free
    // distances. A child of 100 with free distances of 50 and 50 that grows by 10 makes the area
    // grow by 10 * 200 / 100 = 20, so each distance gets 5. Anchored edges get nothing.
    const auto axis = [](double change, double canonical, bool startFlexible, bool endFlexible, double refStart,
                         double refEnd, double &start, double &end) {
        const double flexibleSum = (startFlexible ? qAbs(refStart) : 0) + (endFlexible ? qAbs(refEnd) : 0);
        const double scaled = canonical > 0 ? change * (canonical + flexibleSum) / canonical : 0;
        const double grow = scaled - change;
        if (flexibleSum > Tiny) {
            if (startFlexible)
                start += grow * qAbs(refStart) / flexibleSum;
            if (endFlexible)
                end += grow * qAbs(refEnd) / flexibleSum;
        }
    };
    const double dw = rect.width() - bw, dh = rect.height() - bh;
    axis(dw, ref.width, !c.left, !c.right, ref.left, ref.right, l, r);
    axis(dh, ref.height, !c.top, !c.bottom, ref.top, ref.bottom, t, b);
    if (!fixed) {
        l = qMax(0.0, l);
        r = qMax(0.0, r);
        t = qMax(0.0, t);
        b = qMax(0.0, b);
    }
    return QRectF(rect.left() - l, rect.top() - t, l + bw + dw + r, t + bh + dh + b);
}

// Object layouts

StyleObjectLayout::StyleObjectLayout(StyleObjectTree *tree, StyleObject *object)
    : DCRowLayout(Qt::Vertical), m_tree(tree), m_object(object)
{
}

StyleObjectLayout::~StyleObjectLayout() = default;

// An object of type 6 is a component's state and has no frame of its own, so the component above
// it is the shape to resize. Null if there is no shape, in which case nothing is placed.
StyleShape *StyleObjectLayout::frameShape() const
{
    if (m_object && m_object->type() == 6)
        return asStyleShape(m_object->parent());
    return asStyleShape(m_object);
}

bool StyleObjectLayout::objectHasFixedSize() const
{
    const IStyleFrame *frame = asFrame(m_object);
    return frame && frame->hasFixedSize();
}

int StyleObjectLayout::objectContentAlignment() const
{
    const IStyleFrame *frame = asFrame(m_object);
    return frame ? frame->contentAlignment() : 0;
}

bool StyleObjectLayout::objectAspectRatio() const
{
    const IStyleFrame *frame = asFrame(m_object);
    return frame && frame->aspectRatio();
}

QMarginsF StyleObjectLayout::objectPaddings() const
{
    const IStyleFrame *frame = asFrame(m_object);
    return frame ? frame->paddings() : QMarginsF();
}

// Links separate layouts into one chain: the parent of an object layout is the item for its frame
// in the surrounding container's layout. Layouts aren't created here, so the chain ends where none
// exists yet or where the frame has no item.
DCLayoutItem *StyleObjectLayout::parentItem() const
{
    StyleShape *shape = frameShape();
    if (!shape || !shape->parent())
        return nullptr;
    StyleObjectLayout *parentLayout = layoutOf(shape->parent(), false);
    return parentLayout ? parentLayout->findItem(shape) : nullptr;
}

// The sub-layouts are deleted with the items that own them, so these pointers must be reset;
// sublayoutFor() would otherwise hand out deleted layouts.
void StyleObjectLayout::clear()
{
    DCRowLayout::clear();
    m_top = m_bottom = nullptr;
    m_left = m_right = nullptr;
    m_central = nullptr;
}

// Creates the sub-layout for the child's docking side on first use. It has no parent and no owner
// until rebuild() adds it to a row.
DCLayout *StyleObjectLayout::sublayoutFor(StyleShape *child)
{
    if (!child)
        return nullptr;
    switch (child->constraints().align) {
    case ConstraintNone:
        if (!m_central)
            m_central = new DCCentralLayout;
        return m_central;
    case ConstraintTop:
        if (!m_top)
            m_top = new DCVerticalLayout;
        return m_top;
    case ConstraintBottom:
        if (!m_bottom)
            m_bottom = new DCVerticalLayout;
        return m_bottom;
    case ConstraintLeft:
        if (!m_left)
            m_left = new DCHorizontalLayout;
        return m_left;
    case ConstraintRight:
        if (!m_right)
            m_right = new DCHorizontalLayout;
        return m_right;
    default:
        return nullptr;
    }
}

// Searches just the sub-layout for the child's present docking side, with the same mapping as
// sublayoutFor(). After a change of side the item is not found until the layout has been rebuilt.
DCStyleShapeLayoutItem *StyleObjectLayout::findItem(const StyleShape *child) const
{
    if (!child)
        return nullptr;
    DCLayout *sub = nullptr;
    switch (child->constraints().align) {
    case ConstraintNone:
        sub = m_central;
        break;
    case ConstraintTop:
        sub = m_top;
        break;
    case ConstraintBottom:
        sub = m_bottom;
        break;
    case ConstraintLeft:
        sub = m_left;
        break;
    case ConstraintRight:
        sub = m_right;
        break;
    default:
        break;
    }
    if (!sub)
        return nullptr;
    for (DCLayoutItem *item : sub->itemList()) {
        auto *shapeItem = static_cast<DCStyleShapeLayoutItem *>(item);
        if (shapeItem->shape == child)
            return shapeItem;
    }
    return nullptr;
}

void StyleObjectLayout::addShape(StyleShape *child)
{
    if (DCLayout *sub = sublayoutFor(child))
        sub->addItem(new DCStyleShapeLayoutItem(child));
}

// Sorts the children into sub-layouts and nests these as rows. With docking to the left or right
// only, this layout itself is a horizontal row; a top or bottom part makes it vertical and puts
// the sides and the centre in a middle row. A top, a left and a free child give top, then (left,
// centre).
void StyleObjectLayout::rebuild()
{
    // Sub-layouts not yet placed in items would leak: clear what the last arrangement held.
    clear();
    const IStyleObjectContainer *container = asObjectContainer(m_object);
    // Children of a type 7 component are not arranged here; layoutOf() uses the layout of its
    // current state instead.
    if (container && m_object->type() != 7) {
        for (int i = 0; i < container->childCount(); ++i) {
            StyleObject *child = container->childAt(i);
            if (!child)
                break;
            addShape(asStyleShape(child));
        }
    }
    // A fixed-size frame docked on opposite sides keeps an area between them even without free
    // children, which takes the remaining room.
    if (objectHasFixedSize() && !m_central
        && ((m_top && m_bottom) || (m_top && m_left && m_right) || (m_left && m_right && !m_top)))
        m_central = new DCCentralLayout;
    const bool sides = m_left || m_right;
    const auto addRow = [](DCLayout *parentLayout, DCLayout *row) {
        if (row)
            parentLayout->addItem(row);
    };
    if (!m_top && !m_bottom && sides) {
        orientation = Qt::Horizontal;
        addRow(this, m_left);
        addRow(this, m_central);
        addRow(this, m_right);
    } else {
        orientation = Qt::Vertical;
        addRow(this, m_top);
        if ((m_top || m_bottom) && sides) {
            auto *middle = new DCMiddleLayout;
            addRow(middle, m_left);
            addRow(middle, m_central);
            addRow(middle, m_right);
            addItem(middle);
        } else {
            addRow(this, m_left);
            addRow(this, m_central);
            addRow(this, m_right);
        }
        addRow(this, m_bottom);
    }
    m_state &= ~StructureDirty;
}

void StyleObjectLayout::rebuildIfNeeded()
{
    if (m_state & StructureDirty)
        rebuild();
}

// Brings pending passes up to date, here and, if asked, in the containers around it. Structure
// comes first, as new items have no geometry yet, then geometry, then preferred sizes. rebuild()
// doesn't set the geometry flag, so whoever marks the structure dirty must mark the geometry too.
void StyleObjectLayout::activate(bool upward)
{
    for (StyleObjectLayout *layout = this; layout;) {
        if (layout->m_state & StructureDirty)
            layout->rebuild();
        if (layout->m_state & GeometryDirty) {
            if (layout->objectHasFixedSize())
                layout->m_contentRect = QRectF(QPointF(0, 0), asFrame(layout->m_object)->size());
            // Design sizes are captured again only when marked dirty. A mere geometry change
            // rereads positions but keeps existing design values.
            const bool force = layout->m_state & PreferredDirty;
            layout->update(false, false);
            layout->update(true, force);
            layout->m_state &= ~(GeometryDirty | PreferredDirty);
        } else if (layout->m_state & PreferredDirty) {
            layout->update(true, true);
            layout->m_state &= ~(GeometryDirty | PreferredDirty);
        }
        if (!upward)
            break;
        StyleShape *owner = layout->frameShape();
        StyleObject *parentObject = owner ? owner->parent() : nullptr;
        layout = parentObject ? layoutOf(parentObject, true) : nullptr;
    }
}

void StyleObjectLayout::activateFor(StyleShape *) { activate(true); }

void StyleObjectLayout::update(bool preferredOnly, bool force)
{
    DCRowLayout::update(preferredOnly, force);
    if (objectHasFixedSize())
        m_contentRect = QRectF(QPointF(0, 0), asFrame(m_object)->size());
}

// Content that can't fill rect, or needs more, is first measured and then placed in the size it
// settled on. A fixed-size frame keeps its extent, so a single run is enough.
QRectF StyleObjectLayout::setGeometry(const QRectF &rect, int placeFlags)
{
    if (objectHasFixedSize())
        return arrange(rect, placeFlags);
    const QRectF measured = arrange(rect, placeFlags | LayoutMeasure);
    if (placeFlags & LayoutMeasure)
        return measured;
    return arrange(measured, placeFlags);
}

QSizeF StyleObjectLayout::sizeFor(const QSizeF &size)
{
    activate(false);
    if (objectHasFixedSize())
        return size;
    return DCRowLayout::sizeFor(size);
}

// The rows may cover less than a fixed frame. Rows at 10, 10 with 380 x 280 in a content area of
// 400 x 300 at 0, 0 move the result by -10, -10 and enlarge it by 20 x 20.
QRectF StyleObjectLayout::containerGeometryFor(DCLayoutItem *child, const QRectF &rect, int placeFlags)
{
    QRectF r = DCRowLayout::containerGeometryFor(child, rect, placeFlags);
    if (objectHasFixedSize() && !(placeFlags & (LayoutMeasure | LayoutFromPreferred))) {
        // From the rows' extent to the whole content area of the fixed frame.
        r.translate(m_contentRect.topLeft() - geometry.topLeft());
        r.setSize(r.size() + (m_contentRect.size() - geometry.size()));
    }
    return r;
}

// Entry point for the downward run: lays the content out in rect and returns the rectangle used.
// Design sizes are the starting point and not the current ones, so repeated resizing doesn't add
// up rounding errors.
QRectF StyleObjectLayout::applyFrame(const QRectF &rect)
{
    activate(false);
    QRectF r = setGeometry(rect, LayoutFromPreferred);
    // From here on needsFirstLayout() no longer asks for a forced run.
    m_applied = true;
    geometry = r;
    if (objectHasFixedSize())
        r = rect;
    m_contentRect = r;
    // Placement that followed a request is the new design: the sizes just reached are captured as
    // preferred ones, so that the next resize scales from them instead of going back.
    if (!requestedGeometry.isEmpty() && !objectAspectRatio()) {
        m_state |= PreferredDirty;
        activate(false);
    }
    return r;
}

// Switching proportions on again captures the present arrangement as the design first; otherwise
// the next placement would return to sizes from before they were switched off.
void StyleObjectLayout::setProportionalOff(bool off)
{
    if (off == isProportionalOff())
        return;
    if (off) {
        m_state |= ProportionalOff;
    } else {
        m_state &= ~ProportionalOff;
        m_state |= PreferredDirty;
        activate(false);
    }
}

// The frame is read before the change and requested again afterwards, so a state of another size
// is fitted to the old frame. Pending passes are finished first, while the layout still matches
// the old state.
void StyleObjectLayout::setChildState(StyleComponent *child, int index)
{
    const QRectF frame = child->frameRect();
    activate(true);
    locked(child, [&] { child->setCurrentState(index); });
    keepChildGeometry(child, frame, LayoutForce);
}

void StyleObjectLayout::setChildTranslation(StyleShape *child, const QPointF &point)
{
    const QRectF frame = child->frameRect();
    activate(true);
    locked(child, [&] { child->setTranslation(point); });
    keepChildGeometry(child, frame, LayoutForce);
}

// A free child leaves the others where they are, so there is nothing to arrange. A docked one
// gives up or takes back its room, which the request for its own frame passes on to the
// containers.
void StyleObjectLayout::setChildVisible(StyleShape *child, bool visible)
{
    activate(true);
    locked(child, [&] { child->setVisible(visible); });
    if (!isDocked(child))
        return;
    activate(false);
    keepChildGeometry(child, child->frameRect(), LayoutForce);
}

// The container's frame is noted first and set again afterwards, so that new margins are taken
// from the content and don't resize the container.
void StyleObjectLayout::setChildMargins(StyleShape *child, const QMarginsF &margins)
{
    StyleShape *shape = frameShape();
    const QRectF frame = shape ? shape->frameRect() : QRectF();
    locked(child, [&] {
        child->setMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
        m_state |= PreferredDirty;
    });
    if (shape)
        shape->setFrameRect(frame, LayoutFromPreferred | LayoutForce);
}

void StyleObjectLayout::setChildConstraints(StyleShape *child, const StyleConstraints &constraints)
{
    StyleShape *shape = frameShape();
    const QRectF frame = shape ? shape->frameRect() : QRectF();
    activate(true);
    locked(child, [&] {
        if (constraints.align == child->constraints().align) {
            child->setConstraints(constraints);
            m_state |= GeometryDirty;
            m_state |= PreferredDirty;
        } else {
            // A new docking side starts from defaults: apart from align, the constraints passed in
            // are dropped, and margins and size limits are reset. Callers that want to set these
            // must do it after the change of side.
            StyleConstraints fresh;
            fresh.align = constraints.align;
            child->setConstraints(fresh);
            child->setMargins(0, 0, 0, 0);
            child->setMinimumSize(QSizeF(0.001, 0.001));
            child->setMaximumSize(QSizeF(1000000, 1000000));
            m_state |= GeometryDirty | StructureDirty;
            if (!objectHasFixedSize())
                normalizeCanonicalMargins(m_object);
        }
    });
    if (shape)
        shape->setGeometry(QRectF(shape->translation(), frame.size()), LayoutFromPreferred | LayoutForce);
}

// The frame's own size excludes the paddings, so an outer width of 400 with 10 on each side is
// stored as 380. Switching off brings the design distances back in line with the free children,
// whose union defines the area again.
void StyleObjectLayout::setFixedSize(bool on)
{
    IStyleFrame *frame = asFrame(m_object);
    StyleShape *shape = frameShape();
    if (!frame)
        return;
    const QRectF outer = shape ? shape->frameRect() : StyleShape::frameRectOf(m_object);
    const QMarginsF p = frame->paddings();
    const QSizeF inner(qMax(0.0, outer.width() - p.left() - p.right()), qMax(0.0, outer.height() - p.top() - p.bottom()));
    StyleObject *target = shape ? static_cast<StyleObject *>(shape) : m_object;
    locked(target, [&] {
        frame->setFixedSize(on);
        if (on) {
            frame->setSize(inner);
            m_state |= PreferredDirty;
        } else {
            activate(false);
            if (!frame->hasFixedSize())
                normalizeCanonicalMargins(m_object);
        }
    });
    if (shape)
        shape->setFrameRect(shape->frameRect(), LayoutFromPreferred | LayoutForce);
}

void StyleObjectLayout::setContentAlignment(int alignment)
{
    IStyleFrame *frame = asFrame(m_object);
    StyleShape *shape = frameShape();
    if (!frame)
        return;
    locked(shape ? static_cast<StyleObject *>(shape) : m_object, [&] { frame->setContentAlignment(alignment); });
    if (shape)
        shape->setFrameRect(shape->frameRect(), LayoutFromPreferred | LayoutForce);
}

// Asks for the child to have rect, given in its own coordinates, and resizes the surrounding frame
// to make it so. Returns the outermost rectangle reached, or a null one if the child has no item
// here.
QRectF StyleObjectLayout::keepChildGeometry(StyleShape *child, const QRectF &rect, int placeFlags)
{
    activate(true);
    DCStyleShapeLayoutItem *item = findItem(child);
    if (!item)
        return QRectF();
    LayoutRequest request;
    const QRectF result = requestItemGeometry(item, item, rect, placeFlags, request);
    // The requests must still be recorded while the frame is placed, as that is how the layouts on
    // the way down know which child to favour. Hence finishRequest() comes last.
    for (const LayoutRequest::Result &r : qAsConst(request.results))
        r.shape->setGeometry(r.rect.translated(r.shape->translation()), LayoutFromPreferred | LayoutForce);
    finishRequest(request);
    return result;
}

// Measures how large the surroundings, up to stopAt, would have to be for the child to get this
// size, without placing anything. A negative extent stands for the design size: 120 with margins
// 10 and 10 is requested as 100, as requests exclude margins.
QRectF StyleObjectLayout::childGeometryFor(StyleShape *child, const QSizeF &size, StyleObject *stopAt)
{
    activate(true);
    DCStyleShapeLayoutItem *item = findItem(child);
    if (!item)
        return QRectF();
    QSizeF s = size;
    const StyleCanonicalGeometry &c = child->canonicalGeometry();
    const QMarginsF m = child->margins();
    if (s.width() < 0)
        s.setWidth(c.width - m.left() - m.right());
    if (s.height() < 0)
        s.setHeight(c.height - m.top() - m.bottom());
    LayoutRequest request;
    request.stopAt = stopAt;
    const QRectF result = requestItemGeometry(item, item, QRectF(QPointF(0, 0), s), LayoutMeasure, request);
    finishRequest(request);
    return result;
}

QRectF StyleObjectLayout::centralRect()
{
    activate(false);
    return m_central ? m_central->geometry : QRectF();
}

// Like keepChildGeometry(), but for the central area as a whole, so the climb starts one level
// higher, in the row that holds it.
QRectF StyleObjectLayout::placeInCentral(const QRectF &rect, int placeFlags)
{
    activate(true);
    if (!m_central || !m_central->parent)
        return QRectF();
    LayoutRequest request;
    const QRectF result = requestItemGeometry(m_central->parent, m_central, rect, placeFlags, request);
    for (const LayoutRequest::Result &r : qAsConst(request.results))
        r.shape->setGeometry(r.rect.translated(r.shape->translation()), LayoutFromPreferred | LayoutForce);
    finishRequest(request);
    return result;
}

// Free functions

StyleObjectLayout *layoutOf(StyleObject *object, bool create)
{
    if (!object)
        return nullptr;
    switch (object->type()) {
    case 4:
    case 8:
    case 15:
    case 16:
    case 17:
    case 18: {
        auto *container = static_cast<StyleShapeContainer *>(object);
        return create ? container->layout() : container->existingLayout();
    }
    case 7: {
        StyleComponentState *state = static_cast<StyleComponent *>(object)->currentState();
        if (!state)
            return nullptr;
        return create ? state->layout() : state->existingLayout();
    }
    case 6: {
        auto *state = static_cast<StyleComponentState *>(object);
        return create ? state->layout() : state->existingLayout();
    }
    default:
        return nullptr;
    }
}

bool needsFirstLayout(StyleShape *shape)
{
    if (!shape)
        return false;
    switch (shape->type()) {
    case 4:
    case 7:
    case 8:
    case 15:
    case 16:
    case 17:
    case 18: {
        const StyleObjectLayout *own = layoutOf(shape, false);
        return !own || !own->hasApplied();
    }
    default:
        return false;
    }
}

// Spacing is kept only along the docking axis, and automatic (negative) spacing becomes 0. For a
// free child outside fixed-size frames, an edge that touches the area in the design counts as
// anchored, so the child stays attached to it.
StyleConstraints effectiveConstraints(const DCStyleShapeLayoutItem *item)
{
    if (!item || !item->shape)
        return StyleConstraints();
    StyleConstraints c = item->shape->constraints();
    c.horizontalSpacing = qMax(0.0, c.horizontalSpacing);
    c.verticalSpacing = qMax(0.0, c.verticalSpacing);
    if (item->noHorizontalSpacing || (c.align != ConstraintLeft && c.align != ConstraintRight))
        c.horizontalSpacing = 0;
    if (item->noVerticalSpacing || (c.align != ConstraintTop && c.align != ConstraintBottom))
        c.verticalSpacing = 0;
    const StyleObjectLayout *owner = nearestObjectLayout(item);
    if ((owner && owner->objectHasFixedSize()) || c.align != ConstraintNone)
        return c;
    const StyleCanonicalGeometry &g = item->shape->canonicalGeometry();
    if (qAbs(g.left) <= Tiny)
        c.left = true;
    if (qAbs(g.right) <= Tiny)
        c.right = true;
    if (qAbs(g.top) <= Tiny)
        c.top = true;
    if (qAbs(g.bottom) <= Tiny)
        c.bottom = true;
    return c;
}

// Splits a change among the parts that may vary, by their design extents. With 100 to share, a
// size of 100 and distances of 50 and 50 get 50, 25 and 25; if the left edge is anchored, the size
// gets about 66.7 and the right about 33.3. If nothing is free, the change is not handed out.
ConstraintShares distributeConstraintDelta(const StyleCanonicalGeometry &ref, const StyleConstraints &c, double dx,
                                           double dy)
{
    ConstraintShares s;
    const auto axis = [](double delta, bool sizeFree, bool startFree, bool endFree, double size, double start,
                         double end, double &outSize, double &outStart, double &outEnd) {
        const double sum = (sizeFree ? qAbs(size) : 0) + (startFree ? qAbs(start) : 0) + (endFree ? qAbs(end) : 0);
        if (sum <= 0)
            return;
        if (sizeFree)
            outSize = qAbs(size) / sum * delta;
        if (startFree)
            outStart = qAbs(start) / sum * delta;
        if (endFree)
            outEnd = qAbs(end) / sum * delta;
    };
    axis(dx, !c.width, !c.left, !c.right, ref.width, ref.left, ref.right, s.width, s.left, s.right);
    axis(dy, !c.height, !c.top, !c.bottom, ref.height, ref.top, ref.bottom, s.height, s.top, s.bottom);
    return s;
}

// Without alignment flags the result sits at the top left. A size larger than rect isn't cut:
// centred, it sticks out equally on both sides.
QRectF alignedRect(Qt::LayoutDirection direction, Qt::Alignment alignment, const QSizeF &size, const QRectF &rect)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && direction == Qt::RightToLeft
        && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        // Flips both bits at once, which turns left into right and the other way round, as long as
        // just one of them is set.
        alignment ^= (Qt::AlignLeft | Qt::AlignRight);
    }
    double x = rect.x(), y = rect.y();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - size.height();
    if (alignment & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (alignment & Qt::AlignHCenter)
        x += (rect.width() - size.width()) / 2;
    return QRectF(x, y, size.width(), size.height());
}

// Margins are added after mapping, so they apply along the parent's axes and are not rotated or
// scaled with the shape.
QRectF marginBoxInParent(const StyleShape *shape, const QRectF &rect, bool withMargins)
{
    QRectF r = shape ? shape->localTransform(false).mapRect(rect) : rect;
    if (shape && withMargins) {
        const QMarginsF m = shape->margins();
        r = QRectF(r.x() - m.left(), r.y() - m.top(), r.width() + m.left() + m.right(),
                   r.height() + m.top() + m.bottom());
    }
    return r;
}

// Returns the layout extent with margins, and in paintBounds the area of the visible shapes as
// painted. The two differ, as hidden free shapes count for the layout only.
QRectF childrenBounds(const QList<StyleObject *> &children, QRectF &paintBounds)
{
    QRectF result;
    paintBounds = QRectF();
    for (int i = children.size() - 1; i >= 0; --i) {
        StyleShape *shape = asStyleShape(children.at(i));
        if (!shape)
            continue;
        const QRectF box = marginBoxInParent(shape, shape->frameRect(), true);
        const int align = shape->constraints().align;
        if (align == ConstraintNone || shape->isVisible()) {
            result = unite(result, box);
        } else if (align == ConstraintLeft || align == ConstraintRight) {
            // A hidden docked shape keeps its extent across the docking axis but has none along
            // it. It is put at the start of the bounds found so far, so its old position doesn't
            // stretch them.
            result = unite(result, QRectF(result.isNull() ? box.x() : result.x(), box.y(), 0, box.height()));
        } else {
            result = unite(result, QRectF(box.x(), result.isNull() ? box.y() : result.y(), box.width(), 0));
        }
        if (shape->isVisible())
            paintBounds = unite(paintBounds, shape->localTransform(true).mapRect(shape->boundingRect()));
    }
    return result;
}

// Measures the design distances of free children from their own union. Children at 10 to 60 and 30
// to 100 share the range 10 to 100, so they get 0 and 40, and 20 and 0. The union must be complete
// before a child is changed, hence two loops.
void normalizeCanonicalMargins(StyleObject *object)
{
    const IStyleObjectContainer *container = asObjectContainer(object);
    if (!container)
        return;
    QRectF u;
    QList<StyleShape *> undocked;
    for (int i = 0; i < container->childCount(); ++i) {
        StyleShape *shape = asStyleShape(container->childAt(i));
        if (!shape || isDocked(shape))
            continue;
        const StyleCanonicalGeometry &c = shape->canonicalGeometry();
        u = unite(u, QRectF(c.left, c.top, c.width, c.height));
        undocked.append(shape);
    }
    for (StyleShape *shape : qAsConst(undocked)) {
        const StyleCanonicalGeometry c = shape->canonicalGeometry();
        shape->setCanonicalGeometry(c.width, c.height, c.left - u.left(), u.right() - (c.left + c.width),
                                    c.top - u.top(), u.bottom() - (c.top + c.height));
    }
}

// Gives rect the new size and takes the difference from the edges in proportion to how far each
// has moved from reference. From 0 to 100, a right edge pulled to 150 with 120 allowed gives 0 to
// 120; a left edge pulled to -50 gives -20 to 100. If neither moved, both give way equally.
QRectF fitRectProportionally(const QRectF &rect, const QRectF &reference, const QSizeF &size)
{
    QRectF r = rect;
    const auto axis = [](double start, double extent, double refStart, double refExtent, double newExtent) {
        const double d = extent - newExtent;
        const double g1 = qAbs(start - refStart);
        const double g2 = qAbs((start + extent) - (refStart + refExtent));
        return start + (g1 + g2 <= Tiny ? d / 2 : d * g1 / (g1 + g2));
    };
    if (!fuzzyEqual(rect.width(), size.width())) {
        const double x = axis(rect.x(), rect.width(), reference.x(), reference.width(), size.width());
        r = QRectF(x, r.y(), size.width(), r.height());
    }
    if (!fuzzyEqual(rect.height(), size.height())) {
        const double y = axis(rect.y(), rect.height(), reference.y(), reference.height(), size.height());
        r = QRectF(r.x(), y, r.width(), size.height());
    }
    return r;
}

} // namespace dc
VORLIN_END_NAMESPACE
