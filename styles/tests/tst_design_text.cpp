// Text shapes: frame rectangles, measuring, the width search, rich documents and drawing flags.
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>

#include "design/StyleComponent_p.h"
#include "design/StyleLayout_p.h"
#include "design/StyleObjectPainter_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StylePaintInfo_p.h"
#include "design/StyleShapes_p.h"

// Builds small text shapes in object trees and checks the numbers and pixels their layout
// produces. The shape tests share one path: makeText creates the text on an artboard, infoOf
// refreshes and returns its paint info, and the info is then measured or painted into a blank
// image whose inked area is examined. Expected sizes are computed with the info's own font, so
// they follow whatever font the machine supplies. The width search and the document fitting are
// also called directly, without a tree.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// The layout measures with these added to the alignment, so an expected rectangle needs them too;
// without TextWordWrap the sentence in autoHeightFrame would be measured as one line.
const int Wrapped = Qt::TextDontClip | Qt::TextShowMnemonic | Qt::TextWordWrap;

StyleFill solid(const QColor &c)
{
    StyleFill f;
    f.setColor(c);
    return f;
}

// A tree whose texts lay out as rich documents.
class RichTree : public StyleObjectTree
{
public:
    // With this on, richBlocks finds its text in info->document; areaFrame, on a plain
    // StyleObjectTree, finds that document empty.
    bool usesAspectRatioFlags() const override { return true; }
};

// Puts the text on a new artboard, so two calls on one tree give two separate texts. A width or
// height of -1 means that side is not given and has to come from the text.
StyleText *makeText(StyleObjectTree &tree, const QString &string, int kind, double width, double height)
{
    auto *board = asStyleArtboard(tree.createArtboard(QUuid()));
    board->setWorkspace(true);
    auto *text = asStyleText(tree.createText(QUuid(), board));
    text->lockLayout();
    text->setText(string);
    text->setFill(solid(Qt::black));
    StyleTextFrame frame;
    frame.kind = quint8(kind);
    frame.width = width;
    frame.height = height;
    text->setTextFrame(frame);
    text->unlockLayout();
    return text;
}

// Refreshes geometry, brush, pen and paths together, since the tests both read rectangles and
// paint. Call it again after changing the shape, as areaFrame does after setting a new fill.
StyleTextPaintInfo *infoOf(StyleText *text)
{
    return static_cast<StyleTextPaintInfo *>(
            StyleShape::updatePaintInfo(text, PaintGeometry | PaintBrushAndPen | PaintPaths));
}

// The rectangle of every pixel with some ink.
QRect ink(const QImage &image)
{
    // A null QRect united with another rectangle gives that other one, so an image without ink
    // returns an empty rectangle. Alpha up to 40 is ignored to leave out faint antialiased edges.
    // For ink in columns 10 to 14, right() is 14 and width() is 5.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                r |= QRect(x, y, 1, 1);
    return r;
}

QImage blank(const QSize &size = QSize(200, 100))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, in which ink() could find stray pixels.
    image.fill(Qt::transparent);
    return image;
}

// The lines the greedy packing needs at width g (words two spaces apart).
int packedLines(const QString &string, const QFontMetricsF &fm, double g)
{
    const double gap = 2 * fm.horizontalAdvance(QLatin1Char(' '));
    int lines = 0;
    for (const QString &line : string.split(QLatin1Char('\n'))) {
        const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Negative means that the current line has no word yet, so its first word is placed
        // without a gap. It starts afresh after each line feed.
        double current = -1;
        if (words.isEmpty())
            ++lines;
        for (const QString &word : words) {
            const double advance = fm.horizontalAdvance(word);
            // With words 30, 20 and 40 wide, a gap of 8 and g = 60, 30 + 8 + 20 = 58 fits, 58 + 8
            // + 40 = 106 does not, and the result is two lines. A word wider than g gets a line to
            // itself.
            if (current >= 0 && current + gap + advance <= g) {
                current += gap + advance;
            } else {
                ++lines;
                current = advance;
            }
        }
    }
    return lines;
}

