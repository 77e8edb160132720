// Drawing design objects: composition, child order, frames, grids, masks, shadows and cross-fades.
#include <QtTest/QtTest>

#include <cstring>

#include "design/StyleAnimationEngine_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleObjectPainter_p.h"
#include "design/StyleObjectRenderer_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StylePaintInfo_p.h"
#include "design/StyleShapes_p.h"

// Builds small design trees, paints them into 32-bit images and checks pixels, rectangles and
// drawing order. A canvas owns the tree and one workspace artboard; tests add shapes to it, then
// paint through a painter for the tree or through a renderer made from one of its objects. Filter
// tests skip the tree and call the blur functions on plain pixel arrays. Shadow and cross-fade
// tests also read the paint info kept on the shape, which drawing fills in. The animation clock is
// state shared by the whole process, so it is put back after each test.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

StyleFill solid(const QColor &c)
{
    StyleFill f;
    f.setColor(c);
    return f;
}

// A free canvas: a workspace artboard keeps the geometry its children are given.
struct Canvas
{
    StyleObjectTree tree;
    // Points into the tree above, so it is usable only as long as the canvas lives.
    StyleArtboard *board;
    Canvas()
    {
        board = asStyleArtboard(tree.createArtboard(QUuid()));
        board->setWorkspace(true);
    }
    // The order of calls matters: the shape created first under a parent ends up on top of those
    // created later. The returned pointer belongs with the canvas's tree, and callers never delete
    // it.
    StyleRect *rect(StyleObject *parent, const QRectF &r, const QColor &color)
    {
        auto *shape = asStyleRect(tree.createRect(QUuid(), parent));
        shape->lockLayout();
        shape->setRect(r);
        shape->setFill(solid(color));
        shape->unlockLayout();
        return shape;
    }
    QImage draw(StyleObjectPainter &painter, const StyleObject *object, const QSize &size = QSize(40, 40),
            const QPoint &origin = QPoint())
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined memory; without this fill the checks for untouched pixels
        // being 0 would mean nothing.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(origin);
        // The region is given in the translated coordinates. With an origin of (20, 20) and a size
        // of 60 x 60 it starts at (-20, -20), so it still covers the whole image and leaves room
        // for ink left of and above the object.
        painter.paint(&p, object, QRegion(-origin.x(), -origin.y(), size.width(), size.height()));
        p.end();
        return image;
    }
    QImage draw(const StyleObject *object, const QSize &size = QSize(40, 40), const QPoint &origin = QPoint())
    {
        // The painter lives for this one call, so anything found again on a second draw must be
        // stored with the object, not with the painter.
        StyleObjectPainter painter(&tree);
        return draw(painter, object, size, origin);
    }
};

// The shape keeps a copy of the effect.
void setShadow(StyleShape *shape, double blur, double dx, double dy, const QColor &color)
{
    StyleShapeShadow shadow;
    shadow.blurRadius = blur;
    shadow.offsetX = dx;
    shadow.offsetY = dy;
    shadow.fill = solid(color);
    // The list holds the address of a local that is gone on return, so this works only because the
    // effect is copied here.
    shape->setEffects(StyleEffects {&shadow});
}

// The raw premultiplied pixel.
quint32 raw(const QImage &image, int x, int y)
{
    // Valid only for 32-bit formats, and x is not checked. QImage::pixel() would undo the
    // premultiplication: half-transparent blue is stored as about (0, 0, 128, 128) but read back
    // by pixel() as a full blue of 255 with alpha 128.
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

// Compares channel by channel, alpha included, with the tolerance itself still accepted. It
// absorbs the rounding of blended 8-bit values; opaque colours are compared exactly instead.
bool near(QRgb a, QRgb b, int tolerance = 2)
{
    return qAbs(qAlpha(a) - qAlpha(b)) <= tolerance && qAbs(qRed(a) - qRed(b)) <= tolerance
            && qAbs(qGreen(a) - qGreen(b)) <= tolerance && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Records where every leaf shape is drawn.
class RecordingPainter : public StyleObjectPainter
{
public:
    using StyleObjectPainter::StyleObjectPainter;
    // Device positions in the order of drawing, so a test can check both where and when each
    // repetition was painted.
    QList<QPoint> origins;
    void drawObject(QPainter *painter, const StyleObject *object, const QRegion &region) override
    {
        // The object's own (0, 0) is mapped through the painter's current transform, which tells
        // apart the repeated draws of one and the same shape. The base class is called afterwards
        // for all objects, so the image comes out as usual and children are still reached.
        if (object->type() == 9)
            origins << painter->transform().map(QPointF(0, 0)).toPoint();
        StyleObjectPainter::drawObject(painter, object, region);
    }
};

// Time as the code under test sees it once fakeClock is installed; it stands still unless a test
// changes it.
qint64 fakeNow = 0;
qint64 fakeClock()
{
    return fakeNow;
}

} // namespace

// Qt Test finds the private slots by name. A slot ending in _data fills a table, and the slot
// without that ending runs once for each row.
class tst_DesignPainter : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, also when a check failed and the function
    // returned early. A reset at the end of the test itself would be skipped then, and later tests
    // would run on the frozen clock.
    void cleanup() { setAnimationClock(nullptr); }

    void compositionModes_data();
    void compositionModes();
    void compositionAndOpacityPixels();
    void firstChildOnTop();
    void invisibleChildSkipped();
    void framePaddingsAndClip_data();
    void framePaddingsAndClip();
    void gridRepeatsRowByRow();
    void hugeGridPaintsVisibleCells_data();
    void hugeGridPaintsVisibleCells();
    void maskClipsContent();
    void boxFilter_data();
    void boxFilter();
    void blurInBands_data();
    void blurInBands();
    void shadowGeometry_data();
    void shadowGeometry();
    void shadowPixels();
    void shadowCapped_data();
    void shadowCapped();
    void crossFadeHalfway();

    void rendererScaleAndRegion();
    void rendererStates();
    void rendererArtboards();
    void rendererSizesComeBack();
};

