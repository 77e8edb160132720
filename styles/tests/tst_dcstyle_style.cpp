// The design-driven styles as an application sees them: settings, design units,
// themes and colour sets, widget polish, and every standard widget drawn over a
// small design.
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QtWidgets>

#include "dcstyle/DCStyleResource_p.h"
#include "dcstyle/DCStyle_p.h"
#include "dpi/DPIHelper_p.h"
#include "style/StyleHelper.h"

// Runs the three DCStyle subclasses through their public interface and, where that shows too
// little, through their private object. initTestCase() puts a small test design in place of the
// built-in one. A style loads that design in its constructor, so a test that wants another design
// or Windows build sets it before creating the style, and cleanup() puts the defaults back.
// Widgets do not own the style given to them with setStyle(), so such widgets are created after
// the style and destroyed before it.
VORLIN_USE_NAMESPACE

namespace {

// VORLIN_TEST_DATA has to expand to a string literal, since it is joined with the path at compile
// time.
QString fixture()
{
    return QStringLiteral(VORLIN_TEST_DATA "/dcstyle/widgets.design");
}

// The private object, through the protected pointer of the common style.
struct Peek : CommonStyle
{
    // A protected member may only be named through the derived class, but &Peek::vln_d_ptr is
    // still a pointer to a member of CommonStyle and so works on any such object. The static_cast
    // is unchecked: the style passed in must be a DCStyle.
    static DCStylePrivate *d(CommonStyle *style) { return static_cast<DCStylePrivate *>(style->*(&Peek::vln_d_ptr)); }
};

enum StyleKind { WindowsUI, M365, Fluent };

// Takes an int because the data columns hold the kind as one. The caller owns the result, and any
// value other than the first two gives the colorized style.
DCStyle *makeStyle(int kind)
{
    switch (kind) {
    case WindowsUI:
        return new WindowsUIStyle;
    case M365:
        return new Microsoft365Style;
    default:
        return new FluentColorizedStyle;
    }
}

} // namespace

class tst_DCStyleStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every test function and every data row, also when a check failed
    // and the function returned early. Overrides are therefore undone here and not at the end of
    // each test.
    void cleanup();
    void defaults_data();
    void defaults();
    void windowFrameRadius_data();
    void windowFrameRadius();
    void designUnits();
    void designFonts();
    void builtInDesignMissing();
    void themes();
    void loadAnotherDesign();
    void fluentColourSets();
    void fluentPalette();
    void fluentThemeThroughTheBaseClass_data();
    void fluentThemeThroughTheBaseClass();
    void editableComboFieldReads_data();
    void editableComboFieldReads();
    void polishRestores_data();
    void polishRestores();
    void popupFlags();
    void itemViewPalette();
    void mouseFocusClearsKeyboardFocusFrames();
    void destroyedWidgetLosesInstances();
    void recreateNativeWindow();
    void smoke_data();
    void smoke();
    void applicationStyle();
};

void tst_DCStyleStyle::initTestCase()
{
    // Qt assumes 96 DPI unless told otherwise; the DPI seam needs the real path.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // Has to be in place before the first style is constructed, because the constructor loads the
    // design.
    dcstyleSetBuiltInDesignForTest(fixture());
}

void tst_DCStyleStyle::cleanup()
{
    // 0 removes the DPI override, as -1 does for the Windows build on the next line.
    vln_setDPIOverride(0);
    dcstyleSetWindowsBuildForTest(-1);
    dcstyleSetBuiltInDesignForTest(fixture());
}

void tst_DCStyleStyle::defaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("dropShadow");
    QTest::newRow("WindowsUI") << int(WindowsUI) << true;
    QTest::newRow("Microsoft365") << int(M365) << false;
    QTest::newRow("FluentColorized") << int(Fluent) << false;
}

void tst_DCStyleStyle::defaults()
{
    QFETCH(int, kind);
    QFETCH(bool, dropShadow);
    QScopedPointer<DCStyle> style(makeStyle(kind));
    QCOMPARE(style->scaleFactor(), 0.8);
    QCOMPARE(style->comboBoxPopup(), true);
    QCOMPARE(style->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(style->menuDropShadow(), dropShadow);
    QCOMPARE(style->isMenuScrollable(), false);
    QCOMPARE(style->layoutHorizontalSpacing(), 3.0);
    QCOMPARE(style->layoutVerticalSpacing(), 3.0);
    // The spacing is a qreal in the style but an int as a pixel metric.
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing), 3);

    // The fraction is cut off, not rounded: 7.9 becomes 7.
    style->setLayoutVerticalSpacing(7.9);
    QCOMPARE(style->pixelMetric(QStyle::PM_LayoutVerticalSpacing), 7);
}

void tst_DCStyleStyle::windowFrameRadius_data()
{
    QTest::addColumn<int>("build");
    QTest::addColumn<qreal>("radius");
    // -1: the running system, which is no Windows here.
    QTest::newRow("this system") << -1 << 0.0;
    // The two builds sit on either side of the limit: 21999 still gives square corners, 22000 the
    // radius 9.1.
    QTest::newRow("build 21999") << 21999 << 0.0;
    QTest::newRow("build 22000") << 22000 << 9.1;
}