double widestWord(const QString &string, const QFontMetricsF &fm)
{
    // The lower bound for a wrapped width, since words are not split; 0 for a string without
    // words.
    double widest = 0;
    for (const QString &word : string.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, fm.horizontalAdvance(word));
    return widest;
}

} // namespace

class tst_DesignText : public QObject
{
    Q_OBJECT
private slots:
    void areaFrame();
    void autoHeightFrame();
    void emptyText();
    void autoWidthFrame();
    void widthForHeight_data();
    void widthForHeight();
    void widthForOneLine();
    void drawFlags();
    void mnemonicShown();
    void clipToFrame();
    void richBlocks();
    void fitDocumentToHeight();
    void fromDocument();
};

void tst_DesignText::areaFrame()
{
    StyleObjectTree tree;
    StyleText *text = makeText(tree, QStringLiteral("Open"), TextArea, 100, 20);
    StyleTextPaintInfo *info = infoOf(text);
    QCOMPARE(info->frameRect, QRectF(0, 0, 100, 20));
    QCOMPARE(info->textFlags, 0x84);
    QCOMPARE(info->plainText, QStringLiteral("Open"));
    QCOMPARE(text->blocks().size(), 1);
    QVERIFY(info->document->isEmpty());
    const QFontMetricsF fm(info->font);
    const QSizeF size = fm.boundingRect(QRectF(0, 0, 100, 20), 0x84 | Wrapped, QStringLiteral("Open")).size();
    QCOMPARE(info->boundingRect.size(), size);
    QCOMPARE(info->boundingRect.center(), QPointF(50, 10));

    // Drawn centred, in the fill's colour.
    text->setFill(solid(Qt::red));
    info = infoOf(text);
    QImage image = blank();
    QPainter p(&image);
    info->paint(&p, QRegion());
    p.end();
    const QRect drawn = ink(image);
    QVERIFY(!drawn.isEmpty());
    // Side bearings and rounding shift the ink slightly from the frame's centre, hence the
    // tolerance of 3 pixels.
    QVERIFY(qAbs(drawn.center().x() - 50) <= 3);
    QVERIFY(drawn.right() < 100 && drawn.bottom() < 20);
    const QRgb sample = image.pixel(drawn.center());
    QVERIFY(qRed(sample) >= qBlue(sample) && qGreen(sample) == qBlue(sample));
}

void tst_DesignText::autoHeightFrame()
{
    StyleObjectTree tree;
    const QString string = QStringLiteral("A sentence long enough to wrap at eighty units");
    StyleText *text = makeText(tree, string, TextAutoHeight, 80, -1);
    StyleTextPaintInfo *info = infoOf(text);
    const QFontMetricsF fm(info->font);
    const double wrapped = fm.boundingRect(QRectF(0, 0, 80, -1), 0x84 | Wrapped, string).height();
    // Makes sure the sentence really wraps in this font; on one line, the checks below would not
    // show the frame growing.
    QVERIFY(wrapped > 2 * fm.height());
    QCOMPARE(info->frameRect, QRectF(0, 0, 80, wrapped));
    // The width of 80 is kept and the height of 5 gives way to the wrapped height.
    QCOMPARE(text->adjustedSize(QSizeF(80, 5)), QSizeF(80, wrapped));
}

void tst_DesignText::emptyText()
{
    StyleObjectTree tree;
    StyleText *text = makeText(tree, QString(), TextArea, 50, 20);
    StyleTextPaintInfo *info = infoOf(text);
    QCOMPARE(info->frameRect, QRectF(0, 0, 50, 20));
    QCOMPARE(info->plainText, QString());
    const QSizeF empty = QFontMetricsF(info->font).boundingRect(QRectF(0, 0, 50, 20), 0x84 | Wrapped, QString()).size();
    QCOMPARE(info->boundingRect.size(), empty);
    QImage image = blank();
    QPainter p(&image);
    StyleObjectPainter(&tree).paint(&p, text, QRegion(0, 0, 200, 100));
    p.end();
    QVERIFY(ink(image).isEmpty());
}

