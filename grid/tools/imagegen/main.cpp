// Draws the grid library's pictures (summary menu icons, drag and scroll cursors, the preview row
// button and the combo box editor icons) and writes them as PNG files into the folder given:
//
//     vorlin_grid_imagegen <output folder>
//
// Run by the build; nothing it writes is committed. Cursors and editor icons are drawn on magenta,
// which the grid turns into their transparent part.

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cstdio>

namespace {

const QColor ink(0x40, 0x40, 0x40);

// A new QImage holds uninitialised pixels, so the fill has to come before any drawing. The ARGB32
// format keeps an alpha channel, which the icons started on Qt::transparent depend on.
QImage canvas(int size, const QColor &fill)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// The folder must already exist, because QImage::save creates none; main makes it first. A failure
// is reported here with its path, so the caller only has to keep the result.
bool save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "vorlin_grid_imagegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The square cap lengthens a line by half the pen width at both ends: a 1.6 px line from 2.5 to
// 13.5 covers 1.7 to 14.3. The miter join keeps corners pointed.
QPen pen(const QColor &c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QImage summarySum()
{
    QImage image = canvas(16, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(ink, 1.6));
    // One open stroke from the top right, in to the middle and back out to the bottom right; a
    // polyline does not join its last point to its first.
    p.drawPolyline(QPolygonF(
            {QPointF(12.5, 3.5), QPointF(3.5, 3.5), QPointF(8.5, 8), QPointF(3.5, 12.5), QPointF(12.5, 12.5)}));
    return image;
}

// A bar with an arrow toward it: down for the minimum, up for the maximum.
QImage summaryExtreme(bool maximum)
{
    QImage image = canvas(16, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(ink, 1.6));
    // y grows downward. For the minimum the bar lies at 13.5, the shaft runs from 2.5 to 11 and
    // the head spans 7 to 11; for the maximum the bar lies at 2.5, the shaft runs from 13.5 to 5
    // and the head spans 5 to 9.
    const double bar = maximum ? 2.5 : 13.5;
    p.drawLine(QPointF(2.5, bar), QPointF(13.5, bar));
    const double tip = maximum ? 5.0 : 11.0;
    const double tail = maximum ? 13.5 : 2.5;
    p.drawLine(QPointF(8, tail), QPointF(8, tip));
    p.setBrush(ink);
    // Without a pen the head ends exactly at its tip; an outline would push it into the gap before
    // the bar.
    p.setPen(Qt::NoPen);
    const double head = maximum ? tip + 4 : tip - 4;
    p.drawPolygon(QPolygonF({QPointF(8, tip), QPointF(4, head), QPointF(12, head)}));
    return image;
}

QImage summaryCount()
{
    QImage image = canvas(16, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(ink, 1.4));
    p.drawLine(QPointF(6, 2.5), QPointF(5, 13.5));
    p.drawLine(QPointF(11, 2.5), QPointF(10, 13.5));
    p.drawLine(QPointF(2.5, 6), QPointF(13.5, 6));
    p.drawLine(QPointF(2.5, 10.5), QPointF(13.5, 10.5));
    return image;
}

QImage summaryAverage()
{
    QImage image = canvas(16, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(ink, 1.4));
    p.drawEllipse(QPointF(8, 8.5), 4.5, 4.5);
    // The line's midpoint is (8, 8.5), the centre of the circle, and both its ends reach past the
    // rim.
    p.drawLine(QPointF(2.5, 14), QPointF(13.5, 3));
    return image;
}

// Black with a white rim, so that it reads on light and dark views alike.
void strokeOutlined(QPainter &p, const QPainterPath &path, double width)
{
    p.setBrush(Qt::NoBrush);
    // The white pass must come first, or it would cover the black one. Its 3 extra pixels leave a
    // rim of 1.5 px on either side. Crossing strokes belong in one path, so that the white of one
    // cannot cut through the black of another.
    p.setPen(QPen(Qt::white, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Antialiasing stays off, as in scrollLeftCursor: smoothed edges would mix white with magenta and
// leave pixels that no longer match the background colour.
QImage removeCursor()
{
    QImage image = canvas(32, Qt::magenta);
    QPainter p(&image);
    QPainterPath cross;
    cross.moveTo(9, 9);
    cross.lineTo(23, 23);
    cross.moveTo(23, 9);
    cross.lineTo(9, 23);
    strokeOutlined(p, cross, 4);
    return image;
}

QImage scrollLeftCursor()
{
    QImage image = canvas(32, Qt::magenta);
    QPainter p(&image);
    QPainterPath arrow;
    arrow.moveTo(14, 8);
    arrow.lineTo(6, 16);
    arrow.lineTo(14, 24);
    // Starts a second subpath at the tip, so the shaft is drawn without a line back from the end
    // of the head.
    arrow.moveTo(6, 16);
    arrow.lineTo(26, 16);
    strokeOutlined(p, arrow, 3);
    return image;
}

QImage previewRowButton()
{
    QImage image = canvas(16, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient glass(0, 0, 0, 16);
    glass.setColorAt(0, QColor(255, 255, 255, 200));
    glass.setColorAt(0.5, QColor(255, 255, 255, 90));
    glass.setColorAt(1, QColor(255, 255, 255, 40));
    p.setBrush(glass);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    // The half-pixel inset centres the 1 px pen on the outermost pixels, so the straight edges
    // stay sharp and nothing is cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    return image;
}

QImage comboTable()
{
    QImage image = canvas(16, Qt::magenta);
    QPainter p(&image);
    p.fillRect(QRect(1, 2, 14, 12), Qt::white);
    p.fillRect(QRect(1, 2, 14, 3), QColor(0x2B, 0x57, 0x9A));
    p.setPen(ink);
    // drawRect with a 1 px pen covers one pixel more than the given width and height, so 13 x 11
    // puts the frame on the edge pixels of the 14 x 12 fill: columns 1 and 14, rows 2 and 13.
    p.drawRect(QRect(1, 2, 13, 11));
    p.drawLine(1, 8, 14, 8);
    p.drawLine(1, 11, 14, 11);
    p.drawLine(6, 5, 6, 13);
    p.drawLine(10, 5, 10, 13);
    return image;
}

QImage comboImage()
{
    QImage image = canvas(16, Qt::magenta);
    QPainter p(&image);
    p.fillRect(QRect(1, 2, 14, 12), QColor(0xCF, 0xE8, 0xFF));
    // Smoothing is limited to shapes that lie within the filled area, so their edges blend with
    // its colour and not with the magenta.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB1, 0x1B));
    p.drawEllipse(QPointF(11, 5.5), 1.8, 1.8);
    p.setBrush(QColor(0x3C, 0x8D, 0x2F));
    p.drawPolygon(QPolygonF({QPointF(1, 14), QPointF(6, 7), QPointF(10, 12), QPointF(12, 10), QPointF(15, 14)}));
    // The frame needs hard pixels again, since a smoothed 1 px line at whole coordinates would
    // spread into the magenta. The brush is cleared as well, or drawRect would paint over the
    // picture.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink);
    p.drawRect(QRect(1, 2, 13, 11));
    return image;
}

QImage comboText()
{
    QImage image = canvas(16, Qt::magenta);
    QPainter p(&image);
    p.fillRect(QRect(2, 1, 12, 14), Qt::white);
    p.setPen(ink);
    p.drawRect(QRect(2, 1, 11, 13));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(4, y, y == 11 ? 8 : 11, y);
    return image;
}

} // namespace

// Returns 2 for a wrong argument count, 1 if the folder or a picture could not be written, and 0
// otherwise. No QGuiApplication is created; painting shapes on a QImage works without one, but
// drawing text would need it.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorlin_grid_imagegen <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parents and succeeds when the folder is already there, so
    // repeated runs work.
    if (!QDir().mkpath(folder + QStringLiteral("/Grid"))) {
        std::fprintf(stderr, "vorlin_grid_imagegen: cannot create %s/Grid\n", argv[1]);
        return 1;
    }
    const QString grid = folder + QStringLiteral("/Grid");
    bool ok = true;
    // The &= form does not short-circuit: after a failed write the remaining pictures are still
    // attempted, and one run reports every failure.
    ok &= save(summarySum(), grid, QStringLiteral("summaryMenuSum.png"));
    ok &= save(summaryExtreme(false), grid, QStringLiteral("summaryMenuMin.png"));
    ok &= save(summaryExtreme(true), grid, QStringLiteral("summaryMenuMax.png"));
    ok &= save(summaryCount(), grid, QStringLiteral("summaryMenuCount.png"));
    ok &= save(summaryAverage(), grid, QStringLiteral("summaryMenuAvg.png"));
    ok &= save(removeCursor(), grid, QStringLiteral("remove_cursor.png"));
    ok &= save(scrollLeftCursor(), grid, QStringLiteral("scroll_left_cursor.png"));
    ok &= save(previewRowButton(), grid, QStringLiteral("preview_row_button.png"));
    ok &= save(comboTable(), grid, QStringLiteral("combobox_table_icon.png"));
    ok &= save(comboImage(), grid, QStringLiteral("combobox_image_icon.png"));
    ok &= save(comboText(), grid, QStringLiteral("combobox_text_icon.png"));
    return ok ? 0 : 1;
}
