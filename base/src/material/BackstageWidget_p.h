#ifndef VORLIN_BACKSTAGEWIDGET_P_H
#define VORLIN_BACKSTAGEWIDGET_P_H

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QWidget>

#include "material/BackstageWidget.h"

QT_BEGIN_NAMESPACE
class QGraphicsProxyWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class BackstageSharedWindow;

// The scene of a shared window; it reports what changed in its items.
class QGraphicsSceneEx : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit QGraphicsSceneEx(BackstageSharedWindow *window);
    BackstageSharedWindow *window() const { return m_window; }

private:
    BackstageSharedWindow *m_window;
};

// The invisible window that holds the hosted widgets of one top-level window.
class VORLIN_BASE_EXPORT BackstageSharedWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BackstageSharedWindow(QWidget *keyWindow);
    ~BackstageSharedWindow() override;

    static BackstageSharedWindow *find(QWidget *keyWindow);
    static int count();

    QGraphicsSceneEx *scene() { return &m_scene; }
    QGraphicsProxyWidget *ownProxy() const { return m_ownProxy; }
    QWidget *keyWindow() const { return m_keyWindow; }
    const QList<BackstageWidget *> &hosts() const { return m_hosts; }

    void attach(BackstageWidget *host);
    void detach(BackstageWidget *host);
    void release();
    void activateScene();
    void deactivateScene();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void sceneChanged(const QList<QRectF> &region);

private:
    QGraphicsSceneEx m_scene;
    QList<BackstageWidget *> m_hosts; // in attach order, the order their repaints are reported in
    QGraphicsProxyWidget *m_ownProxy = nullptr;
    QWidget *m_keyWindow = nullptr;
    bool m_released = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_BACKSTAGEWIDGET_P_H