void tst_DesignText::autoWidthFrame()
{
    // The width follows the text: in one line's height the words stay on one line.
    StyleObjectTree tree;
    const QString string = QStringLiteral("Save all changes");
    StyleText *text = makeText(tree, string, TextAutoWidth, -1, 20);
    StyleTextPaintInfo *info = infoOf(text);
    const QFontMetricsF fm(info->font);
    QCOMPARE(info->frameRect.height(), 20.0);
    QCOMPARE(info->frameRect.width(), textWidthForHeight(string, fm, 0x84 | Wrapped, 20));
    QVERIFY(info->frameRect.width() >= fm.horizontalAdvance(string));
    QImage image = blank(QSize(300, 100));
    QPainter p(&image);
    p.translate(10, 10);
    info->paint(&p, QRegion());
    p.end();
    // Ink from two lines would span more than 1.5 font heights, so this shows that the words
    // stayed on one line.
    QVERIFY(ink(image).height() < 1.5 * fm.height());

    // Neither side given: one line high.
    StyleText *free = makeText(tree, QStringLiteral("OK"), TextArea, -1, -1);
    info = infoOf(free);
    QCOMPARE(info->frameRect.height(),
            fm.boundingRect(QRectF(0, 0, info->frameRect.width(), 0), 0x84 | Wrapped, QStringLiteral("OK")).height());
    QVERIFY(info->frameRect.width() >= fm.horizontalAdvance(QStringLiteral("OK")));
}

void tst_DesignText::widthForHeight_data()
{
    QTest::addColumn<QString>("string");
    QTest::addColumn<int>("lines");
    QTest::newRow("three words in two lines") << QStringLiteral("alpha beta gamma") << 2;
    QTest::newRow("three words in three lines") << QStringLiteral("alpha beta gamma") << 3;
    // The word needs one line at its own width. Room for a second line does not make the result
    // narrower, because the widest word is the minimum.
    QTest::newRow("one long word") << QStringLiteral("Extraordinarily") << 2;
    QTest::newRow("line feeds") << QStringLiteral("one two\nthree four five") << 3;
    QTest::newRow("many words") << QStringLiteral("a bb ccc dddd eeeee ffffff ggggggg hhhhhhhh") << 3;
}

void tst_DesignText::widthForHeight()
{
    QFETCH(QString, string);
    QFETCH(int, lines);
    const QFontMetricsF fm(QFont(QStringLiteral("Sans Serif"), 10));
    // The extra unit absorbs rounding in the measured height and is far too small to admit another
    // line.
    const double height = lines * fm.height() + 1;
    const double width = textWidthForHeight(string, fm, 0x84 | Wrapped, height);
    const double widest = widestWord(string, fm);
    QVERIFY(width >= widest);
    // packedLines counts the lines independently of the search. This check shows that the width is
    // enough; the next one shows that it is not much more than needed.
    QVERIFY2(packedLines(string, fm, width) <= lines, qPrintable(QString::number(width)));
    // Narrower by a few units needs more lines, unless the widest word already decides.
    if (width - 2 > widest)
        QVERIFY(packedLines(string, fm, width - 2) > lines);
}

void tst_DesignText::widthForOneLine()
{
    const QFontMetricsF fm(QFont(QStringLiteral("Sans Serif"), 10));
    const int flags = 0x81 | Wrapped;
    const QRectF room(0, 0, 10000, 1000);
    const double gap = 2 * fm.horizontalAdvance(QLatin1Char(' '));
    // The words are measured singly and joined by the gap: at 30 and 15 wide with a space of 4,
    // that is 30 + 8 + 15 = 53.
    const double expected = fm.boundingRect(room, flags, QStringLiteral("Save")).width() + gap
            + fm.boundingRect(room, flags, QStringLiteral("all")).width();
    QCOMPARE(textWidthForHeight(QStringLiteral("  Save \t all "), fm, flags, fm.height()), expected);
    // No line fits into a height of 0, and the answer is still the one-line width.
    QCOMPARE(textWidthForHeight(QStringLiteral("Save all"), fm, flags, 0), expected);
}

