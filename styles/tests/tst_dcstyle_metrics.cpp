// Element drawing, metrics, rectangles, hints, sizes and icons of the design-driven styles.
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QtWidgets>

#include "dcstyle/DCStyleResource_p.h"
#include "dcstyle/DCStyle_p.h"
#include "dpi/DPIHelper_p.h"
#include "style/StyleOption.h"
#include "widgets/PopupMenu.h"

// Stand-ins with the class names the style looks for.
class QComboBoxPrivateContainer : public QFrame
{
    Q_OBJECT
};

VORLIN_USE_NAMESPACE

namespace {

// The data directory macro must expand to a string literal, because it is joined to the file name
// at compile time. initTestCase() installs this file as the built-in design, so a style made by
// init() starts with it without a loadDesign() call.
QString fixture()
{
    return QStringLiteral(VORLIN_TEST_DATA "/dcstyle/widgets.design");
}

// Loaded by tests that need to see what the style answers once components of the first design are
// gone. The resource tests open the same file, so an edit to it can change results in both
// programs.
QString otherDesign()
{
    return QStringLiteral(VORLIN_TEST_DATA "/dcstyle/resource.design");
}

// A new QImage has undefined pixels, so the fill is what makes the later comparison with white
// meaningful. isBlank() depends on this exact background.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Compares the whole ARGB value with opaque white, so one pixel that is slightly tinted or partly
// transparent is enough to make the answer false.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

} // namespace

// QtTest finds the tests through the meta object, so a function must be declared under private
// slots to run. A slot whose name ends in _data supplies the rows for the slot without that
// suffix, and init() and cleanup() surround each row, not just each function.
class tst_DCStyleMetrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pixelMetrics_data();
    void pixelMetrics();
    void layoutMargins();
    void subElements();
    void subControls();
    void pushButtonSize();
    void otherSizes();
    void hints_data();
    void hints();
    void windowHints();
    void rubberBandMask();
    void standardIcons();
    void childButtonsSkipped();
    void tabCloseIndicator();
    void lineEditIgnoresSunken();
    void itemViewRows();
    void neverPainted_data();
    void neverPainted();
    void titleBarClip();
    void comboPopupContainer();
    void hostileSizes_data();
    void hostileSizes();

private:
    // Replaced for each test row, so settings such as the scale factor, the loaded design or the
    // popup flags do not leak into the next one. Widgets given this style do not own it and must
    // be gone before cleanup() resets the pointer.
    QScopedPointer<WindowsUIStyle> style;
};

// Runs once, ahead of the first init(), so the test design is in place before any style is
// constructed here. QTEST_MAIN switches AA_Use96Dpi on for the application, and the first line
// switches it off again.
void tst_DCStyleMetrics::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    dcstyleSetBuiltInDesignForTest(fixture());
}

// With 96 DPI and a factor of 1.0 one design unit is one pixel, which lets most tests compare
// design numbers directly. Tests of scaling change both values afterwards.
void tst_DCStyleMetrics::init()
{
    vln_setDPIOverride(96);
    style.reset(new WindowsUIStyle);
    style->setScaleFactor(1.0);
}

// QtTest calls this after a failed test too, so a row that stops early at 144 DPI does not leave
// its override behind. The style is destroyed before the override is taken back.
void tst_DCStyleMetrics::cleanup()
{
    style.reset();
    vln_setDPIOverride(0);
}

