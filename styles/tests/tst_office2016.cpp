/*
 * Checks the Office 2016 style from three sides: the colours its private object computes, the
 * palettes and hints it hands out, and the pixels it paints. Data-driven tests fill a table of
 * theme, input and expected colour, and the test of the same name runs once per row on a style set
 * to that row's theme. Most tests use a local style object; the ones about style change events and
 * the status bar install a heap-allocated style in the application and put Fusion back at the end.
 * The pixel tests paint into a small image and read single points chosen to lie in the fill, on
 * the outline or in the glyph.
 */
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>

#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinStyle/Office2016Style.h>

#include "office/Office2016Style_p.h"
#include "tst_office_util.h"

VORLIN_USE_NAMESPACE

// Widgets of the other libraries are recognised by class name only.
namespace Vorlin {
// Q_OBJECT is what makes metaObject()->className() report "Vorlin::RibbonBar"; without it the name
// would be that of QWidget and a lookup by class name would miss. The same holds for the other
// widgets here. The MEMBER property makes the plain bool readable by name through
// QObject::property().
class RibbonBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool backstageVisible MEMBER backstageVisible)
public:
    using QWidget::QWidget;
    bool backstageVisible = false;
};
class RibbonTabBar : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
class RibbonButton : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
class RibbonBackstageView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
// Derives from QStatusBar rather than QWidget so that QMainWindow::setStatusBar() accepts it and
// showMessage() works on it.
class RibbonStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    using QStatusBar::QStatusBar;
};
} // namespace Vorlin

namespace {
// Gives the tests access to the colour and drawing methods that are not on the public style class.
// The pointer belongs to the style and must not be used after it is gone.
Office2016StylePrivate *privateOf(Office2016Style &style)
{
    return Office2016StylePrivate::of(&style);
}
} // namespace

class tst_Office2016Style : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, and after each row of a data-driven one, so
    // pixmaps cached globally under one theme are not picked up by the next row.
    void cleanup() { QPixmapCache::clear(); }

    // Qt Test finds these slots through the meta object. A slot ending in _data is not a test
    // itself: it builds the table for the slot with the same name minus the suffix, so the two
    // names must be kept in step.
    void themeThroughMetaObject();
    void themeSwitchReloads();
    void standardPalette_data();
    void standardPalette();
    void classPalettes_data();
    void classPalettes();
    void buttonHighlight_data();
    void buttonHighlight();
    void titleBarColours();
    void windowCaptionColour_data();
    void windowCaptionColour();
    void hoveredCaptionButtonGlyph_data();
    void hoveredCaptionButtonGlyph();
    void tabTextAndSystemButton();
    void hints();

    void ribbonTab_data();
    void ribbonTab();
    void selectedTabOutline_data();
    void selectedTabOutline();
    void colourfulSizeGrip();
    void statusBarPanel_data();
    void statusBarPanel();
    void ribbonBarArea_data();
    void ribbonBarArea();
    void statusBarTextOnItsBar_data();
    void statusBarTextOnItsBar();
    void toolBarExtensionChevron_data();
    void toolBarExtensionChevron();
};

// Covers the theme as tools and style sheets see it: class name, enum keys, and the property read
// and written through QVariant.
void tst_Office2016Style::themeThroughMetaObject()
{
    Office2016Style style;
    const QMetaObject *mo = style.metaObject();
    QCOMPARE(QByteArray(mo->className()), QByteArray(VORLIN_NAMESPACE_STR "Office2016Style"));
    const QMetaEnum themes = mo->enumerator(mo->indexOfEnumerator("Theme"));
    QCOMPARE(themes.keyCount(), 4);
    // The numeric values matter beyond this test: the data tables below store the theme as a plain
    // int from 0 to 3 and cast it back to Theme, so reordering the enum would run rows under the
    // wrong theme.
    QCOMPARE(themes.keyToValue("Colorful"), 0);
    QCOMPARE(themes.keyToValue("White"), 1);
    QCOMPARE(themes.keyToValue("DarkGray"), 2);
    QCOMPARE(themes.keyToValue("Black"), 3);
    QCOMPARE(style.theme(), Office2016Style::Colorful);
    // setProperty() returns true only when a declared, writable property of that name exists and
    // accepts the value; for an unknown name it would merely add a dynamic property and return
    // false.
    QVERIFY(style.setProperty("theme", QVariant::fromValue(Office2016Style::Black)));
    QCOMPARE(style.theme(), Office2016Style::Black);
    QCOMPARE(style.property("theme").value<Office2016Style::Theme>(), Office2016Style::Black);

    // a new style has its Colorful configuration loaded already
    Office2016Style fresh;
    // No setTheme() call comes before this polish(), so the window colour can only be that of the
    // default theme.
    QPalette palette;
    fresh.polish(palette);
    QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(0xF1F1F1));
}

