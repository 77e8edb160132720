/*
 * Operates the quick access bar page and the ribbon page as a user would, by selecting rows,
 * pressing named buttons and answering modal dialogs, and compares what the widgets show with the
 * customize manager's working copy. PageDriver holds a page and a spy on its modified() signal;
 * the two drivers built on it turn lists, trees and button states into strings. Where a test needs
 * commands, they are filed with the manager first, then the category is added to the page, then
 * the page is shown. Rows and tree positions double as indexes into the manager's lists, so many
 * tests check both sides after a step. Two tests go through the bar's own dialog instead.
 */
#include "ribboncustomizefixture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonBarCustomizePage.h>
#include <VorlinRibbon/RibbonQuickAccessBarCustomizePage.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QApplication>

VORLIN_USE_NAMESPACE

namespace {

// A customize page of a fixture, driven by the object names of its form; `spy` counts modified().
template <class Page>
struct PageDriver
{
    // Members are initialised in declaration order, so page must stay declared before spy, which
    // connects to it.
    explicit PageDriver(RibbonFixture &f) : page(new Page(f.bar)), spy(new QSignalSpy(page, &Page::modified)) { }
    // The tests declare the driver after the fixture, so the page goes while the bar still exists.
    ~PageDriver()
    {
        delete spy;
        delete page;
    }
    // Finds the widget by object name, so the names in the page's form are part of what the tests
    // rely on. In debug builds a wrong name stops at the assertion.
    template <typename T>
    T *child(const char *name) const
    {
        T *widget = page->template findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    // click() does nothing on a disabled button, so the right rows must be selected first. Some
    // tests use this on purpose to show that a switched-off button changes nothing.
    void press(const char *name) const { child<QAbstractButton>(name)->click(); }

    Page *page;
    QSignalSpy *spy;
};

// The quick access bar page.
struct QuickPage : PageDriver<RibbonQuickAccessBarCustomizePage>
{
    using PageDriver::PageDriver;
    QListWidget *commands() const { return child<QListWidget>("commandsList"); }
    QListWidget *bar() const { return child<QListWidget>("quickAccessBarList"); }
    QComboBox *categories() const { return child<QComboBox>("comboBoxSourceCategory"); }
    static QStringList rows(QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // One digit each for Add, Remove, Up and Down, so "1101" means that only Up is off. left(2)
    // reads Add and Remove, right(2) reads Up and Down.
    QString enabled() const
    {
        QString text;
        for (const char *name : {"addButton", "removeButton", "upButton", "downButton"})
            text += child<QAbstractButton>(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }
    // Goes through the current item, as a click would, so the page updates its buttons. The text
    // must match exactly one row, which holds for commands and for the single separator row.
    void selectCommand(const QString &text) const
    {
        const QList<QListWidgetItem *> found = commands()->findItems(text, Qt::MatchExactly);
        Q_ASSERT(found.size() == 1);
        commands()->setCurrentItem(found.first());
    }
};

// Commands filed by the application: "Edit" (Paste, Cut, Copy) and "View" (Zoom In).
void registerCategories(RibbonFixture &f, QAction **copy)
{
    *copy = new QAction(QStringLiteral("&Copy"), f.bar);
    for (QAction *action : {f.paste, f.cut, *copy})
        f.manager->addToCategory(QStringLiteral("Edit"), action);
    f.manager->addToCategory(QStringLiteral("View"), f.zoomIn);
    // Called after all commands are filed; a page built on this state starts with an unmodified
    // manager.
    f.manager->setDefaultState();
}

// The ribbon page.
struct RibbonTreePage : PageDriver<RibbonBarCustomizePage>
{
    using PageDriver::PageDriver;
    QTreeWidget *source() const { return child<QTreeWidget>("treeCommands"); }
    QTreeWidget *ribbon() const { return child<QTreeWidget>("treeRibbon"); }
    // The tree as text: items by text, children in brackets, "-" for an unchecked page.
    static QString describe(QTreeWidgetItem *item)
    {
        // Recurses into the children, so a page with two groups reads
        // "Home[Clipboard[Paste,Cut],Font[Bold,Underline]]".
        QString text = item->text(0);
        // checkState() also answers Unchecked for an item that has no check box, so the role must
        // be checked first or groups and commands would get the "-" too.
        if (item->data(0, Qt::CheckStateRole).isValid() && item->checkState(0) == Qt::Unchecked)
            text.prepend(QLatin1Char('-'));
        if (item->childCount()) {
            QStringList children;
            for (int i = 0; i < item->childCount(); ++i)
                children << describe(item->child(i));
            text += QStringLiteral("[") + children.join(QLatin1Char(',')) + QStringLiteral("]");
        }
        return text;
    }
    // Top-level items are joined by spaces and children by commas.
    static QString describe(QTreeWidget *tree)
    {
        QStringList items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items << describe(tree->topLevelItem(i));
        return items.join(QLatin1Char(' '));
    }
    // Finds an item by its path of texts, "Home/Font/Bold".
    static QTreeWidgetItem *find(QTreeWidget *tree, const QString &path)
    {
        // Null stands for the tree itself, so the first part of the path is looked up among the
        // top-level items.
        QTreeWidgetItem *item = nullptr;
        for (const QString &part : path.split(QLatin1Char('/'))) {
            QTreeWidgetItem *next = nullptr;
            const int count = item ? item->childCount() : tree->topLevelItemCount();
            // Stops at the first match: with two groups named "New Group (Custom)" on a page, the
            // upper one is found. A text containing a slash cannot be addressed.
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem *candidate = item ? item->child(i) : tree->topLevelItem(i);
                if (candidate->text(0) == part)
                    next = candidate;
            }
            Q_ASSERT_X(next, "find", qPrintable(path));
            item = next;
        }
        return item;
    }
    void selectRibbon(const QString &path) const { ribbon()->setCurrentItem(find(ribbon(), path)); }
    void selectSource(const QString &path) const { source()->setCurrentItem(find(source(), path)); }
    // One digit each for Add, Remove, Rename, Up and Down; "00101" means that only Rename and Down
    // are on.
    QString enabled() const
    {
        QString text;
        for (const char *name : {"addButton", "removeButton", "renameButton", "upButton", "downButton"})
            text += child<QAbstractButton>(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }
};

// The ribbon page over a fixture whose commands are filed under "Edit" and whose pages under "Tabs".
void prepareRibbonPage(RibbonFixture &f, RibbonTreePage &p)
{
    QAction *copy;
    // View is left out, so the "Tabs" category offers two pages while the ribbon tree shows three.
    // The pages are filed before registerCategories(), which ends by setting the default state.
    for (RibbonPage *page : {f.home, f.insert})
        f.manager->addToCategory(QStringLiteral("Tabs"), page);
    registerCategories(f, &copy);
    // The combo box then holds Edit at 0, the separator at 1 and Tabs at 2; the tests select
    // categories by these indexes.
    p.page->addCustomCategory(QStringLiteral("Edit"));
    p.page->addSeparatorCategory(QString());
    p.page->addCustomCategory(QStringLiteral("Tabs"));
    p.page->show();
}

// Answers the next modal dialog: a rename with `name` (empty: cancel), or a message box with Ok.
void answerModal(const QString &name, QString *seen = nullptr)
{
    // Must be called before the press that opens the dialog. That press blocks in the dialog's own
    // event loop, and it is this loop that runs the timer. The string behind seen has to live
    // until then.
    QTimer::singleShot(0, [name, seen]() {
        QWidget *modal = QApplication::activeModalWidget();
        // If the press opened nothing, the timer fires in a later event loop and leaves without
        // touching anything.
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (seen)
                *seen = box->text();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("lineEditName"));
        // Read before the new name is written, so the caller gets the text the dialog opened with.
        if (seen && edit)
            *seen = edit->text();
        auto *buttons = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // An empty name means Cancel, as does a dialog that has a button box but no name field.
        if (edit && !name.isEmpty()) {
            edit->setText(name);
            buttons->button(QDialogButtonBox::Ok)->click();
        } else if (buttons) {
            buttons->button(QDialogButtonBox::Cancel)->click();
        }
    });
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test of its
// own; it supplies the rows for the test of the same name. Every test builds its own fixture, so
// none depends on another.
class tst_RibbonCustomizePages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void quickFormNames();
    void quickEmptyPage();
    void quickCategories();
    void quickAddRemove();
    void quickUpDownReset();
    void quickUntitledEntryKeepsRows();
    void quickPositionOnAccept_data();
    void quickPositionOnAccept();
    void quickPageInTheBarDialog();
    void quickDeletedCommandLeavesRows();

    void ribbonFormNames();
    void ribbonTrees();
    void ribbonButtonStates();
    void ribbonPageVisibility();
    void ribbonNewTabAndGroup();
    void ribbonAddCommand();
    void ribbonCopyGroupAndPage();
    void ribbonRemove();
    void ribbonRename();
    void ribbonRenameRefusesEmptyName();
    void ribbonDeletedPageWhileShown_data();
    void ribbonDeletedPageWhileShown();
    void ribbonUpDown();
    void ribbonReset();
    void ribbonUntitledGroupKeepsIndexes();
    void barDialogHasBothPages();
};

// The page is never shown here, so all these names, texts and sizes must be in place after
// construction.
void tst_RibbonCustomizePages::quickFormNames()
{
    RibbonFixture f;
    QuickPage p(f);
    QCOMPARE(p.page->objectName(), QStringLiteral("RibbonQuickAccessBarCustomizePage"));
    QCOMPARE(p.page->windowTitle(), QStringLiteral("Quick Access Toolbar"));
    QCOMPARE(p.page->statusTip(), QStringLiteral("Customize the Quick Access Toolbar"));
    QCOMPARE(p.page->minimumSize(), QSize(600, 380));
    QCOMPARE(p.child<QLabel>("labelCommandsFrom")->text(), QStringLiteral("&Choose commands from:"));
    // The buddy receives the focus when the label's mnemonic is pressed.
    QCOMPARE(p.child<QLabel>("labelCommandsFrom")->buddy(), p.categories());
    QCOMPARE(p.child<QLabel>("labelCommands")->buddy(), p.commands());
    QCOMPARE(p.child<QCheckBox>("checkBoxQATOn")->text(), QStringLiteral("S&how Quick Access Toolbar below the Ribbon"));
    QCOMPARE(p.child<QPushButton>("addButton")->text(), QStringLiteral("&Add"));
    QCOMPARE(p.child<QPushButton>("removeButton")->text(), QStringLiteral("&Remove"));
    QCOMPARE(p.child<QPushButton>("pushButtonReset")->text(), QStringLiteral("Re&set"));
    QCOMPARE(p.child<QToolButton>("upButton")->maximumSize(), QSize(30, 30));
    QVERIFY(p.child<QToolButton>("upButton")->text().isEmpty());
    QVERIFY(!p.child<QToolButton>("downButton")->icon().isNull());
    QCOMPARE(p.page->ribbonBar(), f.bar);
}

void tst_RibbonCustomizePages::quickEmptyPage()
{
    RibbonFixture f;
    // No commands are filed and no category is added, so only the bar list has content.
    f.manager->setDefaultState();
    QuickPage p(f);
    p.page->show();
    QCOMPARE(p.categories()->count(), 0);
    QCOMPARE(p.commands()->count(), 0);
    // A separator is a row of its own here and a null action in the manager's list.
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "<Separator>", "Save"}));
    // No command row: Add and Remove stay off.
    QCOMPARE(p.enabled().left(2), QStringLiteral("00"));
}

