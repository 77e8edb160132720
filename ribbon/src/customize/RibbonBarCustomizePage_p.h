/*
 * Holds the two-tree form for editing the ribbon: a source tree to pick from, and a tree that
 * mirrors the ribbon being edited. The private object keeps maps between tree items and the pages,
 * groups and commands behind them, so a slot that receives an item can reach its object. Objects
 * are held there as guarded pointers, while tree items are plain pointers that must be dropped
 * from the maps by hand. A small delegate adjusts how listed rows are drawn, and a separate dialog
 * supplies a name.
 */
#ifndef VORLIN_RIBBONBARCUSTOMIZEPAGE_P_H
#define VORLIN_RIBBONBARCUSTOMIZEPAGE_P_H

#include "customize/RibbonBarCustomizePage.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidgetItem>

class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;

// Lays the items whose text it lists out from the view's left border.
class RibbonCustomizeRibbonStyledItemDelegate : public QStyledItemDelegate
{
public:
    explicit RibbonCustomizeRibbonStyledItemDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) { }
    QStringList texts;

protected:
    // Matching goes by the displayed text, exactly and with case, so a row is affected whenever
    // its text equals an entry, whatever its level in the tree. Setting the left edge keeps the
    // right one: a rectangle from x 20 to 119 becomes 0 to 119 and grows from 100 to 120 pixels
    // wide.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills in the option's text, so the comparison has to come after it.
        QStyledItemDelegate::initStyleOption(option, index);
        if (texts.contains(option->text))
            option->rect.setLeft(0);
    }
};

VORLIN_BEGIN_NAMESPACE

class RibbonCustomizeManager;
class RibbonPage;
class RibbonGroup;

class VORLIN_RIBBON_EXPORT RenameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RenameDialog(QWidget *parent, const QString &name);
    QString name() const;

    QHBoxLayout *horizontalLayout_3 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayoutTop = nullptr;
    QLabel *label = nullptr;
    QLineEdit *lineEditName = nullptr;
    QHBoxLayout *horizontalLayoutBottom = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

class RibbonBarCustomizePagePrivate : public QObject
{
    Q_OBJECT
public:
    // No parent is passed on, so parent ownership does not delete this object. The widget pointers
    // below are null after construction.
    explicit RibbonBarCustomizePagePrivate(RibbonBarCustomizePage *page) : vln_q_ptr(page) { }
    void setupUi();
    RibbonCustomizeManager *manager() const;
    void fillCategories();
    void fillRibbonTree();
    void addSourceCommands(const QList<QAction *> &actions);
    void addSourcePages(const QList<RibbonPage *> &pages);
    void addRibbonGroupItems(QTreeWidgetItem *pageItem, RibbonPage *page);
    void buildCommandItems(QTreeWidgetItem *groupItem);
    void forgetItem(QTreeWidgetItem *item);
    void dropDeletedItems();
    void updateButtons();
    QTreeWidgetItem *createUserPage(RibbonPage *source);
    QTreeWidgetItem *copyGroup(RibbonGroup *group, RibbonPage *page, QTreeWidgetItem *pageItem, int index);
    bool insertCommandItem(QTreeWidgetItem *groupItem, QAction *action, int index);
    void moveItem(bool up);

public Q_SLOTS:
    void addClicked();
    void newTabClicked();
    void newGroupClicked();
    void removeClicked();
    void resetClicked();
    void upClicked();
    void downClicked();
    void renameClicked();
    void setCurrentCategoryText(const QString &category);
    void setCurrentTabsText(const QString &text);
    void currentSourceChanged(QTreeWidgetItem *itemPage);
    void currentPageChanged(QTreeWidgetItem *itemPage);
    void itemPageChanged(QTreeWidgetItem *item, int column);

public:
    RibbonBarCustomizePage *vln_q_ptr;
    // Becomes null if the ribbon bar is destroyed before the page, so test it before use.
    QPointer<RibbonBar> m_ribbonBar;
    // The form, by object name.
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *labelCommandsFrom = nullptr;
    QComboBox *comboBoxSourceCategory = nullptr;
    QTreeWidget *treeCommands = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *labelCustomizeRibbon = nullptr;
    QComboBox *switchTabsBox = nullptr;
    QTreeWidget *treeRibbon = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *newTabButton = nullptr;
    QPushButton *newGroupButton = nullptr;
    QPushButton *renameButton = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *labelCustomizations = nullptr;
    QPushButton *resetButton = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QToolButton *upButton = nullptr;
    QToolButton *downButton = nullptr;
    RibbonCustomizeRibbonStyledItemDelegate *m_sourceDelegate = nullptr;

    QString m_separatorCategory;
    QString m_currentCategory;
    QStringList m_categories;
    // Tree items are not QObjects and cannot be guarded, so these pointers keep their old value
    // when an item is deleted.
    QTreeWidgetItem *m_sourcePageItem = nullptr;
    QTreeWidgetItem *m_sourceGroupItem = nullptr;
    QTreeWidgetItem *m_sourceCommandItem = nullptr;
    // When the object dies, its entry stays with a null value, so a successful lookup still needs
    // a null test. The key does not follow the item's deletion.
    QMap<QTreeWidgetItem *, QPointer<RibbonPage>> m_pageOfSource;
    QMap<QTreeWidgetItem *, QPointer<RibbonGroup>> m_groupOfSource;
    QMap<QTreeWidgetItem *, QPointer<QAction>> m_commandOfSource;
    QTreeWidgetItem *m_ribbonPageItem = nullptr;
    QTreeWidgetItem *m_ribbonGroupItem = nullptr;
    QTreeWidgetItem *m_ribbonCommandItem = nullptr;
    // The keys are unguarded addresses, good for lookup but not for use as pointers once the page
    // may be gone; the reverse map below holds the guarded one.
    QMap<RibbonPage *, QTreeWidgetItem *> m_itemOfPage;
    QMap<QTreeWidgetItem *, QPointer<RibbonPage>> m_pageOfItem;
    // A map keeps one value per key, so an action placed in two groups is tied to just one of its
    // items here, while the item-keyed map below can hold both.
    QMap<QAction *, QTreeWidgetItem *> m_itemOfCommand;
    QMap<QTreeWidgetItem *, QPointer<QAction>> m_commandOfItem;
    QMap<QTreeWidgetItem *, QPointer<RibbonGroup>> m_groupOfItem;
    QString m_customSuffix;
    VORLIN_DECLARE_PUBLIC(RibbonBarCustomizePage)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBARCUSTOMIZEPAGE_P_H
