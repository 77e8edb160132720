#ifndef VORLIN_DOCKAUTOHIDEWINDOW_P_H
#define VORLIN_DOCKAUTOHIDEWINDOW_P_H

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>

#include "windows/DockAutoHideWindow.h"

VORLIN_BEGIN_NAMESPACE

class DockAutoHideWindowAnimation : public QVariantAnimation
{
public:
    explicit DockAutoHideWindowAnimation(DockAutoHideWindow *window) : QVariantAnimation(nullptr), m_window(window) { }

    QPointer<DockAutoHideWindow> m_window;
    bool m_closing = false;
    bool m_watchCursor = false;

protected:
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;
    void updateCurrentValue(const QVariant &value) override;
};

class DockAutoHideWindowPrivate
{
public:
    virtual ~DockAutoHideWindowPrivate();

    DockPanelManager *manager() const;
    DockLayoutPanel *mainArea() const;
    void slide(bool animate, bool closing);
    QRect computeTarget(const QRect &area) const;
    int effectiveSide() const;
    bool cursorOver() const;

    QPointer<DockTabbedLayoutPanel> m_group;
    QPointer<DockAutoHideLayoutPanel> m_owner;
    int m_side = 3;
    DockAutoHideWindowAnimation *m_animation = nullptr;
    QTimer m_closeTimer;
    QCursor m_groupCursor;
    QRect m_strip;
    QRect m_range;
    QRect m_area;
    QRect m_target;
    bool m_vertical = true;
    bool m_resizing = false;
    DockAutoHideWindow *vln_q_ptr = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKAUTOHIDEWINDOW_P_H
