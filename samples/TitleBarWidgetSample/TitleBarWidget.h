#ifndef TITLEBARWIDGET_H
#define TITLEBARWIDGET_H

#include <QtWidgets/QWidget>

namespace Ui {
class TitleBar;
}

// A browser-like navigation bar that lives in the window's title bar.
class TitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBarWidget(QWidget *parent = nullptr);
    ~TitleBarWidget() override;

    Ui::TitleBar *form() const { return ui; }

private:
    void createOptionsToolBar();

    Ui::TitleBar *ui;
};

#endif // TITLEBARWIDGET_H
