/*
 * Tests the helpers that judge widgets by their pixels: contrast ratio, the colour behind text,
 * the strongest contrast between two pictures, recorded text runs, the gallery checks and the
 * contact sheets. Small widgets with switchable flaws are wrapped into gallery cases, run through
 * the real gallery, and the checks reported for one state are compared with the expected list. The
 * first tests work on hand-made images whose numbers can be worked out on paper. The sheet tests
 * change an environment variable of the whole process and write into the temp directory, so they
 * save and restore the variable around their runs.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <cmath>

#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/StyleGallery.h>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {

// A widget that paints a filled background, one text and optionally a mark.
class Painted : public QWidget
{
public:
    QColor background = Qt::white;
    QColor text = Qt::black;
    // An invalid QColor stands for unset, which is why paintEvent() asks isValid() before using
    // it.
    QColor markColor; // the text colour when unset
    QPoint baseline = QPoint(8, 20);
    bool mark = false;
    bool clipToUpperHalf = false;
    bool clipAroundText = false;
    bool clipRestored = false;
    bool fill = true;
    QString label = QStringLiteral("Sample");
    // 0 leaves the label whole; a positive value is a width in logical pixels.
    qreal elideTo = 0;          // the label is shortened to this width first
    bool exactElision = false;  // with QFontMetricsF, not the rounded QFontMetrics

    // The fixed rectangles in the tests rely on this size: the mark at 100,10 8x8 ends at x 107
    // and y 17, inside 120x30.
    QSize sizeHint() const override { return QSize(120, 30); }

protected:
    // Each flag adds one flaw or one harmless variation. The fill and the mark come before any
    // clip is set, so the clip flags affect only the text.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (fill)
            p.fillRect(rect(), background);
        if (mark)
            p.fillRect(QRect(100, 10, 8, 8), markColor.isValid() ? markColor : text);
        // Rows 0 to 13 stay visible while the default baseline is at y 20, so the lower part of
        // the letters is cut.
        if (clipToUpperHalf)
            p.setClipRect(QRect(0, 0, width(), 14));
        if (clipAroundText) {
            // The clip is set after the translation and so moves with it: it starts at x 2 of the
            // widget and ends 2 pixels before the right edge. The text lies well inside, so a
            // check that mixed up logical and device coordinates would report it wrongly.
            p.translate(2, 0);
            p.setClipRect(QRect(0, 2, width() - 4, height() - 4));
        }
        if (clipRestored) {
            // What item views and primitive trees do: a clip for the whole
            // widget, a narrower one for a part, then back.
            p.setClipRect(QRect(0, 2, width(), height() - 4));
            p.save();
            // This 4x4 corner holds none of the text. Only restore() brings the wide clip back, so
            // a recorder that kept the last clip it saw would call the text clipped.
            p.setClipRect(QRect(0, 0, 4, 4), Qt::IntersectClip);
            p.restore();
        }
        p.setPen(text);
        QString shown = label;
        if (elideTo > 0) {
            // The exact branch compares against the fractional width, the other cuts elideTo to
            // whole pixels first. Both ways of losing a fraction of a pixel are needed by the
            // elision cases.
            shown = exactElision ? QFontMetricsF(font()).elidedText(label, Qt::ElideRight, elideTo)
                                 : fontMetrics().elidedText(label, Qt::ElideRight, int(elideTo));
        }
        p.drawText(baseline, shown);
    }
};

// A child that draws only a mark over what its parent painted.
class MarkOnly : public QWidget
{
public:
    // The caller sets this before the widget is painted; there is no useful default.
    QColor color;
    QRect mark = QRect(100, 10, 8, 8);
    using QWidget::QWidget;

protected:
    // The temporary painter lives to the end of the statement, so painting is finished before the
    // handler returns. Nothing else is filled, which lets the parent's painting show through
    // around the mark.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(mark, color); }
};

// Wraps a setup function into a gallery case. The create function holds its own copy of setup, so
// it outlives the caller's lambda and yields a freshly configured, parentless widget at each call.
GalleryCase paintedCase(const QString &state, std::function<void(Painted *)> setup)
{
    GalleryCase c;
    c.widget = QStringLiteral("Painted");
    c.state = state;
    c.create = [setup]() -> QWidget * {
        auto *w = new Painted;
        setup(w);
        return w;
    };
    return c;
}

// Collects the checks that failed for one state. Duplicates are kept, so a check reported twice
// does not equal an expected list naming it once; sorting makes the order of the findings
// irrelevant.
QStringList checksOf(const GalleryResult &result, const QString &state)
{
    QStringList checks;
    for (const GalleryFinding &f : result.findings) {
        if (f.state == state)
            checks.append(f.check);
    }
    checks.sort();
    return checks;
}

} // namespace

// Qt Test runs the private slots and feeds each one from the slot of the same name ending in
// _data, where there is one. The slots without such a partner run once.
class tst_PixelChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void backgroundBehindText();
    void strongestContrast_data();
    void strongestContrast();
    void recordedTexts();
    void galleryChecks_data();
    void galleryChecks();
    void openFaultConfig_data();
    void openFaultConfig();
    void contactSheets_data();
    void contactSheets();
    void failureSheetShowsEveryCase();
};

void tst_PixelChecks::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // WCAG 2: (L1 + 0.05) / (L2 + 0.05) with sRGB relative luminance.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // Equal luminances cancel out, which gives the lower limit of the ratio.
    QTest::newRow("same colour") << QColor(0x2B, 0x57, 0x9A) << QColor(0x2B, 0x57, 0x9A) << 1.0;
    // The grey has a luminance of about 0.181, so 1.05 / 0.231 gives 4.54.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    // Luminances of about 0.044 and 0.097 give 0.147 / 0.094, or 1.56. The gallery's low contrast
    // case uses the same pair.
    QTest::newRow("#3B3B3B on #2B579A") << QColor(0x3B, 0x3B, 0x3B) << QColor(0x2B, 0x57, 0x9A) << 1.56;
    QTest::newRow("white on #2B579A") << QColor(Qt::white) << QColor(0x2B, 0x57, 0x9A) << 7.16;
}

void tst_PixelChecks::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The full qualification is needed: inside the class the plain name finds this test slot,
    // which hides the free function.
    QVERIFY2(qAbs(Vorlin::TestSupport::contrastRatio(a, b) - ratio) < 0.01,
            qPrintable(QString::number(Vorlin::TestSupport::contrastRatio(a, b))));
    // The lighter colour has to end up on top of the fraction whichever argument it comes in.
    QCOMPARE(Vorlin::TestSupport::contrastRatio(a, b), Vorlin::TestSupport::contrastRatio(b, a));
}

void tst_PixelChecks::backgroundBehindText()
{
    // Dark text on a vertical gradient: the background is the gradient's, not the text's.
    QImage image(60, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        image.fill(Qt::white);
    for (int y = 0; y < 20; ++y) {
        // Integer division makes steps of four rows: blue runs from 0x9A at the top to 0x9E at the
        // bottom, and is 0x9C in row 10, where the text goes.
        for (int x = 0; x < 60; ++x)
            image.setPixelColor(x, y, QColor(0x2B, 0x57, 0x9A + y / 4));
    }
    // Stands in for the text: 40 black pixels among 1200.
    for (int x = 10; x < 50; ++x)
        image.setPixelColor(x, 10, Qt::black);
    const QColor behind = Vorlin::TestSupport::backgroundBehindText(image, QRegion(image.rect()), Qt::black);
    // The blue tolerance covers 0x98 to 0x9E and so accepts any row of the gradient. Black, or a
    // mix with much black in it, falls outside.
    QVERIFY2(qAbs(behind.red() - 0x2B) <= 1 && qAbs(behind.green() - 0x57) <= 1 && qAbs(behind.blue() - 0x9B) <= 3,
            qPrintable(colorName(behind)));
    // Text of the background's own colour leaves nothing else to see: 1:1.
    QImage white(40, 20, QImage::Format_ARGB32);
    white.fill(Qt::white);
    // White is one step away from the text colour and counts as the text itself. With no other
    // pixel left, the text colour comes back, so a contrast taken from it is 1:1.
    QCOMPARE(Vorlin::TestSupport::backgroundBehindText(white, QRegion(white.rect()), QColor(0xFE, 0xFE, 0xFE)),
            QColor(0xFE, 0xFE, 0xFE));
}

// The rows vary the two image formats and the part compared. Formats travel as int and are cast
// back in the test.
void tst_PixelChecks::strongestContrast_data()
{
    QTest::addColumn<int>("formatA");
    QTest::addColumn<int>("formatB");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("ratio");
    const int premultiplied = QImage::Format_ARGB32_Premultiplied, plain = QImage::Format_ARGB32;
    // a: white with a black square at 30,10 8x8 and a #767676 one at 4,4 4x4; b: all white.
    QTest::newRow("whole picture") << premultiplied << premultiplied << QRect(0, 0, 60, 30) << 21.0;
    // Covers x and y from 2 to 11: the grey square at 4 to 7 is inside, the black one starting at
    // x 30 is not.
    QTest::newRow("grey part only") << premultiplied << premultiplied << QRect(2, 2, 10, 10) << 4.54;
    QTest::newRow("grey part, plain pictures") << plain << plain << QRect(2, 2, 10, 10) << 4.54;
    // Reaches x 31 and y 11, so it shares just 2x2 pixels with the black square's upper left
    // corner.
    QTest::newRow("black part, mixed formats") << premultiplied << plain << QRect(28, 8, 4, 4) << 21.0;
    // Starts at 36,16 and shares 2x2 pixels with the lower right corner of the black square, which
    // ends at 37,17.
    QTest::newRow("mixed the other way") << plain << premultiplied << QRect(36, 16, 10, 10) << 21.0;
    // Only 0 to 4 of each axis lies in the picture, and the single pixel 4,4 belongs to the grey
    // square. An error of one at the edge would give 1.0.
    QTest::newRow("part reaching outside") << premultiplied << premultiplied << QRect(-5, -5, 10, 10) << 4.54;
    // Columns 14 to 23 lie between the two squares, where both pictures are white.
    QTest::newRow("nothing differs") << premultiplied << premultiplied << QRect(14, 0, 10, 30) << 1.0;
    // Starts beyond the 60 pixel width, so there is nothing to compare and the result is the
    // neutral 1.0.
    QTest::newRow("outside the picture") << premultiplied << plain << QRect(70, 0, 10, 10) << 1.0;
}

void tst_PixelChecks::strongestContrast()
{
    QFETCH(int, formatA);
    QFETCH(int, formatB);
    QFETCH(QRect, rect);
    QFETCH(double, ratio);
    QImage a(60, 30, QImage::Format(formatA));
    a.fill(Qt::white);
    {
        // The inner block ends the painter before the image is compared.
        QPainter p(&a);
        p.fillRect(QRect(30, 10, 8, 8), Qt::black);
        p.fillRect(QRect(4, 4, 4, 4), QColor(0x76, 0x76, 0x76));
    }
    QImage b(60, 30, QImage::Format(formatB));
    b.fill(Qt::white);
    const double found = Vorlin::TestSupport::strongestContrast(a, b, rect);
    QVERIFY2(qAbs(found - ratio) < 0.01, qPrintable(QString::number(found)));
}

void tst_PixelChecks::recordedTexts()
{
    QWidget host;
    auto *label = new QLabel(QStringLiteral("Recorded label"), &host);
    label->move(10, 20);
    QPalette pal = label->palette();
    // An unusual colour shows that the recorded colour is the label's own and not a default.
    pal.setColor(QPalette::WindowText, QColor(0x12, 0x34, 0x56));
    label->setPalette(pal);
    label->adjustSize();
    host.resize(200, 60);
    // A masked window (a popup with a shaped border) is rendered from the mask's corner: its texts,
    // picture and children's rectangles must still agree.
    const QRegion shaped(5, 7, 190, 50);
    // An empty region means no mask. Each mask is tried at scale 1 and 2, because an offset of the
    // mask's corner has to be scaled as well.
    const QList<QPair<QRegion, qreal>> renderings = {{QRegion(), 1.0}, {QRegion(), 2.0}, {shaped, 1.0}, {shaped, 2.0}};
    for (const auto &rendering : renderings) {
        const qreal dpr = rendering.second;
        host.setMask(rendering.first);
        const QList<TextRun> runs = recordTexts(&host, dpr);
        // The host paints no text, so the label's single run must be the only one.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().text, QStringLiteral("Recorded label"));
        QCOMPARE(runs.first().color, QColor(0x12, 0x34, 0x56));
        const QFontMetricsF fm(label->font());
        // The box starts where the label does and is as wide as the text, in physical pixels.
        QVERIFY2(qAbs(runs.first().box.left() - 10 * dpr) <= 1 * dpr, qPrintable(QString::number(runs.first().box.left())));
        // The tolerance is one logical pixel, so at scale 2 the width may be off by 2 physical
        // pixels.
        QVERIFY2(qAbs(runs.first().box.width() - fm.horizontalAdvance(QStringLiteral("Recorded label")) * dpr) <= 1 * dpr,
                qPrintable(QString::number(runs.first().box.width())));
        QVERIFY2(qAbs(runs.first().box.height() - (fm.ascent() + fm.descent()) * dpr) <= 1 * dpr,
                qPrintable(QString::number(runs.first().box.height())));
        QVERIFY(runs.first().box.top() >= 20 * dpr - 1);
        // The box has fractional edges and the widget's rectangle may be rounded. Taking half a
        // pixel off each side keeps that rounding from failing the test.
        QVERIFY(QRectF(runs.first().widgetRect).contains(runs.first().box.adjusted(0.5, 0.5, -0.5, -0.5)));
        const QImage picture = renderWidget(&host, dpr);
        // Looks column by column for the leftmost pixel of the text. It must be opaque, which
        // skips transparent areas, and dark in blue: the text has 0x56, below the limit of 0x80.
        int firstInk = -1;
        for (int x = 0; x < picture.width() && firstInk < 0; ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.pixelColor(x, y).alpha() == 255 && picture.pixelColor(x, y).blue() < 0x80) {
                    firstInk = x;
                    break;
                }
            }
        }
        // With the label at x 10, ink must start between 10 and 13 at scale 1 and between 20 and
        // 26 at scale 2. The range also fails the -1 left when no ink was found.
        QVERIFY2(firstInk >= 10 * dpr && firstInk <= 13 * dpr, qPrintable(QString::number(firstInk)));
    }
}

void tst_PixelChecks::galleryChecks_data()
{
    // The state selects one case built in galleryChecks() and must be spelt the same there. The
    // list names all the checks expected to fail for it; an empty list means no findings.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("checks");
    QTest::newRow("readable") << QStringLiteral("readable") << QStringList();
    QTest::newRow("dark grey on accent blue") << QStringLiteral("low contrast") << QStringList{QStringLiteral("contrast")};
    QTest::newRow("white on white") << QStringLiteral("invisible") << QStringList{QStringLiteral("contrast")};
    QTest::newRow("text below the widget") << QStringLiteral("outside") << QStringList{QStringLiteral("clipped")};
    QTest::newRow("text cut by a clip") << QStringLiteral("clip") << QStringList{QStringLiteral("clipped")};
    QTest::newRow("text inside a translated clip") << QStringLiteral("clip around") << QStringList();
    QTest::newRow("text inside a clip restored") << QStringLiteral("clip restored") << QStringList();
    QTest::newRow("mark drawn") << QStringLiteral("marked") << QStringList();
    QTest::newRow("mark missing") << QStringLiteral("unmarked") << QStringList{QStringLiteral("ink")};
    QTest::newRow("state looks the same") << QStringLiteral("same") << QStringList{QStringLiteral("differs")};
    QTest::newRow("state looks different") << QStringLiteral("different") << QStringList();
    // a mark that must read: grey-blue on slate blue is drawn but not seen, near white reads
    QTest::newRow("mark faint on its fill") << QStringLiteral("slate faint") << QStringList {QStringLiteral("faint")};
    QTest::newRow("mark reads on its fill") << QStringLiteral("slate reads") << QStringList();
    QTest::newRow("mark faint on the host") << QStringLiteral("faint ink") << QStringList {QStringLiteral("faint")};
    // a child's mark in its parent's fill colour differs from the host, not from what lies under it
    QTest::newRow("child's mark lost in its parent's fill") << QStringLiteral("child unmarked") << QStringList {QStringLiteral("ink")};
    QTest::newRow("child's mark on its parent's fill") << QStringLiteral("child marked") << QStringList();
    // a grandchild's mark on its parent's box, beside the box's own part: the box's drawer holds the
    // mark, so the two parts are not measured in one picture
    QTest::newRow("grandchild's mark lost in its parent's box") << QStringLiteral("nested unmarked")
                                                                << QStringList {QStringLiteral("ink")};
    QTest::newRow("grandchild's mark on its parent's box") << QStringLiteral("nested marked") << QStringList();
    // a label cut for want of a fraction of a pixel (its room measured rounded down, or just short),
    // one cut to a room some pixels short of it
    QTest::newRow("label cut to its rounded width") << QStringLiteral("elided rounded") << QStringList{QStringLiteral("elided")};
    QTest::newRow("label cut half a pixel short") << QStringLiteral("elided exact") << QStringList{QStringLiteral("elided")};
    QTest::newRow("label cut to a narrower room") << QStringLiteral("elided short") << QStringList();
}

// Every row builds and runs the full set of cases, then looks at its own state only. The full set
// is needed because some cases are compared with another one by its state name.
void tst_PixelChecks::galleryChecks()
{
    QFETCH(QString, state);
    QFETCH(QStringList, checks);
    // The rectangle must stay the one Painted fills for its mark.
    const GalleryInk markInk{QStringLiteral("mark"), [](QWidget *) { return QRect(100, 10, 8, 8); }};
    QList<GalleryCase> cases;
    cases << paintedCase(QStringLiteral("readable"), [](Painted *) {});
    cases << paintedCase(QStringLiteral("low contrast"), [](Painted *w) {
        w->background = QColor(0x2B, 0x57, 0x9A);
        w->text = QColor(0x3B, 0x3B, 0x3B);
    });
    // Nearly white on white is about 1.01:1, so the text is drawn but cannot be read.
    cases << paintedCase(QStringLiteral("invisible"), [](Painted *w) { w->text = QColor(0xFE, 0xFE, 0xFE); });
    // The baseline lies 4 pixels below the 30 that the size hint asks for, so the lower part of
    // the text is lost.
    cases << paintedCase(QStringLiteral("outside"), [](Painted *w) { w->baseline = QPoint(8, 34); });
    cases << paintedCase(QStringLiteral("clip"), [](Painted *w) { w->clipToUpperHalf = true; });
    cases << paintedCase(QStringLiteral("clip around"), [](Painted *w) { w->clipAroundText = true; });
    cases << paintedCase(QStringLiteral("clip restored"), [](Painted *w) { w->clipRestored = true; });
    cases << paintedCase(QStringLiteral("elided rounded"), [](Painted *w) {
        // A label whose exact width has a fraction: cut to the whole pixels of it.
        for (const char *label : {"Sample text", "Sample texts", "Sample tex", "Samples", "Sample t"}) {
            const qreal exact = QFontMetricsF(w->font()).horizontalAdvance(QLatin1String(label));
            if (exact - std::floor(exact) >= 0.05) {
                w->label = QLatin1String(label);
                w->elideTo = std::floor(exact);
                break;
            }
        }
    });
    cases << paintedCase(QStringLiteral("elided exact"), [](Painted *w) {
        w->label = QStringLiteral("Sample text");
        // Half a pixel is taken from the exact width, and exactElision keeps the fraction when the
        // label is cut.
        w->elideTo = QFontMetricsF(w->font()).horizontalAdvance(w->label) - 0.5;
        w->exactElision = true;
    });
    cases << paintedCase(QStringLiteral("elided short"), [](Painted *w) {
        w->label = QStringLiteral("Sample text");
        // Six pixels short is a real lack of room, so this ellipsis is legitimate and must not be
        // reported.
        w->elideTo = QFontMetricsF(w->font()).horizontalAdvance(w->label) - 6;
    });
    // Ink is measured against the host without the widget: these paint no background.
    GalleryCase marked = paintedCase(QStringLiteral("marked"), [](Painted *w) {
        w->mark = true;
        w->fill = false;
    });
    marked.ink = {markInk};
    cases << marked;
    // Without a fill the mark's rectangle shows the bare host. A fill in another colour would
    // itself count as ink and hide that the mark is missing.
    GalleryCase unmarked = paintedCase(QStringLiteral("unmarked"), [](Painted *w) { w->fill = false; });
    unmarked.ink = {markInk};
    cases << unmarked;
    // Paints exactly what the readable case paints, so the required difference is absent.
    GalleryCase same = paintedCase(QStringLiteral("same"), [](Painted *) {});
    same.differs = {GalleryDiff{QStringLiteral("readable"), QStringLiteral("whole"), {}}};
    cases << same;
    GalleryCase different = paintedCase(QStringLiteral("different"), [](Painted *w) { w->mark = true; });
    different.differs = {GalleryDiff{QStringLiteral("readable"), QStringLiteral("mark"), [](QWidget *) { return QRect(100, 10, 8, 8); }}};
    cases << different;

    // slate blue with white text; its mark #6F7BA2 is 1.3:1 on it, #F5F5F5 is 4.8:1
    auto slate = [](const QColor &markColor) {
        // An invalid colour gives the plain slate widget without a mark. The same helper therefore
        // makes both the reference case and the marked ones.
        return [markColor](Painted *w) {
            w->background = QColor(0x5D, 0x6B, 0x99);
            w->text = Qt::white;
            w->mark = markColor.isValid();
            w->markColor = markColor;
        };
    };
    cases << paintedCase(QStringLiteral("slate"), slate(QColor()));
    const auto markRect = [](QWidget *) { return QRect(100, 10, 8, 8); };
    for (const auto &[state, color] : {std::pair {"slate faint", QColor(0x6F, 0x7B, 0xA2)},
                 std::pair {"slate reads", QColor(0xF5, 0xF5, 0xF5)}}) {
        GalleryCase c = paintedCase(QLatin1String(state), slate(color));
        // The 3.0 is the contrast the mark must reach against the slate case: 1.3 is reported as
        // faint although the pixels differ, 4.8 passes.
        c.differs = {GalleryDiff {QStringLiteral("slate"), QStringLiteral("mark"), markRect, false, 3.0}};
        cases << c;
    }
    // a mark all but the host's own colour, on no fill of its own
    GalleryCase faintInk = paintedCase(QStringLiteral("faint ink"), [](Painted *w) {
        w->mark = true;
        w->fill = false;
        // A factor of 104 divides the brightness by 1.04, so 240 becomes about 230. That is enough
        // to differ from the host but far below the 3.0 asked for.
        w->markColor = w->palette().color(QPalette::Window).darker(104);
    });
    faintInk.ink = {GalleryInk {QStringLiteral("mark"), markRect, false, 3.0}};
    cases << faintInk;
    for (const auto &[state, color] : {std::pair {"child unmarked", QColor(0x5D, 0x6B, 0x99)},
                 std::pair {"child marked", QColor(0xF5, 0xF5, 0xF5)}}) {
        // The colour is copied by an init-capture, since before C++20 a structured binding cannot
        // be captured by its plain name. The copy also keeps the setup valid after the loop has
        // moved on.
        GalleryCase c = paintedCase(QLatin1String(state), [slate, color = color](Painted *w) {
            slate(QColor())(w);
            auto *child = new MarkOnly(w);
            // The ink entry below finds the widget that draws the mark by this name.
            child->setObjectName(QStringLiteral("marker"));
            child->color = color;
            // The child sits at 0,0 with the parent's hinted size, so its mark has the same
            // coordinates in both widgets.
            child->resize(w->sizeHint());
        });
        // The last member names the widget that draws the mark, so that the mark is compared with
        // what lies under that widget. Against the bare host, the parent's slate fill would pass
        // for the mark.
        c.ink = {GalleryInk {QStringLiteral("mark"), markRect, false, 0,
                [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("marker")); }}};
        cases << c;
    }
    // The box is #F5F5F5 in both cases; the first marker has that same colour and disappears in
    // it, the second is dark and shows.
    for (const auto &[state, color] : {std::pair {"nested unmarked", QColor(0xF5, 0xF5, 0xF5)},
                 std::pair {"nested marked", QColor(0x20, 0x20, 0x20)}}) {
        GalleryCase c = paintedCase(QLatin1String(state), [slate, color = color](Painted *w) {
            slate(QColor())(w);
            // the box at 60,5 50x20 in the parent's coordinates, the mark at 100,10 8x8
            auto *box = new MarkOnly(w);
            box->setObjectName(QStringLiteral("box"));
            box->color = QColor(0xF5, 0xF5, 0xF5);
            box->mark = QRect(60, 5, 50, 20);
            box->resize(w->sizeHint());
            auto *marker = new MarkOnly(box);
            marker->setObjectName(QStringLiteral("marker"));
            marker->color = color;
            // Relative to the marker, which is placed at 60,5 inside the box: 60 + 40 and 5 + 5
            // give 100,10, the rectangle the ink check looks at.
            marker->mark = QRect(40, 5, 8, 8);
            marker->setGeometry(60, 5, 50, 20);
        });
        // Only columns 60 to 89 of the box are measured. They stop short of the mark at 100, so
        // the box's check does not depend on the marker.
        c.ink = {GalleryInk {QStringLiteral("box"), [](QWidget *) { return QRect(60, 5, 30, 20); }, false, 0,
                         [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("box")); }},
                GalleryInk {QStringLiteral("mark"), markRect, false, 0,
                        [](QWidget *w) { return w->findChild<QWidget *>(QStringLiteral("marker")); }}};
        cases << c;
    }

    // The scale is part of the run's name, which keeps runs at different scales apart.
    const GalleryResult result = runGalleryCases(QStringLiteral("selftest-") + dprSuffix(),
            QDir::temp().filePath(QStringLiteral("vorlin-gallery-selftest")), cases);
    QCOMPARE(checksOf(result, state), checks);
}

// An open fault is expected only in the configurations its pattern names; a row that is never
// expected cannot report its fix.
void tst_PixelChecks::openFaultConfig_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    // The escaped bars separate the fields of a finding: configuration, widget, state, check and
    // text. Only the part before the first of them is compared with a configuration name.
    const QByteArray radio = "WindowsUI-.*-dpr[12]\\|QRadioButton\\|hover\\|clipped\\|Radio button";
    QTest::newRow("plain config") << radio << QStringLiteral("WindowsUI-Light-dpr1") << true;
    QTest::newRow("other style") << radio << QStringLiteral("Microsoft365-Light-dpr1") << false;
    // The bar inside the parentheses is not escaped and means "or". Splitting the pattern there
    // would leave a group without its end.
    const QByteArray alternatives =
            "(VisualStudio2019-Dark-dpr[12]|VisualStudio2019-Light-dpr[12])\\|QTabWidget\\|normal";
    QTest::newRow("alternatives, first") << alternatives << QStringLiteral("VisualStudio2019-Dark-dpr2") << true;
    QTest::newRow("alternatives, second") << alternatives << QStringLiteral("VisualStudio2019-Light-dpr1") << true;
    QTest::newRow("alternatives, none") << alternatives << QStringLiteral("VisualStudio2019-Blue-dpr1") << false;
    QTest::newRow("escaped dot stays in the config")
            << QByteArray("docking-A\\.B-dpr1\\|W") << QStringLiteral("docking-A.B-dpr1") << true;
    // With no separator the whole pattern is the configuration.
    QTest::newRow("config only") << QByteArray("Common-dpr[12]") << QStringLiteral("Common-dpr2") << true;
}

void tst_PixelChecks::openFaultConfig()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    const Vorlin::TestSupport::GalleryException row{pattern.constData(), "reason"};
    QCOMPARE(Vorlin::TestSupport::galleryConfigMatches(row, name), matches);
}

// Every run writes its sheet, or only one that fails; a sheet left by an earlier
// run never passes for this one's.
void tst_PixelChecks::contactSheets_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("writtenByRun");
    QTest::newRow("all") << QByteArray("all") << true;
    QTest::newRow("failures") << QByteArray("failures") << false;
}

void tst_PixelChecks::contactSheets()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, writtenByRun);
    // A null result means that the variable was not set. It is then removed again below instead of
    // being left behind empty.
    const QByteArray saved = qgetenv("VORLIN_GALLERY_SHEETS");
    qputenv("VORLIN_GALLERY_SHEETS", mode);
    const QString dir = QDir::temp().filePath(QStringLiteral("vorlin-gallery-sheets"));
    const QString name = QStringLiteral("sheets-") + QString::fromLatin1(mode);
    const QString sheet = QDir(dir).filePath(name + QStringLiteral(".png"));
    QDir().mkpath(dir);
    // Plants a leftover that is no image. In failures mode the run has to remove it, in the other
    // mode it has to replace it with a real sheet.
    QFile stale(sheet);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("from an earlier run");
    stale.close();

    const GalleryResult result = runGalleryCases(name, dir, {paintedCase(QStringLiteral("readable"), [](Painted *) {})});
    // The variable is put back before the first comparison after the run, because a failed check
    // leaves the slot at once.
    if (saved.isNull())
        qunsetenv("VORLIN_GALLERY_SHEETS");
    else
        qputenv("VORLIN_GALLERY_SHEETS", saved);
    QCOMPARE(result.contactSheet, sheet);
    QCOMPARE(QFileInfo::exists(sheet), writtenByRun);
    // The text report is expected in both modes, even when no sheet is written.
    QVERIFY(QFileInfo::exists(QDir(dir).filePath(name + QStringLiteral(".txt"))));
    if (!writtenByRun) {
        // What verifyGallery calls when the run fails.
        QVERIFY(result.writeContactSheet);
        // Draws the sheet on demand, so that the image checks below hold for both modes.
        result.writeContactSheet();
    }
    QImage written(sheet);
    // The planted text cannot be loaded as an image, so this also fails if the old file is still
    // there.
    QVERIFY(!written.isNull());
    QVERIFY(written.width() >= 400);
}

// The sheet a failing run writes shows every case as a run that writes every sheet shows it: the
// cases with findings as they were checked, the others drawn again for the sheet.
void tst_PixelChecks::failureSheetShowsEveryCase()
{
    // One case with a finding sits between two without, so the failure sheet must join kept
    // pictures and newly drawn ones in the right order.
    const QList<GalleryCase> cases = {paintedCase(QStringLiteral("readable"), [](Painted *) {}),
            paintedCase(QStringLiteral("low contrast"),
                    [](Painted *w) {
                        w->background = QColor(0x2B, 0x57, 0x9A);
                        w->text = QColor(0x3B, 0x3B, 0x3B);
                    }),
            paintedCase(QStringLiteral("readable on yellow"), [](Painted *w) { w->background = QColor(0xFF, 0xE0, 0x60); })};
    const QByteArray saved = qgetenv("VORLIN_GALLERY_SHEETS");
    const QString dir = QDir::temp().filePath(QStringLiteral("vorlin-gallery-sheets"));
    QList<QImage> sheets;
    // -1 means that no run has been counted yet, which skips the comparison in the first pass.
    int findings = -1;
    for (const char *mode : {"all", "failures"}) {
        qputenv("VORLIN_GALLERY_SHEETS", mode);
        const GalleryResult result = runGalleryCases(QStringLiteral("every-case"), dir, cases);
        // The function may be empty when the run has already written its sheet.
        if (result.writeContactSheet)
            result.writeContactSheet();
        // Both runs use the same name and so the same file. The picture is loaded here, before the
        // next run replaces it.
        sheets << QImage(result.contactSheet);
        QVERIFY(findings < 0 || findings == int(result.findings.size()));
        findings = int(result.findings.size());
    }
    if (saved.isNull())
        qunsetenv("VORLIN_GALLERY_SHEETS");
    else
        qputenv("VORLIN_GALLERY_SHEETS", saved);
    // Without a finding the second run would have no failed case to put on its sheet.
    QVERIFY(findings > 0);
    // Two images that failed to load would have equal sizes and compare equal, so the first must
    // be known to be real.
    QVERIFY(!sheets.at(0).isNull());
    QCOMPARE(sheets.at(1).size(), sheets.at(0).size());
    QVERIFY2(sheets.at(1) == sheets.at(0), "the failure sheet differs from the sheet of every case");
}

// Supplies main() with the application object that widgets and fonts need. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(tst_PixelChecks)
#include "tst_pixelchecks.moc"
