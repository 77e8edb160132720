#include <QtTest/QtTest>
#include <QtGui/QWindow>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/WindowTitleBar.h>

#include "titlebar/TitleBarFactory_p.h"
#include "titlebar/TitleBarGlow_p.h"
#include "titlebar/WindowTitleBarComposition_p.h"
#include "titlebar/WindowTitleBarWin_p.h"
#include "titlebar/WindowTitleBar_p.h"
#include "windows/WindowsHelpers_p.h"

VORLIN_USE_NAMESPACE

// Close, maximize and minimize buttons of 30 pixels from the right; the label left of them.
class ButtonsStyle : public QProxyStyle
{
public:
    ButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    QRect subControlRect(
            ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc, const QWidget *w) const override
    {
        if (cc != CC_TitleBar)
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const int right = opt->rect.right() + 1 - 8;
        switch (sc) {
        case SC_TitleBarCloseButton:
            return QRect(right - 30, 2, 30, 24);
        case SC_TitleBarMaxButton:
            return QRect(right - 60, 2, 30, 24);
        case SC_TitleBarMinButton:
            return QRect(right - 90, 2, 30, 24);
        case SC_TitleBarSysMenu:
            return QRect(8, 2, 20, 24);
        case SC_TitleBarLabel:
            return QRect(30, 2, right - 90 - 30, 24);
        default:
            return QRect();
        }
    }
    SubControl hitTestComplexControl(
            ComplexControl cc, const QStyleOptionComplex *opt, const QPoint &pt, const QWidget *w) const override
    {
        if (cc != CC_TitleBar)
            return QProxyStyle::hitTestComplexControl(cc, opt, pt, w);
        for (SubControl sc : {SC_TitleBarCloseButton, SC_TitleBarMaxButton, SC_TitleBarMinButton, SC_TitleBarSysMenu,
                     SC_TitleBarLabel}) {
            if (subControlRect(cc, opt, sc, w).contains(pt))
                return sc;
        }
        return SC_None;
    }
    int pixelMetric(PixelMetric m, const QStyleOption *opt, const QWidget *w) const override
    {
        if (m == PM_TitleBarHeight)
            return 30;
        if (m == PM_MdiSubWindowFrameWidth)
            return 4;
        return QProxyStyle::pixelMetric(m, opt, w);
    }
};

static WindowTitleBarPrivate *makeWin()
{
    return new WindowTitleBarPrivateWin;
}
static WindowTitleBarPrivate *makeComposition()
{
    return new WindowTitleBarComposition;
}

class tst_TitleBarNative : public QObject
{
    Q_OBJECT
private:
    ButtonsStyle *m_style = nullptr;
    QPointer<QWidget> m_window;

    WinStandIn &S() { return WinStandIn::instance(); }

    // A shown window whose native rectangle is (100, 100, 400, 300).
    QWidget *makeWindow(bool resizible = true)
    {
        QWidget *w = new QWidget;
        w->setStyle(m_style);
        w->setGeometry(100, 100, 400, 300);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("window not exposed");
        m_window = w;
        WinWindowState &state = S().window(WinStandIn::handleOf(w));
        state.rect = QRect(100, 100, 400, 300);
        state.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        WindowTitleBar *tb = WindowTitleBar::get(w);
        tb->setResizible(resizible);
        tb->show();
        return w;
    }
    static WindowTitleBarPrivateWin *win(QWidget *w)
    {
        return static_cast<WindowTitleBarPrivateWin *>(WindowTitleBarPrivate::get(WindowTitleBar::find(w)));
    }
    static WindowTitleBarComposition *comp(QWidget *w)
    {
        return static_cast<WindowTitleBarComposition *>(WindowTitleBarPrivate::get(WindowTitleBar::find(w)));
    }
    static MSG message(QWidget *w, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        MSG m;
        m.hwnd = WinStandIn::handleOf(w);
        m.message = msg;
        m.wParam = wParam;
        m.lParam = lParam;
        return m;
    }
    // Sends a native message through the application's native filters; returns whether one handled it.
    static bool send(QWidget *w, MSG m, LRESULT *result = nullptr)
    {
        qintptr r = 0;
        WindowTitleBarPrivate *d = WindowTitleBarPrivate::get(WindowTitleBar::find(w));
        QAbstractNativeEventFilter *filter = dynamic_cast<QAbstractNativeEventFilter *>(d);
        const bool handled = filter->nativeEventFilter("windows_generic_MSG", &m, &r);
        if (result)
            *result = r;
        return handled;
    }
    static LPARAM screenPoint(const QPoint &titleBarPos)
    {
        return MAKELPARAM(100 + titleBarPos.x(), 100 + titleBarPos.y());
    }
    static QMargins customMargins(QWidget *w)
    {
        return w->windowHandle()->property("_q_windowsCustomMargins").value<QMargins>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_style = new ButtonsStyle;
        vln_initializeDrawingResources();
    }
    void cleanupTestCase() { delete m_style; }
    void init()
    {
        S().reset();
        WindowTitleBar::setCompositionEnabled(false);
        vln_setTitleBarPrivateFactory(&makeWin);
    }
    void cleanup()
    {
        delete m_window.data();
        vln_setTitleBarPrivateFactory(nullptr);
        WindowTitleBar::setCompositionEnabled(true);
        vln_setOperatingSystemVersionOverride(QOperatingSystemVersion(QOperatingSystemVersion::Unknown, 0));
    }

