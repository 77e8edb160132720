/*
 * Tests AdobePhotoshopStyle from its configuration document up to the pixels it paints. The tests
 * cover theme switching, the colours loaded for each theme, the rectangles and sizes of
 * sub-controls, the polishing of widgets, and pictures drawn into an image whose pixels are then
 * compared. Most tests build a style of their own on the stack and call it directly with a
 * hand-filled style option, so no window has to be shown. Two tests install the style in the
 * application instead and put Fusion back at their end. Expected geometry that depends on the
 * screen's scale is computed with the same dpiScaled() helper, not written as fixed numbers.
 */
#include <QtTest/QtTest>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <VorlinStyle/AdobePhotoshopStyle.h>
#include "photoshop/AdobePhotoshopStyle_p.h"
#include "style/StyleConfig.h"
#include "style/StyleHelper.h"
#include "style/StyleOption.h"
#include "tst_photoshop_shared.h"

// Stand-ins recognised by their class names, as the style recognises the real ones.
class QTipLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The class name in a meta-object includes the namespace, so these two classes have to be declared
// inside the library's namespace to carry the same names as in the document, such as
// "Vorlin::DockTitleBar". QTipLabel stays global.
VORLIN_BEGIN_NAMESPACE
class DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class DockWidgetTitleButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};
VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE

namespace {
// A resource path, readable only once the resources are registered. The trailing slash matters,
// because file names are appended directly.
const QString kFolder = QStringLiteral(":/res/AdobePhotoshop/");
// Listed in the order of the enumeration values 0 to 3. The document check also takes this as the
// full set of names that a theme attribute may contain.
const QStringList kThemes
        = {QStringLiteral("LightGray"), QStringLiteral("Gray"), QStringLiteral("DarkGray"), QStringLiteral("Black")};

// Fills a new palette on each call, so a call after setTheme() shows the colours of the theme that
// is set at that moment.
QPalette themePalette(AdobePhotoshopStyle &style)
{
    QPalette palette;
    style.polish(palette);
    return palette;
}
} // namespace

using painted_test::blankImage;
using painted_test::opaqueColor;

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test: it fills the table for the slot of the same name, which then runs once for
// each row.
class tst_PhotoshopStyle : public QObject
{
    Q_OBJECT
private slots:
    void themeEnumeration();
    void themeNames_data();
    void themeNames();
    void outOfRangeThemeLoadsLightGray();
    void sameThemeRepolishesNothing();
    void themeSwitchReachesApplication();
    void globalPalette_data();
    void globalPalette();
    void groupsLeftOutPerTheme();
    void configurationDocument_data();
    void configurationDocument();
    void sectionValues_data();
    void sectionValues();
    void mix_data();
    void mix();
    void titleBarRects();
    void titleBarRestoreTakesTheFreeSlot();
    void mdiControlRects_data();
    void mdiControlRects();
    void mdiControlsSize();
    void spinBoxRects_data();
    void spinBoxRects();
    void comboBoxRects();
    void contentsSizes();
    void polishing();
    void dockStandardIcons_data();
    void dockStandardIcons();
    void titleCloseGlyphReads_data();
    void titleCloseGlyphReads();
    void flatDefaultButtonIsOnlyAnOutline();
    void pushButtonIsAPill();
    void itemViewHighlightCache();
    void selectionCoversItemBackground();
    void closeButtonWithoutCloseHint_data();
    void closeButtonWithoutCloseHint();
    void dockTitleBarGrip_data();
    void dockTitleBarGrip();
    void tabShapeClippedEdge_data();
    void tabShapeClippedEdge();
    void disabledSliderHandle();
    void indicatorPlacement();
};

// The numeric values matter as much as the names, because other tests store themes as int and cast
// them back to Theme.
void tst_PhotoshopStyle::themeEnumeration()
{
    AdobePhotoshopStyle style;
    const QMetaObject *mo = style.metaObject();
    QCOMPARE(QString::fromLatin1(mo->className()), QStringLiteral(VORLIN_NAMESPACE_STR "AdobePhotoshopStyle"));
    const QMetaEnum themes = QMetaEnum::fromType<AdobePhotoshopStyle::Theme>();
    QCOMPARE(themes.keyCount(), 4);
    QCOMPARE(themes.keyToValue("LightGray"), 0);
    QCOMPARE(themes.keyToValue("Gray"), 1);
    QCOMPARE(themes.keyToValue("DarkGray"), 2);
    QCOMPARE(themes.keyToValue("Black"), 3);

    QCOMPARE(style.theme(), AdobePhotoshopStyle::LightGray);
    // setProperty() returns true only for a declared property that accepts the value, so this line
    // covers the declaration, and the two checks below show that the write really changes the
    // theme and its colours.
    QVERIFY(style.setProperty("theme", QVariant::fromValue(AdobePhotoshopStyle::Black)));
    QCOMPARE(style.theme(), AdobePhotoshopStyle::Black);
    QCOMPARE(themePalette(style).color(QPalette::Active, QPalette::Window), QColor(0x32, 0x32, 0x32));
}

void tst_PhotoshopStyle::themeNames_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("name");
    QTest::newRow("LightGray") << 0 << "LightGray";
    QTest::newRow("Gray") << 1 << "Gray";
    QTest::newRow("DarkGray") << 2 << "DarkGray";
    QTest::newRow("Black") << 3 << "Black";
    // Values just outside 0 to 3 on both sides must give the first theme's name, not an empty one.
    QTest::newRow("past the end") << 4 << "LightGray";
    QTest::newRow("negative") << -1 << "LightGray";
}

void tst_PhotoshopStyle::themeNames()
{
    QFETCH(int, theme);
    QFETCH(QString, name);
    QCOMPARE(vln_photoshopThemeName(theme), name);
}

