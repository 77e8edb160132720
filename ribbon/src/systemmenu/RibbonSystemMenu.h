#ifndef VORLIN_RIBBONSYSTEMMENU_H
#define VORLIN_RIBBONSYSTEMMENU_H

#include <QtWidgets/QToolButton>

#include <VorlinBase/PopupMenu.h>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonPageSystemRecentFileList;
class RibbonPageSystemPopup;
class RibbonSystemMenuStyleOption;
class RibbonSystemMenuPrivate;
class RibbonPageSystemPopupPrivate;

// The drop-down of the application button: an item column, a page area with
// the recent files or a sub-menu page, and a bar of buttons at the bottom.
class VORLIN_RIBBON_EXPORT RibbonSystemMenu : public PopupMenu
{
    Q_OBJECT
public:
    explicit RibbonSystemMenu(RibbonBar *bar);
    ~RibbonSystemMenu() override;

    RibbonBar *ribbonBar() const;
    RibbonPageSystemRecentFileList *addPageRecentFile(const QString &caption);
    void addPopupBarAction(QAction *action, Qt::ToolButtonStyle style);
    QAction *addPopupBarAction(const QString &text);
    RibbonPageSystemPopup *addPageSystemPopup(const QString &caption, QAction *defaultAction, bool splitAction);
    void initFrameMenuStyleOption(RibbonSystemMenuStyleOption *option) const;

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    void updateLayout() override;
    void paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(RibbonSystemMenu)
    Q_DISABLE_COPY(RibbonSystemMenu)
};

// A sub-menu page of the application menu, opened over its page area.
class VORLIN_RIBBON_EXPORT RibbonPageSystemPopup : public PopupMenu
{
    Q_OBJECT
public:
    RibbonPageSystemPopup(const QString &caption, QWidget *parent = nullptr);
    ~RibbonPageSystemPopup() override;

    QSize sizeHint() const override;
    void paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option) override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(RibbonPageSystemPopup)
    Q_DISABLE_COPY(RibbonPageSystemPopup)
};

// A button of the application menu's bottom bar.
class VORLIN_RIBBON_EXPORT RibbonSystemMenuButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonSystemMenuButton(QWidget *parent);
    ~RibbonSystemMenuButton() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(RibbonSystemMenuButton)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSYSTEMMENU_H