    void win32HitCodes_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("code");
        QTest::newRow("left border") << QPoint(1, 150) << HTNOWHERE;
        QTest::newRow("bottom border") << QPoint(200, 298) << HTNOWHERE;
        QTest::newRow("caption") << QPoint(100, 15) << HTCLIENT;
        QTest::newRow("system menu") << QPoint(15, 15) << HTSYSMENU;
        QTest::newRow("minimize") << QPoint(400 - 8 - 75, 15) << HTMINBUTTON;
        QTest::newRow("maximize") << QPoint(400 - 8 - 45, 15) << HTMAXBUTTON;
        QTest::newRow("close") << QPoint(400 - 8 - 15, 15) << HTCLOSE;
        QTest::newRow("client") << QPoint(200, 150) << HTCLIENT;
    }

    void win32HitCodes()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, code);
        QWidget *w = makeWindow();
        QVERIFY(win(w)->installed);
        send(w, message(w, WM_NCPAINT, 1)); // adopts the native size
        QCOMPARE(win(w)->windowSize, QSizeF(400, 300));
        LRESULT result = -1;
        QVERIFY(send(w, message(w, WM_NCHITTEST, 0, screenPoint(pos)), &result));
        QCOMPARE(int(result), code);
    }

    void win32MarginsAndAttributes()
    {
        QWidget *w = makeWindow();
        HWND hwnd = WinStandIn::handleOf(w);
        // frame (4, 30, 4, 4) with one more pixel at the bottom, minus the system frame (8, 31, 8, 8)
        QCOMPARE(customMargins(w), QMargins(-4, -1, -4, -3));
        const WinWindowState &state = S().window(hwnd);
        QCOMPARE(state.dwmAttributes.value(DWMWA_BORDER_COLOR), QByteArray("\xff\xff\xff\xff", 4));
        QCOMPARE(state.dwmAttributes.value(DWMWA_ALLOW_NCPAINT), QByteArray("\x01\x00\x00\x00", 4));
        QVERIFY(state.extendedFrameSet);
        QCOMPARE(state.extendedFrame.cyTopHeight, 31);
        WindowTitleBar::find(w)->setBackdropWindowEffect(BackdropAcrylic);
        WindowTitleBar::find(w)->setBorderThickness(5); // re-applies
        QCOMPARE(S().window(hwnd).extendedFrame.cyTopHeight, 0);
        QCOMPARE(customMargins(w), QMargins(-3, -1, -3, -2));

        // A style without a sizing frame makes the window frameless: no custom margins.
        S().window(hwnd).style &= ~WS_THICKFRAME;
        send(w, message(w, WM_STYLECHANGED));
        QVERIFY(win(w)->frameless);
        QCOMPARE(customMargins(w), QMargins());
    }

    void win32RestoreGeometry()
    {
        QWidget *w = makeWindow();
        HWND hwnd = WinStandIn::handleOf(w);
        send(w, message(w, WM_WINDOWPOSCHANGING));
        QCOMPARE(win(w)->restoreGeometry, QRect(100, 100, 400, 300));
        // the system announces the change before it moves the window
        S().window(hwnd).style |= WS_MAXIMIZE;
        send(w, message(w, WM_WINDOWPOSCHANGING));
        S().window(hwnd).rect = QRect(0, 0, 1600, 1000);
        QVERIFY(win(w)->maximized);
        QCOMPARE(win(w)->restoreGeometry, QRect(100, 100, 400, 300));
        send(w, message(w, WM_WINDOWPOSCHANGED));
        QCOMPARE(win(w)->restoreGeometry, QRect(100, 100, 400, 300));
        S().window(hwnd).style &= ~WS_MAXIMIZE;
        send(w, message(w, WM_WINDOWPOSCHANGING));
        S().calls.clear();
        send(w, message(w, WM_WINDOWPOSCHANGED));
        QCOMPARE(S().window(hwnd).rect, QRect(100, 100, 400, 300));
        QVERIFY(!win(w)->restoreGeometry.isValid());
        const QList<WinCall> moves = S().callsNamed("SetWindowPos");
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first().args.at(1), qint64(SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER));
    }

    void win32MessagesLeftAlone()
    {
        QWidget *w = makeWindow();
        LRESULT result = -1;
        // own style changes are swallowed and change nothing
        win(w)->ownStyleChange = true;
        QVERIFY(send(w, message(w, WM_STYLECHANGING), &result));
        QCOMPARE(int(result), 0);
        QVERIFY(send(w, message(w, WM_STYLECHANGED), &result));
        QVERIFY(!win(w)->ownStyleChange);
        QVERIFY(!send(w, message(w, WM_STYLECHANGED)));
        // the system menu toggles WS_SYSMENU around the default handling, swallowing its own changes
        QVERIFY(send(w, message(w, WM_POPUPSYSTEMMENU)));
        QVERIFY(!win(w)->ownStyleChange);
        // presses on nothing pass on
        send(w, message(w, WM_NCPAINT, 1));
        QVERIFY(!send(w, message(w, WM_NCLBUTTONDOWN, HTLEFT, screenPoint(QPoint(1, 150)))));
        // the wallpaper only drops the backdrop cache
        win(w)->m_desktopBackdrop = QPixmap(4, 4);
        const std::wstring other = L"Policy";
        QVERIFY(!send(w, message(w, WM_SETTINGCHANGE, 0, LPARAM(other.c_str()))));
        QVERIFY(!win(w)->m_desktopBackdrop.isNull());
        QVERIFY(!send(w, message(w, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER)));
        QVERIFY(win(w)->m_desktopBackdrop.isNull());
        // a suspended title bar handles nothing
        win(w)->suspended = true;
        QVERIFY(!send(w, message(w, WM_NCHITTEST, 0, screenPoint(QPoint(15, 15)))));
        win(w)->suspended = false;
        // messages of other windows are not ours
        MSG m = message(w, WM_NCHITTEST);
        m.hwnd = reinterpret_cast<HWND>(quintptr(0x1234));
        QVERIFY(!send(w, m));
    }

    void win32InitialStateWithoutComposition()
    {
        QWidget *w = makeWindow();
        HWND hwnd = WinStandIn::handleOf(w);
        WinEntryPoints &e = vln_entryPoints();
        const auto isEnabled = e.DwmIsCompositionEnabled;
        const auto restore = qScopeGuard([&] {
            e.DwmIsCompositionEnabled = isEnabled;
            S().compositionEnabled = true;
            vln_resetCompositionQuery();
        });
        S().compositionEnabled = false;
        vln_resetCompositionQuery();
        S().calls.clear();
        win(w)->syncInitialState();
        // the frame is recomputed for the window's current rectangle
        const QList<WinCall> sent = S().callsNamed("SendMessageW");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().args.at(0), qint64(WM_NCCALCSIZE));
        QCOMPARE(sent.first().args.at(1), qint64(FALSE));
        QVERIFY(sent.first().args.at(2) != 0);
        QCOMPARE(S().callsNamed("SetWindowTheme").size(), 0);
        // a system without the composition entry point loses the visual styles of its frame
        e.DwmIsCompositionEnabled = nullptr;
        win(w)->syncInitialState();
        QCOMPARE(S().callsNamed("SetWindowTheme").size(), 1);
        QCOMPARE(S().callsNamed("SetWindowTheme").first().hwnd, hwnd);
    }

    void contextMenuOnCaption_data()
    {
        QTest::addColumn<bool>("onRelease");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("opens");
        QTest::newRow("caption, press") << false << QPoint(100, 15) << true;
        QTest::newRow("caption, release") << true << QPoint(100, 15) << true;
        QTest::newRow("client") << false << QPoint(200, 150) << false;
        QTest::newRow("close button") << false << QPoint(400 - 8 - 15, 15) << false;
    }

    void contextMenuOnCaption()
    {
        QFETCH(bool, onRelease);
        QFETCH(QPoint, pos);
        QFETCH(bool, opens);
        vln_setContextMenuOnRelease(onRelease ? 1 : 0);
        const auto restore = qScopeGuard([] { vln_setContextMenuOnRelease(-1); });
        QWidget *w = makeWindow();
        send(w, message(w, WM_NCPAINT, 1));
        S().calls.clear();
        QTest::mousePress(w->windowHandle(), Qt::RightButton, Qt::NoModifier, pos);
        QCOMPARE(S().callsNamed("TrackPopupMenuEx").size(), opens && !onRelease ? 1 : 0);
        QTest::mouseRelease(w->windowHandle(), Qt::RightButton, Qt::NoModifier, pos);
        const QList<WinCall> menus = S().callsNamed("TrackPopupMenuEx");
        QCOMPARE(menus.size(), opens ? 1 : 0);
        if (opens) { // the system menu opens at the click
            const QPoint global = w->mapToGlobal(pos);
            QCOMPARE(menus.first().args.at(1), qint64(global.x()));
            QCOMPARE(menus.first().args.at(2), qint64(global.y()));
        }
    }

    void systemMenuButtonOpensMenuAtTheCorner()
    {
        vln_setContextMenuOnRelease(1);
        const auto restore = qScopeGuard([] { vln_setContextMenuOnRelease(-1); });
        QWidget *w = makeWindow();
        w->setContentsMargins(3, 4, 0, 0);
        send(w, message(w, WM_NCPAINT, 1));
        S().calls.clear();
        const QPoint icon(15, 15);
        QTest::mouseMove(w->windowHandle(), icon);
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, icon);
        QCOMPARE(win(w)->pressedSubControl, int(QStyle::SC_TitleBarSysMenu));
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, icon);
        const QList<WinCall> menus = S().callsNamed("TrackPopupMenuEx");
        QCOMPARE(menus.size(), 1);
        // below the icon: the window's corner plus its left and top contents margins
        const QPoint corner = w->geometry().topLeft() + QPoint(3, 4);
        QCOMPARE(menus.first().args.at(1), qint64(corner.x()));
        QCOMPARE(menus.first().args.at(2), qint64(corner.y()));
    }

    void desktopBackdrop_data()
    {
        QTest::addColumn<int>("aspect");
        QTest::addColumn<QRgb>("centre");
        QTest::addColumn<QRgb>("corner");
        const QRgb red = qRgb(250, 0, 0), black = qRgb(0, 0, 0);
        QTest::newRow("centred") << 0 << red << black;
        QTest::newRow("tiled") << 1 << red << red;
        QTest::newRow("stretched") << 2 << red << red;
        QTest::newRow("filled") << 4 << red << red;
    }

    void desktopBackdrop()
    {
        QFETCH(int, aspect);
        QFETCH(QRgb, centre);
        QFETCH(QRgb, corner);
        QWidget *w = makeWindow();
        WindowTitleBarPrivate *d = win(w);
        const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
        // no wallpaper: a transparent backdrop, kept until the wallpaper changes
        const QPixmap none = d->desktopBackdrop();
        QCOMPARE(none.size(), desktop);
        QCOMPARE(qAlpha(none.toImage().pixel(desktop.width() / 2, desktop.height() / 2)), 0);

        QTemporaryDir dir;
        QImage wallpaper(desktop.width() / 2, desktop.height() / 2, QImage::Format_RGB32);
        wallpaper.fill(QColor::fromRgb(250, 0, 0));
        const QString path = dir.filePath(QStringLiteral("wallpaper.png"));
        QVERIFY(wallpaper.save(path));
        S().wallpaperPath = path;
        vln_clearRegistry();
        if (aspect == 1)
            vln_setRegistryValue(
                    QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\Desktop"), QStringLiteral("TileWallpaper"), 1);
        else if (aspect > 1)
            vln_setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\Desktop"),
                    QStringLiteral("WallpaperStyle"), aspect == 2 ? 2 : 10);
        QCOMPARE(d->desktopBackdrop().cacheKey(), none.cacheKey());
        send(w, message(w, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER)); // the wallpaper changed
        const QImage image = d->desktopBackdrop().toImage();
        vln_clearRegistry();
        QCOMPARE(image.size(), desktop);
        auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= 16 && qAbs(qGreen(a) - qGreen(b)) <= 16 && qAbs(qBlue(a) - qBlue(b)) <= 16
                    && qAlpha(a) >= 240;
        };
        const QRgb c = image.pixel(desktop.width() / 2, desktop.height() / 2);
        QVERIFY2(near(c, centre), qPrintable(QString::number(c, 16)));
        const QRgb k = image.pixel(desktop.width() / 8, desktop.height() / 8); // away from the blur's fading edge
        QVERIFY2(near(k, corner), qPrintable(QString::number(k, 16)));
    }

    void win32SystemCommands_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<int>("command");
        QTest::newRow("left") << 1 << false << 0xF001;
        QTest::newRow("top-left") << 2 << false << 0xF004;
        QTest::newRow("bottom-right") << 6 << false << 0xF008;
        QTest::newRow("caption") << 9 << false << 0xF012;
        QTest::newRow("caption double") << 9 << true << 0xF030;
    }

    void win32SystemCommands()
    {
        QFETCH(int, area);
        QFETCH(bool, twice);
        QFETCH(int, command);
        QWidget *w = makeWindow();
        if (twice)
            win(w)->checkDoubleClick(Qt::LeftButton, QPointF(150, 10), area);
        S().calls.clear();
        QVERIFY(win(w)->checkDoubleClick(Qt::LeftButton, QPointF(150, 10), area));
        const QList<WinCall> sent = S().callsNamed("SendMessageW");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().args.at(0), qint64(WM_SYSCOMMAND));
        QCOMPARE(sent.first().args.at(1), qint64(command));
        QVERIFY(!win(w)->checkDoubleClick(Qt::LeftButton, QPointF(150, 10), 0));
    }

    void win32SystemMenu()
    {
        QWidget *w = makeWindow();
        HWND hwnd = WinStandIn::handleOf(w);
        // Alt+Space opens our menu only when the window style has no system menu of its own
        S().keyState[VK_LMENU] = short(0x80);
        QVERIFY(!send(w, message(w, WM_SYSKEYDOWN, WPARAM(VK_SPACE))));
        S().window(hwnd).style &= ~WS_SYSMENU;
        S().popupMenuCommand = 0xF030;
        QVERIFY(send(w, message(w, WM_SYSKEYDOWN, WPARAM(VK_SPACE))));
        QCOMPARE(S().callsNamed("TrackPopupMenuEx").size(), 1);
        const QList<WinCall> defs = S().callsNamed("DefWindowProcW");
        QCOMPARE(defs.last().args.at(0), qint64(WM_SYSCOMMAND));
        QCOMPARE(defs.last().args.at(1), qint64(0xF030));
        // item states follow the window's flags and state
        QCOMPARE(S().menus.size(), 1);
        const QList<QPair<int, UINT>> states = S().menus.constBegin().value();
        auto stateOf = [&](int item) {
            UINT state = 0xFFFF;
            for (const auto &p : states)
                if (p.first == item && !(p.second & 0x10000u))
                    state = p.second;
            return state;
        };
        QCOMPARE(stateOf(SC_MAXIMIZE), MF_ENABLED);
        QCOMPARE(stateOf(SC_RESTORE), MF_GRAYED);
        QCOMPARE(stateOf(SC_MOVE), MF_ENABLED);
    }

    void win32FrameRendering()
    {
        QWidget *w = makeWindow();
        HWND hwnd = WinStandIn::handleOf(w);
        S().calls.clear();
        send(w, message(w, WM_NCPAINT, 1));
        // the four frame bands are copied, nothing is filled
        QRegion copied;
        for (const WinCall &c : S().callsNamed("BitBlt"))
            copied |= c.rect;
        QCOMPARE(copied, QRegion(0, 0, 400, 300) - QRegion(4, 30, 392, 266));
        // grown to the right and down: the new strips are filled first
        S().window(hwnd).rect = QRect(100, 100, 420, 310);
        S().calls.clear();
        send(w, message(w, WM_NCPAINT, 1));
        const QList<WinCall> blits = S().callsNamed("BitBlt");
        // left and top strips of the border, right strip 20 + 4, bottom strip 10 + 4
        const QRegion growth
                = QRegion(0, 0, 4, 310) | QRegion(396, 0, 24, 310) | QRegion(0, 0, 420, 30) | QRegion(0, 296, 420, 14);
        QVERIFY(blits.size() > growth.rectCount());
        QRegion filled;
        for (int i = 0; i < growth.rectCount(); ++i)
            filled |= blits.at(i).rect;
        QCOMPARE(filled, growth);
    }

    void glowPlacementAndSizing()
    {
        QWidget *w = makeWindow();
        TitleBarGlow *glow = win(w)->glow;
        QCOMPARE(glow->ownerWindow(), WinStandIn::handleOf(w));
        QVERIFY(glow->isVisible());
        // frame margins (8, 31, 8, 8) minus the border of 4 on both axes
        QCOMPARE(glow->frameOverhang(), QPoint(4, 4));
        // the vertical reach comes from the bottom margin, never from the caption's top one
        S().frameMargins = QMargins(8, 31, 7, 10);
        QCOMPARE(glow->frameOverhang(), QPoint(4, 6));
        S().frameMargins = QMargins(8, 31, 8, 8);
        glow->updatePositions();
        const QRect expected[4]
                = {QRect(96, 100, 5, 301), QRect(96, 96, 409, 5), QRect(500, 100, 5, 301), QRect(96, 400, 409, 5)};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(glow->window(i));
            QCOMPARE(S().window(glow->window(i)->hwnd).rect, expected[i]);
            QCOMPARE(S().window(glow->window(i)->hwnd).owner, glow->ownerWindow());
        }
        // corner zones: 2 * 4 - SM_CXFRAME wide, 4 - SM_CYFRAME tall
        S().systemMetrics[SM_CXFRAME] = 4;
        S().systemMetrics[SM_CYFRAME] = 2;
        TitleBarGlowWindow *top = glow->window(1), *left = glow->window(0), *bottom = glow->window(3);
        QCOMPARE(top->sizingHitTest(QPoint(96, 98)), HTTOPLEFT);
        QCOMPARE(top->sizingHitTest(QPoint(100, 98)), HTTOPLEFT);
        QCOMPARE(top->sizingHitTest(QPoint(101, 98)), HTTOP);
        QCOMPARE(top->sizingHitTest(QPoint(500, 98)), HTTOPRIGHT);
        QCOMPARE(bottom->sizingHitTest(QPoint(300, 402)), HTBOTTOM);
        QCOMPARE(bottom->sizingHitTest(QPoint(504, 402)), HTBOTTOMRIGHT);
        QCOMPARE(left->sizingHitTest(QPoint(98, 102)), HTTOPLEFT);
        QCOMPARE(left->sizingHitTest(QPoint(98, 103)), HTLEFT);
        QCOMPARE(left->sizingHitTest(QPoint(98, 400)), HTBOTTOMLEFT);
        QCOMPARE(left->sizingHitTest(QPoint(20, 20)), HTNOWHERE);
        S().systemMetrics[SM_CYFRAME] = 9; // negative extent: only the edge code
        QCOMPARE(left->sizingHitTest(QPoint(98, 100)), HTLEFT);

        // cursor, activation and the press that starts sizing
        S().cursorPos = QPoint(98, 200);
        QCOMPARE(int(glowWindowProc(left->hwnd, WM_SETCURSOR, 0, 0)), 1);
        QCOMPARE(S().callsNamed("SetCursor").last().args.at(0), qint64(IDC_SIZEWE));
        QCOMPARE(int(glowWindowProc(left->hwnd, WM_MOUSEACTIVATE, 0, 0)), MA_NOACTIVATE);
        S().calls.clear();
        glowWindowProc(left->hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(2, 100));
        QCOMPARE(S().foregroundWindow, glow->ownerWindow());
        const QList<WinCall> sent = S().callsNamed("SendMessageW");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().args.at(1), qint64(0xF001));

        // maximized windows hide their glow
        S().window(WinStandIn::handleOf(w)).style |= WS_MAXIMIZE;
        send(w, message(w, WM_WINDOWPOSCHANGING));
        QVERIFY(!glow->isVisible());
        QVERIFY(!S().window(top->hwnd).visible);
    }

    void glowLayeredPixels()
    {
        QWidget *w = makeWindow();
        TitleBarGlowWindow *left = win(w)->glow->window(0);
        win(w)->glow->updatePositions();
        WINDOWPOS pos;
        pos.flags = 0;
        glowWindowProc(left->hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
        QCOMPARE(left->size, QSize(5, 301));
        QVERIFY(left->bitmap);
        const QImage &pixels = S().bitmaps.value(reinterpret_cast<HANDLE>(left->bitmap)).image;
        QCOMPARE(qAlpha(pixels.pixel(2, 2)), 1);
        const WinCall update = S().callsNamed("UpdateLayeredWindow").last();
        QCOMPARE(update.rect.size(), QSize(5, 301));
    }

    void noGlowWhenNotResizible()
    {
        QWidget *w = makeWindow(false);
        // the title bar was made resizible at install time in makeWindow only after this flag
        QVERIFY(!win(w)->glow->ownerWindow());
        QVERIFY(!win(w)->hasFrameShadow());
        QCOMPARE(S().callsNamed("CreateWindowExW").size(), 0);
    }

    void compositionFrame()
    {
        vln_setTitleBarPrivateFactory(&makeComposition);
        WindowTitleBar::setCompositionEnabled(true);
        QWidget *w = makeWindow();
        WindowTitleBarComposition *c = comp(w);
        QVERIFY(c->installed);
        QVERIFY(c->isViewExtended());
        QVERIFY(c->hasFrameShadow());
        // the whole standard frame leaves the non-client area but one pixel at the bottom
        QCOMPARE(customMargins(w), QMargins(-8, -31, -8, -7));
        QCOMPARE(S().window(WinStandIn::handleOf(w)).dwmAttributes.value(DWMWA_BORDER_COLOR),
                QByteArray("\xff\xff\xff\xff", 4));
        // the native size loses the bottom pixel
        c->syncWindowSize(QSizeF(400, 301));
        QCOMPARE(c->windowSize, QSizeF(400, 300));
        LRESULT result = -1;
        QVERIFY(send(w, message(w, WM_NCHITTEST, 0, screenPoint(QPoint(1, 150))), &result));
        QCOMPARE(int(result), HTCLIENT); // borders are client area here
        QVERIFY(send(w, message(w, WM_NCHITTEST, 0, screenPoint(QPoint(400 - 8 - 15, 15))), &result));
        QCOMPARE(int(result), HTCLOSE);
        // a caption press is always handled here; the end of non-client tracking never is
        send(w, message(w, WM_NCPAINT));
        QVERIFY(send(w, message(w, WM_NCLBUTTONDOWN, HTCAPTION, screenPoint(QPoint(100, 15)))));
        QVERIFY(!send(w, message(w, WM_NCMOUSELEAVE)));
        // a single border press goes to the desktop's sizing command
        S().calls.clear();
        QVERIFY(c->checkDoubleClick(Qt::LeftButton, QPointF(1, 150), 1));
        QCOMPARE(S().callsNamed("SendMessageW").first().args.at(1), qint64(0xF001));
        WindowTitleBar::find(w)->hide();
        QCOMPARE(customMargins(w), QMargins());
    }
};

QTEST_MAIN(tst_TitleBarNative)
#include "tst_titlebar_native.moc"
