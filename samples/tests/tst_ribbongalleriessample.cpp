/*
 * Checks the galleries sample from its item models up to the finished window: counts and captions,
 * the pixels of single items drawn off screen, the answer to presses, and the layout and look of
 * the ribbon. Tests that need a window build their own and read its members directly, while init
 * and cleanup deal with the settings and the style around every row. Drawing tests go through
 * drawItem and mostly compare chosen pixels with mismatches. Tests that expect a message box or a
 * modal dialog set up a ModalDriver before the press and read from it afterwards what came up.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>

#include <cstdlib>

#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

#include "GalleriesDialog.h"
#include "GalleryItems.h"
#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

using GS = RibbonControlSizeDefinition;

namespace {

const QRgb background = 0xff123456; // no drawing uses it
// These colours carry a full alpha byte because mismatches compares whole QRgb values, and an
// opaque pixel read from the image has alpha 0xff as well.
const QRgb hotOuter = 0xffF29436;
const QRgb checkedOuter = 0xffEF4810;
const QRgb highlightInner = 0xffFFE294;
const QRgb swatchEdge = 0xffC5C5C5;
const QRgb cellEdge = 0xff000000;
const QRgb cellFill = 0xffFFFFFF;

// Draws one item into a fresh image of the given size, as the gallery would at the origin.
QImage drawItem(
        RibbonGalleryItem *item, RibbonGallery *gallery, const QSize &size, bool selected = false, bool checked = false)
{
    // The image is exactly the item's size, so pixel coordinates in the tests are offsets from the
    // item's own top left corner, and whatever the item leaves alone keeps the marker colour.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    item->draw(&painter, gallery, QRect(QPoint(0, 0), size), true, selected, false, checked);
    return image;
}

// One expected colour at one place of a drawn item. The position must lie inside the image, as
// QImage::pixel gives no usable value outside it.
struct Pixel
{
    int x;
    int y;
    QRgb rgb;
};

// Goes through the whole list instead of stopping at the first difference, so one failure message
// shows every wrong pixel. An empty result means that all of them match.
QString mismatches(const QImage &image, const QList<Pixel> &pixels)
{
    QStringList bad;
    for (const Pixel &p : pixels) {
        if (image.pixel(p.x, p.y) != p.rgb)
            bad << QStringLiteral("(%1,%2) is %3, not %4")
                            .arg(p.x)
                            .arg(p.y)
                            .arg(QColor(image.pixel(p.x, p.y)).name(), QColor(p.rgb).name());
    }
    return bad.join(QStringLiteral("; "));
}

// The lightness formulas the colour picker uses, applied through Qt's own HSL conversion.
QColor shaded(QRgb base, int percent)
{
    // QColor ignores the alpha byte of a QRgb, so the bases in the test data can be written as
    // plain 0xRRGGBB and still come out opaque.
    const QColor c(base);
    float h, s, l;
    c.getHslF(&h, &s, &l);
    // A positive percentage closes that part of the gap to white, a negative one takes that part
    // of the lightness away. From a lightness of 0.5, +40 gives 0.5 + 40 * 0.5 / 100 = 0.7 and -25
    // gives 0.5 * 0.75 = 0.375.
    if (percent > 0)
        l = l + percent * (1 - l) / 100.0f;
    else if (percent < 0)
        l = l * (1 + percent / 100.0f);
    // Qt reports a hue of -1 for greys, white and black, which is raised to 0 here; with no
    // saturation the hue has no effect on the result.
    return QColor::fromHslF(qMax(0.0f, h), s, qBound(0.0f, l, 1.0f));
}

// One step of tolerance per channel absorbs the rounding on the way through floating point HSL.
// Alpha is not compared.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 && qAbs(a.blue() - b.blue()) <= 1;
}

// Counts gallery controls only, from 0, so buttons and other controls in the group do not shift
// nth. Gives null when the group has fewer galleries than asked for.
RibbonGalleryControl *galleryControl(RibbonGroup *group, int nth)
{
    int seen = 0;
    for (int i = 0; i < group->controlCount(); ++i) {
        if (auto *control = qobject_cast<RibbonGalleryControl *>(group->controlByIndex(i))) {
            if (seen++ == nth)
                return control;
        }
    }
    return nullptr;
}

} // namespace

// Lets a QList<Pixel> travel as a test data column. The macro specializes a Qt template and so has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Pixel)

class tst_RibbonGalleriesSample : public QObject
{
    Q_OBJECT
private:
    // Turns the name in a data row into the window's group, as the rows are made before there is a
    // window. An unknown name gives null, which the caller checks.
    static RibbonGalleryGroup *group(MainWindow &w, const QString &name)
    {
        const QHash<QString, RibbonGalleryGroup *> groups = {{"color", w.m_colorGroup}, {"style", w.m_styleGroup},
                {"table", w.m_tableGroup}, {"undo", w.m_undoGroup}, {"shapes", w.m_shapesGroup},
                {"effects", w.m_effectsGroup}, {"themes", w.m_themesGroup}};
        return groups.value(name);
    }
    static QStringList captions(RibbonGalleryGroup *group)
    {
        QStringList list;
        for (int i = 0; i < group->itemCount(); ++i)
            list << group->item(i)->caption();
        return list;
    }
    // Presses an item of a gallery as the mouse does: hover, then press and release on it.
    static void press(RibbonGallery *gallery, int index)
    {
        // The hover comes first because the handlers of a press may go by the hovered entry; the
        // undo box, for one, counts up to it. The item's rectangle is in viewport coordinates, so
        // the mouse events go to the viewport and not to the gallery.
        gallery->setSelectedItem(index);
        const QPoint centre = gallery->getDrawItemRect(index).center();
        QTest::mousePress(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(gallery->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    // Qt Test calls this before every data row and not just once per function, so all rows of one
    // function pass the same name.
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }
    // Runs after every row, even one that failed half way, so a style set by a test does not reach
    // the next one.
    void cleanup() { QApplication::setStyle(QStringLiteral("fusion")); }

    // The seven item models: size, count, separators and tool tips.
    void galleryGroups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("itemSize");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("separators");
        QTest::addColumn<QString>("toolTip"); // of the first and, with %1 = count, the last picture
        // A caption at 0, six rows of ten theme colours at 1 to 60, a second caption at 61 and ten
        // standard colours at 62 to 71 make 72 items.
        QTest::newRow("color") << "color" << QSize(17, 17) << 72 << QList<int> {0, 61} << QString();
        QTest::newRow("style") << "style" << QSize(72, 56) << 16 << QList<int> {} << "Style, %1";
        // The caption row at 0 is followed by 80 cells, eight rows of ten, so cell indexes start
        // at 1.
        QTest::newRow("table") << "table" << QSize(19, 19) << 81 << QList<int> {0} << QString();
        QTest::newRow("undo") << "undo" << QSize(0, 21) << 6 << QList<int> {} << QString();
        // Sections of 12, 32, 27, 28, 20 and 16 shapes, each after its caption row.
        QTest::newRow("shapes") << "shapes" << QSize(24, 24) << 141 << QList<int> {0, 13, 46, 74, 103, 124}
                                << QString();
        QTest::newRow("effects") << "effects" << QSize(72, 56) << 20 << QList<int> {} << "Effect, %1";
        QTest::newRow("themes") << "themes" << QSize(72, 56) << 20 << QList<int> {} << "Theme, %1";
    }
    void galleryGroups()
    {
        QFETCH(QString, name);
        QFETCH(QSize, itemSize);
        QFETCH(int, count);
        QFETCH(QList<int>, separators);
        QFETCH(QString, toolTip);
        MainWindow w;
        RibbonGalleryGroup *g = group(w, name);
        QVERIFY(g);
        QCOMPARE(g->size(), itemSize);
        QCOMPARE(g->itemCount(), count);
        QList<int> found;
        // Collected in index order, so the comparison checks where the captions stand as well as
        // how many there are.
        for (int i = 0; i < g->itemCount(); ++i) {
            if (g->item(i)->isSeparator())
                found << i;
        }
        QCOMPARE(found, separators);
        if (!toolTip.isEmpty()) {
            // Tool tips count from 1 while items count from 0: the last of 16 styles is item 15
            // with the tip "Style, 16".
            QCOMPARE(g->item(0)->toolTip(), toolTip.arg(1));
            QCOMPARE(g->item(count - 1)->toolTip(), toolTip.arg(count));
        }
        // Every picture was cut from its strip.
        if (name != QLatin1String("color") && name != QLatin1String("table") && name != QLatin1String("undo")) {
            // Caption rows have no picture and are let through; for any other item a null icon
            // fails with its index as the message.
            for (int i = 0; i < g->itemCount(); ++i)
                QVERIFY2(g->item(i)->isSeparator() || !g->item(i)->icon().isNull(), qPrintable(QString::number(i)));
        }
    }

    // The strips the galleries cut, at the sizes their tiles need: sixteen or twenty 64 x 48 tiles, and
    // 135 shapes of 20 x 20 on the magenta that is keyed out.
    void pictureStrips_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("magenta");
        QTest::newRow("styles") << ":/res/galleryStyles.png" << QSize(1024, 48) << false;
        QTest::newRow("effects") << ":/res/galleryeffects.png" << QSize(1280, 48) << false;
        QTest::newRow("themes") << ":/res/gallerythemes.png" << QSize(1280, 48) << false;
        QTest::newRow("shapes") << ":/res/galleryshapes.png" << QSize(2700, 20) << true;
    }
    void pictureStrips()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, magenta);
        // An image that cannot be loaded is null and has size 0 x 0, so the size check also
        // catches a missing resource.
        const QImage strip(path);
        QCOMPARE(strip.size(), size);
        if (magenta) {
            // Every tile's corner is background: magenta exactly, or the key would leave a fringe.
            for (int tile = 0; tile < 135; ++tile)
                QCOMPARE(strip.pixel(tile * 20, 0), qRgb(255, 0, 255));
        }
    }

    void captionsOfGroups()
    {
        MainWindow w;
        QCOMPARE(captions(w.m_undoGroup),
                QStringList({"Undo Caption 1", "Undo Caption 2", "Undo Caption 3", "Undo Caption 4", "Undo Caption 5",
                        "Undo Caption 6"}));
        QStringList sections;
        // The same indexes as the separators in galleryGroups_data: a shape added to one section
        // moves the start of all later ones, here and there.
        for (int i : {0, 13, 46, 74, 103, 124})
            sections << w.m_shapesGroup->item(i)->caption();
        QCOMPARE(sections,
                QStringList({"Lines", "Basic Shapes", "Block Arrows", "Flowchart", "Callouts", "Stars and Banners"}));
        QCOMPARE(w.m_colorGroup->item(0)->caption(), QStringLiteral("Theme Colors"));
        QCOMPARE(w.m_colorGroup->item(61)->caption(), QStringLiteral("Standard Colors"));
        // The shapes are cut from a magenta strip that is keyed out: a tile's corner is transparent.
        const QImage shape = w.m_shapesGroup->item(1)->icon().pixmap(QSize(20, 20)).toImage();
        // QIcon may hand out a smaller pixmap than asked for, so the size is checked before (0, 0)
        // is taken for the tile's corner.
        QCOMPARE(shape.size(), QSize(20, 20));
        QCOMPARE(qAlpha(shape.pixel(0, 0)), 0);
    }

    // Theme colours: base colours by slot, shaded per row; index 1 + row x 10 + slot.
    void themeColors_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRgb>("base");
        QTest::addColumn<int>("shade");
        QTest::addColumn<QString>("name");
        // Row 0 holds the base colours as they are; rows 1 to 5 hold the shades, and the
        // percentage for a row depends on the base colour.
        QTest::newRow("white") << 0 << 0 << QRgb(0xFFFFFF) << 0 << "White";
        QTest::newRow("white -5") << 1 << 0 << QRgb(0xFFFFFF) << -5 << "White";
        QTest::newRow("white -50") << 5 << 0 << QRgb(0xFFFFFF) << -50 << "White";
        QTest::newRow("black") << 0 << 1 << QRgb(0x000000) << 0 << "Black";
        // Black can only get lighter, so its percentages are positive and shrink down the column,
        // from 50 in row 1 to 5 in row 5. With a lightness of 0, +50 gives 0.5, a middle grey.
        QTest::newRow("black +50") << 1 << 1 << QRgb(0x000000) << 50 << "Black";
        QTest::newRow("black +5") << 5 << 1 << QRgb(0x000000) << 5 << "Black";
        QTest::newRow("tan -50") << 3 << 2 << QRgb(0xEEECE1) << -50 << "Tan";
        QTest::newRow("tan -90") << 5 << 2 << QRgb(0xEEECE1) << -90 << "Tan";
        QTest::newRow("dark blue +80") << 1 << 3 << QRgb(0x1F497D) << 80 << "Dark Blue";
        QTest::newRow("blue") << 0 << 4 << QRgb(0x4F81BD) << 0 << "Blue";
        QTest::newRow("red +40") << 3 << 5 << QRgb(0xC0504D) << 40 << "Red";
        QTest::newRow("olive green -25") << 4 << 6 << QRgb(0x9BBB59) << -25 << "Olive Green";
        QTest::newRow("purple +60") << 2 << 7 << QRgb(0x8064A2) << 60 << "Purple";
        QTest::newRow("aqua -50") << 5 << 8 << QRgb(0x4BACC6) << -50 << "Aqua";
        QTest::newRow("orange") << 0 << 9 << QRgb(0xF79646) << 0 << "Orange";
    }
    void themeColors()
    {
        QFETCH(int, row);
        QFETCH(int, slot);
        QFETCH(QRgb, base);
        QFETCH(int, shade);
        QFETCH(QString, name);
        MainWindow w;
        // The leading 1 skips the caption row: row 3, slot 5 is item 1 + 30 + 5 = 36. The cast
        // gives null if a caption or another kind of item stands there.
        auto *item = dynamic_cast<GalleryItemFontColor *>(w.m_colorGroup->item(1 + row * 10 + slot));
        QVERIFY(item);
        // An unshaded colour is compared with the base itself, without the trip through HSL.
        const QColor expected = shade == 0 ? QColor(base) : shaded(base, shade);
        QVERIFY2(near(item->color(), expected), qPrintable(item->color().name() + " vs " + expected.name()));
        // Only the start of the caption is checked. The comma and space belong to it, so a longer
        // colour name that begins with the same word does not pass.
        QVERIFY2(item->caption().startsWith(name + QStringLiteral(", ")), qPrintable(item->caption()));
        QCOMPARE(item->toolTip(), item->caption());
    }

    void standardColors()
    {
        MainWindow w;
        const QList<QPair<QString, QRgb>> expected = {{"Dark Red", 0xC00000}, {"Red", 0xFF0000}, {"Orange", 0xFFC000},
                {"Yellow", 0xFFFF00}, {"Light Green", 0x92D050}, {"Green", 0x00B050}, {"Light Blue", 0x00B0F0},
                {"Blue", 0x0070C0}, {"Dark Blue", 0x002060}, {"Purple", 0x7030A0}};
        for (int k = 0; k < expected.size(); ++k) {
            // Item 61 is the section's caption, so the colours start at 62 and the tenth is item
            // 71, the last of the group.
            auto *item = dynamic_cast<GalleryItemFontColor *>(w.m_colorGroup->item(62 + k));
            QVERIFY(item);
            QCOMPARE(item->caption(), expected.at(k).first);
            QCOMPARE(item->toolTip(), expected.at(k).first);
            // These colours are fixed and not computed, so they have to match exactly, without the
            // tolerance that themeColors allows.
            QCOMPARE(item->color(), QColor(expected.at(k).second));
        }
    }

    // A 17 x 17 swatch: the colour inside, its frame by state, two pixels of room left and right.
    void swatchDrawing_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QList<Pixel>>("pixels");
        const QRgb fill = 0xff4F81BD;
        // The frame lies on 2 and 14 in both directions, a square of 13 pixels centred in 17. The
        // pixels at 1 and 15 must still show the marker colour, which proves that the item paints
        // nothing outside its frame.
        QTest::newRow("framed square") << true << true << false << false
                                       << QList<Pixel> {{8, 8, fill}, {2, 8, swatchEdge}, {14, 8, swatchEdge},
                                                  {8, 2, swatchEdge}, {8, 14, swatchEdge}, {1, 8, background},
                                                  {15, 8, background}, {8, 1, background}, {8, 15, background}};
        // Neither edge: filled from top to bottom, only the left and right edges drawn.
        QTest::newRow("strip middle") << false << false << false << false
                                      << QList<Pixel> {{8, 0, fill}, {8, 16, fill}, {2, 0, swatchEdge},
                                                 {14, 16, swatchEdge}, {1, 8, background}};
        // The top edge sits at 2 as in the framed square, but the fill runs on to row 16 to meet
        // the swatch below.
        QTest::newRow("top of strip") << true << false << false << false
                                      << QList<Pixel> {{8, 2, swatchEdge}, {8, 16, fill}, {8, 1, background}};
        // A highlight is two rings, the outer at 2 and 14 and the inner at 3 and 13, around the
        // unchanged colour. A checked swatch has the same rings with another outer colour.
        QTest::newRow("hovered") << true << true << true << false
                                 << QList<Pixel> {{2, 2, hotOuter}, {14, 14, hotOuter}, {8, 2, hotOuter},
                                            {3, 3, highlightInner}, {13, 8, highlightInner}, {8, 8, fill}};
        QTest::newRow("checked") << true << true << false << true
                                 << QList<Pixel> {{2, 2, checkedOuter}, {14, 8, checkedOuter}, {3, 13, highlightInner},
                                            {8, 8, fill}};
        // When both states hold, the hover colour wins the outer ring. At 4 the fill has already
        // begun, so the two states do not add up to a thicker frame.
        QTest::newRow("hovered and checked")
                << true << true << true << true << QList<Pixel> {{2, 8, hotOuter}, {8, 14, hotOuter}, {4, 4, fill}};
    }
    void swatchDrawing()
    {
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        QFETCH(bool, selected);
        QFETCH(bool, checked);
        QFETCH(QList<Pixel>, pixels);
        // An empty gallery is enough here: the item gets its colour, edges and state from its
        // constructor and the draw call.
        RibbonGallery gallery;
        GalleryItemFontColor item(QColor(0x4F81BD), QStringLiteral("Blue"), top, bottom);
        const QImage image = drawItem(&item, &gallery, QSize(17, 17), selected, checked);
        const QString bad = mismatches(image, pixels);
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
    }

    // The table grid of ten columns: cells in the hovered range get the checked and highlight frames,
    // the others a black one; the caption row names the size.
    void tableDrawing_data()
    {
        QTest::addColumn<int>("hovered"); // -1: none
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("inRange"); // cell indexes expected in the hovered range
        QTest::addColumn<QList<int>>("outOfRange");
        QTest::newRow("none") << -1 << "Insert Table" << QList<int> {} << QList<int> {1, 2, 11, 80};
        // Less the caption row, cell 23 is number 22 from 0: row 22 / 10 = 2 and column 22 % 10 =
        // 2, so three rows by three columns. Cell 14 lies one column to the right of that range
        // and cell 31 one row below it.
        QTest::newRow("cell 23") << 23 << "3 x 3 Table" << QList<int> {1, 2, 3, 11, 13, 21, 22, 23}
                                 << QList<int> {4, 14, 24, 31, 80};
        // Cell 15 is number 14 from 0, row 1 and column 4, which makes 2 x 5: rows come first in
        // the caption. This range is not square, so swapped rows and columns would show.
        QTest::newRow("cell 15") << 15 << "2 x 5 Table" << QList<int> {1, 5, 11, 15} << QList<int> {6, 16, 21};
    }
    void tableDrawing()
    {
        QFETCH(int, hovered);
        QFETCH(QString, caption);
        QFETCH(QList<int>, inRange);
        QFETCH(QList<int>, outOfRange);
        MainWindow w;
        RibbonGallery *gallery = w.m_tableGallery;
        QCOMPARE(gallery->columnCount(), 10);
        gallery->setSelectedItem(hovered);
        // The caption row is drawn, with the hovered cell already set, before its text is read;
        // the picture itself is not looked at.
        drawItem(w.m_tableGroup->item(0), gallery, QSize(190, 20));
        QCOMPARE(w.m_tableGroup->item(0)->caption(), caption);
        for (int index : inRange) {
            const QImage cell = drawItem(w.m_tableGroup->item(index), gallery, QSize(19, 19));
            // In the range the outer frame is on 1 and 18 and the inner one on 2 and 17, leaving
            // pixel 0 as room between neighbours.
            const QString bad = mismatches(cell,
                    {{1, 1, checkedOuter}, {18, 18, checkedOuter}, {18, 1, checkedOuter}, {2, 2, highlightInner},
                            {17, 17, highlightInner}, {3, 3, cellFill}, {15, 15, cellFill}, {0, 0, background}});
            QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(index).arg(bad)));
        }
        for (int index : outOfRange) {
            const QImage cell = drawItem(w.m_tableGroup->item(index), gallery, QSize(19, 19));
            // Outside the range a single black frame sits on 2 and 17, one pixel further in than
            // the hovered one, so 1 and 18 keep the marker colour.
            const QString bad = mismatches(cell,
                    {{2, 2, cellEdge}, {17, 17, cellEdge}, {2, 17, cellEdge}, {3, 3, cellFill}, {15, 15, cellFill},
                            {1, 1, background}, {18, 18, background}});
            QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(index).arg(bad)));
        }
    }

    // A gallery that reports no column count still draws the table, one cell per row.
    void tableWithoutColumns()
    {
        MainWindow w;
        RibbonGallery gallery;
        gallery.setGalleryGroup(w.m_tableGroup);
        QVERIFY(gallery.columnCount() < 1);
        // With one cell per row, hovering cell 5 covers cells 1 to 5. Cell 3 is therefore drawn as
        // hovered, cell 6 is not, and the caption reads 5 x 1.
        gallery.setSelectedItem(5);
        const QImage cell = drawItem(w.m_tableGroup->item(3), &gallery, QSize(19, 19));
        QCOMPARE(QColor(cell.pixel(1, 1)), QColor(checkedOuter));
        const QImage outside = drawItem(w.m_tableGroup->item(6), &gallery, QSize(19, 19));
        QCOMPARE(QColor(outside.pixel(2, 2)), QColor(cellEdge));
        drawItem(w.m_tableGroup->item(0), &gallery, QSize(19, 20));
        QCOMPARE(w.m_tableGroup->item(0)->caption(), QStringLiteral("5 x 1 Table"));
        // The group is the window's and is still in use there, so this gallery, which is destroyed
        // first, lets go of it before it ends.
        gallery.setGalleryGroup(nullptr);
    }

    // Hovering an undo entry highlights it and every entry above it.
    void undoDrawing()
    {
        MainWindow w;
        RibbonGallery *gallery = w.m_undoGallery;
        // Six entries of 21 pixels and 2 pixels more make 128, the height of the whole list.
        gallery->resize(120, 128);
        const QSize size(120, 21);
        for (int i = 0; i < 6; ++i) {
            RibbonGalleryItem *item = w.m_undoGroup->item(i);
            // Each entry is drawn once surely highlighted and once surely plain, and these two
            // pictures are the references for the hover on entry 3. That way the test needs no
            // knowledge of the style's colours.
            gallery->setSelectedItem(5); // at or below every entry
            const QImage highlighted = drawItem(item, gallery, size);
            gallery->setSelectedItem(-1);
            const QImage plain = drawItem(item, gallery, size);
            // If both references looked alike, the comparison below would pass whatever the entry
            // did.
            QVERIFY(plain != highlighted);
            gallery->setSelectedItem(3);
            // Entries 0 to 3 must match the highlighted picture and entries 4 and 5 the plain one,
            // pixel for pixel.
            QVERIFY2(drawItem(item, gallery, size) == (i <= 3 ? highlighted : plain), qPrintable(item->caption()));
        }
    }

    // An entry's caption reads on whatever the style fills a highlighted entry with, in light and dark
    // themes alike (dark themes with a light highlight gave light text on light blue).
    void undoCaptionsRead_data()
    {
        // The dark themes are added by name to the shipped rows, as they are where light text and
        // a light highlight can meet.
        addShippedStyleRows();
        for (const char *name :
                {"AdobePhotoshopDarkGray", "AdobePhotoshopBlack", "VisualStudioDark", "Office2016Black"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void undoCaptionsRead()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        RibbonGallery *gallery = w.m_undoGallery;
        gallery->resize(120, 128);
        gallery->setSelectedItem(3);
        const QSize size(120, 21);
        for (int index : {0, 3, 5}) { // highlighted, the hovered one, plain
            QImage image(size, QImage::Format_ARGB32);
            // Filled with the gallery's own base colour instead of the marker, because a plain
            // entry is read against whatever the gallery has behind it.
            image.fill(gallery->palette().color(QPalette::Base));
            {
                // The inner block ends the painter before the image is measured, so that all
                // drawing is finished and the image is no longer being painted on.
                QPainter painter(&image);
                w.m_undoGroup->item(index)->draw(
                        &painter, gallery, QRect(QPoint(0, 0), size), true, false, false, false);
            }
            QColor background;
            // The rectangle stays a few pixels inside the entry, away from the edges of the
            // highlight. The background colour found there comes back through the last argument
            // and is used only in the failure message.
            const double contrast = labelContrast(image, QRect(6, 2, 100, 17), &background);
            QVERIFY2(contrast >= 3.0,
                    qPrintable(QStringLiteral("entry %1: %2:1 on %3").arg(index).arg(contrast).arg(background.name())));
        }
    }

    // The label beside the undo list counts the entries the hovered one undoes.
    void undoLabel()
    {
        MainWindow w;
        QLabel *label = w.m_undoGallery->findLabel();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Cancel"));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->minimumWidth(), 118);
        w.m_undoGallery->setSelectedItem(3);
        // Entry indexes start at 0, so hovering entry 3 undoes 4 actions. The wording stays the
        // same for a single one, as the next check shows.
        QCOMPARE(label->text(), QStringLiteral("Undo 4 Actions"));
        w.m_undoGallery->setSelectedItem(0);
        QCOMPARE(label->text(), QStringLiteral("Undo 1 Actions"));
        w.m_undoGallery->hideSelection();
        QCOMPARE(label->text(), QStringLiteral("Cancel"));

        // Without a parent there is no label to write to.
        WidgetGalleryUndo lone;
        QVERIFY(!lone.findLabel());
        // There is no result to compare: the call passes by returning without a label.
        lone.selectedItemChanged();
    }

    // Each hiding of the undo popup makes a new list of rand() % 20 + 3 entries; the C library's
    // generator from seed 1 gives 6, 9 and 20.
    void undoRebuild()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenu *menu = w.m_undoAction->menu();
        QVERIFY(menu);
        QCOMPARE(w.m_undoGallery->baseSize(), QSize(120, 128));
        // The generator is shared by the whole process, so the seed is set right before the first
        // hiding; any other rand() call in between would shift the numbers. The counts 6, 9 and 20
        // come from remainders of 3, 6 and 17.
        std::srand(1);
        int shown = 6;
        // On each round shown is the length of the list that opens, and n the length of the one
        // that the hiding makes. The gallery is thus 128 pixels high first, then 9 * 21 + 2 = 191.
        for (int n : {6, 9, 20}) {
            menu->popup(w.mapToGlobal(QPoint(20, 20)));
            QTRY_VERIFY(menu->isVisible());
            // The opening shows the whole list.
            QCOMPARE(w.m_undoGallery->height(), shown * 21 + 2);
            menu->hide();
            // The new list comes some time after the hiding, so the checks poll for it. The first
            // new list has six entries like the old one, and only the changed caption tells them
            // apart; in later rounds the caption is already right and the count does the waiting.
            QTRY_COMPARE(w.m_undoGroup->item(0)->caption(), QStringLiteral("Undo Action 1"));
            QTRY_COMPARE(w.m_undoGroup->itemCount(), n);
            QCOMPARE(w.m_undoGroup->item(n - 1)->caption(), QStringLiteral("Undo Action %1").arg(n));
            QCOMPARE(w.m_undoGallery->baseSize(), QSize(120, n * 21 + 2));
            shown = n;
        }
        // The loop ends with a list that has not been on screen yet, so one more opening checks
        // the height for its 20 entries.
        menu->popup(w.mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(w.m_undoGallery->height(), 20 * 21 + 2);
        menu->hide();
    }

    // Pressing an undo entry in the open popup: the box comes after the press is handled, the popup
    // closes and the list is rebuilt without the pressed entry going away under the gallery.
    void undoPressInPopup()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The driver and its answer are set up before the press, as the box would otherwise wait
        // for a user.
        SampleHarness::ModalDriver driver;
        driver.pressButton(QMessageBox::Ok);
        QMenu *menu = w.m_undoAction->menu();
        menu->popup(w.mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(menu->isVisible());
        press(w.m_undoGallery, 3);
        menu->hide();
        QTRY_COMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().informativeText, QStringLiteral("Undo last 4 actions"));
        QCOMPARE(driver.seen().first().title, w.windowTitle());
        QTRY_COMPARE(driver.pending(), 0);
        // The random generator is not seeded here, so only the range of rand() % 20 + 3 can be
        // checked, which is 3 to 22.
        QVERIFY(w.m_undoGroup->itemCount() >= 3 && w.m_undoGroup->itemCount() <= 22);
        QCOMPARE(driver.unexpected(), 0);
    }

    // A rebuild or box still queued when the window goes is dropped with it.
    void windowGoesWithWorkQueued()
    {
        // On the heap, so that the test can destroy the window while its work is still queued. The
        // QPointers turn null when the galleries are deleted and show that they went with it.
        auto *w = new MainWindow;
        QPointer<RibbonGallery> undo = w->m_undoGallery.data();
        QPointer<RibbonGallery> style = w->m_styleGallery.data();
        w->m_styleGallery->setSelectedItem(2);
        w->m_undoGallery->setSelectedItem(1);
        w->aboutToHideUndo();
        w->itemUndoPressed(nullptr);
        delete w;
        QVERIFY(undo.isNull());
        QVERIFY(style.isNull());
        // Lets the event loop run: a queued call that had outlived the window would be carried out
        // here, on deleted objects.
        QTest::qWait(20);
    }

    void tablePress_data()
    {
        QTest::addColumn<int>("hovered");
        QTest::addColumn<int>("cellWidth"); // of the group; the gallery keeps its own cells
        QTest::addColumn<QString>("message");
        QTest::newRow("no cell") << -1 << 19 << "Table size 0 x 0";
        QTest::newRow("cell 23") << 23 << 19 << "Table size 3 x 3";
        QTest::newRow("cell 15") << 15 << 19 << "Table size 2 x 5";
        // A group item width of 0 would divide by zero: every cell counts as a column of its own.
        QTest::newRow("no cell width") << 23 << 0 << "Table size 1 x 23";
    }
    void tablePress()
    {
        QFETCH(int, hovered);
        QFETCH(int, cellWidth);
        QFETCH(QString, message);
        MainWindow w;
        // 190 / 19 gives the ten columns behind the expected sizes: for cell 23 both row and
        // column are 22 / 10 + 1 = 22 % 10 + 1 = 3.
        QCOMPARE(w.m_tableGallery->getItemsRect().width(), 190);
        w.m_tableGroup->setSize(QSize(cellWidth, 19));
        SampleHarness::ModalDriver driver;
        driver.pressButton(QMessageBox::Ok);
        w.m_tableGallery->setSelectedItem(hovered);
        // With nothing hovered a real cell is still handed over, as there is no item -1. The
        // message must be 0 x 0 even so, which shows that the hovered cell decides and not the
        // pressed one.
        w.itemTablePressed(w.m_tableGroup->item(qMax(1, hovered)));
        QTRY_COMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().className, QStringLiteral("QMessageBox"));
        QCOMPARE(driver.seen().first().informativeText, message);
        QCOMPARE(driver.seen().first().text, QString());
    }

    void colorPress()
    {
        MainWindow w;
        SampleHarness::ModalDriver driver;
        // One answer for each of the two boxes expected, the first for the accent colour and the
        // second for Dark Red.
        driver.pressButton(QMessageBox::Ok);
        driver.pressButton(QMessageBox::Ok);
        // Slot 5 of row 0 is the red 0xC0504D from themeColors_data, which is R=192 G=80 B=77 in
        // the message.
        RibbonGalleryItem *red = w.m_colorGroup->item(1 + 5); // row 0, "Accent 2"
        w.itemColorPressed(red);
        QCOMPARE(w.m_colorGallery->checkedItem(), red);
        QTRY_COMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().at(0).informativeText,
                QStringLiteral("<p>Choose Color.</p><p>R=192 G=80 B=77</p><p>name=%1</p>").arg(red->caption()));
        // The checked colour again: nothing.
        w.itemColorPressed(red);
        // A box that should not come cannot be polled for, so the test waits a fixed time and then
        // checks that the count is unchanged.
        QTest::qWait(50);
        QCOMPARE(driver.seen().size(), 1);
        w.itemColorPressed(w.m_colorGroup->item(62));
        QTRY_COMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().at(1).informativeText,
                QStringLiteral("<p>Choose Color.</p><p>R=192 G=0 B=0</p><p>name=Dark Red</p>"));
    }

    // A press in any of the four style-like galleries checks the style of the same index in both style
    // galleries; there are only 16 styles.
    void stylePress()
    {
        MainWindow w;
        QCOMPARE(w.m_styleGallery->checkedIndex(), 0);
        QCOMPARE(w.m_popupStyleGallery->checkedIndex(), 0);
        QCOMPARE(w.m_arrowsGallery->checkedIndex(), 0);
        QCOMPARE(w.m_themesGallery->checkedIndex(), 0);
        // Watches the gallery from here on, so that the press on the already checked style can be
        // shown to change nothing.
        QSignalSpy changes(w.m_styleGallery.data(), &RibbonGallery::currentItemChanged);

        w.itemStyleFontPressed(w.m_styleGroup->item(0));
        QCOMPARE(changes.count(), 0);

        w.itemStyleFontPressed(w.m_styleGroup->item(5));
        QCOMPARE(w.m_styleGallery->checkedIndex(), 5);
        QCOMPARE(w.m_popupStyleGallery->checkedIndex(), 5);

        // The item comes from the themes group, yet style 3 gets checked: only the index is
        // carried over, not the item.
        w.itemStyleFontPressed(w.m_themesGroup->item(3));
        QCOMPARE(w.m_styleGallery->checkedIndex(), 3);
        QCOMPARE(w.m_popupStyleGallery->checkedIndex(), 3);

        // Indexes 16 to 19 exist among the effects but have no style, so such a press must clear
        // the check. Going back to style 3 each time keeps a check cleared in the last round from
        // passing for this one.
        for (int index = 16; index < 20; ++index) {
            w.itemStyleFontPressed(w.m_styleGroup->item(3)); // back on a style first
            w.itemStyleFontPressed(w.m_effectsGroup->item(index));
            QVERIFY(!w.m_styleGallery->checkedItem());
            QVERIFY(!w.m_popupStyleGallery->checkedItem());
        }
    }

    void dialog()
    {
        MainWindow w;
        // Taken before the dialog is made, since the dialog's expected size follows from the
        // window's width.
        const int half = w.width() / 2;
        {
            GalleriesDialog d(&w);
            QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
            // The gallery has 2 pixels of room on each side, so the dialog is 4 wider than half
            // the window and 56 + 4 = 60 high.
            QCOMPARE(d.size(), QSize(half + 4, 60));
            QCOMPARE(d.m_gallery->geometry(), QRect(2, 2, half, 56));
            QCOMPARE(d.m_group->size(), QSize(72, 56));
            QCOMPARE(d.m_group->itemCount(), 20);
            QCOMPARE(d.m_group->item(19)->toolTip(), QStringLiteral("Effect, 20"));
            QCOMPARE(d.m_gallery->minimumColumnCount(), 3);
            QVERIFY(d.m_gallery->autoWidth());
            QVERIFY(d.m_gallery->isBorderVisible());
            QVERIFY(!d.m_gallery->isLabelsVisible());
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.resize(600, 60);
            // The gallery follows the dialog, 600 - 4 = 596, but only once the resize has been
            // handled, hence the polling.
            QTRY_COMPARE(d.m_gallery->size(), QSize(596, 56));
            QVERIFY(drawnShare(d.m_gallery->grab().toImage()) > 0.05);
        }
        // No window to measure: the dialog still comes up.
        QPointer<RibbonGallery> gallery;
        {
            GalleriesDialog d(nullptr);
            gallery = d.m_gallery;
            // Without a window the gallery gets a width of 320, and the same 4 pixels of margin
            // make 324.
            QCOMPARE(d.size(), QSize(324, 60));
            QCOMPARE(d.m_gallery->galleryGroup(), d.m_group);
        }
        // The pointer was declared outside the block so that it can show here that the gallery was
        // destroyed along with the dialog.
        QVERIFY(gallery.isNull());

        // The option buttons open it modally.
        SampleHarness::ModalDriver driver;
        // The answer must be ready first: dialogGallery returns only after the dialog is closed,
        // which is also why the checks below need no polling.
        driver.rejectDialog();
        w.dialogGallery();
        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen().first().className, QStringLiteral("GalleriesDialog"));
    }

    void ribbonLayout()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("VorlinRibbon Galleries Sample"));
        QVERIFY(w.ribbonBar()->isFrameThemeEnabled());
        QCOMPARE(w.ribbonBar()->pageCount(), 2);
        RibbonPage *first = w.ribbonBar()->page(0);
        RibbonPage *second = w.ribbonBar()->page(1);
        // The ampersands mark the shortcut letters, G on the first page and A on the second, so
        // that the two similar titles do not share one.
        QCOMPARE(first->title(), QStringLiteral("&Galleries 1"));
        QCOMPARE(second->title(), QStringLiteral("G&alleries 2"));
        QCOMPARE(first->groupCount(), 2);
        QCOMPARE(second->groupCount(), 2);

        RibbonGroup *popups = first->group(0);
        QCOMPARE(popups->title(), QStringLiteral("Popup Galleries"));
        QVERIFY(popups->isOptionButtonVisible());
        QCOMPARE(popups->optionButtonAction()->toolTip(), QStringLiteral("Popup Galleries"));
        QCOMPARE(popups->contentAlignment(), Qt::AlignVCenter);
        QStringList buttons;
        for (int i = 0; i < popups->controlCount(); ++i) {
            RibbonControl *control = popups->controlByIndex(i);
            // Controls without a default action are passed over, so the list of texts holds the
            // buttons alone.
            if (!control->defaultAction())
                continue;
            buttons << control->defaultAction()->text();
            // The large picture is set for every size of the group, so the buttons keep it when
            // the ribbon gets narrow.
            for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall})
                QCOMPARE(control->sizeDefinition(size)->imageSize(), GS::ImageLarge);
            QVERIFY(control->defaultAction()->menu());
        }
        QCOMPARE(buttons, QStringList({"Styles", "Table", "Color", "Undo"}));
        QCOMPARE(w.m_undoAction->text(), QStringLiteral("Undo"));
        QVERIFY(!qobject_cast<OfficePopupMenu *>(w.m_undoAction->menu())->isGripVisible());
        // The gallery sits in its popup menu and the menu belongs to the ribbon bar, hence two
        // steps up.
        QCOMPARE(w.m_colorGallery->parentWidget()->parentWidget(), w.ribbonBar());
        QCOMPARE(w.m_tableGallery->maximumColumnCount(), 10);
        QCOMPARE(w.m_colorGallery->maximumColumnCount(), 10);
        QCOMPARE(w.m_colorGallery->scrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        RibbonGroup *inlines = first->group(1);
        QCOMPARE(inlines->title(), QStringLiteral("Inline Galleries"));
        // The popup flag is absent from the group's sizes, so this group is not allowed to
        // collapse into a single button.
        QVERIFY(!(inlines->sizeDefinition() & GS::GroupPopup));
        QCOMPARE(inlines->optionButtonAction()->toolTip(), QStringLiteral("Inline Galleries Tip"));
        QCOMPARE(w.m_styleGallery->rowCount(), 1);
        // Once shown, the inline gallery starts at its first row, where the checked style is.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An item scrolled partly out of view would have a smaller rectangle, so a full-sized
        // first item shows that the gallery stands at its top.
        QCOMPARE(w.m_styleGallery->getDrawItemRect(0).size(), w.m_styleGallery->itemSizeHint());
        QVERIFY(w.m_styleGallery->isBorderVisible());
        QVERIFY(!w.m_styleGallery->isLabelsVisible());
        QCOMPARE(w.m_styleGallery->popupMenu(), w.m_popupStyleGallery->parentWidget());
        // The height is the menu's to lower when the resizable gallery comes in.
        QCOMPARE(w.m_popupStyleGallery->parentWidget()->minimumWidth(), 307);

        // Maximum / minimum item counts per group size 0x01, 0x02, 0x04, 0x08.
        const auto counts = [](RibbonGalleryControl *control) {
            // Gives four pairs, the maximum before the minimum, for large, medium, small and
            // popup. In {8, 8, 7, 4, 3, 3, 8, 8} the large group shows exactly 8 items, the medium
            // one 4 to 7, the small one 3 and the popup 8.
            QList<int> list;
            for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup})
                list << control->sizeDefinition(size)->maximumItemCount()
                     << control->sizeDefinition(size)->minimumItemCount();
            return list;
        };
        QCOMPARE(counts(galleryControl(inlines, 0)), QList<int>({8, 8, 7, 4, 3, 3, 8, 8}));
        QCOMPARE(second->group(0)->title(), QStringLiteral("Shapes 1"));
        QCOMPARE(second->group(1)->title(), QStringLiteral("Shapes 2"));
        QCOMPARE(counts(galleryControl(second->group(0), 0)), QList<int>({20, 20, 19, 10, 9, 9, 9, 9}));
        QCOMPARE(counts(galleryControl(second->group(0), 1)), QList<int>({6, 6, 5, 3, 2, 2, 3, 3}));
        QCOMPARE(counts(galleryControl(second->group(1), 0)), QList<int>({6, 6, 5, 3, 2, 2, 3, 3}));
        // Ties each inline gallery on the second page to its item group, since the counts alone do
        // not tell the last two galleries apart.
        QCOMPARE(galleryControl(second->group(0), 0)->widget()->galleryGroup(), w.m_shapesGroup);
        QCOMPARE(galleryControl(second->group(0), 1)->widget()->galleryGroup(), w.m_effectsGroup);
        QCOMPARE(galleryControl(second->group(1), 0)->widget()->galleryGroup(), w.m_themesGroup);
        QCOMPARE(w.m_arrowsGallery->galleryGroup(), w.m_effectsGroup);
        QCOMPARE(w.m_themesGallery->galleryGroup(), w.m_themesGroup);

        auto *slider = w.statusBar()->findChild<RibbonSliderPane *>();
        QVERIFY(slider);
        QCOMPARE(slider->singleStep(), 10);
        QCOMPARE(slider->minimumWidth(), 100);
        QCOMPARE(slider->maximumWidth(), 130);
    }

    void screenshots_data() { addShippedStyleRows(); }
    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        // This window can apply a style itself, so no helper window is needed; cleanup puts the
        // application's style back.
        w.applyStyleByName(style);
        w.resize(1200, 420);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(50);
        const QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonGalleriesSample-%1").arg(style)).isEmpty());
        // The popups with something hovered: the table range, a colour, three undo entries.
        const QList<QPair<QMenu *, QPair<RibbonGallery *, int>>> popups
                = {{qobject_cast<QMenu *>(w.m_tableGallery->parentWidget()), {w.m_tableGallery, 23}},
                        {qobject_cast<QMenu *>(w.m_colorGallery->parentWidget()), {w.m_colorGallery, 25}},
                        {w.m_undoAction->menu(), {w.m_undoGallery, 2}},
                        {w.m_styleGallery->popupMenu(), {w.m_popupStyleGallery, 6}}};
        // Counts the popups of one style for the file names. It is raised before use, so they run
        // from popup1 to popup4.
        int n = 0;
        for (const auto &popup : popups) {
            QMenu *menu = popup.first;
            QVERIFY(menu);
            menu->popup(w.mapToGlobal(QPoint(40, 120)));
            QTRY_VERIFY(menu->isVisible());
            // The hover is set once the menu is open, so that the opening cannot change it again.
            // Colour 25 is row 2, slot 4, as 25 = 1 + 20 + 4.
            popup.second.first->setSelectedItem(popup.second.second);
            QTest::qWait(30);
            const QImage menuShot = menu->grab().toImage();
            QVERIFY(drawnShare(menuShot) > 0.05);
            QVERIFY(!SampleHarness::saveScreenshot(
                    menuShot, QStringLiteral("RibbonGalleriesSample-%1-popup%2").arg(style).arg(++n))
                             .isEmpty());
            // Each menu is closed before the next one opens, so no popup lies over another or over
            // the page that is shot last.
            menu->hide();
        }
        w.ribbonBar()->setCurrentPageIndex(1);
        // Gives the ribbon time to lay out and paint the second page before the last picture is
        // taken.
        QTest::qWait(300);
        QVERIFY(!SampleHarness::saveScreenshot(&w, QStringLiteral("RibbonGalleriesSample-%1-page2").arg(style))
                         .isEmpty());
    }
};

QTEST_MAIN(tst_RibbonGalleriesSample)
#include "tst_ribbongalleriessample.moc"