void tst_PhotoshopStyle::outOfRangeThemeLoadsLightGray()
{
    AdobePhotoshopStyle style;
    // Starting from DarkGray makes the last check meaningful: a new style already has the
    // LightGray colours, so #F0F0F0 after the switch must come from a fresh load.
    style.setTheme(AdobePhotoshopStyle::DarkGray);
    QCOMPARE(themePalette(style).color(QPalette::Active, QPalette::Window), QColor(0x53, 0x53, 0x53));
    style.setTheme(AdobePhotoshopStyle::Theme(7));
    // The value is kept as it was given. Only the choice of colours falls back to LightGray, so
    // theme() may return a number that has no enumerator.
    QCOMPARE(int(style.theme()), 7);
    QCOMPARE(themePalette(style).color(QPalette::Active, QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
}

void tst_PhotoshopStyle::sameThemeRepolishesNothing()
{
    AdobePhotoshopStyle style;
    // The bar is declared after the style and so is destroyed first. QWidget::setStyle() does not
    // take ownership, and the widget must not outlive its style.
    QTabBar bar;
    bar.setStyle(&style);
    // A widget that is never shown is not polished by itself, so this call forces it. The
    // expanding flag then serves as a probe for later polishing.
    bar.ensurePolished();
    QVERIFY(!bar.expanding());

    // polishing turns expansion off, so a bar that expands again was not polished since
    bar.setExpanding(true);
    style.setTheme(style.theme());
    QVERIFY(bar.expanding());

    // The opposite case: a real change of theme polishes the bar again, which clears the flag that
    // was set by hand above.
    style.setTheme(AdobePhotoshopStyle::Gray);
    QVERIFY(!bar.expanding());
}

void tst_PhotoshopStyle::themeSwitchReachesApplication()
{
    // QApplication::setStyle() takes ownership, so the style is created on the heap and must not
    // be deleted here. The setStyle() call at the end of the test destroys it, after which the
    // pointer must not be used.
    auto *style = new AdobePhotoshopStyle;
    QApplication::setStyle(style);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor("#F0F0F0"));
    style->setTheme(AdobePhotoshopStyle::Black);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::AlternateBase), QColor("#353535"));
    style->setTheme(AdobePhotoshopStyle::Gray);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Base), QColor("#D1D1D1"));
    // Qt sets this attribute when an application palette is set explicitly. It has to stay clear
    // after the switches, so that the application still treats its palette as coming from the
    // style.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    // Later tests create widgets that use the application's style, so they should not inherit the
    // one installed here.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_PhotoshopStyle::globalPalette_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    // The columns are declared as int, and Qt Test checks the type of each streamed value at run
    // time. The enumerators are therefore converted here or with int() in the rows.
    const int A = QPalette::Active, D = QPalette::Disabled, I = QPalette::Inactive;
    QTest::newRow("LightGray Window") << 0 << A << int(QPalette::Window) << QColor("#F0F0F0");
    QTest::newRow("LightGray Shadow") << 0 << A << int(QPalette::Shadow) << QColor("#B3B3B3");
    QTest::newRow("Gray Base") << 1 << A << int(QPalette::Base) << QColor("#D1D1D1");
    QTest::newRow("Gray BrightText") << 1 << A << int(QPalette::BrightText) << QColor("#333333");
    QTest::newRow("DarkGray Light") << 2 << A << int(QPalette::Light) << QColor("#383838");
    QTest::newRow("DarkGray Midlight") << 2 << A << int(QPalette::Midlight) << QColor("#535353");
    QTest::newRow("DarkGray PlaceholderText") << 2 << A << int(QPalette::PlaceholderText) << QColor("#6A6A6A");
    QTest::newRow("Black AlternateBase") << 3 << A << int(QPalette::AlternateBase) << QColor("#353535");
    QTest::newRow("Black ToolTipText") << 3 << A << int(QPalette::ToolTipText) << QColor("#E9E9E9");
    // The Inactive and Disabled rows check that the colour groups are stored separately and that
    // Active values are not simply copied to them.
    QTest::newRow("Black Inactive Base") << 3 << I << int(QPalette::Base) << QColor("#292929");
    QTest::newRow("Gray Disabled Window") << 1 << D << int(QPalette::Window) << QColor("#F0F0F0");
    QTest::newRow("Gray Disabled Base") << 1 << D << int(QPalette::Base) << QColor("#BDBDBD");
    QTest::newRow("DarkGray Disabled Button") << 2 << D << int(QPalette::Button) << QColor("#4D4D4D");
    QTest::newRow("LightGray Disabled Text") << 0 << D << int(QPalette::Text) << QColor("#A8A8A8");
    QTest::newRow("Black Disabled ButtonText") << 3 << D << int(QPalette::ButtonText) << QColor("#878787");
    QTest::newRow("every theme Highlight") << 3 << A << int(QPalette::Highlight) << QColor("#0078D7");
}

// Each row uses a new style, so no colour can be left over from the theme of the row before.
void tst_PhotoshopStyle::globalPalette()
{
    QFETCH(int, theme);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    AdobePhotoshopStyle style;
    style.setTheme(AdobePhotoshopStyle::Theme(theme));
    QCOMPARE(themePalette(style).color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
}

void tst_PhotoshopStyle::groupsLeftOutPerTheme()
{
    for (const QString &theme : kThemes) {
        StyleConfig config;
        QVERIFY(config.load(kFolder, theme));
        // value() gives an empty hash for a missing group, so the contains() checks below simply
        // yield false instead of failing in another way.
        const QHash<int, QBrush> inactive = config.globalPalette.value(QPalette::Inactive);
        const bool dark = theme == QLatin1String("DarkGray") || theme == QLatin1String("Black");
        // Comparing with the flag tests both directions at once: the dark themes must set the
        // role, and the light ones must leave it out.
        QCOMPARE(inactive.contains(QPalette::Highlight), dark);
        QCOMPARE(inactive.contains(QPalette::HighlightedText), dark);
        QVERIFY(!inactive.contains(QPalette::BrightText));
        QVERIFY(!inactive.contains(QPalette::PlaceholderText));
        // The Disabled group holds exactly six roles in each theme. Adding a role to that group in
        // the document means changing this number too.
        QCOMPARE(config.globalPalette.value(QPalette::Disabled).size(), 6);

        // the key tip colours reach both dark themes through one element; the light themes keep the engine's
        const QPalette keyTip = config.getWidgetPalette(QStringLiteral("Vorlin::RibbonKeyTip"));
        // The comparison of the colours gives a bool that must equal the flag, so #FFD633 is
        // required in the dark themes and forbidden in the light ones.
        QCOMPARE(keyTip.color(QPalette::Inactive, QPalette::Base) == QColor("#FFD633"), dark);
        // an empty colour group changes nothing
        QVERIFY(!config.getPaletteList().contains(QStringLiteral("QAbstractItemView")));
    }
}

void tst_PhotoshopStyle::configurationDocument_data()
{
    QTest::addColumn<QString>("theme");
    for (const QString &theme : kThemes)
        QTest::newRow(qPrintable(theme)) << theme;
}

// Checks the document in three steps: it loads without a warning, its names resolve, and some
// sample values arrive under the expected class and key.
void tst_PhotoshopStyle::configurationDocument()
{
    QFETCH(QString, theme);
    AdobePhotoshopStyle style; // registers the resources
    bool loaded = false;
    const QStringList warnings = painted_test::loadWarnings(kFolder, theme, &loaded);
    QVERIFY(loaded);
    QCOMPARE(warnings, QStringList());
    // This reads the whole file, including the sections of other themes, so a misspelt name fails
    // the rows of all four themes.
    QCOMPARE(painted_test::unresolvedNames(kFolder + QStringLiteral("styleconfig.xml"), kThemes), QStringList());

    StyleConfig config;
    QVERIFY(config.load(kFolder, theme));
    // The last argument is the caller's default. It is -1 in these lookups because no expected
    // value is -1, so a default cannot pass for a value found in the document.
    QCOMPARE(config.styleHint(QStringLiteral("QMenu"), QStringLiteral("UnderlineShortcut"), -1), 0);
    QCOMPARE(config.styleHint(QStringLiteral("QMenu"), QStringLiteral("Menu_SupportsSections"), -1), 1);
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("QSlider"), QStringLiteral("SliderLength"), -1), 10);
    // The same key has different values for different classes, 10 for QSlider above and 7 here,
    // which shows that the class name takes part in the lookup.
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("RibbonSliderSlider"), QStringLiteral("SliderLength"), -1), 7);
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("QTabBar"), QStringLiteral("TabBarTabHSpace"), -1), 24);
    // Only the beginning is compared, because the names of pictures in the document end in their
    // size.
    QVERIFY(config.standardPixmapName(QStringLiteral("Image_MenuCheckMark"), nullptr)
                    .startsWith(QStringLiteral("indicator_menucheckmark-")));
}

