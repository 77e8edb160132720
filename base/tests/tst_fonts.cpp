/*
 * Checks icon fonts, the round icon and the Windows colours by drawing into images and examining
 * the pixels instead of comparing with stored pictures. The table tests pin the numbers: how many
 * symbols exist, which codes they map to and what lies past the end. The drawing tests take
 * symbols through static pixmaps, font-sized instances, direct painting and QIcon, with
 * countColored judging colour and inkRect judging place. A slot ending in _data fills the rows for
 * the slot of the same name, which then runs once per row.
 */
#include <QtGui/QFontDatabase>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <VorlinBase/FluentIcons.h>
#include <VorlinBase/RoundIcon.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/WindowsColor.h>

#include <algorithm>
#include <set>

#include "tst_fonts_symbols.h"

VORLIN_USE_NAMESPACE

namespace {
// Pixels whose colour is close to the wanted one (glyph edges are antialiased).
int countColored(const QImage &image, const QColor &color)
{
    // A pixel counts when its alpha is over 200 and each channel is less than 40 away. For pure
    // red, a red value of 216 passes and 215 does not. The alpha test comes first because a fully
    // transparent pixel reads as black and would otherwise count as ink when black is wanted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && qAbs(c.red() - color.red()) < 40 && qAbs(c.green() - color.green()) < 40
                    && qAbs(c.blue() - color.blue()) < 40)
                ++count;
        }
    }
    return count;
}

// Bounding box of the opaque pixels.
QRect inkRect(const QImage &image)
{
    // Uniting with the null rectangle gives the other one, so the first ink pixel sets the box and
    // later ones grow it. A blank image returns an invalid rectangle, which callers use as the
    // sign for no ink. The edges are pixel positions: ink in columns 3 to 12 gives left 3 and
    // right 12.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Font is one of the Fluent classes, each with its own IconSymbol type and code(). The list covers
// indexes 0 to count - 1, so a caller that also wants the answer just past a table passes one more
// than its size.
template<class Font>
QList<char32_t> fluentCodes(int count)
{
    QList<char32_t> codes;
    for (int i = 0; i < count; ++i)
        codes.append(Font::code(typename Font::IconSymbol(i)));
    return codes;
}
} // namespace

// Holds no fields: a slot builds its own fonts, icons and images, so none relies on another having
// run before it.
class tst_Fonts : public QObject
{
    Q_OBJECT
private slots:
    void segoeTable_data();
    void segoeTable();
    void segoeTableShape();
    void segoeGlyphShapes();
    void everySegoeSymbolDrawsInk();
    void segoeGlyphsDistinct();
    void everySegoeGlyphInsideAndCentred_data();
    void everySegoeGlyphInsideAndCentred();
    void segoeGlyphsCentred_data();
    void segoeGlyphsCentred();
    void fluentTables_data();
    void fluentTables();
    void fluentDoubleChevrons();
    void compiledFontsRegistered();
    void pixmaps_data();
    void pixmaps();
    void nullPixmaps();
    void paintRestoresFontSize();
    void instancePixmapFollowsFont();
    void iconEnginePaintsAtAnySize_data();
    void iconEnginePaintsAtAnySize();
    void iconColorRules();
    void roundIcon();
    void windowsColor_data();
    void windowsColor();
};

// The enumerator column ties a named constant to its number, with -1 where there is no constant to
// compare. A known symbol without an exact compiled code gets -1 and is held to the range only,
// while a plain 0 in that column means that code() must really return 0.
void tst_Fonts::segoeTable_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("enumerator");
    QTest::addColumn<int>("compiled"); // -1: any code of the compiled-in range
    QTest::newRow("none") << 0 << int(SegoeMDL2Font::NoSymbol) << 0;
    for (const KnownSymbol &known : knownSymbols)
        QTest::addRow("%d %s", known.symbol, known.use)
                << known.symbol << known.enumerator << (known.compiled ? known.compiled : -1);
    // The table ends at 1265, so 1266 is the first number beyond it. This row and the negative one
    // require code 0 for numbers that are no symbol at all.
    QTest::newRow("past the table") << 1266 << -1 << 0;
    QTest::newRow("negative") << -5 << -1 << 0;
}

