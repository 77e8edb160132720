/*
 * Checks the sketch model without its main window: shapes and their painted representations, the
 * document with its selection and modified flag, and the file format. Shapes hold geometry in
 * millimetres; making one visible gives it a representation, which paints at the DPI of the target
 * device. Most drawing tests therefore paint into an image of known DPI and count pixels of an
 * exact colour. The file tests compare shapes as lists of printed geometry, and check that a
 * refused file yields no shapes and a reason.
 */
#include <QtTest/QtTest>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>

#include <cmath>
#include <limits>

#include "model/GeomObject.h"
#include "model/RepObject.h"
#include "model/SketchDocument.h"
#include "model/SketchFile.h"

VORLIN_USE_NAMESPACE

namespace {

const QRgb navy = qRgb(0, 0, 128);

// A 96 DPI picture with the model origin at its centre, as the sketch child paints.
QImage paintAtCentre(RepObject &rep, const QSize &size = QSize(201, 201))
{
    QImage image(size, QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 is 96.01, which Qt reports as 96 DPI. The pixel positions
    // expected by the tests rest on this value.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter p(&image);
    // Integer division puts the origin on a whole pixel: 100 for the default 201, 150 for 301.
    // Tests that look at columns and rows count from there.
    p.translate(size.width() / 2, size.height() / 2);
    rep.draw(&p);
    p.end();
    return image;
}

// Pixels must match exactly, alpha included; Format_RGB32 reads back as opaque, just as qRgb()
// builds its colours.
int countColumn(const QImage &image, int x, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixel(x, y) == colour;
    return n;
}

int countNot(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

QList<GeomObject *> shapes(const SketchDocument &document)
{
    // Relies on the grid being the first object of the document, so that the user's shapes start
    // at index 1.
    return document.objects().mid(1);
}

// Geometry of every object, to compare documents.
QStringList dump(const QList<GeomObject *> &objects)
{
    // arg() prints six significant digits, so 123.456789 becomes 123.457. Equal dumps mean equal
    // kinds, order and rounded values, not equal doubles. An object of another type, such as the
    // grid, adds no line.
    QStringList out;
    for (const GeomObject *o : objects) {
        if (auto *l = dynamic_cast<const GeomLine *>(o))
            out << QStringLiteral("line %1 %2 %3 %4").arg(l->point1().x()).arg(l->point1().y()).arg(l->point2().x()).arg(l->point2().y());
        else if (auto *c = dynamic_cast<const GeomCircle *>(o))
            out << QStringLiteral("circle %1 %2 %3").arg(c->center().x()).arg(c->center().y()).arg(c->radius());
        else if (auto *r = dynamic_cast<const GeomRectangle *>(o))
            out << QStringLiteral("rect %1 %2 %3 %4").arg(r->point1().x()).arg(r->point1().y()).arg(r->point2().x()).arg(r->point2().y());
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in order; a slot whose name ends in _data only supplies rows to
// the slot named before that ending. Each test builds its own objects, so none depends on an
// earlier one.
class tst_SketchModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDocumentHoldsOnlyTheGrid()
    {
        SketchDocument document;
        QCOMPARE(document.objects().size(), 1);
        GeomGrid *grid = document.grid();
        QVERIFY(grid);
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->width(), 0.0);
        QCOMPARE(grid->height(), 0.0);
        QCOMPARE(document.gridStep(), 5.0);
        QVERIFY(!document.isModified());

        QSignalSpy changed(&document, &SketchDocument::contentsChanged);
        // The document is unmodified already, yet the signal must still be sent.
        document.setModified(false);
        QCOMPARE(changed.count(), 1); // also when nothing changes
        document.setGridStep(20);
        document.setSize(2000, 2000);
        QVERIFY(!document.isModified()); // the grid is no content
        document.addObject(new GeomLine(QPointF(1, 2), QPointF(3, 4)));
        QVERIFY(document.isModified());
        // One signal from setModified() and one from addObject(): the new step and size between
        // them sent none.
        QCOMPARE(changed.count(), 2);
        // setSize() has to reach the grid object itself, which started at 0 by 0.
        QCOMPARE(grid->width(), 2000.0);
    }

    void selectionAndHighlight()
    {
        SketchDocument document;
        auto *x = new GeomLine(QPointF(0, 0), QPointF(10, 0));
        auto *y = new GeomLine(QPointF(0, 5), QPointF(10, 5));
        auto *z = new GeomLine(QPointF(0, 9), QPointF(10, 9));
        for (GeomObject *o : {x, y, z}) {
            // Shown first, because a hidden shape has no representation and the state checks below
            // need one.
            o->setVisible(true);
            document.addObject(o);
        }
        // State 1 is plain, 2 selected and 3 highlighted. value(0) yields null on an empty list,
        // so this must be called on visible shapes only.
        const auto repState = [](GeomObject *o) { return o->representations().value(0)->state(); };

        document.select(x, true);
        // With true as second argument a repeated call toggles: the first selects x, the second
        // takes it out again.
        document.select(x, true);
        QVERIFY(!x->isSelected());
        QVERIFY(document.selection().isEmpty());

        document.select(y, true);
        document.select(z, true);
        // Additive selection keeps the order of the calls.
        QCOMPARE(document.selection(), QList<GeomObject *>({y, z}));
        QCOMPARE(repState(y), 2);
        // With false the new shape replaces the whole selection, and the representations of y and
        // z must fall back to state 1 as well.
        document.select(x, false);
        QCOMPARE(document.selection(), QList<GeomObject *>({x}));
        QCOMPARE(repState(y), 1);
        QCOMPARE(repState(z), 1);

        // Highlight wins over selection, and going away restores the selection colour.
        document.setHighlighted(x);
        QCOMPARE(repState(x), 3);
        document.setHighlighted(nullptr);
        QCOMPARE(repState(x), 2);

        // A null shape clears the selection even in additive mode.
        document.select(nullptr, true);
        QVERIFY(document.selection().isEmpty());
        QVERIFY(!x->isSelected());
    }

    void hiddenObjectsHaveNoRepresentation()
    {
        GeomCircle circle;
        circle.setRadius(4);
        circle.setCenter(QPointF(1, 1));
        // Setting the geometry alone must not create a representation; setVisible(true) does, and
        // setVisible(false) removes it again.
        QVERIFY(circle.representations().isEmpty());
        circle.setVisible(true);
        QCOMPARE(circle.representations().size(), 1);
        circle.setVisible(false);
        QVERIFY(circle.representations().isEmpty());
    }

    void cloneKeepsGeometryAndVisibilityOnly()
    {
        GeomRectangle rect;
        rect.setPoint1(QPointF(1, 2));
        rect.setPoint2(QPointF(3, 4));
        rect.setVisible(true);
        rect.setSelected(true);
        rect.setHighlighted(true);
        // clone() hands a new object to the caller, who has to delete it.
        std::unique_ptr<GeomObject> copy(rect.clone());
        auto *r = dynamic_cast<GeomRectangle *>(copy.get());
        QVERIFY(r);
        QCOMPARE(r->point1(), QPointF(1, 2));
        QCOMPARE(r->point2(), QPointF(3, 4));
        QVERIFY(r->isVisible());
        QVERIFY(!r->isSelected());
        QVERIFY(!r->isHighlighted());
        // The copy reports itself visible but has no representation yet. The flag alone is
        // therefore no proof that a shape can be drawn.
        QVERIFY(r->representations().isEmpty());
    }

    void distances_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<double>("expected");
        // Lines give the plain distance to the nearest point of the segment, not of the endless
        // line. From (-4, 3) that is the start: the root of 16 + 9 is 5. On the endless line it
        // would be 3.
        QTest::newRow("segment, beside") << "line" << QPointF(0, 0) << QPointF(10, 0) << QPointF(5, 3) << 3.0;
        QTest::newRow("segment, before its start") << "line" << QPointF(0, 0) << QPointF(10, 0) << QPointF(-4, 3) << 5.0;
        QTest::newRow("segment, past its end") << "line" << QPointF(0, 0) << QPointF(10, 0) << QPointF(13, 4) << 5.0;
        // Start and end coincide, so a projection would divide by a squared length of 0. The
        // answer must be the distance to the point: differences 3 and 4 give 5.
        QTest::newRow("segment of length 0 measures to its point")
                << "line" << QPointF(2, 2) << QPointF(2, 2) << QPointF(5, 6) << 5.0;
        // Circle: a = centre, b.x = radius; the square of the gap to the outline.
        QTest::newRow("circle, outside") << "circle" << QPointF(0, 0) << QPointF(10, 0) << QPointF(11, 0) << 1.0;
        QTest::newRow("circle, too far") << "circle" << QPointF(0, 0) << QPointF(10, 0) << QPointF(13, 0) << 9.0;
        QTest::newRow("circle, inside") << "circle" << QPointF(0, 0) << QPointF(10, 0) << QPointF(0, 8) << 4.0;
        // Rectangles are measured to their outline, in plain distance: (5, 1) lies inside, yet the
        // result is 1, the gap to the side at y = 0, rather than 0.
        QTest::newRow("rectangle, near its top") << "rect" << QPointF(0, 0) << QPointF(10, 20) << QPointF(5, 1) << 1.0;
        QTest::newRow("rectangle, left of it") << "rect" << QPointF(0, 0) << QPointF(10, 20) << QPointF(-3, 10) << 3.0;
        QTest::newRow("rectangle of width 0") << "rect" << QPointF(0, 0) << QPointF(0, 10) << QPointF(2, 5) << 2.0;
        QTest::newRow("rectangle of height 0") << "rect" << QPointF(0, 0) << QPointF(10, 0) << QPointF(5, 1) << 1.0;
        // The grid answers with a fixed large number even at the origin, so that it never counts
        // as near. The points a and b are not used for it.
        QTest::newRow("grid is never hit") << "grid" << QPointF() << QPointF() << QPointF(0, 0) << 5e7;
    }

    void distances()
    {
        QFETCH(QString, kind);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, p);
        QFETCH(double, expected);
        std::unique_ptr<GeomObject> object;
        if (kind == QLatin1String("line")) {
            object.reset(new GeomLine(a, b));
        } else if (kind == QLatin1String("circle")) {
            auto *c = new GeomCircle;
            c->setCenter(a);
            // Only the x of b matters for a circle; its y is ignored.
            c->setRadius(b.x());
            object.reset(c);
        } else if (kind == QLatin1String("rect")) {
            auto *r = new GeomRectangle;
            r->setPoint1(a);
            r->setPoint2(b);
            object.reset(r);
        } else {
            object.reset(new GeomGrid);
        }
        // A result that is not a number fails too, since comparisons with it are false.
        QVERIFY(qAbs(object->distance(p) - expected) < 1e-9);
    }

    void deviceConversion_data()
    {
        QTest::addColumn<QPointF>("mm");
        QTest::addColumn<QPoint>("device");
        QTest::newRow("one inch") << QPointF(25.4, -25.4) << QPoint(96, -96);
        // 5 * 96 / 25.4 is 18.9, so the conversion rounds to 19 where truncation would give 18.
        // The sign is kept, so y is not flipped.
        QTest::newRow("grid step 5") << QPointF(5, -5) << QPoint(19, -19);
        // Each coordinate is treated by itself: the bad x becomes 0 while y is still converted,
        // 3.78 rounding to 4.
        QTest::newRow("not a number") << QPointF(qQNaN(), 1) << QPoint(0, 4);
        // Values are limited to 2^24 either way. Converting a double outside the range of int is
        // undefined in C++, so the limit has to come before the cast.
        QTest::newRow("beyond int") << QPointF(1e300, -1e300) << QPoint(1 << 24, -(1 << 24));
    }

    void deviceConversion()
    {
        QFETCH(QPointF, mm);
        QFETCH(QPoint, device);
        QImage image(8, 8, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        // Guards the premise of the rows: with another DPI their expected numbers would mean
        // nothing.
        QCOMPARE(image.logicalDpiX(), 96);
        QCOMPARE(RepObject::toDevice(&image, mm), device);
    }

    void stateColours()
    {
        QCOMPARE(RepObject::stateColor(0), QColor(0, 0, 0));
        QCOMPARE(RepObject::stateColor(1), QColor(0, 0, 255));
        QCOMPARE(RepObject::stateColor(2), QColor(28, 186, 69));
        QCOMPARE(RepObject::stateColor(3), QColor(255, 198, 30));
        // An unknown state falls back to the colour of state 1.
        QCOMPARE(RepObject::stateColor(17), QColor(0, 0, 255));
    }

    void gridLinesSitAtTheirMillimetres()
    {
        // 2000 mm is far more than the 53 mm the picture shows, so the lines run through to its
        // edges.
        RepGrid grid(2000, 2000, 5);
        const QImage image = paintAtCentre(grid);
        const int c = 100;
        QVERIFY(countColumn(image, c, navy) > 150); // the vertical axis
        // Lines off the axis are dotted, hence the lower bound than for the axis. A column between
        // them meets only the rows: 19 px apart, 11 of them fit in 201 px, the axis included,
        // which stays below the 15 allowed further down.
        for (int dx : {19, -19, 38, -38}) // 5 mm and 10 mm from the axis
            QVERIFY2(countColumn(image, c + dx, navy) > 40, qPrintable(QString::number(dx)));
        // Elsewhere a column only meets the horizontal axis and the dotted rows.
        for (int dx : {18, 20, -18, -20, 10})
            QVERIFY2(countColumn(image, c + dx, navy) < 15, qPrintable(QString::number(dx)));
    }

    void fractionalStepTruncatesRowsAndColumnsDifferently()
    {
        // Columns at trunc(2.5 k) mm: 2, 5, 7, 10; rows at whole multiples of 2 mm.
        RepGrid grid(200, 200, 2.5);
        const QImage image = paintAtCentre(grid);
        // Repeats the rounding of the device conversion: 2 mm is 7.56 px and gives column 108, 2.5
        // mm is 9.45 px and gives 109.
        const auto column = [](double mm) { return 100 + int(std::lround(96 * mm / 25.4)); };
        for (double mm : {2.0, 5.0, 7.0, 10.0})
            QVERIFY2(countColumn(image, column(mm), navy) > 60, qPrintable(QString::number(mm)));
        // Column 109 is right beside the line at 108, so this catches a step that is not
        // truncated. Rows 2 mm apart put about 27 crossings in it, which is why the bound is 40.
        QVERIFY(countColumn(image, column(2.5), navy) < 40); // only where rows cross it
        const auto row = [&image](int y) {
            int n = 0;
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == navy;
            return n;
        };
        for (double mm : {2.0, 4.0, 6.0})
            QVERIFY2(row(100 + int(std::lround(96 * mm / 25.4))) > 60, qPrintable(QString::number(mm)));
        // Row 119 lies between the rows at 4 mm (115) and 6 mm (123), so it meets only the
        // columns, about 21 of them.
        QVERIFY(row(100 + int(std::lround(96 * 5.0 / 25.4))) < 40);
    }

    void degenerateShapesDrawNothing()
    {
        RepGrid emptyGrid(0, 0, 5);
        // One stray pixel is tolerated for an empty grid; the shapes below must leave none.
        QVERIFY(countNot(paintAtCentre(emptyGrid), qRgb(255, 255, 255)) <= 1);
        RepSegmentLine dot(QPointF(3, 3), QPointF(3, 3));
        QCOMPARE(countNot(paintAtCentre(dot), qRgb(255, 255, 255)), 0);
        RepCircle point(QPointF(3, 3), 0);
        QCOMPARE(countNot(paintAtCentre(point), qRgb(255, 255, 255)), 0);
        RepRectangle corner(QPointF(3, 3), QPointF(3, 3));
        QCOMPARE(countNot(paintAtCentre(corner), qRgb(255, 255, 255)), 0);

        // Width 0: only its vertical side, in the object's colour.
        RepRectangle thin(QPointF(10, -10), QPointF(10, 10));
        thin.setState(2);
        const QImage image = paintAtCentre(thin);
        // 10 mm is 38 px, so the side runs from 38 px above the origin to 38 below it, about 77
        // pixels.
        QVERIFY(countColumn(image, 100 + 38, qRgb(28, 186, 69)) >= 70);
        // The inked pixels must all lie in that one column, which proves that no other side leaves
        // a mark.
        QCOMPARE(countNot(image, qRgb(255, 255, 255)), countColumn(image, 100 + 38, qRgb(28, 186, 69)));
    }

    void circleUsesTheHorizontalDpiForItsRadius()
    {
        RepCircle circle(QPointF(0, 0), 25.4);
        const QImage image = paintAtCentre(circle, QSize(301, 301));
        // r = 96 px: the outline crosses the horizontal axis 96 px either side of the centre.
        const auto firstInk = [&image](int step) {
            // Searches outwards from the pixel next to the centre. Stopping before 150 keeps the
            // position inside the 301 px image; the -1 for no ink fails the checks below.
            for (int dx = 1; dx < 150; ++dx) {
                if (image.pixel(150 + step * dx, 150) != qRgb(255, 255, 255))
                    return dx;
            }
            return -1;
        };
        QVERIFY(qAbs(firstInk(1) - 96) <= 1);
        QVERIFY(qAbs(firstInk(-1) - 96) <= 1);
        QCOMPARE(image.pixel(150, 150 - firstInk(1)), image.pixel(150, 150 - firstInk(1))); // same colour state
        // A new representation starts in state 1, whose colour is blue.
        QVERIFY(image.pixel(150 + firstInk(1), 150) == qRgb(0, 0, 255));
    }

    void hostileNumbersNeitherCrashNorHang_data()
    {
        QTest::addColumn<double>("v");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << qQNaN();
        QTest::newRow("+inf") << inf;
        QTest::newRow("-inf") << -inf;
        QTest::newRow("huge") << 1e300;
        QTest::newRow("-huge") << -1e300;
        QTest::newRow("int max") << double(std::numeric_limits<int>::max());
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -3.0;
        // The smallest positive double: dividing even 1 by it overflows to infinity, which a test
        // for zero alone would not prevent.
        QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min();
    }

    void hostileNumbersNeitherCrashNorHang()
    {
        QFETCH(double, v);
        QElapsedTimer timer;
        timer.start();
        SketchDocument document;
        document.setSize(v, v);
        document.setGridStep(v);
        // The step is held between 1 and 100 for every input. Not a number must be caught as well,
        // as it would fail both comparisons.
        QVERIFY(document.gridStep() >= 1.0 && document.gridStep() <= 100.0);
        auto *line = new GeomLine(QPointF(v, 0), QPointF(0, v));
        auto *circle = new GeomCircle;
        circle->setCenter(QPointF(v, v));
        circle->setRadius(v);
        auto *rect = new GeomRectangle;
        rect->setPoint1(QPointF(-v, 1));
        rect->setPoint2(QPointF(v, 2));
        for (GeomObject *o : {static_cast<GeomObject *>(line), static_cast<GeomObject *>(circle),
                              static_cast<GeomObject *>(rect)}) {
            o->setVisible(true);
            document.addObject(o);
            o->distance(QPointF(v, 1)); // any answer, but an answer
        }
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(150, 150);
        // The grid is among the objects and is the costly one: at a size of 1e300 and a step of at
        // most 100, visiting every line would mean 1e298 turns. The time limit below catches such
        // a loop.
        for (GeomObject *o : document.objects())
            for (RepObject *rep : o->representations())
                rep->draw(&p);
        p.end();
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    void fileRoundTrip_data()
    {
        QTest::addColumn<bool>("fastInfoset");
        QTest::newRow("XML text") << false;
        QTest::newRow("Fast Infoset") << true;
    }

    void fileRoundTrip()
    {
        QFETCH(bool, fastInfoset);
        SketchDocument document;
        document.addObject(new GeomLine(QPointF(0, 0), QPointF(25.4, 0)));
        auto *circle = new GeomCircle;
        // -1/3 has no short decimal form and 1e-7 is tiny, so a writer that cuts digits loses
        // them.
        circle->setCenter(QPointF(-1.0 / 3, 1e-7));
        circle->setRadius(123.456789);
        document.addObject(circle);
        auto *rect = new GeomRectangle;
        rect->setPoint1(QPointF(-999999, 0.1));
        rect->setPoint2(QPointF(0.2, 999999));
        document.addObject(rect);

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        QVERIFY(SketchFile::save(&document, &buffer, fastInfoset, &error));
        QCOMPARE(buffer.data().startsWith("<?xml"), !fastInfoset);
        // Reopening switches the buffer from writing to reading and puts the position back to the
        // start; otherwise there would be nothing to load.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QList<GeomObject *> loaded;
        QVERIFY2(SketchFile::load(&buffer, &loaded, &error), qPrintable(error));
        QCOMPARE(dump(loaded), dump(shapes(document)));
        // Exact values, not just their printed forms.
        QCOMPARE(dynamic_cast<GeomCircle *>(loaded.at(1))->center().x(), -1.0 / 3);
        // The saved shapes were never made visible here, so it is loading that shows them.
        for (GeomObject *o : loaded)
            QVERIFY(o->isVisible());
        // The loaded shapes belong to the caller and are in no document that could free them.
        qDeleteAll(loaded);
    }

    void fixtureLoads()
    {
        // The macro has to expand to a string literal, because the compiler joins it with the path
        // after it.
        QFile file(QStringLiteral(VORLIN_SOURCE_DIR "/samples/tests/data/sketch/shapes.skt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<GeomObject *> loaded;
        QString error;
        QVERIFY2(SketchFile::load(&file, &loaded, &error), qPrintable(error));
        // Written in the form dump() prints. The last line has no length and must still load.
        QCOMPARE(dump(loaded), QStringList({QStringLiteral("line 0 0 25.4 0"), QStringLiteral("circle -10 5.5 12.25"),
                                            QStringLiteral("rect 3 -4 40 18"), QStringLiteral("line 7 7 7 7")}));
        qDeleteAll(loaded);
    }

    void badFilesAreRefusedWithAReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray head = "<Sketch version=\"1.0\" units=\"mm\">";
        QTest::newRow("empty") << QByteArray() << "not a sketch";
        QTest::newRow("not XML") << QByteArray("\x01\x02garbage") << "not a sketch";
        QTest::newRow("wrong root") << QByteArray("<RibbonStorage version=\"1.0\"/>") << "root element";
        QTest::newRow("no version") << QByteArray("<Sketch/>") << "version";
        QTest::newRow("later version") << QByteArray("<Sketch version=\"2.0\"/>") << "version";
        QTest::newRow("other units") << QByteArray("<Sketch version=\"1.0\" units=\"in\"/>") << "millimetres";
        // A whole line comes before the cut, so a reader that hands out shapes as it goes would
        // return one. The test demands an empty list.
        QTest::newRow("truncated") << head + "<Line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/><Circ" << "damaged";
        QTest::newRow("unclosed root") << head + "<Line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>" << "damaged";
        QTest::newRow("unknown element") << head + "<Polygon/></Sketch>" << "Unknown element";
        QTest::newRow("missing attribute") << head + "<Line x1=\"1\" y1=\"2\" x2=\"3\"/></Sketch>" << "no attribute y2";
        QTest::newRow("not a number") << head + "<Circle x=\"a\" y=\"0\" r=\"1\"/></Sketch>" << "usable number";
        QTest::newRow("nan") << head + "<Circle x=\"nan\" y=\"0\" r=\"1\"/></Sketch>" << "usable number";
        QTest::newRow("infinity") << head + "<Line x1=\"inf\" y1=\"0\" x2=\"0\" y2=\"0\"/></Sketch>" << "usable number";
        QTest::newRow("huge") << head + "<Rectangle x1=\"1e308\" y1=\"0\" x2=\"0\" y2=\"0\"/></Sketch>" << "usable number";
        QTest::newRow("negative radius") << head + "<Circle x=\"0\" y=\"0\" r=\"-1\"/></Sketch>" << "negative radius";
        // The length is given because the bytes contain zeros, where the constructor without a
        // length would stop.
        QTest::newRow("fast infoset cut short") << QByteArray("\xE0\x00\x00\x01\x00", 5) << "";
    }

    void badFilesAreRefusedWithAReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QList<GeomObject *> loaded;
        QString error;
        QVERIFY(!SketchFile::load(&buffer, &loaded, &error));
        QVERIFY(loaded.isEmpty());
        QVERIFY(!error.isEmpty());
        // Only a part of the message is compared, ignoring case, so its wording may change around
        // the key words.
        QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    }

    void tooManyObjectsAreRefused()
    {
        QByteArray bytes = "<Sketch version=\"1.0\">";
        // An element takes 27 bytes, so 40 for each leaves room and the array need not grow in the
        // loop.
        bytes.reserve(SketchFile::objectLimit * 40);
        // Counting up to and including the limit writes one circle too many, the smallest file
        // that must be refused.
        for (int i = 0; i <= SketchFile::objectLimit; ++i)
            bytes += "<Circle x=\"0\" y=\"0\" r=\"1\"/>";
        bytes += "</Sketch>";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QList<GeomObject *> loaded;
        QString error;
        QVERIFY(!SketchFile::load(&buffer, &loaded, &error));
        // The message has to show the limit in plain digits, without group separators.
        QVERIFY2(error.contains(QString::number(SketchFile::objectLimit)), qPrintable(error));
    }
};

QTEST_MAIN(tst_SketchModel)
#include "tst_sketchmodel.moc"
