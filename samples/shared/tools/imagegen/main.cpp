// Draws the samples' pictures listed in a manifest and writes them as PNG files:
//
//     vorlin_sample_imagegen <manifest> <group> <output folder>
//
// Run by the build for one group at a time; nothing it writes is committed. Most pictures are a
// glyph of the base icon font in a colour, some with a small badge glyph; the rest are drawn here.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <VorlinBase/SegoeMDL2Font.h>

#include "MoreMotifs.h"

#include <cmath>
#include <cstdio>

// Turns manifest lines into picture files. main reads the manifest once, passes over lines of
// other groups, and for a matching line prepares an image, has it painted and saves it. A motif
// starting with @ goes to drawCustom, which hands names it lacks to drawMoreMotifs; others go to
// drawGlyphs, which looks up its names in symbols(). An unknown motif comes back as false, and
// main then stops with code 1 before saving that picture; files written earlier in the run stay.
VORLIN_USE_NAMESPACE

namespace {

// Built on the first call and kept for the program's life, so the iterators that drawGlyphs takes
// from separate calls belong to the same table.
const QHash<QString, SegoeMDL2Font::IconSymbol> &symbols()
{
    static const QHash<QString, SegoeMDL2Font::IconSymbol> table = withMoreSymbols({
            {QStringLiteral("Add"), SegoeMDL2Font::Add},
            {QStringLiteral("Back"), SegoeMDL2Font::Back},
            {QStringLiteral("Cancel"), SegoeMDL2Font::Cancel},
            {QStringLiteral("ChevronDown"), SegoeMDL2Font::ChevronDown},
            {QStringLiteral("ChevronUp"), SegoeMDL2Font::ChevronUp},
            {QStringLiteral("Copy"), SegoeMDL2Font::Copy},
            {QStringLiteral("Cut"), SegoeMDL2Font::Cut},
            {QStringLiteral("Document"), SegoeMDL2Font::Document},
            {QStringLiteral("Down"), SegoeMDL2Font::Down},
            {QStringLiteral("Download"), SegoeMDL2Font::Download},
            {QStringLiteral("Edit"), SegoeMDL2Font::Edit},
            {QStringLiteral("Font"), SegoeMDL2Font::Font},
            {QStringLiteral("Flag"), SegoeMDL2Font::Flag},
            {QStringLiteral("FolderOpen"), SegoeMDL2Font::FolderOpen},
            {QStringLiteral("Forward"), SegoeMDL2Font::Forward},
            {QStringLiteral("Help"), SegoeMDL2Font::Help},
            {QStringLiteral("Info"), SegoeMDL2Font::Info},
            {QStringLiteral("Lock"), SegoeMDL2Font::Lock},
            {QStringLiteral("Mail"), SegoeMDL2Font::Mail},
            {QStringLiteral("More"), SegoeMDL2Font::More},
            {QStringLiteral("Page"), SegoeMDL2Font::Page},
            {QStringLiteral("Paste"), SegoeMDL2Font::Paste},
            {QStringLiteral("People"), SegoeMDL2Font::People},
            {QStringLiteral("Picture"), SegoeMDL2Font::Picture},
            {QStringLiteral("Print"), SegoeMDL2Font::Print},
            {QStringLiteral("Redo"), SegoeMDL2Font::Redo},
            {QStringLiteral("Refresh"), SegoeMDL2Font::Refresh},
            {QStringLiteral("Save"), SegoeMDL2Font::Save},
            {QStringLiteral("Search"), SegoeMDL2Font::Search},
            {QStringLiteral("Settings"), SegoeMDL2Font::Settings},
            {QStringLiteral("Share"), SegoeMDL2Font::Share},
            {QStringLiteral("Sync"), SegoeMDL2Font::Sync},
            {QStringLiteral("Undo"), SegoeMDL2Font::Undo},
            {QStringLiteral("Up"), SegoeMDL2Font::Up},
            {QStringLiteral("World"), SegoeMDL2Font::World},
            {QStringLiteral("Zoom"), SegoeMDL2Font::Zoom},
    });
    return table;
}

QColor shade(const QColor &c, int factor)
{
    // factor is a brightness in percent. darker() takes the inverse, so 70 becomes 10000 / 70 =
    // 142, which divides the brightness by 1.42. It must be above zero, as it is the divisor.
    return factor >= 100 ? c.lighter(factor) : c.darker(100 * 100 / factor);
}

bool drawGlyphs(QPainter &p, const QString &motif, const QSize &size, const QColor &color)
{
    // Main glyph and optional badge, as in Document+Add; parts after the second are ignored. A
    // name not in the table returns false.
    const QStringList parts = motif.split(QLatin1Char('+'));
    const auto main = symbols().constFind(parts.value(0));
    if (main == symbols().constEnd())
        return false;
    const int side = qMin(size.width(), size.height());
    const QRect full((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    // A light halo keeps the outline glyph readable where it is drawn on a dark or accent-coloured
    // background (the backstage command column, dark themes); on light backgrounds it vanishes.
    QImage halo(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    halo.fill(Qt::transparent);
    {
        QPainter hp(&halo);
        hp.setRenderHint(QPainter::Antialiasing);
        SegoeMDL2Font::paintSymbol(&hp, *main, full, QColor(255, 255, 255));
    }
    p.save();
    p.setOpacity(0.85);
    // The white copies are shifted by one pixel in four directions and go down before the coloured
    // glyph, which leaves a rim round it.
    for (const QPoint &o : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        p.drawImage(o, halo);
    p.restore();
    SegoeMDL2Font::paintSymbol(&p, *main, full, color);
    if (parts.size() > 1) {
        const auto badge = symbols().constFind(parts.value(1));
        if (badge == symbols().constEnd())
            return false;
        // The badge sits on a white disc so that it reads over the main glyph.
        const int b = qMax(7, side * 9 / 16);
        // QRect::right() is left + width - 1, hence the + 1. With a side of 32 the badge is 32 * 9
        // / 16 = 18 wide and starts at 14, flush with the lower right corner; very small pictures
        // get at least 7 pixels.
        const QRect badgeRect(full.right() + 1 - b, full.bottom() + 1 - b, b, b);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(badgeRect).adjusted(-0.5, -0.5, 0.5, 0.5));
        // Inset by one pixel, so the disc shows round the badge, in a darker shade that sets it
        // off from the main glyph.
        SegoeMDL2Font::paintSymbol(&p, *badge, badgeRect.adjusted(1, 1, -1, -1), shade(color, 70));
    }
    return true;
}

// A push button: a rounded face with a pointer on it.
void drawButton(QPainter &p, const QSizeF &s, const QColor &c, int kind)
{
    const qreal w = s.width(), h = s.height();
    const QRectF face(w * 0.06, h * 0.22, w * 0.88, h * 0.56);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, c.lighter(160));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(140), qMax(1.0, w / 24)));
    p.setBrush(g);
    p.drawRoundedRect(face, h * 0.12, h * 0.12);
    p.setPen(QPen(Qt::white, qMax(1.0, w / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (kind == 0) { // plain button: a dot
        p.setBrush(Qt::white);
        p.drawEllipse(face.center(), w * 0.08, w * 0.08);
    } else { // popup and split: a down arrow, split with a divider before it
        // The arrow's centre lies a quarter of the face's width from its right edge; the split
        // divider stands another 0.18 to the left of it.
        const qreal ax = face.right() - face.width() * 0.25;
        if (kind == 2)
            p.drawLine(QPointF(ax - face.width() * 0.18, face.top() + 2),
                    QPointF(ax - face.width() * 0.18, face.bottom() - 2));
        const qreal a = face.height() * 0.2;
        p.drawPolyline(QPolygonF({QPointF(ax - a, face.center().y() - a / 2), QPointF(ax, face.center().y() + a / 2),
                QPointF(ax + a, face.center().y() - a / 2)}));
        // The bar on the left is filled without a pen, since the round white outline still set
        // would thicken it.
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRect(
                QRectF(face.left() + face.width() * 0.14, face.center().y() - h * 0.05, face.width() * 0.32, h * 0.1));
    }
}

void drawToggle(QPainter &p, const QSizeF &s, const QColor &c)
{
    const QRectF track(s.width() * 0.06, s.height() * 0.3, s.width() * 0.88, s.height() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    p.setBrush(Qt::white);
    const qreal r = track.height() * 0.36;
    // The knob's centre is half a track height from the right end, the centre of the rounded end,
    // and its radius of 0.36 heights leaves a coloured rim of 0.14.
    p.drawEllipse(QPointF(track.right() - track.height() / 2, track.center().y()), r, r);
}

void drawTarget(QPainter &p, const QSizeF &s, const QColor &c)
{
    const QPointF centre(s.width() / 2, s.height() / 2);
    const qreal r = qMin(s.width(), s.height()) / 2 - 0.5;
    // Discs shrink from r to r/4 and each later one covers the middle of the one before, so the
    // order makes the rings. Colours alternate, starting with c and ending with white.
    for (int ring = 0; ring < 4; ++ring) {
        p.setPen(Qt::NoPen);
        p.setBrush(ring % 2 ? QColor(Qt::white) : c);
        p.drawEllipse(centre, r * (4 - ring) / 4, r * (4 - ring) / 4);
    }
    if (s.width() >= 48) { // the size in the middle tells which of the pictures is shown
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(s.width() / 5));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(QPointF(0, 0), s), Qt::AlignCenter, QString::number(int(s.width())));
    }
}

void drawComboBox(QPainter &p, const QSizeF &s, const QColor &c)
{
    const QRectF box(0.5, s.height() * 0.22, s.width() - 1, s.height() * 0.56);
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    // Centres the arrow in a square as wide as the box is high. The arrow itself is 5 by 3 pixels
    // at any picture size.
    const qreal ax = box.right() - box.height() / 2;
    p.drawPolygon(QPolygonF({QPointF(ax - 2.5, box.center().y() - 1.2), QPointF(ax + 2.5, box.center().y() - 1.2),
            QPointF(ax, box.center().y() + 1.8)}));
    p.drawRect(QRectF(box.left() + 2, box.center().y() - 0.5, box.width() * 0.45, 1));
}

void drawAppWindow(QPainter &p, const QSizeF &s, const QColor &c)
{
    const QRectF frame(s.width() * 0.06, s.height() * 0.12, s.width() * 0.88, s.height() * 0.76);
    p.setPen(QPen(c.darker(130), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Painted after the frame, so the title bar covers its upper outline; the dots in it are
    // placed from the right edge, 6 pixels apart.
    p.drawRect(QRectF(frame.left(), frame.top(), frame.width(), frame.height() * 0.2));
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(frame.right() - 5 - i * 6, frame.top() + frame.height() * 0.1), 1.6, 1.6);
    p.setBrush(c.lighter(170));
    p.drawRect(QRectF(frame.left() + 4, frame.top() + frame.height() * 0.3, frame.width() * 0.3, frame.height() * 0.6));
}

void drawTerminal(QPainter &p, const QSizeF &s, const QColor &c)
{
    const QRectF frame(s.width() * 0.06, s.height() * 0.14, s.width() * 0.88, s.height() * 0.72);
    p.setPen(QPen(c.lighter(200), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(frame, 4, 4);
    // The prompt mark and the line after it share this pen, whose width grows with the picture: 32
    // / 14 is about 2.3.
    p.setPen(QPen(QColor(0x7c, 0xe0, 0x7c), s.width() / 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal x = frame.left() + frame.width() * 0.18, y = frame.center().y();
    p.drawPolyline(QPolygonF({QPointF(x, y - frame.height() * 0.18), QPointF(x + frame.width() * 0.16, y),
            QPointF(x, y + frame.height() * 0.18)}));
    p.drawLine(QPointF(x + frame.width() * 0.28, y + frame.height() * 0.2),
            QPointF(x + frame.width() * 0.56, y + frame.height() * 0.2));
}

void drawBrush(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s.width() * 0.15, s.height() * 0.08, s.width() * 0.7, s.height() * 0.32), 2, 2);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRect(QRectF(s.width() * 0.44, s.height() * 0.4, s.width() * 0.14, s.height() * 0.5));
}

void drawFace(QPainter &p, const QSizeF &s, const QColor &c)
{
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(0xdd, 0xe6, 0xf0));
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(160));
    // Reaches to 1.32 of the height; the picture's lower edge cuts it, and the head is painted
    // over its top.
    p.drawEllipse(QRectF(s.width() * 0.1, s.height() * 0.62, s.width() * 0.8, s.height() * 0.7));
    p.setBrush(c.lighter(150));
    p.drawEllipse(QRectF(s.width() * 0.3, s.height() * 0.18, s.width() * 0.4, s.height() * 0.46));
    p.setBrush(QColor(0x5a, 0x3a, 0x22));
    // Angles count in sixteenths of a degree from three o'clock anticlockwise, so 180 * 16 fills
    // the upper half, as hair over the head.
    p.drawChord(QRectF(s.width() * 0.28, s.height() * 0.12, s.width() * 0.44, s.height() * 0.36), 0, 180 * 16);
}

void drawCompanyLogo(QPainter &p, const QSizeF &s, const QColor &c)
{
    const qreal h = s.height();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Measures come from the height alone, since the text takes the width beyond x = h; a picture
    // no wider than high leaves no room for it.
    p.drawEllipse(QRectF(1, 2, h - 4, h - 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(h * 0.3, h * 0.3, h * 0.32, h * 0.32));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(h * 0.42));
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(h, 0, s.width() - h, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Company"));
}

void drawMakerLogo(QPainter &p, const QSizeF &s, const QColor &c)
{
    const qreal h = s.height();
    QPainterPath leaf;
    leaf.moveTo(h * 0.1, h * 0.9);
    leaf.cubicTo(h * 0.1, h * 0.2, h * 0.6, h * 0.05, h * 0.9, h * 0.1);
    leaf.cubicTo(h * 0.85, h * 0.6, h * 0.5, h * 0.9, h * 0.1, h * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(leaf);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(h * 0.5));
    f.setBold(true);
    p.setFont(f);
    p.setPen(c.darker(120));
    p.drawText(QRectF(h * 1.05, 0, s.width() - h * 1.05, h), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Orrisfield"));
}

void drawPagePreview(QPainter &p, const QSizeF &s, const QColor &c)
{
    // The margin is 4 at the left and top and 6 at the right and bottom, so the shadow, moved by
    // 3, ends 3 pixels before the edge.
    const QRectF page(4, 4, s.width() - 10, s.height() - 10);
    p.fillRect(page.translated(3, 3), QColor(0, 0, 0, 50));
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(page.left() + 14, page.top() + 16, page.width() * 0.6, 10));
    p.setBrush(QColor(0xa8, 0xa8, 0xa8));
    qreal y = page.top() + 40;
    int line = 0;
    while (y < page.bottom() - 14) {
        // Every sixth line ends a paragraph: it is 0.45 of the page wide and is followed by a step
        // of 14 instead of 8, so a paragraph takes 5 * 8 + 14 = 54 pixels.
        const qreal w = (line % 6 == 5) ? page.width() * 0.45 : page.width() - 28;
        p.drawRect(QRectF(page.left() + 14, y, w, 3));
        y += (line % 6 == 5) ? 14 : 8;
        ++line;
    }
}

// Title backgrounds stay faint: the window's title text is drawn over them in every theme.
void drawBackground(QPainter &p, const QSizeF &s, const QColor &c, const QString &kind)
{
    // A copy, because the branches make it translucent by their own alpha; overlapping ellipses or
    // leaves therefore add up to stronger spots.
    QColor ink = c;
    const qreal w = s.width(), h = s.height();
    if (kind == QLatin1String("clouds")) {
        ink.setAlpha(60);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const qreal cx[] = {0.45, 0.55, 0.62, 0.75, 0.86, 0.93};
        const qreal cy[] = {0.55, 0.35, 0.6, 0.4, 0.55, 0.3};
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(w * cx[i], h * cy[i]), h * 0.45, h * 0.28);
    } else if (kind == QLatin1String("treerings")) {
        ink.setAlpha(80);
        p.setPen(QPen(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i < 14; ++i) {
            // The rings grow by 0.16 of the height, and the sine shifts the radius by at most 3
            // pixels so that the gaps vary. The outer ones run past the edges and are cut.
            const qreal r = i * h * 0.16 + std::sin(i * 1.3) * 3;
            p.drawEllipse(QPointF(w * 0.82, h * 0.7), r * 1.15, r);
        }
    } else if (kind == QLatin1String("calligraphy")) {
        ink.setAlpha(90);
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            QPainterPath stroke;
            // Strokes start at 0.5, 0.62, 0.74 and 0.86 of the width; their own extent is measured
            // in heights, so a wide picture does not stretch them.
            const qreal x0 = w * (0.5 + i * 0.12);
            stroke.moveTo(x0, h * 0.85);
            stroke.cubicTo(x0 + h * 0.4, h * 0.05, x0 + h * 0.7, h * 1.0, x0 + h * 1.1, h * 0.2);
            p.drawPath(stroke);
        }
    } else if (kind == QLatin1String("greenfantasy") || kind == QLatin1String("autumnmood")) {
        ink.setAlpha(75);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const bool autumn = kind == QLatin1String("autumnmood");
        for (int i = 0; i < 9; ++i) {
            p.save();
            // The heights are scattered by arithmetic, not chance, so that a rerun gives the same
            // picture: (i * 37) % 10 runs 0, 7, 4, 1, 8, 5, 2, 9, 6 and spreads the leaves from
            // 0.3 to 0.705 of the height.
            p.translate(w * (0.5 + 0.055 * i), h * (0.3 + 0.45 * ((i * 37) % 10) / 10.0));
            p.rotate(autumn ? i * 47 : -30 + i * 12);
            QPainterPath leaf;
            const qreal l = h * (autumn ? 0.32 : 0.45);
            leaf.moveTo(0, 0);
            leaf.cubicTo(l * 0.4, -l * 0.35, l * 0.8, -l * 0.2, l, 0);
            leaf.cubicTo(l * 0.8, l * 0.2, l * 0.4, l * 0.35, 0, 0);
            p.drawPath(leaf);
            p.restore();
        }
    }
}

// Returns true for the names handled here, whose painters report no failure; other names get their
// verdict from drawMoreMotifs.
bool drawCustom(QPainter &p, const QString &motif, const QSize &size, const QColor &c)
{
    const QSizeF s(size);
    const QString name = motif.mid(1);
    if (name == QLatin1String("button"))
        drawButton(p, s, c, 0);
    else if (name == QLatin1String("popup"))
        drawButton(p, s, c, 1);
    else if (name == QLatin1String("split"))
        drawButton(p, s, c, 2);
    else if (name == QLatin1String("toggle"))
        drawToggle(p, s, c);
    else if (name == QLatin1String("target"))
        drawTarget(p, s, c);
    else if (name == QLatin1String("combobox"))
        drawComboBox(p, s, c);
    else if (name == QLatin1String("window"))
        drawAppWindow(p, s, c);
    else if (name == QLatin1String("terminal"))
        drawTerminal(p, s, c);
    else if (name == QLatin1String("brush"))
        drawBrush(p, s, c);
    else if (name == QLatin1String("face"))
        drawFace(p, s, c);
    else if (name == QLatin1String("companylogo"))
        drawCompanyLogo(p, s, c);
    else if (name == QLatin1String("makerlogo"))
        drawMakerLogo(p, s, c);
    else if (name == QLatin1String("pagepreview"))
        drawPagePreview(p, s, c);
    else if (QStringList({QStringLiteral("clouds"), QStringLiteral("treerings"), QStringLiteral("calligraphy"),
                                 QStringLiteral("greenfantasy"), QStringLiteral("autumnmood")})
                     .contains(name))
        drawBackground(p, s, c, name);
    else
        return drawMoreMotifs(p, name, s, c);
    return true;
}

} // namespace

// Exit codes: 2 for wrong usage, 1 for a failure or an empty group, 0 when at least one picture
// was written and none failed.
int main(int argc, char **argv)
{
    // Must exist before fonts are used. It comes before the argument check because Qt removes
    // options of its own, such as -platform, from argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: vorlin_sample_imagegen <manifest> <group> <output folder>\n");
        return 2;
    }
    const QString group = QString::fromLocal8Bit(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "vorlin_sample_imagegen: cannot read %s\n", argv[1]);
        return 1;
    }
    QDir().mkpath(folder);
    const QRegularExpression sizeInName(QStringLiteral("(\\d+)x(\\d+)"));
    int written = 0;
    int lineNumber = 0;
    QTextStream in(&manifest);
    while (!in.atEnd()) {
        // Counts blank and comment lines too, so that messages give the line's place in the
        // manifest.
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Fields are group, file name, motif, colour and an optional size.
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        // Tested before the group, so a short line fails the run for whichever group was asked.
        if (f.size() < 4) {
            std::fprintf(stderr, "vorlin_sample_imagegen: line %d: too few fields\n", lineNumber);
            return 1;
        }
        if (f[0] != group)
            continue;
        const QString file = f[1];
        QSize size;
        // The size comes from the fifth field if there is one, else from the file name:
        // open32x24.png gives 32 by 24. Without a match size stays at QSize's invalid default and
        // is refused below.
        const QRegularExpressionMatch m = sizeInName.match(f.size() > 4 ? f[4] : file);
        if (m.hasMatch())
            size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        // May itself start with #, as the comment test above looks at the first character of the
        // line.
        const QColor color(f[3]);
        // At 4 bytes per pixel the limits keep an image to 32 MiB.
        if (!size.isValid() || size.width() > 4096 || size.height() > 2048 || !color.isValid()) {
            std::fprintf(stderr, "vorlin_sample_imagegen: line %d: no usable size or colour\n", lineNumber);
            return 1;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // JPEG keeps no transparency: its pictures are drawn on white.
        image.fill(file.endsWith(QLatin1String(".jpg")) ? Qt::white : Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const bool drawn = f[2].startsWith(QLatin1Char('@')) ? drawCustom(p, f[2], size, color)
                                                             : drawGlyphs(p, f[2], size, color);
        // Painting has to end before the image is saved or replaced below.
        p.end();
        if (!drawn) {
            std::fprintf(stderr, "vorlin_sample_imagegen: line %d: unknown motif %s\n", lineNumber, qPrintable(f[2]));
            return 1;
        }
        const QString path = folder + QLatin1Char('/') + file;
        // The format follows the suffix: icon and bitmap names get their own formats, JPEG where a
        // document names one, PNG for the rest (a bitmap has no transparency: white behind).
        const QByteArray format = file.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) ? QByteArray("ICO")
                : file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)                 ? QByteArray("BMP")
                : file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
                        || file.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive)
                ? QByteArray("JPEG")
                : QByteArray("PNG");
        if (format == "BMP") {
            // Composes the picture over white: half-transparent black becomes mid grey. The second
            // painter ends before its image is assigned.
            QImage opaque(image.size(), QImage::Format_RGB32);
            opaque.fill(Qt::white);
            QPainter q(&opaque);
            q.drawImage(0, 0, image);
            q.end();
            image = opaque;
        }
        if (!image.save(path, format.constData())) {
            std::fprintf(stderr, "vorlin_sample_imagegen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    // A misspelt group matches nothing and would otherwise pass for success.
    if (written == 0) {
        std::fprintf(stderr, "vorlin_sample_imagegen: no picture of group %s\n", qPrintable(group));
        return 1;
    }
    return 0;
}
