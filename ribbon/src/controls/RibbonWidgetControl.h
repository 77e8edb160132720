/*
 * Declares the ribbon controls that wrap a widget for use in a group. One base class holds the
 * content widget, its margins and its caption state, and a subclass for each kind of widget adds a
 * typed widget() accessor beside the general contentWidget(). Group size changes reach a control
 * through sizeChanged(), and sizeHint() reports the room it asks for; the button, the column break
 * and the gallery override both, while the simpler controls inherit them. The state of the base,
 * the button and the column break lives in private classes that are only named here.
 */
#ifndef VORLIN_RIBBONWIDGETCONTROL_H
#define VORLIN_RIBBONWIDGETCONTROL_H

#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonControl.h>

// The Qt types are declared before the namespace opens, since inside it they would name new,
// unrelated classes. Only pointers to them appear below, so code that calls into a returned widget
// has to include its header itself.
class QLabel;
class QCheckBox;
class QRadioButton;
class QFontComboBox;
class QLineEdit;
class QComboBox;
class QSpinBox;
class QDoubleSpinBox;
class QSlider;
class QDateTimeEdit;
class QTimeEdit;
class QDateEdit;
class QMenu;

VORLIN_BEGIN_NAMESPACE

class RibbonButton;
class RibbonGallery;
class RibbonSliderPane;
// The private classes stay incomplete here, so their fields can change without touching this
// header; code that reaches into them needs RibbonWidgetControl_p.h.
class RibbonWidgetControlPrivate;
class RibbonButtonControlPrivate;
class RibbonColumnBreakControlPrivate;

// Hosts one widget, optionally captioned with the icon and text of its action.
class VORLIN_RIBBON_EXPORT RibbonWidgetControl : public RibbonControl
{
    Q_OBJECT
public:
    RibbonWidgetControl(RibbonGroup *parent, bool ignoreActionSettings);
    ~RibbonWidgetControl() override;

    QWidget *contentWidget() const;
    // The private object tracks the content twice, through a QPointer that turns null with the
    // widget and through a raw address that does not. Code that replaces the content has to keep
    // both in step.
    void setContentWidget(QWidget *widget);

    int margin() const;
    void setMargin(int margin);
    // The four sides are stored one by one and start at 4 for left and right and at 0 for top and
    // bottom.
    void setMargins(int left, int top, int right, int bottom);

    void sizeChanged(RibbonControlSizeDefinition::GroupSize size) override;
    QSize sizeHint() const override;

protected:
    // For subclasses with a private object of their own, which must derive from
    // RibbonWidgetControlPrivate, as those of the button and the column break do.
    RibbonWidgetControl(RibbonWidgetControlPrivate &d, RibbonGroup *parent, bool ignoreActionSettings);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The loss of the content arrives here, and the group may drop the control while this call is
    // still running, so the control must not be deleted before the call returns.
    void childEvent(QChildEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(RibbonWidgetControl)
    Q_DISABLE_COPY(RibbonWidgetControl)
};

// A ribbon button whose look follows the size definition of the current size.
class VORLIN_RIBBON_EXPORT RibbonButtonControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonButtonControl(RibbonGroup *parent = nullptr);
    ~RibbonButtonControl() override;

    // The private object holds the button in a QPointer, which turns null if the button is deleted
    // elsewhere.
    RibbonButton *widget() const;
    const QIcon &largeIcon() const;
    // Large and small icon are kept side by side in the private object, so one can be replaced
    // without losing the other.
    void setLargeIcon(const QIcon &icon);
    const QIcon &smallIcon() const;
    void setSmallIcon(const QIcon &icon);
    const QString &label() const;
    void setLabel(const QString &label);
    QMenu *menu() const;
    void setMenu(QMenu *menu);
    // This nested enum is why QToolButton is included above: a forward declaration of the class
    // would not make its enums known.
    QToolButton::ToolButtonPopupMode popupMode() const;
    void setPopupMode(QToolButton::ToolButtonPopupMode mode);
    Qt::ToolButtonStyle toolButtonStyle() const;
    void setToolButtonStyle(Qt::ToolButtonStyle style);