void tst_DesignPainter::compositionModes_data()
{
    QTest::addColumn<int>("composition");
    QTest::addColumn<int>("mode");
    // The test puts the painter in this mode beforehand. No other row expects it, so the first row
    // can tell a mode left alone from one set to SourceOver.
    const int keep = QPainter::RasterOp_SourceXorDestination;
    QTest::newRow("0 keeps") << 0 << keep;
    QTest::newRow("1") << 1 << int(QPainter::CompositionMode_SourceOver);
    QTest::newRow("2") << 2 << int(QPainter::CompositionMode_Plus);
    QTest::newRow("3") << 3 << int(QPainter::CompositionMode_Multiply);
    QTest::newRow("4") << 4 << int(QPainter::CompositionMode_Screen);
    QTest::newRow("5") << 5 << int(QPainter::CompositionMode_Overlay);
    QTest::newRow("6") << 6 << int(QPainter::CompositionMode_Darken);
    QTest::newRow("7") << 7 << int(QPainter::CompositionMode_Lighten);
    QTest::newRow("8") << 8 << int(QPainter::CompositionMode_ColorDodge);
    QTest::newRow("9") << 9 << int(QPainter::CompositionMode_ColorBurn);
    QTest::newRow("10") << 10 << int(QPainter::CompositionMode_HardLight);
    QTest::newRow("11") << 11 << int(QPainter::CompositionMode_SoftLight);
    QTest::newRow("12") << 12 << int(QPainter::CompositionMode_Difference);
    QTest::newRow("13") << 13 << int(QPainter::CompositionMode_Exclusion);
    QTest::newRow("14") << 14 << int(QPainter::CompositionMode_Plus);
    QTest::newRow("17") << 17 << int(QPainter::CompositionMode_Plus);
    // Numbers past the known modes and below zero fall back to plain SourceOver rather than
    // leaving the painter as it was.
    QTest::newRow("18") << 18 << int(QPainter::CompositionMode_SourceOver);
    QTest::newRow("negative") << -3 << int(QPainter::CompositionMode_SourceOver);
}

void tst_DesignPainter::compositionModes()
{
    QFETCH(int, composition);
    QFETCH(int, mode);
    Canvas canvas;
    StyleRect *r = canvas.rect(canvas.board, QRectF(0, 0, 4, 4), Qt::red);
    r->setComposition(composition);
    r->setOpacity(0.5);
    // Left unfilled, because only the painter's state is read here and no pixel.
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setOpacity(0.5);
    StyleObjectPainter painter(&canvas.tree);
    painter.applyOpacityAndComposition(&p, r);
    QCOMPARE(int(p.compositionMode()), mode);
    // The object's opacity multiplies the one already set: 0.5 * 0.5 = 0.25. Replacing it would
    // give 0.5 and lose the opacity of the parents.
    QCOMPARE(p.opacity(), 0.25);
}

void tst_DesignPainter::compositionAndOpacityPixels()
{
    Canvas canvas;
    // Green added onto red gives yellow; the half-opaque blue square shows at half alpha.
    StyleRect *top = canvas.rect(canvas.board, QRectF(0, 0, 10, 10), Qt::green);
    // The mode has an effect because green is the first child and is therefore painted last, when
    // red is already there: (255, 0, 0) + (0, 255, 0) = (255, 255, 0).
    top->setComposition(2);
    canvas.rect(canvas.board, QRectF(0, 0, 10, 10), Qt::red);
    StyleRect *faint = canvas.rect(canvas.board, QRectF(20, 20, 10, 10), Qt::blue);
    faint->setOpacity(0.5);
    const QImage image = canvas.draw(canvas.board);
    QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 0));
    QVERIFY(near(raw(image, 25, 25), qRgba(0, 0, 128, 128)));
    QCOMPARE(raw(image, 15, 15), 0u);
}

