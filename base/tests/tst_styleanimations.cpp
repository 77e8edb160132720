// Style animations under an injected clock: cross-fades, the progress glide and
// fade, transient scroll bars, removal of finished animations and click lights.

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtGui/QPaintEngine>
#include <QtWidgets/QScrollBar>

#include "dpi/DPIHelper_p.h"
#include "style/drawing/StyleAnimations_p.h"
#include "tst_drawing_util.h"
#include <VorlinBase/StyleLight.h>

// drawProgressBar() handles this widget type but declines a plain QWidget, so the tests need a
// class of this name. Q_OBJECT gives it its own meta-object, whose class name includes the
// namespace it is declared in.
VORLIN_BEGIN_NAMESPACE
class RibbonProgressBar : public QWidget
{
    Q_OBJECT
};
VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE

namespace {

// The time in milliseconds that the style animations see. Tests move it forward by hand, so no
// test has to sleep through a fade; init() sets it back before each one.
qint64 s_now = 0;
qint64 testClock()
{
    return s_now;
}

// Wrapped style that remembers the progress bars it is asked to draw.
class ProgressRecorder : public QProxyStyle
{
public:
    ProgressRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    // The fields are mutable because drawControl() is const. A value of -1 means that no progress
    // bar has been drawn yet.
    mutable int calls = 0;
    mutable int progress = -1;
    mutable int maximum = -1;
    mutable qreal opacity = -1;
    void drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        if (ce == CE_ProgressBar) {
            ++calls;
            const auto *bar = static_cast<const QStyleOptionProgressBar *>(opt);
            progress = bar->progress;
            maximum = bar->maximum;
            // The opacity is read before the call is passed on, so it is the one set by the caller
            // and not one that Fusion may set while drawing.
            opacity = p->opacity();
        }
        QProxyStyle::drawControl(ce, opt, p, w);
    }
};

class RecorderStyle : public CommonStyle
{
public:
    // Delegating to the private constructor lets a single new ProgressRecorder serve twice: as the
    // style that CommonStyle wraps and as the pointer the tests read. Creating it in both places
    // would leave the tests looking at an object that never draws.
    RecorderStyle() : RecorderStyle(new ProgressRecorder) { }
    // Opens the private part to the tests, which call drawProgressBar() and doTimer() on it
    // directly instead of waiting for paint events and timer ticks.
    CommonStylePrivate *priv() const { return vln_d_ptr; }
    ProgressRecorder *recorder;

private:
    // The member is set after the base is built, never before.
    explicit RecorderStyle(ProgressRecorder *wrapped) : CommonStyle(wrapped), recorder(wrapped) { }
};

// Both pictures of a cross-fade are made here, so they agree in size and format; crossFadePixels()
// shows that a differing size switches the blending off.
QImage solid(const QColor &c)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(c);
    return image;
}

} // namespace

class tst_StyleAnimations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void progressFollowsInjectedClock();
    void crossFadePixels();
    void paintAnimationTransitions();
    void paintAnimationDeclines();
    void progressGlideAndFade();
    void progressWithoutAnimation();
    void scrollBarFade();
    void scrollBarWidening();
    void hideAnimationHidesBar();
    void finishedAnimationsAreRemoved();
    void targetRestartsDuringUpdate();
    void paintLightOpacity_data();
    void paintLightOpacity();
    void clickLightRestarts();
};

void tst_StyleAnimations::initTestCase()
{
    // The function is installed once for the whole run. It reads s_now at each call, so a test
    // only has to change that variable.
    vln_setAnimationClock(testClock);
}

void tst_StyleAnimations::init()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // The pixel sizes and rows expected below hold for 96 DPI, whatever the screen uses. cleanup()
    // takes the override away again with 0.
    vln_setDPIOverride(96);
    s_now = 100000;
}

void tst_StyleAnimations::cleanup()
{
    vln_setDPIOverride(0);
}

