/*
 * Holds the private state of the toggle switch and the animation that reaches it through a plain
 * back pointer.
 */
#ifndef VORLIN_TOGGLESWITCH_P_H
#define VORLIN_TOGGLESWITCH_P_H

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

#include "widgets/ToggleSwitch.h"

VORLIN_BEGIN_NAMESPACE

class ToggleSwitch;

// Drives the thumb's progress from 1 to 0 after a toggle.
class SwitchAnimation : public QVariantAnimation
{
public:
    // The switch is stored but not passed on as QObject parent, so Qt's parent-child tree does not
    // delete the animation with it.
    explicit SwitchAnimation(ToggleSwitch *toggleSwitch) : toggleSwitch(toggleSwitch) { }

protected:
    void updateCurrentValue(const QVariant &value) override;
    void updateState(State newState, State oldState) override;

private:
    ToggleSwitch *toggleSwitch;
};

class ToggleSwitchPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(ToggleSwitch)
    void syncWithAction();

    ToggleSwitch *vln_q_ptr = nullptr;
    bool animated = true;
    bool hovered = false;
    bool labelsVisible = true;
    int duration = 200;
    double progress = 0.0;
    Qt::Orientation orientation = Qt::Horizontal;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString labelOff;
    QString labelOn;
    // Mutable so that const methods can store it; it starts as an invalid size, which no real hint
    // equals.
    mutable QSize sizeHint = QSize(-1, -1);
    ToggleSwitch::Shape shape = ToggleSwitch::Pill;
    SwitchAnimation *animation = nullptr;
    // Turns null by itself when the action is destroyed, so test it before use.
    QPointer<QAction> defaultAction;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TOGGLESWITCH_P_H