void tst_DCStyleStyle::windowFrameRadius()
{
    QFETCH(int, build);
    QFETCH(qreal, radius);
    // Set before the style is created, so that its default radius can depend on the build.
    dcstyleSetWindowsBuildForTest(build);
    WindowsUIStyle style;
    QCOMPARE(style.windowFrameRadius(), radius);
    // An explicit radius replaces the default on every row, whether that was 0 or 9.1.
    style.setWindowFrameRadius(4.5);
    QCOMPARE(style.windowFrameRadius(), 4.5);
}

void tst_DCStyleStyle::designUnits()
{
    WindowsUIStyle style;
    DCStylePrivate *d = Peek::d(&style);
    vln_setDPIOverride(96);
    // 0.8 pixel a unit: a 40-unit-high component is 32 pixels high.
    QCOMPARE(d->toDevicePixels(40, nullptr), 32);
    // The new factor counts from the next conversion on, without reloading the design: 40 x 1.0 is
    // 40.
    style.setScaleFactor(1.0);
    QCOMPARE(d->toDevicePixels(40, nullptr), 40);

    vln_setDPIOverride(144);
    style.setScaleFactor(0.8);
    // The scale is the style's factor times the DPI over 96: 0.8 x 144 / 96 = 1.2. The conversions
    // below all use this value.
    QCOMPARE(d->dpiScale(nullptr), 1.2);
    QCOMPARE(d->toDevicePixels(13, nullptr), 16); // 15.6
    QCOMPARE(d->toDevicePixels(-2.5 / 1.2, nullptr), -3); // halves go away from zero
    // Times 1.2 the values are 0.6, 1.5, 12 and 3, and rounding gives 1, 2, 12 and 3.
    QCOMPARE(d->toDeviceRect(QRectF(0.5, 1.25, 10, 2.5), nullptr), QRect(1, 2, 12, 3));
    // Bounded to the largest widget size, so sums of sizes stay within an int.
    QCOMPARE(d->toDeviceSize(QSizeF(5, 1e12), nullptr), QSize(6, QWIDGETSIZE_MAX));
    // NaN becomes 0, and the bound holds for negative sizes too. Converting NaN or 1e12 to int
    // directly would be undefined behaviour.
    QCOMPARE(d->toDeviceSize(QSizeF(qQNaN(), -1e12), nullptr), QSize(0, -QWIDGETSIZE_MAX));
    // 1.2, 2.4, 3.6 and 4.8 are rounded each to its nearest integer.
    QCOMPARE(d->toDeviceMargins(QMarginsF(1, 2, 3, 4), nullptr), QMargins(1, 2, 4, 5));
    // The way back divides by 1.2 and keeps fractions, since the result is in design units: 12 /
    // 1.2 = 10.
    QCOMPARE(d->fromDevice(QRectF(12, 24, 36, 48), nullptr), QRectF(10, 20, 30, 40));
    QFont font;
    font.setPointSizeF(12);
    QCOMPARE(d->fromDeviceFont(font, nullptr).pointSizeF(), 10.0);
}

void tst_DCStyleStyle::designFonts()
{
    WindowsUIStyle style;
    DCStylePrivate *d = Peek::d(&style);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(16);
    style.setScaleFactor(1.0);
    // A pixel size turns into points at 96 DPI, 72 / 96 = 0.75 point a pixel: 16 x 0.75 = 12. With
    // the factor 0.8 that becomes 9.6.
    QCOMPARE(d->designFont(font, nullptr).pointSizeF(), 12.0);
    style.setScaleFactor(0.8);
    QCOMPARE(d->designFont(font, nullptr).pointSizeF(), 9.6);
    // A default-constructed font comes back unscaled.
    QCOMPARE(d->designFont(QFont(), nullptr), QFont());

    // The push button's text part is 11 pixels: 11 x 0.8 x 0.75 points.
    const QMap<QString, QFont> fonts = d->getFontList();
    // The key is checked first because value() would return a default font for a missing one.
    QVERIFY(fonts.contains(QStringLiteral("QPushButton")));
    QCOMPARE(fonts.value(QStringLiteral("QPushButton")).pointSizeF(), 6.6);
    QVERIFY(fonts.contains(QStringLiteral("QTabBar")));
    QVERIFY(fonts.contains(QStringLiteral("QMenu")));
    QVERIFY(!fonts.contains(QStringLiteral("QToolBox"))); // no "Qt / ToolBoxItem" in the design
}