void tst_PhotoshopStyle::sectionValues_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("subControl");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    const int A = QPalette::Active, I = QPalette::Inactive;
    const QString close = QStringLiteral("TitleBarCloseButton");
    // The arrays below are parallel: index t picks the same theme in each of them, in this order.
    // A value inserted in one array without the others would shift its colours to the wrong theme.
    const char *names[] = {"LightGray", "Gray", "DarkGray", "Black"};
    // Used twice in the loop, for the pressed caption button and for the ribbon button, which
    // share the same Light colour in each theme.
    const char *pressed[] = {"#A8A8A8", "#707070", "#636363", "#3E3E3E"};
    const char *hovered[] = {"#FAFAFA", "#CCCCCC", "#474747", "#292929"};
    const char *activeTitle[] = {"#007ACC", "#007ACC", "#6B6B6B", "#6B6B6B"};
    const char *inactiveText[] = {"#444444", "#272727", "#D0D0D0", "#D0D0D0"};
    const char *sliderButton[] = {"#FFFFFF", "#B8B8B8", "#A8A8A8", "#A8A8A8"};
    const char *toggleHighlight[] = {"#2B579A", "#2B579A", "#2B579A", "#007ACC"};
    const char *groupMidlight[] = {"#CCCCCC", "#9C9C9C", "#3C3C3C", "#484848"};
    // Eight rows for each of four themes give 32. The three rows after the loop check values of a
    // single theme.
    for (int t = 0; t < 4; ++t) {
        const QString theme = QString::fromLatin1(names[t]);
        QTest::addRow("%s pressed caption", names[t])
                << theme << "QMainWindow" << close << A << int(QPalette::Light) << QColor(pressed[t]);
        QTest::addRow("%s hovered caption", names[t])
                << theme << "QMainWindow" << close << A << int(QPalette::Highlight) << QColor(hovered[t]);
        QTest::addRow("%s ribbon button", names[t])
                << theme << "Vorlin::RibbonButton" << QString() << A << int(QPalette::Light) << QColor(pressed[t]);
        QTest::addRow("%s active dock title", names[t])
                << theme << "Vorlin::DockTitleBar" << QString() << A << int(QPalette::Window) << QColor(activeTitle[t]);
        QTest::addRow("%s inactive dock text", names[t]) << theme << "Vorlin::DockTitleBar" << QString() << I
                                                         << int(QPalette::WindowText) << QColor(inactiveText[t]);
        QTest::addRow("%s slider button", names[t])
                << theme << "QSlider" << QString() << I << int(QPalette::Button) << QColor(sliderButton[t]);
        QTest::addRow("%s toggle highlight", names[t]) << theme << "Vorlin::ToggleSwitch" << QString() << A
                                                       << int(QPalette::Highlight) << QColor(toggleHighlight[t]);
        QTest::addRow("%s group midlight", names[t]) << theme << "Vorlin::RibbonGroup" << QString() << A
                                                     << int(QPalette::Midlight) << QColor(groupMidlight[t]);
    }
    QTest::newRow("Black inactive dock title")
            << "Black"
            << "Vorlin::DockTitleBar" << QString() << I << int(QPalette::Window) << QColor("#262626");
    QTest::newRow("Gray dark menu base") << "Gray"
                                         << "QMenu" << QString() << A << int(QPalette::Base) << QColor("#F0F0F0");
    QTest::newRow("DarkGray spin box mid")
            << "DarkGray"
            << "QAbstractSpinBox" << QString() << A << int(QPalette::Mid) << QColor("#3E3E3E");
}

void tst_PhotoshopStyle::sectionValues()
{
    QFETCH(QString, theme);
    QFETCH(QString, className);
    QFETCH(QString, subControl);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    StyleConfig config;
    QVERIFY(config.load(kFolder, theme));
    // An empty sub-control name means the colour belongs to the class itself and is read from its
    // widget palette. Otherwise it is read for the named part, such as the close button of the
    // main window.
    if (subControl.isEmpty()) {
        QCOMPARE(config.getWidgetPalette(className).color(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                color);
    } else {
        QCOMPARE(config.colorSubControl(className, subControl, QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                color);
    }
}

// p is the share of a in percent. Each channel is a * p / 100 + b * (100 - p) / 100 in whole
// numbers, and alpha is taken from a alone. In the first row 255 * 50 / 100 gives 127 for red, and
// the other half adds 0.
void tst_PhotoshopStyle::mix_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<int>("p");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("half and half") << QColor(255, 0, 0) << QColor(0, 0, 255) << 50 << QColor(127, 0, 127);
    QTest::newRow("ninety percent") << QColor(100, 200, 250) << QColor(0, 0, 0) << 90 << QColor(90, 180, 225);
    // each product is divided on its own, so two halves of 1 make 0
    QTest::newRow("separate division") << QColor(1, 1, 1) << QColor(1, 1, 1) << 50 << QColor(0, 0, 0);
    QTest::newRow("all of b") << QColor(10, 20, 30) << QColor(40, 50, 60) << 0 << QColor(40, 50, 60);
    // With p = 75, red is 200 * 75 / 100 = 150, green is 75 + 25 = 100, and blue is 200 * 25 / 100
    // = 50. Alpha stays 80 although b is opaque.
    QTest::newRow("alpha of a") << QColor(200, 100, 0, 80) << QColor(0, 100, 200, 255) << 75
                                << QColor(150, 100, 50, 80);
}

void tst_PhotoshopStyle::mix()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(int, p);
    QFETCH(QColor, expected);
    QCOMPARE(vln_photoshopMix(a, b, p), expected);
}

// Expected positions are derived from the rectangles of the base class, because button heights
// depend on the platform's metrics. The close button comes first and the other buttons follow to
// its left.
void tst_PhotoshopStyle::titleBarRects()
{
    AdobePhotoshopStyle style;
    QCommonStyle base;
    QStyleOptionTitleBar opt;
    opt.rect = QRect(0, 0, 300, 30);
    // The four optional buttons are minimize, maximize, shade and help. The close hint is left out
    // on purpose: the close button must have a rectangle without it.
    opt.titleBarFlags = Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowShadeButtonHint | Qt::WindowContextHelpButtonHint;
    opt.titleBarState = Qt::WindowNoState;
    opt.subControls = QStyle::SC_All;

    // the button height e comes from the base rectangle of each button
    auto scale = [&](QStyle::SubControl sc, int *e, int *f, int *g) {
        // The qualified call skips the override and returns the rectangle the style starts from.
        // With a top of 4 and a height of 20, d is 9, so e = 30 - 4 - 9 = 17, f = 27 and g = 44.
        const QRect R = style.CommonStyle::subControlRect(QStyle::CC_TitleBar, &opt, sc, nullptr);
        const int d = R.height() * 46 / 100;
        *e = 30 - R.top() - d;
        *f = *e + 10;
        *g = 2 * *e + 10;
        return R.top();
    };
    int e, f, g;
    int top = scale(QStyle::SC_TitleBarCloseButton, &e, &f, &g);
    const QRect close = style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton);
    // Both corner points belong to the rectangle, so the button is g + 1 wide. With the numbers
    // above it runs from x 248 to 292 and from y 4 to 20.
    QCOMPARE(close, QRect(QPoint(292 - g, top), QPoint(292, top + e - 1)));

    // the other buttons are f + 1 wide, placed leftwards from the close button
    struct Slot
    {
        QStyle::SubControl sc;
        int widthsToTheRight; // in units: the close button's g plus this many f
    } places[] = {{QStyle::SC_TitleBarShadeButton, 0}, {QStyle::SC_TitleBarMaxButton, 1},
            {QStyle::SC_TitleBarMinButton, 2}, {QStyle::SC_TitleBarContextHelpButton, 3}};
    // With e = 17, the shade button has k = 27 + 44 = 71 and runs from x 221 to 248. It shares its
    // last column with the close button's first. Each further slot lies f = 27 to the left.
    for (const Slot &slot : places) {
        top = scale(slot.sc, &e, &f, &g);
        const int k = f + g + slot.widthsToTheRight * f;
        const QRect r = style.subControlRect(QStyle::CC_TitleBar, &opt, slot.sc);
        QCOMPARE(r, QRect(QPoint(292 - k, top), QPoint(292 - k + f, top + e - 1)));
    }
    // In the normal window state there is nothing to restore or unshade, so these two must have no
    // rectangle even though SC_All asks for them.
    QVERIFY(!style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarNormalButton).isValid());
    QVERIFY(!style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarUnshadeButton).isValid());

    scale(QStyle::SC_TitleBarSysMenu, &e, &f, &g);
    QCOMPARE(style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarSysMenu), QRect(8, e / 2, e, e));

    scale(QStyle::SC_TitleBarLabel, &e, &f, &g);
    const QRect label = style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel);
    QCOMPARE(label.left(), f);
    // The label ends before the buttons: g is left for the close button, 4 * f for the four
    // optional ones and e as a further gap. With e = 17 that is 299 - 44 - 17 - 108 = 130.
    QCOMPARE(label.right(), 299 - g - e - 4 * f);

    // right-to-left mirrors the buttons
    opt.direction = Qt::RightToLeft;
    scale(QStyle::SC_TitleBarCloseButton, &e, &f, &g);
    // Mirroring within x 0 to 299 turns the right edge 292 into the left edge 299 - 292 = 7.
    QCOMPARE(style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton).left(), 7);
    Q_UNUSED(base);
}

// Restore and unshade have no place of their own. Each takes the slot of the button that the
// window state hides, so the remaining buttons do not move.
void tst_PhotoshopStyle::titleBarRestoreTakesTheFreeSlot()
{
    AdobePhotoshopStyle style;
    QStyleOptionTitleBar opt;
    opt.rect = QRect(0, 0, 300, 30);
    opt.titleBarFlags = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowShadeButtonHint;
    opt.subControls = QStyle::SC_All;
    // The option is captured by reference, so each call uses the window state that was assigned
    // last. The slots of the normal state are therefore stored before the state changes.
    auto rect = [&](QStyle::SubControl sc) { return style.subControlRect(QStyle::CC_TitleBar, &opt, sc); };

    opt.titleBarState = Qt::WindowNoState;
    const QRect maxSlot = rect(QStyle::SC_TitleBarMaxButton);
    const QRect minSlot = rect(QStyle::SC_TitleBarMinButton);
    const QRect shadeSlot = rect(QStyle::SC_TitleBarShadeButton);

    opt.titleBarState = Qt::WindowMaximized;
    QVERIFY(!rect(QStyle::SC_TitleBarMaxButton).isValid());
    // Only the left edges are compared, since the slot is what matters here.
    QCOMPARE(rect(QStyle::SC_TitleBarNormalButton).left(), maxSlot.left());

    // Minimized hides two buttons at once: restore replaces minimize, and unshade replaces shade.
    opt.titleBarState = Qt::WindowMinimized;
    QVERIFY(!rect(QStyle::SC_TitleBarMinButton).isValid());
    QVERIFY(!rect(QStyle::SC_TitleBarShadeButton).isValid());
    QCOMPARE(rect(QStyle::SC_TitleBarNormalButton).left(), minSlot.left());
    QCOMPARE(rect(QStyle::SC_TitleBarUnshadeButton).left(), shadeSlot.left());
}

void tst_PhotoshopStyle::mdiControlRects_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("which");
    QTest::addColumn<QRect>("expected");
    // The cell is the width divided by the number of buttons in this mask: 60 / 3, 40 / 2 and 20 /
    // 1 all give 20, so the rows differ only in height and in the choice of buttons.
    const int all = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    // cell 20, buttons 19 wide at a pitch of 19, full height when the cell is as high as the rectangle
    QTest::newRow("square cells, minimize")
            << QSize(60, 20) << all << int(QStyle::SC_MdiMinButton) << QRect(0, 0, 19, 20);
    QTest::newRow("square cells, restore")
            << QSize(60, 20) << all << int(QStyle::SC_MdiNormalButton) << QRect(19, 0, 19, 20);
    QTest::newRow("square cells, close") << QSize(60, 20) << all << int(QStyle::SC_MdiCloseButton)
                                         << QRect(38, 0, 19, 20);
    // otherwise cell-high, from (H - c) / 2 + 1
    QTest::newRow("low bar, close") << QSize(60, 16) << all << int(QStyle::SC_MdiCloseButton) << QRect(38, -1, 19, 20);
    // (30 - 20) / 2 + 1 = 6. The low bar gives (16 - 20) / 2 + 1 = -1, so a cell higher than its
    // bar starts above it.
    QTest::newRow("high bar, restore") << QSize(60, 30) << all << int(QStyle::SC_MdiNormalButton)
                                       << QRect(19, 6, 19, 20);
    // an only button is one pixel narrower
    QTest::newRow("only close") << QSize(20, 20) << int(QStyle::SC_MdiCloseButton) << int(QStyle::SC_MdiCloseButton)
                                << QRect(0, 0, 18, 20);
    // Without a restore button the close button moves up to the second cell, at x 19. Its top is
    // (14 - 20) / 2 + 1 = -2.
    QTest::newRow("two buttons, close second")
            << QSize(40, 14) << int(QStyle::SC_MdiMinButton | QStyle::SC_MdiCloseButton)
            << int(QStyle::SC_MdiCloseButton) << QRect(19, -2, 19, 20);
}

// The mask in subControls decides how many cells there are, and the layout keeps its left-to-right
// order in a right-to-left option too.
void tst_PhotoshopStyle::mdiControlRects()
{
    QFETCH(QSize, size);
    QFETCH(int, buttons);
    QFETCH(int, which);
    QFETCH(QRect, expected);
    AdobePhotoshopStyle style;
    QStyleOptionComplex opt;
    opt.rect = QRect(QPoint(0, 0), size);
    opt.subControls = QStyle::SubControls(buttons);
    opt.direction = Qt::RightToLeft; // not mirrored
    QCOMPARE(style.subControlRect(QStyle::CC_MdiControls, &opt, QStyle::SubControl(which)), expected);
}

