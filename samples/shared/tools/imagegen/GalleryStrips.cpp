// Horizontal picture strips that galleries cut into equal tiles: effects and themes (64x48 tiles)
// and the shapes (20x20 tiles on magenta, which the gallery keys out, so drawn without smoothing).

#include "MoreMotifs.h"

#include <QtGui/QFont>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QPolygonF>

#include <cmath>

namespace {

// Paints a whole strip in one call: the entry point at the end matches the name, derives the tile
// count from the strip's width and passes a running index to a tile painter. That index alone
// selects the picture, so the order of the index ranges is the order of the gallery's tiles. No
// state outlives a call except constant colour tables. Painter changes made for a tile are undone
// by a save and restore around it. Shape tiles draw in local 20x20 coordinates, while effect and
// theme tiles receive their rectangle in strip coordinates.
const double pi = 3.14159265358979323846;

// Places the corners evenly on a circle, starting at the angle turn. As y grows downwards, the
// default of -pi/2 puts the first corner at the top. Four corners of radius 8 round (10,10) give a
// diamond with turn 0 and an upright square with turn pi/4.
QPolygonF regular(const QPointF &centre, double radius, int corners, double turn = -pi / 2)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * pi * i / corners;
        poly << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return poly;
}

QPolygonF star(const QPointF &centre, double outer, double inner, int points)
{
    QPolygonF poly;
    // Corners alternate between the outer and the inner radius, half a point's angle apart: five
    // points make ten corners 36 degrees apart, the first an outer one at the top.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -pi / 2 + pi * i / points;
        const double r = i % 2 ? inner : outer;
        poly << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

// A block arrow pointing right inside a 20x20 tile, turned by quarter turns and varied in shape.
QPolygonF blockArrow(int variant)
{
    const double shaft = 3 + variant % 3;
    const double head = 7 + variant % 4;
    QPolygonF poly;
    poly << QPointF(2, 10 - shaft) << QPointF(18 - head, 10 - shaft) << QPointF(18 - head, 2) << QPointF(18, 10)
         << QPointF(18 - head, 18) << QPointF(18 - head, 10 + shaft) << QPointF(2, 10 + shaft);
    QTransform t;
    // QTransform applies the last call first: the centre (10,10) moves to the origin, the shape
    // turns, then it moves back. Without the two shifts the arrow would swing round the tile's
    // corner and out of view. Variant 1 turns by 90 degrees and points down.
    t.translate(10, 10);
    t.rotate(90.0 * (variant % 4) + (variant >= 16 ? 45.0 : 0.0));
    t.translate(-10, -10);
    return t.map(poly);
}

// The ranges are tested in ascending order and each block before the last returns, so a block may
// subtract its start and count from zero. Changing the size of one range shifts the tiles after
// it. An index from 119 on has no upper limit and ends in the last block.
void drawShapeTile(QPainter &p, int index, const QColor &ink)
{
    const QColor fill(0x9d, 0xc3, 0xe6);
    p.setPen(QPen(ink, 1));
    p.setBrush(fill);
    const QPointF c(10, 10);
    if (index < 12) { // lines: straight, with arrow heads, bent and curved
        p.setBrush(Qt::NoBrush);
        const int k = index % 6;
        const bool diagonal = index >= 6;
        const QPointF a = diagonal ? QPointF(3, 17) : QPointF(2, 10);
        const QPointF b = diagonal ? QPointF(17, 3) : QPointF(18, 10);
        if (k < 3) {
            p.drawLine(a, b);
            if (k >= 1)
                p.drawEllipse(b, 1.5, 1.5);
            if (k == 2)
                p.drawEllipse(a, 1.5, 1.5);
        } else if (k == 3) {
            p.drawPolyline(QPolygonF({a, QPointF(10, a.y()), QPointF(10, b.y()), b}));
        } else {
            QPainterPath path(a);
            path.cubicTo(QPointF(6, 0), QPointF(14, 20), b);
            p.drawPath(path);
            if (k == 5)
                p.drawEllipse(b, 1.5, 1.5);
        }
        return;
    }
    if (index < 44) { // basic shapes
        const int k = index - 12;
        // By k: polygons of 3 to 9 corners, ellipses 16, 12 and 8 wide, boxes with corner radius 1
        // to 4, two sets of 3 to 5 corners, pies from 90 to 315 degrees (Qt counts angles in
        // sixteenths of a degree), then slanted boxes that get narrower.
        if (k < 7)
            p.drawPolygon(regular(c, 8, k + 3));
        else if (k < 10)
            p.drawEllipse(QRectF(2 + (k - 7) * 2, 2, 16 - (k - 7) * 4, 16));
        else if (k < 14)
            p.drawRoundedRect(QRectF(2, 4, 16, 12), k - 9, k - 9);
        else if (k < 20)
            p.drawPolygon(regular(c, 8, 3 + (k - 14) % 3, (k < 17 ? 0.0 : pi / 4)));
        else if (k < 26)
            p.drawPie(QRectF(2, 2, 16, 16), 0, 16 * (90 + 45 * (k - 20)));
        else
            p.drawPolygon(
                    QPolygonF({QPointF(2 + (k - 26), 17), QPointF(8, 3), QPointF(18 - (k - 26), 3), QPointF(12, 17)}));
        return;
    }
    if (index < 71) { // block arrows
        p.drawPolygon(blockArrow(index - 44));
        return;
    }
    if (index < 99) { // flowchart symbols
        const int k = index - 71;
        switch (k % 7) {
        case 0:
            p.drawRect(QRectF(2, 5, 16, 10));
            break;
        case 1:
            p.drawPolygon(QPolygonF({QPointF(10, 2), QPointF(18, 10), QPointF(10, 18), QPointF(2, 10)}));
            break;
        case 2:
            p.drawPolygon(QPolygonF({QPointF(5, 5), QPointF(18, 5), QPointF(15, 15), QPointF(2, 15)}));
            break;
        case 3:
            p.drawRoundedRect(QRectF(2, 6, 16, 8), 4, 4);
            break;
        case 4:
            p.drawEllipse(QRectF(5, 5, 10, 10));
            break;
        case 5: {
            QPainterPath doc(QPointF(2, 4));
            doc.lineTo(18, 4);
            doc.lineTo(18, 14);
            doc.cubicTo(QPointF(13, 11), QPointF(7, 18), QPointF(2, 15));
            doc.closeSubpath();
            p.drawPath(doc);
            break;
        }
        default:
            p.drawPolygon(regular(c, 8, 6, 0));
            break;
        }
        if (k >= 7) // the later rows carry a mark, so no two tiles are alike
            p.drawLine(QPointF(10 - k / 7, 10), QPointF(10 + k / 7, 10));
        return;
    }
    if (index < 119) { // callouts: a box or a bubble with a tail
        const int k = index - 99;
        const QRectF box(2, 2, 16, 10);
        if (k % 2)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, k % 4, k % 4);
        const double tip = 3 + (k % 5) * 3;
        // The tail begins at y = 11, one pixel above the box's lower edge at 12, so the two
        // overlap and leave no gap.
        p.drawPolygon(QPolygonF({QPointF(7, 11), QPointF(11, 11), QPointF(tip, 18)}));
        return;
    }
    // stars and banners
    const int k = index - 119;
    if (k < 10) {
        p.drawPolygon(star(c, 9, 9 * (0.35 + 0.04 * k), 4 + k));
    } else {
        const double wave = (k - 10) * 0.8;
        QPainterPath banner(QPointF(2, 6));
        // The lower edge bends by the same wave as the upper, which keeps the band 8 pixels high;
        // at k = 10 the wave is 0 and the band is straight.
        banner.cubicTo(QPointF(7, 6 - wave), QPointF(13, 6 + wave), QPointF(18, 6));
        banner.lineTo(18, 14);
        banner.cubicTo(QPointF(13, 14 + wave), QPointF(7, 14 - wave), QPointF(2, 14));
        banner.closeSubpath();
        p.drawPath(banner);
    }
}

