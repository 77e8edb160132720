/*
 * Holds the state behind the bar and its buttons, together with the helper widgets used when a
 * button does not fit. A collapsed button shows itself either through its
 * NavigationToolButtonPopup or through the overflow menu, which reaches buttons by way of
 * NavigationOverflowAction. The private classes form a chain that mirrors the public one, so a
 * single d pointer serves a button at every level. Most links between the objects are QPointers,
 * because bar, buttons, menus and actions can be deleted independently.
 */
#ifndef VORLIN_NAVIGATIONBAR_P_H
#define VORLIN_NAVIGATIONBAR_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidgetAction>
#include <VorlinBase/PopupMenu.h>

#include "bar/NavigationBar.h"
#include "bar/NavigationButton_p.h"
#include "bar/NavigationToolButton.h"

VORLIN_BEGIN_NAMESPACE

class NavigationBarOverflowMenu;

// Shows a collapsed button's full content just below it.
class VORLIN_PATHWEAVE_EXPORT NavigationToolButtonPopup : public QWidget
{
public:
    explicit NavigationToolButtonPopup(NavigationToolButton *owner);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The size, paint and release handlers test this pointer and do without the button once it is
    // gone.
    QPointer<NavigationToolButton> m_owner;
};

class NavigationToolButtonPrivate : public NavigationItemPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationToolButton)
    QPointer<NavigationBar> bar;
    Qt::ToolButtonStyle buttonStyle = Qt::ToolButtonTextBesideIcon;
    // The four images are cached results of updateIcon(), already turned to the bar's side and
    // coloured for the palette. A null separatorImage tells paintEvent() that they have not been
    // built yet.
    QImage separatorImage;
    QImage splitterImage;
    QImage arrowOnImage;
    QImage arrowOffImage;
    // Steps up by one in reduce() and down by one in expand(), so the enum's numeric order
    // matters.
    ExpandingMode expandingMode = ExpandedMode;
    Qt::Alignment alignment = Qt::AlignLeft;
    QPointer<QWidget> menu;
    bool hoverButton = false;
    // Set by mouseMoveEvent() and cleared by paintEvent() when the pointer has left. acceptClick()
    // reads it to tell a click on the arrow from one on the button.
    bool hoverSplit = false;
    // Created on first use by buttonPopup() as a child of the button, and created again if it was
    // deleted.
    QPointer<NavigationToolButtonPopup> popup;
};

class NavigationWidgetButtonPrivate : public NavigationToolButtonPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationWidgetButton)
    QPointer<QWidget> widget;
};

// The button at the end of the bar that opens the overflow menu.
class VORLIN_PATHWEAVE_EXPORT NavigationBarOverflowMenuButton : public NavigationButton
{
    Q_OBJECT
public:
    explicit NavigationBarOverflowMenuButton(NavigationBar *bar);
    ~NavigationBarOverflowMenuButton() override;
    NavigationBarOverflowMenu *overflowMenu() const { return m_menu; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void overflowClicked(bool checked);

private:
    QPointer<NavigationBar> m_bar;
    QPointer<NavigationBarOverflowMenu> m_menu;
};

class VORLIN_PATHWEAVE_EXPORT NavigationBarOverflowMenu : public PopupMenu
{
    Q_OBJECT
public:
    explicit NavigationBarOverflowMenu(NavigationBar *bar);
    void fill();
    void paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option) override;
    QList<QPointer<NavigationToolButton>> hiddenButtons;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<NavigationBar> m_bar;
};

// Wraps one bar button for the overflow menu; the button is lent, never deleted.
class VORLIN_PATHWEAVE_EXPORT NavigationOverflowAction : public QWidgetAction
{
public:
    NavigationOverflowAction(NavigationToolButton *button, QObject *parent);

protected:
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;

private:
    QPointer<NavigationToolButton> m_button;
};

class VORLIN_PATHWEAVE_EXPORT NavigationBarPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationBar)
    virtual ~NavigationBarPrivate() = default;
    static NavigationBarPrivate *get(const NavigationBar *bar) { return bar->vln_d_ptr; }
    void dropDeadButtons();
    void moveFilterTo(QWidget *parent);
    int lengthOf(const QSize &size) const;
    void place(int pos, NavigationToolButton *button);
    void measurePane(NavigationToolButton *button);
    bool overflowOn() const { return overflowButton != nullptr; }

    NavigationBar *vln_q_ptr = nullptr;
    QPointer<NavigationBarOverflowMenuButton> overflowButton;
    // An entry turns null when its button is deleted elsewhere, so check entries before use.
    QList<QPointer<NavigationToolButton>> buttons;
    QPointer<QWidget> watchedParent;
    QPointer<QAction> systemAction;
    QPointer<QAction> helpAction;
    int systemSeparatorPos = 0;
    int helpSeparatorPos = 0;
    QPointer<QWidget> currentMenu;
    int leftPaneWidth = 0;
    int rightPaneWidth = 0;
    bool relayout = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONBAR_P_H
