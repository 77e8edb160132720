#ifndef VORLIN_RIBBONWORKSPACE_H
#define VORLIN_RIBBONWORKSPACE_H

#include <QtWidgets/QMdiArea>

#include <VorlinBase/AbstractScrollArea.h>

VORLIN_BEGIN_NAMESPACE

// Scroll area of the ribbon family: scroll ranges follow the content size.
class VORLIN_RIBBON_EXPORT RibbonScrollArea : public AbstractScrollArea
{
    Q_OBJECT
public:
    explicit RibbonScrollArea(QWidget *parent = nullptr);
    ~RibbonScrollArea() override;

    QSize viewportSizeHint() const override;
    void updateScrollBars();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

// Document workspace with transparent scroll bars.
class VORLIN_RIBBON_EXPORT RibbonWorkspace : public RibbonScrollArea
{
    Q_OBJECT
public:
    explicit RibbonWorkspace(QWidget *parent = nullptr);
    ~RibbonWorkspace() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// MDI area whose tab bar keeps to the area's margins.
class VORLIN_RIBBON_EXPORT RibbonMdiArea : public QMdiArea
{
    Q_OBJECT
public:
    explicit RibbonMdiArea(QWidget *parent = nullptr);
    ~RibbonMdiArea() override;

    static void fixupTabBar(QMdiArea *area);

protected:
    bool event(QEvent *event) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONWORKSPACE_H
