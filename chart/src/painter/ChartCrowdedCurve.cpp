#include "ChartCrowdedCurve_p.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

VORLIN_BEGIN_NAMESPACE

namespace {
bool s_enabled = true;
// How far the straight pieces standing for a curve may stray from it, in pixels.
const double kFlatTolerance = 1.0 / 16;
// Pieces per cubic at most; a curve bent more than that is left to the painter.
const int kMostFlatPieces = 1024;
} // namespace

void ChartCrowdedCurve::begin(QList<QPointF> *out, const QPointF &start)
{
    m_out = out;
    m_count = 0;
    feed(start);
}

void ChartCrowdedCurve::feed(const QPointF &p)
{
    const double c = columnOf(p);
    if (m_count > 0 && c == m_column) {
        if (across(p) < across(m_kept[1])) {
            m_kept[1] = p;
            m_order[1] = m_count;
        }
        if (across(p) > across(m_kept[2])) {
            m_kept[2] = p;
            m_order[2] = m_count;
        }
        m_kept[3] = p;
        m_order[3] = m_count++;
        return;
    }
    finish();
    m_column = c;
    m_seenCount = 0;
    m_seenNext = 0;
    for (int k = 0; k < 4; ++k) {
        m_kept[k] = p;
        m_order[k] = 0;
    }
    m_count = 1;
}

void ChartCrowdedCurve::finish()
{
    if (m_count == 0 || !m_out)
        return;
    // In the order met, each once: first, the lowest and highest, last.
    const int ranks[4] = {0, m_order[1] <= m_order[2] ? 1 : 2, m_order[1] <= m_order[2] ? 2 : 1, 3};
    int done = -1;
    for (int k : ranks) {
        if (m_order[k] == done || (k != 0 && m_order[k] <= done))
            continue;
        m_out->append(m_kept[k]);
        done = m_order[k];
    }
    m_count = 0;
}

