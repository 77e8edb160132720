#ifndef VORLIN_GRIDTOOLBUTTON_H
#define VORLIN_GRIDTOOLBUTTON_H

#include <QtWidgets/QPushButton>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QStyleOptionButton;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// A flat push button that never takes the keyboard focus, optionally with a menu indicator.
class VORLIN_GRID_EXPORT GridToolButton : public QPushButton
{
    Q_OBJECT
public:
    explicit GridToolButton(QWidget *parent = nullptr);
    ~GridToolButton() override;

    bool hasMenu() const;
    void setHasMenu(bool hasMenu);
    QSize sizeHint() const override;

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_hasMenu = false;
    Q_DISABLE_COPY(GridToolButton)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTOOLBUTTON_H