void tst_PhotoshopStyle::mdiControlsSize()
{
    AdobePhotoshopStyle style;
    // menu bars ask with the MDI area whose child is maximized
    QMdiArea area;
    // Without an option the number of buttons is unknown, and a fixed size is expected. This has
    // to be checked before the menu bar below is polished, because polishing changes the height.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MdiControls, nullptr, QSize(1, 1), &area), QSize(60, 19));

    QStyleOptionComplex opt;
    opt.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    // Three buttons at a pitch of 19 make 57. The size hint passed in, 1 by 1, has no influence.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MdiControls, &opt, QSize(1, 1), &area), QSize(57, 18));

    // the height follows the last menu bar this style polished
    QMenuBar bar;
    bar.resize(200, 25);
    // polish() is called directly, because the bar is neither shown nor given this style. It has
    // to follow resize(), so that the style meets the bar at its height of 25.
    style.polish(&bar);
    // One pixel less than the bar: 25 - 1 = 24. The width still depends only on the buttons.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MdiControls, &opt, QSize(1, 1), &area), QSize(57, 24));

    opt.subControls = QStyle::SC_MdiCloseButton;
    QCOMPARE(style.sizeFromContents(QStyle::CT_MdiControls, &opt, QSize(1, 1), &area), QSize(19, 24));

    // no button: not a zero width, the base size instead
    opt.subControls = QStyle::SC_None;
    QVERIFY(style.sizeFromContents(QStyle::CT_MdiControls, &opt, QSize(1, 1), &area).width() != 0);
}

void tst_PhotoshopStyle::spinBoxRects_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<int>("which");
    QTest::addColumn<QRect>("expected");
    // At a scale of 1, b is 14 and the framed buttons start at L3 = 100 - 3 - 14 + 2 = 85 and end
    // at 98. Without a frame they start at L0 = 88 and end at 101, beyond the last column, 99.
    const int b = CommonStylePrivate::dpiScaled(14, nullptr);
    // W 100, H 24; with a frame f = 3 and L = W - f - b + 2
    const int L3 = 100 - 3 - b + 2;
    const int L0 = 100 - b + 2;
    QTest::newRow("frame, up") << true << true << int(QStyle::SC_SpinBoxUp)
                               << QRect(QPoint(L3, 3), QPoint(L3 + b - 1, 11));
    // The frame leaves rows 3 to 20, 18 in all. Up takes 3 to 11 and down 12 to 20, with no gap or
    // overlap between them.
    QTest::newRow("frame, down") << true << true << int(QStyle::SC_SpinBoxDown)
                                 << QRect(QPoint(L3, 12), QPoint(L3 + b - 1, 20));
    QTest::newRow("frame, edit") << true << true << int(QStyle::SC_SpinBoxEditField)
                                 << QRect(QPoint(3, 3), QPoint(L3 - 3, 20));
    // The edit field ends right before the buttons when there is no frame. With a frame it ends f
    // = 3 before them, at L3 - 3.
    QTest::newRow("no frame, edit") << false << true << int(QStyle::SC_SpinBoxEditField)
                                    << QRect(QPoint(0, 0), QPoint(L0 - 1, 23));
    QTest::newRow("no frame, down") << false << true << int(QStyle::SC_SpinBoxDown)
                                    << QRect(QPoint(L0, 12), QPoint(L0 + b - 1, 23));
    // This rectangle is invalid but not equal to QRect(), whose width and height are 0, so the
    // comparison asks for exactly -1 by -1.
    QTest::newRow("no buttons, up") << true << false << int(QStyle::SC_SpinBoxUp) << QRect(0, 0, -1, -1);
    QTest::newRow("no buttons, down") << true << false << int(QStyle::SC_SpinBoxDown) << QRect(0, 0, -1, -1);
    // Without buttons the field takes the whole inside of the frame, up to 100 - 1 - 3 = 96.
    QTest::newRow("no buttons, edit") << true << false << int(QStyle::SC_SpinBoxEditField)
                                      << QRect(QPoint(3, 3), QPoint(96, 20));
    QTest::newRow("frame rectangle") << true << true << int(QStyle::SC_SpinBoxFrame) << QRect(0, 0, 100, 24);
}

// Only the frame flag and the button symbols vary between rows. The rectangle stays 100 by 24, the
// size that the table's numbers are computed for.
void tst_PhotoshopStyle::spinBoxRects()
{
    QFETCH(bool, frame);
    QFETCH(bool, buttons);
    QFETCH(int, which);
    QFETCH(QRect, expected);
    AdobePhotoshopStyle style;
    QStyleOptionSpinBox opt;
    opt.rect = QRect(0, 0, 100, 24);
    opt.frame = frame;
    opt.buttonSymbols = buttons ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons;
    QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SubControl(which)), expected);
}

void tst_PhotoshopStyle::comboBoxRects()
{
    AdobePhotoshopStyle style;
    // At a scale of 1, s is 2 and a is 19. The arrow then spans x 110 to 128 and y 3 to 30, which
    // is s beyond the combo box above and below.
    const int s = CommonStylePrivate::dpiScaled(2, nullptr);
    const int a = CommonStylePrivate::dpiScaled(19, nullptr);
    QStyleOptionComboBox opt;
    // The rectangle does not start at 0, 0, so a position computed without its offset would fail.
    opt.rect = QRect(10, 5, 120, 24); // x2 129, y2 28
    opt.editable = true;
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow),
            QRect(QPoint(129 - a, 5 - s), QPoint(128, 28 + s)));
    // At a scale of 1 the field runs from x 12 to 108 and from y 7 to 26, keeping a gap of s to
    // the box and to the arrow.
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField),
            QRect(QPoint(10 + s, 5 + s), QPoint(129 - a - s, 28 - s)));
    opt.editable = false;
    // A box that cannot be edited draws its text itself and gets 2 more pixels on the left. This
    // offset is not scaled.
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField).left(), 10 + s + 2);
    // pressed: one pixel further in, the whole field one pixel right and down
    opt.state |= QStyle::State_Sunken;
    // The box is still not editable here, so the left edge gets 2 + 1 = 3 pixels. The other three
    // sides move by 1.
    QCOMPARE(style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField),
            QRect(QPoint(10 + s + 3, 5 + s + 1), QPoint(129 - a - s + 1, 28 - s + 1)));
}

// Push buttons and menu separators each have a minimum size that applies only in certain cases, so
// both sides of each case are checked.
void tst_PhotoshopStyle::contentsSizes()
{
    AdobePhotoshopStyle style;
    const int w75 = CommonStylePrivate::dpiScaled(75, nullptr);
    const int h23 = CommonStylePrivate::dpiScaled(23, nullptr);
    QStyleOptionButton button;
    button.fontMetrics = QFontMetrics(QApplication::font());
    const QSize textless = style.sizeFromContents(QStyle::CT_PushButton, &button, QSize(10, 10));
    // The minimum width of 75 applies to buttons with text. An icon-only button may stay narrower,
    // but the minimum height holds for it as well.
    QVERIFY(textless.width() < w75);
    QVERIFY(textless.height() >= h23);
    button.text = QStringLiteral("OK");
    QVERIFY(style.sizeFromContents(QStyle::CT_PushButton, &button, QSize(10, 10)).width() >= w75);

    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Separator;
    item.font = QApplication::font();
    // A plain separator has a fixed height of 9, whatever height the caller passes.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(50, 5)).height(), 9);
    item.text = QStringLiteral("Section");
    // A separator with text becomes a section heading, 6 higher than its font but at least 22. A
    // font height of 14 gives 20 and so 22, while 18 gives 24.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(50, 5)).height(),
            qMax(QFontMetrics(item.font).height() + 6, 22));
}

