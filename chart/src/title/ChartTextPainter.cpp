/*
 * Measures chart texts and draws them, level or rotated about a pivot. A text is measured when its
 * painter is constructed, or takes a size measured before, and box, origin and pivot follow from
 * that size. Level text goes to QPainter directly or through vln_chartDrawCentredText, which draws
 * from a process-wide table of laid-out lines. Rotated text goes through ChartPainter: the
 * subclass supplies textOrigin and pivotCode, from which boundingRect and drawText derive the same
 * rotation. Location, base point and angle have to be set before the first roundedBoundingRect,
 * since its result is kept.
 */
#include "ChartTextPainter_p.h"
#include "geometry/ChartGeometry.h"
#include "painter/ChartPainter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtGui/QTransform>
#include <cmath>
#include <functional>
#include <memory>

VORLIN_BEGIN_NAMESPACE

ChartTextPainterBase::ChartTextPainterBase(const QString &text, const QFont &font, bool antialiasing)
    : m_text(text), m_font(font), m_antialiasing(antialiasing)
{
    m_size = measure(QFontMetricsF(font), text);
    m_pixelWidth = int(std::ceil(m_size.width()));
    m_pixelHeight = int(std::ceil(m_size.height()));
}

// The given size has to be what measure() returns for this text and font, because the pixel sizes
// and all placing follow from it without a check.
ChartTextPainterBase::ChartTextPainterBase(
        const QString &text, const QFont &font, bool antialiasing, const QSizeF &measured)
    : m_text(text), m_font(font), m_antialiasing(antialiasing), m_size(measured)
{
    m_pixelWidth = int(std::ceil(m_size.width()));
    m_pixelHeight = int(std::ceil(m_size.height()));
}

ChartTextPainterBase::~ChartTextPainterBase() = default;

// Adds 2 to the width and leaves the height: a bounding box of 40.3 by 15.2 gives 42.3 by 15.2,
// which the constructors round up to 43 by 16 pixels.
QSizeF ChartTextPainterBase::measure(const QFontMetricsF &metrics, const QString &text)
{
    const QRectF r = metrics.boundingRect(text);
    return QSizeF(r.width() + 2, r.height());
}

QRect ChartTextPainterBase::roundedBoundingRect() const
{
    if (m_rectCache.isNull()) {
        const QRectF f = boundingRect();
        m_rectFCache = f;
        // Both corners are cut to whole numbers and QRect counts its corner pixels in, so a box
        // from x = 10 with width 42.3 runs from 10 to 52 and is 43 wide.
        m_rectCache = QRect(QPoint(int(f.x()), int(f.y())), QPoint(int(f.x() + f.width()), int(f.y() + f.height())));
    }
    return m_rectCache;
}

ChartTextPainter::ChartTextPainter(const QString &text, const QFont &font, bool antialiasing)
    : ChartTextPainterBase(text, font, antialiasing)
{ }

ChartTextPainter::ChartTextPainter(const QString &text, const QFont &font, bool antialiasing, const QSizeF &measured)
    : ChartTextPainterBase(text, font, antialiasing, measured)
{ }

QRectF ChartTextPainter::boundingRect() const
{
    return QRectF(m_location, m_size);
}

// Calls draw before it returns, so the lambdas may capture locals by reference. Without
// antialiasing the painter's own hint is put back afterwards.
static void drawWithAntialiasing(QPainter *painter, bool antialiasing, const std::function<void()> &draw)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    if (antialiasing) {
        chartPainter->beginTextAntialiasing(painter);
        draw();
        chartPainter->endTextAntialiasing(painter);
    } else {
        const bool was = painter->testRenderHint(QPainter::TextAntialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing, false);
        draw();
        painter->setRenderHint(QPainter::TextAntialiasing, was);
    }
}

void ChartTextPainter::drawText(QPainter *painter, const QColor &color)
{
    // The font and pen go back with the rest of the state: putting them back one by one first costs a font
    // resolve a label.
    painter->save();
    drawWithAntialiasing(painter, m_antialiasing, [&] {
        // vln_chartDrawCentredText takes font and pen from the painter, so both are set before
        // either way of drawing.
        painter->setFont(m_font);
        painter->setPen(color);
        if (m_reusesLayout)
            vln_chartDrawCentredText(painter, QRectF(m_location, m_size), m_text);
        else
            painter->drawText(QRectF(m_location, m_size), Qt::AlignCenter, m_text);
    });
    painter->restore();
}