void tst_Fonts::segoeTable()
{
    // Nothing here installs "Segoe MDL2 Assets", so the compiled-in column answers.
    QFETCH(int, symbol);
    QFETCH(int, enumerator);
    QFETCH(int, compiled);
    if (enumerator >= 0)
        QCOMPARE(enumerator, symbol);
    const int code = SegoeMDL2Font::code(SegoeMDL2Font::IconSymbol(symbol));
    if (compiled >= 0)
        QCOMPARE(code, compiled);
    else
        QVERIFY2(code >= 0xEA01 && code <= 0xEF3F, qPrintable(QString::number(code, 16)));
    // A named glyph is drawn from the compiled-in font, not left blank.
    if (symbol > 0 && enumerator > 0) {
        // Red makes the count meaningful: a glyph drawn in another colour, such as the black of a
        // default pen, fails just like a blank one.
        const QImage image = SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(symbol), QSize(24, 24), Qt::red).toImage();
        QVERIFY2(countColored(image, Qt::red) > 3, "glyph missing");
    }
}

// Goes through symbols 1 to 1265, leaving out 0, which stands for no symbol. The distinct count
// must be exactly 1265 - 2 = 1263, so one more repeated code fails, and so does one repeat fewer.
void tst_Fonts::segoeTableShape()
{
    std::multiset<int> codes;
    for (int s = 1; s <= 1265; ++s) {
        const int c = SegoeMDL2Font::code(SegoeMDL2Font::IconSymbol(s));
        QVERIFY2(c >= 0xEA01 && c <= 0xEF3F, qPrintable(QString::number(s)));
        codes.insert(c);
    }
    // Two code points serve two symbols each.
    QCOMPARE(int(std::set<int>(codes.begin(), codes.end()).size()), 1265 - 2);
}

void tst_Fonts::segoeGlyphShapes()
{
    const QSize size(32, 32);
    auto glyph = [size](int symbol) {
        return SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(symbol), size, Qt::black).toImage();
    };
    // The title-bar buttons: four different glyphs, none of them blank.
    const QList<int> buttons = {SegoeMDL2Font::ChromeClose, SegoeMDL2Font::ChromeMaximize,
            SegoeMDL2Font::ChromeMinimize, SegoeMDL2Font::ChromeRestore};
    QList<QImage> images;
    for (int symbol : buttons) {
        const QPixmap pixmap = SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(symbol), size, Qt::black);
        QVERIFY(!pixmap.isNull());
        images.append(pixmap.toImage());
        QVERIFY2(countColored(images.last(), Qt::black) > 3, qPrintable(QString::number(symbol)));
    }
    // Starting j at i + 1 compares each pair once, six comparisons for four images. QImage
    // compares contents, so two symbols drawn alike are caught even when their codes differ.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images.at(i) != images.at(j),
                    qPrintable(QStringLiteral("%1 %2").arg(buttons.at(i)).arg(buttons.at(j))));

    // The column drop markers: 197 points left, 198 right. The head is the tallest part of an arrow.
    auto headX = [](const QImage &image) {
        // Measures for each column the distance from its highest to its lowest opaque pixel, so
        // the gap between two strokes of an arrow head counts as part of the span. A head over
        // rows 10 to 20 gives 10, a shaft over rows 15 and 16 gives 1. Equal spans keep the
        // leftmost column, and -1 comes back when no column holds two opaque pixels.
        int best = -1;
        int bestSpan = 0;
        for (int x = 0; x < image.width(); ++x) {
            int top = -1;
            int bottom = -1;
            for (int y = 0; y < image.height(); ++y) {
                if (qAlpha(image.pixel(x, y)) > 128) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            }
            if (top >= 0 && bottom - top > bestSpan) {
                bestSpan = bottom - top;
                best = x;
            }
        }
        return best;
    };
    const QImage left = glyph(197);
    const QImage right = glyph(198);
    const QRect leftInk = inkRect(left);
    const QRect rightInk = inkRect(right);
    // Must come before the comparisons below, because the centre of an invalid rectangle says
    // nothing about the glyph.
    QVERIFY(leftInk.isValid() && rightInk.isValid());
    QVERIFY2(headX(left) < leftInk.center().x(), qPrintable(QString::number(headX(left))));
    QVERIFY2(headX(right) > rightInk.center().x(), qPrintable(QString::number(headX(right))));

    // The two extra pin pixmaps of the style are the filled pins: more ink than the outlines.
    QVERIFY(countColored(glyph(821), Qt::black) > countColored(glyph(820), Qt::black));
    QVERIFY(countColored(glyph(823), Qt::black) > countColored(glyph(822), Qt::black));
}