void tst_RibbonCustomizePages::quickCategories()
{
    RibbonFixture f;
    QAction *copy;
    registerCategories(f, &copy);
    QuickPage p(f);
    // Filed as "Edit" and requested as "&Edit": the ampersand must not matter when the category is
    // looked up.
    p.page->addCustomCategory(QStringLiteral("&Edit"));
    // The empty text is replaced by a row of dashes in the combo box.
    p.page->addSeparatorCategory(QString());
    p.page->addCustomCategory(QStringLiteral("View"));
    p.page->show();
    QCOMPARE(p.categories()->count(), 3);
    QCOMPARE(p.categories()->itemText(1), QStringLiteral("----------"));
    // Sorted by text without "&", the separator row first and current.
    QCOMPARE(QuickPage::rows(p.commands()), QStringList({"<Separator>", "Copy", "Cut", "Paste"}));
    QCOMPARE(p.commands()->currentRow(), 0);

    p.categories()->setCurrentIndex(2);
    QCOMPARE(QuickPage::rows(p.commands()), QStringList({"<Separator>", "Zoom In"}));
    // The separator row of the combo box puts the previous category back.
    p.categories()->setCurrentIndex(1);
    QCOMPARE(p.categories()->currentText(), QStringLiteral("View"));
    QCOMPARE(QuickPage::rows(p.commands()), QStringList({"<Separator>", "Zoom In"}));
    // Browsing categories changes nothing in the working copy, so it must not report a
    // modification.
    QCOMPARE(p.spy->count(), 0);
}

