/*
 * Declares a progress bar that can also take input. The edit field kind selects between a plain
 * bar, spin-box buttons and a dial, and the key, mouse, wheel and timer handlers are overridden
 * beside painting so that the widget can react to the user. GridProgressEditor drives it: it sets
 * the range and steps, passes cell values through bound() and listens to valueChanged(). The state
 * sits in GridProgressBarPrivate.
 */
#ifndef VORLIN_GRIDPROGRESSBAR_H
#define VORLIN_GRIDPROGRESSBAR_H

#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>

#include <VorlinGlobal/VorlinGlobal.h>

// Forward declarations go between Qt's namespace macros so that they still match when Qt itself is
// built inside a namespace.
QT_BEGIN_NAMESPACE
class QStyleOptionSlider;
class QStyleOptionSpinBox;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridProgressBarPrivate;

// The progress cell's widget: a bar that, while editing, steps with spin-box buttons and keys
// or follows a dial.
class VORLIN_GRID_EXPORT GridProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    // GridProgressEditor sets NoEditField when editing ends and one of the other two when it
    // starts.
    enum EditFieldKind { NoEditField = 0, SpinEditField = 1, DialEditField = 2 };
    Q_ENUM(EditFieldKind)

    explicit GridProgressBar(QWidget *parent = nullptr);
    ~GridProgressBar() override;

    EditFieldKind editFieldKind() const;
    void setEditFieldKind(EditFieldKind kind);
    double singleStep() const;
    void setSingleStep(double step);
    bool wrapping() const;
    void setWrapping(bool wrapping);

    void stepBy(int steps);
    // The editor calls this before setValue(), because QProgressBar ignores a value outside its
    // range.
    int bound(int value) const;
    QVariant bound(const QVariant &value, const QVariant &old, int steps) const;
    double notchSize() const;
    int dial_valueFromPoint(const QPoint &p) const;
    void dial_initStyleOption(QStyleOptionSlider *option) const;
    void spin_initStyleOption(QStyleOptionSpinBox *option) const;
    int spin_stepEnabled() const;
    void spin_reset();
    void spin_updateState(bool up, bool fromKeyboard);
    QStyle::SubControl newSpinBoxHoverControl(const QPoint &pos);
    bool updateSpiBoxHoverControl(const QPoint &pos);
    // The rectangle the bar itself takes inside the widget for the current edit field.
    QRect barRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void stepInDirection(int steps);
    GridProgressBarPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridProgressBar)
    Q_DISABLE_COPY(GridProgressBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPROGRESSBAR_H