void tst_DCStyleStyle::builtInDesignMissing()
{
    dcstyleSetBuiltInDesignForTest(QStringLiteral(VORLIN_TEST_DATA "/dcstyle/no-such.design"));
    // The reason reaches the log: the file could not be found.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^DCStyle::loadDesign: Error: 1\\. File not found: .*no-such")));
    // The expected warning is announced before this line because the constructor loads the design
    // and logs at once. QTest also fails the test if an announced message never comes.
    WindowsUIStyle style;
    QVERIFY(style.themeName().isEmpty());
    QCOMPARE(style.theme(), WindowsUIStyle::Dark); // anything but exactly "Light Theme"
    QVERIFY(!Peek::d(&style)->resource->tree());

    // Without a design the common style draws: a push button still gets ink.
    QPushButton button(QStringLiteral("OK"));
    // The button is declared after the style and so destroyed before it; setStyle() does not take
    // ownership.
    button.setStyle(&style);
    button.resize(80, 30);
    const QImage image = button.grab().toImage();
    QVERIFY(!image.isNull());
    // Metrics have to come from the common style as well when there is no design to ask.
    QVERIFY(style.pixelMetric(QStyle::PM_LayoutLeftMargin) > 0);
}

void tst_DCStyleStyle::themes()
{
    WindowsUIStyle windows;
    // No constructor selects a theme: the built-in design leaves its first theme current.
    QCOMPARE(windows.themeName(), QStringLiteral("Light Theme"));
    QCOMPARE(windows.theme(), WindowsUIStyle::Light);
    windows.setTheme(WindowsUIStyle::Dark);
    QCOMPARE(windows.themeName(), QStringLiteral("Dark Theme"));
    QCOMPARE(windows.theme(), WindowsUIStyle::Dark);
    // An unknown theme name is ignored, and the current theme stays.
    windows.setThemeName(QStringLiteral("Purple"));
    QCOMPARE(windows.themeName(), QStringLiteral("Dark Theme"));

    // A design that lists its dark theme first starts dark: the constructor chooses nothing.
    QFile source(QStringLiteral(VORLIN_TEST_DATA "/dcstyle/resource.design"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray darkFirst = source.readAll();
    // Swaps the two names by way of "@". Replacing Light by Dark directly would leave two dark
    // entries, and the next replacement would turn both into Light. If the text in the design were
    // spelled differently nothing would be replaced, and the check for "Dark Theme" below would
    // fail.
    darkFirst.replace("<Theme name=\"Light Theme\"/>", "<Theme name=\"@\"/>");
    darkFirst.replace("<Theme name=\"Dark Theme\"/>", "<Theme name=\"Light Theme\"/>");
    darkFirst.replace("<Theme name=\"@\"/>", "<Theme name=\"Dark Theme\"/>");
    QTemporaryDir dir;
    const QString darkFile = dir.filePath(QStringLiteral("dark-first.design"));
    QFile out(darkFile);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(darkFirst);
    // Closing writes out the buffered data before a style reads the file.
    out.close();
    dcstyleSetBuiltInDesignForTest(darkFile);
    {
        // A style of its own in an inner scope, gone before the built-in design is switched back.
        WindowsUIStyle dark;
        QCOMPARE(dark.themeName(), QStringLiteral("Dark Theme"));
        QCOMPARE(dark.theme(), WindowsUIStyle::Dark);
    }
    dcstyleSetBuiltInDesignForTest(fixture());

    Microsoft365Style office;
    QCOMPARE(office.theme(), Microsoft365Style::Light);
    office.setTheme(Microsoft365Style::Dark);
    QCOMPARE(office.theme(), Microsoft365Style::Dark);

    // The design palette follows the theme.
    QPalette palette;
    // Fills the palette from the current theme at the time of the call, so it is called again
    // after each setTheme().
    Peek::d(&office)->initStandardPalette(palette);
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(0x20, 0x20, 0x20));
    office.setTheme(Microsoft365Style::Light);
    Peek::d(&office)->initStandardPalette(palette);
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window), QColor(0xe0, 0xe0, 0xe0));
}

void tst_DCStyleStyle::loadAnotherDesign()
{
    dcstyleSetBuiltInDesignForTest(QStringLiteral(VORLIN_TEST_DATA "/dcstyle/resource.design"));
    WindowsUIStyle style;
    DCStylePrivate *d = Peek::d(&style);
    QLineEdit edit;
    // Polish turns hover on and saves the value from before, here false. The end of the test
    // relies on that saved value.
    style.polish(&edit);
    QVERIFY(edit.testAttribute(Qt::WA_Hover));
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = 1;
    option.rect = QRect(0, 0, 100, 24);
    DCStyleDrawRequest request;
    request.setupPrimitive(d, &edit, QStyle::PE_PanelLineEdit, &option, nullptr);
    QVERIFY(request.isNull()); // the first design has no line edit: remembered as missing

    QVERIFY(style.loadDesign(fixture()));
    // The same request is set up again. It now finds a component, so loading a design has to
    // discard the remembered misses along with the old instances.
    request.setupPrimitive(d, &edit, QStyle::PE_PanelLineEdit, &option, nullptr);
    QVERIFY(request.hasInstance());
    QCOMPARE(request.instanceName(), QStringLiteral("Qt / LineEdit"));

    // The record with the values saved at polish survived the load.
    style.unpolish(&edit);
    QVERIFY(!edit.testAttribute(Qt::WA_Hover));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DCStyle::loadDesign: Error: 1\\. ")));
    QVERIFY(!style.loadDesign(QStringLiteral(VORLIN_TEST_DATA "/dcstyle/no-such.design")));
    // After the failed load, the lookup that found "Qt / LineEdit" comes back without an instance.
    request.setupPrimitive(d, &edit, QStyle::PE_PanelLineEdit, &option, nullptr);
    QVERIFY(request.isNull());
}

void tst_DCStyleStyle::fluentThemeThroughTheBaseClass_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Four starting themes times two targets give eight rows, among them changes to the theme
    // already set.
    const struct
    {
        const char *name;
        int theme;
    } froms[] = {{"Light", FluentColorizedStyle::Light}, {"Dark", FluentColorizedStyle::Dark},
            {"Red", FluentColorizedStyle::Red}, {"Custom", FluentColorizedStyle::Custom}};
    for (const auto &from : froms) {
        QTest::addRow("%s -> Dark", from.name) << from.theme << int(Microsoft365Style::Dark);
        QTest::addRow("%s -> Light", from.name) << from.theme << int(Microsoft365Style::Light);
    }
}

// Code that holds a colorized style as the style it derives from and sets Light or Dark gets what the colorized
// style's own Light and Dark give: its colour set and the design theme, drawn alike.
void tst_DCStyleStyle::fluentThemeThroughTheBaseClass()
{
    QFETCH(int, from);
    QFETCH(int, to);
    FluentColorizedStyle style;
    // Custom is reached by setting a colour, as an application would get there, and not through
    // setTheme().
    if (from == FluentColorizedStyle::Custom)
        style.setItemColor(Qt::darkGreen);
    else
        style.setTheme(FluentColorizedStyle::Theme(from));
    // From here on only the base class is used to set the theme. Both classes have a Theme enum
    // and a theme() of their own, so the result is compared through each of them.
    Microsoft365Style *base = &style;
    base->setTheme(Microsoft365Style::Theme(to));

    // The reference: a fresh style that gets the same theme through its own setTheme().
    FluentColorizedStyle own;
    own.setTheme(to == Microsoft365Style::Dark ? FluentColorizedStyle::Dark : FluentColorizedStyle::Light);
    // Light is where a fresh style starts; the row from Light to Light checks that nothing moved.
    QCOMPARE(style.theme(), own.theme());
    QCOMPARE(base->theme(), Microsoft365Style::Theme(to));
    QCOMPARE(style.themeName(), own.themeName());
    QCOMPARE(style.windowColor(), own.windowColor());
    QCOMPARE(style.materialColor(), own.materialColor());
    QCOMPARE(style.menuColor(), own.menuColor());
    QCOMPARE(style.itemColor(), own.itemColor());
    QCOMPARE(style.itemTextColor(), own.itemTextColor());

    // Draws without a widget, so the image depends on nothing but the style, its palette and the
    // fixed option. Two styles in the same state must then give equal images.
    auto paint = [](QStyle *s) {
        QPalette palette = s->standardPalette();
        s->polish(palette);
        QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels. Without the fill, whatever the button leaves
        // uncovered could differ from one image to the next.
        image.fill(palette.color(QPalette::Window));
        QPainter painter(&image);
        QStyleOptionButton button;
        button.rect = QRect(4, 4, 112, 32);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = palette;
        button.text = QStringLiteral("Apply");
        s->drawControl(QStyle::CE_PushButton, &button, &painter);
        // Painting ends before the image is returned, as the painter still refers to it.
        painter.end();
        return image;
    };
    QCOMPARE(paint(&style), paint(&own));
}

void tst_DCStyleStyle::editableComboFieldReads_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Blue") << int(FluentColorizedStyle::Blue);
    QTest::newRow("Red") << int(FluentColorizedStyle::Red);
    QTest::newRow("Light") << int(FluentColorizedStyle::Light);
}

void tst_DCStyleStyle::editableComboFieldReads()
{
    // The line edit of an editable combo (and of a date edit with a calendar popup) draws the
    // palette's text over whatever the combo painted in its edit field.
    QFETCH(int, theme);
    FluentColorizedStyle style;
    style.setTheme(FluentColorizedStyle::Theme(theme));
    QComboBox combo;
    combo.setEditable(true);
    combo.setStyle(&style);
    // Set before initFrom(), which copies the widget's palette into the option. The text colour
    // checked below comes from there.
    combo.setPalette(style.standardPalette());
    combo.resize(160, 28);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, 160, 28);
    QImage image(160, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(option.palette.color(QPalette::Window));
    {
        // The scope ends the painter before pixels are read from the image.
        QPainter p(&image);
        style.drawComplexControl(QStyle::CC_ComboBox, &option, &p, &combo);
    }
    const QRect field = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // An invalid rectangle would give a meaningless centre to sample.
    QVERIFY(field.isValid());
    // No label is drawn in this test, so the centre of the edit field shows what the text would
    // stand on.
    const QColor behind = image.pixelColor(field.center());
    const QColor text = option.palette.color(QPalette::Text);
    QVERIFY2(vln_contrastRatio(text, behind) >= 3.0,
            qPrintable(QStringLiteral("%1 on %2").arg(text.name(), behind.name())));
}

