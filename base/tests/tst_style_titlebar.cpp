/*
 * Checks where CommonStyle places the parts of a window's title bar and which frame sizes it
 * reports. One shown window with a WindowTitleBar and one style around Fusion are set up before
 * the first test and shared by the tests. option() builds a request for a given window state, and
 * the tests pass it to subControlRect() with the window, whose title bar selects the computed
 * layout. A widget without such a bar gets Fusion's own answer.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/WindowTitleBar.h>
#include "dpi/DPIHelper_p.h"
#include "windows/WinApi_p.h"

VORLIN_USE_NAMESPACE

// The sub-control layout of a window that carries our own title bar.
class tst_StyleTitleBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void layout_data();
    void layout();
    void systemMenuIcon();
    void unlistedSubControls();
    void windowWithoutTitleBarFallsBack();
    void frameMetrics();

private:
    QStyleOptionTitleBar option(Qt::WindowStates states = Qt::WindowNoState) const;
    QWidget *m_window = nullptr;
    CommonStyle *m_style = nullptr;
};

void tst_StyleTitleBar::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    m_style = new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_window = new QWidget;
    // The width equals that of the rectangle in option(); the expected positions count back from
    // this 400.
    m_window->resize(400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    WindowTitleBar::get(m_window)->show();
    QVERIFY(WindowTitleBar::find(m_window)->isVisible());
}

void tst_StyleTitleBar::cleanupTestCase()
{
    delete m_window;
    delete m_style;
}

QStyleOptionTitleBar tst_StyleTitleBar::option(Qt::WindowStates states) const
{
    QStyleOptionTitleBar opt;
    opt.rect = QRect(7, 9, 400, 30); // the rectangle's position is not added
    opt.subControls = QStyle::SC_All;
    // Minimize, maximize, shade and help are the four button hints behind n = 4 in
    // systemMenuIcon().
    opt.titleBarFlags = Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowShadeButtonHint | Qt::WindowContextHelpButtonHint
            | Qt::WindowTitleHint;
    opt.titleBarState = int(states);
    return opt;
}

void tst_StyleTitleBar::layout_data()
{
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("subControl");
    QTest::addColumn<int>("offset"); // from the right edge, before the frame width; 0: invalid
    QTest::addColumn<bool>("narrow");
    // g = 1, ch = 31 - 2 = 29, bw = 51 (50.75), cw = 33 (33.35)
    const int none = Qt::WindowNoState;
    // An offset adds up the widths from this button to the right edge, its own included. Close
    // starts at 400 - 51 - 1 = 348 and shade at 400 - 84 - 1 = 315, so the 33 pixels of shade end
    // right where close begins.
    QTest::newRow("close") << none << int(QStyle::SC_TitleBarCloseButton) << 51 << false;
    QTest::newRow("shade") << none << int(QStyle::SC_TitleBarShadeButton) << 33 + 51 << true;
    QTest::newRow("maximize") << none << int(QStyle::SC_TitleBarMaxButton) << 51 + 33 + 51 << false;
    QTest::newRow("minimize") << none << int(QStyle::SC_TitleBarMinButton) << 51 + 51 + 33 + 51 << false;
    QTest::newRow("help") << none << int(QStyle::SC_TitleBarContextHelpButton) << 51 + 51 + 51 + 33 + 51 << false;
    QTest::newRow("normal hidden") << none << int(QStyle::SC_TitleBarNormalButton) << 0 << false;
    QTest::newRow("unshade hidden") << none << int(QStyle::SC_TitleBarUnshadeButton) << 0 << true;
    const int minimized = Qt::WindowMinimized;
    // A minimized window swaps buttons in place: unshade takes the 84 of shade and normal the 186
    // of minimize. Maximize still counts between them, so help stays at 237.
    QTest::newRow("min: unshade") << minimized << int(QStyle::SC_TitleBarUnshadeButton) << 33 + 51 << true;
    QTest::newRow("min: shade") << minimized << int(QStyle::SC_TitleBarShadeButton) << 0 << true;
    QTest::newRow("min: normal") << minimized << int(QStyle::SC_TitleBarNormalButton) << 51 + 51 + 33 + 51 << false;
    QTest::newRow("min: minimize") << minimized << int(QStyle::SC_TitleBarMinButton) << 0 << false;
    QTest::newRow("min: help") << minimized << int(QStyle::SC_TitleBarContextHelpButton) << 51 + 51 + 51 + 33 + 51
                               << false;
    const int maximized = Qt::WindowMaximized;
    // Here normal takes the slot of maximize, 135 from the edge, not that of minimize.
    QTest::newRow("max: normal") << maximized << int(QStyle::SC_TitleBarNormalButton) << 51 + 33 + 51 << false;
    QTest::newRow("max: maximize") << maximized << int(QStyle::SC_TitleBarMaxButton) << 0 << false;
    QTest::newRow("back button") << none << int(CommonStyle::SC_TitleBarBackButton) << 0 << false;
}

void tst_StyleTitleBar::layout()
{
    QFETCH(int, states);
    QFETCH(int, subControl);
    QFETCH(int, offset);
    QFETCH(bool, narrow);
    const QStyleOptionTitleBar opt = option(Qt::WindowStates(states));
    const QRect r = m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SubControl(subControl), m_window);
    // Zero can mark a hidden part because the offset of a visible one includes its own width.
    if (offset == 0) {
        QVERIFY(!r.isValid());
        return;
    }
    QCOMPARE(r, QRect(400 - offset - 1, 1, narrow ? 33 : 51, 29));
}

void tst_StyleTitleBar::systemMenuIcon()
{
    QStyleOptionTitleBar opt = option();
    QCOMPARE(m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarSysMenu, m_window),
            QRect(1, 6, 21, 21));
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::red);
    opt.icon = QIcon(pixmap);
    const int small = m_style->pixelMetric(QStyle::PM_SmallIconSize, &opt, m_window);
    // With an icon set, the part takes the small icon size but keeps the middle of the 21 x 21
    // square, which is (11, 16). A metric of 16 would give QRect(4, 9, 16, 16).
    QRect expected(QPoint(), QSize(small, small));
    expected.moveCenter(QRect(1, 6, 21, 21).center());
    QCOMPARE(m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarSysMenu, m_window), expected);
    // label: from behind the system menu to the room left by the buttons (n = 4 hints)
    QCOMPARE(m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, m_window),
            QRect(QPoint(1 + 30 - 8, 1), QPoint(400 - 51 - 11 - 53 * 4, 29)));
    // Without this hint the label starts at 1 instead of 23, and the close button goes along with
    // the system menu.
    opt.titleBarFlags &= ~Qt::WindowSystemMenuHint;
    QCOMPARE(m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, m_window).left(), 1);
    QVERIFY(!m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, m_window).isValid());
    QVERIFY(!m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarSysMenu, m_window).isValid());
}

void tst_StyleTitleBar::unlistedSubControls()
{
    QStyleOptionTitleBar opt = option();
    // The flags still ask for a minimize button, so its invalid rectangle comes from subControls
    // alone.
    opt.subControls = QStyle::SC_TitleBarCloseButton;
    QVERIFY(!m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarMinButton, m_window).isValid());
    QVERIFY(m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, m_window).isValid());
}

void tst_StyleTitleBar::windowWithoutTitleBarFallsBack()
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QWidget plain;
    const QStyleOptionTitleBar opt = option();
    QCOMPARE(m_style->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, &plain),
            fusion->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, &plain));
    delete fusion;
}

void tst_StyleTitleBar::frameMetrics()
{
    // the top of the system frame, and a default frame width of 1 for the title-bar window
    QCOMPARE(m_style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_window), 31);
    QCOMPARE(m_style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, m_window), 1);
    // a tool window: small caption plus frame from the system metrics
    WinStandIn::instance().systemMetrics.insert(51, 17);
    // 17 + 4 gives the 21 expected below. The table is shared through instance(), so it is emptied
    // after the check.
    WinStandIn::instance().systemMetrics.insert(SM_CXFRAME, 4);
    QWidget tool(nullptr, Qt::Tool);
    QCOMPARE(m_style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &tool), 21);
    WinStandIn::instance().systemMetrics.clear();
}

QTEST_MAIN(tst_StyleTitleBar)
#include "tst_style_titlebar.moc"