void tst_Fonts::everySegoeSymbolDrawsInk()
{
    // Samples and styles draw symbols from all over the table, not only the named ones.
    QList<int> blank;
    // Collects the blank symbols instead of stopping at the first, so one run tells how many are
    // affected. The alpha limit is only 64 here because thin strokes at 16 pixels are mostly
    // antialiased and may never get near full opacity.
    for (int s = 1; s <= 1265; ++s) {
        const QImage image = SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(s), QSize(16, 16), Qt::black).toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qAlpha(image.pixel(x, y)) > 64 ? 1 : 0;
        if (ink < 3)
            blank.append(s);
    }
    QVERIFY2(blank.isEmpty(), qPrintable(QStringLiteral("%1 blank, first %2").arg(blank.size()).arg(blank.value(0))));
}

void tst_Fonts::segoeGlyphsDistinct()
{
    // A gallery of the table shows a glyph of its own for every symbol. Alike are only the two code points
    // that the compiled-in column repeats and the named rows that take one outline for two names.
    const QSet<QSet<int>> alike = {{SegoeMDL2Font::Accept, SegoeMDL2Font::CheckMark},
            {SegoeMDL2Font::OpenFile, SegoeMDL2Font::OpenInNewWindow}, {SegoeMDL2Font::Zoom, SegoeMDL2Font::ZoomIn}};
    // Groups symbols by what they look like: the key is the drawn picture, the value the symbols
    // that gave it. A set with more than one member is a group of lookalikes.
    QHash<QByteArray, QSet<int>> byPicture;
    QSet<int> codes;
    for (int s = 1; s <= 1265; ++s) {
        const auto symbol = SegoeMDL2Font::IconSymbol(s);
        const int code = SegoeMDL2Font::code(symbol);
        // Symbols that share a code would draw the same picture and show up as lookalikes, so only
        // the first of them is drawn. The repeated codes are checked by the count after the loop
        // instead.
        if (codes.contains(code))
            continue;
        codes.insert(code);
        const QImage image = SegoeMDL2Font::pixmap(symbol, QSize(32, 32), Qt::black)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
        // The key holds one byte per pixel, row by row, 1024 in all. Only alpha is kept, as all
        // glyphs are drawn in black. The shift leaves 16 levels, so 0xF3 and 0xFF both become 15
        // and tiny differences in edge smoothing mostly do not make two equal outlines look
        // different.
        QByteArray alpha;
        alpha.reserve(32 * 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                alpha.append(char(qAlpha(image.pixel(x, y)) >> 4));
        byPicture[alpha].insert(s);
    }
    QCOMPARE(codes.size(), 1265 - 2);
    QStringList same;
    for (const QSet<int> &symbols : std::as_const(byPicture)) {
        // The whole group has to equal a listed set. If a third symbol came to look like Zoom and
        // ZoomIn, the group of three would not be found in the list and would be reported.
        if (symbols.size() > 1 && !alike.contains(symbols)) {
            // QSet has no fixed order, so the numbers are sorted to make the message the same from
            // run to run, in the form 12=40.
            QList<int> sorted = symbols.values();
            std::sort(sorted.begin(), sorted.end());
            QStringList names;
            for (int s : sorted)
                names.append(QString::number(s));
            same.append(names.join(QLatin1Char('=')));
        }
    }
    QVERIFY2(same.isEmpty(), qPrintable(same.join(QLatin1String(", "))));
}

void tst_Fonts::everySegoeGlyphInsideAndCentred_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
}

