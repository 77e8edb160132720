// Drawing and text-editing pictures: the sketch tools and their cursors, and the paragraph and
// character commands that the icon font has no symbol for.

#include "MoreMotifs.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

// Extends the generator's symbol table and paints motifs by name. drawMoreMotifs offers a name
// first to the gallery strips and then to drawMotif, which paints into a separate transparent
// picture; for most motifs a white halo is made from that picture's alpha, and both are laid onto
// the caller's painter. An unknown name yields false all the way back, with the caller's painter
// untouched. Measures are mostly fractions of the picture's size, so a motif can be asked for in
// several sizes; stylestrip is an exception with fixed tiles.
VORLIN_USE_NAMESPACE

QHash<QString, SegoeMDL2Font::IconSymbol> withMoreSymbols(QHash<QString, SegoeMDL2Font::IconSymbol> table)
{
    const QHash<QString, SegoeMDL2Font::IconSymbol> more = {
            {QStringLiteral("Accept"), SegoeMDL2Font::Accept},
            {QStringLiteral("AlignCenter"), SegoeMDL2Font::AlignCenter},
            {QStringLiteral("AlignLeft"), SegoeMDL2Font::AlignLeft},
            {QStringLiteral("AlignRight"), SegoeMDL2Font::AlignRight},
            {QStringLiteral("AllApps"), SegoeMDL2Font::AllApps},
            {QStringLiteral("BackToWindow"), SegoeMDL2Font::BackToWindow},
            {QStringLiteral("Bold"), SegoeMDL2Font::Bold},
            {QStringLiteral("BulletedList"), SegoeMDL2Font::BulletedList},
            {QStringLiteral("Color"), SegoeMDL2Font::Color},
            {QStringLiteral("Font"), SegoeMDL2Font::Font},
            {QStringLiteral("FontColor"), SegoeMDL2Font::FontColor},
            {QStringLiteral("Forward"), SegoeMDL2Font::Forward},
            {QStringLiteral("FullScreen"), SegoeMDL2Font::FullScreen},
            {QStringLiteral("Italic"), SegoeMDL2Font::Italic},
            {QStringLiteral("NewWindow"), SegoeMDL2Font::NewWindow},
            {QStringLiteral("Sort"), SegoeMDL2Font::Sort},
            {QStringLiteral("Stop"), SegoeMDL2Font::Stop},
            {QStringLiteral("Underline"), SegoeMDL2Font::Underline},
    };
    // insert replaces an existing entry, so on a name in both tables, such as Font or Forward,
    // this one wins. The table is a by-value parameter, so the caller's hash keeps its content.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        table.insert(it.key(), it.value());
    return table;
}

