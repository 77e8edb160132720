/*
 * Paints a button filled with its brush and, in the picker, lets the user choose the colour in a
 * dialog. A colour change runs from setColor() through the virtual setBrush(), where the picker
 * also renames itself, and then to colorChanged. Hover and press effects come from the style's
 * light functions, which is why the mouse handlers do little but request a repaint.
 */
#include "widgets/ColorButton.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QStyleOptionButton>

#include "dpi/DPIHelper.h"
#include "widgets/ColorButton_p.h"
#include "style/StyleHelper.h"
#include "style/drawing/StyleLight.h"

VORLIN_BEGIN_NAMESPACE

ColorButton::ColorButton(const QColor &color, QWidget *parent)
    : QAbstractButton(parent), vln_d_ptr(new ColorButtonPrivate)
{
    vln_d_ptr->brush = QBrush(color, Qt::SolidPattern);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent() could
    // not refresh the light as the pointer hovers.
    setAttribute(Qt::WA_MouseTracking);
    QPalette palette = this->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setColor(QPalette::ColorGroup(group), QPalette::Light, Qt::white);
    setPalette(palette);
}

ColorButton::~ColorButton()
{
    delete vln_d_ptr;
}

QColor ColorButton::color() const
{
    return vln_d_func()->brush.color();
}

QBrush ColorButton::brush() const
{
    return vln_d_func()->brush;
}

void ColorButton::setColor(const QColor &color)
{
    const QBrush brush(color, Qt::SolidPattern);
    // Compares whole brushes, so a gradient whose color() equals the new colour is still replaced
    // by a solid fill.
    if (brush == vln_d_func()->brush)
        return;
    // The brush is stored before the signal, so slots already read the new colour. Calling
    // setBrush() directly emits nothing.
    setBrush(brush);
    emit colorChanged(color);
    update();
}

void ColorButton::setBrush(const QBrush &brush)
{
    VORLIN_D(ColorButton);
    if (d->brush == brush)
        return;
    d->brush = brush;
    update();
}

void ColorButton::setToolTip(const QString &tip)
{
    QWidget::setToolTip(tip);
}

QSize ColorButton::sizeHint() const
{
    return vln_DPIScaled(QSize(40, 40), this);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    VORLIN_D(ColorButton);
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, d->brush);
    painter.setPen(vln_isColorLight(d->brush.color()) ? Qt::black : Qt::white);
    painter.drawText(r, Qt::AlignCenter, text());
    const bool hovered = testAttribute(Qt::WA_UnderMouse);
    // The light lies over fill and text but under the border; its frame is painted last so that
    // the border does not cover it.
    if (hovered)
        vln_paintLight(this, &painter, r);
    painter.setPen(QPen(d->brush.color().darker(150), vln_DPIScaled(1, this)));
    vln_drawRect(&painter, r);
    if (hovered)
        vln_paintLightFrame(this, &painter, r);
}

void ColorButton::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        vln_clickLight(this);
}

void ColorButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    update();
}

void ColorButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void ColorButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

// ColorPickerButton

ColorPickerButton::ColorPickerButton(const QColor &color, QWidget *parent) : ColorButton(color, parent)
{
    setMinimumWidth(50);
    connect(this, &QAbstractButton::clicked, this, &ColorPickerButton::selectColor);
}

QSize ColorPickerButton::sizeHint() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    // A new picker has no text, because the constructor stores the brush without setBrush(); the
    // sample text keeps the hint from collapsing.
    const QString label = text().isEmpty() ? QStringLiteral("XXXX") : text();
    const QSize contents = fontMetrics().size(Qt::TextShowMnemonic, label);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

void ColorPickerButton::setBrush(const QBrush &brush)
{
    if (brush == this->brush())
        return;
    const Qt::BrushStyle style = brush.style();
    // Texture must be tested first: TexturePattern is 24 and LinearGradientPattern 15, so the last
    // branch would otherwise call a texture a gradient. SolidPattern, 1, gets the colour name.
    if (style == Qt::TexturePattern)
        setText(tr("[Texture]"));
    else if (style < Qt::LinearGradientPattern)
        setText(brush.color().name());
    else
        setText(tr("[Gradient]"));
    ColorButton::setBrush(brush);
}

void ColorPickerButton::selectColor()
{
    const QColor chosen = QColorDialog::getColor(color(), this, QString());
    // A cancelled dialog returns an invalid colour. For a new choice colorChanged fires first,
    // inside setColor(), then colorSelected.
    if (chosen.isValid() && chosen != color()) {
        setColor(chosen);
        emit colorSelected(chosen);
    }
}

VORLIN_END_NAMESPACE