void tst_DesignPainter::firstChildOnTop()
{
    Canvas canvas;
    canvas.rect(canvas.board, QRectF(0, 0, 20, 20), Qt::red);
    canvas.rect(canvas.board, QRectF(10, 10, 20, 20), Qt::blue);
    const QImage image = canvas.draw(canvas.board);
    // The squares overlap from 10 to 20. Point (15, 15) lies in both and shows red, the child
    // created first; (25, 25) lies in blue alone.
    QCOMPARE(image.pixel(15, 15), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(25, 25), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
}

void tst_DesignPainter::invisibleChildSkipped()
{
    Canvas canvas;
    // Created first, this square would cover the blue one completely, so a blue pixel proves that
    // it was skipped.
    StyleRect *hidden = canvas.rect(canvas.board, QRectF(0, 0, 20, 20), Qt::red);
    canvas.rect(canvas.board, QRectF(0, 0, 20, 20), Qt::blue);
    hidden->setVisible(false);
    // The root draws the artboards list and everything below it.
    const QImage image = canvas.draw(canvas.tree.root());
    QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 255));
}

void tst_DesignPainter::framePaddingsAndClip_data()
{
    QTest::addColumn<bool>("clipping");
    QTest::newRow("paddings only") << false;
    QTest::newRow("clipped") << true;
}

void tst_DesignPainter::framePaddingsAndClip()
{
    QFETCH(bool, clipping);
    Canvas canvas;
    auto *group = asStyleGroup(canvas.tree.createGroup(QUuid(), canvas.board));
    canvas.rect(group, QRectF(0, 0, 20, 10), Qt::red);
    group->lockLayout();
    group->setFixedSize(true);
    // The size is that of the content without paddings: 15 + 10 gives the frame's width of 25, and
    // 40 + 5 its height of 45.
    group->setSize(QSizeF(15, 40));
    group->setPaddings(10, 5, 0, 0);
    group->setClipping(clipping);
    group->unlockLayout();
    const QImage image = canvas.draw(canvas.board);
    QCOMPARE(group->frameRect(), QRectF(0, 0, 25, 45));
    // The child moves by the paddings; only a clipping frame cuts it at x = 25.
    QCOMPARE(raw(image, 9, 2), 0u);
    QCOMPARE(image.pixel(12, 7), qRgb(255, 0, 0));
    // The child is 20 wide and starts at 10, so it reaches x = 30. Point (27, 8) is inside the
    // child but outside the frame, which makes it the one place where the two rows differ.
    QCOMPARE(image.pixel(27, 8), clipping ? qRgba(0, 0, 0, 0) : qRgb(255, 0, 0));
}

void tst_DesignPainter::gridRepeatsRowByRow()
{
    Canvas canvas;
    auto *grid = asStyleGrid(canvas.tree.createGrid(QUuid(), canvas.board));
    // The area is measured against a step of 12, the child's 10 plus a padding of 2. Columns start
    // at 0, 12 and 24 and rows at 0 and 12; the last ones begin inside 30 x 20 and run past its
    // edge.
    grid->initGridSize(QSizeF(30, 20));
    grid->initPadding(2, 2);
    canvas.rect(grid, QRectF(0, 0, 10, 10), Qt::red);
    RecordingPainter painter(&canvas.tree);
    const QImage image = canvas.draw(painter, canvas.board);
    QCOMPARE(grid->columns(), 3);
    QCOMPARE(grid->rows(), 2);
    const QList<QPoint> expected
            = {QPoint(0, 0), QPoint(12, 0), QPoint(24, 0), QPoint(0, 12), QPoint(12, 12), QPoint(24, 12)};
    // The lists are compared in order, so drawing column by column would fail even though the
    // pixels were the same.
    QCOMPARE(painter.origins, expected);
    QCOMPARE(image.pixel(17, 17), qRgb(255, 0, 0));
    // These three points lie in the gap between columns, in the gap between rows, and below the
    // second row, which ends at 22.
    QCOMPARE(raw(image, 11, 5), 0u);
    QCOMPARE(raw(image, 5, 11), 0u);
    QCOMPARE(raw(image, 5, 30), 0u);
}

void tst_DesignPainter::hugeGridPaintsVisibleCells_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<bool>("ink");
    // 100,000 x 100,000 cells of one unit, and a million x a million cells far below a pixel.
    QTest::newRow("ten billion cells") << 1.0 << true;
    // No colour is expected from cells this small; the row checks only that the counts stay
    // limited and the paint comes to an end.
    QTest::newRow("cells below a pixel") << 1e-9 << false;
}