void tst_StyleAnimations::progressFollowsInjectedClock()
{
    QObject target;
    VorlinTransition t(&target);
    t.setDuration(400);
    t.setDelay(100);
    t.restart();
    QCOMPARE(t.currentProgress(), 0.0);
    // Progress counts from the end of the delay: 300 ms have gone by, 100 of them waiting, and 200
    // of 400 ms is 0.5.
    s_now += 100 + 200;
    QCOMPARE(t.currentProgress(), 0.5);
    QVERIFY(t.isRunning());
    // Now 401 ms of the 400 have passed. Progress stops at 1.0 instead of growing further, and the
    // transition no longer counts as running.
    s_now += 201;
    QCOMPARE(t.currentProgress(), 1.0);
    QVERIFY(!t.isRunning());
    // A zero duration must not be divided by. Such a transition reports 0.0 and is not running
    // even right after restart().
    t.setDuration(0);
    t.restart();
    QCOMPARE(t.currentProgress(), 0.0);
    QVERIFY(!t.isRunning());
}

void tst_StyleAnimations::crossFadePixels()
{
    QObject target;
    VorlinTransition t(&target);
    t.setStartImage(solid(QColor(200, 0, 0)));
    t.setEndImage(solid(QColor(0, 0, 100)));
    t.setDuration(400);
    t.restart();
    // Half of 400 ms gives the weight 128 of 256 for the end picture. Red becomes 200 * 128 >> 8 =
    // 100 and blue 100 * 128 >> 8 = 50.
    s_now += 200; // a = 128
    QStyleOption opt;
    opt.rect = QRect(0, 0, 4, 4);
    QImage out = canvas(4, 4, Qt::black);
    {
        // The inner block ends the painter before the picture is read.
        QPainter p(&out);
        t.paint(&p, &opt);
    }
    QCOMPARE(pixelAt(out, 2, 2), QColor((200 * 128) >> 8, 0, (100 * 128) >> 8));
    // 300 of 400 ms is 0.75, hence 192 for the end picture and 64 for the start: red 200 * 64 >> 8
    // = 50, blue 100 * 192 >> 8 = 75.
    s_now += 100; // a = 192
    t.updateCurrentImage(t.currentProgress());
    QCOMPARE(QColor(t.currentImage().pixel(0, 0)), QColor((200 * 64) >> 8, 0, (100 * 192) >> 8));
    // pictures of different sizes are not blended
    t.setStartImage(QImage(8, 8, QImage::Format_ARGB32_Premultiplied));
    // The 8 x 8 start picture was never filled, which does no harm here: the 4 x 4 end picture is
    // taken as it is, even at half progress.
    t.updateCurrentImage(0.5);
    QCOMPARE(t.currentImage(), t.endImage());
}