// Scaled rows are rounded to the nearest pixel: 13 units give 15.6 and so 16, while 6 units give
// 7.2 and so 7. Enum values travel as int, which needs no meta type registration, and
// pixelMetrics() casts them back.
void tst_DCStyleMetrics::pixelMetrics_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("value");
    // 144 DPI and scale factor 0.8: one design unit is 1.2 pixels.
    QTest::newRow("scroll bar extent 13") << int(QStyle::PM_ScrollBarExtent) << 16;
    // Scaling would turn 5 into 6, so this row does tell the two cases apart. The same holds for
    // the scroll button below, where 16 would become 19.
    QTest::newRow("shortest handle, not scaled") << int(QStyle::PM_ScrollBarSliderMin) << 5;
    QTest::newRow("tab scroll button, not scaled") << int(QStyle::PM_TabBarScrollButtonWidth) << 16;
    QTest::newRow("slider handle 20") << int(QStyle::PM_SliderLength) << 24;
    // A negative width is a real answer here, not an error code. layoutMargins() uses the same
    // value to recognise that the design no longer answers.
    QTest::newRow("tool bar frame") << int(QStyle::PM_ToolBarFrameWidth) << -1;
    QTest::newRow("tool bar extension 20") << int(QStyle::PM_ToolBarExtensionExtent) << 24;
    QTest::newRow("tool bar grip 6") << int(QStyle::PM_ToolBarHandleExtent) << 7;
    // The two sides are averaged before scaling and rounding: (4 + 4) / 2 = 4 units, 4 x 1.2 =
    // 4.8, rounded to 5. The vertical margin goes the same way, from 6 units to 7.2 and then 7.
    QTest::newRow("menu horizontal margin (4 + 4) / 2") << int(QStyle::PM_MenuHMargin) << 5;
    QTest::newRow("menu vertical margin (6 + 6) / 2") << int(QStyle::PM_MenuVMargin) << 7;
    QTest::newRow("button icon 16") << int(QStyle::PM_ButtonIconSize) << 19;
    QTest::newRow("title bar 32") << int(QStyle::PM_TitleBarHeight) << 38;
    QTest::newRow("tab overlap") << int(QStyle::PM_TabBarTabOverlap) << 0;
    QTest::newRow("menu panel") << int(QStyle::PM_MenuPanelWidth) << 0;
    QTest::newRow("menu button indicator") << int(QStyle::PM_MenuButtonIndicator) << 0;
    // With scaling, 3 would become 3.6 and round to 4.
    QTest::newRow("layout spacing, not scaled") << int(QStyle::PM_LayoutHorizontalSpacing) << 3;
    QTest::newRow("no transient scroll bars") << int(QStyle::PM_ScrollView_ScrollBarOverlap) << 0;
}

// The override and the factor change after init() has built the style, so the metric has to follow
// the current values: 144 / 96 x 0.8 = 1.2. Neither an option nor a widget is passed, so these
// metrics must be answerable without them.
void tst_DCStyleMetrics::pixelMetrics()
{
    QFETCH(int, metric);
    QFETCH(int, value);
    vln_setDPIOverride(144);
    style->setScaleFactor(0.8);
    QCOMPARE(style->pixelMetric(QStyle::PixelMetric(metric)), value);
}

// Walks through three states of one style in a fixed order: a design with a matching component, a
// design without one, and no design after a failed load. Each load replaces the state before it,
// so the steps cannot be reordered.
void tst_DCStyleMetrics::layoutMargins()
{
    vln_setDPIOverride(144);
    style->setScaleFactor(0.8);
    // A frame is served by "Qt / StyledPanel": margins 3, 5, 7, 5 units.
    QFrame frame;
    frame.setFrameShape(QFrame::StyledPanel);
    // At 1.2 pixels a unit the margins are 3.6, 6, 8.4 and 6 pixels, rounded one by one to 4, 6, 8
    // and 6. Left and right differ, so swapped sides would show up.
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &frame), 4);
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &frame), 6);
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &frame), 8);
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &frame), 6);

    // A design without any frame component answers 0; no design at all leaves it to the common style.
    QVERIFY(style->loadDesign(otherDesign()));
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &frame), 0);
    // Must come before the call that logs the warning. QtTest also fails the test if the announced
    // message never arrives, so this checks the error text as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DCStyle::loadDesign: Error: 1\\. ")));
    QVERIFY(!style->loadDesign(QStringLiteral("no-such.design")));
    // The exact margin belongs to the common style and may vary, so the test only separates it
    // from the 0 that a loaded design gave above. The next check does the same with the design's
    // tool bar frame of -1.
    QVERIFY(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &frame) > 0);
    QVERIFY(style->pixelMetric(QStyle::PM_ToolBarFrameWidth) != -1);
}

