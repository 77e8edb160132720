#ifndef VORLIN_FUZZ_H
#define VORLIN_FUZZ_H

// Shared by the fuzz programs of every library. Each program defines
// LLVMFuzzerTestOneInput and vorlinFuzzSeed; this part starts the application
// once, keeps the loaders' warnings quiet and turns a failed check into a crash
// that the fuzzer records with its input.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Turns a test fixture into an input of this program (a fixture in XML text
// becomes Fast Infoset for a program that reads Fast Infoset, for example).
// An empty result leaves the fixture out.
QByteArray vorlinFuzzSeed(const QByteArray &fixture);

namespace VorlinFuzz {

// A finding: prints what went wrong and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char *what, const QString &detail = QString());

// The first line where two dumps differ, with a little context.
QString firstDifference(const QStringList &expected, const QStringList &actual);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace VorlinFuzz

#define VORLIN_FUZZ_CHECK(condition, detail)                                                                           \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            VorlinFuzz::fail(#condition, detail);                                                                      \
    } while (false)

#endif // VORLIN_FUZZ_H
