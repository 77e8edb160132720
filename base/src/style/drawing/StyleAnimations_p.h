#ifndef VORLIN_STYLEANIMATIONS_P_H
#define VORLIN_STYLEANIMATIONS_P_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QImage>
#include <VorlinGlobal/VorlinGlobal.h>

#include "style/VorlinAnimation_p.h"

class QPainter;
class QStyleOption;
class QWidget;

VORLIN_BEGIN_NAMESPACE

// An animation timed by the monotonic animation clock, never by the time of day.
// The style's tick sends its target an update event first; the animation sees
// that event, advances and stops itself when its time is over, so the tick then
// drops it. The inherited start time follows the animation's own.
class VORLIN_BASE_EXPORT ClockedAnimation : public VorlinAnimation
{
    Q_OBJECT
public:
    explicit ClockedAnimation(QObject *target);

    qint64 clockStart() const { return m_clockStart; }
    // Restart: running, start time now.
    void restart();
    // 0 before the delay has passed, then elapsed / duration; 1 (and stopped) once over.
    double currentProgress();
    void setRunning(int running) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 m_clockStart;
};

// Cross-fade between two pictures of one element.
class VORLIN_BASE_EXPORT VorlinTransition : public ClockedAnimation
{
    Q_OBJECT
public:
    explicit VorlinTransition(QObject *target);

    QImage startImage() const { return m_startImage; }
    void setStartImage(const QImage &image) { m_startImage = image; }
    QImage endImage() const { return m_endImage; }
    void setEndImage(const QImage &image) { m_endImage = image; }
    QImage currentImage() const { return m_currentImage; }

    void paint(QPainter *painter, const QStyleOption *option) override;

    // The blended frame for a progress; exposed for tests.
    void updateCurrentImage(double progress);

private:
    QImage m_startImage;
    QImage m_endImage;
    QImage m_currentImage;
};

// Fade of a transient scroll bar: in over 200 ms, out over 650 ms after a 450 ms wait.
class VORLIN_BASE_EXPORT ScrollbarAnimation : public ClockedAnimation
{
    Q_OBJECT
public:
    ScrollbarAnimation(bool show, QWidget *scrollBar);
    ~ScrollbarAnimation() override;

    bool isShowing() const { return m_show; }
    bool wasActive() const { return m_wasActive; }
    void setActive(bool active) { m_wasActive = active; }
    double value();
    void setRunning(int running) override;

private:
    bool m_show;
    bool m_wasActive;
};

// A progress bar gliding between two fractions of its range.
class VORLIN_BASE_EXPORT ProgressBarAnimation : public ClockedAnimation
{
    Q_OBJECT
public:
    ProgressBarAnimation(QObject *target, double from, double to);

    double fromValue() const { return m_fromValue; }
    double toValue() const { return m_toValue; }
    void setFromValue(double v) { m_fromValue = v; }
    void setToValue(double v) { m_toValue = v; }
    double storedCurrentValue() const { return m_currentValue; }
    void setCurrentValue(double v) { m_currentValue = v; }

    double currentValue();
    void retarget(double to);
    void settle();
    double fadeFactor();

private:
    double m_fromValue;
    double m_toValue;
    double m_currentValue;
};

// The ring of light after a click; a child of the clicked widget that deletes itself.
class VORLIN_BASE_EXPORT ClickLightAnimation : public QVariantAnimation
{
    Q_OBJECT
public:
    explicit ClickLightAnimation(QWidget *widget);
    void restart();

public Q_SLOTS:
    void animationChanged(const QVariant &value);
    void animationFinished();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLEANIMATIONS_P_H