void tst_Fonts::everySegoeGlyphInsideAndCentred()
{
    QFETCH(int, size);
    // Pixel positions run from 0 to size - 1, so the middle is 7.5 at size 16 and 15.5 at size 32,
    // between two pixels.
    const double middle = (size - 1) / 2.0;
    QStringList wrong;
    for (int s = 1; s <= 1265; ++s) {
        const QImage image
                = SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(s), QSize(size, size), Qt::black).toImage();
        // Uses a lower alpha limit than inkRect, 24 instead of 128, so that faint edge pixels
        // count too. Otherwise a glyph whose soft edge is cut off by the box could pass as lying
        // inside.
        QRect ink;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(image.pixel(x, y)) > 24)
                    ink |= QRect(x, y, 1, 1);
        // nothing cut at the edge of the box: the outermost pixels stay free
        const bool inside = ink.isValid() && ink.left() >= 1 && ink.top() >= 1 && ink.right() <= size - 2
                && ink.bottom() <= size - 2;
        const double x = (ink.left() + ink.right()) / 2.0;
        const double y = (ink.top() + ink.bottom()) / 2.0;
        // At size 16, ink from 3 to 12 has its centre at 7.5 and passes, while ink from 5 to 13
        // has it at 9.0, 1.5 off, and is listed. A blank glyph has an invalid box, so inside is
        // false and it is listed with size 0x0.
        if (!inside || qAbs(x - middle) > 1.0 || qAbs(y - middle) > 1.0)
            wrong.append(QStringLiteral("%1 (%2,%3 %4x%5)").arg(s).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(
                    ink.height()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

void tst_Fonts::segoeGlyphsCentred_data()
{
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("size");
    const QList<int> symbols = {SegoeMDL2Font::ChromeClose, SegoeMDL2Font::ChromeMinimize, SegoeMDL2Font::Add,
            SegoeMDL2Font::ChevronDownSmall, SegoeMDL2Font::PreviewLink, 2 /* without a name */};
    // Six symbols at two sizes make twelve rows, so a failure names both the symbol and the size.
    for (int size : {16, 32})
        for (int symbol : symbols)
            QTest::addRow("%d at %d", symbol, size) << symbol << size;
}

// Judges by the solid part of the glyph, since inkRect ignores pixels up to alpha 128. At size 32,
// ink from 8 to 24 has its centre at 16.0, half a pixel from the middle, and passes.
void tst_Fonts::segoeGlyphsCentred()
{
    QFETCH(int, symbol);
    QFETCH(int, size);
    const QImage image
            = SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(symbol), QSize(size, size), Qt::black).toImage();
    const QRect ink = inkRect(image);
    QVERIFY(ink.isValid());
    // The middle of a box of `size` pixels lies at (size - 1) / 2; a pixel of rounding either way.
    const double middle = (size - 1) / 2.0;
    const double x = (ink.left() + ink.right()) / 2.0;
    const double y = (ink.top() + ink.bottom()) / 2.0;
    QVERIFY2(qAbs(x - middle) <= 1.0, qPrintable(QStringLiteral("centre x %1").arg(x)));
    QVERIFY2(qAbs(y - middle) <= 1.0, qPrintable(QStringLiteral("centre y %1").arg(y)));
}

// The kind column picks the class: 0 for FluentIcons, 1 for FluentIconsBold, 2 for
// FluentIconsRegular. The largest codes of the last two, such as 0xF0A4E, do not fit in 16 bits,
// so a code cut to a single QChar on the way would fail here.
void tst_Fonts::fluentTables_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<uint>("largest");
    QTest::newRow("resizable") << 0 << 5332 << 0xE000u << 0xE001u << 0xF4D3u;
    QTest::newRow("filled") << 1 << 9039 << 0xE000u << 0xF101u << 0xF0A4Eu;
    QTest::newRow("regular") << 2 << 8914 << 0xE000u << 0xF101u << 0xF09D1u;
}

void tst_Fonts::fluentTables()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(uint, largest);
    const QList<char32_t> codes = kind == 0 ? fluentCodes<FluentIcons>(count + 1)
            : kind == 1                     ? fluentCodes<FluentIconsBold>(count + 1)
                                            : fluentCodes<FluentIconsRegular>(count + 1);
    QCOMPARE(uint(codes.at(0)), first);
    QCOMPARE(uint(codes.at(1)), second);
    QCOMPARE(uint(codes.at(count)), 0u); // one past the table
    // The extra entry is taken off before the remaining checks. Its 0 would otherwise add one to
    // the number of distinct codes, which must equal the table size: no two symbols of a Fluent
    // table share a code.
    const QList<char32_t> table = codes.mid(0, count);
    QCOMPARE(uint(*std::max_element(table.begin(), table.end())), largest);
    QCOMPARE(int(std::set<char32_t>(table.begin(), table.end()).size()), count);
    if (kind == 0)
        QCOMPARE(uint(codes.at(5331)), 0xF4D3u);
}

