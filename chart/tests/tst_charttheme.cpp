/*
 * Checks that a chart loads the right colours, fills, borders and palette for twelve built-in
 * themes, and that the text parsers and the XML loader treat odd input in a fixed way. The
 * expected values are built by hand in a list whose index is the numeric theme value, and a
 * data-driven test walks the theme objects and compares them with the entry at that index. The
 * loader tests write small XML documents to a temporary directory, load them over a known theme
 * and look at what was replaced or kept.
 */
#include "theme/ChartTheme_p.h"
#include "painter/ChartFillDrawHelper.h"

#include <QtTest/QtTest>
#include <VorlinChart/Chart.h>

VORLIN_USE_NAMESPACE

namespace {
// One gradient stop. An alpha of 0 or more replaces the alpha of the parsed colour, so 0 would
// mean fully transparent, not "unset".
struct Stop
{
    const char *color;
    int alpha; // -1: opaque as written
    double position;
};
// Style and direction are plain numbers, compared directly with what the fill helper returns. The
// order of the stops counts too, as they are matched index by index.
struct Fill
{
    int style;
    int direction;
    QList<Stop> stops;
};
// Filled by position in the initialisers below, so a field added, removed or moved here means the
// same change in each of those lists. Many neighbours share a type, so a slip would still compile
// and show up as a wrong comparison.
struct Expected
{
    const char *border;
    int rounded;
    Fill background;
    const char *title;
    const char *legendText;
    Fill legendBackground;
    const char *legendBorder;
    int legendRounded;
    Fill areaBackground;
    const char *areaBorder;
    const char *axis;
    const char *interlaced1, *interlaced2;
    const char *grid, *minorGrid, *axisLabel, *axisTitle, *constantLine, *constantLineText;
    const char *strip1, *strip2;
    // From here on colours are QColor, not text, because some expected values carry an alpha or
    // are the invalid QColor() that stands for "not set by the theme".
    QColor labelBackground;
    QColor labelText, labelBorder, labelConnector;
    QColor pieBorder;
    // Entries are separated by spaces, and each entry is "light;dark".
    const char *palette;
};

// The space that ends the first literal matters: the two literals are joined, and without it the
// fifth and sixth pairs would run together into one entry and the count would be 6 instead of 7.
const char *const paletteDefault = "#B24700;#FF6600 #FF6F19;#FFA366 #B28E00;#FFD200 #FFC019;#FFD666 #799605;#AFDF08 "
                                   "#005882;#0088CC #0A87C1;#4BBEF5";
const char *const paletteOffice = "#4F81BD;#335A88 #C0504D;#8B3431 #9BBB59;#6F8938 #8064A2;#594573 #4BACC6;#2E7C91 "
                                  "#F79646;#D56509";
const char *const paletteFire = "#AA0000;#FF0000 #BC4600;#FF6000 #C07000;#FF9A00 #DAAE00;#FFD733 #EAA451;#F5D5AC "
                                "#F9F23A;#FEFDDE";
const char *const paletteSunny = "#699000;#9FDE00 #98000A;#E7000C #A00061;#EC008C #B64D00;#E17404 #DE9700;#FFBE2A "
                                 "#5495D1;#8FB9E1 #88C6E1;#D5EAFF #D1C8C8;#F6F4F4";
// The last three pairs are lighter blues than the near-black ones first chosen, which vanished on BlackBlue's black.
const char *const paletteBlue = "#64BFC1;#DEE3E4 #8698AD;#B4BFCC #3C5365;#597C98 #2E4761;#476E96 #2F79B5;#6FA9DA "
                                "#3E8FA8;#7FC3D6 #5C7FA8;#9DB8D8";
const char *const paletteGray = "#333333;#606060 #555555;#868686 #666666;#939393 #999999;#C3C3C3 #CCCCCC;#EAEAEA "
                                "#DDDDDD;#F3F3F3 #E5E5E5;#FFFFFF";
const char *const paletteGreen = "#556839;#7F9E56 #6D8E3F;#95BA65 #87BC2B;#BCE27F #A2C061;#CADCA7 #BBD982;#D5E8B1 "
                                 "#D1E5A6;#F0F7E2";

// The alpha is set after parsing, for example 0x82 gives white at 130 of 255.
QColor rgba(const char *hex, int alpha)
{
    QColor c = QColor::fromString(QLatin1String(hex));
    c.setAlpha(alpha);
    return c;
}

// Themes 0 to 6 differ in their palette and in nothing else that is checked here, so one template
// serves them. A plain background is still a gradient fill entry with a single stop at position 0.
Expected firstSeven(const char *palette)
{
    return Expected {"#808080", 0, {15, 1, {{"#FFFFFF", -1, 0}}}, "#000000", "#000000", {0, 2, {{"#EEEEE3", -1, 0}}},
            "#C9CBA4", 0, {15, 0, {{"#FFFFFF", -1, 0}}}, "#D9D9D9", "#4C5C2B", "#F6F6F3", "#FAFAF7", "#DCDDC5",
            "#E8E9D8", "#000000", "#000000", "#4C5C2B", "#000000", "#DCDDC5", "#FFFFFF", QColor(255, 255, 255),
            QColor(), QColor(), QColor(), rgba("#FFFFFF", 0x82), palette};
}

// The position in this list is the numeric value of the theme: seven shared entries at 0 to 6,
// then five written out at 7 to 11. Inserting an entry anywhere but at the end shifts the
// expectations of the themes after it.
QList<Expected> expectedThemes()
{
    QList<Expected> all;
    all << firstSeven(paletteDefault) << firstSeven(paletteOffice) << firstSeven(paletteFire)
        << firstSeven(paletteSunny) << firstSeven(paletteBlue) << firstSeven(paletteGray) << firstSeven(paletteGreen);
    // AzureOffice's title, axis-title and constant-line texts take its legend's #0064FF: the #0094FF of old
    // reads at 2.4:1 on the background's lower end.
    all << Expected {"#6AC0FF", 5, {15, 1, {{"#F8FCFC", -1, 0}, {"#C7E7FF", -1, 1}}}, "#0064FF", "#0064FF",
            {15, 1, {{"#C7E7FF", -1, 0}, {"#F8FCFC", -1, 1}}}, "#6AC0FF", 0,
            {15, 0, {{"#F8FCFC", 200, 0}, {"#C7E7FF", 200, 1}}}, "#6AC0FF", "#6AC0FF", "#F8FCFC", "#F8FCFC", "#6AC0FF",
            "#6AC0FF", "#0064FF", "#0064FF", "#4C5C2B", "#0064FF", "#F6F6F3", "#FAFAF7", QColor(255, 255, 255),
            QColor(), QColor(), QColor(), rgba("#FFFFFF", 0x85), paletteOffice};
    // The legend and plot-area fills repeat the same colour at both ends. Both stops must stay
    // listed, because the number of stops is compared as well as their colours.
    all << Expected {"#C9CBA4", 5, {15, 1, {{"#001DDD", -1, 0}, {"#001D63", -1, 1}}}, "#FFFFFF", "#FFFFFF",
            {0, 2, {{"#001D63", -1, 0}, {"#001D63", -1, 1}}}, "#6AC0FF", 0,
            {15, 0, {{"#001D63", 200, 0}, {"#001D63", 200, 1}}}, "#6AC0FF", "#6AC0FF", "#001D63", "#0A3A8C", "#6AC0FF",
            "#6AC0FF", "#FFFFFF", "#FFFFFF", "#4C5C2B", "#0094FF", "#F6F6F3", "#FAFAF7", QColor(255, 255, 255),
            QColor(), QColor(), QColor(), rgba("#FFFFFF", 0x82), paletteSunny};
    // The legend fill has one stop while the other two fills have two, and the plot-area stops
    // carry alpha 200, so the chart background shows through.
    all << Expected {"#003E0C", 0, {15, 1, {{"#FEFEFD", -1, 0}, {"#CCD0A7", -1, 1}}}, "#003E0C", "#003E0C",
            {1, 2, {{"#FEFEFD", -1, 0}}}, "#003E0C", 0, {15, 0, {{"#FEFEFD", 200, 0}, {"#CCD0A7", 200, 1}}}, "#003E0C",
            "#003E0C", "#FFFFFF", "#FFFFFF", "#003E0C", "#003E0C", "#003E0C", "#003E0C", "#4C5C2B", "#003E0C",
            "#D0DEB9", "#D0DEB9", QColor(255, 255, 255), QColor(), QColor(), QColor(), rgba("#FFFFFF", 0x85),
            paletteGreen};
    // The plot-area direction "BottomTopToTop" is no direction name: it stays LeftToRight. Constant-line texts
    // are #0064FF, readable on the light bands (#0094FF reads at 2.7:1 there).
    all << Expected {"#858585", 5, {15, 1, {{"#E5E5E5", 50, 0}, {"#000000", 50, 1}}}, "#000000", "#000000",
            {1, 2, {{"#000000", 20, 0}}}, "#858585", 0, {15, 2, {{"#000000", 20, 0}, {"#FFFFFF", 20, 1}}}, "#333333",
            "#333333", "#E9E9E9", "#E9E9E9", "#858585", "#F3F3F3", "#000000", "#000000", "#4C5C2B", "#0064FF",
            "#333333", "#333333", QColor(255, 255, 255), QColor(), QColor(), QColor(), rgba("#FFFFFF", 0x85),
            paletteGray};
    // The plot area names its style with "type": the fill keeps no style but reads direction and stops.
    all << Expected {"#969696", 0, {15, 1, {{"#000000", -1, 0}, {"#000000", -1, 1}}}, "#F8F8F8", "#F8F8F8",
            {15, 2, {{"#000000", -1, 0}, {"#000000", -1, 1}}}, "#969696", 0,
            {0, 5, {{"#333333", -1, 0}, {"#000000", -1, 1}}}, "#808080", "#969696", "#4D4D4D", "#000000", "#808080",
            "#4D4D4D", "#F8F8F8", "#F8F8F8", "#000000", "#F8F8F8", "#000000", "#000000", rgba("#FFFFFF", 0),
            QColor(255, 255, 255), rgba("#FFFFFF", 0), QColor(255, 255, 255), QColor(0, 0, 0), paletteBlue};
    return all;
}

ChartTheme *themeOf(Chart &chart)
{
    return ChartTheme::themeOf(&chart);
}

// Parses with Qt and not with vln_chartHexColor, so the expected side doesn't depend on the parser
// under test. The two disagree on short forms: Qt reads "#FFF" as white, the chart parser gives
// black.
QColor hex(const char *text)
{
    return QColor::fromString(QLatin1String(text));
}
} // namespace

