/*
 * Declares a button that shows a brush and a picker built on it that asks the user for a colour.
 * The setters are virtual slots, so a colour set through the base class still reaches the picker's
 * setBrush().
 */
#ifndef VORLIN_COLORBUTTON_H
#define VORLIN_COLORBUTTON_H

#include <QtGui/QBrush>
#include <QtWidgets/QAbstractButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ColorButtonPrivate;

// A square button filled with a colour or brush.
class VORLIN_BASE_EXPORT ColorButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ColorButton(const QColor &color, QWidget *parent = nullptr);
    ~ColorButton() override;

    QColor color() const;
    QBrush brush() const;
    // Hides QWidget::setToolTip(), which is not virtual, so a call through a QWidget pointer goes
    // straight to the base version.
    void setToolTip(const QString &tip);
    QSize sizeHint() const override;

public Q_SLOTS:
    virtual void setColor(const QColor &color);
    virtual void setBrush(const QBrush &brush);

Q_SIGNALS:
    // Sent by setColor() only when the brush really changes, never by setBrush() alone.
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

    ColorButtonPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ColorButton)
    Q_DISABLE_COPY(ColorButton)
};

// A colour button that opens the colour dialog and names its brush.
class VORLIN_BASE_EXPORT ColorPickerButton : public ColorButton
{
    Q_OBJECT
public:
    explicit ColorPickerButton(const QColor &color, QWidget *parent = nullptr);
    QSize sizeHint() const override;

public Q_SLOTS:
    void setBrush(const QBrush &brush) override;
    void selectColor();

Q_SIGNALS:
    // Reports a choice made in the dialog, whereas colorChanged also reports colours set by code.
    void colorSelected(const QColor &color);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_COLORBUTTON_H