void tst_Fonts::fluentDoubleChevrons()
{
    // The customize pages draw Up, Down, Add and Remove with these; the glyphs must differ
    // and point the right way (up: ink nearer the top; right: nearer the right).
    const QSize size(48, 48);
    const QImage up = FluentIconsBold::pixmap(FluentIconsBold::ChevronDoubleUp, size, Qt::black).toImage();
    const QImage down = FluentIconsBold::pixmap(FluentIconsBold::ChevronDoubleDown, size, Qt::black).toImage();
    const QImage right = FluentIconsBold::pixmap(FluentIconsBold::ChevronDoubleRight, size, Qt::black).toImage();
    const QImage left = FluentIconsBold::pixmap(FluentIconsBold::ChevronDoubleLeft, size, Qt::black).toImage();
    // The numbers are pinned as well as the shapes, so an entry inserted or removed ahead of these
    // in the enumeration is noticed.
    QCOMPARE(int(FluentIconsBold::ChevronDoubleUp), 1914);
    QCOMPARE(int(FluentIconsBold::ChevronDoubleDown), 1908);
    QCOMPARE(int(FluentIconsBold::ChevronDoubleRight), 1912);
    QCOMPARE(int(FluentIconsBold::ChevronDoubleLeft), 1910);
    for (const QImage &image : {up, down, right, left})
        QVERIFY(inkRect(image).isValid());
    QVERIFY(up != down);
    QVERIFY(left != right);
    // A chevron's tip is one point: the row nearest the tip holds fewer ink pixels.
    auto rowInk = [](const QImage &image, int y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
        return n;
    };
    // The top and bottom rows of the ink box each hold at least one opaque pixel, so neither count
    // is zero. For the upward glyph the top row cuts the tip and the bottom row cuts both legs,
    // hence fewer pixels at the top. For the downward glyph it is the other way round.
    const QRect u = inkRect(up);
    QVERIFY(rowInk(up, u.top()) < rowInk(up, u.bottom()));
    const QRect d = inkRect(down);
    QVERIFY(rowInk(down, d.bottom()) < rowInk(down, d.top()));
}

void tst_Fonts::compiledFontsRegistered()
{
    // The objects are created before the families are listed, so fonts that get registered on
    // first use are already in the list.
    SegoeMDL2Font segoe;
    FluentIcons fluent;
    const QStringList families = QFontDatabase::families();
    for (const char *family :
            {"micon_nb", "FluentSystemIcons-Resizable", "FluentSystemIcons-Filled", "FluentSystemIcons-Regular"})
        QVERIFY2(families.contains(QLatin1String(family)), family);
    // This family has to be absent, because the codes and ranges expected by the Segoe tests are
    // those of the compiled-in column.
    QVERIFY(!families.contains(QLatin1String("Segoe MDL2 Assets")));
}

void tst_Fonts::pixmaps_data()
{
    // Here 0 is the Segoe font and 1 to 3 are the Fluent ones, so the Fluent numbers are one
    // higher than the kind column of fluentTables.
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    // Every Segoe symbol the suite draws must show a glyph from the compiled-in font.
    const QList<SegoeMDL2Font::IconSymbol> drawn
            = {SegoeMDL2Font::Accept, SegoeMDL2Font::More, SegoeMDL2Font::PreviewLink, SegoeMDL2Font::Search,
                    SegoeMDL2Font::Help, SegoeMDL2Font::ChevronDown, SegoeMDL2Font::ChevronUp,
                    SegoeMDL2Font::ChevronLeft, SegoeMDL2Font::ChevronRight, SegoeMDL2Font::ChromeClose,
                    SegoeMDL2Font::ChromeMaximize, SegoeMDL2Font::ChromeMinimize, SegoeMDL2Font::ChromeRestore,
                    SegoeMDL2Font::Pin, SegoeMDL2Font::Unpin, SegoeMDL2Font::DockLeft, SegoeMDL2Font::DockRight,
                    SegoeMDL2Font::DockBottom, SegoeMDL2Font::Cancel, SegoeMDL2Font::GlobalNavigationButton};
    for (SegoeMDL2Font::IconSymbol s : drawn)
        QTest::addRow("segoe %d", int(s)) << 0 << int(s) << QSize(32, 32) << QColor(Qt::red);
    QTest::newRow("segoe wide") << 0 << int(SegoeMDL2Font::Search) << QSize(40, 20) << QColor(Qt::blue);
    QTest::newRow("resizable") << 1 << 100 << QSize(24, 24) << QColor(Qt::darkGreen);
    QTest::newRow("filled") << 2 << 1914 << QSize(30, 18) << QColor(Qt::magenta);
    // Symbol 8913 is the last entry of the regular table, which has 8914.
    QTest::newRow("regular supplementary") << 3 << 8913 << QSize(32, 32) << QColor(Qt::blue);
}