void tst_RibbonCustomizePages::quickAddRemove()
{
    RibbonFixture f;
    QAction *copy;
    registerCategories(f, &copy);
    QuickPage p(f);
    p.page->addCustomCategory(QStringLiteral("Edit"));
    p.page->show();
    p.bar()->setCurrentRow(0); // New

    p.selectCommand(QStringLiteral("Cut"));
    QCOMPARE(p.enabled(), QStringLiteral("1101")); // Up is off on row 0
    p.press("addButton");
    // The new row goes right after the current one: New is row 0, so Cut becomes row 1 and is
    // current afterwards. The manager's list takes the same position.
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "Cut", "<Separator>", "Save"}));
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, f.cut, nullptr, f.save}));
    QCOMPARE(p.bar()->currentRow(), 1);
    QCOMPARE(p.commands()->currentItem()->text(), QStringLiteral("Paste")); // moved one down
    QCOMPARE(p.spy->count(), 1);

    // A command already on the bar cannot be added again.
    p.selectCommand(QStringLiteral("Cut"));
    QCOMPARE(p.enabled().left(2), QStringLiteral("01"));

    // The separator row can be added any number of times.
    p.commands()->setCurrentRow(0);
    p.press("addButton");
    p.commands()->setCurrentRow(0);
    p.press("addButton");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "Cut", "<Separator>", "<Separator>", "<Separator>", "Save"}));

    // Removing the last row selects the new last row.
    p.bar()->setCurrentRow(5);
    p.press("removeButton");
    QCOMPARE(p.bar()->currentRow(), 4);
    QCOMPARE(f.manager->actionsToolBar(f.quick()),
             QList<QAction *>({f.newFile, f.cut, nullptr, nullptr, nullptr}));
    // One command, two separators and one removal make four reports.
    QCOMPARE(p.spy->count(), 4);

    // Adding the last command of the list leaves no current command row.
    p.selectCommand(QStringLiteral("Paste"));
    p.press("addButton");
    QVERIFY(!p.commands()->currentItem());
    // Remove goes off together with Add, although the bar still has a current row.
    QCOMPARE(p.enabled().left(2), QStringLiteral("00"));
    QVERIFY(f.manager->isModified());
}

void tst_RibbonCustomizePages::quickUpDownReset()
{
    RibbonFixture f;
    QAction *copy;
    registerCategories(f, &copy);
    QuickPage p(f);
    p.page->addCustomCategory(QStringLiteral("Edit")); // Remove wants a command row
    p.page->show();
    p.bar()->setCurrentRow(0);
    QCOMPARE(p.enabled().right(2), QStringLiteral("01"));
    // Up is off on row 0, so this press must neither move nor report anything.
    p.press("upButton");
    QCOMPARE(p.spy->count(), 0);
    p.press("downButton");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"<Separator>", "New", "Save"}));
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({nullptr, f.newFile, f.save}));
    // The selection follows the moved entry; otherwise a second press would move a different one.
    QCOMPARE(p.bar()->currentRow(), 1);
    p.bar()->setCurrentRow(2);
    QCOMPARE(p.enabled().right(2), QStringLiteral("10"));
    // Row 2 is the last, so Down does nothing and only Up counts: Save and New change places.
    p.press("downButton");
    p.press("upButton");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"<Separator>", "Save", "New"}));
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({nullptr, f.save, f.newFile}));
    QCOMPARE(p.spy->count(), 2);

    // Removing the only remaining rows leaves none current.
    p.press("removeButton");
    p.press("removeButton");
    p.press("removeButton");
    QCOMPARE(p.bar()->count(), 0);
    QCOMPARE(p.bar()->currentRow(), -1);

    p.press("pushButtonReset");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "<Separator>", "Save"}));
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.save}));
    // Two moves, three removals and the reset give six reports.
    QCOMPARE(p.spy->count(), 6);
}

