// Hostile ribbon state documents in XML text.

#include "RibbonStateFuzz.h"

// Runs the shared state check on XML text, with adapters that load and save through an in-memory
// device and return an empty array for a refused save.
VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The fixture is XML already and needs no conversion.
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto load = [](RibbonCustomizeManager *manager, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return manager->loadStateFromDevice(&buffer);
    };
    auto save = [](RibbonCustomizeManager *manager) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        return manager->saveStateToDevice(&buffer) ? bytes : QByteArray();
    };
    return RibbonStateFuzz::run(VorlinFuzz::bytes(data, size), load, save);
}
