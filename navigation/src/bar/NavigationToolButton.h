#ifndef VORLIN_NAVIGATIONTOOLBUTTON_H
#define VORLIN_NAVIGATIONTOOLBUTTON_H

#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>
#include <VorlinPathweave/NavigationButton.h>

VORLIN_BEGIN_NAMESPACE

class NavigationBar;
class NavigationToolButtonPrivate;
class NavigationWidgetButtonPrivate;

// A button of the navigation bar: icon and text along the bar, shrinking step by step when room is short,
// collapsing into a box that shows its content in a popup, and opening a menu pane through the bar.
class VORLIN_PATHWEAVE_EXPORT NavigationToolButton : public NavigationItem
{
    Q_OBJECT
public:
    explicit NavigationToolButton(NavigationBar *bar = nullptr);
    ~NavigationToolButton() override;

    NavigationBar *navigationBar() const;
    void setNavigationBar(NavigationBar *bar);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::ToolButtonStyle buttonStyle() const;
    void setButtonStyle(Qt::ToolButtonStyle style);

    QWidget *menu() const;
    void setMenu(QWidget *menu);
    bool isMenuVisible() const;
    void setMenuVisible(bool visible);

    ExpandingMode getExpandingMode() const;
    void setExpandingMode(ExpandingMode mode);
    bool canExpand() const;
    bool canReduce() const;
    void expand();
    void reduce();
    ExpandingMode contentExpandingMode() const;
    Qt::Orientation orientation() const;
    int layoutArea() const;
    bool isActionVisible() const;
    bool isSplitButton() const;
    bool isSplitButtonChecked() const;
    int heightHint() const;
    QRect buttonRect() const;
    QRect splitButtonRect() const;
    QBrush getBackgroundBrush() const;
    QBrush getCheckedBackgroundBrush() const;
    QWidget *buttonPopup();
    void showContentInPopup();

    QSize calcIconSize(ExpandingMode mode, Qt::Orientation orientation) const;
    QSize calcIconAndContentSize(ExpandingMode mode, Qt::Orientation orientation) const;
    QSize calcSizeHint(ExpandingMode mode, Qt::Orientation orientation, bool split) const;
    QSize sizeHint() const override;
    void updateIcon();
    void paintContent(QPainter *painter, const QRect &rect, ExpandingMode mode, Qt::Orientation orientation,
            bool hover);
    void paintPopupContent(QPainter *painter, const QRect &rect);
    void splitButtonClick();

    void actionChanged() override;
    void acceptClick() override;
    void updateToolTip() override;
    virtual void layoutSizeChanged();
    virtual void updateLayout();
    virtual void updatePopupLayout();
    virtual QSize calcContentSize(ExpandingMode mode, Qt::Orientation orientation) const;
    virtual bool isPopupMode() const;
    virtual bool isPopupModeSupported() const;

protected:
    NavigationToolButton(NavigationToolButtonPrivate &d, NavigationBar *bar);
    bool event(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void menuVisibleChanged(bool visible);

private:
    VORLIN_DECLARE_PRIVATE(NavigationToolButton)
    Q_DISABLE_COPY(NavigationToolButton)
};

// A bar button that hosts an application widget beside its icon.
class VORLIN_PATHWEAVE_EXPORT NavigationWidgetButton : public NavigationToolButton
{
    Q_OBJECT
public:
    explicit NavigationWidgetButton(NavigationBar *bar = nullptr);
    ~NavigationWidgetButton() override;

    QWidget *widget() const;
    void setWidget(QWidget *widget);

    QSize sizeHint() const override;
    void updateLayout() override;
    void layoutSizeChanged() override;
    void updatePopupLayout() override;
    QSize calcContentSize(ExpandingMode mode, Qt::Orientation orientation) const override;
    bool isPopupMode() const override;
    bool isPopupModeSupported() const override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationWidgetButton)
    Q_DISABLE_COPY(NavigationWidgetButton)
};

class VORLIN_PATHWEAVE_EXPORT NavigationSearchWidget : public QLineEdit
{
    Q_OBJECT
public:
    explicit NavigationSearchWidget(QWidget *parent = nullptr);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONTOOLBUTTON_H
