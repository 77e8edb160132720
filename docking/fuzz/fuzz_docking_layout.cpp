// Hostile panel layout documents in XML text.

#include "DockingLayoutFuzz.h"

VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The fixture is already XML text, the form the load step reads, so it serves as the seed
    // unchanged.
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto load = [](DockPanelManager *manager, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return manager->loadStateFromDevice(&buffer);
    };
    auto save = [](DockPanelManager *manager) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed save gives an empty array, so partial output left in the buffer is not passed
        // on.
        return manager->saveStateToDevice(&buffer, true) ? bytes : QByteArray();
    };
    return DockingLayoutFuzz::run(VorlinFuzz::bytes(data, size), load, save);
}
