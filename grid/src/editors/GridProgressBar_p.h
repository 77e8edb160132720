/*
 * Holds the bar's settings together with the state of a press: what is held down, which part is
 * hovered, and the timers and rates for auto-repeat.
 */
#ifndef VORLIN_GRIDPROGRESSBAR_P_H
#define VORLIN_GRIDPROGRESSBAR_P_H

#include "editors/GridProgressBar.h"

VORLIN_BEGIN_NAMESPACE

class GridProgressBarPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GridProgressBar)
    GridProgressBar *vln_q_ptr = nullptr;
    // Test seam: the repeat state of a bar.
    static GridProgressBarPrivate *get(GridProgressBar *bar) { return bar->vln_d_func(); }

    // Bit flags meant to be combined in pressed: the low digit names the source, the high one the
    // direction. A mouse press stepping up is 0x02 | 0x10 = 0x12, and 0 means nothing is pressed.
    enum PressState { KeyboardPress = 0x01, MousePress = 0x02, SteppingUp = 0x10, SteppingDown = 0x20 };

    GridProgressBar::EditFieldKind kind = GridProgressBar::NoEditField;
    double singleStep = 1.0;
    double pageStep = 10.0;
    bool wrapping = false;
    double notchTarget = 3.7;
    bool accelerate = true;
    QAbstractSpinBox::ButtonSymbols buttonSymbols = QAbstractSpinBox::UpDownArrows;
    int pressed = 0;
    QStyle::SubControl hoverControl = QStyle::SC_None;
    QRect hoverRect;
    // Qt never hands out -1 as a timer id, so it can stand for no timer.
    int repeatTimer = -1;
    int thresholdTimer = -1;
    int repeatInterval = 1;
    int accelerationTotal = 0;
    int clickRepeatRate = 100;
    int clickRepeatThreshold = 500;
    void readRepeatHints();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPROGRESSBAR_P_H