void tst_StyleAnimations::paintAnimationTransitions()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QWidget widget;
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 40, 20);
    opt.styleObject = &widget;
    opt.state = QStyle::State_Enabled | QStyle::State_On;
    QImage image = canvas(40, 20);
    QPainter p(&image);
    const auto pe = int(QStyle::PE_PanelButtonCommand);
    // The first paint has no earlier state to compare with. It returns false, so the caller has to
    // draw the element itself, and it starts no transition; the state it leaves behind makes the
    // next paint a change.
    QVERIFY(!d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
    QVERIFY(d->findAnimation(&widget) == nullptr);

    // entering a toggled-on button: 400 ms
    opt.state |= QStyle::State_MouseOver;
    QVERIFY(d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
    VorlinAnimation *enter = d->findAnimation(&widget);
    QVERIFY(qobject_cast<VorlinTransition *>(enter));
    QCOMPARE(enter->duration(), 400);
    // An unset property reads as false too, so this only asks that the flag is not left switched
    // on after the paint.
    QCOMPARE(widget.property("_q_no_animation").toBool(), false);

    // leaving it: 300 ms
    opt.state = QStyle::State_Enabled | QStyle::State_On;
    QVERIFY(d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
    QCOMPARE(d->findAnimation(&widget)->duration(), 300);

    // toggling On while outside starts nothing new and stops nothing
    VorlinAnimation *leave = d->findAnimation(&widget);
    // On is gone but the mouse was already outside. The same pointer must come back, which shows
    // that the 300 ms transition was neither replaced nor removed.
    opt.state = QStyle::State_Enabled;
    d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget);
    QCOMPARE(d->findAnimation(&widget), leave);

    // moving the element stops its transition
    opt.rect.moveLeft(5);
    QVERIFY(!d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
    // The state did not change with the move, so the new position alone ends the transition. Its
    // pictures were taken for the old rectangle.
    QVERIFY(d->findAnimation(&widget) == nullptr);
}

void tst_StyleAnimations::paintAnimationDeclines()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QWidget widget;
    QImage image = canvas(40, 20);
    QPainter p(&image);
    const auto pe = int(QStyle::PE_PanelButtonCommand);

    QStyleOption plain; // a plain option type is never animated
    plain.styleObject = &widget;
    plain.rect = QRect(0, 0, 40, 20);
    plain.state = QStyle::State_Enabled;
    // This paint gives the next one a state to differ from. The same two steps with a button
    // option would start a transition, so the refusal below is due to the option type.
    d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &plain, &p, &widget);
    plain.state |= QStyle::State_MouseOver;
    QVERIFY(!d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &plain, &p, &widget));
    QVERIFY(d->findAnimation(&widget) == nullptr);

    QStyleOptionButton opt;
    opt.version = 0; // version 0 is never animated either
    opt.styleObject = &widget;
    opt.rect = QRect(0, 0, 40, 20);
    opt.state = QStyle::State_Enabled;
    QVERIFY(!d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));

    // a transition asked to be dropped goes at the next paint
    opt.version = 1;
    // The state has to be recorded once under version 1 before the mouse-over paint can count as a
    // change.
    d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget);
    opt.state |= QStyle::State_MouseOver;
    QVERIFY(d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
    widget.setProperty("_vln_no_transition", true);
    QVERIFY(!d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
    QVERIFY(d->findAnimation(&widget) == nullptr);
    // The request is used up by one paint, and the remembered state goes with it. The next paint
    // therefore counts as a first one again, as the two paints after switching animations off take
    // into account.
    QVERIFY(!widget.property("_vln_no_transition").isValid());
    QVERIFY(!widget.property("_q_stylestate").isValid());

    // animations switched off
    style.setAnimationEnabled(false);
    opt.state = QStyle::State_Enabled;
    d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget);
    opt.state |= QStyle::State_MouseOver;
    QVERIFY(!d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, &opt, &p, &widget));
}

// drawProgressBar() returns true when it has dealt with the bar itself and false when the caller
// should draw as usual. The test follows one bar from its first paint through a glide and the
// final fade to the point where nothing is painted.
void tst_StyleAnimations::progressGlideAndFade()
{
    RecorderStyle style;
    CommonStylePrivate *d = style.priv();
    RibbonProgressBar bar;
    QStyleOptionProgressBar opt;
    opt.rect = QRect(0, 0, 100, 10);
    opt.styleObject = &bar;
    opt.minimum = 0;
    opt.maximum = 100;
    opt.progress = 10;
    QImage image = canvas(100, 10);
    QPainter p(&image);
    QVERIFY(!d->drawProgressBar(&opt, &p, &bar)); // first sight: the wrapped style draws it

    opt.progress = 60;
    QVERIFY(d->drawProgressBar(&opt, &p, &bar));
    auto *anim = qobject_cast<ProgressBarAnimation *>(d->findAnimation(&bar));
    QVERIFY(anim);
    QCOMPARE(anim->fromValue(), 0.1);
    QCOMPARE(anim->toValue(), 0.6);
    // The glide is handed to the wrapped style as whole numbers on a range of one million, so
    // small steps are not lost. The first frame still shows the old value: 0.1 becomes 100000.
    QCOMPARE(style.recorder->maximum, 1000000);
    QCOMPARE(style.recorder->progress, 100000);

    s_now += 225; // half of 450 ms
    QVERIFY(d->drawProgressBar(&opt, &p, &bar));
    // Half way from 0.1 to 0.6 is 0.1 + 0.5 * 0.5 = 0.35, which arrives as 350000.
    QCOMPARE(style.recorder->progress, 350000);
    QCOMPARE(style.recorder->opacity, 1.0);

    // the same value again does not restart the glide
    const qint64 started = anim->clockStart();
    QVERIFY(d->drawProgressBar(&opt, &p, &bar));
    QCOMPARE(anim->clockStart(), started);

    // reaching the maximum fades the bar out over a second
    opt.progress = 100;
    QVERIFY(d->drawProgressBar(&opt, &p, &bar));
    // The running animation object is given new values instead of being replaced, so anim can
    // still be used. With equal start and end values the bar stands still while its opacity falls.
    QCOMPARE(anim->duration(), 1000);
    QCOMPARE(anim->fromValue(), anim->toValue());
    s_now += 500;
    QVERIFY(d->drawProgressBar(&opt, &p, &bar));
    QCOMPARE(style.recorder->opacity, 0.5);
    // Together with the 500 ms before, this makes 1100 of 1000 ms. doTimer() then removes the
    // animation, so anim is not touched after this point.
    s_now += 600;
    d->doTimer(); // over: dropped from the list
    QVERIFY(d->findAnimation(&bar) == nullptr);
    const int calls = style.recorder->calls;
    QVERIFY(d->drawProgressBar(&opt, &p, &bar)); // complete: not painted at all
    // True was returned without a call to the recorder: a complete bar counts as handled although
    // nothing was drawn, so the caller does not paint it either.
    QCOMPARE(style.recorder->calls, calls);
}

