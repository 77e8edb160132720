#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <VorlinRibbon/RibbonPage.h>

#include "DemoRibbonWindow.h"

VORLIN_USE_NAMESPACE

// Tool-bar controls holding large and small buttons and widgets; the sample is about layout only.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

private:
    friend class tst_RibbonToolBarSample;

    void createLargeButtons(RibbonPage *page);
    void createSmallButtons(RibbonPage *page);
    void createMixedButtons(RibbonPage *page);
};

#endif // MAINWINDOW_H
