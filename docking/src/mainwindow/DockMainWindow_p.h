/*
 * Holds the window's layout and MDI area through weak pointers and keeps the menu-bar buttons in
 * step with the sub-windows. It derives from QObject because only a QObject can be installed as an
 * event filter.
 */
#ifndef VORLIN_DOCKMAINWINDOW_P_H
#define VORLIN_DOCKMAINWINDOW_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QMdiSubWindow>

#include "mainwindow/DockMainWindow.h"

VORLIN_BEGIN_NAMESPACE

class DockMainWindowPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockMainWindow)
    DockMainWindowPrivate() = default;
    ~DockMainWindowPrivate() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    ControllerWidget *controller() const;

public Q_SLOTS:
    void subWindowActivated(QMdiSubWindow *subWindow);

public:
    DockMainWindow *vln_q_ptr = nullptr;
    QPointer<DockMainWindowLayout> m_layout;
    QPointer<QMdiArea> m_mdiArea;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKMAINWINDOW_P_H
