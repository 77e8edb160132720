/*
 * Declares a ribbon window whose slots are connected by SIGNAL and SLOT strings, so the compiler
 * won't catch a renamed slot.
 */
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "DemoRibbonWindow.h"

class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

Q_SIGNALS:
    // Emitted at the end of construction and after each successful open() or save().
    void updateRecentFileActions(const QStringList &files);

protected Q_SLOTS:
    void open();
    bool save();
    void openRecentFile(const QString &file);
    void print();
    void printSetup();
    void hideStatusBar(int state);
    void pressButton();
    void showBackstage();
    void hideBackstage();

private:
    void createBackstage();
    void createQuickAccessBar();
    void createRibbon();
    void createDockWindows();
    void createStatusBar();

    friend class tst_RibbonBackstageSample;
};

#endif // MAINWINDOW_H
