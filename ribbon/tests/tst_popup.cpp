/*
 * Checks popup alert windows, the draw helpers that paint them and the ribbon's popup menu by
 * comparing rectangles, pixels and private state with worked-out numbers. Window tests build an
 * alert with a fixed-size body, show it, then call its timer slots by name or send mouse events
 * directly, so an animation is stepped tick by tick. Visible alerts register with one shared
 * manager, which also keeps the last dragged position, so a test has to close what it shows, and a
 * cleanup step after it checks the list and resets the position. Menu tests use a small fixture
 * that is already popped up and resizable.
 */
#include <cmath>

#include <QtGui/QDesktopServices>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/OfficePopupWindow.h>

#include "popup/OfficePopupMenu_p.h"
#include "popup/OfficePopupWindow_p.h"
#include "popup/PopupDrawHelper_p.h"

VORLIN_USE_NAMESPACE

namespace {

using Private = OfficePopupWindowPrivate;

// Gives the tests the window's private state (timers, alpha, current rectangle), which they both
// read and, in places, set directly.
Private *dptr(OfficePopupWindow *w) { return Private::get(w); }

// Returns a new helper that the caller must delete. A kind that matches none of the names falls
// through to the base helper, which is how the "base" rows get theirs.
PopupDrawHelper *makeHelper(const QString &kind)
{
    if (kind == QLatin1String("2000"))
        return new PopupOffice2000DrawHelper;
    if (kind == QLatin1String("MSN"))
        return new PopupMSNDrawHelper;
    if (kind == QLatin1String("2003"))
        return new PopupOffice2003DrawHelper;
    if (kind == QLatin1String("2007"))
        return new PopupOffice2007DrawHelper;
    if (kind == QLatin1String("2010"))
        return new PopupOffice2010DrawHelper;
    return new PopupDrawHelper;
}

// Builds the smallest title row option: it starts at (0, 0) and has a close button, with neither
// text nor icon. Tests that need a label or an icon add them to the returned copy.
StyleOptionPopupTitleBar titleOption(int width, int height)
{
    StyleOptionPopupTitleBar option;
    option.rect = QRect(0, 0, width, height);
    option.subControls = QStyle::SC_TitleBarCloseButton;
    return option;
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
// gives 0 and white gives 1.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG contrast ratio, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05)
// = 21. Taking the larger luminance on top makes the order of the arguments irrelevant.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The best contrast between the most common colour of a device rectangle (its background) and any other
// colour in it (the ink).
double inkContrast(const QImage &image, const QRect &rect)
{
    // Counts start at 0 for a colour not met before, so the increment below needs no check. The
    // rectangle must lie inside the image and be in device pixels, because pixel() ignores the
    // device pixel ratio.
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    // Starting below zero lets the first colour be taken whatever its count. Between equally
    // common colours the hash order decides, so the result is only meaningful where one colour
    // clearly dominates.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // 1.0 is the contrast of a colour with itself, so a rectangle of a single colour reports 1.0
    // and fails a readability check.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(QColor(it.key()), QColor(background)));
    return best;
}

// Draws the widget as a screen with the given scale would show it. A 208 x 93 widget at ratio 2
// gives a 416 x 186 image, so callers must multiply widget rectangles by the ratio before they
// look up pixels.
QImage renderAt(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before rendering: it makes the painter work in widget coordinates and scale them
    // up. Without it the widget would fill only the top-left quarter of a 2x image.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// Delivers the event at once, without the event queue, so its effects can be checked on the next
// line. The global position is worked out from where the widget is now: after the window has
// moved, the same local point means another place on the screen.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Starts from a screen position instead of a local one, so the target of a drag does not depend on
// how far earlier moves have resized or shifted the widget. A move event names no button of its
// own; the held ones go in buttons.
void sendGlobalMove(QWidget *w, const QPoint &global, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(w->mapFromGlobal(global)), QPointF(global), Qt::NoButton, buttons,
            Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A window with a fixed-size body, so that every geometry below is known.
OfficePopupWindow *makeWindow(QSize body = QSize(200, 60))
{
    OfficePopupWindow *w = new OfficePopupWindow;
    QWidget *central = new QWidget;
    central->setFixedSize(body);
    w->setCentralWidget(central);
    return w;
}

} // namespace

// Stands in for the desktop's URL opener, so that a link the alert lets through is recorded
// instead of starting a browser or mail program.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this by name, so it has to remain a slot called "open" that takes a
    // QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// QtTest runs each private slot as a test and takes the rows of a test from the slot of the same
// name ending in _data. cleanup() runs after every row, not just after every function.
class tst_Popup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    // draw helpers
    void helperMetrics_data();
    void helperMetrics();
    void helperCloseRect_data();
    void helperCloseRect();
    void helperTitleRects();
    void helperHitTest();
    void helperColors();
    void helperForeignOptionsDrawNothing();
    void baseTitleRowPixels();
    void closePictureStates_data();
    void closePictureStates();
    void office2003GripDots();

    // alert window
    void defaultShowAndCollapse();
    void stackedAlerts();
    void animationSteps_data();
    void animationSteps();
    void fadeRampAndHover();
    void hoverCancelsSlideCollapse();
    void pressDuringExpansionFinishesIt();
    void releaseOverCloseButtonCloses();
    void negativeDisplayTimeStartsNoTimer_data();
    void negativeDisplayTimeStartsNoTimer();
    void hiddenPersistentAlertCanShowAgain();
    void transparencyClamped_data();
    void transparencyClamped();
    void centerAnchorUsesInitialGeometry();
    void layoutOfTitleAndBody();
    void alertReadable_data();
    void alertReadable();
    void destroyedWhileVisibleLeavesManagerClean();
    void staticShowPopupDeletesOnClose();
    void staticShowPopupBodyIsPlainText();
    void contentReadsOnTheBody_data();
    void contentReadsOnTheBody();
    void bodyLinksReadOnTheBody();
    void richTitleShowsAsText();
    void longTitleWidensTheWindow();
    void richBodyOpensOnlyWebAndMailLinks();
    void dragClampedAndRemembered();

    // popup menu
    void popupMenuMargins();
    void popupMenuGripDragClamped();
    void popupMenuStripLeftOfCornerSwallowed();
    void popupMenuCursorBalanced();
    void popupMenuZeroOpacityRaised();
};

// Runs once before the first test. If it fails, the tests are not run, as the metrics they compare
// would come from the wrong style.
void tst_Popup::initTestCase()
{
    // The popup menu's grip metric is the suite's: the ribbon installs the common style.
    QVERIFY(CommonStyle::ensureStyle() != nullptr);
}

void tst_Popup::cleanup()
{
    // The manager outlives the tests, and an alert left in it would push the next test's alert up
    // the screen, away from the corner that test expects.
    const QList<OfficePopupWindow *> left = ManagerPopup::instance()->windows();
    QVERIFY2(left.isEmpty(), "an alert stayed registered after its test");
    // The drag test leaves the dragged corner here, and the next alert would start from it. (-1,
    // -1) puts the manager back so that alerts use the corner of the available area again.
    ManagerPopup::instance()->m_anchor = QPoint(-1, -1);
    // Override cursors form a stack for the whole application. A test that stopped half-way may
    // have left some on it, so the loop pops until none remains.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

// draw helpers

void tst_Popup::helperMetrics_data()
{
    // Columns must be declared before the rows, and their names and types must match the QFETCH
    // lines of the test.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("title");
    QTest::newRow("base") << QString() << 2 << 25;
    QTest::newRow("2000") << "2000" << 2 << 22;
    QTest::newRow("MSN") << "MSN" << 2 << 22;
    QTest::newRow("2003") << "2003" << 2 << 7;
    QTest::newRow("2007") << "2007" << 2 << 7;
    QTest::newRow("2010") << "2010" << 2 << 7;
}

void tst_Popup::helperMetrics()
{
    QFETCH(QString, kind);
    QFETCH(int, frame);
    QFETCH(int, title);
    // The check macros return from the function on failure; the scoped pointer deletes the helper
    // on that path too.
    QScopedPointer<PopupDrawHelper> helper(makeHelper(kind));
    QCOMPARE(helper->pixelMetric(QStyle::PM_DefaultFrameWidth), frame);
    QCOMPARE(helper->pixelMetric(QStyle::PM_TitleBarHeight), title);
    // Other metrics are the application style's.
    QCOMPARE(helper->pixelMetric(QStyle::PM_ScrollBarExtent),
            QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void tst_Popup::helperCloseRect_data()
{
    // Rectangles are given by their two corners, both included. In a row 200 wide the last column
    // is 199, so 3 px in gives 196 as the right edge, and 13 px leads back to 184.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("expected");
    // A title row 200 wide: the 13-px square 3 px in from the right.
    QTest::newRow("base") << QString() << QRect(QPoint(184, 6), QPoint(196, 18));
    // The square is centred in the row, so a lower row moves it up: rows 4 to 16 around 10 for a
    // height of 22, against 6 to 18 around 12 for a height of 25.
    QTest::newRow("2000") << "2000" << QRect(QPoint(184, 4), QPoint(196, 16));
    // Below the 7-px grip band: e = 7 + 2 * 2 + 12 = 23.
    QTest::newRow("2003") << "2003" << QRect(QPoint(184, 11), QPoint(196, 23));
    QTest::newRow("2010") << "2010" << QRect(QPoint(184, 11), QPoint(196, 23));
}

void tst_Popup::helperCloseRect()
{
    QFETCH(QString, kind);
    QFETCH(QRect, expected);
    QScopedPointer<PopupDrawHelper> helper(makeHelper(kind));
    // The row height comes from the same helper, so the 2003 and 2010 rows ask with a 7-px title.
    // Their square, at 11 to 23, therefore lies wholly outside the option's rectangle, and that is
    // expected.
    const StyleOptionPopupTitleBar option = titleOption(200, helper->pixelMetric(QStyle::PM_TitleBarHeight));
    QCOMPARE(helper->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton), expected);
}

// Follows the label through four cases: beside an icon and a close button, with neither, in a thin
// row without text, and in a thin row with text.
void tst_Popup::helperTitleRects()
{
    PopupDrawHelper base;
    StyleOptionPopupTitleBar option = titleOption(200, 25);
    option.subControls |= QStyle::SC_TitleBarSysMenu;
    option.text = QStringLiteral("Mail");
    option.fontMetrics = QFontMetrics(QApplication::font());
    // The icon square starts 2 px in and ends at 24, the last line of a 25-px row.
    QCOMPARE(base.subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarSysMenu),
            QRect(QPoint(2, 2), QPoint(24, 24)));

    // Measured instead of written as a number, because the height depends on the font of the
    // machine that runs the test.
    const int textHeight = option.fontMetrics.boundingRect(option.text).height();
    // Centres the text with integer halves. For a text 15 high: 12 - 7 = 5 as the top and 5 + 15 +
    // 1 = 21 as the bottom, which is 17 lines, two more than the text needs.
    const int top = (25 - 1) / 2 - (textHeight - 1) / 2;
    const QRect label = base.subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel);
    QCOMPARE(label.left(), 25); // the option's height, beside the icon
    QCOMPARE(label.top(), top);
    QCOMPARE(label.bottom(), top + textHeight + 1);
    QCOMPARE(label.right(), 200 - 13 - 1);

    // With no button and no icon the label keeps the full row width of 200 but starts at 2, hence
    // 201 as its last column.
    option.subControls = QStyle::SC_None;
    const QRect plain = base.subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel);
    QCOMPARE(plain.left(), 2);
    QCOMPARE(plain.right(), 201);

    PopupOffice2003DrawHelper office;
    StyleOptionPopupTitleBar thin = titleOption(200, 7);
    thin.fontMetrics = option.fontMetrics;
    // No text yields a null rectangle, so an Office 2003 alert without a title sets no space aside
    // for one.
    QVERIFY(office.subControlRect(QStyle::CC_TitleBar, &thin, QStyle::SC_TitleBarLabel).isNull());
    thin.text = QStringLiteral("Mail");
    const QRect below = office.subControlRect(QStyle::CC_TitleBar, &thin, QStyle::SC_TitleBarLabel);
    QCOMPARE(below.left(), 5);
    QCOMPARE(below.top(), 7 + 2);
    QCOMPARE(below.bottom(), 9 + textHeight + 2 + 1);
}

void tst_Popup::helperHitTest()
{
    PopupDrawHelper helper;
    const StyleOptionPopupTitleBar option = titleOption(200, 25);
    QCOMPARE(helper.hitTestComplexControl(QStyle::CC_TitleBar, &option, QPoint(190, 12)),
            QStyle::SC_TitleBarCloseButton);
    QCOMPARE(helper.hitTestComplexControl(QStyle::CC_TitleBar, &option, QPoint(183, 12)), QStyle::SC_None);
    QCOMPARE(helper.hitTestComplexControl(QStyle::CC_TitleBar, &option, QPoint(190, 19)), QStyle::SC_None);
    // A plain title-bar option is not the alert's: nothing is hit.
    QStyleOptionTitleBar plain;
    // Same rectangle, same sub-control and same point as the hit above, so the type of the option
    // is the one thing that can change the answer.
    plain.rect = option.rect;
    plain.subControls = QStyle::SC_TitleBarCloseButton;
    QCOMPARE(helper.hitTestComplexControl(QStyle::CC_TitleBar, &plain, QPoint(190, 12)), QStyle::SC_None);
}

void tst_Popup::helperColors()
{
    // The colours are set when a window takes the style, not at construction.
    OfficePopupWindow window;
    PopupOffice2003DrawHelper office;
    // An invalid colour shows that the constructor alone sets nothing. Code that uses a helper
    // without a window has to call updateColors() itself, as the pixel tests below do.
    QVERIFY(!office.hoverFill.isValid());
    window.setStyle(&office);
    QCOMPARE(office.framePalette.color(QPalette::Window), QColor(116, 116, 116));
    QCOMPARE(office.framePalette.color(QPalette::Inactive, QPalette::Light), QColor(196, 218, 250));
    QCOMPARE(office.gripPalette.color(QPalette::Dark), QColor(0, 45, 150));
    QCOMPARE(office.borderPalette.color(QPalette::Light), QColor(0, 45, 250));
    QCOMPARE(office.hoverFill, QColor(255, 238, 194));
    QCOMPARE(office.pressedFill, QColor(254, 128, 62));
    QCOMPARE(office.pressedBorder, QColor(0, 0, 128));
    // The Office 2003 family hands the window's palette to the options.
    QCOMPARE(dptr(&window)->palette, window.palette());

    PopupOffice2010DrawHelper later;
    // Changing the style of a live window must set up the new helper as well. The 2010 look leaves
    // the hover fill unset, unlike the 2003 look before it.
    window.setStyle(&later);
    QVERIFY(!later.hoverFill.isValid());
    QVERIFY(later.boldTitle);

    PopupMSNDrawHelper msn;
    window.setStyle(&msn);
    QCOMPARE(msn.titleTextColor, QColor(Qt::black));
    QVERIFY(!msn.boldTitle);
    // The helpers are declared after the window and so are destroyed before it. Dropping the style
    // here keeps the window from holding a pointer to a dead one.
    window.setStyle(nullptr);
}

// Both calls pass an option of a more general type than the helper expects. The green fill serves
// as a marker: if anything were painted, the middle pixel would change.
void tst_Popup::helperForeignOptionsDrawNothing()
{
    PopupDrawHelper helper;
    helper.updateColors();
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    QStyleOptionTitleBar plain;
    plain.rect = image.rect();
    helper.drawComplexControl(QStyle::CC_TitleBar, &plain, &painter);
    QStyleOption notFrame;
    notFrame.rect = image.rect();
    helper.drawPrimitive(QStyle::PE_FrameWindow, &notFrame, &painter);
    // Painting has to be finished before the image is read.
    painter.end();
    QCOMPARE(image.pixelColor(50, 30), QColor(Qt::green));
}

void tst_Popup::baseTitleRowPixels()
{
    // No window takes this helper as its style, so its colours have to be set by hand before it
    // draws.
    PopupDrawHelper helper;
    helper.updateColors();
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    QStyleOptionFrame frame;
    frame.rect = image.rect();
    // A line width of 4 puts the start of the gradient at 25 + 4 = 29, the line sampled below.
    frame.lineWidth = 4;
    // The frame is painted first and the title bar over it. In the opposite order the frame would
    // cover the close button.
    helper.drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter);
    StyleOptionPopupTitleBar title = titleOption(200, 25);
    title.palette = QApplication::palette();
    helper.drawComplexControl(QStyle::CC_TitleBar, &title, &painter);
    painter.end();