void drawEffectTile(QPainter &p, const QRectF &tile, int i)
{
    // One rounded shape in twenty looks: plain, shadowed, glowing, bevelled, reflected, soft-edged.
    p.fillRect(tile, Qt::white);
    p.setPen(QColor(0xd0, 0xd0, 0xd0));
    p.drawRect(tile.adjusted(0.5, 0.5, -0.5, -0.5));
    static const QRgb colours[4] = {0x4f81bd, 0xc0504d, 0x9bbb59, 0xf79646};
    const QColor base(colours[i % 4]);
    // In a 64x48 tile this is 36x26 with its bottom at y = 34; the 14 pixels below hold the
    // reflection, which runs from 35 to 45.
    const QRectF shape = tile.adjusted(14, 8, -14, -14);
    // Four colours per effect: tile 9 is effect 2 in colour 1. Effect 0 gets no extra.
    const int effect = i / 4;
    if (effect == 1) { // shadow
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(shape.translated(3, 3), 5, 5);
    } else if (effect == 2) { // glow
        // From large to small, so the faint layers pile up towards the shape and the glow fades
        // outwards.
        for (int g = 4; g > 0; --g) {
            QColor glow = base.lighter(150);
            glow.setAlpha(40);
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawRoundedRect(shape.adjusted(-g, -g, g, g), 5 + g, 5 + g);
        }
    } else if (effect == 4) { // reflection
        QLinearGradient fade(shape.bottomLeft(), shape.bottomLeft() + QPointF(0, 10));
        QColor top = base;
        top.setAlpha(90);
        fade.setColorAt(0, top);
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawRoundedRect(QRectF(shape.left(), shape.bottom() + 1, shape.width(), 10), 5, 5);
    }
    QLinearGradient body(shape.topLeft(), shape.bottomLeft());
    body.setColorAt(0, effect == 3 ? base.lighter(160) : base.lighter(115));
    body.setColorAt(1, effect == 3 ? base.darker(140) : base);
    p.setPen(QPen(base.darker(150), 1));
    p.setBrush(body);
    p.drawRoundedRect(shape, 5, 5);
}

