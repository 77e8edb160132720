/*
 * Shows one view's root primitive in a widget and keeps the widget's opaque-paint attribute in
 * step with what that root covers.
 */
#ifndef VORLIN_GRIDVIEWPORT_H
#define VORLIN_GRIDVIEWPORT_H

#include <QtCore/QPointer>

#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridViewBase.h>

VORLIN_BEGIN_NAMESPACE

// The grid widget's viewport: hosts the root primitive of the current root view.
class VORLIN_GRID_EXPORT GridViewport : public GraphicControl
{
    Q_OBJECT
public:
    explicit GridViewport(QWidget *parent);
    ~GridViewport() override;

    GridViewBase *view() const { return m_view; }
    void setView(GridViewBase *view);
    bool isPaintLocked() const override;
    GridDragDropObject *createNativeDragDropObject(const QPoint &pos) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool rootPaintsOpaquely() const;
    // Becomes null by itself when the view is destroyed, so the paint lock and opacity tests check
    // it first.
    QPointer<GridViewBase> m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWPORT_H
