/*
 * Checks one style on three levels: the configuration it loads for each theme, the palettes, sizes
 * and rectangles it derives from that, and the pixels it paints. Themes travel through the data
 * tables as the plain numbers 0, 1 and 2, which are cast back to the enumeration. Drawing tests
 * fill a style option, paint into a blank image and read pixels back. Stub widgets with the
 * docking classes' names steer the style to its dock rules, and a probe subclass reaches the
 * private slots, whose return value tells whether they took the job.
 */
#include <QtTest/QtTest>
#include <cmath>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>

#include <VorlinStyle/VisualStudio2019Style.h>
#include "dpi/DPIHelper.h"
#include "style/StyleConfig.h"
#include "style/StyleHelper.h"
#include "style/StyleOption.h"
#include "tst_doubled_picture.h"
#include "tst_photoshop_shared.h"
#include "visualstudio/VisualStudio2019Style_p.h"

// Stand-ins recognised by their class names, as the style recognises the docking library's classes.
VORLIN_BEGIN_NAMESPACE
class DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Q_OBJECT matters on each of these stubs: without it the meta-object would report the name of the
// base class, and a lookup by class name would miss. This one is the button for which
// picturesAtRatio2 draws a title bar glyph.
class DockWidgetTitleButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

class DockBarSite : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class DockAreaTabBar : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;
};

// Inherits the area tab bar, so a test by inheritance matches both names for a document bar; the
// more specific name has to be asked for first to tell the two insets in dockTabFills apart.
class DockDocumentAreaTabBar : public DockAreaTabBar
{
    Q_OBJECT
public:
    using DockAreaTabBar::DockAreaTabBar;
};
// The enclosing namespace becomes part of the reported class name; the palette of the title bar,
// for instance, is stored under Vorlin::DockTitleBar.
VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE

namespace {
const QString kFolder = QStringLiteral(":/res/VisualStudio2019/");
// The order follows the enumeration: Blue 0, Dark 1, Light 2. configurationDocument_data also uses
// the names as row names.
const QStringList kThemes = {QStringLiteral("Blue"), QStringLiteral("Dark"), QStringLiteral("Light")};

// Reaches the style's private slots, which the drawing entry points only call deep inside.
class ProbeStyle : public VisualStudio2019Style
{
public:
    // The cast holds as long as the style keeps a VisualStudio2019StylePrivate behind vln_d_ptr.
    VisualStudio2019StylePrivate *d() const { return static_cast<VisualStudio2019StylePrivate *>(vln_d_ptr); }
};

// WCAG relative luminance and contrast ratio of two opaque colours.
double luminance(const QColor &c)
{
    auto lin = [](double s) { return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Gives the same ratio for either order of the colours, from 1 for equal ones to 21 for black and
// white. Both arguments are taken as opaque, since luminance() does not read alpha.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

using painted_test::blankImage;
using painted_test::isBlank;
using painted_test::opaqueColor;

// QtTest pairs each slot with the one of the same name plus _data and runs it once per row; slots
// without such a partner run once. checkMarkReads alone replaces the application's style, the
// others that need a style use a local one.
class tst_VisualStudioStyle : public QObject
{
    Q_OBJECT
private slots:
    void themeEnumeration();
    void themeNames_data();
    void themeNames();
    void sameThemeRepolishesNothing();
    void globalPalette_data();
    void globalPalette();
    void configurationDocument_data();
    void configurationDocument();
    void sectionValues();
    void arrowImageStates_data();
    void arrowImageStates();
    void arrowIconsWithoutOptionAreEnabled();
    void dockGlyphStates_data();
    void dockGlyphStates();
    void windowClientMarkerRects_data();
    void windowClientMarkerRects();
    void windowClientMarkerPerTheme_data();
    void windowClientMarkerPerTheme();
    void tabCloseGlyph();
    void tabButtonRects();
    void menuBarItemSize();
    void sizeGripDots();
    void menuSeparatorLine_data();
    void menuSeparatorLine();
    void polishing();
    void ignoredScrollBars();
    void indicatorDrawing();
    void checkMarkReads_data();
    void checkMarkReads();
    void picturesAtRatio2_data();
    void picturesAtRatio2();
    void dockPanelsAndSplitters();
    void narrowDockGrip();
    void separatorsOutsideStatusBars();
    void dockTitleInactiveFill_data();
    void dockTitleInactiveFill();
    void dockTabFills_data();
    void dockTabFills();
};

void tst_VisualStudioStyle::themeEnumeration()
{
    VisualStudio2019Style style;
    QCOMPARE(QString::fromLatin1(style.metaObject()->className()),
            QStringLiteral(VORLIN_NAMESPACE_STR "VisualStudio2019Style"));
    const QMetaEnum themes = QMetaEnum::fromType<VisualStudio2019Style::Theme>();
    // Fixing count and numbers matters because the data tables below pass themes as bare integers;
    // a reordered enumeration would make them test the wrong theme.
    QCOMPARE(themes.keyCount(), 3);
    QCOMPARE(themes.keyToValue("Blue"), 0);
    QCOMPARE(themes.keyToValue("Dark"), 1);
    QCOMPARE(themes.keyToValue("Light"), 2);
    QCOMPARE(style.theme(), VisualStudio2019Style::Blue);
    // Writing through the property system proves that the theme is declared as a property:
    // setProperty() returns false for a name the class does not declare.
    QVERIFY(style.setProperty("theme", QVariant::fromValue(VisualStudio2019Style::Dark)));
    QCOMPARE(style.theme(), VisualStudio2019Style::Dark);

    // a value outside the enumeration reads the Blue configuration
    style.setTheme(VisualStudio2019Style::Theme(5));
    QPalette palette;
    // polish(QPalette &) writes the theme's global colours into the palette, so its window colour
    // reveals which configuration was read.
    style.polish(palette);
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor("#5D6B99"));
}

void tst_VisualStudioStyle::themeNames_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("name");
    QTest::newRow("Blue") << 0 << "Blue";
    QTest::newRow("Dark") << 1 << "Dark";
    QTest::newRow("Light") << 2 << "Light";
    // Both ends of the range are covered: 3 lies just past Light, and -2 must not reach a list as
    // an index.
    QTest::newRow("past the end") << 3 << "Blue";
    QTest::newRow("negative") << -2 << "Blue";
}

void tst_VisualStudioStyle::themeNames()
{
    QFETCH(int, theme);
    QFETCH(QString, name);
    QCOMPARE(vln_visualStudioThemeName(theme), name);
}

// Uses the tab bar's expanding flag as a trace. Polishing switches it off, so once the test has
// switched it on by hand it stays on only if no polishing happens. Setting Dark a second time
// keeps it, changing to Light clears it.
void tst_VisualStudioStyle::sameThemeRepolishesNothing()
{
    VisualStudio2019Style style;
    style.setTheme(VisualStudio2019Style::Dark);
    QTabBar bar;
    bar.setStyle(&style);
    bar.ensurePolished();
    QVERIFY(!bar.expanding());
    bar.setExpanding(true);
    style.setTheme(VisualStudio2019Style::Dark);
    QVERIFY(bar.expanding());
    style.setTheme(VisualStudio2019Style::Light);
    QVERIFY(!bar.expanding());
}

void tst_VisualStudioStyle::globalPalette_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    const int A = QPalette::Active, I = QPalette::Inactive, D = QPalette::Disabled;
    QTest::newRow("Blue Window") << 0 << A << int(QPalette::Window) << QColor("#5D6B99");
    QTest::newRow("Blue Button") << 0 << A << int(QPalette::Button) << QColor("#CCD5F0");
    // The same role differs between groups, #5D6B99 active against #F0F0F0 disabled, which catches
    // a palette that spreads the active colours over all groups.
    QTest::newRow("Blue Disabled Window") << 0 << D << int(QPalette::Window) << QColor("#F0F0F0");
    QTest::newRow("Blue Disabled Base") << 0 << D << int(QPalette::Base) << QColor("#E8ECF7");
    QTest::newRow("Dark Base") << 1 << A << int(QPalette::Base) << QColor("#252526");
    QTest::newRow("Dark Midlight") << 1 << A << int(QPalette::Midlight) << QColor("#434346");
    QTest::newRow("Dark Inactive Highlight") << 1 << I << int(QPalette::Highlight) << QColor("#343434");
    QTest::newRow("Dark PlaceholderText") << 1 << A << int(QPalette::PlaceholderText) << QColor("#A9A9B9");
    QTest::newRow("Light Highlight") << 2 << A << int(QPalette::Highlight) << QColor("#C9DEF5");
    QTest::newRow("Light Shadow") << 2 << A << int(QPalette::Shadow) << QColor("#FFFFFF");
    QTest::newRow("Light HighlightedText") << 2 << A << int(QPalette::HighlightedText) << QColor("#1E1E1E");
    QTest::newRow("Light Disabled Text") << 2 << D << int(QPalette::Text) << QColor("#A8A8A8");
}

