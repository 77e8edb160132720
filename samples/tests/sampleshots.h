#ifndef SAMPLESHOTS_H
#define SAMPLESHOTS_H

#include <QtTest/QtTest>

// One theme of each of the five suite style classes, for the samples' screenshots.
inline void addShippedStyleRows()
{
    QTest::addColumn<QString>("style");
    for (const char *name :
            {"AdobePhotoshopGray", "VisualStudioBlue", "Office2013White", "Office2016Colorful", "Microsoft365Dark"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The share of pixels of the grab that differ from its top-left colour: a blank window has none.
inline double drawnShare(const QImage &image)
{
    if (image.isNull())
        return 0;
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    qint64 differ = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != background)
                ++differ;
        }
    }
    return double(differ) / ((image.width() / 2 + 1) * (image.height() / 2 + 1));
}

#endif // SAMPLESHOTS_H