    const QColor frameColor(116, 116, 116);
    QCOMPARE(image.pixelColor(1, 1), frameColor);         // title row
    QCOMPARE(image.pixelColor(2, 50), frameColor);        // left border, 3 px wide
    QCOMPARE(image.pixelColor(197, 97), frameColor);      // bottom-right border
    // The body starts at the title height; its top band is a gradient that
    // starts line-width pixels in, from white darkened by 111 down to white.
    QCOMPARE(image.pixelColor(3, 25), QColor(Qt::white));
    // White darkened by 111 is about 230 per channel. One step of difference is allowed for the
    // rounding of the gradient.
    const QColor bandTop = image.pixelColor(100, 29);
    QVERIFY(qAbs(bandTop.red() - QColor(Qt::white).darker(111).red()) <= 1);
    QCOMPARE(image.pixelColor(100, 70), QColor(Qt::white)); // below the 31-px band
    // The close button's panel and glyph sit in the 13-px square.
    bool glyph = false;
    // The exact look of the glyph is left open: one pixel in the square that differs from the
    // frame colour is enough. The check after the loop shows that the column just left of the
    // square is untouched.
    for (int x = 184; x <= 196; ++x) {
        for (int y = 6; y <= 18; ++y)
            glyph = glyph || image.pixelColor(x, y) != frameColor;
    }
    QVERIFY(glyph);
    QCOMPARE(image.pixelColor(183, 12), frameColor);
}

