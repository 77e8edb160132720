// Hostile design documents in XML text.

#include "DesignFuzz.h"

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    return DesignFuzz::run(VorlinFuzz::bytes(data, size));
}