void tst_VisualStudioStyle::globalPalette()
{
    QFETCH(int, theme);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    VisualStudio2019Style style;
    style.setTheme(VisualStudio2019Style::Theme(theme));
    QPalette palette;
    style.polish(palette);
    QCOMPARE(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
}

void tst_VisualStudioStyle::configurationDocument_data()
{
    QTest::addColumn<QString>("theme");
    for (const QString &theme : kThemes)
        QTest::newRow(qPrintable(theme)) << theme;
}

void tst_VisualStudioStyle::configurationDocument()
{
    QFETCH(QString, theme);
    VisualStudio2019Style style; // registers the resources
    bool loaded = false;
    // An empty warning list alone could also mean that nothing was read, so the loaded flag is
    // checked as well.
    QCOMPARE(painted_test::loadWarnings(kFolder, theme, &loaded), QStringList());
    QVERIFY(loaded);
    QCOMPARE(painted_test::unresolvedNames(kFolder + QStringLiteral("styleconfig.xml"), kThemes), QStringList());

    StyleConfig config;
    QVERIFY(config.load(kFolder, theme));
    // The fallback -1 differs from the expected 1, 2 and 14 in these lookups, so a missing entry
    // cannot pass for a configured one.
    QCOMPARE(config.styleHint(QStringLiteral("QMenuBar"), QStringLiteral("RibbonItemUpperCase"), -1), 1);
    QCOMPARE(config.styleHint(QStringLiteral("QMenuBar"), QStringLiteral("TitleBar_AutoRaise"), -1), 1);
    QCOMPARE(config.pixelMetric(nullptr, QStringLiteral("QMenu"), QStringLiteral("MenuPanelWidth"), -1), 2);
    QCOMPARE(config.pixelMetric(
                     nullptr, QStringLiteral("DockDocumentAreaTabBar"), QStringLiteral("TabBarTabHSpace"), -1),
            14);
    // the PlaceholderText of the Dark theme is an Active entry only
    QCOMPARE(config.globalPalette.value(QPalette::Active).contains(QPalette::PlaceholderText),
            theme == QLatin1String("Dark"));
    // Entries are looked up with contains() in the raw map, because a QPalette answers every role
    // with some colour and could not show that one is absent.
    QVERIFY(!config.globalPalette.value(QPalette::Inactive).contains(QPalette::PlaceholderText));
    // present but empty
    QVERIFY(config.widgets.contains(QStringLiteral("QMdiArea")));
    // value() returns a default section for an unknown name, whose palette is empty too; only the
    // contains() check before it tells an empty section from a missing one.
    QVERIFY(config.widgets.value(QStringLiteral("QMdiArea")).palette.isEmpty());
}

void tst_VisualStudioStyle::sectionValues()
{
    StyleConfig blue, dark, light;
    QVERIFY(blue.load(kFolder, QStringLiteral("Blue")));
    QVERIFY(dark.load(kFolder, QStringLiteral("Dark")));
    QVERIFY(light.load(kFolder, QStringLiteral("Light")));
    const QString title = QStringLiteral("Vorlin::DockTitleBar");
    const QPalette::ColorGroup A = QPalette::Active, I = QPalette::Inactive;

    // the active dock title is yellow with black text in Blue, blue with white text in the flat themes
    QCOMPARE(blue.getWidgetPalette(title).color(A, QPalette::Window), QColor("#F5CC84"));
    QCOMPARE(blue.getWidgetPalette(title).color(A, QPalette::WindowText), QColor("#000000"));
    QCOMPARE(blue.getWidgetPalette(title).color(I, QPalette::Window), QColor("#40568D"));
    QCOMPARE(dark.getWidgetPalette(title).color(A, QPalette::Window), QColor("#007ACC"));
    QCOMPARE(light.getWidgetPalette(title).color(A, QPalette::WindowText), QColor("#FFFFFF"));
    // Dark sets the title's Window for the active group only
    QVERIFY(!dark.widgets.value(title).palette.value(I).contains(QPalette::Window));

    // caption buttons of main windows: Blue only, the close button in Light too
    const QString main = QStringLiteral("QMainWindow");
    QCOMPARE(blue.colorSubControl(main, QStringLiteral("TitleBarMaxButton"), A, QPalette::WindowText),
            QColor("#4C5787"));
    QCOMPARE(light.colorSubControl(main, QStringLiteral("TitleBarCloseButton"), A, QPalette::Highlight),
            QColor("#F8F9FF"));
    // An invalid QColor is how colorSubControl reports an entry the theme does not have, here the
    // maximize button in Light, the close button in Dark and the inactive close button in Blue.
    QVERIFY(!light.colorSubControl(main, QStringLiteral("TitleBarMaxButton"), A, QPalette::WindowText).isValid());
    QVERIFY(!dark.colorSubControl(main, QStringLiteral("TitleBarCloseButton"), A, QPalette::WindowText).isValid());
    QVERIFY(!blue.colorSubControl(main, QStringLiteral("TitleBarCloseButton"), I, QPalette::WindowText).isValid());

    const QString mdi = QStringLiteral("QMdiSubWindow");
    QCOMPARE(blue.colorSubControl(mdi, QStringLiteral("MdiTitleBar"), QPalette::Disabled, QPalette::Text),
            QColor("#A8A8A8"));
    QCOMPARE(dark.colorSubControl(mdi, QStringLiteral("TitleBarCloseButton"), A, QPalette::Highlight),
            QColor("#FF0000"));
    QCOMPARE(dark.colorSubControl(main, QStringLiteral("MainFrameWindow"), I, QPalette::Dark), QColor("#424245"));
    QCOMPARE(
            blue.colorSubControl(QStringLiteral("QDockWidget"), QStringLiteral("DockWidgetTitle"), I, QPalette::Window),
            QColor("#40568D"));

    // scroll bar groove and thumb states
    const QPalette bar = dark.getWidgetPalette(QStringLiteral("QScrollBar"));
    QCOMPARE(bar.color(A, QPalette::Shadow), QColor("#3E3E42"));
    QCOMPARE(bar.color(A, QPalette::Light), QColor("#686868"));
    QCOMPARE(bar.color(A, QPalette::Mid), QColor("#9E9E9E"));
    QCOMPARE(bar.color(A, QPalette::Dark), QColor("#EFEBEF"));
    QCOMPARE(blue.getWidgetPalette(QStringLiteral("Vorlin::RibbonGroup")).color(I, QPalette::Mid), QColor("#00FF00"));
    // Standard colours feed the tinted glyphs: this Color1 of Blue is the #4971B9 that
    // arrowImageStates expects for a hovered scroll bar arrow, and DkGray of Light is the #D0E6F5
    // of the active dock glyph.
    QCOMPARE(blue.standardColorPixmap(CommonStylePrivate::Color1), QColor("#4971B9"));
    QCOMPARE(light.standardColorPixmap(CommonStylePrivate::DkGray), QColor("#D0E6F5"));
}

void tst_VisualStudioStyle::arrowImageStates_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("active");
    QTest::addColumn<QColor>("color");
    // States are sums of flags, so hovered and pressed include State_Enabled, and a plain 0 in the
    // rows stands for disabled.
    const int on = QStyle::State_Enabled, hover = on | QStyle::State_MouseOver, pressed = on | QStyle::State_Sunken;
    // The sub-control under the mouse or pressed goes into activeSubControls; only the arrow that
    // belongs to it may change colour.
    const int add = QStyle::SC_ScrollBarAddLine, sub = QStyle::SC_ScrollBarSubLine;
    // scroll bars: the active arrow Color1 hovered, Color2 pressed, every other arrow Color3
    QTest::newRow("bar right hovered") << 0 << "scrollbar" << int(QStyle::SP_ArrowRight) << hover << add
                                       << QColor("#4971B9");
    QTest::newRow("bar right pressed") << 0 << "scrollbar" << int(QStyle::SP_ArrowRight) << pressed << add
                                       << QColor("#1E4F97");
    QTest::newRow("bar right disabled") << 0 << "scrollbar" << int(QStyle::SP_ArrowRight) << 0 << add
                                        << QColor("#868999");
    // Hovering the add line leaves the left arrow alone: it belongs to the sub line, so it stays
    // Color3, the same #868999 as in the disabled row.
    QTest::newRow("bar left of the same bar")
            << 0 << "scrollbar" << int(QStyle::SP_ArrowLeft) << hover << add << QColor("#868999");
    QTest::newRow("Dark bar up hovered") << 1 << "scrollbar" << int(QStyle::SP_ArrowUp) << hover << sub
                                         << QColor("#1C97EA");
    QTest::newRow("Light bar down pressed")
            << 2 << "scrollbar" << int(QStyle::SP_ArrowDown) << pressed << add << QColor("#007ACC");
    // combo boxes of the flat themes
    QTest::newRow("Light combo disabled") << 2 << "combo" << int(QStyle::SP_ArrowDown) << 0 << 0 << QColor("#CCCEDB");
    QTest::newRow("Dark combo pressed") << 1 << "combo" << int(QStyle::SP_ArrowDown) << pressed << 0
                                        << QColor("#FFFFFF");
    // State_On marks an open popup, which takes the same white as the pressed arrow.
    QTest::newRow("Dark combo open") << 1 << "combo" << int(QStyle::SP_ArrowDown) << int(on | QStyle::State_On) << 0
                                     << QColor("#FFFFFF");
    QTest::newRow("Dark combo") << 1 << "combo" << int(QStyle::SP_ArrowDown) << on << 0 << QColor("#F1F1F1");
    // Blue combo boxes follow the generic rule
    QTest::newRow("Blue combo disabled") << 0 << "combo" << int(QStyle::SP_ArrowDown) << 0 << 0 << QColor("#A4ADBA");
    QTest::newRow("Blue combo pressed") << 0 << "combo" << int(QStyle::SP_ArrowDown) << pressed << 0
                                        << QColor("#1E1E1E");
    QTest::newRow("Light plain widget") << 2 << "widget" << int(QStyle::SP_ArrowLeft) << on << 0 << QColor("#717171");
    QTest::newRow("Dark no widget disabled") << 1 << "none" << int(QStyle::SP_ArrowUp) << 0 << 0 << QColor("#434346");
    // With no option there is no state to read, and the result is the disabled grey #A4ADBA of the
    // Blue rows above.
    QTest::newRow("Blue no option") << 0 << "no option" << int(QStyle::SP_ArrowRight) << 0 << 0 << QColor("#A4ADBA");
}

