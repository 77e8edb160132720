#ifndef VORLIN_POPUPMENU_P_H
#define VORLIN_POPUPMENU_P_H

#include <QtCore/QPointer>

#include "widgets/PopupMenu.h"
#include "widgets/ScrollWidgetBar.h"

VORLIN_BEGIN_NAMESPACE

class PopupMenuBar;

// The bar's view: paints the menu's items where they scrolled to.
class PopupMenuView : public QWidget
{
public:
    PopupMenuView(QWidget *parent, PopupMenu *menu);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void forward(QMouseEvent *event);
    PopupMenu *menu;
};

// The scroll strip of a popup menu: items (or menu columns) are its columns.
class PopupMenuBar : public AbstractScrollWidgetBar
{
public:
    explicit PopupMenuBar(PopupMenu *menu);
    int getColumnCount() const override;
    QSize getColumnSize(int column) const override;
    void updateLayout() override;
    QSize sizeHint() const override;
    QWidget *createViewWidget() override;
    void updateItemsLayout() override { }
    void keyPressEvent(QKeyEvent *event) override;
    void ensureActiveVisible();
    // While the items do not all fit, each end keeps room for its scroll button, so that no item
    // is cut in half under a button.
    int buttonRoom() const;

    PopupMenu *menu;
    int viewOffset = 0;
};

class VORLIN_BASE_EXPORT PopupMenuPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(PopupMenu)
    PopupMenuPrivate();
    ~PopupMenuPrivate() override;
    static PopupMenuPrivate *get(PopupMenu *menu) { return menu->vln_d_func(); }

    virtual void updateMargins();
    virtual void updateActionRects();
    void styleChanged();
    QMargins frameMargins() const;
    void setFrameMargins(const QMargins &margins);
    QMargins styleFrameMargins() const;

    PopupMenu *vln_q_ptr = nullptr;
    QMargins margins;
    QPointer<QWidget> previewWidget;
    // The scroll bar is handed out (scrollBar()) and may be deleted by the
    // application: a new one is made when the menu next needs it.
    PopupMenuBar *bar() const;
    mutable QPointer<PopupMenuBar> barWidget;
    QList<QSize> columnSizes;
    bool inLayout = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_POPUPMENU_P_H
