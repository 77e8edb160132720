/*
 * Paints the solid bodies of charts: pie and ring slices, and pyramid, cone and funnel parts. Each
 * 3D method works out corner points from its rectangle or ellipse, gathers them into polygons or
 * contours for the faces, and paints those so that nearer faces cover farther ones. The faces go
 * through fillAndOutline() and drawEllipse(), while the 2D variants call the 3D methods with depth
 * 0. Two thread-local pointers steer these helpers from outside their parameters: one turns off
 * smoothing and outlines, the other cuts gaps out of outlines. Both belong to scoped objects and
 * take effect only on the painter they were made for.
 */
#include "ChartBodyPainter_p.h"
#include "geometry/ChartGeometry.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "painter/ChartCoverageFill_p.h"
#include "painter/ChartDirectBlend_p.h"
#include "painter/ChartThinStroke_p.h"

#include <QtCore/QVarLengthArray>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <QtGui/QRegion>
#include <algorithm>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

namespace {
// A brush without a valid colour (a default or gradient brush) counts as not given.
bool given(const QBrush &brush)
{
    // A default QBrush still reports a valid black, so the colour alone would not mark it as
    // missing; its NoBrush style does.
    return brush.color().isValid() && brush.style() != Qt::NoBrush;
}

// Set while a plain body is drawn: faces are filled unsmoothed, each pixel the face's whose shape covers its centre,
// and nothing is outlined.
class PlainBody
{
public:
    // When off, m_painter stays null and the constructor and destructor both do nothing, so a body
    // drawn normally leaves the painter and s_current alone.
    PlainBody(QPainter *p, bool on) : m_painter(on ? p : nullptr)
    {
        if (!m_painter)
            return;
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        // The plain branches of the helpers set only a brush before drawPolygon() and
        // drawEllipse(), so without NoPen here the painter's own pen would outline every face.
        m_painter->setPen(Qt::NoPen);
        s_current = m_painter;
    }
    ~PlainBody()
    {
        if (!m_painter)
            return;
        s_current = nullptr;
        m_painter->restore();
    }
    // The painter is compared, not just the flag, so drawing on another painter in the same thread
    // keeps its smoothing and outlines.
    static bool on(QPainter *p) { return p && p == s_current; }

private:
    QPainter *m_painter;
    static thread_local QPainter *s_current;
};
thread_local QPainter *PlainBody::s_current = nullptr;

} // namespace

struct OutlineGapsAccess
{
    // The newest live OutlineGaps of this thread, or null when there is none. Outlines look at
    // this one alone, so the gaps of an enclosing scope rest until the inner scope ends.
    static thread_local const ChartBodyPainter::OutlineGaps *s_current;
    // Draws an outline reaching no farther than `reach` (logical), leaving out the gaps it meets.
    template<typename Draw>
    static void outline(QPainter *p, const QRectF &reach, Draw draw)
    {
        const ChartBodyPainter::OutlineGaps *gaps = s_current;
        // The limits are written as !(x < kFar) so that a NaN coordinate also fails the test and
        // the outline is drawn whole, without being turned into an integer box.
        if (!gaps || gaps->m_painter != p || gaps->m_gaps.isEmpty() || !(std::fabs(reach.left()) < kFar)
                || !(std::fabs(reach.top()) < kFar) || !(std::fabs(reach.right()) < kFar)
                || !(std::fabs(reach.bottom()) < kFar)) {
            draw();
            return;
        }
        // The pen and its smoothing stay within a few pixels of the outline's points.
        const QRect box = reach.toAlignedRect().adjusted(-4, -4, 4, 4);
        // Of the gaps by their tops, those that can reach down into the box.
        const QList<QRect> &all = gaps->m_gaps;
        // The list is sorted by top, so a binary search finds the first gap that matters. With a
        // box top of 100 and a tallest gap of 20, a gap starting above 80 has ended before 100 and
        // is passed over.
        auto first = std::lower_bound(all.begin(), all.end(), box.top() - gaps->m_tallest,
                [](const QRect &gap, int top) { return gap.top() < top; });
        QRegion kept;
        bool meets = false;
        // The same order lets the loop stop at the first gap that starts below the box.
        for (auto it = first; it != all.end() && it->top() <= box.bottom(); ++it) {
            if (!it->intersects(box))
                continue;
            // The region is made only at the first gap met, so an outline that meets none costs no
            // region, save or clip.
            if (!meets)
                kept = QRegion(box);
            meets = true;
            kept -= QRegion(*it);
        }
        if (!meets) {
            draw();
            return;
        }
        p->save();
        // IntersectClip keeps a clip the caller has set; replacing it would let outlines out of
        // the caller's area. The save and restore around it drop the gaps again.
        p->setClipRegion(kept, Qt::IntersectClip);
        draw();
        p->restore();
    }
    // Past this the outlines are left whole: a box round them would not fit an int.
    static constexpr double kFar = 1 << 24;
};
thread_local const ChartBodyPainter::OutlineGaps *OutlineGapsAccess::s_current = nullptr;

