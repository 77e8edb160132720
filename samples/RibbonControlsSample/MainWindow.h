/*
 * Declares a demo window on top of DemoRibbonWindow: private builders set up its menu, bars and
 * ribbon pages, and slots answer the user's actions and move the progress bars along. Widgets that
 * may go before the window does are held through QPointer, which turns null when its object is
 * destroyed, so each use has to test the pointer first.
 */
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include "DemoRibbonWindow.h"

class QAbstractButton;
class QProgressBar;

// The class is only named here, inside the library's namespace, since a pointer to it needs no
// full definition.
VORLIN_BEGIN_NAMESPACE
class RibbonPage;
VORLIN_END_NAMESPACE

class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

Q_SIGNALS:
    void updateRecentFileActions(const QStringList &files);

protected Q_SLOTS:
    void open();
    bool save();
    void openRecentFile(const QString &file);
    void print();
    void printSetup();
    void pressButton();
    void startProgressBar(int state);
    void animateProgressBar();
    void buttonColorClicked(QAbstractButton *button);

private:
    void createSystemMenu();
    void createQuickAccessBar();
    void createRibbon();
    void createStatusBar();
    // pages of the ribbon
    void createButtonsPage();
    void createEditorsPage();
    void createMiscPage();
    void createContextPage();

    friend class tst_RibbonControlsSample;

    QTimer m_timer;
    // The bars live in the ribbon and the status bar, which the application may tear down.
    QPointer<QProgressBar> m_progressBar1;
    QPointer<QProgressBar> m_progressBar2;
    QPointer<QProgressBar> m_statusProgressBar;
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonPage)> m_contextPage;
    int m_progressValue = 0;
};

#endif // MAINWINDOW_H
