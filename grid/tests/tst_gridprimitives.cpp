/*
 * Tests the buttons the grid paints itself (shade, push, close and pin) by sending events to a
 * control and reading back pixels, signals and size hints. Most tests build a Host, hang
 * primitives on its root, drive them with sendMouse() and hoverAt(), and let render() paint the
 * tree into an image without showing a window. The pin tests paint the pin alone and compare it
 * with the theme icon it should show. The last tests pass factories for such hosts to the shared
 * hand-over and gallery runners. The tests build their own widgets, but the grid's theme manager
 * is shared between them, so a colour set there has to be put back.
 */
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <cmath>

#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/CloseGlyph.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridDragDropObject.h>
#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridThemeManager.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>

#include "primitives/GridPinButtonPrimitive_p.h"
#include "primitives/GridShadeButtonPrimitive.h"

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {

// A bare control with one root primitive. Tests hang their buttons on root and place them in the
// control's own pixels, so a button's rect can serve directly as a mouse target and as an image
// region at 1x.
class Host : public GraphicControl
{
public:
    Host()
    {
        resize(200, 60);
        root = new GraphicPrimitive(this, nullptr);
        setRoot(root);
    }
    // The root comes off while the control is still whole, before the GraphicControl destructor
    // begins.
    ~Host() override { setRoot(nullptr); }
    GraphicPrimitive *root;
};

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    // The buttons mask is built from the one button given, and stays empty for Qt::NoButton. No
    // keyboard modifier is ever set.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, button == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(button),
                  Qt::NoModifier);
    // A new QEvent starts out accepted, so the flag is cleared to make acceptance the receiver's
    // own doing. sendEvent() is synchronous: the handlers have run by the time the helper returns,
    // and a test can check at once.
    e.setAccepted(false);
    QApplication::sendEvent(w, &e);
}

void hoverAt(QWidget *w, const QPoint &pos)
{
    // Old and new position are the same, and no HoverEnter comes first: one HoverMove has to be
    // enough for the control to find the primitive under the point, even in a host that was never
    // shown.
    QHoverEvent e(QEvent::HoverMove, pos, w->mapToGlobal(pos), pos);
    QApplication::sendEvent(w, &e);
}

QImage render(Host &host, qreal dpr = 1.0)
{
    // The image is sized in device pixels but painted in logical ones through its ratio: a 200x60
    // host at 2.0 gives 400x120 pixels. pixelColor() counts device pixels, so logical coordinates
    // fit it unscaled only at 1.0.
    QImage img(host.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    // The ground is the palette's Window colour, so a pixel that still has this colour means that
    // nothing visible was painted there. Several tests rest on that comparison.
    img.fill(host.palette().color(QPalette::Window));
    QPainter p(&img);
    host.root->paint(&p, 0, 0, 0, 0, 1.0, QRegion(host.rect()));
    return img;
}

QPixmap solid(const QColor &c)
{
    QPixmap pm(32, 32);
    pm.fill(c);
    return pm;
}

// Inked pixels of an image painted over transparent: bounding box and strongest alpha.
QPair<QRect, int> ink(const QImage &img)
{
    // An empty QRect united with a one-pixel rect gives that pixel, so the box needs no special
    // first step. An image without ink returns an empty box and alpha 0.
    QRect box;
    int alpha = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            if (a > 0) {
                box |= QRect(x, y, 1, 1);
                alpha = qMax(alpha, a);
            }
        }
    return { box, alpha };
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one that has the same name without the ending.
class tst_GridPrimitives : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickOnlyOnAcceptedRelease_data();
    void clickOnlyOnAcceptedRelease();
    void backgroundByState();
    void hoverForwardedToParent();
    void iconPlacement();
    void sizeHints();
    void toolTip();
    void closeGlyph();
    void renderedLook();
    void readableOnWhatIsPainted_data();
    void readableOnWhatIsPainted();
    void disabledPushTextDiffers();
    void pinFollowsAutoHide();
    void pinOutlivesItsView();
    void handOver_data();
    void handOver();
    void gallery();
};

void tst_GridPrimitives::clickOnlyOnAcceptedRelease_data()
{
    // The clicks column is compared with the count on the first button. The drag row presses a
    // second button instead, so its 0 here only says that the first one stayed quiet; the
    // swallowed click is checked inside that branch.
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::newRow("press and release on it") << "click" << 1;
    QTest::newRow("release outside") << "outside" << 0;
    QTest::newRow("right button") << "right" << 0;
    QTest::newRow("double click counts once") << "double" << 1;
    QTest::newRow("while dragging") << "drag" << 0;
}

void tst_GridPrimitives::clickOnlyOnAcceptedRelease()
{
    QFETCH(QString, gesture);
    QFETCH(int, clicks);
    Host host;
    auto *b = new GridShadeButtonPrimitive(host.root);
    b->setRect(QRect(10, 10, 60, 20));
    QSignalSpy spy(b, &GridShadeButtonPrimitive::clicked);
    const QPoint on(20, 20), off(150, 40);
    hoverAt(&host, on);
    if (gesture == QLatin1String("right")) {
        sendMouse(&host, QEvent::MouseButtonPress, on, Qt::RightButton);
        sendMouse(&host, QEvent::MouseButtonRelease, on, Qt::RightButton);
    } else if (gesture == QLatin1String("outside")) {
        sendMouse(&host, QEvent::MouseButtonPress, on, Qt::LeftButton);
        // The hover leaves the button before the release, as it would with a real mouse dragged
        // off it. The release then arrives outside the button's rect and must not count as a
        // click.
        host.mouseOverUpdate(off, true);
        sendMouse(&host, QEvent::MouseButtonRelease, off, Qt::LeftButton);
    } else if (gesture == QLatin1String("double")) {
        // Qt delivers a double click as press, release, double click, release. The first release
        // makes the one click expected, and the second release must not add another.
        sendMouse(&host, QEvent::MouseButtonPress, on, Qt::LeftButton);
        sendMouse(&host, QEvent::MouseButtonRelease, on, Qt::LeftButton);
        sendMouse(&host, QEvent::MouseButtonDblClick, on, Qt::LeftButton);
        sendMouse(&host, QEvent::MouseButtonRelease, on, Qt::LeftButton);
    } else if (gesture == QLatin1String("drag")) {
        // A drag object in its dragging state swallows the click.
        auto *drag = new GridDragDropObject(b);
        // With an immediate start the press alone has to begin the drag: no mouse move is sent
        // between the press and the state check below.
        drag->setImmediateStart(true);
        struct Offering : GridShadeButtonPrimitive
        {
            using GridShadeButtonPrimitive::GridShadeButtonPrimitive;
            GridDragDropObject *offer = nullptr;
            // std::exchange hands the drag object out once and leaves null behind, so a second
            // request during the same gesture gets no object instead of the same one again.
            GridDragDropObject *createDragDropObject(const QPoint &) override { return std::exchange(offer, nullptr); }
        };
        auto *o = new Offering(host.root);
        o->setRect(QRect(100, 10, 60, 20));
        o->offer = drag;
        QSignalSpy ospy(o, &GridShadeButtonPrimitive::clicked);
        hoverAt(&host, QPoint(110, 20));
        sendMouse(&host, QEvent::MouseButtonPress, QPoint(110, 20), Qt::LeftButton);
        QCOMPARE(host.dragDropState(), 2);
        sendMouse(&host, QEvent::MouseButtonRelease, QPoint(110, 20), Qt::LeftButton);
        QCOMPARE(ospy.count(), 0);
        // No event loop runs here to carry out deleteLater(), so pending deferred deletes are
        // forced now, while the host and the button that offered the drag still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        sendMouse(&host, QEvent::MouseButtonPress, on, Qt::LeftButton);
        sendMouse(&host, QEvent::MouseButtonRelease, on, Qt::LeftButton);
    }
    // The spy watches the first button, whichever branch ran. It was connected before any event
    // was sent, so it sees the whole gesture.
    QCOMPARE(spy.count(), clicks);
}

