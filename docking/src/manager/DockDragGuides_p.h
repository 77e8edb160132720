#ifndef VORLIN_DOCKDRAGGUIDES_P_H
#define VORLIN_DOCKDRAGGUIDES_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "manager/DockDefines.h"

VORLIN_BEGIN_NAMESPACE

class DockMarkerStyleOption;
class DockWidgetDragDrop;

// One edge marker or one diamond of markers shown while a panel is dragged.
class VORLIN_DOCKING_EXPORT DockGuideDiamond : public QWidget
{
    Q_OBJECT
public:
    DockGuideDiamond(DockWidgetDragDrop *controller, int markerFlags, QWidget *parent);
    ~DockGuideDiamond() override;

    int markerFlags() const { return m_markerFlags; }
    int hoveredMarker() const { return m_hoveredMarker; }
    void setHoveredMarker(int subControl);
    int diamondKind() const;
    // The style sub-control bits of the markers this window shows.
    int subControls() const;
    QSize sizeHint() const override;
    int hitTestMarker(const QPoint &globalPos) const;
    int markerFromSubControl(int subControl) const;
    void initMarkerOption(DockMarkerStyleOption *option) const;
    void updateMask();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DockWidgetDragDrop *m_controller;
    int m_markerFlags;
    int m_hoveredMarker = 0;
};

// The invisible window moved in place of the panel when the panel's contents are not shown while dragging.
class VORLIN_DOCKING_EXPORT HighlightFrameMessages : public QWidget
{
    Q_OBJECT
public:
    HighlightFrameMessages(QWidget *parent, DockWidgetDragDrop *controller);
    ~HighlightFrameMessages() override;

protected:
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DockWidgetDragDrop *m_controller;
};

// Marks where the dragged panel would land.
class VORLIN_DOCKING_EXPORT DockWidgetPhantomWidget : public QWidget
{
    Q_OBJECT
public:
    DockWidgetPhantomWidget(DockWidgetDragDrop *controller, QWidget *parent);
    ~DockWidgetPhantomWidget() override;

    HighlightFrameMessages *frameWindow() const { return m_frame; }
    bool isOutlineOnly() const { return m_outlineOnly; }
    bool hasTab() const { return m_tab; }
    void setTab(bool tab) { m_tab = tab; }
    int tabPosition() const { return m_tabPosition; }
    void setTabPosition(int position) { m_tabPosition = position; }
    QRect tabRect() const { return m_tabRect; }
    void setTabRect(const QRect &rect) { m_tabRect = rect; }
    // The outline the mask is made of, in window coordinates; empty when there is no mask.
    QPolygon outline() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DockWidgetDragDrop *m_controller;
    QPointer<HighlightFrameMessages> m_frame;
    bool m_outlineOnly = false;
    bool m_tab = false;
    int m_tabPosition = 3;
    QRect m_tabRect;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKDRAGGUIDES_P_H
