#ifndef VORLIN_TESTS_TOKENCOPY_H
#define VORLIN_TESTS_TOKENCOPY_H

#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>

// A document read with one reader and written again, token by token, as Fast Infoset: the
// round trips of the tests and of the fuzz programs.
namespace TokenCopy {

struct Result
{
    QByteArray bytes;
    bool readFailed = false;
    bool writeFailed = false;
    QString writeError;
};

// Copies until the input ends or the reader fails; what was written until then is kept.
template<class Reader>
Result copy(const QByteArray &input)
{
    Result result;
    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    Reader reader(&source);
    {
        QBuffer target(&result.bytes);
        target.open(QIODevice::WriteOnly);
        Vorlin::FastInfosetStreamWriter writer(&target);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.hasError())
                break;
            writer.writeCurrentToken(reader);
        }
        result.writeFailed = writer.hasError();
        result.writeError = writer.errorString();
    }
    result.readFailed = reader.hasError();
    return result;
}

} // namespace TokenCopy

#endif // VORLIN_TESTS_TOKENCOPY_H
