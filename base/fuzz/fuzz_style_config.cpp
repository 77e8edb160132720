// Hostile style configuration documents: a clear refusal or a configuration
// whose queries all answer, never a crash or a hang.

#include "VorlinFuzz.h"

#include <VorlinBase/StyleConfig.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>

VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The fixture goes back unchanged because the fuzz target writes its input bytes straight into
    // the configuration files, so a plain fixture is already a valid seed.
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    // Folder and button are built on the first input and reused afterwards, so each run must
    // overwrite the files the previous run left behind.
    static QTemporaryDir folder;
    static QPushButton button;
    const QByteArray input = VorlinFuzz::bytes(data, size);
    // Both names receive the same bytes, so whichever of the two files a load opens, it parses the
    // fuzz input.
    for (const char *name : {"styleconfig.xml", "default_styleconfig.xml"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        // Truncate drops the tail of a longer earlier input, and a short write counts as a failure
        // too. The QFile closes at the end of each pass, which flushes the bytes before load()
        // reads them.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            VorlinFuzz::fail("cannot write the configuration", file.fileName());
    }
    const QString path = folder.path() + QLatin1Char('/');
    for (const char *theme : {"Colorful", "Default"}) {
        // A fresh object for each theme keeps the first load from influencing the second.
        StyleConfig config;
        // A refusal is an accepted outcome, but only with a message; the queries below run on a
        // loaded configuration only.
        if (!config.load(path, QLatin1String(theme))) {
            VORLIN_FUZZ_CHECK(!config.errorString().isEmpty(), QStringLiteral("a refused load gave no reason"));
            continue;
        }
        // Held in a local so that cbegin() and cend() belong to the same map.
        const QMap<QString, QPalette> palettes = config.getPaletteList();
        for (auto it = palettes.cbegin(); it != palettes.cend(); ++it)
            config.getWidgetPalette(it.key());
        for (auto it = config.widgets.cbegin(); it != config.widgets.cend(); ++it) {
            config.getWidgetPalette(it.key());
            for (auto sub = it->subControls.cbegin(); sub != it->subControls.cend(); ++sub)
                config.colorSubControl(it.key(), sub.key(), QPalette::Active, QPalette::Window);
        }
        for (auto it = config.globalPixelMetrics.cbegin(); it != config.globalPixelMetrics.cend(); ++it)
            config.pixelMetric(&button, QStringLiteral("QPushButton"), it.key(), 0);
        // These lookups pass a null widget, while the global metrics above go through a real
        // button, so both ways of asking are exercised.
        for (auto it = config.widgetPixelMetrics.cbegin(); it != config.widgetPixelMetrics.cend(); ++it) {
            for (auto m = it->cbegin(); m != it->cend(); ++m)
                config.pixelMetric(nullptr, it.key(), m.key(), 0);
        }
        for (auto it = config.standardPixmaps.cbegin(); it != config.standardPixmaps.cend(); ++it)
            config.standardPixmapName(it.key(), &button);
        for (uint state = 0; state < 4; ++state)
            config.standardColorPixmap(state);
        config.updateWidgetAttribute(&button);
    }
    return 0;
}
