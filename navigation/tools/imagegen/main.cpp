// Draws the navigation bar's pictures and writes them as PNG files.
//
//     vorlin_navigation_imagegen <output folder>
//
// Pictures that the buttons recolour are opaque white on transparent: recolouring
// replaces white only, so every pixel must be exactly white.

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>

namespace {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A filled triangle without antialiasing, pointing down (or up), white.
QImage arrow(bool up)
{
    QImage image = blank(9, 5);
    for (int row = 0; row < 5; ++row) {
        const int y = up ? 4 - row : row;
        for (int x = row; x < 9 - row; ++x)
            image.setPixel(x, y, qRgba(255, 255, 255, 255));
    }
    return image;
}

// A one-pixel line in the middle of a three-pixel strip, fading out at both ends.
QImage line(int length)
{
    QImage image = blank(3, length);
    for (int y = 0; y < length; ++y) {
        const int edge = qMin(y, length - 1 - y);
        const int alpha = edge >= 6 ? 255 : 80 + edge * 29;
        image.setPixel(1, y, qRgba(255, 255, 255, alpha));
    }
    return image;
}

QImage deleteIcon(bool on)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ring = on ? QColor(196, 43, 28) : QColor(96, 96, 96);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(on ? QColor(Qt::white) : QColor(240, 240, 240), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return image;
}

// The small corner arrow of a collapsed button: a dark triangle towards the bottom-right corner.
QImage popupArrow()
{
    QImage image = blank(8, 8);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1));
    p.setBrush(QColor(64, 64, 64));
    QPainterPath path;
    path.moveTo(7.5, 0.5);
    path.lineTo(7.5, 7.5);
    path.lineTo(0.5, 7.5);
    path.closeSubpath();
    p.drawPath(path);
    return image;
}

// The shadow under a menu opened from a top bar: 6 rows from a soft dark edge to transparent.
QImage flyout()
{
    QImage image = blank(16, 6);
    for (int y = 0; y < 6; ++y) {
        const double t = 1.0 - y / 6.0;
        const int alpha = int(96 * t * t + 0.5);
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, alpha));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const struct {
        const char *name;
        QImage image;
    } pictures[] = {
        {"nav_button_delete_off", deleteIcon(false)},
        {"nav_button_delete_on", deleteIcon(true)},
        {"nav_button_splitter", line(24)},
        {"nav_button_arrow_on", arrow(true)},
        {"nav_button_arrow_off", arrow(false)},
        {"nav_separator", line(50)},
        {"nav_button_popup_arrow", popupArrow()},
        {"nav_menu_bottom_flyout", flyout()},
    };
    for (const auto &picture : pictures) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(picture.name) + QLatin1String(".png");
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
