#include "VorlinFuzz.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdio>
#include <cstdlib>

namespace {

bool verbose = false;

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Loaders warn about every bad input; thousands of inputs a second would drown the findings.
    if (type == QtFatalMsg || verbose) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::fflush(stderr);
    }
    if (type == QtFatalMsg)
        std::abort();
}

// VORLIN_FUZZ_SEEDS_OUT=<folder> program <fixture>...: writes each fixture as
// an input of this program into the folder and ends.
void writeSeeds(const QString &folder, int argc, char **argv)
{
    QDir().mkpath(folder);
    int written = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (path.startsWith(QLatin1Char('-')))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz: cannot read the fixture %s\n", qPrintable(path));
            std::exit(1);
        }
        const QByteArray seed = vorlinFuzzSeed(file.readAll());
        if (seed.isEmpty())
            continue;
        QFile out(QDir(folder).filePath(QStringLiteral("seed-%1-%2").arg(written++).arg(QFileInfo(path).fileName())));
        if (!out.open(QIODevice::WriteOnly) || out.write(seed) != seed.size()) {
            std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(out.fileName()));
            std::exit(1);
        }
    }
    // Not exit(): the static application would be torn down after Qt's thread storage.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

namespace VorlinFuzz {

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

InputScope::~InputScope()
{
    // Deletions can post more deletions (a window taking its children down).
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString firstDifference(const QStringList &expected, const QStringList &actual)
{
    const int n = int(qMin(expected.size(), actual.size()));
    int i = 0;
    while (i < n && expected.at(i) == actual.at(i))
        ++i;
    const int from = qMax(0, i - 2);
    return QStringLiteral("first difference at line %1 of %2/%3\nexpected: %4\nactual:   %5")
            .arg(i)
            .arg(expected.size())
            .arg(actual.size())
            .arg(expected.mid(from, 5).join(QLatin1String(" | ")), actual.mid(from, 5).join(QLatin1String(" | ")));
}

} // namespace VorlinFuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    verbose = qEnvironmentVariableIntValue("VORLIN_FUZZ_VERBOSE") != 0;
    qInstallMessageHandler(quietHandler);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char appName[] = "vorlin-fuzz";
    static char *appArgv[] = {appName, nullptr};
    // Never destroyed: at exit, Qt's thread storage is gone before static objects are.
    static QApplication *app = new QApplication(appArgc, appArgv);
    Q_UNUSED(app);
    // Qt sets up fonts, glyph caches and the style on first use and keeps them;
    // done here, before the first input, that is not taken for a leak of one.
    {
        QLabel label(QStringLiteral("Warm-up 0123 \u00e9"));
        label.grab();
        QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.drawText(2, 20, QStringLiteral("Warm-up"));
    }
    const QString seedsOut = qEnvironmentVariable("VORLIN_FUZZ_SEEDS_OUT");
    if (!seedsOut.isEmpty())
        writeSeeds(seedsOut, *argc, *argv);
    return 0;
}

#ifndef VORLIN_LIBFUZZER
// Without libFuzzer the program replays inputs: each file named, and each file
// under each folder named, once. A finding aborts, as it does under the fuzzer.
int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    auto run = [&inputs](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz: cannot read %s\n", qPrintable(path));
            std::exit(1);
        }
        const QByteArray data = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        ++inputs;
    };
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (path.startsWith(QLatin1Char('-')))
            continue;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                run(it.next());
        } else {
            run(path);
        }
    }
    // The empty input, which every loader must refuse cleanly.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(""), 0);
    std::printf("replayed %d inputs\n", inputs + 1);
    return 0;
}
#endif
