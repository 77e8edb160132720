#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "DemoRibbonWindow.h"

VORLIN_USE_NAMESPACE

// Contextual pages under a header shared by adjacent pages and under a header of their own.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    friend class tst_RibbonContextualTabsSample;

    void createRibbon();
    void createStatusBar();
};

#endif // MAINWINDOW_H
