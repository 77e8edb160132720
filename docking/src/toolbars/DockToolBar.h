/*
 * Declares a dockable tool bar widget together with the small widgets that appear on it: action
 * buttons, separators and two end buttons. DockToolBar holds the public settings, and the layout
 * returned by toolBarLayout() creates and places those small widgets. Changes travel by signals:
 * the layout connects new action buttons to iconSizeChanged and toolButtonStyleChanged, and
 * connects separators and the extent button to the bar's orientation signal.
 */
#ifndef VORLIN_DOCKTOOLBAR_H
#define VORLIN_DOCKTOOLBAR_H

#include <QtWidgets/QToolButton>
#include <VorlinDocking/DockBarBase.h>

QT_BEGIN_NAMESPACE
class QStyleOptionToolBar;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class DockToolBarPrivate;
class DockToolBarLayout;

// A dockable tool bar: actions shown as buttons in lines, with an overflow and a customize button at the end.
class VORLIN_DOCKING_EXPORT DockToolBar : public DockBarBase
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(Qt::ToolButtonStyle toolButtonStyle READ toolButtonStyle WRITE setToolButtonStyle NOTIFY
                    toolButtonStyleChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit DockToolBar(QWidget *parent = nullptr);
    DockToolBar(const QString &title, QWidget *parent = nullptr);
    ~DockToolBar() override;

    void clear();
    using QWidget::addAction;
    // Declaring addAction here hides the QWidget overloads of that name, which is why the using
    // line above is needed.
    QAction *addAction(const QString &text);
    QAction *addAction(const QIcon &icon, const QString &text);
    QAction *addSeparator();
    QAction *insertSeparator(QAction *before);
    QAction *addWidget(QWidget *widget);
    QAction *insertWidget(QAction *before, QWidget *widget);
    QRect actionGeometry(QAction *action) const;
    QAction *actionAt(const QPoint &p) const;
    QAction *actionAt(int x, int y) const { return actionAt(QPoint(x, y)); }
    QWidget *widgetForAction(QAction *action) const;
    QSize iconSize() const;
    Qt::ToolButtonStyle toolButtonStyle() const;
    DockToolBarLayout *toolBarLayout() const;

    void setVisible(bool visible) override;
    virtual void initStyleOption(QStyleOptionToolBar *option) const;

public Q_SLOTS:
    void setIconSize(const QSize &iconSize);
    void setToolButtonStyle(Qt::ToolButtonStyle toolButtonStyle);

Q_SIGNALS:
    // The layout forwards QToolButton::triggered of the buttons it makes to this signal; an action
    // shown by its own widget gets no such connection.
    void actionTriggered(QAction *action);
    // Existing buttons follow a new size through this signal, since the layout reads iconSize()
    // just once per button, when it creates it.
    void iconSizeChanged(const QSize &iconSize);
    void toolButtonStyleChanged(Qt::ToolButtonStyle toolButtonStyle);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect handleRect() const;
    VORLIN_DECLARE_PRIVATE(DockToolBar)
    Q_DISABLE_COPY(DockToolBar)
};

// The button that shows one action of a tool bar.
class VORLIN_DOCKING_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Stands for a separator action that brings no widget of its own. It gets no entry in the
// customize menu.
class VORLIN_DOCKING_EXPORT DockToolBarSeparator : public QWidget
{
    Q_OBJECT
public:
    explicit DockToolBarSeparator(DockToolBar *parent);
    Qt::Orientation orientation() const { return m_orientation; }
    QSize sizeHint() const override;

public Q_SLOTS:
    void setOrientation(Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation = Qt::Horizontal;
};

// Opens what does not fit: a menu in popup mode, more lines in expanding mode.
class VORLIN_DOCKING_EXPORT DockToolBarExtentButton : public QToolButton
{
    Q_OBJECT
public:
    explicit DockToolBarExtentButton(QWidget *parent);
    QSize sizeHint() const override;

public Q_SLOTS:
    void setOrientation(Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Its menu holds a submenu with checkable entries for the bar's items, so a user can take them off
// the bar and put them back.
class VORLIN_DOCKING_EXPORT DockToolBarCustomizeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit DockToolBarCustomizeButton(QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKTOOLBAR_H
