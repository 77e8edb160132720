/*
 * Checks the palettes, hints, geometry and painting of Office2013Style, and in a few tests those
 * of Office2016Style. A test sets theme and accent on a style object, fills a style option by
 * hand, then compares a colour or rectangle, or has the style paint on an image and probes single
 * pixels. privateOf() opens the internal functions that the public interface does not reach, and
 * TextRecorder, set as a proxy, catches text where its rectangle matters. The application style is
 * shared state: the two tests that install their own put Fusion back as their last step.
 */
#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>

#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>

#include "office/Office2013Style_p.h"
#include "tst_doubled_picture.h"
#include "tst_office_util.h"

VORLIN_USE_NAMESPACE

// Widgets of the other libraries are recognised by class name only.
namespace Vorlin {
class RibbonBackstageView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
// Passed as the widget in the two group separator tests, together with a QStyleOptionGroupBox that
// carries the caption.
class RibbonGroup : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
// Derives from QToolButton, so a check for tool buttons alone cannot tell it from a plain one;
// only the class name can. statusBarToolButtonText relies on that difference.
class RibbonStatusBarButton : public QToolButton
{
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};
// A real QStatusBar underneath, so that QMainWindow::setStatusBar(), showMessage() and
// addPermanentWidget() work on it as usual.
class RibbonStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    using QStatusBar::QStatusBar;
};
} // namespace Vorlin

namespace {
// Gives the internal object behind a style, which stays tied to that style: use the pointer only
// while the style lives, and do not delete it.
Office2013StylePrivate *privateOf(Office2013Style &style)
{
    return Office2013StylePrivate::of(&style);
}
} // namespace

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// is not a test; it runs before the slot of the same name and fills its table. A new test
// therefore needs its declaration here as well as its body, or it is not run.
class tst_Office2013Style : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. Pixmaps cached under one theme or accent
    // are dropped, so the next row cannot be handed a picture drawn for other colours.
    void cleanup() { QPixmapCache::clear(); }

    void themeThroughMetaObject();
    void setThemeReappliesOnlyOnChange();
    void globalPalette_data();
    void globalPalette();
    void standardPaletteHighlight();
    void statusButtonPalette_data();
    void statusButtonPalette();
    void classPalettesKeepThemeColours();
    void buttonHighlightFactors_data();
    void buttonHighlightFactors();
    void titleBarColours();
    void ribbonHints();
    void toolTipMaskNotSet();
    void spinBoxRects_data();
    void spinBoxRects();
    void mdiTitleBarIsQtGeometry();

    void sizeGripDots_data();
    void sizeGripDots();
    void statusBarFill();
    void statusBarToolButtonText_data();
    void statusBarToolButtonText();
    void ribbonStatusBarTextOnEveryAccent_data();
    void ribbonStatusBarTextOnEveryAccent();
    void checkBoxMark_data();
    void checkBoxMark();
    void menuCheckMarkAtRatio2_data();
    void menuCheckMarkAtRatio2();
    void keyTipGradient();
    void groupSeparatorLeavesCaptionFree();
    void toolBarHandleRestoresPainter();
    void backstageBackButtonTint();
    void menuSeparatorIndent();
    void menuItemTexts();
    void groupSeparatorOtherAlignment();
    void plainTitleBarHasBackground();
    void dockTitleClearOfButtons();
    void scrollBarsIgnored();
};

// -- class, themes and palettes ------------------------------------------------------------------------

void tst_Office2013Style::themeThroughMetaObject()
{
    // The numbers matter beyond this test: data tables below pass themes as plain ints and cast
    // them back, so 0, 1 and 2 must stay White, Gray and Dark. The key count fails as soon as the
    // registered enum grows, a reminder to extend those tables.
    Office2013Style style;
    const QMetaObject *mo = style.metaObject();
    QCOMPARE(QByteArray(mo->className()), QByteArray(VORLIN_NAMESPACE_STR "Office2013Style"));
    const QMetaEnum themes = mo->enumerator(mo->indexOfEnumerator("Theme"));
    QVERIFY(themes.isValid());
    QCOMPARE(themes.keyCount(), 3);
    QCOMPARE(themes.keyToValue("White"), 0);
    QCOMPARE(themes.keyToValue("Gray"), 1);
    QCOMPARE(themes.keyToValue("Dark"), 2);

    // A fresh style starts in White. After that the round trip goes both ways: a value written as
    // a property is read by the getter, and one written by the setter is read as a property.
    QCOMPARE(style.theme(), Office2013Style::White);
    QCOMPARE(style.property("theme").toInt(), 0);
    QVERIFY(style.setProperty("theme", QVariant::fromValue(Office2013Style::Dark)));
    QCOMPARE(style.theme(), Office2013Style::Dark);
    style.setTheme(Office2013Style::Gray);
    QCOMPARE(style.property("theme").value<Office2013Style::Theme>(), Office2013Style::Gray);
}

void tst_Office2013Style::setThemeReappliesOnlyOnChange()
{
    // On the heap because QApplication::setStyle() takes ownership. The last line of this test
    // replaces the style and thereby deletes it, so the pointer must not be used after that.
    Office2013Style *style = new Office2013Style;
    QApplication::setStyle(style);
    QWidget widget;
    // Polished before the filter goes in, so that the widget's own first set-up is over and the
    // counter starts from a quiet state.
    widget.ensurePolished();
    StyleEventCounter counter;
    widget.installEventFilter(&counter);

    // White is already the theme of a new style, so nothing may be sent to the widgets. The two
    // real changes that follow bring the count to 1 and then to 2, one style change for each.
    style->setTheme(Office2013Style::White);
    QCOMPARE(counter.styleChanges, 0);
    style->setTheme(Office2013Style::Dark);
    QCOMPARE(counter.styleChanges, 1);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(0xE5E5E5));
    style->setTheme(Office2013Style::Gray);
    QCOMPARE(counter.styleChanges, 2);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(0xF1F1F1));
    // an accent change re-tints the application's highlight at once
    style->setAccentColor(OfficeStyle::Green);
    // 0x217346 is the Green accent. The application palette must follow without a further
    // setTheme() or setStyle() call. The QMenu palette is looked up as well, as it is kept by
    // class name beside the general one.
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Highlight),
            QColor::fromRgb(StyleHelper::colorMakePale(0x217346, 0.9)));
    QCOMPARE(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window), QColor(0xF1F1F1));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_Office2013Style::globalPalette_data()
{
    // Theme, group and role travel as ints and are cast back in the test. The rows favour places
    // where a theme departs from the others or where groups differ: in Dark, AlternateBase is
    // 0xE5E5E5 when active but white when inactive, so mixing up the groups shows.
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    const int A = QPalette::Active, I = QPalette::Inactive, D = QPalette::Disabled;
    QTest::newRow("White Window") << 0 << A << int(QPalette::Window) << QColor(0xFFFFFF);
    QTest::newRow("Gray Window") << 1 << A << int(QPalette::Window) << QColor(0xF1F1F1);
    QTest::newRow("Dark Window") << 2 << I << int(QPalette::Window) << QColor(0xE5E5E5);
    QTest::newRow("White Text") << 0 << A << int(QPalette::Text) << QColor(0x3B3B3B);
    QTest::newRow("Gray Text") << 1 << A << int(QPalette::Text) << QColor(0x1E1E1E);
    QTest::newRow("Dark disabled Text") << 2 << D << int(QPalette::Text) << QColor(0xA2A2A2);
    QTest::newRow("Gray disabled Button") << 1 << D << int(QPalette::Button) << QColor(0xE5E5E5);
    QTest::newRow("Dark inactive AlternateBase") << 2 << I << int(QPalette::AlternateBase) << QColor(0xFFFFFF);
    QTest::newRow("Dark AlternateBase") << 2 << A << int(QPalette::AlternateBase) << QColor(0xE5E5E5);
    QTest::newRow("Dark inactive Mid") << 2 << I << int(QPalette::Mid) << QColor(0xA2A2A2);
    QTest::newRow("Gray Shadow") << 1 << A << int(QPalette::Shadow) << QColor(0xE6E6E6);
    QTest::newRow("Dark HighlightedText") << 2 << A << int(QPalette::HighlightedText) << QColor(0x3B3B3B);
    QTest::newRow("White ToolTipText") << 0 << I << int(QPalette::ToolTipText) << QColor(0x666666);
    QTest::newRow("Gray BrightText") << 1 << A << int(QPalette::BrightText) << QColor(0xF1F1F1);
}

