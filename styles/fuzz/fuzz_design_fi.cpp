// Hostile design documents in Fast Infoset.

#include "DesignFuzz.h"
#include "../tools/design2fi/DesignEncoding.h"

// Returns an empty byte array when the encoder reports failure, so bytes already written to the
// buffer are not handed out. The error text is taken but not reported.
QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    QBuffer in;
    in.setData(fixture);
    in.open(QIODevice::ReadOnly);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QString error;
    return encodeDesignAsFastInfoset(&in, &out, &error) ? bytes : QByteArray();
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    return DesignFuzz::run(VorlinFuzz::bytes(data, size));
}