void tst_StyleAnimations::progressWithoutAnimation()
{
    RecorderStyle style;
    style.setAnimationEnabled(false);
    CommonStylePrivate *d = style.priv();
    RibbonProgressBar bar;
    QStyleOptionProgressBar opt;
    opt.rect = QRect(0, 0, 100, 10);
    opt.styleObject = &bar;
    opt.minimum = 0;
    opt.maximum = 100;
    opt.progress = 10;
    QImage image = canvas(100, 10);
    QPainter p(&image);
    QVERIFY(!d->drawProgressBar(&opt, &p, &bar));
    opt.progress = 100;
    QVERIFY(d->drawProgressBar(&opt, &p, &bar)); // disappears at once
    QVERIFY(d->findAnimation(&bar) == nullptr);
    // A negative progress is handled as well, so the wrapped style is not asked to draw it by the
    // caller.
    opt.progress = -1;
    QVERIFY(d->drawProgressBar(&opt, &p, &bar));
    // an empty range does not divide by zero
    style.setAnimationEnabled(true);
    RibbonProgressBar empty;
    opt.styleObject = &empty;
    // With minimum and maximum both 5 the share cannot be computed and is taken as 0. That is why
    // the next glide runs from 0.0 to 3 / 10 = 0.3. A fresh bar is used so that no earlier value
    // interferes.
    opt.minimum = opt.maximum = 5;
    opt.progress = 3;
    d->drawProgressBar(&opt, &p, &empty);
    opt.minimum = 0;
    opt.maximum = 10;
    opt.progress = 3;
    QVERIFY(d->drawProgressBar(&opt, &p, &empty));
    auto *anim = qobject_cast<ProgressBarAnimation *>(d->findAnimation(&empty));
    QVERIFY(anim);
    QCOMPARE(anim->fromValue(), 0.0);
    QCOMPARE(anim->toValue(), 0.3);
    QWidget other;
    // The option is the one that just worked for the other bar, so it is the widget argument that
    // makes this call decline.
    QVERIFY(!d->drawProgressBar(&opt, &p, &other));
}

namespace {

// Builds the option for an untouched horizontal bar, 100 x 9 with the slider at 20. initFrom() has
// to come first because it fills in rectangle, state and palette, which are then replaced by fixed
// values. White colours keep the background apart from what the bar paints.
QStyleOptionSlider scrollOption(QScrollBar *bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.rect = QRect(0, 0, 100, 9);
    opt.orientation = Qt::Horizontal;
    opt.minimum = 0;
    opt.maximum = 100;
    opt.sliderPosition = 20;
    opt.subControls = QStyle::SC_ScrollBarSlider | QStyle::SC_ScrollBarGroove;
    opt.activeSubControls = QStyle::SC_None;
    opt.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    opt.palette.setColor(QPalette::Base, Qt::white);
    opt.palette.setColor(QPalette::Window, Qt::white);
    return opt;
}

// Returns the topmost row in column x that is not pure white, or -1 if the whole column is. It
// needs a picture that was white before painting.
int firstPaintedRow(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != qRgb(255, 255, 255))
            return y;
    return -1;
}

} // namespace