void tst_Office2013Style::globalPalette()
{
    QFETCH(int, theme);
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    // The style is not installed on the application. polish() works on the palette handed to it,
    // here a default one, so the rows do not influence one another.
    Office2013Style style;
    style.setTheme(Office2013Style::Theme(theme));
    QPalette palette;
    style.polish(palette);
    QCOMPARE(palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
}

void tst_Office2013Style::standardPaletteHighlight()
{
    // The configuration's inactive highlight differs by theme, the standard palette replaces it by the accent.
    for (int theme : {0, 1, 2}) {
        Office2013Style style;
        style.setTheme(Office2013Style::Theme(theme));
        QPalette configured;
        // Asks for a single role of a single group as the configuration has it, before the
        // standard palette is laid over it. That gives 0xF1F1F1 in Gray and white in the other two
        // themes; polish() further down must then show the accent instead.
        privateOf(style)->setPaletteFromGlobal(QPalette::Inactive, QPalette::Highlight, configured);
        QCOMPARE(configured.color(QPalette::Inactive, QPalette::Highlight), theme == 1 ? QColor(0xF1F1F1) : QColor(Qt::white));

        QPalette palette;
        style.polish(palette);
        const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
        // The highlight is the accent made pale, to a lightness near 0.9. Colour channels of 8
        // bits rarely hit 0.9 exactly, hence a band from 0.89 to 0.91. The hue must remain that of
        // 0x2B579A, about 216 degrees.
        QCOMPARE(active.lightnessF() > 0.89 && active.lightnessF() < 0.91, true);
        QCOMPARE(active.hslHue(), QColor(0x2B579A).hslHue());
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight), active);
        // Disabled keeps one fixed grey in the three themes, so the accent replaces the active and
        // inactive highlight but not this one.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Highlight), QColor(0x919191));
        QCOMPARE(palette.color(QPalette::Active, QPalette::BrightText),
                theme == 1 ? QColor(0xF1F1F1) : QColor(Qt::white));
    }
}

void tst_Office2013Style::statusButtonPalette_data()
{
    // The text colour depends on theme and accent together, while the Button role is the bare
    // accent in each row, whatever the text on it.
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("accent");
    QTest::addColumn<QColor>("activeText");
    QTest::addColumn<QColor>("inactiveText");
    QTest::addColumn<QColor>("button");
    QTest::newRow("blue") << 0 << int(OfficeStyle::Blue) << QColor(Qt::white) << QColor(Qt::white) << QColor(0x2B579A);
    // White on Pink (2.6:1) and on Lime (2.9:1) does not read: black text there, active or not.
    QTest::newRow("pink is light") << 0 << int(OfficeStyle::Pink) << QColor(Qt::black) << QColor(Qt::black)
                                   << QColor(0xE671B8);
    QTest::newRow("lime too light for white") << 1 << int(OfficeStyle::Lime) << QColor(Qt::black)
                                              << QColor(Qt::black) << QColor(0x89A430);
    // In Dark the bar is filled with the Window colour and not with the accent, as statusBarFill
    // checks. Pink therefore does not force black text here, though Button still holds it.
    QTest::newRow("dark theme") << 2 << int(OfficeStyle::Pink) << QColor(Qt::white) << QColor(Qt::white)
                                << QColor(0xE671B8);
}

