/*
 * Declares a tab widget and the abstract bar that holds such tabs. A concrete bar must supply
 * createTab() for the kind of tab and paintTabBarBase() for the base drawing. Both classes keep
 * their state in private objects behind vln_d_ptr: a tab's data point back at its bar, while the
 * bar's data list the tabs, so calls by index and calls by tab pointer meet at the same widgets.
 * Each class is a friend of the other, which lets them reach members that subclasses and
 * applications cannot.
 */
#ifndef VORLIN_ABSTRACTTABBAR_H
#define VORLIN_ABSTRACTTABBAR_H

#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

// Used only through a pointer below, so a forward declaration is enough; code that reads its
// fields must include the Qt header itself.
class QStyleOptionTabBarBase;

VORLIN_BEGIN_NAMESPACE

class AbstractTabBar;
class AbstractTabPrivate;
class AbstractTabBarPrivate;
class StyleOptionTab;

// One tab of an AbstractTabBar; it paints itself through the style.
class VORLIN_BASE_EXPORT AbstractTab : public QWidget
{
    Q_OBJECT
public:
    AbstractTab(AbstractTabBar *bar, const QIcon &icon, const QString &text);
    ~AbstractTab() override;

    AbstractTabBar *tabBar() const;
    int index() const;
    bool isCurrent() const;
    int shortcutId() const;
    void updateShortcut();

    QString text() const;
    virtual void setText(const QString &text);
    QString toolTipText() const;
    void setToolTipText(const QString &tip);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    // The private data hold this in a QPointer, so the tab does not keep the object alive, and the
    // stored pointer turns null when the object is destroyed.
    QObject *object() const;
    void setObject(QObject *object);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    // Starts at -1 in a new tab's private data, a value that no position in the bar can have.
    int previousIndex() const;
    int dragOffset() const;
    bool isCloseButtonHovered() const;
    bool isCloseButtonPressed() const;

    // Not virtual, unlike initStyleOption(), so a subclass that needs more fields in the option
    // overrides the latter.
    void initBasicStyleOption(StyleOptionTab *option) const;
    virtual void initStyleOption(StyleOptionTab *option) const;
    virtual void paint(QPainter *painter, const StyleOptionTab *option);
    void startAnimation(AbstractTabBar *bar, int duration);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    virtual void clicked();
    virtual void dblClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

    // No constructor of the tab takes a private object, so a subclass cannot put its own data here
    // as it can with AbstractTabBar.
    AbstractTabPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(AbstractTab)
    Q_DISABLE_COPY(AbstractTab)
    friend class AbstractTabBar;
    // Friendship opens the protected event handlers and the private data of a tab to the bar's
    // private class too.
    friend class AbstractTabBarPrivate;
};

// A horizontal bar of tab widgets with keyboard, wheel and mnemonic navigation,
// close buttons, moving by drag, scrolling and widgets at both sides.
class VORLIN_BASE_EXPORT AbstractTabBar : public QWidget
{
    Q_OBJECT
public:
    // Chosen through setSelectionBehaviorOnRemove(); a new bar starts with SelectRightTab. The
    // values are spelled out, so reordering the names would not change them.
    enum SelectionBehavior { SelectLeftTab = 0, SelectRightTab = 1, SelectPreviousTab = 2 };
    Q_ENUM(SelectionBehavior)

    explicit AbstractTabBar(QWidget *parent = nullptr);
    ~AbstractTabBar() override;

    int addTab(const QString &text, QObject *object = nullptr);
    int addTab(const QIcon &icon, const QString &text, QObject *object = nullptr);
    int insertTab(int index, const QString &text, QObject *object = nullptr);
    int insertTab(int index, const QIcon &icon, const QString &text, QObject *object = nullptr);
    void removeTab(int index);
    virtual void moveTab(int from, int to);

    int count() const;
    AbstractTab *tabAt(int index);
    const AbstractTab *tabAt(int index) const;
    AbstractTab *tabAt(const QPoint &pos) const;
    int indexAtPos(const QPoint &pos) const;
    int tabIndex(const AbstractTab *tab) const;
    QRect tabRect(int index) const;
    // A new bar starts at -1, meaning no tab is current, so check the result before using it as a
    // position.
    int currentIndex() const;
    AbstractTab *currentTab() const;
    // Returned by value: the list does not follow later changes, and a pointer in it dangles once
    // that tab is deleted.
    QList<AbstractTab *> visibleTabs() const;
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    bool isTabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString &tip);
    void setCurrentNextEnabledIndex(int step);
    int selectNewCurrentIndexFrom(int start) const;
    void moveTabOffset(int index, int offset);
    void moveTabPosition(int from, int to);
    void moveTabStopped(int index);
    bool stopAnimation();
    void createMovableTab();
    int calcPosition(int from, int to, int index) const;
    void closeButtonPressed(int index);

    QSize iconSize() const;
    // The stored size starts as a default QSize, which is invalid (-1, -1) rather than empty (0,
    // 0).
    void setIconSize(const QSize &size);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    bool tabsClosable() const;
    // Closing, like moving through setMovable(), is off in a new bar.
    void setTabsClosable(bool closable);
    bool isMovable() const;
    void setMovable(bool movable);
    bool isScrollable() const;
    void setScrollable(bool scrollable);
    bool scrollButtonsBeside() const;
    void setScrollButtonsBeside(bool beside);
    SelectionBehavior selectionBehaviorOnRemove() const;
    void setSelectionBehaviorOnRemove(SelectionBehavior behavior);
    // The private data start with RightToLeft, the direction in which a QBoxLayout places its
    // first item at the right end.
    void setDirectionRightSide(QBoxLayout::Direction direction);
    bool isAnimated() const;
    QWidget *scrollView() const;
    int pressedIndex() const;
    bool isDragInProgress() const;

    int addWidgetToLeftSide(QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    int insertWidgetToLeftSide(int index, QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    int addWidgetToRightSide(QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    int insertWidgetToRightSide(int index, QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void removeWidget(QWidget *widget);
    int indexToLastRightWidget() const;

    void updateLayout(bool force = false);
    void refresh();
    void updateLayoutWidgets();
    QSize calcSizeHint();
    QRect calcCenterRect() const;
    static QSize calcMinSize(QWidget *widget);
    void calcFirstLastVisible(int index, bool visible, bool remove);
    QSize sizeHint() const override;

    // Being pure virtual, this must not be reached from the constructors or destructor of
    // AbstractTabBar, when the subclass part does not exist.
    virtual AbstractTab *createTab(const QIcon &icon, const QString &text, QObject *object) = 0;
    virtual int overlapping() const;
    virtual void paintTabBarBase(QPainter *painter, QStyleOptionTabBarBase *option) = 0;
    virtual void invalidateLayout();

Q_SIGNALS:
    // The flag is passed by reference so that a slot can answer the emitter. That needs a direct
    // connection, because the slot has to write it before the emit statement returns.
    void currentAboutToBeChanged(int index, bool &changed);
    void currentChanged(int index);
    void tabCloseRequested(int index);
    void tabMoved(int from, int to);

public Q_SLOTS:
    void setCurrentIndex(int index);

protected:
    // Lets a subclass hand in a private object derived from AbstractTabBarPrivate, whose virtual
    // destructor allows deletion through the base pointer.
    AbstractTabBar(AbstractTabBarPrivate &d, QWidget *parent);
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    AbstractTabBarPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(AbstractTabBar)
    Q_DISABLE_COPY(AbstractTabBar)
    friend class AbstractTab;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ABSTRACTTABBAR_H
