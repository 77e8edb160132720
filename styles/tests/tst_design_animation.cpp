// State cross-fades: progress under a test clock, the repaint timer and when nothing is animated.
#include <QtTest/QtTest>

#include "design/StyleAnimationEngine_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleObjectPainter_p.h"
#include "design/StyleObjectRenderer_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StylePaintInfo_p.h"
#include "design/StyleShapes_p.h"

// Checks the fade between two states of an animated component without waiting for real time. Tests
// paint a component with a red and a blue state, switch the state, then read the running animation
// from the component's paint info and the blended colour from a small image. Time is a shared
// counter and ticks are timer events sent straight to the engine, so advancing the clock and
// ticking are separate steps. One test removes the test clock and lets the event loop run; two
// others go through a renderer that works on its own copy.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// Milliseconds reported by fakeClock. They change when a test adds to them, so a fade stands still
// between two steps however slow the machine is.
qint64 fakeNow = 0;
qint64 fakeClock()
{
    return fakeNow;
}

class RepaintTree : public StyleObjectTree
{
public:
    // The answer of requestRepaint. The shape is recorded either way, so a refused request can
    // still be counted.
    bool canRepaint = true;
    QList<StyleShape *> repaints;
    bool requestRepaint(StyleShape *shape) override
    {
        repaints << shape;
        return canRepaint;
    }
};

StyleFill solid(const QColor &c)
{
    StyleFill f;
    f.setColor(c);
    return f;
}

// An animated component with a red and a blue state, 10 x 10, on a free canvas.
struct Fixture
{
    // Held by reference, so the tree must outlive the fixture.
    StyleObjectTree &tree;
    StyleArtboard *board;
    StyleComponent *component;
    bool stretched = false;
    explicit Fixture(StyleObjectTree &t, StyleObject *parent = nullptr, bool stretch = false) : tree(t), stretched(stretch)
    {
        board = asStyleArtboard(tree.createArtboard(QUuid()));
        board->setWorkspace(true);
        component = make(parent ? parent : board);
    }
    StyleComponent *make(StyleObject *parent)
    {
        auto *c = asStyleComponent(tree.createComponent(QUuid(), parent, QUuid()));
        const QColor colors[] = {Qt::red, Qt::blue};
        for (const QColor &color : colors) {
            StyleComponentState *state = c->createState(QUuid());
            auto *r = asStyleRect(tree.createRect(QUuid(), state));
            r->lockLayout();
            r->setRect(QRectF(0, 0, 10, 10));
            r->setFill(solid(color));
            if (stretched) {
                StyleConstraints c;
                c.left = c.right = c.top = c.bottom = true;
                r->setConstraints(c);
            }
            r->unlockLayout();
        }
        // Red is chosen before animation is switched on, so the first fade in a test goes from
        // state 0 to state 1.
        c->setCurrentState(0);
        c->setAnimated(true);
        return c;
    }
    // The image starts transparent so that the alpha of an unfinished fade can be read. Painting
    // also records the drawn state in paintedState, and without that a later change does not fade.
    QImage paint(const StyleObject *object = nullptr)
    {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        StyleObjectPainter painter(&tree);
        painter.paint(&p, object ? object : component, QRegion(0, 0, 10, 10));
        return image;
    }
    StyleAnimationEngine *engine() { return static_cast<StyleAnimationEngine *>(tree.animationEngine()); }
    StyleComponentPaintInfo *info(StyleComponent *c = nullptr)
    {
        return static_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(c ? c : component));
    }
    // Delivers the event synchronously under the engine's own timer id. The clock does not move,
    // so add to fakeNow first if the tick is to see time pass.
    void tick()
    {
        QTimerEvent event(engine()->timerId());
        QCoreApplication::sendEvent(engine(), &event);
    }
};

// Reads the stored premultiplied value. QImage::pixel would divide by alpha first and turn a red
// of 96 at alpha 223 into about 110.
quint32 raw(const QImage &image, int x, int y)
{
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

// Allows 2 steps per channel because 8-bit blending rounds more than once.
bool near(quint32 a, QRgb b)
{
    return qAbs(qAlpha(a) - qAlpha(b)) <= 2 && qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2
            && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

} // namespace

class tst_DesignAnimation : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest calls init before each test function and data row, so time added by one row does
        // not reach the next.
        fakeNow = 1000;
        setAnimationClock(fakeClock);
    }
    void cleanup() { setAnimationClock(nullptr); }

    void crossFade_data();
    void crossFade();
    void timerRunsUntilTheEnd();
    void notAnimated_data();
    void notAnimated();
    void secondChangeBeforePaint();
    void failedRepaintEndsAtFirstTick();
    void treeDestroyedWhileRunning();
    void runsOnTheEventLoop();
    void rendererCopyEndsAtFirstTick();
    void resizedDuringFade_data();
    void resizedDuringFade();
};

void tst_DesignAnimation::crossFade_data()
{
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QRgb>("pixel");
    // Premultiplied: red at 1 - p * p, then blue at p over it.
    QTest::newRow("start") << 0 << 0.0 << qRgba(255, 0, 0, 255);
    // At p = 0.5 red is laid down at 0.75, about 191 of 255. Blue at 0.5 halves that to 96 and
    // adds 128; the alpha is 127.5 + 95.6, about 223.
    QTest::newRow("half") << 125 << 0.5 << qRgba(96, 0, 128, 223);
    QTest::newRow("end") << 250 << 1.0 << qRgba(0, 0, 255, 255);
    // Progress stays at 1 past the duration, even though no tick has removed the animation yet.
    QTest::newRow("after") << 400 << 1.0 << qRgba(0, 0, 255, 255);
}

void tst_DesignAnimation::crossFade()
{
    QFETCH(int, elapsed);
    QFETCH(double, progress);
    QFETCH(QRgb, pixel);
    RepaintTree tree;
    Fixture f(tree);
    f.paint();
    QCOMPARE(f.info()->paintedState, 0);
    f.component->setCurrentState(1);
    StateAnimation *animation = f.info()->animation;
    QVERIFY(animation);
    QCOMPARE(animation->previousState, 0);
    QCOMPARE(animation->start, 1000);
    QCOMPARE(animation->duration, 250);
    QVERIFY(animation->active);
    // The change clears the painted state until the next paint, which is why a second change in
    // between has nothing to fade from.
    QCOMPARE(f.info()->paintedState, -1);
    fakeNow += elapsed;
    QCOMPARE(animation->progress(), progress);
    const QImage image = f.paint();
    QVERIFY2(near(raw(image, 5, 5), pixel), qPrintable(QString::number(raw(image, 5, 5), 16)));
    QCOMPARE(f.info()->paintedState, 1);
}

void tst_DesignAnimation::timerRunsUntilTheEnd()
{
    RepaintTree tree;
    Fixture f(tree);
    StyleComponent *other = f.make(f.board);
    f.paint();
    f.paint(other);
    // Tests wait for no engine to tick before they take a settled picture.
    const int ticking = tickingAnimationEngines();
    f.component->setCurrentState(1);
    QVERIFY(f.engine()->isRunning());
    // Compared with the earlier count, so an engine ticking elsewhere in the process does not
    // upset the test.
    QCOMPARE(tickingAnimationEngines(), ticking + 1);
    fakeNow += 20;
    other->setCurrentState(1);
    QCOMPARE(f.engine()->animationCount(), 2);

    fakeNow += 100;
    f.tick();
    // At 1120 the fades are 120 and 100 ms old, so the tick asks for one repaint per component.
    QCOMPARE(tree.repaints.size(), 2);
    QCOMPARE(f.engine()->animationCount(), 2);
    // 250 ms have passed for the first but not for the second.
    fakeNow += 131;
    // The clock stands at 1251: the first fade is 251 ms old and is dropped, the other, at 231 ms,
    // keeps the timer alive.
    f.tick();
    QCOMPARE(f.engine()->animationCount(), 1);
    QVERIFY(!f.info()->animation);
    QVERIFY(f.info(other)->animation);
    QVERIFY(f.engine()->isRunning());
    fakeNow += 20;
    f.tick();
    // At 1271 the other fade is 251 ms old as well, and with no animation left the timer stops.
    QCOMPARE(f.engine()->animationCount(), 0);
    QVERIFY(!f.engine()->isRunning());
    QCOMPARE(tickingAnimationEngines(), ticking);
    QVERIFY(!f.info(other)->animation);

    // The next change starts the timer again.
    f.paint();
    // Fades again because the paint just before recorded state 1 as the one to fade from.
    f.component->setCurrentState(0);
    QVERIFY(f.engine()->isRunning());
    QCOMPARE(f.info()->animation->previousState, 1);
}

void tst_DesignAnimation::notAnimated_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("never painted") << QStringLiteral("unpainted");
    QTest::newRow("inside an unpainted component") << QStringLiteral("outer");
    QTest::newRow("engine disabled") << QStringLiteral("disabled");
    QTest::newRow("not marked animated") << QStringLiteral("flag");
}

void tst_DesignAnimation::notAnimated()
{
    QFETCH(QString, why);
    RepaintTree tree;
    Fixture outer(tree);
    StyleComponent *target = outer.component;
    if (why == QLatin1String("outer")) {
        // The inner component is painted by itself and so has a painted state. What holds the fade
        // back is the outer component, which was never painted.
        target = outer.make(outer.component->stateAt(0));
        outer.paint(target);
        QCOMPARE(outer.info(target)->paintedState, 0);
    } else if (why != QLatin1String("unpainted")) {
        outer.paint();
    }
    if (why == QLatin1String("disabled"))
        outer.engine()->setEnabled(false);
    if (why == QLatin1String("flag"))
        target->setAnimated(false);
    target->setCurrentState(1);
    QCOMPARE(target->currentStateIndex(), 1);
    QVERIFY(!outer.info(target)->animation);
    QCOMPARE(outer.engine()->animationCount(), 0);
    QVERIFY(!outer.engine()->isRunning());
    // Only the new state is drawn.
    QCOMPARE(QColor(outer.paint(target).pixel(5, 5)), QColor(Qt::blue));
}