// m_outer remembers the scope that was current, so scopes can nest. They must end in the reverse
// order of their making, since each destructor puts its own m_outer back.
ChartBodyPainter::OutlineGaps::OutlineGaps(QPainter *p, const QList<QRectF> &gaps)
    : m_painter(p), m_outer(OutlineGapsAccess::s_current)
{
    constexpr double far = OutlineGapsAccess::kFar;
    for (const QRectF &gap : gaps) {
        // Gaps that are empty, too far out or NaN are dropped, which keeps the conversion to
        // integers in range.
        if (!(std::fabs(gap.left()) < far && std::fabs(gap.top()) < far && std::fabs(gap.right()) < far
                    && std::fabs(gap.bottom()) < far)
                || gap.isEmpty())
            continue;
        // Rounding goes outwards, so a gap from 10.2 to 19.7 takes all of 10 to 20, and pixels it
        // only partly touches are left out as well.
        m_gaps.append(gap.toAlignedRect());
        m_tallest = qMax(m_tallest, m_gaps.constLast().height());
    }
    // The search in outline() relies on this order and on m_tallest; both have to hold before the
    // list becomes current.
    std::sort(m_gaps.begin(), m_gaps.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    OutlineGapsAccess::s_current = this;
}

ChartBodyPainter::OutlineGaps::~OutlineGaps()
{
    OutlineGapsAccess::s_current = m_outer;
}

namespace {
// A closed outline of straight pieces is stroked by the suite's thin pen, pixel for pixel the engine's: its own
// stroke of a long thin body costs a quarter of a millisecond. Curves are left to the engine, whose cutting of them
// another pen would not follow.
void strokeOutline(QPainter *p, const QPainterPath &path, const QColor &outline)
{
    const int count = path.elementCount();
    // The closing point counts as an element, so the smallest shape accepted, a triangle, has
    // four. An open path goes straight to the engine.
    if (count > 3 && QPointF(path.elementAt(0)) == QPointF(path.elementAt(count - 1))) {
        QVarLengthArray<QPointF, 16> points;
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element &e = path.elementAt(i);
            // A curve, or the start of a second subpath, ends the copying early. The size then
            // differs from count, and the path falls through to the engine's stroke.
            if (i > 0 && !e.isLineTo())
                break;
            points.append(QPointF(e));
        }
        if (points.size() == count) {
            const QPen pen = p->pen();
            p->setPen(QPen(QBrush(outline), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // The last point repeats the first and is left out of the count. A false result means
            // nothing replaced the stroke, so the call at the end still has to draw it.
            const bool stroked = vln_chartThinClosedOutline(p, points.constData(), count - 1);
            p->setPen(pen);
            if (stroked)
                return;
        }
    }
    vln_chartStrokeContourPath(p, path, outline, 1.0);
}

void fillAndOutline(QPainter *p, const QList<QPointF> &points, const QBrush &brush, const QColor &outline)
{
    // Callers rely on this: a face that does not apply, such as a cut seen edge on or a missing
    // side, is passed as an empty list and skipped here.
    if (points.size() <= 2)
        return;
    if (PlainBody::on(p)) {
        // The flush comes before the painter is used directly, as in each plain branch here; keep
        // that order.
        vln_chartFlushFills();
        p->setBrush(brush);
        p->drawPolygon(points.constData(), int(points.size()));
        return;
    }
    ChartPainter *painter = ChartPainter::painter();
    // A slab is long and thin whatever its area: the engine's smoothed fill costs it hundreds of times its pixels.
    const QPen pen = p->pen();
    // The coverage fill runs without a pen, since the outline is drawn separately below. The
    // caller's pen is back before the fallback fill, which runs only when the coverage fill
    // declined.
    p->setPen(Qt::NoPen);
    const bool covered = vln_chartFillCoverage(
            p, points.constData(), int(points.size()), Qt::OddEvenFill, brush, ChartCoverageTake::Always);
    p->setPen(pen);
    if (!covered)
        painter->fillPolygon(p, points, brush);
    OutlineGapsAccess::outline(
            p, QPolygonF(points).boundingRect(), [&] { painter->drawPolygonOutline(p, points, outline, 1); });
}

void fillAndOutline(QPainter *p, ChartContour *contour, const QBrush &brush, const QColor &outline)
{
    // The path made once for the fill and the outline: bodies are painted again for every hit test.
    QPainterPath path;
    ChartPainter::painter()->appendContourToPath(path, contour);
    if (PlainBody::on(p)) {
        vln_chartFlushFills();
        p->fillPath(path, brush);
        return;
    }
    vln_chartFillContourPath(p, path, brush, true);
    OutlineGapsAccess::outline(p, path.boundingRect(), [&] { strokeOutline(p, path, outline); });
}

void drawEllipse(QPainter *p, const QPointF &center, double rx, double ry, const QBrush *fill, const QColor &outline)
{
    // Callers leave radii at 0 for rims that do not exist, and those end here.
    if (rx <= 0 || ry <= 0)
        return;
    if (PlainBody::on(p)) {
        // A null fill asks for the outline alone, so in a plain body it draws nothing.
        if (fill) {
            vln_chartFlushFills();
            p->setBrush(*fill);
            p->drawEllipse(center, rx, ry);
        }
        return;
    }
    if (fill) {
        QPainterPath path;
        path.addEllipse(center, rx, ry);
        vln_chartFillContourPath(p, path, *fill, true);
    }
    OutlineGapsAccess::outline(p, QRectF(center.x() - rx, center.y() - ry, 2 * rx, 2 * ry),
            [&] { ChartPainter::painter()->drawEllipseOutline(p, center, rx, ry, outline, 1); });
}
} // namespace

namespace {
// The piece of the outer wall at a rim point in front, down to the side of the ellipse it turns towards.
void sideWallContour(ChartContour &c, const QPointF &point, double a, double b, double cx, double cy, double rx,
        double ry, double dp)
{
    if (point.y() < cy)
        return;
    // The start wall is asked for with (end, start) and the end wall with (start, end), so the two
    // turn opposite ways. For a slice from 200 to 390 degrees the start point gets a = 390 > b =
    // 200 and its wall runs to the right end of the ellipse, while the end point, at 30 degrees,
    // lies behind and leaves its contour empty.
    const QPointF side(a > b ? cx + rx : cx - rx, cy);
    c.startPoint = side + QPointF(0, dp);
    c.appendArc(point + QPointF(0, dp), rx, ry, a > b, false, 0);
    c.appendLine(point);
    c.appendArc(side, rx, ry, a <= b, false, 0);
}
} // namespace

// Angles are in degrees and grow counterclockwise, while y grows downwards, hence the minus before
// each sine; a point with y at or below the centre is in front. hole is a fraction of the radii.
// The order of painting is what hides the far faces: cuts, inner wall, cuts in front again, outer
// wall, then the top.
void ChartBodyPainter::drawTorusSlice3D(QPainter *p, const ChartEllipse &ellipse, double hole, double depth,
        double start, double end, const QBrush &top, const QBrush &side, const QBrush &outlineBrush, double explode,
        int faces)
{
    const double rx = ellipse.radiusX(), ry = ellipse.radiusY();
    if (rx < 1 || ry < 1)
        return;
    const double irx = hole * rx, iry = hole * ry;
    const double dp = depth + 0.5;
    const bool whole = vln_chartIsAngleBetween(start, end, true, 0.1);
    double cx = ellipse.center().x(), cy = ellipse.center().y();
    // The centre moves out along the middle angle. A slice from 0 to 180 degrees with explode 10
    // has its middle at 90, so cx stays and cy goes up the screen by 10.
    if (explode != 0) {
        const double m = (start + end) / 2 * M_PI / 180.0;
        cx += std::cos(m) * explode;
        cy -= std::sin(m) * explode;
    }
    const double a0 = start * M_PI / 180.0, a1 = end * M_PI / 180.0;
    const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    const QPointF P0(cx + rx * c0, cy - ry * s0), P1(cx + rx * c1, cy - ry * s1);
    const QPointF I0(cx + irx * c0, cy - iry * s0), I1(cx + irx * c1, cy - iry * s1);
    const double span = std::fabs(end - start);
    const bool large = span >= 180;
    const QPointF down(0, dp);
    const QPointF Q0 = P0 + down, Q1 = P1 + down;
    const double yB = cy + dp;
    auto inFront = [cy](const QPointF &point) { return point.y() >= cy; };
    const QColor outline = outlineBrush.color();

    ChartContour topFace;
    if (!whole) {
        if (span < 0.1)
            return;
        // The path goes out along the start cut, round the rim, in along the end cut and back
        // round the hole. Without a hole I0 is the centre and the inner arc is left out.
        topFace.startPoint = I0;
        topFace.appendLine(P0);
        topFace.appendArc(P1, rx, ry, end < start, large, 0);
        if (irx > 0 && iry > 0) {
            topFace.appendLine(I1);
            topFace.appendArc(I0, irx, iry, start <= end, large, 0);
        }
    }

    ChartContour startWall, endWall;
    if (faces & (StartWall | EndWall)) {
        // The front half of the outer wall, from the left end of the ellipse to the right and back
        // along the bottom. It is put in startWall and depends on the StartWall flag alone.
        auto wholeFront = [&](ChartContour &c) {
            if (!(faces & StartWall))
                return;
            c.startPoint = QPointF(cx - rx, cy);
            c.appendArc(QPointF(cx + rx, cy), rx, ry, false, large, 0);
            c.appendLine(QPointF(cx + rx, yB));
            c.appendArc(QPointF(cx - rx, yB), rx, ry, true, large, 0);
        };
        auto pieces = [&]() {
            if (faces & StartWall)
                sideWallContour(startWall, P0, end, start, cx, cy, rx, ry, dp);
            if (faces & EndWall)
                sideWallContour(endWall, P1, start, end, cx, cy, rx, ry, dp);
        };
        // Which parts of the outer wall show depends on the rim points in front. From 170 to 370
        // degrees both are behind but the span of 200 takes in the whole front half. From 30 to
        // 120 both are behind and pieces() yields nothing. From 300 to 600 both are in front with
        // a span of 300, so one piece runs right from 300 and another left from 240, leaving the
        // opening between them. From 200 to 340 a single wall joins the two points.
        if (!inFront(P0)) {
            if (whole || (!inFront(P1) && large))
                wholeFront(startWall);
            else
                pieces();
        } else if (!inFront(P1)) {
            if (whole)
                wholeFront(startWall);
            else
                pieces();
        } else if (whole) {
            wholeFront(startWall);
        } else if (large) {
            pieces();
        } else if (faces & StartWall) {
            startWall.startPoint = Q0;
            startWall.appendArc(Q1, rx, ry, end < start, false, 0);
            startWall.appendLine(P1);
            startWall.appendArc(P0, rx, ry, start < end, false, 0);
        }
    }

    ChartContour innerWall;
    QPointF innerFirst, innerSecond;
    const bool bothInnerFront = I0.y() > cy && I1.y() > cy;
    // A slice lying wholly in front turns its hole side away, so it gets no inner wall.
    if ((faces & InnerWall) && irx > 0 && iry > 0 && !(bothInnerFront && span < 180)) {
        innerFirst = I0;
        innerSecond = I1;
        // Here the hole's edge also runs through the front, where its wall faces away, so the wall
        // is cut down to the back half, from the right end to the left.
        if (bothInnerFront || whole) {
            innerFirst = QPointF(cx + irx, cy);
            innerSecond = QPointF(cx - irx, cy);
        }
        innerWall.startPoint = innerFirst;
        innerWall.appendArc(innerSecond, irx, iry, false, large, 0);
        innerWall.appendLine(innerSecond + down);
        innerWall.appendArc(innerFirst + down, irx, iry, true, large, 0);
    }

    QList<QPointF> startCut, endCut;
    // A cut whose rim point is within 2 of the centre in x, as at 90 or 270 degrees, is seen edge
    // on and has no face to fill.
    if ((faces & StartCut) && std::fabs(P0.x() - cx) > 2)
        startCut = {I0, P0, Q0, I0 + down};
    if ((faces & EndCut) && std::fabs(P1.x() - cx) > 2)
        endCut = {I1, P1, Q1, I1 + down};

    // The cut with the smaller y is farther back and goes first, so the nearer one covers it where
    // they overlap.
    if (P1.y() <= P0.y()) {
        fillAndOutline(p, endCut, side, outline);
        fillAndOutline(p, startCut, side, outline);
    } else {
        fillAndOutline(p, startCut, side, outline);
        fillAndOutline(p, endCut, side, outline);
    }
    if (!innerWall.isEmpty()) {
        ChartPainter *painter = ChartPainter::painter();
        painter->fillContour(p, &innerWall, side);
        // Only the lower edge of the inner wall is stroked; its upright ends get no line of their
        // own.
        painter->drawArc(p, innerSecond + down, innerFirst + down, irx, iry, true, large, outlineBrush, 1.0);
        // The inner wall has just been filled over the cuts, so those in front of the centre are
        // painted a second time.
        if (inFront(P0))
            fillAndOutline(p, startCut, side, outline);
        if (inFront(P1))
            fillAndOutline(p, endCut, side, outline);
    }
    // The outer wall is nearest to the viewer, so it follows all the cuts and the inner wall.
    if (!startWall.isEmpty())
        fillAndOutline(p, &startWall, side, outline);
    if (!endWall.isEmpty())
        fillAndOutline(p, &endWall, side, outline);
    if (faces & TopFace) {
        // topFace was left empty for a whole slice, so its top is made from ellipses instead. The
        // path's default odd-even rule leaves the inner ellipse open as the hole.
        if (whole) {
            // A single slice keeps its top filled: a disc, or a ring round the hole.
            QPainterPath face;
            face.addEllipse(ellipse.center(), rx, ry);
            if (irx > 0 && iry > 0)
                face.addEllipse(ellipse.center(), irx, iry);
            vln_chartFlushFills();
            p->fillPath(face, top);
            ChartPainter::painter()->drawEllipseOutline(p, ellipse.center(), rx, ry, outline, 1);
        } else
            fillAndOutline(p, &topFace, top, outline);
    }
}

void ChartBodyPainter::drawPieSlice3D(QPainter *p, const ChartEllipse &ellipse, double depth, double start, double end,
        const QBrush &top, const QBrush &side, const QBrush &outline, double explode, int faces)
{
    // A hole of 0 makes both inner radii 0, which drops the inner wall and the inner arc of the
    // top.
    drawTorusSlice3D(p, ellipse, 0, depth, start, end, top, side, outline, explode, faces);
}

// rect spans the whole body, and top and bottom are distances down from its upper edge that pick
// one part of it. A top of 0 or less gives the part with the apex; a negative bottom means down to
// the base.
void ChartBodyPainter::drawPyramidPart3D(QPainter *p, const QRectF &rect, double depth, const QBrush &front,
        const QBrush &side, const QColor &outline, double apexOffset, double top, double bottom, bool transparent,
        bool circular, const QBrush &topBrush, bool plain, bool topCovered)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    // The object needs its name and this place: it has to live until the last face is drawn, and
    // its destructor then gives the painter its state back.
    const PlainBody plainBody(p, plain);
    // Depth may take at most half the smaller side less 1: a rectangle 100 wide and 60 high allows
    // 29. Whatever is then 4 or less is drawn flat.
    depth = qMin(depth, qMin(h / 2 - 1, w / 2 - 1));
    if (depth <= 4)
        depth = 0;
    // Room for the depth comes out of the rectangle. With 100 by 100 and depth 20, the height hh
    // is 80 and the width ww is 60, starting 20 in from the left.
    const double hh = depth > 0 ? h - depth : h;
    const double ww = depth > 0 ? w - 2 * depth : w;
    const double left = depth > 0 ? x + depth : x;
    const double hw = ww / 2, cx = left + hw, yb = y + hh;
    const double offset = qBound(-hw, apexOffset, hw);
    // Moving the front edge sideways makes the base shallower: with hw 30, an offset of 15 halves
    // a depth of 20 to 10. It comes after hh and ww are set, so the size of the body does not
    // change.
    if (offset != 0 && !circular && hw > 0)
        depth *= (hw - std::fabs(offset)) / hw;

    const double yB = bottom >= 0 ? y + bottom : yb;
    struct Level
    {
        double inset, dd, o;
    };
    // Measures the body at height Y, where t runs from 0 at the base to 1 at the apex. With ww 60,
    // hh 80 and depth 20, a level 40 above the base has t = 0.5: each side is 15 in, the depth is
    // 10 and the front edge keeps half its offset.
    auto level = [&](double Y) {
        const double t = hh != 0 ? (yb - Y) / hh : 0;
        const double s = 1 - t;
        return Level {t * ww / 2, s * depth, s * offset};
    };

    ChartContour contour;
    bool hasContour = false;
    QList<QPointF> frontPolygon, sidePolygon, topPolygon, hidden;
    QPointF topCenter, baseCenter;
    double topRx = 0, topRy = 0, baseRx = 0, baseRy = 0;

    const Level b = level(yB);
    if (top <= 0) {
        const QPointF A(cx, y);
        const QPointF L(left + b.inset, yB - b.dd / 2), R(left + ww - b.inset, yB - b.dd / 2), F(cx + b.o, yB);
        if (circular) {
            contour.startPoint = A;
            contour.appendLine(L);
            if (b.dd > 0)
                contour.appendArc(R, std::fabs(cx - L.x()), b.dd / 2, false, false, 0);
            else
                contour.appendLine(R);
            hasContour = true;
            if (transparent && depth > 0) {
                // The back of the base rim shows only through a transparent body. The radii are
                // half a unit smaller than the contour's, so 30 across becomes 29.5.
                baseCenter = QPointF(cx, yB - b.dd / 2 + 0.5);
                baseRx = std::fabs(cx - L.x()) - 0.5;
                baseRy = b.dd / 2 - 0.5;
            }
        } else {
            // Without a side brush the front is one triangle; with one it is split along the edge
            // from the apex to F, and each brush fills its own half.
            if (!given(side)) {
                frontPolygon = {A, L, R};
            } else {
                frontPolygon = {A, L, F};
                sidePolygon = {A, R, F};
            }
            if (transparent && depth > 0)
                hidden = {L, QPointF(cx, yB - b.dd), A, R};
        }
    } else {
        const double yT = y + top;
        const Level t = level(yT);
        const QPointF TL(left + t.inset, yT - t.dd / 2), TR(left + ww - t.inset, yT - t.dd / 2);
        // The front corners FT and FB are truncated by the same formula, so a part ending at 40
        // and the next one starting at 40 share exactly the same corner.
        const QPointF BT(std::trunc(cx - t.o), std::trunc(yT - t.dd)), FT(std::trunc(cx + t.o), std::trunc(yT));
        const QPointF BL(left + b.inset, yB - b.dd / 2), BR(left + ww - b.inset, yB - b.dd / 2);
        const QPointF FB(std::trunc(cx + b.o), std::trunc(yB)), BB(cx - b.o, yB - b.dd);
        if (circular) {
            contour.startPoint = BL;
            if (depth > 0) {
                contour.appendArc(BR, std::fabs(cx - BL.x()), b.dd / 2, false, false, 0);
                contour.appendLine(TR);
                contour.appendArc(TL, std::fabs(cx - TL.x()), t.dd / 2, true, false, 0);
                // In a flat body these radii stay 0 and drawEllipse() draws no top rim.
                topCenter = QPointF(cx, yT - t.dd / 2 + 0.5);
                topRx = std::fabs(cx - TL.x()) - 0.5;
                topRy = t.dd / 2 - 0.5;
                if (transparent) {
                    baseCenter = QPointF(cx, yB - b.dd / 2 + 0.5);
                    baseRx = std::fabs(cx - BL.x()) - 0.5;
                    baseRy = b.dd / 2 - 0.5;
                }
            } else {
                contour.appendLine(BR);
                contour.appendLine(TR);
                contour.appendLine(TL);
            }
            hasContour = true;
        } else {
            if (depth > 0)
                topPolygon = {BT, TL, FT, TR};
            if (!given(side)) {
                frontPolygon = {TL, BL, BR, TR};
            } else {
                frontPolygon = {FT, TL, BL, FB};
                sidePolygon = {FT, TR, BR, FB};
            }
            if (transparent && depth > 0)
                hidden = {BL, BB, BT, BR};
        }
    }

    // A gradient top brush does not count as given either, so the top then takes the front brush.
    const QBrush &topFill = given(topBrush) ? topBrush : front;
    if (hasContour) {
        fillAndOutline(p, &contour, front, outline);
        // The rim goes on after the body so that its near half lies over the front. With
        // topCovered it gets only its outline.
        drawEllipse(p, topCenter, topRx, topRy, topCovered ? nullptr : &topFill, outline);
        drawEllipse(p, baseCenter, baseRx, baseRy, nullptr, outline);
    } else {
        fillAndOutline(p, frontPolygon, front, outline);
        fillAndOutline(p, sidePolygon, side, outline);
        if (!topCovered)
            fillAndOutline(p, topPolygon, topFill, outline);
        else if (topPolygon.size() > 2 && !plain)
            OutlineGapsAccess::outline(p, QPolygonF(topPolygon).boundingRect(),
                    [&] { ChartPainter::painter()->drawPolygonOutline(p, topPolygon, outline, 1); });
    }
    // Both kinds of part list the back corner of the base second, and the three hidden edges all
    // start from it: to the left corner, up to the apex or the back top corner, and to the right
    // corner. They have a fifth of the outline's alpha, 51 for an opaque one.
    if (hidden.size() == 4 && !plain) {
        QColor dim = outline;
        dim.setAlpha(outline.alpha() / 5);
        ChartPainter *painter = ChartPainter::painter();
        OutlineGapsAccess::outline(p, QPolygonF(hidden).boundingRect(), [&] {
            painter->drawStyledLine(p, hidden.at(0), hidden.at(1), dim, 1, Qt::SolidLine);
            painter->drawStyledLine(p, hidden.at(1), hidden.at(2), dim, 1, Qt::SolidLine);
            painter->drawStyledLine(p, hidden.at(1), hidden.at(3), dim, 1, Qt::SolidLine);
        });
    }
}

void ChartBodyPainter::drawPyramidPart2D(QPainter *p, const QRectF &rect, double top, double bottom,
        const QBrush &brush, const QColor &outline, bool transparent)
{
    // Depth 0 keeps the full rectangle and gives no top face, and no hidden edges even when
    // transparent is set.
    drawPyramidPart3D(p, rect, 0, brush, brush, outline, 0, top, bottom, transparent, false, QBrush());
}

void ChartBodyPainter::drawFunnelPart3D(QPainter *p, const QRectF &rect, double depth, double neckHeight,
        double neckWidth, const QBrush &side, const QColor &outline, double top, double bottom, const QBrush &topBrush,
        bool plain, bool topCovered)
{
    double x = rect.x(), y = rect.y();
    const double w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    const PlainBody plainBody(p, plain);
    const double nw = qMin(neckWidth, w);
    double nh = qMin(neckHeight, h);
    const bool flat = depth < 1;
    double H = h, ryT = 5, ryB = 5;
    // The body is squeezed so that the rims fit into the rectangle. With h 100 and depth 20, y
    // moves down 10, H is 80 and all heights shrink by 0.8, so a bottom of 100 becomes 80 with a
    // rim half height of 10 * 80 / 80 = 10. Rims higher up are narrower, but never under 5.
    if (!flat) {
        const double d2 = depth / 2;
        y += d2;
        H = h - depth;
        const double k = H / h;
        top *= k;
        bottom *= k;
        nh *= k;
        ryT = qMax(d2 * top / H, 5.0);
        ryB = qMax(d2 * bottom / H, 5.0);
    }
    const double yT = y + top, yB = y + bottom, hn = nw / 2, cx = x + w / 2, yN = y + H - nh;

    ChartContour contour;
    double topRx = 0, topRy = 0;
    // The part starts at or below the line where the neck begins, so its sides are upright and
    // half the neck wide.
    if (yN <= yT) {
        if (flat) {
            contour.startPoint = QPointF(cx - hn, yT);
            contour.appendLine(QPointF(cx + hn, yT));
            contour.appendLine(QPointF(cx + hn, yB));
            contour.appendLine(QPointF(cx - hn, yB));
        } else {
            contour.startPoint = QPointF(cx - hn, yT + 2);
            contour.appendArc(QPointF(cx + hn, yT), hn, ryT, false, false, 0);
            contour.appendLine(QPointF(cx + hn, yB));
            contour.appendArc(QPointF(cx - hn, yB), hn, ryB, true, false, 0);
            topRx = hn;
            topRy = ryT;
        }
    } else {
        // Works out half widths from the wall's slope. With w 100, a neck 20 wide and 80 of height
        // above it, the wall moves 1 across for 2 down. A part 20 high that ends 40 above the neck
        // has run 10 and extra 40, so hC = 10 + 40 * 10 / 20 = 30 and hT = 40. A part of no height
        // skips the division and takes hn.
        const double theta = vln_chartAngle(w / 2 - hn, H - nh);
        const double yC = qMin(yB, yN);
        const double extra = yB <= yN ? yN - yB : 0;
        const double run = (yC - yT) / std::tan(theta);
        const double hC = yC != yT ? hn + extra * run / (yC - yT) : hn;
        const double hT = hC + run;
        const QPointF TR(cx + hT, yT), TL(cx - hT, yT), CR(cx + hC, yC), CL(cx - hC, yC);
        if (yB <= yN) {
            if (flat) {
                contour.startPoint = TR;
                contour.appendLine(CR);
                contour.appendLine(CL);
                contour.appendLine(TL);
            } else {
                contour.startPoint = CR;
                contour.appendArc(CL, hC, ryB, true, false, 0);
                contour.appendLine(TL);
                contour.appendArc(TR, hT, ryT, false, false, 0);
            }
        } else {
            // A part that crosses the neck line has yC at yN and extra 0, so hC equals hn: the
            // wall slopes to CR and CL and then drops straight to NR and NL.
            const QPointF NR(cx + hn, yB), NL(cx - hn, yB);
            if (flat) {
                contour.startPoint = TR;
                for (const QPointF &point : {CR, NR, NL, CL, TL})
                    contour.appendLine(point);
            } else {
                contour.startPoint = NR;
                contour.appendArc(NL, hn, ryB, true, false, 0);
                contour.appendLine(CL);
                contour.appendLine(TL);
                contour.appendArc(TR, hT, ryT, false, false, 0);
                contour.appendLine(CR);
            }
        }
        // Flat parts keep zero radii, so the drawEllipse() call at the end does nothing for them.
        if (!flat) {
            topRx = hT;
            topRy = ryT;
        }
    }
    fillAndOutline(p, &contour, side, outline);
    const QBrush &topFill = given(topBrush) ? topBrush : side;
    // In the neck a part's rim is most of what shows of it: only a rim in the cone lies under the part above.
    drawEllipse(p, QPointF(cx, yT + 1), topRx, topRy, topCovered && yN > yT ? nullptr : &topFill, outline);
}

QBrush ChartBodyPainter::roundBodyBrush(const QRectF &rect, const QColor &color)
{
    // Dark edges and a light middle, left to right, make a flat fill look round: a colour of value
    // 160 goes from 80 to 240 and back. The result is a gradient, so given() turns it down as a
    // side or top brush of the parts above.
    QLinearGradient across(rect.bottomLeft(), rect.bottomRight());
    across.setColorAt(0, color.darker(200));
    across.setColorAt(0.5, color.lighter(150));
    across.setColorAt(1, color.darker(200));
    return QBrush(across);
}

void ChartBodyPainter::drawFunnelPart2D(QPainter *p, const QRectF &rect, double neckHeight, double neckWidth,
        const QBrush &brush, const QColor &outline, double top, double bottom)
{
    // Depth 0 is under the limit of 1, so the part has straight edges, unscaled heights and no
    // rim, and the empty top brush is never painted.
    drawFunnelPart3D(p, rect, 0, neckHeight, neckWidth, brush, outline, top, bottom, QBrush());
}

VORLIN_END_NAMESPACE