void tst_RibbonCustomizePages::quickUntitledEntryKeepsRows()
{
    RibbonFixture f;
    auto *untitled = new QAction(f.bar);
    untitled->setObjectName(QStringLiteral("untitled"));
    f.quick()->insertAction(f.save, untitled);
    QAction *copy;
    registerCategories(f, &copy);
    // The untitled action is last in the manager's list, behind Save, although it was inserted
    // with Save as the reference.
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.save, untitled}));
    QuickPage p(f);
    p.page->addCustomCategory(QStringLiteral("Edit"));
    p.page->show();
    // Every entry has its row, so the rows still address the manager's entries.
    QCOMPARE(p.bar()->count(), 4);
    p.bar()->setCurrentRow(3);
    // Moves the untitled entry from row 3 to row 2, which puts Save in row 3. If the page had
    // skipped the untitled entry, these rows would no longer match the manager's list.
    p.press("upButton");
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, untitled, f.save}));
    p.bar()->setCurrentRow(3);
    p.press("removeButton");
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, untitled}));
}

void tst_RibbonCustomizePages::quickPositionOnAccept_data()
{
    QTest::addColumn<bool>("barHidden");
    QTest::addColumn<bool>("below");
    // Carried as an int, so the enum does not have to be registered as a metatype for QFETCH.
    QTest::addColumn<int>("expected");
    QTest::newRow("visible, below") << false << true << int(RibbonBar::BottomPosition);
    QTest::newRow("visible, above") << false << false << int(RibbonBar::TopPosition);
    // A hidden bar must stay at the top even when the check box asks for the position below.
    QTest::newRow("hidden, below") << true << true << int(RibbonBar::TopPosition);
}

void tst_RibbonCustomizePages::quickPositionOnAccept()
{
    QFETCH(bool, barHidden);
    QFETCH(bool, below);
    QFETCH(int, expected);
    RibbonFixture f;
    // Set before the page is built, so the page finds the bar in this state.
    f.quick()->setVisible(!barHidden);
    QuickPage p(f);
    p.page->show();
    if (below)
        p.child<QCheckBox>("checkBoxQATOn")->click();
    // The box starts unchecked, so the single click is one modification; without the click there
    // is none.
    QCOMPARE(p.spy->count(), below ? 1 : 0);
    // Called directly in place of the dialog, which does this when it applies a modified page.
    p.page->accepted();
    QCOMPARE(int(f.bar->quickAccessBarPosition()), expected);
}

void tst_RibbonCustomizePages::quickPageInTheBarDialog()
{
    RibbonFixture f;
    QAction *copy;
    registerCategories(f, &copy);
    f.quick()->show();
    RibbonCustomizeDialog *dialog = f.bar->customizeDialog();
    // Asking twice must return the same dialog, or categories added to its pages would be lost on
    // the next call.
    QCOMPARE(f.bar->customizeDialog(), dialog);
    auto *page = qobject_cast<RibbonQuickAccessBarCustomizePage *>(dialog->pageByIndex(0));
    QVERIFY(page);
    // Provides a command row; without one Remove would be off and the click below would do
    // nothing.
    page->addCustomCategory(QStringLiteral("Edit"));
    dialog->show();
    auto *list = page->findChild<QListWidget *>(QStringLiteral("quickAccessBarList"));
    list->setCurrentRow(0);
    page->findChild<QAbstractButton *>(QStringLiteral("removeButton"))->click();
    page->findChild<QAbstractButton *>(QStringLiteral("checkBoxQATOn"))->click();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // Removing New leaves a separator followed by Save in the working copy, and the bar's text
    // names only Save.
    QCOMPARE(f.quickShown(), QStringLiteral("Save;"));
    QCOMPARE(f.bar->quickAccessBarPosition(), RibbonBar::BottomPosition);
}

void tst_RibbonCustomizePages::ribbonFormNames()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    QCOMPARE(p.page->objectName(), QStringLiteral("RibbonBarCustomizePage"));
    QCOMPARE(p.page->windowTitle(), QStringLiteral("Customize Ribbon"));
    QCOMPARE(p.page->statusTip(), QStringLiteral("Customize the Ribbon"));
    // isHidden() is true only for a widget hidden explicitly. isVisible() would prove nothing
    // here, since the page is never shown.
    QVERIFY(p.child<QComboBox>("switchTabsBox")->isHidden());
    QCOMPARE(p.child<QPushButton>("newTabButton")->text(), QStringLiteral("Ne&w Tab"));
    QCOMPARE(p.child<QPushButton>("newGroupButton")->text(), QStringLiteral("&New Group"));
    QCOMPARE(p.child<QPushButton>("renameButton")->text(), QStringLiteral("Rena&me..."));
    QCOMPARE(p.child<QLabel>("labelCustomizeRibbon")->buddy(), p.ribbon());
    QCOMPARE(p.child<QLabel>("labelCustomizations")->text(), QStringLiteral("Customizations:"));
    QVERIFY(p.ribbon()->header()->isHidden());
    QCOMPARE(p.page->ribbonBar(), f.bar);
}