void tst_Office2013Style::statusButtonPalette()
{
    QFETCH(int, theme);
    QFETCH(int, accent);
    QFETCH(QColor, activeText);
    QFETCH(QColor, inactiveText);
    QFETCH(QColor, button);
    Office2013Style style;
    style.setTheme(Office2013Style::Theme(theme));
    style.setAccentColor(OfficeStyle::AccentColor(accent));
    // The map goes from class name to palette. value() answers an unknown name with a default
    // palette, so a misspelt or renamed key shows up below as a wrong colour and not as a missing
    // entry.
    const QMap<QString, QPalette> list = privateOf(style)->getPaletteList();
    // The prefixed QStatusBar key is an entry of its own, distinct from the plain "QStatusBar"
    // that classPalettesKeepThemeColours looks up.
    for (const char *name : {VORLIN_NAMESPACE_STR "StatusButton", VORLIN_NAMESPACE_STR "QStatusBar"}) {
        const QPalette pal = list.value(QString::fromLatin1(name));
        QCOMPARE(pal.color(QPalette::Active, QPalette::ButtonText), activeText);
        QCOMPARE(pal.color(QPalette::Inactive, QPalette::ButtonText), inactiveText);
        QCOMPARE(pal.color(QPalette::Active, QPalette::Button), button);
        QCOMPARE(pal.color(QPalette::Inactive, QPalette::Button), button);
    }
    const QPalette recent = list.value(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonPageSystemRecentFileList"));
    // The selection in the recent file list follows the accent too, by way of a factor of 0.5, so
    // it has to change with setAccentColor() like the buttons.
    QCOMPARE(recent.color(QPalette::Active, QPalette::Highlight), lighter(button, 0.5));
}

void tst_Office2013Style::classPalettesKeepThemeColours()
{
    // A class palette that sets a few roles takes the others from the theme, not from Qt's defaults.
    Office2013Style style;
    style.setTheme(Office2013Style::Dark);
    const QMap<QString, QPalette> list = privateOf(style)->getPaletteList();
    const QPalette menu = list.value(QStringLiteral("QMenu"));
    // The general Window colour of Dark is 0xE5E5E5, so white here shows that the menu brings its
    // own. The Shadow on the next line must be a real theme colour and not what a default QPalette
    // holds.
    QCOMPARE(menu.color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    QCOMPARE(menu.color(QPalette::Active, QPalette::Shadow), QColor(0xC5C5C5));
    const QPalette key = list.value(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonKeyTip"));
    QCOMPARE(key.color(QPalette::Active, QPalette::Light), QColor(0x525252));
    QCOMPARE(key.color(QPalette::Disabled, QPalette::ToolTipText), QColor(Qt::white));
    const QPalette combo = list.value(QStringLiteral("QComboBox"));
    QCOMPARE(combo.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    QCOMPARE(combo.color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    QCOMPARE(list.value(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonSystemButton")).color(QPalette::Button),
            QColor(0x333333));

    // a plain status bar is readable on the accent fill of the light themes, and keeps the theme text in Dark
    QVERIFY(!list.contains(QStringLiteral("QStatusBar")));
    // list was fetched for Dark and does not change with the style, which is why the palettes are
    // asked for again after setTheme(). In Dark the plain QStatusBar has no entry at all; in White
    // it must appear, with white text.
    style.setTheme(Office2013Style::White);
    QCOMPARE(privateOf(style)->getPaletteList().value(QStringLiteral("QStatusBar")).color(QPalette::WindowText),
            QColor(Qt::white));
}

void tst_Office2013Style::buttonHighlightFactors_data()
{
    // The factor is applied to the Blue accent. Outside the backstage, outlines stay nearer to the
    // plain accent than fills, 1.2 against 1.4 under the mouse. In the backstage, pressing moves
    // the fill from 0.19 to 0.11 while the outline keeps 0.2.
    QTest::addColumn<bool>("backstage");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<double>("factor");
    QTest::newRow("hover fill") << false << false << false << 1.4;
    QTest::newRow("pressed fill") << false << true << false << 1.3;
    QTest::newRow("hover outline") << false << false << true << 1.2;
    QTest::newRow("pressed outline") << false << true << true << 1.0;
    QTest::newRow("backstage hover fill") << true << false << false << 0.19;
    QTest::newRow("backstage pressed fill") << true << true << false << 0.11;
    QTest::newRow("backstage hover outline") << true << false << true << 0.2;
    QTest::newRow("backstage pressed outline") << true << true << true << 0.2;
}

void tst_Office2013Style::buttonHighlightFactors()
{
    QFETCH(bool, backstage);
    QFETCH(bool, pressed);
    QFETCH(bool, frame);
    QFETCH(double, factor);
    Office2013Style style;
    // The view must be declared before the button. Locals are destroyed in reverse order, so the
    // child button goes first and leaves its parent; the other way round the view would delete a
    // child that lives on the stack.
    Vorlin::RibbonBackstageView view;
    QWidget button(backstage ? &view : nullptr);
    // In a backstage row the view itself is handed to the style, not the button inside it. The
    // other rows pass a button without a parent, so nothing links it to a backstage.
    QWidget *target = backstage ? static_cast<QWidget *>(&view) : &button;
    QCOMPARE(privateOf(style)->buttonHighlightColor(QPalette(), pressed, frame, target),
            lighter(QColor(0x2B579A), factor));
}

void tst_Office2013Style::titleBarColours()
{
    Office2013Style style;
    Office2013StylePrivate *d = privateOf(style);
    QPalette pal;
    // An odd colour set for the Inactive group alone. When it comes back as the frame colour, it
    // can only have been read from this group and role.
    pal.setColor(QPalette::Inactive, QPalette::Dark, QColor(0x445566));
    QCOMPARE(d->titleBarFrameColor(pal, true, true), QColor(0x2B579A));
    QCOMPARE(d->titleBarFrameColor(pal, false, true), QColor(0x445566));
    QCOMPARE(d->titleBarWindowColor(pal, false, true), QColor(0x2B579A));
    QCOMPARE(d->titleBarBackgroundColor(pal, true), QColor(Qt::white));
    // The answer may be an invalid QColor, meaning there is no background colour to use. Callers
    // have to test isValid() first, since an invalid colour reads as black.
    QVERIFY(!d->titleBarBackgroundColor(pal, false).isValid());
    style.setTheme(Office2013Style::Dark);
    QCOMPARE(d->titleBarFrameColor(pal, true, true), QColor(0x00000B));
    QCOMPARE(d->titleBarFrameColor(pal, false, true), QColor(0x445566));
    // setColor() without a group writes the active, inactive and disabled groups together and so
    // overwrites the 0x445566 from above. The checks that expect 0x445566 have to come before this
    // line.
    pal.setColor(QPalette::Dark, QColor(0x101010));
    QCOMPARE(d->backstageFrameColor(pal), QColor(0x101010));
    pal.setColor(QPalette::Button, QColor(0x333333));
    QStyleOption opt;
    opt.palette = pal;
    QCOMPARE(d->systemButtonColor(&opt), QColor(0x333333));
}

void tst_Office2013Style::ribbonHints()
{
    Office2013Style style;
    // These hints are numbered outside Qt's own enum, hence the casts. They are answered with
    // neither option nor widget, so the style alone decides. The upper case hint has a visible
    // effect in dockTitleClearOfButtons, where the title is drawn in capitals.
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonBackstageHideTabs)), 1);
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase)), 1);
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonStyledFrame)), 1);
}

void tst_Office2013Style::toolTipMaskNotSet()
{
    Office2013Style style;
    QStyleOption opt;
    opt.rect = QRect(0, 0, 10, 10);
    QStyleHintReturnMask mask;
    // The region is preset to a value that is neither empty nor the option's rectangle. A return
    // of 0 tells the caller that there is no mask, and the untouched region proves that none was
    // written on the way.
    mask.region = QRegion(1, 1, 2, 2);
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_Mask, &opt, nullptr, &mask), 0);
    QCOMPARE(mask.region, QRegion(1, 1, 2, 2));
}

void tst_Office2013Style::spinBoxRects_data()
{
    // Rectangles are given by their corner points, both inclusive: 85 to 98 is 14 pixels wide.
    // With f = 3 the buttons start at 100 - 3 - 14 + 2 = 85, and the height left inside the frame,
    // 24 - 6 = 18, is shared as 9 rows each.
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QRect>("up");
    QTest::addColumn<QRect>("down");
    QTest::addColumn<QRect>("edit");
    // 100 x 24 box, e = 14: button left = W - f - e + 2
    QTest::newRow("frame") << true << true << QRect(QPoint(85, 3), QPoint(98, 11)) << QRect(QPoint(85, 12), QPoint(98, 20))
                           << QRect(QPoint(3, 3), QPoint(82, 20));
    // With f = 0 the same sum gives 88, so the buttons reach x = 101, two pixels past the last
    // column of the box. The full height of 24 is halved into 12 and 12.
    QTest::newRow("flat") << false << true << QRect(QPoint(88, 0), QPoint(101, 11))
                          << QRect(QPoint(88, 12), QPoint(101, 23)) << QRect(QPoint(0, 0), QPoint(87, 23));
    // QRect(0, 0, -1, -1) is not the same as QRect(), which has size 0 x 0, so the comparison is
    // exact about it. The edit field now runs up to the frame: 99 - 3 = 96.
    QTest::newRow("no buttons") << true << false << QRect(0, 0, -1, -1) << QRect(0, 0, -1, -1)
                                << QRect(QPoint(3, 3), QPoint(96, 20));
}