// The option rectangles have the design's proportions at 1.2 pixels a unit, for example 144 x 24
// for 120 x 20, so the expected pixels follow from scaling the part's edges.
void tst_DCStyleMetrics::subElements()
{
    vln_setDPIOverride(144);
    style->setScaleFactor(0.8);
    QCheckBox box;
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, 144, 24);
    // "[CheckIndicator]" (2, 2, 16, 16) of 120 x 20: edges 2.4, 2.4, 122.4 and 2.4 pixels in.
    QCOMPARE(style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box), QRect(2, 2, 20, 20));
    // Moving the control by (10, 30) must move the part by the same amount and leave its size
    // alone. The size is 20 because the edges are rounded, not the width: 2.4 becomes 2 and 21.6
    // becomes 22, whereas 16 units alone would give 19.2 and so 19.
    option.rect = QRect(10, 30, 144, 24);
    QCOMPARE(style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box), QRect(12, 32, 20, 20));

    // A line edit's "[Text]" part (4, 4, 92, 16) of 100 x 24.
    QLineEdit edit;
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.lineWidth = 1;
    frame.rect = QRect(0, 0, 120, 29);
    // The part is 4 units from each side, 4.8 pixels, rounded to 5. That leaves 120 - 5 - 5 = 110
    // by 29 - 5 - 5 = 19.
    QCOMPARE(style->subElementRect(QStyle::SE_LineEditContents, &frame, &edit), QRect(5, 5, 110, 19));

    // A part the design lacks goes to the common style.
    QStyleOptionDockWidget dock;
    dock.rect = QRect(0, 0, 100, 20);
    // The qualified call bypasses virtual dispatch, so the expected value comes straight from the
    // base class whatever the override does.
    QCOMPARE(style->subElementRect(QStyle::SE_DockWidgetCloseButton, &dock, nullptr),
            style->CommonStyle::subElementRect(QStyle::SE_DockWidgetCloseButton, &dock, nullptr));
}

// Runs at one pixel a unit. The handle takes pageStep / (maximum + pageStep) of the track, 110 x
// 10 / 110 = 10 pixels, and position 50 of 100 puts it at 50 of the 100 pixels left. Before
// growing, the parts thus cover 0 to 50, 50 to 60 and 60 to 110.
void tst_DCStyleMetrics::subControls()
{
    QScrollBar bar(Qt::Vertical);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.rect = QRect(0, 0, 13, 110);
    option.maximum = 100;
    option.pageStep = 10;
    option.sliderPosition = 50;
    // The part grown by one unit on every side.
    QCOMPARE(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar),
            QRect(-1, 49, 15, 12));
    QCOMPARE(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubPage, &bar),
            QRect(-1, -1, 15, 52));
    QCOMPARE(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, &bar),
            QRect(-1, 59, 15, 52));
    // No arrows in this design: empty, not the common style's rectangle.
    QCOMPARE(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar), QRect());
    // The grown rectangles overlap by two pixels where they meet, at 49 to 50 and 59 to 60. Both
    // test points lie outside those strips, so each belongs to one part and the result does not
    // depend on the order of the search.
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_ScrollBar, &option, QPoint(6, 100), &bar),
            QStyle::SC_ScrollBarAddPage);
    QCOMPARE(style->hitTestComplexControl(QStyle::CC_ScrollBar, &option, QPoint(6, 55), &bar),
            QStyle::SC_ScrollBarSlider);

    QSpinBox spin;
    QStyleOptionSpinBox spinOption;
    spinOption.initFrom(&spin);
    spinOption.rect = QRect(0, 0, 80, 24);
    // No "Qt / SpinBox": the common style answers.
    QCOMPARE(style->subControlRect(QStyle::CC_SpinBox, &spinOption, QStyle::SC_SpinBoxUp, &spin),
            style->CommonStyle::subControlRect(QStyle::CC_SpinBox, &spinOption, QStyle::SC_SpinBoxUp, &spin));
}

// Follows the contents size through two steps: the minimum width taken from the height, then the
// margins of the content frame. For the normal button that is 77 + 16 = 93 wide and 30 + 8 = 38
// high.
void tst_DCStyleMetrics::pushButtonSize()
{
    QPushButton button(QStringLiteral("OK"));
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = QRect(0, 0, 100, 32);
    // max(10, 2.5 x 30) + 2 = 77 by 30 inside a content frame 8 + 8 wider and 4 + 4 higher.
    QCOMPARE(style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(10, 30), &button), QSize(93, 38));
    // A flat button has no minimum width of 2.5 times its height, so 10 + 2 = 12 and 12 + 16 = 28.
    // The height is computed as before.
    option.features |= QStyleOptionButton::Flat;
    QCOMPARE(style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(10, 30), &button), QSize(28, 38));
}

