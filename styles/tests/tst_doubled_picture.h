#ifndef TST_DOUBLED_PICTURE_H
#define TST_DOUBLED_PICTURE_H

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <VorlinBase/StyleHelper.h>

// A 1x picture drawn at ratio 1 (once) and on a 2x screen (twice): twice must be once doubled pixel for
// pixel, and once's strongest ink must read 3:1 at least on what lies under it. Gives what is wrong, or
// an empty text.
inline QString doubledPictureFault(const QImage &once, const QImage &twice, const QColor &under)
{
    double best = 1;
    for (int y = 0; y < once.height(); ++y) {
        for (int x = 0; x < once.width(); ++x)
            best = qMax(best, Vorlin::vln_contrastRatio(once.pixelColor(x, y), under));
    }
    if (best < 3.0)
        return QStringLiteral("the picture reads %1:1 at ratio 1").arg(best, 0, 'f', 2);
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            if (twice.pixel(x, y) != once.pixel(x / 2, y / 2))
                return QStringLiteral("pixel %1,%2 at ratio 2 is %3, not %4")
                        .arg(x)
                        .arg(y)
                        .arg(twice.pixelColor(x, y).name(), once.pixelColor(x / 2, y / 2).name());
        }
    }
    return QString();
}

#endif