void tst_DesignText::drawFlags()
{
    StyleObjectTree tree;
    StyleText *text = makeText(tree, QStringLiteral("x"), TextArea, 60, 80);
    text->lockLayout();
    StyleTextAttributes attributes;
    // With the text starting at the frame's left edge, a line that is too long overflows on the
    // right, where the checks look. Centred, it would overflow on both sides.
    attributes.align = Qt::AlignLeft | Qt::AlignTop;
    text->setAttributes(attributes);
    text->unlockLayout();
    StyleTextPaintInfo *info = infoOf(text);
    const QFontMetricsF fm(info->font);
    const QString string = QStringLiteral("wide wide wide wide wide");
    QImage single = blank(), wrapped = blank();
    QPainter p(&single);
    // Draws the string passed in, using the shape's frame and font; the last argument turns
    // wrapping on.
    info->drawText(&p, string, false);
    p.end();
    p.begin(&wrapped);
    info->drawText(&p, string, true);
    p.end();
    // One line running past the frame (the text is not clipped), or lines wrapped inside its width.
    QVERIFY(ink(single).height() < 1.5 * fm.height());
    QVERIFY(ink(single).right() > 60);
    QVERIFY(ink(wrapped).height() > 2 * fm.height());
    QVERIFY(ink(wrapped).right() <= 60);
}

void tst_DesignText::mnemonicShown()
{
    StyleObjectTree tree;
    StyleText *text = makeText(tree, QStringLiteral("x"), TextArea, 150, 40);
    StyleTextPaintInfo *info = infoOf(text);
    QImage withMnemonic = blank(), plain = blank(), literal = blank();
    QPainter p(&withMnemonic);
    info->drawText(&p, QStringLiteral("&File"), false);
    p.end();
    p.begin(&plain);
    p.setFont(info->font);
    p.drawText(info->frameRect, info->textFlags | Qt::TextSingleLine, QStringLiteral("File"));
    p.end();
    p.begin(&literal);
    p.setFont(info->font);
    // Without TextShowMnemonic the ampersand is drawn as an ordinary glyph, so this image supplies
    // its width.
    p.drawText(info->frameRect, info->textFlags | Qt::TextSingleLine, QStringLiteral("&File"));
    p.end();
    // No ampersand: about as narrow as "File" (the underline may pass the glyph's ink
    // by a pixel or two); the underline reaches below the plain word.
    const int ampersand = ink(literal).width() - ink(plain).width();
    // The ampersand must be clearly wider than the pixel or two the underline may add, or the next
    // check would prove little.
    QVERIFY(ampersand > 4);
    QVERIFY(qAbs(ink(withMnemonic).width() - ink(plain).width()) < ampersand);
    QVERIFY(ink(withMnemonic).bottom() > ink(plain).bottom());
}

void tst_DesignText::clipToFrame()
{
    StyleObjectTree tree;
    StyleText *text = makeText(tree, QStringLiteral("x"), TextArea, 20, 20);
    StyleTextPaintInfo *info = infoOf(text);
    QVERIFY(!info->clip);
    info->clip = true;
    QImage image = blank();
    QPainter p(&image);
    info->drawText(&p, QStringLiteral("Overflowing"), false);
    p.end();
    QVERIFY(!ink(image).isEmpty());
    QVERIFY(QRect(0, 0, 20, 20).contains(ink(image)));
}

