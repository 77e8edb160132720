// Default drawing of the common style: geometry as numbers, pixels at computed
// positions and the nested style calls that an element makes.

#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>
#include <QtGui/QPaintEngine>

#include <cmath>
#include <functional>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include "style/drawing/StyleDrawingHelpers_p.h"
#include "style/drawing/StyleShapedText_p.h"
#include "dpi/DPIHelper_p.h"
#include <VorlinBase/AbstractTabBar.h>
#include <VorlinBase/DPIHelper.h>
#include "tst_drawing_util.h"

// Q_OBJECT gives each class a meta-object of its own, and the name it reports includes the
// namespace. The classes therefore have to stand inside the library's namespace. Without the macro
// they would report the name of their base class, and the drawing would treat them as ordinary
// widgets.
VORLIN_BEGIN_NAMESPACE
// Stand-ins carrying the class names the default drawing recognises.
class RibbonButton : public QToolButton
{
    Q_OBJECT
};
class RibbonProgressBar : public QWidget
{
    Q_OBJECT
};
class NavigationTabBar : public QWidget
{
    Q_OBJECT
};
class RibbonSystemMenu : public QWidget
{
    Q_OBJECT
};
class RibbonPageSystemPopup : public QWidget
{
    Q_OBJECT
};
class RibbonGroup : public QWidget
{
    Q_OBJECT
};
// The name alone is not enough for this one: its menu panel is drawn by the common style only
// while the widget is a child of a system menu, which the test of menus checks both ways.
class PopupMenuView : public QWidget
{
    Q_OBJECT
};
class GridBase : public QWidget
{
    Q_OBJECT
};
VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE

class tst_Drawing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void gridHeaderLayout_data();
    void gridHeaderLayout();
    void gridHeaderLayoutHugeZoom();
    void gridHeaderSizeHint();
    void gridHeaderOverlay();
    void gridHeaderSortGlyphFollowsItsLook();
    void gridHeaderCaptionFollowsChanges_data();
    void gridHeaderCaptionFollowsChanges();
    void gridHeaderWidePartShown_data();
    void gridHeaderWidePartShown();
    void gridHeaderBackgroundAsBaseDraws_data();
    void gridHeaderBackgroundAsBaseDraws();
    void shapedTextAsQtDraws_data();
    void shapedTextAsQtDraws();
    void shapedTextOnPrinterAsQtDraws_data();
    void shapedTextOnPrinterAsQtDraws();
    void shapedTextUnderOwedClip_data();
    void shapedTextUnderOwedClip();
    void gridHeaderPictureCutWithoutPen_data();
    void gridHeaderPictureCutWithoutPen();
    void gridHeaderSortGlyphOwesItsClip_data();
    void gridHeaderSortGlyphOwesItsClip();
    void gridHeaderSizesKeptForAPass();
    void guardedTextWaitsForDrawingFarFromIt_data();
    void guardedTextWaitsForDrawingFarFromIt();
    void keptTextKeepsItsOpacity();
    void shapedTextFollowsChanges_data();
    void shapedTextFollowsChanges();
    void shapedElisionAsQtElides_data();
    void shapedElisionAsQtElides();
    void cutElisionAsQtElides_data();
    void cutElisionAsQtElides();
    void deviceMetricsKeptForAPass();

    void toggleSwitchGeometry();
    void toggleSwitchSize();
    void toggleSwitchPixels();
    void toggleSwitchDisabledKeepsColours();
    void toggleSwitchInsetLabel_data();
    void toggleSwitchInsetLabel();

    void ribbonButtonSize();
    void ribbonButtonSubControls();
    void ribbonButtonNestedCalls();
    void ribbonPanelButton_data();
    void ribbonPanelButton();
    void reducedGroupNestedCalls();

    void ribbonBarFrame_data();
    void ribbonBarFrame();
    void ribbonTabShape();
    void sliderButton();
    void sizeGrip();
    void galleryItem();
    void galleryButton();
    void popupCaptionRect();
    void systemMenuItemSize();

    void tabLayout_data();
    void tabLayout();
    void navigationRects();
    void tabLabelCloseIndicator();
    void tabCloseGlyphWhole();
    void tabCloseGlyphInNarrowArea_data();
    void tabCloseGlyphInNarrowArea();
    void horizontalMenuScroller_data();
    void horizontalMenuScroller();
    void titleBarButtons();
    void navigationBackButton();
    void menusFocusAndFrames();
    void frameWindow();

    void dockMarkers();
    void dockTitleLayout();

    void progressContents_data();
    void progressContents();
    void progressLabelChunk();
    void progressFraction();
};

void tst_Drawing::init()
{
    // the test library asks for 96 DPI; the DPI override decides here
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // At 96 DPI the scale factor is 1, so the pixel numbers in the tests are the design values
    // themselves. The tests of the size grip and of the dock markers set another DPI on their own.
    vln_setDPIOverride(96);
}

void tst_Drawing::cleanup()
{
    // Runs after each test function, also after one that failed half way, so a DPI that a test has
    // set does not reach the next.
    vln_setDPIOverride(0);
}

// -- grid header ------------------------------------------------------------------------------

namespace {
// A clip owed on the painter as it stands: the clip in its coordinates, and on the device.
VlnOwedClip owedClipOn(QPainter *painter, const QRect &clip)
{
    // The painter's translation or rotation has to be set before this is called, because the
    // transform is stored as it is now. After translate(5, 7) a clip of (0, 0, 80, 20) is stored
    // with the device rectangle (5, 7, 80, 20). Nothing is set on the painter: the clip stays owed
    // until something that is drawn needs it.
    VlnOwedClip owed;
    owed.painter = painter;
    owed.clip = clip;
    owed.transform = painter->combinedTransform();
    owed.device = owed.transform.mapRect(QRectF(clip));
    return owed;
}


// Two styles take part. The widget carries the one with fixed metrics, from which the grid header
// asks its sizes; the style member is the one whose drawing and layout are called. The numbers in
// the tests thus come from the table and not from a platform style.
struct GridFixture
{
    MetricStyle *metrics;
    QWidget widget;
    TestStyle style;
    GridFixture()
    {
        metrics = new MetricStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        metrics->metrics = {{QStyle::PM_HeaderMargin, 3}, {CommonStyle::PM_GridHeaderButtonSize, 11},
                {QStyle::PM_SmallIconSize, 16}, {QStyle::PM_IndicatorWidth, 13}, {QStyle::PM_IndicatorHeight, 13}};
        widget.setStyle(metrics);
    }
    // The widget is still alive while this body runs, and setStyle() does not make it own the
    // style. The style is taken off first, so that the widget does not keep a pointer to a deleted
    // object.
    ~GridFixture()
    {
        widget.setStyle(nullptr);
        delete metrics;
    }
};

QIcon squareIcon(int side)
{
    QPixmap pm(side, side);
    pm.fill(Qt::red);
    return QIcon(pm);
}

GridHeaderStyleOption gridOption()
{
    // The section is 100 x 24, written by its corners because the right and bottom of a QRect are
    // the last pixels inside. Three sub-controls, an icon, a sort indicator and a caption are
    // asked for, so every part has a place; the variants then take away or turn what they need.
    GridHeaderStyleOption opt;
    opt.rect = QRect(QPoint(0, 0), QPoint(99, 23));
    opt.zoomFactor = 1.0;
    opt.icon = squareIcon(16);
    opt.iconSize = QSize(16, 16);
    opt.iconAlignment = Qt::AlignLeft;
    opt.sortIndicator = QStyleOptionHeader::SortUp;
    opt.subControls = QStyle::SubControls(1 | 2 | 4);
    opt.text = QStringLiteral("Name");
    return opt;
}

} // namespace

void tst_Drawing::gridHeaderLayout_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QRect>("menu");
    QTest::addColumn<QRect>("check");
    QTest::addColumn<QRect>("filter");
    QTest::addColumn<QRect>("sort");
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QRect>("caption");
    // Builds a rectangle from inclusive edges, so r(3, 3, 13, 13) is 11 pixels wide, the header
    // button size in the fixture.
    auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    // The left parts follow one another with the margin of 3 between them: the menu at 3..13, the
    // check box at 17..29, the icon at 33..48 and the caption from 51. From the right come the
    // filter at 85..95 and the sort glyph at 66..81, so the caption ends at 63. The box of 13 is
    // centred in the 24 rows and starts at row 5.
    QTest::newRow("icon left") << 0 << r(3, 3, 13, 13) << r(17, 5, 29, 17) << r(85, 3, 95, 13) << r(66, 4, 81, 19)
                               << r(33, 4, 48, 19) << r(51, 3, 63, 20);
    // The icon now stands before the sort glyph, at 47..62, and the caption takes the room from 33
    // up to the margin before it, 44.
    QTest::newRow("icon right") << 1 << r(3, 3, 13, 13) << r(17, 5, 29, 17) << r(85, 3, 95, 13) << r(66, 4, 81, 19)
                                << r(47, 4, 62, 19) << r(33, 3, 44, 20);
    // The icon is centred over the caption's columns 33..63 and fills rows 3..18. After the margin
    // the caption would begin at row 21 but has to end at row 20. It comes out with a height of 0
    // and is not moved or dropped.
    QTest::newRow("icon top, caption crosses") << 2 << r(3, 3, 13, 13) << r(17, 5, 29, 17) << r(85, 3, 95, 13)
                                               << r(66, 4, 81, 19) << r(41, 3, 56, 18) << r(33, 21, 63, 20);
    // With no other part the caption takes the whole section less the margin on each side: 3..96
    // and 3..20.
    QTest::newRow("nothing but caption") << 3 << QRect() << QRect() << QRect() << QRect() << QRect() << r(3, 3, 96, 20);
    // Each size is scaled and rounded by itself: the margin 4.5 to 5, the button 16.5 to 17, the
    // box 19.5 to 20, the sort glyph to 24. The left parts need the columns up to 46 and the next
    // would start at 52, but the sort glyph already begins at 48. No room is left, so icon and
    // caption are null rectangles.
    QTest::newRow("zoom 1.5, cursors cross")
            << 4 << r(5, 5, 21, 21) << r(27, 2, 46, 21) << r(77, 5, 93, 21) << r(48, 0, 71, 23) << QRect() << QRect();
    // The first row mirrored in the section: a column x becomes 99 - x, so the menu at 3..13 moves
    // to 86..96 and the caption at 51..63 to 36..48. The rows stay as they were.
    QTest::newRow("right to left") << 5 << r(86, 3, 96, 13) << r(70, 5, 82, 17) << r(4, 3, 14, 13) << r(18, 4, 33, 19)
                                   << r(51, 4, 66, 19) << r(36, 3, 48, 20);
    // The first row turned to run upwards. In the section from (10, 20) to (33, 119) a column x
    // becomes the row 119 - x, and a row y becomes the column 10 + y. The menu at 3..13 is found
    // in rows 106..116, and the check box at rows 5..17 in columns 15..27.
    QTest::newRow("vertical") << 6 << r(13, 106, 23, 116) << r(15, 90, 27, 102) << r(13, 24, 23, 34)
                              << r(14, 38, 29, 53) << r(14, 71, 29, 86) << r(13, 56, 30, 68);
}

void tst_Drawing::gridHeaderLayout()
{
    QFETCH(int, variant);
    GridFixture f;
    GridHeaderStyleOption opt = gridOption();
    // The numbers are those in the first column of the rows above. Row 0 keeps the option
    // unchanged and so passes through the default branch.
    switch (variant) {
    case 1:
        opt.iconAlignment = Qt::AlignRight;
        break;
    case 2:
        opt.iconAlignment = Qt::AlignTop;
        break;
    case 3:
        opt.subControls = QStyle::SC_None;
        opt.icon = QIcon();
        opt.sortIndicator = QStyleOptionHeader::None;
        break;
    case 4:
        opt.zoomFactor = 1.5;
        break;
    case 5:
        opt.direction = Qt::RightToLeft;
        break;
    case 6:
        opt.rect = QRect(QPoint(10, 20), QPoint(33, 119));
        opt.orientation = Qt::Vertical;
        break;
    default:
        break;
    }
    QRect caption, icon, sort, check, filter, menu;
    // The six rectangles are results, returned through references in this order. They are of one
    // type, so exchanged arguments would still compile; comparing each with a column of its own
    // name shows such a mistake.
    f.style.priv()->gridHeaderSectionLayout(&opt, &f.widget, caption, icon, sort, check, filter, menu);
    QTEST(menu, "menu");
    QTEST(check, "check");
    QTEST(filter, "filter");
    QTEST(sort, "sort");
    QTEST(icon, "icon");
    QTEST(caption, "caption");
}

// At a zoom past every int (the grid's zoom has no upper clamp) no part fits the section, and the
// edges summed from the zoomed parts do not overflow on the way.
void tst_Drawing::gridHeaderLayoutHugeZoom()
{
    GridFixture f;
    GridHeaderStyleOption opt = gridOption();
    // Even the margin of 3 multiplied by this is beyond the largest double, about 1.8e308, and
    // becomes infinite. The sizes have to be limited before they are turned into integers and
    // added up.
    opt.zoomFactor = 1e308;
    opt.subControls = QStyle::SubControls(1 | 2 | 4 | 8);
    QRect caption, icon, sort, check, filter, menu;
    f.style.priv()->gridHeaderSectionLayout(&opt, &f.widget, caption, icon, sort, check, filter, menu);
    // An empty rectangle intersects nothing, so a part that was dropped passes as well as one that
    // was placed beyond the section. The text of a failure shows the part's numbers.
    for (const QRect &part : {caption, icon, sort, check, filter, menu})
        QVERIFY2(!part.intersects(opt.rect), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(part.x()).arg(part.y())
                                                               .arg(part.width()).arg(part.height())));
}

void tst_Drawing::gridHeaderSizeHint()
{
    GridFixture f;
    f.metrics->metrics.insert(QStyle::PM_SmallIconSize, 16);
    GridHeaderStyleOption opt;
    opt.subControls = QStyle::SC_None;
    opt.zoomFactor = 1.0;
    opt.text = QStringLiteral("Caption");
    const QSize text = opt.fontMetrics.size(0, opt.text);
    // the style's own small icon size
    const int s = f.style.proxy()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &f.widget);
    const int m = 3;
    // The height is that of the taller of text and small icon, with a margin above and below.
    const int H = qMax(s, text.height()) + 2 * m;
    QCOMPARE(f.style.priv()->gridSizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &f.widget),
            QSize(text.width() + m + s + m, H));
    opt.icon = squareIcon(16);
    // An icon adds one margin more. The room of a small icon is part of the width even for the
    // option without one, as the check before shows.
    QCOMPARE(f.style.priv()->gridSizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &f.widget),
            QSize(text.width() + m + s + m + m, H));
    opt.subControls = QStyle::SubControls(1 | 2);
    // Each of the two sub-controls adds a button and a margin, 11 + 3 = 14, so the section grows
    // by 28.
    QCOMPARE(f.style.priv()->gridSizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &f.widget).width(),
            text.width() + m + s + m + m + 2 * (11 + m));
    opt.orientation = Qt::Vertical;
    // For a vertical header the same sum is the height: the parts run along the section, whichever
    // way it lies.
    QCOMPARE(f.style.priv()->gridSizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), &f.widget).height(),
            text.width() + m + s + m + m + 2 * (11 + m));
    // an option of another type is not answered here
    QStyleOptionHeader plain;
    // The invalid size (-1, -1) means that the question was not taken, which lets the caller ask
    // another style. It must not be mixed up with an empty size.
    QVERIFY(f.style.priv()->gridSizeFromContents(QStyle::CT_HeaderSection, &plain, QSize(), &f.widget)
            == QSize(-1, -1));
}

void tst_Drawing::gridHeaderOverlay()
{
    GridFixture f;
    GridHeaderStyleOption opt = gridOption();
    opt.subControls = QStyle::SC_None;
    opt.overlayColor = QColor(0, 0, 255);
    QImage image = canvas(100, 24);
    {
        // The painter lives in a block of its own, so that it has ended before the pixels are
        // read. The same pattern returns in most of the pixel tests below.
        QPainter p(&image);
        QVERIFY(f.style.priv()->drawGridHeaderSection(&opt, &p, &f.widget));
    }
    QCOMPARE(pixelAt(image, 50, 12), QColor(0, 0, 255));
    // The last pixel of the 100 x 24 section: the overlay has to cover it up to both edges.
    QCOMPARE(pixelAt(image, 99, 23), QColor(0, 0, 255));
    QStyleOption other;
    QPainter p(&image);
    // An option that is not a grid header option is refused with false, and the caller can then
    // draw it otherwise.
    QVERIFY(!f.style.priv()->drawGridHeaderSection(&other, &p, &f.widget));
}

// The sort glyph takes the caption's text colour, its size and the device's ratio at every
// drawing, whichever was drawn before: the same look draws the same pixels again.
void tst_Drawing::gridHeaderSortGlyphFollowsItsLook()
{
    GridFixture f;
    struct Look
    {
        QColor colour;
        qreal zoom;
        qreal ratio;
    };
    // Each look after the first differs from an earlier one in one respect: the second in colour,
    // the third in zoom, the fourth in device ratio. The fifth repeats the first, so the
    // comparison at the end would show anything left over from the looks between.
    const Look looks[] = {{QColor(220, 0, 0), 1.0, 1.0}, {QColor(0, 0, 220), 1.0, 1.0}, {QColor(220, 0, 0), 1.5, 1.0},
            {QColor(0, 0, 220), 1.0, 2.0}, {QColor(220, 0, 0), 1.0, 1.0}};
    QList<QImage> images;
    QList<QRect> inks;
    for (const Look &look : looks) {
        GridHeaderStyleOption opt = gridOption();
        // Icon, text and sub-controls are taken away, so the sort glyph is the only coloured thing
        // in its rectangle.
        opt.icon = QIcon();
        opt.text.clear();
        opt.subControls = QStyle::SC_None;
        opt.zoomFactor = look.zoom;
        opt.textColor = look.colour;
        QRect caption, icon, sort, check, filter, menu;
        f.style.priv()->gridHeaderSectionLayout(&opt, &f.widget, caption, icon, sort, check, filter, menu);
        QVERIFY(!sort.isEmpty());
        // The image is made in device pixels and told its ratio, after which painting goes on in
        // logical coordinates. At a ratio of 2 the section of 100 x 24 fills 200 x 48 pixels.
        QImage image(opt.rect.size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(look.ratio);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            QVERIFY(f.style.priv()->drawGridHeaderSection(&opt, &p, &f.widget));
        }
        // The glyph's ink, in device pixels: clearly of the colour given, never of the other one.
        QRect ink;
        // The layout answers in logical coordinates, while pixelColor() wants device pixels, so
        // both the corner and the size are multiplied by the ratio.
        const QRect place((QRectF(sort).topLeft() * look.ratio).toPoint(), sort.size() * look.ratio);
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int red = c.red() - c.blue();
                const int blue = c.blue() - c.red();
                // On a white or gray pixel red and blue are equal, and the difference is 0. Half a
                // blend of (220, 0, 0) over white is about (237, 127, 127), a difference of 110,
                // so a limit of 60 keeps softened edges and leaves out the background.
                const bool wanted = look.colour.red() > look.colour.blue() ? red > 60 : blue > 60;
                const bool other = look.colour.red() > look.colour.blue() ? blue > 60 : red > 60;
                QVERIFY2(!other, qPrintable(QStringLiteral("look %1: pixel %2,%3").arg(images.size()).arg(x).arg(y)));
                if (wanted)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("look %1 has no ink").arg(images.size())));
        images << image;
        inks << ink;
    }
    // Larger with the zoom and the ratio, in proportion.
    QVERIFY2(inks[2].width() >= inks[0].width() * 1.3,
            qPrintable(QStringLiteral("%1 %2").arg(inks[2].width()).arg(inks[0].width())));
    QVERIFY2(inks[3].width() >= inks[1].width() * 1.8,
            qPrintable(QStringLiteral("%1 %2").arg(inks[3].width()).arg(inks[1].width())));
    QCOMPARE(images[4], images[0]);
}

