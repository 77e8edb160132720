// Hostile grid layout documents in XML text.

#include "GridLayoutFuzz.h"

VORLIN_USE_NAMESPACE

static QByteArray saveText(GridBase *grid)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Whatever was written before a failure is dropped: the caller gets either the whole document
    // or an empty array.
    return grid->saveLayoutToDevice(&buffer, GridLayoutFuzz::everything) ? bytes : QByteArray();
}

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The target reads XML text, so the fixture serves as it is, with no trip through a grid.
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto load = [](GridBase *grid, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return grid->loadLayoutFromDevice(&buffer);
    };
    return GridLayoutFuzz::run(VorlinFuzz::bytes(data, size), load, saveText);
}
