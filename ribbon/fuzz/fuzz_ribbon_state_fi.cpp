// Hostile ribbon state documents in Fast Infoset.

#include "RibbonStateFuzz.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>

// Feeds Fast Infoset bytes to the shared run check through two adapters: load reads a document
// into a ribbon's manager, and save writes one back, giving an empty array when the manager
// refuses. The seed function turns an XML fixture into the same format, so that fuzzing can start
// from a document a ribbon has written.
VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The XML fixture, loaded by a ribbon and saved as Fast Infoset.
    RibbonFixture f;
    // A bare RibbonFixture is not registered by its constructor call here, unlike the Ribbon that
    // run uses, so it is done before loading.
    RibbonStateFuzz::registerIds(f);
    QBuffer in;
    in.setData(fixture);
    in.open(QIODevice::ReadOnly);
    if (!f.manager->loadStateFromDevice(&in))
        return QByteArray();
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&out);
    return f.manager->saveStateToXML(&writer) ? bytes : QByteArray();
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto load = [](RibbonCustomizeManager *manager, const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        return manager->loadStateFromXML(&reader);
    };
    auto save = [](RibbonCustomizeManager *manager) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&buffer);
        return manager->saveStateToXML(&writer) ? bytes : QByteArray();
    };
    return RibbonStateFuzz::run(VorlinFuzz::bytes(data, size), load, save);
}