void tst_Drawing::gridHeaderCaptionFollowsChanges_data()
{
    // A caption drawn twice one way, then once another way.
    QTest::addColumn<int>("firstPointSize");
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("width");
    // With the large font the caption may have to be shortened to fit its section. A shortened
    // text or a width kept from that drawing would be wrong for a font or a section that has room
    // for more, and the other way round.
    QTest::newRow("smaller font") << 14 << 100 << 5 << 100;
    QTest::newRow("larger font") << 5 << 100 << 14 << 100;
    QTest::newRow("wider section") << 14 << 100 << 14 << 300;
}

// A style keeps the shown captions it measured: after a change of font or width the caption must
// look as a style that never drew the first one draws it.
void tst_Drawing::gridHeaderCaptionFollowsChanges()
{
    QFETCH(int, firstPointSize);
    QFETCH(int, firstWidth);
    QFETCH(int, pointSize);
    QFETCH(int, width);
    // The fixture is a parameter, so the same drawing can be made by a style that has already
    // measured captions and by a new one.
    const auto draw = [](GridFixture &f, int size, int w) {
        GridHeaderStyleOption opt;
        opt.rect = QRect(0, 0, w, 24);
        opt.zoomFactor = 1.0;
        opt.text = QStringLiteral("Northern warehouse orders");
        opt.font.setPointSize(size);
        QImage image = canvas(w, 24);
        QPainter p(&image);
        f.style.priv()->drawGridHeaderSection(&opt, &p, &f.widget);
        p.end();
        return image;
    };
    GridFixture used;
    const QImage first = draw(used, firstPointSize, firstWidth);
    // The second drawing can use what the first one kept and must not differ from it by a pixel.
    QCOMPARE(draw(used, firstPointSize, firstWidth), first);
    const QImage changed = draw(used, pointSize, width);
    // A new fixture has a new style, which has kept nothing from the drawings before. Its picture
    // is the measure for the changed caption.
    GridFixture fresh;
    QCOMPARE(changed, draw(fresh, pointSize, width));
}

void tst_Drawing::gridHeaderWidePartShown_data()
{
    // A section 3000 pixels wide seen through a window of the given place and width.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("position");
    const int enabled = int(QStyle::State_Enabled);
    const int middle = int(QStyleOptionHeader::Middle);
    QTest::newRow("middle") << 1200 << 300 << enabled << middle;
    QTest::newRow("left end shown") << 0 << 300 << enabled << middle;
    QTest::newRow("right end shown") << 2700 << 300 << enabled << middle;
    // The window starts at column 3, so just the first three columns of the section are cut off.
    // The next row ends at 2690 + 307 = 2997, three columns before the end. Near an end a
    // shortened drawing is most likely to lose or to show an edge line.
    QTest::newRow("left end just hidden") << 3 << 300 << enabled << middle;
    QTest::newRow("right end just hidden") << 2690 << 307 << enabled << middle;
    QTest::newRow("first section, left end just hidden") << 2 << 300 << enabled << int(QStyleOptionHeader::Beginning);
    // The window ends at 2998, two columns before the section does.
    QTest::newRow("last section, right end just hidden") << 2600 << 398 << enabled << int(QStyleOptionHeader::End);
    // From column 1 to 2999: one column is hidden at each end, and nearly the whole width has to
    // be right.
    QTest::newRow("only section") << 1 << 2998 << enabled << int(QStyleOptionHeader::OnlyOneSection);
    QTest::newRow("pressed, middle") << 1700 << 200 << int(QStyle::State_Enabled | QStyle::State_Sunken) << middle;
    QTest::newRow("hovered, middle") << 1000 << 400 << int(QStyle::State_Enabled | QStyle::State_MouseOver) << middle;
}

// A wide section (a band over many columns) seen in part must look as the same part of the whole
// section drawn without a clip.
void tst_Drawing::gridHeaderWidePartShown()
{
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, state);
    QFETCH(int, position);
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget widget;
    widget.setStyle(&style);
    GridHeaderStyleOption opt;
    opt.rect = QRect(0, 0, 3000, 24);
    opt.zoomFactor = 1.0;
    opt.state = QStyle::State(state);
    opt.position = QStyleOptionHeader::SectionPosition(position);
    opt.text = QStringLiteral("Regional totals");
    // The translation puts the window's corner at the image's origin. The painter gets its clip
    // only when asked; without one the style cannot know that only a part is wanted and has to
    // draw everything.
    const auto draw = [&](const QRect &window, bool clipped) {
        QImage image = canvas(window.width(), window.height());
        QPainter p(&image);
        p.translate(-window.topLeft());
        if (clipped)
            p.setClipRect(window);
        style.drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection), &opt, &p, &widget);
        p.end();
        return image;
    };
    // The reference is drawn once over all 3000 columns, and the part to compare is cut out of it.
    const QImage whole = draw(opt.rect, false);
    const QRect window(left, 0, width, 24);
    QCOMPARE(draw(window, true), whole.copy(window));
    // The style is a local object that the widget does not own, so it is taken off before both go
    // out of scope.
    widget.setStyle(nullptr);
}

void tst_Drawing::gridHeaderBackgroundAsBaseDraws_data()
{
    // Looks one after another at the same size, so that a background kept for one look and given for
    // another shows; then other sizes, places, palettes and device ratios.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("button");
    QTest::addColumn<qreal>("ratio");
    const int raised = int(QStyle::State_Enabled | QStyle::State_Raised);
    const int middle = int(QStyleOptionHeader::Middle);
    const int h = int(Qt::Horizontal);
    const QColor plain; // the widget's own palette
    QTest::newRow("raised") << raised << middle << h << QSize(80, 24) << QPoint(0, 0) << plain << 1.0;
    QTest::newRow("pressed") << int(QStyle::State_Enabled | QStyle::State_Sunken) << middle << h << QSize(80, 24)
                             << QPoint(0, 0) << plain << 1.0;
    QTest::newRow("disabled") << int(QStyle::State_Raised) << middle << h << QSize(80, 24) << QPoint(0, 0) << plain
                              << 1.0;
    QTest::newRow("first") << raised << int(QStyleOptionHeader::Beginning) << h << QSize(80, 24) << QPoint(0, 0)
                           << plain << 1.0;
    QTest::newRow("vertical") << raised << middle << int(Qt::Vertical) << QSize(80, 24) << QPoint(0, 0) << plain
                              << 1.0;
    QTest::newRow("other palette") << raised << middle << h << QSize(80, 24) << QPoint(0, 0) << QColor(40, 90, 160)
                                   << 1.0;
    QTest::newRow("placed") << raised << middle << h << QSize(80, 24) << QPoint(17, 9) << plain << 1.0;
    QTest::newRow("other size") << raised << middle << h << QSize(33, 20) << QPoint(5, 3) << plain << 1.0;
    QTest::newRow("ratio 2") << raised << middle << h << QSize(33, 20) << QPoint(5, 3) << plain << 2.0;
    QTest::newRow("ratio 1.5") << raised << middle << h << QSize(33, 20) << QPoint(5, 3) << plain << 1.5;
}

// A section without a caption is the base style's own section background, pixel for pixel: the
// background the grid keeps per look is the one the base style draws for it.
void tst_Drawing::gridHeaderBackgroundAsBaseDraws()
{
    QFETCH(int, state);
    QFETCH(int, position);
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    QFETCH(QColor, button);
    QFETCH(qreal, ratio);
    // One style for every row: what it keeps for one row's look is there for the next.
    static CommonStyle *kept = nullptr;
    if (!kept) {
        kept = new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // The style is shared by all rows and has to outlive a single test function, but it must
        // be destroyed before the application is gone. A post routine runs while the QApplication
        // is being destroyed. It takes a plain function, so the lambda captures nothing; a static
        // variable can be used without a capture.
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    CommonStyle &style = *kept;
    QStyle *fusion = style.baseStyle();
    QWidget widget;
    widget.setStyle(&style);
    GridHeaderStyleOption opt;
    opt.initFrom(&widget);
    // In most rows the colour is invalid, which leaves the palette that initFrom() took from the
    // widget. The fields set after initFrom() replace what it filled in, so their order matters.
    if (button.isValid())
        opt.palette.setColor(QPalette::Button, button);
    opt.rect = QRect(place, size);
    opt.zoomFactor = 1.0;
    opt.state = QStyle::State(state);
    opt.position = QStyleOptionHeader::SectionPosition(position);
    opt.orientation = Qt::Orientation(orientation);
    opt.subControls = QStyle::SC_None;
    const auto sheet = [&] {
        // The sheet holds the section, its offset and 4 spare pixels, multiplied by the ratio and
        // rounded up. For 33 x 20 at (5, 3) and a ratio of 1.5 that is 63 x 41, the second from
        // 40.5. The spare edge would show a background drawn too large.
        QImage image = canvas(qCeil((size.width() + place.x() + 4) * ratio), qCeil((size.height() + place.y() + 4) * ratio));
        image.setDevicePixelRatio(ratio);
        return image;
    };
    // Twice through the grid's drawing: once to keep the background, once from the kept one.
    for (int round = 0; round < 2; ++round) {
        QImage grid = sheet();
        {
            QPainter p(&grid);
            style.drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection), &opt, &p, &widget);
        }
        QImage base = sheet();
        {
            QPainter p(&base);
            // The base style understands only a header option of its own, so the grid's option is
            // converted. Both drawings then start from the same fields.
            QStyleOptionHeaderV2 header = opt.toHeaderOption();
            fusion->drawControl(QStyle::CE_HeaderSection, &header, &p, &widget);
        }
        QCOMPARE(grid, base);
    }
    widget.setStyle(nullptr);
}

// -- text drawn from kept layouts ----------------------------------------------------------------

