/*
 * Runs the cross-fades shown when a component changes its state. A new fade is a record that hangs
 * on the component's paint information and is listed in m_animations; one timer then asks the tree
 * to repaint each listed shape and drops records that have ended or could not be repainted. The
 * first record starts the timer, and the tick that finds the list empty stops it.
 */
#include "StyleAnimationEngine_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>

#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShape_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {
qint64 steadyClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}
AnimationClock currentClock = steadyClock;
int tickingEngines = 0;
} // namespace

int tickingAnimationEngines()
{
    return tickingEngines;
}

qint64 animationClock()
{
    return currentClock();
}

void setAnimationClock(AnimationClock clock)
{
    // A null clock brings the steady clock back.
    currentClock = clock ? clock : steadyClock;
}

double StateAnimation::progress() const
{
    const qint64 now = animationClock();
    if (duration <= 0 || now < qint64(start) + delay)
        return 0.0;
    // Widened to 64 bits so that start plus delay cannot overflow an int. With start 1000, delay 0
    // and duration 250, a clock of 1100 gives 100 / 250 = 0.4.
    const qint64 elapsed = now - (qint64(start) + delay);
    if (elapsed > duration)
        return 1.0;
    return double(elapsed) / duration;
}

IStyleAnimationEngine::~IStyleAnimationEngine() = default;

StyleAnimationEngine::StyleAnimationEngine(StyleObjectTree *tree) : QObject(nullptr), m_tree(tree) { }

// The records belong to the components' paint information.
StyleAnimationEngine::~StyleAnimationEngine()
{
    stopTicking();
}

void StyleAnimationEngine::startTicking()
{
    if (m_timer.isActive())
        return;
    m_timer.start(Interval, Qt::CoarseTimer, this);
    // Counted only when the timer really changes from idle to active, so an engine adds at most
    // one to the total; stopTicking mirrors this.
    ++tickingEngines;
}

void StyleAnimationEngine::stopTicking()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    --tickingEngines;
}

bool StyleAnimationEngine::event(QEvent *e)
{
    if (e->type() == QEvent::Timer && static_cast<QTimerEvent *>(e)->timerId() == m_timer.timerId()) {
        tick();
        e->accept();
        return true;
    }
    return QObject::event(e);
}

void StyleAnimationEngine::animateStateChange(StyleShape *shape)
{
    if (isEnabled() && shape && shape->type() == 7)
        startAnimation(shape);
}

namespace {
StyleComponentPaintInfo *componentInfo(StyleObject *object)
{
    return object && object->type() == 7 ? static_cast<StyleComponentPaintInfo *>(StyleShape::ensurePaintInfo(object))
                                         : nullptr;
}
} // namespace

void StyleAnimationEngine::startAnimation(StyleShape *shape)
{
    stopAnimation(shape);
    StyleComponentPaintInfo *info = componentInfo(shape);
    if (!info)
        return;
    // A component that has not been painted, or sits in one that has not, has nothing to fade from.
    for (StyleObject *o = shape; o; o = o->parent()) {
        if (o->type() != 7)
            continue;
        StyleComponentPaintInfo *outer = componentInfo(o);
        if (!outer || outer->paintedState == -1)
            return;
    }
    auto *animation = new StateAnimation;
    animation->previousState = info->paintedState;
    info->animation = animation;
    // The walk above begins at the shape itself and refuses -1. A further change that comes before
    // paintedState is set again therefore ends this fade and starts no new one.
    info->paintedState = -1;
    animation->active = true;
    animation->start = int(animationClock());
    m_animations.insert(shape, animation);
    if (!m_animations.isEmpty())
        startTicking();
}

void StyleAnimationEngine::finish(StyleShape *shape)
{
    if (StyleComponentPaintInfo *info = componentInfo(shape)) {
        delete info->animation;
        info->animation = nullptr;
    }
    m_animations.remove(shape);
}

void StyleAnimationEngine::stopAnimation(StyleShape *shape)
{
    if (m_animations.contains(shape))
        finish(shape);
}

void StyleAnimationEngine::tick()
{
    // A repaint may change states and so start or stop animations: walk a snapshot.
    const QList<StyleShape *> shapes = m_animations.keys();
    for (StyleShape *shape : shapes) {
        // The shape is only a key here: one that left the table since the snapshot yields null and
        // is skipped without being dereferenced.
        StateAnimation *animation = m_animations.value(shape);
        if (!animation)
            continue;
        const qint64 now = animationClock();
        const qint64 begin = qint64(animation->start) + animation->delay;
        // Cleared before the repaint, so code that paints during it already sees the fade as
        // ended. With ticks 45 ms apart and a duration of 250, the tick at 225 goes on and the one
        // at 270 ends it.
        if (now >= begin && now - begin > animation->duration)
            animation->active = false;
        const bool repainted = m_tree && m_tree->requestRepaint(shape);
        // The repaint may have stopped or replaced the record.
        if (m_animations.value(shape) != animation)
            continue;
        if (!repainted)
            animation->active = false;
        if (!animation->active)
            finish(shape);
    }
    if (m_animations.isEmpty())
        stopTicking();
}

} // namespace dc
VORLIN_END_NAMESPACE
