// Writes and reads one generated layout-like document through the Fast Infoset stream
// classes, through Qt's XML stream classes and (reading) through the Java Fast Infoset
// implementation's SAX parser on the very same bytes, and prints the rates and ratios.
//   bench_fastinfoset [megabytes]    default 50
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <cstdio>
#include <ctime>
#ifdef __linux__
#include <sched.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>

VORLIN_USE_NAMESPACE

namespace {

const int Rounds = 5;
// The two close peers, this reader and the Java parser, get the same number of timed rounds,
// more of them, taken in turns.
const int ReadRounds = 10;

// The varying texts, made once, so the runs time the writers and not the number formatting.
struct Texts
{
    QList<QString> numbers;
    QList<QString> amounts;
    QList<QString> pageTitles;
    QList<QString> groupNames;
    QStringList types {QStringLiteral("button"), QStringLiteral("combo"), QStringLiteral("check"),
            QStringLiteral("gallery"), QStringLiteral("label")};

    explicit Texts(int pages)
    {
        for (int i = 0; i < pages * 8 + 64; ++i)
            numbers << QString::number(i);
        for (int i = 0; i < 9973; ++i)
            amounts << QString::number(i * 0.25, 'f', 2) + QLatin1Char(' ');
        for (int i = 0; i < 20; ++i)
            pageTitles << QStringLiteral("Page ") + QString::number(i);
        for (int i = 0; i < 10; ++i)
            groupNames << QStringLiteral("Group ") + QString::number(i);
    }
};

template<class Writer>
void writeDocument(Writer &w, int pages, const Texts &t)
{
    const QString layout = QStringLiteral("layout"), version = QStringLiteral("version"), one = QStringLiteral("1.0");
    const QString page = QStringLiteral("page"), id = QStringLiteral("id"), title = QStringLiteral("title");
    const QString group = QStringLiteral("group"), name = QStringLiteral("name"), size = QStringLiteral("size");
    const QString large = QStringLiteral("large"), small = QStringLiteral("small");
    const QString visible = QStringLiteral("visible"), yes = QStringLiteral("true"), no = QStringLiteral("false");
    const QString control = QStringLiteral("control"), type = QStringLiteral("type"), x = QStringLiteral("x");
    const QString y = QStringLiteral("y"), wide = QStringLiteral("w"), high = QStringLiteral("h");
    const QString n120 = QStringLiteral("120"), n24 = QStringLiteral("24"), enabled = QStringLiteral("enabled");
    const QString p = QStringLiteral("p");
    w.writeStartDocument();
    w.writeStartElement(layout);
    w.writeAttribute(version, one);
    for (int pg = 0; pg < pages; ++pg) {
        w.writeStartElement(page);
        w.writeAttribute(id, p + t.numbers.at(pg));
        w.writeAttribute(title, t.pageTitles.at(pg % 20));
        for (int gr = 0; gr < 10; ++gr) {
            w.writeStartElement(group);
            w.writeAttribute(name, t.groupNames.at(gr));
            w.writeAttribute(size, gr % 3 ? large : small);
            w.writeAttribute(visible, yes);
            for (int c = 0; c < 8; ++c) {
                w.writeStartElement(control);
                w.writeAttribute(type, t.types.at((pg + c) % 5));
                w.writeAttribute(x, t.numbers.at(c * 24));
                w.writeAttribute(y, t.numbers.at(gr * 64));
                w.writeAttribute(wide, n120);
                w.writeAttribute(high, n24);
                w.writeAttribute(enabled, (pg + c) % 7 ? yes : no);
                w.writeCharacters(t.amounts.at((pg * 31 + gr * 7 + c) % 9973) + t.numbers.at(pg * 8 + c));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
}

// Looks at every name, attribute name and value and text, as a load function does.
template<class Reader>
qint64 readDocument(Reader &reader)
{
    qint64 touched = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            touched += reader.name().size();
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                touched += attribute.name().size() + attribute.value().size();
            break;
        }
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

// Processor time of this thread: on a shared machine it does not count the time others take.
double threadSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Best of the rounds, in seconds of processor time.
double best(const std::function<void()> &run, int rounds = Rounds)
{
    double seconds = 1e30;
    for (int i = 0; i < rounds; ++i) {
        const double start = threadSeconds();
        run();
        seconds = qMin(seconds, threadSeconds() - start);
    }
    return seconds;
}

// The Java peer: compiled here and started on the file; after its JIT warm-up rounds it parses
// once per request, so that its rounds and ours can take turns under the same conditions.
class JavaPeer
{
public:
    bool start(const QString &folder, const QString &fiPath)
    {
        const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
        const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
        const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
        if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar))
            return false;
        const QString classes = folder + QStringLiteral("/classes");
        QDir().mkpath(classes);
        QProcess compile;
        compile.setProcessChannelMode(QProcess::ForwardedChannels);
        compile.start(javac,
                {QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes,
                        QStringLiteral(VORLIN_FASTINFOSET_JAVA_BENCH)});
        if (!compile.waitForFinished(120000) || compile.exitCode() != 0)
            return false;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(java,
                {QStringLiteral("-cp"), classes + QLatin1Char(':') + jar, QStringLiteral("FiBench"), fiPath,
                        QStringLiteral("10"), QStringLiteral("serve")});
        return readLine() == "ready";
    }
    ~JavaPeer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    // One parse: its processor seconds, or a negative value when the peer failed.
    double round(qint64 *touched)
    {
        m_process.write("parse\n");
        const QList<QByteArray> fields = readLine().split(' ');
        if (fields.size() != 2)
            return -1;
        *touched = fields.at(1).toLongLong();
        return fields.at(0).toLongLong() / 1e9;
    }

private:
    QByteArray readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(600000))
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }
    QProcess m_process;
};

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
#ifdef __GLIBC__
    // Freed memory stays with the process between rounds, as the JVM keeps its heap between its
    // rounds; without this every C++ round pays for fresh pages again.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    const int megabytes = args.size() > 1 ? args.at(1).toInt() : 50;
    const int pages = qMax(1, megabytes * 1024 * 1024 / 7800);
    const Texts texts(pages);
    QTemporaryDir dir;

    QByteArray fi;
    QByteArray xml;
    fi.reserve(megabytes * 1024 * 1024 / 2);
    xml.reserve(megabytes * 1024 * 1024 + (1 << 20));
    const double fiWrite = best([&] {
        fi.truncate(0); // keeps the room reserved, as for the XML text
        QBuffer buffer(&fi);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&buffer);
        writeDocument(writer, pages, texts);
    });
    const double xmlWrite = best([&] {
        xml.truncate(0);
        QBuffer buffer(&xml);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        writeDocument(writer, pages, texts);
    });
    qint64 fiTouched = 0;
    qint64 xmlTouched = 0;
    auto fiRound = [&] {
        QBuffer buffer(&fi);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        fiTouched = readDocument(reader);
    };
    const double xmlRead = best([&] {
        QXmlStreamReader reader(xml);
        xmlTouched = readDocument(reader);
    });
    const QString fiPath = dir.filePath(QStringLiteral("doc.fi"));
    {
        QFile file(fiPath);
        file.open(QIODevice::WriteOnly);
        file.write(fi);
    }
    // This reader and the Java parser run on one processor and take turns, round by round: on a
    // shared machine the load on a processor and its neighbours changes from second to second,
    // and both peers then meet the same conditions.