void tst_Office2013Style::spinBoxRects()
{
    QFETCH(bool, frame);
    QFETCH(bool, buttons);
    QFETCH(QRect, up);
    QFETCH(QRect, down);
    QFETCH(QRect, edit);
    // The button width of 14 is scaled with the screen's DPI, and the other numbers of the table
    // follow from it. At another scale the rows would fail without anything being wrong, so they
    // are skipped.
    if (CommonStylePrivate::dpiScaled(14, nullptr) != 14)
        QSKIP("the expected rectangles are written for 96 DPI");
    Office2013Style style;
    QStyleOptionSpinBox opt;
    opt.rect = QRect(0, 0, 100, 24);
    opt.frame = frame;
    opt.buttonSymbols = buttons ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons;
    QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp), up);
    QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown), down);
    QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField), edit);
    QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxFrame), opt.rect);
    // Right to left, the result is the mirror image within the box: an up button at 85 to 98 moves
    // to 1 to 14. The row without buttons has nothing to mirror.
    opt.direction = Qt::RightToLeft;
    if (buttons)
        QCOMPARE(style.subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp),
                QStyle::visualRect(Qt::RightToLeft, opt.rect, up));
}

void tst_Office2013Style::mdiTitleBarIsQtGeometry()
{
    Office2013Style style;
    QMdiSubWindow sub;
    QStyleOptionTitleBar opt;
    opt.rect = QRect(0, 0, 300, 24);
    // The flags decide which buttons take up room, and with them where the label ends, so the
    // probed buttons have to be named here.
    opt.titleBarFlags = Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinMaxButtonsHint;
    opt.subControls = QStyle::SC_All;
    // The reference is Qt's own computation on the same option and the same widget, so a
    // difference can only come from the style under test. No coordinates are written down and the
    // test holds at any DPI.
    QCommonStyle plain;
    for (QStyle::SubControl sc : {QStyle::SC_TitleBarCloseButton, QStyle::SC_TitleBarLabel, QStyle::SC_TitleBarMinButton})
        QCOMPARE(style.subControlRect(QStyle::CC_TitleBar, &opt, sc, &sub),
                plain.QCommonStyle::subControlRect(QStyle::CC_TitleBar, &opt, sc, &sub));
}

// -- pixel probes ---------------------------------------------------------------------------------------

void tst_Office2013Style::sizeGripDots_data()
{
    // The choice goes by how light the accent is. Blue adds up to 0x2B + 0x57 + 0x9A = 284 and
    // gets white dots; Pink adds up to 230 + 113 + 184 = 527 and gets grey ones.
    QTest::addColumn<int>("accent");
    QTest::addColumn<QColor>("dot");
    QTest::newRow("blue sums to 284") << int(OfficeStyle::Blue) << QColor(Qt::white);
    QTest::newRow("pink is light") << int(OfficeStyle::Pink) << QColor(Qt::gray);
}

void tst_Office2013Style::sizeGripDots()
{
    QFETCH(int, accent);
    QFETCH(QColor, dot);
    Office2013Style style;
    style.setAccentColor(OfficeStyle::AccentColor(accent));
    QStyleOptionSizeGrip opt;
    opt.rect = QRect(0, 0, 20, 20);
    opt.corner = Qt::TopLeftCorner; // the triangle sits at the bottom right whatever the corner
    // The canvas colour is neither white nor grey, so a place without a dot cannot pass for one.
    QImage image = canvas(20, 20, QColor(0x102030));
    QPainter p(&image);
    style.drawControl(QStyle::CE_SizeGrip, &opt, &p);
    p.end();
    const QColor bg(0x102030);
    // bottom row: 3 dots, middle: 2, top: 1 (x2 = y2 = 19)
    const QPoint dots[] = {{17, 17}, {13, 17}, {9, 17}, {17, 13}, {13, 13}, {17, 9}};
    // Dots are 2 x 2 pixels and 4 apart, the last one starting at 19 - 2 = 17. Testing the pixel
    // itself and the one diagonally below pins both corners of the square.
    for (const QPoint &pt : dots) {
        QCOMPARE(image.pixelColor(pt), dot);
        QCOMPARE(image.pixelColor(pt + QPoint(1, 1)), dot);
    }
    // The first three points are where a full 3 x 3 grid would have further dots, which proves the
    // triangle. The last, 15,17, lies in the gap between the dots at 13 and 17.
    for (const QPoint &pt : {QPoint(9, 13), QPoint(13, 9), QPoint(9, 9), QPoint(15, 17)})
        QCOMPARE(image.pixelColor(pt), bg);
}

void tst_Office2013Style::statusBarFill()
{
    Office2013Style style;
    style.setAccentColor(OfficeStyle::Green);
    QStyleOption opt;
    opt.rect = QRect(0, 0, 40, 10);
    // A Window colour that is not an accent: the first drawing must ignore it in favour of Green,
    // the second one, in Dark, must use it. Both go over the same image, so the second also has to
    // cover the first completely.
    opt.palette.setColor(QPalette::Window, QColor(0x777777));
    QImage image = canvas(40, 10);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelStatusBar, &opt, &p);
    QCOMPARE(image.pixelColor(20, 5), QColor(0x217346));
    style.setTheme(Office2013Style::Dark);
    style.drawPrimitive(QStyle::PE_PanelStatusBar, &opt, &p);
    p.end();
    QCOMPARE(image.pixelColor(20, 5), QColor(0x777777));
}

void tst_Office2013Style::statusBarToolButtonText_data()
{
    QTest::addColumn<bool>("office2016");
    QTest::addColumn<bool>("ownButton");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("text");
    const QColor barText(Qt::white);
    const QColor buttonText(Qt::black);
    const int rest = int(QStyle::State_Enabled | QStyle::State_AutoRaise);
    // At rest the button shows the bar: it reads in the bar's text colour.
    QTest::newRow("at rest") << false << false << rest << barText;
    // Hovered or pressed it draws its own face, for which its own text colour is made.
    QTest::newRow("hovered") << false << false << int(rest | QStyle::State_MouseOver) << buttonText;
    QTest::newRow("pressed") << false << false << int(rest | QStyle::State_Sunken) << buttonText;
    QTest::newRow("checked") << false << false << int(rest | QStyle::State_On) << buttonText;
    QTest::newRow("not auto-raised") << false << false << int(QStyle::State_Enabled) << buttonText;
    // The status bar's own buttons come with palettes of their own; Office 2016 Colorful leaves the bar light.
    QTest::newRow("ribbon status bar button") << false << true << rest << buttonText;
    QTest::newRow("Office 2016 Colorful") << true << false << rest << buttonText;
}

