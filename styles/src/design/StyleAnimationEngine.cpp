#include "StyleAnimationEngine_p.h"

#include <QtCore/QElapsedTimer>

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
} // namespace

qint64 animationClock() { return currentClock(); }

void setAnimationClock(AnimationClock clock) { currentClock = clock ? clock : steadyClock; }

double StateAnimation::progress() const
{
    const qint64 now = animationClock();
    if (duration <= 0 || now < qint64(start) + delay)
        return 0.0;
    const qint64 elapsed = now - (qint64(start) + delay);
    if (elapsed > duration)
        return 1.0;
    return double(elapsed) / duration;
}

IStyleAnimationEngine::~IStyleAnimationEngine() = default;

StyleAnimationEngine::StyleAnimationEngine(StyleObjectTree *tree) : QObject(nullptr), m_tree(tree) { }

StyleAnimationEngine::~StyleAnimationEngine() = default;

void StyleAnimationEngine::animateStateChange(StyleShape *) { }

void StyleAnimationEngine::stopAnimation(StyleShape *) { }

} // namespace dc
VORLIN_END_NAMESPACE