// Qt Test runs a slot ending in _data first and then calls its partner once for each row. Each
// test builds its own Chart, so no theme state passes from one to the next.
class tst_ChartTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultTheme();
    void builtInDocuments_data();
    void builtInDocuments();
    void selectingTwiceLoadsOnce();
    void paletteWraps();
    void hexColor_data();
    void hexColor();
    void hexColorPair_data();
    void hexColorPair();
    void decimal();
    void paletteReuseKeepsDarkColour();
    void badDocuments_data();
    void badDocuments();
    void missingElementsKeepResetState();

private:
    void compareFill(ChartFillDrawHelper *fill, const Fill &expected, const char *what);
};

// The sizes are compared before the loop, which keeps the index valid for both lists. A failed
// check returns from this helper alone: the test is marked as failed, but the caller goes on with
// its next line. The text in what tells which fill was wrong.
void tst_ChartTheme::compareFill(ChartFillDrawHelper *fill, const Fill &expected, const char *what)
{
    QVERIFY2(fill->fillStyle() == expected.style, what);
    QVERIFY2(fill->gradientDirection() == expected.direction, what);
    QVERIFY2(fill->colors.size() == expected.stops.size(), what);
    for (int i = 0; i < expected.stops.size(); ++i) {
        QColor c = hex(expected.stops.at(i).color);
        // A stop such as {"#E5E5E5", 50, 0} expects alpha 50, while -1 leaves the parsed colour
        // opaque.
        if (expected.stops.at(i).alpha >= 0)
            c.setAlpha(expected.stops.at(i).alpha);
        QVERIFY2(fill->colors.at(i).color == c, what);
        QVERIFY2(fill->colors.at(i).position == expected.stops.at(i).position, what);
    }
}

