// Standard images, their recoloured caches, widget pixmap keys and slicing, and
// the bitmap resources of the base library.

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include "dpi/DPIHelper_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"
#include "tst_drawing_util.h"

VORLIN_BEGIN_NAMESPACE
// The quick access bar's button on the ribbon's title-bar widget.
class RibbonTitleBarWidget : public QWidget
{
    Q_OBJECT
};
// Q_OBJECT gives these empty widgets class names of their own in Qt's meta-object system.
// quickAccessOnDarkTitleBar() nests them as button, bar and title bar, so the nesting and the
// names are what they contribute.
class RibbonQuickAccessBar : public QWidget
{
    Q_OBJECT
};
class RibbonQuickAccessButton : public QWidget
{
    Q_OBJECT
};
VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE

class tst_StylePixmaps : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() before each test function and each data row, and cleanup() after it, even
    // when a check has failed.
    void init();
    void cleanup();

    void baseImages();
    void windowButtonsShareTheirSpan();
    // QtTest pairs this slot with sizeByDpi() by the _data suffix, so renaming one means renaming
    // both.
    void sizeByDpi_data();
    void sizeByDpi();
    void seededStates();
    void recolorOnlyOpaqueBlack();
    void ribbonStandardPixmap();
    void quickAccessOnDarkTitleBar();
    void widgetPixmapKey();
    void widgetPixmapWithoutConfiguration();
    void sourceRectImage();
    void nineScale();
    void drawIconDp();
    void otherResources();
};

namespace {

// baseImages() combines these 15 names with four sides, so a new entry needs four PNG files: 60
// images are checked now.
const char *const kBaseNames[]
        = {"titlebar_close", "titlebar_normal", "titlebar_restore", "titlebar_minimize", "titlebar_pin", "titlebar_pinned", "group_option", "qaccess_button",
                "indicator_arrowdown", "indicator_arrowup", "indicator_menucheckmark", "indicator_shadedarrowdown",
                "indicator_shadedarrowup", "indicator_shadedarrowleft", "indicator_shadedarrowright"};

// The opaque pixels of an image all have this colour, and there is at least one.
bool opaqueAre(const QPixmap &pixmap, const QColor &color)
{
    // The conversion gives pixel() one known layout, whatever format the pixmap uses underneath.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // Translucent pixels are neither counted nor rejected, so they cannot make the result
            // false.
            if (qAlpha(px) != 255)
                continue;
            ++opaque;
            // QColor::rgb() reports alpha 255, which matches px here because less opaque pixels
            // were skipped above.
            if (px != color.rgb())
                return false;
        }
    }
    // A null pixmap becomes a 0 x 0 image, the loops do not run and the answer is false. Callers
    // therefore need no separate null check.
    return opaque > 0;
}

} // namespace

void tst_StylePixmaps::init()
{
    // Both settings outlive a test function, so they are put back to a fixed start before each
    // one. At 96 dpi the results do not depend on the screen of the machine.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    vln_setDPIOverride(96);
}

void tst_StylePixmaps::cleanup()
{
    // Takes back the dpi that init() or sizeByDpi() has set, also when the test stopped early at a
    // failed check.
    vln_setDPIOverride(0);
}

void tst_StylePixmaps::baseImages()
{
    TestStyle style; // registers the resources
    for (const char *name : kBaseNames) {
        // These are the four sides that sizeByDpi() expects loadIcon() to choose from.
        for (int side : {9, 11, 13, 18}) {
            // The second arg() replaces both %2 markers, giving for example
            // :/res/Base/titlebar_close-13x13.png.
            const QString path = QStringLiteral(":/res/Base/%1-%2x%2.png").arg(QLatin1String(name)).arg(side);
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            // Checked before the size so that a missing resource is reported with its path.
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), QSize(side, side));
            // opaque black glyphs on transparent: nothing else
            int black = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const QRgb px = image.pixel(x, y);
                    // vln_recolorOpaqueBlack() changes exactly this pixel value, so a softened
                    // edge pixel in a glyph would keep its old colour in the gray and white
                    // variants.
                    if (px == qRgba(0, 0, 0, 255))
                        ++black;
                    else
                        QVERIFY2(qAlpha(px) == 0, qPrintable(path));
                }
            }
            // A fully transparent image would pass the loop above, so at least one glyph pixel is
            // required.
            QVERIFY2(black > 0, qPrintable(path));
        }
    }
}

