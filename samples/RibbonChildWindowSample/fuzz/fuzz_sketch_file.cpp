// Hostile sketch files, as XML text or Fast Infoset: a clear refusal, or objects that measure,
// draw and save again without a crash or a hang.

#include "VorlinFuzz.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "model/GeomObject.h"
#include "model/RepObject.h"
#include "model/SketchDocument.h"
#include "model/SketchFile.h"

// The fixture is passed on unchanged because the target feeds its raw input straight to the
// loader.
QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    return fixture;
}

// Input that loads is measured, drawn, then written and read back in both formats; a refusal ends
// the run early.
int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input = VorlinFuzz::bytes(data, size);
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    QList<GeomObject *> objects;
    QString error;
    if (!SketchFile::load(&buffer, &objects, &error)) {
        // The early return frees nothing, so a refused load must leave the list empty.
        VORLIN_FUZZ_CHECK(objects.isEmpty(), QStringLiteral("a refused load handed out objects"));
        VORLIN_FUZZ_CHECK(!error.isEmpty(), QStringLiteral("a refused load gave no reason"));
        return 0;
    }
    SketchDocument document;
    document.setSize(2000, 2000);
    for (GeomObject *object : std::as_const(objects)) {
        // The result is dropped; the call is there to run the distance arithmetic on loaded
        // values.
        object->distance(QPointF(1, 1));
        document.addObject(object);
    }
    // Static, so one image is reused for all inputs; its pixels are never compared.
    static QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    // Moves the sketch origin to the image centre: point (0, 0) lands on pixel (32, 32).
    painter.translate(32, 32);
    for (GeomObject *object : document.objects()) {
        for (RepObject *rep : object->representations())
            rep->draw(&painter);
    }
    painter.end();

    // What was read saves and reads back the same.
    for (bool fastInfoset : {false, true}) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        VORLIN_FUZZ_CHECK(SketchFile::save(&document, &out, fastInfoset, &error), error);
        // Closing and reopening switches the buffer to reading and puts the position back at the
        // start.
        out.close();
        out.open(QIODevice::ReadOnly);
        QList<GeomObject *> again;
        VORLIN_FUZZ_CHECK(SketchFile::load(&out, &again, &error), error);
        // Only the number of objects is compared, not their geometry.
        VORLIN_FUZZ_CHECK(again.size() == objects.size(), QStringLiteral("object count changed on a round trip"));
        // These objects are not added to a document, so they are deleted here.
        qDeleteAll(again);
    }
    return 0;
}