void tst_DesignPainter::hugeGridPaintsVisibleCells()
{
    QFETCH(double, side);
    QFETCH(bool, ink);
    Canvas canvas;
    auto *grid = asStyleGrid(canvas.tree.createGrid(QUuid(), canvas.board));
    grid->initGridSize(QSizeF(100000, 100000));
    grid->initPadding(0, 0);
    canvas.rect(grid, QRectF(0, 0, side, side), Qt::red);
    RecordingPainter painter(&canvas.tree);
    // The paint ends, having drawn only cells that meet the painted area.
    const QImage image = canvas.draw(painter, canvas.board);
    // Both counts are capped. For the tiny cells an uncapped count would be 100000 / 1e-9 = 1e14
    // in each direction, far beyond what an int holds.
    QVERIFY(grid->columns() <= StyleGrid::MaximumCells);
    QVERIFY(grid->rows() <= StyleGrid::MaximumCells);
    // An upper limit of 262,144 draws for both rows, whatever the number of cells.
    QVERIFY(painter.origins.size() <= (1 << 18));
    if (ink) {
        QCOMPARE(image.pixel(17, 17), qRgb(255, 0, 0));
        // The image shows 40 x 40 cells of one unit. The limit allows one more on either side, so
        // 42 * 42 = 1,764 draws instead of ten billion.
        QVERIFY(painter.origins.size() <= 42 * 42);
    }
}

void tst_DesignPainter::maskClipsContent()
{
    Canvas canvas;
    auto *mask = asStyleMask(canvas.tree.createMask(QUuid(), canvas.board));
    canvas.rect(mask, QRectF(0, 0, 10, 10), Qt::blue);
    canvas.rect(mask, QRectF(5, 5, 15, 15), Qt::red);
    // One leading child does the masking, here the blue square because it was added first; the red
    // one after it is content.
    mask->setClipCount(1);
    const QImage image = canvas.draw(canvas.board);
    // The masking square is not drawn; the content shows only inside it.
    QCOMPARE(raw(image, 2, 2), 0u);
    QCOMPARE(image.pixel(7, 7), qRgb(255, 0, 0));
    QCOMPARE(raw(image, 15, 15), 0u);
}

void tst_DesignPainter::boxFilter_data()
{
    QTest::addColumn<QList<quint32>>("line");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<quint32>>("expected");
    // White has 255 in all four channels, so a window of 3 leaves 255 / 3 = 85 = 0x55 in each, and
    // a window of 5 leaves 51 = 0x33.
    const quint32 w = 0xFFFFFFFF;
    const quint32 third = 0x55555555;
    QTest::newRow("middle, k 1") << QList<quint32> {0, 0, 0, w, 0, 0, 0} << 1
                                 << QList<quint32> {0, 0, third, third, third, 0, 0};
    // Positions beyond the ends count as transparent, and the divisor stays the full window. The
    // edge pixel therefore also gets a third, not a half.
    QTest::newRow("first position, k 1") << QList<quint32> {w, 0, 0, 0} << 1 << QList<quint32> {third, third, 0, 0};
    QTest::newRow("last position, k 2") << QList<quint32> {0, 0, 0, 0, w} << 2
                                        << QList<quint32> {0, 0, 0x33333333, 0x33333333, 0x33333333};
    // Each channel is averaged by itself and rounded down: 128 / 3 = 42 (0x2A), 64 / 3 = 21
    // (0x15), 32 / 3 = 10 (0x0A), 16 / 3 = 5. A carry between channels would change these bytes.
    QTest::newRow("channels apart") << QList<quint32> {0, 0x80402010, 0} << 1
                                    << QList<quint32> {0x2A150A05, 0x2A150A05, 0x2A150A05};
    // The ends see only two pixels, 3 + 3 = 6 and 6 / 3 = 2; the middle sees three, 9 / 3 = 3.
    QTest::newRow("sums") << QList<quint32> {0x03000000, 0x03000000, 0x03000000} << 1
                          << QList<quint32> {0x02000000, 0x03000000, 0x02000000};
}

void tst_DesignPainter::boxFilter()
{
    QFETCH(QList<quint32>, line);
    QFETCH(int, k);
    QFETCH(QList<quint32>, expected);
    const int length = line.size();
    // The line as row 1 of a 3-row image, and as column 1 of a 3-column image.
    std::vector<quint32> rows(size_t(length) * 3, 0xDEADBEEF), rowTarget(rows.size(), 0);
    std::copy(line.cbegin(), line.cend(), rows.begin() + length);
    boxFilterRow(rows.data(), rowTarget.data(), 1, length, k, 2 * k + 1);
    std::vector<quint32> columns(size_t(length) * 3, 0xDEADBEEF), columnTarget(columns.size(), 0);
    for (int i = 0; i < length; ++i)
        columns[size_t(i) * 3 + 1] = line.at(i);
    // The last argument is the distance between vertically adjacent pixels, here the image's width
    // of 3. Pixel i of column 1 is thus at i * 3 + 1.
    boxFilterColumn(columns.data(), columnTarget.data(), 1, length, k, 2 * k + 1, 3);
    for (int i = 0; i < length; ++i) {
        QCOMPARE(rowTarget[size_t(length + i)], expected.at(i));
        QCOMPARE(columnTarget[size_t(i) * 3 + 1], expected.at(i));
        // Only the filtered line is written.
        QCOMPARE(rowTarget[size_t(i)], 0u);
        QCOMPARE(columnTarget[size_t(i) * 3], 0u);
    }
}

