// Writes and reads three generated documents through the Fast Infoset stream classes, through
// Qt's XML stream classes and (reading) through the Java Fast Infoset implementation's SAX parser
// on the very same bytes, and prints the rates and ratios:
//   layout   a layout-like document whose names and values repeat
//   records  one element per record with an id, four coordinates and a six-decimal value, every
//            value different, so the value table grows with the document
//   text     sections of long paragraphs, some of them beyond ASCII
//   bench_fastinfoset [megabytes of XML per document]    default 50
// Nothing in the allocator or the environment is tuned: every round makes a fresh reader or
// writer, and the first round of a fresh process is timed separately for each reader and writer.
// The memory a reader holds is the peak growth of the process's own pages while it reads, taken
// exactly in a fresh process; the growth with the pages of code run for the first time is printed
// beside it.
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include "reader/FastInfosetStreamReader_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sched.h>
#endif

VORLIN_USE_NAMESPACE

namespace {

const int Rounds = 7;

// Processor time of this thread: on a shared machine it does not count the time others take.
double threadSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

template<class Run>
double timed(Run &&run)
{
    const double start = threadSeconds();
    run();
    return threadSeconds() - start;
}

// Every varying text of a document, made before any timing, in one pool; the writers get views of
// it, so the runs time the writers and not the number formatting or the allocator.
class TextPool
{
public:
    int add(const QString &s)
    {
        m_spans.append({int(m_pool.size()), int(s.size())});
        m_pool += s;
        return int(m_spans.size()) - 1;
    }
    void reserve(qsizetype characters, qsizetype texts)
    {
        m_pool.reserve(characters);
        m_spans.reserve(texts);
    }
    QString at(int i) const
    {
        const Span s = m_spans.at(i);
        return QString::fromRawData(m_pool.constData() + s.offset, s.length);
    }
    int count() const { return int(m_spans.size()); }

private:
    struct Span
    {
        int offset;
        int length;
    };
    QString m_pool;
    QList<Span> m_spans;
};

// A bijection of [0, m) for a prime m: distinct records get distinct values.
quint64 permute(quint64 i, quint64 a, quint64 b, quint64 m)
{
    return (i * a + b) % m;
}

struct Shape
{
    virtual ~Shape() = default;
    virtual const char *name() const = 0;
    virtual const char *description() const = 0;
};

// The layout-like document: repeating names and values.
struct LayoutShape : Shape
{
    int pages;
    QList<QString> numbers, amounts, pageTitles, groupNames;
    QStringList types {QStringLiteral("button"), QStringLiteral("combo"), QStringLiteral("check"),
            QStringLiteral("gallery"), QStringLiteral("label")};

    explicit LayoutShape(int megabytes) : pages(qMax(1, megabytes * 1024 * 1024 / 7800))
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
    const char *name() const override { return "layout"; }
    const char *description() const override { return "repeating names and values"; }

    template<class Writer>
    void write(Writer &w) const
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
            w.writeAttribute(id, p + numbers.at(pg));
            w.writeAttribute(title, pageTitles.at(pg % 20));
            for (int gr = 0; gr < 10; ++gr) {
                w.writeStartElement(group);
                w.writeAttribute(name, groupNames.at(gr));
                w.writeAttribute(size, gr % 3 ? large : small);
                w.writeAttribute(visible, yes);
                for (int c = 0; c < 8; ++c) {
                    w.writeStartElement(control);
                    w.writeAttribute(type, types.at((pg + c) % 5));
                    w.writeAttribute(x, numbers.at(c * 24));
                    w.writeAttribute(y, numbers.at(gr * 64));
                    w.writeAttribute(wide, n120);
                    w.writeAttribute(high, n24);
                    w.writeAttribute(enabled, (pg + c) % 7 ? yes : no);
                    w.writeCharacters(amounts.at((pg * 31 + gr * 7 + c) % 9973) + numbers.at(pg * 8 + c));
                    w.writeEndElement();
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndDocument();
    }
};

// One element per record, every value different.
struct RecordShape : Shape
{
    int records;
    TextPool texts; // per record: id, x, y, z, t, value