void tst_Fonts::pixmaps()
{
    QFETCH(int, font);
    QFETCH(int, symbol);
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QPixmap pixmap;
    switch (font) {
    case 0:
        pixmap = SegoeMDL2Font::pixmap(SegoeMDL2Font::IconSymbol(symbol), size, color);
        break;
    case 1:
        pixmap = FluentIcons::pixmap(FluentIcons::IconSymbol(symbol), size, color);
        break;
    case 2:
        pixmap = FluentIconsBold::pixmap(FluentIconsBold::IconSymbol(symbol), size, color);
        break;
    default:
        pixmap = FluentIconsRegular::pixmap(FluentIconsRegular::IconSymbol(symbol), size, color);
        break;
    }
    QCOMPARE(pixmap.size(), size);
    // With a ratio of 1 the requested size is the real number of pixels, which the pixel checks
    // below depend on.
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    const QImage image = pixmap.toImage();
    QVERIFY2(countColored(image, color) > 3, "glyph missing");
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // None of the colours in the rows is within 40 of black, so a black pixel could only come from
    // a glyph painted without the requested colour. The transparent background does not count, as
    // countColored skips low alpha.
    QCOMPARE(countColored(image, Qt::black), 0);
}

void tst_Fonts::nullPixmaps()
{
    // An empty size or the symbol 0 yields a null pixmap, whether an extent is zero or negative.
    // This differs from a number past the table, which still gives a pixmap of the requested size.
    QVERIFY(FluentIcons::pixmap(FluentIcons::IconSymbol(5), QSize(0, 16), Qt::red).isNull());
    QVERIFY(FluentIcons::pixmap(FluentIcons::IconSymbol(0), QSize(16, 16), Qt::red).isNull());
    QVERIFY(SegoeMDL2Font::pixmap(SegoeMDL2Font::NoSymbol, QSize(16, 16), Qt::red).isNull());
    QVERIFY(SegoeMDL2Font::pixmap(SegoeMDL2Font::Search, QSize(16, -1), Qt::red).isNull());
    QVERIFY(SegoeMDL2Font().pixmap(SegoeMDL2Font::NoSymbol, Qt::red).isNull());
    // Outside the table: a transparent pixmap with nothing painted.
    const QImage outside = FluentIcons::pixmap(FluentIcons::IconSymbol(99999), QSize(16, 16), Qt::red).toImage();
    QVERIFY(!inkRect(outside).isValid());
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A rectangle without width, one without height and a missing painter must all be accepted and
    // paint nothing. The image is read only after the painter has ended, and it must still be
    // blank.
    FluentIcons::paintSymbol(&painter, FluentIcons::IconSymbol(7), QRectF(0, 0, 0, 16), Qt::red);
    SegoeMDL2Font::paintSymbol(&painter, SegoeMDL2Font::Search, QRect(0, 0, 16, 0), Qt::red);
    FluentIcons::paintSymbol(nullptr, FluentIcons::IconSymbol(7), QRectF(0, 0, 16, 16), Qt::red);
    painter.end();
    QVERIFY(!inkRect(image).isValid());
}

void tst_Fonts::paintRestoresFontSize()
{
    // The pixmap call without a size takes its extent from the font of the object. Its size is
    // therefore noted now and compared after painting at other heights, which shows whether paint
    // left a changed pixel size behind.
    QFont given;
    given.setPixelSize(9);
    FluentIconsRegular font(given);
    SegoeMDL2Font segoe(given);
    const QSize before = font.pixmap(FluentIconsRegular::IconSymbol(200), Qt::black).size();
    const QSize segoeBefore = segoe.pixmap(SegoeMDL2Font::Search, Qt::black).size();

    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QFont painterFont = painter.font();
    // Green and switched-off text antialiasing are chosen because they differ from the painter's
    // defaults. If paint set defaults instead of restoring what it found, the comparisons below
    // would notice.
    const QPen pen(Qt::green);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    font.paint(&painter, FluentIconsRegular::IconSymbol(200), QRectF(0, 0, 60, 40), Qt::black);
    // This paint takes the code of the glyph, not the symbol, so the symbol goes through code()
    // first. The Fluent paint above takes the symbol itself.
    segoe.paint(&painter, SegoeMDL2Font::code(SegoeMDL2Font::Search), QRect(0, 0, 40, 40), Qt::black);
    QCOMPARE(painter.font(), painterFont);
    QCOMPARE(painter.pen().color(), QColor(Qt::green));
    QVERIFY(!painter.testRenderHint(QPainter::TextAntialiasing));
    painter.end();

    QCOMPARE(font.pixmap(FluentIconsRegular::IconSymbol(200), Qt::black).size(), before);
    QCOMPARE(segoe.pixmap(SegoeMDL2Font::Search, Qt::black).size(), segoeBefore);

    // The glyph takes the rectangle's height as its pixel size, whatever the font had.
    auto inkHeight = [&font](int height) {
        QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        font.paint(&p, FluentIconsRegular::IconSymbol(200), QRectF(0, 0, 100, height), Qt::black);
        p.end();
        return inkRect(img).height();
    };
    const int h20 = inkHeight(20);
    const int h40 = inkHeight(40);
    // Doubling the height must double the ink, with two pixels allowed for rounding at the edges:
    // 15 rows at height 20 permit 28 to 32 at height 40. The rectangle is 100 wide both times, so
    // only the height changes.
    QVERIFY2(qAbs(h40 - 2 * h20) <= 2, qPrintable(QStringLiteral("%1 %2").arg(h20).arg(h40)));
    QCOMPARE(font.pixmap(FluentIconsRegular::IconSymbol(200), Qt::black).size(), before);
}