// Every row builds all widgets and options but uses one pair, chosen by the widget column. The
// scroll bar gets a slider option because a plain QStyleOption has no field for the active
// sub-control. A name outside the four comparisons passes null for both option and widget.
void tst_VisualStudioStyle::arrowImageStates()
{
    QFETCH(int, theme);
    QFETCH(QString, widget);
    QFETCH(int, pixmap);
    QFETCH(int, state);
    QFETCH(int, active);
    QFETCH(QColor, color);
    VisualStudio2019Style style;
    style.setTheme(VisualStudio2019Style::Theme(theme));
    QScrollBar bar(Qt::Horizontal);
    QComboBox combo;
    QWidget plain;
    QStyleOptionSlider slider;
    slider.state = QStyle::State(state);
    slider.activeSubControls = QStyle::SubControls(active);
    QStyleOptionComboBox comboOption;
    comboOption.state = QStyle::State(state);
    QStyleOption generic;
    generic.state = QStyle::State(state);
    QPixmap result;
    const auto sp = QStyle::StandardPixmap(pixmap);
    if (widget == QLatin1String("scrollbar"))
        result = style.standardPixmap(sp, &slider, &bar);
    else if (widget == QLatin1String("combo"))
        result = style.standardPixmap(sp, &comboOption, &combo);
    else if (widget == QLatin1String("widget"))
        result = style.standardPixmap(sp, &generic, &plain);
    else if (widget == QLatin1String("none"))
        result = style.standardPixmap(sp, &generic, nullptr);
    else
        result = style.standardPixmap(sp, nullptr, nullptr);
    QVERIFY(!result.isNull());
    QCOMPARE(opaqueColor(result.toImage()), color);
}