    explicit RecordShape(int megabytes) : records(qMax(1, megabytes * 1024 * 1024 / 92))
    {
        texts.reserve(qsizetype(records) * 48, qsizetype(records) * 6);
        const quint64 m = 1000003; // thousandths of the coordinates, a prime
        const quint64 mv = 1000000007; // millionths of the value, a prime
        for (int i = 0; i < records; ++i) {
            texts.add(QString::number(100000 + i));
            // Each coordinate its own range, so no two values of the document are equal.
            const quint64 c[4] = {permute(i, 7919, 17, m), m + permute(i, 104729, 3, m),
                    2 * m + permute(i, 15485863, 11, m), 3 * m + permute(i, 2750159, 5, m)};
            for (quint64 v : c)
                texts.add(QString::number(v / 1000) + QLatin1Char('.')
                        + QString::number(v % 1000).rightJustified(3, QLatin1Char('0')));
            const quint64 v = 4000000000ull + permute(i, 48271, 29, mv);
            texts.add(QString::number(v / 1000000) + QLatin1Char('.')
                    + QString::number(v % 1000000).rightJustified(6, QLatin1Char('0')));
        }
    }
    const char *name() const override { return "records"; }
    const char *description() const override { return "every value different"; }

    template<class Writer>
    void write(Writer &w) const
    {
        const QString root = QStringLiteral("records"), record = QStringLiteral("record");
        const QString names[6] = {QStringLiteral("id"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                QStringLiteral("t"), QStringLiteral("value")};
        w.writeStartDocument();
        w.writeStartElement(root);
        for (int r = 0, t = 0; r < records; ++r) {
            w.writeStartElement(record);
            for (const QString &name : names)
                w.writeAttribute(name, texts.at(t++));
            w.writeEndElement();
        }
        w.writeEndDocument();
    }
};

// Sections of long paragraphs: the texts are too long for the table, so they are only decoded.
struct TextShape : Shape
{
    int sections;
    TextPool texts; // per section: title, then its paragraphs
    QList<int> paragraphCounts;

    explicit TextShape(int megabytes)
    {
        const QStringList words = QStringLiteral(
                "the of and to in is was for on that with as by at from this which be are or an it his "
                "not have had but were their one all been has there more its other when who would into "
                "value layout record window ribbon group page control state document reader writer table "
                "café naïve façade Straße Größe déjà señor smörgåsbord Ærø żółw αβγ Привет 東京 データ")
                                           .split(QLatin1Char(' '));
        quint64 seed = 88172645463325252ull;
        auto next = [&] {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            return seed;
        };
        const qint64 target = qint64(megabytes) * 1024 * 1024;
        qint64 written = 0;
        for (sections = 0; written < target; ++sections) {
            texts.add(QStringLiteral("Section ") + QString::number(sections));
            const int paragraphs = 4 + int(next() % 8);
            paragraphCounts << paragraphs;
            for (int p = 0; p < paragraphs; ++p) {
                const int length = 200 + int(next() % 2800);
                QString text;
                text.reserve(length + 16);
                while (text.size() < length) {
                    text += words.at(int(next() % words.size()));
                    text += (next() % 11 == 0) ? QStringLiteral(". ") : QStringLiteral(" ");
                }
                written += text.toUtf8().size() + 13;
                texts.add(text);
            }
        }
    }
    const char *name() const override { return "text"; }
    const char *description() const override { return "long paragraphs, some beyond ASCII"; }