void tst_StyleAnimations::scrollBarFade()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QScrollBar bar(Qt::Horizontal);
    QStyleOptionSlider opt = scrollOption(&bar);
    QImage image = canvas(100, 20);
    {
        QPainter p(&image);
        // An untouched bar starts out on its way to hiding: it is drawn in full, waits 450 ms and
        // then fades for 650 ms.
        QVERIFY(d->drawScrollBarTransient(&opt, &p, &bar));
    }
    auto *anim = qobject_cast<ScrollbarAnimation *>(d->findAnimation(&bar));
    QVERIFY(anim);
    QVERIFY(!anim->isShowing());
    QCOMPARE(anim->duration(), 650);
    QCOMPARE(anim->delay(), 450);
    const QRect slider = style.subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
    // Gives the lowest red value in the column through the middle of the slider. 255 means that
    // nothing was painted there, and lower means darker.
    auto darkest = [&](const QImage &img) {
        int v = 255;
        for (int y = 0; y < img.height(); ++y)
            v = qMin(v, qRed(img.pixel(slider.center().x(), y)));
        return v;
    };
    const int full = darkest(image);
    QVERIFY(full < 255);

    // untouched: keeps fading; half way through the fade the slider is half as dark
    s_now += 450 + 325;
    image = canvas(100, 20);
    {
        QPainter p(&image);
        d->drawScrollBarTransient(&opt, &p, &bar);
    }
    const int half = darkest(image);
    // Darkness is the distance from white. If full is 155, the distance is 100, and half should be
    // near 205 with a distance of 50. Doubling the smaller one allows a comparison in whole
    // numbers, with 4 levels left for rounding.
    QVERIFY2(qAbs((255 - half) * 2 - (255 - full)) <= 4, qPrintable(QString("%1 %2").arg(full).arg(half)));
    QCOMPARE(d->findAnimation(&bar), anim);

    // moving the slider makes it opaque and restarts the wait
    opt.sliderPosition = 30;
    image = canvas(100, 20);
    {
        QPainter p(&image);
        d->drawScrollBarTransient(&opt, &p, &bar);
    }
    // The animation is looked up again instead of using anim, since a moved slider may have put
    // another object in its place.
    QCOMPARE(qobject_cast<ScrollbarAnimation *>(d->findAnimation(&bar))->clockStart(), s_now);
    QCOMPARE(qobject_cast<ScrollbarAnimation *>(d->findAnimation(&bar))->value(), 1.0);
}

// Follows the bar as it widens under the mouse. The first painted row in column 50 moves up from 4
// to 1 and then to 0 as the groove grows.
void tst_StyleAnimations::scrollBarWidening()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QScrollBar bar(Qt::Horizontal);
    QStyleOptionSlider opt = scrollOption(&bar);
    // An active slider stands for the mouse being on it, which selects the showing animation of
    // 200 ms instead of the fade.
    opt.activeSubControls = QStyle::SC_ScrollBarSlider;
    // The picture is 20 rows high, not 9, because the widened bar takes 9 * 13 / 9 = 13 rows and
    // would be cut off otherwise.
    QImage image = canvas(100, 20);
    {
        QPainter p(&image);
        d->drawScrollBarTransient(&opt, &p, &bar);
    }
    auto *show = qobject_cast<ScrollbarAnimation *>(d->findAnimation(&bar));
    QVERIFY(show);
    QVERIFY(show->isShowing());
    QCOMPARE(show->duration(), 200);
    // collapsed at the start: the groove begins 4.5 + 1 pixels down (its antialiased
    // top line reaches half a pixel above)
    QCOMPARE(firstPaintedRow(image, 50), 5 - 1);

    s_now += 100; // half: g = 1.75, the groove starts at 2 and grows to 9 * 11 / 9
    image = canvas(100, 20);
    {
        QPainter p(&image);
        d->drawScrollBarTransient(&opt, &p, &bar);
    }
    QCOMPARE(firstPaintedRow(image, 50), 2 - 1);

    // 300 ms have passed in all, more than the duration of 200, so the width has to stay at its
    // end value and not overshoot.
    s_now += 200; // fully widened to 13/9 of the height, at the top
    image = canvas(100, 20);
    {
        QPainter p(&image);
        d->drawScrollBarTransient(&opt, &p, &bar);
    }
    QCOMPARE(firstPaintedRow(image, 50), 0);
}