void tst_VisualStudioStyle::arrowIconsWithoutOptionAreEnabled()
{
    // A calendar asks for its month buttons' arrows as icons, with no option: they are the enabled
    // arrows (the disabled grey read 1.1-1.4:1 on the light and blue headers), the pixmap stays grey.
    QWidget plain;
    QStyleOption enabled;
    enabled.state = QStyle::State_Enabled;
    for (int theme = 0; theme < 3; ++theme) {
        VisualStudio2019Style style;
        style.setTheme(VisualStudio2019Style::Theme(theme));
        for (QStyle::StandardPixmap sp : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight}) {
            // standardIcon() and the pixmap call below get the same null option but must differ:
            // the icon comes out in the enabled colour, the pixmap in the disabled one.
            const QPixmap icon = style.standardIcon(sp, nullptr, &plain).pixmap(QSize(11, 11));
            const QColor enabledColour = opaqueColor(style.standardPixmap(sp, &enabled, &plain).toImage());
            const QColor greyColour = opaqueColor(style.standardPixmap(sp, nullptr, &plain).toImage());
            // Makes the next comparison meaningful: if both shades were equal, it would pass
            // whichever arrow the icon held.
            QVERIFY(enabledColour != greyColour);
            QCOMPARE(opaqueColor(icon.toImage()), enabledColour);
        }
    }
}

void tst_VisualStudioStyle::dockGlyphStates_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("withOption");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("color");
    const int active = QStyle::State_Active, hover = QStyle::State_MouseOver;
    // The states here leave out State_Enabled; what separates an active from an inactive title is
    // State_Active, so 0 is an inactive title at rest.
    QTest::newRow("Light inactive") << 2 << true << 0 << QColor("#1E1E1E"); // LtGray
    QTest::newRow("Light inactive hovered") << 2 << true << hover << QColor("#717171"); // White
    QTest::newRow("Light active") << 2 << true << active << QColor("#D0E6F5"); // DkGray
    QTest::newRow("Blue active") << 0 << true << active << QColor("#1E1E1E"); // Black
    QTest::newRow("Blue active pressed") << 0 << true << int(active | QStyle::State_Sunken)
                                         << QColor("#A1772E"); // DkGray
    // A missing option counts as inactive, hence LtGray as in the first row.
    QTest::newRow("Dark without option") << 1 << false << 0 << QColor("#F1F1F1"); // LtGray
}

void tst_VisualStudioStyle::dockGlyphStates()
{
    QFETCH(int, theme);
    QFETCH(bool, withOption);
    QFETCH(int, state);
    QFETCH(QColor, color);
    VisualStudio2019Style style;
    style.setTheme(VisualStudio2019Style::Theme(theme));
    DockTitleBar title;
    QStyleOption opt;
    opt.state = QStyle::State(state);
    const QPixmap pixmap = style.standardPixmap(QStyle::SP_TitleBarCloseButton, withOption ? &opt : nullptr, &title);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(opaqueColor(pixmap.toImage()), color);
}

void tst_VisualStudioStyle::windowClientMarkerRects_data()
{
    QTest::addColumn<uint>("bit");
    QTest::addColumn<QRectF>("expected");
    // a 8, b 19, c 19.5, d 20, e 31 at 96 dots per inch
    QTest::newRow("left") << 1u << QRectF(8, 8, 11, 23);
    QTest::newRow("top") << 2u << QRectF(8, 8, 23, 11);
    // The rows give x, y, width and height. The right strip starts at d = 20 and ends at e = 31,
    // so it is 31 - 20 = 11 wide, and it spans a to e, 31 - 8 = 23, in height.
    QTest::newRow("right") << 4u << QRectF(20, 8, 11, 23);
    QTest::newRow("bottom") << 8u << QRectF(8, 20, 23, 11);
    // Halves end at or start from c = 19.5 and are 11.5 deep, half a unit more than the strips,
    // which is why the rectangles are QRectF.
    QTest::newRow("left half") << 16u << QRectF(8, 8, 11.5, 23);
    QTest::newRow("top half") << 32u << QRectF(8, 8, 23, 11.5);
    QTest::newRow("right half") << 64u << QRectF(19.5, 8, 11.5, 23);
    QTest::newRow("bottom half") << 128u << QRectF(8, 19.5, 23, 11.5);
    QTest::newRow("whole") << 256u << QRectF(8, 8, 23, 23);
    QTest::newRow("past the last bit") << 512u << QRectF();
    // Bits are not combined: 3 is left and top together and yields a null rectangle, just as a bit
    // beyond 256 does.
    QTest::newRow("two bits") << 3u << QRectF();
}

void tst_VisualStudioStyle::windowClientMarkerRects()
{
    QFETCH(uint, bit);
    QFETCH(QRectF, expected);
    // The expected numbers are unscaled, so they hold only where scaling 1.0 returns 1.0;
    // elsewhere the row is skipped instead of failing.
    if (!qFuzzyCompare(CommonStylePrivate::dpiScaledF(1.0, nullptr), 1.0))
        QSKIP("the screen is not at 96 dots per inch");
    QCOMPARE(vln_windowClientMarkerRect(bit, nullptr), expected);
}

void tst_VisualStudioStyle::windowClientMarkerPerTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<uint>("bit");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("painted");
    // handled is the slot's return value and painted whether a pixel changed. They differ for bit
    // 1024 in Blue, which is taken over although there is nothing to draw; Dark and Light decline
    // the marker altogether.
    QTest::newRow("Blue, whole") << 0 << 256u << true << true;
    QTest::newRow("Blue, outside the bits") << 0 << 1024u << true << false;
    QTest::newRow("Dark") << 1 << 256u << false << false;
    QTest::newRow("Light") << 2 << 256u << false << false;
}

void tst_VisualStudioStyle::windowClientMarkerPerTheme()
{
    QFETCH(int, theme);
    QFETCH(uint, bit);
    QFETCH(bool, handled);
    QFETCH(bool, painted);
    ProbeStyle style;
    style.setTheme(VisualStudio2019Style::Theme(theme));
    DockMarkerStyleOption opt;
    opt.rect = QRect(0, 0, 40, 40);
    opt.palette.setColor(QPalette::Shadow, Qt::red);
    QImage image = blankImage(QSize(40, 40), Qt::white);
    QPainter p(&image);
    QCOMPARE(style.d()->drawHighDpiWindowClientDockMarker(QStyle::SubControl(bit), &opt, &p, nullptr), handled);
    p.end();
    QCOMPARE(!isBlank(image, Qt::white), painted);
    // the rounded area behind the marker is drawn in every theme
    QImage area = blankImage(QSize(40, 40), Qt::white);
    p.begin(&area);
    QVERIFY(style.d()->drawHighDpiAreaDockMarker(QStyle::SubControl(bit), &opt, &p, nullptr));
    p.end();
    QVERIFY(!isBlank(area, Qt::white));
}