// A theme change has to reach the widgets and the application palette of a running program, while
// setting the current theme again must cause no repolish.
void tst_Office2016Style::themeSwitchReloads()
{
    // Allocated with new because QApplication::setStyle() takes ownership and deletes the style
    // when another one replaces it.
    Office2016Style *style = new Office2016Style;
    QApplication::setStyle(style);
    QWidget widget;
    // Polishing happens before the counter is installed, so events from the first polish are not
    // part of the counts below.
    widget.ensurePolished();
    StyleEventCounter counter;
    widget.installEventFilter(&counter);
    // Colorful is already the theme, hence zero events. The counter is never reset: the change to
    // Black brings it to 1 and the one to DarkGray to 2, which also shows that a switch sends one
    // event and not several.
    style->setTheme(Office2016Style::Colorful);
    QCOMPARE(counter.styleChanges, 0);
    style->setTheme(Office2016Style::Black);
    QCOMPARE(counter.styleChanges, 1);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(0x363636));
    style->setTheme(Office2016Style::DarkGray);
    QCOMPARE(counter.styleChanges, 2);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(0xF0F0F0));
    // Class-specific palettes are stored apart from the general one, so the menu palette is
    // checked on its own to see that it followed the switch.
    QCOMPARE(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window), QColor(0xF0F0F0));
    // This deletes the style under test, so the pointer is dangling from here on. Tests that run
    // later start from a Fusion application style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_Office2016Style::standardPalette_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    const int A = QPalette::Active, I = QPalette::Inactive, D = QPalette::Disabled;
    // Under Colorful and White the highlight is derived from the accent 0x2B579A, whereas DarkGray
    // and Black take a fixed grey. A change of accent therefore affects the first two rows only.
    const QColor pale = QColor::fromRgb(StyleHelper::colorMakePale(0x2B579A, 0.9));
    QTest::newRow("Colorful highlight from accent") << 0 << A << int(QPalette::Highlight) << pale;
    QTest::newRow("White highlight from accent") << 1 << I << int(QPalette::Highlight) << pale;
    QTest::newRow("DarkGray highlight as configured") << 2 << A << int(QPalette::Highlight) << QColor(0x969696);
    QTest::newRow("Black highlight as configured") << 3 << A << int(QPalette::Highlight) << QColor(0x575757);
    QTest::newRow("Black text") << 3 << A << int(QPalette::Text) << QColor(0xE9E9E9);
    QTest::newRow("DarkGray base") << 2 << I << int(QPalette::Base) << QColor(0xD4D4D4);
    QTest::newRow("Colorful disabled dark") << 0 << D << int(QPalette::Dark) << QColor(0xD5D5D5);
    QTest::newRow("DarkGray light") << 2 << A << int(QPalette::Light) << QColor(0x7B7070);
    QTest::newRow("Black placeholder") << 3 << A << int(QPalette::PlaceholderText) << QColor(0xA9A9B9);
    QTest::newRow("White tool tip text") << 1 << A << int(QPalette::ToolTipText) << QColor(0x666666);
}

void tst_Office2016Style::standardPalette()
{
    QFETCH(int, theme);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    // polish() writes into the palette it is given, so starting from a default palette shows what
    // the theme sets by itself.
    QPalette palette;
    style.polish(palette);
    QCOMPARE(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
}

void tst_Office2016Style::classPalettes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    // The keys carry the namespace prefix in front of the class name, for QStatusBar too, and have
    // to match the map's keys character for character.
    const QString recent = QStringLiteral(VORLIN_NAMESPACE_STR "RibbonPageSystemRecentFileList");
    const QString status = QStringLiteral(VORLIN_NAMESPACE_STR "StatusButton");
    const QString statusBar = QStringLiteral(VORLIN_NAMESPACE_STR "QStatusBar");
    const QString separator = QStringLiteral(VORLIN_NAMESPACE_STR "StatusSeparator");
    const QString menu = QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBackstageViewMenu");
    const QString keyTip = QStringLiteral(VORLIN_NAMESPACE_STR "RibbonKeyTip");
    const int A = QPalette::Active, I = QPalette::Inactive;
    const QColor accent(0x2B579A);
    QTest::newRow("Colorful recent files") << 0 << recent << A << int(QPalette::Highlight) << QColor(0xCACACA);
    // Two scales are in use in this table: the free lighter() takes a factor such as 0.5, while
    // QColor::lighter() takes a percentage, where 115 means 15 percent brighter. The arguments
    // cannot be swapped between them.
    QTest::newRow("Black recent files") << 3 << recent << A << int(QPalette::Highlight) << lighter(accent, 0.5);
    QTest::newRow("DarkGray status text") << 2 << status << I << int(QPalette::ButtonText) << QColor(Qt::white);
    QTest::newRow("White status button") << 1 << status << A << int(QPalette::Button) << accent;
    QTest::newRow("White status text") << 1 << statusBar << I << int(QPalette::ButtonText) << QColor(Qt::white);
    QTest::newRow("Colorful status button as configured") << 0 << status << A << int(QPalette::Button)
                                                          << QColor(0xF1F1F1);
    QTest::newRow("Black status button as configured") << 3 << status << A << int(QPalette::Button) << QColor(0x262626);
    // The separator and backstage menu rows derive their shades from the accent, not from the
    // theme's greys, which is why even Black expects a blue here.
    QTest::newRow("separator in every theme") << 3 << separator << I << int(QPalette::Dark) << accent.lighter(115);
    QTest::newRow("Colorful backstage menu") << 0 << menu << A << int(QPalette::Light) << accent.lighter(130);
    QTest::newRow("DarkGray key tip") << 2 << keyTip << A << int(QPalette::Light) << QColor(0xFFD633);
    QTest::newRow("White key tip") << 1 << keyTip << A << int(QPalette::ToolTipText) << QColor(Qt::white);
}

