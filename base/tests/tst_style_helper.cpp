/*
 * Checks the numeric and pixel results of StyleHelper, CommonStyle, CommonStylePrivate and the
 * free vln_ helpers, from colour arithmetic through painting to palette-derived colours and
 * glyphs. Painting tests draw on small transparent images, end the painter and then read single
 * pixels, so an alpha of 0 shows that a pixel was left alone. A table-driven test fetches its
 * values by column name from the slot of the same name ending in _data, so both must agree on
 * names and types. The DPI override and the application attributes outlive a test function, which
 * is why init and cleanup put them back around every run.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/StyleHelper.h>
#include "dpi/DPIHelper_p.h"
#include "style/CommonStyle_p.h"

VORLIN_USE_NAMESPACE

namespace {
// A new QImage holds uninitialised memory. The fill is what lets later checks read alpha 0 as "not
// painted".
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// fromRgba keeps the alpha byte, whereas the QColor(QRgb) constructor would force it to 255 and
// make the transparency checks meaningless.
QColor at(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

// Only the colour channels get the tolerance; alpha must match exactly. With tolerance 1, (100,
// 100, 100) matches (101, 99, 100), but alpha 254 never matches 255.
bool near(QRgb a, QRgb b, int tolerance = 1)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
            && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}
} // namespace

class tst_StyleHelper : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup by name around each test function, and around each data row
    // of a table-driven one.
    void init();
    void cleanup();

    void rgbToHsl_data();
    void rgbToHsl();
    void hslRoundTrip_data();
    void hslRoundTrip();
    void hueHelpers();
    void paleDarkerLighter_data();
    void paleDarkerLighter();
    void lighterBlackRoundsHalfUp_data();
    void lighterBlackRoundsHalfUp();
    void lightAndDarkClamp();
    void blendsAndAlpha_data();
    void blendsAndAlpha();
    void imageRecolouring();
    void addaptColors();
    void invertColors();
    void shadeColour();

    void threeDRect();
    void threeDRectEx();
    void rectangleAndTriangle();
    void gradients();
    void gradientFill4_data();
    void gradientFill4();
    void ninePartPixmap();
    void outlinesInsidePen_data();
    void outlinesInsidePen();
    void keyboardFocusAndPens();
    void roundedAngle();
    void lineDpi();
    void lightFrameStaysInRing();

    void paletteColours();
    void brightness_data();
    void brightness();
    void transientScrollBarColour();
    void glyphPixmaps();
    void toolButtonIcon();
};

void tst_StyleHelper::init()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void tst_StyleHelper::cleanup()
{
    // Done here rather than at the end of a test because a failing QCOMPARE returns from the test
    // function at once, while cleanup still runs. glyphPixmaps, for one, finishes with the
    // override at 120.
    vln_setDPIOverride(0);
}

// -- colour model ------------------------------------------------------------------------------------------

void tst_StyleHelper::rgbToHsl_data()
{
    // Hue, saturation and lightness are all fractions from 0 to 1, so green at 120 degrees is 1/3.
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("l");
    QTest::newRow("black") << qRgb(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("grey") << qRgb(51, 51, 51) << 0.0 << 0.0 << 0.2;
    QTest::newRow("white") << qRgb(255, 255, 255) << 0.0 << 0.0 << 1.0;
    QTest::newRow("red") << qRgb(255, 0, 0) << 0.0 << 1.0 << 0.5;
    QTest::newRow("green") << qRgb(0, 255, 0) << 1.0 / 3 << 1.0 << 0.5;
    QTest::newRow("blue") << qRgb(0, 0, 255) << 2.0 / 3 << 1.0 << 0.5;
    // Seen from the red sector the hue is (0 - 255) / 255 / 6 = -1/6, which has to be reported as
    // 5/6 to stay in the 0 to 1 range.
    QTest::newRow("magenta wraps") << qRgb(255, 0, 255) << 5.0 / 6 << 1.0 << 0.5;
    // Lightness is the mean of the largest and smallest channel: (255 + 128) / 510, about 0.751.
    // Saturation is still 1, as 127 / (510 - 383) = 1.
    QTest::newRow("light") << qRgb(255, 128, 128) << 0.0 << 1.0 << (255 + 128) / 510.0;
    QTest::newRow("alpha ignored") << qRgba(255, 0, 0, 10) << 0.0 << 1.0 << 0.5;
}

void tst_StyleHelper::rgbToHsl()
{
    QFETCH(QRgb, rgb);
    QFETCH(double, h);
    QFETCH(double, s);
    QFETCH(double, l);
    // No row expects -1, so an output parameter that is never written makes the test fail.
    double hh = -1, ss = -1, ll = -1;
    StyleHelper::RGBtoHSL(rgb, hh, ss, ll);
    // An absolute tolerance is used because QCOMPARE on doubles compares relatively, which is of
    // no use for the rows that expect 0.
    QVERIFY(qAbs(hh - h) < 1e-9);
    QVERIFY(qAbs(ss - s) < 1e-9);
    QVERIFY(qAbs(ll - l) < 1e-9);
}

void tst_StyleHelper::hslRoundTrip_data()
{
    QTest::addColumn<QRgb>("rgb");
    // Each row is named after its ARGB value in hex, so a failure for red is reported as ffff0000.
    for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(12, 200, 90), qRgb(240, 240, 10), qRgb(30, 30, 31),
                 qRgb(200, 100, 150)})
        QTest::addRow("%08x", c) << c;
}

void tst_StyleHelper::hslRoundTrip()
{
    QFETCH(QRgb, rgb);
    double h, s, l;
    StyleHelper::RGBtoHSL(rgb, h, s, l);
    // truncation may lose one step per channel
    QVERIFY(near(StyleHelper::HSLtoRGB(h, s, l), rgb | 0xFF000000u));
    // This variant takes lightness before saturation, the reverse of HSLtoRGB. Swapping the two
    // still compiles and gives wrong colours.
    QVERIFY(near(StyleHelper::HLStoRGB_ONE(h, l, s), rgb | 0xFF000000u));
    QCOMPARE(qAlpha(StyleHelper::HSLtoRGB(h, s, l)), 255);
}

void tst_StyleHelper::hueHelpers()
{
    QCOMPARE(StyleHelper::HSLtoRGB(0, 1, 0.5), qRgb(255, 0, 0));
    // With saturation 0 the hue must have no influence: lightness 1 gives white, and 0.2 gives 0.2
    // x 255 = 51 in each channel.
    QCOMPARE(StyleHelper::HSLtoRGB(0.3, 0, 1), qRgb(255, 255, 255));
    QCOMPARE(StyleHelper::HSLtoRGB(0.7, 0, 0.2), qRgb(51, 51, 51));
    // MakeHue_ONE wraps into a turn of length 1 and MakeHue_TWO into a turn of 360 degrees, from
    // either side.
    QCOMPARE(StyleHelper::MakeHue_ONE(1.25), 0.25);
    QCOMPARE(StyleHelper::MakeHue_ONE(-0.25), 0.75);
    QCOMPARE(StyleHelper::MakeHue_TWO(450), 90.0);
    QCOMPARE(StyleHelper::MakeHue_TWO(-90), 270.0);
    // These four cases visit the segments of the hue ramp between the bounds 0 and 1. Hue 0.1 is
    // on the rise, 0.1 x 6 = 0.6; 0.4 is on the plateau at the upper bound; 0.9 is at the lower
    // bound; -0.9 first wraps to 0.1 and so gives 0.6 again.
    QCOMPARE(StyleHelper::HueToRGB(0.0, 1.0, 0.1), 0.6);
    QCOMPARE(StyleHelper::HueToRGB(0.0, 1.0, 0.4), 1.0);
    QCOMPARE(StyleHelper::HueToRGB(0.2, 1.0, 0.9), 0.2);
    QCOMPARE(StyleHelper::HueToRGB(0.0, 1.0, -0.9), 0.6);
    // integer scale: the divisions truncate
    QCOMPARE(StyleHelper::HueToRGB(0, 255 * 255, 10), (0 + (255 * 255 / 255) * 10 * 6) / 255);
    // On the integer scale a full turn is 255 and the bounds carry an extra factor of 255. The
    // case above gives 255 x 10 x 6 / 255 = 60. Hue 100 lies on the plateau, 65025 / 255 = 255,
    // and hue 200 in the flat lower part, 25500 / 255 = 100.
    QCOMPARE(StyleHelper::HueToRGB(255, 255 * 255, 100), 255);
    QCOMPARE(StyleHelper::HueToRGB(255 * 100, 255 * 255, 200), 100);
}

void tst_StyleHelper::paleDarkerLighter_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QRgb>("input");
    QTest::addColumn<double>("argument");
    QTest::addColumn<QRgb>("expected");
    // For darker the argument is the share of lightness removed: 0 keeps the colour, 0.5 turns 200
    // into 100, and 1 or more ends at black instead of going negative.
    QTest::newRow("darker 1 is black") << "darker" << qRgb(10, 200, 30) << 1.0 << qRgb(0, 0, 0);
    QTest::newRow("darker 1.5 is black") << "darker" << qRgb(10, 200, 30) << 1.5 << qRgb(0, 0, 0);
    QTest::newRow("darker 0 keeps") << "darker" << qRgb(10, 200, 30) << 0.0 << qRgb(10, 200, 30);
    QTest::newRow("darker grey half") << "darker" << qRgb(200, 200, 200) << 0.5 << qRgb(100, 100, 100);
    QTest::newRow("lighter black 1.4 caps") << "lighter" << qRgb(0, 0, 0) << 1.4 << qRgb(255, 255, 255);
    // Converting a double outside the int range to int is undefined, so the clamp has to come
    // before the conversion. The next row checks the same on the negative side.
    QTest::newRow("lighter black beyond int range") << "lighter" << qRgb(0, 0, 0) << 1e12 << qRgb(255, 255, 255);
    QTest::newRow("lighter black negative") << "lighter" << qRgb(0, 0, 0) << -1e12 << qRgb(0, 0, 0);
    QTest::newRow("lighter white") << "lighter" << qRgb(255, 255, 255) << 0.3 << qRgb(255, 255, 255);
    // Lighter scales the lightness by 1 + ratio, so 100 becomes 150. Black cannot be scaled up
    // that way, and its rows expect ratio x 255 instead.
    QTest::newRow("lighter grey") << "lighter" << qRgb(100, 100, 100) << 0.5 << qRgb(150, 150, 150);
    // For pale the argument acts as the lightness itself rather than as a factor: the same green
    // turns white at 1 and black at 0.
    QTest::newRow("pale 1 is white") << "pale" << qRgb(10, 200, 30) << 1.0 << qRgb(255, 255, 255);
    QTest::newRow("pale 0 is black") << "pale" << qRgb(10, 200, 30) << 0.0 << qRgb(0, 0, 0);
    QTest::newRow("pale above 1 stays white") << "pale" << qRgb(10, 200, 30) << 1.7 << qRgb(255, 255, 255);
}

void tst_StyleHelper::paleDarkerLighter()
{
    QFETCH(QString, function);
    QFETCH(QRgb, input);
    QFETCH(double, argument);
    QFETCH(QRgb, expected);
    QRgb result = 0;
    // The name in the row picks the helper. Any name other than darker or lighter falls through to
    // pale, so a misspelt one would silently test the wrong function.
    if (function == QLatin1String("darker"))
        result = StyleHelper::colorMakeDarker(input, argument);
    else if (function == QLatin1String("lighter"))
        result = StyleHelper::colorMakeLighter(input, argument);
    else
        result = StyleHelper::colorMakePale(input, argument);
    // QVERIFY alone would print only the expression; the message adds the colour actually
    // returned, with its alpha.
    QVERIFY2(near(result, expected), qPrintable(QColor::fromRgba(result).name(QColor::HexArgb)));
}

void tst_StyleHelper::lighterBlackRoundsHalfUp_data()
{
    // Black skips the HSL round trip: every channel is ratio x 255 with halves going up, exactly.
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("channel");
    QTest::newRow("0.5: 127.5 up") << 0.5 << 128;
    QTest::newRow("0.1: 25.5 up") << 0.1 << 26;
    // This row and the next tell half-up from half-to-even rounding: 76.5 and 178.5 would go to
    // the even 76 and 178. The two rows before them give 128 and 26 under either rule.
    QTest::newRow("0.3: 76.5 up") << 0.3 << 77;
    QTest::newRow("0.7: 178.5 up") << 0.7 << 179;
    QTest::newRow("0.05: 12.75 up") << 0.05 << 13;
    QTest::newRow("0.2: 51") << 0.2 << 51;
}

void tst_StyleHelper::lighterBlackRoundsHalfUp()
{
    QFETCH(double, ratio);
    QFETCH(int, channel);
    // Compared exactly rather than with near(), because a tolerance of 1 would accept rounding in
    // the wrong direction.
    QCOMPARE(StyleHelper::colorMakeLighter(qRgb(0, 0, 0), ratio), qRgb(channel, channel, channel));
}

void tst_StyleHelper::lightAndDarkClamp()
{
    // lightness beyond 1 is clamped to white, never wrapped around to dark channels
    QCOMPARE(StyleHelper::darkColor(qRgb(200, 200, 200), 100), qRgb(255, 255, 255));
    QCOMPARE(StyleHelper::lightColor(qRgb(10, 20, 200), 300), qRgb(255, 255, 255));
    // Half of 255 is 127.5, and this path truncates to 127, whereas colorMakeLighter gives 128 for
    // black at 0.5.
    QCOMPARE(StyleHelper::lightColor(qRgb(0, 0, 0), 50), qRgb(127, 127, 127));
    // The amount is a signed percentage of change, so a positive one brightens in darkColor too:
    // 100 x 1.5 = 150. At -150 the factor is -0.5, and the result stops at black.
    QCOMPARE(StyleHelper::darkColor(qRgb(100, 100, 100), 50), qRgb(150, 150, 150));
    QCOMPARE(StyleHelper::darkColor(qRgb(100, 100, 100), -150), qRgb(0, 0, 0));
    // lightness far outside the int range of a channel still clamps
    QCOMPARE(StyleHelper::HSLtoRGB(0.3, 0.0, 1e12), qRgb(255, 255, 255));
    // Saturation 0.5 takes the route through the hue ramp, while the 0.0 above takes the grey one.
    // Both have to clamp before converting to int.
    QCOMPARE(StyleHelper::HSLtoRGB(0.3, 0.5, -1e12), qRgb(0, 0, 0));
    // Adding 100 to this amount would overflow an int, so the percentage must be worked out in a
    // wider type.
    QCOMPARE(StyleHelper::darkColor(qRgb(100, 100, 100), 2147483647), qRgb(255, 255, 255));
    // The CommonStyle functions must give the same colours as their StyleHelper counterparts.
    QCOMPARE(CommonStyle::lightColor(qRgb(0, 0, 0), 50), StyleHelper::lightColor(qRgb(0, 0, 0), 50));
    QCOMPARE(CommonStyle::darkColor(qRgb(100, 100, 100), 50), StyleHelper::darkColor(qRgb(100, 100, 100), 50));
}

void tst_StyleHelper::blendsAndAlpha_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QRgb>("expected");
    // The amount is the share of the first colour. The result is expected to be opaque even where
    // an input has alpha 0 or 7.
    QTest::newRow("blend 1") << "blend" << qRgba(10, 20, 30, 0) << qRgb(200, 100, 50) << 1.0 << qRgb(10, 20, 30);
    QTest::newRow("blend 0") << "blend" << qRgb(10, 20, 30) << qRgba(200, 100, 50, 7) << 0.0 << qRgb(200, 100, 50);
    // 127.5 is truncated, so both red and blue end at 127 rather than adding up to 255.
    QTest::newRow("blend half") << "blend" << qRgb(0, 100, 255) << qRgb(255, 100, 0) << 0.5 << qRgb(127, 100, 127);
    QTest::newRow("blend over 1 capped") << "blend" << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 2.0
                                         << qRgb(255, 255, 255);
    QTest::newRow("blend below 0 floored") << "blend" << qRgb(255, 255, 255) << qRgb(0, 0, 0) << -1.0 << qRgb(0, 0, 0);
    // For these rows the amount is a percentage and the second colour is unused. It is written 0u
    // because a row value must have exactly the type of its column, and QRgb is an unsigned int.
    QTest::newRow("alpha 103") << "alpha" << qRgb(100, 100, 100) << 0u << 103.0 << qRgb(103, 103, 103);
    // 250 x 103 / 100 = 257, which must stop at 255 and not wrap to 1.
    QTest::newRow("alpha 103 caps") << "alpha" << qRgb(250, 250, 250) << 0u << 103.0 << qRgb(255, 255, 255);
    QTest::newRow("alpha 75") << "alpha" << qRgb(200, 100, 4) << 0u << 75.0 << qRgb(150, 75, 3);
    QTest::newRow("alpha negative") << "alpha" << qRgb(200, 100, 4) << 0u << -5.0 << qRgb(0, 0, 0);
    // 200 x 2147483647 does not fit an int, so the product needs a wider type. The zero channel
    // has to stay 0 whatever the percentage.
    QTest::newRow("alpha beyond int products")
            << "alpha" << qRgb(200, 100, 0) << 0u << 2147483647.0 << qRgb(255, 255, 0);
    QTest::newRow("alpha most negative") << "alpha" << qRgb(200, 100, 4) << 0u << -2147483648.0 << qRgb(0, 0, 0);
    QTest::newRow("blend beyond int range")
            << "blend" << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 1e12 << qRgb(255, 255, 255);
    QTest::newRow("blend far below") << "blend" << qRgb(255, 255, 255) << qRgb(0, 0, 0) << -1e12 << qRgb(0, 0, 0);
}

void tst_StyleHelper::blendsAndAlpha()
{
    QFETCH(QString, function);
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, amount);
    QFETCH(QRgb, expected);
    // A double holds every 32-bit int exactly, so the cast returns the extreme percentages
    // unchanged. Only the chosen branch is evaluated, so the blend amounts of 1e12 never reach the
    // cast, where they would be undefined.
    const QRgb result = function == QLatin1String("blend") ? StyleHelper::blendColors(a, b, amount)
                                                           : StyleHelper::pixelAlpha(a, int(amount));
    QCOMPARE(result, expected);
}

void tst_StyleHelper::imageRecolouring()
{
    // an 8-bit image is converted, not walked byte by byte as 32-bit pixels
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // The table has to be set before setPixel, which rejects an index that is not in it. A row
    // here takes 4 bytes, three pixels plus padding, while three 32-bit pixels would take 12.
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    indexed.fill(0);
    indexed.setPixel(1, 1, 1);
    const QRgb tone = qRgb(100, 100, 100);
    const QImage updated = StyleHelper::updateImage(indexed, qRgb(0, 0, 0), tone);
    QCOMPARE(updated.size(), indexed.size());
    QCOMPARE(updated.pixel(0, 0), qRgb(0, 0, 0));
    // The red pixel takes its colour from the tone alone: 67 percent of 100 is 67 in each channel,
    // so the result is grey.
    QCOMPARE(updated.pixel(1, 1), StyleHelper::pixelAlpha(tone, 67));
    QCOMPARE(indexed.pixelIndex(1, 1), 1); // input unchanged
}

void tst_StyleHelper::addaptColors()
{
    QImage image = canvas(4, 1);
    image.setPixel(0, 0, qRgb(255, 0, 0)); // base hue: recoloured
    image.setPixel(1, 0, qRgb(0, 0, 255)); // far hue: kept
    image.setPixel(2, 0, qRgba(0, 0, 0, 0)); // transparent: kept
    // setPixel stores the value as given in this format, so the caller has to premultiply: red at
    // alpha 128 goes in with a red channel of 128.
    image.setPixel(3, 0, qPremultiply(qRgba(255, 0, 0, 128)));
    const QImage result = StyleHelper::addaptColors(image, qRgb(255, 0, 0), qRgb(0, 255, 0), false);
    QVERIFY(near(result.pixel(0, 0), qRgb(0, 255, 0)));
    QCOMPARE(result.pixel(1, 0), image.pixel(1, 0));
    QCOMPARE(result.pixel(2, 0), image.pixel(2, 0));
    // near() insists on equal alpha, so the half-transparent red is expected to come out as opaque
    // green. The tolerance is 2 because premultiplied 8-bit channels have already been rounded
    // once.
    QVERIFY(near(result.pixel(3, 0), qRgb(0, 255, 0), 2));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));

    // below 24 bits: an unchanged copy; 24-bit: converted first
    QImage mono(5, 5, QImage::Format_Mono);
    mono.fill(1);
    QCOMPARE(StyleHelper::addaptColors(mono, qRgb(255, 0, 0), qRgb(0, 255, 0)), mono);
    QImage rgb888(3, 3, QImage::Format_RGB888);
    rgb888.fill(QColor(255, 0, 0));
    const QImage converted = StyleHelper::addaptColors(rgb888, qRgb(255, 0, 0), qRgb(0, 255, 0), false);
    QCOMPARE(converted.size(), QSize(3, 3));
    QVERIFY(near(converted.pixel(2, 2), qRgb(0, 255, 0)));
    QCOMPARE(CommonStyle::addaptColors(rgb888, qRgb(255, 0, 0), qRgb(0, 255, 0), false), converted);

    // keep-lightness for a tone of hue above one half
    QImage grey = canvas(1, 1);
    // A dark red, in spite of the variable name: its lightness is 128 / 510, about 0.251. With the
    // last argument true, only the hue may move to that of the blue tone.
    grey.setPixel(0, 0, qRgb(128, 0, 0));
    const QImage kept = StyleHelper::addaptColors(grey, qRgb(255, 0, 0), qRgb(0, 0, 255), true);
    double h, s, l;
    StyleHelper::RGBtoHSL(kept.pixel(0, 0), h, s, l);
    // 0.01 of lightness is about 2.5 channel steps, enough for the rounding of a trip through HSL
    // and back.
    QVERIFY(qAbs(l - 128 / 510.0) < 0.01);
}

void tst_StyleHelper::invertColors()
{
    QImage image = canvas(2, 2);
    image.setPixel(0, 0, qRgb(0, 255, 16));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    const QImage inverted = StyleHelper::invertColors(image);
    QCOMPARE(inverted.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(inverted.pixel(0, 0), qRgb(255, 0, 239));
    // Opaque black does not turn into white: it is expected to come back fully transparent, just
    // like the pixel at (1, 1) that was transparent from the start.
    QCOMPARE(inverted.pixel(1, 0), qRgba(0, 0, 0, 0));
    QCOMPARE(inverted.pixel(1, 1), qRgba(0, 0, 0, 0));
    // The input has three bytes per pixel. Reading the second pixel shows that it was found at the
    // right offset: 255 - 1 = 254, and so on.
    QImage rgb888(2, 1, QImage::Format_RGB888);
    rgb888.fill(QColor(1, 2, 3));
    QCOMPARE(CommonStyle::invertColors(rgb888).pixel(1, 0), qRgb(254, 253, 252));
}

void tst_StyleHelper::shadeColour()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 100));
    image.setPixel(1, 1, qRgba(10, 20, 30, 0));
    image.setPixel(0, 1, qRgba(11, 20, 30, 255));
    // The image passed in is itself changed. A pixel is recoloured only if its red, green and blue
    // equal the last argument exactly and its alpha is not 0.
    vln_set_shadecolor(image, QColor(200, 150, 100), QColor(10, 20, 30));
    QCOMPARE(image.pixel(0, 0), qRgba(200, 150, 100, 100));
    QCOMPARE(image.pixel(1, 1), qRgba(10, 20, 30, 0));
    // Red is 11 instead of 10, so this pixel stays as it was: the match has no tolerance.
    QCOMPARE(image.pixel(0, 1), qRgba(11, 20, 30, 255));
    // other formats are walked as 32-bit pixels and keep their format
    QImage premultiplied(2, 1, QImage::Format_ARGB32_Premultiplied);
    // The fill is opaque, so the premultiplied channels equal the plain ones and the exact match
    // can succeed.
    premultiplied.fill(QColor(10, 20, 30));
    vln_set_shadecolor(premultiplied, QColor(200, 150, 100), QColor(10, 20, 30));
    QCOMPARE(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(premultiplied.pixel(1, 0), qRgb(200, 150, 100));
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30)});
    indexed.fill(0);
    vln_set_shadecolor(indexed, QColor(200, 150, 100), QColor(10, 20, 30));
    // pixel() looks the index up in the colour table, so this checks the visible colour and not
    // how it is stored.
    QCOMPARE(indexed.pixel(1, 0), qRgb(200, 150, 100));
}

// -- painting -------------------------------------------------------------------------------------------

void tst_StyleHelper::threeDRect()
{
    QImage image = canvas(12, 12);
    QPainter p(&image);
    const QPen before(Qt::green);
    p.setPen(before);
    QColor colour(100, 100, 100);
    // A width of 8 and height of 6 from (1, 1) reach column 9 and row 7, one more than a QRect of
    // that size. Raised means a lighter top and left, 100 to 135, and a darker bottom and right,
    // 100 / 1.4 = 71.
    StyleHelper::draw3DRect(p, colour, 1, 1, 8, 6, true);
    QCOMPARE(p.pen(), before);
    p.end();
    QCOMPARE(at(image, 4, 1).rgba(), colour.lighter(135).rgba());
    QCOMPARE(at(image, 1, 4).rgba(), colour.lighter(135).rgba());
    QCOMPARE(at(image, 4, 7).rgba(), colour.darker(140).rgba());
    QCOMPARE(at(image, 9, 4).rgba(), colour.darker(140).rgba());
    // The two corners where a light and a dark edge meet keep the plain colour.
    QCOMPARE(at(image, 9, 1), colour);
    QCOMPARE(at(image, 1, 7), colour);
    QCOMPARE(at(image, 10, 4).alpha(), 0); // covers w + 1 columns, no more
    QCOMPARE(at(image, 4, 4).alpha(), 0);

    QImage sunken = canvas(12, 12);
    QPainter q(&sunken);
    StyleHelper::draw3DRect(q, QColor(Qt::red), QColor(Qt::blue), 0, 0, 5, 5, false);
    q.end();
    // Passing false for the last argument puts the second colour on the top edge and the first on
    // the bottom. The top-right corner goes with the first colour.
    QCOMPARE(at(sunken, 2, 0), QColor(Qt::blue));
    QCOMPARE(at(sunken, 2, 5), QColor(Qt::red));
    QCOMPARE(at(sunken, 5, 0), QColor(Qt::red));
}

void tst_StyleHelper::threeDRectEx()
{
    QImage image = canvas(12, 12);
    QPainter p(&image);
    StyleHelper::draw3dRectEx(p, QRect(1, 1, 6, 5), Qt::red, Qt::blue);
    p.end();
    QCOMPARE(at(image, 1, 1), QColor(Qt::red));
    // Unlike draw3DRect, this one stays inside the QRect: 6 columns from 1 end at column 6. The
    // top line stops at column 5, before the right edge begins.
    QCOMPARE(at(image, 5, 1), QColor(Qt::red));
    QCOMPARE(at(image, 1, 4), QColor(Qt::red));
    QCOMPARE(at(image, 6, 3), QColor(Qt::blue)); // column x + cx - 1
    QCOMPARE(at(image, 3, 5), QColor(Qt::blue)); // row y + cy - 1
    QCOMPARE(at(image, 7, 3).alpha(), 0);
    QCOMPARE(at(image, 3, 6).alpha(), 0);
    QCOMPARE(at(image, 3, 3).alpha(), 0);
}

void tst_StyleHelper::rectangleAndTriangle()
{
    QImage image = canvas(12, 12);
    QPainter p(&image);
    StyleHelper::drawRectangle(p, QRect(1, 1, 6, 6), Qt::red, Qt::blue);
    p.end();
    QCOMPARE(at(image, 3, 3), QColor(Qt::blue));
    QCOMPARE(at(image, 1, 3), QColor(Qt::red));
    // The fill covers columns 1 to 6, but an outline drawn with a one-pixel pen runs along 1 + 6 =
    // 7, one column beyond it.
    QCOMPARE(at(image, 7, 3), QColor(Qt::red));

    QImage plain = canvas(12, 12);
    QPainter q(&plain);
    StyleHelper::drawRectangle(q, QRect(1, 1, 6, 6), Qt::blue, Qt::blue);
    StyleHelper::drawRectangle(q, QRect(8, 8, 3, 3), Qt::red, QColor());
    q.end();
    QCOMPARE(at(plain, 7, 3).alpha(), 0); // same pen: no outline beyond the fill
    QCOMPARE(at(plain, 9, 9).alpha(), 0); // no fill for an invalid brush
    QCOMPARE(at(plain, 8, 9), QColor(Qt::red));

    QImage tri = canvas(12, 12);
    QPainter t(&tri);
    // An unusual brush is set first so that the comparison below shows the helper restored it.
    const QBrush brushBefore(Qt::yellow);
    t.setBrush(brushBefore);
    StyleHelper::drawTriangle(t, QPoint(0, 0), QPoint(10, 0), QPoint(0, 10), Qt::green);
    QCOMPARE(t.brush(), brushBefore);
    t.end();
    QCOMPARE(at(tri, 2, 2), QColor(Qt::green));
    // The slanted side follows x + y = 10, so (9, 9) lies well outside.
    QCOMPARE(at(tri, 9, 9).alpha(), 0);
}

void tst_StyleHelper::gradients()
{
    const QLinearGradient vertical = StyleHelper::generateGradient(QRect(2, 3, 10, 20), Qt::red, Qt::blue, true);
    QCOMPARE(vertical.start(), QPointF(2, 3));
    // QRect::bottomLeft is the last row inside, 3 + 20 - 1 = 22, not 23, so the gradient ends at
    // (2, 22). In the same way the horizontal one ends at (11, 3).
    QCOMPARE(vertical.finalStop(), QPointF(QRect(2, 3, 10, 20).bottomLeft()));
    QCOMPARE(vertical.stops().first().second, QColor(Qt::red));
    QCOMPARE(vertical.stops().last().second, QColor(Qt::blue));
    const QLinearGradient horizontal = StyleHelper::generateGradient(QRect(2, 3, 10, 20), Qt::red, Qt::blue, false);
    QCOMPARE(horizontal.finalStop(), QPointF(QRect(2, 3, 10, 20).topRight()));

    QImage image = canvas(40, 4);
    QPainter p(&image);
    StyleHelper::drawGradientFill(p, QRect(0, 0, 40, 4), Qt::red, Qt::blue, false);
    p.end();
    QVERIFY(at(image, 0, 1).red() > 240);
    QVERIFY(at(image, 39, 1).blue() > 240);
    // Halfway along, both colours must be present, which rules out a hard step from red to blue.
    QVERIFY(at(image, 20, 1).red() > 50 && at(image, 20, 1).blue() > 50);
}

void tst_StyleHelper::gradientFill4_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("lastRed"); // last red column (row) of the first part
    QTest::addColumn<int>("firstBlue"); // first blue column (row), -1 for none
    // Ten columns at 50 percent split at 5: red fills 0 to 4 and blue starts at 5. A -1 in either
    // column means that part does not exist.
    QTest::newRow("half") << 50 << false << 4 << 5;
    QTest::newRow("zero") << 0 << false << -1 << 0;
    QTest::newRow("full") << 100 << false << 9 << -1;
    QTest::newRow("vertical full") << 100 << true << 9 << -1;
    QTest::newRow("150 acts as 100") << 150 << false << 9 << -1;
    QTest::newRow("negative acts as 0") << -20 << false << -1 << 0;
    QTest::newRow("vertical half") << 50 << true << 4 << 5;
}

void tst_StyleHelper::gradientFill4()
{
    QFETCH(int, percent);
    QFETCH(bool, vertical);
    QFETCH(int, lastRed);
    QFETCH(int, firstBlue);
    QImage image = canvas(12, 12);
    QPainter p(&image);
    // Both ends of each gradient have the same colour, so each part is solid and the split can be
    // found by exact comparison.
    StyleHelper::drawGradientFill4(p, QRect(0, 0, 10, 10), Qt::red, Qt::red, Qt::blue, Qt::blue, vertical, percent);
    p.end();
    // Samples along the axis of the split, at position 3 across it, which lies inside the
    // rectangle.
    auto colourAt = [&](int i) { return vertical ? at(image, 3, i) : at(image, i, 3); };
    if (lastRed >= 0) {
        QCOMPARE(colourAt(lastRed), QColor(Qt::red));
        // When red fills everything, the next pixel is number 10, outside the rectangle, and so it
        // is transparent rather than red.
        QVERIFY(colourAt(lastRed + 1) != QColor(Qt::red));
    }
    if (firstBlue >= 0) {
        QCOMPARE(colourAt(firstBlue), QColor(Qt::blue));
        QCOMPARE(colourAt(9), QColor(Qt::blue));
    } else {
        QVERIFY(colourAt(9) != QColor(Qt::blue));
    }
    // nothing past the rectangle, whatever the split
    QCOMPARE(colourAt(10).alpha(), 0);
    QCOMPARE(colourAt(11).alpha(), 0);
}

void tst_StyleHelper::ninePartPixmap()
{
    // a 6 x 6 source: 2-pixel border with coloured corners, edges and centre
    QImage source(6, 6, QImage::Format_ARGB32);
    auto fill = [&](int x, int y, int w, int h, QColor c) {
        for (int i = x; i < x + w; ++i)
            for (int j = y; j < y + h; ++j)
                source.setPixelColor(i, j, c);
    };
    // This must come first because it covers the whole source. The fills after it overwrite the
    // border and leave only the 2 x 2 centre grey.
    fill(0, 0, 6, 6, Qt::gray); // centre
    fill(0, 0, 2, 2, Qt::red); // top-left
    fill(4, 0, 2, 2, Qt::green); // top-right
    fill(0, 4, 2, 2, Qt::blue); // bottom-left
    fill(4, 4, 2, 2, Qt::yellow); // bottom-right
    fill(2, 0, 2, 2, Qt::cyan); // top edge
    fill(2, 4, 2, 2, Qt::magenta); // bottom edge
    fill(0, 2, 2, 2, Qt::darkRed); // left edge
    fill(4, 2, 2, 2, Qt::darkGreen); // right edge
    const QPixmap pixmap = QPixmap::fromImage(source);

    QImage image = canvas(30, 30);
    QPainter p(&image);
    // The target spans 5 to 24. Corners keep their 2 pixels, at 5 to 6 and 23 to 24, and the rest
    // is stretched, so 15 falls in the edges and the centre. The four margins are equal, so their
    // order is not tested here.
    vln_draw_pixmap_texture(&p, QRect(5, 5, 20, 20), pixmap, 2, 2, 2, 2);
    p.end();
    QCOMPARE(at(image, 5, 5), QColor(Qt::red));
    QCOMPARE(at(image, 24, 5), QColor(Qt::green));
    QCOMPARE(at(image, 5, 24), QColor(Qt::blue));
    QCOMPARE(at(image, 24, 24), QColor(Qt::yellow));
    QCOMPARE(at(image, 15, 5), QColor(Qt::cyan));
    QCOMPARE(at(image, 15, 24), QColor(Qt::magenta));
    QCOMPARE(at(image, 5, 15), QColor(Qt::darkRed));
    QCOMPARE(at(image, 24, 15), QColor(Qt::darkGreen));
    QCOMPARE(at(image, 15, 15), QColor(Qt::gray));
    // nothing outside the rectangle
    QCOMPARE(at(image, 4, 15).alpha(), 0);
    QCOMPARE(at(image, 25, 25).alpha(), 0);

    // a rectangle smaller than the borders is clipped, not overrun
    QImage small = canvas(10, 10);
    QPainter s(&small);
    // Margins of 2 + 2 exceed the width of 3, which would leave a middle part of -1. The rectangle
    // ends at 3, so (5, 5) must stay clear.
    vln_draw_pixmap_texture(&s, QRect(1, 1, 3, 3), pixmap, 2, 2, 2, 2);
    s.end();
    QCOMPARE(at(small, 5, 5).alpha(), 0);
    // A null painter has to be tolerated; getting past this call is the whole check.
    vln_draw_pixmap_texture(nullptr, QRect(1, 1, 3, 3), pixmap, 2, 2, 2, 2);
}

void tst_StyleHelper::outlinesInsidePen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("expected");
    // The left and top edges move in by width / 2 and the right and bottom by (width + 1) / 2, in
    // whole pixels. For width 3 that gives 1 and 9 - 2 = 7. The outline then runs along 1 and 8,
    // and a 3-pixel stroke covers 0 to 2 and 7 to 9, exactly the original rectangle.
    QTest::newRow("0") << 0 << QRect(QPoint(0, 0), QPoint(9, 9));
    QTest::newRow("1") << 1 << QRect(QPoint(0, 0), QPoint(8, 8));
    QTest::newRow("2") << 2 << QRect(QPoint(1, 1), QPoint(8, 8));
    QTest::newRow("3") << 3 << QRect(QPoint(1, 1), QPoint(7, 7));
}

void tst_StyleHelper::outlinesInsidePen()
{
    QFETCH(int, width);
    QFETCH(QRect, expected);
    QCOMPARE(vln_adjustRect(QPen(Qt::black, width), QRect(0, 0, 10, 10)), expected);
    // In floating point each side moves in by exactly half the pen: width 3 gives (1.5, 1.5, 7,
    // 7).
    QCOMPARE(vln_adjustRectF(QPen(Qt::black, width), QRectF(0, 0, 10, 10)),
            QRectF(width / 2.0, width / 2.0, 10 - width, 10 - width));

    QImage image = canvas(12, 12);
    QPainter p(&image);
    // Width 0 is Qt's cosmetic pen, still one pixel wide, yet its row above expects no inset. Its
    // outline could then land in column 11, so the drawing part uses at least 1.
    p.setPen(QPen(Qt::red, qMax(1, width)));
    vln_drawRect(&p, QRect(1, 1, 10, 10));
    p.end();
    // the stroke stays inside the rectangle
    QCOMPARE(at(image, 1, 5), QColor(Qt::red));
    QCOMPARE(at(image, 10, 5), QColor(Qt::red));
    QCOMPARE(at(image, 0, 5).alpha(), 0);
    QCOMPARE(at(image, 11, 5).alpha(), 0);
}

void tst_StyleHelper::keyboardFocusAndPens()
{
    // The fractional width shows that it is not cut to an int. The miter join has to be set
    // explicitly, since a QPen joins with a bevel by default.
    const QPen pen = vln_createPen(Qt::red, 2.5);
    QCOMPARE(pen.widthF(), 2.5);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
    QCOMPARE(pen.brush().style(), Qt::SolidPattern);

    QImage image = canvas(12, 12);
    QPainter p(&image);
    // A 3-pixel stroke kept inside the rectangle covers columns 0 to 2 and 9 to 11, so column 3 is
    // the first clear one.
    vln_paint_keyboard_focus(&p, QRect(0, 0, 12, 12), Qt::blue);
    QCOMPARE(p.pen().widthF(), 3.0); // the painter keeps that pen
    p.end();
    QCOMPARE(at(image, 0, 6), QColor(Qt::blue));
    QCOMPARE(at(image, 2, 6), QColor(Qt::blue));
    QCOMPARE(at(image, 3, 6).alpha(), 0);
    QCOMPARE(at(image, 11, 6), QColor(Qt::blue));
}

void tst_StyleHelper::roundedAngle()
{
    CommonStylePrivate d;
    QPainterPath square;
    // Radii of 0 must give a plain rectangle, with the area right at the corner still inside.
    d.roundedAngle(square, QRectF(0, 0, 20, 10), 0, 0, false);
    QCOMPARE(square.boundingRect(), QRectF(0, 0, 20, 10));
    QVERIFY(square.contains(QPointF(0.5, 0.5)));

    QPainterPath ellipse;
    // Large radii must not push the path beyond the rectangle. On the inscribed ellipse, (0.5,
    // 0.5) gives 0.95² + 0.9² = 1.71, more than 1, so that point lies outside.
    d.roundedAngle(ellipse, QRectF(0, 0, 20, 10), 50, 50, false);
    QCOMPARE(ellipse.boundingRect(), QRectF(0, 0, 20, 10));
    QVERIFY(!ellipse.contains(QPointF(0.5, 0.5)));
    QVERIFY(ellipse.contains(QPointF(10, 5)));

    QPainterPath top;
    d.roundedAngle(top, QRectF(0, 0, 20, 10), 4, 4, true);
    const QPointF end = top.currentPosition();
    QCOMPARE(end.x(), 20.0); // open at the right end of the top edge
    // Element 0 is where the path starts. A start and end at different x show that the outline was
    // not closed.
    QVERIFY(top.elementAt(0).x != end.x());

    QPainterPath none;
    // A rectangle without size must add nothing to the path, even when radii are given.
    d.roundedAngle(none, QRectF(5, 5, 0, 0), 4, 4, false);
    QVERIFY(none.isEmpty());
}

void tst_StyleHelper::lineDpi()
{
    QImage image = canvas(12, 12);
    QPainter p(&image);
    p.setPen(QPen(Qt::red, 2));
    // The first flag asks for the left line and the last for the bottom one; the two in the middle
    // switch off top and right. The 2-pixel pen has to stay inside the rectangle, so the left line
    // covers columns 1 and 2.
    CommonStylePrivate::drawLineDPI(&p, QRectF(1, 1, 10, 10), true, false, false, true);
    p.end();
    QCOMPARE(at(image, 1, 5), QColor(Qt::red));
    QCOMPARE(at(image, 2, 5), QColor(Qt::red));
    QCOMPARE(at(image, 3, 5).alpha(), 0);
    QCOMPARE(at(image, 6, 10), QColor(Qt::red));
    QCOMPARE(at(image, 6, 2).alpha(), 0); // no top line
    QCOMPARE(at(image, 10, 5).alpha(), 0); // no right line
}

void tst_StyleHelper::lightFrameStaysInRing()
{
    QWidget widget;
    widget.resize(40, 40);
    QImage image = canvas(40, 40);
    QPainter p(&image);
    p.setPen(Qt::red);
    // The samples run from 2 to 37 in steps of 5, so they include the innermost columns and rows
    // right beside the ring. What the ring itself looks like is not checked.
    vln_paintLightFrame(&widget, &p, QRect(0, 0, 40, 40));
    QCOMPARE(p.pen().color(), QColor(Qt::red));
    p.end();
    // inside the two-pixel ring nothing is painted
    for (int y = 2; y < 38; y += 5)
        for (int x = 2; x < 38; x += 5)
            QCOMPARE(at(image, x, y).alpha(), 0);
}

// -- palette-derived colours and glyphs -------------------------------------------------------------------

void tst_StyleHelper::paletteColours()
{
    CommonStylePrivate d;
    QPalette palette;
    // setColor without a group writes the active, inactive and disabled groups together. The
    // Inactive Base below must therefore be set after this line, or it would be overwritten.
    palette.setColor(QPalette::Base, QColor(200, 200, 200));
    palette.setColor(QPalette::Midlight, QColor(100, 100, 100));
    palette.setColor(QPalette::Light, QColor(1, 2, 3));
    palette.setColor(QPalette::Window, QColor(120, 120, 120));
    palette.setColor(QPalette::Active, QPalette::Mid, QColor(9, 9, 9));
    palette.setColor(QPalette::Inactive, QPalette::Mid, QColor(8, 8, 8));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(7, 7, 7));
    QCOMPARE(d.darkBackground(palette), QColor(200, 200, 200));
    QCOMPARE(d.outlineMidlight(palette), QColor(100, 100, 100).darker(105));
    QCOMPARE(d.outlineLight(palette), QColor(1, 2, 3));
    QCOMPARE(d.textGalleryItem(palette), QColor(120, 120, 120).darker(200));
    QCOMPARE(d.darkBackgroundLight(palette), QColor(200, 200, 200));
    // The first flag chooses the group: true reads Base from Active, 200, and false from Inactive,
    // 7. titleBarFrameColor does the same with Mid, 9 against 8.
    QCOMPARE(d.titleBarWindowColor(palette, true, false), QColor(200, 200, 200));
    QCOMPARE(d.titleBarWindowColor(palette, false, true), QColor(7, 7, 7));
    QCOMPARE(d.titleBarFrameColor(palette, true, false), QColor(9, 9, 9));
    QCOMPARE(d.titleBarFrameColor(palette, false, false), QColor(8, 8, 8));
}

void tst_StyleHelper::brightness_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("light");
    QTest::addColumn<int>("brightness");
    QTest::newRow("threshold is light") << QColor(143, 143, 143) << false << false << 143;
    // Lowering only red by 1 is enough to cross the threshold. With the weights 11, 16 and 5 out
    // of 32, the sum is 4565 / 32 = 142.7, truncated to 142.
    QTest::newRow("just below") << QColor(142, 143, 143) << true << false << 142;
    QTest::newRow("white") << QColor(255, 255, 255) << false << true << 255;
    QTest::newRow("black") << QColor(0, 0, 0) << true << false << 0;
    // The dark and light tests are not opposites: dark means below 143 and light means above 150,
    // so brightness from 143 to 150 is neither.
    QTest::newRow("light test at 151") << QColor(151, 151, 151) << false << true << 151;
    QTest::newRow("light test at 150") << QColor(150, 150, 150) << false << false << 150;
}

void tst_StyleHelper::brightness()
{
    QFETCH(QColor, base);
    QFETCH(bool, dark);
    QFETCH(bool, light);
    QFETCH(int, brightness);
    CommonStylePrivate d;
    QCOMPARE(d.isDarkColor(base), dark);
    QCOMPARE(vln_isColorLight(base), light);
    QCOMPARE(d.colorBrightness(base), brightness);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    const QColor highlight(40, 120, 200);
    palette.setColor(QPalette::Highlight, highlight);
    // With the first flag false the highlight is returned as it is. With it true, a dark base
    // makes it lighter and any other base darker, by 135 or 155 depending on the second flag. A
    // null widget has to be accepted.
    QCOMPARE(d.buttonHighlightColor(palette, false, true, nullptr), highlight);
    QCOMPARE(d.buttonHighlightColor(palette, true, true, nullptr),
            dark ? highlight.lighter(135) : highlight.darker(135));
    QCOMPARE(d.buttonHighlightColor(palette, true, false, nullptr),
            dark ? highlight.lighter(155) : highlight.darker(155));
    QCOMPARE(d.darkBackgroundLight(palette), base);
}

void tst_StyleHelper::transientScrollBarColour()
{
    QPalette palette;
    const QColor button(100, 100, 100);
    palette.setColor(QPalette::Button, button);
    // The weights add up to 32, so the shift returns 100 for this grey. The factor is then (180 -
    // 100) / 6 + 100 = 113, with the division truncated.
    const int v = (100 * 11 + 100 * 16 + 100 * 5) >> 5;
    const QColor lighter = button.lighter((180 - v) / 6 + 100);
    const QColor result = transientScrollBarColor(palette);
    QCOMPARE(result.hsvHue(), lighter.hsvHue());
    QCOMPARE(result.value(), lighter.value());
    // A grey has saturation 0, so both sides are 0 with this button colour.
    QCOMPARE(result.hsvSaturation(), int(lighter.hsvSaturation() * 0.75));
    QCOMPARE(result.alpha(), 255);
    palette.setColor(QPalette::Button, QColor(250, 250, 250));
    // For 250 the formula would give (180 - 250) / 6 + 100 = 89, which darkens. The expected
    // factor of 101 is the lower limit that prevents this.
    QCOMPARE(transientScrollBarColor(palette).value(), QColor(250, 250, 250).lighter(101).value());
}

void tst_StyleHelper::glyphPixmaps()
{
    CommonStylePrivate d;
    // Without an option the glyph is 9 pixels at 96 DPI, scaled and truncated: 9 x 1.5 = 13.5
    // gives 13, 192 DPI gives 18, and 120 gives 11.25, so 11. The override has to be set before
    // each call.
    vln_setDPIOverride(144);
    const QPixmap noOption = d.standardGlyphPixmap(QStyle::SP_TitleBarCloseButton, nullptr, nullptr);
    QCOMPARE(noOption.size(), QSize(13, 13));
    vln_setDPIOverride(96);
    QCOMPARE(d.standardGlyphPixmap(QStyle::SP_TitleBarMinButton, nullptr, nullptr).size(), QSize(9, 9));
    vln_setDPIOverride(192);
    QCOMPARE(d.standardGlyphPixmap(QStyle::SP_TitleBarMaxButton, nullptr, nullptr).size(), QSize(18, 18));
    vln_setDPIOverride(120);
    QCOMPARE(d.standardGlyphPixmap(QStyle::SP_ArrowDown, nullptr, nullptr).size(), QSize(11, 11));

    QStyleOption option;
    // With an option the size comes from its rectangle alone. Neither the (3, 3) offset nor the
    // 120 DPI still in force changes the 20 x 16.
    option.rect = QRect(3, 3, 20, 16);
    QCOMPARE(d.standardGlyphPixmap(QStyle::SP_TitleBarNormalButton, &option, nullptr).size(), QSize(20, 16));
    // A standard pixmap without a glyph here gives a null pixmap, even with a valid rectangle.
    QVERIFY(d.standardGlyphPixmap(QStyle::SP_DirIcon, &option, nullptr).isNull());
    // The value is declared in CommonStyle and not in QStyle's own enumeration, so it needs a cast
    // to the parameter type.
    QVERIFY(d.standardGlyphPixmap(QStyle::StandardPixmap(CommonStyle::SP_NavigationBack), &option, nullptr).size()
            == QSize(20, 16));
}

void tst_StyleHelper::toolButtonIcon()
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    QStyleOptionToolButton option;
    option.icon = QIcon(red);
    option.iconSize = QSize(8, 8);
    // Without this state the icon would be drawn in its disabled look, and the comparisons with
    // pure red would fail.
    option.state = QStyle::State_Enabled;
    QImage image = canvas(20, 20);
    QPainter p(&image);
    drawToolButtonIcon(&p, &option, QRect(0, 0, 20, 20), option.palette, QPalette::ButtonText);
    // The painter is left with a pen in the colour of the requested role, so a caller that needs
    // its old pen has to save it.
    QCOMPARE(p.pen().color(), option.palette.color(QPalette::ButtonText));
    p.end();
    // The 8-pixel icon is centred: (20 - 8) / 2 = 6, so it covers 6 to 13, and 5 and 14 are the
    // first clear positions.
    QCOMPARE(at(image, 6, 6), QColor(Qt::red));
    QCOMPARE(at(image, 13, 13), QColor(Qt::red));
    QCOMPARE(at(image, 5, 5).alpha(), 0);
    QCOMPARE(at(image, 14, 14).alpha(), 0);
    // a smaller rectangle shrinks the icon size
    QImage tight = canvas(20, 20);
    QPainter t(&tight);
    // The icon is limited to 4 x 4 and covers 0 to 3, so nothing may appear at (5, 5).
    drawToolButtonIcon(&t, &option, QRect(0, 0, 4, 4), option.palette, QPalette::ButtonText);
    t.end();
    QCOMPARE(at(tight, 1, 1), QColor(Qt::red));
    QCOMPARE(at(tight, 5, 5).alpha(), 0);
}

// With QtWidgets included, this macro creates a QApplication, which the pixmap and widget tests
// need. The moc file is included after it because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(tst_StyleHelper)
#include "tst_style_helper.moc"