void tst_Office2013Style::statusBarToolButtonText()
{
    QFETCH(bool, office2016);
    QFETCH(bool, ownButton);
    QFETCH(int, state);
    QFETCH(QColor, text);
    Office2013Style style2013;
    Office2016Style style2016;
    // Both styles are built in each row and the pointer picks one. They are ordinary locals
    // because neither is installed on the application.
    QStyle *style = office2016 ? static_cast<QStyle *>(&style2016) : static_cast<QStyle *>(&style2013);
    QStatusBar bar;
    QPalette barPalette = bar.palette();
    // The bar's text is white and the option's ButtonText, set below, is black. With the two
    // possible sources at opposite ends, the drawn text reveals which one the style took. The
    // style can only find the bar through the button's parent.
    barPalette.setColor(QPalette::WindowText, Qt::white);
    bar.setPalette(barPalette);
    QToolButton *button = ownButton ? new RibbonStatusBarButton(&bar) : new QToolButton(&bar);
    QStyleOptionToolButton opt;
    opt.rect = QRect(0, 0, 60, 20);
    // A few wide letters with thick upright strokes, so that some pixels carry the full text
    // colour and not just a blend at the edges.
    opt.text = QStringLiteral("MMMM");
    opt.font = button->font();
    opt.toolButtonStyle = Qt::ToolButtonTextOnly;
    opt.state = QStyle::State(state);
    opt.palette.setColor(QPalette::ButtonText, Qt::black);
    QImage image = canvas(60, 20, QColor(0x808080));
    QPainter p(&image);
    style->drawControl(QStyle::CE_ToolButtonLabel, &opt, &p, button);
    p.end();
    // The text's ink: the pixel farthest from the grey canvas.
    QColor ink(0x808080);
    int farthest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The sum of the three channel differences. Full white is 3 x 127 = 381 away from the
            // canvas and full black 3 x 128 = 384, while an empty canvas stays at 0, so the limit
            // of 150 below separates text from no text.
            const int distance = qAbs(c.red() - 0x80) + qAbs(c.green() - 0x80) + qAbs(c.blue() - 0x80);
            if (distance > farthest) {
                farthest = distance;
                ink = c;
            }
        }
    }
    QVERIFY2(farthest > 150, "no text drawn");
    // Only the side of mid grey is compared. Smoothed letters may not contain the exact colour,
    // but white text ends up lighter than the canvas and black text darker.
    QCOMPARE(ink.lightness() > 0x80, text.lightness() > 0x80);
}

void tst_Office2013Style::ribbonStatusBarTextOnEveryAccent_data()
{
    QTest::addColumn<bool>("office2016");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("accent");
    QTest::addColumn<qreal>("ratio");
    // Indexed by the accent's enum value, so the names must stand in the order of OfficeStyle's
    // accents, with Blue as 0 and Teal last. They serve as row names only; a wrong order would
    // mislabel a failure without changing what is tested.
    const char *const accents[] = {"Blue", "DarkRed", "Green", "Lime", "Magenta", "Orange", "Pink", "Purple",
            "Red", "Teal"};
    const struct {
        bool office2016;
        int theme;
        const char *name;
    } themes[] = {{false, Office2013Style::White, "Office2013 White"}, {false, Office2013Style::Gray, "Office2013 Gray"},
            {false, Office2013Style::Dark, "Office2013 Dark"}, {true, Office2016Style::Colorful, "Office2016 Colorful"},
            {true, Office2016Style::White, "Office2016 White"}, {true, Office2016Style::DarkGray, "Office2016 DarkGray"},
            {true, Office2016Style::Black, "Office2016 Black"}};
    // Seven themes, ten accents and two pixel ratios give 140 rows, named like "Office2013 White
    // Blue dpr1". The theme is stored as an int because it belongs to a different enum for each
    // style, and the test casts it by the flag beside it.
    for (const auto &t : themes) {
        for (int accent = OfficeStyle::Blue; accent <= OfficeStyle::Teal; ++accent) {
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s %s dpr%d", t.name, accents[accent], int(ratio))
                        << t.office2016 << t.theme << accent << ratio;
        }
    }
}