void tst_Office2016Style::classPalettes()
{
    QFETCH(int, theme);
    QFETCH(QString, className);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    const QMap<QString, QPalette> list = privateOf(style)->getPaletteList();
    // Checked first because QMap::value() returns a default palette for a missing key, and the
    // colour comparison would then fail with a misleading message.
    QVERIFY(list.contains(className));
    QCOMPARE(list.value(className).color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
}

// The result depends on where the button sits as well as on the theme. The rows tell the two
// possible sources apart: the accent, or the Shadow colour of the palette passed in.
void tst_Office2016Style::buttonHighlight_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("widget"); // none, window, menu, backstage, tabButton
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QColor>("expected");
    const QColor accent(0x2B579A);
    const QColor shadow(0x808080); // the palette handed in
    QTest::newRow("White general hover") << 1 << "none" << false << false << lighter(accent, 1.4);
    QTest::newRow("White general outline") << 1 << "none" << false << true << lighter(accent, 1.2);
    QTest::newRow("White general pressed") << 1 << "none" << true << true << lighter(accent, 1.3);
    QTest::newRow("Black general") << 3 << "none" << false << false << lighter(shadow, 0.8);
    QTest::newRow("Black general pressed") << 3 << "none" << true << false << lighter(shadow, 0.4);
    QTest::newRow("Colorful outline") << 0 << "none" << false << true << darker(shadow, 0.2);
    QTest::newRow("DarkGray pressed fill") << 2 << "none" << true << false << darker(shadow, 0.1);
    // Window and menu use the same factor 0.14 under Colorful but start from different colours:
    // the accent for the window, Shadow for the menu.
    QTest::newRow("Colorful window") << 0 << "window" << false << false << lighter(accent, 0.14);
    QTest::newRow("Colorful window pressed") << 0 << "window" << true << false << darker(accent, 0.1);
    QTest::newRow("Colorful menu") << 0 << "menu" << false << false << lighter(shadow, 0.14);
    // Same widget as in the window row, but its ribbon bar reports the backstage as visible. That
    // moves the base colour from the accent to Shadow and the factor from 0.14 to 0.05.
    QTest::newRow("Colorful backstage window") << 0 << "backstageWindow" << false << false << lighter(shadow, 0.05);
    QTest::newRow("White window") << 1 << "window" << false << false << lighter(accent, 1.45);
    QTest::newRow("Black window") << 3 << "window" << true << false << lighter(shadow, 0.5);
    // Inside the backstage view the accent is used even under Black, whose other rows all start
    // from Shadow.
    QTest::newRow("backstage view") << 3 << "backstage" << true << false << lighter(accent, 0.11);
    QTest::newRow("Colorful tab bar button") << 0 << "tabButton" << false << false << lighter(accent, 0.14);
    QTest::newRow("White tab bar button") << 1 << "tabButton" << false << false << lighter(accent, 1.4);
}

void tst_Office2016Style::buttonHighlight()
{
    QFETCH(int, theme);
    QFETCH(QString, widget);
    QFETCH(bool, pressed);
    QFETCH(bool, frame);
    QFETCH(QColor, expected);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    QPalette palette;
    palette.setColor(QPalette::Shadow, QColor(0x808080));
    // The children are declared after their parents. Locals are destroyed in reverse order, so
    // each child detaches itself before its parent goes; the other way round, the parent would
    // delete an object living on the stack.
    QWidget window;
    QMenu menu;
    Vorlin::RibbonBar bar(&window);
    Vorlin::RibbonBackstageView backstage(&window);
    Vorlin::RibbonTabBar tabBar(&window);
    Vorlin::RibbonButton tabButton(&tabBar);
    // Stays null for "none", which asks for the general colour without any widget context.
    const QWidget *target = nullptr;
    if (widget == QLatin1String("window")) {
        target = &window;
    } else if (widget == QLatin1String("backstageWindow")) {
        bar.backstageVisible = true;
        target = &window;
    } else if (widget == QLatin1String("menu")) {
        target = &menu;
    } else if (widget == QLatin1String("backstage")) {
        target = &backstage;
    } else if (widget == QLatin1String("tabButton")) {
        target = &tabButton;
    }
    QCOMPARE(privateOf(style)->buttonHighlightColor(palette, pressed, frame, target), expected);
}

// Every palette role used gets its own grey, so the returned colour tells which role was read:
// 0x222222 can only be Dark, 0x444444 only Shadow.
void tst_Office2016Style::titleBarColours()
{
    Office2016Style style;
    Office2016StylePrivate *d = privateOf(style);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(0x111111));
    pal.setColor(QPalette::Dark, QColor(0x222222));
    pal.setColor(QPalette::Midlight, QColor(0x333333));
    pal.setColor(QPalette::Shadow, QColor(0x444444));
    pal.setColor(QPalette::Light, QColor(0x555555));
    // With false as second argument the accent is returned whatever the palette holds; with true
    // the palette's Window colour is.
    QCOMPARE(d->titleBarBackgroundColor(pal, false), QColor(0x2B579A));
    QCOMPARE(d->titleBarBackgroundColor(pal, true), QColor(0x111111));
    QCOMPARE(d->titleBarButtonBrush(QStringLiteral("QMainWindow"), QStringLiteral("TitleBarMinButton"),
                     QPalette::Active, QPalette::WindowText, QStyle::State_None, true)
                     .color(),
            QColor(0x464646)); // BrightText under Colorful with the backstage shown
    // The private object stays the same across setTheme(), so d remains usable. Compared with
    // Colorful, both backgrounds now come from the palette: Midlight for true and Dark for false.
    style.setTheme(Office2016Style::DarkGray);
    QCOMPARE(d->titleBarFrameColor(pal, true, true), QColor(0x222222));
    QCOMPARE(d->titleBarFrameColor(pal, false, true), QColor(0x444444));
    QCOMPARE(d->titleBarBackgroundColor(pal, true), QColor(0x333333));
    QCOMPARE(d->titleBarBackgroundColor(pal, false), QColor(0x222222));
    QCOMPARE(d->backstageFrameColor(pal), QColor(0x111111));
    style.setTheme(Office2016Style::Black);
    QCOMPARE(d->titleBarFrameColor(pal, true, true), QColor(0x555555));
    QCOMPARE(d->titleBarFrameColor(pal, false, true), QColor(Qt::black));
    // 0x252525 is none of the greys set above, so Black uses a fixed colour here. For false it
    // returns an invalid QColor, which callers must test with isValid() before filling with it.
    QCOMPARE(d->titleBarBackgroundColor(pal, true), QColor(0x252525));
    QVERIFY(!d->titleBarBackgroundColor(pal, false).isValid());
    // the close button highlights red in every theme
    QCOMPARE(d->titleBarButtonBrush(QStringLiteral("QMainWindow"), QStringLiteral("TitleBarCloseButton"),
                     QPalette::Active, QPalette::Highlight, QStyle::State_None, false)
                     .color(),
            QColor(0xFF0000));
}

void tst_Office2016Style::windowCaptionColour_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<QColor>("base");
    // dark text on the accent and on the dark bar takes the bar's glyph colour from the configuration, and
    // the bar's colour is the one an inactive caption fades into
    QTest::newRow("Colorful") << int(Office2016Style::Colorful) << QColor(0xFFFFFF) << QColor(0x2B579A);
    QTest::newRow("DarkGray") << int(Office2016Style::DarkGray) << QColor(0xFFFFFF) << QColor(0x444444);
    // on a bar in the window's own colour the window's text colour stays
    QTest::newRow("White") << int(Office2016Style::White) << QColor(0x202020) << QColor(0xFAFAFA);
    QTest::newRow("Black") << int(Office2016Style::Black) << QColor(0x202020) << QColor(0xFAFAFA);
}

// The style answers this hint with a whole palette for the title bar, packed in a QVariant. The
// window's own colours are set to known values so that an unchanged role can be told from a
// replaced one: Base stays 0xFAFAFA under White but becomes the window's Dark, 0x444444, under
// DarkGray.
void tst_Office2016Style::windowCaptionColour()
{
    QFETCH(int, theme);
    QFETCH(QColor, caption);
    QFETCH(QColor, base);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    QWidget window;
    QPalette pal = window.palette();
    pal.setColor(QPalette::WindowText, QColor(0x202020));
    pal.setColor(QPalette::Window, QColor(0xF0F0F0));
    pal.setColor(QPalette::Base, QColor(0xFAFAFA));
    pal.setColor(QPalette::Dark, QColor(0x444444));
    window.setPalette(pal);
    StyleOptionWindowTitleBar option;
    QStyleHintReturnVariant answer;
    // The hint is an extension value outside Qt's enum, hence the cast. A nonzero return means the
    // variant was filled in; reading it otherwise would give an empty palette.
    QVERIFY(style.styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarPalette), &option, &window, &answer));
    const QPalette bar = answer.variant.value<QPalette>();
    QCOMPARE(bar.color(QPalette::Active, QPalette::WindowText), caption);
    QCOMPARE(bar.color(QPalette::Inactive, QPalette::WindowText), caption);
    QCOMPARE(bar.color(QPalette::Inactive, QPalette::Base), base);
    // The Window role must pass through unchanged in all themes, even where the caption text is
    // replaced.
    QCOMPARE(bar.color(QPalette::Active, QPalette::Window), QColor(0xF0F0F0));
}