void tst_DesignAnimation::secondChangeBeforePaint()
{
    RepaintTree tree;
    Fixture f(tree);
    f.paint();
    f.component->setCurrentState(1);
    QVERIFY(f.info()->animation);
    // The running animation is dropped, not reversed, and state 0 shows at once.
    f.component->setCurrentState(0);
    QVERIFY(!f.info()->animation);
    QCOMPARE(f.engine()->animationCount(), 0);
    QCOMPARE(QColor(f.paint().pixel(5, 5)), QColor(Qt::red));
}

void tst_DesignAnimation::failedRepaintEndsAtFirstTick()
{
    RepaintTree tree;
    tree.canRepaint = false;
    Fixture f(tree);
    f.paint();
    f.component->setCurrentState(1);
    QVERIFY(f.info()->animation);
    f.tick();
    // One refused request is enough to end the fade, although the clock has not moved since it
    // began.
    QCOMPARE(tree.repaints.size(), 1);
    QVERIFY(!f.info()->animation);
    QVERIFY(!f.engine()->isRunning());
    QCOMPARE(QColor(f.paint().pixel(5, 5)), QColor(Qt::blue));
}

void tst_DesignAnimation::treeDestroyedWhileRunning()
{
    auto *tree = new RepaintTree;
    // Becomes null when the engine is destroyed, which shows that a running engine goes with its
    // tree.
    QPointer<QObject> engine;
    {
        Fixture f(*tree);
        f.paint();
        f.component->setCurrentState(1);
        QVERIFY(f.engine()->isRunning());
        engine = f.engine();
    }
    delete tree;
    QVERIFY(engine.isNull());
}

void tst_DesignAnimation::runsOnTheEventLoop()
{
    // With fakeNow standing still the fade would never reach its 250 ms.
    setAnimationClock(nullptr);
    RepaintTree tree;
    Fixture f(tree);
    f.paint();
    f.component->setCurrentState(1);
    QVERIFY(f.engine()->isRunning());
    // Processes events while waiting, so the engine's real timer fires. The limit is far above 250
    // ms to allow for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(!f.engine()->isRunning(), 3000);
    QVERIFY(tree.repaints.size() >= 1);
    QVERIFY(tree.repaints.contains(f.component));
    QVERIFY(!f.info()->animation);
}

void tst_DesignAnimation::rendererCopyEndsAtFirstTick()
{
    RepaintTree source;
    Fixture f(source);
    StyleObjectRenderer renderer(f.component);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Gives the copy a painted state; without it the change below would not fade.
    renderer.render(&p, QRegion());
    renderer.setCurrentStateIndex(1);
    auto *copy = asStyleComponent(renderer.rootObject());
    auto *info = static_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(copy));
    auto *engine = static_cast<StyleAnimationEngine *>(renderer.tree()->animationEngine());
    QVERIFY(info->animation);
    QVERIFY(engine->isRunning());
    // Drawn at its current progress in between: still the old state at the start.
    renderer.render(&p, QRegion());
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::red));
    // The renderer's own tree cannot repaint: the first tick ends the cross-fade.
    QTimerEvent event(engine->timerId());
    QCoreApplication::sendEvent(engine, &event);
    QVERIFY(!info->animation);
    QVERIFY(!engine->isRunning());
    QVERIFY(source.repaints.isEmpty());
    image.fill(Qt::transparent);
    renderer.render(&p, QRegion());
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::blue));
}

void tst_DesignAnimation::resizedDuringFade_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPoint>("probe");
    // Half way: red at 1 - p * p under blue at p, wherever the component now reaches.
    QTest::newRow("wider, old part") << QSizeF(40, 10) << QPoint(5, 5);
    QTest::newRow("wider, new part") << QSizeF(40, 10) << QPoint(35, 5);
    QTest::newRow("taller, new part") << QSizeF(10, 30) << QPoint(5, 25);
}

void tst_DesignAnimation::resizedDuringFade()
{
    QFETCH(QSizeF, size);
    QFETCH(QPoint, probe);
    RepaintTree source;
    Fixture f(source, nullptr, true);
    StyleObjectRenderer renderer(f.component);
    // Large enough for both 40 x 10 and 10 x 30, so each probe lies inside the image.
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        renderer.render(&p, QRegion());
    }
    renderer.setCurrentStateIndex(1);
    // Resized after the fade began and before the next paint, so the old state has to follow
    // although it is no longer current.
    renderer.resize(size);
    auto *copy = asStyleComponent(renderer.rootObject());
    QVERIFY(static_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(copy))->animation);
    // The state fading out has the new frame as well.
    QCOMPARE(StyleShape::frameRectOf(copy->stateAt(0)).size(), size);
    fakeNow += 125;
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        renderer.render(&p, QRegion());
    }
    const quint32 pixel = raw(image, probe.x(), probe.y());
    // The same colour as half way in crossFade, in old and new parts alike. Had the old state kept
    // its former size, a probe in the new part would find blue without red.
    QVERIFY2(near(pixel, qRgba(96, 0, 128, 223)), qPrintable(QString::number(pixel, 16)));
}

// Supplies the application object that the timer test needs. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_DesignAnimation)
#include "tst_design_animation.moc"
