/*
 * Builds a ribbon with two pages of eight groups of eight buttons each, enough content to make the
 * groups compete for width. The constructor sets up the quick access bar, the pages and the status
 * bar, then adds two checkable actions to the ribbon bar. Those two place the logo on the right or
 * the left, and their slots keep exactly one of them checked after a press.
 */
#include "MainWindow.h"

#include <QtWidgets/QStatusBar>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSliderPane.h>

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    setWindowTitle(tr("VorlinRibbon Group Scrolling"));
    createQuickAccessBar();
    createRibbon();
    createStatusBar();

    // Both logo actions start unchecked, and no logo is set until one of them is triggered.
    m_logoRightAction = ribbonBar()->addAction(
            QIcon(QStringLiteral(":/res/smallRight.png")), tr("Logo Right"), Qt::ToolButtonIconOnly);
    m_logoRightAction->setCheckable(true);
    connect(m_logoRightAction, SIGNAL(triggered()), this, SLOT(pressLogoRight()));
    m_logoLeftAction = ribbonBar()->addAction(
            QIcon(QStringLiteral(":/res/smallLeft.png")), tr("Logo Left"), Qt::ToolButtonIconOnly);
    m_logoLeftAction->setCheckable(true);
    connect(m_logoLeftAction, SIGNAL(triggered()), this, SLOT(pressLogoLeft()));

    resizeAndCenter(this, 4);
}

void MainWindow::createQuickAccessBar()
{
    RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    // Without a quick access bar nothing is added, not even the auto-save action.
    if (!bar)
        return;
    bar->addAction(autoSaveAction());
    const struct
    {
        const char *icon;
        const char *text;
        const char *tip;
        // False still adds the action to the bar and only hides it there, as with New and Open;
        // Save starts visible.
        bool shown;
    } entries[] = {
            {":/res/smallNew.png", QT_TR_NOOP("New"), QT_TR_NOOP("Create a new document"), false},
            {":/res/smallOpen.png", QT_TR_NOOP("Open"), QT_TR_NOOP("Open an existing document"), false},
            {":/res/smallSave.png", QT_TR_NOOP("Save"), QT_TR_NOOP("Save the active document"), true},
    };
    for (const auto &entry : entries) {
        QAction *action = bar->addAction(QIcon(QLatin1String(entry.icon)), tr(entry.text));
        action->setToolTip(tr(entry.tip));
        if (!entry.shown)
            bar->setActionVisible(action, false);
    }
    QAction *undo = bar->addAction(QIcon(QStringLiteral(":/res/smallUndo.png")), tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    // Undo and Redo start disabled, and a disabled action does not respond to its shortcut either.
    undo->setEnabled(false);
    QAction *redo = bar->addAction(QIcon(QStringLiteral(":/res/smallRedo.png")), tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    redo->setEnabled(false);
    bar->setVisible(true);
}

void MainWindow::createRibbon()
{
    const QIcon scroll(QStringLiteral(":/res/scroll.png"));
    const QString titles[] = {tr("&Buttons"), tr("&Buttons 2")};
    for (int p = 0; p < 2; ++p) {
        RibbonPage *page = ribbonBar()->addPage(titles[p]);
        for (int i = 1; i <= 8; ++i) {
            RibbonGroup *group = page->addGroup(tr("Buttons number%1").arg(i));
            group->setIcon(scroll);
            group->setContentAlignment(Qt::AlignVCenter);
            for (int b = 1; b <= 8; ++b) {
                group->addAction(scroll, tr("&Button %1").arg(b), Qt::ToolButtonTextUnderIcon, nullptr,
                        QToolButton::MenuButtonPopup);
            }
            // One group of each page never shrinks or collapses: full size and simplified full size only.
            if ((p == 0 && i == 1) || (p == 1 && i == 2))
                group->setSizeDefinition(RibbonControlSizeDefinition::GroupSizes(0x11));
        }
    }
    ribbonBar()->setFrameThemeEnabled(true);
}

void MainWindow::createStatusBar()
{
    RibbonSliderPane *slider = new RibbonSliderPane;
    slider->setScrollButtons(true);
    slider->setRange(0, 100);
    slider->setMaximumWidth(130);
    slider->setSingleStep(10);
    // The middle of the range set above.
    slider->setSliderPosition(50);
    statusBar()->addPermanentWidget(slider);
}

// Triggering a checkable action toggles it first, so a second press would leave it unchecked;
// setting both states by hand puts that right and clears the other one. setChecked does not emit
// triggered, so the two slots cannot call each other.
void MainWindow::pressLogoRight()
{
    ribbonBar()->setLogoPixmap(QPixmap(QStringLiteral(":/res/vorlin.png")), Qt::AlignRight);
    m_logoRightAction->setChecked(true);
    m_logoLeftAction->setChecked(false);
}

void MainWindow::pressLogoLeft()
{
    ribbonBar()->setLogoPixmap(QPixmap(QStringLiteral(":/res/vorlin.png")), Qt::AlignLeft);
    m_logoRightAction->setChecked(false);
    m_logoLeftAction->setChecked(true);
}
