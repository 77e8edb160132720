#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "DemoRibbonWindow.h"

VORLIN_USE_NAMESPACE

// Two pages far wider than the window: the page scrolls its groups. Two tab-row buttons move the logo.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected Q_SLOTS:
    void pressLogoRight();
    void pressLogoLeft();

private:
    void createQuickAccessBar();
    void createRibbon();
    void createStatusBar();

    friend class tst_RibbonGroupScrollingSample;

    QAction *m_logoRightAction = nullptr;
    QAction *m_logoLeftAction = nullptr;
};

#endif // MAINWINDOW_H