void tst_Office2016Style::hoveredCaptionButtonGlyph_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("button");
    QTest::addColumn<QColor>("fill");
    // the configuration gives these buttons no hover glyph colour: the glyph keeps its own
    QTest::newRow("Colorful maximize") << int(Office2016Style::Colorful) << int(QStyle::SC_TitleBarMaxButton)
                                       << QColor(0x3164B1);
    QTest::newRow("Colorful minimize") << int(Office2016Style::Colorful) << int(QStyle::SC_TitleBarMinButton)
                                       << QColor(0x3164B1);
    QTest::newRow("Colorful close") << int(Office2016Style::Colorful) << int(QStyle::SC_TitleBarCloseButton)
                                    << QColor(0xFF0000);
}

void tst_Office2016Style::hoveredCaptionButtonGlyph()
{
    QFETCH(int, theme);
    QFETCH(int, button);
    QFETCH(QColor, fill);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    QWidget window;
    StyleOptionWindowTitleBar option;
    option.palette = style.standardPalette(); // the window's palette under this style
    option.rect = QRect(0, 0, 300, 30);
    option.titleBarRect = QRectF(option.rect);
    option.windowSize = QSizeF(300, 200);
    // A button is laid out and painted only if the sub-controls and the window flags both speak
    // for it, so the two lists are kept in agreement.
    option.subControls = QStyle::SC_TitleBarCloseButton | QStyle::SC_TitleBarMaxButton | QStyle::SC_TitleBarMinButton;
    option.titleBarFlags
            = Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    option.state = QStyle::State_Active | QStyle::State_Enabled | QStyle::State_MouseOver;
    option.titleBarState = QStyle::State_Active;
    // Together with State_MouseOver this marks the one button as hovered; the other two are
    // painted in their normal state.
    option.activeSubControls = QStyle::SubControl(button);
    const QRect r = style.subControlRect(QStyle::CC_TitleBar, &option, QStyle::SubControl(button), &window);
    // Guards the probes below: in an empty or tiny rectangle the corner sample could miss the
    // button or land on the glyph.
    QVERIFY(r.width() > 8 && r.height() > 8);
    QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    style.drawComplexControl(QStyle::CC_TitleBar, &option, &p, &window);
    p.end();
    // One pixel in from the corner lies on the hover fill and clear of the glyph, which sits in
    // the middle.
    const QRgb under = image.pixel(r.left() + 1, r.top() + 1);
    QCOMPARE(under, fill.rgb());
    // the glyph stands out from the fill; one of the fill's lightness would sink into it
    int contrast = 0;
    // Takes the largest grey difference between the fill and any pixel of the button. qGray() is
    // (11r + 16g + 5b) / 32, so the red fill counts as 87 and the blue one as 94. A white glyph at
    // 255 differs by 168 or 161 and passes; one at grey 60 would differ by 34 at most and fail.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            contrast = qMax(contrast, qAbs(qGray(image.pixel(x, y)) - qGray(under)));
    QVERIFY2(contrast > 60, qPrintable(QString::number(contrast)));
}

// One option object is changed step by step, so each check relies on the state and palette left by
// the lines before it.
void tst_Office2016Style::tabTextAndSystemButton()
{
    Office2016Style style;
    Office2016StylePrivate *d = privateOf(style);
    const QColor accent(0x2B579A);
    QStyleOptionToolButton opt;
    opt.palette.setColor(QPalette::Button, QColor(0x101010));
    opt.palette.setColor(QPalette::Text, QColor(0x202020));
    opt.palette.setColor(QPalette::WindowText, QColor(0x303030));
    opt.state = QStyle::State_MouseOver;
    QCOMPARE(d->ribbonTabTextColor(&opt), accent.lighter(240));
    QCOMPARE(d->systemButtonColor(&opt), accent.lighter(125));
    opt.state = QStyle::State_Sunken;
    opt.activeSubControls = QStyle::SC_ToolButtonMenu;
    // QColor::lighter() with a factor below 100 darkens: 70 leaves 70 percent of the brightness.
    // The menu sub-control must be active along with State_Sunken for this pressed shade.
    QCOMPARE(d->systemButtonColor(&opt), accent.lighter(70));
    opt.state = QStyle::State_None;
    QCOMPARE(d->systemButtonColor(&opt), accent);
    style.setTheme(Office2016Style::Black);
    // Black ignores the accent here and takes the palette's Button colour, while the text of an
    // unselected tab remains in the accent.
    QCOMPARE(d->systemButtonColor(&opt), QColor(0x101010));
    QCOMPARE(d->ribbonTabTextColor(&opt), accent);
    opt.state = QStyle::State_Selected;
    QCOMPARE(d->ribbonTabTextColor(&opt), QColor(0x303030));
    style.setTheme(Office2016Style::DarkGray);
    // The state is still Selected from the check above, so only the theme differs: Black reads
    // WindowText and DarkGray reads Text.
    QCOMPARE(d->ribbonTabTextColor(&opt), QColor(0x202020));
}