    void actionChanged() override;
    void sizeChanged(RibbonControlSizeDefinition::GroupSize size) override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(RibbonButtonControl)
    Q_DISABLE_COPY(RibbonButtonControl)
};

// Ends a column of small controls; drawn as a vertical separator with an optional caption.
class VORLIN_RIBBON_EXPORT RibbonColumnBreakControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonColumnBreakControl(RibbonGroup *parent = nullptr);
    ~RibbonColumnBreakControl() override;

    Qt::Alignment alignmentText() const;
    // The stored alignment starts as Qt::AlignVCenter.
    void setAlignmentText(Qt::Alignment alignment);

    void sizeChanged(RibbonControlSizeDefinition::GroupSize size) override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(RibbonColumnBreakControl)
    Q_DISABLE_COPY(RibbonColumnBreakControl)
};

// Adds no state and no override: painting, sizing and content handling are those of the base
// class.
class VORLIN_RIBBON_EXPORT RibbonLabelControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonLabelControl(RibbonGroup *parent = nullptr);
    explicit RibbonLabelControl(const QString &text, RibbonGroup *parent = nullptr);
    QLabel *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonCheckBoxControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    // The text comes first, so a control in a group but without text is written
    // RibbonCheckBoxControl(QString(), group); the group alone does not compile.
    explicit RibbonCheckBoxControl(const QString &text = QString(), RibbonGroup *parent = nullptr);
    QCheckBox *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonRadioButtonControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonRadioButtonControl(const QString &text = QString(), RibbonGroup *parent = nullptr);
    QRadioButton *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonFontComboBoxControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonFontComboBoxControl(RibbonGroup *parent = nullptr);
    QFontComboBox *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonLineEditControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonLineEditControl(RibbonGroup *parent = nullptr);
    QLineEdit *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonComboBoxControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonComboBoxControl(RibbonGroup *parent = nullptr);
    QComboBox *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonSpinBoxControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonSpinBoxControl(RibbonGroup *parent = nullptr);
    QSpinBox *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonDoubleSpinBoxControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonDoubleSpinBoxControl(RibbonGroup *parent = nullptr);
    QDoubleSpinBox *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonSliderControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    // The orientation has no default, so the caller has to choose it.
    explicit RibbonSliderControl(Qt::Orientation orientation, RibbonGroup *parent = nullptr);
    QSlider *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonSliderPaneControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonSliderPaneControl(RibbonGroup *parent = nullptr);
    RibbonSliderPane *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonDateTimeEditControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonDateTimeEditControl(RibbonGroup *parent = nullptr);
    QDateTimeEdit *widget() const;
    bool calendarPopup() const;
    // Qt honours a calendar popup only while the display format of the edit contains a date.
    void setCalendarPopup(bool enable);
};

class VORLIN_RIBBON_EXPORT RibbonTimeEditControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonTimeEditControl(RibbonGroup *parent = nullptr);
    QTimeEdit *widget() const;
};

class VORLIN_RIBBON_EXPORT RibbonDateEditControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonDateEditControl(RibbonGroup *parent = nullptr);
    QDateEdit *widget() const;
    bool calendarPopup() const;
    void setCalendarPopup(bool enable);
};

// A gallery whose column count shrinks and grows a step at a time as the group is reduced or expanded.
class VORLIN_RIBBON_EXPORT RibbonGalleryControl : public RibbonWidgetControl
{
    Q_OBJECT
public:
    explicit RibbonGalleryControl(RibbonGroup *parent = nullptr, RibbonGallery *gallery = nullptr);
    ~RibbonGalleryControl() override;

    RibbonGallery *widget() const;
    // This two-value overload hides the setContentsMargins() overloads of QWidget for calls made
    // through a RibbonGalleryControl; those need the base class named explicitly.
    void setContentsMargins(int top, int bottom);

    QSize sizeHint() const override;
    // Growing and shrinking share this one override, and expand tells them apart.
    bool adjustCurrentSize(bool expand) override;
    void sizeChanged(RibbonControlSizeDefinition::GroupSize size) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Q_DISABLE_COPY(RibbonGalleryControl)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONWIDGETCONTROL_H