void tst_RibbonCustomizePages::ribbonTrees()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // The working copy: built-in commands are grey and dim.
    QCOMPARE(RibbonTreePage::describe(p.ribbon()),
             QStringLiteral("Home[Clipboard[Paste,Cut],Font[Bold,Underline]] Insert[Tables[Table]] View[Zoom[Zoom In]]"));
    QTreeWidgetItem *bold = RibbonTreePage::find(p.ribbon(), QStringLiteral("Home/Font/Bold"));
    QCOMPARE(bold->foreground(0).color(), QColor(Qt::gray));
    QCOMPARE(p.ribbon()->currentItem(), p.ribbon()->topLevelItem(0));
    QVERIFY(p.ribbon()->topLevelItem(0)->isExpanded());

    // A command category: flat and sorted, the first command current.
    QCOMPARE(RibbonTreePage::describe(p.source()), QStringLiteral("Copy Cut Paste"));
    QCOMPARE(p.source()->currentItem()->text(0), QStringLiteral("Copy"));
    // A flat list has no branches to open, so the expand marks are off; they return for the page
    // category below.
    QVERIFY(!p.source()->rootIsDecorated());
    // A page category: pages with groups and commands, nothing current.
    p.child<QComboBox>("comboBoxSourceCategory")->setCurrentIndex(2);
    QCOMPARE(RibbonTreePage::describe(p.source()),
             QStringLiteral("Home[Clipboard[Paste,Cut],Font[Bold,Underline]] Insert[Tables[Table]]"));
    QVERIFY(!p.source()->currentItem());
    QVERIFY(p.source()->rootIsDecorated());
    // The separator row brings the previous category back.
    p.child<QComboBox>("comboBoxSourceCategory")->setCurrentIndex(1);
    QCOMPARE(p.child<QComboBox>("comboBoxSourceCategory")->currentText(), QStringLiteral("Tabs"));
    QCOMPARE(p.spy->count(), 0);
}

void tst_RibbonCustomizePages::ribbonButtonStates()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // add, remove, rename, up, down
    p.selectRibbon(QStringLiteral("Home"));
    // Copy is the current command, but a page alone cannot take a command, so Add is off.
    QCOMPARE(p.enabled(), QStringLiteral("00101")); // built-in page: no remove; first: no up
    p.selectRibbon(QStringLiteral("View"));
    // View is the last page, so it can go up but not down.
    QCOMPARE(p.enabled().right(2), QStringLiteral("10"));
    p.selectRibbon(QStringLiteral("Home/Font"));
    // Font is the second of Home's two groups, which is why Up is on and Down is off.
    QCOMPARE(p.enabled(), QStringLiteral("11110")); // built-in group: remove and rename; Copy could go in
    p.selectRibbon(QStringLiteral("Home/Font/Bold"));
    QCOMPARE(p.enabled().mid(1, 2), QStringLiteral("00"));
    // A command and a group: Add is on unless the group holds the command.
    p.selectSource(QStringLiteral("Paste"));
    p.selectRibbon(QStringLiteral("Home/Font"));
    QCOMPARE(p.enabled().left(1), QStringLiteral("1"));
    p.selectRibbon(QStringLiteral("Home/Clipboard"));
    // Clipboard already holds Paste.
    QCOMPARE(p.enabled().left(1), QStringLiteral("0"));
}

void tst_RibbonCustomizePages::ribbonPageVisibility()
{
    RibbonFixture f;
    // Hidden before the page is built, so the tree must read the state from the bar and show View
    // unchecked.
    f.view->setVisible(false);
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    QVERIFY(RibbonTreePage::describe(p.ribbon()).contains(QStringLiteral("-View")));
    // Building the tree writes nothing back.
    QVERIFY(!f.manager->isModified());
    // Changes the check box through the item, without a click; the page must react to the item
    // change itself.
    RibbonTreePage::find(p.ribbon(), QStringLiteral("Insert"))->setCheckState(0, Qt::Unchecked);
    QVERIFY(!f.manager->isPageVisible(f.insert));
    QVERIFY(f.manager->isModified());
    // Hiding a page goes to the manager without a modified() signal. The dialog still notices,
    // because its buttons also follow the manager's own modified state.
    QCOMPARE(p.spy->count(), 0);
}

void tst_RibbonCustomizePages::ribbonNewTabAndGroup()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    p.selectRibbon(QStringLiteral("Home"));
    p.press("newTabButton");
    // The new page goes after the current one, so with Home at 0 it lands at 1, and it brings one
    // group with it. The "(Custom)" suffix exists only in the tree; the manager keeps the plain
    // titles.
    QCOMPARE(RibbonTreePage::describe(p.ribbon()->topLevelItem(1)),
             QStringLiteral("New Page (Custom)[New Group (Custom)]"));
    const QList<RibbonPage *> pages = f.manager->pages();
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.at(0), f.home);
    RibbonPage *user = pages.at(1);
    QCOMPARE(f.manager->pageTitle(user), QStringLiteral("New Page"));
    QCOMPARE(f.manager->groupTitle(f.manager->pageGroups(user).value(0)), QStringLiteral("New Group"));
    QCOMPARE(p.ribbon()->topLevelItem(1)->checkState(0), Qt::Checked);
    QCOMPARE(p.spy->count(), 1);

    // New Group with only a page current goes first; with a group current, right after it.
    p.selectRibbon(QStringLiteral("Home"));
    p.press("newGroupButton");
    p.selectRibbon(QStringLiteral("Home/Clipboard"));
    p.press("newGroupButton");
    // The first group goes to index 0 and pushes Clipboard to 1, so the second, placed after
    // Clipboard, gets index 2 and Font ends at 3.
    QCOMPARE(RibbonTreePage::describe(RibbonTreePage::find(p.ribbon(), QStringLiteral("Home"))),
             QStringLiteral("Home[New Group (Custom),Clipboard[Paste,Cut],New Group (Custom),Font[Bold,Underline]]"));
    QCOMPARE(f.manager->pageGroups(f.home).size(), 4);
    QCOMPARE(f.manager->pageGroups(f.home).at(1), f.clipboard);
    QCOMPARE(p.spy->count(), 3);
}

