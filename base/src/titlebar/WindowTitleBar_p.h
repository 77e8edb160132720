#ifndef VORLIN_WINDOWTITLEBAR_P_H
#define VORLIN_WINDOWTITLEBAR_P_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QMarginsF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include "titlebar/WindowTitleBar.h"

QT_BEGIN_NAMESPACE
class QContextMenuEvent;
class QInputMethodEvent;
class QMouseEvent;
class QPainter;
class QPointerEvent;
class QScreen;
class QStyleOption;
class QWindow;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class BackstageWidget;
class StyleOptionWindowFrame;
class WindowTitleBarPrivate;

// The part of a title bar that other windows' code talks to.
class WindowStyleHelperAbstract
{
public:
    virtual ~WindowStyleHelperAbstract() { }
    virtual void setWindow(QWidget *window) = 0;
    virtual void update(const QRect &rect) = 0;
    virtual void update(const QRegion &region) = 0;
    virtual bool isActive() const = 0;
    virtual bool isMouseOverFrame() const = 0;
    virtual void showSystemMenu(const QPoint &globalPos) = 0;
    virtual void setWindowActive(bool active) = 0;
    virtual void paint(QPainter *painter, const QRegion &region) = 0;
    virtual void drawTitleBar(QPainter *painter, int part) = 0;
    virtual void mousePressEvent(QMouseEvent *event) = 0;
    virtual void mouseReleaseEvent(QMouseEvent *event) = 0;
    virtual void mouseDoubleClickEvent(QMouseEvent *event) = 0;
    virtual void mouseMoveEvent(QMouseEvent *event) = 0;
    virtual void mouseOverEvent(const QPoint &pos) = 0;
    virtual void mouseOutEvent(const QPoint &pos) = 0;
    virtual void contextMenuEvent(QContextMenuEvent *event) = 0;
    virtual void resizeEvent(const QSizeF &size) = 0;
};

// Counts a nesting level of the title bar's event handling for as long as it lives.
struct FilterDepthGuard
{
    explicit FilterDepthGuard(int &d) : depth(d) { ++depth; }
    ~FilterDepthGuard() { --depth; }
    int &depth;
};

// Paints the title bar over the window's content while the content reaches under it.
class ExendedView : public QWidget
{
public:
    ExendedView(WindowTitleBarPrivate *d, QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WindowTitleBarPrivate *m_d;
};

class VORLIN_BASE_EXPORT WindowTitleBarPrivate : public QObject, public WindowStyleHelperAbstract
{
    Q_OBJECT
public:
    enum FrameArea {
        AreaClient = 0,
        AreaLeft = 1,
        AreaTopLeft = 2,
        AreaTop = 3,
        AreaTopRight = 4,
        AreaRight = 5,
        AreaBottomRight = 6,
        AreaBottom = 7,
        AreaBottomLeft = 8,
        AreaTitle = 9
    };

    WindowTitleBarPrivate();
    ~WindowTitleBarPrivate() override;

    static WindowTitleBarPrivate *get(WindowTitleBar *titleBar) { return titleBar->vln_d_func(); }
    static const WindowTitleBarPrivate *get(const WindowTitleBar *titleBar) { return titleBar->vln_d_func(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The table of operations, in slot order.
    void setWindow(QWidget *window) override;
    bool isMouseOverFrame() const override { return mouseOverFrame; }
    virtual bool checkDoubleClick(int button, const QPointF &globalPos, int frameHitCode) = 0;
    void update(const QRect &rect) override;
    void update(const QRegion &region) override;
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    virtual void inputMethodEvent(QInputMethodEvent *event);
    virtual bool installFrame();
    virtual void removeFrame();
    void setWindowActive(bool active) override;
    void paint(QPainter *painter, const QRegion &region) override;
    void drawTitleBar(QPainter *painter, int part) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent(const QPoint &pos) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(const QSizeF &size) override;
    virtual bool hasFrameShadow() const { return false; }
    virtual bool isViewExtended() const { return extendViewIntoTitleBar; }
    virtual QRectF subControlRect(int subControl) const;
    virtual int hitTest(const QPointF &pos) const;
    virtual void updateFrame();
    virtual void updateSystemButtonsRect();
    virtual int nativeHitTest(const QPointF &pos) const;
    virtual void drawIcon(QPainter *painter, const QStyleOption *option);
    virtual void drawCaptionText(QPainter *painter, const StyleOptionWindowTitleBar *option);
    virtual QPointF mapFromGlobal(const QPointF &pos) const = 0;
    virtual QPointF mapToGlobal(const QPointF &pos) const = 0;
    virtual QPointF mapToFrame(const QPointF &pos) const = 0;
    virtual QMarginsF systemFrameMargins() const { return QMarginsF(); }
    virtual void updateWindowState(bool relayout);
    virtual void updateBackdropEffect();
    virtual bool processMouseEvent(QWindow *watched, QPointerEvent *event);
    virtual void processContextMenuMouse(QMouseEvent *event);
    virtual QRect windowRect() const;

    // Shared, non-virtual operations.
    bool showTitleBar();
    void updateLayout();
    void updateContentsMargins();
    void syncWizardMargins();
    QRectF clientRect() const;
    QRegion frameRegion() const;
    QRectF titleBarRect() const;
    QMarginsF maximizedOffset() const;
    double effectiveBorderThickness() const { return frameless ? 0 : borderThickness; }
    double effectiveTitleHeight() const { return frameless ? 0 : titleHeight; }
    bool isTitleBarShown() const;
    bool isCompositionMode() const;
    virtual bool isStyledCase() const;
    void initStyleOption(StyleOptionWindowTitleBar *option) const;
    void initFrameOption(StyleOptionWindowFrame *option) const;
    void updateWidgetGeometry();
    void updateViewGeometry();
    int sysMenuIconWidth() const;
    QString windowTitle() const;
    void setPressedSubControl(int subControl);
    int frameHitTest(const QPointF &pos) const;
    int hitTest(const QPointF &pos, int *frameHitCode) const;
    void updateHoveredSubControl(const QPointF &pos);
    void trackMouse(const QPointF &pos);
    void clickSubControl();
    bool isDoubleClick(const QPointF &globalPos);
    void updateCursor();
    void overrideCursor(const QCursor &cursor);
    void restoreCursor();
    void forwardToWindow(QMouseEvent *event);
    void repaintMaterialWidgets();
    void paintWindowBackdrop(QPainter *painter, QWidget *widget);
    QPixmap desktopBackdrop();
    void setWidget(QWidget *widget);
    void setDarkMode(bool dark);

    WindowTitleBar *vln_q_ptr = nullptr;
    VORLIN_DECLARE_PUBLIC(WindowTitleBar)

    QWidget *window = nullptr;
    QMarginsF frameMargins;
    QSizeF windowSize = QSizeF(-1, -1);
    bool windowDestroyed = false;
    uint installed : 1;
    uint shown : 1;
    uint resizible : 1;
    uint systemBorder : 1;
    uint mouseOverFrame : 1;
    uint styledFrame : 1;
    uint extendViewIntoTitleBar : 1;
    uint maximized : 1;
    uint minimized : 1;
    uint frameless : 1;
    uint darkMode : 1;
    uint cursorOverridden : 1;
    uint wizardSupports : 1;
    uint forwardingToWindow : 1;
    BackdropWindowEffect backdropEffect = BackdropNone;
    Qt::WindowFlags windowFlags;
    BackstageWidget *backstageWidget = nullptr;
    WindowTitleBar::WidgetAlign widgetAlign = WindowTitleBar::WidgetAlignLeft;
    QRect captionRect;
    int frameHitCode = 0;
    int hoveredSubControl = 0;
    int pressedSubControl = 0;
    QRectF systemButtonsRect;
    double borderThickness = -1;
    double titleHeight = -1;
    double requestedBorderThickness = -1;
    double requestedTitleHeight = -1;
    QIcon icon;
    WindowTitleBar::SystemButtons systemButtons = WindowTitleBar::SysMenuButton;
    QElapsedTimer doubleClickTimer;
    QPointF lastPressPos;
    QColor backgroundColor;
    QColor textColor;
    QPalette palette;
    QMarginsF nativeFrameOffset;
    QPointer<ExendedView> view;
    QMargins savedContentsMargins;
    QPixmap m_desktopBackdrop;
    int filterDepth = 0;
    QMetaObject::Connection screenConnection;

    static bool s_compositionEnabled;

private Q_SLOTS:
    void backstageWidgetUpdate(const QList<QRectF> &region);
    void screenChanged(QScreen *screen);

private:
    bool defaultEventFilter(QObject *watched, QEvent *event);
    friend class WindowTitleBar;
};

// The title bar with Qt means only: the window is frameless at the window manager
// and the title bar and frame are painted inside it.
class VORLIN_BASE_EXPORT WindowTitleBarPrivateQt : public WindowTitleBarPrivate
{
    Q_OBJECT
public:
    WindowTitleBarPrivateQt();
    ~WindowTitleBarPrivateQt() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool checkDoubleClick(int button, const QPointF &globalPos, int frameHitCode) override;
    bool installFrame() override;
    void removeFrame() override;
    QPointF mapFromGlobal(const QPointF &pos) const override;
    QPointF mapToGlobal(const QPointF &pos) const override;
    QPointF mapToFrame(const QPointF &pos) const override { return pos; }
    void updateWindowState(bool relayout) override;
    bool isStyledCase() const override { return true; }

    bool isActive() const override;
    void showSystemMenu(const QPoint &globalPos) override;
    virtual void updateWindowSize();

protected:
    // The window manager moves and sizes frameless windows; false where it cannot.
    virtual bool startSystemGesture(int frameHitCode);
    // Whether the window manager is told to draw no frame of its own.
    virtual bool framelessAtWindowManager() const { return true; }
    void setNativeFrameless(bool frameless);
};

// Test seam: which event type opens the context menu (true: release).
VORLIN_BASE_EXPORT void vln_setContextMenuOnRelease(int onRelease);

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWTITLEBAR_P_H
