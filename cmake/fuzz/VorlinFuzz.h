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

// Declared first in an input's run: when the run ends, after its widgets are gone, the
// objects they handed to deleteLater() are deleted too. No event loop runs between inputs,
// so without it they would pile up; each input would then end with more allocations than
// frees, and the fuzzer would run it again and scan the whole heap for leaks every time.
struct InputScope
{
    InputScope() = default;
    ~InputScope();
    InputScope(const InputScope &) = delete;
    InputScope &operator=(const InputScope &) = delete;
};

// An owner (a window, a grid) built once and reused by every input. Building widgets per
// input costs far more than the loaders under test, and each build leaves caches in Qt a
// little larger, so the fuzzer takes every input for a leak and checks the heap again.
// Before each use the owner is reset (reset(owner), typically loading the document a fresh
// owner saves) and its state (state(owner): everything the checks compare, and its own saved
// document) must then equal that of a freshly built owner; when it does not, the owner is
// thrown away and built anew, so an input never meets what an earlier one left behind.
template<class Owner>
class Reused
{
public:
    template<class Reset, class State>
    Owner &get(Reset reset, State state)
    {
        if (!m_fresh) {
            // Never destroyed: at exit, Qt's thread storage is gone before static objects are.
            Owner *probe = new Owner;
            m_fresh = new QStringList(state(*probe));
            m_owner = probe;
            return *m_owner;
        }
        if (m_owner) {
            reset(*m_owner);
            if (state(*m_owner) == *m_fresh)
                return *m_owner;
            delete m_owner;
            ++m_rebuilt;
        }
        m_owner = new Owner;
        if (state(*m_owner) != *m_fresh)
            fail("a freshly built owner differs from the first one", firstDifference(*m_fresh, state(*m_owner)));
        return *m_owner;
    }
    int rebuilt() const { return m_rebuilt; }

private:
    Owner *m_owner = nullptr;
    QStringList *m_fresh = nullptr;
    int m_rebuilt = 0;
};

} // namespace VorlinFuzz

#define VORLIN_FUZZ_CHECK(condition, detail)                                                                           \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            VorlinFuzz::fail(#condition, detail);                                                                      \
    } while (false)

#endif // VORLIN_FUZZ_H
