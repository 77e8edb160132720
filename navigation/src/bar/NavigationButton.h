/*
 * Declares two layers of button for the navigation library. The lower one tracks the pointer and
 * how focus arrived, and offers paint helpers for subclasses to call from their own paintEvent().
 * The upper one ties a button to a default action and leaves icon choice, click handling and tool
 * tip virtual, so that richer buttons can replace them. Both share one private object, handed down
 * through the protected constructors.
 */
#ifndef VORLIN_NAVIGATIONBUTTON_H
#define VORLIN_NAVIGATIONBUTTON_H

#include <QtWidgets/QAbstractButton>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinPathweave/NavigationDefines.h>

QT_BEGIN_NAMESPACE
class QAction;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class NavigationButtonPrivate;
class NavigationItemPrivate;

// Base of every clickable element of the navigation library: hover light, click light, keyboard-focus frame.
class VORLIN_PATHWEAVE_EXPORT NavigationButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit NavigationButton(QWidget *parent = nullptr);
    ~NavigationButton() override;

    bool paintLight(QPainter *painter, bool light, const QRect &rect = QRect());
    void paintFocus(QPainter *painter);
    // True when the button has focus and got it by Tab, Backtab or a shortcut; focus by mouse
    // click gives false, and so no frame.
    bool hasKeyFocus() const;

protected:
    NavigationButton(NavigationButtonPrivate &d, QWidget *parent);
    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Owned by this class and deleted in its destructor, so subclass destructors can still use it.
    NavigationButtonPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(NavigationButton)
    Q_DISABLE_COPY(NavigationButton)
};

// A navigation button with an icon, a text, a tool-tip title and description and a default action.
class VORLIN_PATHWEAVE_EXPORT NavigationItem : public NavigationButton
{
    Q_OBJECT
public:
    explicit NavigationItem(QWidget *parent = nullptr, const QIcon &icon = QIcon(), const QString &text = QString());
    ~NavigationItem() override;

    void setSymbolIcon(SegoeMDL2Font::IconSymbol symbol);
    void setDescription(const QString &title, const QString &description);
    QString title() const;
    QString description() const;

    QAction *defaultAction() const;
    void setDefaultAction(QAction *action);

    QString actualText() const;
    bool isSeparator() const;
    bool isCheckable() const;
    bool isChecked() const;
    void updateFocusPolicy();

    // Call this after the default action has changed; setDefaultAction() does so itself.
    virtual void actionChanged();
    virtual QIcon actualIcon() const;
    // Runs the default action, and does nothing when there is none.
    virtual void acceptClick();
    virtual void updateToolTip();

protected:
    NavigationItem(NavigationItemPrivate &d, QWidget *parent, const QIcon &icon, const QString &text);
    void nextCheckState() override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationItem)
    Q_DISABLE_COPY(NavigationItem)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONBUTTON_H
