#ifndef VORLIN_DOCKWINDOW_H
#define VORLIN_DOCKWINDOW_H

#include <QtCore/QPointer>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>
#include <VorlinDocking/DockDefines.h>

VORLIN_BEGIN_NAMESPACE

// Common base of the windows that hold a part of the panel tree outside the main area.
class VORLIN_DOCKING_EXPORT DockWindowBase : public QWidget
{
    Q_OBJECT
public:
    explicit DockWindowBase(DockPanelManager *manager);
    ~DockWindowBase() override;

private:
    Q_DISABLE_COPY(DockWindowBase)
};

class DockWindowPrivate;

// A floating window with its own small panel tree: a split node at the root, tab groups below.
class VORLIN_DOCKING_EXPORT DockWindow : public DockWindowBase
{
    Q_OBJECT
public:
    explicit DockWindow(DockLayoutEngine *engine);
    ~DockWindow() override;

    void initializationWindow(DockPanelBase *panel);
    void finalizationWindow();
    DockLayoutPanel *layoutPanel() const;
    DockPanelManager *dockManager() const;
    virtual void focusChanged(QWidget *oldWidget, QWidget *newWidget);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    friend class DockWindowPrivate;
    DockWindowPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockWindow)
    Q_DISABLE_COPY(DockWindow)
};

// Stacks the window's own title bar above its panel tree.
class VORLIN_DOCKING_EXPORT DockWindowLayout : public QLayout
{
    Q_OBJECT
public:
    enum Slot { PanelSlot = 0, TitleSlot = 1 };
    explicit DockWindowLayout(QWidget *parent);
    ~DockWindowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect &rect) override;

    QWidget *widgetForSlot(Slot slot) const;
    void setWidgetForSlot(Slot slot, QWidget *widget);
    QRect titleRect() const { return m_titleRect; }

private:
    QPointer<QWidget> m_widgets[2];
    QRect m_titleRect;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKWINDOW_H