void tst_DCStyleMetrics::otherSizes()
{
    QSplitter splitter;
    // The contents size comes back unchanged for a splitter, and a null option has to be accepted
    // on this path.
    QCOMPARE(style->sizeFromContents(QStyle::CT_Splitter, nullptr, QSize(7, 9), &splitter), QSize(7, 9));

    // The menu item measures the text up to the tab: the shortcut does not widen it.
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 100, 20);
    item.font = QApplication::font();
    item.text = QStringLiteral("Open");
    // The width depends on the application font, so no number is written down. The size without a
    // shortcut serves as the reference for the same label followed by a tab and a key sequence.
    const QSize word = style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(10, 10), nullptr);
    item.text = QStringLiteral("Open\tCtrl+Shift+O");
    QCOMPARE(style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(10, 10), nullptr), word);
}

// The second column is a key that hints() turns into a widget, and a key it does not know leaves
// the widget null. The streamed C strings are converted to QString by QtTest, matching the column
// type.
void tst_DCStyleMetrics::hints_data()
{
    QTest::addColumn<int>("hint");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::newRow("space below menu bar") << int(QStyle::SH_MainWindow_SpaceBelowMenuBar) << "" << 0;
    QTest::newRow("window frame mask") << int(QStyle::SH_WindowFrame_Mask) << "" << 0;
    QTest::newRow("menu mouse tracking") << int(QStyle::SH_Menu_MouseTracking) << "" << 1;
    QTest::newRow("decoration selected") << int(QStyle::SH_ItemView_ShowDecorationSelected) << "" << 1;
    QTest::newRow("styled ribbon frame") << int(CommonStyle::SH_RibbonStyledFrame) << "" << 1;
    QTest::newRow("close button right") << int(QStyle::SH_TabBar_CloseButtonPosition) << "" << 1;
    QTest::newRow("tab elide none") << int(QStyle::SH_TabBar_ElideMode) << "" << int(Qt::ElideNone);
    QTest::newRow("tool tip opacity") << int(QStyle::SH_ToolTipLabel_Opacity) << "" << 255;
    QTest::newRow("combo popup") << int(QStyle::SH_ComboBox_Popup) << "" << 1;
    QTest::newRow("tool button style") << int(QStyle::SH_ToolButtonStyle) << "" << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("menu scrollable") << int(QStyle::SH_Menu_Scrollable) << "menu" << 1;
    // hints() has switched scrolling on by the time this is asked, so the 0 shows that the popup
    // menu class overrides the setting. The row above gets 1 from the same setting with a plain
    // QMenu.
    QTest::newRow("popup menu never scrolls") << int(QStyle::SH_Menu_Scrollable) << "popup" << 0;
    QTest::newRow("plain scroll bar") << int(QStyle::SH_ScrollBar_Transient) << "bar" << 0;
    QTest::newRow("transient scroll bar") << int(QStyle::SH_ScrollBar_Transient) << "transient" << 1;
}

// The scroll setting is made for all rows and matters to the two menu rows. The scoped pointer
// owns whichever widget the key selects.
void tst_DCStyleMetrics::hints()
{
    QFETCH(int, hint);
    QFETCH(QString, widget);
    QFETCH(int, value);
    style->setMenuScrollable(true);
    QScopedPointer<QWidget> w;
    if (widget == QLatin1String("menu"))
        w.reset(new QMenu);
    else if (widget == QLatin1String("popup"))
        w.reset(new Vorlin::PopupMenu);
    else if (widget == QLatin1String("bar") || widget == QLatin1String("transient"))
        w.reset(new QScrollBar);
    // Both scroll bar keys create the same kind of widget. This dynamic property is the only
    // difference, so it alone decides between the 0 and the 1 expected in the table.
    if (widget == QLatin1String("transient"))
        w->setProperty("vln_transient", true);
    QCOMPARE(style->styleHint(QStyle::StyleHint(hint), nullptr, w.data()), value);
}

// These hints answer in two parts: the return value says whether the style filled in the variant,
// and the variant holds the answer itself. Both have to be checked.
void tst_DCStyleMetrics::windowHints()
{
    QStyleHintReturnVariant variant;
    QCOMPARE(style->styleHint(QStyle::StyleHint(CommonStyle::SH_WindowSystemBorderVisible), nullptr, nullptr, &variant),
            1);
    QCOMPARE(variant.variant.toBool(), false); // the design draws the border
    QCOMPARE(style->styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarHeight), nullptr, nullptr, &variant), 1);
    QCOMPARE(variant.variant.toDouble(), 32.0);

    // The same variant object is reused, so the style must overwrite what an earlier call stored.
    // Without the first design's border the answer turns from false to true.
    QVERIFY(style->loadDesign(otherDesign()));
    QCOMPARE(style->styleHint(QStyle::StyleHint(CommonStyle::SH_WindowSystemBorderVisible), nullptr, nullptr, &variant),
            1);
    QCOMPARE(variant.variant.toBool(), true);
}