void tst_Office2016Style::hints()
{
    Office2016Style style;
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase)), 0);
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs)), 1);
    // no corner mask for tool tips, unlike the Office base
    QStyleOption opt;
    opt.rect = QRect(0, 0, 10, 10);
    QStyleHintReturnMask mask;
    // The mask starts as the full rectangle. A style that rounds tool tips would cut the corner
    // pixel out of it, so finding (0, 0) still inside shows the region was left alone.
    mask.region = QRegion(0, 0, 10, 10);
    style.styleHint(QStyle::SH_ToolTip_Mask, &opt, nullptr, &mask);
    QVERIFY(mask.region.contains(QPoint(0, 0)));
}

// -- pixel probes ---------------------------------------------------------------------------------------

void tst_Office2016Style::ribbonTab_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("fill"); // at the centre; white = nothing drawn
    const QColor accent(0x2B579A);
    QTest::newRow("version 101 draws nothing") << 0 << 101 << int(QStyle::State_MouseOver) << QColor(Qt::white);
    QTest::newRow("Colorful hover") << 0 << 201 << int(QStyle::State_MouseOver) << lighter(accent, 0.1);
    QTest::newRow("Black hover uses Button") << 3 << 201 << int(QStyle::State_MouseOver)
                                             << lighter(QColor(0x505050), 0.1);
    QTest::newRow("unhovered unselected") << 2 << 201 << int(QStyle::State_None) << QColor(Qt::white);
    // A selected tab is filled with the Button colour as it is, while hovering lightens it first.
    QTest::newRow("selected") << 3 << 201 << int(QStyle::State_Selected) << QColor(0x505050);
}

void tst_Office2016Style::ribbonTab()
{
    QFETCH(int, theme);
    QFETCH(int, version);
    QFETCH(int, state);
    QFETCH(QColor, fill);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    RibbonOptionHeaderStyleOption opt;
    opt.version = version;
    opt.rect = QRect(0, 0, 60, 24);
    opt.state = QStyle::State_Enabled | QStyle::State(state);
    opt.palette.setColor(QPalette::Button, QColor(0x505050));
    QImage image = canvas(60, 24);
    QPainter p(&image);
    // The return value says the tab was handled, not that something was painted: the version 101
    // row expects true as well, with the canvas left white.
    QVERIFY(privateOf(style)->drawRibbonTab(&opt, &p, nullptr));
    p.end();
    QCOMPARE(image.pixelColor(30, 12), fill);
    if (state == QStyle::State_MouseOver && version > 200)
        QCOMPARE(image.pixelColor(30, 23), QColor(Qt::white)); // the bottom metric row stays free
}

void tst_Office2016Style::selectedTabOutline_data()
{
    QTest::addColumn<QColor>("context");
    QTest::addColumn<QColor>("outline");
    QTest::newRow("contextual") << QColor(0xCC3300) << QColor(0xCC3300);
    // An invalid context colour marks a tab without a context; its outline then falls back to the
    // palette's Midlight, 0x00AA00.
    QTest::newRow("ordinary") << QColor() << QColor(0x00AA00);
}

void tst_Office2016Style::selectedTabOutline()
{
    QFETCH(QColor, context);
    QFETCH(QColor, outline);
    Office2016Style style;
    RibbonOptionHeaderStyleOption opt;
    opt.rect = QRect(0, 0, 60, 24);
    opt.state = QStyle::State_Enabled | QStyle::State_Selected;
    opt.contextColor = context;
    opt.palette.setColor(QPalette::Button, QColor(0xEEEEEE));
    opt.palette.setColor(QPalette::Midlight, QColor(0x00AA00));
    QImage image = canvas(60, 24);
    QPainter p(&image);
    // Goes through the public drawControl(), so the dispatch from the element to the tab painting
    // is covered too. The probes read the left edge, the top edge and the centre.
    style.drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonTab), &opt, &p);
    p.end();
    QCOMPARE(image.pixelColor(0, 12), outline);
    QCOMPARE(image.pixelColor(30, 0), outline);
    QCOMPARE(image.pixelColor(30, 12), QColor(0xEEEEEE));
}