// Close, restore and minimize stand side by side on a title bar: centred, of one span, minimize a single bar.
void tst_StylePixmaps::windowButtonsShareTheirSpan()
{
    TestStyle style;
    // Returns the smallest rectangle around the pixels that are not fully transparent. Uniting
    // with the initial null rectangle yields the first pixel's rectangle. For a missing image the
    // box stays null, with left 0 and right -1, and the centring check on the close glyph then
    // fails.
    const auto inkBox = [](const QString &name, int side) {
        const QImage image = QImage(QStringLiteral(":/res/Base/%1-%2x%2.png").arg(name).arg(side))
                                     .convertToFormat(QImage::Format_ARGB32);
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    };
    for (int side : {9, 11, 13, 18}) {
        const QRect close = inkBox(QStringLiteral("titlebar_close"), side);
        const QRect restore = inkBox(QStringLiteral("titlebar_restore"), side);
        const QRect minimize = inkBox(QStringLiteral("titlebar_minimize"), side);
        // all three centred across, restore also down, within the cross's box
        QCOMPARE(close.left(), side - 1 - close.right());
        // Equal margins mean centred: with side 9 a glyph from 1 to 7 gives 1 on the left and 9 -
        // 1 - 7 = 1 on the right.
        QCOMPARE(restore.left(), side - 1 - restore.right());
        QCOMPARE(restore.top(), side - 1 - restore.bottom());
        QVERIFY(close.contains(restore));
        // Together with the containment above, the restore glyph may be at most two pixels
        // narrower than the cross.
        QVERIFY(restore.width() >= close.width() - 2);
        QCOMPARE(minimize.left(), restore.left());
        QCOMPARE(minimize.right(), restore.right());
        QCOMPARE(minimize.height(), side >= 18 ? 2 : 1);
        // Keeps the bar around the middle row: with side 13 it must lie within rows 5 to 7, with
        // side 18 within rows 8 to 10.
        QVERIFY(minimize.top() >= side / 2 - 1 && minimize.bottom() <= side / 2 + 1);
    }
}

void tst_StylePixmaps::sizeByDpi_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("side");
    QTest::newRow("96") << 96 << 9;
    QTest::newRow("108") << 108 << 11;
    QTest::newRow("120") << 120 << 13;
    // 120 and 144 dpi share the 13-pixel image; the 18-pixel one is expected at 192.
    QTest::newRow("144") << 144 << 13;
    QTest::newRow("192") << 192 << 18;
}

void tst_StylePixmaps::sizeByDpi()
{
    QFETCH(int, dpi);
    QFETCH(int, side);
    TestStyle style;
    // Set after the style was built at 96 dpi, so the size has to be chosen when loadIcon() runs
    // and not when the style is constructed.
    vln_setDPIOverride(dpi);
    QCOMPARE(CommonStylePrivate::loadIcon(QStringLiteral("titlebar_close"), nullptr).size(), QSize(side, side));
    // An unknown name gives a null pixmap, not a placeholder.
    QVERIFY(CommonStylePrivate::loadIcon(QStringLiteral("no_such_image"), nullptr).isNull());
}