void tst_Popup::closePictureStates_data()
{
    // The state says what the mouse does, and active says whether it does so over the close
    // button. The second row has the mouse over the title bar but not on the button, so the
    // picture must stay in its normal state.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("normal") << int(QStyle::State_None) << false << QColor(Qt::red);
    QTest::newRow("hover without hot close") << int(QStyle::State_MouseOver) << false << QColor(Qt::red);
    QTest::newRow("hovered") << int(QStyle::State_MouseOver) << true << QColor(Qt::green);
    QTest::newRow("pressed") << int(QStyle::State_Sunken) << true << QColor(Qt::blue);
}

void tst_Popup::closePictureStates()
{
    QFETCH(int, state);
    QFETCH(bool, active);
    QFETCH(QColor, expected);
    // Three 10-px states side by side.
    QImage strip(30, 10, QImage::Format_ARGB32);
    QPainter stripPainter(&strip);
    // Each state gets its own plain colour, so a single pixel tells which third of the strip was
    // used.
    stripPainter.fillRect(0, 0, 10, 10, Qt::red);
    stripPainter.fillRect(10, 0, 10, 10, Qt::green);
    stripPainter.fillRect(20, 0, 10, 10, Qt::blue);
    stripPainter.end();

    PopupDrawHelper helper;
    helper.updateColors();
    QImage image(200, 25, QImage::Format_ARGB32);
    // Only the title bar is drawn here, so a pixel that neither the button nor its picture touches
    // stays white.
    image.fill(Qt::white);
    QPainter painter(&image);
    StyleOptionPopupTitleBar title = titleOption(200, 25);
    title.pixmap = QPixmap::fromImage(strip);
    title.state = QStyle::State(state);
    title.activeSubControls = active ? QStyle::SC_TitleBarCloseButton : QStyle::SC_None;
    helper.drawComplexControl(QStyle::CC_TitleBar, &title, &painter);
    painter.end();
    // Centred in the square from (184, 6): the picture covers 185..194, 7..16.
    QCOMPARE(image.pixelColor(185, 7), expected);
    QCOMPARE(image.pixelColor(194, 16), expected);
    // Column 184 is in the square but left of the picture. White here means that no button panel
    // is drawn behind a picture.
    QCOMPARE(image.pixelColor(184, 12), QColor(Qt::white));
}

void tst_Popup::office2003GripDots()
{
    PopupOffice2003DrawHelper helper;
    helper.updateColors();
    QImage image(102, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    StyleOptionPopupTitleBar title = titleOption(102, 7);
    helper.drawComplexControl(QStyle::CC_TitleBar, &title, &painter);
    painter.end();
    // The band is 100 px wide: s = (100 - 36) / 2 = 32, dots at 33, 37, ... 65; by = 1.
    for (int i = 0; i < 9; ++i) {
        const int x = 33 + 4 * i;
        QCOMPARE(image.pixelColor(x, 3), QColor(97, 116, 152));
        QCOMPARE(image.pixelColor(x + 1, 3), QColor(249, 249, 251));
        QCOMPARE(image.pixelColor(x - 1, 2), QColor(40, 50, 71));
    }
    // The last dot is at 65 and its light pixel at 66, so 70 is where a tenth dot would show.
    const QColor gap = image.pixelColor(70, 3);
    QVERIFY(gap != QColor(97, 116, 152) && gap != QColor(249, 249, 251));
    // No close glyph is drawn in the title row for this family (close rect is below the band).
    QCOMPARE(image.pixelColor(0, 20), QColor(Qt::white));
}

// alert window

void tst_Popup::defaultShowAndCollapse()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    // The spies count the signals, so that one show and one hide are seen to announce themselves
    // exactly once.
    QSignalSpy shown(w.data(), &OfficePopupWindow::aboutToShow);
    QSignalSpy hidden(w.data(), &OfficePopupWindow::aboutToHide);
    QVERIFY(w->showPopup());
    QCOMPARE(shown.count(), 1);
    QVERIFY(w->isVisible());
    const QRect area = vln_availableGeometry(w.data());
    // The alert sits one pixel inside the corner of the available area in both directions, since
    // its anchor is the corner itself.
    QCOMPARE(w->geometry().bottomRight(), area.bottomRight() - QPoint(1, 1));
    QCOMPARE(w->geometry().size(), w->sizeHint());
    // With no animation set, the window goes straight to Shown without passing through Expanding.
    QCOMPARE(dptr(w.data())->state, Private::PopupStateShown);
    QVERIFY(dptr(w.data())->showDelayTimer.isActive());
    QCOMPARE(dptr(w.data())->showDelayTimer.interval(), 5000);
    QVERIFY(ManagerPopup::instance()->windows().contains(w.data()));
    // Not Hidden: a second show is refused.
    QVERIFY(!w->showPopup());

    // Calls the slot that the display timer triggers, which has the same name as the timer,
    // instead of waiting 5 seconds. With no animation the collapse ends within the call, so the
    // window is hidden and off the manager's list on the next line.
    QMetaObject::invokeMethod(w.data(), "showDelayTimer");
    QVERIFY(!w->isVisible());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(dptr(w.data())->state, Private::PopupStateHidden);
    QVERIFY(ManagerPopup::instance()->windows().isEmpty());
}

void tst_Popup::stackedAlerts()
{
    // The heights differ so that the test can tell whether an alert is placed by its neighbour's
    // edge or by some fixed distance.
    QScopedPointer<OfficePopupWindow> first(makeWindow(QSize(200, 60)));
    QScopedPointer<OfficePopupWindow> second(makeWindow(QSize(200, 40)));
    QScopedPointer<OfficePopupWindow> third(makeWindow(QSize(200, 80)));
    QVERIFY(first->showPopup());
    QVERIFY(second->showPopup());
    QVERIFY(third->showPopup());
    // bottom() is the last line inside a rectangle, so a bottom one less than the neighbour's top
    // means the two touch without overlapping.
    QCOMPARE(second->geometry().bottom(), first->geometry().top() - 1);
    QCOMPARE(third->geometry().bottom(), second->geometry().top() - 1);
    QCOMPARE(second->geometry().right(), first->geometry().right());
    QCOMPARE(ManagerPopup::instance()->windows().size(), 3);
    // Each must be closed before the end, because cleanup() runs with the manager's list expected
    // to be empty.
    first->closePopup();
    second->closePopup();
    third->closePopup();
}

