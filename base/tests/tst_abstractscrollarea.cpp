/*
 * Checks scrolling, zooming and touch handling of AbstractScrollArea through a small subclass
 * whose content is 1000 x 1000 units and whose scroll ranges follow its scale. Wheel, mouse and
 * touch events are built by hand and sent straight to the viewport; the tests then read offsets,
 * bar values and scale. Instant changes are checked right after the call, whereas kinetic ones are
 * awaited until isKineticAnimationRunning turns false. With scale s and offset o, a content point
 * c appears at c * s - o, and most expected numbers come from that formula.
 */
#include <QtGui/QPointingDevice>
#include <QtGui/private/qeventpoint_p.h>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <VorlinBase/AbstractScrollArea.h>

VORLIN_USE_NAMESPACE

namespace {
// A 1000 x 1000 content that grows with its zoom.
class ZoomArea : public AbstractScrollArea
{
public:
    explicit ZoomArea(bool zoomable = true) : zoomable(zoomable)
    {
        // With both bars permanently shown, the viewport keeps its size while zooming changes the
        // ranges.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        resize(240, 240);
        // scale already holds 1.0 here, because member initialisers run before the constructor
        // body; both ranges start as 0 to 800.
        updateBars();
    }
    double scaleFactor() const override { return scale; }
    bool setScaleFactor(double factor) override
    {
        // Returning false without touching scale is how an area says it cannot zoom, the same
        // answer the plain base class gives in mapping().
        if (!zoomable)
            return false;
        scale = factor;
        // The ranges have to grow before a new offset is set, or the bars would clamp it: at scale
        // 2.0 they reach 1800 instead of 800.
        updateBars();
        return true;
    }
    // Content coordinates are unscaled, as in the zooming subclasses.
    QPointF mapToViewport(const QPointF &p) const override
    {
        // Exact inverse of mapFromViewport. With offset 100 and scale 2.0, viewport x 50 gives (50
        // + 100) / 2 = 75, and 75 * 2 - 100 gives 50 again.
        return (p + QPointF(horizontalOffset(), verticalOffset())) / scale;
    }
    QPointF mapFromViewport(const QPointF &c) const override
    {
        return c * scale - QPointF(horizontalOffset(), verticalOffset());
    }
    bool scrollToViewport(const QPointF &c, const QPointF &v) override
    {
        // The base class works in scaled pixels, so the unscaled content point is multiplied
        // first; v is already in viewport pixels and stays as it is.
        return AbstractScrollArea::scrollToViewport(c * scale, v);
    }
    void invalidate(const QRect &rect) override
    {
        // Counted before forwarding, so a test can tell a real change of position from a call that
        // changed nothing.
        ++invalidations;
        AbstractScrollArea::invalidate(rect);
    }
    void updateBars()
    {
        const int content = qRound(1000 * scale);
        horizontalScrollBar()->setRange(0, content - 200);
        verticalScrollBar()->setRange(0, content - 200);
    }
    bool zoomable;
    double scale = 1.0;
    int invalidations = 0;
};

void wheel(QWidget *viewport, QPoint pos, QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The pixel delta is left empty, so the angle delta alone drives the scroll; 120 units are one
    // notch of an ordinary wheel. sendEvent returns after delivery, so the caller can check the
    // effect at once.
    QWheelEvent event(QPointF(pos), QPointF(viewport->mapToGlobal(pos)), QPoint(), delta, Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

QEventPoint point(int id, QEventPoint::State state, QWidget *viewport, QPointF pos)
{
    QEventPoint p(id, state, pos, viewport->mapToGlobal(pos));
    // The constructor takes scene and global positions only. The position local to the viewport
    // has to be set through Qt's private accessor, or it would remain at the origin.
    QMutableEventPoint::setPosition(p, pos);
    return p;
}

void touch(QWidget *viewport, QEvent::Type type, const QList<QEventPoint> &points)
{
    // Created on the first call and then shared, so that all events of a gesture come from one and
    // the same device.
    static QPointingDevice *device = QTest::createTouchDevice();
    QTouchEvent event(type, device, Qt::NoModifier, points);
    QApplication::sendEvent(viewport, &event);
}

// Two fingers go down at first and second.
void pressTwoFingers(QWidget *viewport, QPointF first, QPointF second)
{
    touch(viewport, QEvent::TouchBegin,
            {point(0, QEventPoint::Pressed, viewport, first), point(1, QEventPoint::Pressed, viewport, second)});
}

// The first finger holds still at first while the second moves to second.
void moveSecondFinger(QWidget *viewport, QPointF first, QPointF second)
{
    touch(viewport, QEvent::TouchUpdate,
            {point(0, QEventPoint::Stationary, viewport, first), point(1, QEventPoint::Updated, viewport, second)});
}
} // namespace

class tst_AbstractScrollArea : public QObject
{
    Q_OBJECT
private slots:
    void fractionalOffsets();
    void rightToLeft();
    void scrollToRepaintsOnlyOnChange();
    void mapping();
    void kineticWheelScroll();
    void secondNotchRestarts();
    void ctrlWheelZoomKeepsAnchor();
    void baseAreaCannotZoom();
    void mouseMovesAnchorDuringZoom();
    void otherModifiersScrollAsQt();
    void scrollAndScaleAtOnce();
    void pinchAndCancel();
    void liftingFingerDoesNotJump();
    void transparentBars();
};

void tst_AbstractScrollArea::fractionalOffsets()
{
    ZoomArea area;
    area.setHorizontalOffset(10.4);
    // The offset keeps its fraction although the bar can hold only the integer 10.
    QCOMPARE(area.horizontalOffset(), 10.4);
    QCOMPARE(area.horizontalScrollBar()->value(), 10);
    area.horizontalScrollBar()->setValue(11);
    // A move made on the bar itself drops the stored fraction: the offset becomes 11.0, not 11.4.
    QCOMPARE(area.horizontalOffset(), 11.0);
    area.setVerticalOffset(5000.7); // clamped by the bar
    QCOMPARE(area.verticalScrollBar()->value(), 800);
    QCOMPARE(area.verticalOffset(), 800.0);
    area.setVerticalOffset(-3);
    QCOMPARE(area.verticalOffset(), 0.0);
}

void tst_AbstractScrollArea::rightToLeft()
{
    ZoomArea area;
    area.setLayoutDirection(Qt::RightToLeft);
    area.setHorizontalOffset(0);
    // In right-to-left layout the bar runs backwards, value = maximum - offset: offset 0 gives 800
    // and offset 100 gives 700, while the offset read back is not mirrored.
    QCOMPARE(area.horizontalScrollBar()->value(), 800);
    area.setHorizontalOffset(100);
    QCOMPARE(area.horizontalScrollBar()->value(), 700);
    QCOMPARE(area.horizontalOffset(), 100.0);
}

void tst_AbstractScrollArea::scrollToRepaintsOnlyOnChange()
{
    ZoomArea area;
    area.scrollTo(30, 40);
    QCOMPARE(area.invalidations, 1);
    area.scrollTo(30, 40);
    QCOMPARE(area.invalidations, 1);
    // Content (40, 50) shown at viewport (10, 10) needs offset (30, 40), which is already set, so
    // the call reports no change. At viewport (0, 0) it needs (40, 50) and does scroll.
    QVERIFY(!area.scrollToViewport(QPointF(40, 50), QPointF(10, 10)));
    QVERIFY(area.scrollToViewport(QPointF(40, 50), QPointF(0, 0)));
    QCOMPARE(area.horizontalOffset(), 40.0);
    QCOMPARE(area.verticalOffset(), 50.0);
}

void tst_AbstractScrollArea::mapping()
{
    ZoomArea area;
    area.scrollTo(30, 40);
    QCOMPARE(area.mapToViewport(QPointF(1, 2)), QPointF(31, 42));
    QCOMPARE(area.mapFromViewport(QPointF(31, 42)), QPointF(1, 2));
    AbstractScrollArea plain;
    QCOMPARE(plain.scaleFactor(), 1.0);
    QVERIFY(!plain.setScaleFactor(2.0));
}

void tst_AbstractScrollArea::kineticWheelScroll()
{
    ZoomArea area;
    area.setKineticAnimationEnabled(true);
    QElapsedTimer timer;
    // Started before the wheel event, so the elapsed time at the end covers the whole animation.
    timer.start();
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, -120));
    QVERIFY(area.isKineticAnimationRunning());
    // OutExpo: most of the way within the first fifth of the time.
    QTest::qWait(140);
    // The position check holds only soon after the start, so it is left out when the wait overran
    // on a slow machine.
    if (timer.elapsed() < 300)
        QVERIFY2(area.verticalOffset() > 80, qPrintable(QString::number(area.verticalOffset())));
    QVERIFY(area.verticalOffset() < 120);
    QTRY_VERIFY_WITH_TIMEOUT(!area.isKineticAnimationRunning(), 3000);
    QVERIFY(timer.elapsed() >= 650);
    QCOMPARE(area.verticalOffset(), 120.0);
    QCOMPARE(area.horizontalOffset(), 0.0);
}

