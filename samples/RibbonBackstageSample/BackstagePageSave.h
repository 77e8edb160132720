/*
 * Declares a page that swaps two form-based sub pages according to its tab actions. It keeps plain
 * pointers to its parts, and Qt's parent-child tree deletes them.
 */
#ifndef BACKSTAGEPAGESAVE_H
#define BACKSTAGEPAGESAVE_H

#include <VorlinRibbon/RibbonBackstagePage.h>

#include "ui_saveemailpage.h"
#include "ui_savesendpage.h"
#include "ui_savewebpage.h"

class QAction;

VORLIN_BEGIN_NAMESPACE
class RibbonBackstageSeparator;
VORLIN_END_NAMESPACE

class BackstagePageSaveEmail : public VORLIN_PREPEND_NAMESPACE(RibbonBackstagePage), public Ui::SaveEmailPage
{
public:
    explicit BackstagePageSaveEmail(QWidget *parent);
};

class BackstagePageSaveWeb : public VORLIN_PREPEND_NAMESPACE(RibbonBackstagePage), public Ui::SaveWebPage
{
public:
    explicit BackstagePageSaveWeb(QWidget *parent);
};

// The "Save & Send" page: a column of tab buttons that switch the sub pages beside it.
class BackstagePageSave : public VORLIN_PREPEND_NAMESPACE(RibbonBackstagePage), public Ui::SaveSendPage
{
    Q_OBJECT
public:
    explicit BackstagePageSave(QWidget *parent);

protected Q_SLOTS:
    // Connected through a SLOT string, so a changed name or parameter type fails only at run time.
    void triggeredPage(QAction *action);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class tst_RibbonBackstageSample;

    VORLIN_PREPEND_NAMESPACE(RibbonBackstageSeparator) *m_separator = nullptr;
    // The six actions are children of the action group made in the constructor and are deleted
    // with it.
    QAction *m_actSendEmail = nullptr;
    QAction *m_actSaveWeb = nullptr;
    QAction *m_actSharePoint = nullptr;
    QAction *m_actBlogPost = nullptr;
    QAction *m_actFileType = nullptr;
    QAction *m_actCreateDoc = nullptr;
    // resizeEvent uses both sub pages without a null check, so they must exist before the first
    // resize event arrives.
    BackstagePageSaveEmail *m_pageEmail = nullptr;
    BackstagePageSaveWeb *m_pageWeb = nullptr;
};

#endif // BACKSTAGEPAGESAVE_H