// The glyph of a tab's close button shows only on the current tab and on the one under the cursor.
// The button examined belongs to tab 1 while tab 0 is current, so the selected flag and the cursor
// position can be changed one at a time.
void tst_VisualStudioStyle::tabCloseGlyph()
{
    VisualStudio2019Style style;
    QTabBar bar;
    bar.setStyle(&style);
    bar.setTabsClosable(true);
    bar.addTab(QStringLiteral("One"));
    bar.addTab(QStringLiteral("Two"));
    bar.resize(300, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.setCurrentIndex(0);
    // The style decides on which side the close button sits, so the side is asked for rather than
    // assumed; tabButton() returns null where no button was set.
    const auto side = QTabBar::ButtonPosition(style.styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, &bar));
    QWidget *button = bar.tabButton(1, side);
    QVERIFY(button);
    QCursor::setPos(bar.mapToGlobal(bar.tabRect(0).center()));

    QStyleOption opt;
    opt.initFrom(button);
    opt.rect = QRect(0, 0, 16, 16);
    opt.state = QStyle::State_Enabled | QStyle::State_Raised;
    // Captures the option by reference, so each call paints with the state set just before it, on
    // a fresh image.
    auto render = [&]() {
        QImage image = blankImage(QSize(16, 16), Qt::magenta);
        QPainter p(&image);
        style.drawPrimitive(QStyle::PE_IndicatorTabClose, &opt, &p, button);
        return image;
    };
    // neither current nor under the cursor: no glyph
    QVERIFY(isBlank(render(), Qt::magenta));
    // the current tab shows it
    opt.state |= QStyle::State_Selected;
    QVERIFY(!isBlank(render(), Qt::magenta));
    // so does the tab under the cursor
    opt.state &= ~QStyle::State_Selected;
    QCursor::setPos(bar.mapToGlobal(bar.tabRect(1).center()));
    // Some platforms ignore setPos(); reading the position back separates that from a style that
    // fails to show the glyph.
    if (bar.tabAt(bar.mapFromGlobal(QCursor::pos())) != 1)
        QSKIP("the platform does not move the cursor");
    QVERIFY(!isBlank(render(), Qt::magenta));
}

void tst_VisualStudioStyle::tabButtonRects()
{
    VisualStudio2019Style style;
    QTabBar bar;
    QStyleOptionTab tab;
    tab.rect = QRect(10, 0, 100, 30);
    tab.shape = QTabBar::RoundedNorth;
    tab.state = QStyle::State_Enabled | QStyle::State_Selected;
    tab.leftButtonSize = QSize(16, 16);
    tab.rightButtonSize = QSize(16, 16);
    // TabBarTabHSpace 24 for tab bars: the left button keeps a margin of 12
    const QRect left = style.subElementRect(QStyle::SE_TabBarTabLeftButton, &tab, &bar);
    // x is the tab's left 10 plus half of 24, which is 22; y centres 16 in 30, (30 - 16) / 2 = 7.
    QCOMPARE(left, QRect(22, 7, 16, 16));
    // the right button ends one pixel inside the right edge, whatever the spacing
    const QRect right = style.subElementRect(QStyle::SE_TabBarTabRightButton, &tab, &bar);
    // The tab covers x 10 to 109. Starting at 109 - 16 = 93, the button covers 93 to 108.
    QCOMPARE(right, QRect(109 - 16, 7, 16, 16));

    // a non-tab option gives a null rectangle
    QStyleOption other;
    other.rect = tab.rect;
    QVERIFY(style.subElementRect(QStyle::SE_TabBarTabLeftButton, &other, &bar).isNull());

    // a west tab puts its left button at the bottom
    tab.shape = QTabBar::RoundedWest;
    tab.rect = QRect(0, 0, 30, 100);
    const QRect west = style.subElementRect(QStyle::SE_TabBarTabLeftButton, &tab, &bar);
    // In a vertical tab the spacing applies along y: the tab ends at 99, the margin of 12 leaves
    // 87 as the button's last row, and 16 rows up to that begin at 72. Across, (30 - 16) / 2 = 7.
    QCOMPARE(west, QRect(7, 99 - 12 - 16 + 1, 16, 16));
}

void tst_VisualStudioStyle::menuBarItemSize()
{
    VisualStudio2019Style style;
    QStyleOptionMenuItem item;
    item.font = QApplication::font();
    const QFontMetrics fm(item.font);
    item.text = QStringLiteral("File");
    const QRect text = fm.boundingRect(item.text);
    // The contents size passed in, 1 x 1, plays no part: the result comes from the text and the
    // font alone. With a font height of 16 the item is 17 wider and 8 higher than its text.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuBarItem, &item, QSize(1, 1)),
            QSize(text.width() + fm.height() + 1, text.height() + fm.height() / 2));
    // empty text: the size is still positive and used
    item.text.clear();
    const QSize empty = style.sizeFromContents(QStyle::CT_MenuBarItem, &item, QSize(1, 1));
    // An empty string has width 0, so only the padding of font height plus 1 remains.
    QCOMPARE(empty.width(), fm.height() + 1);
    QCOMPARE(empty.height(), fm.boundingRect(QString()).height() + fm.height() / 2);
}

void tst_VisualStudioStyle::sizeGripDots()
{
    VisualStudio2019Style style;
    QStyleOptionSizeGrip opt;
    opt.rect = QRect(0, 0, 20, 20); // right and bottom 19
    opt.corner = Qt::TopLeftCorner; // not taken into account
    opt.palette.setColor(QPalette::Dark, Qt::red);
    QImage image = blankImage(QSize(20, 20), Qt::white);
    QPainter p(&image);
    style.drawControl(QStyle::CE_SizeGrip, &opt, &p);
    p.end();
    // Top left corners of six 2 x 2 dots, 4 apart, in rows of three, two and one that fill the
    // bottom right corner. The outermost dot covers 16 and 17, leaving 18 and 19 free at the edge.
    const QPoint squares[] = {{16, 16}, {12, 16}, {8, 16}, {16, 12}, {12, 12}, {16, 8}};
    int red = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            red += image.pixelColor(x, y) == QColor(Qt::red);
    }
    // Counting over the whole image first, 6 * 4 = 24 red pixels, makes sure nothing is painted
    // outside the squares checked next.
    QCOMPARE(red, 6 * 4);
    for (const QPoint &s : squares) {
        for (const QPoint &d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            QCOMPARE(image.pixelColor(s + d), QColor(Qt::red));
    }
}

void tst_VisualStudioStyle::menuSeparatorLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("plain") << QString() << false;
    QTest::newRow("with text") << QStringLiteral("Group") << false;
    QTest::newRow("with text, right to left") << QStringLiteral("Group") << true;
}

void tst_VisualStudioStyle::menuSeparatorLine()
{
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    VisualStudio2019Style style;
    QMenu menu;
    QStyleOptionMenuItem opt;
    opt.menuItemType = QStyleOptionMenuItem::Separator;
    opt.rect = QRect(0, 0, 240, 21);
    opt.state = QStyle::State_Enabled;
    opt.text = text;
    opt.font = QApplication::font();
    opt.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    opt.palette.setColor(QPalette::Dark, Qt::red);
    opt.palette.setColor(QPalette::Text, Qt::black);
    QImage image = blankImage(QSize(240, 21), Qt::white);
    QPainter p(&image);
    style.drawControl(QStyle::CE_MenuItem, &opt, &p, &menu);
    p.end();

    const int m = vln_DPIScaled(5, &menu);
    const int t = style.pixelMetric(QStyle::PM_ToolBarIconSize, &opt, &menu);
    const int w = text.isEmpty() ? 0 : vln_horizontalAdvanceFont(QFontMetrics(opt.font), text) + m;
    const int y = (0 + 20) / 2;
    // The text takes its width from the end where reading starts. With m = 5, t = 16 and w = 40,
    // the line runs from 61 to 234 left to right and from 21 to 194 right to left.
    const int start = t + m + (rightToLeft ? 0 : w);
    const int end = 239 - m - (rightToLeft ? w : 0);
    const QColor red(Qt::red);
    QCOMPARE(image.pixelColor(start, y), red);
    QCOMPARE(image.pixelColor(end, y), red);
    // The pixels just beyond both ends and just above must not be red, which pins the exact length
    // and shows the line does not extend upwards.
    QVERIFY(image.pixelColor(end + 1, y) != red);
    QVERIFY(image.pixelColor(start - 1, y) != red);
    QVERIFY(image.pixelColor(start, y - 1) != red);
}

void tst_VisualStudioStyle::polishing()
{
    VisualStudio2019Style style;
    QTreeWidget tree;
    style.polish(&tree);
    QVERIFY(tree.viewport()->testAttribute(Qt::WA_Hover));
    QTableView table;
    // Hover tracking is cleared first so that the check sees what polish() does: it leaves the
    // flag off for a table, while a tree has it on afterwards.
    table.viewport()->setAttribute(Qt::WA_Hover, false);
    style.polish(&table);
    QVERIFY(!table.viewport()->testAttribute(Qt::WA_Hover));
    QTabBar bar;
    bar.setExpanding(true);
    style.polish(&bar);
    QVERIFY(!bar.expanding());
}

void tst_VisualStudioStyle::ignoredScrollBars()
{
    ProbeStyle style;
    QScrollBar bar(Qt::Horizontal);
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.rect = QRect(0, 0, 100, 14);
    opt.orientation = Qt::Horizontal;
    opt.subControls = QStyle::SC_All;
    QImage image = blankImage(QSize(100, 14), Qt::white);
    QPainter p(&image);
    // Shows that the slot normally takes the job; only against this do the refusals after
    // setScrollBarsIgnored(true) mean anything.
    QVERIFY(style.d()->drawScrollBarAddSubPage(QStyle::CE_ScrollBarAddPage, &opt, &p, &bar));
    style.setScrollBarsIgnored(true);
    QVERIFY(!style.d()->drawScrollBar(&opt, &p, &bar));
    QVERIFY(!style.d()->drawScrollBarAddSubLine(QStyle::CE_ScrollBarAddLine, &opt, &p, &bar));
    QVERIFY(!style.d()->drawScrollBarAddSubPage(QStyle::CE_ScrollBarAddPage, &opt, &p, &bar));
    QVERIFY(!style.d()->drawScrollBarSlider(&opt, &p, &bar));
}

void tst_VisualStudioStyle::indicatorDrawing()
{
    VisualStudio2019Style style;
    const QColor red(Qt::red);
    // The expected outline is computed with the style helper rather than written as a number, so
    // the test follows its rounding.
    const QColor darkRed = QColor::fromRgb(StyleHelper::colorMakeDarker(red.rgb(), 0.14));

    // hovered, enabled, unchecked check box: Highlight fill, Highlight darkened by 0.14 outline
    QStyleOptionButton box;
    box.rect = QRect(0, 0, 16, 16);
    box.state = QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Off;
    box.palette.setColor(QPalette::Highlight, red);
    box.palette.setColor(QPalette::Window, Qt::white);
    box.palette.setColor(QPalette::Text, Qt::black);
    QImage image = blankImage(QSize(16, 16), Qt::blue);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p);
    p.end();
    QCOMPARE(image.pixelColor(8, 8), red);
    QCOMPARE(image.pixelColor(0, 8), darkRed);

    // a pressed, checked push button gets no fill, only its Dark outline
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 40, 20);
    button.state = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On;
    button.palette.setColor(QPalette::Dark, red);
    image = blankImage(QSize(40, 20), Qt::blue);
    p.begin(&image);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &p);
    p.end();
    QCOMPARE(image.pixelColor(0, 10), red);
    QCOMPARE(image.pixelColor(39, 10), red);
    // A blue centre is the untouched image: the button is drawn at its first and last column, with
    // nothing in the middle.
    QCOMPARE(image.pixelColor(20, 10), QColor(Qt::blue));

    // an arrow in a rectangle one pixel wide is handled and draws nothing
    QWidget plain;
    QStyleOption arrow;
    arrow.rect = QRect(0, 0, 1, 10);
    arrow.state = QStyle::State_Enabled;
    image = blankImage(QSize(10, 10), Qt::blue);
    p.begin(&image);
    style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, &plain);
    p.end();
    // drawPrimitive() returns nothing, so a blank image is the only sign here that the narrow
    // arrow was skipped.
    QVERIFY(isBlank(image, Qt::blue));
}

void tst_VisualStudioStyle::checkMarkReads_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    // the colours a check box gets: the theme's window and text, the dark theme's own check box pair
    const struct
    {
        const char *name;
        int theme;
        QColor window, text;
    } themes[] = {
            {"Blue", 0, QColor("#5D6B99"), QColor("#292929")},
            {"Dark", 1, QColor("#363636"), QColor("#626262")},
            {"Light", 2, QColor("#EEEEF2"), QColor("#292929")},
    };
    for (const auto &t : themes) {
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("%s@%gx", t.name, dpr) << t.theme << dpr << t.window << t.text;
    }
}