// No theme is selected here, so this shows that a new chart already has the Default theme loaded,
// and that the chart's own getters agree with it.
void tst_ChartTheme::defaultTheme()
{
    Chart chart;
    QCOMPARE(chart.theme(), Chart::Default);
    ChartTheme *theme = themeOf(chart);
    QVERIFY(theme);
    QCOMPARE(theme->palette()->count(), 7);
    QCOMPARE(chart.borderColor(), hex("#808080"));
    QCOMPARE(chart.borderRounded(), 0);
    QCOMPARE(QString::fromLatin1(getChartVersion()), QStringLiteral("8.0.0"));
}

void tst_ChartTheme::builtInDocuments_data()
{
    QTest::addColumn<int>("theme");
    const QMetaEnum names = QMetaEnum::fromType<Chart::Theme>();
    // The limit must match the length of the expected list, which is indexed by this number. Each
    // value from 0 to 11 also needs an enum key, since the key names the row.
    for (int i = 0; i < 12; ++i)
        QTest::newRow(names.valueToKey(i)) << i;
}

void tst_ChartTheme::builtInDocuments()
{
    QFETCH(int, theme);
    const Expected e = expectedThemes().at(theme);
    Chart chart;
    // Selecting the current theme again loads nothing, and a new chart starts on Default. Row 0
    // therefore goes to Office first, so that returning to Default is a real load over another
    // theme's values.
    chart.setTheme(theme == 0 ? Chart::Office : Chart::Default);
    chart.setTheme(Chart::Theme(theme));
    QCOMPARE(int(chart.theme()), theme);
    ChartTheme *t = themeOf(chart);

    ChartFrameTheme *frame = t->frameTheme();
    QCOMPARE(frame->borderColor(), hex(e.border));
    QCOMPARE(frame->borderRounded(), e.rounded);
    compareFill(frame->background(), e.background, "chart background");
    QCOMPARE(frame->titleTheme()->textColor(), hex(e.title));
    QCOMPARE(frame->legendTheme()->textColor(), hex(e.legendText));
    compareFill(frame->legendTheme()->background(), e.legendBackground, "legend background");
    QCOMPARE(frame->legendTheme()->borderColor(), hex(e.legendBorder));
    QCOMPARE(frame->legendTheme()->borderRounded(), e.legendRounded);

    ChartAreas2DTheme *areas = t->area2DTheme();
    compareFill(areas->background(), e.areaBackground, "plot-area background");
    QCOMPARE(areas->borderColor(), hex(e.areaBorder));
    ChartAxisTheme *axis = areas->axisTheme();
    QCOMPARE(axis->color(), hex(e.axis));
    QCOMPARE(axis->interlacedColor1(), hex(e.interlaced1));
    QCOMPARE(axis->interlacedColor2(), hex(e.interlaced2));
    QCOMPARE(axis->gridLinesColor(), hex(e.grid));
    QCOMPARE(axis->minorGridLinesColor(), hex(e.minorGrid));
    QCOMPARE(axis->labelTextColor(), hex(e.axisLabel));
    QCOMPARE(axis->titleTextColor(), hex(e.axisTitle));
    QCOMPARE(axis->constantLineColor(), hex(e.constantLine));
    QCOMPARE(axis->constantLineTextColor(), hex(e.constantLineText));
    QCOMPARE(axis->stripColor1(), hex(e.strip1));
    QCOMPARE(axis->stripColor2(), hex(e.strip2));
    // None of the twelve themes is expected to give the interlaced fill a style or stops; the
    // bands are described by the two colours above.
    QCOMPARE(axis->interlacedFill()->fillStyle(), 0);
    QVERIFY(axis->interlacedFill()->colors.isEmpty());

    ChartSeriesLabelTheme *label = t->seriesTheme()->labelTheme();
    // For the first eleven themes the text, border and connector colours are expected to be
    // invalid. An opaque black would not pass, because QColor's comparison tells it apart from
    // QColor().
    QCOMPARE(label->backgroundColor(), e.labelBackground);
    QCOMPARE(label->textColor(), e.labelText);
    QCOMPARE(label->borderColor(), e.labelBorder);
    QCOMPARE(label->connectorColor(), e.labelConnector);
    QCOMPARE(t->pieSeriesTheme()->borderColor(), e.pieBorder);

    const QStringList entries = QString::fromLatin1(e.palette).split(QLatin1Char(' '));
    // The count has to be checked before the colours, because palette lookups wrap round: with six
    // entries, index 6 would quietly return entry 0.
    QCOMPARE(t->palette()->count(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList pair = entries.at(i).split(QLatin1Char(';'));
        QCOMPARE(t->palette()->lightColor(i), QColor::fromString(pair.at(0)));
        QCOMPARE(t->palette()->darkColor(i), QColor::fromString(pair.at(1)));
    }
}

void tst_ChartTheme::selectingTwiceLoadsOnce()
{
    Chart chart;
    chart.setTheme(Chart::Gray);
    ChartTheme *theme = themeOf(chart);
    // Emptying the palette serves as a marker. If the second selection of Gray loaded the theme
    // again, the entries would be back; a count of 0 shows that it did not.
    theme->palette()->entries.clear();
    chart.setTheme(Chart::Gray);
    QCOMPARE(theme->palette()->count(), 0);
    chart.setTheme(Chart::Default);
    QCOMPARE(theme->palette()->count(), 7);

    // Values beyond the table are stored and load nothing.
    theme->setTheme(42);
    QCOMPARE(theme->theme(), 42);
    QCOMPARE(theme->palette()->count(), 7);
}

void tst_ChartTheme::paletteWraps()
{
    Chart chart;
    ChartPalette *palette = themeOf(chart)->palette();
    // Default has 7 entries, so index 7 wraps to 0 and index 8 to 1.
    QCOMPARE(palette->lightColor(7), palette->lightColor(0));
    QCOMPARE(palette->darkColor(8), palette->darkColor(1));
    ChartPalette empty(nullptr);
    // With no entries there is nothing to wrap by, so fixed colours come back: white for light,
    // black for dark.
    QCOMPARE(empty.lightColor(3), QColor(Qt::white));
    QCOMPARE(empty.darkColor(3), QColor(Qt::black));
}

// The rows separate two outcomes for unusable text. A hash with three, seven or no digits gives a
// valid black, while a missing hash, a non-hex digit or ten digits gives an invalid colour. With
// eight digits the alpha comes first, so 82 becomes 130.
void tst_ChartTheme::hexColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("aarrggbb") << "#82FFFFFF" << QColor(255, 255, 255, 130);
    QTest::newRow("rrggbb lower") << "#ff8000" << QColor(255, 128, 0);
    QTest::newRow("three digits") << "#FFF" << QColor(0, 0, 0);
    QTest::newRow("hash only") << "#" << QColor(0, 0, 0);
    QTest::newRow("seven digits") << "#1234567" << QColor(0, 0, 0);
    QTest::newRow("no hash") << "FFFFFF" << QColor();
    QTest::newRow("empty") << "" << QColor();
    QTest::newRow("too long") << "#FF00FF00FF" << QColor();
    QTest::newRow("not hex") << "#GG0000" << QColor();
    QTest::newRow("not hex 8") << "#FF00FF0Z" << QColor();
    // Reading stops at the first character beyond Latin-1, which leaves "#FF00FF"; the "zz" after
    // it is not seen and does not spoil the result.
    QTest::newRow("outside latin-1 ends the text") << QString::fromUtf8("#FF00FF\u4e00zz") << QColor(255, 0, 255);
    QTest::newRow("name is not hex") << "red" << QColor();
}