    template<class Writer>
    void write(Writer &w) const
    {
        const QString root = QStringLiteral("document"), section = QStringLiteral("section");
        const QString title = QStringLiteral("title"), para = QStringLiteral("para");
        w.writeStartDocument();
        w.writeStartElement(root);
        for (int s = 0, t = 0; s < sections; ++s) {
            w.writeStartElement(section);
            w.writeAttribute(title, texts.at(t++));
            for (int p = 0; p < paragraphCounts.at(s); ++p) {
                w.writeStartElement(para);
                w.writeCharacters(texts.at(t++));
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndDocument();
    }
};

// What the writer puts into the tables it shares with the reader (strings below 32 characters,
// each once, and the names): its UTF-16 bytes plus one 8-octet position per entry, the least a
// table needs.
struct VocabularyCounter
{
    QSet<quint64> values;
    QSet<quint64> chunks;
    QSet<QString> names;
    qint64 characters = 0;
    qint64 largest = 0;

    static quint64 key(const QString &s)
    {
        return (quint64(qHash(s, 0x9e3779b9u)) << 32) ^ quint64(qHash(s, 0x85ebca6bu)) ^ quint64(s.size());
    }
    void writeStartDocument() { }
    void writeEndDocument() { }
    void writeEndElement() { }
    void writeStartElement(const QString &name) { addName(name); }
    void writeAttribute(const QString &name, const QString &value)
    {
        addName(name);
        largest = qMax(largest, qint64(value.size()));
        if (value.size() > 0 && value.size() < 32 && !values.contains(key(value))) {
            values.insert(key(value));
            characters += value.size();
        }
    }
    void writeCharacters(const QString &text)
    {
        largest = qMax(largest, qint64(text.size()));
        if (text.size() > 0 && text.size() < 32 && !chunks.contains(key(text))) {
            chunks.insert(key(text));
            characters += text.size();
        }
    }
    void addName(const QString &name)
    {
        if (!names.contains(name)) {
            names.insert(name);
            characters += name.size();
        }
    }
    qint64 bytes() const { return characters * 2 + (values.size() + chunks.size() + names.size()) * 8; }
};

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

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 peakMemoryKiB()
{
    return statusKiB("VmHWM:");
}

qint64 residentMemoryKiB()
{
    return statusKiB("VmRSS:");
}

// Resets the process's peak resident size to what is resident now, so that a peak taken later is
// the peak of what came after.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The reader of one kind over `bytes`, `tokens` tokens at most (all when negative).
qint64 readBytes(const QString &kind, const QByteArray &bytes, qint64 tokens = -1)
{
    if (kind.startsWith(QLatin1String("fi"))) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        if (tokens < 0)
            return readDocument(reader);
        for (qint64 i = 0; i < tokens && !reader.atEnd(); ++i)
            reader.readNext();
        return 0;
    }
    QXmlStreamReader reader(bytes);
    if (tokens < 0)
        return readDocument(reader);
    for (qint64 i = 0; i < tokens && !reader.atEnd(); ++i)
        reader.readNext();
    return 0;
}

// The process's own memory (anonymous pages), exact: the page tables are walked. The counters of
// /proc/self/status are kept per processor and may be behind by some hundred KiB.
qint64 anonymousKiB()
{
    const int fd = ::open("/proc/self/smaps_rollup", O_RDONLY);
    if (fd < 0)
        return -1;
    char text[4096];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    text[n] = 0;
    const char *field = std::strstr(text, "\nAnonymous:");
    return field ? std::strtoll(field + 11, nullptr, 10) : -1;
}

// The peak of the process's own memory while a reader of `kind` reads `bytes`, less what it was
// before: sampled every 4096 tokens and at the end, before the reader goes.
template<class Reader>
qint64 sampledGrowth(Reader &reader)
{
    const qint64 before = anonymousKiB();
    qint64 peak = before;
    for (qint64 token = 1; !reader.atEnd(); ++token) {
        reader.readNext();
        if ((token & 4095) == 0)
            peak = qMax(peak, anonymousKiB());
    }
    return qMax(peak, anonymousKiB()) - before;
}

qint64 sampledGrowth(const QString &kind, const QByteArray &bytes)
{
    if (kind.startsWith(QLatin1String("fi"))) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        return sampledGrowth(reader);
    }
    QXmlStreamReader reader(bytes);
    return sampledGrowth(reader);
}

// One read in this fresh process: "seconds touched peak-growth-KiB".
// The file is loaded, and each of its pages touched once, before anything is timed: the system
// writes a read file's pages without mapping them into the process, and the first touch of each
// would be charged to the reader (the Java peer's array is zeroed before the file goes in, so its
// pages are mapped already). The growth is that of the whole process's resident size, the code
// that runs for the first time included, unless `own`: then a reader is made first and reads the
// document's header (the tables built once per process are then there), and the growth is the peak
// of the process's own memory during one more read, untimed: what the reader holds for the document.
int readOnce(const QString &kind, const QString &path, int rounds, bool own)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    volatile quint8 page = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 4096)
        page = quint8(bytes.at(i));
    Q_UNUSED(page);
    // "fi-public": attribute lists built through Qt's public API only, for comparison.
    if (kind == QLatin1String("fi-public"))
        FastInfosetStreamReaderPrivate::setQtLayoutAllowed(false);
    qint64 growth = -1;
    if (own) {
        readBytes(kind, bytes, 2);
        growth = sampledGrowth(kind, bytes);
    }
    resetPeak();
    const qint64 before = residentMemoryKiB();
    qint64 touched = 0;
    double seconds = 1e30;
    for (int i = 0; i < rounds; ++i)
        seconds = qMin(seconds, timed([&] { touched = readBytes(kind, bytes); }));
    if (!own)
        growth = peakMemoryKiB() - before;
    std::printf("%.6f %lld %lld\n", seconds, touched, growth);
    return 0;
}

QString javaClasses(const QString &folder)
{
    const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (javac.isEmpty() || !QFile::exists(jar))
        return QString();
    const QString classes = folder + QStringLiteral("/classes");
    QDir().mkpath(classes);
    QProcess compile;
    compile.setProcessChannelMode(QProcess::ForwardedChannels);
    compile.start(javac,
            {QStringLiteral("-cp"), jar, QStringLiteral("-d"), classes, QStringLiteral(VORLIN_FASTINFOSET_JAVA_BENCH)});
    if (!compile.waitForFinished(120000) || compile.exitCode() != 0)
        return QString();
    return classes + QLatin1Char(':') + jar;
}

// The Java peer, started on the file; after its JIT warm-up rounds it parses once per request, so
// that its rounds and ours can take turns under the same conditions.
class JavaPeer
{
public:
    bool start(const QString &classPath, const QString &fiPath)
    {
        const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
        if (java.isEmpty() || classPath.isEmpty())
            return false;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(java, {QStringLiteral("-cp"), classPath, QStringLiteral("FiBench"), fiPath,
                                      QStringLiteral("10"), QStringLiteral("serve")});
        return readLine() == "ready";
    }
    ~JavaPeer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    // One parse: its processor seconds, or a negative value when the peer failed; the virtual
    // machine's processor seconds, its collector's included, go to `process`.
    double round(qint64 *touched, double *process)
    {
        m_process.write("parse\n");
        const QList<QByteArray> fields = readLine().split(' ');
        if (fields.size() != 3)
            return -1;
        *touched = fields.at(1).toLongLong();
        *process = fields.at(2).toLongLong() / 1e9;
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

// The first round of a fresh process, and the peak memory growth it caused.
struct Cold
{
    double seconds = -1;
    qint64 touched = 0;
    qint64 peakKiB = -1;
    double processSeconds = -1;
};

Cold coldRead(const QString &kind, const QString &path, bool own = false)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {own ? QStringLiteral("--read-once-own") : QStringLiteral("--read-once"), kind, path});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    Cold cold;
    if (fields.size() == 3) {
        cold.seconds = fields.at(0).toDouble();
        cold.touched = fields.at(1).toLongLong();
        cold.peakKiB = fields.at(2).toLongLong();
    }
    return cold;
}

Cold coldJava(const QString &classPath, const QString &path)
{
    Cold cold;
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    if (java.isEmpty() || classPath.isEmpty())
        return cold;
    QProcess child;
    child.start(java, {QStringLiteral("-cp"), classPath, QStringLiteral("FiBench"), path, QStringLiteral("0"),
                              QStringLiteral("1")});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() == 3) {
        cold.seconds = fields.at(0).toLongLong() / 1e9;
        cold.touched = fields.at(1).toLongLong();
        cold.processSeconds = fields.at(2).toLongLong() / 1e9;
    }
    return cold;
}

