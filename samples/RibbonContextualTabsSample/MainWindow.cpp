/*
 * Builds a ribbon window whose pages show contextual headers, together with a slider in the status
 * bar. The constructor creates the ribbon and the status bar, records that state as the default
 * and only then reads the saved settings, which the destructor writes back. The pages come from a
 * table that createRibbon() walks in order.
 */
#include "MainWindow.h"

#include <QtWidgets/QStatusBar>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonWorkspace.h>

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    setWindowTitle(tr("VorlinRibbon Contextual Tabs"));
    setCentralWidget(new RibbonWorkspace);
    createRibbon();
    createStatusBar();
    resizeAndCenter(this, 3);
    // What the customize dialog's reset returns to: the ribbon as built, before the settings change it.
    ribbonBar()->customizeManager()->setDefaultState();
    readSettings();
}

MainWindow::~MainWindow()
{
    // Runs before the base class and the child widgets are destroyed, so the ribbon still exists
    // while its settings are written.
    writeSettings();
}

void MainWindow::createRibbon()
{
    const struct
    {
        const char *page;
        const char *button;
        ContextColor color;
        const char *contextTitle;
        // The three red pages carry the same group name and title, which ties them together; the
        // blue page has a title but no group name.
        const char *groupName;
    } pages[] = {
            {QT_TR_NOOP("Page"), QT_TR_NOOP("Button"), ContextColorNone, nullptr, nullptr},
            {QT_TR_NOOP("Page 1"), QT_TR_NOOP("Button 1"), ContextColorRed, QT_TR_NOOP("Contextual Group"),
                    "id_contextual_group"},
            {QT_TR_NOOP("Page 2"), QT_TR_NOOP("Button 2"), ContextColorRed, QT_TR_NOOP("Contextual Group"),
                    "id_contextual_group"},
            {QT_TR_NOOP("Page 3"), QT_TR_NOOP("Button 3"), ContextColorRed, QT_TR_NOOP("Contextual Group"),
                    "id_contextual_group"},
            {QT_TR_NOOP("Page"), QT_TR_NOOP("Button"), ContextColorNone, nullptr, nullptr},
            {QT_TR_NOOP("Page"), QT_TR_NOOP("Button"), ContextColorBlue, QT_TR_NOOP("Contextual"), nullptr},
    };
    const QIcon icon(QStringLiteral(":/res/vorlinlogo32x32.png"));
    // QT_TR_NOOP only marks the table's texts for translation; the lookup happens here through
    // tr().
    for (const auto &entry : pages) {
        RibbonPage *page = ribbonBar()->addPage(tr(entry.page));
        RibbonGroup *group = page->addGroup(tr("Group"));
        group->addAction(icon, tr(entry.button), Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        // Plain pages stop here, which also keeps their null title away from tr().
        if (entry.color == ContextColorNone)
            continue;
        page->setContextColor(entry.color);
        page->setContextTitle(tr(entry.contextTitle));
        if (entry.groupName)
            page->setContextGroupName(QLatin1String(entry.groupName));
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
    slider->setSliderPosition(50);
    // The status bar takes ownership of the slider, so no pointer to it is kept.
    statusBar()->addPermanentWidget(slider);
}
