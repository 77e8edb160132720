/*
 * Fills two backstage pages from their generated forms: one with document commands in button
 * menus, one that shows the ribbon version. The first depends on its order of calls: setupUi makes
 * the buttons, createActions makes the actions, and createMenus joins the two. The second edits
 * its label text once, at construction.
 */
#include "BackstagePageInfo.h"

#include <QtWidgets/QMenu>

#include <VorlinRibbon/RibbonMainWindow.h>

VORLIN_USE_NAMESPACE

BackstagePageInfo::BackstagePageInfo(QWidget *parent) : RibbonBackstagePage(parent)
{
    setupUi(this);
    createActions();
    createMenus();
    // One width for the three command buttons: the widest size hint.
    int width = 0;
    // Measured after createMenus, since a menu can widen a button's size hint. Hints of 80, 95 and
    // 90 give 95. The casts give the braced list a single element type.
    for (QWidget *button : {static_cast<QWidget *>(protectDocumentBut), static_cast<QWidget *>(checkIssuesBut),
                 static_cast<QWidget *>(mngVersionsBut)})
        width = qMax(width, button->sizeHint().width());
    for (QWidget *button : {static_cast<QWidget *>(protectDocumentBut), static_cast<QWidget *>(checkIssuesBut),
                 static_cast<QWidget *>(mngVersionsBut)}) {
        // Equal minimum and maximum fix the width, so a layout can't stretch one button more than
        // another.
        button->setMinimumWidth(width);
        button->setMaximumWidth(width);
    }
}

void BackstagePageInfo::createActions()
{
    m_actMarkAsFinal = new QAction(tr("Mark as &Final"), this);
    m_actMarkAsFinal->setStatusTip(tr("Let readers know the document is final and make it read-only."));
    m_actEncryptDoc
            = new QAction(QIcon(QStringLiteral(":/res/ProtectDocument.png")), tr("Encrypt with Password"), this);
    m_actEncryptDoc->setStatusTip(tr("Requare a password to open this document"));
    m_actInspectDoc = new QAction(tr("&Inspect Document"), this);
    m_actInspectDoc->setStatusTip(tr("Check the document for hidden properties or personal information."));
    m_actCheckAccessibility = new QAction(tr("Check Accessibility"), this);
    m_actCheckAccessibility->setStatusTip(
            tr("Check the document for content that people with disabilities might find difficult to read."));
}

void BackstagePageInfo::createMenus()
{
    QMenu *protectMenu = new QMenu(this);
    protectMenu->addAction(m_actMarkAsFinal);
    protectMenu->addAction(m_actEncryptDoc);
    // setMenu doesn't take ownership; the menu is deleted with the page, its parent.
    protectDocumentBut->setMenu(protectMenu);

    QMenu *issuesMenu = new QMenu(this);
    issuesMenu->addAction(m_actInspectDoc);
    issuesMenu->addAction(m_actCheckAccessibility);
    checkIssuesBut->setMenu(issuesMenu);
}

BackstagePageAbout::BackstagePageAbout(QWidget *parent) : RibbonBackstagePage(parent)
{
    setupUi(this);
    QString text = labelVersion->text();
    if (text.isEmpty())
        return;
    const QString key = tr("Version:");
    // The key is translated, so it must match the wording in the label; if it isn't found, the
    // label stays as it is.
    const int at = text.indexOf(key, 0, Qt::CaseSensitive);
    if (at < 0)
        return;
    // Inserting keeps the text on both sides: with the 8 characters of "Version:" at index 0, a
    // space and the version go in at index 8.
    text.insert(at + key.length(), QLatin1Char(' ') + QLatin1String(getRibbonVersion()));
    labelVersion->setText(text);
}
