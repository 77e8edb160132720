#ifndef VORLIN_ABSTRACTTABBAR_P_H
#define VORLIN_ABSTRACTTABBAR_P_H

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QPixmap>

#include "widgets/AbstractTabBar.h"
#include "widgets/ScrollWidgetBar.h"

VORLIN_BEGIN_NAMESPACE

// Slides a tab's drag offset back to 0.
class DragTabAnimation : public QVariantAnimation
{
public:
    DragTabAnimation(AbstractTab *tab, AbstractTabBar *bar) : tab(tab), bar(bar)
    {
        setEasingCurve(QEasingCurve::InOutQuad);
    }

protected:
    void updateCurrentValue(const QVariant &value) override;
    void updateState(State newState, State oldState) override;

private:
    AbstractTab *tab;
    AbstractTabBar *bar;
};

// The floating image of the dragged tab.
class MovableTabWidget : public QWidget
{
public:
    explicit MovableTabWidget(QWidget *parent) : QWidget(parent) { }
    void setPixmap(const QPixmap &pixmap)
    {
        m_pixmap = pixmap;
        update();
    }
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};

// The scrolling strip of a scrollable tab bar: one column per visible tab.
class ScrollContainer : public AbstractScrollWidgetBar
{
public:
    explicit ScrollContainer(AbstractTabBar *bar);
    int getColumnCount() const override;
    QSize getColumnSize(int column) const override;
    void updateItemsLayout() override { }

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    AbstractTabBar *bar;
};

class AbstractTabPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(AbstractTab)
    static AbstractTabPrivate *get(AbstractTab *tab) { return tab->vln_d_func(); }
    QPoint toBar(const QPoint &pos) const;

    AbstractTab *vln_q_ptr = nullptr;
    QString text;
    QString toolTip;
    QIcon icon;
    QPointer<QObject> object;
    AbstractTabBar *bar = nullptr;
    int shortcutId = 0;
    QSize sizeHint;
    QSize minimumSizeHint;
    bool closeHovered = false;
    bool closePressed = false;
    QColor textColor;
    int previousIndex = -1;
    int dragOffset = 0;
    DragTabAnimation *animation = nullptr;
};

struct SideWidget
{
    int stretch = 0;
    // Handed over by the application, which may delete it at any time.
    QPointer<QWidget> widget;
    bool rightSide = false;
    Qt::Alignment alignment;
};

class AbstractTabBarPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(AbstractTabBar)
    virtual ~AbstractTabBarPrivate() = default;
    static AbstractTabBarPrivate *get(AbstractTabBar *bar) { return bar->vln_d_func(); }

    bool validIndex(int index) const { return index >= 0 && index < tabs.size(); }
    int leftCount() const;
    // Drops side widgets that are gone or were given another parent; true when any was dropped.
    bool forgetSideWidget(const QObject *child);
    void press(const QPoint &pos);
    bool move(const QPoint &pos, Qt::MouseButtons buttons);
    bool release(Qt::MouseButton button);

    // A tab handed out by tabAt() that the application deletes leaves the bar as removeTab() would.
    void forgetTab(AbstractTab *tab);

    AbstractTabBar *vln_q_ptr = nullptr;
    AbstractTab *dyingTab = nullptr;
    QList<AbstractTab *> tabs;
    QList<AbstractTab *> visible;
    int currentIndex = -1;
    int pressedIndex = -1;
    int dragStartIndex = -1;
    QPoint dragStartPosition;
    bool dragInProgress = false;
    int firstVisible = 0;
    int lastVisible = -1;
    bool layoutDirty = false;
    QSize iconSize;
    Qt::TextElideMode elideMode = Qt::ElideRight;
    bool tabsClosable = false;
    bool movable = false;
    AbstractTabBar::SelectionBehavior selectionBehavior = AbstractTabBar::SelectRightTab;
    MovableTabWidget *movingTab = nullptr;
    ScrollContainer *container = nullptr;
    QBoxLayout::Direction rightSideDirection = QBoxLayout::RightToLeft;
    QList<SideWidget> sideWidgets;
    QHBoxLayout *sideLayout = nullptr;
    int tabsWidth = 0;
    int tabsHeight = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ABSTRACTTABBAR_P_H