namespace {

// One way of drawing a text: the painter's state, the rectangle and the flags.
struct TextCase
{
    QString text;
    QFont font;
    QRect rect;
    QRectF real; // drawn in this rectangle instead when set
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QTransform transform;
    QColor pen = Qt::black;
    qreal ratio = 1.0;
    int dpi = 96;
};

// Everything about the painter is the same for both ways, and the flag chooses only between the
// kept layout and Qt's own drawText(). A difference between two images therefore comes from the
// text call alone.
QImage drawnText(const TextCase &c, bool kept)
{
    QImage image(QSize(200, 60) * c.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(c.ratio);
    // QImage stores its resolution in dots per metre: 96 DPI gives 3779.5, rounded to 3780. It has
    // to be set before the painter starts, because a font sized in points takes its pixel size
    // from the device.
    image.setDotsPerMeterX(qRound(c.dpi / 0.0254));
    image.setDotsPerMeterY(qRound(c.dpi / 0.0254));
    image.fill(QColor(250, 245, 230));
    QPainter p(&image);
    p.setLayoutDirection(c.direction);
    p.setTransform(c.transform);
    p.setFont(c.font);
    p.setPen(c.pen);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The rectangle's type picks the overload. The real one has to be tested on its own, since
    // fractions of a pixel decide where a centred line goes and where it is clipped.
    if (!c.real.isNull()) {
        if (kept)
            vln_drawShapedText(&p, c.real, c.flags, c.text);
        else
            p.drawText(c.real, c.flags, c.text);
    } else if (kept) {
        vln_drawShapedText(&p, c.rect, c.flags, c.text);
    } else {
        p.drawText(c.rect, c.flags, c.text);
    }
    p.end();
    return image;
}

QFont textFont(const QString &family, int pointSize)
{
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

// Makes the case a type that a data column can carry. The macro specialises a template of Qt's, so
// it has to stand outside the unnamed namespace and before the first use as a column.
Q_DECLARE_METATYPE(TextCase)

void tst_Drawing::shapedTextAsQtDraws_data()
{
    QTest::addColumn<TextCase>("c");
    const QRect box(10, 8, 170, 30);
    const QFont plain = textFont(QStringLiteral("Roboto"), 10);
    // Each row starts from a fresh plain case and applies one change, so no row inherits from the
    // row before it.
    const auto add = [&](const char *name, const std::function<void(TextCase &)> &change) {
        TextCase c;
        c.text = QStringLiteral("Customer 1042 ordered");
        c.font = plain;
        c.rect = box;
        change(c);
        QTest::newRow(name) << c;
    };
    add("plain", [](TextCase &) { });
    add("kerned pairs and ligatures", [](TextCase &c) { c.text = QStringLiteral("AVAST Tofu ffi flow WAVE"); });
    add("serif, bold italic", [](TextCase &c) {
        c.font = textFont(QStringLiteral("DejaVu Serif"), 11);
        c.font.setBold(true);
        c.font.setItalic(true);
    });
    add("underline, strike-out, overline", [](TextCase &c) {
        c.font.setUnderline(true);
        c.font.setStrikeOut(true);
        c.font.setOverline(true);
    });
    add("letter and word spacing", [](TextCase &c) {
        c.font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        c.font.setWordSpacing(3);
    });
    add("small capitals, no kerning", [](TextCase &c) {
        c.font.setCapitalization(QFont::SmallCaps);
        c.font.setKerning(false);
    });
    add("pixel-sized font", [](TextCase &c) { c.font.setPixelSize(17); });
    add("right", [](TextCase &c) { c.flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine; });
    add("centred, bottom", [](TextCase &c) { c.flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine; });
    add("trailing spaces, right", [](TextCase &c) {
        c.text = QStringLiteral("  padded   ");
        c.flags = Qt::AlignRight | Qt::AlignTop;
    });
    add("clipped by a short rectangle", [](TextCase &c) { c.rect = QRect(10, 8, 170, 9); });
    add("clipped by a narrow rectangle", [](TextCase &c) { c.rect = QRect(10, 8, 60, 30); });
    add("not clipped", [](TextCase &c) {
        c.rect = QRect(10, 8, 60, 9);
        c.flags |= Qt::TextDontClip;
    });
    add("right to left painter", [](TextCase &c) { c.direction = Qt::RightToLeft; });
    add("right to left, forced left to right", [](TextCase &c) {
        c.direction = Qt::RightToLeft;
        c.flags |= Qt::TextForceLeftToRight;
    });
    add("Hebrew with digits", [](TextCase &c) {
        c.text = QStringLiteral(u"\u05D4\u05D6\u05DE\u05E0\u05D4 1042 \u05E0\u05E9\u05DC\u05D7\u05D4");
        c.direction = Qt::RightToLeft;
        c.flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    });
    add("Arabic joined letters in a left to right line", [](TextCase &c) {
        c.text = QStringLiteral(u"Order \u0637\u0644\u0628 \u0631\u0642\u0645 42 done");
    });
    add("combining marks, fallback glyphs", [](TextCase &c) {
        c.text = QStringLiteral(u"Cafe\u0301 \u6F22\u5B57 \u2603 \u03A9mega \u0416");
    });
    add("elided with an ellipsis", [](TextCase &c) { c.text = QStringLiteral(u"Customer 1042 orde\u2026"); });
    add("turned as a vertical caption", [](TextCase &c) {
        // A point (x, y) goes to (20 + y, 55 - x). The rectangle of 50 x 24 therefore covers
        // columns 20 to 44 and runs upwards from row 55 to row 5, which lies within the image.
        c.transform = QTransform::fromTranslate(20, 55).rotate(-90);
        c.rect = QRect(0, 0, 50, 24);
    });
    add("scaled", [](TextCase &c) { c.transform = QTransform::fromScale(1.5, 1.25); });
    add("fractional offset", [](TextCase &c) { c.transform = QTransform::fromTranslate(0.375, 0.6); });
    add("real rectangle, centred", [](TextCase &c) {
        // The fractions make the centred line fall between whole pixels, so a rounding that
        // differs from Qt's shifts the glyphs.
        c.real = QRectF(10.25, 8.5, 150.75, 21.375);
        c.flags = Qt::AlignCenter;
    });
    add("real rectangle, clipped", [](TextCase &c) {
        c.real = QRectF(10.5, 8.25, 40.625, 7.75);
        c.flags = Qt::AlignCenter;
    });
    add("device ratio 2", [](TextCase &c) { c.ratio = 2; });
    add("device ratio 1.5", [](TextCase &c) { c.ratio = 1.5; });
    add("120 dpi", [](TextCase &c) { c.dpi = 120; });
    add("translucent pen", [](TextCase &c) { c.pen = QColor(200, 20, 40, 120); });
    // Outside the one-line case the call is Qt's own; these must still look the same.
    add("two lines", [](TextCase &c) {
        c.text = QStringLiteral("first\nsecond");
        c.flags = Qt::AlignLeft | Qt::AlignTop;
    });
    add("tab and mnemonic", [](TextCase &c) {
        c.text = QStringLiteral("&File\tCtrl+F");
        c.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs;
    });
    add("word wrap", [](TextCase &c) {
        c.rect = QRect(10, 8, 60, 50);
        c.flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    });
}

// The same pixels as QPainter::drawText, both when the layout is made and when it is kept.
void tst_Drawing::shapedTextAsQtDraws()
{
    QFETCH(TextCase, c);
    // Layouts are kept across rows. Without this call a row could find a layout from an earlier
    // one, and the first drawing would no longer test how a layout is made.
    vln_clearShapedTexts();
    const QImage expected = drawnText(c, false);
    QCOMPARE(drawnText(c, true), expected);
    QCOMPARE(drawnText(c, true), expected);
}

namespace {

// A printer's engine that keeps what it is asked to draw: each text with its place, font, pen and clip, and
// every other shape by its bounds. Nothing reaches pixels, so the two ways are compared call by call.
class PrintedCalls : public QPaintEngine
{
public:
    // With all features claimed QPainter hands its calls over as they are and does not emulate
    // something the engine is said to lack.
    PrintedCalls() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // State changes are not followed here. Each recorded call reads pen, font, transform and clip
    // from the painter at that moment, so the record shows what is in force when something is
    // drawn and not how often it was set.
    void updateState(const QPaintEngineState &) override { }
    Type type() const override { return QPaintEngine::Pdf; }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        shape(QStringLiteral("pixmap"), r);
        // The style of the pen is kept in a list of its own, one entry for each picture. The test
        // of the header's background reads it to see whether a picture was laid without a pen.
        pixmapPens << painter()->pen().style();
    }
    void drawPath(const QPainterPath &path) override { shape(QStringLiteral("path"), path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        shape(QStringLiteral("polygon"), polygon.boundingRect());
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            shape(QStringLiteral("rect"), rects[i]);
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            shape(QStringLiteral("line"), QRectF(lines[i].p1(), lines[i].p2()));
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QPainter *pt = painter();
        // The place is recorded in device coordinates. Two ways that use different transforms but
        // put the text at the same spot give the same line. Four decimals are enough to show a
        // shift by a fraction of a pixel.
        const QPointF at = pt->transform().map(p);
        calls << QStringLiteral("text %1 at %2,%3 font %4 pen %5 %6")
                         .arg(item.text())
                         .arg(at.x(), 0, 'f', 4)
                         .arg(at.y(), 0, 'f', 4)
                         .arg(item.font().toString())
                         .arg(pt->pen().color().name(QColor::HexArgb))
                         .arg(clip());
        textOpacities << pt->opacity();
    }
    void shape(const QString &kind, const QRectF &r)
    {
        // The bounds are mapped to the device too, so a shape drawn at (0, 0) after translate(5,
        // 7) is recorded at 5.0000,7.0000. Later tests search for exactly this form.
        const QRectF mapped = painter()->transform().mapRect(r);
        calls << QStringLiteral("%1 %2,%3 %4x%5 pen %6 brush %7 %8")
                         .arg(kind)
                         .arg(mapped.x(), 0, 'f', 4)
                         .arg(mapped.y(), 0, 'f', 4)
                         .arg(mapped.width(), 0, 'f', 4)
                         .arg(mapped.height(), 0, 'f', 4)
                         .arg(painter()->pen().color().name(QColor::HexArgb))
                         .arg(painter()->brush().color().name(QColor::HexArgb))
                         .arg(clip());
    }
    // The words at the end of each recorded call. The clip's bounds come from the painter in its
    // own coordinates and are mapped to the device. The numbers have no fixed decimals, so a whole
    // clip reads "clip 5,7 60x20", and tests compare against that spelling.
    QString clip() const
    {
        const QPainter *pt = painter();
        if (!pt->hasClipping())
            return QStringLiteral("unclipped");
        const QRectF r = pt->transform().mapRect(pt->clipBoundingRect());
        return QStringLiteral("clip %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    QStringList calls;
    QList<Qt::PenStyle> pixmapPens;
    QList<qreal> textOpacities;
};

// A page of 200 x 60 dots whose paintEngine() is const yet has to hand out an engine that records;
// hence the mutable member. The resolution is the only thing that varies.
class PrintedPage : public QPaintDevice
{
public:
    explicit PrintedPage(int dpi) : m_dpi(dpi) { }
    QPaintEngine *paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 200;
        case PdmHeight: return 60;
        // At 96 DPI this is 50800 / 960 = 52 millimetres in whole numbers. The factors 254 and 10
        // stand for 25.4 without leaving integers.
        case PdmWidthMM: return 200 * 254 / (10 * m_dpi);
        case PdmHeightMM: return 60 * 254 / (10 * m_dpi);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // The ratio of 1 in the fixed-point form in which Qt asks for fractional ratios. A wrong
        // value here would scale everything that asks the device for its ratio.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    mutable PrintedCalls engine;

private:
    int m_dpi;
};

QStringList printedText(const TextCase &c, bool kept)
{
    // The same steps as for the image, without the ratio, which a page does not have. The list is
    // returned by value because the page and its engine end with this function.
    PrintedPage page(c.dpi);
    QPainter p(&page);
    p.setLayoutDirection(c.direction);
    p.setTransform(c.transform);
    p.setFont(c.font);
    p.setPen(c.pen);
    if (!c.real.isNull()) {
        if (kept)
            vln_drawShapedText(&p, c.real, c.flags, c.text);
        else
            p.drawText(c.real, c.flags, c.text);
    } else if (kept) {
        vln_drawShapedText(&p, c.rect, c.flags, c.text);
    } else {
        p.drawText(c.rect, c.flags, c.text);
    }
    p.end();
    return page.engine.calls;
}

} // namespace

void tst_Drawing::shapedTextOnPrinterAsQtDraws_data()
{
    // A data function fills the table of the test that is being run, so calling the other one
    // gives this test the same columns and rows.
    shapedTextAsQtDraws_data();
}

// A printer is given the same texts, at the same places, under the same clips as by QPainter::drawText,
// both when the layout is made and when it is kept; eliding for a printer answers as Qt does.
void tst_Drawing::shapedTextOnPrinterAsQtDraws()
{
    QFETCH(TextCase, c);
    // A printer's page has no device ratio of its own: those rows print as the others.
    vln_clearShapedTexts();
    const QStringList expected = printedText(c, false);
    // Two empty lists would compare equal, so the reference has to contain something.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(printedText(c, true), expected);
    QCOMPARE(printedText(c, true), expected);
    PrintedPage page(c.dpi);
    QPainter p(&page);
    p.setFont(c.font);
    p.setLayoutDirection(c.direction);
    const QFontMetrics fm = p.fontMetrics();
    // From no room at all to far too much. The advance of the text is the edge between the two
    // answers: there the text must come back whole.
    for (int width : {0, 30, 80, fm.horizontalAdvance(c.text), 1000}) {
        for (int pass = 0; pass < 2; ++pass)
            QCOMPARE(vln_shapedElidedText(&p, c.text, Qt::ElideRight, width), fm.elidedText(c.text, Qt::ElideRight, width));
    }
    p.end();
}

void tst_Drawing::shapedTextUnderOwedClip_data()
{
    shapedTextAsQtDraws_data();
    // The line fits its rectangle; the marks stacked on it and the tails below reach out of it.
    TextCase c;
    c.text = QStringLiteral("A\u030a\u0301\u0301\u0301 g\u0327\u0328 j\u0323\u0324 Qy");
    c.font = textFont(QStringLiteral("DejaVu Sans"), 10);
    // Two pixels more than the font's height: the line as such fits, so only a look at the real
    // ink of the glyphs can tell that some of it reaches out of the clip.
    c.rect = QRect(10, 20, 170, QFontMetrics(c.font).height() + 2);
    QTest::newRow("marks out of a fitting line") << c;
}

// A text drawn while a clip is owed looks as the text drawn under that clip: the glyphs that stay
// inside are drawn unclipped, the others under the clip. Owed as tight as the text's rectangle,
// and as a roomy one, where a plain text is drawn with no clip at all.
void tst_Drawing::shapedTextUnderOwedClip()
{
    QFETCH(TextCase, c);
    // The real rectangle is widened to whole pixels, so the clip made from it does not cut what
    // the rectangle itself allows.
    const QRect rect = c.real.isNull() ? c.rect : c.real.toAlignedRect();
    // The first clip is as tight as the text's rectangle, the second has 12 pixels more on each
    // side.
    for (const QRect &clip : {rect, rect.adjusted(-12, -12, 12, 12)}) {
        const auto draw = [&](QPaintDevice *device, bool owe) {
            QPainter p(device);
            p.setLayoutDirection(c.direction);
            p.setTransform(c.transform);
            p.setFont(c.font);
            p.setPen(c.pen);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            VlnOwedClip owed;
            if (owe) {
                // The owed clip records the transform, so it is made only after the transform has
                // been set. In the other branch the same rectangle is really set on the painter,
                // and nothing is owed.
                owed = owedClipOn(&p, clip);
            } else {
                p.setClipRect(clip);
            }
            // The exchange puts the new owed clip in force and returns the former one. That one
            // has to be put back before the painter ends, or later drawing would find a clip
            // belonging to a painter that is gone.
            const VlnOwedClip before = vln_exchangeOwedClip(owed);
            if (!c.real.isNull())
                vln_drawShapedText(&p, c.real, c.flags, c.text);
            else
                vln_drawShapedText(&p, c.rect, c.flags, c.text);
            vln_exchangeOwedClip(before);
        };
        QImage images[2];
        // Index 0 is drawn under a real clip and index 1 with the clip owed, so the first is the
        // reference for the second.
        for (int owe = 0; owe < 2; ++owe) {
            images[owe] = QImage(QSize(200, 60) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            images[owe].setDevicePixelRatio(c.ratio);
            images[owe].setDotsPerMeterX(qRound(c.dpi / 0.0254));
            images[owe].setDotsPerMeterY(qRound(c.dpi / 0.0254));
            images[owe].fill(QColor(250, 245, 230));
            draw(&images[owe], owe == 1);
        }
        QCOMPARE(images[1], images[0]);
        // On paper the same texts at the same places; a plain one in roomy bounds leaves the clip out.
        PrintedPage clipped(c.dpi);
        PrintedPage owing(c.dpi);
        draw(&clipped, false);
        draw(&owing, true);
        QCOMPARE(owing.engine.calls.size(), clipped.engine.calls.size());
        // Cuts the remark about the clip off the end of a recorded call. Whether a clip was in
        // force may differ between the two ways; kind, text, place, font and pen may not.
        const QRegularExpression where(QStringLiteral(" (unclipped|clip .*)$"));
        for (qsizetype i = 0; i < clipped.engine.calls.size(); ++i) {
            QString a = clipped.engine.calls.at(i);
            QString b = owing.engine.calls.at(i);
            QCOMPARE(b.remove(where), a.remove(where));
        }
        static const QStringList plain{QStringLiteral("plain"), QStringLiteral("kerned pairs and ligatures"),
                QStringLiteral("right"), QStringLiteral("centred, bottom")};
        // These rows have ordinary glyphs that stay within their line. With 12 pixels to spare
        // none comes near the clip, so the first call must have been made without setting it.
        if (clip != rect && plain.contains(QString::fromLatin1(QTest::currentDataTag()))) {
            QVERIFY(!owing.engine.calls.isEmpty());
            QVERIFY2(owing.engine.calls.first().endsWith(QLatin1String("unclipped")),
                    qPrintable(owing.engine.calls.first()));
        }
    }
}

// A section's sizes are asked of its widget's style once in a pass, and again in the next pass, for
// another widget or zoom, and outside passes: a size changed between passes is laid out.
void tst_Drawing::gridHeaderSortGlyphOwesItsClip_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::addColumn<bool>("cut"); // the owed clip ends across the glyph
    QTest::newRow("well inside") << true << false;
    // The owed clip can be left out only for a glyph it holds whole, and only while gathering is
    // open; the three rows take one reason away at a time.
    QTest::newRow("cut by the clip") << true << true;
    QTest::newRow("texts not kept") << false << false;
}

// On paper a sort glyph well inside the owed clip is laid unclipped; one the clip cuts, or one
// drawn where texts are not kept, sets the clip first.
void tst_Drawing::gridHeaderSortGlyphOwesItsClip()
{
    QFETCH(bool, guarded);
    QFETCH(bool, cut);
    TestStyle style;
    QWidget widget;
    widget.setStyle(&style);
    GridHeaderStyleOption opt;
    opt.initFrom(&widget);
    opt.rect = QRect(0, 0, 80, 20);
    opt.zoomFactor = 1.0;
    opt.text = QStringLiteral("Name");
    opt.position = QStyleOptionHeader::Middle;
    opt.orientation = Qt::Horizontal;
    opt.subControls = QStyle::SC_None;
    opt.sortIndicator = QStyleOptionHeader::SortUp;
    opt.textColor = QColor(0, 0, 160);
    QRect caption, icon, sort, check, filter, menu;
    style.priv()->gridHeaderSectionLayout(&opt, &widget, caption, icon, sort, check, filter, menu);
    // A precondition for the first row: the glyph stays 2 pixels or more away from every side of
    // the 80 x 20 section. Otherwise it would count as touched by the clip even where the test
    // calls it well inside.
    QVERIFY(sort.isValid() && QRect(2, 2, 76, 16).contains(sort));

    PrintedPage page(96);
    QPainter p(&page);
    p.translate(5, 7);
    p.setPen(Qt::black);
    // Opening returns what was open before, and the same value has to be given back at the end, so
    // that gathering can be nested. In the unguarded row neither call is made.
    void *outer = guarded ? vln_openGuardedText(&p) : nullptr;
    // For the cut row the clip ends in the middle column of the glyph and keeps the full height,
    // so half of the glyph must disappear.
    const VlnOwedClip clip = owedClipOn(&p, cut ? QRect(QPoint(0, 0), QPoint(sort.center().x(), 19)) : opt.rect);
    const VlnOwedClip before = vln_exchangeOwedClip(clip);
    style.drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection), &opt, &p, &widget);
    vln_exchangeOwedClip(before);
    if (guarded)
        vln_endGatheredText(outer);
    p.end();
    const QStringList &calls = page.engine.calls;
    const QString all = calls.join(QLatin1Char('\n'));
    // The glyph: the one picture smaller than the section.
    qsizetype glyphAt = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        // The pictures are told apart by their recorded size. The section's background is
        // 80.0000x20.0000, in the fixed form the engine writes, and any other picture is taken for
        // the glyph.
        if (calls.at(i).startsWith(QLatin1String("pixmap "))
                && !calls.at(i).contains(QLatin1String(" 80.0000x20.0000 ")))
            glyphAt = i;
    }
    QVERIFY2(glyphAt >= 0, qPrintable(all));
    const bool unclipped = calls.at(glyphAt).endsWith(QLatin1String("unclipped"));
    // The glyph is unclipped in exactly one of the three rows: texts are kept and the clip does
    // not cut it.
    QVERIFY2(unclipped == (guarded && !cut), qPrintable(all));
}

void tst_Drawing::gridHeaderSizesKeptForAPass()
{
    // Counts every question and passes it on, so a test can see whether an answer came from the
    // style or from what was kept. The counter is mutable because pixelMetric() is const.
    class CountingStyle : public RecordingStyle
    {
    public:
        using RecordingStyle::RecordingStyle;
        mutable int asked = 0;
        int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
        {
            ++asked;
            return RecordingStyle::pixelMetric(m, o, w);
        }
    };
    CountingStyle style(new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QWidget widget;
    QWidget other;
    widget.setStyle(&style);
    other.setStyle(&style);
    GridHeaderStyleOption opt;
    opt.initFrom(&widget);
    opt.rect = QRect(0, 0, 120, 24);
    opt.zoomFactor = 1.0;
    opt.text = QStringLiteral("Name");
    opt.orientation = Qt::Horizontal;
    opt.subControls = QStyle::SC_None;
    // With no other part in the section the caption begins right after the margin. Its left edge
    // is therefore the header margin times the zoom, which makes it a simple probe for the margin
    // in use.
    const auto captionLeft = [&](const QWidget *w) {
        return style.subControlRect(QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection), &opt, QStyle::SubControl(8), w)
                .left();
    };
    style.metrics[int(QStyle::PM_HeaderMargin)] = 3;
    const quint64 outer = vln_openMetricsPass();
    // The first question of a pass has to reach the style. The second, for the same widget and
    // zoom, must not: the count stays the same.
    QCOMPARE(captionLeft(&widget), 3);
    int asked = style.asked;
    QVERIFY(asked > 0);
    QCOMPARE(captionLeft(&widget), 3);
    QCOMPARE(style.asked, asked);
    style.metrics[int(QStyle::PM_HeaderMargin)] = 5;
    // Another widget, another zoom: asked again.
    QCOMPARE(captionLeft(&other), 5);
    QVERIFY(style.asked > asked);
    opt.zoomFactor = 2.0;
    asked = style.asked;
    // The new margin of 5 at a zoom of 2.
    QCOMPARE(captionLeft(&other), 10);
    QVERIFY(style.asked > asked);
    opt.zoomFactor = 1.0;
    vln_closeMetricsPass(outer);
    style.metrics[int(QStyle::PM_HeaderMargin)] = 7;
    // Outside a pass nothing is kept: the new margin shows at once, and the repeated question
    // below raises the count again although its answer is the same.
    QCOMPARE(captionLeft(&other), 7);
    asked = style.asked;
    QCOMPARE(captionLeft(&other), 7);
    QVERIFY(style.asked > asked);
    const quint64 next = vln_openMetricsPass();
    style.metrics[int(QStyle::PM_HeaderMargin)] = 4;
    // The next pass must not start with what an earlier pass or the questions between them found;
    // the margin is 4 by now.
    QCOMPARE(captionLeft(&other), 4);
    vln_closeMetricsPass(next);
}

void tst_Drawing::guardedTextWaitsForDrawingFarFromIt_data()
{
    // Where a drawing after the kept text goes, relative to the text's line (its advance from x 20, on
    // a box of 120 x 30 at 20,15), and whether the text must be written before it.
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("textFirst");
    QTest::newRow("over the text") << QStringLiteral("over") << true;
    QTest::newRow("a pixel past its ink") << QStringLiteral("past") << true;
    QTest::newRow("a pixel above its ink") << QStringLiteral("above") << true;
    QTest::newRow("well right of it") << QStringLiteral("right") << false;
    QTest::newRow("well below it") << QStringLiteral("below") << false;
    QTest::newRow("nowhere to be placed") << QStringLiteral("nan") << true;
}

// A text kept by guarded gathering is written before a drawing that comes within a pixel and a half
// of its ink, so no pixel they share changes its order; a drawing farther away goes first and the
// text is written at the end, with the others kept.
void tst_Drawing::guardedTextWaitsForDrawingFarFromIt()
{
    QFETCH(QString, where);
    QFETCH(bool, textFirst);
    const QFont font = textFont(QStringLiteral("DejaVu Sans"), 10);
    const QString text = QStringLiteral("Field 12");
    const QRect box(20, 15, 120, 30);
    const QFontMetricsF fm(font);
    // The expected ink is worked out as Qt lays the line: from the left of the box, with the line
    // centred in its 30 rows and the ascent added to reach the baseline. The tight bounds are
    // relative to the baseline's start, so they are moved there.
    const qreal end = box.left() + fm.horizontalAdvance(text);
    const qreal baseline = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
    const QRectF ink = fm.tightBoundingRect(text).translated(box.left(), baseline);
    QRectF drawn;
    QRectF asked;
    // "Past" begins 1 pixel to the right of the ink, and "above" ends 1 pixel over it; both are
    // within the limit of one and a half. "Right" starts 8 pixels after the advance, and "below" 6
    // rows under the last row of the box, so the text may wait.
    if (where == QLatin1String("over"))
        drawn = QRectF(box.left() + 4, box.center().y() - 2, 4, 4);
    else if (where == QLatin1String("past"))
        drawn = QRectF(ink.right() + 1, box.top(), 4, box.height());
    else if (where == QLatin1String("above"))
        drawn = QRectF(box.left(), ink.top() - 2, 40, 1);
    else if (where == QLatin1String("right") || where == QLatin1String("nan"))
        drawn = QRectF(end + 8, box.top(), 4, box.height());
    else
        drawn = QRectF(box.left(), box.bottom() + 6, 40, 4);
    // A rectangle that is not a number cannot be compared with the ink: every comparison is false.
    // It must count as near, so the text is written first, although the fill itself is really
    // drawn far to the right.
    asked = where == QLatin1String("nan") ? QRectF(qQNaN(), 0, 4, 4) : drawn;

    PrintedPage page(96);
    QPainter p(&page);
    p.translate(5, 7);
    p.setFont(font);
    p.setPen(Qt::black);
    void *outer = vln_openGuardedText(&p);
    // The owed clip leaves 10 pixels or more around the text's box, so the text can be kept
    // without having to be clipped.
    const VlnOwedClip owed = owedClipOn(&p, QRect(10, 5, 170, 50));
    const VlnOwedClip before = vln_exchangeOwedClip(owed);
    vln_drawShapedText(&p, box, Qt::AlignLeft | Qt::AlignVCenter, text);
    vln_exchangeOwedClip(before);
    // Kept, not drawn yet.
    QVERIFY2(page.engine.calls.isEmpty(), qPrintable(page.engine.calls.join(QLatin1Char('\n'))));
    // Has to be called before the drawing it announces. It writes the kept texts that this
    // rectangle comes too near to and leaves the others waiting.
    vln_flushGatheredNear(&p, asked);
    p.fillRect(drawn, Qt::red);
    // Writes what is still kept. In the rows without a conflict the text reaches the page only
    // here, after the fill.
    vln_endGatheredText(outer);
    p.end();
    const QStringList &calls = page.engine.calls;
    // A search by regular expression in a string list has to match the whole entry, hence the
    // trailing ".*".
    const qsizetype textAt = calls.indexOf(QRegularExpression(QStringLiteral("text .*")));
    // fillRect() may reach the engine as a rectangle, a path or a polygon, so each of the three is
    // accepted.
    const qsizetype fillAt = calls.indexOf(QRegularExpression(QStringLiteral("(rect|path|polygon) .*")));
    QVERIFY2(textAt >= 0 && fillAt >= 0, qPrintable(calls.join(QLatin1Char('\n'))));
    // The two positions in the record tell which was drawn first.
    QCOMPARE(textAt < fillAt, textFirst);
}

// Texts kept at part opacity are written at it, apart from the same font and colour kept opaque,
// and the painter is opaque again for what follows them.
void tst_Drawing::keptTextKeepsItsOpacity()
{
    const QFont font = textFont(QStringLiteral("DejaVu Sans"), 10);
    PrintedPage page(96);
    QPainter p(&page);
    p.setFont(font);
    p.setPen(Qt::black);
    void *outer = vln_openGuardedText(&p);
    const VlnOwedClip owed = owedClipOn(&p, QRect(0, 0, 200, 60));
    const VlnOwedClip before = vln_exchangeOwedClip(owed);
    const struct
    {
        QRect box;
        qreal opacity;
    } texts[] = {{QRect(10, 5, 40, 20), 0.5}, {QRect(60, 5, 40, 20), 1.0}, {QRect(110, 5, 40, 20), 0.5},
            {QRect(10, 30, 40, 20), 0.25}};
    // The opacity is the painter's at the time the text is handed over, and it has changed again
    // by the time the text is written. It must therefore be stored with the text.
    for (const auto &t : texts) {
        p.setOpacity(t.opacity);
        vln_drawShapedText(&p, t.box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("x"));
    }
    p.setOpacity(1.0);
    vln_exchangeOwedClip(before);
    QVERIFY2(page.engine.calls.isEmpty(), qPrintable(page.engine.calls.join(QLatin1Char('\n'))));
    // Forces the kept texts out while the painter is still at hand. The opacity is checked before
    // gathering is closed, because the writing itself has changed it and must have put it back.
    vln_writeGatheredTextHere(&p);
    QCOMPARE(p.opacity(), 1.0);
    vln_endGatheredText(outer);
    p.end();
    // One item per opacity: the two at half opacity together.
    QList<qreal> written = page.engine.textOpacities;
    std::sort(written.begin(), written.end());
    // Four texts give three text items: the two at 0.5 have font, colour and opacity in common and
    // are written as one. The list is sorted, so the order in which the groups are written does
    // not matter.
    QCOMPARE(written, (QList<qreal>{0.25, 0.5, 1.0}));
}

void tst_Drawing::gridHeaderPictureCutWithoutPen_data()
{
    QTest::addColumn<bool>("owed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cutsPicture"); // the owed clip is narrower than the section
    QTest::addColumn<bool>("unclipped"); // pictures the owed clip holds whole are laid unclipped
    QTest::newRow("owed, with a caption") << true << QStringLiteral("Name") << true << true;
    QTest::newRow("owed, no caption") << true << QString() << true << true;
    QTest::newRow("owed whole, with a caption") << true << QStringLiteral("Name") << false << true;
    QTest::newRow("owed whole, no caption") << true << QString() << false << true;
    QTest::newRow("owed whole, always clipped") << true << QStringLiteral("Name") << false << false;
    QTest::newRow("not owed") << false << QStringLiteral("Name") << false << true;
}

// Under an owed clip on paper the base look's background picture is cut at the section for itself
// alone, laid with no pen (a pen would be written again with the clip and with its end); the
// caption is drawn in its own colour, and the caller's pen is the painter's again afterwards.
// A picture that the owed clip holds whole is laid with no clip, and so with the caller's pen.
void tst_Drawing::gridHeaderPictureCutWithoutPen()
{
    QFETCH(bool, owed);
    QFETCH(QString, text);
    QFETCH(bool, cutsPicture);
    QFETCH(bool, unclipped);
    // A switch for the whole process. The guard puts it back when the function is left, also when
    // a failed check returns early, so the next row starts with the usual setting.
    vln_paperPicturesUnclipped = unclipped;
    const auto back = qScopeGuard([] { vln_paperPicturesUnclipped = true; });
    // The picture is cut when a clip is owed and either does not hold the 80 x 20 section whole or
    // has to be set in any case.
    const bool cut = owed && (cutsPicture || !unclipped);
    // The narrow clip ends at column 60, so the last 20 columns of the section lie outside it.
    const QRect owedRect = cutsPicture ? QRect(0, 0, 60, 20) : QRect(0, 0, 80, 20);
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget widget;
    widget.setStyle(&style);
    GridHeaderStyleOption opt;
    opt.initFrom(&widget);
    opt.palette.setColor(QPalette::ButtonText, QColor(0, 0, 160));
    opt.rect = QRect(0, 0, 80, 20);
    opt.zoomFactor = 1.0;
    opt.text = text;
    opt.position = QStyleOptionHeader::Middle;
    opt.orientation = Qt::Horizontal;
    opt.subControls = QStyle::SC_None;

    PrintedPage page(96);
    QPainter p(&page);
    p.translate(5, 7);
    // A wide dashed pen in a colour used nowhere else here: if the style left any part of its own
    // pen on the painter, the comparison afterwards would show it.
    const QPen pen(QColor(200, 10, 10), 3, Qt::DashLine);
    p.setPen(pen);
    const VlnOwedClip clip = owedClipOn(&p, owedRect);
    const VlnOwedClip before = vln_exchangeOwedClip(owed ? clip : VlnOwedClip());
    style.drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_GridHeaderSection), &opt, &p, &widget);
    vln_exchangeOwedClip(before);
    QCOMPARE(p.pen(), pen);
    QVERIFY(!p.hasClipping());
    // A line drawn as the caller would go on drawing. It starts at 105, 7 on the device and is
    // recorded with the pen and clip the section has left behind.
    p.drawLine(100, 0, 110, 0);
    p.end();
    const QStringList &calls = page.engine.calls;
    const QString all = calls.join(QLatin1Char('\n'));
    // The section's background, found by the place the translation gives it and by the size of the
    // section.
    const qsizetype pictureAt = calls.indexOf(QRegularExpression(QStringLiteral("pixmap 5.0000,7.0000 80.0000x20.0000 .*")));
    QVERIFY2(pictureAt >= 0, qPrintable(all));
    QCOMPARE(page.engine.pixmapPens.size(), 1);
    // A picture laid under the clip has no pen, while one laid without a clip is drawn with
    // whatever pen the caller had, here the dashed one.
    QCOMPARE(page.engine.pixmapPens.first(), cut ? Qt::NoPen : Qt::DashLine);
    if (cut)
        QVERIFY2(calls.at(pictureAt).endsWith(QStringLiteral("clip 5,7 %1x20").arg(owedRect.width())), qPrintable(all));
    else
        QVERIFY2(calls.at(pictureAt).endsWith(QLatin1String("unclipped")), qPrintable(all));
    const qsizetype textAt = calls.indexOf(QRegularExpression(QStringLiteral("text .*")));
    // There must be a text exactly when the option has a caption.
    QCOMPARE(textAt >= 0, !text.isEmpty());
    if (textAt >= 0)
        QVERIFY2(calls.at(textAt).contains(QLatin1String("pen #ff0000a0")), qPrintable(all));
    // Drawing after the section has the caller's pen and no clip.
    QVERIFY2(calls.last().startsWith(QLatin1String("line 105.0000,7.0000")) && calls.last().contains(QLatin1String("pen #ffc80a0a"))
                    && calls.last().endsWith(QLatin1String("unclipped")),
            qPrintable(all));
}

