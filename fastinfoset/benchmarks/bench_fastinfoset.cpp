// Writes and reads one generated layout-like document through the Fast Infoset
// stream classes and through Qt's XML stream classes, and prints the rates.
//   bench_fastinfoset [megabytes]    default 50
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <cstdio>

VORLIN_USE_NAMESPACE

namespace {

const char *const controlTypes[] = {"button", "combo", "check", "gallery", "label"};

void writeDocument(IXmlStreamWriter &w, int pages)
{
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("layout"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    for (int page = 0; page < pages; ++page) {
        w.writeStartElement(QStringLiteral("page"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("p") + QString::number(page));
        w.writeAttribute(QStringLiteral("title"), QStringLiteral("Page ") + QString::number(page % 20));
        for (int group = 0; group < 10; ++group) {
            w.writeStartElement(QStringLiteral("group"));
            w.writeAttribute(QStringLiteral("name"), QStringLiteral("Group ") + QString::number(group));
            w.writeAttribute(QStringLiteral("size"), group % 3 ? QStringLiteral("large") : QStringLiteral("small"));
            w.writeAttribute(QStringLiteral("visible"), QStringLiteral("true"));
            for (int control = 0; control < 8; ++control) {
                w.writeStartElement(QStringLiteral("control"));
                w.writeAttribute(QStringLiteral("type"), QLatin1String(controlTypes[(page + control) % 5]));
                w.writeAttribute(QStringLiteral("x"), QString::number(control * 24));
                w.writeAttribute(QStringLiteral("y"), QString::number(group * 64));
                w.writeAttribute(QStringLiteral("w"), QStringLiteral("120"));
                w.writeAttribute(QStringLiteral("h"), QStringLiteral("24"));
                w.writeAttribute(QStringLiteral("enabled"),
                        (page + control) % 7 ? QStringLiteral("true") : QStringLiteral("false"));
                w.writeCharacters(QString::number((page * 31 + group * 7 + control) % 9973 * 0.25, 'f', 2)
                        + QLatin1Char(' ') + QString::number(page * 8 + control));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
}

template<class Reader>
qint64 readDocument(Reader &reader)
{
    qint64 touched = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            touched += reader.name().size() + reader.attributes().size();
            break;
        case QXmlStreamReader::Characters:
            touched += reader.text().size();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        std::fprintf(stderr, "read error: %s\n", qPrintable(reader.errorString()));
    return touched;
}

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Timing
{
    qint64 fiBytes = 0, xmlBytes = 0;
    double fiWrite = 0, xmlWrite = 0, fiRead = 0, xmlRead = 0;
};

// Seconds to write the document to path, closing the file included.
template<class Writer>
double timedWrite(const QString &path, int pages)
{
    QElapsedTimer timer;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    timer.start();
    Writer writer(&file);
    writeDocument(writer, pages);
    file.close();
    return timer.nsecsElapsed() / 1e9;
}

template<class Reader>
double timedRead(const QString &path)
{
    QElapsedTimer timer;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    timer.start();
    Reader reader(&file);
    readDocument(reader);
    return timer.nsecsElapsed() / 1e9;
}

Timing run(const QString &folder, int pages)
{
    Timing t;
    const QString fiPath = folder + QStringLiteral("/doc.fi");
    const QString xmlPath = folder + QStringLiteral("/doc.xml");
    t.fiWrite = timedWrite<FastInfosetStreamWriter>(fiPath, pages);
    t.fiBytes = QFile(fiPath).size();
    t.xmlWrite = timedWrite<XmlStreamWriter>(xmlPath, pages);
    t.xmlBytes = QFile(xmlPath).size();
    t.fiRead = timedRead<FastInfosetStreamReader>(fiPath);
    t.xmlRead = timedRead<QXmlStreamReader>(xmlPath);
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--read-peak")) {
        // Separate process, so the peak is the reader's alone.
        const qint64 before = peakMemoryKiB();
        QFile file(args.at(2));
        file.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&file);
        readDocument(reader);
        std::printf("%lld\n", peakMemoryKiB() - before);
        return 0;
    }
    const int megabytes = args.size() > 1 ? args.at(1).toInt() : 50;
    const int pages = qMax(1, megabytes * 1024 * 1024 / 7800);
    QTemporaryDir dir;

    const Timing quarter = run(dir.path(), pages / 4);
    const Timing t = run(dir.path(), pages);
    const double mb = 1024.0 * 1024.0;
    std::printf("document: %d pages; XML text %.1f MB, Fast Infoset %.1f MB (%.0f%%)\n", pages, t.xmlBytes / mb,
            t.fiBytes / mb, 100.0 * t.fiBytes / t.xmlBytes);
    std::printf("rates in MB of XML text per second:\n");
    std::printf("  write  FastInfosetStreamWriter %7.1f MB/s   QXmlStreamWriter %7.1f MB/s\n",
            t.xmlBytes / mb / t.fiWrite, t.xmlBytes / mb / t.xmlWrite);
    std::printf("  read   FastInfosetStreamReader %7.1f MB/s   QXmlStreamReader %7.1f MB/s\n",
            t.xmlBytes / mb / t.fiRead, t.xmlBytes / mb / t.xmlRead);
    std::printf("rates in MB of the format's own file per second:\n");
    std::printf("  write  Fast Infoset %7.1f MB/s   XML %7.1f MB/s\n", t.fiBytes / mb / t.fiWrite,
            t.xmlBytes / mb / t.xmlWrite);
    std::printf("  read   Fast Infoset %7.1f MB/s   XML %7.1f MB/s\n", t.fiBytes / mb / t.fiRead,
            t.xmlBytes / mb / t.xmlRead);
    std::printf("linearity (full size / quarter size, 4.0 is linear): FI write %.2f, FI read %.2f, XML write %.2f, "
                "XML read %.2f\n",
            t.fiWrite / quarter.fiWrite, t.fiRead / quarter.fiRead, t.xmlWrite / quarter.xmlWrite,
            t.xmlRead / quarter.xmlRead);

    // The files of the full run are still there: measure the reader's own peak.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--read-peak"), dir.path() + QStringLiteral("/doc.fi")});
    child.waitForFinished(-1);
    std::printf(
            "Fast Infoset reader peak memory growth: %s KiB\n", child.readAllStandardOutput().trimmed().constData());
    return 0;
}
