// Hostile Fast Infoset documents: the reader must refuse them cleanly, and what
// it accepts must survive being written again by our writer and read back.

#include "VorlinFuzz.h"
#include "../tests/TokenCopy.h"
#include "../tests/TokenDump.h"
#include "InfosetCompare.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QBuffer>

VORLIN_USE_NAMESPACE


QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    const TokenCopy::Result fi = TokenCopy::copy<QXmlStreamReader>(fixture);
    return fi.readFailed || fi.writeFailed ? QByteArray() : fi.bytes;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    const QByteArray input = VorlinFuzz::bytes(data, size);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    FastInfosetStreamReader reader(&buffer);
    const QStringList first = TokenDump::dump(reader);
    if (reader.hasError())
        return 0;

    const TokenCopy::Result again = TokenCopy::copy<FastInfosetStreamReader>(input);
    VORLIN_FUZZ_CHECK(!again.readFailed, QStringLiteral("a second read of the same input failed"));
    VORLIN_FUZZ_CHECK(!again.writeFailed,
            QStringLiteral("the writer refused what the reader gave: ") + again.writeError);
    // Prefixes may change (the writer picks them), the infoset may not.
    const QStringList expected = expanded(first, true);
    const QStringList actual = expanded(TokenDump::dumpBytes<FastInfosetStreamReader>(again.bytes), true);
    VORLIN_FUZZ_CHECK(actual == expected, VorlinFuzz::firstDifference(expected, actual));
    return 0;
}