void tst_DCStyleStyle::fluentColourSets()
{
    FluentColorizedStyle style;
    QCOMPARE(style.theme(), FluentColorizedStyle::Light);
    QCOMPARE(style.windowColor(), QColor(0xF0, 0xF0, 0xF0));
    // In the Light set the material colour is the window colour, and the link colour is the
    // caption colour. The sets below give materialColor() a value of its own.
    QCOMPARE(style.materialColor(), style.windowColor());
    QCOMPARE(style.menuColor(), QColor(Qt::white));
    QVERIFY(style.captionColor().isValid());
    QCOMPARE(style.linkColor(), style.captionColor());

    style.setTheme(FluentColorizedStyle::Red);
    QCOMPARE(style.captionColor(), QColor(0xCC, 0x1A, 0x1A));
    QCOMPARE(style.linkColor(), QColor(0xCC, 0x1A, 0x1A));
    QCOMPARE(style.itemTextColor(), QColor(0xCC, 0x1A, 0x1A));
    QCOMPARE(style.materialColor(), QColor(0xC0, 0x17, 0x2B));
    QCOMPARE(style.itemColor(), QColor(0xB9, 0x1D, 0x47));
    QCOMPARE(style.tileMenuColor(), QColor(0xFF, 0xAA, 0x7F));
    // A colour set also chooses the design theme: Red is drawn over the light one, and Dark over
    // the dark one.
    QCOMPARE(style.themeName(), QStringLiteral("Light Theme"));

    // Setting one colour turns the set into Custom but changes that colour alone. Caption and tile
    // menu keep the values of Red.
    style.setMenuColor(Qt::yellow);
    QCOMPARE(style.theme(), FluentColorizedStyle::Custom);
    QCOMPARE(style.menuColor(), QColor(Qt::yellow));
    QCOMPARE(style.captionColor(), QColor(0xCC, 0x1A, 0x1A));
    QCOMPARE(style.tileMenuColor(), QColor(0xFF, 0xAA, 0x7F));

    // A named set replaces all of a custom one, including the yellow menu.
    style.setTheme(FluentColorizedStyle::Dark);
    QCOMPARE(style.themeName(), QStringLiteral("Dark Theme"));
    QCOMPARE(style.windowColor(), QColor(0x2D, 0x2D, 0x2D));
    QCOMPARE(style.materialColor(), QColor(Qt::black));
    // Leaving Dark for a coloured set has to bring the light design theme back as well.
    style.setTheme(FluentColorizedStyle::LightBlue);
    QCOMPARE(style.themeName(), QStringLiteral("Light Theme"));
    QCOMPARE(style.materialColor(), QColor(0x00, 0xAA, 0xFF));
}

void tst_DCStyleStyle::fluentPalette()
{
    FluentColorizedStyle style;
    // The cast is valid because the style is a FluentColorizedStyle, whose private object has this
    // type.
    auto *d = static_cast<FluentColorizedStylePrivate *>(Peek::d(&style));
    QPalette palette;
    d->initStandardPalette(palette);
    // Light adds nothing to the design palette.
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(0xe0, 0xe0, 0xe0));
    QVERIFY(!d->getPaletteList().contains(QStringLiteral("Vorlin::NavigationFrame")));

    style.setTheme(FluentColorizedStyle::Blue);
    // Refills the palette that still holds the colours of the Light set, so the values below must
    // have been written over them.
    d->initStandardPalette(palette);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.color(g, QPalette::Window), QColor(Qt::darkGray));
        QCOMPARE(palette.color(g, QPalette::Base), QColor(Qt::lightGray));
        // The value 192 times 1.5 exceeds 255 and is capped, so the alternate base comes out
        // white.
        QCOMPARE(palette.color(g, QPalette::AlternateBase), QColor(Qt::lightGray).lighter(150));
        QCOMPARE(palette.color(g, QPalette::BrightText), QColor(0x11, 0x60, 0xB7));
    }
    const QMap<QString, QPalette> list = d->getPaletteList();
    const QPalette frame = list.value(QStringLiteral("Vorlin::NavigationFrame"));
    QCOMPARE(frame.color(QPalette::Inactive, QPalette::Window), style.menuColor());
    QCOMPARE(frame.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(list.value(QStringLiteral("Vorlin::NavigationMainMenu")).color(QPalette::Window), QColor(Qt::lightGray));
}