void tst_Drawing::shapedTextFollowsChanges_data()
{
    // A text drawn from its kept layout, then drawn once with one thing changed (the colon moves
    // to the other end in a right to left line).
    QTest::addColumn<TextCase>("first");
    QTest::addColumn<TextCase>("changed");
    TextCase base;
    base.text = QStringLiteral("Field 12:");
    base.font = textFont(QStringLiteral("Roboto"), 10);
    base.rect = QRect(10, 8, 170, 30);
    const auto add = [&](const char *name, const std::function<void(TextCase &)> &change) {
        TextCase c = base;
        change(c);
        // Each row holds the unchanged case next to the changed one, so the test can keep a layout
        // for the first and then ask for the second.
        QTest::newRow(name) << base << c;
    };
    add("larger font", [](TextCase &c) { c.font.setPointSize(14); });
    add("bold font", [](TextCase &c) { c.font.setBold(true); });
    add("other family", [](TextCase &c) { c.font.setFamily(QStringLiteral("DejaVu Serif")); });
    add("other text", [](TextCase &c) { c.text = QStringLiteral("Field 13:"); });
    add("right to left", [](TextCase &c) { c.direction = Qt::RightToLeft; });
    // The font's size is in points: 10 points are about 13 pixels at 96 DPI and 20 at 144. The
    // same QFont thus needs another layout when the device changes.
    add("resolution", [](TextCase &c) { c.dpi = 144; });
    add("pen", [](TextCase &c) { c.pen = QColor(0, 90, 200); });
    add("rectangle", [](TextCase &c) {
        c.rect = QRect(30, 2, 100, 20);
        c.flags = Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine;
    });
}

// What a kept layout depends on is part of its key: after a change the text must look as Qt
// draws it, not as it was kept.
void tst_Drawing::shapedTextFollowsChanges()
{
    QFETCH(TextCase, first);
    QFETCH(TextCase, changed);
    vln_clearShapedTexts();
    // The first drawing makes the layout and the second takes it from what is kept, so the changed
    // case meets a layout that is really in use.
    QCOMPARE(drawnText(first, true), drawnText(first, false));
    QCOMPARE(drawnText(first, true), drawnText(first, false));
    const QImage expected = drawnText(changed, false);
    // Checks the case itself: if the change could not be seen, the comparison below would pass
    // even with a stale layout.
    QVERIFY(expected != drawnText(first, false));
    QCOMPARE(drawnText(changed, true), expected);
}

namespace {

// A device that answers as a widget does and counts how often it is asked.
class CountedDevice : public QPaintDevice
{
public:
    int devType() const override { return kind; }
    QPaintEngine *paintEngine() const override { return nullptr; }
    int metric(PaintDeviceMetric m) const override
    {
        ++asked;
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatioScaled:
            // The ratio in Qt's fixed-point form, which carries fractions. The plain form below it
            // is a whole number, so a ratio of 1.5 would read as 1 there.
            return int(ratio * devicePixelRatioFScale());
        case PdmDevicePixelRatio:
            return int(ratio);
        default:
            return QPaintDevice::metric(m);
        }
    }
    int kind = QInternal::Widget;
    int dpi = 96;
    qreal ratio = 1.0;
    mutable int asked = 0;
};

} // namespace

// Within a pass a widget's or a printer's resolution and ratio are read once; a new pass, a nested one
// or no pass at all reads them again, and other kinds of device are always read.
void tst_Drawing::deviceMetricsKeptForAPass()
{
    CountedDevice widget;
    CountedDevice other;
    other.kind = QInternal::Image;
    other.dpi = 72;

    // Outside a pass every answer is the device's own.
    QCOMPARE(vln_deviceMetrics(&widget).dpiY, 96);
    widget.dpi = 120;
    QCOMPARE(vln_deviceMetrics(&widget).dpiX, 120);
    // No device is no error: the resolution is simply 0.
    QCOMPARE(vln_deviceMetrics(nullptr).dpiY, 0);

    const quint64 outer = vln_openMetricsPass();
    // Opening a pass returns the one that was open before, 0 for none. The value has to be handed
    // to the matching close, which goes back to that pass.
    QCOMPARE(outer, quint64(0));
    VlnDeviceMetrics m = vln_deviceMetrics(&widget);
    QCOMPARE(m.dpiX, 120);
    QCOMPARE(m.dpiY, 120);
    QCOMPARE(m.ratio, 1.0);
    const int asked = widget.asked;
    widget.dpi = 144;
    widget.ratio = 2;
    // The device has changed, but the pass answers with the 120 it read first. The count shows
    // that the device was not even asked.
    QCOMPARE(vln_deviceMetrics(&widget).dpiY, 120);
    QCOMPARE(widget.asked, asked);
    // An image between is asked each time and does not push the widget out of its pass unseen.
    QCOMPARE(vln_deviceMetrics(&other).dpiY, 72);
    other.dpi = 300;
    QCOMPARE(vln_deviceMetrics(&other).dpiY, 300);

    // A nested pass is a pass of its own; closing it leaves nothing of it behind.
    const quint64 middle = vln_openMetricsPass();
    QVERIFY(middle != 0);
    m = vln_deviceMetrics(&widget);
    // The inner pass does not take over the outer one's 120 but reads the device, which answers
    // 144 and a ratio of 2 by now.
    QCOMPARE(m.dpiY, 144);
    QCOMPARE(m.ratio, 2.0);
    widget.dpi = 168;
    vln_closeMetricsPass(middle);
    // Neither the 144 of the inner pass nor the old 120 may come back after the inner pass is
    // closed: the device is read again and says 168.
    QCOMPARE(vln_deviceMetrics(&widget).dpiY, 168);
    vln_closeMetricsPass(outer);

    // The next pass reads the device again.
    widget.dpi = 192;
    QCOMPARE(vln_deviceMetrics(&widget).dpiY, 192);
    const quint64 again = vln_openMetricsPass();
    QCOMPARE(vln_deviceMetrics(&widget).dpiY, 192);
    widget.dpi = 96;
    vln_closeMetricsPass(again);
    const quint64 last = vln_openMetricsPass();
    // The resolution changed to 96 while the pass before was open; a new pass must not start with
    // that pass's 192.
    QCOMPARE(vln_deviceMetrics(&widget).dpiY, 96);
    vln_closeMetricsPass(last);

    // A printer's answers hold for its page's pass too, and are read again for the next page.
    CountedDevice printer;
    printer.kind = QInternal::Printer;
    printer.dpi = 96;
    const quint64 page = vln_openMetricsPass();
    QCOMPARE(vln_deviceMetrics(&printer).dpiY, 96);
    const int printerAsked = printer.asked;
    QCOMPARE(vln_deviceMetrics(&printer).dpiX, 96);
    QCOMPARE(printer.asked, printerAsked);
    vln_closeMetricsPass(page);
    printer.dpi = 300;
    const quint64 next = vln_openMetricsPass();
    // The change to 300 between two pages must be seen by the next page, as a printer may be set
    // up anew for each.
    QCOMPARE(vln_deviceMetrics(&printer).dpiY, 300);
    vln_closeMetricsPass(next);
}

// A long text cut at the right is measured from a prefix of it; the answer must be Qt's for every
// font the styles draw in, at every size and width, whether the prefix was enough or not.
void tst_Drawing::cutElisionAsQtElides_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("dpi");
    // The default font and the families the styles ask for (one falls back to the default).
    const QString families[] = {QString(), QStringLiteral("Roboto"), QStringLiteral("Roboto Condensed"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("Segoe UI")};
    // Each family gets 14 upright sizes, three other styles at three sizes and one row at 300 DPI:
    // 24 rows, 168 for the seven families.
    for (const QString &family : families) {
        const QString name = family.isEmpty() ? QStringLiteral("default") : family;
        for (int size = 7; size <= 20; ++size) {
            for (int style = 0; style < 4; ++style) {
                // Every size upright; the slanted and bold ones at a few.
                if (style != 0 && size != 8 && size != 13 && size != 20)
                    continue;
                QFont font = family.isEmpty() ? QFont() : QFont(family);
                font.setPointSize(size);
                // The style counter is used as two bits: 1 is bold, 2 is italic and 3 is both.
                font.setBold(style & 1);
                font.setItalic(style & 2);
                font.setKerning(true);
                QTest::addRow("%s %d%s%s", qPrintable(name), size, style & 1 ? " bold" : "",
                        style & 2 ? " italic" : "")
                        << font << 96;
            }
        }
        // 9 points at 300 DPI are 37.5 pixels, so the paper row also covers glyphs far larger than
        // those on the screen.
        QFont paper = family.isEmpty() ? QFont() : QFont(family);
        paper.setPointSize(9);
        QTest::addRow("%s 9 at 300 dpi", qPrintable(name)) << paper << 300;
    }
}