namespace {

QPen pen(const QColor &c, const QSizeF &s, qreal width = 1.0)
{
    // Width counts in sixteenths of the picture's width: 1.6 gives 3.2 pixels at 32, and 1.0 at a
    // width of 8 gives 0.5, raised to 1 to stay visible.
    QPen p(c, qMax(1.0, width * s.width() / 16.0));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Text lines of a paragraph picture: rows at the given x ranges (fractions of the width).
void textRows(QPainter &p, const QSizeF &s, const QColor &c, const QList<QPair<qreal, qreal>> &rows)
{
    p.setPen(pen(c, s, 1.4));
    // One more gap than rows leaves equal space above the first and below the last: 4 rows in 20
    // pixels lie at 4, 8, 12 and 16.
    const qreal gap = s.height() / (rows.size() + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const qreal y = gap * (i + 1);
        p.drawLine(QPointF(s.width() * rows[i].first, y), QPointF(s.width() * rows[i].second, y));
    }
}

void text(QPainter &p, const QRectF &r, const QString &t, const QColor &c, qreal pixelSize, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Truncated to whole pixels and kept at 5 or more, because QFont rejects a size of zero or
    // less: 0.42 of 16 is 6.72 and becomes 6.
    f.setPixelSize(qMax(5, int(pixelSize)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A mouse cursor picture: an outlined shape on a transparent square, hot spot at the centre
// for the crosshairs and top-left for the arrow.
void crosshair(QPainter &p, const QSizeF &s, const QColor &c, int marker)
{
    const QPointF centre(s.width() / 2, s.height() / 2);
    const qreal arm = s.width() * 0.42;
    // The white pass, 3 wide, must come first; the 1 wide coloured pass over it leaves a white rim
    // of one pixel on both sides. The lines stop 3 pixels short of the centre, so the spot pointed
    // at stays uncovered.
    for (const QColor &colour : {QColor(Qt::white), c}) {
        const qreal w = colour == QColor(Qt::white) ? 3.0 : 1.0;
        p.setPen(QPen(colour, w));
        p.drawLine(centre - QPointF(arm, 0), centre - QPointF(3, 0));
        p.drawLine(centre + QPointF(3, 0), centre + QPointF(arm, 0));
        p.drawLine(centre - QPointF(0, arm), centre - QPointF(0, 3));
        p.drawLine(centre + QPointF(0, 3), centre + QPointF(0, arm));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.2));
    // The marker sits in the lower right corner, clear of the arms: 1 and 2 are written as digits,
    // 3 is a ring, and other values leave it empty.
    const QRectF box(s.width() * 0.62, s.height() * 0.62, s.width() * 0.34, s.height() * 0.34);
    if (marker == 1 || marker == 2)
        text(p, box, QString::number(marker), c, s.height() * 0.34);
    else if (marker == 3)
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
}

void arrow(QPainter &p, const QSizeF &s, const QColor &c, qreal scale)
{
    QPainterPath path;
    // One unit is a sixteenth of the width times the scale; the height is not consulted. At 32 and
    // scale 0.6 it is 1.2, so the lowest point lies at 1 + 15 * 1.2 = 19.
    const qreal u = s.width() * scale / 16.0;
    path.moveTo(1, 1);
    path.lineTo(1, 1 + 13 * u);
    path.lineTo(1 + 4 * u, 1 + 10 * u);
    path.lineTo(1 + 6.5 * u, 1 + 15 * u);
    path.lineTo(1 + 8.5 * u, 1 + 14 * u);
    path.lineTo(1 + 6 * u, 1 + 9.5 * u);
    path.lineTo(1 + 10 * u, 1 + 9.5 * u);
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(c);
    p.drawPath(path);
}

bool drawMotif(QPainter &p, const QString &name, const QSizeF &s, const QColor &c)
{
    const qreal w = s.width(), h = s.height();
    // Starts without a fill so that the outline motifs stay hollow; branches that need one set it
    // themselves.
    p.setBrush(Qt::NoBrush);
    if (name == QLatin1String("line")) {
        p.setPen(pen(c, s, 1.6));
        p.drawLine(QPointF(w * 0.15, h * 0.85), QPointF(w * 0.85, h * 0.15));
        p.setBrush(c);
        p.drawEllipse(QPointF(w * 0.15, h * 0.85), w * 0.08, h * 0.08);
        p.drawEllipse(QPointF(w * 0.85, h * 0.15), w * 0.08, h * 0.08);
    } else if (name == QLatin1String("rectangle")) {
        p.setPen(pen(c, s, 1.6));
        p.drawRect(QRectF(w * 0.12, h * 0.25, w * 0.76, h * 0.5));
    } else if (name == QLatin1String("circle")) {
        p.setPen(pen(c, s, 1.6));
        p.drawEllipse(QRectF(w * 0.14, h * 0.14, w * 0.72, h * 0.72));
    } else if (name == QLatin1String("ellipse")) {
        p.setPen(pen(c, s, 1.6));
        p.drawEllipse(QRectF(w * 0.06, h * 0.25, w * 0.88, h * 0.5));
    } else if (name == QLatin1String("sketch")) {
        p.fillRect(QRectF(w * 0.1, h * 0.06, w * 0.8, h * 0.88), Qt::white);
        p.setPen(pen(c.darker(130), s, 0.8));
        p.drawRect(QRectF(w * 0.1, h * 0.06, w * 0.8, h * 0.88));
        p.setPen(pen(c, s, 1.3));
        p.drawEllipse(QRectF(w * 0.22, h * 0.2, w * 0.36, h * 0.36));
        p.drawLine(QPointF(w * 0.25, h * 0.8), QPointF(w * 0.78, h * 0.45));
    } else if (name == QLatin1String("arrow")) {
        arrow(p, s, c, 1.0);
    } else if (name == QLatin1String("cursorarrow")) {
        arrow(p, s, Qt::white, 0.6);
    } else if (name == QLatin1String("cursor1")) {
        crosshair(p, s, c, 1);
    } else if (name == QLatin1String("cursor2")) {
        crosshair(p, s, c, 2);
    } else if (name == QLatin1String("cursorcenter")) {
        crosshair(p, s, c, 3);
    } else if (name == QLatin1String("justify")) {
        textRows(p, s, c, {{0.12, 0.88}, {0.12, 0.88}, {0.12, 0.88}, {0.12, 0.88}});
    } else if (name == QLatin1String("indent") || name == QLatin1String("outdent")) {
        textRows(p, s, c, {{0.12, 0.88}, {0.5, 0.88}, {0.5, 0.88}, {0.12, 0.88}});
        QPainterPath tip;
        // The two middle rows start at half the width to make room for the triangle. For indent it
        // points right, from 0.14 to 0.38; outdent swaps the two.
        const bool in = name == QLatin1String("indent");
        tip.moveTo(w * (in ? 0.14 : 0.38), h * 0.32);
        tip.lineTo(w * (in ? 0.38 : 0.14), h * 0.5);
        tip.lineTo(w * (in ? 0.14 : 0.38), h * 0.68);
        tip.closeSubpath();
        // textRows leaves its wide pen set, which would fatten the triangle.
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(tip);
    } else if (name == QLatin1String("numbering") || name == QLatin1String("multilevel")) {
        const bool levels = name == QLatin1String("multilevel");
        textRows(p, s, c, {{0.42, 0.9}, {levels ? 0.58 : 0.42, 0.9}, {0.42, 0.9}});
        for (int i = 0; i < 3; ++i) {
            // Repeats the row positions of textRows for three rows, h/4, h/2 and 3h/4, to centre
            // the digits on their lines; a different number of rows needs both places changed.
            const qreal y = h / 4 * (i + 1);
            const qreal x = levels && i == 1 ? w * 0.18 : 0;
            text(p, QRectF(x, y - h * 0.2, w * 0.38, h * 0.4), QString::number(i + 1), c, h * 0.3);
        }
    } else if (name == QLatin1String("linespacing")) {
        textRows(p, s, c, {{0.45, 0.9}, {0.45, 0.9}, {0.45, 0.9}});
        p.setPen(pen(c, s, 1.1));
        p.drawLine(QPointF(w * 0.2, h * 0.12), QPointF(w * 0.2, h * 0.88));
        p.drawLine(QPointF(w * 0.1, h * 0.24), QPointF(w * 0.2, h * 0.12));
        p.drawLine(QPointF(w * 0.3, h * 0.24), QPointF(w * 0.2, h * 0.12));
        p.drawLine(QPointF(w * 0.1, h * 0.76), QPointF(w * 0.2, h * 0.88));
        p.drawLine(QPointF(w * 0.3, h * 0.76), QPointF(w * 0.2, h * 0.88));
    } else if (name == QLatin1String("noborder")) {
        QPen dotted = pen(c, s, 1.0);
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.76));
        p.drawLine(QPointF(w * 0.5, h * 0.12), QPointF(w * 0.5, h * 0.88));
        p.drawLine(QPointF(w * 0.12, h * 0.5), QPointF(w * 0.88, h * 0.5));
    } else if (name == QLatin1String("pilcrow")) {
        text(p, QRectF(0, 0, w, h), QStringLiteral("\u00b6"), c, h * 0.9);
    } else if (name == QLatin1String("strike")) {
        text(p, QRectF(0, 0, w, h), QStringLiteral("ab"), c, h * 0.62);
        // text leaves a one-pixel pen behind, so the line needs its own.
        p.setPen(pen(c, s, 1.2));
        p.drawLine(QPointF(w * 0.06, h * 0.55), QPointF(w * 0.94, h * 0.55));
    } else if (name == QLatin1String("subscript") || name == QLatin1String("superscript")) {
        const bool sub = name == QLatin1String("subscript");
        text(p, QRectF(0, 0, w * 0.68, h), QStringLiteral("x"), c, h * 0.75);
        // The small box overlaps the large one by 0.12 of the width, which draws the 2 close to
        // the x; it lies in the lower half for a subscript and at the top otherwise.
        text(p, QRectF(w * 0.56, sub ? h * 0.52 : 0, w * 0.44, h * 0.48), QStringLiteral("2"), c.darker(140),
             h * 0.42);
    } else if (name == QLatin1String("changecase")) {
        text(p, QRectF(0, 0, w, h), QStringLiteral("Aa"), c, h * 0.62);
    } else if (name == QLatin1String("stylestrip")) {
        // Sixteen 64x48 tiles side by side, each a text sample in its own paragraph style.
        static const struct { const char *text; int size; bool bold; bool italic; QRgb colour; } tiles[16] = {
                {"AaBbCc", 11, false, false, 0x303030}, {"AaBbCc", 11, false, false, 0x303030},
                {"AaBb", 15, true, false, 0x2b579a}, {"AaBb", 13, true, false, 0x2b579a},
                {"AaB", 20, false, false, 0x303030}, {"AaBb", 12, false, true, 0x505050},
                {"AaBbC", 11, false, true, 0x505050}, {"AaBbC", 11, true, true, 0x2b579a},
                {"AaBbC", 11, true, false, 0x303030}, {"AaBbC", 11, false, true, 0x8a6d3b},
                {"AaBbC", 11, true, false, 0x8a6d3b}, {"AABBC", 10, false, false, 0x505050},
                {"AABBC", 10, true, false, 0x2b579a}, {"AaBbC", 11, true, false, 0xc0392b},
                {"AaBbC", 11, false, false, 0x3f9b4f}, {"AaBbC", 11, false, false, 0x8e44ad}};
        for (int i = 0; i < 16; ++i) {
            // Fixed sizes: sixteen tiles need 1024 pixels of width, and a smaller picture cuts off
            // the later ones.
            const QRectF tile(i * 64, 0, 64, 48);
            p.fillRect(tile, Qt::white);
            p.setPen(QColor(0xd0, 0xd0, 0xd0));
            p.drawRect(tile.adjusted(0.5, 0.5, -0.5, -0.5));
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(tiles[i].size);
            f.setBold(tiles[i].bold);
            f.setItalic(tiles[i].italic);
            p.setFont(f);
            p.setPen(QColor(tiles[i].colour));
            p.drawText(tile.adjusted(2, 2, -2, -14), Qt::AlignCenter, QLatin1String(tiles[i].text));
            // The label looks the same in all tiles, so the sample's size, weight and slant are
            // undone first. Sample text keeps to y 2 to 34, the label to 34 to 46.
            f.setPixelSize(8);
            f.setBold(false);
            f.setItalic(false);
            p.setFont(f);
            p.setPen(QColor(0x50, 0x50, 0x50));
            p.drawText(tile.adjusted(2, 34, -2, -2), Qt::AlignCenter, QStringLiteral("Style %1").arg(i + 1));
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

bool drawMoreMotifs(QPainter &p, const QString &name, const QSizeF &s, const QColor &c)
{
    // Strips go straight to the caller's painter; they fill their own background, so a halo would
    // have nothing to do.
    if (drawGalleryStrip(p, name, s, c))
        return true;
    const QSize size = s.toSize();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter pp(&picture);
        // A new painter starts with default hints, so the caller's smoothing is passed on. The
        // inner scope ends this painter before its picture is copied and drawn.
        pp.setRenderHints(p.renderHints());
        if (!drawMotif(pp, name, s, c))
            return false;
    }
    // The cursors carry their own outline; the rest get the light halo of the glyph pictures,
    // so that dark strokes still read on dark ribbons.
    if (!name.startsWith(QLatin1String("cursor")) && name != QLatin1String("arrow") && name != QLatin1String("stylestrip")) {
        QImage halo = picture;
        QPainter hp(&halo);
        // SourceIn replaces the colour but keeps the alpha already there: a half-covered edge
        // pixel turns half-covered white, and empty pixels stay empty.
        hp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        hp.fillRect(halo.rect(), Qt::white);
        hp.end();
        p.save();
        p.setOpacity(0.85);
        // Four copies, each moved by one pixel, widen the silhouette to a rim; the picture drawn
        // afterwards covers the middle.
        for (const QPoint &o : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            p.drawImage(o, halo);
        p.restore();
    }
    p.drawImage(0, 0, picture);
    return true;
}