// The mask is a ring, the outer rectangle minus one moved inwards by three frame widths. With a
// frame width of 1 the hole would be 94 x 44 at (3, 3). The width is asked of the style, so the
// test does not fix its value.
void tst_DCStyleMetrics::rubberBandMask()
{
    QStyleOptionRubberBand band;
    band.rect = QRect(0, 0, 100, 50);
    band.shape = QRubberBand::Rectangle;
    QStyleHintReturnMask mask;
    QCOMPARE(style->styleHint(QStyle::SH_RubberBand_Mask, &band, nullptr, &mask), 1);
    const int ring = 3 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &band);
    QCOMPARE(mask.region, QRegion(band.rect) - QRegion(band.rect.adjusted(ring, ring, -ring, -ring)));
    // For a line the hint returns 0, which tells the caller to use no mask, so the region left
    // over from the rectangle is not looked at.
    band.shape = QRubberBand::Line;
    QCOMPARE(style->styleHint(QStyle::SH_RubberBand_Mask, &band, nullptr, &mask), 0);
}

// The same close icon is asked for twice with different widgets: null for a dock widget, a real
// icon for a plain one. The widget argument therefore decides the result, and callers cannot
// expect a usable icon for a dock widget.
void tst_DCStyleMetrics::standardIcons()
{
    QVERIFY(!style->standardIcon(QStyle::StandardPixmap(CommonStyle::SP_RibbonButtonPopupMenu)).isNull());
    QVERIFY(!style->standardIcon(QStyle::StandardPixmap(CommonStyle::SP_RibbonShadedArrowDown)).isNull());
    QDockWidget dock;
    QVERIFY(style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &dock).isNull());
    QVERIFY(style->standardIcon(QStyle::SP_DockWidgetCloseButton, nullptr, &dock).isNull());
    QWidget plain;
    QVERIFY(!style->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &plain).isNull());
}

void tst_DCStyleMetrics::childButtonsSkipped()
{
    QToolBar bar;
    auto *extension = new QToolButton(&bar);
    // This is the object name Qt gives to the extension button inside a QToolBar. Together with
    // the tool bar as parent it makes this button look like the real one to the style.
    extension->setObjectName(QStringLiteral("qt_toolbar_ext_button"));
    extension->setText(QStringLiteral("X"));
    extension->resize(30, 30);
    QStyleOptionToolButton option;
    option.initFrom(extension);
    option.text = QStringLiteral("XX");
    option.toolButtonStyle = Qt::ToolButtonTextOnly;
    option.subControls = QStyle::SC_ToolButton;
    // The text and the raised and sunken states give the style something to draw, so an image that
    // stays white means the button was skipped.
    option.state |= QStyle::State_Raised | QStyle::State_Sunken;
    QImage image = blank(30, 30);
    {
        // The inner block destroys the painter, and so finishes painting, before the image is
        // read.
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, extension);
    }
    QVERIFY(isBlank(image)); // the tool bar component draws it as its "[More]" part

    // Without a tool bar component the button must not stay blank.
    QVERIFY(style->loadDesign(otherDesign()));
    {
        // The image was just proved blank, so it can be used again without a new fill.
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, extension);
    }
    QVERIFY(!isBlank(image));
}

// Draws the same indicator under two designs. The first leaves it out because the tab component
// brings its own close part, and the second has to paint it, otherwise the tab would have no
// visible close mark.
void tst_DCStyleMetrics::tabCloseIndicator()
{
    QTabBar bar;
    QStyleOption option;
    option.initFrom(&bar);
    option.rect = QRect(0, 0, 16, 16);
    option.state |= QStyle::State_Enabled;
    QImage image = blank(16, 16);
    {
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, &bar);
    }
    QVERIFY(isBlank(image)); // "Qt / Tab" has its own close part
    QVERIFY(style->loadDesign(otherDesign()));
    {
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, &bar);
    }
    QVERIFY(!isBlank(image));
}