// Idle Mid, hovered Light, pressed under the mouse Dark; flat paints nothing while idle.
void tst_GridPrimitives::backgroundByState()
{
    Host host;
    auto *b = new GridShadeButtonPrimitive(host.root);
    b->setRect(QRect(10, 10, 60, 30));
    const QPoint probe(40, 14); // inside the body, above the (empty) text
    const QColor idle = render(host).pixelColor(probe);
    QVERIFY(idle != host.palette().color(QPalette::Window));

    hoverAt(&host, QPoint(40, 20));
    const QColor hovered = render(host).pixelColor(probe);
    QVERIFY(hovered != idle);
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(40, 20), Qt::LeftButton);
    const QColor pressedHovered = render(host).pixelColor(probe);
    QVERIFY(pressedHovered != hovered && pressedHovered != idle);
    // Pressed but the mouse gone: back to Mid, pressed alone does not choose Dark.
    host.mouseOverUpdate(QPoint(150, 50), true);
    QCOMPARE(render(host).pixelColor(probe), idle);
    // This release ends the press outside the button, so the flat checks below start with nothing
    // held down.
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(150, 50), Qt::LeftButton);

    b->setFlat(true);
    QCOMPARE(render(host).pixelColor(probe), host.palette().color(QPalette::Window));
    hoverAt(&host, QPoint(40, 20));
    // Flat changes the idle look alone: under the mouse the button must have exactly the fill it
    // had before setFlat().
    QCOMPARE(render(host).pixelColor(probe), hovered);
    host.mouseOverUpdate(QPoint(150, 50), true);
    sendMouse(&host, QEvent::MouseButtonPress, QPoint(40, 20), Qt::LeftButton);
    host.mouseOverUpdate(QPoint(150, 50), true);
    QCOMPARE(render(host).pixelColor(probe), host.palette().color(QPalette::Window)); // pressed, not hovered, flat: nothing
    sendMouse(&host, QEvent::MouseButtonRelease, QPoint(150, 50), Qt::LeftButton);
}

void tst_GridPrimitives::hoverForwardedToParent()
{
    struct Tab : GraphicPrimitive
    {
        using GraphicPrimitive::GraphicPrimitive;
        // The tab logs its hover calls in order, so the test can check the sequence as well as
        // which calls came.
        QStringList seen;
        void mouseOverEvent(const QPoint &) override { seen << QStringLiteral("over"); }
        void mouseMoveEvent(const QPoint &, QMouseEvent *) override { seen << QStringLiteral("move"); }
        void mouseOutEvent() override { seen << QStringLiteral("out"); }
    };
    Host host;
    auto *tab = new Tab(host.root);
    tab->setRect(QRect(0, 0, 100, 40));
    auto *b = new GridCloseButtonPrimitive(tab);
    b->setRect(QRect(80, 10, 13, 13));
    // The point (85, 15) lies on the button and on the tab, (50, 15) on the tab alone. The first
    // hover must leave no entry, and the second gives the tab its usual over and move.
    hoverAt(&host, QPoint(85, 15));
    hoverAt(&host, QPoint(50, 15));
    QCOMPARE(tab->seen, (QStringList { "over", "move" })); // the button kept its hover to itself
    tab->seen.clear();
    b->setForwardHoverToParent(true);
    hoverAt(&host, QPoint(85, 15));
    // Going from the tab onto its child, the tab first gets its own out. The over and move that
    // follow are the button's, passed up, so the tab can go on looking hovered.
    QCOMPARE(tab->seen, (QStringList { "out", "over", "move" }));
    tab->seen.clear();
    hoverAt(&host, QPoint(50, 15));
    // Only the first entry is checked: the button's out has to reach the tab before the tab's own
    // hover begins again.
    QCOMPARE(tab->seen.first(), QStringLiteral("out"));
}

void tst_GridPrimitives::iconPlacement()
{
    Host host;
    auto *b = new GridShadeButtonPrimitive(host.root);
    // An idle flat button paints no body, so red can come only from the icon and the rest of the
    // rect keeps the window colour.
    b->setFlat(true);
    b->setRect(QRect(0, 0, 120, 20));
    b->setIcon(QIcon(solid(Qt::red)));
    // The left margin comes from the style, so the probe is computed from it: m + 2 lies two
    // pixels inside the icon when the icon starts at the margin.
    const int m = vln_getPixelMetric(QStyle::PM_HeaderMargin, &host);
    QImage img = render(host);
    QCOMPARE(img.pixelColor(60, 10), QColor(Qt::red));     // centred without text
    QVERIFY(img.pixelColor(m + 2, 10) != QColor(Qt::red)); // not at the left
    b->setText(QStringLiteral("Filter history entry"));
    img = render(host);
    QCOMPARE(img.pixelColor(m + 2, 10), QColor(Qt::red)); // at the left with text
    QVERIFY(img.pixelColor(60, 10) != QColor(Qt::red));
}

void tst_GridPrimitives::sizeHints()
{
    Host host;
    auto *b = new GridShadeButtonPrimitive(host.root);
    b->setText(QStringLiteral("Clear"));
    const int a = vln_getPixelMetric(QStyle::PM_HeaderMargin, &host);
    const int s = vln_getPixelMetric(QStyle::PM_SmallIconSize, &host);
    const QFontMetrics fm(host.font());
    // An example with margin 4, icon size 16, font height 15 and a text 29.3 wide: the text rounds
    // up to 30, the height is 16 + 8 = 24 and the width 30 + 8 = 38. An icon then adds a square of
    // the full height plus 6, giving 38 + 24 + 6 = 68.
    const int h = qMax(s, fm.height()) + 2 * a;
    // Room for the whole text: its exact width rounded up, since elision compares the exact width.
    const int text = int(std::ceil(QFontMetricsF(host.font()).horizontalAdvance(QStringLiteral("Clear"))));
    QCOMPARE(b->sizeHint(), QSize(text + 2 * a, h));
    // The hint less both margins must hold the text unshortened. Were 29.3 cut to 29, the label
    // would lose its end to an ellipsis at the very size the button asks for.
    QCOMPARE(fm.elidedText(QStringLiteral("Clear"), Qt::ElideRight, b->sizeHint().width() - 2 * a),
            QStringLiteral("Clear"));
    b->setIcon(QIcon(solid(Qt::red)));
    QCOMPARE(b->sizeHint(), QSize(text + 2 * a + h + 6, h));
    auto *close = new GridCloseButtonPrimitive(host.root);
    // The size goes through the same DPI scaling as the button's, so the check holds on scaled
    // screens. The tool tip is there without being set.
    QCOMPARE(close->sizeHint(), vln_DPIScaled(QSize(13, 13), &host));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
}

void tst_GridPrimitives::toolTip()
{
    Host host;
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *b = new GridCloseButtonPrimitive(host.root);
    b->setRect(QRect(5, 5, 13, 13));
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), host.mapToGlobal(QPoint(10, 10)));
    // The help event is sent by hand at a point inside the button, so the test does not depend on
    // the real cursor or on the style's tool tip delay.
    QApplication::sendEvent(&host, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Close"));
    b->setToolTip(QString());
    QApplication::sendEvent(&host, &help);
    // QToolTip hides on a short timer, so the check polls with the event loop running instead of
    // looking once.
    QTRY_VERIFY(!QToolTip::isVisible()); // an empty tool tip hides the previous one
}

void tst_GridPrimitives::closeGlyph()
{
    auto draw = [](bool pressed, bool hovered) {
        // The glyph's square leaves ten pixels free on each side, so the shifted pressed glyph
        // stays inside the image and its box is not cut off. The ground is transparent, which
        // makes a pixel's alpha the glyph's own opacity.
        QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(Qt::black);
        vln_drawCloseGlyph(&p, QRect(10, 10, 20, 20), pressed, hovered, nullptr);
        return ink(img);
    };
    const auto idle = draw(false, false);
    const auto hovered = draw(false, true);
    const auto pressedOnly = draw(true, false);
    const auto pressedHovered = draw(true, true);
    QVERIFY(!idle.first.isEmpty());
    // Half of 255 is 127.5, and the tolerance of 2 takes up rounding in the painter.
    QVERIFY(qAbs(idle.second - 128) <= 2); // half opacity
    {
        QImage big(96, 96, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::white);
        QPainter p(&big);
        vln_drawCloseGlyph(&p, QRect(0, 0, 96, 96), false, true, nullptr);
        // The painter must finish before the image is saved. The picture is for looking at, and no
        // check reads it.
        p.end();
        big.save(QDir::tempPath() + QStringLiteral("/gridcloseglyph.png"));
    }
    // Either flag alone brings the glyph to full opacity without moving it. Only pressed and
    // hovered together shift it, by one scaled pixel each way: at scale 1 a box starting at (12,
    // 12) moves to (13, 13).
    QCOMPARE(hovered.second, 255);
    QCOMPARE(pressedOnly.second, 255);
    QCOMPARE(hovered.first, idle.first);
    QCOMPARE(pressedOnly.first, idle.first);
    const int s = vln_DPIScaled(1, nullptr);
    QCOMPARE(pressedHovered.first, idle.first.translated(s, s));
}