void tst_Office2016Style::colourfulSizeGrip()
{
    Office2016Style style;
    QStyleOptionSizeGrip opt;
    opt.rect = QRect(0, 0, 20, 20);
    opt.palette.setColor(QPalette::Dark, QColor(0x909090));
    QImage image = canvas(20, 20);
    QPainter p(&image);
    style.drawControl(QStyle::CE_SizeGrip, &opt, &p);
    p.end();
    // darker(110) divides the brightness by 1.1, so grey 144 becomes about 131. Pixels are
    // compared for exact equality, so a dot with soft edges would not be counted in full.
    const QRgb dot = QColor(0x909090).darker(110).rgb();
    int dots = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            dots += image.pixel(x, y) == dot ? 1 : 0;
    // Six dots of four pixels each make 24 matching pixels. The count alone would accept any
    // arrangement, so three more probes fix the bottom right dot and those eight pixels to its
    // left and above it.
    QCOMPARE(dots, 6 * 4);
    QCOMPARE(image.pixel(17, 17), dot);
    QCOMPARE(image.pixel(9, 17), dot);
    QCOMPARE(image.pixel(17, 9), dot);
}

void tst_Office2016Style::statusBarPanel_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("fill");
    // White ignores the palette and fills with the accent; the other two rows must return the
    // arbitrary Window colour set by the test.
    QTest::newRow("White: accent, as the Office 2013 Gray theme") << 1 << QColor(0x2B579A);
    QTest::newRow("DarkGray: window") << 2 << QColor(0x123456);
    QTest::newRow("Black: window") << 3 << QColor(0x123456);
}

void tst_Office2016Style::statusBarPanel()
{
    QFETCH(int, theme);
    QFETCH(QColor, fill);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    QStyleOption opt;
    opt.rect = QRect(0, 0, 30, 10);
    opt.palette.setColor(QPalette::Window, QColor(0x123456));
    QImage image = canvas(30, 10);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelStatusBar, &opt, &p);
    p.end();
    QCOMPARE(image.pixelColor(15, 5), fill);
}

void tst_Office2016Style::ribbonBarArea_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("backstage");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("band");
    // Four distinct greys identify the role behind each probe. Showing the backstage changes the
    // main fill in every theme listed, while the band near the bottom stays the same within a
    // theme.
    const QColor button(0x111111), window(0x222222), midlight(0x333333), dark(0x444444);
    QTest::newRow("Colorful") << 0 << false << QColor(0x2B579A) << window;
    QTest::newRow("Colorful backstage") << 0 << true << button << window;
    QTest::newRow("DarkGray") << 2 << false << dark << midlight;
    QTest::newRow("DarkGray backstage") << 2 << true << midlight << midlight;
    QTest::newRow("Black") << 3 << false << window << button;
    QTest::newRow("Black backstage") << 3 << true << dark << button;
}

void tst_Office2016Style::ribbonBarArea()
{
    QFETCH(int, theme);
    QFETCH(bool, backstage);
    QFETCH(QColor, fill);
    QFETCH(QColor, band);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    RibbonStyleOption opt;
    opt.rect = QRect(0, 0, 80, 60);
    opt.titleBarHeight = 10;
    opt.backstageVisible = backstage;
    opt.quickAccessBarPosition = 2;
    opt.palette.setColor(QPalette::Button, QColor(0x111111));
    opt.palette.setColor(QPalette::Window, QColor(0x222222));
    opt.palette.setColor(QPalette::Midlight, QColor(0x333333));
    opt.palette.setColor(QPalette::Dark, QColor(0x444444));
    QImage image = canvas(80, 60);
    QPainter p(&image);
    QVERIFY(privateOf(style)->drawRibbonBarArea(&opt, &p, nullptr));
    p.end();
    // The option is 60 pixels high with a 10 pixel title bar, so y = 20 lies below the title bar
    // and y = 55 in the band at the lower end.
    QCOMPARE(image.pixelColor(40, 20), fill);
    QCOMPARE(image.pixelColor(40, 55), band);
}

void tst_Office2016Style::statusBarTextOnItsBar_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("message");
    // Indexed by the theme value, so the order must follow the enum. Four themes times two kinds
    // of text give eight rows.
    const char *const names[] = {"Colorful", "White", "DarkGray", "Black"};
    for (int theme = Office2016Style::Colorful; theme <= Office2016Style::Black; ++theme) {
        QTest::addRow("%s: message", names[theme]) << theme << true;
        QTest::addRow("%s: plain tool button", names[theme]) << theme << false;
    }
}