void tst_RibbonCustomizePages::ribbonAddCommand()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // Into a built-in group: a warning, nothing added, modified all the same.
    p.selectSource(QStringLiteral("Copy"));
    p.selectRibbon(QStringLiteral("Home/Font"));
    QString message;
    // Armed just before the press, because the message box blocks the press until it is answered.
    answerModal(QString(), &message);
    p.press("addButton");
    QCOMPARE(message, QStringLiteral("One should add commands to custom groups. To create a group, choose page in list "
                                     "and press button 'Create group'."));
    QCOMPARE(f.manager->actionsGroup(f.font), QList<QAction *>({f.bold, f.underline}));
    QCOMPARE(p.spy->count(), 1);

    // Into a user group: first with only the group current, then after the current command.
    p.selectRibbon(QStringLiteral("Insert"));
    p.press("newGroupButton");
    // Insert had only itself current when the group was made, so the new group is in front of
    // Tables.
    RibbonGroup *mine = f.manager->pageGroups(f.insert).first();
    p.selectSource(QStringLiteral("Cut"));
    p.press("addButton");
    // After an add, the source selection steps to the next command, so several can be added in a
    // row.
    QCOMPARE(p.source()->currentItem()->text(0), QStringLiteral("Paste")); // moved on
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("Cut"));
    p.selectSource(QStringLiteral("Copy"));
    // With a command current in the group, the new one goes behind it, which gives Cut, Copy.
    p.selectRibbon(QStringLiteral("Insert/New Group (Custom)/Cut"));
    p.press("addButton");
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("Copy"));
    QCOMPARE(RibbonTreePage::describe(RibbonTreePage::find(p.ribbon(), QStringLiteral("Insert/New Group (Custom)"))),
             QStringLiteral("New Group (Custom)[Cut,Copy]"));
    QCOMPARE(f.manager->actionsGroup(mine).size(), 2);
    QCOMPARE(f.manager->actionsGroup(mine).at(0), f.cut);
    // The last command of the flat list stays current once added.
    p.selectSource(QStringLiteral("Paste"));
    // The ribbon tree still has Copy current inside the user group, so Paste has a place to go
    // without a new selection.
    p.press("addButton");
    QCOMPARE(p.source()->currentItem()->text(0), QStringLiteral("Paste"));
    // The refused add, the new group and three commands make five reports.
    QCOMPARE(p.spy->count(), 5);
}

void tst_RibbonCustomizePages::ribbonCopyGroupAndPage()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    p.child<QComboBox>("comboBoxSourceCategory")->setCurrentIndex(2); // Tabs
    // A group cannot go back into its own page.
    p.selectSource(QStringLiteral("Home/Font"));
    p.selectRibbon(QStringLiteral("Home"));
    // Home already contains Font, so adding it there would duplicate it.
    QCOMPARE(p.enabled().left(1), QStringLiteral("0"));
    // Into another page: a user group with the title, icon and every command, tool-bar controls included.
    p.selectRibbon(QStringLiteral("Insert"));
    QCOMPARE(p.enabled().left(1), QStringLiteral("1"));
    // The copy takes the group's title, so its id is made unique.
    QTest::ignoreMessage(QtWarningMsg, "A duplicate Vorlin::RibbonGroup ID 'Font' has been detected.");
    p.press("addButton");
    QCOMPARE(RibbonTreePage::describe(RibbonTreePage::find(p.ribbon(), QStringLiteral("Insert"))),
             QStringLiteral("Insert[Tables[Table],Font (Custom)[Bold,Underline]]"));
    RibbonGroup *copy = f.manager->pageGroups(f.insert).last();
    // This property is what tells a user group from a built-in one here.
    QCOMPARE(copy->property("WidgetCustom").toString(), QStringLiteral("__vln_Group_Custom"));
    // The copy refers to the same actions as the original, not to clones of them.
    QCOMPARE(f.manager->actionsGroup(copy), QList<QAction *>({f.bold, f.underline}));
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("Font (Custom)"));
    // The copy is recognised: the same group cannot be added to Insert twice.
    p.selectSource(QStringLiteral("Home/Font"));
    p.selectRibbon(QStringLiteral("Insert"));
    QCOMPARE(p.enabled().left(1), QStringLiteral("0"));

    // A whole page: a user page after the current one, with user copies of its groups.
    p.selectSource(QStringLiteral("Insert"));
    p.selectRibbon(QStringLiteral("Home"));
    QTest::ignoreMessage(QtWarningMsg, "A duplicate Vorlin::RibbonGroup ID 'Tables' has been detected.");
    p.press("addButton");
    QCOMPARE(p.source()->currentItem()->text(0), QStringLiteral("Insert")); // the last page stays current
    QCOMPARE(RibbonTreePage::describe(p.ribbon()->topLevelItem(1)),
             QStringLiteral("Insert (Custom)[Tables (Custom)[Table]]"));
    QCOMPARE(f.manager->pages().size(), 4);
    f.manager->apply();
    // Nothing reaches the bar before apply(). The copy takes its title without the ampersand,
    // which is how it differs from the original "&Insert" after it.
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "Insert", "&Insert", "&View"}));
    QCOMPARE(f.bar->page(1)->groups().first()->actions(), QList<QAction *>() << f.table);
}