void tst_DesignText::richBlocks()
{
    RichTree tree;
    StyleText *text = makeText(tree, QStringLiteral("RedBlue"), TextArea, 150, 40);
    text->setFill(solid(Qt::red));
    // The first block keeps the default fill and covers "Red" at 0 to 2. The second covers "Blue"
    // at 3 to 6, so the two span the seven characters without a gap.
    StyleTextBlock own;
    own.pos = 0;
    own.len = 3;
    StyleTextBlock blue;
    blue.pos = 3;
    blue.len = 4;
    blue.fill = solid(Qt::blue);
    blue.font.size = 20;
    text->setBlocks({own, blue});
    StyleTextPaintInfo *info = infoOf(text);
    QTextDocument *document = info->document;
    QCOMPARE(document->toPlainText(), QStringLiteral("RedBlue"));
    QCOMPARE(document->documentMargin(), 0.0);
    QCOMPARE(int(document->defaultTextOption().alignment()), 0x84);
    QCOMPARE(document->defaultTextOption().wrapMode(), QTextOption::WordWrap);
    QTextCursor cursor(document);
    // QTextCursor::charFormat describes the character before the cursor: position 1 reads the R,
    // and position 5 further down reads the l in Blue.
    cursor.setPosition(1);
    // A block with the default fill paints in the text's own brush.
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
    QVERIFY(!cursor.charFormat().hasProperty(QTextFormat::TextOutline));
    cursor.setPosition(5);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
    QCOMPARE(cursor.charFormat().font().pointSizeF(), QFont(createFont(blue.font)).pointSizeF());
    // The text block is measured from the document and centred in the frame.
    QCOMPARE(info->boundingRect.width(), document->idealWidth());
    QCOMPARE(info->boundingRect.center().x(), 75.0);

    QImage image = blank();
    QPainter p(&image);
    info->paint(&p, QRegion());
    p.end();
    bool red = false, blueInk = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The limits leave out blended glyph edges. Both flags only go from false to true, so
            // one strong pixel of each colour is enough.
            red |= qRed(c) > 200 && qBlue(c) < 60 && qAlpha(c) > 200;
            blueInk |= qBlue(c) > 200 && qRed(c) < 60 && qAlpha(c) > 200;
        }
    }
    QVERIFY(red);
    QVERIFY(blueInk);
}

void tst_DesignText::fitDocumentToHeight()
{
    QTextDocument document;
    // The default margin would be added to the document's widths and heights and distort the
    // comparisons below.
    document.setDocumentMargin(0);
    document.setPlainText(QStringLiteral("one two three four five six seven eight"));
    const QFont font(QStringLiteral("Sans Serif"), 10);
    document.setDefaultFont(font);
    const double line = QFontMetricsF(font).height();
    // A text width of -1 turns wrapping off, so the next two values describe the whole sentence on
    // one line. They are read before fitDocumentWidth changes the layout.
    document.setTextWidth(-1);
    const double ideal = document.idealWidth();
    const double oneLineHeight = document.size().height();

    // Room for one line: the ideal width.
    const QSizeF single = fitDocumentWidth(&document, oneLineHeight, line);
    QCOMPARE(single.width(), ideal);
    // Room for three lines: narrower, still within the height.
    const QSizeF three = fitDocumentWidth(&document, 3 * oneLineHeight, line);
    QVERIFY(three.width() < ideal);
    QVERIFY(three.height() <= 3 * oneLineHeight);
    // Less than a line: nothing fits, the ideal size is the answer.
    QCOMPARE(fitDocumentWidth(&document, 1, line), QSizeF(ideal, oneLineHeight));

    // A given width lays the document out at it.
    const QRectF fixed = fitDocument(QRectF(0, 0, 60, 10), &document, font);
    QCOMPARE(document.textWidth(), 60.0);
    QVERIFY(fixed.height() > oneLineHeight);
    QCOMPARE(fixed.width(), document.idealWidth());
}

void tst_DesignText::fromDocument()
{
    StyleObjectTree tree;
    StyleText *text = makeText(tree, QStringLiteral("old"), TextArea, 50, 20);
    QTextDocument document;
    document.setPlainText(QStringLiteral("ab\ncde"));
    text->setFromDocument(&document);
    QCOMPARE(text->text(), QStringLiteral("ab") + QChar(QChar::ParagraphSeparator) + QStringLiteral("cde"));
    QCOMPARE(text->blocks().size(), 2);
    QCOMPARE(text->blocks().at(0).pos, 0);
    // The length includes the paragraph separator, 2 + 1 = 3, so the next block starts at 0 + 3.
    QCOMPARE(text->blocks().at(0).len, 3);
    QCOMPARE(text->blocks().at(1).pos, 3);
    // The last block counts one for its end as well, as QTextBlock::length() does. Here pos + len
    // is 7 while the text has six characters, so the sum can pass the end of the string.
    QCOMPARE(text->blocks().at(1).len, 4);
    QCOMPARE(text->blocks().at(1).fill, StyleFill());
}

// Creates the application object that fonts and painting need, then runs the private slots of the
// class.
QTEST_MAIN(tst_DesignText)
#include "tst_design_text.moc"
