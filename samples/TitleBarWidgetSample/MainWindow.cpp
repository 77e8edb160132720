/*
 * Opens an empty classic-style wizard on half the available width and height and puts the
 * navigation bar into its title bar; the bar must exist before installTitleBarWidget() measures
 * it.
 */
#include "MainWindow.h"
#include "TitleBarWidget.h"

#include <QtGui/QScreen>
#include <VorlinBase/WindowTitleBar.h>

MainWindow::MainWindow(QWidget *parent) : QWizard(parent, Qt::WindowFlags())
{
    setWizardStyle(QWizard::ClassicStyle);
    m_titleBarWidget = new TitleBarWidget(this);
    installTitleBarWidget();

    const QRect available = screen()->availableGeometry();
    resize(available.width() / 2, available.height() / 2);
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
}

void MainWindow::installTitleBarWidget()
{
    VORLIN_USE_NAMESPACE
    WindowTitleBar *titleBar = WindowTitleBar::get(this);
    titleBar->setStyledFrame(false);
    titleBar->setTitleHeight(m_titleBarWidget->sizeHint().height());
    // Detached from the wizard before the title bar takes it.
    m_titleBarWidget->setParent(nullptr);
    titleBar->setWidget(m_titleBarWidget, WindowTitleBar::WidgetAlignLeft);
    titleBar->show();
}
