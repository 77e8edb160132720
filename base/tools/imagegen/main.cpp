// Draws the bitmap resources of the base library (standard glyphs, the logo,
// the acrylic noise and the glass tab texture) and writes them as PNG files.
//
//     vorlin_imagegen <base/res folder>
//
// Everything is drawn in code so that the pictures can be regenerated at will;
// the output is deterministic (the noise uses a fixed seed).

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QtMath>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cstdio>
#include <functional>

namespace {

// Glyphs are opaque black on transparent and drawn without antialiasing, so
// that recolouring (which replaces opaque black only) reaches every pixel.
using GlyphFunc = std::function<void(QPainter &, int)>;

void rect(QPainter &p, int x, int y, int w, int h)
{
    p.fillRect(x, y, w, h, Qt::black);
}

// Stroke of the window glyphs: 1 pixel up to 13, 2 at 18.
int stroke(int s)
{
    return s >= 18 ? 2 : 1;
}

// Margin of the thin window glyphs (close, restore, minimize) inside their square.
int margin(int s)
{
    return s >= 13 ? 2 : 1;
}

void outline(QPainter &p, int x, int y, int w, int h, int t)
{
    rect(p, x, y, w, t);
    rect(p, x, y + h - t, w, t);
    rect(p, x, y, t, h);
    rect(p, x + w - t, y, t, h);
}

void drawClose(QPainter &p, int s)
{
    const int t = stroke(s);
    const int m = margin(s);
    for (int i = m; i < s - m; ++i) {
        rect(p, i, i, t, t);
        rect(p, s - 1 - i - (t - 1), i, t, t);
    }
}

void drawNormal(QPainter &p, int s)
{
    // Restore glyph: a back window outline and a front window with a heavy title.
    const int t = stroke(s);
    const int off = s / 4;
    const int w = s - off - 1;
    // back window: top and right edges only
    rect(p, off, 0, w, t * 2);
    rect(p, off + w - t, 0, t, w);
    // front window
    const int y0 = off;
    rect(p, 0, y0, w, t * 2);
    rect(p, 0, y0, t, w);
    rect(p, w - t, y0, t, w);
    rect(p, 0, y0 + w - t, w, t);
}

void drawRestore(QPainter &p, int s)
{
    // Two overlapping window outlines in the span of the close cross: the back one shows its top and
    // right edges only.
    const int t = stroke(s);
    const int m = margin(s);
    const int span = s - 2 * m;
    const int off = qMax(2, span / 4);
    const int w = span - off;
    rect(p, m + off, m, w, t);
    rect(p, m + span - t, m, t, w);
    rect(p, m + off, m, t, off);
    rect(p, m + w, m + span - off - t, off, t);
    outline(p, m, m + off, w, w, t);
}

void drawMinimize(QPainter &p, int s)
{
    // A bar in the span of the close cross, just below the middle.
    const int t = stroke(s);
    const int m = margin(s);
    rect(p, m, s / 2, s - 2 * m, t);
}

// Push pin pointing left (not pinned): head at the right, needle at the left.
void drawPin(QPainter &p, int s)
{
    const int t = stroke(s);
    const int c = s / 2;
    const int headL = s / 2;
    const int headR = s - 2;
    const int headH = s / 2 + (s % 2 ? 0 : 0);
    const int top = c - headH / 2;
    // head outline
    rect(p, headL, top, headR - headL + 1, t);
    rect(p, headL, top + headH - t, headR - headL + 1, t);
    rect(p, headR - t + 1, top, t, headH);
    // collar
    rect(p, headL - t, top - t > 0 ? top - t : 0, t, headH + 2 * t < s ? headH + 2 * t : s);
    // heavy line inside the head
    rect(p, headL, c + headH / 2 - 2 * t, headR - headL, t);
    // needle
    rect(p, 0, c, headL - t, t);
}

void drawPinned(QPainter &p, int s)
{
    // The same pin standing upright: needle down.
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        drawPin(q, s);
    }
    // rotate by -90 degrees: left pointing needle turns to point down
    QTransform tr;
    tr.rotate(-90);
    img = img.transformed(tr, Qt::FastTransformation);
    p.drawImage(0, 0, img);
}

void drawGroupOption(QPainter &p, int s)
{
    // Dialog launcher: a corner bracket at the top left and an arrow to the bottom right.
    const int t = stroke(s);
    const int n = s * 2 / 3;
    rect(p, 0, 0, n, t);
    rect(p, 0, 0, t, n);
    // diagonal
    for (int i = t + 1; i < s - 1; ++i)
        rect(p, i, i, t, t);
    // arrow head
    const int a = s / 2;
    rect(p, s - a, s - t, a, t);
    rect(p, s - t, s - a, t, a);
}

void drawQuickAccess(QPainter &p, int s)
{
    // Customize button: a bar over a downward triangle.
    const int t = stroke(s);
    const int w = (s / 2) * 2 - 1; // odd width keeps the triangle symmetric
    const int x0 = (s - w) / 2;
    const int barY = s / 4;
    rect(p, x0, barY, w, t);
    const int triTop = barY + t + (s >= 13 ? 2 : 1);
    for (int row = 0; row <= w / 2; ++row)
        rect(p, x0 + row, triTop + row, w - 2 * row, 1);
}

// Solid triangle pointing down, its base w wide (odd), centred in the square.
void triangleDown(QPainter &p, int s, int w)
{
    const int h = (w + 1) / 2;
    const int x0 = (s - w) / 2;
    const int y0 = (s - h) / 2;
    for (int row = 0; row < h; ++row)
        rect(p, x0 + row, y0 + row, w - 2 * row, 1);
}

QImage rotated(const std::function<void(QPainter &)> &draw, int s, int angle)
{
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        draw(q);
    }
    if (angle == 0)
        return img;
    QTransform tr;
    tr.rotate(angle);
    return img.transformed(tr, Qt::FastTransformation);
}

int arrowWidth(int s)
{
    int w = s * 5 / 9;
    if (w % 2 == 0)
        ++w;
    return w;
}

int shadedWidth(int s)
{
    int w = s * 7 / 9;
    if (w % 2 == 0)
        --w;
    return w;
}

void drawArrowDown(QPainter &p, int s)
{
    triangleDown(p, s, arrowWidth(s));
}

void drawArrowUp(QPainter &p, int s)
{
    p.drawImage(0, 0, rotated([s](QPainter &q) { triangleDown(q, s, arrowWidth(s)); }, s, 180));
}

void drawShaded(QPainter &p, int s, int angle)
{
    p.drawImage(0, 0, rotated([s](QPainter &q) { triangleDown(q, s, shadedWidth(s)); }, s, angle));
}