// A ribbon status bar in a main window on every theme and accent: its message, a permanent label and a
// plain auto-raised tool button each read at 3:1 at least on the bar's fill, light accents included.
void tst_Office2013Style::ribbonStatusBarTextOnEveryAccent()
{
    QFETCH(bool, office2016);
    QFETCH(int, theme);
    QFETCH(int, accent);
    QFETCH(qreal, ratio);
    // The base class is enough for what both styles share. setTheme() takes a different enum in
    // each, so it is called on the concrete type before the pointer is widened.
    OfficeStyle *style = nullptr;
    if (office2016) {
        auto *s = new Office2016Style;
        s->setTheme(Office2016Style::Theme(theme));
        style = s;
    } else {
        auto *s = new Office2013Style;
        s->setTheme(Office2013Style::Theme(theme));
        style = s;
    }
    style->setAccentColor(OfficeStyle::AccentColor(accent));
    // Without animations a grab cannot catch a colour halfway through a fade.
    style->setAnimationEnabled(false);
    QApplication::setStyle(style);
    {
        // The window lives in a block of its own, so that it and its children are gone before the
        // application style is replaced, and with it deleted, at the end.
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        auto *bar = new RibbonStatusBar;
        window.setStatusBar(bar);
        QFont font = bar->font();
        font.setPixelSize(24); // whole pixels of ink, not only the edges of thin strokes
        bar->setFont(font);
        auto *label = new QLabel(QStringLiteral("Page"), bar);
        label->setFont(font);
        // Permanent widgets sit at the right end and stay visible while a message shows at the
        // left. The three texts are therefore on screen together, and the middle of the bar
        // remains bare.
        bar->addPermanentWidget(label, 0);
        auto *button = new QToolButton(bar);
        button->setText(QStringLiteral("100%"));
        button->setAutoRaise(true);
        button->setFont(font);
        bar->addPermanentWidget(button, 0);
        bar->showMessage(QStringLiteral("Ready"));
        window.resize(600, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The image is sized in physical pixels, 1200 x 400 for a 600 x 200 window at ratio 2.
        // With the ratio set on it, render() still works in logical coordinates. Magenta marks
        // whatever the window leaves unpainted.
        QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        window.render(&image);
        // pixelColor() counts physical pixels while widgets report logical ones, so position and
        // size are both scaled. The size is scaled rather than the bottom right corner, because
        // QRect's right() and bottom() are inclusive and would lose pixels: a width of 50 has to
        // become 100.
        auto physical = [&](const QRect &r) {
            return QRect((QPointF(r.topLeft()) * ratio).toPoint(), r.size() * ratio);
        };
        const QRect barRect = bar->geometry();
        // The bar's fill between the message on the left and the permanent widgets on the right.
        const QColor fill = image.pixelColor((QPointF(barRect.center()) * ratio).toPoint());
        // The message is drawn by the bar itself and has no widget to ask, so the left quarter of
        // the bar is searched for it. The other two are mapped to the window, whose origin is also
        // that of the image.
        const struct {
            const char *what;
            QRect rect;
        } texts[] = {{"message", QRect(barRect.left(), barRect.top(), barRect.width() / 4, barRect.height())},
                {"label", QRect(label->mapTo(&window, QPoint(0, 0)), label->size())},
                {"tool button", QRect(button->mapTo(&window, QPoint(0, 0)), button->size())}};
        QStringList unreadable;
        for (const auto &text : texts) {
            const QRect r = physical(text.rect);
            // Starting from the fill at a ratio of 1 means that a text which is not drawn at all
            // stays at 1.0 and is reported as unreadable. The best pixel counts, since those at
            // the edges of letters are blends with the fill.
            QColor ink = fill;
            double best = 1.0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const double contrast = vln_contrastRatio(c, fill);
                    if (contrast > best) {
                        best = contrast;
                        ink = c;
                    }
                }
            }
            // Failures are gathered before the verdict, so one run of a row names each of the
            // three texts that is too faint, with its colours and ratio.
            if (best < 3.0)
                unreadable << QStringLiteral("%1: %2 on %3 = %4:1")
                                      .arg(QLatin1String(text.what), ink.name(), fill.name())
                                      .arg(best, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_Office2013Style::checkBoxMark_data()
{
    // The mark is the text colour moved away from the window: darker by 0.4 on a light one,
    // lighter by 0.4 on a dark one. The hover colour comes from the accent, but only while
    // enabled; the last row expects the same mark as the first.
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("mark");
    const QColor text(0x505050);
    const QColor accentHover = QColor::fromRgb(StyleHelper::pixelAlpha(0x2B579A, 75)).lighter(150);
    QTest::newRow("light window") << QColor(Qt::white) << false << true
                                  << QColor::fromRgb(StyleHelper::colorMakeDarker(text.rgb(), 0.4));
    QTest::newRow("dark window") << QColor(0x202020) << false << true
                                 << QColor::fromRgb(StyleHelper::colorMakeLighter(text.rgb(), 0.4));
    QTest::newRow("hovered") << QColor(Qt::white) << true << true << accentHover;
    QTest::newRow("hovered but disabled") << QColor(Qt::white) << true << false
                                          << QColor::fromRgb(StyleHelper::colorMakeDarker(text.rgb(), 0.4));
}

void tst_Office2013Style::checkBoxMark()
{
    QFETCH(QColor, window);
    QFETCH(bool, hovered);
    QFETCH(bool, enabled);
    QFETCH(QColor, mark);
    Office2013Style style;
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 41, 41);
    opt.state = QStyle::State_On;
    if (enabled)
        opt.state |= QStyle::State_Enabled;
    if (hovered)
        opt.state |= QStyle::State_MouseOver;
    opt.palette.setColor(QPalette::Window, window);
    // Highlight is given the window's colour, so the ground inside the box looks alike whether the
    // style fills it from one role or the other, and the second probe holds in the hovered rows
    // too.
    opt.palette.setColor(QPalette::Highlight, window);
    opt.palette.setColor(QPalette::Text, QColor(0x505050));
    QImage image = canvas(41, 41);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p);
    p.end();
    // the mark's corner point (0.5 h, h - d) of the 40-pixel box, pen about 5 pixels wide
    const double h = 40, d = 0.13 * 40 + 1;
    // With d = 0.13 * 40 + 1 = 6.2 this gives x = round(19.2) = 19 and y = round(34.3) - 2 = 32.
    // Stepping two pixels up from the corner lands well inside the stroke, where no smoothed edge
    // changes the colour.
    const QPoint corner(qRound(0.5 * h - 0.8), qRound(h - d + 0.5) - 2);
    QCOMPARE(image.pixelColor(corner).rgb(), mark.rgb());
    QCOMPARE(image.pixelColor(20, 3), window); // background inside the box, above the mark
}

void tst_Office2013Style::menuCheckMarkAtRatio2_data()
{
    QTest::addColumn<bool>("office2016");
    QTest::addColumn<int>("theme");
    QTest::newRow("Office2013 White") << false << int(Office2013Style::White);
    QTest::newRow("Office2013 Gray") << false << int(Office2013Style::Gray);
    QTest::newRow("Office2016 Colorful") << true << int(Office2016Style::Colorful);
}

// The menu's check mark is a 1x picture. On a 2x screen it is that picture doubled pixel for pixel and
// reads 3:1 on the white entry; blown up smoothly, its one-pixel strokes faded under that.
void tst_Office2013Style::menuCheckMarkAtRatio2()
{
    QFETCH(bool, office2016);
    QFETCH(int, theme);
    Office2013Style office2013;
    Office2016Style office2016Style;
    // The row's number goes to both styles, each reading it in its own enum. Only the style picked
    // below is drawn, so what it means to the other one does not matter.
    office2013.setTheme(Office2013Style::Theme(theme));
    office2016Style.setTheme(Office2016Style::Theme(theme));
    QStyle *style = office2016 ? static_cast<QStyle *>(&office2016Style) : &office2013;
    QStyleOption opt;
    opt.rect = QRect(0, 0, 20, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_On;
    // The option stays at 20 x 20 logical units for both ratios. Only the image grows, to 40 x 40
    // pixels at ratio 2, which is how a style meets a 2x screen.
    auto draw = [&](qreal dpr) {
        QImage image = canvas(20 * dpr, 20 * dpr);
        image.setDevicePixelRatio(dpr);
        QPainter p(&image);
        style->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &opt, &p);
        p.end();
        return image;
    };
    // The order of the arguments counts: ratio 1 first, then ratio 2. Pixel 5,7 of the second
    // image is held against pixel 2,3 of the first, both halved and rounded down. An empty text
    // means that nothing is wrong.
    const QString fault = doubledPictureFault(draw(1), draw(2), Qt::white);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_Office2013Style::keyTipGradient()
{
    Office2013Style style;
    TextStyleOption opt;
    opt.rect = QRect(0, 0, 20, 100);
    // No text, so that no letter lies over the probed pixels.
    opt.text = QString();
    opt.palette.setColor(QPalette::Light, QColor(0, 0, 0));
    opt.palette.setColor(QPalette::Midlight, QColor(200, 200, 200));
    QImage image = canvas(20, 100);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonKeyTip), &opt, &p);
    p.end();
    // The fill runs from Light at the top, 0, to Midlight at the bottom, 200, so red grows by
    // about 2 per row: near 3 at row 1, 100 in the middle and 197 at row 98. The tolerance of 10
    // covers rounding but not a swapped or a flat fill.
    QVERIFY(image.pixelColor(10, 1).red() < 10);
    QVERIFY(image.pixelColor(10, 98).red() > 190);
    QVERIFY(qAbs(image.pixelColor(10, 50).red() - 100) < 10);
}