void tst_StyleAnimations::hideAnimationHidesBar()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QWidget window;
    QScrollBar *bar = new QScrollBar(&window);
    QWidget *container = new QWidget(&window);
    // The container is recognized by this object name, which Qt gives to the widget around a
    // scroll area's vertical bar.
    container->setObjectName(QStringLiteral("qt_scrollarea_vcontainer"));
    QScrollBar *inner = new QScrollBar(container);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    d->startAnimation(new ScrollbarAnimation(false, bar));
    d->startAnimation(new ScrollbarAnimation(false, inner));
    // One millisecond past wait and fade together, so a single doTimer() finds both animations
    // over.
    s_now += 450 + 650 + 1;
    d->doTimer();
    QVERIFY(d->m_animations.isEmpty());
    QVERIFY(!bar->isVisible());
    QVERIFY(!container->isVisible()); // the scroll area's container goes, not the bar inside
    // isVisible() would be false for any child of a hidden container. isVisibleTo() leaves the
    // container out and shows that the inner bar itself was not hidden.
    QVERIFY(inner->isVisibleTo(container));
    QVERIFY(!d->m_animationTimer.isActive());
}

void tst_StyleAnimations::finishedAnimationsAreRemoved()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    QWidget shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QWidget hidden;
    // Tests wait for no style to tick before they take a settled picture.
    const int ticking = vln_tickingStyleAnimations();
    auto *a = new VorlinTransition(&shown);
    a->setDuration(400);
    d->startAnimation(a);
    auto *b = new VorlinTransition(&hidden);
    b->setDuration(400);
    d->startAnimation(b);
    QVERIFY(d->m_animationTimer.isActive());
    QCOMPARE(vln_tickingStyleAnimations(), ticking + 1);

    s_now += 200;
    d->doTimer();
    // the shown widget takes the update and keeps its animation; the hidden one does not
    QCOMPARE(d->findAnimation(&shown), a);
    // Only 200 of 400 ms are over, so this animation did not run out. It was dropped because its
    // target is not shown and did not take the update.
    QVERIFY(d->findAnimation(&hidden) == nullptr);
    QVERIFY(d->m_animationTimer.isActive());

    s_now += 201; // over by the injected clock, whatever the time of day
    d->doTimer();
    QVERIFY(d->m_animations.isEmpty());
    QVERIFY(!d->m_animationTimer.isActive());
    QCOMPARE(vln_tickingStyleAnimations(), ticking);
    {
        // A style that goes while it ticks is no longer counted.
        TestStyle dying;
        // The style goes out of scope at the end of the block with its animation still running,
        // and has to take itself off the count.
        dying.priv()->startAnimation(new VorlinTransition(&shown));
        QCOMPARE(vln_tickingStyleAnimations(), ticking + 1);
    }
    QCOMPARE(vln_tickingStyleAnimations(), ticking);

    // a destroyed target leaves a stopped animation behind, never a dangling one
    QWidget *gone = new QWidget;
    d->startAnimation(new VorlinTransition(gone));
    delete gone;
    // The entry is still in the list after its target is gone, so code that walks the list has to
    // expect a null target.
    QVERIFY(d->m_animations.first()->target() == nullptr);
}

namespace {
// Repaints at once on every animation step and starts its transition anew, as a widget
// whose state changes while it is being animated does.
class Restarter : public QWidget
{
public:
    // Must be set before the first update arrives, because event() uses it without a check.
    CommonStylePrivate *style = nullptr;
    int updates = 0;
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::StyleAnimationUpdate) {
            ++updates;
            auto *next = new VorlinTransition(this);
            next->setDuration(400);
            // This runs inside doTimer(). The new transition takes the place of the one whose step
            // is being delivered, so the list changes while the timer is going through it.
            style->startAnimation(next);
            // Accepting the event is how a target keeps its animation. The Restarter in the test
            // is never shown and stays animated through this alone.
            event->accept();
            return true;
        }
        return QWidget::event(event);
    }
};
} // namespace

