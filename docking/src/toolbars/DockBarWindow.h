#ifndef VORLIN_DOCKBARWINDOW_H
#define VORLIN_DOCKBARWINDOW_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <VorlinDocking/DockBarBase.h>

QT_BEGIN_NAMESPACE
class QVBoxLayout;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class DockBarManager;
class DockTitleBar;

// The small tool window that hosts one bar while it floats.
class VORLIN_DOCKING_EXPORT DockBarWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DockBarWindow(DockBarManager *manager);
    ~DockBarWindow() override;

    DockBarBase *bar() const;
    void setBar(DockBarBase *bar);
    DockTitleBar *titleBar() const;
    // Keeps the pressed point of the bar under the pointer at global.
    void moveTo(const QPoint &global);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<DockBarManager> m_manager;
    QPointer<DockBarBase> m_bar;
    QPointer<DockTitleBar> m_titleBar;
    QVBoxLayout *m_layout = nullptr;
    QPointer<QAction> m_closeAction;
    Q_DISABLE_COPY(DockBarWindow)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKBARWINDOW_H
