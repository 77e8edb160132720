// Hostile chart theme documents: a clear refusal that keeps the theme, or a
// theme that charts of each kind paint with, never a crash or a hang.

#include "VorlinFuzz.h"
#include "theme/ChartTheme_p.h"

#include <VorlinChart/Chart.h>
#include <VorlinChart/ChartBarSeries2D.h>
#include <VorlinChart/ChartLineSeries2D.h>
#include <VorlinChart/ChartPieSeries.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

// Each input runs the same path: write the bytes to a file, build two charts, load the file as the
// theme of each, then paint each one.
VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    // One folder serves the whole process; each input overwrites the same theme.xml, which
    // Truncate empties first.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("theme.xml"));
    {
        // The block ends the QFile's life, which flushes and closes it before loadTheme() opens
        // the same path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(VorlinFuzz::bytes(data, size)) != qint64(size))
            VorlinFuzz::fail("cannot write the theme", path);
    }

    Chart cartesian;
    auto *line = new ChartLineSeries2D;
    auto *bar = new ChartBarSeries2D;
    for (int i = 0; i < 6; ++i) {
        // The line's y values run 0, 2, 4, 1, 3, 0, so it both rises and falls.
        line->addXY(double(i), double((i * 7) % 5));
        bar->addXY(double(i), double(i + 1));
    }
    cartesian.appendSeries(bar);
    cartesian.appendSeries(line);
    Chart pie;
    auto *slices = new ChartPieSeries2D;
    for (double v : {3.0, 1.0, 2.0})
        slices->add(v);
    pie.appendSeries(slices);

    for (Chart *chart : {&cartesian, &pie}) {
        chart->resize(180, 120);
        ChartTheme *theme = ChartTheme::themeOf(chart);
        QString error;
        // A refusal does not end the run: the chart is still rendered below with the theme it has.
        if (!theme->loadTheme(path, &error))
            VORLIN_FUZZ_CHECK(!error.isEmpty(), QStringLiteral("a refused theme gave no reason"));
        QImage image(180, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        chart->render(&painter);
    }
    return 0;
}
