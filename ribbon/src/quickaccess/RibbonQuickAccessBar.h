#ifndef VORLIN_RIBBONQUICKACCESSBAR_H
#define VORLIN_RIBBONQUICKACCESSBAR_H

#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ActionGroupCustomization;
class RibbonQuickAccessBarPrivate;

VORLIN_RIBBON_EXPORT extern const char *const VlnRibbonCustomizeQuickAccessToolBarString;
VORLIN_RIBBON_EXPORT extern const char *const VlnRibbonCustomizeQuickAccessToolBarDotString;

// The drop-down button at the end of the quick access bar; half as wide as a command button.
class VORLIN_RIBBON_EXPORT RibbonQuickAccessCustomizeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonQuickAccessCustomizeButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The action standing for the customize button; it makes the button with the customize menu.
class VORLIN_RIBBON_EXPORT RibbonQuickButtonAction : public QWidgetAction
{
    Q_OBJECT
public:
    explicit RibbonQuickButtonAction(ActionGroupCustomization *customization);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    ActionGroupCustomization *m_customization;
};

// Small tool bar of frequently used commands; its last item is always the customize button.
class VORLIN_RIBBON_EXPORT RibbonQuickAccessBar : public QToolBar
{
    Q_OBJECT
public:
    explicit RibbonQuickAccessBar(QWidget *parent = nullptr);
    ~RibbonQuickAccessBar() override;

    QAction *actionCustomizeButton() const;
    void setActionVisible(QAction *action, bool visible);
    bool isActionVisible(QAction *action) const;
    int visibleCount() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void showCustomizeMenu(QMenu *menu);

protected:
    virtual void paintContent(QPainter *painter);
    bool event(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    RibbonQuickAccessBarPrivate *vln_d_ptr;

private:
    Q_DISABLE_COPY(RibbonQuickAccessBar)

public:
    VORLIN_DECLARE_PRIVATE(RibbonQuickAccessBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONQUICKACCESSBAR_H
