#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <VorlinRibbon/RibbonMainWindow.h>

#include "ui_ribbonform.h"

// A ribbon main window whose whole content comes from a Designer form.
class MainWindow : public VORLIN_PREPEND_NAMESPACE(RibbonMainWindow)
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

private:
    friend class tst_RibbonFormSample;
    Ui::RibbonMainWindow ui;
};

#endif // MAINWINDOW_H