void tst_DCStyleStyle::polishRestores_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("polished");
    QTest::newRow("line edit hover off") << "QLineEdit" << int(Qt::WA_Hover) << false << true;
    // The opaque attribute is tested from both values. Polish ends at false either way, so only a
    // saved value can bring back true on one row and false on the other.
    QTest::newRow("menu opaque on") << "QMenu" << int(Qt::WA_OpaquePaintEvent) << true << false;
    QTest::newRow("menu opaque off") << "QMenu" << int(Qt::WA_OpaquePaintEvent) << false << false;
    QTest::newRow("scroll bar opaque on") << "QScrollBar" << int(Qt::WA_OpaquePaintEvent) << true << false;
    QTest::newRow("scroll bar opaque off") << "QScrollBar" << int(Qt::WA_OpaquePaintEvent) << false << false;
    QTest::newRow("tool button hover off") << "QToolButton" << int(Qt::WA_Hover) << false << true;
}

void tst_DCStyleStyle::polishRestores()
{
    QFETCH(QString, className);
    QFETCH(int, attribute);
    QFETCH(bool, before);
    QFETCH(bool, polished);
    QScopedPointer<QWidget> widget;
    // Names without a branch of their own end up as a tool button, so a new class in the table
    // needs a branch here too.
    if (className == QLatin1String("QLineEdit"))
        widget.reset(new QLineEdit);
    else if (className == QLatin1String("QMenu"))
        widget.reset(new QMenu);
    else if (className == QLatin1String("QScrollBar"))
        widget.reset(new QScrollBar);
    else
        widget.reset(new QToolButton);
    WindowsUIStyle style;
    // Set before polish(), which is when the style saves the value that unpolish() gives back.
    widget->setAttribute(Qt::WidgetAttribute(attribute), before);
    // Auto fill is compared only after unpolish(): whatever polish() does to it must be undone.
    const bool autoFill = widget->autoFillBackground();
    style.polish(widget.data());
    QCOMPARE(widget->testAttribute(Qt::WidgetAttribute(attribute)), polished);
    style.unpolish(widget.data());
    QCOMPARE(widget->testAttribute(Qt::WidgetAttribute(attribute)), before);
    QCOMPARE(widget->autoFillBackground(), autoFill);
}

void tst_DCStyleStyle::popupFlags()
{
    Microsoft365Style style; // no drop shadow
    QMenu menu;
    QScrollBar bar;
    // The flags are taken before polish to compare with afterwards. The scroll bar serves as the
    // counterpart: it is polished too, but its window flags must not move.
    const Qt::WindowFlags menuFlags = menu.windowFlags();
    const Qt::WindowFlags barFlags = bar.windowFlags();
    style.polish(&menu);
    style.polish(&bar);
    QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(menu.windowFlags() & Qt::NoDropShadowWindowHint);
    QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(bar.windowFlags(), barFlags);

    // Unpolish gives back what the widgets had, and leaves the scroll bar's flags alone.
    style.unpolish(&menu);
    style.unpolish(&bar);
    QCOMPARE(menu.windowFlags(), menuFlags);
    QVERIFY(!menu.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(bar.windowFlags(), barFlags);
    QVERIFY(!bar.testAttribute(Qt::WA_TranslucentBackground));

    // A menu that wanted no shadow of its own keeps that wish.
    QMenu quiet;
    quiet.setWindowFlag(Qt::NoDropShadowWindowHint, true);
    WindowsUIStyle shadows;
    // This style has drop shadows, so polish removes the hint the menu came with. Unpolish must
    // restore it from the saved flags and not just leave it cleared.
    shadows.polish(&quiet);
    QVERIFY(!(quiet.windowFlags() & Qt::NoDropShadowWindowHint));
    shadows.unpolish(&quiet);
    QVERIFY(quiet.windowFlags() & Qt::NoDropShadowWindowHint);
}

void tst_DCStyleStyle::itemViewPalette()
{
    WindowsUIStyle style;
    QListView view;
    style.polish(&view);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(view.palette().color(g, QPalette::Window), QColor(Qt::transparent));
    // Items are drawn in the viewport, so hover tracking is needed there and not only on the view.
    QVERIFY(view.viewport()->testAttribute(Qt::WA_Hover));
    QVERIFY(!view.viewport()->autoFillBackground());
    style.unpolish(&view);
    // The attribute marks a palette set on the widget itself. With it cleared, the view inherits
    // its palette again, and later palette changes reach it.
    QVERIFY(!view.testAttribute(Qt::WA_SetPalette));
}

void tst_DCStyleStyle::mouseFocusClearsKeyboardFocusFrames()
{
    WindowsUIStyle style;
    QWidget window;
    auto *edit = new QLineEdit(&window);
    // Qt keeps this attribute on the window, not on the widget with the focus, so the filter has
    // to go from the edit to its window.
    window.setAttribute(Qt::WA_KeyboardFocusChange, true);
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    // The events are handed to the filter directly, without showing anything. Tab comes first, to
    // show that keyboard focus leaves the attribute alone before the mouse clears it.
    style.eventFilter(edit, &tab);
    QVERIFY(window.testAttribute(Qt::WA_KeyboardFocusChange));
    QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
    style.eventFilter(edit, &click);
    QVERIFY(!window.testAttribute(Qt::WA_KeyboardFocusChange));
}

void tst_DCStyleStyle::destroyedWidgetLosesInstances()
{
    WindowsUIStyle style;
    DCStylePrivate *d = Peek::d(&style);
    auto *button = new QPushButton(QStringLiteral("OK"));
    button->setStyle(&style);
    button->resize(100, 32);
    // Drawing is what fills the record: grab() paints the button, and the instance used for it is
    // kept under the widget's pointer.
    button->grab();
    QVERIFY(d->widgetInstances.contains(button));
    QVERIFY(!d->widgetInstances.value(button).controlInstances.isEmpty());
    // The style's event filter sees the destroy event when it is the application's
    // style; a style set on single widgets still forgets them.
    delete button;
    QVERIFY(!d->widgetInstances.contains(button));

    QPushButton other;
    QEvent destroy(QEvent::Destroy);
    // Nothing is drawn here. The record is asked for directly, and the destroy event is passed by
    // hand while the widget is still alive.
    d->widgetInstancesOf(&other);
    style.eventFilter(&other, &destroy);
    QVERIFY(!d->widgetInstances.contains(&other));
}

void tst_DCStyleStyle::recreateNativeWindow()
{
    QWidget window;
    auto *alien = new QWidget(&window);
    window.show();
    // The native window exists only after show(). The child shares it, so it counts as created but
    // has no window id of its own.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(alien->testAttribute(Qt::WA_WState_Created));
    QVERIFY(!alien->internalWinId());

    // An alien child has no native window to drop.
    DCStylePrivate::recreateNativeWindow(alien, false);
    QVERIFY(alien->testAttribute(Qt::WA_WState_Created));

    auto *later = new QWidget;
    later->show();
    QVERIFY(later->testAttribute(Qt::WA_WState_Created));
    // With true the work is put off to a timer, so right after the call the widget still has its
    // window.
    DCStylePrivate::recreateNativeWindow(later, true);
    QVERIFY(later->testAttribute(Qt::WA_WState_Created));
    delete later; // before the timer fires
    // Lets the timer run after the widget is gone. There is no value to compare: the deferred call
    // must cope with the deleted widget.
    QCoreApplication::processEvents();

    // With false the window is dropped before the call returns.
    DCStylePrivate::recreateNativeWindow(&window, false);
    QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
}

void tst_DCStyleStyle::smoke_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("WindowsUI") << int(WindowsUI);
    QTest::newRow("Microsoft365") << int(M365);
    QTest::newRow("FluentColorized") << int(Fluent);
}

