#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <VorlinRibbon/RibbonProgressBar.h>

#include "DemoRibbonWindow.h"

VORLIN_USE_NAMESPACE

// The payload of one run: which of the two operations it simulates.
class ProgressData : public RibbonProgressData
{
public:
    int operation = 0; // 0 load, 1 save
};

class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected Q_SLOTS:
    void pressLoad();
    void pressSave();
    void execute(RibbonProgressData *data, RibbonProgressBar *progressBar);
    void completed(RibbonProgressData *data);

private:
    void createRibbon();
    void createStatusBar();
    void startOperation(ProgressData &data, int operation);

    friend class tst_RibbonDocumentLoaderSample;

    QAction *m_actionLoad = nullptr;
    QAction *m_actionSave = nullptr;
    RibbonProgressOperation *m_operation = nullptr;
    int m_stepMilliseconds = 100; // one step of the simulated work; set before a run starts
};

#endif // MAINWINDOW_H