void tst_Fonts::instancePixmapFollowsFont()
{
    QFont small;
    small.setPixelSize(10);
    QFont large;
    large.setPixelSize(40);
    const QPixmap a = FluentIcons(small).pixmap(FluentIcons::IconSymbol(10), Qt::red);
    const QPixmap b = FluentIcons(large).pixmap(FluentIcons::IconSymbol(10), Qt::red);
    QVERIFY(!a.isNull());
    QCOMPARE(a.width(), a.height());
    // The font is four times as large, but only more than twice the width is asked for, which
    // leaves room for rounding and any fixed padding.
    QVERIFY(b.width() > 2 * a.width());
    QVERIFY(countColored(b.toImage(), Qt::red) > 3);
}

void tst_Fonts::iconEnginePaintsAtAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("16") << QSize(16, 16);
    QTest::newRow("33") << QSize(33, 33);
    QTest::newRow("wide") << QSize(64, 24);
    QTest::newRow("128") << QSize(128, 128);
}

void tst_Fonts::iconEnginePaintsAtAnySize()
{
    QFETCH(QSize, size);
    const QColor color(200, 0, 0);
    const QList<QIcon> icons = {SegoeMDL2Font::icon(SegoeMDL2Font::ChromeClose, color),
            FluentIcons::icon(FluentIcons::IconSymbol(42), color),
            FluentIconsBold::icon(FluentIconsBold::ChevronDoubleUp, color),
            FluentIconsRegular::icon(FluentIconsRegular::IconSymbol(300), color)};
    // The glyph sits in a square as wide as the shorter side, so a 64 x 24 request gives an icon
    // of 24 x 24.
    const int side = qMin(size.width(), size.height());
    for (const QIcon &icon : icons) {
        QCOMPARE(icon.actualSize(size), QSize(side, side));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, QRect(QPoint(0, 0), size));
        painter.end();
        QVERIFY(countColored(image, color) > 2);
        // The glyph keeps a margin of a tenth of the side.
        const QRect ink = inkRect(image);
        // Whole-number division: the margin is 1 for side 16, 2 for 24, 3 for 33 and 12 for 128.
        const int m = side / 10;
        // The square is centred in the requested area. For 64 x 24 it starts at x = 20, y = 0 and
        // ends at row 23. With a margin of 2 and one pixel of tolerance, ink may then reach from
        // row 1 to row 22.
        const QRect square((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        QVERIFY2(ink.top() >= square.top() + m - 1 && ink.bottom() <= square.bottom() - m + 1,
                qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                   .arg(ink.x())
                                   .arg(ink.y())
                                   .arg(ink.width())
                                   .arg(ink.height())));
        // A copy of the icon keeps symbol and colour.
        QIcon copy = icon;
        // A copied QIcon shares its engine with the original until it is detached. Detaching makes
        // the engine clone itself, so the next check draws from the clone and not from the same
        // object again.
        copy.detach();
        QVERIFY(countColored(copy.pixmap(size).toImage(), color) > 2);
    }
}