// A ribbon status bar in a main window, as programs set it: the message and a plain auto-raised tool
// button read at 3:1 at least on whatever the theme fills the bar with (or leaves unfilled).
void tst_Office2016Style::statusBarTextOnItsBar()
{
    QFETCH(int, theme);
    QFETCH(bool, message);
    auto *style = new Office2016Style;
    style->setTheme(Office2016Style::Theme(theme));
    // With animations off, the grab below cannot catch a widget halfway through a transition.
    style->setAnimationEnabled(false);
    QApplication::setStyle(style);
    {
        // The inner block destroys the window and the widgets it owns before the application style
        // is replaced, so none of them gets repolished by the switch at the end.
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        auto *bar = new RibbonStatusBar;
        window.setStatusBar(bar);
        QFont font = bar->font();
        font.setPixelSize(24); // whole pixels of ink, not only the edges of thin strokes
        bar->setFont(font);
        // Stays null for the message, which the status bar paints itself; there is no separate
        // widget to measure in that case.
        QWidget *text = nullptr;
        if (message) {
            bar->showMessage(QStringLiteral("Ready"));
        } else {
            auto *button = new QToolButton(bar);
            button->setText(QStringLiteral("100%"));
            button->setAutoRaise(true);
            button->setFont(font);
            bar->addPermanentWidget(button, 0);
            text = button;
        }
        window.resize(500, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // grab() returns device pixels while widget geometry is in logical ones, so positions are
        // multiplied by this ratio. At a ratio of 2, logical x = 250 is image x = 500.
        const qreal ratio = image.devicePixelRatio();
        const QRect barRect = bar->geometry();
        // The bar's fill in its middle, away from the message on the left and the widgets on the right.
        const QColor fill = image.pixelColor((QPointF(barRect.center()) * ratio).toPoint());
        // A button's position is relative to its parent, so it is mapped to the window that was
        // grabbed. For the message, the left third of the bar is searched instead.
        QRect textRect = text ? QRect(text->mapTo(&window, QPoint(0, 0)), text->size())
                              : QRect(barRect.left(), barRect.top(), barRect.width() / 3, barRect.height());
        textRect = QRect((QPointF(textRect.topLeft()) * ratio).toPoint(), textRect.size() * ratio);
        // Starts from the fill itself with a ratio of 1.0, the contrast of a colour with itself.
        // If no text is visible, both values stay as they are and the check fails with the fill
        // named twice.
        QColor ink = fill;
        double best = 1.0;
        for (int y = textRect.top(); y <= textRect.bottom(); ++y) {
            for (int x = textRect.left(); x <= textRect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Smoothed edge pixels are blends of text and fill and so have less contrast than
                // the solid strokes; keeping the maximum finds the real text colour.
                const double contrast = vln_contrastRatio(c, fill);
                if (contrast > best) {
                    best = contrast;
                    ink = c;
                }
            }
        }
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 on %2 = %3:1")
                                                  .arg(ink.name(), fill.name())
                                                  .arg(best, 0, 'f', 2)));
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// A tool bar's extension chevron is drawn in the window text colour of a dark theme, so that it reads on
// its bars as black does on the light ones (Qt's own chevron is black).
void tst_Office2016Style::toolBarExtensionChevron_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("windowText"); // else black
    QTest::newRow("Colorful") << int(Office2016Style::Colorful) << false;
    QTest::newRow("White") << int(Office2016Style::White) << false;
    QTest::newRow("DarkGray") << int(Office2016Style::DarkGray) << false; // its window text is dark too
    QTest::newRow("Black") << int(Office2016Style::Black) << true;
}

void tst_Office2016Style::toolBarExtensionChevron()
{
    QFETCH(int, theme);
    QFETCH(bool, windowText);
    Office2016Style style;
    style.setTheme(Office2016Style::Theme(theme));
    QWidget button;
    // QWidget::setStyle() does not take ownership, so the local style must outlive its use by the
    // button; it is declared first and detached again at the end.
    button.setStyle(&style);
    QPalette palette;
    style.polish(palette);
    button.setPalette(palette);
    QStyleOption option;
    // Copies the button's palette into the option, which is why the polished palette has to be set
    // on the button before this line.
    option.initFrom(&button);
    const QRgb text = windowText ? palette.color(QPalette::WindowText).rgb() : qRgb(0, 0, 0);
    for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // ARGB32 stores colours not multiplied by alpha, so the channels can be compared directly
        // and alpha tells ink from background.
        const QImage image = style.standardPixmap(sp, &option, &button).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // Only fully opaque pixels are compared; partly transparent ones at the edges may
                // be off by rounding.
                if (qAlpha(c) == 255) {
                    QCOMPARE(QColor(c), QColor(text));
                    ++inked;
                }
            }
        }
        // Without this count a fully transparent pixmap would pass, since the comparison inside
        // the loop would never run.
        QVERIFY(inked > 0);
    }
    button.setStyle(nullptr);
}

// Supplies main() with a QApplication, which the widgets and pixmaps here need. The moc file is
// included below because the Q_OBJECT classes are declared in this source file and not in a
// header.
QTEST_MAIN(tst_Office2016Style)
#include "tst_office2016.moc"