void tst_StyleAnimations::targetRestartsDuringUpdate()
{
    TestStyle style;
    CommonStylePrivate *d = style.priv();
    Restarter target;
    target.style = d;
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    auto *first = new VorlinTransition(&target);
    first->setDuration(400);
    d->startAnimation(first);
    auto *second = new VorlinTransition(&other);
    second->setDuration(400);
    d->startAnimation(second);
    s_now += 100;
    d->doTimer(); // the first one is freed under the timer's hands without the guard
    // One update per tick: the transition added during the walk is not served again in the same
    // pass, which could otherwise go on forever.
    QCOMPARE(target.updates, 1);
    // The restarted transition replaced the first one instead of joining it, and the one for the
    // other widget was not skipped or lost.
    QCOMPARE(d->m_animations.size(), 2);
    VorlinAnimation *restarted = d->findAnimation(&target);
    QVERIFY(restarted != nullptr);
    QCOMPARE(restarted->startTime(), s_now);
    QCOMPARE(d->findAnimation(&other), second);
    s_now += 100;
    d->doTimer();
    QCOMPARE(target.updates, 2);
    QCOMPARE(d->m_animations.size(), 2);
}

namespace {
// A paint device that keeps what a painter asks of its engine: the last filled rectangle with the
// brush and opacity in force at that moment.
class RecordingEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter passes gradients and opacity on as they are and does not
    // emulate them with other drawing calls.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Only what changed is reported, so brush and opacity keep their last values between calls.
    // Reading a value without its dirty flag could pick up one that was not meant for this update.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
        if (state.state() & QPaintEngine::DirtyOpacity)
            opacity = state.opacity();
    }
    // Painters may send whole-number or floating-point rectangles. Both versions end in fill(), so
    // a filled rectangle is recorded either way.
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fill(QRectF(rects[i]));
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fill(rects[i]);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    Type type() const override { return QPaintEngine::User; }
    // Brush and opacity are copied at the moment of the fill because later state changes overwrite
    // the current ones. The counter lets a test notice a second fill that would hide the first.
    void fill(const QRectF &rect)
    {
        filled = rect;
        filledBrush = brush;
        filledOpacity = opacity;
        ++fills;
    }
    QBrush brush;
    qreal opacity = 1;
    QRectF filled;
    QBrush filledBrush;
    qreal filledOpacity = -1;
    int fills = 0;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // 100 x 100 leaves room for the 40 x 20 light. The fixed 96 DPI and pixel ratio of 1 keep the
    // recorded coordinates free of screen scaling.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }
    // Mutable because paintEngine() is const but has to return a pointer the painter can change.
    mutable RecordingEngine engine;
};

struct LightPaint
{
    QRectF filled;
    QBrush filledBrush;
    qreal filledOpacity;
    int fills;
};

// Paints the light of a 40 x 20 widget with the given pen and returns what reached the engine.
LightPaint paintLightOf(QWidget *widget, const QColor &pen)
{
    RecordingDevice device;
    QPainter painter(&device);
    painter.setPen(pen);
    vln_paintLight(widget, &painter, QRect(0, 0, 40, 20));
    // The painter has to finish before the results are read. They are then returned as copies,
    // since engine and device go away with this function.
    painter.end();
    const RecordingEngine &e = device.engine;
    return {e.filled, e.filledBrush, e.filledOpacity, e.fills};
}
} // namespace

void tst_StyleAnimations::paintLightOpacity_data()
{
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<qreal>("opacity");
    // A light pen gives 0.5 and a dark one 0.3, and a press with the mouse over the widget adds
    // 0.2. Without a press, being over or away makes no difference.
    QTest::newRow("light, over, pressed") << QColor(Qt::white) << true << true << 0.7;
    QTest::newRow("light, over") << QColor(Qt::white) << true << false << 0.5;
    QTest::newRow("dark, over, pressed") << QColor(Qt::black) << true << true << 0.5;
    QTest::newRow("dark, over") << QColor(Qt::black) << true << false << 0.3;
    QTest::newRow("light, away") << QColor(Qt::white) << false << false << 0.5;
    QTest::newRow("dark, away") << QColor(Qt::black) << false << false << 0.3;
}