#ifdef __linux__
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one); // the Java peer, started below, inherits it
    }
#endif
    qint64 javaTouched = 0;
    double javaSeconds = -1;
    double fiRead = 1e30;
    {
        JavaPeer peer;
        const bool java = peer.start(dir.path(), fiPath);
        for (int i = 0; i < ReadRounds; ++i) {
            if (java) {
                const double seconds = peer.round(&javaTouched);
                if (seconds > 0)
                    javaSeconds = javaSeconds < 0 ? seconds : qMin(javaSeconds, seconds);
            }
            fiRead = qMin(fiRead, best(fiRound, 1));
        }
    }

    const double mb = 1024.0 * 1024.0;
    const double xmlMB = xml.size() / mb;
    std::printf("document: %d pages; XML text %.1f MB, Fast Infoset %.1f MB (%.2fx the XML)\n", pages, xmlMB,
            fi.size() / mb, double(fi.size()) / xml.size());
    std::printf(
            "characters looked at: ours %lld, QXmlStreamReader %lld, Java %lld\n", fiTouched, xmlTouched, javaTouched);
    std::printf("rates in MB of XML text per second of processor time, best of %d rounds (%d for the\n"
                "Fast Infoset reader and the Java parser, taking turns on one processor after 10 warm-up\n"
                "rounds of the Java parser):\n",
            Rounds, ReadRounds);
    std::printf("  write  FastInfosetStreamWriter %7.1f   QXmlStreamWriter %7.1f   ratio %.2fx\n", xmlMB / fiWrite,
            xmlMB / xmlWrite, xmlWrite / fiWrite);
    std::printf("  read   FastInfosetStreamReader %7.1f   QXmlStreamReader %7.1f   ratio %.2fx\n", xmlMB / fiRead,
            xmlMB / xmlRead, xmlRead / fiRead);
    if (javaSeconds > 0)
        std::printf("  read   FastInfosetStreamReader %7.1f   Java SAX parser  %7.1f   ratio %.2fx (same bytes)\n",
                xmlMB / fiRead, xmlMB / javaSeconds, javaSeconds / fiRead);
    else
        std::printf("  read   Java SAX parser: not installed (java, javac, libfastinfoset-java)\n");

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-peak"), fiPath});
    child.waitForFinished(-1);
    std::printf(
            "Fast Infoset reader peak memory growth: %s KiB\n", child.readAllStandardOutput().trimmed().constData());
    return 0;
}