void tst_DCStyleStyle::smoke()
{
    QFETCH(int, kind);
    QScopedPointer<DCStyle> style(makeStyle(kind));
    // One model shared by the list, tree and table views. Views do not own their model, so it is
    // declared ahead of the widgets and outlives them.
    QStandardItemModel model(6, 3);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("Item %1.%2").arg(r).arg(c)));
    }

    QList<QWidget *> widgets;
    // Returns the pointer as a QWidget, hence the cast where the concrete type is still needed.
    auto add = [&widgets](QWidget *w) {
        widgets.append(w);
        return w;
    };
    auto *push = static_cast<QPushButton *>(add(new QPushButton(QStringLiteral("Push"))));
    auto *def = new QPushButton(QStringLiteral("Default"));
    def->setDefault(true);
    add(def);
    add(new QCheckBox(QStringLiteral("Check")));
    add(new QRadioButton(QStringLiteral("Radio")));
    add(new QCommandLinkButton(QStringLiteral("Command"), QStringLiteral("Description")));
    add(new QLineEdit(QStringLiteral("Text")));
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    add(combo);
    add(new QSpinBox);
    add(new QSlider(Qt::Horizontal));
    add(new QSlider(Qt::Vertical));
    add(new QScrollBar(Qt::Horizontal));
    add(new QScrollBar(Qt::Vertical));
    auto *progress = new QProgressBar;
    progress->setValue(50);
    add(progress);
    auto *busy = new QProgressBar;
    // A range of 0 to 0 makes Qt show a busy indicator instead of a value.
    busy->setRange(0, 0);
    add(busy);
    auto *flat = new QProgressBar;
    // An empty range that is not 0 to 0: maximum minus minimum is 0, which a percentage must not
    // divide by.
    flat->setRange(5, 5);
    flat->setValue(5);
    add(flat);
    auto *tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("One")), QStringLiteral("One"));
    tabs->addTab(new QLabel(QStringLiteral("Two")), QStringLiteral("Two"));
    add(tabs);
    auto *tool = new QToolButton;
    tool->setText(QStringLiteral("Tool"));
    add(tool);
    auto *toolBar = new QToolBar;
    for (int i = 0; i < 12; ++i)
        toolBar->addAction(QStringLiteral("Action %1").arg(i));
    add(toolBar);
    auto *window = new QMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    window->addDockWidget(Qt::LeftDockWidgetArea, new QDockWidget(QStringLiteral("Dock")));
    window->setCentralWidget(new QTextEdit);
    add(window);
    auto *menu = new QMenu;
    // Qt menus show the text after the tab as the shortcut, in a column of its own.
    menu->addAction(QStringLiteral("Cut\tCtrl+X"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Paste"));
    add(menu);
    auto *list = new QListView;
    list->setModel(&model);
    add(list);
    auto *tree = new QTreeView;
    tree->setModel(&model);
    add(tree);
    auto *table = new QTableView;
    table->setModel(&model);
    add(table);
    auto *group = new QGroupBox(QStringLiteral("Group"));
    group->setCheckable(true);
    add(group);
    auto *box = new QToolBox;
    box->addItem(new QLabel(QStringLiteral("A")), QStringLiteral("Page A"));
    add(box);
    auto *splitter = new QSplitter;
    splitter->addWidget(new QLabel(QStringLiteral("L")));
    splitter->addWidget(new QLabel(QStringLiteral("R")));
    add(splitter);
    add(new QLabel(QStringLiteral("Label")));
    add(new QDialog);
    auto *mdi = new QMdiArea;
    mdi->addSubWindow(new QLabel(QStringLiteral("Sub")))->show();
    add(mdi);
    add(new QDial);
    add(new QCalendarWidget);
    add(new QFontComboBox);
    add(new QDateTimeEdit);

    for (QWidget *w : std::as_const(widgets)) {
        w->setStyle(style.data());
        // setStyle() does not reach child widgets, so each one gets the style itself.
        for (QWidget *child : w->findChildren<QWidget *>())
            child->setStyle(style.data());
        // Asked for after setStyle(), so the size hint comes from the style under test. The lower
        // bound keeps widgets without a usable hint from being grabbed as an empty image.
        w->resize(w->sizeHint().expandedTo(QSize(120, 40)));
        const QImage image = w->grab().toImage();
        QVERIFY2(!image.isNull(), w->metaObject()->className());
    }

    // Ink where the design has a component: the push button's background takes
    // the widget palette's Button colour.
    push->resize(100, 32);
    const QImage image = push->grab().toImage();
    // The pixel lies near the left edge at half height, away from the centred text.
    QCOMPARE(image.pixelColor(3, 16), push->palette().color(QPalette::Active, QPalette::Button));
    // A 50 % bar: progress colour on the left, groove on the right.
    progress->setTextVisible(false);
    progress->resize(100, 12);
    const QImage bar = progress->grab().toImage();
    // At 50 % of 100 pixels the bar ends near x = 50, so x = 10 lies well inside it and x = 90
    // well outside. The text is hidden because it could cover a sampled pixel.
    QCOMPARE(bar.pixelColor(10, 6), QColor(0x20, 0x50, 0xa0));
    QCOMPARE(bar.pixelColor(90, 6), QColor(0xd0, 0xd0, 0xd0));
    // min == max != 0: nothing reached below the maximum, no division by zero.
    flat->setTextVisible(false);
    flat->resize(100, 12);
    // The progress colour at x = 90 means the bar is drawn full when value, minimum and maximum
    // are all 5.
    QCOMPARE(flat->grab().toImage().pixelColor(90, 6), QColor(0x20, 0x50, 0xa0));

    // The listed widgets have no parent and delete their own children. This must come before the
    // model and the style go out of scope.
    qDeleteAll(widgets);
}

void tst_DCStyleStyle::applicationStyle()
{
    // Installed for the whole application the style filters every widget's events:
    // paint hooks, focus and destruction go through it.
    const QString before = QApplication::style()->name();
    // QApplication takes ownership. The QPointer turns null when the style is deleted, which the
    // last check uses.
    QPointer<DCStyle> style = new Microsoft365Style;
    QApplication::setStyle(style);
    {
        // The window lives in a scope of its own, so it is destroyed while the style is still
        // installed.
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("File"));
        auto *tabs = new QTabWidget;
        tabs->addTab(new QLineEdit, QStringLiteral("Edit"));
        auto *box = new QToolBox;
        box->addItem(new QLabel(QStringLiteral("A")), QStringLiteral("Page"));
        tabs->addTab(box, QStringLiteral("Box"));
        window.setCentralWidget(tabs);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.grab().isNull());
        // The second page is not drawn until now, so this grab brings the tool box through the
        // style.
        tabs->setCurrentIndex(1);
        QVERIFY(!window.grab().isNull());
        QVERIFY(!Peek::d(style)->widgetInstances.isEmpty());
    }
    // Creates a style from the saved name and deletes the one under test at once.
    QApplication::setStyle(before);
    QVERIFY(!style); // the application deleted it
}

QTEST_MAIN(tst_DCStyleStyle)
#include "tst_dcstyle_style.moc"