// A line edit panel often carries the sunken state for its frame, and taking that for a press
// would select the wrong look. The pixel is read at the centre of the panel, well away from its
// border.
void tst_DCStyleMetrics::lineEditIgnoresSunken()
{
    QLineEdit edit;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = 1;
    option.rect = QRect(0, 0, 100, 24);
    option.state |= QStyle::State_Sunken;
    QImage image = blank(100, 24);
    {
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
    }
    // "Pressed" would be red.
    QCOMPARE(image.pixelColor(50, 12), QColor(Qt::white));
    // The option reaches the style by const pointer and belongs to the caller, so the flag may be
    // dropped from a copy but not from the original.
    QCOMPARE(option.state & QStyle::State_Sunken, QStyle::State_Sunken); // the caller's option is untouched
}

void tst_DCStyleMetrics::itemViewRows()
{
    QTreeView tree;
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = QRect(0, 0, 100, 20);
    QImage image = blank(100, 20);
    {
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, &tree);
    }
    QVERIFY(isBlank(image)); // trees draw their rows across the whole width elsewhere

    // A row of version 101 that no component serves ends in the common style, once.
    QVERIFY(style->loadDesign(otherDesign()));
    // The raised version sends the row down a separate path that has to end in the base class and
    // not come back to itself. An endless loop there would show up as a hang or a stack overflow.
    option.version = 101;
    // The common style fills rows marked as alternate with the AlternateBase colour. Green cannot
    // be mistaken for the white canvas, and setColor() without a group sets it for active,
    // inactive and disabled alike, so the widget's state does not matter.
    option.features |= QStyleOptionViewItem::Alternate;
    option.palette.setColor(QPalette::AlternateBase, Qt::green);
    {
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, &tree);
    }
    QCOMPARE(image.pixelColor(50, 10), QColor(Qt::green));
}

// Control and primitive elements are separate enums whose numbers overlap, so the element alone is
// ambiguous. A kind of 1 selects drawControl() and 0 selects drawPrimitive().
void tst_DCStyleMetrics::neverPainted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("element");
    QTest::newRow("menu empty area") << 1 << int(QStyle::CE_MenuEmptyArea);
    QTest::newRow("focus frame") << 1 << int(QStyle::CE_FocusFrame);
    QTest::newRow("header empty area") << 1 << int(QStyle::CE_HeaderEmptyArea);
    QTest::newRow("combo box label") << 1 << int(QStyle::CE_ComboBoxLabel);
    QTest::newRow("menu bar empty area") << 1 << int(QStyle::CE_MenuBarEmptyArea);
    QTest::newRow("tool bar handle") << 0 << int(QStyle::PE_IndicatorToolBarHandle);
    QTest::newRow("menu frame") << 0 << int(QStyle::PE_FrameMenu);
    QTest::newRow("tab tear") << 0 << int(QStyle::PE_IndicatorTabTear);
    QTest::newRow("item view item") << 0 << int(QStyle::PE_PanelItemViewItem);
}

void tst_DCStyleMetrics::neverPainted()
{
    QFETCH(int, kind);
    QFETCH(int, element);
    QWidget widget;
    QStyleOption option;
    option.initFrom(&widget);
    option.rect = QRect(0, 0, 40, 40);
    // Focus and selection are set because they would normally bring out a focus frame or a
    // highlight, which makes a blank result mean more.
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    QImage image = blank(40, 40);
    QPainter painter(&image);
    if (kind == 0)
        style->drawPrimitive(QStyle::PrimitiveElement(element), &option, &painter, &widget);
    else
        style->drawControl(QStyle::ControlElement(element), &option, &painter, &widget);
    // Here the painter lives until the end of the function, so it has to be ended explicitly
    // before the pixels are read.
    painter.end();
    QVERIFY(isBlank(image));
}

