#ifndef VORLIN_GRIDEDITORBUTTON_H
#define VORLIN_GRIDEDITORBUTTON_H

#include <QtWidgets/QAbstractButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The OK, Cancel and Close buttons of editor popups, drawn by the grid with the theme's shade
// colours over a glass texture.
class VORLIN_GRID_EXPORT GridEditorButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit GridEditorButton(QWidget *parent = nullptr);
    ~GridEditorButton() override;

    bool autoRise() const;
    void setAutoRaise(bool autoRaise);
    QPalette getButtonPalette() const;
    void paintTexture(QPainter &painter, const QColor &color, const QRect &rect);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_autoRaise = false;
    Q_DISABLE_COPY(GridEditorButton)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORBUTTON_H