void tst_DesignPainter::blurInBands_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("k");
    // Bands of columns with a short last one, a single short band, and a radius beyond the image.
    QTest::newRow("two bands and a part, radius 3") << 2 * ColumnBand + 5 << 3;
    QTest::newRow("part of one band, radius 1") << ColumnBand - 7 << 1;
    // With 23 rows, a radius of 30 makes the window cover the whole column from any position, so
    // samples fall outside at both ends at once.
    QTest::newRow("radius beyond the image") << ColumnBand + 1 << 30;
    // A window too wide for the channels' lanes takes the plain sums.
    QTest::newRow("window of 261") << ColumnBand + 3 << 130;
}

// The banded blur gives the pixels of the line-by-line filter, pass for pass.
void tst_DesignPainter::blurInBands()
{
    QFETCH(int, width);
    QFETCH(int, k);
    const int height = 23;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A fixed seed keeps the test image the same from run to run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 a = random.bounded(256u);
            // bounded() excludes its limit, so a + 1 allows colours from 0 up to the alpha. That
            // keeps the pixels valid as premultiplied values, and an alpha of 0 gives colours of
            // 0.
            line[x] = (a << 24) | (random.bounded(a + 1) << 16) | (random.bounded(a + 1) << 8) | random.bounded(a + 1);
        }
    }
    // The reference must be copied before blurImage runs, since that call changes the image in
    // place.
    std::vector<quint32> expected(size_t(width) * height), scratch(expected.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&expected[size_t(y) * width], image.constScanLine(y), size_t(width) * 4);
    // Each pass filters rows into the scratch buffer and columns back again, so the result is in
    // expected after each pass. The order of rows and columns has to match blurImage, because
    // rounding down at each step can make the other order differ.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxFilterRow(expected.data(), scratch.data(), y, width, k, 2 * k + 1);
        for (int x = 0; x < width; ++x)
            boxFilterColumn(scratch.data(), expected.data(), x, height, k, 2 * k + 1, width);
    }
    blurImage(image, k);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // The comparison is exact. On a mismatch the message gives the position and both
            // values in hexadecimal, which shows whether the fault sits at a band's edge or in a
            // single channel.
            if (line[x] != expected[size_t(y) * width + x])
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 against %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(line[x], 8, 16, QLatin1Char('0'))
                                         .arg(expected[size_t(y) * width + x], 8, 16, QLatin1Char('0'))));
        }
    }
}

void tst_DesignPainter::shadowGeometry_data()
{
    QTest::addColumn<double>("blur");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRectF>("shadowRect");
    // The margins are the blur moved by the offset: 16 left and right, 16 - 4 = 12 above and 16 +
    // 4 = 20 below. The 20 x 10 object thus gives 20 + 32 = 52 by 10 + 32 = 42, starting at (-16,
    // -12).
    QTest::newRow("blur 16, offset (0, 4)") << 16.0 << QPointF(0, 4) << QSize(52, 42) << QRectF(-16, -12, 52, 42);
    QTest::newRow("blur 0, offset (0, 0)") << 0.0 << QPointF(0, 0) << QSize(20, 10) << QRectF(0, 0, 20, 10);
    // Margins never go below zero, so the rectangle still contains the object: the offset adds 3
    // on the right and 2 above but takes nothing away on the left or below.
    QTest::newRow("blur 0, offset (3, -2)") << 0.0 << QPointF(3, -2) << QSize(23, 12) << QRectF(0, -2, 23, 12);
    QTest::newRow("negative blur") << -5.0 << QPointF(0, 0) << QSize(20, 10) << QRectF(0, 0, 20, 10);
}

void tst_DesignPainter::shadowGeometry()
{
    QFETCH(double, blur);
    QFETCH(QPointF, offset);
    QFETCH(QSize, imageSize);
    QFETCH(QRectF, shadowRect);
    Canvas canvas;
    StyleRect *r = canvas.rect(canvas.board, QRectF(0, 0, 20, 10), Qt::red);
    setShadow(r, blur, offset.x(), offset.y(), Qt::black);
    // The origin at (20, 20) keeps the widest margins, 16 and 12, inside the image. Drawing also
    // has to come first, as it fills the paint info read next.
    const QImage image = canvas.draw(r, QSize(60, 60), QPoint(20, 20));
    auto *info = static_cast<StyleAppearancePaintInfo *>(r->paintInfo());
    QCOMPARE(info->shadowImage.size(), imageSize);
    QCOMPARE(info->shadowRect, shadowRect);
    // A new painter arrives at the same rectangle, so the bounds reported for the effect agree
    // with those actually drawn.
    QCOMPARE(StyleObjectPainter(&canvas.tree).effectBounds(r), shadowRect);
    // The object itself is drawn over its shadow.
    QCOMPARE(image.pixel(30, 25), qRgb(255, 0, 0));
    // With neither blur nor offset the shadow would lie entirely under the object. The image still
    // has the object's size but stays empty.
    if (blur <= 0 && offset.isNull()) {
        for (int y = 0; y < imageSize.height(); ++y)
            for (int x = 0; x < imageSize.width(); ++x)
                QCOMPARE(raw(info->shadowImage, x, y), 0u);
    }
}

