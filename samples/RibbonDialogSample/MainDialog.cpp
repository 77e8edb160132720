/*
 * Builds a dialog with a ribbon bar at the top and sizes it to half of the screen's available
 * area.
 */
#include "MainDialog.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/WindowTitleBar.h>
#include <VorlinRibbon/RibbonBar.h>

VORLIN_USE_NAMESPACE

MainDialog::MainDialog(QWidget *parent) : QDialog(parent, Qt::WindowFlags())
{
    if (WindowTitleBar *titleBar = WindowTitleBar::get(this))
        titleBar->setVisible(true);
    m_ribbonBar = new RibbonBar(this);
    m_ribbonBar->addPage(QObject::tr("Home"));

    QVBoxLayout *layout = new QVBoxLayout;
    // Without spacing and margins the ribbon touches the dialog's edges.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Aligned to the top, the bar does not stretch into the free height below it.
    layout->addWidget(m_ribbonBar, 0, Qt::AlignTop);
    setLayout(layout);

    // Half the available size, centred without the area's corner.
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(available.width() / 2, available.height() / 2);
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
}