void tst_RibbonCustomizePages::ribbonRemove()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // A built-in group goes from the working copy.
    p.selectRibbon(QStringLiteral("Home/Clipboard"));
    p.press("removeButton");
    // Removal of a built-in group is allowed, in contrast to a built-in page, whose Remove button
    // stays off.
    QCOMPARE(f.manager->pageGroups(f.home), QList<RibbonGroup *>() << f.font);
    QCOMPARE(p.spy->count(), 1);
    // A command of a user group, and a user page.
    p.selectRibbon(QStringLiteral("View"));
    p.press("newTabButton");
    p.selectSource(QStringLiteral("Cut"));
    p.press("addButton");
    RibbonGroup *mine = f.manager->pageGroups(f.manager->pages().last()).first();
    QCOMPARE(f.manager->actionsGroup(mine), QList<QAction *>() << f.cut);
    p.selectRibbon(QStringLiteral("New Page (Custom)/New Group (Custom)/Cut"));
    p.press("removeButton");
    QVERIFY(f.manager->actionsGroup(mine).isEmpty());
    // Watches the page object itself, since the manager's list alone would not show whether the
    // page was deleted.
    QPointer<RibbonPage> user = f.manager->pages().last();
    p.selectRibbon(QStringLiteral("New Page (Custom)"));
    p.press("removeButton");
    QVERIFY(!user); // never applied: gone with its entry
    QCOMPARE(f.manager->pages(), QList<RibbonPage *>({f.home, f.insert, f.view}));
    // The removed page was the last, so the selection falls back to the one before it.
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("View"));
    // A built-in page cannot be removed.
    QVERIFY(!p.child<QAbstractButton>("removeButton")->isEnabled());
}

void tst_RibbonCustomizePages::ribbonRename()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    QString seen;
    p.selectRibbon(QStringLiteral("Insert"));
    answerModal(QStringLiteral("&Add"), &seen);
    p.press("renameButton");
    // The dialog offers the raw title, while the tree shows it without the ampersand: "&Add"
    // appears as "Add".
    QCOMPARE(seen, QStringLiteral("&Insert")); // ampersands stay in the dialog
    QCOMPARE(f.manager->pageTitle(f.insert), QStringLiteral("&Add"));
    QCOMPARE(p.ribbon()->topLevelItem(1)->text(0), QStringLiteral("Add"));

    // The new group becomes current, so the next Rename applies to it and not to the page.
    p.press("newGroupButton");
    answerModal(QStringLiteral("Mine"));
    p.press("renameButton");
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("Mine (Custom)"));
    // The typed name is stored plainly; the tree adds the suffix when it shows the group.
    QCOMPARE(f.manager->groupTitle(f.manager->pageGroups(f.insert).first()), QStringLiteral("Mine"));

    // Cancelled: nothing changes, modified all the same.
    const int before = p.spy->count();
    answerModal(QString());
    p.press("renameButton");
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("Mine (Custom)"));
    QCOMPARE(p.spy->count(), before + 1);
}

void tst_RibbonCustomizePages::ribbonUpDown()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // Down on the last page moves nothing and still reports.
    p.selectRibbon(QStringLiteral("View"));
    // The button is off there; the slot behind it is what the rule is about.
    p.child<QAbstractButton>("downButton")->setEnabled(true);
    p.press("downButton");
    QCOMPARE(f.manager->pages(), QList<RibbonPage *>({f.home, f.insert, f.view}));
    QCOMPARE(p.spy->count(), 1);
    // View goes from index 2 to 1, passing Insert, and stays selected.
    p.press("upButton");
    QCOMPARE(f.manager->pages(), QList<RibbonPage *>({f.home, f.view, f.insert}));
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("View"));
    // Groups within their page.
    p.selectRibbon(QStringLiteral("Home/Font"));
    p.press("upButton");
    QCOMPARE(f.manager->pageGroups(f.home), QList<RibbonGroup *>({f.font, f.clipboard}));
    QCOMPARE(p.ribbon()->currentItem()->text(0), QStringLiteral("Font"));
    // Commands of a user group.
    p.press("newGroupButton");
    // The new group was made with Font current at index 0, so it sits at index 1, ahead of
    // Clipboard.
    RibbonGroup *mine = f.manager->pageGroups(f.home).at(1);
    for (const char *command : {"Copy", "Cut"}) {
        p.selectSource(QLatin1String(command));
        // The group is selected again before each add, so each command goes to the front: Copy
        // first, then Cut before it, which gives Cut, Copy.
        p.selectRibbon(QStringLiteral("Home/New Group (Custom)"));
        p.press("addButton");
    }
    QCOMPARE(RibbonTreePage::describe(RibbonTreePage::find(p.ribbon(), QStringLiteral("Home/New Group (Custom)"))),
             QStringLiteral("New Group (Custom)[Cut,Copy]"));
    p.selectRibbon(QStringLiteral("Home/New Group (Custom)/Cut"));
    p.press("downButton");
    QCOMPARE(f.manager->actionsGroup(mine).at(1), f.cut);
    QCOMPARE(RibbonTreePage::describe(RibbonTreePage::find(p.ribbon(), QStringLiteral("Home/New Group (Custom)"))),
             QStringLiteral("New Group (Custom)[Copy,Cut]"));
    // Page and group moves are so far only in the working copy; this carries them to the bar,
    // where the last two checks read them.
    f.manager->apply();
    QCOMPARE(f.pageTitles(), QStringList({"&Home", "&View", "&Insert"}));
    QCOMPARE(RibbonFixture::groupTitles(f.home), QStringList({"Font", "New Group", "Clipboard"}));
}

void tst_RibbonCustomizePages::ribbonReset()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // The text includes the "-" of unchecked pages, so one comparison covers page order, groups,
    // commands and visibility.
    const QString pristine = RibbonTreePage::describe(p.ribbon());
    p.selectRibbon(QStringLiteral("Home"));
    p.press("newTabButton");
    // Together with the new tab and the removed group this gives the reset three kinds of change
    // to undo.
    RibbonTreePage::find(p.ribbon(), QStringLiteral("View"))->setCheckState(0, Qt::Unchecked);
    p.selectRibbon(QStringLiteral("Insert/Tables"));
    p.press("removeButton");
    QVERIFY(RibbonTreePage::describe(p.ribbon()) != pristine);
    const int before = p.spy->count();
    p.press("resetButton");
    QCOMPARE(RibbonTreePage::describe(p.ribbon()), pristine);
    QCOMPARE(f.manager->pages(), QList<RibbonPage *>({f.home, f.insert, f.view}));
    // However much it undoes, the reset reports once.
    QCOMPARE(p.spy->count(), before + 1);
}