void tst_Popup::animationSteps_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("steps");
    // Steps are the speed divided by the 16 ms tick, rounded down and at least 1: 100 / 16 gives
    // 6, 10 / 16 gives 0 and is raised to 1, and 256 / 16 gives 16.
    QTest::newRow("100") << 100 << 6;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("256") << 256 << 16;
}

void tst_Popup::animationSteps()
{
    QFETCH(int, speed);
    QFETCH(int, steps);
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setAnimation(OfficePopupWindow::PopupAnimationSlide);
    w->setAnimationSpeed(speed);
    QVERIFY(w->showPopup());
    // Speed and animation are set before showing, as the step count is fixed when the expansion
    // starts.
    QCOMPARE(dptr(w.data())->state, Private::PopupStateExpanding);
    QCOMPARE(dptr(w.data())->steps, steps);
    QCOMPARE(dptr(w.data())->expandingTimer.interval(), 16);
    // A slide starts as a one-pixel strip at the anchor.
    const QPoint anchor = w->getPosition();
    // Both corners belong to the rectangle and share the same y, so it is one pixel high.
    QCOMPARE(dptr(w.data())->currentRect, QRect(QPoint(anchor.x() - w->sizeHint().width(), anchor.y()), anchor));
    // Exactly the planned number of ticks must end in Shown with the timer stopped and the window
    // at its final place. One step more or less would leave the state wrong.
    for (int i = 0; i < steps; ++i)
        QMetaObject::invokeMethod(w.data(), "expandingTimer");
    QCOMPARE(dptr(w.data())->state, Private::PopupStateShown);
    QVERIFY(!dptr(w.data())->expandingTimer.isActive());
    QCOMPARE(w->geometry(), Private::anchoredRect(anchor, w->sizeHint()));
    w->closePopup();
}

void tst_Popup::fadeRampAndHover()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setAnimation(OfficePopupWindow::PopupAnimationFade);
    // 200 / 255 is chosen because alpha is kept as a whole number from 0 to 255, so it comes back
    // as exactly 200.
    w->setTransparency(200 / 255.0);
    QCOMPARE(dptr(w.data())->alpha, 200);
    QVERIFY(w->showPopup());
    Private *d = dptr(w.data());
    QCOMPARE(d->currentAlpha, 0);
    QCOMPARE(w->windowOpacity(), 0.0);
    int last = 0;
    int ticks = 0;
    // The limit of 100 ends the loop if the expansion never finishes; the count of 16 is then what
    // fails.
    while (d->state == Private::PopupStateExpanding && ticks < 100) {
        QMetaObject::invokeMethod(w.data(), "expandingTimer");
        ++ticks;
        // Each tick must raise the alpha until it reaches the target, so a fade that stalls or
        // runs backwards is caught at once.
        QVERIFY(d->currentAlpha > last || d->currentAlpha == 200);
        last = d->currentAlpha;
    }
    QCOMPARE(ticks, 16);
    QCOMPARE(d->currentAlpha, 200);
    QCOMPARE(w->windowOpacity(), 200 / 255.0);

    // The enter and leave events are made by hand, so the result does not depend on where the real
    // mouse pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w.data(), &enter);
    QVERIFY(d->hovered);
    // Under the mouse the alert becomes fully opaque, whatever transparency was set, and it
    // returns to its own alpha when the mouse leaves.
    QCOMPARE(w->windowOpacity(), 1.0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.data(), &leave);
    QVERIFY(!d->hovered);
    QCOMPARE(w->windowOpacity(), 200 / 255.0);

    // A collapse interrupted by the mouse: a fade goes back to Shown at once.
    QMetaObject::invokeMethod(w.data(), "showDelayTimer");
    // The leave event above has to come first: a hovered alert ignores its display timer and would
    // not start to collapse.
    QCOMPARE(d->state, Private::PopupStateCollapsing);
    QMetaObject::invokeMethod(w.data(), "collapsingTimer");
    // One tick is enough to prove that the fade-out had really begun before the mouse came back.
    QVERIFY(d->currentAlpha < 200);
    QApplication::sendEvent(w.data(), &enter);
    QCOMPARE(d->state, Private::PopupStateShown);
    QVERIFY(!d->collapsingTimer.isActive());
    QCOMPARE(w->windowOpacity(), 1.0);
    w->closePopup();
}

void tst_Popup::hoverCancelsSlideCollapse()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setAnimation(OfficePopupWindow::PopupAnimationSlide);
    QVERIFY(w->showPopup());
    Private *d = dptr(w.data());
    // Sixteen ticks cover the expansion at the default speed, the number the fade test counts.
    for (int i = 0; i < 16; ++i)
        QMetaObject::invokeMethod(w.data(), "expandingTimer");
    QCOMPARE(d->state, Private::PopupStateShown);
    // Kept to show later that an interrupted collapse brings the window back to exactly this
    // rectangle.
    const QRect shownGeometry = w->geometry();

    // While hovered the display timer leaves the window alone.
    d->hovered = true;
    QMetaObject::invokeMethod(w.data(), "showDelayTimer");
    QCOMPARE(d->state, Private::PopupStateShown);
    d->hovered = false;

    QMetaObject::invokeMethod(w.data(), "showDelayTimer");
    QCOMPARE(d->state, Private::PopupStateCollapsing);
    QVERIFY(!d->showDelayTimer.isActive());
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(w.data(), "collapsingTimer");
    // Proves the slide had moved before it is reversed; otherwise the way back would have nothing
    // to undo.
    QVERIFY(w->geometry().height() < shownGeometry.height());

    // A plain mouse move is enough to turn the collapse round. Unlike a fade, which jumps back to
    // Shown, a slide has to travel back and so enters Expanding again.
    sendMouse(w.data(), QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    QCOMPARE(d->state, Private::PopupStateExpanding);
    QVERIFY(!d->collapsingTimer.isActive());
    QCOMPARE(d->steps, 3); // back in as many ticks as the collapse took
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(w.data(), "expandingTimer");
    QCOMPARE(d->state, Private::PopupStateShown);
    QCOMPARE(w->geometry(), shownGeometry);
    // The display time starts anew once the window is back, or the alert would stay open for good.
    QVERIFY(d->showDelayTimer.isActive());
    w->closePopup();
}

void tst_Popup::pressDuringExpansionFinishesIt()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setAnimation(OfficePopupWindow::PopupAnimationUnfold);
    QVERIFY(w->showPopup());
    Private *d = dptr(w.data());
    // An unfold starts from an empty rectangle, so the window has no area of its own until the
    // press completes it.
    QCOMPARE(d->currentRect.size(), QSize(0, 0));
    // The right button is used to show that any press ends the expansion, not only the one that
    // starts a drag.
    sendMouse(w.data(), QEvent::MouseButtonPress, QPoint(0, 0), Qt::RightButton, Qt::RightButton);
    QCOMPARE(d->state, Private::PopupStateShown);
    QVERIFY(!d->expandingTimer.isActive());
    QCOMPARE(w->geometry(), Private::anchoredRect(w->getPosition(), w->sizeHint()));
    w->closePopup();
}

