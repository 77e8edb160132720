#include "MainWindow.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

VORLIN_USE_NAMESPACE

MainWindow::MainWindow(QWidget *parent) : RibbonMainWindow(parent, Qt::WindowFlags())
{
    ui.setupUi(this);
    ribbonBar()->setFrameThemeEnabled(true);

    // Two thirds of the available size, centred without the area's corner; the form's size gives way.
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int w = 2 * available.width() / 3;
    const int h = 2 * available.height() / 3;
    resize(w, h);
    move((available.width() - w) / 2, (available.height() - h) / 2);
}
