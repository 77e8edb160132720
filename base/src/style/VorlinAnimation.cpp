#include "VorlinAnimation_p.h"

#include <QtCore/QElapsedTimer>

VORLIN_BEGIN_NAMESPACE

namespace {

qint64 monotonicClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

AnimationClockFunc s_clock = nullptr;

} // namespace

qint64 vln_animationClock()
{
    return s_clock != nullptr ? s_clock() : monotonicClock();
}

void vln_setAnimationClock(AnimationClockFunc clock)
{
    s_clock = clock;
}

VorlinAnimation::VorlinAnimation(QObject *target) : m_target(target), m_running(0), m_duration(450), m_delay(0) { }

VorlinAnimation::~VorlinAnimation()
{
    m_target = nullptr;
}

void VorlinAnimation::paint(QPainter *painter, const QStyleOption *option)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
}

void VorlinAnimation::setRunning(int running)
{
    m_running = running;
}

double VorlinAnimation::progress()
{
    if (m_duration <= 0) {
        setRunning(0);
        return 0.0;
    }
    if (m_startTime == NotStarted)
        return 0.0;
    const qint64 begin = m_startTime + m_delay;
    const qint64 now = vln_animationClock();
    if (now < begin)
        return 0.0;
    const qint64 elapsed = now - begin;
    if (elapsed <= m_duration)
        return double(elapsed) / double(m_duration);
    setRunning(0);
    return 1.0;
}

VORLIN_END_NAMESPACE