// A checked box keeps the window colour as its fill; its mark is the text colour turned away from
// the window, and where that turn leaves it faint on the fill it reads as text does (4.5:1).
void tst_VisualStudioStyle::checkMarkReads()
{
    QFETCH(int, theme);
    QFETCH(qreal, dpr);
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    // Allocated on the heap because QApplication::setStyle takes ownership.
    auto *style = new VisualStudio2019Style;
    style->setTheme(VisualStudio2019Style::Theme(theme));
    QApplication::setStyle(style);
    QCheckBox box;
    box.ensurePolished();
    // The drawing is judged against these two colours, so they are confirmed on the real widget
    // before anything is painted.
    QCOMPARE(box.palette().color(QPalette::Window), window);
    QCOMPARE(box.palette().color(QPalette::Text), text);

    QStyleOptionButton opt;
    opt.initFrom(&box);
    opt.rect = QRect(0, 0, 16, 16);
    // A cursor that happens to lie over the box would bring the hover fill seen in
    // indicatorDrawing, so State_MouseOver is removed.
    opt.state = (opt.state & ~QStyle::State_MouseOver) | QStyle::State_On;
    // The image has dpr times the pixels in each direction, and its device pixel ratio lets the
    // painter keep working in the 16 x 16 logical coordinates.
    QImage image = blankImage(opt.rect.size() * dpr, Qt::magenta);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, &box);
    p.end();

    // the mark of the 15-pixel box: inset 1 + 0.13 * 15, its long stroke from (7.5, 15 - inset) to
    // (15 - inset, inset), shifted by (-0.8, 0.5) and the half pixel; its middle lies in the stroke's core
    const double h = 15;
    const double inset = 1 + 0.13 * h;
    const QPointF shift(0.5 - 0.8, 0.5 + 0.5);
    // With inset = 2.95 the stroke runs from (7.5, 12.05) to (12.05, 2.95); its middle (9.775,
    // 7.5) shifted by (-0.3, 1) is (9.475, 8.5), so pixel (9, 8) is read at ratio 1.
    const QPointF middle = (QPointF(0.5 * h, h - inset) + QPointF(h - inset, inset)) / 2 + shift;
    const QColor mark = image.pixelColor(QPoint(int(middle.x() * dpr), int(middle.y() * dpr)));
    const QColor fill = image.pixelColor(QPoint(3, 3) * dpr);
    QCOMPARE(fill, window);

    // The mark moves away from the window: darker on the light window of Light, lighter on those
    // of Blue and Dark, whose luminance is below 0.5.
    const bool lightWindow = luminance(window) > 0.5;
    const QColor named = QColor::fromRgb(lightWindow ? StyleHelper::colorMakeDarker(text.rgb(), 0.4)
                                                     : StyleHelper::colorMakeLighter(text.rgb(), 0.4));
    if (contrast(named, fill) >= 4.5)
        QCOMPARE(mark, named);
    else
        QVERIFY2(contrast(mark, fill) >= 4.5,
                qPrintable(QStringLiteral("mark %1 on %2: %3:1")
                                   .arg(mark.name(), fill.name())
                                   .arg(contrast(mark, fill), 0, 'f', 2)));
    // The application deletes the style installed above, so the pointer is not to be used after
    // this.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void tst_VisualStudioStyle::picturesAtRatio2_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("titleButton");
    QTest::addColumn<QColor>("under");
    // the Light menu entry's window, the Blue inactive title bar #40568D under its LtGray glyph #A0ACD2
    QTest::newRow("Light menu check mark") << 2 << false << QColor("#EEEEF2");
    QTest::newRow("Blue inactive title close glyph") << 0 << true << QColor("#40568D");
}

