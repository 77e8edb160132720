/*
 * Keeps the settings of a panel manager as plain values with defaults. No setter emits a signal,
 * so a new value takes effect when a reader next asks for it; the drag code does that once, in
 * beginDrag().
 */
#ifndef VORLIN_DOCKPANELOPTIONS_H
#define VORLIN_DOCKPANELOPTIONS_H

#include <QtCore/QEasingCurve>
#include <VorlinDocking/DockWidgetPanel.h>

VORLIN_BEGIN_NAMESPACE

// Options of a panel manager, read by its panels. Setters only store.
class VORLIN_DOCKING_EXPORT DockPanelOptions : public QObject
{
    Q_OBJECT
public:
    DockPanelOptions();
    explicit DockPanelOptions(DockPanelManager *manager);
    ~DockPanelOptions() override;

    DockWidgetPanel::DockPanelFeatures features() const { return m_features; }
    void setFeatures(DockWidgetPanel::DockPanelFeatures features) { m_features = features; }
    int margin() const { return m_margin; }
    void setMargin(int margin) { m_margin = margin; }
    bool isDockPanelFullContentsWhileDraggingShown() const { return m_fullContents; }
    void setDockPanelFullContentsWhileDraggingShown(bool show) { m_fullContents = show; }
    bool isArrowMarkersShown() const { return m_arrowMarkers; }
    void setArrowMarkersShown(bool show) { m_arrowMarkers = show; }
    bool isDockPanelTransparentWhileDragging() const { return m_transparent; }
    void setDockPanelTransparentWhileDragging(bool transparent) { m_transparent = transparent; }
    bool isAutoHideAnimationEnabled() const { return m_animation; }
    void setAutoHideAnimationEnabled(bool enabled) { m_animation = enabled; }
    int autoHideAnimationDuration() const { return m_duration; }
    void setAutoHideAnimationDuration(int duration) { m_duration = duration; }
    QEasingCurve autoHideAnimationEasingCurve() const { return m_curve; }
    void setAutoHideAnimationEasingCurve(const QEasingCurve &curve)
    {
        // Skips assigning the member to itself. A curve obtained from the getter is a copy and is
        // assigned normally.
        if (&curve != &m_curve)
            m_curve = curve;
    }
    int autoHideInactiveInterval() const { return m_inactiveInterval; }
    void setAutoHideInactiveInterval(int interval) { m_inactiveInterval = interval; }

private:
    // Has no initializer of its own, so it starts as an empty set of flags.
    DockWidgetPanel::DockPanelFeatures m_features;
    int m_margin = 0;
    // A drag ignores this when one of its panels may not float, since the contents then have no
    // window to move in.
    bool m_fullContents = true;
    bool m_arrowMarkers = true;
    // Also governs the arrow markers: a drag shows them when both this and m_arrowMarkers are set.
    bool m_transparent = true;
    bool m_animation = true;
    int m_duration = 200;
    QEasingCurve m_curve = QEasingCurve(QEasingCurve::OutExpo);
    int m_inactiveInterval = 1000;
    Q_DISABLE_COPY(DockPanelOptions)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKPANELOPTIONS_H
