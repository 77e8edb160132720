// Hostile grid filter documents in XML text.

#include "GridFilterFuzz.h"

// A buffer takes setData() only while it is closed, so each lambda that reads fills the buffer
// first and opens it afterwards.
VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    auto load = [](GridFilter *filter, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return filter->loadFromDevice(&buffer);
    };
    // A save that fails gives an empty array, even if part of the document had already reached the
    // buffer.
    auto save = [](GridFilter *filter) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        return filter->saveToDevice(&buffer) ? bytes : QByteArray();
    };
    return GridFilterFuzz::run(VorlinFuzz::bytes(data, size), load, save);
}
