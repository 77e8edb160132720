// Re-encodes a design document from XML text into Fast Infoset; the build runs it
// for the built-in designs.
//   vorlin_design2fi <in.design> <out.designq>
#include "DesignEncoding.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <cstdio>

static int fail(const QString &message)
{
    std::fprintf(stderr, "vorlin_design2fi: %s\n", qPrintable(message));
    return 1;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: vorlin_design2fi <in.design> <out.designq>"));

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(args.at(1), in.errorString()));
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), out.errorString()));
    QString error;
    if (!encodeDesignAsFastInfoset(&in, &out, &error))
        return fail(QStringLiteral("%1: %2").arg(args.at(1), error));
    if (!out.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), out.errorString()));
    return 0;
}
