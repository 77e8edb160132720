#ifndef VORLIN_VORLINANIMATION_P_H
#define VORLIN_VORLINANIMATION_P_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <limits>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QStyleOption;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Animation time in milliseconds from a monotonic clock (never the time of day,
// which jumps and wraps at midnight). Tests replace the clock with their own
// function; nullptr restores the monotonic one.
using AnimationClockFunc = qint64 (*)();
VORLIN_BASE_EXPORT qint64 vln_animationClock();
VORLIN_BASE_EXPORT void vln_setAnimationClock(AnimationClockFunc clock);
// How many styles tick animations now; tests wait for none before taking a settled picture.
VORLIN_BASE_EXPORT int vln_tickingStyleAnimations();

// Base of the timed style animations kept in the style's animation list.
class VORLIN_BASE_EXPORT VorlinAnimation : public QObject
{
    Q_OBJECT
public:
    explicit VorlinAnimation(QObject *target);
    ~VorlinAnimation() override;

    virtual void paint(QPainter *painter, const QStyleOption *option);
    virtual void setRunning(int running);

    QObject *target() const { return m_target; }
    int running() const { return m_running; }
    bool isRunning() const { return m_running != 0; }
    int duration() const { return m_duration; }
    void setDuration(int ms) { m_duration = ms; }
    int delay() const { return m_delay; }
    void setDelay(int ms) { m_delay = ms; }
    // In vln_animationClock() milliseconds; NotStarted before the animation starts.
    static constexpr qint64 NotStarted = std::numeric_limits<qint64>::min();
    qint64 startTime() const { return m_startTime; }
    void setStartTime(qint64 time) { m_startTime = time; }

    // 0..1; also stops the animation once its duration is over.
    double progress();

protected:
    qint64 m_startTime = NotStarted;
    QPointer<QObject> m_target;
    int m_running;
    int m_duration;
    int m_delay;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_VORLINANIMATION_P_H