void tst_DesignPainter::shadowPixels()
{
    Canvas canvas;
    // One black pixel shifted right by one: the margins leave a 2 x 1 image, and even a
    // blur of 0 runs the window of 3 three times over rows and columns:
    // 255 -> 85, 85 -> 28 -> 18, 18 -> 6 -> 4, 4 -> 1.
    StyleRect *dot = canvas.rect(canvas.board, QRectF(0, 0, 1, 1), Qt::red);
    setShadow(dot, 0, 1, 0, Qt::black);
    canvas.draw(dot);
    auto *info = static_cast<StyleAppearancePaintInfo *>(dot->paintInfo());
    QCOMPARE(info->shadowImage.size(), QSize(2, 1));
    // From the second pass on both pixels are equal, so a row's window adds two of them: (28 + 28)
    // / 3 = 18 and later (6 + 6) / 3 = 4. The single row gives the column step just one value to
    // divide by 3.
    QCOMPARE(raw(info->shadowImage, 0, 0), 0x01000000u);
    QCOMPARE(raw(info->shadowImage, 1, 0), 0x01000000u);

    // Blur 1 gives k = 1, not 0: the shadow reaches the image's corner, one pixel away.
    StyleRect *box = canvas.rect(canvas.board, QRectF(10, 10, 6, 6), Qt::red);
    setShadow(box, 1, 0, 0, QColor(0, 0, 255, 128));
    canvas.draw(box);
    info = static_cast<StyleAppearancePaintInfo *>(box->paintInfo());
    // The blur adds a margin of 1 on all sides: 6 + 1 + 1 = 8.
    QCOMPARE(info->shadowImage.size(), QSize(8, 8));
    QVERIFY(qAlpha(raw(info->shadowImage, 0, 0)) > 0);
    // Premultiplied blue of alpha 128 never exceeds its own alpha and stays blue.
    const quint32 middle = raw(info->shadowImage, 4, 4);
    QVERIFY(qAlpha(middle) > 0 && qAlpha(middle) <= 128);
    // For pure blue the premultiplied blue equals the alpha, and the filter treats both channels
    // alike, so they must remain equal after blurring.
    QCOMPARE(qBlue(middle), qAlpha(middle));
    QCOMPARE(qRed(middle), 0);
    // The cache is kept until the geometry changes.
    const qint64 key = info->shadowImage.cacheKey();
    canvas.draw(box);
    // An equal cache key means the very same image data. The draws used different painters, so the
    // shadow was kept with the shape.
    QCOMPARE(info->shadowImage.cacheKey(), key);
    box->setRect(QRectF(10, 10, 8, 6));
    canvas.draw(box);
    // The wider rectangle forces a new shadow image: 8 + 2 = 10 by 6 + 2 = 8.
    QCOMPARE(info->shadowImage.size(), QSize(10, 8));
}

void tst_DesignPainter::shadowCapped_data()
{
    QTest::addColumn<double>("blur");
    QTest::addColumn<double>("offsetX");
    QTest::addColumn<double>("width");
    QTest::newRow("huge blur") << 1e12 << 0.0 << 20.0;
    QTest::newRow("infinite blur") << qInf() << 0.0 << 20.0;
    QTest::newRow("nan offset") << 4.0 << qQNaN() << 20.0;
    QTest::newRow("huge offset") << 4.0 << -1e15 << 20.0;
    // Here the blur is modest and the object itself is the cause: 4995 + 4 + 4 = 5003 pixels,
    // which the test expects to be over the cap.
    QTest::newRow("wide object") << 4.0 << 0.0 << 4995.0;
}

void tst_DesignPainter::shadowCapped()
{
    QFETCH(double, blur);
    QFETCH(double, offsetX);
    QFETCH(double, width);
    Canvas canvas;
    StyleRect *r = canvas.rect(canvas.board, QRectF(0, 0, width, 10), Qt::red);
    setShadow(r, blur, offsetX, 4, Qt::black);
    const QImage image = canvas.draw(r);
    auto *info = static_cast<StyleAppearancePaintInfo *>(r->paintInfo());
    // An oversized or infinite shadow is left out altogether and not shrunk to the cap. With the
    // NaN offset taken as 0 the width is only 20 + 4 + 4 = 28.
    if (!info->shadowImage.isNull()) {
        // Only a NaN offset counts as 0 and stays within the cap.
        QVERIFY(qIsNaN(offsetX));
        QVERIFY(info->shadowImage.width() <= MaxShadowImageSide);
    }
    // The object is painted in all rows, whether or not it got a shadow.
    QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
}

