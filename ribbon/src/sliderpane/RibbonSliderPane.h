#ifndef VORLIN_RIBBONSLIDERPANE_H
#define VORLIN_RIBBONSLIDERPANE_H

#include <QtGui/QColor>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonSliderPanePrivate;

class VORLIN_RIBBON_EXPORT RibbonSliderSlider : public QSlider
{
    Q_OBJECT
public:
    explicit RibbonSliderSlider(Qt::Orientation orientation, QWidget *parent = nullptr)
        : QSlider(orientation, parent)
    {
    }
};

// Minus (arrow down) or plus (arrow up) step button beside the slider.
class VORLIN_RIBBON_EXPORT RibbonSliderButton : public QPushButton
{
    Q_OBJECT
public:
    RibbonSliderButton(QWidget *parent, QStyle::PrimitiveElement sign);
    QStyle::PrimitiveElement sign() const { return m_sign; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initSignOption(QStyleOptionButton *option) const;
    QStyle::PrimitiveElement m_sign;
};

// A horizontal slider with optional minus and plus buttons.
class VORLIN_RIBBON_EXPORT RibbonSliderPane : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int sliderPosition READ sliderPosition WRITE setSliderPosition)
public:
    explicit RibbonSliderPane(QWidget *parent = nullptr);
    ~RibbonSliderPane() override;

    void setRange(int minimum, int maximum);
    void setSliderPosition(int position);
    int sliderPosition() const;
    void setSingleStep(int step);
    int singleStep() const;
    int value() const;
    void setScrollButtons(bool on);

    RibbonSliderSlider *slider() const;

public Q_SLOTS:
    void setValue(int value);
    void increment();
    void decrement();

Q_SIGNALS:
    void valueChanged(int value);
    void sliderMoved(int position);

private:
    RibbonSliderPanePrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonSliderPane)
};

// A ribbon-style tool button showing its colour under the icon; its menu part opens a colour dialog.
class VORLIN_RIBBON_EXPORT PopupColorButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit PopupColorButton(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);
    QSize sizeHint() const override;

Q_SIGNALS:
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Kept apart so the dialog can be replaced where no user can answer it.
    virtual QColor chooseColor(const QColor &initial);

private:
    QColor m_color = QColor(Qt::color0);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSLIDERPANE_H
