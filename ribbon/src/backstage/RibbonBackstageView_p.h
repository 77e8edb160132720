#ifndef VORLIN_RIBBONBACKSTAGEVIEW_P_H
#define VORLIN_RIBBONBACKSTAGEVIEW_P_H

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>

#include "backstage/RibbonBackstageView.h"

class QScrollBar;
class QStyleOptionMenuItem;

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonBackstageView;

// The back button at the top of the command column, in styles that hide the
// ribbon's tabs while the view shows.
class VORLIN_RIBBON_EXPORT RibbonBackstageCloseButton : public QToolButton
{
public:
    explicit RibbonBackstageCloseButton(QWidget *parent);
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The command column at the left of the view: one row per action of the view.
class VORLIN_RIBBON_EXPORT RibbonBackstageViewMenu : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBackstageViewMenu(RibbonBackstageView *view);

    QSize sizeHint() const override;
    void ensureLayout();
    void markDirty();
    void updateCloseButton();
    void initRowOption(QStyleOptionMenuItem *option, QAction *action) const;
    QRect rowRect(const QAction *action);
    QAction *actionAt(const QPoint &pos);
    void updateRow(const QAction *action);

    RibbonBackstageView *view;
    RibbonBackstageCloseButton *closeButton = nullptr;
    int contentHeight = 0;
    int scrollOffset = 0;
    bool pressed = false;
    bool layoutDirty = true;
    int columnWidth = 132;
    int maxIconWidth = 0;
    QList<QRect> rowRects;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void layoutRows();
};

class VORLIN_RIBBON_EXPORT RibbonBackstageViewPrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(RibbonBackstageView)
    explicit RibbonBackstageViewPrivate(RibbonBackstageView *view) : vln_q_ptr(view) { }
    static RibbonBackstageViewPrivate *get(RibbonBackstageView *view) { return view->vln_d_func(); }

    enum CommandKind { PageCommand, SeparatorCommand, PlainCommand };
    static CommandKind kindOf(const QAction *action);
    static QWidget *pageOf(const QAction *action);

    void init();
    bool hidesTabs() const;
    RibbonBar *owningBar() const;
    int barTabAreaHeight() const;
    int barTabRowBottom() const;
    void setBarBackstageActive(bool active);
    void updateViewGeometry();
    void layoutPage();
    void updateScrollBars();
    void applyScroll();
    void relayout();
    void setCurrentAction(QAction *action);
    void scrollTriggered(QScrollBar *bar, int &position, int max, int action);

public Q_SLOTS:
    void scrollVertTriggered(int action);
    void scrollHorzTriggered(int action);

public:
    RibbonBackstageView *vln_q_ptr;
    bool closePrevented = false;
    int verticalPosition = 0;
    int horizontalPosition = 0;
    int contentHeight = 0;
    QHash<QWidget *, QSize> pageSizes;
    QScrollBar *verticalBar = nullptr;
    QScrollBar *horizontalBar = nullptr;
    RibbonBackstageViewMenu *menu = nullptr;
    QPointer<QWidget> activePage;
    QAction *currentAction = nullptr;
    QSize activePageSize = QSize(-1, -1);
    QHash<QAction *, QPointer<QWidget>> pageWidgets;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBACKSTAGEVIEW_P_H
