#include "VorlinAnimation_p.h"

VORLIN_BEGIN_NAMESPACE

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
    const QTime begin = m_startTime.addMSecs(m_delay);
    const QTime now = QTime::currentTime();
    if (now < begin)
        return 0.0;
    const int elapsed = begin.msecsTo(now);
    if (elapsed <= m_duration)
        return double(elapsed) / double(m_duration);
    setRunning(0);
    return 1.0;
}

VORLIN_END_NAMESPACE
