#include "ribboncustomizefixture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonQuickAccessBarCustomizePage.h>

VORLIN_USE_NAMESPACE

namespace {

// The quick access bar page of a fixture, driven by the object names of its form.
struct QuickPage
{
    explicit QuickPage(RibbonFixture &f) : page(new RibbonQuickAccessBarCustomizePage(f.bar))
    {
        spy = new QSignalSpy(page, &RibbonQuickAccessBarCustomizePage::modified);
    }
    ~QuickPage()
    {
        delete spy;
        delete page;
    }
    template <typename T>
    T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    QListWidget *commands() const { return child<QListWidget>("commandsList"); }
    QListWidget *bar() const { return child<QListWidget>("quickAccessBarList"); }
    QComboBox *categories() const { return child<QComboBox>("comboBoxSourceCategory"); }
    void press(const char *name) const { child<QAbstractButton>(name)->click(); }
    static QStringList rows(QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QString enabled() const
    {
        QString text;
        for (const char *name : {"addButton", "removeButton", "upButton", "downButton"})
            text += child<QAbstractButton>(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }
    void selectCommand(const QString &text) const
    {
        const QList<QListWidgetItem *> found = commands()->findItems(text, Qt::MatchExactly);
        Q_ASSERT(found.size() == 1);
        commands()->setCurrentItem(found.first());
    }

    RibbonQuickAccessBarCustomizePage *page;
    QSignalSpy *spy;
};

// Commands filed by the application: "Edit" (Paste, Cut, Copy) and "View" (Zoom In).
void registerCategories(RibbonFixture &f, QAction **copy)
{
    *copy = new QAction(QStringLiteral("&Copy"), f.bar);
    for (QAction *action : {f.paste, f.cut, *copy})
        f.manager->addToCategory(QStringLiteral("Edit"), action);
    f.manager->addToCategory(QStringLiteral("View"), f.zoomIn);
    f.manager->setDefaultState();
}

} // namespace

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
};

void tst_RibbonCustomizePages::quickFormNames()
{
    RibbonFixture f;
    QuickPage p(f);
    QCOMPARE(p.page->objectName(), QStringLiteral("RibbonQuickAccessBarCustomizePage"));
    QCOMPARE(p.page->windowTitle(), QStringLiteral("Quick Access Toolbar"));
    QCOMPARE(p.page->statusTip(), QStringLiteral("Customize the Quick Access Toolbar"));
    QCOMPARE(p.page->minimumSize(), QSize(600, 380));
    QCOMPARE(p.child<QLabel>("labelCommandsFrom")->text(), QStringLiteral("&Choose commands from:"));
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
    f.manager->setDefaultState();
    QuickPage p(f);
    p.page->show();
    QCOMPARE(p.categories()->count(), 0);
    QCOMPARE(p.commands()->count(), 0);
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
    p.page->addCustomCategory(QStringLiteral("&Edit"));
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
    QCOMPARE(p.spy->count(), 4);

    // Adding the last command of the list leaves no current command row.
    p.selectCommand(QStringLiteral("Paste"));
    p.press("addButton");
    QVERIFY(!p.commands()->currentItem());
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
    p.press("upButton");
    QCOMPARE(p.spy->count(), 0);
    p.press("downButton");
    QCOMPARE(QuickPage::rows(p.bar()), QStringList({"<Separator>", "New", "Save"}));
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({nullptr, f.newFile, f.save}));
    QCOMPARE(p.bar()->currentRow(), 1);
    p.bar()->setCurrentRow(2);
    QCOMPARE(p.enabled().right(2), QStringLiteral("10"));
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
    QCOMPARE(f.manager->actionsToolBar(f.quick()), QList<QAction *>({f.newFile, nullptr, f.save, untitled}));
    QuickPage p(f);
    p.page->addCustomCategory(QStringLiteral("Edit"));
    p.page->show();
    // Every entry has its row, so the rows still address the manager's entries.
    QCOMPARE(p.bar()->count(), 4);
    p.bar()->setCurrentRow(3);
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
    QTest::addColumn<int>("expected");
    QTest::newRow("visible, below") << false << true << int(RibbonBar::BottomPosition);
    QTest::newRow("visible, above") << false << false << int(RibbonBar::TopPosition);
    QTest::newRow("hidden, below") << true << true << int(RibbonBar::TopPosition);
}

void tst_RibbonCustomizePages::quickPositionOnAccept()
{
    QFETCH(bool, barHidden);
    QFETCH(bool, below);
    QFETCH(int, expected);
    RibbonFixture f;
    f.quick()->setVisible(!barHidden);
    QuickPage p(f);
    p.page->show();
    if (below)
        p.child<QCheckBox>("checkBoxQATOn")->click();
    QCOMPARE(p.spy->count(), below ? 1 : 0);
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
    QCOMPARE(f.bar->customizeDialog(), dialog);
    auto *page = qobject_cast<RibbonQuickAccessBarCustomizePage *>(dialog->pageByIndex(0));
    QVERIFY(page);
    page->addCustomCategory(QStringLiteral("Edit"));
    dialog->show();
    auto *list = page->findChild<QListWidget *>(QStringLiteral("quickAccessBarList"));
    list->setCurrentRow(0);
    page->findChild<QAbstractButton *>(QStringLiteral("removeButton"))->click();
    page->findChild<QAbstractButton *>(QStringLiteral("checkBoxQATOn"))->click();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(f.quickShown(), QStringLiteral("Save;"));
    QCOMPARE(f.bar->quickAccessBarPosition(), RibbonBar::BottomPosition);
}

QTEST_MAIN(tst_RibbonCustomizePages)
#include "tst_ribboncustomizepages.moc"
