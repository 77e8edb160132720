#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QUuid>
#include <QtTest/QtTest>

VORLIN_USE_NAMESPACE

namespace {

QString written(const std::function<void(XmlStreamWriter &)> &script)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    XmlStreamWriter writer(&buffer);
    script(writer);
    return QString::fromUtf8(bytes);
}

class AttributesOnly : public IXmlStreamReader
{
public:
    QXmlStreamAttributes attributes() const override
    {
        QXmlStreamAttributes list;
        list.append(QStringLiteral("urn:a"), QStringLiteral("n"), QStringLiteral("1"));
        list.append(QStringLiteral("empty"), QString());
        return list;
    }
};

} // namespace

class tst_XmlStream : public QObject
{
    Q_OBJECT

private slots:
    void interfaceDefaults()
    {
        IXmlStreamReader reader;
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.readNext(), QXmlStreamReader::NoToken);
        QVERIFY(reader.hasError());
        QVERIFY(!reader.device());
        IXmlStreamWriter writer;
        QVERIFY(writer.hasError());
        QVERIFY(!writer.autoFormatting());

        AttributesOnly only;
        QVERIFY(only.hasAttribute(QStringLiteral("empty")));
        QVERIFY(only.hasAttribute(QStringLiteral("urn:a"), QStringLiteral("n")));
        QVERIFY(!only.hasAttribute(QStringLiteral("missing")));
        QVERIFY(!only.hasAttribute(QStringLiteral("urn:b"), QStringLiteral("n")));
        QCOMPARE(only.attributeValue(QStringLiteral("urn:a"), QStringLiteral("n")), QVariant(QStringLiteral("1")));
        QCOMPARE(only.attributeValue(QStringLiteral("missing")), QVariant(QString()));
    }

    void attributeText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("double 0.1") << QVariant(0.1) << "0.10000000000000001";
        QTest::newRow("double 1") << QVariant(1.0) << "1";
        QTest::newRow("double 1e21") << QVariant(1e21) << "1e+21";
        QTest::newRow("bytes") << QVariant(QByteArray("Hello")) << "SGVsbG8=";
        QTest::newRow("no bytes") << QVariant(QByteArray()) << "";
        QTest::newRow("bool") << QVariant(true) << "true";
        QTest::newRow("invalid") << QVariant() << "";
        QTest::newRow("uuid") << QVariant(QUuid(QStringLiteral("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}")))
                              << "67c8770b-44f1-410a-ab9a-f9b5446f13ee";
    }
    void attributeText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        const QString xml = written([&](XmlStreamWriter &w) {
            w.writeEmptyElement(QStringLiteral("e"));
            w.writeAttributeValue(QStringLiteral("v"), value);
            w.writeEndDocument();
        });
        QCOMPARE(xml.trimmed(), QStringLiteral("<e v=\"%1\"/>").arg(text));
    }

    void doctype_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("systemId");
        QTest::addColumn<QString>("publicId");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "<!DOCTYPE dtdname>";
        QTest::newRow("system") << "doc"
                                << "doc.dtd"
                                << ""
                                << "<!DOCTYPE doc SYSTEM \"doc.dtd\">";
        QTest::newRow("both") << "doc"
                              << "doc.dtd"
                              << "-//A//B//EN"
                              << "<!DOCTYPE doc PUBLIC \"-//A//B//EN\" \"doc.dtd\">";
        QTest::newRow("public only") << "doc"
                                     << ""
                                     << "-//A//B//EN"
                                     << "<!DOCTYPE doc PUBLIC \"-//A//B//EN\" \"\">";
        QTest::newRow("name with a blank") << "a b"
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("markup in the name") << "a><x"
                                            << ""
                                            << ""
                                            << "";
        QTest::newRow("quote in the system id") << "doc"
                                                << "a\"><x"
                                                << ""
                                                << "";
        QTest::newRow("markup in the public id") << "doc"
                                                 << "s"
                                                 << "<x>"
                                                 << "";
    }
    void doctype()
    {
        QFETCH(QString, name);
        QFETCH(QString, systemId);
        QFETCH(QString, publicId);
        QFETCH(QString, text);
        bool error = false;
        if (text.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 "XmlStreamWriter::writeDTD: refused a name or identifier that is not well-formed");
        const QString xml = written([&](XmlStreamWriter &w) {
            w.writeDTD(name, systemId, publicId);
            error = w.hasError();
        });
        QCOMPARE(xml, text);
        QCOMPARE(error, text.isEmpty());
    }

    void threeNameElements()
    {
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            XmlStreamWriter w(&buffer);
            w.writeStartDocument();
            w.writeStartElement(QStringLiteral("p"), QStringLiteral("root"), QStringLiteral("urn:p"));
            w.writeEmptyElement(QStringLiteral("q"), QStringLiteral("leaf"), QStringLiteral("urn:q"));
            w.writeEmptyElement(QString(), QStringLiteral("plain"), QStringLiteral("urn:d"));
            w.writeEndDocument();
            QVERIFY(!w.hasError());
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        XmlStreamReader r(&buffer);
        QStringList names;
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement)
                names << r.namespaceUri().toString() + QLatin1Char('|') + r.qualifiedName().toString();
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(names, QStringList({"urn:p|p:root", "urn:q|q:leaf", "urn:d|plain"}));
    }

    void readerAttributesAndErrors()
    {
        QByteArray xml("<r a=\"\" b=\"2\"/>");
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        XmlStreamReader r(&buffer);
        QVERIFY(r.readNextStartElement());
        QVERIFY(r.hasAttribute(QStringLiteral("a")));
        QVERIFY(!r.hasAttribute(QStringLiteral("c")));
        QCOMPARE(r.attributeValue(QStringLiteral("b")), QVariant(QStringLiteral("2")));
        QCOMPARE(r.attributeValue(QStringLiteral("c")), QVariant(QString()));
        while (!r.atEnd())
            r.readNext();
        QVERIFY(!r.hasError());

        QByteArray cut("<r><s>");
        QBuffer cutBuffer(&cut);
        cutBuffer.open(QIODevice::ReadOnly);
        XmlStreamReader broken(&cutBuffer);
        while (!broken.atEnd())
            broken.readNext();
        QVERIFY(broken.hasError());
        QVERIFY(!broken.errorString().isEmpty());
    }
};

QTEST_MAIN(tst_XmlStream)
#include "tst_xmlstream.moc"