void tst_PhotoshopStyle::polishing()
{
    AdobePhotoshopStyle style;
    QTabBar bar;
    // Sets the flag explicitly, so the check after polish() sees a change that polish() made.
    bar.setExpanding(true);
    style.polish(&bar);
    QVERIFY(!bar.expanding());

    QTipLabel tip;
    style.polish(&tip);
    QCOMPARE(tip.contentsMargins(), QMargins(3, 0, 4, 0));

    QTreeWidget tree;
    style.polish(&tree);
    QVERIFY(tree.viewport()->testAttribute(Qt::WA_Hover));
    QTableView table;
    // Hover is switched off first, so the check shows that polishing a table does not turn it on.
    // The tree above is the contrasting case.
    table.viewport()->setAttribute(Qt::WA_Hover, false);
    style.polish(&table);
    QVERIFY(!table.viewport()->testAttribute(Qt::WA_Hover));
}

void tst_PhotoshopStyle::dockStandardIcons_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<QColor>("color");
    // the "Black" image state in light themes, "White" in dark ones
    QTest::newRow("LightGray close") << 0 << int(QStyle::SP_TitleBarCloseButton) << QColor("#787878");
    QTest::newRow("Gray restore") << 1 << int(QStyle::SP_TitleBarNormalButton) << QColor("#525252");
    QTest::newRow("DarkGray close") << 2 << int(QStyle::SP_TitleBarCloseButton) << QColor("#ADADAD");
    QTest::newRow("Black restore") << 3 << int(QStyle::SP_TitleBarNormalButton) << QColor("#ADADAD");
}

// The dock widget is passed along because the style can choose a picture by the widget that asks
// for it.
void tst_PhotoshopStyle::dockStandardIcons()
{
    QFETCH(int, theme);
    QFETCH(int, pixmap);
    QFETCH(QColor, color);
    AdobePhotoshopStyle style;
    style.setTheme(AdobePhotoshopStyle::Theme(theme));
    QDockWidget dock;
    const QIcon icon = style.standardIcon(QStyle::StandardPixmap(pixmap), nullptr, &dock);
    QVERIFY(!icon.isNull());
    // Asking for a size the icon really has avoids scaling, which would blend colours. The 9 by 9
    // default is used only when the icon lists no sizes.
    const QImage image = icon.pixmap(icon.availableSizes().value(0, QSize(9, 9))).toImage();
    // opaqueColor() returns an invalid colour for an empty or multicoloured picture, so both cases
    // fail here too.
    QCOMPARE(opaqueColor(image), color);
}

// Both activation states are listed for each theme, because the bar and the glyph take their
// colours from the matching palette group.
void tst_PhotoshopStyle::titleCloseGlyphReads_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("active");
    const char *names[] = {"LightGray", "Gray", "DarkGray", "Black"};
    for (int t = 0; t < 4; ++t) {
        QTest::addRow("%s inactive", names[t]) << t << false;
        QTest::addRow("%s active", names[t]) << t << true;
    }
}

// The close button of a panel's title bar, as the title bar sizes it, in the colours the style gives the
// two classes: its glyph, thin strokes of the icon font, reads 3:1 at least on the bar. In Gray the
// inactive bar keeps the active blue #007ACC, on which the inactive title text #272727 reached only 3.0:1.
void tst_PhotoshopStyle::titleCloseGlyphReads()
{
    QFETCH(int, theme);
    QFETCH(bool, active);
    auto *style = new AdobePhotoshopStyle;
    style->setTheme(AdobePhotoshopStyle::Theme(theme));
    // The style has to be the application's, since the widgets below are given none of their own
    // and take their class palettes from it when polished.
    QApplication::setStyle(style);
    {
        // The block destroys the title bar, and with it the button as its child, before the
        // setStyle() call after the block deletes the style.
        DockTitleBar title;
        auto *button = new DockWidgetTitleButton(&title);
        button->setGeometry(0, 0, 22, 21);
        title.ensurePolished(); // takes the class palettes
        button->ensurePolished();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        const QColor bar = title.palette().color(group, QPalette::Window);
        QStyleOptionToolButton opt;
        opt.initFrom(button);
        // initFrom() copies the state of a widget that was never shown, so focus, hover and
        // activation are cleared and only the activation of the row is set again.
        opt.state = (opt.state & ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Active))
                | QStyle::State_AutoRaise | (active ? QStyle::State_Active : QStyle::State_None);
        // The palette's current group has to agree with the state flag, because a colour that is
        // read without naming a group comes from the current one.
        opt.palette.setCurrentColorGroup(group);
        opt.subControls = QStyle::SC_ToolButton;
        opt.toolButtonStyle = Qt::ToolButtonIconOnly;
        // Three quarters of the small icon size, cut to a whole number: 16 gives 12.
        const int s = int(0.75 * style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, button));
        opt.iconSize = QSize(s, s);
        opt.icon = style->standardIcon(QStyle::SP_TitleBarCloseButton, &opt, button);
        // Filled with the bar's own colour, so that smoothed strokes blend with the background on
        // which their contrast is measured.
        QImage image = blankImage(opt.rect.size(), bar);
        QPainter p(&image);
        style->drawComplexControl(QStyle::CC_ToolButton, &opt, &p, button);
        p.end();
        // 1 is the ratio of two equal colours. The strongest pixel counts, because thin strokes
        // are smoothed and many of their pixels are paler than the ink. If nothing is painted the
        // value stays 1 and the check fails.
        double best = 1;
        QColor ink = bar;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double c = vln_contrastRatio(image.pixelColor(x, y), bar);
                if (c > best) {
                    best = c;
                    ink = image.pixelColor(x, y);
                }
            }
        }
        QVERIFY2(best >= 3.0,
                qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), bar.name()).arg(best, 0, 'f', 3)));
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The Button colour is red, so a fill would show against the white image. The option asks for a
// flat default button, which when not pressed draws its outline alone.
void tst_PhotoshopStyle::flatDefaultButtonIsOnlyAnOutline()
{
    AdobePhotoshopStyle style;
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 60, 24);
    opt.state = QStyle::State_Enabled;
    opt.features = QStyleOptionButton::DefaultButton | QStyleOptionButton::Flat;
    opt.palette.setColor(QPalette::Button, Qt::red);
    QImage image = blankImage(QSize(60, 24), Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p);
    // The painter is ended before the pixels are read, so that the drawing is finished and the
    // image is free to be used again.
    p.end();
    const QColor black(Qt::black), white(Qt::white);
    QCOMPARE(image.pixelColor(30, 1), black); // top line
    QCOMPARE(image.pixelColor(30, 22), black); // bottom line
    QCOMPARE(image.pixelColor(0, 12), black); // left line
    // The outline passes through (1, 2) while (0, 2) stays white: the left line starts lower down,
    // and the corner is cut by single points.
    QCOMPARE(image.pixelColor(1, 2), black); // cut corner point
    QCOMPARE(image.pixelColor(0, 0), white); // the corner itself stays open
    QCOMPARE(image.pixelColor(0, 2), white);
    QCOMPARE(image.pixelColor(30, 12), white); // no fill

    // pressed, the same button gets its fill
    opt.state |= QStyle::State_Sunken;
    // The first outline is wiped, so the last check sees only what the pressed button paints.
    image.fill(Qt::white);
    p.begin(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p);
    p.end();
    QVERIFY(image.pixelColor(30, 12) != white);
}

