// Hostile grid layout documents in Fast Infoset.

#include "GridLayoutFuzz.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

VORLIN_USE_NAMESPACE

static QByteArray saveFastInfoset(GridBase *grid)
{
    // The writer holds the address of the buffer, and the buffer that of bytes, so the three are
    // declared in that order and destroyed in reverse.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    return grid->saveLayoutToXML(&writer, GridLayoutFuzz::everything) ? bytes : QByteArray();
}

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The XML fixture, loaded by a grid and saved as Fast Infoset.
    GridLayoutFuzz::Sheet sheet;
    QBuffer in;
    in.setData(fixture);
    in.open(QIODevice::ReadOnly);
    // A fixture that the grid refuses to load gives an empty seed instead of the saved form of a
    // half-loaded grid.
    if (!sheet.grid.loadLayoutFromDevice(&in))
        return QByteArray();
    return saveFastInfoset(&sheet.grid);
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto load = [](GridBase *grid, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        return grid->loadLayoutFromXML(&reader);
    };
    // The function that made the seed also does the saving here, so the seed has the same format
    // that load reads.
    return GridLayoutFuzz::run(VorlinFuzz::bytes(data, size), load, saveFastInfoset);
}