void tst_StylePixmaps::seededStates()
{
    // Constructing the style is enough to fill the states tested here; nothing is loaded
    // explicitly.
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    const QString quick = QStringLiteral("Image_RibbonButtonPopupMenu");
    const QString group = QStringLiteral("Image_GroupOption");
    QVERIFY(opaqueAre(d->standardPixmap(group, CommonStylePrivate::Black, nullptr), Qt::black));
    QVERIFY(opaqueAre(d->standardPixmap(group, CommonStylePrivate::Gray, nullptr), QColor(0x5A, 0x5A, 0x5A)));
    QVERIFY(opaqueAre(d->standardPixmap(quick, CommonStylePrivate::White, nullptr), QColor(0xFF, 0xFF, 0xFF)));
    QVERIFY(opaqueAre(d->standardPixmap(quick, CommonStylePrivate::LtGray, nullptr), QColor(0x9A, 0x9A, 0x9A)));
    QVERIFY(opaqueAre(d->standardPixmap(QStringLiteral("Image_ShadedArrowUp"), CommonStylePrivate::Gray, nullptr),
            QColor(0x5A, 0x5A, 0x5A)));
    // only the quick access image has the light states; the default theme defines no state colours
    QVERIFY(d->standardPixmap(group, CommonStylePrivate::White, nullptr).isNull());
    // The close image has no seeded black state, so a lookup gives a null pixmap although its file
    // exists.
    QVERIFY(d->standardPixmap(QStringLiteral("Image_Close"), CommonStylePrivate::Black, nullptr).isNull());
    // A state made from a plain number with nothing stored for it is also answered with a null
    // pixmap.
    QVERIFY(d->standardPixmap(group, CommonStylePrivate::ImageState(12), nullptr).isNull());
}

void tst_StylePixmaps::recolorOnlyOpaqueBlack()
{
    // One row holds the three cases: opaque black, half-transparent black and an opaque other
    // colour.
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 128));
    image.setPixel(2, 0, qRgba(255, 0, 0, 255));
    // The alpha of 40 in the requested colour is meant to be dropped, as the first comparison
    // shows.
    const QImage out = vln_recolorOpaqueBlack(image, QColor(10, 20, 30, 40));
    QCOMPARE(out.pixel(0, 0), qRgba(10, 20, 30, 255)); // made opaque
    QCOMPARE(out.pixel(1, 0), qRgba(0, 0, 0, 128));
    QCOMPARE(out.pixel(2, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 255)); // the input is unchanged
    // An invalid colour means no recolouring, and the image comes back equal to the input.
    QCOMPARE(vln_recolorOpaqueBlack(image, QColor()), image);
}

void tst_StylePixmaps::ribbonStandardPixmap()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QStyleOption enabled;
    enabled.state = QStyle::State_Enabled;
    // The value is CommonStyle's own and not an enumerator of QStyle::StandardPixmap, hence the
    // cast.
    const auto sp = QStyle::StandardPixmap(CommonStyle::SP_RibbonGroupOption);
    QVERIFY(opaqueAre(d->ribbonStandardPixmap(sp, &enabled, nullptr), Qt::black));
    // Without an option the enabled state is unknown, and the gray image is used as for a disabled
    // control.
    QVERIFY(opaqueAre(d->ribbonStandardPixmap(sp, nullptr, nullptr), QColor(0x5A, 0x5A, 0x5A)));
    QStyleOption disabled;
    disabled.state = QStyle::State_None;
    QVERIFY(opaqueAre(
            d->ribbonStandardPixmap(QStyle::StandardPixmap(CommonStyle::SP_RibbonShadedArrowDown), &disabled, nullptr),
            QColor(0x5A, 0x5A, 0x5A)));
    // Custom values without an image give a null pixmap, so a caller can tell that nothing was
    // found.
    QVERIFY(d->ribbonStandardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 2), &enabled, nullptr).isNull());
    QVERIFY(d->navigationStandardPixmap(QStyle::SP_ArrowUp, &enabled, nullptr).isNull());
}