// The shape depends on the class of the widget passed to drawPrimitive(): a QPushButton gets fully
// rounded ends, any other widget small corners.
void tst_PhotoshopStyle::pushButtonIsAPill()
{
    AdobePhotoshopStyle style;
    QPushButton button;
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 80, 24);
    opt.state = QStyle::State_Enabled;
    opt.palette.setColor(QPalette::Button, Qt::red);
    // Mid gets the same red as Button, so the check does not depend on which of the two roles
    // colours a pixel.
    opt.palette.setColor(QPalette::Mid, Qt::red);
    const QColor white(Qt::white), red(Qt::red);

    QImage image = blankImage(QSize(80, 24), Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, &button);
    p.end();
    // radius 12: (2, 2) lies outside the pill, the middle of the left end inside
    QCOMPARE(image.pixelColor(2, 2), white);
    // The centre of the left end is at (12, 12). This point is 10 away from it and lies inside the
    // radius, while (2, 2) is about 14 away.
    QCOMPARE(image.pixelColor(2, 12), red);

    // any other widget: radius 2
    QWidget other;
    image.fill(Qt::white);
    p.begin(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, &other);
    p.end();
    QCOMPARE(image.pixelColor(2, 2), red);
}

void tst_PhotoshopStyle::itemViewHighlightCache()
{
    AdobePhotoshopStyle style;
    // The pixmap cache is shared by the whole process, so it is emptied to make sure that the
    // entries found below were made by this test.
    QPixmapCache::clear();
    QTreeWidget view;
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 120, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
    opt.showDecorationSelected = true;
    opt.palette.setColor(QPalette::Highlight, QColor(0x336699));
    opt.palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xC0C0C0));
    // Two rows of 20 pixels: the selected pictures go into the upper row, and the lower one stays
    // white for the hover check.
    QImage image = blankImage(QSize(120, 40), Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, &view);
    QPixmap cached;
    // The key begins with the size, 120 by 20, and ends with the highlight colour including its
    // alpha. A change to its format in the style has to be repeated here.
    QVERIFY(QPixmapCache::find(QStringLiteral("vlnvdelegate-120-20-1-1-0-ff336699"), &cached));
    // the window's activation is part of the key
    opt.state &= ~QStyle::State_Active;
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, &view);
    // Only the fourth number differs from the key above, 0 instead of 1, after State_Active was
    // removed.
    QVERIFY(QPixmapCache::find(QStringLiteral("vlnvdelegate-120-20-1-0-0-ff336699"), &cached));

    // a disabled row of the same size shows its own colour, not the picture of the enabled one
    opt.state = QStyle::State_Active | QStyle::State_Selected;
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, &view);
    // The row was drawn over the earlier selection in the same rectangle, so grey here can come
    // only from the last call.
    QCOMPARE(image.pixelColor(60, 10), QColor(0xC0C0C0));

    // hovering an unselected item of a view without selection paints nothing
    view.setSelectionMode(QAbstractItemView::NoSelection);
    opt.rect = QRect(0, 20, 120, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_MouseOver;
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, &view);
    p.end();
    QCOMPARE(image.pixelColor(60, 30), QColor(Qt::white));
    QVERIFY(!QPixmapCache::find(QStringLiteral("vlnvdelegate-120-20-0-1-0"), &cached));
    QVERIFY(!QPixmapCache::find(QStringLiteral("vlnvdelegate-120-20-0-1-1"), &cached));
}

void tst_PhotoshopStyle::selectionCoversItemBackground()
{
    // An item with a background of its own (a model's background role) still shows that it is
    // selected: its text takes the selection's colour and must lie on the selection fill.
    AdobePhotoshopStyle style;
    style.setTheme(AdobePhotoshopStyle::DarkGray);
    QPixmapCache::clear();
    QTreeWidget view;
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 120, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
    opt.showDecorationSelected = true;
    opt.palette.setColor(QPalette::Highlight, QColor(0x336699));
    // Differs from the highlight colour, so that the pixel checks can tell which of the two ended
    // up on top.
    opt.backgroundBrush = QBrush(QColor(0x525252));
    QImage image = blankImage(QSize(120, 40), Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, &view);
    // Unselected, the background shows.
    opt.rect = QRect(0, 20, 120, 20);
    // Only the selection flag changes between the two rows, so the difference in colour is due to
    // the selection alone.
    opt.state &= ~QStyle::State_Selected;
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, &view);
    p.end();
    QCOMPARE(image.pixelColor(60, 10), QColor(0x336699));
    QCOMPARE(image.pixelColor(60, 30), QColor(0x525252));
}

void tst_PhotoshopStyle::closeButtonWithoutCloseHint_data()
{
    QTest::addColumn<bool>("closeHint");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("fill");
    // LightGray: hover #FAFAFA, pressed #A8A8A8; the background starts black
    QTest::newRow("hovered with hint") << true << false << QColor("#FAFAFA");
    QTest::newRow("hovered without hint") << false << false << QColor(Qt::black);
    QTest::newRow("pressed without hint") << false << true << QColor("#A8A8A8");
}

// Covers a title bar without the close hint: its button keeps its rectangle and reacts to a press
// but shows no hover fill.
void tst_PhotoshopStyle::closeButtonWithoutCloseHint()
{
    QFETCH(bool, closeHint);
    QFETCH(bool, pressed);
    QFETCH(QColor, fill);
    AdobePhotoshopStyle style;
    QStyleOptionTitleBar opt;
    opt.rect = QRect(0, 0, 300, 30);
    opt.titleBarFlags = Qt::WindowSystemMenuHint | Qt::WindowTitleHint;
    if (closeHint)
        opt.titleBarFlags |= Qt::WindowCloseButtonHint;
    opt.subControls = QStyle::SC_TitleBarCloseButton;
    // The hover and pressed flags belong to the whole title bar. This field says which button they
    // apply to.
    opt.activeSubControls = QStyle::SC_TitleBarCloseButton;
    opt.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    if (pressed)
        opt.state |= QStyle::State_Sunken;
    const QRect b = style.subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton);
    // A missing hint must not remove the rectangle, otherwise the pixel position below would be
    // meaningless.
    QVERIFY(b.isValid());
    QImage image = blankImage(QSize(300, 30), Qt::black);
    QPainter p(&image);
    style.drawComplexControl(QStyle::CC_TitleBar, &opt, &p);
    p.end();
    // inside the fill area, clear of the glyph and the frame
    QCOMPARE(image.pixelColor(b.left() + 2, b.top() + 1), fill);
}

// The dots depend on the theme and not on whether it is light or dark: LightGray and DarkGray have
// them, Gray and Black do not.
void tst_PhotoshopStyle::dockTitleBarGrip_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("dots");
    QTest::newRow("LightGray") << 0 << true;
    QTest::newRow("Gray") << 1 << false;
    QTest::newRow("DarkGray") << 2 << true;
    QTest::newRow("Black") << 3 << false;
}