// The first write of a fresh process (the document's texts made before the timing).
double coldWrite(const char *writer, const char *shape, int megabytes)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--write-only"), QLatin1String(writer), QLatin1String(shape), QString::number(megabytes),
                    QStringLiteral("1")});
    child.waitForFinished(-1);
    bool ok = false;
    const double seconds = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

template<class S>
void run(const S &shape, int megabytes, const QString &folder, const QString &classPath)
{
    const double mb = 1024.0 * 1024.0;
    QByteArray fi;
    QByteArray xml;
    // The writers take turns, round by round; each round writes into room already there.
    double fiWrite = 1e30;
    double xmlWrite = 1e30;
    for (int i = 0; i < Rounds; ++i) {
        fiWrite = qMin(fiWrite, timed([&] {
            fi.truncate(0);
            QBuffer buffer(&fi);
            buffer.open(QIODevice::WriteOnly);
            FastInfosetStreamWriter writer(&buffer);
            shape.write(writer);
        }));
        xmlWrite = qMin(xmlWrite, timed([&] {
            xml.truncate(0);
            QBuffer buffer(&xml);
            buffer.open(QIODevice::WriteOnly);
            QXmlStreamWriter writer(&buffer);
            shape.write(writer);
        }));
    }
    const QString fiPath = folder + QLatin1Char('/') + QLatin1String(shape.name()) + QStringLiteral(".fi");
    const QString xmlPath = folder + QLatin1Char('/') + QLatin1String(shape.name()) + QStringLiteral(".xml");
    {
        QFile file(fiPath);
        file.open(QIODevice::WriteOnly);
        file.write(fi);
        QFile text(xmlPath);
        text.open(QIODevice::WriteOnly);
        text.write(xml);
    }
    VocabularyCounter vocabulary;
    shape.write(vocabulary);

    // The three readers take turns, round by round, on the same bytes.
    qint64 fiTouched = 0, xmlTouched = 0, javaTouched = 0;
    double fiRead = 1e30, xmlRead = 1e30, javaRead = -1, javaProcess = -1;
    {
        JavaPeer peer;
        const bool java = peer.start(classPath, fiPath);
        for (int i = 0; i < Rounds; ++i) {
            fiRead = qMin(fiRead, timed([&] {
                QBuffer buffer(&fi);
                buffer.open(QIODevice::ReadOnly);
                FastInfosetStreamReader reader(&buffer);
                fiTouched = readDocument(reader);
            }));
            if (java) {
                double process = -1;
                const double seconds = peer.round(&javaTouched, &process);
                if (seconds > 0) {
                    javaRead = javaRead < 0 ? seconds : qMin(javaRead, seconds);
                    javaProcess = javaProcess < 0 ? process : qMin(javaProcess, process);
                }
            }
            xmlRead = qMin(xmlRead, timed([&] {
                QXmlStreamReader reader(xml);
                xmlTouched = readDocument(reader);
            }));
        }
    }
    const Cold fiCold = coldRead(QStringLiteral("fi"), fiPath);
    const Cold xmlCold = coldRead(QStringLiteral("xml"), xmlPath);
    const Cold fiOwn = coldRead(QStringLiteral("fi"), fiPath, true);
    const Cold xmlOwn = coldRead(QStringLiteral("xml"), xmlPath, true);
    const Cold javaCold = coldJava(classPath, fiPath);
    const double fiWriteCold = coldWrite("fi", shape.name(), megabytes);
    const double xmlWriteCold = coldWrite("xml", shape.name(), megabytes);

    const double xmlMB = xml.size() / mb;
    std::printf("\n%s (%s): XML text %.1f MB, Fast Infoset %.1f MB (%.2fx the XML)\n", shape.name(),
            shape.description(), xmlMB, fi.size() / mb, double(fi.size()) / xml.size());
    std::printf("  characters looked at: ours %lld, QXmlStreamReader %lld, Java %lld\n", fiTouched, xmlTouched,
            javaTouched);
    std::printf("  steady state, MB of XML text per second of processor time, best of %d rounds taken in turns:\n",
            Rounds);
    std::printf("    write  FastInfosetStreamWriter %7.1f   QXmlStreamWriter %7.1f   ratio %.2fx\n", xmlMB / fiWrite,
            xmlMB / xmlWrite, xmlWrite / fiWrite);
    std::printf("    read   FastInfosetStreamReader %7.1f   QXmlStreamReader %7.1f   ratio %.2fx\n", xmlMB / fiRead,
            xmlMB / xmlRead, xmlRead / fiRead);
    if (javaRead > 0) {
        std::printf("    read   FastInfosetStreamReader %7.1f   Java SAX parser  %7.1f   ratio %.2fx (same bytes;\n"
                    "           its parsing thread)\n",
                xmlMB / fiRead, xmlMB / javaRead, javaRead / fiRead);
        std::printf("    read   FastInfosetStreamReader %7.1f   Java SAX parser  %7.1f   ratio %.2fx (its whole\n"
                    "           virtual machine: the collector's threads too)\n",
                xmlMB / fiRead, xmlMB / javaProcess, javaProcess / fiRead);
    } else
        std::printf("    read   Java SAX parser: not installed (java, javac, libfastinfoset-java)\n");
    std::printf("  first round of a fresh process:\n");
    std::printf("    write  FastInfosetStreamWriter %7.1f   QXmlStreamWriter %7.1f   ratio %.2fx\n",
            xmlMB / fiWriteCold, xmlMB / xmlWriteCold, xmlWriteCold / fiWriteCold);
    std::printf("    read   FastInfosetStreamReader %7.1f   QXmlStreamReader %7.1f   ratio %.2fx\n",
            xmlMB / fiCold.seconds, xmlMB / xmlCold.seconds, xmlCold.seconds / fiCold.seconds);
    if (javaCold.seconds > 0)
        std::printf("    read   FastInfosetStreamReader %7.1f   Java SAX parser  %7.1f   ratio %.2fx (thread; %.2fx\n"
                    "           against its whole virtual machine)\n",
                xmlMB / fiCold.seconds, xmlMB / javaCold.seconds, javaCold.seconds / fiCold.seconds,
                javaCold.processSeconds / fiCold.seconds);
    const qint64 boundKiB = (vocabulary.bytes() + vocabulary.largest * 2 + 1023) / 1024;
    std::printf("  peak growth of the process's own memory while reading (the reader's code and the tables made\n"
                "    once per process in place): %lld KiB (QXmlStreamReader %lld KiB); bound %lld KiB: vocabulary %lld KiB (%lld table strings) + largest string %lld KiB: %s\n",
            fiOwn.peakKiB, xmlOwn.peakKiB, boundKiB, vocabulary.bytes() / 1024,
            qint64(vocabulary.values.size() + vocabulary.chunks.size() + vocabulary.names.size()),
            (vocabulary.largest * 2 + 1023) / 1024, fiOwn.peakKiB <= boundKiB ? "within" : "OVER");
    std::printf("  growth of the whole process in the first read of a fresh one, the pages of the code that\n"
                "    runs for the first time counted too: %lld KiB (QXmlStreamReader %lld KiB)\n",
            fiCold.peakKiB, xmlCold.peakKiB);
    std::fflush(stdout);
    if (!qEnvironmentVariableIsSet("VORLIN_BENCH_KEEP")) {
        QFile::remove(fiPath);
        QFile::remove(xmlPath);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // One reader alone in a fresh process (several rounds, the best printed, for profiling).
    if (args.size() >= 4 && args.at(1).startsWith(QLatin1String("--read-once")))
        return readOnce(args.at(2), args.at(3), args.size() > 4 ? args.at(4).toInt() : 1,
                args.at(1) == QLatin1String("--read-once-own"));
    // One writer alone, several rounds, for profiling: --write-only fi|xml shape megabytes rounds
    if (args.size() == 6 && args.at(1) == QLatin1String("--write-only")) {
        const bool fast = args.at(2) == QLatin1String("fi");
        auto rounds = [&](const auto &shape) {
            QByteArray out;
            double seconds = 1e30;
            for (int i = 0; i < args.at(5).toInt(); ++i) {
                seconds = qMin(seconds, timed([&] {
                    out.truncate(0);
                    QBuffer buffer(&out);
                    buffer.open(QIODevice::WriteOnly);
                    if (fast) {
                        FastInfosetStreamWriter writer(&buffer);
                        shape.write(writer);
                    } else {
                        QXmlStreamWriter writer(&buffer);
                        shape.write(writer);
                    }
                }));
            }
            std::printf("%.6f\n", seconds);
        };
        const int mb = args.at(4).toInt();
        if (args.at(3) == QLatin1String("layout"))
            rounds(LayoutShape(mb));
        else if (args.at(3) == QLatin1String("records"))
            rounds(RecordShape(mb));
        else
            rounds(TextShape(mb));
        return 0;
    }
    const int megabytes = args.size() > 1 ? args.at(1).toInt() : 50;
    const QStringList only = args.mid(2);
    // Every peer runs on this one processor, in turns: on a shared machine the load on a processor
    // and its neighbours changes from second to second, and all peers then meet the same conditions.
#ifdef __linux__
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one); // the Java peers and the children inherit it
    }
#endif
    QTemporaryDir temporary;
    // VORLIN_BENCH_KEEP names a folder that keeps the documents, for profiling the readers alone.
    struct Folder
    {
        QString path() const { return m_path; }
        QString m_path;
    } dir {qEnvironmentVariableIsSet("VORLIN_BENCH_KEEP") ? qEnvironmentVariable("VORLIN_BENCH_KEEP")
                                                           : temporary.path()};
    const QString classPath = javaClasses(dir.path());
    auto wanted = [&](const char *name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    if (wanted("layout"))
        run(LayoutShape(megabytes), megabytes, dir.path(), classPath);
    if (wanted("records"))
        run(RecordShape(megabytes), megabytes, dir.path(), classPath);
    if (wanted("text"))
        run(TextShape(megabytes), megabytes, dir.path(), classPath);
    return 0;
}
