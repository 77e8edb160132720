#ifndef BACKSTAGEPAGEINFO_H
#define BACKSTAGEPAGEINFO_H

#include <VorlinRibbon/RibbonBackstagePage.h>

#include "ui_aboutpage.h"
#include "ui_infopage.h"

class QAction;

// The "Info" page of the backstage view: three document commands with their descriptions.
class BackstagePageInfo : public VORLIN_PREPEND_NAMESPACE(RibbonBackstagePage), public Ui::InfoPage
{
public:
    explicit BackstagePageInfo(QWidget *parent);

private:
    void createActions();
    void createMenus();

    QAction *m_actMarkAsFinal = nullptr;
    QAction *m_actEncryptDoc = nullptr;
    QAction *m_actInspectDoc = nullptr;
    QAction *m_actCheckAccessibility = nullptr;
};

// The "About" page: help button, the maker's logo and the version.
class BackstagePageAbout : public VORLIN_PREPEND_NAMESPACE(RibbonBackstagePage), public Ui::AboutPage
{
public:
    explicit BackstagePageAbout(QWidget *parent);
};

#endif // BACKSTAGEPAGEINFO_H
