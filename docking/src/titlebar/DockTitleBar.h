#ifndef VORLIN_DOCKTITLEBAR_H
#define VORLIN_DOCKTITLEBAR_H

#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>
#include <VorlinDocking/DockWidgetPanel.h>

VORLIN_BEGIN_NAMESPACE

class DockTitleBarStyleOption;
class DockTitleBarPrivate;

// The caption strip above a panel; actions added to it become small buttons.
class VORLIN_DOCKING_EXPORT DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit DockTitleBar(QWidget *parent = nullptr);
    ~DockTitleBar() override;

    QString caption() const;
    void setCaption(const QString &caption);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    bool isTitleActive() const;

    bool isCloseButtonVisible() const;
    void setCloseButtonVisible(bool visible);
    bool isAutoHideButtonVisible() const;
    bool isMenuButtonVisible() const;
    void setMenuButtonVisible(bool visible);
    bool isGripShown() const;
    void updateButtonsFromFeatures(DockWidgetPanel::DockPanelFeatures features);

    // The widget made for an action, null when the action is not on the bar.
    QWidget *widgetForAction(QAction *action) const;
    QList<QWidget *> itemWidgets() const;

    void initStyleOption(DockTitleBarStyleOption *option) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setAutoHideButtonVisible(bool visible);
    void setAutoHideButtonState(bool state);
    void setTitleActive(bool state);

Q_SIGNALS:
    void closeClicked();
    void autoHideClicked();
    void menuClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void actionEvent(QActionEvent *event) override;

private:
    DockTitleBarPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockTitleBar)
    Q_DISABLE_COPY(DockTitleBar)
};

// A button of the title bar made for an action with a "Type_Button" property.
class VORLIN_DOCKING_EXPORT DockWidgetTitleButton : public QToolButton
{
    Q_OBJECT
public:
    explicit DockWidgetTitleButton(QWidget *parent);
    ~DockWidgetTitleButton() override;

    int buttonType() const;
    bool isPinned() const { return m_pinned; }
    void setPinned(bool pinned);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void initStyleOption(QStyleOptionToolButton *option) const override;

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initBaseOption(QStyleOptionToolButton *option) const;
    bool m_pinned = false;
    mutable QSize m_sizeHint;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKTITLEBAR_H
