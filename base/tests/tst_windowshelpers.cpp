/*
 * Checks the Windows helper functions against WinStandIn, which plays the system's part and
 * records calls, window attributes and bitmaps. A test typically stores registry values or sets
 * flags there, calls a helper, then compares the result or what was recorded. Calls, flags and
 * registry are reset before each test, and the system version override is replaced after it. The
 * answer to the composition query is remembered separately and has a reset function of its own.
 */
#include <QtTest/QtTest>
#include <QtCore/QProcess>

#include <VorlinBase/WindowsHelpers.h>

#include "windows/WindowsHelpers_p.h"

VORLIN_USE_NAMESPACE

static const char *s_windows = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows";
// Keys passed to reg() are relative to one of these two paths and may contain further levels,
// separated by slashes.
static const char *s_desktop = "HKEY_CURRENT_USER\\Control Panel\\Desktop";

class tst_WindowsHelpers : public QObject
{
    Q_OBJECT
private:
    WinStandIn &S() { return WinStandIn::instance(); }
    static void reg(const char *path, const char *key, const QVariant &value)
    {
        vln_setRegistryValue(QString::fromLatin1(path), QString::fromLatin1(key), value);
    }

private Q_SLOTS:
    // Runs before anything has resolved the entry points.
    void initTestCase()
    {
        // QTest calls this before the first init(), so the query has to work without
        // vln_initializeDrawingResources() having run.
        S().compositionEnabled = true;
        QVERIFY(vln_isCompositionAvailable());
        QCOMPARE(S().compositionQueries, 1);
    }

    void compositionAnswer()
    {
        // Forgets the answer kept since initTestCase(); with it the helper would not ask again and
        // the count would stay at 0.
        vln_resetCompositionQuery();
        S().compositionEnabled = true;
        QVERIFY(vln_isCompositionAvailable());
        QCOMPARE(S().compositionQueries, 1);
        QVERIFY(vln_isCompositionAvailable()); // fixed after the first successful query
        QCOMPARE(S().compositionQueries, 1);
        vln_resetCompositionQuery();
        // Negative as an HRESULT, which is how a failed call is marked.
        S().compositionQueryResult = HRESULT(0x80004005);
        QVERIFY(!vln_isCompositionAvailable()); // a failing query is asked again
        S().compositionQueryResult = 0;
        S().compositionEnabled = true;
        // True without another reset, which shows that the failure was not remembered.
        QVERIFY(vln_isCompositionAvailable());
    }

    void init()
    {
        S().reset();
        vln_clearRegistry();
        // Comes last, so that whatever it looks up is taken from the state just reset.
        vln_initializeDrawingResources();
    }
    void cleanup()
    {
        // Replaces the version set by a test, so that its build number does not decide which path
        // the next one takes.
        vln_setOperatingSystemVersionOverride(QOperatingSystemVersion(QOperatingSystemVersion::Unknown, 0));
    }

