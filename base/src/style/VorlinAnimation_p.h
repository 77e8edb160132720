#ifndef VORLIN_VORLINANIMATION_P_H
#define VORLIN_VORLINANIMATION_P_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTime>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QStyleOption;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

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
    QTime startTime() const { return m_startTime; }
    void setStartTime(const QTime &time) { m_startTime = time; }

    // 0..1; also stops the animation once its duration is over.
    double progress();

protected:
    QTime m_startTime;
    QPointer<QObject> m_target;
    int m_running;
    int m_duration;
    int m_delay;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_VORLINANIMATION_P_H
