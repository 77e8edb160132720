/*
 * Runs a column of checkable tool buttons beside an area where two sub pages share one rectangle.
 * The buttons work through actions in one exclusive group, whose triggered signal reaches
 * triggeredPage, and that shows at most one sub page. resizeEvent sizes the sub pages and the
 * separator by hand.
 */
#include "BackstagePageSave.h"

#include <QtGui/QActionGroup>
#include <QtGui/QResizeEvent>

#include <VorlinRibbon/RibbonBackstageSeparator.h>

VORLIN_USE_NAMESPACE

BackstagePageSaveEmail::BackstagePageSaveEmail(QWidget *parent) : RibbonBackstagePage(parent)
{
    setupUi(this);
}

BackstagePageSaveWeb::BackstagePageSaveWeb(QWidget *parent) : RibbonBackstagePage(parent)
{
    setupUi(this);
}

BackstagePageSave::BackstagePageSave(QWidget *parent) : RibbonBackstagePage(parent)
{
    m_separator = new RibbonBackstageSeparator(this);
    m_separator->setOrientation(Qt::Vertical);
    setupUi(this);
    pageWrapper->setText(QString());

    m_pageEmail = new BackstagePageSaveEmail(pageWrapper);
    m_pageWeb = new BackstagePageSaveWeb(pageWrapper);
    // Matches the Send Email action checked below; both sub pages cover the same rectangle.
    m_pageWeb->hide();

    QActionGroup *group = new QActionGroup(this);
    // Holds the addresses of the members, so the loop can fill them. Both arrays must keep the
    // same order, as index i pairs an action with its button.
    QAction **actions[]
            = {&m_actSendEmail, &m_actSaveWeb, &m_actSharePoint, &m_actBlogPost, &m_actFileType, &m_actCreateDoc};
    QToolButton *buttons[]
            = {sendEmailButton, saveWebButton, sharePointButton, blogPostButton, fileTypeButton, createDocButton};
    for (int i = 0; i < 6; ++i) {
        *actions[i] = group->addAction(buttons[i]->icon(), buttons[i]->text());
        (*actions[i])->setCheckable(true);
    }
    // Comes after the first loop because a button takes its icon and text from its default action,
    // so these must have been copied into the action first.
    for (int i = 0; i < 6; ++i)
        buttons[i]->setDefaultAction(*actions[i]);
    // setChecked doesn't emit triggered, so triggeredPage isn't called and the visibility set
    // above has to fit already.
    m_actSendEmail->setChecked(true);
    connect(group, SIGNAL(triggered(QAction *)), this, SLOT(triggeredPage(QAction *)));
}

void BackstagePageSave::triggeredPage(QAction *action)
{
    if (action == m_actSendEmail) {
        m_pageWeb->hide();
        m_pageEmail->show();
    } else if (action == m_actSaveWeb) {
        m_pageWeb->show();
        m_pageEmail->hide();
    } else {
        m_pageWeb->hide();
        m_pageEmail->hide();
    }
}

void BackstagePageSave::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect wrapper(0, 0, pageWrapper->width(), pageWrapper->height());
    m_pageEmail->setGeometry(wrapper);
    m_pageWeb->setGeometry(wrapper);
    // QRect built from two points includes both, so the separator is 3 pixels wide: r = 199 covers
    // columns 198 to 200, and rows 0 to height() - 1.
    const int r = verticalLayoutTabs->geometry().right();
    m_separator->setGeometry(QRect(QPoint(r - 1, 0), QPoint(r + 1, height() - 1)));
}