void tst_AbstractScrollArea::secondNotchRestarts()
{
    ZoomArea area;
    area.setKineticAnimationEnabled(true);
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, -120));
    QTest::qWait(100);
    // The second notch starts from where the view is now and not from the first notch's target:
    // with midway at 75 the scroll ends near 195, not at 240.
    const double midway = area.verticalOffset();
    QVERIFY(midway > 0 && midway <= 120); // a slow machine may have finished the first notch
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, -120));
    QTRY_VERIFY_WITH_TIMEOUT(!area.isKineticAnimationRunning(), 3000);
    QVERIFY(qAbs(area.verticalOffset() - (midway + 120)) < 2);
}

void tst_AbstractScrollArea::ctrlWheelZoomKeepsAnchor()
{
    ZoomArea area;
    area.setKineticAnimationEnabled(true);
    area.scrollTo(100, 100);
    const QPoint anchor(60, 80);
    // Content point (160, 180) at scale 1.0. At 1.36 it lies at (217.6, 244.8), so the offset has
    // to become about (157.6, 164.8) to keep it at (60, 80).
    const QPointF content = area.mapToViewport(anchor);
    wheel(area.viewport(), anchor, QPoint(0, 120), Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!area.isKineticAnimationRunning(), 3000);
    QVERIFY(qAbs(area.scale - 1.36) < 1e-9);
    // The content point under the mouse stays under it.
    const QPointF now = area.mapFromViewport(content);
    QVERIFY(qAbs(now.x() - anchor.x()) < 1.5 && qAbs(now.y() - anchor.y()) < 1.5);
}

void tst_AbstractScrollArea::baseAreaCannotZoom()
{
    ZoomArea area(false);
    area.setKineticAnimationEnabled(true);
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, 120), Qt::ControlModifier);
    // The limit is shorter than the 650 ms that kineticWheelScroll requires of a full scroll, so a
    // refused scale factor has to end the animation early.
    QTRY_VERIFY_WITH_TIMEOUT(!area.isKineticAnimationRunning(), 500);
    QCOMPARE(area.scale, 1.0);
}

void tst_AbstractScrollArea::mouseMovesAnchorDuringZoom()
{
    ZoomArea area;
    area.setKineticAnimationEnabled(true);
    area.viewport()->setMouseTracking(true);
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, 120), Qt::ControlModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 90), area.viewport()->mapToGlobal(QPointF(80, 90)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area.viewport(), &move);
    // The override cursor applies to the whole application, so the end of the animation must also
    // take it away again.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    QTRY_VERIFY_WITH_TIMEOUT(!area.isKineticAnimationRunning(), 3000);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_AbstractScrollArea::otherModifiersScrollAsQt()
{
    ZoomArea area;
    area.setKineticAnimationEnabled(true);
    // Zooming needs Ctrl alone; with Shift added, neither the zoom nor the kinetic scroll may
    // start.
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, -120), Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!area.isKineticAnimationRunning());
    QCOMPARE(area.scale, 1.0);
    area.setKineticAnimationEnabled(false);
    wheel(area.viewport(), QPoint(50, 50), QPoint(0, -120));
    QVERIFY(area.verticalOffset() > 0); // Qt's own stepping, at once
}

