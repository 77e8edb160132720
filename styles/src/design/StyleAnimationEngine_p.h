#ifndef VORLIN_STYLEANIMATIONENGINE_P_H
#define VORLIN_STYLEANIMATIONENGINE_P_H

#include <QtCore/QBasicTimer>
#include <QtCore/QHash>
#include <QtCore/QObject>

#include "DesignGlobal_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

// The steady millisecond clock of the cross-fades; tests put their own in its place.
using AnimationClock = qint64 (*)();
DC_EXPORT qint64 animationClock();
DC_EXPORT void setAnimationClock(AnimationClock clock);
// How many engines tick cross-fades now; tests wait for none before taking a settled picture.
DC_EXPORT int tickingAnimationEngines();

// One running cross-fade of a component's states.
struct DC_EXPORT StateAnimation
{
    int start = -1;
    bool active = false;
    int duration = 250;
    int delay = 0;
    int previousState = -1;

    double progress() const;
};

class DC_EXPORT IStyleAnimationEngine
{
public:
    virtual ~IStyleAnimationEngine();
    virtual void animateStateChange(StyleShape *shape) = 0;
    virtual void stopAnimation(StyleShape *shape) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// Cross-fades of component states: one coarse timer asks the tree to repaint
// every running cross-fade until it ends or cannot be repainted.
class DC_EXPORT StyleAnimationEngine : public QObject, public IStyleAnimationEngine
{
    Q_OBJECT
public:
    explicit StyleAnimationEngine(StyleObjectTree *tree);
    ~StyleAnimationEngine() override;

    bool event(QEvent *e) override;

    void animateStateChange(StyleShape *shape) override;
    void stopAnimation(StyleShape *shape) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }

    StyleObjectTree *tree() const { return m_tree; }
    bool isRunning() const { return m_timer.isActive(); }
    int timerId() const { return m_timer.timerId(); }
    int animationCount() const { return int(m_animations.size()); }

    static constexpr int Interval = 45;

private:
    void startTicking();
    void stopTicking();
    void startAnimation(StyleShape *shape);
    void tick();
    void finish(StyleShape *shape);

    StyleObjectTree *m_tree;
    QHash<StyleShape *, StateAnimation *> m_animations;
    QBasicTimer m_timer;
    bool m_enabled = true;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
