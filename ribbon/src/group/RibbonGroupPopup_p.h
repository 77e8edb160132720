#ifndef VORLIN_RIBBONGROUPPOPUP_P_H
#define VORLIN_RIBBONGROUPPOPUP_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/PopupMenu.h>

#include "controls/RibbonButton.h"

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonGroup;
class RibbonControl;

// Shows the controls of a reduced group.
class VORLIN_RIBBON_EXPORT RibbonGroupPopup : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonGroupPopup(RibbonGroup *group);

    RibbonGroup *group() const { return m_group; }
    QSize sizeHint() const override;
    void showAt(const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    RibbonGroup *m_group;
};

// Holds the current page while the bar is minimized.
class VORLIN_RIBBON_EXPORT RibbonPagePopup : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPagePopup(RibbonBar *bar);

    void showAt(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    RibbonBar *m_bar;
};

// The dialog launcher in a group's caption.
class VORLIN_RIBBON_EXPORT RibbonGroupOption : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonGroupOption(QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void actionEvent(QActionEvent *event) override;

private:
    void initOption(QStyleOptionToolButton *option) const;
};

class VORLIN_RIBBON_EXPORT RibbonGroupScrollButton : public QToolButton
{
    Q_OBJECT
public:
    enum Kind { RightArrow = 0, LeftArrow = 1 };
    RibbonGroupScrollButton(QWidget *parent, int kind);

Q_SIGNALS:
    void stopScrollTimer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_kind;
};

// Simplified mode: the controls of a page that do not fit in the row.
class VORLIN_RIBBON_EXPORT RibbonOverflowMenu : public PopupMenu
{
    Q_OBJECT
public:
    explicit RibbonOverflowMenu(QWidget *parent);

    void clearGroups() { m_groups.clear(); }
    void addGroup(RibbonGroup *group) { m_groups.append(group); }
    bool isEmptyGroups() const { return m_groups.isEmpty(); }
    const QList<RibbonGroup *> &groups() const { return m_groups; }
    void fillMenu();
    void updateLayout() override;

protected:
    bool event(QEvent *event) override;

private:
    // The menu gives a hosted control the whole item row, frame edge to frame edge; it keeps clear of both.
    void insetHostedControls();

    QList<RibbonGroup *> m_groups;
};

class VORLIN_RIBBON_EXPORT RibbonOverflowMenuButton : public RibbonButton
{
    Q_OBJECT
public:
    explicit RibbonOverflowMenuButton(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Lends a control to a menu; never deletes it.
class VORLIN_RIBBON_EXPORT RibbonOverflowAction : public QWidgetAction
{
    Q_OBJECT
public:
    RibbonOverflowAction(QWidget *control, QObject *parent);
    QWidget *control() const { return m_control; }

protected:
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;

private:
    QPointer<QWidget> m_control;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONGROUPPOPUP_P_H
