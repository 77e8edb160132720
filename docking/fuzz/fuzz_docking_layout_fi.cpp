// Hostile panel layout documents in Fast Infoset.

#include "DockingLayoutFuzz.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

VORLIN_USE_NAMESPACE

namespace {
// The seed and the fuzz run share this function, so both write panels the same way. An empty array
// stands for a failed save.
QByteArray saveFastInfoset(DockPanelManager *manager)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    return manager->saveStateToXML(&writer) ? bytes : QByteArray();
}
} // namespace

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The XML fixture, loaded by a window and saved as Fast Infoset.
    DockingLayoutFuzz::Window w;
    QBuffer in;
    in.setData(fixture);
    in.open(QIODevice::ReadOnly);
    // The fixture is read as XML text and written through the Fast Infoset writer. A fixture that
    // does not load gives an empty seed.
    return w.manager->loadStateFromDevice(&in) ? saveFastInfoset(w.manager) : QByteArray();
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto load = [](DockPanelManager *manager, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The reader pulls from the buffer, so the buffer is opened first and outlives it.
        FastInfosetStreamReader reader(&buffer);
        return manager->loadStateFromXML(&reader);
    };
    return DockingLayoutFuzz::run(VorlinFuzz::bytes(data, size), load, saveFastInfoset);
}