void tst_Popup::releaseOverCloseButtonCloses()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setTitleCloseButtonVisible(true);
    QVERIFY(w->showPopup());
    const int width = w->width();
    // The close square of a 25-px title row: 13 px, 3 px in from the right.
    const QPoint onClose(width - 10, 12);
    // The press is on the body, well away from the button. The release alone decides, so the
    // window must still be visible in between.
    sendMouse(w.data(), QEvent::MouseButtonPress, QPoint(10, 40), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(dptr(w.data())->buttonHeld);
    QVERIFY(w->isVisible());
    sendMouse(w.data(), QEvent::MouseButtonRelease, onClose, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(dptr(w.data())->state, Private::PopupStateHidden);
}

void tst_Popup::negativeDisplayTimeStartsNoTimer_data()
{
    QTest::addColumn<int>("time");
    // Not just -1 but any negative time makes the alert persistent, which is why -5 is tried as
    // well.
    QTest::newRow("-1") << -1;
    QTest::newRow("-5") << -5;
}

void tst_Popup::negativeDisplayTimeStartsNoTimer()
{
    QFETCH(int, time);
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setDisplayTime(time);
    QVERIFY(dptr(w.data())->persistent);
    QVERIFY(w->showPopup());
    // The alert must be fully shown and not merely lack a timer because it is still expanding.
    QCOMPARE(dptr(w.data())->state, Private::PopupStateShown);
    QVERIFY(!dptr(w.data())->showDelayTimer.isActive());
    w->closePopup();
}

void tst_Popup::hiddenPersistentAlertCanShowAgain()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setDisplayTime(-1);
    w->setAnimation(OfficePopupWindow::PopupAnimationSlide);
    QVERIFY(w->showPopup());
    for (int i = 0; i < 16; ++i)
        QMetaObject::invokeMethod(w.data(), "expandingTimer");
    QCOMPARE(dptr(w.data())->state, Private::PopupStateShown);
    // Hidden while hovered: shown again, it is neither hovered nor stuck.
    dptr(w.data())->hovered = true;
    // Hides the window by the plain widget call, not by closePopup(). The hide itself has to reset
    // the state, since showPopup() refuses a window that is not in Hidden.
    w->hide();
    QCOMPARE(dptr(w.data())->state, Private::PopupStateHidden);
    QVERIFY(!dptr(w.data())->collapsingTimer.isActive());
    QVERIFY(!dptr(w.data())->hovered);
    QVERIFY(w->showPopup());
    QVERIFY(w->isVisible());
    w->closePopup();
}

void tst_Popup::transparencyClamped_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 1.0 << 255;
    // 0.5 * 255 = 127.5, and the fraction is dropped, not rounded.
    QTest::newRow("half truncates") << 0.5 << 127;
    QTest::newRow("above one") << 1.5 << 255;
    QTest::newRow("below zero") << -0.5 << 0;
    // 1e9 * 255 does not fit in an int, so the value has to be limited before it is converted.
    QTest::newRow("huge") << 1e9 << 255;
}

void tst_Popup::transparencyClamped()
{
    QFETCH(double, value);
    QFETCH(int, alpha);
    OfficePopupWindow w;
    QCOMPARE(w.transparency(), 1.0);
    w.setTransparency(value);
    QCOMPARE(dptr(&w)->alpha, alpha);
    // Reading back gives the stored step and not the value passed in: 0.5 comes back as 127 / 255,
    // about 0.498.
    QCOMPARE(w.transparency(), alpha / 255.0);
}

void tst_Popup::centerAnchorUsesInitialGeometry()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setLocation(OfficePopupWindow::PopupLocationCenter);
    const QRect a = vln_availableGeometry(w.data());
    const QSize s = w->geometry().size();
    // Makes sure that the size before showing differs from the size hint. If they were equal, the
    // next check could not tell which of the two the centre is based on.
    QVERIFY(s != w->sizeHint());
    // The position is the bottom-right corner of the alert, so half its size is added to the
    // centre of the area. With an area from 0 to 799 and a width of 640 the x is 399 + 320 = 719.
    QCOMPARE(w->getPosition(),
            QPoint((a.left() + a.right()) / 2 + s.width() / 2, (a.top() + a.bottom()) / 2 + s.height() / 2));
    w->setLocation(OfficePopupWindow::PopupLocationBottomRight);
    QCOMPARE(w->getPosition(), a.bottomRight());
    // A position set by hand wins over the location chosen before.
    w->setPosition(QPoint(300, 400));
    QCOMPARE(w->getPosition(), QPoint(300, 400));
}

void tst_Popup::layoutOfTitleAndBody()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow(QSize(200, 60)));
    w->setTitleText(QStringLiteral("New mail"));
    w->setTitleCloseButtonVisible(true);
    QIcon icon;
    QPixmap square(16, 16);
    square.fill(Qt::red);
    icon.addPixmap(square);
    w->setTitleIcon(icon);
    QVERIFY(w->showPopup());
    Private *d = dptr(w.data());
    // Frame 2, title 25, L = 4: (200 + 8) wide, 25 + 60 + 8 high.
    QCOMPARE(w->size(), QSize(208, 93));
    QCOMPARE(d->titleBar->geometry().left(), 4);
    QCOMPARE(d->titleBar->geometry().top(), 0);
    QCOMPARE(d->titleBar->geometry().height(), 25);
    // 208 - 13 - 6 - 7 = 182, so the title bar widget ends before the close square, which starts
    // at 192, and does not take its mouse events.
    QCOMPARE(d->titleBar->geometry().right(), 208 - 13 - 3 * 2 - 7);
    // The body is 4 px in from the left and starts at 25 + 4 = 29, below the title row.
    QCOMPARE(w->centralWidget()->pos(), QPoint(4, 29));
    QVERIFY(d->titleBar->iconLabel->isVisible());
    QVERIFY(d->titleBar->textLabel->isVisible());
    QCOMPARE(d->titleBar->textLabel->text(), QStringLiteral("New mail"));

    const QImage shot = w->grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), QColor(116, 116, 116));
    QCOMPARE(shot.pixelColor(104, 80), QColor(Qt::white)); // body below the band
    // The title text is drawn by the text label over the grey title row.
    const QRect text = d->titleBar->textLabel->geometry().translated(d->titleBar->pos());
    int inked = 0;
    for (int x = text.left(); x <= text.right(); ++x) {
        // Counts the pixels that are not title grey. More than 10 means letters were drawn,
        // without tying the test to a font.
        for (int y = text.top(); y <= text.bottom(); ++y)
            inked += shot.pixelColor(x, y) != QColor(116, 116, 116) ? 1 : 0;
    }
    QVERIFY(inked > 10);
    // Just past the text the grey must show, so the label has not painted a background of its own
    // over the row.
    QCOMPARE(shot.pixelColor(text.right() + 2, 2), QColor(116, 116, 116));
    w->closePopup();
}

void tst_Popup::alertReadable_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
}

void tst_Popup::alertReadable()
{
    QFETCH(qreal, ratio);
    auto *w = new OfficePopupWindow(nullptr);
    // The guard owns the window and deletes it when a check returns early; w is kept as a short
    // name for it.
    QScopedPointer<OfficePopupWindow> guard(w);
    w->setTitleText(QStringLiteral("Backup finished"));
    w->setTitleCloseButtonVisible(true);
    const QString body = QStringLiteral("All 1,204 files of the project were copied to the network share; the next "
                                        "backup runs tonight at eleven unless you change the schedule.");
    w->setBodyText(body);
    w->setDisplayTime(-1);
    // Without an animation the window has its full size and opacity at once, so it can be rendered
    // straight after showing.
    w->setAnimation(OfficePopupWindow::PopupAnimationNone);
    QVERIFY(w->showPopup());
    Private *d = dptr(w);
    QWidget *label = w->centralWidget();
    const QFontMetrics fm(label->font());
    // A long body wraps to a readable measure instead of one line as wide as the text.
    QVERIFY(label->width() < fm.horizontalAdvance(body) / 2);
    QVERIFY(label->height() >= 2 * fm.height());
    // It stays clear of the frame: its text ends inside the white body with room to spare.
    const QImage image = renderAt(w, ratio);
    const QRect bodyText = label->geometry();
    const int right = int((bodyText.right() + 1) * ratio);
    Q_UNUSED(right);
    QVERIFY(bodyText.right() < w->width() - 4);
    // The text area must end at least 4 px before the label does, so the margin is the label's own
    // and not just space around it.
    QVERIFY(label->contentsRect().right() <= bodyText.width() - 4);
    // Position and size are both scaled, as inkContrast() works in device pixels.
    QVERIFY(inkContrast(image, QRect(bodyText.topLeft() * ratio, bodyText.size() * ratio)) >= 3.0);
    // The title reads on the grey title row.
    const QRect title = d->titleBar->textLabel->geometry().translated(d->titleBar->pos());
    QVERIFY2(inkContrast(image, QRect(title.topLeft() * ratio, title.size() * ratio)) >= 3.0,
             qPrintable(QString::number(inkContrast(image, QRect(title.topLeft() * ratio, title.size() * ratio)))));
    w->closePopup();
}