void tst_RibbonCustomizePages::ribbonUntitledGroupKeepsIndexes()
{
    RibbonFixture f;
    RibbonGroup *blank = f.home->insertGroup(0, QString());
    blank->setObjectName(QStringLiteral("blank"));
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    // The untitled group has its item, so the tree positions still address the manager's groups.
    QTreeWidgetItem *home = p.ribbon()->topLevelItem(0);
    QCOMPARE(home->childCount(), 3);
    // Font is index 2 behind the blank group and Clipboard. If the tree left the blank group out,
    // Font would be index 1 there and Remove would take Clipboard instead.
    p.selectRibbon(QStringLiteral("Home/Font"));
    p.press("removeButton");
    QCOMPARE(f.manager->pageGroups(f.home), QList<RibbonGroup *>({blank, f.clipboard}));
    p.selectRibbon(QStringLiteral("Home/Clipboard"));
    p.press("upButton");
    QCOMPARE(f.manager->pageGroups(f.home), QList<RibbonGroup *>({f.clipboard, blank}));
}

void tst_RibbonCustomizePages::quickDeletedCommandLeavesRows()
{
    RibbonFixture f;
    QAction *copy;
    registerCategories(f, &copy);
    QuickPage p(f);
    p.page->addCustomCategory(QStringLiteral("Edit"));
    p.page->show();
    p.bar()->setCurrentRow(0);
    p.selectCommand(QStringLiteral("Cut"));
    p.press("addButton");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "Cut", "<Separator>", "Save"}));

    // The application deletes a command while the page shows it: its rows go with it.
    delete f.cut;
    // The pointer would dangle after the delete, so it is cleared in the fixture.
    f.cut = nullptr;
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "<Separator>", "Save"}));
    QVERIFY(p.commands()->findItems(QStringLiteral("Cut"), Qt::MatchExactly).isEmpty());
    // Removing the row of Save removes Save, not the entry after it in the manager's list.
    p.bar()->setCurrentRow(2);
    p.press("removeButton");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"New", "<Separator>"}));
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr}));
    p.selectCommand(QStringLiteral("Paste"));
    // The separator, now the last row, is current, so Paste goes to the end.
    p.press("addButton");
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.paste}));
}

void tst_RibbonCustomizePages::ribbonRenameRefusesEmptyName()
{
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    p.selectRibbon(QStringLiteral("Insert"));
    // Starts as true, so the test fails if no dialog ever opens.
    bool okEnabled = true;
    QTimer::singleShot(0, [&okEnabled]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("lineEditName"));
        auto *buttons = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // Blanks alone count as an empty name.
        edit->setText(QStringLiteral("   "));
        okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        // The button is off, so this must not close the dialog; if it did, the title check below
        // would see the change.
        buttons->button(QDialogButtonBox::Ok)->click();
        // The dialog is still open and holds up the press, so it has to be dismissed. With the
        // dialog as context the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, modal, [modal]() { static_cast<QDialog *>(modal)->reject(); });
    });
    p.press("renameButton");
    QVERIFY(!okEnabled);
    QCOMPARE(f.manager->pageTitle(f.insert), QStringLiteral("&Insert"));
    QCOMPARE(p.ribbon()->topLevelItem(1)->text(0), QStringLiteral("Insert"));
}

void tst_RibbonCustomizePages::ribbonDeletedPageWhileShown_data()
{
    QTest::addColumn<QString>("selected");
    // The three rows put the selection at each depth of the tree, all on items that disappear
    // together with the page.
    QTest::newRow("the page") << QStringLiteral("Insert");
    QTest::newRow("its group") << QStringLiteral("Insert/Tables");
    QTest::newRow("a command of it") << QStringLiteral("Insert/Tables/Table");
}

void tst_RibbonCustomizePages::ribbonDeletedPageWhileShown()
{
    QFETCH(QString, selected);
    RibbonFixture f;
    RibbonTreePage p(f);
    prepareRibbonPage(f, p);
    p.selectRibbon(selected);
    // The application removes the page (and with it its group) while the dialog shows it.
    delete f.insert;
    f.insert = nullptr;
    // The group goes with its page, so both fixture pointers are cleared.
    f.tables = nullptr;
    p.ribbon()->setCurrentItem(p.ribbon()->currentItem());
    p.enabled();
    // No outcome is compared for these presses. The point is that each button still enabled can be
    // pressed without reaching into the deleted page.
    for (const char *button : {"upButton", "downButton", "renameButton", "removeButton", "addButton"}) {
        if (p.child<QAbstractButton>(button)->isEnabled()) {
            answerModal(QString()); // a dialog the button opens is cancelled
            p.press(button);
        }
    }
    p.selectRibbon(QStringLiteral("Home"));
    // grab() paints the whole page, so any item that still depended on the deleted page would be
    // drawn here.
    QVERIFY(!p.page->grab().isNull());
}

void tst_RibbonCustomizePages::barDialogHasBothPages()
{
    RibbonFixture f;
    RibbonCustomizeDialog *dialog = f.bar->customizeDialog();
    // The order is fixed as well: the quick access page is at index 0, which
    // quickPageInTheBarDialog relies on, and the ribbon page is at 1.
    QCOMPARE(dialog->pageCount(), 2);
    QVERIFY(qobject_cast<RibbonQuickAccessBarCustomizePage *>(dialog->pageByIndex(0)));
    QVERIFY(qobject_cast<RibbonBarCustomizePage *>(dialog->pageByIndex(1)));
}

QTEST_MAIN(tst_RibbonCustomizePages)
#include "tst_ribboncustomizepages.moc"
