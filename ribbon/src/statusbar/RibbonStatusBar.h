#ifndef VORLIN_RIBBONSTATUSBAR_H
#define VORLIN_RIBBONSTATUSBAR_H

#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonStatusBarPrivate;
class RibbonStatusBarGroupPrivate;

// Flat button made for an action of a status bar or status bar group.
class VORLIN_RIBBON_EXPORT RibbonStatusBarButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonStatusBarButton(QAction *action);
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// Separator made for a separator action of a status bar.
class VORLIN_RIBBON_EXPORT RibbonStatusBarSeparator : public QToolButton
{
    Q_OBJECT
public:
    RibbonStatusBarSeparator();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initSeparatorOption(QStyleOption *option) const;
};

// Status bar whose actions become flat buttons, on the left or, as permanent actions, on the right.
class VORLIN_RIBBON_EXPORT RibbonStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(QRect childrenPermanentRect READ childrenPermanentRect)
public:
    explicit RibbonStatusBar(QWidget *parent = nullptr);
    ~RibbonStatusBar() override;

    using QWidget::addAction;
    QAction *addAction(const QString &text);
    QAction *addSeparator();
    void addPermanentAction(QAction *action);
    QRect childrenPermanentRect() const;

protected:
    void actionEvent(QActionEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    RibbonStatusBarPrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonStatusBar)
};

// A row of adjacent buttons numbered for the style to draw as one segmented switch.
class VORLIN_RIBBON_EXPORT RibbonStatusBarGroup : public QWidget
{
    Q_OBJECT
public:
    RibbonStatusBarGroup();
    ~RibbonStatusBarGroup() override;

    void clear();
    QSize sizeHint() const override;

protected:
    void actionEvent(QActionEvent *event) override;

private:
    RibbonStatusBarGroupPrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonStatusBarGroup)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSTATUSBAR_H