void drawThemeTile(QPainter &p, const QRectF &tile, int i)
{
    // A theme: its page colour, a heading "Aa" in the text colour and a row of six accents.
    static const struct
    {
        QRgb page, text, accents[6];
    } themes[5] = {
            {0xffffff, 0x1f497d, {0x4f81bd, 0xc0504d, 0x9bbb59, 0x8064a2, 0x4bacc6, 0xf79646}},
            {0xf5f1e6, 0x4e3b30, {0xa5644e, 0xb58b80, 0xc3986d, 0xa19574, 0xc17529, 0x826277}},
            {0x1f2a36, 0xe8eef5, {0x3e8ed0, 0x58b6c0, 0x75bda7, 0x7a8c8e, 0x84acb6, 0x2683c6}},
            {0xeef3e2, 0x2f3a1f, {0x93a299, 0xcf543f, 0xb5ae53, 0x848058, 0xe8b54d, 0x786c71}},
            {0xfcfbf8, 0x303030, {0xe84c22, 0xffbd47, 0xb64926, 0xff8427, 0xcc9900, 0xb22600}},
    };
    // Tile 7 takes theme 2 with shift 1, so its accents start with the second and its heading is
    // bold; shift 2 is italic and shift 3 both.
    const auto &t = themes[i % 5];
    const int shift = i / 5; // the later tiles rotate the accents, so each tile is its own theme
    p.fillRect(tile, QColor(t.page));
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    p.drawRect(tile.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    f.setBold(shift % 2 == 1);
    f.setItalic(shift >= 2);
    p.setFont(f);
    p.setPen(QColor(t.text));
    p.drawText(QRectF(tile.left() + 4, tile.top() + 2, tile.width() - 8, 30), Qt::AlignCenter, QStringLiteral("Aa"));
    const double w = (tile.width() - 8) / 6.0;
    for (int a = 0; a < 6; ++a)
        p.fillRect(QRectF(tile.left() + 4 + a * w, tile.top() + 34, w - 1, 10), QColor(t.accents[(a + shift) % 6]));
}

} // namespace

// Returns false before touching the painter when the name is no strip, so the caller can go on
// with it.
bool drawGalleryStrip(QPainter &p, const QString &name, const QSizeF &s, const QColor &c)
{
    if (name == QLatin1String("shapestrip")) {
        // Keyed on exact magenta: no smoothing, or the edges would blend into it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(QPointF(0, 0), s), QColor(255, 0, 255));
        const int tiles = int(s.width()) / 20;
        for (int i = 0; i < tiles; ++i) {
            p.save();
            p.translate(i * 20, 0);
            // Set after the translation, so the clip is in tile coordinates; it stops pens and
            // curves from spilling into the neighbour.
            p.setClipRect(QRect(0, 0, 20, 20));
            drawShapeTile(p, i, c);
            p.restore();
        }
        return true;
    }
    if (name == QLatin1String("effectstrip") || name == QLatin1String("themestrip")) {
        const int tiles = int(s.width()) / 64;
        for (int i = 0; i < tiles; ++i) {
            const QRectF tile(i * 64, 0, 64, 48);
            p.save();
            p.setClipRect(tile);
            if (name == QLatin1String("effectstrip"))
                drawEffectTile(p, tile, i);
            else
                drawThemeTile(p, tile, i);
            p.restore();
        }
        return true;
    }
    return false;
}