void tst_ChartTheme::hexColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor parsed = vln_chartHexColor(text);
    // Validity is compared on its own because an invalid QColor also reports the rgba value of
    // opaque black, so the second check could not tell the two apart.
    QCOMPARE(parsed.isValid(), color.isValid());
    if (color.isValid())
        QCOMPARE(parsed.rgba(), color.rgba());
}

void tst_ChartTheme::hexColorPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("set");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    // A marker for "output not touched". It must equal the starting value of both outputs in
    // hexColorPair().
    const QColor keep(1, 2, 3);
    QTest::newRow("two") << "#F6F6F3;#FAFAF7" << true << QColor(0xF6, 0xF6, 0xF3) << QColor(0xFA, 0xFA, 0xF7);
    QTest::newRow("one") << "#102030" << true << QColor(0x10, 0x20, 0x30) << keep;
    // Three parts are refused as a whole: the outputs stay as they were, although each part would
    // parse by itself.
    QTest::newRow("three") << "#102030;#102030;#102030" << false << keep << keep;
    QTest::newRow("empty") << "" << false << keep << keep;
    // An empty part still counts as a part, so the first output is overwritten with an invalid
    // colour instead of keeping its old value.
    QTest::newRow("empty first") << ";#FFFFFF" << true << QColor() << QColor(255, 255, 255);
}

