#ifndef VORLIN_DOCKAUTOHIDEWINDOW_H
#define VORLIN_DOCKAUTOHIDEWINDOW_H

#include <QtCore/QVariantAnimation>
#include <VorlinDocking/DockWindow.h>

VORLIN_BEGIN_NAMESPACE

class DockAutoHideLayoutPanel;
class DockAutoHideWindowPrivate;

// Slides an auto-hidden tab group out from its window edge over the main area.
class VORLIN_DOCKING_EXPORT DockAutoHideWindow : public DockWindowBase
{
    Q_OBJECT
public:
    explicit DockAutoHideWindow(DockAutoHideLayoutPanel *owner);
    ~DockAutoHideWindow() override;

    DockTabbedLayoutPanel *shownGroup() const;
    void showGroup(DockTabbedLayoutPanel *group);
    void closeWindow(bool animate);
    void setCloseTimerActive(bool active);
    bool isCloseTimerActive() const;
    int closeTimerInterval() const;
    bool isAnimating() const;
    void recomputeGeometry();
    QRect targetGeometry() const;
    int side() const;
    void sizeConstraints(QSize &min, QSize &max, bool addSplitter) const;
    // The range the free edge may be dragged in (x for the left and right edges, y for top and bottom).
    QRect resizeRange(const QRect &mainArea, const QRect &windowRect, QRect *strip = nullptr) const;
    QVariantAnimation *animation() const;

    void setVisible(bool visible) override;

protected Q_SLOTS:
    void closeTimeout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class DockAutoHideWindowAnimation;
    DockAutoHideWindowPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockAutoHideWindow)
    Q_DISABLE_COPY(DockAutoHideWindow)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKAUTOHIDEWINDOW_H
