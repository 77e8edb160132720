// Draws the ribbon library's bitmap resources and writes them as PNG files.
//
//     vorlin_ribbon_imagegen <ribbon/res folder>
//
// The logo is drawn in code so that it can be regenerated at will.

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>

namespace {

// 64 x 56: a rounded tile with three stacked bands, the middle one folded like a ribbon.
QImage logo()
{
    QImage image(64, 56, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient tile(0, 0, 0, 56);
    tile.setColorAt(0.0, QColor(0x2b, 0x79, 0xd0));
    tile.setColorAt(1.0, QColor(0x1a, 0x4f, 0x9c));
    p.setPen(QPen(QColor(0x12, 0x3a, 0x75), 1.0));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(4.5, 2.5, 55, 51), 9, 9);

    const QColor band(0xf4, 0xf7, 0xfc);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(13, 11, 38, 7), 3, 3);
    p.drawRoundedRect(QRectF(13, 38, 38, 7), 3, 3);

    QPainterPath fold;
    fold.moveTo(13, 24);
    fold.lineTo(45, 24);
    fold.lineTo(51, 28);
    fold.lineTo(45, 32);
    fold.lineTo(13, 32);
    fold.closeSubpath();
    p.setBrush(QColor(0xff, 0xc8, 0x3d));
    p.drawPath(fold);
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorlin_ribbon_imagegen <res folder>\n");
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    if (!logo().save(res.filePath(QStringLiteral("vorlin.png")))) {
        std::fprintf(stderr, "cannot write vorlin.png\n");
        return 1;
    }
    return 0;
}
