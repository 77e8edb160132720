/*
 * Hosts a real widget on behalf of another widget, the view, which lends it an area to be painted
 * in and to take input from. The base class ties a host to its view and to the invisible shared
 * window; the derived class adds the hosted widget, a rectangle, and pointers that track the
 * pressed, entered and cursor widgets. Input goes in through the send_ functions, painting comes
 * out through paintContent, and the changed signal carries the areas that changed.
 */
#ifndef VORLIN_BACKSTAGEWIDGET_H
#define VORLIN_BACKSTAGEWIDGET_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QCursor>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QContextMenuEvent;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class BackstageSharedWindow;

// Keeps a real widget alive inside an invisible window so that it can be
// painted into, and receive the input of, an area of another widget.
class VORLIN_BASE_EXPORT BackstageWidgetBase : public QObject
{
    Q_OBJECT
public:
    BackstageWidgetBase(QWidget *view, QObject *parent);
    ~BackstageWidgetBase() override;

    // Null once the view has been destroyed, because m_view is a QPointer; test the result before
    // using it.
    QWidget *viewWidget() const { return m_view.data(); }
    virtual QWidget *widget() const = 0;

Q_SIGNALS:
    void changed(const QList<QRectF> &region);

protected:
    QPointer<QWidget> m_view; // not owned; may go before the host
    // Starts out null; the friend declaration below lets the shared window reach it directly.
    BackstageSharedWindow *m_sharedWindow = nullptr;
    friend class BackstageSharedWindow;
};

class VORLIN_BASE_EXPORT BackstageWidget : public BackstageWidgetBase
{
    Q_OBJECT
public:
    BackstageWidget(QWidget *view, QObject *parent = nullptr);
    ~BackstageWidget() override;

    QWidget *widget() const override { return m_widget; }
    void setWidget(QWidget *widget, const QRect &rect);
    QGraphicsScene *scene() const;

    // Stores the rectangle and nothing more: no widget is moved and no repaint is requested here.
    void setGeometry(const QRect &rect) { m_geometry = rect; }
    QRect geometry() const { return m_geometry; }
    void syncToView();
    void paintContent(QPainter &painter);
    void setGlobalPos(const QPointF &pos) const;

    void send_mousePressEvent(QMouseEvent *event);
    void send_mouseMoveEvent(QMouseEvent *event);
    void send_mouseReleaseEvent(QMouseEvent *event);
    void send_mouseDoubleClickEvent(QMouseEvent *event);
    void send_wheelEvent(QWheelEvent *event);
    void send_contextMenuEvent(QContextMenuEvent *event);
    void send_mouseOverEvent(const QPoint &pos);
    void send_mouseOutEvent(const QPoint &pos);
    void send_keyPressEvent(QKeyEvent *event, const QPoint &globalPos);
    void send_keyReleaseEvent(QKeyEvent *event);
    void send_shortcutEvent(QKeyEvent *event);
    void send_shortcutOverrideEvent(QKeyEvent *event);
    bool tryShortcut(QKeyEvent *event);
    void send_focusInEvent(Qt::FocusReason reason);
    void send_focusOutEvent(Qt::FocusReason reason);
    void send_inputMethodEvent(QInputMethodEvent *event);

    QWidget *findWidgetByPos(const QPoint &pos) const;
    void checkCursor(const QPoint &pos);
    void updateMousePressWidget(QWidget *widget, Qt::MouseButtons buttons);

    bool hasFocusItem() const;
    // A constant answer; neither m_pressWidget nor m_pressButtons is consulted.
    bool hasMouseGrabber() const { return false; }
    bool isInputMethodSupported() const;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    bool hasCursor() const { return m_cursorWidget != nullptr; }
    QCursor cursor() const;

    void activate();
    void deactivate();

protected:
    void connectWidget(const QRect &rect);
    void disconnectWidget();

private Q_SLOTS:
    void widgetDestroyed();

private:
    bool isEnabledWidget() const;
    QWidget *focusTarget() const;
    QPoint translatedPos(const QPointF &viewPos, QWidget *target) const;
    void deliverMouse(QMouseEvent *event, QWidget *target, bool startAccepted);
    void dispatchEnterLeave(QWidget *enter, const QPointF &globalPos);
    void detach();
    void emitScene(const QRegion &region);
    friend class BackstageSharedWindow;

    QWidget *m_widget = nullptr;
    QWidget *m_cursorWidget = nullptr;
    QWidget *m_pressWidget = nullptr;
    QGraphicsProxyWidget *m_childProxy = nullptr;
    Qt::MouseButtons m_pressButtons;
    QRect m_geometry;
    // A QPointer, so it turns null by itself when the entered widget is destroyed. The raw
    // m_widget, m_cursorWidget and m_pressWidget above do not, and have to be reset by hand.
    QPointer<QWidget> m_lastEntered;
    QRegion m_reportedRegion;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_BACKSTAGEWIDGET_H
