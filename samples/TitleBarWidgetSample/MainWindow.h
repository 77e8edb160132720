#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QtWidgets/QWizard>

class TitleBarWidget;

// An empty wizard whose title bar hosts a navigation bar.
class MainWindow : public QWizard
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    TitleBarWidget *titleBarWidget() const { return m_titleBarWidget; }

private:
    void installTitleBarWidget();

    TitleBarWidget *m_titleBarWidget;
};

#endif // MAINWINDOW_H
