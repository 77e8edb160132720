/*
 * Simulates loading and saving a document on a worker thread while the ribbon's progress bar shows
 * how far it is. A press hands a payload to the operation, which emits execute for the work and
 * completed at its end. Both actions are disabled in between, so one run is under way at a time.
 * The worker reaches the bar through queued or thread-aware calls, and the destructor stops it
 * before the widgets go.
 */
#include "MainWindow.h"

#include <QtCore/QMetaObject>
#include <QtCore/QThread>
#include <QtWidgets/QStatusBar>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    setWindowTitle(tr("VorlinRibbon Document Loader"));
    createRibbon();
    createStatusBar();
    m_operation = new RibbonProgressOperation(this);
    // The worker looks for a stop request at every step (100 ms); a stop that waits longer than
    // this for it is reported.
    m_operation->setStopTimeout(2000);
    // Direct, so that the slot runs in the thread that emits the signal; queued to this window,
    // its sleeping loop would block the user interface.
    connect(m_operation, SIGNAL(execute(RibbonProgressData *, RibbonProgressBar *)), this,
            SLOT(execute(RibbonProgressData *, RibbonProgressBar *)), Qt::DirectConnection);
    // With the default connection type the slot runs in the window's thread, where the actions may
    // be touched.
    connect(m_operation, SIGNAL(completed(RibbonProgressData *)), this, SLOT(completed(RibbonProgressData *)));
    DemoRibbonWindow::resizeAndCenter(this, 4);
}

MainWindow::~MainWindow()
{
    // The worker draws into the ribbon's progress bar: it must be gone before the ribbon is.
    m_operation->stop();
}

void MainWindow::createRibbon()
{
    RibbonPage *page = ribbonBar()->addPage(tr("&Document"));
    RibbonGroup *group = page->addGroup(tr("Actions"));
    group->setContentAlignment(Qt::AlignVCenter);
    m_actionLoad = group->addAction(
            QIcon(QStringLiteral(":/res/load.png")), tr("Load Document"), Qt::ToolButtonTextUnderIcon, nullptr);
    connect(m_actionLoad, SIGNAL(triggered()), this, SLOT(pressLoad()));
    m_actionSave = group->addAction(
            QIcon(QStringLiteral(":/res/save.png")), tr("Save Document"), Qt::ToolButtonTextUnderIcon, nullptr);
    connect(m_actionSave, SIGNAL(triggered()), this, SLOT(pressSave()));
    ribbonBar()->progressBar()->setRange(0, 100);
    ribbonBar()->setFrameThemeEnabled(true);
}

void MainWindow::createStatusBar()
{
    RibbonSliderPane *pane = new RibbonSliderPane();
    pane->setScrollButtons(true);
    pane->setRange(0, 100);
    pane->setMaximumWidth(130);
    pane->setSingleStep(10);
    pane->setSliderPosition(50);
    statusBar()->addPermanentWidget(pane, 0);
}

void MainWindow::startOperation(ProgressData &data, int operation)
{
    // The worker reads the payload while it runs: only an idle operation may have it rewritten.
    if (m_operation->isRunning())
        return;
    data.operation = operation;
    m_actionSave->setEnabled(false);
    m_actionLoad->setEnabled(false);
    m_operation->start(&data, ribbonBar()->progressBar());
}

void MainWindow::pressLoad()
{
    // Static, because the operation goes on reading the payload through a pointer after this
    // method has returned.
    static ProgressData loadData;
    startOperation(loadData, 0);
}

void MainWindow::pressSave()
{
    static ProgressData saveData;
    startOperation(saveData, 1);
}

void MainWindow::execute(RibbonProgressData *data, RibbonProgressBar *progressBar)
{
    // Worker thread: the bar is only reached through queued calls.
    if (!progressBar)
        return;
    progressBar->setValueSafe(0);
    const bool inverted = static_cast<ProgressData *>(data)->operation == 1;
    QMetaObject::invokeMethod(
            progressBar, [progressBar, inverted] { progressBar->setInvertedAppearance(inverted); },
            Qt::QueuedConnection);
    // Steps 10, 20 and so on to 90 are shown; 99 steps of 100 ms take about ten seconds.
    for (int i = 1; i < 100; ++i) {
        // A request on the thread or on the operation ends the run early, leaving the bar where it
        // is.
        if (QThread::currentThread()->isInterruptionRequested() || m_operation->isInterruptionRequested())
            return;
        if (i % 10 == 0)
            progressBar->setValueSafe(i);
        QThread::msleep(ulong(m_stepMilliseconds));
    }
    progressBar->setValueSafe(100);
}

void MainWindow::completed(RibbonProgressData *data)
{
    Q_UNUSED(data);
    m_actionSave->setEnabled(true);
    m_actionLoad->setEnabled(true);
}