void tst_StylePixmaps::quickAccessOnDarkTitleBar()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    RibbonTitleBarWidget titleBar;
    RibbonQuickAccessBar *bar = new RibbonQuickAccessBar;
    // Parenting to the stack object hands over ownership: titleBar deletes the bar, and the bar
    // deletes the button.
    bar->setParent(&titleBar);
    RibbonQuickAccessButton *button = new RibbonQuickAccessButton;
    button->setParent(bar);
    const auto sp = QStyle::StandardPixmap(CommonStyle::SP_RibbonButtonPopupMenu);
    QStyleOption opt;
    opt.state = QStyle::State_Enabled;
    // The Window colour of the option's palette decides between light and dark; 30 counts as dark
    // here and 240 below as light.
    opt.palette.setColor(QPalette::Window, QColor(30, 30, 30));
    QVERIFY(opaqueAre(d->ribbonStandardPixmap(sp, &opt, button), Qt::white));
    opt.state = QStyle::State_None;
    QVERIFY(opaqueAre(d->ribbonStandardPixmap(sp, &opt, button), QColor(0x9A, 0x9A, 0x9A)));
    // on a light title bar, or elsewhere, the ordinary states
    opt.palette.setColor(QPalette::Window, QColor(240, 240, 240));
    opt.state = QStyle::State_Enabled;
    QVERIFY(opaqueAre(d->ribbonStandardPixmap(sp, &opt, button), Qt::black));
    opt.palette.setColor(QPalette::Window, QColor(30, 30, 30));
    // The palette is dark again, but this widget has no title bar above it. Both conditions are
    // needed for the white image.
    QWidget loose;
    QVERIFY(opaqueAre(d->ribbonStandardPixmap(sp, &opt, &loose), Qt::black));
}

void tst_StylePixmaps::widgetPixmapKey()
{
    const QString cls = QStringLiteral("QToolButton");
    const QString img = QStringLiteral("Image_Button");
    const QString base = vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 3, QMargins(2, 2, 2, 2), QColor(Qt::red));
    // Equal inputs must give an equal key, or the cache would never find an entry again.
    QCOMPARE(vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 3, QMargins(2, 2, 2, 2), QColor(Qt::red)), base);
    // each input that changes the pixmap changes the key
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 3, QMargins(2, 2, 2, 2), QColor(Qt::blue)) != base);
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 3, QMargins(3, 2, 2, 2), QColor(Qt::red)) != base);
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 4, QMargins(2, 2, 2, 2), QColor(Qt::red)) != base);
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 10), 2, 3, QMargins(2, 2, 2, 2), QColor(Qt::red)) != base);
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 11), 1, 3, QMargins(2, 2, 2, 2), QColor(Qt::red)) != base);
    // No colour has a key of its own, different from red.
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 3, QMargins(2, 2, 2, 2), QColor()) != base);
    // index 1 with count 11 and index 11 with count 1 do not collide
    QVERIFY(vln_widgetPixmapKey(cls, img, QSize(20, 10), 1, 11, QMargins(), QColor())
            != vln_widgetPixmapKey(cls, img, QSize(20, 10), 11, 1, QMargins(), QColor()));
}

void tst_StylePixmaps::widgetPixmapWithoutConfiguration()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    // Empties the application-wide pixmap cache so that no earlier entry can answer the lookups
    // below.
    QPixmapCache::clear();
    const QString cls = QStringLiteral("Vorlin::NoSuchWidget");
    QVERIFY(d->getCachedPixmap(cls, QStringLiteral("Image_None"), QSize(10, 10), QMargins()).isNull());
    QVERIFY(d->getCachedPixmap(cls, QStringLiteral("Image_None"), QSize(10, 10), 0, 3, QMargins()).isNull());
    // hostile slice indices give nothing
    QVERIFY(d->getCachedPixmap(cls, QStringLiteral("Image_None"), QSize(10, 10), 5, 3, QMargins()).isNull());
    QVERIFY(d->getCachedPixmap(cls, QStringLiteral("Image_None"), QSize(10, 10), 0, 0, QMargins()).isNull());
    QImage image = canvas(10, 10);
    QPainter p(&image);
    QVERIFY(!d->drawWidgetPixmap(cls, QStringLiteral("Image_None"), QRect(0, 0, 10, 10), &p, QMargins()));
    // The painter must end before the image is compared, so that its work on the image is
    // complete.
    p.end();
    // A refused drawing reports false and leaves the canvas as it was.
    QCOMPARE(image, canvas(10, 10));
}