// The buttons rendered at 1x and 2x, saved for a look, and their text readable on every state's shade.
void tst_GridPrimitives::renderedLook()
{
    for (const bool dark : { false, true }) {
        Host host;
        if (dark) {
            // setColor() without a group sets the role for the active, inactive and disabled
            // groups alike.
            QPalette pal;
            pal.setColor(QPalette::Window, QColor(45, 45, 48));
            pal.setColor(QPalette::WindowText, QColor(230, 230, 230));
            pal.setColor(QPalette::Text, QColor(230, 230, 230));
            pal.setColor(QPalette::Base, QColor(30, 30, 30));
            pal.setColor(QPalette::Button, QColor(60, 60, 60));
            pal.setColor(QPalette::Highlight, QColor(0, 122, 204));
            host.setPalette(pal);
        }
        auto *shade = new GridShadeButtonPrimitive(host.root);
        shade->setRect(QRect(5, 5, 70, 22));
        shade->setText(QStringLiteral("Shade"));
        auto *push = new GridPushButtonPrimitive(host.root);
        push->setRect(QRect(85, 5, 70, 22));
        push->setText(QStringLiteral("Push"));
        auto *close = new GridCloseButtonPrimitive(host.root);
        close->setRect(QRect(165, 9, 13, 13));
        // The push button is cast because the braced list needs a single element type.
        for (GridShadeButtonPrimitive *b : { shade, static_cast<GridShadeButtonPrimitive *>(push) }) {
            const QPalette pal = b->buttonPalette();
            // Mid, Light and Dark are the fills for idle, hovered and pressed, so the loop covers
            // the three states without any mouse events.
            for (const QPalette::ColorRole role : { QPalette::Mid, QPalette::Light, QPalette::Dark }) {
                const QColor bg = pal.color(role), fg = pal.color(QPalette::Text);
                auto lum = [](const QColor &c) {
                    // This is the WCAG relative luminance: each sRGB channel is made linear and
                    // then weighted. The ratio below runs from 1 for equal colours to 21 for black
                    // on white, (1.0 + 0.05) / (0 + 0.05).
                    auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
                    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
                };
                const double ratio = (qMax(lum(bg), lum(fg)) + 0.05) / (qMin(lum(bg), lum(fg)) + 0.05);
                QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 %2 role %3: %4").arg(dark).arg(b->text()).arg(role).arg(ratio)));
            }
        }
        // The point lies on the push button, so the saved pictures show that one hovered and the
        // other two idle.
        hoverAt(&host, QPoint(100, 15));
        for (const qreal dpr : { 1.0, 2.0 }) {
            const QImage img = render(host, dpr);
            // The environment variable chooses the folder, and the temporary folder is used when
            // it is unset. Theme and ratio are in the file name, as in gridbuttons-dark-dpr2.png,
            // so the four pictures do not overwrite each other.
            const QString dir = qEnvironmentVariable("VORLIN_GALLERY_DIR", QDir::tempPath());
            img.save(QStringLiteral("%1/gridbuttons-%2-dpr%3.png").arg(dir, dark ? "dark" : "light").arg(int(dpr)));
            // The close glyph leaves ink where it sits.
            bool inked = false;
            // The loops walk the close button's logical rect and scale each point to device
            // pixels: at 2.0, (165, 9) reads pixel (330, 18). They stop at the first pixel that
            // differs from the window.
            for (int y = 9; y < 22 && !inked; ++y)
                for (int x = 165; x < 178 && !inked; ++x)
                    inked = img.pixelColor(QPoint(x, y) * dpr) != host.palette().color(QPalette::Window);
            QVERIFY(inked);
        }
    }
}

// Themes whose accent is pale, or whose window is a mid tone under dark text: the push text is judged
// against the glass as painted, the close glyph against the window it sits on.
void tst_GridPrimitives::readableOnWhatIsPainted_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("accent");
    QTest::addColumn<QString>("state");
    const struct { const char *name; QColor window, text, accent; } themes[] = {
        { "pale accent, light", QColor(0xFF, 0xFF, 0xFF), QColor(0x1E, 0x1E, 0x1E), QColor(0xA8, 0xD2, 0xF0) },
        { "pale accent, dark", QColor(0x20, 0x20, 0x20), QColor(0xFF, 0xFF, 0xFF), QColor(0x99, 0xEB, 0xFF) },
        { "mid window, dark text", QColor(0x5C, 0x6A, 0x98), QColor(0x29, 0x29, 0x29), QColor(0x9E, 0xB2, 0xD8) },
        { "saturated accent", QColor(0xF3, 0xF3, 0xF3), QColor(0x00, 0x00, 0x00), QColor(0x00, 0x78, 0xD4) },
    };
    // Four themes by four states make sixteen rows, named like "saturated accent, push hover".
    for (const auto &t : themes)
        for (const char *state : { "normal", "push hover", "push pressed", "close hover" })
            QTest::addRow("%s, %s", t.name, state) << t.window << t.text << t.accent << QString::fromLatin1(state);
}