namespace {
bool s_layoutCache = true;

// One line of text laid out as the painter lays out a text to centre in a rectangle: in the painter's direction,
// no wrapping, the line at the top, its width and height as the painter takes them for the centring.
struct CentredLine
{
    QFont font;
    // Part of the match along with the font: the same point size at another logical resolution
    // gives other widths and heights.
    int dpi = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QTextLayout layout;
    // Decides where the text box lies and whether it needs a clip, while advance decides where the
    // line starts.
    double naturalWidth = 0;
    double advance = 0;
    double height = 0;
};

// Keyed by the text alone and owning its lines: the same text in another font, resolution or
// direction replaces the line kept before.
QHash<QString, CentredLine *> *s_lines = nullptr;
// Enough for the percentages of a crowded pie; past it the kept lines start again.
const qsizetype kKeptLines = 4096;

// May run both from the switch and at the end of the application; the null pointer makes a second
// run do nothing.
void dropLines()
{
    if (s_lines)
        qDeleteAll(*s_lines);
    delete s_lines;
    s_lines = nullptr;
}

bool takesCentredLine(const QString &text, const QFont &font)
{
    // The empty text has to be refused first, since front() and back() below need a character.
    if (text.isEmpty() || text.size() > 64 || font.underline() || font.overline() || font.strikeOut())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Line breaks, tabs and the marks of length variants change the painter's layout.
        if (u < 0x20 || u == 0x9c || u == QChar::LineSeparator || u == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// Gives the kept line for the text, laying it out if none matches, or null when the painter must
// draw by itself. The table owns the result, and a later call may delete it, so use it at once and
// do not store it. The table has no lock, hence the refusal on other threads.
CentredLine *centredLine(const QString &text, const QFont &font, int dpi, Qt::LayoutDirection direction)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!s_lines) {
        // The clean-up and the font listener are registered together with the table. The listener
        // empties the table but keeps it, so that nothing has to be registered again.
        s_lines = new QHash<QString, CentredLine *>;
        // Gone before the fonts the lines hold; a font added or removed may change the glyphs.
        qAddPostRoutine(dropLines);
        if (auto *gui = qobject_cast<QGuiApplication *>(app))
            QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui, [] {
                if (s_lines) {
                    qDeleteAll(*s_lines);
                    s_lines->clear();
                }
            });
    }
    auto found = s_lines->constFind(text);
    if (found != s_lines->constEnd() && found.value()->dpi == dpi && found.value()->direction == direction
            && found.value()->font == font)
        return found.value();
    // Only a new text makes the table grow, so replacing the line of a known text never empties
    // it. With 4096 lines kept, the next new text deletes them all and is then the only one.
    if (found == s_lines->constEnd() && s_lines->size() >= kKeptLines) {
        qDeleteAll(*s_lines);
        s_lines->clear();
    }
    // Held by the unique_ptr until it enters the table, so the early returns below free it.
    auto line = std::make_unique<CentredLine>();
    line->font = font;
    line->dpi = dpi;
    line->direction = direction;
    line->layout.setText(text);
    line->layout.setFont(font);
    QTextOption option;
    option.setTextDirection(direction);
    // The rectangle is not known here, so the line starts at the left and each draw works out the
    // centring.
    option.setAlignment(Qt::AlignLeft);
    line->layout.setTextOption(option);
    // QTextLayout otherwise throws away most of its shaping at endLayout(), and each draw would
    // have to shape the text again.
    line->layout.setCacheEnabled(true);
    line->layout.beginLayout();
    QTextLine l = line->layout.createLine();
    if (!l.isValid()) {
        line->layout.endLayout();
        return nullptr;
    }
    // Far wider than 64 characters come to at usual font sizes, so the line does not wrap.
    l.setLineWidth(0x01000000);
    l.setPosition(QPointF(0, 0));
    line->height = l.ascent() + l.descent();
    line->naturalWidth = l.naturalTextWidth();
    // A second line would mean a text the painter lays out otherwise.
    const bool single = !line->layout.createLine().isValid();
    line->layout.endLayout();
    if (!single)
        return nullptr;
    line->advance = l.horizontalAdvance();
    // For a new text operator[] inserts a null pointer, which delete accepts; otherwise the line
    // that did not match is freed here.
    CentredLine *&kept = (*s_lines)[text];
    delete kept;
    kept = line.release();
    return kept;
}
} // namespace

// Switching off also frees the lines, so switching on again starts from newly laid-out ones.
void vln_setChartTextLayoutCache(bool on)
{
    s_layoutCache = on;
    if (!on)
        dropLines();
}

