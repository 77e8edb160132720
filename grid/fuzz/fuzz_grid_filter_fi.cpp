// Hostile grid filter documents in Fast Infoset.

#include "GridFilterFuzz.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

VORLIN_USE_NAMESPACE

static QByteArray saveFastInfoset(GridFilter *filter)
{
    // Filled through the buffer while the writer runs. A failed save may leave part of a document
    // here, so the result is dropped for an empty array, which run reports as a failure.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    return filter->saveToXML(&writer) ? bytes : QByteArray();
}

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The XML fixture, loaded by a grid and saved as Fast Infoset.
    GridFilterFuzz::Grid g;
    QBuffer in;
    in.setData(fixture);
    in.open(QIODevice::ReadOnly);
    // A fixture the grid refuses yields an empty seed.
    if (!g.controller.filter()->loadFromDevice(&in))
        return QByteArray();
    return saveFastInfoset(g.controller.filter());
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Declared first, so it outlives both grids that run creates.
    VorlinFuzz::InputScope scope;
    auto load = [](GridFilter *filter, const QByteArray &bytes) {
        QBuffer buffer;
        // The data must be set before opening, since QBuffer ignores setData while open.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        return filter->loadFromXML(&reader);
    };
    return GridFilterFuzz::run(VorlinFuzz::bytes(data, size), load, saveFastInfoset);
}