void tst_Fonts::iconColorRules()
{
    const QIcon icon = FluentIconsRegular::icon(FluentIconsRegular::IconSymbol(300));
    // Painted: follows the painter's pen.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    icon.paint(&painter, image.rect());
    painter.end();
    QVERIFY(countColored(image, Qt::red) > 3);
    // Disabled: dark gray, whatever the pen.
    QToolButton button;
    button.setIcon(icon);
    button.setEnabled(false);
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QVERIFY(countColored(disabled, Qt::darkGray) > 3);
    QCOMPARE(countColored(disabled, Qt::red), 0);
    // As a pixmap without colour: the palette's text colour.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 220));
    // The palette belongs to the whole application, so it is set just for this one picture and the
    // override is dropped again afterwards. Blue at 220 is far more than 40 away from black, so a
    // glyph in ordinary black text colour would not be counted.
    QGuiApplication::setPalette(palette);
    QVERIFY(countColored(icon.pixmap(QSize(32, 32)).toImage(), QColor(0, 0, 220)) > 3);
    QGuiApplication::setPalette(QPalette());
    // A coloured icon keeps its colour whatever the pen.
    const QIcon green = SegoeMDL2Font::icon(SegoeMDL2Font::Search, Qt::green);
    QVERIFY(countColored(green.pixmap(QSize(32, 32)).toImage(), Qt::green) > 3);
}

void tst_Fonts::roundIcon()
{
    // 100 x 60 picture: left and right 20 pixels red, centre 60 x 60 blue.
    QPixmap picture(100, 60);
    picture.fill(Qt::red);
    {
        // The braces end the painter before the picture is handed to the icon, so the blue square
        // is finished by then.
        QPainter p(&picture);
        p.fillRect(20, 0, 60, 60, Qt::blue);
    }
    const RoundIcon icon(picture, 4, true);
    // The padding of 4 is taken off both sides: 32 - 2 * 4 = 24.
    QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(24, 24));
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // The picture is wider than high, so its middle 60 x 60 is used and the red strips are cut
    // away. Squeezing the whole width into the circle would leave red at the sides.
    QCOMPARE(countColored(image, Qt::red), 0);
    QCOMPARE(image.pixelColor(16, 16), QColor(Qt::blue));
    // Circle of diameter 24 centred at (16, 16): corners of its square stay empty.
    QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    // Pixel 26 has its middle at 26.5, so this corner is 10.5 off in both directions, about 14.8
    // from the centre and outside the radius of 12. The pixel at (16, 5) is 10.5 away in one
    // direction only and is filled, while (16, 2) is 13.5 away and lies in the padding.
    QCOMPARE(qAlpha(image.pixel(26, 26)), 0);
    QCOMPARE(qAlpha(image.pixel(16, 5)), 255);
    QCOMPARE(qAlpha(image.pixel(16, 2)), 0);
    const QRect ink = inkRect(image);
    QVERIFY(qAbs(ink.left() - 4) <= 1 && qAbs(ink.right() - 27) <= 1);

    // Without rounding the same area is filled to its corners, so (5, 5) is now opaque. The
    // padding still applies and keeps (2, 2) empty.
    const RoundIcon square(picture, 4, false);
    const QImage squareImage = square.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(qAlpha(squareImage.pixel(5, 5)), 255);
    QCOMPARE(qAlpha(squareImage.pixel(2, 2)), 0);

    // An empty picture must still give a pixmap that can be read, with its middle fully
    // transparent.
    QVERIFY(RoundIcon(QPixmap(), 0, true).pixmap(QSize(16, 16)).toImage().pixel(8, 8) == 0);
}

void tst_Fonts::windowsColor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << QColor(0x00, 0x00, 0x01);
    QTest::newRow("9") << 9 << QColor(0x00, 0x72, 0xC6);
    QTest::newRow("29") << 29 << QColor(Qt::white);
    QTest::newRow("48") << 48 << QColor(0x00, 0x8A, 0x00);
    QTest::newRow("65") << 65 << QColor(0x87, 0x79, 0x4E);
}

void tst_Fonts::windowsColor()
{
    QFETCH(int, index);
    QFETCH(QColor, color);
    // Braces are needed: with round brackets the line would declare a function named c that takes
    // a GlobalColor, not create a colour.
    const WindowsColor c {WindowsColor::GlobalColor(index)};
    QCOMPARE(QColor(c), color);
    QCOMPARE(c.alpha(), 255);
    // Index 65 is the last row above and 66 the first number past the colours, which must give an
    // invalid colour and not some default.
    QVERIFY(!WindowsColor(WindowsColor::GlobalColor(66)).isValid());
}

// Creates the application object before the slots run, which pixmaps, fonts and the tool button
// need. The moc file is included below because the Q_OBJECT class is declared in this source and
// not in a header.
QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