void vln_chartDrawCentredText(QPainter *painter, const QRectF &rect, const QString &text)
{
    const QFont font = painter->font();
    QPaintDevice *device = painter->device();
    CentredLine *line = s_layoutCache && device && takesCentredLine(text, font)
            ? centredLine(text, font, device->logicalDpiY(), painter->layoutDirection())
            : nullptr;
    if (!line) {
        painter->drawText(rect, Qt::AlignCenter, text);
        return;
    }
    // As the painter centres the lines: the box from the widest natural width, each line by its own advance.
    const double yoff = (rect.height() - line->height) / 2;
    const QRectF bounds(
            rect.x() + (rect.width() - line->naturalWidth) / 2, rect.y() + yoff, line->naturalWidth, line->height);
    const bool clip = !rect.contains(bounds);
    if (clip) {
        painter->save();
        // Intersecting keeps a clip the caller has set; replacing it would let the text show
        // outside that area.
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    line->layout.lineAt(0).draw(painter, QPointF(rect.x() + (rect.width() - line->advance) / 2, rect.y() + yoff));
    if (clip)
        painter->restore();
}

ChartRotatedTextPainterBase::ChartRotatedTextPainterBase(
        const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint)
    : ChartTextPainterBase(text, font, antialiasing), m_basePoint(basePoint)
{ }

ChartRotatedTextPainterBase::ChartRotatedTextPainterBase(const QString &text, const QFont &font, bool antialiasing,
        const QPoint &basePoint, const QSizeF &measured)
    : ChartTextPainterBase(text, font, antialiasing, measured), m_basePoint(basePoint)
{ }

// Reads the code as a cell of a 3 by 3 grid over the unrotated box, column code % 3 and row code /
// 3: 3 is the middle of the left edge, 4 the centre, 5 the middle of the right edge. With origin
// (10, 20), 43 by 16 pixels and code 5 the pivot is (52, 28).
QPoint ChartRotatedTextPainterBase::pivotPoint(int code) const
{
    const QPoint o = textOrigin();
    int x = o.x();
    int y = o.y();
    switch (code % 3) {
    case 1:
        x += m_pixelWidth / 2;
        break;
    case 2:
        x += m_pixelWidth - 1;
        break;
    default:
        break;
    }
    switch (code / 3) {
    case 1:
        y += m_pixelHeight / 2;
        break;
    case 2:
        y += m_pixelHeight - 1;
        break;
    default:
        break;
    }
    return QPoint(x, y);
}

// Turns the four corner pixels about the pivot and takes the box around them. With origin (0, 0),
// 43 by 16 pixels, code 4 and 90 degrees, the pivot is (21, 8) and the box runs from (14, -13) to
// (29, 29). A code outside 0 to 8 turns about (0, 0) instead.
QRectF ChartRotatedTextPainterBase::boundingRect() const
{
    const QPoint o = textOrigin();
    const int code = pivotCode();
    const QList<QPointF> corners = {QPointF(o), QPointF(o.x() + m_pixelWidth - 1, o.y()),
            QPointF(o.x(), o.y() + m_pixelHeight - 1), QPointF(o.x() + m_pixelWidth - 1, o.y() + m_pixelHeight - 1)};
    QTransform transform;
    QPointF pivot;
    if (code >= 0 && code <= 8) {
        pivot = pivotPoint(code);
        transform.translate(pivot.x(), pivot.y());
    }
    // QTransform applies the last added step first, so a corner is turned about the pivot and then
    // moved to its place. Adding the rotation before the translation would turn the pivot's
    // position too.
    transform.rotate(m_angle);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < corners.size(); ++i) {
        const QPointF p = transform.map(corners.at(i) - pivot);
        if (i == 0) {
            // The first corner sets the limits; starting from the zeros would stretch the box to
            // the coordinate origin.
            minX = maxX = p.x();
            minY = maxY = p.y();
        } else {
            minX = qMin(minX, p.x());
            maxX = qMax(maxX, p.x());
            minY = qMin(minY, p.y());
            maxY = qMax(maxY, p.y());
        }
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

void ChartRotatedTextPainterBase::drawText(QPainter *painter, const QColor &color)
{
    ChartPainter *chartPainter = ChartPainter::painter();
    const QPoint o = textOrigin();
    const int code = pivotCode();
    painter->save();
    QRectF target(o.x(), o.y(), m_pixelWidth, m_pixelHeight);
    const bool pivoted = code >= 0 && code <= 8;
    if (pivoted) {
        const QPoint p = pivotPoint(code);
        chartPainter->pushTranslation(painter, p.x(), p.y());
        // After the translation the pivot is the painter's origin, so the target is given relative
        // to it, and the rotation that follows turns about that point.
        target.moveTopLeft(QPointF(o.x() - p.x(), o.y() - p.y()));
    }
    chartPainter->pushRotation(painter, m_angle);
    drawWithAntialiasing(
            painter, m_antialiasing, [&] { chartPainter->drawText(painter, m_text, m_font, color, target); });
    // Undone in the reverse order of the pushes.
    chartPainter->popRotation(painter);
    if (pivoted)
        chartPainter->popTranslation(painter);
    painter->restore();
}

ChartRotatedTextPainterNearLine::ChartRotatedTextPainterNearLine(const QString &text, const QFont &font,
        bool antialiasing, const QPoint &basePoint, int placementCode, float angle)
    : ChartRotatedTextPainterBase(text, font, antialiasing, basePoint), m_placementCode(placementCode)
{
    m_angle = angle;
}

ChartRotatedTextPainterNearLine::ChartRotatedTextPainterNearLine(const QString &text, const QFont &font,
        bool antialiasing, const QPoint &basePoint, int placementCode, float angle, const QSizeF &measured)
    : ChartRotatedTextPainterBase(text, font, antialiasing, basePoint, measured), m_placementCode(placementCode)
{
    m_angle = angle;
}

QPoint ChartRotatedTextPainterNearLine::textOrigin() const
{
    return originFor(m_basePoint, m_placementCode, m_angle, m_pixelWidth, m_pixelHeight);
}

// Places the unrotated box so that, once turned about the pivot of pivotCode(), the text lies left
// of the base point for code 0, right for 1, above for 2 and below for 3. Angles are compared as
// given and expected within 0 to 360: -90 would not be taken for 270.
QPoint ChartRotatedTextPainterNearLine::originFor(
        const QPoint &basePoint, int placementCode, float angle, int pixelWidth, int pixelHeight)
{
    const int X = basePoint.x();
    const int Y = basePoint.y();
    const float A = angle;
    const double r = A * M_PI / 180.0;
    const int W = pixelWidth;
    const int H = pixelHeight;
    const int hw = W / 2;
    const int hh = H / 2;
    switch (placementCode) {
    case 0:
        // Upright text turns about its centre, so half its height is what keeps it off the point.
        // For (100, 50), 43 by 16 pixels and 90 degrees the origin is (71, 42), the centre (92,
        // 50), and the turned box ends at x = 100.
        if (A == 90 || A == 270)
            return QPoint(X - hw - hh, Y - hh);
        if (A < 90 || A > 270)
            return QPoint(X - int(W + std::fabs(hh * std::sin(r))), Y - hh);
        return QPoint(X - int(std::fabs(hh * std::cos(r - M_PI / 2))), Y - hh);
    case 1:
        if (A == 90 || A == 270)
            return QPoint(X - hw + hh, Y - hh);
        if (A < 90 || A > 270)
            return QPoint(X + int(std::fabs(hh * std::sin(r))), Y - hh);
        return QPoint(X - W + int(std::fabs(hh * std::cos(r - M_PI / 2))), Y - hh);
    case 2:
        if (A == 0 || A == 180)
            return QPoint(X - hw, Y - H);
        // Slanted text ends at the point. For (100, 50), 43 by 16 pixels and 45 degrees the origin
        // is (57, 37), so the right edge's middle sits at (99, 45), raised by about the half
        // height times the cosine.
        if (A < 180)
            return QPoint(X - W, Y - int(hh + std::fabs(hh * std::cos(r))));
        return QPoint(X, Y - int(hh + std::fabs(hh * std::cos(r - M_PI))));
    case 3:
        if (A == 0 || A == 180)
            return QPoint(X - hw, Y);
        if (A < 180)
            return QPoint(X, Y - int(hh * std::sin(r)));
        return QPoint(X - W, Y - int(hh * std::sin(r - M_PI)));
    default:
        return QPoint(0, 0);
    }
}

// Has to branch on the same angles as originFor: its origins are worked out for these pivots, and
// changing one alone shifts the turned text off the base point.
int ChartRotatedTextPainterNearLine::pivotCode() const
{
    const float A = m_angle;
    switch (m_placementCode) {
    case 0:
        if (A == 90 || A == 270)
            return 4;
        return (A < 90 || A > 270) ? 5 : 3;
    case 1:
        if (A == 90 || A == 270)
            return 4;
        return (A < 90 || A > 270) ? 3 : 5;
    case 2:
        if (A == 0 || A == 180)
            return 4;
        return A < 180 ? 5 : 3;
    case 3:
        if (A == 0 || A == 180)
            return 4;
        return A < 180 ? 3 : 5;
    default:
        return 4;
    }
}

ChartRotatedTextPainterOnCircleRadial::ChartRotatedTextPainterOnCircleRadial(
        const QString &text, const QFont &font, bool antialiasing, const QPoint &basePoint, float angle)
    : ChartRotatedTextPainterBase(text, font, antialiasing, basePoint)
{
    const double a = vln_chartNormalizeDegrees(angle);
    // Turns the text along the radius without standing it on its head: 90 gives 0, 180 gives 90,
    // 200 gives 290 and 270 gives 360.
    m_angle = float(a <= 180 ? a - 90 : a + 90);
}

QPoint ChartRotatedTextPainterOnCircleRadial::textOrigin() const
{
    // Uses the same integer halves as pivot code 4, so the pivot falls exactly on the base point,
    // for odd sizes too.
    return QPoint(m_basePoint.x() - m_pixelWidth / 2, m_basePoint.y() - m_pixelHeight / 2);
}

VORLIN_END_NAMESPACE