// The menu check mark and the title bar glyphs are 1x pictures. On a 2x screen, whose widget painters
// start with smooth pixmap scaling on, each is that picture doubled pixel for pixel, and reads 3:1 on
// what lies under it; blown up smoothly, their one-pixel strokes faded under that.
void tst_VisualStudioStyle::picturesAtRatio2()
{
    QFETCH(int, theme);
    QFETCH(bool, titleButton);
    QFETCH(QColor, under);
    VisualStudio2019Style style;
    style.setTheme(VisualStudio2019Style::Theme(theme));
    DockWidgetTitleButton button;
    QStyleOptionToolButton opt;
    opt.rect = QRect(0, 0, 20, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_On;
    if (titleButton) {
        // Without State_Active the glyph is the inactive one, LtGray, as in dockGlyphStates; the
        // icon has to be made after the state is set because the tint is taken from the option.
        opt.state = QStyle::State_Enabled | QStyle::State_AutoRaise;
        opt.iconSize = QSize(12, 12);
        opt.toolButtonStyle = Qt::ToolButtonIconOnly;
        opt.icon = style.standardIcon(QStyle::SP_TitleBarCloseButton, &opt, &button);
        QVERIFY(!opt.icon.isNull());
    }
    auto draw = [&](qreal dpr) {
        QImage image = blankImage(opt.rect.size() * dpr, under);
        image.setDevicePixelRatio(dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform, dpr > 1);
        if (titleButton)
            style.drawControl(QStyle::CE_ToolButtonLabel, &opt, &p, &button);
        else
            style.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &opt, &p);
        p.end();
        return image;
    };
    const QString fault = doubledPictureFault(draw(1), draw(2), under);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_VisualStudioStyle::dockPanelsAndSplitters()
{
    ProbeStyle style;
    DockBarSite site;
    QStyleOptionFrame frame;
    frame.palette.setColor(QPalette::Window, Qt::red);
    // Reports two results: the image shows whether something was painted, handled whether the slot
    // claimed the frame. For a site one pixel high these differ, being claimed but left blank.
    auto render = [&](const QRect &rect, bool *handled) {
        frame.rect = rect;
        QImage image = blankImage(QSize(20, 20), Qt::white);
        QPainter p(&image);
        *handled = style.d()->drawFrameDockWidget(&frame, &p, &site);
        return image;
    };
    bool handled = false;
    // a site one pixel high is not painted, a two-pixel-high one is
    QVERIFY(isBlank(render(QRect(0, 0, 20, 1), &handled), Qt::white));
    QVERIFY(handled);
    const QImage filled = render(QRect(0, 0, 20, 2), &handled);
    QVERIFY(handled);
    QCOMPARE(filled.pixelColor(10, 1), QColor(Qt::red));
    // other widgets are not this slot's
    QWidget other;
    QImage image = blankImage(QSize(20, 20), Qt::white);
    QPainter p(&image);
    QVERIFY(!style.d()->drawFrameDockWidget(&frame, &p, &other));

    // a plain splitter handle is handled and not painted
    QSplitter splitter;
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    QStyleOption handle;
    handle.rect = QRect(0, 0, 20, 20);
    handle.palette.setColor(QPalette::Window, Qt::red);
    // handle(1) is the one between the two widgets; Qt keeps handle(0) hidden, so two children are
    // needed to get a usable handle.
    QVERIFY(style.d()->drawSplitter(&handle, &p, splitter.handle(1)));
    p.end();
    // The image and painter were also used for the refused frame above, so a blank result covers
    // both calls.
    QVERIFY(isBlank(image, Qt::white));
}

void tst_VisualStudioStyle::narrowDockGrip()
{
    VisualStudio2019Style style;
    style.setTheme(VisualStudio2019Style::Dark);
    DockTitleBar bar;
    DockTitleBarStyleOption opt;
    opt.rect = QRect(0, 0, 100, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_Active;
    opt.palette.setColor(QPalette::Window, Qt::white);
    opt.palette.setColor(QPalette::Dark, Qt::blue);
    const int g = CommonStylePrivate::dpiScaled(4, &bar);
    const int h = CommonStylePrivate::dpiScaled(2, &bar);
    // narrower than two steps: the middle row's limit is not positive
    opt.gripRect = QRect(0, 0, 2 * g - 1, 20);
    QImage image = blankImage(QSize(100, 20), Qt::black);
    QPainter p(&image);
    style.drawControl(QStyle::CE_DockWidgetTitle, &opt, &p, &bar);
    p.end();
    // At 96 dots per inch g is 4 and h is 2, so the grip is 7 wide and y0 is 9 + 2 + 1 = 12. Dots
    // are expected at (0, 12), (4, 12) and (0, 8), and none at (2, 10), where the middle row would
    // start.
    const int y0 = (0 + 19) / 2 + h + 1;
    const QColor blue(Qt::blue);
    QCOMPARE(image.pixelColor(0, y0), blue);
    QCOMPARE(image.pixelColor(g, y0), blue);
    QCOMPARE(image.pixelColor(0, y0 - 2 * h), blue);
    QVERIFY(image.pixelColor(g / 2, y0 - h) != blue);
    // the Blue theme has no grip
    style.setTheme(VisualStudio2019Style::Blue);
    // Wiping the image first removes the Dark theme's dots, which would otherwise still be there
    // for the check.
    image.fill(Qt::black);
    p.begin(&image);
    style.drawControl(QStyle::CE_DockWidgetTitle, &opt, &p, &bar);
    p.end();
    QVERIFY(image.pixelColor(0, y0) != blue);
}

void tst_VisualStudioStyle::separatorsOutsideStatusBars()
{
    ProbeStyle style;
    QStyleOption opt;
    opt.rect = QRect(0, 0, 10, 20);
    // In a horizontal bar the separator is a vertical line, so it is looked for at half the width,
    // x = 5 of 10.
    opt.state = QStyle::State_Horizontal;
    opt.palette.setColor(QPalette::Dark, Qt::red);
    QToolBar toolBar;
    QStatusBar statusBar;
    QImage image = blankImage(QSize(10, 20), Qt::white);
    QPainter p(&image);
    // For a tool bar the slot must both decline and leave the image alone; the same image then
    // serves the status bar.
    QVERIFY(!style.d()->drawIndicatorToolBarSeparator(&opt, &p, &toolBar));
    QVERIFY(isBlank(image, Qt::white));
    QVERIFY(style.d()->drawIndicatorToolBarSeparator(&opt, &p, &statusBar));
    p.end();
    QCOMPARE(image.pixelColor(5, 10), QColor(Qt::red));
}

void tst_VisualStudioStyle::dockTitleInactiveFill_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("active");
    QTest::addColumn<QColor>("inactive");
    QTest::addColumn<QColor>("inactiveText");
    // Blue and Light give the inactive title its own fill; Dark gives none, and its inactive caption
    // #D0D0D0 stands on the theme's window colour #2D2D30, not on the active accent #007ACC.
    QTest::newRow("Blue") << int(VisualStudio2019Style::Blue) << QColor("#F5CC84") << QColor("#40568D")
                          << QColor("#FFFFFF");
    QTest::newRow("Dark") << int(VisualStudio2019Style::Dark) << QColor("#007ACC") << QColor("#2D2D30")
                          << QColor("#D0D0D0");
    QTest::newRow("Light") << int(VisualStudio2019Style::Light) << QColor("#007ACC") << QColor("#EEEEF2")
                           << QColor("#444444");
}

void tst_VisualStudioStyle::dockTitleInactiveFill()
{
    QFETCH(int, theme);
    QFETCH(QColor, active);
    QFETCH(QColor, inactive);
    QFETCH(QColor, inactiveText);
    ProbeStyle style;
    style.setTheme(VisualStudio2019Style::Theme(theme));
    // This is the list of palettes the style hands out per class, not the raw configuration; its
    // keys are class names with their namespace.
    const QMap<QString, QPalette> list = style.d()->getPaletteList();
    const QPalette title = list.value(QStringLiteral(VORLIN_NAMESPACE_STR "DockTitleBar"));
    QCOMPARE(title.color(QPalette::Active, QPalette::Window), active);
    // In Dark the configuration has no inactive Window for the title, as sectionValues checks, so
    // #2D2D30 has to be filled in on the way to this list; otherwise the active #007ACC could show
    // through.
    QCOMPARE(title.color(QPalette::Inactive, QPalette::Window), inactive);
    QCOMPARE(title.color(QPalette::Inactive, QPalette::WindowText), inactiveText);
}

void tst_VisualStudioStyle::dockTabFills_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("expected");
    const QColor base("#007ACC"), button("#EEEEF2"), highlight("#1C97EA"), strip(Qt::white);
    // A 60 x 24 tab in the middle of its bar: the current tab is filled with Base (its WindowText
    // caption is meant for that fill); other tabs with Button, or Highlight under the mouse, inset
    // by 2 at the top and 4 at the bottom on the document bar and by 1 and 2 on the area bar.
    QTest::newRow("document, current") << true << true << false << QPoint(30, 12) << base;
    // Row 0 tells the two kinds of tab apart: the current one has no inset and reaches the top.
    QTest::newRow("document, current, top row") << true << true << false << QPoint(30, 0) << base;
    QTest::newRow("document, other") << true << false << false << QPoint(30, 12) << button;
    QTest::newRow("document, other, hovered") << true << false << true << QPoint(30, 12) << highlight;
    // With insets 2 and 4 a 24-pixel document tab is filled on rows 2 to 19, so rows 1 and 21 show
    // the strip.
    QTest::newRow("document, other, above the fill") << true << false << false << QPoint(30, 1) << strip;
    QTest::newRow("document, other, below the fill") << true << false << false << QPoint(30, 21) << strip;
    QTest::newRow("area, current") << false << true << false << QPoint(30, 12) << base;
    // With insets 1 and 2 the fill covers rows 1 to 21: row 1, still strip on the document bar, is
    // already filled here, and row 22 is not.
    QTest::newRow("area, other") << false << false << false << QPoint(30, 1) << button;
    QTest::newRow("area, other, below the fill") << false << false << false << QPoint(30, 22) << strip;
}

void tst_VisualStudioStyle::dockTabFills()
{
    QFETCH(bool, document);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(QPoint, probe);
    QFETCH(QColor, expected);
    ProbeStyle style;
    DockAreaTabBar area;
    DockDocumentAreaTabBar documents;
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 60, 24);
    tab.shape = QTabBar::RoundedNorth;
    tab.position = QStyleOptionTab::Middle;
    tab.state = QStyle::State_Enabled;
    if (selected)
        tab.state |= QStyle::State_Selected;
    if (hovered)
        tab.state |= QStyle::State_MouseOver;
    // The colours come from the option's palette, so the default Blue theme can paint with them
    // and the rows need no theme column.
    tab.palette.setColor(QPalette::Base, QColor("#007ACC"));
    tab.palette.setColor(QPalette::Button, QColor("#EEEEF2"));
    tab.palette.setColor(QPalette::Highlight, QColor("#1C97EA"));
    QImage image = blankImage(QSize(60, 24), Qt::white);
    QPainter p(&image);
    QVERIFY(style.d()->drawTabBarTabShape(&tab, &p, document ? static_cast<QWidget *>(&documents) : &area));
    p.end();
    QCOMPARE(image.pixelColor(probe), expected);
}

QTEST_MAIN(tst_VisualStudioStyle)
#include "tst_visualstudiostyle.moc"