void tst_StylePixmaps::sourceRectImage()
{
    // Slices are stacked vertically: 30 / 3 = 10 rows each, so index 1 covers rows 10 to 19. The
    // corner points are inclusive.
    QCOMPARE(CommonStylePrivate::sourceRectImage(QRect(0, 0, 10, 30), 1, 3), QRect(QPoint(0, 10), QPoint(9, 19)));
    QCOMPARE(CommonStylePrivate::sourceRectImage(QRect(0, 0, 10, 30), 0, 3), QRect(QPoint(0, 0), QPoint(9, 9)));
    // A count of zero gives a null rectangle and must not reach the division.
    QVERIFY(CommonStylePrivate::sourceRectImage(QRect(0, 0, 10, 30), 0, 0).isNull());
}

void tst_StylePixmaps::nineScale()
{
    // A red frame two pixels wide surrounds a blue centre from 2 to 7, matching the margins passed
    // to scale().
    QImage source(10, 10, QImage::Format_ARGB32);
    source.fill(Qt::red);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            source.setPixel(x, y, qRgb(0, 0, 255));
    const QPixmap scaled = CommonStylePrivate::scale(30, 20, QPixmap::fromImage(source), QMargins(2, 2, 2, 2));
    QCOMPARE(scaled.size(), QSize(30, 20));
    const QImage out = scaled.toImage();
    QCOMPARE(QColor(out.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(out.pixel(29, 19)), QColor(Qt::red));
    // The top edge is stretched only along its length, so its middle is still red; plain scaling
    // would keep the corners red too but blur the borders.
    QCOMPARE(QColor(out.pixel(15, 0)), QColor(Qt::red));
    QCOMPARE(QColor(out.pixel(15, 10)), QColor(Qt::blue));
    // A target without width gives a null pixmap.
    QVERIFY(CommonStylePrivate::scale(0, 20, QPixmap::fromImage(source), QMargins()).isNull());
}

void tst_StylePixmaps::drawIconDp()
{
    TestStyle style;
    // The 2:1 shape shows that the proportions are kept: a width of 12 gives a height of 6, placed
    // at (20 - 12) / 2 = 4 and (20 - 6) / 2 = 7.
    QPixmap pm(32, 16);
    pm.fill(Qt::blue);
    QStyleOption opt;
    opt.rect = QRect(0, 0, 20, 20);
    QImage image = canvas(20, 20);
    {
        QPainter p(&image);
        style.priv()->drawIconDp(pm, &opt, &p, nullptr);
    }
    // 12 x 6, centred: from (4, 7) to (15, 12)
    QCOMPARE(pixelAt(image, 4, 7), QColor(Qt::blue));
    QCOMPARE(pixelAt(image, 15, 12), QColor(Qt::blue));
    // The pixels just outside the four sides stay white, which fixes the drawn size exactly.
    QCOMPARE(pixelAt(image, 3, 7), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 16, 7), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 4, 6), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 4, 13), QColor(Qt::white));
}

void tst_StylePixmaps::otherResources()
{
    TestStyle style;
    QCOMPARE(QImage(QStringLiteral(":/res/vorlinlogo32x32.png")).size(), QSize(32, 32));
    QVERIFY(!QPixmap(QStringLiteral(":res/glass_background.png")).isNull());
    const QImage noise = QImage(QStringLiteral(":/res/acrylic_noise.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(noise.size(), QSize(800, 600));
    // The limits start crossed over, so the first pixel replaces both.
    int lo = 255, hi = 0;
    qint64 sum = 0;
    for (int y = 0; y < noise.height(); ++y) {
        // Reading the line as QRgb is valid because the image was converted to a format with 32
        // bits per pixel.
        const QRgb *line = reinterpret_cast<const QRgb *>(noise.constScanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            QCOMPARE(qAlpha(line[x]), 255);
            lo = qMin(lo, qRed(line[x]));
            hi = qMax(hi, qRed(line[x]));
            sum += qRed(line[x]);
        }
    }
    QVERIFY(lo >= 31);
    QVERIFY(hi <= 219);
    // The integer mean of the red channel has to lie between 124 and 130.
    QVERIFY(qAbs(sum / (800 * 600) - 127) <= 3);
}

// Supplies main() with the application object that widgets and pixmaps need. The moc file follows
// because the test class is declared in this source file.
QTEST_MAIN(tst_StylePixmaps)
#include "tst_stylepixmaps.moc"