void tst_Drawing::cutElisionAsQtElides()
{
    QFETCH(QFont, font);
    QFETCH(int, dpi);
    const QString texts[] = {
        QStringLiteral("Customer account 1042 in the north region"),
        QStringLiteral("AVAST Tofu ffi flow WAVE fjord office affluent"),
        QStringLiteral("To Va Ty Wo AV LT P. F, y. r, 'A' \"V\" Yo"),
        QStringLiteral("0123456789-0123456789.0123456789/42"),
        QStringLiteral("50123-87 50124-87 50125-87"),
        QStringLiteral("   leading spaces and    runs of   spaces   "),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiilllllllll WWWWWWWWMMMMM"),
        QStringLiteral("WWWWWWWWWWWWWWWWWWWW iiiiii"),
        QStringLiteral("................................"),
        QStringLiteral(u"12345 67890 \u03A9\u03BC\u03AD\u03B3\u03B1 \u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"),
        QStringLiteral(u"\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0435\u0449\u0451 \u044D\u0442\u0438\u0445 "
                       u"\u043C\u044F\u0433\u043A\u0438\u0445 \u0431\u0443\u043B\u043E\u043A"),
        QStringLiteral(u"Mixed Latin \u0395\u03BB\u03BB\u03B7\u03BD \u041A\u0438\u0440 42 \u2013 \u201Cquoted\u201D "
                       u"\u2026 \u2030 \u20AC100 \u00E9t\u00E9"),
        QStringLiteral(u"Ends in a ligature of the cut ffffffffffiiiiiiffl\u00E6"),
        // Letters whose shaping is not local: the whole text is measured.
        QStringLiteral(u"Cafe\u0301 with a combining accent in a long line"),
        QStringLiteral(u"A long line ending in Hebrew \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
        QStringLiteral(u"\u0637\u0644\u0628 order with many words after it"),
        QStringLiteral(u"Tab\tseparated values in a long line of text"),
        QStringLiteral(u"Soft\u00ADhyphen\u00ADated words in a long line of text"),
        QStringLiteral(u"Joined a\u200Db and \u202Bembedded\u202C in a long line"),
        QStringLiteral(u"Faces \U0001F600 past the basic plane in a long line"),
        QStringLiteral(u"\u6F22\u5B57 and Latin in a long line of text here"),
        QStringLiteral(u"Line\u2028separator in a long line of text here"),
        QString(QStringLiteral("Record 12 of a long memo, ")).repeated(8),
    };
    // The image is only there to give the painter a resolution, and nothing is drawn on it. Its
    // dots per metre have to be set before the painter begins, since the font's metrics depend on
    // them.
    QImage image(QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter p(&image);
    p.setFont(font);
    const QFontMetrics fm = p.fontMetrics();
    // The counter runs through the whole process, so the difference from here is what counts for
    // this row.
    const quint64 before = vln_cutElisionsByPrefix();
    for (const QString &text : texts) {
        const int full = fm.horizontalAdvance(text);
        // Every width of a few letters and those near the whole text's, a sample between; a long
        // memo only near its start and its end.
        for (int width = 1; width <= full + 3; width += width < 120 || width > full - 10 ? 1 : 5) {
            // Only the repeated memo, 26 x 8 = 208 characters, is longer than 200. As soon as its
            // width passes 120 the loop jumps to 10 pixels before the full width, which leaves out
            // thousands of widths in between.
            if (text.size() > 200 && width > 120 && width < full - 10)
                width = full - 10;
            const QString expected = fm.elidedText(text, Qt::ElideRight, width);
            const QString shown = vln_cutElidedText(&p, text, Qt::ElideRight, width);
            // Compared by hand so that the failure can name the text, the width and both answers;
            // a row goes through a great many widths.
            if (shown != expected)
                QFAIL(qPrintable(QStringLiteral("%1 at %2 px: %3 instead of %4").arg(text).arg(width).arg(shown, expected)));
        }
        // The other modes are Qt's own.
        for (const Qt::TextElideMode mode : {Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideNone}) {
            // From almost no room up to exactly enough, with the middle between, where the two
            // halves of a text elided in the middle are both shortened.
            for (const int width : {1, full / 3, full / 2, full})
                QCOMPARE(vln_cutElidedText(&p, text, mode, width), fm.elidedText(text, mode, width));
        }
    }
    // Most long texts were answered from a prefix: the comparison above covers that path.
    QVERIFY(vln_cutElisionsByPrefix() - before > 1000);
}

void tst_Drawing::shapedElisionAsQtElides_data()
{
    QTest::addColumn<QFont>("font");
    const auto add = [](const char *name, const QString &family, const std::function<void(QFont &)> &change) {
        QFont font = textFont(family, 10);
        change(font);
        QTest::newRow(name) << font;
    };
    // The rows differ in what makes a glyph's width depend on its neighbours or its position:
    // kerning, spacing, small capitals. Cutting a layout after any letter must still give the
    // width Qt would measure for the shortened text.
    add("Roboto", QStringLiteral("Roboto"), [](QFont &) { });
    add("Roboto Condensed, bold", QStringLiteral("Roboto Condensed"), [](QFont &f) { f.setBold(true); });
    add("DejaVu Sans, pixel size", QStringLiteral("DejaVu Sans"), [](QFont &f) { f.setPixelSize(15); });
    add("DejaVu Serif, bold italic", QStringLiteral("DejaVu Serif"), [](QFont &f) {
        f.setBold(true);
        f.setItalic(true);
    });
    add("DejaVu Sans Mono", QStringLiteral("DejaVu Sans Mono"), [](QFont &) { });
    add("letter and word spacing", QStringLiteral("Roboto"), [](QFont &f) {
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        f.setWordSpacing(3);
    });
    add("small capitals, no kerning", QStringLiteral("DejaVu Serif"), [](QFont &f) {
        f.setCapitalization(QFont::SmallCaps);
        f.setKerning(false);
    });
}

// Eliding from a kept layout answers exactly as QFontMetrics::elidedText, for every width from
// nothing to more than the text needs, in both painter directions and every mode, whether the
// layout was just made or kept from before; a text that fits is then drawn as Qt draws it.
void tst_Drawing::shapedElisionAsQtElides()
{
    QFETCH(QFont, font);
    const QString texts[] = {
        QStringLiteral("Customer 1042 ordered item 3 for the north-east warehouse"),
        QStringLiteral("AVAST Tofu ffi flow WAVE fjord"),
        // At the end of a right to left line the full stop leaves the kerned word's run.
        QStringLiteral("TRAVEL TO WAVY V."),
        QStringLiteral("(Tel. AV.)"),
        QStringLiteral("Record 12"),
        QStringLiteral("x"),
        QStringLiteral("  padded   "),
        QStringLiteral(u"Caf\u00E9 cr\u00E8me \u00FCber na\u00EFve"),
        QStringLiteral(u"Cafe\u0301 \u6F22\u5B57 \u2603 \u03A9mega \u0416"),
        QStringLiteral(u"\u05D4\u05D6\u05DE\u05E0\u05D4 1042 \u05E0\u05E9\u05DC\u05D7\u05D4"),
        QStringLiteral(u"Order \u0637\u0644\u0628 \u0631\u0642\u0645 42 done"),
        QStringLiteral(u"\u0637\u0644\u0628 order 42"),
        QStringLiteral(u"Customer 1042 orde\u2026"),
        QStringLiteral(u"a\u200Db \u202Bembedded\u202C end"),
    };
    const Qt::TextElideMode modes[] = {Qt::ElideRight, Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideNone};
    QImage image(QSize(400, 40), QImage::Format_ARGB32_Premultiplied);
    for (const QString &text : texts) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            for (const Qt::TextElideMode mode : modes) {
                // Cleared for every mode and direction, so the first question of each starts
                // without a layout.
                vln_clearShapedTexts();
                QPainter p(&image);
                p.setFont(font);
                p.setLayoutDirection(direction);
                const QFontMetrics fm = p.fontMetrics();
                const int full = fm.horizontalAdvance(text);
                // Steps of 2 up to 4 pixels before the full width and single pixels from there to
                // 4 beyond, because the answer changes from a shortened text to the whole one in
                // that range.
                for (int width = 0; width <= full + 4; width += width < full - 4 ? 2 : 1) {
                    // Twice: once as the layout is made (or measured without keeping), once kept.
                    for (int pass = 0; pass < 2; ++pass) {
                        const QString expected = fm.elidedText(text, mode, width);
                        const QString shown = vln_shapedElidedText(&p, text, mode, width);
                        QVERIFY2(shown == expected,
                                qPrintable(QStringLiteral("%1 | dir %2 mode %3 width %4 pass %5: %6 instead of %7")
                                                   .arg(text)
                                                   .arg(int(direction))
                                                   .arg(int(mode))
                                                   .arg(width)
                                                   .arg(pass)
                                                   .arg(shown, expected)));
                    }
                }
                p.end();
            }
            TextCase c;
            c.text = text;
            c.font = font;
            c.rect = QRect(4, 4, 390, 30);
            c.direction = direction;
            vln_clearShapedTexts();
            // Measured on an image of the same default resolution as the one drawnText() uses for
            // 96 DPI, with the same font and direction, so that the layout kept by the measuring
            // can serve the drawing.
            QImage measured(QSize(200, 60), QImage::Format_ARGB32_Premultiplied);
            QPainter p(&measured);
            p.setFont(font);
            p.setLayoutDirection(direction);
            // 1000 pixels are more than any of these texts needs, so the text must come back
            // unchanged. What the measuring kept is then used by the first of the two drawings
            // below.
            QCOMPARE(vln_shapedElidedText(&p, text, Qt::ElideRight, 1000), text);
            p.end();
            QCOMPARE(drawnText(c, true), drawnText(c, false));
        }
    }
}

// -- toggle switch ----------------------------------------------------------------------------

namespace {

ToggleSwitchStyleOption toggleOption()
{
    // A switch of 44 x 20 in an area of 100 x 30, switched on and at rest. The tests change single
    // fields of this option, so their expected numbers all start from these sizes.
    ToggleSwitchStyleOption opt;
    opt.rect = QRect(0, 0, 100, 30);
    opt.switchSize = QSize(44, 20);
    opt.textAlignment = Qt::AlignLeft;
    opt.shape = 4;
    opt.parts = 7;
    opt.state = QStyle::State_Enabled | QStyle::State_On;
    return opt;
}

} // namespace

void tst_Drawing::toggleSwitchGeometry()
{
    MetricStyle metrics(QStyleFactory::create(QStringLiteral("Fusion")));
    metrics.metrics = {{QStyle::PM_DefaultFrameWidth, 2}};
    ToggleSwitchStyleOption opt = toggleOption();
    ToggleSwitchGeometry g;
    QVERIFY(vln_toggleSwitchGeometry(&metrics, &opt, nullptr, &g));
    // The frame width of 2 is taken off on every side. The track ends at the content's right edge,
    // 98 - 44 = 54, and is centred in the height, (30 - 20) / 2 = 5. The caption ends one frame
    // width before the track, at 52, and is 50 wide.
    QCOMPARE(g.content, QRectF(2, 2, 96, 26));
    QCOMPARE(g.track, QRectF(54, 5, 44, 20));
    QCOMPARE(g.caption, QRectF(2, 2, 50, 26));
    QCOMPARE(g.thumbWidth, 25.0);
    // on at rest: the thumb touches the track's right end, the label sits left of it
    QCOMPARE(g.thumb, QRectF(73, 5, 25, 20));
    // The label is inset by a sixth of the thumb's width at the outer end and stops 1 pixel before
    // the thumb: 54 + u plus the width 18 - u ends at 72, and the thumb begins at 73.
    const qreal u = 25.0 / 6.0;
    QCOMPARE(g.label.left(), 54 + u);
    QCOMPARE(g.label.width(), 44 - 25 - 1 - u);

    opt.animated = true;
    opt.position = 0.5;
    QVERIFY(vln_toggleSwitchGeometry(&metrics, &opt, nullptr, &g));
    // The thumb can travel 44 - 25 = 19 pixels. Half way through the animation it has gone back
    // 9.5 from its resting place at 73.
    QCOMPARE(g.thumb.left(), 73 - 0.5 * 19);

    opt.state = QStyle::State_Enabled;
    opt.position = 0;
    QVERIFY(vln_toggleSwitchGeometry(&metrics, &opt, nullptr, &g));
    QCOMPARE(g.thumb.left(), 54.0);
    // When off, the thumb lies at the left end of the track, at 54, and the label changes sides:
    // it begins one pixel after the thumb, at 54 + 25 + 1 = 80.
    QCOMPARE(g.label.left(), 54.0 + 25 + 1);

    // caption on the right: the switch goes left, the caption moves right by the frame width
    opt.textAlignment = Qt::AlignRight;
    QVERIFY(vln_toggleSwitchGeometry(&metrics, &opt, nullptr, &g));
    // The track now starts at the content's left edge and ends at 46. The caption follows after a
    // frame width, from 48 to 98.
    QCOMPARE(g.track, QRectF(2, 5, 44, 20));
    QCOMPARE(g.caption, QRectF(48, 2, 50, 26));

    opt.rect = QRect(0, 0, 4, 30);
    // An area 4 wide is used up by the frame on both sides. There is no content left, and the
    // function reports this with false instead of answering with crossed rectangles.
    QVERIFY(!vln_toggleSwitchGeometry(&metrics, &opt, nullptr, &g));
}

void tst_Drawing::toggleSwitchSize()
{
    auto *style = new TestStyle;
    MetricStyle metrics(style);
    metrics.metrics
            = {{QStyle::PM_DefaultFrameWidth, 2}, {QStyle::PM_IndicatorHeight, 13}, {QStyle::PM_IndicatorWidth, 13}};
    ToggleSwitchStyleOption opt = toggleOption();
    // The height is the switch's 20 plus a frame on each side. The width contains the switch's 44,
    // the two frames and a share that depends on the shape.
    QCOMPARE(style->priv()->toggleSwitchSizeFromContents(&opt, QSize(), nullptr), QSize(67, 24));
    // A text adds its own width and one more frame width to keep it off the switch: 67 + 40 + 2 =
    // 109.
    QCOMPARE(style->priv()->toggleSwitchSizeFromContents(&opt, QSize(40, 15), nullptr), QSize(109, 24));
    // an empty text still measures as a valid size: the frame width before the switch is added
    QCOMPARE(style->priv()->toggleSwitchSizeFromContents(&opt, QSize(0, 15), nullptr), QSize(69, 24));
    QCOMPARE(style->priv()->toggleSwitchSizeFromContents(&opt, QSize(0, 0), nullptr), QSize(69, 24));
    opt.shape = 0; // two thirds of the height
    QCOMPARE(style->priv()->toggleSwitchSizeFromContents(&opt, QSize(), nullptr),
            QSize(qRound(2 * 20 / 3.0 + 44 + 4), 24));
    QStyleOptionButton plain;
    QCOMPARE(style->priv()->toggleSwitchSizeFromContents(&plain, QSize(), nullptr), QSize(-1, -1));
}

void tst_Drawing::toggleSwitchPixels()
{
    auto *style = new TestStyle;
    MetricStyle metrics(style);
    metrics.metrics = {{QStyle::PM_DefaultFrameWidth, 2}};
    ToggleSwitchStyleOption opt = toggleOption();
    opt.shape = 0; // rectangles: no antialiasing
    opt.parts = 1;
    opt.palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    opt.palette.setColor(QPalette::Base, QColor(250, 250, 250));
    opt.palette.setColor(QPalette::Button, QColor(200, 200, 200));
    // shape 0 thumb: two thirds of the content height
    const qreal tw = 26 * 2.0 / 3.0;
    QImage image = canvas(100, 30);
    {
        QPainter p(&image);
        QVERIFY(style->priv()->drawToggleSwitch(&opt, &p, nullptr));
    }
    QCOMPARE(pixelAt(image, 60, 15), QColor(0, 120, 215)); // track, left of the thumb
    QCOMPARE(pixelAt(image, int(98 - tw / 2), 15), QColor(250, 250, 250)); // thumb fill
    QCOMPARE(pixelAt(image, 30, 15), QColor(Qt::white)); // caption area left alone

    opt.state = QStyle::State_On; // disabled: 0.4 of the alpha
    image = canvas(100, 30);
    {
        QPainter p(&image);
        style->priv()->drawToggleSwitch(&opt, &p, nullptr);
    }
    // shape 0 fills its track twice
    const QColor c = pixelAt(image, 60, 15);
    // Red is 0 in the highlight, so two layers at an alpha of 0.4 leave 255 x 0.6 x 0.6 = 92 of
    // the white. Blue goes from 255 to 215 x 0.4 + 255 x 0.6 = 239 and then to 229. Two steps of
    // tolerance allow for rounding in each layer.
    QVERIFY(qAbs(c.red() - qRound(255 * 0.6 * 0.6)) <= 2);
    QVERIFY(qAbs(c.blue() - qRound(215 * 0.4 + (215 * 0.4 + 255 * 0.6) * 0.6)) <= 2);
}

void tst_Drawing::toggleSwitchDisabledKeepsColours()
{
    // A palette whose disabled group is gray throughout, as Qt's own palettes are.
    auto *style = new TestStyle;
    MetricStyle metrics(style);
    metrics.metrics = {{QStyle::PM_DefaultFrameWidth, 2}};
    ToggleSwitchStyleOption opt = toggleOption();
    opt.shape = 0;
    opt.parts = 1;
    // Only the active and inactive groups have real colours. The disabled group is gray and is
    // made the current one, so a colour read from the current group would come out gray.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        opt.palette.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
        opt.palette.setColor(group, QPalette::Button, QColor(200, 200, 200));
    }
    opt.palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    opt.palette.setColor(QPalette::Disabled, QPalette::Button, QColor(145, 145, 145));
    opt.palette.setCurrentColorGroup(QPalette::Disabled);
    opt.state = QStyle::State_On; // disabled
    // The same switch drawn on a fresh white canvas each time, read at a column that the track
    // covers and the thumb, in the on state, does not.
    auto trackAt60 = [&]() {
        QImage image = canvas(100, 30);
        QPainter p(&image);
        style->priv()->drawToggleSwitch(&opt, &p, nullptr);
        p.end();
        return pixelAt(image, 60, 15);
    };
    // The active highlight, faded twice, keeps about 229 of blue against 92 of red, far more than
    // the 60 asked for; a gray would have no difference.
    const QColor on = trackAt60();
    // the highlight at 0.4 alpha, twice over white (shape 0 fills twice): clearly blue, not gray
    QVERIFY2(on.blue() - on.red() > 60, qPrintable(on.name()));
    opt.state = QStyle::State_Off;
    const QColor off = trackAt60();
    // When off, the track takes the button colour, a neutral gray, so blue and red must be equal
    // but for rounding.
    QVERIFY2(qAbs(off.blue() - off.red()) <= 2, qPrintable(off.name()));
}

void tst_Drawing::toggleSwitchInsetLabel_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<qreal>("inset"); // in units of u
    QTest::newRow("rectangle inset") << 1 << 1.5;
    QTest::newRow("rounded inset") << 3 << 1.5;
    QTest::newRow("pill inset") << 5 << 1.0;
}

void tst_Drawing::toggleSwitchInsetLabel()
{
    QFETCH(int, shape);
    QFETCH(qreal, inset);
    // Three times the usual size, with a font of the usual proportion to the switch.
    auto *style = new TestStyle;
    MetricStyle metrics(style);
    metrics.metrics = {{QStyle::PM_DefaultFrameWidth, 6}};
    ToggleSwitchStyleOption opt = toggleOption();
    opt.rect = QRect(0, 0, 300, 90);
    opt.switchSize = QSize(132, 60);
    opt.shape = shape;
    opt.stateText = QStringLiteral("On");
    // Track and light parts are white like the canvas and the label is red, so any strongly red
    // pixel belongs to the label.
    opt.palette.setColor(QPalette::Highlight, Qt::white);
    opt.palette.setColor(QPalette::Light, Qt::white);
    opt.palette.setColor(QPalette::ButtonText, Qt::red);
    QFont font;
    font.setPixelSize(42);
    ToggleSwitchGeometry g;
    QVERIFY(vln_toggleSwitchGeometry(&metrics, &opt, nullptr, &g));
    // The inset shapes draw a track smaller than the rectangle given by the geometry. The label
    // has to be held in by this smaller track.
    const qreal in = inset * g.unit;
    const QRectF track = g.track.adjusted(in, in, -in, -in);
    // Guards the case: a font lower than the track would fit by itself, and nothing would be
    // tested.
    QVERIFY2(QFontMetricsF(font).height() > track.height(), "the case needs a font taller than the track");
    QImage image = canvas(300, 90);
    {
        QPainter p(&image);
        p.setFont(font);
        QVERIFY(style->priv()->drawToggleSwitch(&opt, &p, nullptr));
    }
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = pixelAt(image, x, y);
            // The limits leave out the pale edges of the antialiased letters and keep only pixels
            // that are clearly red. Their union is the box of the visible label.
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                red |= QRect(x, y, 1, 1);
        }
    QVERIFY(red.isValid());
    QVERIFY2(QRectF(red).top() >= track.top() && QRectF(red).bottom() <= track.bottom()
                    && QRectF(red).left() >= track.left(),
            qPrintable(QStringLiteral("label (%1,%2 %3x%4) outside the track (%5,%6 %7x%8)")
                               .arg(red.x())
                               .arg(red.y())
                               .arg(red.width())
                               .arg(red.height())
                               .arg(track.x())
                               .arg(track.y())
                               .arg(track.width())
                               .arg(track.height())));
    // The switch is on, so the thumb is at the right and the label must end before it.
    QVERIFY(QRectF(red).right() < g.thumb.left());
}

// -- ribbon buttons ---------------------------------------------------------------------------