void tst_GridPrimitives::readableOnWhatIsPainted()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, accent);
    QFETCH(QString, state);
    Host host;
    // The palette starts as the host's own and only the four roles under test are replaced, so the
    // other roles still come from the running style.
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Highlight, accent);
    host.setPalette(pal);
    auto *push = new GridPushButtonPrimitive(host.root);
    push->setRect(QRect(10, 10, 70, 24));
    push->setText(QStringLiteral("Push"));
    auto *close = new GridCloseButtonPrimitive(host.root);
    close->setRect(QRect(100, 15, 13, 13));
    if (state == QLatin1String("push hover"))
        hoverAt(&host, QPoint(45, 22));
    else if (state == QLatin1String("push pressed")) {
        hoverAt(&host, QPoint(45, 22));
        sendMouse(&host, QEvent::MouseButtonPress, QPoint(45, 22), Qt::LeftButton);
    } else if (state == QLatin1String("close hover"))
        hoverAt(&host, QPoint(106, 21));
    const QImage img = render(host);
    // The body behind the text is the most common colour around it; white must read on it at 3:1.
    const QColor body = backgroundBehindText(img, QRegion(QRect(20, 14, 50, 16)), Qt::white);
    QVERIFY2(contrastRatio(body, Qt::white) >= 3.0,
             qPrintable(QStringLiteral("white on %1: %2").arg(body.name()).arg(contrastRatio(body, Qt::white))));
    // The glass keeps its tint: the accent's hue, not darkened to black.
    const int hueGap = qAbs(body.toHsv().hsvHue() - accent.toHsv().hsvHue());
    // Hue is a circle, so the shorter way round counts: hues 350 and 10 differ by 340, and 360 -
    // 340 = 20 still passes.
    QVERIFY2(qMin(hueGap, 360 - hueGap) <= 20 && body.toHsv().value() > 0x30, qPrintable(body.name()));
    // The glyph's strongest ink against the window it is drawn on.
    double best = 1.0;
    for (int y = 15; y < 28; ++y)
        for (int x = 100; x < 113; ++x)
            best = qMax(best, contrastRatio(img.pixelColor(x, y), window));
    // The hovered glyph is drawn at full opacity and must reach 4.5. In the other three states it
    // is idle and half transparent, so a lower bar applies.
    QVERIFY2(best >= (state == QLatin1String("close hover") ? 4.5 : 1.5), qPrintable(QString::number(best)));
}

// A disabled push button keeps white text, dimmed: it must not look like the enabled one.
void tst_GridPrimitives::disabledPushTextDiffers()
{
    Host host;
    QPalette pal = host.palette();
    // One accent and one text colour for every group, as some dark themes ship them: the fills are then the
    // same enabled and disabled, and only the text can tell the states apart.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        pal.setColor(QPalette::ColorGroup(g), QPalette::Highlight, QColor(0x00, 0x7A, 0xCC));
        pal.setColor(QPalette::ColorGroup(g), QPalette::Text, QColor(0xF1, 0xF1, 0xF1));
    }
    host.setPalette(pal);
    auto *push = new GridPushButtonPrimitive(host.root);
    push->setRect(QRect(10, 10, 70, 24));
    push->setText(QStringLiteral("Push"));
    const QImage enabled = render(host);
    // Disabling the host turns its current palette group to Disabled and reaches the button
    // through the control, as the button itself is never told.
    host.setEnabled(false);
    const QImage disabled = render(host);
    QVERIFY(differingPixels(enabled, disabled, push->rect()) > 0);
}