void tst_ChartTheme::hexColorPair()
{
    QFETCH(QString, text);
    QFETCH(bool, set);
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QColor a(1, 2, 3), b(1, 2, 3);
    QCOMPARE(vln_chartHexColorPair(text, &a, &b), set);
    QCOMPARE(a, first);
    QCOMPARE(b, second);
}

void tst_ChartTheme::decimal()
{
    QCOMPARE(vln_chartDecimal(QStringLiteral("5")), 5);
    QCOMPARE(vln_chartDecimal(QStringLiteral("-3")), -3);
    QCOMPARE(vln_chartDecimal(QStringLiteral("x5")), 0);
    // The number is beyond the range of a 32-bit int and gives 0, not the nearest limit. A result
    // of 0 can thus mean a real zero or unusable text.
    QCOMPARE(vln_chartDecimal(QStringLiteral("99999999999")), 0);
}

// The blank B adds no entry, so A, C and D become indexes 0, 1 and 2. C has no dark part and takes
// over #222222 from A, and D's dark colour ends as #666666 after passing #555555.
void tst_ChartTheme::paletteReuseKeepsDarkColour()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Theme><SeriePalette><A>#111111;#222222</A><B></B><C>#333333</C><D>#444444;#555555;#666666</D>"
               "</SeriePalette></Theme>");
    // Closing writes out buffered data; the loader opens the file by its path and could otherwise
    // find it incomplete.
    file.close();
    Chart chart;
    ChartTheme *theme = themeOf(chart);
    QVERIFY(theme->loadTheme(path));
    ChartPalette *palette = theme->palette();
    QCOMPARE(palette->count(), 3);
    QCOMPARE(palette->lightColor(1), hex("#333333"));
    QCOMPARE(palette->darkColor(1), hex("#222222")); // kept from the entry before
    QCOMPARE(palette->darkColor(2), hex("#666666")); // the last part wins
}

