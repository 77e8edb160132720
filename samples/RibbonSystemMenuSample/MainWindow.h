#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "DemoRibbonWindow.h"

VORLIN_USE_NAMESPACE

// The application button's menu: file commands, side pages, recent documents and a bottom bar.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected Q_SLOTS:
    void open();
    bool save();
    void print();
    void printSetup();
    void pressButton();

private:
    void createSystemMenu();
    void createQuickAccessBar();
    void createRibbon();

    friend class tst_RibbonSystemMenuSample;
};

#endif // MAINWINDOW_H