void tst_AbstractScrollArea::scrollAndScaleAtOnce()
{
    ZoomArea area;
    // Offset = content * scale - viewport: 500 * 2 - 100 = 900 and 400 * 2 - 100 = 700. Since 900
    // lies beyond the range at scale 1.0, the scale has to be applied before the offset.
    area.scrollAndScale(QPointF(500, 400), QPointF(100, 100), 2.0);
    QCOMPARE(area.scale, 2.0);
    QCOMPARE(area.horizontalOffset(), 900.0);
    QCOMPARE(area.verticalOffset(), 700.0);
    area.setKineticAnimationEnabled(true);
    area.scrollAndScale(QPointF(300, 300), QPointF(100, 100), 1.5);
    QTRY_VERIFY_WITH_TIMEOUT(!area.isKineticAnimationRunning(), 3000);
    QVERIFY(qAbs(area.scale - 1.5) < 1e-9);
    // 300 * 1.5 - 100 = 350, the same formula when the change is animated.
    QCOMPARE(area.horizontalOffset(), 350.0);
}

void tst_AbstractScrollArea::pinchAndCancel()
{
    ZoomArea area;
    area.scrollTo(50, 60);
    QWidget *vp = area.viewport();
    pressTwoFingers(vp, QPointF(50, 50), QPointF(150, 50));
    // The first update sets the pinch's base line; then the second finger moves out
    // to double the distance while the first holds still.
    moveSecondFinger(vp, QPointF(50, 50), QPointF(150, 50));
    QCOMPARE(area.scale, 1.0);
    // The distance grows from 100 to 200, hence scale 2.0. The still finger was over content (50 +
    // 50, 60 + 50) = (100, 110), so the offset becomes (150, 170).
    moveSecondFinger(vp, QPointF(50, 50), QPointF(250, 50));
    QCOMPARE(area.scale, 2.0);
    // The content under the still finger stays under it.
    QCOMPARE(area.mapToViewport(QPointF(50, 50)), QPointF(100, 110));
    // A cancelled gesture is undone completely: scale and offset return to their values from
    // before the first touch.
    touch(vp, QEvent::TouchCancel, {});
    QCOMPARE(area.scale, 1.0);
    QCOMPARE(area.horizontalOffset(), 50.0);
    QCOMPARE(area.verticalOffset(), 60.0);
}

void tst_AbstractScrollArea::liftingFingerDoesNotJump()
{
    ZoomArea area;
    area.scrollTo(100, 100);
    QWidget *vp = area.viewport();
    pressTwoFingers(vp, QPointF(50, 50), QPointF(150, 50));
    moveSecondFinger(vp, QPointF(50, 50), QPointF(160, 50));
    // Taken after the pinch, because the pinch itself changes the offset; the later checks are
    // relative to it.
    const QPointF before(area.horizontalOffset(), area.verticalOffset());
    // One finger left, at a different place than either line end.
    touch(vp, QEvent::TouchUpdate, {point(1, QEventPoint::Updated, vp, {170, 90})});
    QCOMPARE(QPointF(area.horizontalOffset(), area.verticalOffset()), before);
    // Panning drags the content with the finger.
    touch(vp, QEvent::TouchUpdate, {point(1, QEventPoint::Updated, vp, {160, 70})});
    // The finger went from (170, 90) to (160, 70), that is 10 left and 20 up, so the offset grows
    // by 10 and 20.
    QCOMPARE(area.horizontalOffset(), before.x() + 10);
    QCOMPARE(area.verticalOffset(), before.y() + 20);
    touch(vp, QEvent::TouchEnd, {point(1, QEventPoint::Released, vp, {160, 70})});
}

void tst_AbstractScrollArea::transparentBars()
{
    ZoomArea area;
    QVERIFY(!area.isScrollBarsTransparent());
    area.setScrollBarsTransparent(true);
    QVERIFY(area.isScrollBarsTransparent());
    QCOMPARE(area.horizontalScrollBar()->property("vln_transient"), QVariant(true));
    area.setScrollBarsTransparent(false);
    QVERIFY(!area.isScrollBarsTransparent());
    // Switching off removes the dynamic property instead of setting it to false, so reading it
    // gives an invalid QVariant.
    QVERIFY(!area.verticalScrollBar()->property("vln_transient").isValid());
}

QTEST_MAIN(tst_AbstractScrollArea)
#include "tst_abstractscrollarea.moc"