void tst_DesignPainter::crossFadeHalfway()
{
    Canvas canvas;
    auto *component = asStyleComponent(canvas.tree.createComponent(QUuid(), canvas.board, QUuid()));
    StyleComponentState *first = component->createState(QUuid());
    StyleComponentState *second = component->createState(QUuid());
    canvas.rect(first, QRectF(0, 0, 10, 10), Qt::red);
    canvas.rect(second, QRectF(0, 0, 10, 10), Qt::blue);
    // State 1, the blue one, is the target of the fade; the red state 0 is named as the previous
    // one below.
    component->setCurrentState(1);
    setAnimationClock(fakeClock);
    fakeNow = 1000;
    // Nothing has been drawn yet, so the paint info is requested explicitly in order to attach an
    // animation to it.
    auto *info = static_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(component));
    info->animation = new StateAnimation;
    // The clock stands at 1000, so 125 have passed since the start, which is half of the fade.
    info->animation->start = 875;
    info->animation->active = true;
    info->animation->previousState = 0;
    QCOMPARE(info->animation->progress(), 0.5);

    // Red at 0.75, then blue at 0.5 over it.
    const QImage image = canvas.draw(component);
    // Red at 0.75 leaves about 191 in red and alpha. Blue at 0.5 then halves both to about 96 and
    // adds 128, which gives an alpha of about 223.
    QVERIFY2(near(raw(image, 5, 5), qRgba(96, 0, 128, 223)), qPrintable(QString::number(raw(image, 5, 5), 16)));
    QCOMPARE(info->paintedState, 1);

    delete info->animation;
    // The pointer must be cleared after the delete, since the next draw looks at the same paint
    // info. Without an animation only the current state is drawn, at full opacity.
    info->animation = nullptr;
    const QImage plain = canvas.draw(component);
    QCOMPARE(plain.pixel(5, 5), qRgb(0, 0, 255));
}

namespace {
// A component "Icon" of two squares, placed at (5, 5) in its artboard.
StyleComponent *iconComponent(Canvas &canvas)
{
    auto *component = asStyleComponent(canvas.tree.createComponent(QUuid(), canvas.board, QUuid()));
    component->setName(QStringLiteral("Icon"));
    // This state gets no name of its own, which is what lets the renderer test see the component's
    // name used in its place.
    StyleComponentState *normal = component->createState(QUuid());
    canvas.rect(normal, QRectF(3, 3, 5, 5), Qt::red);
    canvas.rect(normal, QRectF(13, 13, 5, 5), Qt::blue);
    StyleComponentState *hover = component->createState(QUuid());
    hover->setName(QStringLiteral("Hover"));
    canvas.rect(hover, QRectF(0, 0, 15, 15), Qt::green);
    component->setCurrentState(0);
    component->setTranslation(QPointF(5, 5));
    return component;
}
} // namespace

void tst_DesignPainter::rendererScaleAndRegion()
{
    Canvas canvas;
    StyleComponent *source = iconComponent(canvas);
    StyleObjectRenderer renderer(source);
    // The position comes from the content of the current state, whose squares span (3, 3) to (18,
    // 18), hence also the size of 15 x 15. The component's own shift of (5, 5) is not included.
    QCOMPARE(renderer.position(), QPointF(3, 3));
    QCOMPARE(renderer.size(), QSizeF(15, 15));
    QCOMPARE(renderer.stateCount(), 2);
    // The copy is the renderer's own: later changes of the source do not reach it.
    asStyleRect(source->stateAt(0)->childAt(0))->setFill(solid(Qt::yellow));

    renderer.scale = 2;
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // An empty region means no restriction: the whole object is drawn.
    renderer.render(&p, QRegion());
    // The painter gets its transform back after the scaled drawing, while antialiasing stays
    // switched on.
    QCOMPARE(p.transform(), QTransform());
    QVERIFY(p.testRenderHint(QPainter::Antialiasing));
    p.end();
    // The frame's top-left lands at the origin and the 5-unit squares are 10 pixels wide.
    QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(9, 9), qRgb(255, 0, 0));
    QCOMPARE(raw(image, 11, 11), 0u);
    // The blue square starts 13 - 3 = 10 units from the frame's corner and is 5 wide, so at scale
    // 2 it covers pixels 20 to 30.
    QCOMPARE(image.pixel(21, 21), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(29, 29), qRgb(0, 0, 255));
    QCOMPARE(raw(image, 31, 31), 0u);

    // A region relative to the object's top-left draws only what lies in it.
    image.fill(Qt::transparent);
    p.begin(&image);
    renderer.render(&p, QRegion(0, 0, 6, 6));
    p.end();
    QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
    // The blue square begins 10 units, or 20 pixels, from the corner, well outside a region that
    // ends at 6.
    QCOMPARE(raw(image, 25, 25), 0u);
}

void tst_DesignPainter::rendererStates()
{
    Canvas canvas;
    StyleObjectRenderer renderer(iconComponent(canvas));
    QCOMPARE(renderer.stateName(0), QStringLiteral("Icon"));
    QCOMPARE(renderer.stateName(1), QStringLiteral("Hover"));
    // An index past the last state gives an empty name.
    QCOMPARE(renderer.stateName(2), QString());
    QCOMPARE(renderer.currentStateIndex(), 0);
    renderer.setCurrentStateIndex(1);
    QCOMPARE(renderer.currentStateIndex(), 1);
    // Position follows the selected state: the hover square starts at (0, 0), where the first
    // state's content started at (3, 3).
    QCOMPARE(renderer.position(), QPointF(0, 0));
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRegion());
    p.end();
    QCOMPARE(image.pixel(7, 7), qRgb(0, 255, 0));
    QCOMPARE(raw(image, 16, 16), 0u);

    renderer.resize(QSizeF(30, 30));
    // The size set by resize takes the place of the 15 x 15 that follows from the content.
    QCOMPARE(renderer.size(), QSizeF(30, 30));
}

