#include <QtGui/QFontDatabase>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <VorlinBase/SegoeMDL2Font.h>

#include "tst_fonts_symbols.h"

VORLIN_USE_NAMESPACE

// Runs with a font named "Segoe MDL2 Assets" registered before the first use of
// the class, as on a machine that has the system icon font.
class tst_FontsSystem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void systemColumn_data();
    void systemColumn();
    void drawsFromSystemFont();
};

void tst_FontsSystem::initTestCase()
{
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(VORLIN_SEGOE_TEST_FONT)) >= 0);
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Segoe MDL2 Assets")));
}

void tst_FontsSystem::systemColumn_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("system");
    QTest::newRow("none") << 0 << 0;
    for (const KnownSymbol &known : knownSymbols)
        QTest::addRow("%d %s", known.symbol, known.use) << known.symbol << known.system;
    QTest::newRow("past the table") << 1266 << 0;
}

void tst_FontsSystem::systemColumn()
{
    QFETCH(int, symbol);
    QFETCH(int, system);
    QCOMPARE(int(SegoeMDL2Font::code(SegoeMDL2Font::IconSymbol(symbol))), system);
}

void tst_FontsSystem::drawsFromSystemFont()
{
    QVERIFY(!QFontDatabase::families().contains(QStringLiteral("micon_nb")));
    // All system codes are distinct and inside the system font's range.
    QSet<int> codes;
    for (int s = 1; s <= 1265; ++s) {
        const int c = SegoeMDL2Font::code(SegoeMDL2Font::IconSymbol(s));
        QVERIFY(c >= 0xE700 && c <= 0xF65C);
        codes.insert(c);
    }
    QCOMPARE(codes.size(), 1265);
    const QImage image = SegoeMDL2Font::pixmap(SegoeMDL2Font::Search, QSize(32, 32), Qt::red).toImage();
    int red = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            red += qAlpha(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) > 200;
    QVERIFY(red > 3);
}

QTEST_MAIN(tst_FontsSystem)
#include "tst_fonts_system.moc"