void tst_Drawing::ribbonButtonSize()
{
    TestStyle style;
    RibbonButton button;
    QStyleOptionToolButton opt;
    opt.initFrom(&button);
    opt.text = QStringLiteral("Paste");
    opt.iconSize = QSize(16, 16);
    opt.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    opt.subControls = QStyle::SC_ToolButton;
    const QFontMetrics fm = opt.fontMetrics;
    // The width of a space is the unit of the side margins, so they grow with the font.
    const int a = fm.horizontalAdvance(QLatin1Char(' '));
    const QSize full = fm.size(Qt::TextShowMnemonic, opt.text);
    const int mi = style.pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &button);

    int height = qMax(full.height(), 16) + 8;
    // The text, four spaces, 2 pixels and the icon make the width; a button with little text is
    // widened until it is square. If the text is 35 x 15 and a space 4 wide, the height is 16 + 8
    // = 24 and the width 35 + 16 + 2 + 16 = 69.
    QCOMPARE(style.sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(), &button),
            QSize(qMax(full.width() + 4 * a + 2 + 16, height), height));
    // a menu feature adds the indicator
    opt.features = QStyleOptionToolButton::Menu;
    QCOMPARE(style.sizeFromContents(QStyle::ContentsType(CommonStyle::CT_RibbonButton), &opt, QSize(), &button),
            QSize(qMax(full.width() + 4 * a + 2 + 16 + mi + 4, height), height));

    // large icon-only: icon width + 4, never raised to the height
    opt.features = QStyleOptionToolButton::None;
    opt.toolButtonStyle = Qt::ToolButtonIconOnly;
    opt.iconSize = QSize(32, 32);
    opt.text.clear();
    // The icon counts as large by the style's own metric, so the size is read from it and not
    // taken as 32.
    const int large = style.proxy()->pixelMetric(QStyle::PM_LargeIconSize, &opt, &button);
    opt.iconSize = QSize(large, large);
    // Without a text the height is still measured with a line of text, so buttons with and without
    // one come out equal in a row.
    height = qMax(fm.size(Qt::TextShowMnemonic, QStringLiteral("XXX")).height(), large) + 8;
    QCOMPARE(style.sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(), &button), QSize(large + 4, height));

    // word wrap: the narrowest split whose second line carries the arrow
    opt.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    opt.iconSize = QSize(large, large);
    opt.text = QStringLiteral("Format Painter");
    button.setProperty("wordWrap", true);
    // Broken after "Format", the second line holds "Painter" and the arrow beside it. The wider
    // line counts, with a space on either side.
    const int split = 2 * a
            + qMax(fm.size(Qt::TextShowMnemonic, QStringLiteral("Format")).width(),
                    mi + fm.size(Qt::TextShowMnemonic, QStringLiteral("Painter")).width());
    height = large + fm.size(Qt::TextShowMnemonic, opt.text).height() + 8;
    // Here the width is raised to the icon's, and not to the height: the square rule of the small
    // buttons does not apply to tall ones.
    QCOMPARE(style.sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(), &button), QSize(qMax(split, large), height));

    // not a ribbon button: the wrapped style answers
    QToolButton plain;
    // The same option with an ordinary tool button gets the invalid size, so it is the widget's
    // class that decides and not the option.
    QVERIFY(style.priv()->ribbonSizeFromContents(QStyle::CT_ToolButton, &opt, QSize(10, 10), &plain) == QSize(-1, -1));
}

void tst_Drawing::ribbonButtonSubControls()
{
    TestStyle style;
    RibbonButton button;
    QStyleOptionToolButton opt;
    opt.initFrom(&button);
    opt.rect = QRect(0, 0, 60, 22);
    opt.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    opt.features = QStyleOptionToolButton::Menu;
    opt.iconSize = QSize(16, 16);
    const int mi = style.pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &button);
    const auto cc = QStyle::ComplexControl(CommonStyle::CC_RibbonButton);
    // The menu indicator's width is taken from the trailing end, and the button part is what is
    // left. From right to left the menu part lies at column 0.
    QCOMPARE(style.subControlRect(cc, &opt, QStyle::SC_ToolButton, &button), QRect(0, 0, 60 - mi, 22));
    QCOMPARE(style.subControlRect(cc, &opt, QStyle::SC_ToolButtonMenu, &button), QRect(60 - mi, 0, mi, 22));
    opt.direction = Qt::RightToLeft;
    QCOMPARE(style.subControlRect(cc, &opt, QStyle::SC_ToolButtonMenu, &button), QRect(0, 0, mi, 22));

    // tall button: the menu part is a strip of two text lines along the bottom
    opt.direction = Qt::LeftToRight;
    opt.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
    opt.rect = QRect(0, 10, 50, 66);
    const QFontMetrics fm = opt.fontMetrics;
    const QRect t(QPoint(0, 10), QPoint(fm.horizontalAdvance(QStringLiteral("XXXXXX")) - 1, 75));
    // Two words of six letters in a box as wide as one of them have to break, so the height
    // measured is that of two lines.
    const int h2 = fm.boundingRect(t, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic,
                             QStringLiteral("XXXXXX XXXXXX"))
                           .height();
    const QRect menu = style.subControlRect(cc, &opt, QStyle::SC_ToolButtonMenu, &button);
    // The strip reaches from row 75 - h2 to the last row, 75, which makes it h2 + 1 rows high. The
    // button part ends one row above it, so the two share no pixel and leave no gap.
    QCOMPARE(menu, QRect(QPoint(0, 75 - h2), QPoint(49, 75)));
    QCOMPARE(style.subControlRect(cc, &opt, QStyle::SC_ToolButton, &button),
            QRect(QPoint(0, 10), QPoint(49, 75 - menu.height())));

    QToolButton plain;
    QCOMPARE(style.priv()->ribbonSubControlRect(cc, &opt, QStyle::SC_ToolButton, &plain), QRect(0, 0, -1, -1));
    // Drawn as a ribbon button, it still has a tool button's parts, with no complaint from the wrapped style.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not handled")));
    // Asked through the whole style, the parts of a plain button must be those of an ordinary tool
    // button. Any warning that matches the pattern set above fails the test from here on.
    for (const QStyle::SubControl sc : {QStyle::SC_ToolButton, QStyle::SC_ToolButtonMenu}) {
        const QRect part = style.subControlRect(cc, &opt, sc, &plain);
        QVERIFY(part.isValid());
        QCOMPARE(part, style.subControlRect(QStyle::CC_ToolButton, &opt, sc, &plain));
    }
}

void tst_Drawing::ribbonButtonNestedCalls()
{
    auto *style = new TestStyle;
    // The recorder is wrapped around the style and becomes its proxy. Calls that the style makes
    // through proxy() therefore pass the recorder, which notes them with rectangle and state.
    RecordingStyle recorder(style);
    RibbonButton button;
    QStyleOptionToolButton opt;
    opt.initFrom(&button);
    opt.rect = QRect(0, 0, 40, 22);
    opt.text = QStringLiteral("Go");
    opt.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    opt.features = QStyleOptionToolButton::HasMenu;
    // Without AutoRaise a button may have a panel at all times; with it the option is like that of
    // a flat tool bar button.
    opt.state |= QStyle::State_AutoRaise;
    QImage image = canvas(40, 22);
    QPainter p(&image);
    QVERIFY(style->priv()->drawRibbonButton(&opt, &p, &button));
    // One panel for the whole button: the style must not ask for separate ones for the button and
    // the menu part.
    const auto panels = recorder.of(QStringLiteral("PE"), CommonStyle::PE_RibbonPanelButton);
    QCOMPARE(panels.size(), 1);
    QCOMPARE(panels.first().rect, opt.rect);
    const auto arrows = recorder.of(QStringLiteral("PE"), QStyle::PE_IndicatorArrowDown);
    QCOMPARE(arrows.size(), 1);
    const int mi = recorder.pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &button);
    // The arrow is 4 pixels smaller than the indicator's strip. It is centred in the menu part
    // with whole-number division and then moved one pixel to the left, and the expected rectangle
    // repeats this in the same order.
    const int a = mi - 4;
    const QRect m = recorder.subControlRect(
            QStyle::ComplexControl(CommonStyle::CC_RibbonButton), &opt, QStyle::SC_ToolButtonMenu, &button);
    QCOMPARE(arrows.first().rect, QRect(m.left() + (m.width() - a) / 2 - 1, m.top() + (m.height() - a) / 2, a, a));
}

void tst_Drawing::ribbonPanelButton_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("buttonFill"); // 0 none, 1 hover, 2 down
    QTest::addColumn<int>("menuFill");
    const int enabled = QStyle::State_Enabled | QStyle::State_AutoRaise;
    // Over the menu part only that part is filled. The button part stays empty, and the outline
    // around both shows that they belong together.
    QTest::newRow("hover over the menu part")
            << (enabled | QStyle::State_MouseOver) << int(QStyle::SC_ToolButtonMenu) << 0 << 1;
    QTest::newRow("hover over the button part")
            << (enabled | QStyle::State_MouseOver) << int(QStyle::SC_ToolButton) << 1 << 0;
    // Pressing the menu part gives both parts the pressed fill, as the open menu belongs to the
    // whole button.
    QTest::newRow("menu part pressed") << (enabled | QStyle::State_MouseOver | QStyle::State_Sunken)
                                       << int(QStyle::SC_ToolButtonMenu) << 2 << 2;
    // A toggled button keeps the pressed look on its button part even without the mouse, while the
    // menu part gets the lighter one.
    QTest::newRow("toggled on, not hovered") << (enabled | QStyle::State_On) << 0 << 2 << 1;
    QTest::newRow("disabled") << int(QStyle::State_AutoRaise | QStyle::State_MouseOver) << int(QStyle::SC_ToolButton)
                              << 0 << 0;
}

void tst_Drawing::ribbonPanelButton()
{
    QFETCH(int, state);
    QFETCH(int, active);
    QFETCH(int, buttonFill);
    QFETCH(int, menuFill);
    TestStyle style;
    RibbonButton button;
    QStyleOptionToolButton opt;
    opt.initFrom(&button);
    opt.rect = QRect(0, 0, 60, 22);
    opt.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    opt.features = QStyleOptionToolButton::Menu; // split
    opt.state = QStyle::State(state);
    opt.activeSubControls = QStyle::SubControls(active);
    opt.palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    // The fills are taken from the style's own function, so the test checks which fill is used
    // where and stays valid if the shades change. Index 0 is the bare canvas.
    const QColor fills[3] = {QColor(Qt::white), style.priv()->buttonHighlightColor(opt.palette, false, false, nullptr),
            style.priv()->buttonHighlightColor(opt.palette, true, false, nullptr)};
    QImage image = canvas(60, 22);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawRibbonPanelButton(&opt, &p, &button));
    }
    const int mi = style.pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &button);
    // One column in the middle of each part is compared, away from outlines and dividing lines.
    // rgb() drops the alpha, since the canvas itself is opaque.
    QCOMPARE(pixelAt(image, (60 - mi) / 2, 11).rgb(), fills[buttonFill].rgb());
    QCOMPARE(pixelAt(image, 60 - mi / 2 - 1, 11).rgb(), fills[menuFill].rgb());
    if (buttonFill == 0 && menuFill != 0) // the button part shows the outline around the whole button
        QCOMPARE(pixelAt(image, 0, 11).rgb(),
                style.priv()->buttonHighlightColor(opt.palette, true, true, nullptr).rgb());
}

void tst_Drawing::reducedGroupNestedCalls()
{
    auto *style = new TestStyle;
    RecordingStyle recorder(style);
    RibbonGroup group;
    RibbonGroupStyleOption opt;
    opt.initFrom(&group);
    opt.rect = QRect(0, 0, 60, 90);
    opt.text = QStringLiteral("Clipboard");
    opt.iconSize = QSize(16, 16);
    QImage image = canvas(60, 90);
    QPainter p(&image);
    QVERIFY(style->priv()->drawRibbonReducedGroup(&opt, &p, &group));
    QCOMPARE(recorder.of(QStringLiteral("PE"), QStyle::PE_PanelButtonTool).size(), 1);
    QCOMPARE(recorder.of(QStringLiteral("PE"), QStyle::PE_PanelButtonTool).first().rect, opt.rect);
    const auto arrows = recorder.of(QStringLiteral("PE"), QStyle::PE_IndicatorArrowDown);
    QCOMPARE(arrows.size(), 1);
    // a single-line title: the arrow is centred under the text, one descent below it
    const int m3 = 3, m6 = 6;
    // The flags have to be the ones the drawing uses, including whether mnemonics are hidden,
    // because they influence the measured title and so the place of the arrow.
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic
            | (recorder.styleHint(QStyle::SH_UnderlineShortcut, &opt, &group) == 0 ? int(Qt::TextHideMnemonic) : 0);
    // The title begins below the icon's 16 rows and four gaps of 6, at row 40, and keeps 3 pixels
    // free at the sides, from 3 to 56.
    const QRect textRect(QPoint(m3, 16 + 4 * m6), QPoint(59 - m3, 89));
    const QRect br = opt.fontMetrics.boundingRect(textRect, flags, opt.text);
    const int lineH = opt.fontMetrics.boundingRect(textRect, flags, QStringLiteral("Ag")).height();
    const int mi = recorder.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &group);
    // The arrow is centred on the measured title and not on the group, and it is placed by the
    // height of one line, so a title that wraps would still have the arrow's place counted from
    // its first line.
    QCOMPARE(arrows.first().rect,
            QRect((br.left() + br.right()) / 2 - mi / 2, br.top() + lineH + opt.fontMetrics.descent() + 1, mi, mi));
}

// -- ribbon bar -------------------------------------------------------------------------------

void tst_Drawing::ribbonBarFrame_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("context");
    QTest::newRow("tabs above") << 1 << QColor();
    QTest::newRow("tabs above, contextual") << 1 << QColor(255, 0, 0);
    QTest::newRow("tabs below, contextual") << 2 << QColor(255, 0, 0);
    QTest::newRow("no tab row") << 3 << QColor(255, 0, 0);
}

void tst_Drawing::ribbonBarFrame()
{
    QFETCH(int, position);
    QFETCH(QColor, context);
    TestStyle style;
    RibbonStyleOption opt;
    opt.rect = QRect(0, 0, 100, 50);
    opt.palette.setColor(QPalette::Base, QColor(240, 240, 240));
    opt.palette.setColor(QPalette::Midlight, QColor(100, 100, 100));
    // The current tab covers columns 20 to 40. The checks take column 30 for the gap, and 10 and
    // 60 for the edge beside it.
    opt.currentTabRect = QRect(QPoint(20, 0), QPoint(40, 10));
    opt.tabBarPosition = position;
    opt.contextColor = context;
    QImage image = canvas(100, 50);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawRibbonBarFrame(&opt, &p, nullptr));
    }
    const QColor base(240, 240, 240);
    const QColor mid(100, 100, 100);
    // Without a valid context colour the edge next to the tabs is drawn like the others.
    const QColor edge = context.isValid() ? context : mid;
    // With the tabs above, the top edge alone takes the context colour.
    if (position == 1) {
        QCOMPARE(pixelAt(image, 10, 0), edge);
        QCOMPARE(pixelAt(image, 30, 0), base); // the gap under the current tab
        QCOMPARE(pixelAt(image, 60, 0), edge);
        QCOMPARE(pixelAt(image, 50, 49), mid); // the other sides stay Midlight
        QCOMPARE(pixelAt(image, 0, 25), mid);
    } else if (position == 2) {
        // With the tabs below, the gap is in the last row, 49. The context colour is expected on
        // the top and right edges here as well, unlike in the first case.
        QCOMPARE(pixelAt(image, 30, 49), base);
        QCOMPARE(pixelAt(image, 10, 49), edge);
        QCOMPARE(pixelAt(image, 50, 0), edge);
        QCOMPARE(pixelAt(image, 99, 25), edge);
    } else {
        // Without a tab row there is no frame at all: even the corner and the last row show the
        // fill.
        QCOMPARE(pixelAt(image, 0, 0), base);
        QCOMPARE(pixelAt(image, 50, 49), base);
    }
    QCOMPARE(pixelAt(image, 50, 25), base);
}

void tst_Drawing::ribbonTabShape()
{
    TestStyle style;
    RibbonOptionHeaderStyleOption opt;
    opt.rect = QRect(0, 0, 40, 20);
    opt.palette.setColor(QPalette::Button, QColor(10, 200, 10));
    opt.palette.setColor(QPalette::Mid, QColor(100, 100, 100));
    // A hovered tab is shorter than a selected one by this overlap. It must not be 0, or the two
    // looks could not be told apart below.
    const int m = style.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonTabBarBaseOverlap), nullptr, nullptr);
    QVERIFY(m > 0);
    opt.state = QStyle::State_Selected;
    QImage image = canvas(50, 30);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawRibbonTab(&opt, &p, nullptr));
    }
    QCOMPARE(pixelAt(image, 20, 19), QColor(10, 200, 10));

    // hovered, not selected: m pixels shorter
    opt.state = QStyle::State_MouseOver;
    image = canvas(50, 30);
    {
        QPainter p(&image);
        style.priv()->drawRibbonTab(&opt, &p, nullptr);
    }
    // The lowest row of the shortened tab is 19 - m, in a lightened Mid colour, and the row where
    // a selected tab would end is still white.
    QCOMPARE(pixelAt(image, 20, 19 - m), QColor(100, 100, 100).lighter(158));
    QCOMPARE(pixelAt(image, 20, 19), QColor(Qt::white));

    // neither: nothing for an ordinary tab
    opt.state = QStyle::State_None;
    image = canvas(50, 30);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawRibbonTab(&opt, &p, nullptr));
    }
    // Accepted with true but nothing drawn: the caller must not fall back to another drawing for a
    // tab at rest.
    QCOMPARE(image, canvas(50, 30));
}

void tst_Drawing::sliderButton()
{
    TestStyle style;
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 15, 15);
    opt.palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    QImage image = canvas(15, 15);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawRibbonSliderButton(&opt, &p, nullptr));
    }
    // stroke length 6 from the centre (7, 7) minus 3
    QCOMPARE(pixelAt(image, 4, 7), QColor(Qt::black));
    QCOMPARE(pixelAt(image, 10, 7), QColor(Qt::black));
    QCOMPARE(pixelAt(image, 11, 7), QColor(Qt::white));
    QCOMPARE(pixelAt(image, 7, 4), QColor(Qt::black)); // plus
    opt.direction = Qt::RightToLeft;
    image = canvas(15, 15);
    {
        QPainter p(&image);
        style.priv()->drawRibbonSliderButton(&opt, &p, nullptr);
    }
    // From right to left the button becomes a minus: the upright stroke is gone, and the level one
    // is still there.
    QCOMPARE(pixelAt(image, 7, 4), QColor(Qt::white)); // minus
    QCOMPARE(pixelAt(image, 5, 7), QColor(Qt::black));
}

void tst_Drawing::sizeGrip()
{
    TestStyle style;
    QStyleOptionSizeGrip opt;
    opt.rect = QRect(0, 0, 20, 20);
    opt.palette.setColor(QPalette::Button, QColor(200, 200, 200));
    opt.palette.setColor(QPalette::Midlight, QColor(50, 50, 50));
    // At twice the DPI scaled dots would cover other pixels, so the positions below would fail if
    // the grip followed the DPI.
    vln_setDPIOverride(192); // the dots do not scale
    QImage image = canvas(20, 20);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawOfficePopupSizeGrip(&opt, &p, nullptr));
    }
    const QColor dot(50, 50, 50);
    const QColor bg(200, 200, 200);
    // The dots are 2 x 2 pixels on a grid of 4, with corners at 8, 12 and 16, and only those with
    // x + y of 24 or more are drawn. That gives the triangle: (12, 12) and (8, 16) belong to it,
    // (8, 12) and (4, 16) do not. (17, 17) is the second pixel of a dot, and (18, 18) is outside
    // it.
    for (const QPoint &pt :
            {QPoint(16, 16), QPoint(17, 17), QPoint(12, 16), QPoint(8, 16), QPoint(16, 8), QPoint(12, 12)})
        QCOMPARE(pixelAt(image, pt.x(), pt.y()), dot);
    for (const QPoint &pt : {QPoint(8, 12), QPoint(12, 8), QPoint(18, 18), QPoint(4, 16)})
        QCOMPARE(pixelAt(image, pt.x(), pt.y()), bg);
}