void tst_ChartTheme::badDocuments_data()
{
    QTest::addColumn<QByteArray>("content");
    // The border colour is complete before the text breaks off, so a loader that applied values
    // while reading would leave #FF0000 behind.
    QTest::newRow("truncated") << QByteArray("<Theme name=\"x\"><Chart><Border><Color>#FF0000</Col");
    // Well-formed XML with a usable palette entry, so the root element's name is what has to make
    // it fail.
    QTest::newRow("wrong root") << QByteArray("<Palette><SeriePalette><I>#FF0000;#00FF00</I></SeriePalette></Palette>");
    QTest::newRow("empty") << QByteArray();
    // The length is passed because the first byte is zero; without it QByteArray would stop there
    // and the row would repeat the empty one.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe", 5);
}

void tst_ChartTheme::badDocuments()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    Chart chart;
    // A theme other than Default, so that a fall back to Default would be noticed: its border is
    // #808080, not #969696.
    chart.setTheme(Chart::BlackBlue);
    ChartTheme *theme = themeOf(chart);
    QString error;
    // Has to be registered before the call that warns. Qt Test also fails the test if the message
    // does not arrive, so this checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ChartTheme::loadTheme: ")));
    QVERIFY(!theme->loadTheme(path, &error));
    QVERIFY(!error.isEmpty());
    // Nothing of the current theme is lost.
    QCOMPARE(theme->frameTheme()->borderColor(), hex("#969696"));
    QCOMPARE(theme->palette()->count(), 7);
    // Default also has 7 palette entries, so the count alone could not show which palette is
    // loaded; the first light colour can.
    QCOMPARE(theme->palette()->lightColor(0), hex("#64BFC1"));
    QCOMPARE(theme->area2DTheme()->background()->colors.size(), 2);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ChartTheme::loadTheme: cannot open")));
    QVERIFY(!theme->loadTheme(dir.filePath(QStringLiteral("missing.xml")), &error));
    QCOMPARE(theme->frameTheme()->borderColor(), hex("#969696"));
}