// The two title bar option types lead to different clipping. The window type carries its own title
// rectangle, and painting stays inside it even though windowSize describes the full 300 x 200
// window.
void tst_DCStyleMetrics::titleBarClip()
{
    QWidget window;
    window.resize(300, 200);
    StyleOptionWindowTitleBar frameless;
    frameless.initFrom(&window);
    frameless.windowSize = QSizeF(300, 200);
    frameless.titleBarRect = QRectF(0, 0, 300, 32);
    frameless.rect = QRect(0, 0, 300, 32);
    frameless.subControls = QStyle::SC_TitleBarLabel;
    QImage image = blank(300, 200);
    {
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_TitleBar, &frameless, &painter, &window);
    }
    QCOMPARE(image.pixelColor(150, 16), QColor(0x40, 0x60, 0xa0));
    QCOMPARE(image.pixelColor(150, 100), QColor(Qt::white)); // only the title rectangle

    QStyleOptionTitleBar mdi;
    mdi.initFrom(&window);
    mdi.rect = QRect(0, 0, 300, 32);
    // Starts from white again, because the first title bar is still on the image and would mix
    // with the second result.
    image = blank(300, 200);
    {
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_TitleBar, &mdi, &painter, &window);
    }
    // The point lies below the 32 pixel option rectangle, so the window component has painted
    // beyond it.
    QCOMPARE(image.pixelColor(150, 100), QColor(0xf0, 0xf0, 0xf0)); // not clipped
}

void tst_DCStyleMetrics::comboPopupContainer()
{
    QComboBoxPrivateContainer container;
    container.resize(100, 100);
    QStyleOptionFrame option;
    option.initFrom(&container);
    option.rect = QRect(0, 0, 100, 100);
    QImage image = blank(100, 100);
    {
        QPainter painter(&image);
        style->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &container);
    }
    QVERIFY(isBlank(image)); // a popup menu draws it
    // With the popup turned off, nothing else paints the container, so the same call must now fill
    // it. The image is still blank from the check above.
    style->setComboBoxPopup(false);
    {
        QPainter painter(&image);
        style->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &container);
    }
    QCOMPARE(image.pixelColor(50, 50), QColor(0xfa, 0xfa, 0xfa)); // drawn as "Qt / Menu"
}

// The values are kept as bytes because they are pasted unchanged into the design's XML. An extent
// of 0 or more is compared exactly, and a negative one asks only for the range check.
void tst_DCStyleMetrics::hostileSizes_data()
{
    QTest::addColumn<QByteArray>("grip");
    QTest::addColumn<int>("extent");
    // Reals of a design are decimal text; what is not, reads as 0. Sizes are bounded by the
    // largest size a shape can take, metrics by what a widget could show.
    QTest::newRow("1e308 wide") << QByteArray("1e308") << 512;
    // -1: whatever the layout makes of an empty or negative grip, within 0 .. 512.
    QTest::newRow("huge negative") << QByteArray("-1e9") << -1;
    QTest::newRow("inf") << QByteArray("inf") << -1;
    QTest::newRow("nan") << QByteArray("nan") << -1;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << -1;
    // An ordinary number among the extreme ones shows that the generated document is read at all:
    // at 96 DPI and factor 1.0, 12 units are 12 pixels.
    QTest::newRow("plain 12") << QByteArray("12") << 12;
}

