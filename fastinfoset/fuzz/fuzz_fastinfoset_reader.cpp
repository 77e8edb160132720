// Hostile Fast Infoset documents: the reader must refuse them cleanly, and what
// it accepts must survive being written again by our writer and read back.

#include "VorlinFuzz.h"
#include "../tests/TokenDump.h"
#include "InfosetCompare.h"

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QBuffer>

VORLIN_USE_NAMESPACE

namespace {

// Every token read with Reader, written again as Fast Infoset.
template<class Reader>
QByteArray copyTokens(const QByteArray &input, bool *readFailed, QString *writeError)
{
    QByteArray out;
    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    Reader reader(&source);
    QBuffer target(&out);
    target.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&target);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        writer.writeCurrentToken(reader);
    }
    *readFailed = reader.hasError();
    *writeError = writer.hasError() ? writer.errorString() : QString();
    return out;
}

} // namespace

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    bool readFailed = false;
    QString writeError;
    const QByteArray fi = copyTokens<QXmlStreamReader>(fixture, &readFailed, &writeError);
    return readFailed || !writeError.isEmpty() ? QByteArray() : fi;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = VorlinFuzz::bytes(data, size);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    FastInfosetStreamReader reader(&buffer);
    const QStringList first = TokenDump::dump(reader);
    if (reader.hasError())
        return 0;

    bool readFailed = false;
    QString writeError;
    const QByteArray again = copyTokens<FastInfosetStreamReader>(input, &readFailed, &writeError);
    VORLIN_FUZZ_CHECK(!readFailed, QStringLiteral("a second read of the same input failed"));
    VORLIN_FUZZ_CHECK(writeError.isEmpty(), QStringLiteral("the writer refused what the reader gave: ") + writeError);
    // Prefixes may change (the writer picks them), the infoset may not.
    const QStringList expected = expanded(first, true);
    const QStringList actual = expanded(TokenDump::dumpBytes<FastInfosetStreamReader>(again), true);
    VORLIN_FUZZ_CHECK(actual == expected, VorlinFuzz::firstDifference(expected, actual));
    return 0;
}