bool ChartCrowdedCurve::cubicTo(const QPointF &c1, const QPointF &c2, const QPointF &to)
{
    const QPointF from = m_kept[3];
    const double c = columnOf(from);
    auto point = [&](double t) {
        const double u = 1 - t;
        return u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to;
    };
    if (m_count > 0 && c == m_column && columnOf(c1) == c && columnOf(c2) == c && columnOf(to) == c) {
        // The curve lies within its control points, all in this column: only where it turns along the column
        // matters, at the roots of its derivative there.
        const double a0 = across(from), a1 = across(c1), a2 = across(c2), a3 = across(to);
        if (reachesWithin(a0, a1, a2, a3, across(m_kept[1]), across(m_kept[2])) || seenInColumn(a0, a1, a2, a3)) {
            // Strictly inside the column's extent so far: of what the column keeps, the curve moves its last end.
            m_kept[3] = to;
            m_order[3] = m_count++;
            return true;
        }
        double roots[2];
        vln_cubicTurns(a0, a1, a2, a3, roots);
        for (double t : roots) {
            if (t > 0 && t < 1)
                feed(point(t));
        }
        feed(to);
        // The same cubic again in this column would move only its last end.
        remember(a0, a1, a2, a3);
        return true;
    }
    // Interpolating a curve linearly at n even steps of t strays from it at most 1/(8 n^2) times its largest
    // second derivative, which for a cubic is 6 times the larger of its two second differences: n is the least
    // that keeps within the tolerance.
    const QPointF d1 = from - 2 * c1 + c2, d2 = c1 - 2 * c2 + to;
    const double bend = qMax(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
    const double pieces = std::ceil(std::sqrt(0.75 * bend / (kFlatTolerance / m_scale)));
    if (!(pieces <= kMostFlatPieces))
        return false;
    const int n = qMax(1, int(pieces));
    for (int k = 1; k < n; ++k)
        feed(point(double(k) / n));
    feed(to);
    return true;
}

bool ChartCrowdedCurve::alongColumn(double along, const double *rows, int pieces)
{
    auto pixel = [&](double a) { return m_rotated ? QPointF(a, along) : QPointF(along, a); };
    int k = 0;
    while (k < pieces) {
        if (m_count > 0 && std::floor(along * m_scale + 0.5) == m_column && columnOf(m_kept[3]) == m_column) {
            // Where the curve stands in this column already, every piece stays in it: walked on plain values,
            // a piece reaching past what the column holds fed through its turns as cubicTo() feeds them.
            double low = across(m_kept[1]), high = across(m_kept[2]);
            double lowAlong = along, highAlong = along;
            int lowAt = m_order[1], highAt = m_order[2];
            bool lowMoved = false, highMoved = false;
            int count = m_count;
            auto feedAcross = [&](double v, double at) {
                if (v < low) {
                    low = v;
                    lowAlong = at;
                    lowAt = count;
                    lowMoved = true;
                }
                if (v > high) {
                    high = v;
                    highAlong = at;
                    highAt = count;
                    highMoved = true;
                }
                ++count;
            };
            // A sixth of the rise over two points serves two pieces: the end of one, the start of the next.
            double sixth = k < pieces ? (rows[k + 2] - rows[k]) / 6.0 : 0;
            for (; k < pieces; ++k) {
                const double r1 = rows[k + 1], r2 = rows[k + 2], r3 = rows[k + 3];
                const double next = (r3 - r1) / 6.0;
                const double a1 = r1 + sixth, a2 = r2 - next;
                sixth = next;
                if (reachesWithin(r1, a1, a2, r2, low, high) || seenInColumn(r1, a1, a2, r2)) {
                    ++count;
                    continue;
                }
                double roots[2];
                vln_cubicTurns(r1, a1, a2, r2, roots);
                for (double t : roots) {
                    if (t > 0 && t < 1) {
                        // The same sum as the point cubicTo() feeds, across the axis.
                        // Along the axis too, the sum rounds a hair off the column's pixel.
                        const double u = 1 - t;
                        feedAcross(u * u * u * r1 + 3 * u * u * t * a1 + 3 * u * t * t * a2 + t * t * t * r2,
                                u * u * u * along + 3 * u * u * t * along + 3 * u * t * t * along + t * t * t * along);
                    }
                }
                feedAcross(r2, along);
                remember(r1, a1, a2, r2);
            }
            auto point = [&](double at, double a) { return m_rotated ? QPointF(a, at) : QPointF(at, a); };
            if (lowMoved) {
                m_kept[1] = point(lowAlong, low);
                m_order[1] = lowAt;
            }
            if (highMoved) {
                m_kept[2] = point(highAlong, high);
                m_order[2] = highAt;
            }
            m_kept[3] = pixel(rows[k + 1]);
            m_order[3] = count - 1;
            m_count = count;
            break;
        }
        const double r0 = rows[k], r1 = rows[k + 1], r2 = rows[k + 2], r3 = rows[k + 3];
        const double a1 = r1 + (r2 - r0) / 6.0, a2 = r2 - (r3 - r1) / 6.0;
        if (!cubicTo(pixel(a1), pixel(a2), pixel(r2)))
            return false;
        ++k;
    }
    return true;
}

template<typename At>
bool ChartCrowdedCurve::walk(const At &at, qsizetype n, qsizetype i, std::vector<Mark> *marks,
        const std::vector<Mark> *old, size_t oldNext, qsizetype settled, size_t *joined)
{
    // Marks stand where the walk's top meets these steps; a walk taken up again meets the same places.
    constexpr qsizetype kMarkEvery = 256;
    qsizetype nextMark = i;
    std::vector<double> rows;
    for (; i + 1 < n; ++i) {
        if (marks && i >= nextMark) {
            if (old && i >= settled) {
                while (oldNext < old->size() && (*old)[oldNext].at < i)
                    ++oldNext;
                if (oldNext < old->size() && (*old)[oldNext].at == i && holdsAsAt((*old)[oldNext])) {
                    *joined = oldNext;
                    return true;
                }
            }
            marks->push_back(mark(i));
            nextMark = i + kMarkEvery;
        }
        const QPointF &p = at(i), &next = at(i + 1);
        const QPointF &before = at(qMax<qsizetype>(0, i - 1)), &after = at(qMin(n - 1, i + 2));
        // A piece in one column with its neighbours, inside what the column holds, moves only its last end.
        const double a = along(p);
        if (i > 0 && along(before) == a && along(next) == a && along(after) == a) {
            // The pieces on from here whose four points all share that pixel along the axis, walked at once.
            qsizetype end = i + 1;
            while (end + 2 < n && along(at(end + 2)) == a)
                ++end;
            if (end - i >= 4) {
                rows.resize(size_t(end - i + 3));
                for (qsizetype k = i - 1; k <= end + 1; ++k)
                    rows[size_t(k - i + 1)] = across(at(k));
                if (!alongColumn(a, rows.data(), int(end - i)))
                    return false;
                i = end - 1;
                continue;
            }
        }
        if (along(before) == a && along(next) == a && along(after) == a
                && withinColumn(a, across(p) + (across(next) - across(before)) / 6.0,
                        across(next) - (across(after) - across(p)) / 6.0, next))
            continue;
        if (!cubicTo(p + (next - before) / 6.0, next - (after - p) / 6.0, next))
            return false;
    }
    finish();
    return true;
}

ChartCrowdedCurve::Mark ChartCrowdedCurve::mark(qsizetype at) const
{
    Mark m;
    m.at = at;
    m.outSize = m_out ? m_out->size() : 0;
    keep(&m);
    return m;
}

void ChartCrowdedCurve::keep(Mark *m) const
{
    std::copy(m_kept, m_kept + 4, m->kept);
    std::copy(m_order, m_order + 4, m->order);
    m->count = m_count;
    m->column = m_column;
    std::memcpy(m->seen, m_seen, sizeof(m_seen));
    m->seenCount = m_seenCount;
    m->seenNext = m_seenNext;
}

void ChartCrowdedCurve::restore(const Mark &m)
{
    std::copy(m.kept, m.kept + 4, m_kept);
    std::copy(m.order, m.order + 4, m_order);
    m_count = m.count;
    m_column = m.column;
    std::memcpy(m_seen, m.seen, sizeof(m_seen));
    m_seenCount = m.seenCount;
    m_seenNext = m.seenNext;
}

bool ChartCrowdedCurve::holdsAsAt(const Mark &m) const
{
    // Bit for bit: the walk from here then leaves exactly what it left before.
    if (m.count != m_count || m.seenCount != m_seenCount || m.seenNext != m_seenNext
            || std::memcmp(&m.column, &m_column, sizeof(double)) != 0
            || std::memcmp(m.order, m_order, sizeof(m_order)) != 0)
        return false;
    for (int k = 0; k < 4; ++k) {
        const double mine[2] = {m_kept[k].x(), m_kept[k].y()}, theirs[2] = {m.kept[k].x(), m.kept[k].y()};
        if (std::memcmp(mine, theirs, sizeof(mine)) != 0)
            return false;
    }
    return std::memcmp(m.seen, m_seen, sizeof(double) * 4 * size_t(m_seenCount)) == 0;
}

bool ChartCrowdedCurve::follow(const QList<QPointF> &points, bool startMoved, QList<QPointF> *out)
{
    return follow(points.constData(), points.size(), false, startMoved, out, nullptr);
}

bool ChartCrowdedCurve::follow(const QPointF *points, qsizetype n, bool reversed, bool startMoved, QList<QPointF> *out,
        std::vector<Mark> *marks)
{
    if (n < 3)
        return false;
    if (marks)
        marks->clear();
    const QPointF first = reversed ? points[n - 1] : points[0];
    begin(out, startMoved ? first + QPointF(0.5, 0.5) : first);
    if (reversed)
        return walk([points, n](qsizetype k) -> const QPointF & { return points[n - 1 - k]; }, n, 0, marks, nullptr, 0,
                0, nullptr);
    return walk([points](qsizetype k) -> const QPointF & { return points[k]; }, n, 0, marks, nullptr, 0, 0, nullptr);
}

bool ChartCrowdedCurve::followAgain(const QPointF *points, qsizetype n, bool reversed, bool startMoved, qsizetype from,
        qsizetype to, QList<QPointF> *out, std::vector<Mark> *marks)
{
    // The piece at i reads points i - 1 .. i + 2, a walk up to i read none past i + 1.
    size_t r = marks->size();
    while (r > 0 && (*marks)[r - 1].at > from - 2)
        --r;
    if (r == 0 || n < 3 || (*marks)[r - 1].outSize > out->size()) {
        out->clear();
        return follow(points, n, reversed, startMoved, out, marks);
    }
    --r;
    const std::vector<Mark> old = std::move(*marks);
    const QList<QPointF> oldOut = std::move(*out);
    out->clear();
    out->reserve(oldOut.size());
    out->append(QList<QPointF>(oldOut.cbegin(), oldOut.cbegin() + old[r].outSize));
    marks->assign(old.cbegin(), old.cbegin() + qsizetype(r));
    m_out = out;
    restore(old[r]);
    size_t joined = old.size();
    const bool ok = reversed ? walk([points, n](qsizetype k) -> const QPointF & { return points[n - 1 - k]; }, n,
                            old[r].at, marks, &old, r + 1, to + 2, &joined)
                             : walk([points](qsizetype k) -> const QPointF & { return points[k]; }, n, old[r].at, marks,
                                     &old, r + 1, to + 2, &joined);
    if (!ok || joined == old.size())
        return ok;
    // Past the change the walk goes on as it went: what it left from there, moved by what the change added.
    const qsizetype shift = out->size() - old[joined].outSize;
    out->append(QList<QPointF>(oldOut.cbegin() + old[joined].outSize, oldOut.cend()));
    for (size_t k = joined; k < old.size(); ++k) {
        marks->push_back(old[k]);
        marks->back().outSize += shift;
    }
    return true;
}

int ChartCrowdedCurve::wholeScale(QPainter *painter)
{
    if (!painter || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return 0;
    const QTransform t = painter->deviceTransform();
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return 0;
    if (t.type() <= QTransform::TxTranslate)
        return 1;
    const double s = t.m11();
    if (t.type() != QTransform::TxScale || t.m22() != s || s != std::floor(s) || s < 2 || s > 8)
        return 0;
    return int(s);
}

bool ChartCrowdedCurve::enabled()
{
    return s_enabled;
}

void ChartCrowdedCurve::setEnabled(bool on)
{
    s_enabled = on;
}

bool ChartCrowdedCurve::followCrowded(
        QPainter *painter, const QList<QPointF> &points, bool startMoved, QList<QPointF> *out)
{
    if (!s_enabled || points.size() < 3 || !painter || !painter->paintEngine()
            || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    out->clear();
    ChartCrowdedCurve curve(false);
    if (curve.follow(points, startMoved, out) && 2 * out->size() < points.size())
        return true;
    out->clear();
    return false;
}

void ChartCrowdedCurve::strokePieces(QPainter *painter, const QList<QPointF> &pieces)
{
    // A lone straight piece is stroked far faster than a polyline that crosses itself in every column.
    for (qsizetype k = 1; k < pieces.size(); ++k)
        painter->drawLine(pieces.at(k - 1), pieces.at(k));
}

void ChartCrowdedCurve::strokeOnColumns(QPainter *painter, const QList<QPointF> &pieces, bool rotated, int scale)
{
    // Its ends lie less than half a pixel off the middle (the curve crossing into or out of the column), and the
    // painter strokes an upright piece about twice as fast as one leaning a fraction of a pixel, as the line's
    // crowded columns stand. Scaled, a device column between two logical ones holds the curve's crossing alone,
    // which keeps its lean.
    auto columnOf = [rotated, scale](const QPointF &p) { return std::floor((rotated ? p.y() : p.x()) * scale + 0.5); };
    auto across = [rotated](const QPointF &p) { return rotated ? p.x() : p.y(); };
    auto onColumn = [rotated, scale](const QPointF &p, double column) {
        return rotated ? QPointF(p.x(), column / scale) : QPointF(column / scale, p.y());
    };
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        const QPointF &a = pieces.at(k - 1), &b = pieces.at(k);
        const double column = columnOf(a);
        if (columnOf(b) == column && std::fabs(across(b) - across(a)) * scale >= 4) {
            const QPointF a1 = onColumn(a, column), b1 = onColumn(b, column);
            if (scale == 1 || a1 == a || b1 == b) {
                painter->drawLine(a1, b1);
                continue;
            }
        }
        painter->drawLine(a, b);
    }
}

VORLIN_END_NAMESPACE