// Writes a small design with the row's text in many numeric attributes, then uses it for a metric,
// a tool bar and a push button. The file lives in a temporary directory that is removed, with its
// contents, when the function returns.
void tst_DCStyleMetrics::hostileSizes()
{
    QFETCH(QByteArray, grip);
    QFETCH(int, extent);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.design"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The tool bar component feeds the metric and the layout checks, while the push button
    // component reaches strokes, effects, polygons, grids and text. A few values, such as the
    // grip's height of 30, stay ordinary.
    file.write("<?xml version=\"1.0\"?><DesignDocument><Themes><Theme name=\"Light Theme\"/></Themes>"
               "<Root><Children><Components><Children>"
               "<Component name=\"Qt / ToolBar\"><States><State name=\"Default\" width=\"" + grip
               + "\" height=\"" + grip + "\"><Children>"
               "<Rect name=\"[Grip]\" left=\"" + grip + "\" top=\"0\" width=\"" + grip + "\" height=\"30\">"
               "<Appearance><Fill fillType=\"solid\" color=\"#ffa0a0a0\"/></Appearance></Rect>"
               "<Text name=\"[:text]\" width=\"" + grip + "\"><Font size=\"" + grip + "\"/></Text>"
               "</Children></State></States></Component>"
               // Every kind of number a button's drawing reads, hostile.
               "<Component name=\"Qt / PushButton\" canonicalWidth=\"" + grip + "\" canonicalHeight=\"" + grip
               + "\"><States><State name=\"Default\" active=\"true\" width=\"" + grip + "\" height=\"" + grip
               + "\" paddingLeft=\"" + grip + "\" radiusTopLeft=\"" + grip + "\"><Appearance opacity=\"" + grip
               + "\"><Fill fillType=\"solid\" color=\"#ff808080\"/><Stroke width=\"" + grip + "\" miterLimit=\""
               + grip + "\"><Fill fillType=\"solid\" color=\"#ff000000\"/></Stroke><Effects><Effect "
               "Type=\"dropShadow\" blurRadius=\"" + grip + "\" offsetX=\"" + grip + "\" offsetY=\"" + grip
               + "\"/></Effects></Appearance><Children>"
               "<Polygon name=\"P\" width=\"" + grip + "\" height=\"" + grip + "\" verticeCount=\"5\" "
               "cornerRadius=\"" + grip + "\" innerRatio=\"" + grip + "\" angle=\"" + grip + "\"/>"
               "<Grid name=\"G\" gridWidth=\"" + grip + "\" gridHeight=\"" + grip + "\" gridPaddingX=\"" + grip
               + "\"><Children><Rect name=\"c\" width=\"" + grip + "\" height=\"1\"/></Children></Grid>"
               "<Text name=\"[:text]\" tx=\"" + grip + "\" rotation=\"" + grip + "\" maximumWidth=\"" + grip
               + "\"><Font size=\"" + grip + "\" letterSpacing=\"" + grip + "\"/><Frame type=\"AutoHeight\" "
               "width=\"" + grip + "\" height=\"" + grip + "\"/><Attributes lineHeight=\"" + grip + "\"/></Text>"
               "<Rect name=\"[:icon]\" left=\"" + grip + "\" top=\"" + grip + "\" width=\"" + grip
               + "\" height=\"" + grip + "\" cx=\"" + grip + "\" cy=\"" + grip + "\"/>"
               "</Children></State></States></Component>"
               "</Children></Components></Children></Root></DesignDocument>");
    // Closing flushes the buffered text, so loadDesign() reads the complete document.
    file.close();
    QVERIFY(style->loadDesign(path));
    const int got = style->pixelMetric(QStyle::PM_ToolBarHandleExtent);
    if (extent >= 0)
        QCOMPARE(got, extent);
    else
        QVERIFY2(got >= 0 && got <= 512, qPrintable(QString::number(got)));

    // A tool bar asks for a size it can have and paints without a huge allocation.
    QMainWindow window;
    // A style set on a widget is not passed on to its children, which is why the tool bar is given
    // it separately. Neither call takes ownership, and both widgets are destroyed before cleanup()
    // deletes the style.
    window.setStyle(style.data());
    QToolBar *bar = window.addToolBar(QStringLiteral("Tools"));
    bar->setStyle(style.data());
    bar->addAction(QStringLiteral("One"));
    QVERIFY(bar->minimumSizeHint().width() < 4096);
    QVERIFY(bar->minimumSizeHint().height() < 4096);
    window.resize(300, 100);
    // grab() lays the window out and paints it into a pixmap. A hostile minimum size that got
    // through to the layout would enlarge the window, and the limit of 4096 would catch it.
    const QImage image = window.grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(image.width() <= 4096 && image.height() <= 4096);

    // A push button measures and paints, at both pixel ratios.
    QPushButton button(QStringLiteral("OK"));
    button.setIcon(style->standardIcon(QStyle::SP_DialogOkButton));
    button.setStyle(style.data());
    const QSize hint = button.sizeHint();
    QVERIFY2(hint.width() < 100000 && hint.height() < 100000, qPrintable(QStringLiteral("%1 x %2").arg(hint.width()).arg(hint.height())));
    // The size is set by hand so that the button matches the canvas whatever its size hint was.
    button.resize(120, 40);
    for (const qreal dpr : {1.0, 2.0}) {
        // At a ratio of 2 the canvas is 240 x 80 pixels for the same 120 x 40 button. The ratio
        // must be set before rendering, or the button would cover just a quarter of it.
        QImage canvas(QSize(120, 40) * dpr, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(dpr);
        canvas.fill(Qt::white);
        button.render(&canvas);
    }
}

// Creates the application object that widgets and fonts need and then runs the slots. The moc file
// is included below because the Q_OBJECT classes are defined in this source file and not in a
// header.
QTEST_MAIN(tst_DCStyleMetrics)
#include "tst_dcstyle_metrics.moc"
