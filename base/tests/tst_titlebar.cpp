/*
 * Attaches title bars to real windows and checks the resulting margins, hit codes, painting, input
 * handling and native calls. A proxy style places the buttons in steps of 30 pixels, so expected
 * rectangles can be worked out by hand, and small widgets record the paints, presses and keys that
 * reach them. A typical case builds a window, shows it, gets its bar, shows the bar and then sends
 * mouse events to the native window handle. The window sits in a guarded pointer that cleanup()
 * deletes, while the windows from makeWindow() share one style object.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QWizard>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/WindowTitleBar.h>

#include "material/BackstageWidget.h"
#include "titlebar/TitleBarFactory_p.h"
#include "titlebar/WindowTitleBar_p.h"
#include "windows/WinApi_p.h"
#include "windows/WindowsHelpers_p.h"

VORLIN_USE_NAMESPACE

// A title-bar layout the tests can compute: buttons of 30 pixels from the right.
class TestStyle : public QProxyStyle
{
public:
    // A fixed base style keeps the rest of the look independent of the desktop. QProxyStyle takes
    // ownership of it.
    TestStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    // Gives the button's slot counted from the right edge, starting at 1, or -1 where the button
    // has no place. Maximize and restore share slot 2, and the window state decides which of them
    // gets it.
    static int offsetOf(int sc, bool maximized)
    {
        switch (sc) {
        case SC_TitleBarCloseButton:
            return 1;
        case SC_TitleBarMaxButton:
            return maximized ? -1 : 2;
        case SC_TitleBarNormalButton:
            return maximized ? 2 : -1;
        case SC_TitleBarMinButton:
            return 3;
        case SC_TitleBarContextHelpButton:
            return 4;
        case CommonStyle::SC_TitleBarSettingsButton:
            return 5;
        case CommonStyle::SC_TitleBarDarkModeButton:
            return 6;
        default:
            return -1;
        }
    }

    QRect subControlRect(
            ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc, const QWidget *w) const override
    {
        if (cc != CC_TitleBar)
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        // The cast gives null for an option that is not a title-bar option; the window then counts
        // as not maximized.
        const QStyleOptionTitleBar *tb = qstyleoption_cast<const QStyleOptionTitleBar *>(opt);
        const QRect r = opt->rect;
        const bool maximized = tb && (tb->titleBarState & Qt::WindowMaximized);
        const int n = offsetOf(sc, maximized);
        // In a bar of 400 x 30 the close button, slot 1, starts at 400 - 4 - 30 = 366 and is 26
        // high. The qMax() keeps the height from going negative when the bar has no height.
        if (n > 0)
            return QRect(r.right() + 1 - 4 - 30 * n, 2, 30, qMax(0, r.height() - 4));
        if (sc == SC_TitleBarSysMenu)
            return QRect(4, 2, 20, qMax(0, r.height() - 4));
        if (sc == int(CommonStyle::SC_TitleBarBackButton))
            return QRect(24, 2, 20, qMax(0, r.height() - 4));
        // The label leaves room for six slots whether or not their buttons are shown. With a width
        // of 400 it covers 400 - 4 - 180 - 44 = 172 pixels, from 44 to 215.
        if (sc == SC_TitleBarLabel)
            return QRect(44, 2, qMax(0, r.width() - 4 - 30 * 6 - 44), qMax(0, r.height() - 4));
        // Parts without a place get a null rectangle, which contains no point and so cannot be
        // hit.
        return QRect();
    }

    SubControl hitTestComplexControl(
            ComplexControl cc, const QStyleOptionComplex *opt, const QPoint &pt, const QWidget *w) const override
    {
        if (cc != CC_TitleBar)
            return QProxyStyle::hitTestComplexControl(cc, opt, pt, w);
        // Searched from front to back, and the first match wins.
        static const int order[] = {SC_TitleBarCloseButton, SC_TitleBarMaxButton, SC_TitleBarNormalButton,
                SC_TitleBarMinButton, SC_TitleBarContextHelpButton, CommonStyle::SC_TitleBarSettingsButton,
                CommonStyle::SC_TitleBarDarkModeButton, CommonStyle::SC_TitleBarBackButton, SC_TitleBarSysMenu,
                SC_TitleBarLabel};
        for (int sc : order) {
            // Only parts listed in the option can be hit, so the slot of a hidden button answers
            // SC_None. Using subControlRect() keeps the hit areas equal to the layout.
            if ((opt->subControls & sc) && subControlRect(cc, opt, SubControl(sc), w).contains(pt))
                return SubControl(sc);
        }
        return SC_None;
    }

    void drawComplexControl(
            ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override
    {
        if (cc == CC_TitleBar) {
            const QStyleOptionTitleBar *tb = qstyleoption_cast<const QStyleOptionTitleBar *>(opt);
            // Either the label sub-control or a text in the option would make a style draw a
            // caption, so both count as a request.
            if ((opt->subControls & SC_TitleBarLabel) || (tb && !tb->text.isEmpty()))
                ++labelRequests;
        }
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
    // Title-bar drawings that asked the style for a caption of its own.
    mutable int labelRequests = 0;

    // Fixes the bar height at 30 and the frame width at 4 for the expected numbers; other metrics
    // come from the base style.
    int pixelMetric(PixelMetric m, const QStyleOption *opt, const QWidget *w) const override
    {
        if (m == PM_TitleBarHeight)
            return 30;
        if (m == PM_MdiSubWindowFrameWidth)
            return 4;
        return QProxyStyle::pixelMetric(m, opt, w);
    }
};

// A window that fills its whole rectangle with red. Any pixel of the frame that is not red shows
// that the client's painting was kept out or covered.
class PaintedWindow : public QWidget
{
public:
    explicit PaintedWindow(QWidget *parent = nullptr) : QWidget(parent) { }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter p(this);
        p.fillRect(rect(), Qt::red); // ignores the region on purpose
    }
};

// A hosted widget that asks for a given width.
class WideRecorder : public QWidget
{
public:
    explicit WideRecorder(int width) : hint(width, 20) { }
    // The hint is a wish only. The caption tests ask for more than the bar has and look at the
    // width actually given.
    QSize sizeHint() const override { return hint; }
    QSize hint;
};

// A hosted widget that records what reaches it.
class Recorder : public QWidget
{
public:
    // Strong focus lets the widget take the keyboard by a click, which the input test relies on.
    Recorder() { setFocusPolicy(Qt::StrongFocus); }
    QList<QPoint> presses;
    QList<int> keys;
    // The placement tests compare with this size, so changing it changes their expected numbers.
    QSize sizeHint() const override { return QSize(120, 20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 200, 0));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // Stored in the widget's own coordinates, so a wrong translation from the window shows up
        // as a wrong point.
        presses.append(e->position().toPoint());
        e->accept();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        keys.append(e->key());
        e->accept();
    }
};

// The Qt frame with the window manager's move and resize recorded instead of started.
class GestureRecorder : public WindowTitleBarPrivateQt
{
public:
    // Static because the recorder is created by the factory, where a test has no hand on the
    // object. The list outlives a test and has to be cleared after it.
    static QList<int> codes;
    // Has the signature the title-bar factory hook takes.
    static WindowTitleBarPrivate *create() { return new GestureRecorder; }

protected:
    // Notes the hit code and starts nothing, so the test window keeps its place and size.
    bool startSystemGesture(int frameHitCode) override
    {
        codes.append(frameHitCode);
        return true;
    }
};
QList<int> GestureRecorder::codes;

class tst_TitleBar : public QObject
{
    Q_OBJECT
private:
    TestStyle *m_style = nullptr;
    // Becomes null by itself when a test deletes the window, which makes the delete in cleanup()
    // harmless then.
    QPointer<PaintedWindow> m_window;

    // Call this once per test: a second call would overwrite m_window, and cleanup() would delete
    // only the later window.
    PaintedWindow *makeWindow(Qt::WindowFlags flags = Qt::Window)
    {
        PaintedWindow *w = new PaintedWindow;
        w->setWindowFlags(flags);
        // QWidget::setStyle() does not take ownership, so the style must live longer than the
        // window.
        w->setStyle(m_style);
        w->setWindowTitle(QStringLiteral("Title"));
        // Many expected numbers below come from this size of 400 x 300.
        w->setGeometry(100, 100, 400, 300);
        m_window = w;
        return w;
    }
    static WindowTitleBarPrivate *d(WindowTitleBar *tb) { return WindowTitleBarPrivate::get(tb); }
    // The centre is in title-bar coordinates. These equal window coordinates unless the window is
    // maximized with a border outside the screen area.
    static QPoint centerOf(WindowTitleBar *tb, int sc) { return d(tb)->subControlRect(sc).toRect().center(); }
    void showAndWait(QWidget *w)
    {
        w->show();
        // The mouse calls go to windowHandle(), which is there only once the native window has
        // been created.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

private Q_SLOTS:
    void initTestCase() { m_style = new TestStyle; }
    // Runs after the last case, when cleanup() has already deleted the windows that point to the
    // style.
    void cleanupTestCase() { delete m_style; }
    // Runs after each case and data row; deleting a null pointer is allowed.
    void cleanup() { delete m_window.data(); }

    void getAndFind()
    {
        QWidget *w = makeWindow();
        // Being on the stack, the child is destroyed at the end of this function and so before its
        // parent, which cleanup() deletes.
        QWidget child(w);
        QVERIFY(!WindowTitleBar::find(w));
        QVERIFY(!WindowTitleBar::find(nullptr));
        // find() only looks and must not create a title bar as a side effect.
        QCOMPARE(w->findChildren<WindowTitleBar *>().size(), 0);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        QVERIFY(tb);
        // get() creates the bar on the first call and returns the same one afterwards.
        QCOMPARE(WindowTitleBar::get(w), tb);
        QCOMPARE(WindowTitleBar::find(w), tb);
        WindowTitleBar *inner = WindowTitleBar::get(&child);
        QVERIFY(inner != tb);
        QCOMPARE(WindowTitleBar::find(w), tb);
        // The search is limited to direct children because the child widget now has a title bar of
        // its own further down.
        QCOMPARE(w->findChildren<WindowTitleBar *>(Qt::FindDirectChildrenOnly).size(), 1);
    }

    void defaults()
    {
        // Only get() has been called here, so these are the values of a bar that was neither
        // configured nor shown.
        WindowTitleBar *tb = WindowTitleBar::get(makeWindow());
        QVERIFY(!tb->isVisible());
        QVERIFY(tb->isResizible());
        QVERIFY(tb->styledFrame());
        QVERIFY(!tb->extendViewIntoTitleBar());
        QVERIFY(tb->isSysMenuButtonVisible());
        QVERIFY(!tb->isSystemButtonVisible(WindowTitleBar::DarkModeButton));
        QVERIFY(!tb->isDarkMode());
        QVERIFY(tb->isQWizardSupports());
        QCOMPARE(tb->backdropWindowEffect(), BackdropNone);
        // Invalid colours stand for not set.
        QVERIFY(!tb->backgroundColor().isValid());
        QVERIFY(!tb->textColor().isValid());
        // -1 means that no height is set yet. titleHeightWaitsForReapply() passes the same value
        // to go back to the style's height.
        QCOMPARE(tb->titleHeight(), -1);
        QVERIFY(!tb->widget());
    }

    void contentsMarginsAppliedAndRestored()
    {
        PaintedWindow *w = makeWindow();
        // Four different values set before attaching make it visible if a side is mixed up or an
        // original margin is lost.
        w->setContentsMargins(3, 4, 5, 6);
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(4);
        tb->show();
        QVERIFY(tb->isVisible());
        QCOMPARE(tb->titleHeight(), 30);
        QCOMPARE(tb->borderThickness(), 4);
        // The frame is added to the window's own margins. The top gets the title height of 30
        // alone, without the border thickness on top of it.
        QCOMPARE(w->contentsMargins(), QMargins(3 + 4, 4 + 30, 5 + 4, 6 + 4));
        // The frame is the window less its client area: 400 - 2 * 4 = 392 wide and 300 - 30 - 4 =
        // 266 high, starting at (4, 30).
        QCOMPARE(d(tb)->frameRegion(), QRegion(0, 0, 400, 300) - QRegion(4, 30, 392, 266));
        tb->hide();
        QVERIFY(!tb->isVisible());
        QCOMPARE(w->contentsMargins(), QMargins(3, 4, 5, 6));
        tb->setVisible(true);
        // Showing again starts from the restored margins, so repeated hiding and showing does not
        // add the frame twice.
        QCOMPARE(w->contentsMargins(), QMargins(7, 34, 9, 10));
        tb->removeAndDelete();
        QVERIFY(!WindowTitleBar::find(w));
        // Removing a bar that is still shown has to restore the margins as hide() does.
        QCOMPARE(w->contentsMargins(), QMargins(3, 4, 5, 6));
    }

    void frameInstalledWhenNativeWindowAppears()
    {
        PaintedWindow *w = makeWindow();
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show(); // no native window yet: only marked
        // The margins must stay empty until a frame really exists.
        QCOMPARE(w->contentsMargins(), QMargins());
        showAndWait(w);
        // Polls because the frame may be installed only while events are processed after the
        // window is shown.
        QTRY_VERIFY(d(tb)->installed);
        QCOMPARE(w->contentsMargins().top(), 30);
    }

    void attachingWindows()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        WindowTitleBarPrivate *p = d(tb);
        // The lookup by name must return the address of the interface part of the object. That
        // address can differ from the object's own under multiple inheritance, hence the
        // static_cast before the conversion to void pointer.
        QCOMPARE(p->qt_metacast("WindowStyleHelperAbstract"),
                static_cast<void *>(static_cast<WindowStyleHelperAbstract *>(p)));
        // A guarded pointer, so that deletion of the view can be observed below.
        QPointer<QWidget> view = p->view.data();
        QVERIFY(view);
        p->setWindow(w); // the same window: nothing changes
        QCOMPARE(p->view.data(), view.data());
        QVERIFY(p->installed);
        QWidget other;
        p->setWindow(&other);
        // Moving to another window deletes the old view and leaves the bar not shown. The new
        // window does not inherit the shown state.
        QVERIFY(!view);
        QCOMPARE(p->window, &other);
        QVERIFY(!p->shown);
        // Detaches before the local window goes out of scope.
        p->setWindow(nullptr);
        QVERIFY(!p->window);
    }

    void frameFollowsNewNativeWindow()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(4);
        tb->show();
        // The frameless hint is looked for on the native window and not on the widget.
        QVERIFY(w->windowHandle()->flags() & Qt::FramelessWindowHint);
        // new flags make Qt replace the native window
        w->setWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint);
        // The frame belongs to the native window, so it counts as gone until the replacement is
        // there.
        QVERIFY(!d(tb)->installed);
        showAndWait(w);
        QTRY_VERIFY(d(tb)->installed);
        QVERIFY(w->windowHandle()->flags() & Qt::FramelessWindowHint);
        QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint)); // the widget keeps its own flags
        // The margins are the same as for one installation, so the second one has not added to the
        // first.
        QCOMPARE(w->contentsMargins(), QMargins(4, 30, 4, 4));
        tb->hide();
        // Hiding the bar gives the native window its ordinary frame back.
        QVERIFY(!(w->windowHandle()->flags() & Qt::FramelessWindowHint));
    }

    void titleHeightWaitsForReapply()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        QCOMPARE(tb->titleHeight(), 30);
        tb->setTitleHeight(50);
        // A new height is only stored; neither the reported height nor the margins move before the
        // frame is applied again.
        QCOMPARE(tb->titleHeight(), 30);
        QCOMPARE(w->contentsMargins().top(), 30);
        tb->setBorderThickness(2); // re-applies, taking the stored height along
        QCOMPARE(tb->titleHeight(), 50);
        // Border 2 and height 50 arrive together in the one re-application.
        QCOMPARE(w->contentsMargins(), QMargins(2, 50, 2, 2));
        tb->setTitleHeight(-1);
        // Changing the resizable setting re-applies the frame, and the stored -1 brings back the
        // style's height of 30.
        tb->setResizible(false);
        QCOMPARE(tb->titleHeight(), 30);
    }

    void settersReapply_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<bool>("reapplies");
        QTest::newRow("resizible off") << "resizible" << true;
        // Setting a value that is already in force must do nothing, even for a setter that
        // otherwise re-applies.
        QTest::newRow("resizible unchanged") << "resizible same" << false;
        QTest::newRow("styled frame off") << "styled" << true;
        QTest::newRow("extend view") << "extend" << true;
        QTest::newRow("system menu button off") << "sysmenu" << true;
        QTest::newRow("settings button") << "settings" << true;
        QTest::newRow("background colour") << "background" << true;
        QTest::newRow("text colour") << "text" << true;
        QTest::newRow("border thickness") << "border" << true;
        // This row and the two after it change settings that leave the frame's geometry alone.
        QTest::newRow("dark mode") << "dark" << false;
        QTest::newRow("wizard support") << "wizard" << false;
        QTest::newRow("backdrop") << "backdrop" << false;
    }

    void settersReapply()
    {
        QFETCH(QString, setter);
        QFETCH(bool, reapplies);
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        tb->setTitleHeight(44); // stored; shows only once something re-applies
        // The names must match the rows exactly. An unknown name calls no setter, and the height
        // then stays 30.
        if (setter == QLatin1String("resizible"))
            tb->setResizible(false);
        else if (setter == QLatin1String("resizible same"))
            tb->setResizible(true);
        else if (setter == QLatin1String("styled"))
            tb->setStyledFrame(false);
        else if (setter == QLatin1String("extend"))
            tb->setExtendViewIntoTitleBar(true);
        else if (setter == QLatin1String("sysmenu"))
            tb->setSysMenuButtonVisible(false);
        else if (setter == QLatin1String("settings"))
            tb->setSystemButtonVisible(WindowTitleBar::SettingsButton, true);
        else if (setter == QLatin1String("background"))
            tb->setBackgroundColor(Qt::red);
        else if (setter == QLatin1String("text"))
            tb->setTextColor(Qt::red);
        else if (setter == QLatin1String("border"))
            tb->setBorderThickness(7);
        else if (setter == QLatin1String("dark"))
            tb->setDarkMode(true);
        else if (setter == QLatin1String("wizard"))
            tb->setQWizardSupports(false);
        else if (setter == QLatin1String("backdrop"))
            tb->setBackdropWindowEffect(BackdropAcrylic);
        // The pending height serves as a probe: 44 shows that the setter applied the frame again,
        // 30 that it did not.
        QCOMPARE(tb->titleHeight(), reapplies ? 44 : 30);
    }

    void clientNeverPaintsIntoFrame()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(4);
        tb->show();
        // The window paints red over its whole rectangle, so the frame pixels sampled below depend
        // on the title bar keeping the client out.
        const QImage image = w->grab().toImage();
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE(image.pixel(200, 150), red); // client
        QVERIFY(image.pixel(200, 10) != red); // title bar
        QVERIFY(image.pixel(1, 150) != red); // left border
        // With border 4 the right border covers columns 396 to 399, and the bottom border rows 296
        // to 299.
        QVERIFY(image.pixel(398, 150) != red); // right border
        QVERIFY(image.pixel(200, 298) != red); // bottom border
        // The client begins directly at (4, 30), without a gap or an overlap.
        QCOMPARE(image.pixel(4, 30), red); // first client pixel
    }

    // The codes run clockwise from the left edge as 1 through the top-left corner as 2 to the
    // bottom-left corner as 8. The caption is 9, and 0 means the client area.
    void frameHitZones_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top-left") << QPoint(1, 1) << 2 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top") << QPoint(200, 2) << 3 << int(Qt::SizeVerCursor);
        QTest::newRow("top-right") << QPoint(398, 1) << 4 << int(Qt::SizeBDiagCursor);
        QTest::newRow("right") << QPoint(397, 150) << 5 << int(Qt::SizeHorCursor);
        QTest::newRow("bottom-right") << QPoint(398, 298) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom") << QPoint(200, 297) << 7 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-left") << QPoint(1, 298) << 8 << int(Qt::SizeBDiagCursor);
        QTest::newRow("left") << QPoint(2, 150) << 1 << int(Qt::SizeHorCursor);
        // Row 15 is inside the 30-pixel title bar but below the 8-pixel resize band at the top.
        QTest::newRow("caption") << QPoint(200, 15) << 9 << int(Qt::ArrowCursor);
        QTest::newRow("client") << QPoint(200, 150) << 0 << int(Qt::ArrowCursor);
    }

    void frameHitZones()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, area);
        QFETCH(int, cursor);
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(8);
        tb->show();
        // First the calculation alone, then the code stored when a real mouse move arrives.
        QCOMPARE(d(tb)->frameHitTest(QPointF(pos)), area);
        QTest::mouseMove(w->windowHandle(), pos);
        QCOMPARE(d(tb)->frameHitCode, area);
        QCOMPARE(int(w->cursor().shape()), cursor);
        // The client area, code 0, is the only zone that does not count as frame.
        QCOMPARE(d(tb)->isMouseOverFrame(), area != 0);
        // without the frame the window gets its own cursor back, whatever the pointer was over
        tb->hide();
        QCOMPARE(int(w->cursor().shape()), int(Qt::ArrowCursor));
        // Besides the cursor itself, the note that it was replaced must be gone, or a later
        // restore could act on an old state.
        QVERIFY(!d(tb)->cursorOverridden);
    }

    void noResizeZonesWhenFixedOrMaximized()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(8);
        tb->show();
        tb->setResizible(false);
        // Points on the border give the caption code 9 when the window cannot be resized, so they
        // drag the window and do not become client area.
        QCOMPARE(d(tb)->frameHitTest(QPointF(2, 150)), 9);
        QCOMPARE(d(tb)->frameHitTest(QPointF(1, 1)), 9);
        tb->setResizible(true);
        QCOMPARE(d(tb)->frameHitTest(QPointF(2, 150)), 1);
        w->showMaximized();
        // The window state arrives through events, so the test waits until the title bar has taken
        // it in.
        QTRY_VERIFY(d(tb)->maximized);
        // A maximized window has no resize zones even though it is still resizable.
        QCOMPARE(d(tb)->frameHitTest(QPointF(2, 150)), 9);
    }

    void maximizedOffsetShrinksMargins()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(4);
        tb->show();
        w->showMaximized();
        QTRY_VERIFY(d(tb)->maximized);
        // A border of 4 is pushed outside on each side, which the bar expresses as negative
        // margins.
        QCOMPARE(d(tb)->maximizedOffset(), QMarginsF(-4, -4, -4, -4));
        // The side and bottom margins cancel out, 4 - 4 = 0, and the top keeps 30 - 4 = 26.
        QTRY_COMPARE(w->contentsMargins(), QMargins(0, 26, 0, 0));
        // the border lies outside the window: the title bar is drawn and hit where it is shown
        QCOMPARE(d(tb)->windowSize, QSizeF(w->width() + 8, w->height() + 8));
        // Moves the button from title-bar coordinates to window coordinates.
        const QRect close = d(tb)->subControlRect(QStyle::SC_TitleBarCloseButton).toRect().translated(-4, -4);
        // For a window of width W the bar is W + 8 wide. The close button ends at W + 3 in the
        // bar, and 4 less gives W - 1, the last visible column.
        QCOMPARE(close.right(), w->width() - 1); // 4 pixels right of it in the title bar, now off the window
        // The event carries window coordinates, so the bar has to add the hidden border itself
        // before it looks for a button.
        QTest::mouseMove(w->windowHandle(), close.center());
        QCOMPARE(d(tb)->hoveredSubControl, int(QStyle::SC_TitleBarCloseButton));
        const QImage image = w->grab().toImage();
        // Row 25 is the last one of the title bar, since the client starts at row 26.
        QVERIFY(image.pixel(w->width() / 2, 25) != qRgb(255, 0, 0));
        QCOMPARE(image.pixel(w->width() / 2, 27), qRgb(255, 0, 0)); // client right below the title bar
        w->showFullScreen();
        // Full screen drops the frame altogether: no margins, an empty region and a title bar
        // without height.
        QTRY_VERIFY(d(tb)->frameless);
        QTRY_COMPARE(w->contentsMargins(), QMargins());
        QVERIFY(d(tb)->frameRegion().isEmpty());
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        QCOMPARE(option.titleBarRect.height(), 0.0);
    }

    void systemButtons_data()
    {
        QTest::addColumn<int>("subControl");
        // The first four names are checked by the state of the window, the last three by a signal.
        QTest::addColumn<QString>("expect");
        QTest::newRow("close") << int(QStyle::SC_TitleBarCloseButton) << "closed";
        QTest::newRow("max") << int(QStyle::SC_TitleBarMaxButton) << "maximized";
        QTest::newRow("min") << int(QStyle::SC_TitleBarMinButton) << "minimized";
        QTest::newRow("restore") << int(QStyle::SC_TitleBarNormalButton) << "restored";
        QTest::newRow("help") << int(QStyle::SC_TitleBarContextHelpButton) << "showHelp";
        QTest::newRow("settings") << int(CommonStyle::SC_TitleBarSettingsButton) << "showSettings";
        QTest::newRow("back") << int(CommonStyle::SC_TitleBarBackButton) << "backRequested";
    }

    void systemButtons()
    {
        QFETCH(int, subControl);
        QFETCH(QString, expect);
        // The flags are spelled out because the help button has to be requested along with the
        // usual ones.
        PaintedWindow *w = makeWindow(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        // Settings and back are switched on so that their rows have a button to press.
        tb->setSystemButtonVisible(WindowTitleBar::SettingsButton, true);
        tb->setSysMenuButtonVisible(false);
        tb->setSystemButtonVisible(WindowTitleBar::BackButton, true);
        tb->show();
        if (expect == QLatin1String("restored")) {
            w->showMaximized();
            // The restore button has a place only while maximized. Waiting for the width as well
            // makes sure that the centre is computed from the final size.
            QTRY_VERIFY(d(tb)->maximized && w->width() > 400);
        }
        QSignalSpy help(tb, &WindowTitleBar::showHelp);
        QSignalSpy settings(tb, &WindowTitleBar::showSettings);
        QSignalSpy back(tb, &WindowTitleBar::backRequested);
        // title-bar coordinates reach past a maximized window by its hidden border
        const int x = int(d(tb)->maximizedOffset().left());
        const QPoint p = centerOf(tb, subControl) + QPoint(x, x);
        // A button without a place has a null rectangle with its centre at (0, 0), so this catches
        // a missing button before the clicks.
        QVERIFY(!p.isNull());
        QTest::mouseMove(w->windowHandle(), p);
        // The hovered part is tracked separately from the pressed one and is set by the move
        // alone.
        QCOMPARE(d(tb)->hoveredSubControl, subControl);
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        QVERIFY(option.state & QStyle::State_MouseOver);
        // The option passes the hovered part on to the style as the active sub-control.
        QCOMPARE(int(option.activeSubControls), subControl);
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        // Pressing only marks the button. The action follows on release, which is why the results
        // are checked after it.
        QCOMPARE(d(tb)->pressedSubControl, subControl);
        tb->initStyleOption(&option);
        QVERIFY(option.state & QStyle::State_Sunken);
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(d(tb)->pressedSubControl, 0);
        // State changes of the window may take effect through events, so these branches poll.
        if (expect == QLatin1String("closed"))
            QTRY_VERIFY(!w->isVisible());
        else if (expect == QLatin1String("maximized"))
            QTRY_VERIFY(w->isMaximized());
        else if (expect == QLatin1String("minimized"))
            QTRY_VERIFY(w->isMinimized());
        else if (expect == QLatin1String("restored"))
            QTRY_VERIFY(!w->isMaximized() && !d(tb)->maximized);
        // The counts also prove the opposite: a button must not send a signal that belongs to
        // another one.
        QCOMPARE(help.size(), expect == QLatin1String("showHelp") ? 1 : 0);
        QCOMPARE(settings.size(), expect == QLatin1String("showSettings") ? 1 : 0);
        QCOMPARE(back.size(), expect == QLatin1String("backRequested") ? 1 : 0);
    }

    void releaseOverAnotherButtonDoesNothing()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        const QPoint close = centerOf(tb, QStyle::SC_TitleBarCloseButton);
        const QPoint max = centerOf(tb, QStyle::SC_TitleBarMaxButton);
        QTest::mouseMove(w->windowHandle(), close);
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, close);
        // The pointer leaves the pressed button before the release, so neither close nor maximize
        // may act.
        QTest::mouseMove(w->windowHandle(), max);
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, max);
        // Gives an action that was merely postponed the time to show itself before the test
        // concludes that nothing happened.
        QTest::qWait(20);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMaximized());
        // The pressed mark must be cleared even though no action followed.
        QCOMPARE(d(tb)->pressedSubControl, 0);
    }

    void darkModeButton()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        QSignalSpy spy(tb, &WindowTitleBar::darkModeActivated);
        tb->setSystemButtonVisible(WindowTitleBar::DarkModeButton, true);
        // A second identical call must leave the button visible and not switch it back.
        tb->setSystemButtonVisible(WindowTitleBar::DarkModeButton, true);
        QVERIFY(tb->isSystemButtonVisible(WindowTitleBar::DarkModeButton));
        tb->show();
        tb->setDarkMode(true);
        QVERIFY(tb->isDarkMode());
        // Setting the mode from code is silent; the signal is reserved for the user's click.
        QCOMPARE(spy.size(), 0);
        // Starting from light makes the two clicks below report true and then false.
        tb->setDarkMode(false);
        const QPoint p = centerOf(tb, CommonStyle::SC_TitleBarDarkModeButton);
        for (int i = 0; i < 2; ++i) {
            QTest::mouseMove(w->windowHandle(), p);
            QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        }
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        // The button has to be listed in the option, because the style's hit test considers only
        // listed parts.
        QVERIFY(option.subControls & CommonStyle::SC_TitleBarDarkModeButton);
    }

    void doubleClickOnCaption()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        const QPoint p = centerOf(tb, QStyle::SC_TitleBarLabel);
        // The middle of the label counts as caption, where a double click is meant to work.
        QCOMPARE(d(tb)->frameHitTest(QPointF(p)), 9);
        // Only single presses and releases are sent. Two of them on the same spot have to be taken
        // as a double click.
        auto press = [&]() {
            QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        };
        press();
        QVERIFY(!w->isMaximized());
        press();
        QTRY_VERIFY(w->isMaximized());
        QTRY_VERIFY(d(tb)->maximized);
        // Measured again because the label of the maximized window is wider and has another
        // centre.
        const QPoint q = centerOf(tb, QStyle::SC_TitleBarLabel);
        auto pressAt = [&](const QPoint &at) {
            QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        };
        pressAt(q); // a third press starts a new detection
        QVERIFY(w->isMaximized());
        // The fourth press completes the second pair and restores the window.
        pressAt(q);
        QTRY_VERIFY(!w->isMaximized());
    }

    void windowManagerMovesAndSizes_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("area");
        QTest::newRow("caption") << QPoint(200, 15) << 9;
        QTest::newRow("left border") << QPoint(2, 150) << 1;
        QTest::newRow("top-right corner") << QPoint(398, 1) << 4;
        QTest::newRow("bottom border") << QPoint(200, 297) << 7;
    }

    void windowManagerMovesAndSizes()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, area);
        // Must be in place before get(), since that call creates the private object through the
        // factory.
        vln_setTitleBarPrivateFactory(&GestureRecorder::create);
        // The guard also runs when a check leaves the function early, so the recorder and its
        // codes do not reach the following tests.
        const auto restore = qScopeGuard([] {
            vln_setTitleBarPrivateFactory(nullptr);
            GestureRecorder::codes.clear();
        });
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(8);
        tb->show();
        QTest::mouseMove(w->windowHandle(), pos);
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
        // Exactly one gesture is started, on the press, with the code of the zone under the
        // pointer.
        QCOMPARE(GestureRecorder::codes, QList<int>() << area);
        // the gesture is the window manager's: no title-bar button stays pressed behind it
        QCOMPARE(d(tb)->pressedSubControl, 0);
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
        QVERIFY(w->isVisible());
        // The release after a gesture must not act like a click on the bar.
        QVERIFY(!w->isMaximized());
    }

    void hostedWidgetPlacement_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("left") << int(WindowTitleBar::WidgetAlignLeft);
        QTest::newRow("right") << int(WindowTitleBar::WidgetAlignRight);
        QTest::newRow("client") << int(WindowTitleBar::WidgetAlignClient);
    }

    void hostedWidgetPlacement()
    {
        QFETCH(int, align);
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        Recorder *hosted = new Recorder;
        // The geometry is read right after this call, so placement cannot wait for events to be
        // processed.
        tb->setWidget(hosted, WindowTitleBar::WidgetAlign(align));
        QCOMPARE(tb->widget(), hosted);
        // The hosted widget and the caption share this rectangle. In the 400-pixel bar it is 172
        // wide, which leaves 172 - 120 = 52 pixels for the caption beside the widget.
        const QRect L = d(tb)->subControlRect(QStyle::SC_TitleBarLabel).toRect();
        const QRect g = d(tb)->backstageWidget->geometry();
        // The height comes from the size hint; only the width depends on the alignment.
        QCOMPARE(g.height(), 20);
        QCOMPARE(g.center().y(), L.center().y());
        QVERIFY(L.contains(g));
        const QRect caption = d(tb)->captionRect;
        switch (align) {
        case WindowTitleBar::WidgetAlignLeft:
            QCOMPARE(g.left(), L.left());
            QCOMPARE(g.width(), 120);
            QCOMPARE(caption.right(), L.right());
            QCOMPARE(caption.width(), L.width() - 120);
            break;
        case WindowTitleBar::WidgetAlignRight:
            QCOMPARE(g.right(), L.right());
            QCOMPARE(caption.left(), L.left());
            QCOMPARE(caption.width(), L.width() - 120);
            break;
        // With client alignment the widget takes the whole label, whatever its hint, and nothing
        // is left for the caption.
        default:
            QCOMPARE(g.left(), L.left());
            QCOMPARE(g.right(), L.right());
            QCOMPARE(caption.width(), 0);
            break;
        }
        tb->setWidget(nullptr, WindowTitleBar::WidgetAlign(align));
        QVERIFY(!tb->widget());
        // Taking the widget away also removes the host that placed it in the bar.
        QVERIFY(!d(tb)->backstageWidget);
    }

    void hostedWidgetLeavesRoomForCaption_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("left") << int(WindowTitleBar::WidgetAlignLeft);
        QTest::newRow("right") << int(WindowTitleBar::WidgetAlignRight);
    }

    void hostedWidgetLeavesRoomForCaption()
    {
        // A hosted widget that asks for more than the bar has gives way to the caption, down to its minimum.
        QFETCH(int, align);
        PaintedWindow *w = makeWindow();
        w->setWindowTitle(QStringLiteral("A caption that fits"));
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        const QRect L = d(tb)->subControlRect(QStyle::SC_TitleBarLabel).toRect();
        // Measured with the title bar's own font, because the expected widths below must match to
        // the pixel.
        const int captionWidth
                = QFontMetrics(vln_getTitleBarFont(w, -1)).size(Qt::TextSingleLine, w->windowTitle()).width();
        QVERIFY2(L.width() > captionWidth + 40, "the bar must have room for both");
        // Asks for twice the available width, so the layout has to decide who gives way.
        auto *wide = new WideRecorder(L.width() * 2);
        wide->setMinimumWidth(40);
        tb->setWidget(wide, WindowTitleBar::WidgetAlign(align));
        const QRect g = d(tb)->backstageWidget->geometry();
        const QRect caption = d(tb)->captionRect;
        // The caption gets its full width first. With a label of 172 and a caption of 100 the
        // widget would be given 72.
        QCOMPARE(g.width(), L.width() - captionWidth);
        QCOMPARE(caption.width(), captionWidth);
        QVERIFY(!caption.intersects(g));

        // Where the caption does not fit beside the minimum width, the widget keeps its minimum inside the
        // label rectangle, on its own side, clear of the system buttons; the caption takes the rest.
        const int minimum = L.width() - captionWidth / 2;
        wide->setMinimumWidth(minimum);
        // Lays the bar out again with the new minimum before the geometry is read.
        tb->updateLayout();
        const QRect kept = d(tb)->backstageWidget->geometry();
        QCOMPARE(kept.width(), minimum);
        QVERIFY(L.contains(kept));
        if (align == WindowTitleBar::WidgetAlignLeft)
            QCOMPARE(kept.left(), L.left());
        else
            QCOMPARE(kept.right(), L.right());
        QCOMPARE(d(tb)->captionRect.width(), L.width() - minimum);
        QVERIFY(!d(tb)->captionRect.intersects(kept));
    }

    // A new caption that moves nothing repaints the caption alone, not the hosted widget; one that moves
    // the hosted widget repaints the frame. Either way the window shows what a full paint shows.
    void captionChangeRepaintsWhatChanged_data()
    {
        QTest::addColumn<int>("align");
        // Wide rows have a widget whose width depends on the caption, so a longer caption moves or
        // resizes it. The others ask for a fixed 30 pixels.
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("hostedRepainted");
        QTest::newRow("client") << int(WindowTitleBar::WidgetAlignClient) << false << false;
        QTest::newRow("left, fixed width") << int(WindowTitleBar::WidgetAlignLeft) << false << false;
        QTest::newRow("right, fixed width") << int(WindowTitleBar::WidgetAlignRight) << false << false;
        QTest::newRow("left, gives way to the caption") << int(WindowTitleBar::WidgetAlignLeft) << true << true;
        QTest::newRow("right, gives way to the caption") << int(WindowTitleBar::WidgetAlignRight) << true << true;
    }

    void captionChangeRepaintsWhatChanged()
    {
        QFETCH(int, align);
        QFETCH(bool, wide);
        QFETCH(bool, hostedRepainted);
        PaintedWindow *w = makeWindow();
        // Qt replaces [*] by an asterisk while the window is modified, so the caption can change
        // without a new title.
        w->setWindowTitle(QStringLiteral("Report[*] - Writer"));
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setTextColor(Qt::black);
        tb->show();
        // Counts its own paint events, which tells a repaint of the hosted widget from one of the
        // caption alone.
        struct Counted : WideRecorder
        {
            using WideRecorder::WideRecorder;
            int paints = 0;
            void paintEvent(QPaintEvent *) override
            {
                ++paints;
                QPainter(this).fillRect(rect(), QColor(0, 200, 0));
            }
        };
        const int labelWidth = d(tb)->subControlRect(QStyle::SC_TitleBarLabel).toRect().width();
        auto *hosted = new Counted(wide ? labelWidth * 2 : 30);
        hosted->setMinimumWidth(20);
        tb->setWidget(hosted, WindowTitleBar::WidgetAlign(align));
        QCoreApplication::processEvents();
        // This reads what is on the screen, while the next lambda has the window painted afresh. A
        // region that was forgotten in an update makes the two differ.
        const auto shown = [w] { return w->screen()->grabWindow(w->winId()).toImage(); };
        // Both sides are converted to the same format, so the comparison is about colours only.
        const auto expected = [w] { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        QTRY_COMPARE(shown().convertToFormat(QImage::Format_RGB32), expected());
        QTest::qWait(50); // the hosted widget's scene reports the grab's paint late
        const QRect placed = d(tb)->backstageWidget->geometry();
        // Taken after the grabs above, because a grab paints the hosted widget too and would raise
        // the count.
        const int paints = hosted->paints;

        w->setWindowModified(true);
        QCoreApplication::processEvents();
        QCOMPARE(d(tb)->backstageWidget->geometry() != placed, hostedRepainted);
        // Has to come before the next expected(), whose grab paints the hosted widget again.
        QCOMPARE(hosted->paints > paints, hostedRepainted);
        QCOMPARE(shown().convertToFormat(QImage::Format_RGB32), expected());

        // A changed title must leave no remains of the shorter caption on the screen.
        w->setWindowTitle(QStringLiteral("A much longer report title[*] - Writer"));
        QCoreApplication::processEvents();
        QCOMPARE(shown().convertToFormat(QImage::Format_RGB32), expected());
    }

    void hostedWidgetPlacedInInactiveWindow()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        QWidget other;
        other.setGeometry(600, 100, 100, 100);
        other.show();
        other.activateWindow();
        // The window has to be inactive before the widget is set, which is the situation under
        // test.
        QTRY_VERIFY(!w->isActiveWindow());
        Recorder *hosted = new Recorder;
        tb->setWidget(hosted, WindowTitleBar::WidgetAlignLeft);
        // placed beside the caption at once, not left at the title bar's corner until the next layout
        const QRect L = d(tb)->subControlRect(QStyle::SC_TitleBarLabel).toRect();
        QCOMPARE(d(tb)->backstageWidget->geometry(),
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, QSize(120, 20), L));
    }

    void hostedWidgetPaintsAndReceivesInput()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        w->activateWindow();
        // Keyboard events need an active window, so the test waits for activation before it goes
        // on.
        QVERIFY(QTest::qWaitForWindowActive(w));
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        Recorder *hosted = new Recorder;
        tb->setWidget(hosted, WindowTitleBar::WidgetAlignLeft);
        const QRect g = d(tb)->backstageWidget->geometry();
        const QImage image = w->grab().toImage();
        QCOMPARE(image.pixel(g.center()), qRgb(0, 200, 0));
        // Five pixels to the right of the widget the bar shows again, so the widget's painting
        // stays within its place.
        QVERIFY(image.pixel(g.right() + 5, g.center().y()) != qRgb(0, 200, 0));

        // Seven right and five down from the widget's corner, which must arrive as (7, 5) in its
        // own coordinates.
        const QPoint click = g.topLeft() + QPoint(7, 5);
        QTest::mouseMove(w->windowHandle(), click);
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, click);
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, click);
        QCOMPARE(hosted->presses.size(), 1);
        QCOMPARE(hosted->presses.first(), QPoint(7, 5));
        QCOMPARE(hosted->mapToGlobal(QPoint(0, 0)), w->mapToGlobal(g.topLeft())); // popups open in place
        QTRY_VERIFY(w->hasFocus());
        // The key is sent to the window, which holds the focus, and has to be passed on to the
        // hosted widget.
        QTest::keyClick(w, Qt::Key_A);
        QCOMPARE(hosted->keys, QList<int>() << Qt::Key_A);
    }

    void hostedWidgetScreenPosition()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        Recorder *hosted = new Recorder;
        tb->setWidget(hosted, WindowTitleBar::WidgetAlignRight);
        w->update();
        // The hosted widget lives in a top-level window of its own, and that needs a native handle
        // before its position on the screen can be compared.
        QTRY_VERIFY(hosted->window()->windowHandle());
        // Brings the widget's window to the place shown in the bar, so that mapToGlobal() gives
        // the visible position.
        vln_updateTitleBarWidgetPosition(w);
        // on the screen the widget lies where the title bar shows it (popups and key tips open there)
        const QPoint place = d(tb)->backstageWidget->geometry().topLeft();
        // At (0, 0) the comparisons below could pass without any placement, so that case is ruled
        // out.
        QVERIFY(!place.isNull());
        QCOMPARE(hosted->mapToGlobal(QPoint(0, 0)), w->mapToGlobal(place));
        // A second point shows that offsets inside the widget carry over unchanged.
        QCOMPARE(hosted->mapToGlobal(QPoint(3, 4)), w->mapToGlobal(place + QPoint(3, 4)));
    }

    void backdropEffectAppliedWhenShown()
    {
        PaintedWindow *w = makeWindow();
        WindowTitleBar *tb = WindowTitleBar::get(w);
        // Records the native calls, so that the effects can be checked by their arguments.
        WinStandIn &desktop = WinStandIn::instance();
        tb->setBackdropWindowEffect(BackdropMica); // not shown yet: stored only
        QCOMPARE(tb->backdropWindowEffect(), BackdropMica);
        // internalWinId() does not create a native window as winId() would. It shows that storing
        // the effect has not created one either.
        QVERIFY(!w->internalWinId());
        showAndWait(w);
        tb->show();
        const HWND hwnd = reinterpret_cast<HWND>(w->winId());
        // Collects the states passed for this window only, since calls for other windows may be
        // recorded as well.
        auto accents = [&]() {
            QList<qint64> states;
            for (const WinCall &call : desktop.callsNamed("SetWindowCompositionAttribute"))
                if (call.hwnd == hwnd)
                    states.append(call.args.value(0));
            return states;
        };
        // Collects pairs of attribute number and value, in the order of the calls.
        auto attributes = [&]() {
            QList<QPair<qint64, qint64>> set;
            for (const WinCall &call : desktop.callsNamed("DwmSetWindowAttribute"))
                if (call.hwnd == hwnd)
                    set.append({call.args.value(0), call.args.value(1)});
            return set;
        };

        // Before the system backdrop attribute exists: acrylic is the accent blur (state 3 before Windows 11).
        desktop.calls.clear();
        tb->setBackdropWindowEffect(BackdropAcrylic);
        QCOMPARE(tb->backdropWindowEffect(), BackdropAcrylic);
        QCOMPARE(accents(), QList<qint64>({3}));
        // Clearing the record before a step limits the comparison to the calls of that step.
        QVERIFY(attributes().isEmpty());
        // Mica adds the Mica attribute (1029) to the blur.
        desktop.calls.clear();
        tb->setBackdropWindowEffect(BackdropMica);
        // Mica keeps the blur state of acrylic at this version and is told apart by the additional
        // attribute.
        QCOMPARE(accents(), QList<qint64>({3}));
        QCOMPARE(attributes(), (QList<QPair<qint64, qint64>>({{1029, 1}})));
        // None turns both off.
        desktop.calls.clear();
        tb->setBackdropWindowEffect(BackdropNone);
        QCOMPARE(accents(), QList<qint64>({0}));
        // The attribute is switched off explicitly; it is not enough to end the blur.
        QCOMPARE(attributes(), (QList<QPair<qint64, qint64>>({{1029, 0}})));

        // Where the system backdrop attribute (38) exists it carries the effect alone: acrylic 3, Mica 2.
        vln_setOperatingSystemVersionOverride(QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 22621));
        // The version override is not tied to this window, so it is reset even when a check fails,
        // to the unknown version that means none.
        auto restore = qScopeGuard([] {
            vln_setOperatingSystemVersionOverride(QOperatingSystemVersion(QOperatingSystemVersion::Unknown, 0));
        });
        desktop.calls.clear();
        tb->setBackdropWindowEffect(BackdropAcrylic);
        QCOMPARE(attributes(), (QList<QPair<qint64, qint64>>({{38, 3}})));
        desktop.calls.clear();
        tb->setBackdropWindowEffect(BackdropMica);
        QCOMPARE(attributes(), (QList<QPair<qint64, qint64>>({{38, 2}})));
        // Once the attribute carries the effect, the older accent call must not be made in
        // addition.
        QVERIFY(accents().isEmpty());
    }

    void captionTextAlignment()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setTextColor(Qt::black);
        tb->show();
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        // The caption may use columns 10 to 209 of a 300-pixel image, which leaves free space on
        // the right to detect overflow.
        option.rect = QRect(10, 0, 200, 30);
        // Draws the text on a fresh white image and tells whether a pixel inside the area was
        // touched.
        auto inkIn = [&](const QString &text, const QRect &area) {
            QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            option.text = text;
            QPainter p(&image);
            d(tb)->drawCaptionText(&p, &option);
            // The drawing has to be finished before the pixels are read.
            p.end();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255))
                        return true;
            return false;
        };
        // One area covers the first 12 columns of the caption's rectangle, the other everything to
        // the right of it.
        const QRect leftEdge(10, 0, 12, 30), rightOfRect(211, 0, 89, 30);
        QVERIFY(!inkIn(QStringLiteral("Ti"), leftEdge)); // short: centred
        // The middle of the rectangle is 10 + 100 = 110, within the tested columns 100 to 119.
        QVERIFY(inkIn(QStringLiteral("Ti"), QRect(100, 0, 20, 30)));
        // Ten repetitions are meant to be far wider than the 200 pixels available.
        const QString longText = QString(QStringLiteral("Wide caption ")).repeated(10);
        QVERIFY(inkIn(longText, leftEdge)); // long: from the left, elided inside the rectangle
        QVERIFY(!inkIn(longText, rightOfRect));
    }

    void coloursAndInactiveLook()
    {
        // The application's own style, as a program that only attaches a title bar has it.
        QScopedPointer<QWidget> window(new QWidget);
        QWidget *w = window.data();
        w->setGeometry(100, 100, 400, 300);
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        // Takes the activation away from the tested window for the inactive picture.
        QWidget other;
        other.setGeometry(600, 100, 100, 100);
        showAndWait(&other);
        // Returns a null image when the activation fails. QVERIFY cannot be used here because it
        // returns without a value, so the callers check the image.
        auto titleImage = [&](QWidget *active) {
            QApplication::setActiveWindow(active);
            if (!QTest::qWaitFor([active] { return active->isActiveWindow(); }))
                return QImage();
            // Lets the repaint that follows the change of activation happen before the picture is
            // taken.
            QCoreApplication::processEvents();
            return w->grab(QRect(0, 0, w->width(), tb->titleHeight())).toImage();
        };
        // The darkest and the lightest pixel of the caption's middle band.
        auto extremes = [&](const QImage &image, int *darkest, int *lightest) {
            *darkest = 255;
            *lightest = 0;
            // The band is six rows high and 120 columns wide around the centre, where the
            // caption's letters are expected.
            const int y0 = image.height() / 2 - 3;
            for (int y = y0; y < y0 + 6; ++y)
                for (int x = image.width() / 2 - 60; x < image.width() / 2 + 60; ++x) {
                    const int g = qGray(image.pixel(x, y));
                    *darkest = qMin(*darkest, g);
                    *lightest = qMax(*lightest, g);
                }
        };
        const QString caption = QStringLiteral("Wide caption text here");
        w->setWindowTitle(caption);

        // Default palette: an inactive caption is visibly fainter than an active one.
        int activeDark, activeLight, inactiveDark, inactiveLight;
        const QImage activeImage = titleImage(w);
        const QImage inactiveImage = titleImage(&other);
        QVERIFY(!activeImage.isNull() && !inactiveImage.isNull());
        extremes(activeImage, &activeDark, &activeLight);
        extremes(inactiveImage, &inactiveDark, &inactiveLight);
        // The text is dark on a light bar, so fainter means that its darkest pixel is lighter,
        // here by more than 60 of 255 gray levels.
        QVERIFY2(inactiveDark > activeDark + 60,
                qPrintable(QStringLiteral("active %1, inactive %2").arg(activeDark).arg(inactiveDark)));

        // Own colours: the bar takes the background, the caption the text colour.
        const QColor blue(0, 120, 215);
        tb->setBackgroundColor(blue);
        tb->setTextColor(Qt::white);
        QImage image = titleImage(w);
        QVERIFY(!image.isNull());
        // The third row from the bottom lies below the letters, so it shows the bare background.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), blue);
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() / 2 - 80; x < image.width() / 2 + 80; ++x)
                white += qGray(image.pixel(x, y)) > 230 ? 1 : 0;
        QVERIFY2(white > 10, qPrintable(QString::number(white)));
    }

    // A shown window under the offscreen platform, grabbed as an application would: the default look
    // paints the frame, the bar, the caption and the system buttons.
    void defaultLookIsPainted()
    {
        // A plain widget without the test style, so the application's default look is what gets
        // painted.
        QScopedPointer<QWidget> window(new QWidget);
        QWidget *w = window.data();
        w->setWindowTitle(QStringLiteral("Caption"));
        w->setGeometry(100, 100, 400, 300);
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitFor([w] { return w->isActiveWindow(); }));
        QCoreApplication::processEvents();
        const QPalette pal = tb->palette();
        const QColor bar = pal.color(QPalette::Active, QPalette::Base);
        const QColor frame = pal.color(QPalette::Active, QPalette::Mid);
        const QColor text = pal.color(QPalette::Active, QPalette::WindowText);
        // If the bar had the colour of the frame or the text, the searches for differing pixels
        // below would prove nothing.
        QVERIFY(bar != frame && bar != text);

        // Bounding box of the pixels in r that differ from the bar.
        auto inkIn = [](const QImage &image, const QRect &r, const QColor &background) {
            QRect ink;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixel(x, y) != background.rgb())
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        // Antialiasing blends letter edges with the bar, so the darkest pixel is the best witness
        // of the text colour.
        auto darkestIn = [](const QImage &image, const QRect &r) {
            int darkest = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    darkest = qMin(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };

        const QImage image = w->grab().toImage();
        const int T = tb->titleHeight();
        // The outermost column on either side and the last row belong to the frame.
        QCOMPARE(image.pixel(0, 150), frame.rgb());
        QCOMPARE(image.pixel(399, 150), frame.rgb());
        QCOMPARE(image.pixel(200, 299), frame.rgb());

        const QRect label = d(tb)->subControlRect(QStyle::SC_TitleBarLabel).toRect();
        QVERIFY(label.width() > 100);
        // The label's left end is empty because a short caption is centred.
        QCOMPARE(image.pixel(label.left() + 2, T / 2), bar.rgb());
        const QRect caption = inkIn(image, label, bar);
        QVERIFY(!caption.isEmpty());
        // a short caption stands once, centred in its rectangle, in the window text colour
        QVERIFY2(qAbs(caption.center().x() - label.center().x()) <= 2,
                qPrintable(QStringLiteral("%1 %2").arg(caption.center().x()).arg(label.center().x())));
        // A caption written twice at different places would be wider than one text of this font;
        // four pixels are allowed for overhang.
        QVERIFY(caption.width()
                < QFontMetrics(vln_getTitleBarFont(w, -1)).horizontalAdvance(QStringLiteral("Caption")) + 4);
        // A tolerance of 40 gray levels allows for thin strokes that never reach the full text
        // colour.
        QVERIFY(qAbs(darkestIn(image, caption) - qGray(text.rgb())) < 40);

        for (int sc : {int(QStyle::SC_TitleBarMinButton), int(QStyle::SC_TitleBarMaxButton),
                     int(QStyle::SC_TitleBarCloseButton)}) {
            const QRect r = d(tb)->subControlRect(sc).toRect();
            QVERIFY(r.height() > 10);
            // Whatever differs from the bar inside the button is its glyph, since an idle button
            // has no background of its own here.
            const QRect glyph = inkIn(image, r, bar);
            QVERIFY2(!glyph.isEmpty(), qPrintable(QString::number(sc)));
            // the glyph sits in the middle of its button
            QVERIFY2(qAbs(glyph.center().x() - r.center().x()) <= 1 && qAbs(glyph.center().y() - r.center().y()) <= 1,
                    qPrintable(QStringLiteral("%1: glyph %2,%3 button %4,%5")
                                       .arg(sc)
                                       .arg(glyph.center().x())
                                       .arg(glyph.center().y())
                                       .arg(r.center().x())
                                       .arg(r.center().y())));
        }

        // a hovered close button shows the close highlight with a white glyph
        const QRect close = d(tb)->subControlRect(QStyle::SC_TitleBarCloseButton).toRect();
        // The move must set the hover state first; the next grab then paints the highlighted
        // button.
        QTest::mouseMove(w->windowHandle(), close.center());
        QCOMPARE(d(tb)->hoveredSubControl, int(QStyle::SC_TitleBarCloseButton));
        const QImage hot = w->grab().toImage();
        // One pixel in from the corner lies outside the glyph and shows the highlight itself.
        QCOMPARE(hot.pixel(close.left() + 1, close.top() + 1), qRgb(0xC7, 0x1E, 0x1E));
        int whitest = 0;
        for (int y = close.top(); y <= close.bottom(); ++y)
            for (int x = close.left(); x <= close.right(); ++x)
                whitest = qMax(whitest, qGray(hot.pixel(x, y)));
        QVERIFY(whitest > 240);
    }

    // Styles align their own captions each their own way; the bar draws the one caption itself,
    // elided to the room the buttons leave.
    void captionWrittenOnce()
    {
        PaintedWindow *w = makeWindow();
        // Twelve repetitions overflow the label, so the caption has to be shortened.
        w->setWindowTitle(QString(QStringLiteral("A long caption ")).repeated(12));
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setTextColor(Qt::black);
        tb->show();
        // Drops requests counted while the window was being shown; only those during the grab
        // matter.
        m_style->labelRequests = 0;
        const QImage image = w->grab().toImage();
        QCOMPARE(m_style->labelRequests, 0);
        // The label ends at column 215 and the minimize button starts at 306, so the 80 columns
        // after the label must stay free of text.
        const QRect label = d(tb)->subControlRect(QStyle::SC_TitleBarLabel).toRect();
        // Lists the columns with at least one dark pixel. The inner loop stops at the first, so a
        // column appears once.
        auto darkColumns = [&](const QRect &r) {
            QList<int> columns;
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 60) {
                        columns.append(x);
                        break;
                    }
            return columns;
        };
        const QList<int> ink = darkColumns(label);
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.first() - label.left() < 4); // too long: from the left edge ...
        // ... and cut before the buttons: the empty slots between label and buttons stay clean
        QVERIFY(darkColumns(QRect(label.right() + 1, label.top(), 80, label.height())).isEmpty());
    }

    void startDragSendsTheMoveCommand()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WinStandIn::instance().calls.clear();
        // A null window has to be ignored without a native call.
        WindowTitleBar::startDrag(nullptr, QPoint(5, 5));
        QVERIFY(WinStandIn::instance().calls.isEmpty());
        WindowTitleBar::startDrag(w, QPoint(150, 110));
        const QList<WinCall> sent = WinStandIn::instance().callsNamed("SendMessageW");
        // One message for one drag; its second argument carries the move command.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().args.at(1), qint64(0xF012));
        QCOMPARE(WinStandIn::instance().callsNamed("MoveWindow").size(), 1); // moved under the cursor first
    }

    void wizardGetsMargins()
    {
        // On the stack and outside m_window, so cleanup() has nothing to delete for this case.
        QWizard wizard;
        wizard.setStyle(m_style);
        wizard.setGeometry(100, 100, 400, 300);
        showAndWait(&wizard);
        WindowTitleBar *tb = WindowTitleBar::get(&wizard);
        tb->setBorderThickness(3);
        tb->show();
        // For a wizard the frame's margins go to its first child widget and not to the wizard
        // itself.
        QWidget *first = wizard.findChildren<QWidget *>().first();
        QCOMPARE(first->contentsMargins(), QMargins(3, 30, 3, 3));
        tb->hide();
        QCOMPARE(first->contentsMargins(), QMargins());
        // With the support switched off, the margins set on the child here must survive showing
        // the bar.
        tb->setQWizardSupports(false);
        first->setContentsMargins(1, 1, 1, 1);
        tb->show();
        QCOMPARE(first->contentsMargins(), QMargins(1, 1, 1, 1));
    }

    void extendedViewTakesBorderOnAllSides()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setBorderThickness(4);
        tb->setExtendViewIntoTitleBar(true);
        tb->show();
        // The view reaches under the title bar, so the top margin is the border of 4 and not the
        // title height of 30.
        QCOMPARE(w->contentsMargins(), QMargins(4, 4, 4, 4));
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        // The caption is left out, since the application's own view covers that area.
        QVERIFY(option.text.isEmpty());
        QVERIFY(option.extendViewIntoTitleBar);
        QVERIFY(d(tb)->view && d(tb)->view->isVisible());
    }

    void iconFallsBackToLogo()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        // Without a window icon the bar shows the built-in logo itself, not just any icon.
        const QPixmap logo(QStringLiteral(":/res/vorlinlogo32x32.png"));
        QVERIFY(!logo.isNull());
        QVERIFY(!option.icon.isNull());
        // At 32 x 32 with a ratio of 1.0 the logo is not scaled, so it can be compared pixel by
        // pixel after conversion to one format.
        QCOMPARE(option.icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                logo.toImage().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(option.text, QStringLiteral("Title"));
    }

    void captionFallsBackToApplicationName()
    {
        PaintedWindow *w = makeWindow();
        // An empty title triggers the fallback that is tested here.
        w->setWindowTitle(QString());
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        const QString displayName = QGuiApplication::applicationDisplayName();
        // The display name is made different on purpose, to show that the caption uses
        // applicationName() and not this one.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Shown Name"));
        // The display name belongs to the whole application, so it is put back even when the check
        // fails.
        const auto restore = qScopeGuard([&] { QGuiApplication::setApplicationDisplayName(displayName); });
        StyleOptionWindowTitleBar option;
        tb->initStyleOption(&option);
        QCOMPARE(option.text, QCoreApplication::applicationName());
    }

    void systemButtonsRectIsComputedOnDemand()
    {
        PaintedWindow *w = makeWindow(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        showAndWait(w);
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->show();
        // Empties the stored rectangle, so the call below has to compute it anew.
        d(tb)->systemButtonsRect = QRectF();
        // The three buttons take 90 pixels from 306 on. With two more on either side the result
        // starts at 304 and is 94 wide.
        const QRectF r = tb->systemButtonsRect();
        // min, max and close, widened by two pixels on both sides
        QCOMPARE(r, QRectF(400 - 4 - 90 - 2, 2, 90 + 4, 26));
    }

    void removeAndDeleteFromEventHandlerIsDeferred()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        QPointer<WindowTitleBar> tb = WindowTitleBar::get(w);
        tb->show();
        // A depth above zero means that an event handler of the bar is still on the call stack,
        // and deleting the object at once would pull it away from under that handler.
        d(tb)->filterDepth = 1; // as inside the title bar's own event handling
        tb->removeAndDelete();
        QVERIFY(tb);
        // The bar lets go of the window immediately; only its deletion is postponed until events
        // are processed.
        QVERIFY(!d(tb)->window);
        QTRY_VERIFY(!tb);
    }

    void windowDestroyedWithTitleBar()
    {
        PaintedWindow *w = makeWindow();
        showAndWait(w);
        QPointer<WindowTitleBar> tb = WindowTitleBar::get(w);
        tb->show();
        // A hosted widget is added so that its teardown is part of the test.
        tb->setWidget(new Recorder);
        // The window takes the title bar with it. m_window becomes null, so cleanup() does not
        // delete the window again.
        delete w;
        QVERIFY(!tb);
    }

    void imageCopy_data()
    {
        QTest::addColumn<int>("targetFormat");
        QTest::addColumn<int>("sourceFormat");
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("written");
        // Copying works between two images of the same one of these formats. Mixed formats and
        // RGB32 are refused.
        const int argb = QImage::Format_ARGB32, pm = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("copy") << pm << pm << QSize(4, 4) << QPoint(2, 2) << true;
        QTest::newRow("plain argb") << argb << argb << QSize(4, 4) << QPoint(0, 0) << true;
        // Shifted by (-2, -2), a source of 4 x 4 leaves only the 2 x 2 pixels from (0, 0) to (1,
        // 1) inside the target.
        QTest::newRow("negative pos clipped") << pm << pm << QSize(4, 4) << QPoint(-2, -2) << true;
        QTest::newRow("outside") << pm << pm << QSize(4, 4) << QPoint(20, 20) << false;
        QTest::newRow("formats differ") << pm << argb << QSize(4, 4) << QPoint(0, 0) << false;
        QTest::newRow("rgb32") << int(QImage::Format_RGB32) << int(QImage::Format_RGB32) << QSize(4, 4) << QPoint(0, 0)
                               << false;
        // A size of 0 x 0 gives a null image, which must be refused and not read.
        QTest::newRow("empty source") << pm << pm << QSize(0, 0) << QPoint(0, 0) << false;
    }

    void imageCopy()
    {
        QFETCH(int, targetFormat);
        QFETCH(int, sourceFormat);
        QFETCH(QSize, sourceSize);
        QFETCH(QPoint, pos);
        QFETCH(bool, written);
        QImage target(8, 8, QImage::Format(targetFormat));
        target.fill(Qt::black);
        // Kept to show that a refused copy leaves the target untouched.
        const QImage before = target;
        QImage source(sourceSize, QImage::Format(sourceFormat));
        source.fill(Qt::white);
        QCOMPARE(vln_image_copy(target, pos, source), written);
        if (!written) {
            QCOMPARE(target, before);
            return;
        }
        // The part of the source that falls inside the target: at (2, 2) it runs from 2 to 5 in
        // both directions.
        const QRect area = QRect(pos, sourceSize) & target.rect();
        QCOMPARE(target.pixel(area.topLeft()), qRgb(255, 255, 255));
        QCOMPARE(target.pixel(area.bottomRight()), qRgb(255, 255, 255));
        // The column right of the copied area must still be black. The check is skipped where the
        // area reaches the edge.
        if (area.right() + 1 < 8)
            QCOMPARE(target.pixel(area.right() + 1, area.top()), qRgb(0, 0, 0));
        // The return value tells whether pixels changed and not whether the arguments were valid.
        QVERIFY(!vln_image_copy(target, pos, source)); // identical now: nothing written
    }
};

// Supplies main() with the application object, which exists before initTestCase() creates the
// style.
QTEST_MAIN(tst_TitleBar)
#include "tst_titlebar.moc"