void tst_Drawing::galleryItem()
{
    TestStyle style;
    RibbonGalleryItemStyleOption opt;
    opt.rect = QRect(0, 0, 30, 30);
    opt.palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    QImage image = canvas(30, 30);
    {
        QPainter p(&image);
        opt.state = QStyle::State_Enabled;
        QVERIFY(style.priv()->drawRibbonGalleryItem(&opt, &p, nullptr));
    }
    QCOMPARE(image, canvas(30, 30)); // no hover, press or selection: only the icon
    {
        QPainter p(&image);
        opt.state = QStyle::State_Enabled | QStyle::State_MouseOver;
        style.priv()->drawRibbonGalleryItem(&opt, &p, nullptr);
    }
    QCOMPARE(pixelAt(image, 15, 15), style.priv()->buttonHighlightColor(opt.palette, false, false, nullptr));
    // a separator row: Base fill and a Midlight line above the bottom
    opt.separator = true;
    opt.palette.setColor(QPalette::Base, QColor(250, 250, 250));
    opt.palette.setColor(QPalette::Midlight, QColor(180, 180, 180));
    image = canvas(30, 30);
    {
        QPainter p(&image);
        style.priv()->drawRibbonGalleryItem(&opt, &p, nullptr);
    }
    // The line lies in row 28 of 30, so one row of the fill remains under it. It is drawn a little
    // darker than Midlight itself.
    QCOMPARE(pixelAt(image, 5, 28).rgb(), QColor(180, 180, 180).darker(105).rgb());
    QCOMPARE(pixelAt(image, 5, 29), QColor(250, 250, 250));

    // The separator's caption reads on light and dark palettes alike (at least 3:1 on the row).
    const auto luminance = [](const QColor &c) {
        // The relative luminance of WCAG: each channel is made linear first, then the three are
        // weighted. The contrast of two colours is (lighter + 0.05) / (darker + 0.05), from 1 for
        // equal ones to 21 for black on white.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const struct { QColor window, base, text; } palettes[] = {
            {QColor(240, 240, 240), QColor(250, 250, 250), QColor(0, 0, 0)},
            {QColor(32, 32, 32), QColor(43, 43, 43), QColor(240, 240, 240)}};
    for (const auto &colors : palettes) {
        opt.palette.setColor(QPalette::Window, colors.window);
        opt.palette.setColor(QPalette::Base, colors.base);
        opt.palette.setColor(QPalette::WindowText, colors.text);
        opt.caption = QStringLiteral("Theme Colors");
        opt.rect = QRect(0, 0, 160, 24);
        image = canvas(160, 24);
        {
            QPainter p(&image);
            style.priv()->drawRibbonGalleryItem(&opt, &p, nullptr);
        }
        const double row = luminance(colors.base);
        double best = 1;
        // The line at the bottom is in row 22 of the 24, so the search stops at row 21. Otherwise
        // the line's contrast could be taken for the caption's.
        for (int y = 0; y < 22; ++y) {
            for (int x = 0; x < 160; ++x) {
                const double l = luminance(pixelAt(image, x, y));
                // The strongest pixel counts, since the edges of the letters are blended with the
                // row and are always weaker.
                best = qMax(best, (qMax(l, row) + 0.05) / (qMin(l, row) + 0.05));
            }
        }
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("caption at %1:1 on %2").arg(best).arg(colors.base.name())));
    }
}

void tst_Drawing::galleryButton()
{
    TestStyle style;
    QToolButton button;
    QStyleOptionToolButton opt;
    opt.rect = QRect(0, 0, 15, 20);
    opt.state = QStyle::State_Enabled;
    opt.palette.setColor(QPalette::Base, QColor(250, 250, 250));
    opt.palette.setColor(QPalette::Midlight, QColor(180, 180, 180));
    QImage image = canvas(15, 20);
    {
        QPainter p(&image);
        // The button's part in a gallery is read from a dynamic property on the widget. Without
        // one the function refuses, and the canvas is still white.
        QVERIFY(!style.priv()->drawRibbonGalleryButton(&opt, &p, &button)); // no role, no drawing
    }
    QCOMPARE(image, canvas(15, 20));
    button.setProperty("ScrollDownButtonGallery", true);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawRibbonGalleryButton(&opt, &p, &button));
    }
    QCOMPARE(pixelAt(image, 0, 0).rgb(), QColor(180, 180, 180).darker(105).rgb());
    QCOMPARE(pixelAt(image, 2, 1).rgb(), QColor(250, 250, 250).rgb());
    // the shaded arrow glyph sits in the middle
    int dark = 0;
    // Counts dark pixels well inside the frame, where only the arrow can have put them. The shape
    // of the arrow is not checked, only that it is there.
    for (int y = 4; y < 16; ++y)
        for (int x = 2; x < 13; ++x)
            dark += qRed(image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY(dark > 0);
    QPainter p(&image);
    QVERIFY(!style.priv()->drawRibbonGalleryButton(&opt, &p, nullptr)); // needs its widget
}

void tst_Drawing::popupCaptionRect()
{
    TestStyle style;
    QStyleOption opt;
    opt.rect = QRect(10, 20, 200, 100);
    const int th = opt.fontMetrics.boundingRect(QStringLiteral("XXX")).height();
    // The strip's offset is (10, 20). An offset added a second time would put it at (20, 40),
    // which a test with a rectangle at the origin could not show.
    const int m = style.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPopupCaptionMargin), &opt, nullptr);
    // the strip starts at the option's own corner, not twice its offset away
    QCOMPARE(style.subElementRect(QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption), &opt, nullptr),
            QRect(10, 20, 200, th + 2 * m));
}

void tst_Drawing::systemMenuItemSize()
{
    TestStyle style;
    RibbonSystemMenu menu;
    QStyleOptionMenuItem opt;
    opt.initFrom(&menu);
    opt.menuItemType = QStyleOptionMenuItem::Separator;
    // A separator has a height of its own, whatever height the contents were given.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(100, 20), &menu).height(), 9);
    opt.menuItemType = QStyleOptionMenuItem::Normal;
    opt.text = QStringLiteral("Open");
    const int large = style.proxy()->pixelMetric(QStyle::PM_LargeIconSize, &opt, &menu);
    QVERIFY(style.sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(100, 20), &menu).height() >= large);
    RibbonPageSystemPopup page;
    opt.initFrom(&page);
    const int fh = QFontMetrics(opt.font, &page).height();
    // Room for a bold line and two more, half a line between them and 16 pixels of margin are the
    // least; the style may ask for more.
    QVERIFY(style.sizeFromContents(QStyle::CT_MenuItem, &opt, QSize(100, 20), &page).height() >= 3 * fh + fh / 2 + 16);
    // not a menu item: the contents size unchanged
    QStyleOption plain;
    // Two answers that have to be kept apart: for a system menu an unsuitable option returns the
    // contents' size, which settles the matter, while another widget gets the invalid size and so
    // goes on to the next style.
    QCOMPARE(style.priv()->ribbonSizeFromContents(QStyle::CT_MenuItem, &plain, QSize(7, 8), &menu), QSize(7, 8));
    QWidget other;
    QCOMPARE(style.priv()->ribbonSizeFromContents(QStyle::CT_MenuItem, &opt, QSize(7, 8), &other), QSize(-1, -1));
}

// -- tabs, navigation, window chrome ----------------------------------------------------------

void tst_Drawing::tabLayout_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QSize>("leftButton");
    QTest::newRow("plain") << false << false << QSize();
    QTest::newRow("selected") << true << false << QSize();
    QTest::newRow("left button") << false << false << QSize(10, 12);
    QTest::newRow("right to left") << true << true << QSize();
}

void tst_Drawing::tabLayout()
{
    QFETCH(bool, selected);
    QFETCH(bool, rtl);
    QFETCH(QSize, leftButton);
    TestStyle style;
    StyleOptionTab opt;
    opt.rect = QRect(0, 0, 120, 30);
    opt.shape = QTabBar::RoundedNorth;
    opt.icon = squareIcon(16);
    opt.iconSize = QSize(16, 16);
    opt.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    opt.direction = rtl ? Qt::RightToLeft : Qt::LeftToRight;
    opt.leftButtonSize = leftButton;
    const QStyle *proxy = style.proxy();
    // The metrics are asked with the same option and no widget, as in the call under test. The
    // expected rectangles then follow the wrapped style's values and not fixed numbers.
    const int vShift = proxy->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &opt, nullptr);
    const int hShift = proxy->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, &opt, nullptr);
    const int hPad = proxy->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, nullptr) / 2;
    const int vPad = proxy->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, nullptr) / 2;
    QRect tr = opt.rect.adjusted(hPad, vShift - vPad, hShift - hPad, vPad);
    // A selected tab stands higher than the others and is not shifted, so both shifts from the
    // line above are taken back.
    if (selected) {
        tr.setTop(tr.top() - vShift);
        tr.setRight(tr.right() - hShift);
    }
    if (leftButton.isValid())
        tr.setLeft(tr.left() + 4 + leftButton.width());
    const QRect icon(tr.left(), tr.center().y() - 8, 16, 16);
    // The text starts after the 16 pixels of the icon and another gap of 4. The icon's rectangle
    // must be worked out before this line moves the edge.
    tr.setLeft(tr.left() + 16 + 4);
    QRect text, iconRect;
    style.priv()->tabBarTabLayout(&opt, nullptr, &text, &iconRect);
    // The layout is made for left to right and mirrored as a whole in the tab's rectangle at the
    // end.
    QCOMPARE(iconRect, QStyle::visualRect(opt.direction, opt.rect, icon));
    QCOMPARE(text, QStyle::visualRect(opt.direction, opt.rect, tr));
}

void tst_Drawing::navigationRects()
{
    TestStyle style;
    NavigationTabBar bar;
    QStyleOptionTab opt;
    opt.rect = QRect(0, 0, 120, 30);
    const int w = style.proxy()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, &bar);
    QCOMPARE(style.priv()->navigationEdgeSubElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, &bar),
            QRect(0, 0, w, 30));
    const QRect right = style.priv()->navigationEdgeSubElementRect(QStyle::SE_TabBarScrollRightButton, &opt, &bar);
    // The right scroll button begins at column 120, the first one after the bar. It lies beside
    // the bar's rectangle and not on it, while the left one is inside at column 0.
    QCOMPARE(right, QRect(120, 0, w, 30));
    QVERIFY(!opt.rect.intersects(right));

    StyleOptionTab tab;
    tab.rect = QRect(0, 0, 100, 28);
    tab.shape = QTabBar::RoundedNorth;
    tab.rightButtonSize = QSize(16, 16);
    tab.state = QStyle::State_Selected;
    const int hSpace = style.proxy()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, &bar);
    // For a space of 24 the gap would be 8 and the button would start at 99 - 16 - 8 = 75; a
    // narrow space gives a fixed gap of 4. The button is centred in the 28 rows, hence row 6.
    const int gap = hSpace < 12 ? 4 : hSpace / 3;
    QCOMPARE(style.priv()->navigationEdgeSubElementRect(QStyle::SE_TabBarTabRightButton, &tab, &bar),
            QRect(QPoint(99 - 16 - gap, 6), QSize(16, 16)));
    tab.shape = QTabBar::RoundedSouth;
    // Only the rounded tabs at the top are answered here. For another shape a null rectangle tells
    // the caller to look elsewhere.
    QVERIFY(style.priv()->navigationEdgeSubElementRect(QStyle::SE_TabBarTabRightButton, &tab, &bar).isNull());
    QWidget other;
    QVERIFY(style.priv()->navigationEdgeSubElementRect(QStyle::SE_TabBarScrollLeftButton, &opt, &other).isNull());
}

namespace {
// Bounding box of the pixels darker than mid gray on a white canvas.
QRect darkInk(const QImage &image, const QRect &area)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. An area
    // without a dark pixel therefore returns an invalid rectangle, which the callers check before
    // they use its edges.
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}
} // namespace

void tst_Drawing::tabCloseGlyphInNarrowArea_data()
{
    QTest::addColumn<QRect>("area");
    // The label gives the indicator its right button's rectangle with the left edge moved
    // right by 10: a 20-pixel button leaves a 10 x 20 area.
    QTest::newRow("20-pixel button") << QRect(60, 5, 10, 20);
    QTest::newRow("24-pixel button") << QRect(60, 3, 14, 24);
    QTest::newRow("square") << QRect(60, 5, 20, 20);
}

// The cross is sized by the area's height and centred on it; an area narrower than high
// must not shave the cross: it looks exactly as in a square of that height at the same centre.
void tst_Drawing::tabCloseGlyphInNarrowArea()
{
    QFETCH(QRect, area);
    TestStyle style;
    AbstractTab tab(nullptr, QIcon(), QString());
    QStyleOption close;
    close.initFrom(&tab);
    close.palette.setColor(QPalette::WindowText, Qt::black);
    close.state = QStyle::State_Enabled;
    auto draw = [&](const QRect &r) {
        QImage image = canvas(120, 30);
        QPainter p(&image);
        close.rect = r;
        style.drawPrimitive(QStyle::PE_IndicatorTabClose, &close, &p, &tab);
        p.end();
        return image;
    };
    // For the area (60, 5, 10, 20) the centre is at column 65, and the square starts at 65 - 10 =
    // 55 and is 20 wide. The cross drawn there has room on both sides, so it is certain to be
    // whole.
    const QRect square(QPoint(area.left() + area.width() / 2 - area.height() / 2, area.top()),
            QSize(area.height(), area.height()));
    const QImage narrow = draw(area);
    const QImage reference = draw(square);
    // Two empty images would be equal as well, so the reference must show a cross.
    QVERIFY(darkInk(reference, reference.rect()).isValid());
    QCOMPARE(narrow, reference);
}

void tst_Drawing::tabCloseGlyphWhole()
{
    TestStyle style;
    AbstractTab tab(nullptr, QIcon(), QString());
    StyleOptionTab opt;
    opt.initFrom(&tab);
    opt.palette.setColor(QPalette::WindowText, Qt::black);
    opt.rect = QRect(0, 0, 120, 30);
    opt.rightButtonSize = QSize(16, 16);
    opt.closeButtonState = QStyle::State_Enabled;

    // The indicator alone: a whole cross, as wide as high, in the middle of its rectangle.
    QImage image = canvas(120, 30);
    {
        QPainter p(&image);
        QStyleOption close;
        // Copies only the part of the tab option that a plain style option has: palette, state,
        // direction and the like. The qualified name picks the base class's assignment.
        close.QStyleOption::operator=(opt);
        close.rect = QRect(90, 7, 16, 16);
        style.drawPrimitive(QStyle::PE_IndicatorTabClose, &close, &p, &tab);
    }
    QRect ink = darkInk(image, image.rect());
    QVERIFY(ink.isValid());
    QVERIFY2(ink.width() >= 10 && qAbs(ink.width() - ink.height()) <= 1,
            qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    // Columns 90 to 105 have their middle at 97.5, and rows 7 to 22 at 14.5. One pixel of
    // tolerance allows for a glyph of odd size in a rectangle of even size.
    QVERIFY(qAbs((ink.left() + ink.right()) / 2.0 - 97.5) <= 1.0);
    QVERIFY(qAbs((ink.top() + ink.bottom()) / 2.0 - 14.5) <= 1.0);

    // Inside the label the cross is centred in the right-button rectangle whose left edge moved by 10.
    image = canvas(120, 30);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawTabBarTabLabel(&opt, &p, &tab));
    }
    QRect button = style.subElementRect(QStyle::SE_TabBarTabRightButton, &opt, &tab);
    button.setLeft(button.left() + 10);
    // The search starts 8 pixels before the narrowed rectangle, because the cross is wider than it
    // and may reach out on the left. The tab has no text, so no other ink can be found there.
    ink = darkInk(image, QRect(button.left() - 8, 0, 120 - (button.left() - 8), 30));
    QVERIFY(ink.isValid());
    QVERIFY(qAbs(ink.width() - ink.height()) <= 1);
    QVERIFY2(qAbs((ink.left() + ink.right()) / 2.0 - (button.left() + button.right()) / 2.0) <= 1.0,
            qPrintable(QStringLiteral("ink %1..%2, button %3..%4")
                               .arg(ink.left())
                               .arg(ink.right())
                               .arg(button.left())
                               .arg(button.right())));
}

void tst_Drawing::horizontalMenuScroller_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("pointsRight");
    QTest::newRow("prev") << false << false << false;
    QTest::newRow("next") << true << false << true;
    QTest::newRow("next, right to left") << true << true << false;
}

void tst_Drawing::horizontalMenuScroller()
{
    // The scroll buttons of a horizontal strip: a tall, narrow button with an arrow along the strip.
    QFETCH(bool, next);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, pointsRight);
    TestStyle style;
    QStyleOptionMenuItem opt;
    opt.rect = QRect(0, 0, 16, 40);
    opt.menuItemType = QStyleOptionMenuItem::Scroller;
    opt.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    if (next)
        opt.state |= QStyle::State_DownArrow;
    opt.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    opt.palette.setColor(QPalette::Window, Qt::white);
    opt.palette.setColor(QPalette::ButtonText, Qt::black);
    opt.palette.setColor(QPalette::WindowText, Qt::black);
    opt.palette.setColor(QPalette::Text, Qt::black);
    QImage image = canvas(16, 40);
    {
        QPainter p(&image);
        style.drawControl(QStyle::CE_MenuScroller, &opt, &p, nullptr);
    }
    const QRect ink = darkInk(image, image.rect());
    QVERIFY(ink.isValid());
    // An arrow along the strip is taller than wide, sits in the middle, and its base is its tallest column.
    QVERIFY2(ink.height() > ink.width(), qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    QVERIFY(qAbs((ink.top() + ink.bottom()) / 2.0 - 19.5) <= 1.5);
    int base = -1;
    int tallest = 0;
    for (int x = ink.left(); x <= ink.right(); ++x) {
        const int column = darkInk(image, QRect(x, 0, 1, 40)).height();
        // Only a taller column replaces the one found, so the first of several equal columns
        // counts. A triangle pointing right has its tallest column at the left, hence the
        // comparison with the middle of the ink.
        if (column > tallest) {
            tallest = column;
            base = x;
        }
    }
    if (pointsRight)
        QVERIFY2(base < (ink.left() + ink.right()) / 2.0, qPrintable(QString::number(base)));
    else
        QVERIFY2(base > (ink.left() + ink.right()) / 2.0, qPrintable(QString::number(base)));
}

void tst_Drawing::tabLabelCloseIndicator()
{
    auto *style = new TestStyle;
    RecordingStyle recorder(style);
    // The library's own tab class: a stand-in of the same name would break the one-definition rule.
    AbstractTab tab(nullptr, QIcon(), QString());
    StyleOptionTab opt;
    opt.initFrom(&tab);
    opt.rect = QRect(0, 0, 120, 30);
    opt.text = QStringLiteral("Tab");
    opt.rightButtonSize = QSize(16, 16);
    opt.closeButtonState = QStyle::State_Enabled | QStyle::State_MouseOver;
    QImage image = canvas(120, 30);
    QPainter p(&image);
    QVERIFY(style->priv()->drawTabBarTabLabel(&opt, &p, &tab));
    const auto close = recorder.of(QStringLiteral("PE"), QStyle::PE_IndicatorTabClose);
    QCOMPARE(close.size(), 1);
    QRect expected = recorder.subElementRect(QStyle::SE_TabBarTabRightButton, &opt, &tab);
    // The label draws the cross in its right button's rectangle without the first 10 pixels. The
    // recorded rectangle must be that one exactly.
    expected.setLeft(expected.left() + 10);
    QCOMPARE(close.first().rect, expected);
    // The cross gets the close button's state, so it can be hovered while the tab itself is not.
    QCOMPARE(close.first().state, int(QStyle::State_Enabled | QStyle::State_MouseOver));

    // a plain option is claimed and draws nothing; other widgets fall back
    recorder.calls.clear();
    QStyleOption plain;
    // True without any drawing: the tab class has claimed the element, and the wrapped style must
    // not draw a label for it.
    QVERIFY(style->priv()->drawTabBarTabLabel(&plain, &p, &tab));
    QVERIFY(recorder.calls.isEmpty());
    QWidget other;
    QVERIFY(!style->priv()->drawTabBarTabLabel(&opt, &p, &other));
}