void tst_StyleAnimations::paintLightOpacity()
{
    QFETCH(QColor, pen);
    QFETCH(bool, inside);
    QFETCH(bool, pressed);
    QFETCH(qreal, opacity);
    QWidget widget;
    widget.setGeometry(100, 100, 40, 20);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The widget is 40 x 20, so (60, 30) lies outside it on both axes.
    const QPoint local = inside ? QPoint(10, 5) : QPoint(60, 30);
    QCursor::setPos(widget.mapToGlobal(local));
    if (pressed)
        QTest::mousePress(&widget, Qt::LeftButton, {}, local);
    QCOMPARE(bool(QGuiApplication::mouseButtons() & Qt::LeftButton), pressed);
    // The light is painted while the button is down, since the press changes the opacity. The
    // button is released before the results are compared, so a failed comparison there does not
    // leave it pressed for the next row.
    const LightPaint engine = paintLightOf(&widget, pen);
    if (pressed)
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, local);

    QCOMPARE(engine.fills, 1);
    QCOMPARE(engine.filledOpacity, opacity);
    QCOMPARE(engine.filled, QRectF(1, 1, 38, 18)); // shrunk by one pixel at 96 DPI
    // The cast is not checked, so the next line tests for null and for the gradient type before
    // center and radius are read.
    const auto *gradient = static_cast<const QRadialGradient *>(engine.filledBrush.gradient());
    QVERIFY(gradient && gradient->type() == QGradient::RadialGradient);
    QCOMPARE(gradient->center(), QPointF(widget.mapFromGlobal(QCursor::pos())));
    // The half sides of the 40 x 20 rectangle are 20 and 10, so the radius is 2 * 20. The shrunk
    // rectangle of 38 x 18 would give 38.
    QCOMPARE(gradient->radius(), 40.0); // twice the larger half side
    const QGradientStops stops = gradient->stops();
    QCOMPARE(stops.size(), 2);
    QColor half = pen;
    half.setAlpha(128);
    QCOMPARE(stops.first(), QGradientStop(0.0, half));
    QCOMPARE(stops.last(), QGradientStop(1.0, QColor(Qt::transparent)));
}

void tst_StyleAnimations::clickLightRestarts()
{
    QWidget widget;
    vln_clickLight(&widget);
    // A second click while the light is running must replace or restart it. Two lights on one
    // widget would both want to draw a ring.
    vln_clickLight(&widget);
    const QList<ClickLightAnimation *> lights = widget.findChildren<ClickLightAnimation *>();
    QCOMPARE(lights.size(), 1);

    // 800 of its 1000 ms along the in-circle curve: 1 - sqrt(1 - 0.8^2) = 0.4, so the ring's
    // three stops sit at 0.2, 0.4 and 0.6.
    ClickLightAnimation *light = lights.first();
    // This light is moved with setCurrentTime() and not by s_now. Pausing it first keeps it at 800
    // ms until the picture is taken.
    light->pause();
    light->setCurrentTime(800);
    QVERIFY(qAbs(light->currentValue().toDouble() - 0.4) < 1e-6);
    const LightPaint engine = paintLightOf(&widget, Qt::black);
    const auto *gradient = engine.filledBrush.gradient();
    QVERIFY(gradient);
    const QGradientStops stops = gradient->stops();
    // The centre, the three stops of the ring and the outer edge.
    QCOMPARE(stops.size(), 5);
    // The alpha of the plain light at its centre, about 0.502. It falls off evenly to 0 at the
    // edge, so a stop at position x has (1 - x) * a. The middle of the ring adds 0.1 before the
    // falloff: (0.502 + 0.1) * 0.6 is about 0.361, against 0.301 without it.
    const qreal a = 128 / 255.0;
    const struct
    {
        qreal position;
        qreal alpha;
    } expected[] = {{0.0, a}, {0.2, 0.8 * a}, {0.4, (a + 0.1) * 0.6}, {0.6, 0.4 * a}, {1.0, 0.0}};
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(qAbs(stops.at(i).first - expected[i].position) < 1e-6, qPrintable(QString::number(i)));
        // The tolerance is smaller than one step of an 8-bit alpha, which is 1 / 255 or about
        // 0.0039.
        QVERIFY2(qAbs(stops.at(i).second.alphaF() - expected[i].alpha) < 0.003,
                qPrintable(QStringLiteral("stop %1: alpha %2").arg(i).arg(stops.at(i).second.alphaF())));
    }
}

QTEST_MAIN(tst_StyleAnimations)
#include "tst_styleanimations.moc"