void drawCheckMark(QPainter &p, int s)
{
    // A short leg down to the low point, then a long leg up to the right.
    const int t = s >= 13 ? 2 : 1;
    p.setPen(QPen(Qt::black, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint a(s * 2 / 10, s / 2);
    const QPoint b(s * 4 / 10, s * 7 / 10);
    const QPoint c(s * 8 / 10, s * 25 / 100);
    p.drawLine(a, b);
    p.drawLine(b, c);
}

struct Glyph
{
    const char *name;
    GlyphFunc draw;
};

bool save(const QImage &img, const QString &path)
{
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "vorlin_imagegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeGlyphs(const QDir &baseDir)
{
    const QList<Glyph> glyphs = {
            {"titlebar_close", drawClose},
            {"titlebar_normal", drawNormal},
            {"titlebar_restore", drawRestore},
            {"titlebar_minimize", drawMinimize},
            {"titlebar_pin", drawPin},
            {"titlebar_pinned", drawPinned},
            {"group_option", drawGroupOption},
            {"qaccess_button", drawQuickAccess},
            {"indicator_arrowdown", drawArrowDown},
            {"indicator_arrowup", drawArrowUp},
            {"indicator_menucheckmark", drawCheckMark},
            {"indicator_shadedarrowdown", [](QPainter &p, int s) { drawShaded(p, s, 0); }},
            {"indicator_shadedarrowup", [](QPainter &p, int s) { drawShaded(p, s, 180); }},
            {"indicator_shadedarrowleft", [](QPainter &p, int s) { drawShaded(p, s, 90); }},
            {"indicator_shadedarrowright", [](QPainter &p, int s) { drawShaded(p, s, -90); }},
    };
    for (const Glyph &g : glyphs) {
        for (int s : {9, 11, 13, 18}) {
            QImage img(s, s, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            {
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing, false);
                g.draw(p, s);
            }
            const QString file = QStringLiteral("%1-%2x%2.png").arg(QLatin1String(g.name)).arg(s);
            if (!save(img, baseDir.filePath(file)))
                return false;
        }
    }
    return true;
}

QImage logo32()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 32);
    bg.setColorAt(0, QColor(0x2F, 0x8F, 0xE0));
    bg.setColorAt(1, QColor(0x12, 0x4F, 0x9C));
    p.setPen(QPen(QColor(0x0C, 0x3A, 0x75), 1));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    // the "V" mark: two strokes meeting at the bottom
    QPainterPath v;
    v.moveTo(7, 8);
    v.lineTo(16, 25);
    v.lineTo(25, 8);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    // a light sheen over the upper half
    QLinearGradient sheen(0, 0, 0, 16);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(1, 1, 30, 15), 5, 5);
    return img;
}

// Grey noise, every channel in 31..219 around 127, opaque.
QImage acrylicNoise()
{
    QImage img(800, 600, QImage::Format_ARGB32);
    quint32 state = 0x5EED1234u;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) & 0xFF;
    };
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // sum of four uniform values: a bell around the middle
            const int sum = int(next()) + int(next()) + int(next()) + int(next()); // 0..1020
            int v = 31 + sum * (219 - 31) / 1020;
            v = qBound(31, v, 219);
            line[x] = qRgba(v, v, v, 255);
        }
    }
    return img;
}

// Glass texture of the grid tool-box tabs: a framed, rounded tile with a bright
// upper half. Transparent corners let a heuristic mask cut the rounding.
QImage glassBackground()
{
    const int w = 24, h = 24;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // body: white sheen, strong at the top, fading towards the middle, faint at the bottom
    for (int y = 1; y < h - 1; ++y) {
        int a;
        if (y < h / 2)
            a = 150 - (y - 1) * 90 / (h / 2 - 1);
        else
            a = 20 + (y - h / 2) * 30 / (h / 2 - 1);
        p.fillRect(1, y, w - 2, 1, QColor(255, 255, 255, a));
    }
    // frame with cut corners
    const QColor frame(0, 0, 0, 110);
    p.fillRect(1, 0, w - 2, 1, frame);
    p.fillRect(1, h - 1, w - 2, 1, frame);
    p.fillRect(0, 1, 1, h - 2, frame);
    p.fillRect(w - 1, 1, 1, h - 2, frame);
    // inner highlight line
    p.fillRect(1, 1, w - 2, 1, QColor(255, 255, 255, 200));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vorlin_imagegen <base/res folder>\n");
        return 2;
    }
    QDir res(args.at(1));
    if (!res.exists() || (!res.exists(QStringLiteral("Base")) && !res.mkdir(QStringLiteral("Base")))) {
        std::fprintf(stderr, "vorlin_imagegen: cannot use folder %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QDir baseDir(res.filePath(QStringLiteral("Base")));
    if (!writeGlyphs(baseDir))
        return 1;
    if (!save(logo32(), res.filePath(QStringLiteral("vorlinlogo32x32.png"))))
        return 1;
    if (!save(acrylicNoise(), res.filePath(QStringLiteral("acrylic_noise.png"))))
        return 1;
    if (!save(glassBackground(), res.filePath(QStringLiteral("glass_background.png"))))
        return 1;
    return 0;
}
