/*
 * Shows one ribbon page with three groups that place large buttons, small buttons and input
 * widgets in tool-bar controls. The constructor makes the page and passes it to one method per
 * group; each creates a tool bar with the group as parent, fills it and then adds it to the group.
 * Two file-local helpers do the repeated filling, so the same small runs appear in the second and
 * third groups. No button is connected to a slot here.
 */
#include "MainWindow.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonToolBarControl.h>

namespace {

struct Item
{
    const char *text; // null: a separator
    const char *icon;
};

// Adds one button with its text under the icon. The text is converted from Latin-1 and does not
// pass through tr(), so it reads the same in every language.
void addLarge(RibbonToolBarControl *toolBar, const char *text, const char *icon)
{
    toolBar->addAction(QIcon(QLatin1String(icon)), QString::fromLatin1(text), Qt::ToolButtonTextUnderIcon, nullptr,
            QToolButton::MenuButtonPopup);
}

void addSmallRuns(RibbonToolBarControl *toolBar)
{
    // The table opens with a separator, which parts the first run from whatever the caller added
    // before. It ends without one, so createMixedButtons() adds its own after the call.
    static const Item items[] = {
            {nullptr, nullptr},
            {"New", ":/res/smallnew.png"},
            {"Open", ":/res/smallOpen.png"},
            {"Print", ":/res/smallPrint.png"},
            {nullptr, nullptr},
            {"Redo", ":/res/smallRedo.png"},
            {"Undo", ":/res/smallUndo.png"},
            {"Replace", ":/res/smallreplace.png"},
            {nullptr, nullptr},
            {"Shrink", ":/res/smallfontshrink.png"},
            {"Grow", ":/res/smallfontgrow.png"},
    };
    for (const Item &item : items) {
        if (item.text)
            toolBar->addAction(QIcon(QLatin1String(item.icon)), QString::fromLatin1(item.text));
        else
            toolBar->addSeparator();
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    setWindowTitle(tr("VorlinRibbon ToolBarControl"));
    ribbonBar()->setFrameThemeEnabled(true);
    RibbonPage *page = ribbonBar()->addPage(tr("&Home"));
    createLargeButtons(page);
    createSmallButtons(page);
    createMixedButtons(page);

    // Two fifths of the available width, two fifteenths of its height, centred without the area's corner.
    const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // With 1920 x 1080 available pixels this gives a window of 768 x 144 at (576, 468).
    const int w = 2 * available.width() / 5;
    const int h = 2 * available.height() / 15;
    resize(w, h);
    move((available.width() - w) / 2, (available.height() - h) / 2);
}

void MainWindow::createLargeButtons(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(tr("Large Buttons"));
    RibbonToolBarControl *toolBar = new RibbonToolBarControl(group);
    addLarge(toolBar, "New", ":/res/largeNewFile.png");
    addLarge(toolBar, "Open", ":/res/largeOpenFile.png");
    addLarge(toolBar, "Print", ":/res/largePrint.png");
    toolBar->addSeparator();
    addLarge(toolBar, "Zoom", ":/res/largezoom.png");
    addLarge(toolBar, "Watermark", ":/res/largeWatermark.png");
    group->addControl(toolBar);
}

void MainWindow::createSmallButtons(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(tr("Small Buttons"));
    RibbonToolBarControl *toolBar = new RibbonToolBarControl(group);
    toolBar->addWidget(new QFontComboBox);
    QComboBox *sizes = new QComboBox;
    // The user can also type a size that the standard list lacks.
    sizes->setEditable(true);
    for (const int size : QFontDatabase::standardSizes())
        sizes->addItem(QString::number(size));
    toolBar->addWidget(sizes);
    addSmallRuns(toolBar);
    group->addControl(toolBar);
}

void MainWindow::createMixedButtons(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(tr("Large+Small Buttons"));
    RibbonToolBarControl *toolBar = new RibbonToolBarControl(group);
    addLarge(toolBar, "Zoom", ":/res/largezoom.png");
    addLarge(toolBar, "Watermark", ":/res/largeWatermark.png");
    addSmallRuns(toolBar);
    toolBar->addSeparator();
    group->addControl(toolBar);

    group->addSeparator();
    // These buttons belong to the group itself, not to the tool bar. The braced list is a
    // temporary array that lives until the loop ends, so the references stay valid.
    for (const Item &item : {Item {"New", ":/res/largeNewFile.png"}, Item {"Open", ":/res/largeOpenFile.png"},
                 Item {"Print", ":/res/largePrint.png"}}) {
        QAction *action = group->addAction(QIcon(QLatin1String(item.icon)), QString::fromLatin1(item.text),
                Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        // The simplified layout shows these three by their pictures alone.
        if (RibbonControl *control = group->controlByAction(action))
            control->sizeDefinition(RibbonControlSizeDefinition::GroupSimplified)->setLabelVisible(false);
    }
}
