/*
 * Checks the helpers that scale design values, given for 96 DPI, to the DPI in force, and those
 * that convert between logical and native coordinates. The tests set the DPI and the native scale
 * through overrides, so the expected numbers do not depend on the screen. Overrides and the 96 DPI
 * attribute are state of the whole process, which is why they are reset around every test. Most
 * expected values sit on a rounding edge, since integer, size and margin conversions do not all
 * round alike.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>
#include "dpi/DPIHelper_p.h"

VORLIN_USE_NAMESPACE

class tst_DPI : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void designScaling_data();
    void designScaling();
    void designScalingPointsAndSizes();
    void use96DpiWins();
    void mulDiv_data();
    void mulDiv();
    void nativeConversionWithoutWidget();
    void nativeConversion();
    void nativeOrigin();
    void regionUntouchedWithoutQtScaling();
    void screenHelpers();
    void textAdvance();
};

void tst_DPI::init()
{
    // QTEST_MAIN pins 96 DPI; the DPI seam needs the screen's DPI to count.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void tst_DPI::cleanup()
{
    // The overrides would otherwise last into the next test function. cleanup() also runs after a
    // failed one.
    vln_setDPIOverride(0);
    vln_setNativeScaleOverride(0);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void tst_DPI::designScaling_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("96: 3") << 96.0 << 3 << 3;
    // 3 x 144 / 96 is 4.5 and becomes 5. The row with -3 gives -5 and not -4: halves go away from
    // zero on both sides, so a value and its negative stay mirrored.
    QTest::newRow("144: 3 rounds away") << 144.0 << 3 << 5;
    QTest::newRow("144: 1") << 144.0 << 1 << 2;
    QTest::newRow("144: 11") << 144.0 << 11 << 17;
    QTest::newRow("144: 5") << 144.0 << 5 << 8;
    QTest::newRow("144: -3 rounds away") << 144.0 << -3 << -5;
    // At 120 DPI the factor is 1.25, and 2 becomes 2.5, which is rounded to 3.
    QTest::newRow("120: 2") << 120.0 << 2 << 3;
    QTest::newRow("192: 14") << 192.0 << 14 << 28;
}

void tst_DPI::designScaling()
{
    QFETCH(double, dpi);
    QFETCH(int, value);
    QFETCH(int, expected);
    // With Qt's own scaling in force design values pass unchanged, and the rows would mean
    // nothing.
    QVERIFY(!vln_isDPIScalingActive());
    vln_setDPIOverride(dpi);
    QWidget w;
    QCOMPARE(vln_getDPI(&w), dpi);
    QCOMPARE(vln_getDPI(nullptr), dpi);
    QCOMPARE(vln_DPIScaleFactor(&w), dpi / 96.0);
    QCOMPARE(vln_DPIScaled(value, &w), expected);
    // The floating-point form does not round: 3 at 144 DPI stays 4.5.
    QCOMPARE(vln_DPIScaledF(double(value), &w), value * dpi / 96.0);
}

void tst_DPI::designScalingPointsAndSizes()
{
    vln_setDPIOverride(144);
    // Each coordinate is rounded by itself, and no widget is needed once the DPI is overridden.
    QCOMPARE(vln_DPIScaled(QPoint(3, -3)), QPoint(5, -5));
    QCOMPARE(vln_DPIScaled(QSize(1, 11)), QSize(2, 17));
    QCOMPARE(vln_DPIScaledF(QPointF(3, -3)), QPointF(4.5, -4.5));
    QCOMPARE(vln_DPIScaledF(QSizeF(1, 11)), QSizeF(1.5, 16.5));
}

void tst_DPI::use96DpiWins()
{
    vln_setDPIOverride(144);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // The attribute beats the override: 144 is set, but 96 is answered and 3 stays 3.
    QCOMPARE(vln_getDPI(nullptr), 96.0);
    QCOMPARE(vln_DPIScaled(3), 3);
}

void tst_DPI::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    // 21 / 2 is 10.5 and gives 11; the negative row gives -11, and 1 / -2 gives -1. Halves go away
    // from zero whichever operand carries the sign.
    QTest::newRow("7*3/2") << 7 << 3 << 2 << 11;
    QTest::newRow("-7*3/2") << -7 << 3 << 2 << -11;
    QTest::newRow("1*1/-2") << 1 << 1 << -2 << -1;
    // Division by zero does not trap. It answers the largest int, or its negative for a negative
    // dividend, which is one above the smallest int.
    QTest::newRow("div by 0") << 5 << 5 << 0 << 2147483647;
    QTest::newRow("neg div by 0") << -5 << 5 << 0 << -2147483647;
    QTest::newRow("zero div by 0") << 0 << 5 << 0 << 2147483647;
    // The product, 10,000,000,000, does not fit into 32 bits although the result does, so the
    // product has to be formed in a wider type.
    QTest::newRow("no 32-bit overflow") << 100000 << 100000 << 100000 << 100000;
    QTest::newRow("saturates high") << 2147483647 << 2147483647 << 1 << 2147483647;
    QTest::newRow("saturates low") << -2147483647 << 2147483647 << 1 << int(-2147483647 - 1);
    QTest::newRow("int min") << int(-2147483647 - 1) << 1 << 1 << int(-2147483647 - 1);
}

void tst_DPI::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(vln_mulDiv(a, b, c), expected);
}

void tst_DPI::nativeConversionWithoutWidget()
{
    vln_setNativeScaleOverride(1.5);
    // With no widget the factor is 1, although 1.5 is set. Real margins are still rounded to whole
    // ones: 0.5 gives 1, 1.4 gives 1, 2.5 gives 3 and -0.5 gives -1.
    QCOMPARE(vln_toNativeDPI(5), 5);
    QCOMPARE(vln_fromNativeDPI(QRect(1, 2, 3, 4)), QRect(1, 2, 3, 4));
    QCOMPARE(vln_toNativeDPI(QPoint(7, 8)), QPoint(7, 8));
    QCOMPARE(vln_toNativeDPI(QMarginsF(0.5, 1.4, 2.5, -0.5)), QMargins(1, 1, 3, -1));
    QCOMPARE(vln_pixelRatioDPI(nullptr), 1.0);
}

void tst_DPI::nativeConversion()
{
    QWidget w;
    vln_setNativeScaleOverride(1.5);
    QCOMPARE(vln_pixelRatioDPI(&w), 1.5);
    // A single integer is cut, not rounded: 7.5 gives 7, and 10 / 1.5 = 6.67 gives 6. A size, a
    // rectangle or margins are rounded instead, so the same 5 becomes 8 in the lines below.
    QCOMPARE(vln_toNativeDPI(5, &w), 7);
    QCOMPARE(vln_fromNativeDPI(10, &w), 6);
    QCOMPARE(vln_fromNativeDPI(10.0, &w), 10.0 / 1.5);
    QCOMPARE(vln_toNativeDPI(QSize(5, 5), &w), QSize(8, 8));
    QCOMPARE(vln_toNativeDPI(QRect(1, 1, 5, 5), &w), QRect(2, 2, 8, 8));
    QCOMPARE(vln_toNativeDPI(QMargins(1, 2, 3, 4), &w), QMargins(2, 3, 5, 6));
    QCOMPARE(vln_toNativeDPI(QMarginsF(1, 2, 3, 4), &w), QMargins(2, 3, 5, 6));
    QCOMPARE(vln_toNativeDPI(QRectF(1, 1, 2, 2), &w), QRectF(1.5, 1.5, 3, 3));
    QCOMPARE(vln_fromNativeDPI(QSizeF(3, 6), &w), QSizeF(2, 4));
    QCOMPARE(vln_fromNativeDPI(QMarginsF(3, 6, 0, 1.5), &w), QMarginsF(2, 4, 0, 1));
    // saturation instead of overflow
    QCOMPARE(vln_toNativeDPI(QSize(2000000000, 1), &w).width(), 2147483647);
    QCOMPARE(vln_toNativeDPI(2000000000, &w), 2147483647);
    QCOMPARE(vln_toNativeDPI(-2000000000, &w), int(-2147483647 - 1));
}

void tst_DPI::nativeOrigin()
{
    QWidget w;
    vln_setNativeScaleOverride(2.0, QPoint(1920, 0));
    // The distance from the origin is scaled, not the coordinate: 1920 + (2000 - 1920) x 2 = 2080.
    // With the third argument true the origin is left out, and 2000 x 2 = 4000 results.
    QCOMPARE(vln_toNativeDPI(QPoint(2000, 10), &w), QPoint(2080, 20));
    QCOMPARE(vln_toNativeDPI(QPoint(2000, 10), &w, true), QPoint(4000, 20));
    QCOMPARE(vln_fromNativeDPI(QPoint(2080, 20), &w), QPoint(2000, 10));
    QCOMPARE(vln_toNativeDPI(QPointF(1921, 1), &w), QPointF(1922, 2));
    // The position follows the origin, 1920 + 10 x 2 = 1940, while width and height are simply
    // doubled.
    QCOMPARE(vln_toNativeDPI(QRect(1930, 0, 10, 10), &w), QRect(1940, 0, 20, 20));
}

void tst_DPI::regionUntouchedWithoutQtScaling()
{
    QWidget w;
    vln_setNativeScaleOverride(2.0);
    const QRegion region(QRect(1, 1, 3, 3));
    // The native scale of 2 changes points and rectangles, but a region comes back as it was as
    // long as Qt's own scaling is off.
    QCOMPARE(vln_toNativeDPI(region, &w), region);
    QCOMPARE(vln_fromNativeDPI(region, &w), region);
}

void tst_DPI::screenHelpers()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    // Without a widget the whole virtual desktop is answered; with one, the available part of its
    // screen.
    QCOMPARE(vln_availableGeometry(nullptr), primary->virtualGeometry());
    QWidget w;
    QCOMPARE(vln_availableGeometry(&w), w.screen()->availableGeometry());
    QCOMPARE(vln_screenGeometry(QPoint(10, 10), &w), w.screen()->geometry());
    QCOMPARE(vln_cursor(nullptr), QCursor::pos());
    QCOMPARE(vln_getMouseButtons(), QGuiApplication::mouseButtons());
}

void tst_DPI::textAdvance()
{
    const QFontMetrics fm(QApplication::font());
    const QString text = QStringLiteral("Hello world");
    // A length of -1 measures the whole text, and 5 only its first five characters.
    QCOMPARE(vln_horizontalAdvanceFont(fm, text, -1), fm.horizontalAdvance(text));
    QCOMPARE(vln_horizontalAdvanceFont(fm, text, 5), fm.horizontalAdvance(text, 5));
    QCOMPARE(vln_horizontalAdvanceFont(fm, QChar(u'W')), fm.horizontalAdvance(QChar(u'W')));
}

QTEST_MAIN(tst_DPI)
#include "tst_dpi.moc"