void tst_PhotoshopStyle::dockTitleBarGrip()
{
    QFETCH(int, theme);
    QFETCH(bool, dots);
    AdobePhotoshopStyle style;
    style.setTheme(AdobePhotoshopStyle::Theme(theme));
    // The widget is passed because the style recognises the title bar by its class. The colours
    // come from the option's palette, which is set below.
    DockTitleBar bar;
    DockTitleBarStyleOption opt;
    opt.rect = QRect(0, 0, 200, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_Active;
    opt.palette.setColor(QPalette::Window, Qt::white);
    opt.palette.setColor(QPalette::Dark, Qt::blue);
    opt.gripRect = QRect(100, 0, 60, 20);
    QImage image = blankImage(QSize(200, 20), Qt::black);
    QPainter p(&image);
    style.drawControl(QStyle::CE_DockWidgetTitle, &opt, &p, &bar);
    p.end();
    // first row of dots: dpi(2) + 1 below the grip's middle, from its left edge
    const int y0 = (0 + 19) / 2 + CommonStylePrivate::dpiScaled(2, &bar) + 1;
    // The comparison of the colours must equal the flag, so themes without a grip are checked for
    // the absence of a dot at the same place.
    QCOMPARE(image.pixelColor(100, y0) == QColor(Qt::blue), dots);
    // Reads a point left of the grip, which shows that the bar is filled with the Window colour
    // over the black image.
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
}

void tst_PhotoshopStyle::tabShapeClippedEdge_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("openRow");
    QTest::addColumn<int>("edgeRow");
    // an unselected tab leaves three rows open at the side of the pane
    QTest::newRow("north") << int(QTabBar::RoundedNorth) << 19 << 0;
    // The south tab is the north one turned over, so the two rows swap: the edge lies at 19 and
    // the open side at 0.
    QTest::newRow("south, turned and mirrored") << int(QTabBar::RoundedSouth) << 0 << 19;
}

void tst_PhotoshopStyle::tabShapeClippedEdge()
{
    QFETCH(int, shape);
    QFETCH(int, openRow);
    QFETCH(int, edgeRow);
    AdobePhotoshopStyle style;
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 60, 20);
    tab.shape = QTabBar::Shape(shape);
    tab.position = QStyleOptionTab::End;
    // State_Selected is missing on purpose, since the rows left open belong to the unselected
    // shape.
    tab.state = QStyle::State_Enabled;
    tab.palette.setColor(QPalette::Light, QColor(0x80, 0x80, 0x80));
    tab.palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    QImage image = blankImage(QSize(60, 20), Qt::white);
    QPainter p(&image);
    style.drawControl(QStyle::CE_TabBarTabShape, &tab, &p);
    p.end();
    // The outer edge is the Light colour made 10 percent lighter. The comparison uses 8-bit rgb
    // values, because lighter() and darker() work with finer components than the image stores.
    QCOMPARE(image.pixel(30, edgeRow), QColor(0x80, 0x80, 0x80).lighter(110).rgb());
    QCOMPARE(image.pixel(30, 10), QColor(0x80, 0x80, 0xFF).darker(110).rgb());
    // Still the white of the image, so nothing was painted at the side of the pane.
    QCOMPARE(image.pixelColor(30, openRow), QColor(Qt::white));
}

void tst_PhotoshopStyle::disabledSliderHandle()
{
    AdobePhotoshopStyle style;
    QStyleOptionSlider opt;
    opt.rect = QRect(0, 0, 100, 24);
    opt.orientation = Qt::Horizontal;
    opt.minimum = 0;
    opt.maximum = 100;
    opt.sliderPosition = opt.sliderValue = 50;
    opt.subControls = QStyle::SC_SliderHandle;
    opt.palette.setColor(QPalette::Button, Qt::red);
    opt.palette.setColor(QPalette::Dark, Qt::black);
    const QRect handle = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle);
    // The count below leaves out two pixels on each side. A handle of 5 by 5 still leaves one
    // pixel to count, and anything smaller would leave none.
    QVERIFY(handle.width() > 4 && handle.height() > 4);
    // Draws only the handle in the given state and returns the number of red pixels together with
    // the number examined.
    auto redPixels = [&](QStyle::State state) {
        opt.state = state;
        QImage image = blankImage(QSize(100, 24), Qt::white);
        QPainter p(&image);
        style.drawComplexControl(QStyle::CC_Slider, &opt, &p);
        p.end();
        int red = 0, inside = 0;
        // The last row examined is bottom() - 2, because bottom() is itself part of the rectangle.
        // This keeps the border and its smoothing out of the count.
        for (int y = handle.top() + 2; y < handle.bottom() - 1; ++y) {
            for (int x = handle.left() + 2; x < handle.right() - 1; ++x) {
                ++inside;
                red += image.pixelColor(x, y) == QColor(Qt::red);
            }
        }
        return qMakePair(red, inside);
    };
    const auto enabled = redPixels(QStyle::State_Enabled);
    // An enabled handle is solid: each pixel examined has the Button colour.
    QCOMPARE(enabled.first, enabled.second);
    // disabled: a dense pattern of the Button colour, neither solid nor empty
    const auto disabled = redPixels(QStyle::State_None);
    QVERIFY(disabled.first > 0);
    QVERIFY(disabled.first < disabled.second);
}

void tst_PhotoshopStyle::indicatorPlacement()
{
    AdobePhotoshopStyle style;
    QWidget view;
    // an item check box is centred in both directions of a wide cell
    QStyleOptionViewItem item;
    item.rect = QRect(0, 0, 40, 16);
    item.state = QStyle::State_Enabled | QStyle::State_Off;
    item.palette.setColor(QPalette::Text, Qt::red);
    const int s = style.pixelMetric(QStyle::PM_IndicatorWidth, &item, &view);
    // The cell's centre is (20, 8). With an s of 13, left is qRound(13.5) = 14 and top is
    // qRound(1.5) = 2.
    const int left = qRound(20 - s / 2.0);
    const int top = qRound(8 - s / 2.0);
    QImage image = blankImage(QSize(40, 16), Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &item, &p, &view);
    p.end();
    // The outline takes the Text colour. Each pair of checks reads the first pixel of an edge and
    // the one just outside it, so a shift by one pixel in either direction fails.
    QCOMPARE(image.pixelColor(left, top + s / 2), QColor(Qt::red));
    QCOMPARE(image.pixelColor(left - 1, top + s / 2), QColor(Qt::white));
    QCOMPARE(image.pixelColor(left + s / 2, top), QColor(Qt::red));
    QCOMPARE(image.pixelColor(left + s / 2, top - 1), QColor(Qt::white));

    // a tree item without children draws no branch indicator at all
    QStyleOption branch;
    branch.rect = QRect(0, 0, 16, 16);
    branch.state = QStyle::State_Enabled | QStyle::State_Open;
    // The image is replaced by a smaller one only after end(), since an image must not be
    // reassigned while a painter is active on it.
    image = blankImage(QSize(16, 16), Qt::white);
    p.begin(&image);
    style.drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &p, &view);
    p.end();
    QVERIFY(painted_test::isBlank(image, Qt::white));
    // The same option with State_Children does paint, so the blank result above is due to the
    // missing children and not to an unsuitable option.
    branch.state |= QStyle::State_Children;
    p.begin(&image);
    style.drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &p, &view);
    p.end();
    QVERIFY(!painted_test::isBlank(image, Qt::white));
}

// Provides main() with a QApplication, which the widgets and fonts in these tests need. The
// generated file is included after it because the classes with Q_OBJECT are defined in this source
// file and not in a header.
QTEST_MAIN(tst_PhotoshopStyle)
#include "tst_photoshopstyle.moc"
