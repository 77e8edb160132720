/*
 * Declares an on/off button and a widget action that places it in menus and tool bars. The button
 * builds on QAbstractButton, which handles clicks and calls the hooks overridden here, while the
 * settings live in a private object behind vln_d_ptr. A QAction can be attached to the switch as
 * its default action. The animation class is a friend, so it can work on the switch's internals.
 */
#ifndef VORLIN_TOGGLESWITCH_H
#define VORLIN_TOGGLESWITCH_H

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidgetAction>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ToggleSwitchPrivate;
class ToggleSwitchStyleOption;

// An on/off switch drawn by the style as a track with a sliding thumb.
class VORLIN_BASE_EXPORT ToggleSwitch : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool on READ isOn WRITE setOn)
public:
    // Form of track and thumb; the style draws them.
    enum Shape { Rectangle = 0, RectangleInset = 1, Rounded = 2, RoundedInset = 3, Pill = 4, PillInset = 5 };
    Q_ENUM(Shape)

    explicit ToggleSwitch(QWidget *parent = nullptr);
    ToggleSwitch(QAction *action, QWidget *parent);
    ~ToggleSwitch() override;

    bool isOn() const;

    Qt::Alignment textAlignment() const;
    void setTextAlignment(Qt::Alignment alignment);
    bool isVisibleLabels() const;
    void setVisibleLabels(bool visible);
    QString labelOff() const;
    void setLabelOff(const QString &label);
    QString labelOn() const;
    void setLabelOn(const QString &label);
    Shape shape() const;
    void setShape(Shape shape);
    bool isAnimated() const;
    void setAnimated(bool animated);
    double animationProgress() const;

    QAction *defaultAction() const;
    void setDefaultAction(QAction *action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setOn(bool on);
    void setOn();

protected:
    void initStyleOption(ToggleSwitchStyleOption *option) const;
    // QAbstractButton's own mouse handlers ask this whether a position counts as being on the
    // button.
    bool hitButton(const QPoint &pos) const override;
    // QAbstractButton calls this for a completed click, whether it comes from mouse, keyboard or
    // click().
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    ToggleSwitchPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ToggleSwitch)
    Q_DISABLE_COPY(ToggleSwitch)
    friend class SwitchAnimation;
};

// Puts a toggle switch into menus and tool bars.
class VORLIN_BASE_EXPORT ToggleSwitchAction : public QWidgetAction
{
    Q_OBJECT
public:
    explicit ToggleSwitchAction(const QString &text, QObject *parent = nullptr);

protected:
    // QWidgetAction calls this for each container the action is added to, so a menu and a tool bar
    // that show one action hold two separate switches.
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TOGGLESWITCH_H
