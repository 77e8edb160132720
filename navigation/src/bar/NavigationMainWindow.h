#ifndef VORLIN_NAVIGATIONMAINWINDOW_H
#define VORLIN_NAVIGATIONMAINWINDOW_H

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>
#include <VorlinBase/CustomLayout.h>
#include <VorlinPathweave/NavigationDefines.h>

QT_BEGIN_NAMESPACE
class QMenuBar;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class NavigationBar;
class WindowTitleBar;

// The layout of a navigation main window; a class of its own so that it can be told apart.
class VORLIN_PATHWEAVE_EXPORT NavigationMainWindowLayout : public CustomLayout
{
    Q_OBJECT
public:
    explicit NavigationMainWindowLayout(QWidget *parent = nullptr);
};

// A status bar that fills its background.
class VORLIN_PATHWEAVE_EXPORT NavigationStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit NavigationStatusBar(QWidget *parent = nullptr);
};

// Top-level window with a navigation bar on one side, a central widget, a menu bar and a status bar.
class VORLIN_PATHWEAVE_EXPORT NavigationMainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~NavigationMainWindow() override;

    WindowTitleBar *titleBar() const;
    NavigationBar *navigationBar() const;
    void setNavigationBar(NavigationBar *bar);
    CustomLayout::LayoutArea navigationBarArea() const;
    void setNavigationBarArea(CustomLayout::LayoutArea area);
    QMenuBar *menuBar() const;
    void setMenuBar(QMenuBar *menuBar);
    QWidget *menuWidget() const;
    void setMenuWidget(QWidget *widget);
    QStatusBar *statusBar() const;
    void setStatusBar(QStatusBar *statusBar);
    QWidget *centralWidget() const;
    void setCentralWidget(QWidget *widget);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NavigationMainWindowLayout *windowLayout() const;
    Q_DISABLE_COPY(NavigationMainWindow)
};

// The same idea on QMainWindow: the navigation bar is the window's menu widget.
class VORLIN_PATHWEAVE_EXPORT NavigationMainWindowQt : public QMainWindow
{
    Q_OBJECT
public:
    explicit NavigationMainWindowQt(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~NavigationMainWindowQt() override;
    WindowTitleBar *titleBar() const;
    NavigationBar *navigationBar() const;
    void setNavigationBar(NavigationBar *bar);

private:
    Q_DISABLE_COPY(NavigationMainWindowQt)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONMAINWINDOW_H
