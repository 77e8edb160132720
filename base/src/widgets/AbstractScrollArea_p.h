/*
 * Holds the state behind AbstractScrollArea. The private object keeps the offsets and the touch
 * state and owns a KineticSupport only while kinetic animation is switched on, so the null pointer
 * is the switch itself. KineticSupport owns two animations, which share one anchor and feed their
 * values back into the area.
 */
#ifndef VORLIN_ABSTRACTSCROLLAREA_P_H
#define VORLIN_ABSTRACTSCROLLAREA_P_H

#include <QtCore/QLineF>
#include <QtCore/QVariantAnimation>

#include "widgets/AbstractScrollArea.h"

VORLIN_BEGIN_NAMESPACE

class KineticSupport;

// Smooth wheel scrolling and zoom around an anchor point that stays put.
class KineticSupport
{
public:
    // Feeds each value to one of the steps below; the zoom and the scroll each run one.
    class StepAnimation : public QVariantAnimation
    {
    public:
        using Step = void (KineticSupport::*)(double);
        StepAnimation(KineticSupport *support, Step step) : support(support), step(step) { }

    protected:
        void updateCurrentValue(const QVariant &value) override;
        void updateState(State newState, State oldState) override;

    private:
        KineticSupport *support;
        Step step;
    };

    explicit KineticSupport(AbstractScrollArea *area);
    ~KineticSupport();

    void startZoom(const QPointF &point, double scale);
    void startScroll();
    void scaleStep(double value);
    void scrollStep(double value);
    void animationStopped();
    QPointF currentScrollPoint(double t) const { return startPoint + (targetPoint - startPoint) * t; }

    AbstractScrollArea *area;
    // In viewport coordinates, while startPoint and targetPoint are in content coordinates.
    QPointF anchor;
    QPointF startPoint;
    QPointF targetPoint;
    StepAnimation *scaleAnimation;
    StepAnimation *scrollAnimation;
    bool cursorOverridden = false;
};

class AbstractScrollAreaPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(AbstractScrollArea)
    virtual ~AbstractScrollAreaPrivate();
    bool touchEvent(QEvent *event);

    AbstractScrollArea *vln_q_ptr = nullptr;
    KineticSupport *kinetic = nullptr;
    // Starts at -1, which makes the first read take over the bar's value; mutable because the
    // const getters correct it.
    mutable double horizontalOffset = -1.0;
    mutable double verticalOffset = -1.0;
    // Null until two fingers are down; its length is what later distances are divided by.
    QLineF pinchStartLine;
    QLineF lastLine;
    double scaleAtStepStart = 1.0;
    double scaleAtBegin = 1.0;
    QPointF offsetsAtBegin;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ABSTRACTSCROLLAREA_P_H
