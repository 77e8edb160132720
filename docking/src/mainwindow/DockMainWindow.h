/*
 * Declares a docking window, the layout that divides its area, and a small widget with the buttons
 * of a maximized MDI sub-window. The window is the entry point for applications: its bar calls go
 * to DockBarManager and its panel calls to DockPanelManager, both reached through
 * DockMainWindowLayout. The layout only refers to the managers, while the window's destructor
 * deletes them. The button widget knows nothing about sub-windows and reports clicks through
 * signals.
 */
#ifndef VORLIN_DOCKMAINWINDOW_H
#define VORLIN_DOCKMAINWINDOW_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <VorlinBase/CustomLayout.h>
#include <VorlinDocking/DockBarBase.h>
#include <VorlinDocking/DockDefines.h>

QT_BEGIN_NAMESPACE
class QIODevice;
class QMdiArea;
class QMenu;
class QMenuBar;
class QStatusBar;
class QStyleOptionComplex;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class WindowTitleBar;
class DockBarManager;
class DockToolBar;

VORLIN_DOCKING_EXPORT QString getDockingVersion();

class DockMainWindowPrivate;

// Top-level window of a docking application: menu bar, dock panels around the central widget, status bar.
class VORLIN_DOCKING_EXPORT DockMainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DockMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~DockMainWindow() override;

    WindowTitleBar *titleBar() const;
    QWidget *titleBarWidget() const;
    void setTitleBarWidget(QWidget *widget);

    // Not a plain getter: the first call adds a menu bar if none was set, and statusBar() does
    // likewise.
    QMenuBar *menuBar() const;
    // The previous bar is hidden and deleted later, so pointers to it must not be kept.
    void setMenuBar(QMenuBar *menuBar);
    QStatusBar *statusBar() const;
    void setStatusBar(QStatusBar *statusBar);
    QWidget *centralWidget() const;
    // A QMdiArea also gets the corner buttons, which adds a menu bar when the window has none.
    void setCentralWidget(QWidget *widget);

    DockPanelManager *dockPanelManager() const;
    DockBarManager *dockBarManager() const;

    const QList<DockBarBase *> &dockBars() const;
    DockToolBar *addToolBar(const QString &title, DockBarArea area);
    bool insertDockBar(DockToolBar *bar, DockBarArea area);
    void insertDockBar(DockToolBar *reference, DockToolBar *bar);
    void removeDockBar(DockToolBar *bar);
    void moveDockBar(DockToolBar *reference, DockToolBar *bar);
    void clearDockBars();

    DockDocumentPanel *addDocumentPanel(const QString &caption);
    void insertDocumentPanel(DockDocumentPanel *panel);
    DockWidgetPanel *addDockPanel(const QString &caption, DockPanelArea area, DockPanelBase *relativeTo = nullptr);
    DockWidgetPanel *addDockPanel(const QString &caption, const QSize &size, DockPanelArea area,
            DockPanelBase *relativeTo = nullptr);
    void insertDockPanel(DockWidgetPanel *panel, DockPanelArea area, DockPanelBase *relativeTo = nullptr);
    void insertDockPanel(DockWidgetPanel *panel, const QSize &size, DockPanelArea area,
            DockPanelBase *relativeTo = nullptr);
    void removeDockPanel(DockWidgetPanel *panel);
    void clearDockPanels();

    // The tool-bar layout goes to the first device and the panel layout to the second; either may be null.
    bool saveStateToDevice(QIODevice *bars, QIODevice *panels);
    // Unlike saving, loading with both devices null returns false. The bars are applied last, so a
    // panel document that fails leaves them unchanged.
    bool loadStateFromDevice(QIODevice *bars, QIODevice *panels);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Owned by the window and deleted in its destructor after both managers.
    DockMainWindowPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockMainWindow)
    Q_DISABLE_COPY(DockMainWindow)
};

// Places the status bar and the tool-bar sites, then gives the rest to the panel tree.
class VORLIN_DOCKING_EXPORT DockMainWindowLayout : public CustomLayout
{
    Q_OBJECT
public:
    explicit DockMainWindowLayout(QWidget *parent);
    ~DockMainWindowLayout() override;

    DockPanelManager *dockPanelManager() const;
    void setDockPanelManager(DockPanelManager *manager);
    DockBarManager *dockBarManager() const;
    void setDockBarManager(DockBarManager *manager);

    void setGeometry(const QRect &rect) override;
    void invalidate() override;
    // Divides the stored rectangle again, for use when the parts have changed but the window has
    // not.
    void updateGeometry();
    // The caller owns the returned menu, which is null without a bar manager.
    QMenu *createToolBarsContextMenu();

private:
    // Weak pointers: the layout owns neither manager, and each turns null by itself if its manager
    // is deleted elsewhere.
    QPointer<DockPanelManager> m_panelManager;
    QPointer<DockBarManager> m_barManager;
};

// The minimize, restore and close buttons of a maximized MDI sub-window, shown in the menu bar's corner.
class VORLIN_DOCKING_EXPORT ControllerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ControllerWidget(QMdiArea *area, QWidget *parent = nullptr);
    ~ControllerWidget() override;

    int visibleButtons() const { return m_visibleButtons; }
    // The mask combines QStyle::SubControl values of the MDI controls; 0 shows no buttons.
    void setVisibleButtons(int mask);
    QSize sizeHint() const override;

Q_SIGNALS:
    // Sent on release, and only when press and release hit the same button.
    void _vln_minimize();
    void _vln_restore();
    void _vln_close();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void initStyleOption(QStyleOptionComplex *option) const;
    int hitTest(const QPoint &pos) const;

    QPointer<QMdiArea> m_area;
    // Both hold the QStyle sub-control concerned, with 0 for none. They are kept apart so that a
    // press survives the pointer leaving its button.
    int m_pressed = 0;
    int m_hovered = 0;
    int m_visibleButtons = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKMAINWINDOW_H