namespace {

// The pin painted on its own, and the theme icon it should show painted the same way.
QImage paintPin(GridPinButtonPrimitive *pin)
{
    // The image has the size of the pin's rect, and paintEvent() is called directly with an
    // untranslated painter. The pin thus draws from its own top left corner, wherever its rect
    // stands in the control.
    QImage image(pin->rect().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    pin->paintEvent(p);
    return image;
}

QImage paintIcon(const QSize &size, GridThemeManager::IconKind kind)
{
    // Ground, format and size match paintPin(), because the two images are compared pixel for
    // pixel.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // The icon fills the button less one pixel on each side.
    GridBase::themeManager()->getIcon(kind).paint(&p, QRect(1, 1, size.width() - 2, size.height() - 2),
                                                  Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    return image;
}

} // namespace

void tst_GridPrimitives::pinFollowsAutoHide()
{
    Grid grid;
    grid.setViewType(Grid::TableView);
    GridViewBase *view = grid.rootView();
    // The shade colour is set before the first picture, so pin and reference icon are painted
    // under the same theme. The invalid colour at the end takes the setting back for the tests
    // that follow.
    GridBase::themeManager()->setShadeColor(QColor(0x20, 0x40, 0x90));
    auto *pin = new GridPinButtonPrimitive(view, view->layout());
    QCOMPARE(pin->sizeHint(), vln_DPIScaled(QSize(13, 13), grid.viewport()));
    pin->setRect(QRect(QPoint(4, 4), QSize(18, 18)));
    const QImage off = paintPin(pin);
    QCOMPARE(off, paintIcon(QSize(18, 18), GridThemeManager::IconPin));
    // No event is processed between this change and the next picture: the pin has to read the
    // option when it paints, not keep a copy from its construction.
    view->options()->setFilterAutoHide(true);
    const QImage on = paintPin(pin);
    QCOMPARE(on, paintIcon(QSize(18, 18), GridThemeManager::IconPinned));
    // Without this check the two comparisons above would prove nothing if both icon kinds gave the
    // same picture.
    QVERIFY(on != off);
    // The button never changes the option itself.
    QSignalSpy clicked(pin, &GridShadeButtonPrimitive::clicked);
    // The click only emits the signal. Switching the option is left to whatever is connected to
    // it, so code that adds a pin has to make that connection.
    pin->click(nullptr);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(view->options()->filterAutoHide());
    GridBase::themeManager()->setShadeColor(QColor());
}

void tst_GridPrimitives::pinOutlivesItsView()
{
    Grid grid;
    grid.resize(200, 120);
    grid.setViewType(Grid::TableView);
    GraphicControl control;
    control.resize(40, 40);
    auto *root = new GraphicPrimitive(&control, nullptr);
    control.setRoot(root);
    // The pin sits in a separate control but refers to the grid's view, so the two can end at
    // different times. This is the case the test needs.
    auto *pin = new GridPinButtonPrimitive(grid.rootView(), root);
    pin->setRect(QRect(2, 2, 16, 16));
    // Changing the view type takes the old view away from under the pin. The pin must then report
    // no view and fall back to the unpinned icon instead of asking the lost view for its option.
    grid.setViewType(Grid::UndefinedView);
    QVERIFY(!pin->view());
    QCOMPARE(paintPin(pin), paintIcon(QSize(16, 16), GridThemeManager::IconPin));
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    // Showing, hovering and repainting have no check of their own: the test passes if the pin gets
    // through its ordinary mouse and paint paths without a view.
    QTest::mouseMove(&control, QPoint(8, 8));
    control.repaint();
}

void tst_GridPrimitives::handOver_data()
{
    // The owner bundles a factory for the widget, the calls that may make it lay itself out again,
    // each under a name for the report, and the size to give it.
    HandOverOwner owner { QStringLiteral("GraphicControl with buttons"),
                          [] {
                              auto *host = new Host;
                              auto *b = new GridPushButtonPrimitive(host->root);
                              b->setRect(QRect(5, 5, 80, 22));
                              b->setText(QStringLiteral("Apply"));
                              auto *c = new GridCloseButtonPrimitive(host->root);
                              c->setRect(QRect(100, 5, 13, 13));
                              return static_cast<QWidget *>(host);
                          },
                          { { QStringLiteral("updateLayout()"), [](QWidget *w) { static_cast<Host *>(w)->updateLayout(); } },
                            { QStringLiteral("geometryChanged()"),
                              [](QWidget *w) { static_cast<Host *>(w)->geometryChanged(); } } },
                          QSize(200, 60) };
    auto child = [](QWidget *w, int i) -> QObject * {
        // Children are found by position, so the indexes 0 and 1 below depend on the factory
        // creating the push button before the close button. An index past the end gives null, not
        // a crash.
        return dynamic_cast<GridShadeButtonPrimitive *>(static_cast<Host *>(w)->root->childrenGP().value(i));
    };
    addHandOverRows({ { owner,
                        { { QStringLiteral("push button"), [=](QWidget *w) { return child(w, 0); }, QString() },
                          { QStringLiteral("close button"), [=](QWidget *w) { return child(w, 1); }, QString() } } } });
}

void tst_GridPrimitives::handOver()
{
    QFETCH(HandOverOwner, owner);
    QFETCH(HandOverRow, row);
    runHandOver(owner, row);
}

namespace {
// Shade, push and close buttons side by side, as panels show them.
class ButtonRow : public Host
{
public:
    ButtonRow()
    {
        // This replaces the 200x60 set by Host, and sizeHint() gives the same size, so the row
        // keeps its shape if something sizes it by its hint.
        resize(200, 40);
        shade = new GridShadeButtonPrimitive(root);
        shade->setRect(QRect(5, 5, 70, 24));
        shade->setText(QStringLiteral("Shade"));
        push = new GridPushButtonPrimitive(root);
        push->setRect(QRect(85, 5, 70, 24));
        push->setText(QStringLiteral("Push"));
        close = new GridCloseButtonPrimitive(root);
        close->setRect(QRect(165, 10, 13, 13));
    }
    QSize sizeHint() const override { return QSize(200, 40); }
    GridShadeButtonPrimitive *shade;
    GridPushButtonPrimitive *push;
    GridCloseButtonPrimitive *close;
};

QList<GalleryCase> buttonCases()
{
    // Turns a function that picks a button into the callable the gallery expects, which gets only
    // a QWidget. The pickers capture nothing and so convert to plain function pointers, and the
    // rect is read when the gallery asks, from the widget it is then showing.
    auto rectOf = [](GraphicPrimitive *(*pick)(ButtonRow *)) {
        return [pick](QWidget *w) { return pick(static_cast<ButtonRow *>(w))->rect(); };
    };
    const auto shadeRect = rectOf([](ButtonRow *r) -> GraphicPrimitive * { return r->shade; });
    const auto pushRect = rectOf([](ButtonRow *r) -> GraphicPrimitive * { return r->push; });
    const auto closeRect = rectOf([](ButtonRow *r) -> GraphicPrimitive * { return r->close; });
    GalleryCase normal;
    normal.widget = QStringLiteral("GridButtons");
    normal.state = QStringLiteral("normal");
    normal.create = [] { return new ButtonRow; };
    normal.size = QSize(200, 40);
    normal.ink = { { QStringLiteral("shade body"), shadeRect }, { QStringLiteral("push body"), pushRect },
                   { QStringLiteral("close glyph"), closeRect } };
    // The other cases start as copies of normal and keep its widget name, factory and size. Their
    // ink list is cleared, so they are judged by how they differ from another state.
    GalleryCase hovered = normal;
    hovered.state = QStringLiteral("hover");
    hovered.ink.clear();
    hovered.enter = [](QWidget *w) { hover(w, static_cast<ButtonRow *>(w)->shade->rect().center()); };
    hovered.differs = { { QStringLiteral("normal"), QStringLiteral("hover fill"), shadeRect } };
    GalleryCase pressed = normal;
    pressed.state = QStringLiteral("pressed");
    pressed.ink.clear();
    pressed.enter = [](QWidget *w) { press(w, static_cast<ButtonRow *>(w)->shade->rect().center()); };
    // Pressed is compared with hover, not with normal: a press that merely kept the hover fill
    // would still differ from normal and go unnoticed.
    pressed.differs = { { QStringLiteral("hover"), QStringLiteral("pressed fill"), shadeRect } };
    GalleryCase closeHover = normal;
    closeHover.state = QStringLiteral("close hover");
    closeHover.ink.clear();
    closeHover.enter = [](QWidget *w) { hover(w, static_cast<ButtonRow *>(w)->close->rect().center()); };
    closeHover.differs = { { QStringLiteral("normal"), QStringLiteral("close glyph"), closeRect } };
    GalleryCase disabled = normal;
    disabled.state = QStringLiteral("disabled");
    disabled.ink.clear();
    disabled.incidental = true;
    // The row is disabled in the factory instead of in an enter step, so it is in this state from
    // its first paint.
    disabled.create = [] {
        auto *r = new ButtonRow;
        r->setEnabled(false);
        return r;
    };
    disabled.differs = { { QStringLiteral("normal"), QStringLiteral("shade text"), shadeRect } };
    return { normal, hovered, pressed, closeHover, disabled };
}
} // namespace

// Contrast, ink, state differences and clipping under the application's style, at its device pixel ratio
// (run with QT_SCALE_FACTOR=2 for the 2x paint path).
void tst_GridPrimitives::gallery()
{
    // The pixel ratio goes into the run's name, which keeps the results of a 1x run and a 2x run
    // apart.
    const GalleryResult result = runGalleryCases(QStringLiteral("GridButtons-") + dprSuffix(), galleryOutputDir(),
                                                 buttonCases());
    verifyGallery(result, {}, {});
}

// Supplies main() with a QApplication, which the widgets and tool tips need. The moc include after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_GridPrimitives)
#include "tst_gridprimitives.moc"