// An object rendered at its design size, at another size and at its design size again is laid out alike both
// times: the first time too, although its frame did not change.
void tst_DesignPainter::rendererSizesComeBack()
{
    Canvas canvas;
    auto *component = asStyleComponent(canvas.tree.createComponent(QUuid(), canvas.board, QUuid()));
    StyleComponentState *state = component->createState(QUuid());
    state->lockLayout();
    state->setFixedSize(true);
    state->setSize(QSizeF(20, 20));
    state->unlockLayout();
    // A fixed 5.6 x 2.8 mark that the document put off centre in its 8 x 8 box at 6 from every edge.
    StyleRect *mark = canvas.rect(state, QRectF(0, 0, 5.6, 2.8), Qt::red);
    mark->lockLayout();
    mark->setTranslation(QPointF(7.2, 8.8));
    StyleConstraints fixed;
    fixed.width = fixed.height = true;
    mark->setConstraints(fixed);
    // The box and its distances add up to the state's side: 6 + 8 + 6 = 20.
    mark->setCanonicalGeometry(8, 8, 6, 6, 6, 6);
    mark->unlockLayout();
    component->setCurrentState(0);

    StyleObjectRenderer renderer(component);
    // The renderer lays out its own copy, so the mark is looked up there on each call; the
    // original would not show the result of a resize.
    auto markAt = [&]() {
        auto *copy = asStyleComponent(renderer.rootObject());
        return asStyleShape(copy->currentState()->childAt(0))->geometry();
    };
    // The 8 x 8 proposal is held at 5.6 x 2.8, and the rest goes to the four distances alike.
    renderer.resize(QSizeF(20, 20));
    const QRectF first = markAt();
    // The box leaves 8 - 5.6 = 2.4 across and 8 - 2.8 = 5.2 down. Half of each is added to 6,
    // giving 7.2 and 8.6. The document's y was 8.8, so 8.6 proves that even the first resize, to
    // an unchanged size, ran the layout.
    QVERIFY2(qAbs(first.x() - 7.2) < 1e-9 && qAbs(first.y() - 8.6) < 1e-9,
            qPrintable(QStringLiteral("%1,%2").arg(first.x()).arg(first.y())));
    renderer.resize(QSizeF(40, 40));
    // In the doubled frame the mark is centred again: (40 - 2.8) / 2 = 18.6.
    QVERIFY(qAbs(markAt().y() - 18.6) < 1e-9);
    renderer.resize(QSizeF(20, 20));
    const QRectF again = markAt();
    QVERIFY(qAbs(again.x() - first.x()) < 1e-9 && qAbs(again.y() - first.y()) < 1e-9);
}

void tst_DesignPainter::rendererArtboards()
{
    Canvas canvas;
    canvas.board->setName(QStringLiteral("Workspace"));
    auto *board = asStyleArtboard(canvas.tree.createArtboard(QUuid()));
    board->setName(QStringLiteral("Blue"));
    board->lockLayout();
    board->setSize(QSizeF(8, 8));
    board->setFill(solid(Qt::blue));
    board->unlockLayout();
    // Given the list of artboards, the renderer treats each one as a state, in order of creation:
    // the canvas's workspace is 0 and the blue board is 1.
    StyleObjectRenderer renderer(canvas.tree.artboards());
    QCOMPARE(renderer.stateCount(), 2);
    QCOMPARE(renderer.stateName(1), QStringLiteral("Blue"));
    QCOMPARE(renderer.stateName(2), QString());
    QCOMPARE(renderer.stateName(-1), QString());
    // Nothing selected: the first artboard becomes the selection.
    QCOMPARE(renderer.currentStateIndex(), 0);
    renderer.setCurrentStateIndex(1);
    QCOMPARE(renderer.currentStateIndex(), 1);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p, QRegion());
    p.end();
    QCOMPARE(image.pixel(4, 4), qRgb(0, 0, 255));
    // The board is 8 x 8 and starts at the image's corner, so (9, 9) lies outside it.
    QCOMPARE(raw(image, 9, 9), 0u);
    renderer.setCurrentStateIndex(7);
    // Selecting an index that does not exist brings back the first artboard instead of keeping the
    // previous choice of 1.
    QCOMPARE(renderer.currentStateIndex(), 0);
}

// The macro supplies main() with an application object. The generated file is included at the end
// because the Q_OBJECT class is declared in this source file, so its meta-object code has to be
// compiled where the class is visible.
QTEST_MAIN(tst_DesignPainter)
#include "tst_design_painter.moc"