void tst_Office2013Style::groupSeparatorLeavesCaptionFree()
{
    // A tall centred separator: the line stops short of the caption on both sides.
    Office2013Style style;
    Vorlin::RibbonGroup group;
    QStyleOptionGroupBox opt;
    opt.rect = QRect(0, 0, 15, 200);
    opt.text = QStringLiteral("Caption");
    opt.textAlignment = Qt::AlignVCenter;
    // Metrics and painter both take the group's font. The caption's width is measured with the one
    // and drawn with the other, so they must agree for the band below to be right.
    opt.fontMetrics = QFontMetrics(group.font());
    opt.palette.setColor(QPalette::Shadow, QColor(0x0000FF));
    opt.state = QStyle::State_Enabled;
    QImage image = canvas(15, 200);
    QPainter p(&image);
    p.setFont(group.font());
    style.drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &opt, &p, &group);
    p.end();
    // The caption runs along the line, from top to bottom, so its text width is the height of the
    // band it needs, half of it on each side of the centre at 100.
    const int tw = opt.fontMetrics.boundingRect(opt.text).width();
    const int cx = 7;
    // Matches the exact line colour only. The caption is drawn in a darker shade, so its pixels in
    // the same column do not count as line.
    const auto isLine = [&](int y) { return image.pixelColor(cx, y) == QColor(0x0000FF); };
    QVERIFY(isLine(2));
    QVERIFY(isLine(197));
    // no line pixel inside the caption band around the centre
    for (int y = 100 - tw / 2; y <= 100 + tw / 2; ++y)
        QVERIFY2(!isLine(y), qPrintable(QString::number(y)));
    // the caption itself is drawn (darker shadow) in that band
    int ink = 0;
    // A gap alone would satisfy the loop before, so non-white pixels are counted over the full
    // width of the band to show that the caption really fills it.
    for (int y = 100 - tw / 2; y <= 100 + tw / 2; ++y)
        for (int x = 0; x < 15; ++x)
            ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    QVERIFY(ink > 10);
}

void tst_Office2013Style::toolBarHandleRestoresPainter()
{
    Office2013Style style;
    QStyleOption opt;
    // The rectangle is kept away from the origin on purpose: at 0,0 a painter shifted to the
    // handle's corner and never shifted back would still have its old transform, and the check
    // would prove nothing.
    opt.rect = QRect(30, 40, 8, 40);
    opt.state = QStyle::State_Horizontal;
    opt.palette.setColor(QPalette::Midlight, QColor(0xFF0000));
    opt.palette.setColor(QPalette::Window, QColor(0x00FF00));
    QImage image = canvas(100, 100);
    QPainter p(&image);
    const QTransform before = p.transform();
    style.drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &opt, &p);
    QCOMPARE(p.transform(), before);
    p.end();
    // Both points are relative to the rectangle at 30,40: the handle shows Midlight at offset 2,4
    // and Window at offset 4,6, so the dots are in place as well as in colour.
    QCOMPARE(image.pixelColor(32, 44), QColor(0xFF0000));
    QCOMPARE(image.pixelColor(34, 46), QColor(0x00FF00));
}

void tst_Office2013Style::backstageBackButtonTint()
{
    // The hovered icon takes the accent colour through its own shape: transparent parts stay transparent.
    Office2013Style style;
    QPixmap iconPixmap(16, 16);
    iconPixmap.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixmap is copied into the QIcon; a pixmap
        // should not be shared while it is being painted on.
        QPainter ip(&iconPixmap);
        ip.fillRect(QRect(4, 4, 8, 8), Qt::black);
    }
    QStyleOptionToolButton opt;
    opt.icon = QIcon(iconPixmap);
    opt.iconSize = QSize(16, 16);
    opt.state = QStyle::State_Enabled | QStyle::State_MouseOver;
    QImage image = canvas(16, 16, Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBackstageCloseButton), &opt, &p);
    p.end();
    // 8,8 lies in the icon's black square, which covers 4 to 11, and must now be the accent. 1,1
    // lies in the clear margin and must still show the canvas, so a tint laid over the whole
    // rectangle would fail here.
    QCOMPARE(image.pixelColor(8, 8), QColor(0x2B579A));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));

    // Without the mouse over it the icon keeps its own black. The image is wiped first, so that
    // nothing of the tinted drawing remains.
    opt.state = QStyle::State_Enabled;
    image.fill(Qt::white);
    QPainter p2(&image);
    style.drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBackstageCloseButton), &opt, &p2);
    p2.end();
    QCOMPARE(image.pixelColor(8, 8), QColor(Qt::black));

    // An empty icon leaves nothing to draw, yet the call still answers true, that is, handled. p2
    // has already ended at this point, so the answer must not depend on painting.
    opt.icon = QIcon();
    QVERIFY(privateOf(style)->drawRibbonBackstageCloseButton(&opt, &p2, nullptr));
}

void tst_Office2013Style::menuSeparatorIndent()
{
    Office2013Style style;
    QStyleOptionMenuItem opt;
    opt.menuItemType = QStyleOptionMenuItem::Separator;
    opt.rect = QRect(0, 0, 100, 9);
    opt.palette.setColor(QPalette::Light, QColor(0xFF0000));
    QImage image = canvas(100, 9);
    QPainter p(&image);
    style.drawControl(QStyle::CE_MenuItem, &opt, &p, nullptr);
    p.end();
    // The indent comes from the style's own metric, so the test follows its icon size. On each end
    // the last pixel of the line and the first one beside it are probed: it covers e + 2 to 96 in
    // row 9 / 2 - 1 = 3.
    const int e = style.pixelMetric(QStyle::PM_ToolBarIconSize);
    const int y = 9 / 2 - 1;
    QCOMPARE(image.pixelColor(e + 2, y), QColor(0xFF0000));
    QCOMPARE(image.pixelColor(e + 1, y), QColor(Qt::white));
    QCOMPARE(image.pixelColor(96, y), QColor(0xFF0000));
    QCOMPARE(image.pixelColor(97, y), QColor(Qt::white));
}

