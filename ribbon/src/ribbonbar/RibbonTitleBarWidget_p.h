#ifndef VORLIN_RIBBONTITLEBARWIDGET_P_H
#define VORLIN_RIBBONTITLEBARWIDGET_P_H

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

class QHBoxLayout;

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class ContextualTab;

// The title-area row above the tabs: widgets at the left and right, contextual tab headers between.
class VORLIN_RIBBON_EXPORT RibbonTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonTitleBarWidget(RibbonBar *bar);
    ~RibbonTitleBarWidget() override;

    RibbonBar *ribbonBar() const { return m_bar; }
    void addWidgetToLeftSide(QWidget *widget);
    void addWidgetToRightSide(QWidget *widget);
    // Re-parents itself to the bar view and shows or hides with the contextual tabs.
    void updateParent();
    void updateLayout();
    const QList<ContextualTab *> &contextualTabs() const { return m_contextualTabs; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clearContextualTabs();
    RibbonBar *m_bar;
    QHBoxLayout *m_layout;
    int m_leftCount = 0;
    QList<ContextualTab *> m_contextualTabs;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONTITLEBARWIDGET_P_H