void tst_Drawing::titleBarButtons()
{
    auto *style = new TestStyle;
    RecordingStyle recorder(style);
    StyleOptionWindowTitleBar opt;
    opt.rect = QRect(0, 0, 300, 30);
    // Close, maximise and minimise are all asked for as sub-controls, but the window flags carry
    // no hint for the close button. A button needs both.
    opt.titleBarRect = QRectF(0, 0, 300, 30);
    opt.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton | QStyle::SC_TitleBarMaxButton
            | QStyle::SC_TitleBarMinButton;
    opt.titleBarFlags = Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    opt.state = QStyle::State_Active;
    opt.palette.setColor(QPalette::Base, QColor(1, 2, 3));
    QImage image = canvas(300, 30);
    {
        QPainter p(&image);
        QVERIFY(style->priv()->drawTitleBar(&opt, &p, nullptr));
    }
    QCOMPARE(pixelAt(image, 150, 15).rgb(), QColor(1, 2, 3).rgb());
    // no close-button hint: no panel for close; max and min get theirs
    const auto panels = recorder.of(QStringLiteral("PE"), QStyle::PE_PanelButtonTool);
    QCOMPARE(panels.size(), 2);
    // The panels are recorded in the order they are drawn, the maximise button before the minimise
    // button.
    QCOMPARE(panels.at(0).rect,
            recorder.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarMaxButton, nullptr));
    QCOMPARE(panels.at(1).rect,
            recorder.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarMinButton, nullptr));

    recorder.calls.clear();
    opt.titleBarFlags |= Qt::WindowCloseButtonHint;
    opt.extendViewIntoTitleBar = true;
    image = canvas(300, 30);
    {
        QPainter p(&image);
        style->priv()->drawTitleBar(&opt, &p, nullptr);
    }
    // With the close hint set the third panel appears. The fill of the bar is gone at the same
    // time, because the window's view extends beneath it.
    QCOMPARE(recorder.of(QStringLiteral("PE"), QStyle::PE_PanelButtonTool).size(), 3);
    QCOMPARE(pixelAt(image, 150, 15), QColor(Qt::white)); // the view shows through

    // the context help glyph is made for the content rectangle like the others, not for the whole button
    recorder.calls.clear();
    opt.subControls |= QStyle::SC_TitleBarContextHelpButton;
    opt.titleBarFlags |= Qt::WindowContextHelpButtonHint;
    {
        QPainter p(&image);
        style->priv()->drawTitleBar(&opt, &p, nullptr);
    }
    const QRect help
            = recorder.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarContextHelpButton, nullptr);
    QVERIFY(help.height() > 10);
    // The glyph's inset is a fixed share of the button's height, cut to a whole number: a height
    // of 30 gives 10. The request recorded must have the button's rectangle reduced by it on all
    // sides.
    const int inset = int(help.height() / 2.81);
    const auto helpGlyph = recorder.of(QStringLiteral("SP"), QStyle::SP_TitleBarContextHelpButton);
    QCOMPARE(helpGlyph.size(), 1);
    QCOMPARE(helpGlyph.first().rect, help.adjusted(inset, inset, -inset, -inset));

    QStyleOptionTitleBar plain;
    QPainter p(&image);
    QVERIFY(!style->priv()->drawTitleBar(&plain, &p, nullptr));
}

void tst_Drawing::navigationBackButton()
{
    auto *style = new TestStyle;
    RecordingStyle recorder(style);
    QStyleOption opt;
    opt.rect = QRect(0, 0, 40, 28);
    opt.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    opt.palette.setColor(QPalette::Highlight, QColor(0, 100, 200));
    QImage image = canvas(40, 28);
    {
        QPainter p(&image);
        QVERIFY(style->priv()->drawNavigationBackButton(&opt, &p, nullptr));
    }
    QCOMPARE(pixelAt(image, 1, 1).rgb(), QColor(0, 100, 200).darker(120).rgb());
    // the arrow is asked for a rectangle inset by 28 / 2.81 = 9
    const auto back = recorder.of(QStringLiteral("SP"), CommonStyle::SP_NavigationBack);
    QCOMPARE(back.size(), 1);
    // 9.96 is cut to 9, so 18 pixels are lost in each direction: 40 - 18 = 22 and 28 - 18 = 10.
    QCOMPARE(back.first().rect, QRect(9, 9, 22, 10));
    opt.state = QStyle::State_Enabled;
    image = canvas(40, 28);
    {
        QPainter p(&image);
        style->priv()->drawNavigationBackButton(&opt, &p, nullptr);
    }
    QCOMPARE(pixelAt(image, 1, 1), QColor(Qt::white)); // transparent when not hovered
}

void tst_Drawing::menusFocusAndFrames()
{
    TestStyle plain;
    SuiteStyle suite;
    QImage image = canvas(20, 20);
    QPainter p(&image);
    QStyleOption opt;
    opt.rect = QRect(0, 0, 20, 20);

    RibbonSystemMenu menu;
    // The frame is decided by the class of the widget's parent, so an ordinary child of a system
    // menu is enough. A widget without such a parent, and no widget at all, are refused.
    QWidget child(&menu);
    QWidget other;
    QVERIFY(plain.priv()->drawFrameMenu(&opt, &p, &child));
    QVERIFY(!plain.priv()->drawFrameMenu(&opt, &p, &other));
    QVERIFY(!plain.priv()->drawFrameMenu(&opt, &p, nullptr));
    PopupMenuView view;
    QVERIFY(!plain.priv()->drawPanelMenu(&opt, &p, &view));
    // The same view is refused and then accepted; only its parent has changed in between.
    view.setParent(&menu);
    QVERIFY(plain.priv()->drawPanelMenu(&opt, &p, &view));

    QStatusBar bar;
    QWidget item(&bar);
    QVERIFY(plain.priv()->drawFrameStatusBarItem(&opt, &p, &item));
    QVERIFY(!plain.priv()->drawFrameStatusBarItem(&opt, &p, &other));

    // the keyboard focus frame belongs to complete styles, and only after keyboard navigation
    QStyleOptionFocusRect focus;
    focus.rect = QRect(0, 0, 20, 20);
    focus.backgroundColor = QColor(Qt::white);
    focus.state &= ~QStyle::State_KeyboardFocusChange; // Qt presumes keyboard navigation
    // A style that is not complete leaves the focus frame to the style it wraps. The complete one
    // takes it and draws nothing as long as the keyboard has not been used.
    QVERIFY(!plain.priv()->drawFrameFocusRect(&focus, &p, nullptr));
    QVERIFY(suite.priv()->drawFrameFocusRect(&focus, &p, nullptr));
    // The painter has to end before the image is compared and before another painter opens on it.
    // The comparison covers every accepted call so far: none of them may have left a pixel.
    p.end();
    QCOMPARE(image, canvas(20, 20));
    focus.state |= QStyle::State_KeyboardFocusChange;
    {
        QPainter q(&image);
        QVERIFY(suite.priv()->drawFrameFocusRect(&focus, &q, nullptr));
    }
    // a dotted edge that shows on the (white) background it is drawn on
    int dots = 0;
    // Counts black pixels in the top row. None would mean no frame and all 20 a solid line, so a
    // number between them means dots.
    for (int x = 0; x < 20; ++x)
        dots += pixelAt(image, x, 0) == QColor(Qt::black) ? 1 : 0;
    QVERIFY(dots > 0 && dots < 20);
    QCOMPARE(pixelAt(image, 10, 10), QColor(Qt::white));
    // on a dark background the dots are light
    image = canvas(20, 20);
    image.fill(QColor(30, 30, 30));
    focus.backgroundColor = QColor(30, 30, 30);
    {
        QPainter q(&image);
        QVERIFY(suite.priv()->drawFrameFocusRect(&focus, &q, nullptr));
    }
    // The same count for white dots on the dark fill, since the colour of the dots has to follow
    // the background colour in the option.
    dots = 0;
    for (int x = 0; x < 20; ++x)
        dots += pixelAt(image, x, 0) == QColor(Qt::white) ? 1 : 0;
    QVERIFY(dots > 0 && dots < 20);

    // workspace and the margins of popup menus
    image = canvas(20, 20);
    {
        QPainter q(&image);
        opt.palette.setColor(QPalette::Dark, QColor(40, 40, 40));
        QVERIFY(plain.priv()->drawWorkspace(&opt, &q, nullptr));
    }
    QCOMPARE(pixelAt(image, 19, 19), QColor(40, 40, 40));
    QMenu popup;
    MetricStyle metrics(QStyleFactory::create(QStringLiteral("Fusion")));
    metrics.metrics = {{QStyle::PM_MenuPanelWidth, 1}, {QStyle::PM_MenuHMargin, 3}, {QStyle::PM_MenuVMargin, 5}};
    popup.setStyle(&metrics);
    // The panel's width of 1 is added to both menu margins: 1 + 3 = 4 at the sides and 1 + 5 = 6
    // above and below.
    QCOMPARE(CommonStylePrivate::menuFrameMargins(&popup), QMargins(4, 6, 4, 6));
    popup.setStyle(nullptr);

    // word wrap needs a font with a height
    int lineH = -7;
    QFont tiny;
    tiny.setPixelSize(1);
    QFontMetrics fm(QApplication::font());
    QVERIFY(CommonStylePrivate::canWordWrap(QRect(0, 0, 30, 200), fm, QStringLiteral("several words here"), &lineH));
    QCOMPARE(lineH, fm.height());
    // A width of 900 holds the short text on one line, and then wrapping is not called for.
    QVERIFY(!CommonStylePrivate::canWordWrap(QRect(0, 0, 900, 200), fm, QStringLiteral("one line"), &lineH));

    // grid tool-box tabs: the tinted glass texture
    GridBase grid;
    QStyleOptionToolBox box;
    box.rect = QRect(0, 0, 40, 20);
    box.palette.setColor(QPalette::Mid, QColor(0, 160, 0));
    image = canvas(40, 20);
    {
        QPainter q(&image);
        QVERIFY(plain.priv()->drawToolBoxTabShape(&box, &q, &grid));
        QVERIFY(!plain.priv()->drawToolBoxTabShape(&box, &q, &other));
    }
    const QColor mid = pixelAt(image, 20, 15);
    // The texture is tinted, so only its leaning towards the green of Mid is checked and not an
    // exact colour.
    QVERIFY(mid.green() > mid.red() && mid.green() > mid.blue());
}

void tst_Drawing::frameWindow()
{
    TestStyle style;
    StyleOptionWindowFrame opt;
    opt.rect = QRect(0, 0, 50, 40);
    opt.windowRect = QRectF(0, 0, 50, 40);
    opt.state = QStyle::State_Active;
    opt.palette.setColor(QPalette::Active, QPalette::Mid, QColor(200, 0, 0));
    QImage image = canvas(50, 40);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawFrameWindow(&opt, &p, nullptr)); // zero margins: accepted, nothing drawn
    }
    QCOMPARE(image, canvas(50, 40));
    // A frame 2 wide on the left covers columns 0 and 1 and leaves column 3 alone. The top margin
    // is 0, as for a window whose title bar is drawn by something else.
    opt.frameMargins = QMarginsF(2, 0, 2, 2);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawFrameWindow(&opt, &p, nullptr));
    }
    QCOMPARE(pixelAt(image, 0, 20), QColor(200, 0, 0));
    QCOMPARE(pixelAt(image, 1, 20), QColor(200, 0, 0));
    QCOMPARE(pixelAt(image, 3, 20), QColor(Qt::white));
}

// -- docking ----------------------------------------------------------------------------------

void tst_Drawing::dockMarkers()
{
    TestStyle style;
    DockMarkerStyleOption opt;
    // All nine sub-controls are switched on; a marker that is not asked for has no rectangle, as
    // the check near the end shows.
    opt.subControls = QStyle::SubControls(0x1FF);
    opt.guideType = 2;
    const auto cc = QStyle::ComplexControl(CommonStyle::CC_GuideDiamond);
    // The first of the fixed places. The same marker is asked again at 144 DPI below and must be
    // found at one and a half times these numbers.
    QCOMPARE(
            style.priv()->guideDiamondSubControlRect(cc, &opt, QStyle::SubControl(4), nullptr), QRect(146, 73, 40, 40));
    opt.guideType = 1;
    QCOMPARE(
            style.priv()->guideDiamondSubControlRect(cc, &opt, QStyle::SubControl(64), nullptr), QRect(73, 36, 40, 40));
    // Another guide type places the same sub-control elsewhere, so the type has to be set before a
    // rectangle is asked for.
    QCOMPARE(style.priv()->guideDiamondSubControlRect(cc, &opt, QStyle::SubControl(4), nullptr), QRect(72, 36, 40, 40));
    QCOMPARE(style.priv()->guideDiamondSizeFromContents(&opt, QSize(), nullptr), QSize(112, 112));
    opt.guideType = 0;
    QCOMPARE(style.priv()->guideDiamondSizeFromContents(&opt, QSize(), nullptr), QSize(40, 40));
    vln_setDPIOverride(144);
    QCOMPARE(style.priv()->guideDiamondSizeFromContents(&opt, QSize(), nullptr), QSize(60, 60));
    opt.guideType = 2;
    // 146 x 1.5 = 219, 73 x 1.5 = 109.5, rounded to 110, and 40 x 1.5 = 60.
    QCOMPARE(style.priv()->guideDiamondSubControlRect(cc, &opt, QStyle::SubControl(4), nullptr),
            QRect(219, 110, 60, 60));
    opt.subControls = QStyle::SubControls(1);
    // The sub-controls now contain only the first bit. The rectangle of the marker with the value
    // 4 must be null, although its place is known.
    QVERIFY(style.priv()->guideDiamondSubControlRect(cc, &opt, QStyle::SubControl(4), nullptr).isNull());
    QStyleOptionComplex plain;
    QCOMPARE(style.priv()->guideDiamondSizeFromContents(&plain, QSize(), nullptr), QSize(-1, -1));
}

void tst_Drawing::dockTitleLayout()
{
    TestStyle style;
    DockTitleBarStyleOption opt;
    opt.rect = QRect(0, 0, 200, 24);
    opt.buttonsSize = QSize(40, 16);
    QRect icon, title, buttons;
    style.priv()->dockWidgetTitleLayout(&opt, nullptr, icon, title, buttons);
    // Without an icon the rectangle is empty: it starts at column 0, and its right edge is column
    // -1, since the right edge of a QRect is left + width - 1.
    QCOMPARE(icon, QRect(0, 0, 0, 0));
    // The buttons end 3 pixels before the right edge, 200 - 40 - 3 = 157, and are centred in the
    // height, (24 - 16) / 2 = 4.
    QCOMPARE(buttons, QRect(157, 4, 40, 16));
    // The title runs from the right edge of the empty icon, -1, up to the column before the
    // buttons, 156.
    QCOMPARE(title, QRect(QPoint(-1, 0), QPoint(156, 23)));
    // The public way to the same rectangle: the sub-element must be answered by this layout, or
    // drawing and hit testing would disagree.
    QCOMPARE(style.subElementRect(QStyle::SubElement(CommonStyle::SE_DockTitleBarWidgets), &opt, nullptr), buttons);
}

// -- progress ---------------------------------------------------------------------------------

void tst_Drawing::progressContents_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<int>("filledX");
    QTest::addColumn<int>("emptyX");
    // Half of a bar 100 wide is 50, so column 25 is filled and 80 is not. From right to left the
    // filled half is the other one. In the full row there is no empty column, which -1 stands for.
    QTest::newRow("half, left to right") << 50 << false << 25 << 80;
    QTest::newRow("half, right to left") << 50 << true << 75 << 20;
    QTest::newRow("full") << 100 << false << 90 << -1;
}

void tst_Drawing::progressContents()
{
    QFETCH(int, progress);
    QFETCH(bool, rtl);
    QFETCH(int, filledX);
    QFETCH(int, emptyX);
    SuiteStyle style;
    QStyleOptionProgressBar opt;
    opt.rect = QRect(0, 0, 100, 12);
    opt.minimum = 0;
    opt.maximum = 100;
    opt.progress = progress;
    opt.direction = rtl ? Qt::RightToLeft : Qt::LeftToRight;
    opt.palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    QImage image = canvas(100, 12);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawProgressBarContents(&opt, &p, nullptr));
    }
    QCOMPARE(pixelAt(image, filledX, 6), QColor(0, 120, 215));
    if (emptyX >= 0)
        QCOMPARE(pixelAt(image, emptyX, 6), QColor(Qt::white));

    // nothing at the minimum, and nothing outside the bar
    opt.progress = 0;
    // The bar now starts at column 10. With a progress equal to the minimum nothing is filled, and
    // the ten columns before the bar must keep the canvas colour in any case.
    opt.rect = QRect(10, 0, 80, 12);
    image = canvas(100, 12);
    {
        QPainter p(&image);
        style.priv()->drawProgressBarContents(&opt, &p, nullptr);
    }
    for (int x = 0; x < 10; ++x)
        QCOMPARE(pixelAt(image, x, 6), QColor(Qt::white));

    // the plain common style leaves the contents to the wrapped style
    TestStyle plain;
    QPainter p(&image);
    // Refusing lets the wrapped style draw its own contents; only the complete style has contents
    // of its own.
    QVERIFY(!plain.priv()->drawProgressBarContents(&opt, &p, nullptr));
}

void tst_Drawing::progressLabelChunk()
{
    SuiteStyle style;
    QStyleOptionProgressBar opt;
    opt.rect = QRect(0, 0, 100, 20);
    opt.minimum = 0;
    opt.maximum = 100;
    opt.progress = 50;
    // A row of wide letters, so that the text reaches across the end of the chunk at column 50 and
    // has ink on both sides.
    opt.text = QStringLiteral("MMMMMMMMMMMM");
    opt.palette.setColor(QPalette::Text, QColor(255, 0, 0));
    opt.palette.setColor(QPalette::HighlightedText, QColor(0, 0, 255));
    QImage image = canvas(100, 20);
    {
        QPainter p(&image);
        QVERIFY(style.priv()->drawProgressBarLabel(&opt, &p, nullptr));
    }
    // the text over the chunk (left half) is highlighted, over the rest it is plain
    bool blueLeft = false, redLeft = false, blueRight = false, redRight = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            const QColor c = pixelAt(image, x, y);
            // Only clearly blue or red pixels are counted; the softened edges of the letters are
            // too pale for either. A letter that lies across column 50 has to be drawn in two
            // colours.
            const bool blue = c.blue() > 150 && c.red() < 100;
            const bool red = c.red() > 150 && c.blue() < 100;
            (x < 50 ? blueLeft : blueRight) |= blue;
            (x < 50 ? redLeft : redRight) |= red;
        }
    }
    QVERIFY(blueLeft);
    QVERIFY(!redLeft);
    QVERIFY(redRight);
    QVERIFY(!blueRight);

    // 64-bit arithmetic: a huge range does not overflow
    opt.minimum = 0;
    opt.maximum = std::numeric_limits<int>::max();
    // Half of the largest int multiplied by a width of 100 does not fit into 32 bits. The call
    // only has to finish and accept the option; the picture is not compared.
    opt.progress = std::numeric_limits<int>::max() / 2;
    image = canvas(100, 20);
    QPainter p(&image);
    QVERIFY(style.priv()->drawProgressBarLabel(&opt, &p, nullptr));
}

void tst_Drawing::progressFraction()
{
    // (60 - 10) / (110 - 10). The minimum is taken off both the value and the range.
    QCOMPARE(vln_progressFraction(60, 10, 110), 0.5);
    // An empty range would divide by zero; the answer is 0 instead.
    QCOMPARE(vln_progressFraction(5, 5, 5), 0.0); // empty range
    // From the smallest to the largest int the range is 4294967295, too large for an int, so both
    // differences have to be formed in a wider type before dividing.
    QCOMPARE(vln_progressFraction(
                     std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            1.0);
}

QTEST_MAIN(tst_Drawing)
#include "tst_drawing.moc"