    void colorizationColor_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<QColor>("expected");
        // The balance mixes the stored colour with the grey 217: 0 leaves only the grey and 100
        // only the colour. Values outside 0 to 100, such as 150 and -5, give the full colour as
        // well.
        QTest::newRow("balance 0") << 0 << QColor(217, 217, 217);
        QTest::newRow("balance 100") << 100 << QColor(0x10, 0x60, 0xC0);
        QTest::newRow("balance 150") << 150 << QColor(0x10, 0x60, 0xC0);
        QTest::newRow("negative balance") << -5 << QColor(0x10, 0x60, 0xC0);
        // Half of 255 is cut to 127, which leaves 128 for the grey. Red becomes (16 * 127 + 217 *
        // 128) / 255 = 29808 / 255, cut to 116.
        QTest::newRow("balance 50") << 50
                                    << QColor((0x10 * 127 + 217 * 128) / 255, (0x60 * 127 + 217 * 128) / 255,
                                               (0xC0 * 127 + 217 * 128) / 255);
    }

    void colorizationColor()
    {
        QFETCH(int, balance);
        QFETCH(QColor, expected);
        // The value does not fit a signed 32-bit int, so it is passed as 64-bit. Its top byte is
        // 0x80, yet the result must be opaque: the stored alpha is not carried over.
        reg(s_windows, "DWM/ColorizationColor", qint64(0x801060C0));
        reg(s_windows, "DWM/EnableWindowColorization", 1);
        reg(s_windows, "DWM/ColorizationColorBalance", balance);
        const QColor c = vln_getColorizationColor();
        QCOMPARE(c, expected);
        QCOMPARE(c.alpha(), 255);
    }

    void colorizationColorFallbacks()
    {
        S().colorizationColor = 0xFF112233;
        QCOMPARE(vln_getColorizationColor(), QColor::fromRgba(0xFF112233)); // nothing stored: the compositor's
        reg(s_windows, "DWM/ColorizationColor", qint64(0xFF1060C0));
        QCOMPARE(vln_getColorizationColor(), QColor(Qt::transparent)); // colorization not enabled
        reg(s_windows, "DWM/EnableWindowColorization", 1);
        // A prevalence of 0 switches the colour off even though colorization is enabled and a
        // colour is stored.
        reg(s_windows, "DWM/ColorPrevalence", 0);
        QCOMPARE(vln_getColorizationColor(), QColor(Qt::transparent));
        // Takes away the compositor as a source. With the registry emptied as well, only the fixed
        // dark grey is left.
        vln_entryPoints().DwmGetColorizationColor = nullptr;
        vln_clearRegistry();
        QCOMPARE(vln_getColorizationColor(), QColor(Qt::darkGray));
        // The table of entry points is shared with the other tests, so the function has to be put
        // back.
        vln_entryPoints().DwmGetColorizationColor = reinterpret_cast<HRESULT (*)(DWORD *, BOOL *)>(
                vln_standInResolve("dwmapi", "DwmGetColorizationColor"));
    }

    void titleBarPalette()
    {
        QPalette palette;
        vln_initTitleBarPalette(palette); // nothing stored
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(Qt::gray));
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::gray));

        vln_setOperatingSystemVersionOverride(QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 19045));
        reg(s_windows, "DWM/ColorizationColor", qint64(0xFF64E628)); // 100, 230, 40
        // At 100 the stored colour is not mixed with grey, so the expected values come from the
        // colour alone.
        reg(s_windows, "DWM/ColorizationColorBalance", 100);
        reg(s_windows, "DWM/ColorPrevalence", 1);
        vln_initTitleBarPalette(palette);
        // The active title bar is brighter than the stored colour: green rises from 230 to the
        // ceiling of 255. The text on it is then black.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(113, 255, 45));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Shadow), QColor(113, 255, 45));
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::lightGray));
        reg(s_windows, "DWM/ColorPrevalence", 0);
        // Uses the same palette again, so the call must overwrite the coloured entries; the colour
        // is still stored but no longer used.
        vln_initTitleBarPalette(palette);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    }

    void lightThemeDefaultsToLight()
    {
        // With nothing stored the theme counts as light, so a missing value and a 1 give the same
        // answer.
        QVERIFY(vln_getDesktopLightTheme());
        reg(s_windows, "CurrentVersion/Themes/Personalize/AppsUseLightTheme", 0);
        QVERIFY(!vln_getDesktopLightTheme());
        reg(s_windows, "CurrentVersion/Themes/Personalize/AppsUseLightTheme", 1);
        QVERIFY(vln_getDesktopLightTheme());
    }

    void desktopAspectStyle_data()
    {
        QTest::addColumn<QVariant>("style");
        QTest::addColumn<QVariant>("tile");
        QTest::addColumn<int>("expected");
        // An invalid variant means the value is not stored. Tiling decides only when no style
        // above 0 is given: the last row has it on and still yields 4.
        QTest::newRow("nothing") << QVariant() << QVariant() << 0;
        QTest::newRow("tiled") << QVariant() << QVariant(1) << 1;
        QTest::newRow("centred") << QVariant(0) << QVariant(0) << 0;
        QTest::newRow("stretch") << QVariant(2) << QVariant() << 2;
        QTest::newRow("fit") << QVariant(6) << QVariant() << 3;
        // Two different styles, 10 and 22, lead to the same result of 4.
        QTest::newRow("fill 10") << QVariant(10) << QVariant() << 4;
        QTest::newRow("span 22") << QVariant(22) << QVariant(1) << 4;
    }

    void desktopAspectStyle()
    {
        QFETCH(QVariant, style);
        QFETCH(QVariant, tile);
        QFETCH(int, expected);
        // Skips the write, so that the helper meets a missing value and not a stored empty one.
        if (style.isValid())
            reg(s_desktop, "WallpaperStyle", style);
        if (tile.isValid())
            reg(s_desktop, "TileWallpaper", tile);
        QCOMPARE(vln_getDesktopAspectStyle(-1), expected);
    }

    void systemCommandForArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("command");
        // Areas 1 to 8 run clockwise from the left edge, but the commands do not follow that
        // order: their last digits are 1, 4, 3, 5, 2, 8, 6, 7. The command therefore cannot be had
        // by adding the area to a base.
        QTest::newRow("left") << 1 << false << false << 0xF001;
        QTest::newRow("top-left") << 2 << false << false << 0xF004;
        QTest::newRow("top") << 3 << false << false << 0xF003;
        QTest::newRow("top-right") << 4 << false << false << 0xF005;
        QTest::newRow("right") << 5 << false << false << 0xF002;
        QTest::newRow("bottom-right") << 6 << false << false << 0xF008;
        QTest::newRow("bottom") << 7 << false << false << 0xF006;
        QTest::newRow("bottom-left") << 8 << false << false << 0xF007;
        // A single press on the caption gives the same command even for a maximized window; only
        // the double click depends on the window state.
        QTest::newRow("caption") << 9 << false << true << 0xF012;
        QTest::newRow("caption double") << 9 << true << false << 0xF030;
        QTest::newRow("caption double maximized") << 9 << true << true << 0xF120;
        QTest::newRow("client") << 0 << false << false << -1;
    }

    void systemCommandForArea()
    {
        QFETCH(int, area);
        QFETCH(bool, doubleClick);
        QFETCH(bool, maximized);
        QFETCH(int, command);
        QWidget w;
        if (maximized)
            w.setWindowState(Qt::WindowMaximized);
        QCOMPARE(vln_systemCommandForArea(&w, doubleClick, area), command);
        // Without a widget there is no command, whatever the area.
        QCOMPARE(vln_systemCommandForArea(nullptr, doubleClick, area), -1);
    }

    void darkModeAndBackdrop()
    {
        QWidget w;
        // Forces the native window into being without showing the widget; the handle below is
        // looked up from it.
        w.winId();
        HWND hwnd = WinStandIn::handleOf(&w);
        QVERIFY(!vln_setDarkMode(nullptr, true));
        QVERIFY(vln_setDarkMode(&w, true));
        // The attribute is a four-byte integer, lowest byte first. The length is given because the
        // literal contains zero bytes.
        QCOMPARE(S().window(hwnd).dwmAttributes.value(DWMWA_USE_IMMERSIVE_DARK_MODE), QByteArray("\x01\0\0\0", 4));
        S().calls.clear();
        QVERIFY(vln_setDarkMode(&w, true)); // already dark: the window is left alone
        QCOMPARE(S().callsNamed("DwmSetWindowAttribute").size(), 0);

        // older systems: blur behind, plus the Mica attribute
        vln_setWindowBackdropEffect(&w, BackdropMica);
        QCOMPARE(S().callsNamed("SetWindowCompositionAttribute").last().args.at(0), qint64(3));
        QCOMPARE(S().window(hwnd).dwmAttributes.value(DWMWA_MICA_EFFECT), QByteArray("\x01\0\0\0", 4));
        S().calls.clear();
        // This value must lead to no system call at all, neither for the blur nor for the
        // attribute.
        vln_setWindowBackdropEffect(&w, BackdropWindowEffect(7));
        QVERIFY(S().calls.isEmpty());
        // builds above 22620 use the system backdrop type
        vln_setOperatingSystemVersionOverride(QOperatingSystemVersion(QOperatingSystemVersion::Windows, 10, 0, 22621));
        // Sets the same attribute as the Mica call after it: Acrylic stores 3 and Mica then
        // overwrites it with 2.
        vln_setWindowBackdropEffect(&w, BackdropAcrylic);
        QCOMPARE(S().window(hwnd).dwmAttributes.value(DWMWA_SYSTEMBACKDROP_TYPE), QByteArray("\x03\0\0\0", 4));
        vln_setWindowBackdropEffect(&w, BackdropMica);
        QCOMPARE(S().window(hwnd).dwmAttributes.value(DWMWA_SYSTEMBACKDROP_TYPE), QByteArray("\x02\0\0\0", 4));
    }

    void widgetPosition()
    {
        QWidget w;
        w.setGeometry(10, 10, 50, 40);
        vln_setWidgetPostion(&w, QPoint(30, 40)); // no native window yet: nothing happens
        QCOMPARE(w.pos(), QPoint(10, 10));
        // internalWinId() only reports the handle, whereas winId() would create one and spoil the
        // check.
        QVERIFY(!w.internalWinId());
        w.winId();
        vln_setWidgetPostion(&w, QPoint(30, 40));
        QCOMPARE(w.pos(), QPoint(30, 40));
        // MoveWindow takes a size along with the position, so the current 50 x 40 must be passed
        // on for the widget to keep it.
        QCOMPARE(S().callsNamed("MoveWindow").last().rect, QRect(30, 40, 50, 40));
    }

    void colorizationBlendsOverWhite()
    {
        QWidget w;
        w.winId();
        QVERIFY(vln_setWindowColorization(&w, QColor(0, 0, 255, 128)));
        const WinCall call = S().callsNamed("SetWindowCompositionAttribute").last();
        QCOMPARE(call.args.at(0), qint64(1));
        QCOMPARE(call.args.at(1), qint64(2));
        // red and green 255 - 128 = 127, blue 128 / 255 * 255 + 127 = 255
        QCOMPARE(call.args.at(2), qint64(127 | (127 << 8) | (255 << 16)));
    }

    void frameMarginsAndDpi()
    {
        QWidget w;
        w.winId();
        QCOMPARE(vln_getWindowFrameMargings(&w), QMargins(8, 31, 8, 8));
        S().windowDpi[WinStandIn::handleOf(&w)] = 144;
        QCOMPARE(vln_windowDpi(&w), 96); // the test runner asks for 96 DPI everywhere
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
        // The attribute holds for the whole application, and a failing check returns early, so a
        // guard restores it on every way out.
        const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
        QCOMPARE(vln_windowDpi(&w), 144);
        // 144 is 1.5 times 96: 8 becomes 12, and 31 becomes 46.5, cut to 46.
        QCOMPARE(vln_getWindowFrameMargings(&w), QMargins(12, 46, 12, 12));
        S().adjustWindowRectFails = true;
        S().lastError = 5;
        // Matches only the start of the message, so the error details after it are free to vary.
        // When the call fails the margins come back as zero.
        QTest::ignoreMessage(
                QtCriticalMsg, QRegularExpression("vln_getWindowFrameMargings: pAdjustWindowRectExForDpi"));
        QCOMPARE(vln_getWindowFrameMargings(&w), QMargins());
    }

    void imageHdc()
    {
        // A zero side gives neither image nor bitmap; the later resize() creates both.
        ImageHDC empty(0, 10, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(empty.image().isNull());
        QVERIFY(!empty.bitmap());
        empty.resize(QSize(6, 4));
        QVERIFY(empty.bitmap());
        QCOMPARE(empty.image().size(), QSize(6, 4));
        // the image and the bitmap share their pixels
        empty.image().fill(qRgb(10, 20, 30));
        // (5, 3) is the last pixel of the 6 x 4 image, so the fill is seen to reach the end of the
        // shared memory.
        QCOMPARE(S().bitmaps.value(reinterpret_cast<HANDLE>(empty.bitmap())).image.pixel(5, 3), qRgb(10, 20, 30));

        uchar *bits = nullptr;
        HBITMAP rgb16 = vln_createDIB(nullptr, 4, 4, QImage::Format_RGB16, &bits);
        QVERIFY(rgb16 && bits);
        const WinCall dib = S().callsNamed("CreateDIBSection").last();
        QCOMPARE(dib.args.at(1), qint64(-4)); // top-down rows
        QCOMPARE(dib.args.at(2), qint64(16));
        // Plain 16-bit bitmaps are read as 5-5-5, while Format_RGB16 is 5-6-5, so the colour masks
        // have to be given explicitly.
        QCOMPARE(dib.args.at(3), qint64(BI_BITFIELDS));
    }

    void failedBitmapIsSkipped()
    {
        S().dibCreationFails = true;
        // Starts as a non-null pointer that is never followed, so the check below proves that a
        // failed call sets it to null.
        uchar *bits = reinterpret_cast<uchar *>(quintptr(1));
        QTest::ignoreMessage(QtWarningMsg, "vln_createDIB: CreateDIBSection failed.");
        QVERIFY(!vln_createDIB(nullptr, 4, 4, QImage::Format_ARGB32_Premultiplied, &bits));
        QVERIFY(!bits);
        // Each announcement covers one message, so the second failure needs its own.
        QTest::ignoreMessage(QtWarningMsg, "vln_createDIB: CreateDIBSection failed.");
        ImageHDC image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!image.bitmap());
        QCOMPARE(image.image().size(), QSize(8, 8)); // Qt still draws, GDI has nothing
    }

    void environment()
    {
        QProcess process;
        // The value with several equals signs shows that an entry is split at the first one only.
        // Names are found whatever their case.
        process.setEnvironment(
                {QStringLiteral("PATH=/bin"), QStringLiteral("Options=a=b=c"), QStringLiteral("EMPTY=")});
        QCOMPARE(getEnvironmentVariable(&process, QStringLiteral("path")), QStringLiteral("/bin"));
        QCOMPARE(getEnvironmentVariable(&process, QStringLiteral("OPTIONS")), QStringLiteral("a=b=c"));
        // A missing name and a missing process both give an empty string and no error.
        QCOMPARE(getEnvironmentVariable(&process, QStringLiteral("missing")), QString());
        QCOMPARE(getEnvironmentVariable(nullptr, QStringLiteral("PATH")), QString());

        setEnvironmentVariable(&process, QStringLiteral("options"), QStringLiteral("x=y"));
        // The filter ignores case and must find one entry, so the old "Options" was replaced and
        // not left beside the new spelling.
        QCOMPARE(process.environment().filter(
                         QRegularExpression("^options=", QRegularExpression::CaseInsensitiveOption)),
                QStringList {QStringLiteral("options=x=y")});
        setEnvironmentVariable(&process, QStringLiteral("NEW"), QStringLiteral("1"));
        // Three entries at the start, one of them replaced, and NEW added make four.
        QCOMPARE(process.environment().size(), 4);
        QVERIFY(process.environment().contains(QStringLiteral("NEW=1")));

        qputenv("VORLIN_TEST_ENV", "v=1");
        // The process's own environment is searched without regard to case too, and the value
        // keeps its equals sign.
        QCOMPARE(getSystemEnvironmentVariable(QStringLiteral("vorlin_test_env")), QStringLiteral("v=1"));
    }
};

QTEST_MAIN(tst_WindowsHelpers)
#include "tst_windowshelpers.moc"
