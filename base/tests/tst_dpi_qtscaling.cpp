/*
 * Checks the DPI helpers and the style's metrics while Qt itself scales by 2. Design values must
 * then pass unchanged, since Qt multiplies them later, while native conversions must apply the
 * window's ratio. The DPI override stays at 144 for the whole run, so a helper that scaled by it
 * after all would give a visibly different number.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QWidget>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleConfig.h>
#include "dpi/DPIHelper_p.h"
#include "style/CommonStyle_p.h"
#include "style/StyleConfig_p.h"
#include "windows/WindowsHelpers_p.h"

VORLIN_USE_NAMESPACE

// Runs with QT_SCALE_FACTOR=2: Qt's own high-DPI scaling is in force.
class tst_DPIQtScaling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designValuesPassUnchanged();
    void nativeConversion();
    void regions();
    void styleMetricsAndImages();
    void systemTitleHeightKeepsItsSize();
};

void tst_DPIQtScaling::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // A skip in initTestCase() skips every test of the class, so the numbers below are compared
    // only when the factor of 2 is in force.
    if (!vln_isDPIScalingActive())
        QSKIP("Qt's high-DPI scaling is not active (QT_SCALE_FACTOR not applied)");
    // whatever the screen says, design values stay as they are
    vln_setDPIOverride(144);
}

void tst_DPIQtScaling::designValuesPassUnchanged()
{
    QWidget w;
    QCOMPARE(vln_DPIScaleFactor(&w), 1.0);
    QCOMPARE(vln_DPIScaled(14, &w), 14);
    QCOMPARE(vln_DPIScaled(-3, &w), -3);
    QCOMPARE(vln_DPIScaled(QSize(3, 11), &w), QSize(3, 11));
    QCOMPARE(vln_DPIScaledF(2.5, &w), 2.5);
    QCOMPARE(CommonStylePrivate::dpiScaled(5, &w), 5);
}

void tst_DPIQtScaling::nativeConversion()
{
    QWidget w;
    w.resize(100, 100);
    w.show();
    // The ratio is asked of a window that is really on the screen, so the test waits until it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(vln_pixelRatioDPI(&w), 2.0);
    QCOMPARE(vln_toNativeDPI(5, &w), 10);
    QCOMPARE(vln_fromNativeDPI(11, &w), 5);
    QCOMPARE(vln_toNativeDPI(QSize(5, 5), &w), QSize(10, 10));
    QCOMPARE(vln_toNativeDPI(QRect(1, 1, 5, 5), &w), QRect(2, 2, 10, 10));
    QCOMPARE(vln_fromNativeDPI(QRect(2, 2, 10, 10), &w), QRect(1, 1, 5, 5));
    // Doubling comes before rounding: 1.25 becomes 2.5 and then 3. Rounding first would give 2.
    QCOMPARE(vln_toNativeDPI(QMarginsF(0.5, 1.25, 2, 0), &w), QMargins(1, 3, 4, 0));
    QCOMPARE(vln_fromNativeDPI(QMargins(3, 4, 5, 6), &w), QMargins(2, 2, 3, 3));
}

void tst_DPIQtScaling::regions()
{
    QWidget w;
    w.resize(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The edges 1 and 4 double to 2 and 8, a square of 6.
    QCOMPARE(vln_toNativeDPI(QRegion(QRect(1, 1, 3, 3)), &w), QRegion(QRect(2, 2, 6, 6)));
    // outward alignment: half pixels grow the rectangle
    QCOMPARE(vln_fromNativeDPI(QRegion(QRect(1, 1, 3, 3)), &w), QRegion(QRect(0, 0, 2, 2)));
}

void tst_DPIQtScaling::styleMetricsAndImages()
{
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget w;
    // Scaled by the override of 144 these three metrics would be 5, 17 and 3.
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPageMargin), nullptr, &w), 3);
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_GridHeaderButtonSize), nullptr, &w), 11);
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_ToggleSwitchThumbSize), nullptr, &w), 2);
    QCOMPARE(vln_standardImageSuffix(&w), QStringLiteral("9x9.png"));
    CommonStylePrivate d;
    // The glyph is 9 pixels in size, matching the image suffix above, so pictures too are chosen
    // for the unscaled size.
    QCOMPARE(d.standardGlyphPixmap(QStyle::SP_TitleBarCloseButton, nullptr, &w).size(), QSize(9, 9));
}

// The system frame is measured at the DPI that Qt's factor of 2 stands for and converted back: the window
// title bar is as high, in device-independent pixels, as the 31 pixels of an overlapped window at 96 DPI.
void tst_DPIQtScaling::systemTitleHeightKeepsItsSize()
{
    QWidget w;
    w.resize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // 96 DPI times Qt's factor of 2.
    QCOMPARE(vln_windowDpi(&w), 192);
    QCOMPARE(CommonStylePrivate::pixelMetricFromSystemDp(QStyle::PM_TitleBarHeight, nullptr, &w), 31);
    QWidget unshown;
    // A widget that was never shown must get the same height as the shown one.
    QCOMPARE(CommonStylePrivate::pixelMetricFromSystemDp(QStyle::PM_TitleBarHeight, nullptr, &unshown), 31);
}

QTEST_MAIN(tst_DPIQtScaling)
#include "tst_dpi_qtscaling.moc"