// Starts from AzureOffice, which sets a border colour, rounding 5, a title colour, fills and six
// palette pairs. A successful load clears these first, so blank or absent elements end as invalid
// colours, 0 and empty lists.
void tst_ChartTheme::missingElementsKeepResetState()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sparse.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Theme><Chart><Border><Color></Color><Rounded round=\"\"/></Border><Title><Color></Color></Title>"
               "</Chart><SeriesImpl><Label><BackgroundColor alpha=\"7\"></BackgroundColor></Label></SeriesImpl>"
               "<PieSeries><BorderColor>#FFF</BorderColor></PieSeries></Theme>");
    file.close();
    Chart chart;
    chart.setTheme(Chart::AzureOffice);
    ChartTheme *theme = themeOf(chart);
    QVERIFY(theme->loadTheme(path));
    QVERIFY(!theme->frameTheme()->borderColor().isValid());
    QCOMPARE(theme->frameTheme()->borderRounded(), 0);
    QVERIFY(!theme->frameTheme()->titleTheme()->textColor().isValid());
    QVERIFY(theme->frameTheme()->background()->colors.isEmpty());
    // An alpha attribute without colour text does not create a colour.
    QVERIFY(!theme->seriesTheme()->labelTheme()->backgroundColor().isValid());
    // Three digits count as a valid black here too, in line with the "three digits" row of
    // hexColor_data().
    QCOMPARE(theme->pieSeriesTheme()->borderColor(), QColor(0, 0, 0));
    QCOMPARE(theme->palette()->count(), 0);
    // The chart falls back to nothing rather than to stale values.
    QVERIFY(!chart.borderColor().isValid());
}

// The include that follows brings in the meta-object code, which is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(tst_ChartTheme)
#include "tst_charttheme.moc"
