#ifndef SAMPLESHOTS_H
#define SAMPLESHOTS_H

#include <cmath>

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

// Contrast of two colours as the web's accessibility guidelines measure it (1 to 21).
inline double contrastOf(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// How well a label inside rect reads: its most common colour is taken as the background, and the
// contrast is that of the pixel that stands out most from it (the core of a glyph stem).
inline double labelContrast(const QImage &image, const QRect &rect, QColor *background = nullptr)
{
    QHash<QRgb, int> counts;
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrastOf(QColor(common), QColor(it.key())));
    if (background)
        *background = QColor(common);
    return best;
}

// The rightmost visible tab of a ribbon's tab row.
inline QWidget *rightmostRibbonTab(QWidget *ribbonBar)
{
    QWidget *found = nullptr;
    for (QWidget *tab : ribbonBar->findChildren<QWidget *>()) {
        if (tab->inherits("Vorlin::RibbonTab") && tab->isVisible()
                && (!found || tab->mapTo(ribbonBar, QPoint()).x() > found->mapTo(ribbonBar, QPoint()).x()))
            found = tab;
    }
    return found;
}

// Checks that the label of tab reads on its fill in the grab shot of window.
inline bool tabLabelReads(const QImage &shot, QWidget *window, QWidget *tab, QString *why)
{
    // The grab holds device pixels; the tab's place is in logical ones.
    const qreal ratio = shot.devicePixelRatio();
    const QRect logical(tab->mapTo(window, QPoint(2, 2)), tab->size() - QSize(4, 4));
    const QRect rect((QPointF(logical.topLeft()) * ratio).toPoint(), logical.size() * ratio);
    QColor background;
    const double contrast = labelContrast(shot, rect, &background);
    *why = QStringLiteral("tab label at %1:1 on %2").arg(contrast, 0, 'f', 2).arg(background.name());
    return contrast >= 3.0;
}

#endif // SAMPLESHOTS_H
