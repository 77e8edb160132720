#ifndef VORLIN_CHARTCROWDEDCURVE_P_H
#define VORLIN_CHARTCROWDEDCURVE_P_H

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <VorlinGlobal/VorlinGlobal.h>

#include <cmath>
#include <utility>
#include <vector>

class QPainter;

VORLIN_BEGIN_NAMESPACE

// Where one coordinate of a cubic (its ends a0, a3 and control values a1, a2) turns: the roots of its
// derivative, ascending; -1 where there is none. The caller keeps those inside (0, 1).
inline void vln_cubicTurns(double a0, double a1, double a2, double a3, double roots[2])
{
    const double qa = a3 - 3 * a2 + 3 * a1 - a0, qb = 2 * (a0 - 2 * a1 + a2), qc = a1 - a0;
    roots[0] = roots[1] = -1;
    if (std::fabs(qa) < 1e-12) {
        if (qb != 0)
            roots[0] = -qc / qb;
    } else {
        const double d = qb * qb - 4 * qa * qc;
        if (d >= 0) {
            const double r = std::sqrt(d);
            roots[0] = (-qb - r) / (2 * qa);
            roots[1] = (-qb + r) / (2 * qa);
            if (roots[0] > roots[1])
                std::swap(roots[0], roots[1]);
        }
    }
}

// A curve of cubic pieces through far more points than pixel columns, followed as straight pieces within a
// sixteenth of a pixel of it, each pixel column (rounded along the argument axis) kept as the first, lowest,
// highest and last of their ends in the order met. Every end passed over lies within the column between the
// lowest and highest kept, so the result stays within a pixel and a sixteenth of the curve and has its extent
// along every column.
class VORLIN_CHART_EXPORT ChartCrowdedCurve
{
public:
    explicit ChartCrowdedCurve(bool rotated) : m_rotated(rotated) { }
    // On a painter scaled by a whole factor from whole device pixels (a screen of ratio 2): columns and the
    // tolerance are those of the device's pixels, the points stay logical.
    ChartCrowdedCurve(bool rotated, int scale) : m_rotated(rotated), m_scale(qMax(1, scale)) { }
    // The whole factor by which the painter scales onto whole pixels of a raster device: 1 unscaled, 2 to 8 on
    // both axes alike from a whole-pixel origin; 0 where the device's pixels are not whole logical fractions.
    static int wholeScale(QPainter *painter);
    // Starts a curve at `start`, its pieces appended to `out`.
    void begin(QList<QPointF> *out, const QPointF &start);
    // The cubic from where the curve stands; false where it bends too much to be followed within the tolerance.
    bool cubicTo(const QPointF &c1, const QPointF &c2, const QPointF &to);
    // The cubic from where the curve stands, all of whose points lie along the argument axis at `along` (the
    // caller's points share it), given by its control values and end across: where the curve stands in that
    // same column and the cubic lies strictly within the column's extent so far, it is taken as cubicTo() takes
    // it and true comes back; otherwise nothing changes and the caller hands it to cubicTo().
    bool withinColumn(double along, double a1, double a2, const QPointF &to)
    {
        if (m_count == 0 || std::floor(along * m_scale + 0.5) != m_column || columnOf(m_kept[3]) != m_column)
            return false;
        const double a0 = across(m_kept[3]), a3 = across(to);
        if (!reachesWithin(a0, a1, a2, a3, across(m_kept[1]), across(m_kept[2])) && !seenInColumn(a0, a1, a2, a3))
            return false;
        m_kept[3] = to;
        m_order[3] = m_count++;
        return true;
    }
    // Whether a cubic across the axis (ends a0, a3, control values a1, a2) lies strictly between low and high.
    // Past the larger end m it reaches at most 3u^2t (a1 - m) + 3ut^2 (a2 - m) for the parts above it, each at
    // most 4/9 of its part and both together 3/4 of the larger: far nearer the curve than its control points.
    static bool reachesWithin(double a0, double a1, double a2, double a3, double low, double high)
    {
        // Most lie within it by their control points already.
        if (qMin(qMin(a0, a1), qMin(a2, a3)) > low && qMax(qMax(a0, a1), qMax(a2, a3)) < high)
            return true;
        // Beyond the few rounding steps of the curve's points.
        const double margin = 1e-9;
        const double top = qMax(a0, a3), bottom = qMin(a0, a3);
        const double up1 = qMax(a1 - top, 0.0), up2 = qMax(a2 - top, 0.0);
        const double down1 = qMax(bottom - a1, 0.0), down2 = qMax(bottom - a2, 0.0);
        const double up = qMin((4.0 / 9) * (up1 + up2), 0.75 * qMax(up1, up2));
        const double down = qMin((4.0 / 9) * (down1 + down2), 0.75 * qMax(down1, down2));
        return bottom - down - margin > low && top + up + margin < high;
    }
    // The spline's pieces through rows[0] .. rows[pieces + 2], all at `along` on the argument axis: piece k from
    // rows[k + 1] to rows[k + 2], its control values from its neighbours, each taken as withinColumn() or else
    // cubicTo() takes it. The curve stands at rows[1]; false where cubicTo() declines.
    bool alongColumn(double along, const double *rows, int pieces);
    // Hands over the column in hand.
    void finish();
    // Whether this curve stands exactly as `other` does (their outputs aside): from here on the same pieces give
    // both the same output.
    bool standsAs(const ChartCrowdedCurve &other) const
    {
        if (m_count != other.m_count || m_column != other.m_column || m_seenCount != other.m_seenCount
                || m_seenNext != other.m_seenNext || m_rotated != other.m_rotated || m_scale != other.m_scale)
            return false;
        for (int k = 0; k < 4; ++k) {
            // Exactly: QPointF's own comparison is fuzzy.
            if (m_kept[k].x() != other.m_kept[k].x() || m_kept[k].y() != other.m_kept[k].y()
                    || m_order[k] != other.m_order[k])
                return false;
        }
        for (int k = 0; k < m_seenCount; ++k) {
            for (int j = 0; j < 4; ++j) {
                if (m_seen[k][j] != other.m_seen[k][j])
                    return false;
            }
        }
        return true;
    }
    // The whole spline of the points (as the painter builds it, ends repeated), its start moved by half a pixel
    // down and right when `startMoved`; false for fewer than three points or where cubicTo() declines.
    bool follow(const QList<QPointF> &points, bool startMoved, QList<QPointF> *out);

    // Where a follow stood at the top of its walk, with everything the curve held there: a walk taken up again
    // from it leaves what the first walk left.
    struct Mark
    {
        qsizetype at = 0; // the point the walk stood at
        qsizetype outSize = 0;
        QPointF kept[4];
        int order[4] = {0, 0, 0, 0};
        int count = 0;
        double column = 0;
        double seen[8][4];
        int seenCount = 0;
        int seenNext = 0;
    };
    // follow() of `n` points (read backwards when `reversed`), leaving marks every few hundred points.
    bool follow(const QPointF *points, qsizetype n, bool reversed, bool startMoved, QList<QPointF> *out,
            std::vector<Mark> *marks);
    // The same follow of points of which only those at [from, to] (in the order followed) changed since `out`
    // and `marks` were left by it: walked again from the last mark before them, joined to what was left at the
    // first mark after them where the curve holds the same. As a fresh follow() leaves it, false where it
    // declines.
    bool followAgain(const QPointF *points, qsizetype n, bool reversed, bool startMoved, qsizetype from, qsizetype to,
            QList<QPointF> *out, std::vector<Mark> *marks);
    // For a walk of one's own that leaves marks as follow() does: where the curve stands now, at point `at`;
    // the curve taken up again from a mark, its pieces appended to `out` from there; whether it holds exactly
    // what it held at a mark.
    Mark mark(qsizetype at) const;
    void takeUp(QList<QPointF> *out, const Mark &m)
    {
        m_out = out;
        restore(m);
    }
    bool holdsAsAt(const Mark &m) const;

    // Whether crowded curves are followed so (tests switch it off to compare with the painter's curves).
    static bool enabled();
    static void setEnabled(bool on);
    // follow() on whole pixels of a raster device, kept only where it leaves fewer than half as many pieces as
    // there are points: a curve whose points do not crowd the pixel columns is left to the painter.
    static bool followCrowded(QPainter *painter, const QList<QPointF> &points, bool startMoved, QList<QPointF> *out);
    // Strokes the followed pieces one by one with the painter's pen, as a line draws its pieces.
    static void strokePieces(QPainter *painter, const QList<QPointF> &pieces);
    // The same, a piece running four device pixels or more along one column (at a whole `scale`) stood on the
    // column's middle.
    static void strokeOnColumns(QPainter *painter, const QList<QPointF> &pieces, bool rotated, int scale);

private:
    template<typename At>
    bool walk(const At &at, qsizetype n, qsizetype i, std::vector<Mark> *marks, const std::vector<Mark> *old,
            size_t oldNext, qsizetype settled, size_t *joined);
    void keep(Mark *m) const;
    void restore(const Mark &m);
    void feed(const QPointF &p);
    double along(const QPointF &p) const { return m_rotated ? p.y() : p.x(); }
    // The device column of a point along the argument axis.
    double columnOf(const QPointF &p) const { return std::floor(along(p) * m_scale + 0.5); }
    double across(const QPointF &p) const { return m_rotated ? p.x() : p.y(); }

    // Whether the same cubic (ends and control values across) was followed in this column already: it then
    // reaches no further than what the column holds, and moves only its last end.
    bool seenInColumn(double a0, double a1, double a2, double a3) const
    {
        for (int k = 0; k < m_seenCount; ++k) {
            const double *s = m_seen[k];
            if (s[0] == a0 && s[1] == a1 && s[2] == a2 && s[3] == a3)
                return true;
        }
        return false;
    }

    void remember(double a0, double a1, double a2, double a3)
    {
        double *s = m_seen[m_seenNext];
        s[0] = a0;
        s[1] = a1;
        s[2] = a2;
        s[3] = a3;
        m_seenNext = (m_seenNext + 1) % 8;
        m_seenCount = qMax(m_seenCount, m_seenNext == 0 ? 8 : m_seenNext);
    }

    bool m_rotated = false;
    double m_scale = 1;
    QList<QPointF> *m_out = nullptr;
    QPointF m_kept[4];
    int m_order[4] = {0, 0, 0, 0};
    int m_count = 0;
    double m_column = 0;
    // The last few cubics followed through their turns in this column (a value repeating over and over meets the
    // same few again and again).
    double m_seen[8][4];
    int m_seenCount = 0;
    int m_seenNext = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTCROWDEDCURVE_P_H