void tst_Popup::destroyedWhileVisibleLeavesManagerClean()
{
    OfficePopupWindow *doomed = makeWindow();
    QVERIFY(doomed->showPopup());
    QVERIFY(ManagerPopup::instance()->windows().contains(doomed));
    // Deletes a visible alert without closing it first. The window has to leave the manager's list
    // while it is destroyed, or the list would keep a dangling pointer.
    delete doomed;
    QVERIFY(ManagerPopup::instance()->windows().isEmpty());

    // A parent taking its alert with it counts the same.
    QScopedPointer<QWidget> parent(new QWidget);
    OfficePopupWindow *child = new OfficePopupWindow(parent.data());
    QVERIFY(child->showPopup());
    // Destroying the parent destroys the alert as its child, with no call on the alert itself.
    parent.reset();
    QVERIFY(ManagerPopup::instance()->windows().isEmpty());

    QScopedPointer<OfficePopupWindow> next(makeWindow());
    QVERIFY(next->showPopup());
    // A fresh alert in the very corner proves that no room is still held for the two that are
    // gone.
    QCOMPARE(next->geometry().bottomRight(), vln_availableGeometry(next.data()).bottomRight() - QPoint(1, 1));
    next->closePopup();
}

void tst_Popup::staticShowPopupDeletesOnClose()
{
    QVERIFY(OfficePopupWindow::showPopup(nullptr, QIcon(), QStringLiteral("Title"), QStringLiteral("Body"), true));
    QCOMPARE(ManagerPopup::instance()->windows().size(), 1);
    // The static call returns only success, so the window is fetched from the manager. The guarded
    // pointer turns null when the window is deleted.
    QPointer<OfficePopupWindow> w = ManagerPopup::instance()->windows().first();
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(w->displayTime(), 7500);
    QCOMPARE(w->animationSpeed(), 250);
    QCOMPARE(w->animation(), OfficePopupWindow::PopupAnimationFade);
    QCOMPARE(dptr(w)->alpha, 200);
    QVERIFY(w->dragDropEnabled());
    QCOMPARE(w->bodyText(), QStringLiteral("Body"));
    w->closePopup();
    // Deletion on close is posted as an event, and no event loop runs here. It has to be delivered
    // by hand before the pointer can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void tst_Popup::staticShowPopupBodyIsPlainText()
{
    const QString hostile = QStringLiteral("<a href=\"file:///etc/passwd\">click</a><img src=\"x\">");
    QVERIFY(OfficePopupWindow::showPopup(nullptr, QIcon(), hostile, hostile, false));
    OfficePopupWindow *w = ManagerPopup::instance()->windows().first();
    QLabel *body = qobject_cast<QLabel *>(w->centralWidget());
    QVERIFY(body != nullptr);
    // Plain text means the tags appear as characters: no link can be clicked and no image is
    // loaded. The text itself must arrive unchanged.
    QCOMPARE(body->textFormat(), Qt::PlainText);
    QVERIFY(!body->openExternalLinks());
    QCOMPARE(body->text(), hostile);
    QCOMPARE(dptr(w)->titleBar->textLabel->textFormat(), Qt::PlainText);
    w->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The looks paint a light body whatever the theme; content that follows a dark palette must still read
// on it, and colours that already read are left alone.
void tst_Popup::contentReadsOnTheBody_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<bool>("kept");
    // The pale colours suit a dark theme but vanish on a light body, so they must be replaced.
    // Those in the second row already read there and must come through exactly.
    QTest::newRow("dark theme") << QColor(0xE1, 0xE1, 0xE1) << QColor(0x6C, 0xB6, 0xFF) << false;
    QTest::newRow("light theme") << QColor(0x20, 0x20, 0x20) << QColor(0x00, 0x00, 0xEE) << true;
}

void tst_Popup::contentReadsOnTheBody()
{
    QFETCH(QColor, text);
    QFETCH(QColor, link);
    QFETCH(bool, kept);
    // The palette belongs to the whole application, so it is saved here and restored at the end
    // for the tests that follow.
    const QPalette saved = QApplication::palette();
    QPalette theme = saved;
    theme.setColor(QPalette::WindowText, text);
    theme.setColor(QPalette::Text, text);
    theme.setColor(QPalette::Link, link);
    QApplication::setPalette(theme);
    {
        // Created after the palette is set, so it picks up the theme. The block destroys the
        // window before the palette changes back.
        OfficePopupWindow w(nullptr);
        w.setBodyText(QStringLiteral("Body text of the alert"));
        w.setDisplayTime(-1);
        w.setAnimation(OfficePopupWindow::PopupAnimationNone);
        QVERIFY(w.showPopup(QPoint(400, 300)));
        QLabel *body = qobject_cast<QLabel *>(w.centralWidget());
        QVERIFY(body);
        // The frame alone is painted into an image of its own, without the label, so the pixel
        // under the middle of the body is pure background.
        QImage frame(w.sizeHint(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            QPainter painter(&frame);
            QStyleOptionFrame option;
            option.initFrom(&w);
            option.rect = frame.rect();
            option.lineWidth = 3;
            w.style()->drawPrimitive(QStyle::PE_FrameWindow, &option, &painter, &w);
        }
        const QColor fill = QColor::fromRgba(frame.pixel(body->geometry().center()));
        // The image started fully transparent, so an opaque pixel proves the style really painted
        // there and the fill is not a leftover.
        QCOMPARE(fill.alpha(), 255);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Link}) {
            const QColor shown = body->palette().color(QPalette::Active, role);
            // 4.5 is the WCAG minimum for normal text. Text and link colours have to meet it
            // separately.
            QVERIFY2(vln_contrastRatio(shown, fill) >= 4.5,
                    qPrintable(QStringLiteral("%1 on %2").arg(shown.name(), fill.name())));
            if (kept)
                QCOMPARE(shown, role == QPalette::Link ? link : text);
        }
        w.closePopup();
    }
    QApplication::setPalette(saved);
}

// The links of a rich body are coloured when the text is parsed, from the application's palette:
// under a dark theme they must still take the readable link colour of the light body.
void tst_Popup::bodyLinksReadOnTheBody()
{
    const QPalette saved = QApplication::palette();
    QPalette theme = saved;
    theme.setColor(QPalette::WindowText, QColor(0xE1, 0xE1, 0xE1));
    theme.setColor(QPalette::Link, QColor(0x62, 0xAB, 0xF5));
    QApplication::setPalette(theme);
    {
        OfficePopupWindow w(nullptr);
        w.setBodyText(QStringLiteral("<p><a href=\"https://example.org/\">Read more about it</a></p>"));
        w.setDisplayTime(-1);
        w.setAnimation(OfficePopupWindow::PopupAnimationNone);
        QVERIFY(w.showPopup(QPoint(400, 300)));
        QLabel *body = qobject_cast<QLabel *>(w.centralWidget());
        QVERIFY(body);
        const QColor link = body->palette().color(QPalette::Active, QPalette::Link);
        // The label must carry a replaced link colour. The pixels are checked as well, because a
        // changed palette alone does not recolour text that is already parsed.
        QVERIFY(link != theme.color(QPalette::Link));
        QImage image(body->size(), QImage::Format_ARGB32_Premultiplied);
        const QColor fill(Qt::white);
        image.fill(fill);
        // DrawChildren without the window background flag leaves the white fill in place, so the
        // link is measured against white and not against the palette.
        body->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        double best = 1.0;
        bool oldColour = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                // The whole body is one link, so the strongest contrast found belongs to link ink.
                // The flag beside it catches any pixel still in the theme's own colour.
                best = qMax(best, vln_contrastRatio(c, fill));
                oldColour = oldColour || c == theme.color(QPalette::Link);
            }
        }
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
        QVERIFY(!oldColour);
        w.closePopup();
    }
    QApplication::setPalette(saved);
}

