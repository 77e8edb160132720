// A small customizable ribbon shared by the customization and state document tests.
#ifndef RIBBONCUSTOMIZEFIXTURE_H
#define RIBBONCUSTOMIZEFIXTURE_H

#include <QtTest/QtTest>
#include <QtWidgets/QMainWindow>

#include <VorlinRibbon/ActionGroupCustomization.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonToolBarControl.h>

// Pages Home (Clipboard: Paste, Cut; Font: Bold, and a tool-bar control with Underline), Insert
// (Tables: Table) and View (Zoom: Zoom In). The quick access bar holds New, a separator and Save.
struct RibbonFixture
{
    RibbonFixture()
    {
        // The bar has no parent, so the fixture owns it and the destructor has to delete it.
        bar = new Vorlin::RibbonBar();
        home = bar->addPage(QStringLiteral("&Home"));
        insert = bar->addPage(QStringLiteral("&Insert"));
        view = bar->addPage(QStringLiteral("&View"));
        clipboard = home->addGroup(QStringLiteral("Clipboard"));
        font = home->addGroup(QStringLiteral("Font"));
        tables = insert->addGroup(QStringLiteral("Tables"));
        zoom = view->addGroup(QStringLiteral("Zoom"));
        paste = clipboard->addAction(QStringLiteral("Paste"));
        cut = clipboard->addAction(QStringLiteral("Cut"));
        bold = font->addAction(QStringLiteral("Bold"));
        // Underline sits one level deeper than Bold: it is an action of this control and not added
        // to the group directly.
        auto *control = new Vorlin::RibbonToolBarControl(font);
        font->addControl(control);
        underline = control->addAction(QStringLiteral("Underline"));
        table = tables->addAction(QStringLiteral("Table"));
        zoomIn = zoom->addAction(QStringLiteral("Zoom In"));
        // These two are created by hand with the bar as parent, so they go away with it; the quick
        // access bar is only given the pointers.
        newFile = new QAction(QStringLiteral("New"), bar);
        save = new QAction(QStringLiteral("Save"), bar);
        quick()->addAction(newFile);
        quick()->addSeparator();
        quick()->addAction(save);
        manager = bar->customizeManager();
    }
    // Deleting the bar ends the life of its children too, so no pointer taken from the fixture may
    // be used after it.
    ~RibbonFixture() { delete bar; }

    Vorlin::RibbonQuickAccessBar *quick() const { return bar->quickAccessBar(); }
    Vorlin::ActionGroupCustomization *quickGroup() const
    {
        // Searches the quick access bar's children at every level and gives null if there is no
        // such object, so a test should check the result before using it.
        return quick()->findChild<Vorlin::ActionGroupCustomization *>();
    }
    QStringList pageTitles() const
    {
        QStringList list;
        for (Vorlin::RibbonPage *page : bar->pages())
            list << page->title();
        return list;
    }
    // Static because it needs only the page, which may also be one that a test added itself.
    static QStringList groupTitles(Vorlin::RibbonPage *page)
    {
        QStringList list;
        for (Vorlin::RibbonGroup *group : page->groups())
            list << group->title();
        return list;
    }
    // The quick access bar's shown commands, separators as "|", without the customize button.
    QString quickShown() const
    {
        // The untouched fixture gives "New;|Save;": a command ends with a semicolon, a separator
        // is a bare bar. One string thus checks content and order together.
        QString text;
        for (QAction *action : quick()->actions()) {
            // The button is among the bar's actions, so it has to be skipped by identity.
            if (action == quick()->actionCustomizeButton())
                continue;
            text += action->isSeparator() ? QStringLiteral("|") : action->text() + QLatin1Char(';');
        }
        return text;
    }

    Vorlin::RibbonBar *bar;
    // Fetched from the bar and not deleted here.
    Vorlin::RibbonCustomizeManager *manager;
    Vorlin::RibbonPage *home, *insert, *view;
    Vorlin::RibbonGroup *clipboard, *font, *tables, *zoom;
    QAction *paste, *cut, *bold, *underline, *table, *zoomIn, *newFile, *save;
};

#endif // RIBBONCUSTOMIZEFIXTURE_H
