#include "sliderpane/RibbonSliderPane.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

VORLIN_BEGIN_NAMESPACE

class RibbonSliderPanePrivate
{
public:
    RibbonSliderSlider *slider = nullptr;
    RibbonSliderButton *plus = nullptr;
    RibbonSliderButton *minus = nullptr;
    QHBoxLayout *layout = nullptr;
};

RibbonSliderButton::RibbonSliderButton(QWidget *parent, QStyle::PrimitiveElement sign)
    : QPushButton(parent)
    , m_sign(sign)
{
}

void RibbonSliderButton::initSignOption(QStyleOptionButton *option) const
{
    initStyleOption(option);
    // The style draws a plus for left-to-right and a minus otherwise.
    option->direction = m_sign == QStyle::PE_IndicatorArrowUp ? Qt::LeftToRight : Qt::RightToLeft;
}

QSize RibbonSliderButton::sizeHint() const
{
    QStyleOptionButton option;
    initSignOption(&option);
    const int side = vln_DPIScaled(12, this);
    return style()->sizeFromContents(static_cast<QStyle::ContentsType>(CommonStyle::CT_RibbonSliderButton), &option,
                                     QSize(side, side), this);
}

void RibbonSliderButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initSignOption(&option);
    style()->drawPrimitive(static_cast<QStyle::PrimitiveElement>(CommonStyle::PE_RibbonSliderButton), &option,
                           &painter, this);
}

RibbonSliderPane::RibbonSliderPane(QWidget *parent)
    : QWidget(parent)
    , vln_d_ptr(new RibbonSliderPanePrivate)
{
    RibbonSliderPanePrivate *d = vln_d_ptr;
    d->slider = new RibbonSliderSlider(Qt::Horizontal, this);
    d->slider->setTickPosition(QSlider::NoTicks);
    d->layout = new QHBoxLayout;
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(4);
    d->layout->addWidget(d->slider);
    setLayout(d->layout);
    connect(d->slider, &QSlider::valueChanged, this, &RibbonSliderPane::valueChanged);
    connect(d->slider, &QSlider::sliderMoved, this, &RibbonSliderPane::sliderMoved);
}

RibbonSliderPane::~RibbonSliderPane() { delete vln_d_ptr; }

void RibbonSliderPane::setRange(int minimum, int maximum) { vln_d_ptr->slider->setRange(minimum, maximum); }
void RibbonSliderPane::setSliderPosition(int position) { vln_d_ptr->slider->setSliderPosition(position); }
int RibbonSliderPane::sliderPosition() const { return vln_d_ptr->slider->sliderPosition(); }
void RibbonSliderPane::setSingleStep(int step) { vln_d_ptr->slider->setSingleStep(step); }
int RibbonSliderPane::singleStep() const { return vln_d_ptr->slider->singleStep(); }
int RibbonSliderPane::value() const { return vln_d_ptr->slider->value(); }
void RibbonSliderPane::setValue(int value) { vln_d_ptr->slider->setValue(value); }
RibbonSliderSlider *RibbonSliderPane::slider() const { return vln_d_ptr->slider; }

void RibbonSliderPane::setScrollButtons(bool on)
{
    RibbonSliderPanePrivate *d = vln_d_ptr;
    // A repeated call replaces the pair instead of stacking a second one.
    delete d->minus;
    delete d->plus;
    d->minus = d->plus = nullptr;
    if (!on)
        return;
    d->minus = new RibbonSliderButton(this, QStyle::PE_IndicatorArrowDown);
    d->layout->insertWidget(0, d->minus, 0, Qt::AlignLeft | Qt::AlignVCenter);
    d->plus = new RibbonSliderButton(this, QStyle::PE_IndicatorArrowUp);
    d->layout->addWidget(d->plus, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(d->minus, &QPushButton::pressed, this, &RibbonSliderPane::decrement);
    connect(d->plus, &QPushButton::pressed, this, &RibbonSliderPane::increment);
}

void RibbonSliderPane::increment()
{
    const QSlider *slider = vln_d_ptr->slider;
    const int position = slider->sliderPosition() + slider->singleStep();
    if (position <= slider->maximum())
        setSliderPosition(position);
}

void RibbonSliderPane::decrement()
{
    const QSlider *slider = vln_d_ptr->slider;
    const int position = slider->sliderPosition() - slider->singleStep();
    if (position >= slider->minimum())
        setSliderPosition(position);
}

PopupColorButton::PopupColorButton(QWidget *parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::MenuButtonPopup);
}

QColor PopupColorButton::color() const { return m_color; }

void PopupColorButton::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

QSize PopupColorButton::sizeHint() const { return QToolButton::sizeHint(); }

void PopupColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawComplexControl(static_cast<QStyle::ComplexControl>(CommonStyle::CC_RibbonButton), &option, &painter,
                                this);
    if (option.icon.isNull() || !m_color.isValid())
        return;
    const QRect r = option.rect;
    const int h = option.iconSize.height() / 5;
    const int m = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    painter.fillRect(QRect(QPoint(r.left() + 2, r.top() + r.bottom() - h - 2), QPoint(r.right() - m - 4, r.top() + r.bottom() - 3)),
                     m_color);
}

QColor PopupColorButton::chooseColor(const QColor &initial)
{
    return QColorDialog::getColor(initial, this, QString(), QColorDialog::ColorDialogOptions());
}

void PopupColorButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && popupMode() == QToolButton::MenuButtonPopup) {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QRect menuRect = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
        if (menuRect.isValid() && menuRect.contains(event->position().toPoint())) {
            const QColor chosen = chooseColor(m_color);
            if (chosen.isValid() && chosen != m_color) {
                m_color = chosen;
                update();
                emit colorChanged(chosen);
            }
            event->accept();
            return;
        }
    }
    QToolButton::mousePressEvent(event);
}

VORLIN_END_NAMESPACE