// A title the application sets reads as the label shows it, markup rendered; the one-call alert keeps
// its title as given (staticShowPopupBodyIsPlainText).
void tst_Popup::richTitleShowsAsText()
{
    OfficePopupWindow w(nullptr);
    const QString markup = QStringLiteral("<p><font color=\"#ffffff\"><b>Update Available</b></font></p>");
    w.setTitleText(markup);
    QLabel *label = dptr(&w)->titleBar->textLabel;
    // The label keeps the markup as set; only its display is rendered. The width check below tells
    // the two apart, since raw tags would need far more room.
    QCOMPARE(label->text(), markup);
    QVERIFY(label->textFormat() != Qt::PlainText);
    // Rendered, the title is as wide as its words, not as its tags.
    const int shown = label->sizeHint().width();
    QVERIFY2(shown < label->fontMetrics().horizontalAdvance(markup) / 2, qPrintable(QString::number(shown)));
}

// A title wider than a narrow body is not cut at the close button: the window takes its width.
void tst_Popup::longTitleWidensTheWindow()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow(QSize(60, 40)));
    w->setTitleText(QStringLiteral("A title a good deal wider than the body"));
    // With an icon, whose label gets its picture only as the row is laid out.
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGreen);
    w->setTitleIcon(QIcon(picture));
    w->setTitleCloseButtonVisible(true);
    w->setAnimation(OfficePopupWindow::PopupAnimationNone);
    w->setDisplayTime(-1);
    QVERIFY(w->showPopup(QPoint(500, 400)));
    QLabel *label = dptr(w.data())->titleBar->textLabel;
    // A label at least as wide as its own hint shows the entire title.
    QVERIFY2(label->width() >= label->sizeHint().width(),
            qPrintable(QStringLiteral("%1 for %2").arg(label->width()).arg(label->sizeHint().width())));
    StyleOptionPopupTitleBar option;
    // Lets the window fill in the option as it would for painting, so the close rectangle below is
    // the real one.
    dptr(w.data())->initTitleBarOption(&option);
    const QRect close
            = w->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, w.data());
    // Mapped to window coordinates, because the label lives inside the title bar while the close
    // rectangle is relative to the window.
    const QRect title(label->mapTo(w.data(), QPoint(0, 0)), label->size());
    QVERIFY(!close.isEmpty());
    QVERIFY2(title.right() < close.left(),
            qPrintable(QStringLiteral("title ends %1, button starts %2").arg(title.right()).arg(close.left())));
    // 60 + 8 is the width the body alone would give, so the window must have grown for its title.
    QVERIFY(w->width() > 60 + 8);
    // A short title leaves the window as wide as its body.
    QScopedPointer<OfficePopupWindow> narrow(makeWindow(QSize(200, 40)));
    narrow->setTitleText(QStringLiteral("Short"));
    narrow->setTitleCloseButtonVisible(true);
    const int fw = narrow->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, narrow.data());
    // 200 + 2 * (2 + 2) = 208 with a 2-px frame. The size hint already holds this, so the second
    // window is never shown.
    QCOMPARE(narrow->sizeHint().width(), 200 + 2 * (fw + 2));
    w->closePopup();
}

void tst_Popup::richBodyOpensOnlyWebAndMailLinks()
{
    UrlRecorder recorder;
    // Schemes that must not get through are routed to the recorder too. Otherwise a wrongly opened
    // one would go to the desktop unseen, and the count would still look right.
    const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
            QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("smb")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");

    QVERIFY(OfficePopupWindow::showPopup(nullptr, QIcon(), QStringLiteral("T"),
            QStringLiteral("<a href=\"https://example.org\">site</a>"), true, Qt::RichText, true));
    OfficePopupWindow *w = ManagerPopup::instance()->windows().first();
    QLabel *body = qobject_cast<QLabel *>(w->centralWidget());
    QCOMPARE(body->textFormat(), Qt::RichText);
    // The label must not open links itself, as that would skip the alert's choice of schemes.
    QVERIFY(!body->openExternalLinks());
    // Emitting the signal stands in for a click. The upper-case HTTP link is there because schemes
    // are not case-sensitive and it must pass as well.
    for (const char *link : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "https://example.org",
                 "HTTP://example.org/a", "mailto:someone@example.org"})
        Q_EMIT body->linkActivated(QString::fromLatin1(link));
    // Of the six links, the https, HTTP and mailto ones get through, in that order, so the mail
    // link is at index 2.
    QCOMPARE(recorder.opened.size(), 3);
    QCOMPARE(recorder.opened.at(0), QUrl(QStringLiteral("https://example.org")));
    QCOMPARE(recorder.opened.at(2).scheme(), QStringLiteral("mailto"));
    // The handlers are global and point to a recorder that is gone when this function ends.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    w->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Popup::dragClampedAndRemembered()
{
    QScopedPointer<OfficePopupWindow> w(makeWindow());
    w->setDragDropEnabled(true);
    QVERIFY(w->showPopup());
    const QRect area = vln_availableGeometry(w.data());
    Private *d = dptr(w.data());
    // Presses below the title band do not drag.
    sendMouse(w.data(), QEvent::MouseButtonPress, QPoint(10, 40), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!d->dragging);
    sendMouse(w.data(), QEvent::MouseButtonRelease, QPoint(10, 40), Qt::LeftButton, Qt::NoButton);

    // The point (10, 5) is in the title band, and it becomes the grip point: moves keep this spot
    // of the window under the mouse.
    sendMouse(w.data(), QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(d->dragging);
    // Far beyond the bottom-right: the window stays inside the available area.
    sendMouse(w.data(), QEvent::MouseMove, QPoint(5000, 5000), Qt::NoButton, Qt::LeftButton);
    // A dragged window may reach the corner itself, unlike a newly placed one, which stays one
    // pixel inside.
    QCOMPARE(w->geometry().bottomRight(), area.bottomRight());
    // Far beyond the top-left.
    sendMouse(w.data(), QEvent::MouseMove, QPoint(-5000, -5000), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w->geometry().topLeft(), area.topLeft());
    // The window is at the top-left of the area now, so the move goes from the grip point (10, 5)
    // to (110, 105), a shift of exactly (100, 100).
    sendMouse(w.data(), QEvent::MouseMove, QPoint(110, 105), Qt::NoButton, Qt::LeftButton);
    const QRect dragged = w->geometry();
    QCOMPARE(dragged.topLeft(), area.topLeft() + QPoint(100, 100));
    // Released at the grip point, which is where the mouse is relative to the moved window, so the
    // release adds no further shift.
    sendMouse(w.data(), QEvent::MouseButtonRelease, QPoint(10, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!d->dragging);
    // The dragged corner is kept twice: in the window, for its own next show, and in the manager,
    // for the alerts that follow.
    QCOMPARE(w->getPosition(), dragged.bottomRight());
    QCOMPARE(ManagerPopup::instance()->m_anchor, dragged.bottomRight());

    // The next alert starts from the dragged place, above the dragged one.
    QScopedPointer<OfficePopupWindow> next(makeWindow());
    QVERIFY(next->showPopup());
    // New alerts sit one pixel inside their anchor, hence the right edge one less than that of the
    // dragged window.
    QCOMPARE(next->geometry().right(), dragged.right() - 1);
    QVERIFY(!next->geometry().intersects(dragged) || next->geometry().bottom() < dragged.top() + 1);
    next->closePopup();
    w->closePopup();
}

// popup menu

void tst_Popup::popupMenuMargins()
{
    OfficePopupMenu menu;
    QCOMPARE(menu.contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(menu.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(menu.isGripVisible());
    menu.setGripVisible(false);
    QVERIFY(!menu.isGripVisible());
    QLabel *label = new QLabel(QStringLiteral("row"));
    QWidgetAction *action = menu.addWidget(label);
    QCOMPARE(action->defaultWidget(), label);
    QCOMPARE(action->parent(), &menu);
    // An ordinary widget leaves the margins alone; the room for the grip comes with the resizable
    // flag set below.
    QCOMPARE(menu.contentsMargins(), QMargins(1, 1, 1, 1));
    // The metric is the suite's own and not part of the QStyle enumeration, so it has to be cast
    // to be passed.
    const int g = menu.style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_OfficePopupSizeGripHeight), nullptr, &menu);
    QCOMPARE(g, 12);
    OfficePopupMenuPrivate::get(&menu)->setResizable(true);
    // The bottom margin grows to 12 + 2 = 14 so that the last item does not lie under the grip.
    // The other sides keep their 1 px.
    QCOMPARE(menu.contentsMargins(), QMargins(1, 1, 1, g + 2));
    // Another widget keeps the grip as it is.
    menu.addWidget(new QLabel(QStringLiteral("more")));
    QCOMPARE(menu.contentsMargins(), QMargins(1, 1, 1, g + 2));
}

namespace {

// Stands in for a gallery: what the popup's minimum height is made of.
class GalleryLike : public QWidget
{
public:
    // The height of 80 goes into the menu's minimum height. The width of 120 has no effect there,
    // as the fixture's bar is wider.
    QSize minimumSizeHint() const override { return QSize(120, 80); }
    QSize sizeHint() const override { return QSize(160, 100); }
};

// A resizable menu that is already on screen: one gallery, one command and a bar that sets the
// width.
struct ResizableMenu
{
    ResizableMenu()
    {
        // A bar 150 wide makes the menu's minimum width 154, which the drag test checks.
        bar.resize(150, 30);
        // The gallery goes in first, so the command is action 1, the index the drag test uses to
        // get its height.
        menu.addWidget(new GalleryLike);
        menu.addAction(QStringLiteral("Command"));
        OfficePopupMenuPrivate::get(&menu)->setResizable(true);
        menu.setWidgetBar(&bar);
        // popup() returns at once, unlike exec(), and the short wait lets pending events run so
        // that the geometry is settled before a test reads it.
        menu.popup(QPoint(100, 100));
        QTest::qWait(0);
    }
    // Declared before the menu so that it is destroyed after it, because the menu was given a
    // pointer to it.
    QWidget bar;
    OfficePopupMenu menu;
};

} // namespace

void tst_Popup::popupMenuGripDragClamped()
{
    ResizableMenu f;
    OfficePopupMenu &menu = f.menu;
    OfficePopupMenuPrivate *d = OfficePopupMenuPrivate::get(&menu);
    QVERIFY(menu.isVisible());
    const int g = d->gripHeight();
    QCOMPARE(menu.minimumWidth(), 154);
    const int command = menu.actionGeometry(menu.actions().at(1)).height();
    // The minimum is made up of the grip, the gallery's smallest height and the command row, so a
    // drag can never hide the command.
    QCOMPARE(menu.minimumHeight(), g + 80 + command);

    const QRect start = menu.geometry();
    // Three pixels in from both edges lies inside the resize corner at the end of the grip strip.
    const QPoint corner(menu.width() - 3, menu.height() - 3);
    sendMouse(&menu, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(d->resizing);

    // Given as a screen position from the menu's top-left. The pixel under the mouse becomes the
    // last one inside, so an offset of (400, 300) makes the size 401 x 301.
    const QPoint bigger = start.topLeft() + QPoint(400, 300);
    sendGlobalMove(&menu, bigger, Qt::LeftButton);
    QCOMPARE(menu.size(), QSize(401, 301));
    QCOMPARE(d->lastWidth, 401);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);

    // Up and left past the minimum: the minimum holds.
    sendGlobalMove(&menu, start.topLeft() + QPoint(10, 10), Qt::LeftButton);
    QCOMPARE(menu.size(), QSize(menu.minimumWidth(), menu.minimumHeight()));
    // The delta is the height lost in the latest move, from 301 down to the minimum. Releasing the
    // button sets it back to 0.
    QCOMPARE(d->heightDelta, 301 - menu.minimumHeight());

    sendMouse(&menu, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!d->resizing);
    QCOMPARE(d->heightDelta, 0);
    menu.hide();
    // Hiding the menu has to take its resize cursor away, or the whole application would keep
    // showing it.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void tst_Popup::popupMenuStripLeftOfCornerSwallowed()
{
    ResizableMenu f;
    OfficePopupMenu &menu = f.menu;
    OfficePopupMenuPrivate *d = OfficePopupMenuPrivate::get(&menu);
    // On the grip strip by its height but far left of the corner. The press must neither start a
    // resize nor close the menu.
    const QPoint strip(5, menu.height() - 3);
    sendMouse(&menu, QEvent::MouseButtonPress, strip, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!d->resizing);
    QVERIFY(menu.isVisible());
    // The right button is never a drag.
    const QPoint corner(menu.width() - 3, menu.height() - 3);
    sendMouse(&menu, QEvent::MouseButtonPress, corner, Qt::RightButton, Qt::RightButton);
    QVERIFY(!d->resizing);
    menu.hide();

    // Without a resizable gallery the strip is an ordinary part of the menu.
    OfficePopupMenu plain;
    plain.addAction(QStringLiteral("One"));
    plain.popup(QPoint(50, 50));
    QTest::qWait(0);
    sendMouse(&plain, QEvent::MouseButtonPress, QPoint(plain.width() - 3, plain.height() - 3), Qt::LeftButton,
            Qt::LeftButton);
    QVERIFY(!OfficePopupMenuPrivate::get(&plain)->resizing);
    plain.hide();
}

void tst_Popup::popupMenuCursorBalanced()
{
    {
        ResizableMenu f;
        OfficePopupMenu &menu = f.menu;
        const QPoint corner(menu.width() - 3, menu.height() - 3);
        // Two moves inside the corner must push the cursor once. Had each pushed one, the single
        // move out below would leave an override cursor behind.
        sendMouse(&menu, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        sendMouse(&menu, QEvent::MouseMove, corner - QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        // Pushed once: a single pop empties the stack.
        sendMouse(&menu, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        sendMouse(&menu, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        // Hidden with the mouse still in the corner, so no move out takes the cursor away; the
        // hide has to do it.
        menu.hide();
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);

        // Destroyed in the middle of a drag.
        menu.popup(QPoint(100, 100));
        QTest::qWait(0);
        sendMouse(&menu, QEvent::MouseButtonPress, QPoint(menu.width() - 3, menu.height() - 3), Qt::LeftButton,
                Qt::LeftButton);
        sendGlobalMove(&menu, menu.geometry().topLeft() + QPoint(300, 300), Qt::LeftButton);
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        // Pushed and popped again at once, so the top of the stack is the menu's own cursor when
        // the block ends and the menu is destroyed.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor); // someone else's, pushed later
        QGuiApplication::restoreOverrideCursor();
    }
    // The menu was destroyed without a release or a hide by the test, so its destruction alone has
    // to take the cursor off.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void tst_Popup::popupMenuZeroOpacityRaised()
{
    OfficePopupMenu menu;
    menu.addAction(QStringLiteral("One"));
    menu.setWindowOpacity(0.0);
    // Grabbing makes the menu paint itself without being shown, and the opacity is raised on the
    // way.
    menu.grab();
    // Qt keeps the window opacity in 255 steps, so 0.99 reads back as 252 / 255, about 0.988, and
    // an exact comparison would fail.
    QVERIFY(qAbs(menu.windowOpacity() - 0.99) < 0.01);
}

// Supplies main() with an application object and runs the tests. The moc file is included after it
// because the classes with Q_OBJECT are defined here and not in a header.
QTEST_MAIN(tst_Popup)
#include "tst_popup.moc"