void tst_Office2013Style::menuItemTexts()
{
    Office2013Style *style = new Office2013Style;
    // The style sends its text through proxy(), so the recorder receives it although drawControl()
    // is called on the style directly. As the recorder deletes the style, the pointer needs no
    // delete here.
    TextRecorder recorder(style); // owns the style, and is its proxy
    QStyleOptionMenuItem opt;
    opt.menuItemType = QStyleOptionMenuItem::Normal;
    opt.rect = QRect(0, 0, 200, 22);
    opt.state = QStyle::State_Enabled;
    // The tab separates caption from shortcut. Only "Save" is expected to be drawn, so the leading
    // "SplitActionPopup_" must be stripped from the caption.
    opt.text = QStringLiteral("SplitActionPopup_Save\tCtrl+S");
    opt.reservedShortcutWidth = 40;
    QImage image = canvas(200, 22);
    QPainter p(&image);
    style->drawControl(QStyle::CE_MenuItem, &opt, &p, nullptr);
    p.end();
    QCOMPARE(recorder.items.size(), 2);
    const int c = style->pixelMetric(QStyle::PM_ToolBarIconSize);
    // The last column, 199, less the 40 reserved for the shortcut and a further 14 gives 145. The
    // caption ends and the shortcut begins at this column. Items are recorded in the order of
    // drawing, the shortcut first.
    const int captionRight = 199 - 40 - 14;
    QCOMPARE(recorder.items.at(0).text, QStringLiteral("Ctrl+S"));
    QCOMPARE(recorder.items.at(0).rect, QRect(QPoint(captionRight, 2), QPoint(199, 19)));
    QCOMPARE(recorder.items.at(1).text, QStringLiteral("Save"));
    QCOMPARE(recorder.items.at(1).rect, QRect(QPoint(c + 6, 2), QPoint(captionRight, 19)));
}

void tst_Office2013Style::groupSeparatorOtherAlignment()
{
    Office2013Style style;
    Vorlin::RibbonGroup group;
    QStyleOptionGroupBox opt;
    opt.rect = QRect(0, 0, 15, 100);
    opt.text = QStringLiteral("Caption");
    // Without Qt::AlignVCenter the separator of a group draws neither line nor caption. The line
    // colour is set all the same, and the 15 x 100 pixels are checked one by one, so that a stray
    // line anywhere is found.
    opt.textAlignment = Qt::AlignHCenter;
    opt.fontMetrics = QFontMetrics(group.font());
    opt.palette.setColor(QPalette::Shadow, QColor(0x0000FF));
    QImage image = canvas(15, 100);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &opt, &p, &group);
    p.end();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 15; ++x)
            QCOMPARE(image.pixel(x, y), QColor(Qt::white).rgb());
}

void tst_Office2013Style::plainTitleBarHasBackground()
{
    // An MDI child's title bar option is a plain one: the caption must not sit on whatever lies behind it.
    Office2013Style style;
    QWidget window;
    // A palette made from one colour uses it for Window as well, which sets the bar apart from the
    // grey canvas. The probe at 190,2 is far to the right and near the top, clear of the caption.
    window.setPalette(QPalette(QColor(0x5080B0)));
    QStyleOptionTitleBar opt;
    opt.rect = QRect(0, 0, 200, 24);
    opt.state = QStyle::State_Enabled; // inactive
    opt.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    opt.subControls = QStyle::SC_TitleBarLabel;
    opt.text = QStringLiteral("Caption");
    opt.palette = window.palette();
    QImage image = canvas(200, 24, QColor(0xA2A2A2));
    QPainter p(&image);
    style.drawComplexControl(QStyle::CC_TitleBar, &opt, &p, &window);
    p.end();
    QCOMPARE(image.pixelColor(190, 2), window.palette().color(QPalette::Window));

    // dark caption text on a dark bar turns white
    opt.state |= QStyle::State_Active;
    opt.palette.setColor(QPalette::Text, QColor(0x303030));
    // Black underneath and a window colour of lightness 128 both stay under the limit of 200, so
    // light pixels among the first 100 columns can only come from the caption's letters.
    image.fill(Qt::black);
    QPainter p2(&image);
    style.drawComplexControl(QStyle::CC_TitleBar, &opt, &p2, &window);
    p2.end();
    int white = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 100; ++x)
            white += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    QVERIFY(white > 5);
}

void tst_Office2013Style::dockTitleClearOfButtons()
{
    Office2013Style *style = new Office2013Style;
    TextRecorder recorder(style);
    QDockWidget dock;
    QStyleOptionDockWidget opt;
    // Too narrow for the title, all the more as the close and float buttons each take a part of
    // the width.
    opt.rect = QRect(0, 0, 140, 22);
    opt.title = QStringLiteral("A rather long dock widget title");
    opt.closable = true;
    opt.floatable = true;
    opt.state = QStyle::State_Enabled;
    QImage image = canvas(140, 22);
    QPainter p(&image);
    style->drawControl(QStyle::CE_DockWidgetTitle, &opt, &p, &dock);
    p.end();
    QCOMPARE(recorder.items.size(), 1);
    // The free area is asked of the style itself, so the limit moves along with its button sizes.
    // The ellipsis, 0x2026, shows that the title was shortened to fit and not just cut off by
    // clipping.
    const QRect free = style->subElementRect(QStyle::SE_DockWidgetTitleBarText, &opt, &dock);
    QVERIFY(recorder.items.at(0).rect.right() <= free.right());
    QVERIFY(recorder.items.at(0).text.endsWith(QChar(0x2026)));
    QVERIFY(recorder.items.at(0).text.startsWith(QStringLiteral("A RATHER"))); // upper case by the ribbon hint
}

void tst_Office2013Style::scrollBarsIgnored()
{
    Office2013Style style;
    style.setScrollBarsIgnored(true);
    // false from these functions means that this style did not draw the part. While scroll bars
    // are ignored, the four of them must decline, whatever the option says.
    Office2013StylePrivate *d = privateOf(style);
    QStyleOptionSlider opt;
    opt.rect = QRect(0, 0, 100, 14);
    QImage image = canvas(100, 14);
    QPainter p(&image);
    QVERIFY(!d->drawScrollBar(&opt, &p, nullptr));
    QVERIFY(!d->drawScrollBarSlider(&opt, &p, nullptr));
    QVERIFY(!d->drawScrollBarAddSubLine(QStyle::CE_ScrollBarAddLine, &opt, &p, nullptr));
    QVERIFY(!d->drawScrollBarAddSubPage(QStyle::CE_ScrollBarAddPage, &opt, &p, nullptr));
    // The switch takes effect at once and in both directions: the same page part that was declined
    // a moment ago is drawn again, without a new style or a polish.
    style.setScrollBarsIgnored(false);
    QVERIFY(d->drawScrollBarAddSubPage(QStyle::CE_ScrollBarAddPage, &opt, &p, nullptr));
}

// The macro creates the QApplication that the widgets and setStyle() need. The moc output is
// included after it because the classes with Q_OBJECT are declared in a source file and not in a
// header.
QTEST_MAIN(tst_Office2013Style)
#include "tst_office2013.moc"
