#include "ribbonbar/RibbonTitleBarWidget_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

VORLIN_BEGIN_NAMESPACE

RibbonTitleBarWidget::RibbonTitleBarWidget(RibbonBar *bar)
    : QWidget(bar->vln_d_func()->m_barView), m_bar(bar), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(4, 0, 4, 0);
    m_layout->setSpacing(4);
    m_layout->addStretch(1);
}

RibbonTitleBarWidget::~RibbonTitleBarWidget()
{
    clearContextualTabs();
}

void RibbonTitleBarWidget::addWidgetToLeftSide(QWidget *widget)
{
    m_layout->insertWidget(m_leftCount++, widget);
}

void RibbonTitleBarWidget::addWidgetToRightSide(QWidget *widget)
{
    m_layout->addWidget(widget);
}

void RibbonTitleBarWidget::updateParent()
{
    RibbonBarPrivate *bd = m_bar->vln_d_func();
    if (parentWidget() != bd->m_barView)
        setParent(bd->m_barView);
    setVisible(bd->m_contextualTabsVisible);
}

void RibbonTitleBarWidget::clearContextualTabs()
{
    qDeleteAll(m_contextualTabs);
    m_contextualTabs.clear();
}

void RibbonTitleBarWidget::updateLayout()
{
    clearContextualTabs();
    if (RibbonTabBar *tabBar = m_bar->vln_d_func()->m_tabBar)
        m_contextualTabs = tabBar->buildContextualTabs();
    update();
}

void RibbonTitleBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const ContextualTab *contextual : std::as_const(m_contextualTabs)) {
        RibbonContextualTabOption option;
        contextual->initStyleOption(&option, this);
        style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonContextualTab), &option, &painter, this);
    }
}

VORLIN_END_NAMESPACE
