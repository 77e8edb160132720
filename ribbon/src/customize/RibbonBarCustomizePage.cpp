/*
 * Builds and runs the ribbon customizing page: a left tree of commands or pages to copy from, a
 * right tree that mirrors the bar, and buttons that add, create, rename, move and remove. Tree
 * signals turn the current row into page, group and command pointers, updateButtons derives from
 * them what is allowed, and the button slots act on them. Structural edits go to both the right
 * tree and the RibbonCustomizeManager by position, so rows must stay in the manager's order. Maps
 * tie rows to ribbon objects, and an entry has to leave them before its row is deleted. Both trees
 * are filled when the page is shown, not when it is constructed.
 */
#include "customize/RibbonBarCustomizePage.h"
#include "customize/RibbonBarCustomizePage_p.h"

#include "customize/CustomizePageShared_p.h"
#include "customize/RibbonCustomizeEngine_p.h"
#include "customize/RibbonCustomizeManager.h"
#include "group/RibbonGroup.h"
#include "page/RibbonPage.h"
#include "ribbonbar/RibbonBar.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/FluentIcons.h>

VORLIN_BEGIN_NAMESPACE

namespace {
const Qt::Alignment RowAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A dynamic property marks a custom page. The mark decides whether the row gets the custom suffix
// and whether Remove applies to the page. A null page counts as not custom, so callers can pass a
// failed map lookup straight in.
bool isUserPage(const QObject *page)
{
    return page && page->property("WidgetCustom").toString() == QLatin1String("__vln_Page_Custom");
}

// Same test for groups, with its own marker value. Commands can be added, moved and removed just
// in groups that pass it; the commands of other groups are shown in gray for reference. Null gives
// false here too.
bool isUserGroup(const QObject *group)
{
    return group && group->property("WidgetCustom").toString() == QLatin1String("__vln_Group_Custom");
}

// Turns a title with a mnemonic into plain row text: "&File" becomes "File". Each ampersand goes,
// a doubled one included, so the result is for display and is not written back as a title, except
// by createUserPage, which names the new page with it.
QString withoutAmpersands(const QString &text)
{
    return QString(text).remove(QLatin1Char('&'));
}

// X itself when it is a key of the map, else its nearest ancestor that is one.
template <typename T>
QTreeWidgetItem *levelIn(QTreeWidgetItem *item, const QMap<QTreeWidgetItem *, T> &map)
{
    // The walk starts at the item itself, so a page row finds itself in the page map and finds
    // nothing in the group map. A null item skips the loop and gives null, which is how a cleared
    // selection resets the stored levels.
    for (; item; item = item->parent()) {
        if (map.contains(item))
            return item;
    }
    return nullptr;
}

// Entries without text still get a tree item: tree positions are manager indexes.
QString itemText(const QString &title, const QObject *object)
{
    // The object name stands in when the title is empty or held nothing but ampersands. With a
    // null object the empty text is returned, and buildCommandItems uses that to leave out unnamed
    // commands of built-in groups.
    const QString text = withoutAmpersands(title);
    return text.isEmpty() && object ? object->objectName() : text;
}
} // namespace

// -- RenameDialog ----------------------------------------------------------------------------------------

RenameDialog::RenameDialog(QWidget *parent, const QString &name) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RibbonRenameDialog"));
    resize(278, 79);
    setWindowTitle(QCoreApplication::translate("RibbonRenameDialog", "Rename"));
    horizontalLayout_3 = new QHBoxLayout(this);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, -1, -1, 0);
    horizontalLayoutTop = new QHBoxLayout();
    horizontalLayoutTop->setObjectName(QStringLiteral("horizontalLayoutTop"));
    horizontalLayoutTop->setSizeConstraint(QLayout::SetNoConstraint);
    label = new QLabel(QCoreApplication::translate("RibbonRenameDialog", "&Display Name:"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(RowAlignment);
    horizontalLayoutTop->addWidget(label);
    lineEditName = new QLineEdit(this);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    lineEditName->setAlignment(RowAlignment);
    horizontalLayoutTop->addWidget(lineEditName);
    // Index 1 is the line edit, so it takes the spare width and the label keeps its own.
    horizontalLayoutTop->setStretch(1, 1);
    label->setBuddy(lineEditName);
    verticalLayout->addLayout(horizontalLayoutTop);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayoutBottom = new QHBoxLayout();
    horizontalLayoutBottom->setObjectName(QStringLiteral("horizontalLayoutBottom"));
    buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    horizontalLayoutBottom->addWidget(buttonBox);
    verticalLayout->addLayout(horizontalLayoutBottom);
    verticalLayout->setStretch(2, 1);
    horizontalLayout_3->addLayout(verticalLayout);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
    // A page or group without a name has nothing to be told apart by in the tree or in a saved state.
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    // The button is the context object, so the connection ends with it and the lambda cannot run
    // on a deleted button. Names made of spaces alone count as empty.
    connect(lineEditName, &QLineEdit::textChanged, ok,
            [ok](const QString &text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    lineEditName->setText(name);
    // Set explicitly because setText with an empty name leaves the text unchanged and emits no
    // textChanged, so the lambda above would not run and OK would stay enabled.
    ok->setEnabled(!name.trimmed().isEmpty());
}

// Returns the text as typed, with outer spaces and ampersands kept. The trimming elsewhere just
// tests for emptiness.
QString RenameDialog::name() const
{
    return lineEditName->text();
}

// -- RibbonBarCustomizePagePrivate: form and trees -------------------------------------------------------

void RibbonBarCustomizePagePrivate::setupUi()
{
    // Creates the widgets and layouts but connects no signals and loads no data. The constructor
    // has to call this before its connects, since they need the buttons, combo box and trees that
    // are made here.
    VORLIN_Q(RibbonBarCustomizePage);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("RibbonBarCustomizePage"));
    q->resize(600, 380);
    q->setMinimumSize(600, 380);
    q->setWindowTitle(QCoreApplication::translate("RibbonBarCustomizePage", "Customize Ribbon"));
    q->setStatusTip(QCoreApplication::translate("RibbonBarCustomizePage", "Customize the Ribbon"));

    horizontalLayout = new QHBoxLayout(q);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    labelCommandsFrom = new QLabel(QCoreApplication::translate("RibbonBarCustomizePage", "&Choose commands from:"), q);
    labelCommandsFrom->setObjectName(QStringLiteral("labelCommandsFrom"));
    verticalLayout->addWidget(labelCommandsFrom);
    comboBoxSourceCategory = new QComboBox(q);
    comboBoxSourceCategory->setObjectName(QStringLiteral("comboBoxSourceCategory"));
    verticalLayout->addWidget(comboBoxSourceCategory);
    treeCommands = new QTreeWidget(q);
    treeCommands->setObjectName(QStringLiteral("treeCommands"));
    treeCommands->setColumnCount(1);
    treeCommands->headerItem()->setText(0, QStringLiteral("1"));
    treeCommands->header()->setVisible(false);
    verticalLayout->addWidget(treeCommands);
    labelCommandsFrom->setBuddy(comboBoxSourceCategory);

    // The helper hands the two new buttons back through the pointers passed to it, so addButton
    // and removeButton are unset until this call. The same holds for upButton and downButton
    // further down.
    verticalLayout_3 = customizeAddRemoveColumn(q, "verticalLayout_3", QSizePolicy::Expanding,
                                                QCoreApplication::translate("RibbonBarCustomizePage", "&Add"),
                                                QCoreApplication::translate("RibbonBarCustomizePage", "&Remove"),
                                                &addButton, &removeButton);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    labelCustomizeRibbon
            = new QLabel(QCoreApplication::translate("RibbonBarCustomizePage", "Customize the Ri&bbon:"), q);
    labelCustomizeRibbon->setObjectName(QStringLiteral("labelCustomizeRibbon"));
    verticalLayout_2->addWidget(labelCustomizeRibbon);
    switchTabsBox = new QComboBox(q);
    switchTabsBox->setObjectName(QStringLiteral("switchTabsBox"));
    verticalLayout_2->addWidget(switchTabsBox);
    treeRibbon = new QTreeWidget(q);
    treeRibbon->setObjectName(QStringLiteral("treeRibbon"));
    treeRibbon->setColumnCount(1);
    treeRibbon->headerItem()->setText(0, QStringLiteral("1"));
    treeRibbon->header()->setVisible(false);
    treeRibbon->header()->setStretchLastSection(true);
    verticalLayout_2->addWidget(treeRibbon);
    labelCustomizeRibbon->setBuddy(treeRibbon);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(-1, 0, -1, -1);
    newTabButton = new QPushButton(QCoreApplication::translate("RibbonBarCustomizePage", "Ne&w Tab"), q);
    newTabButton->setObjectName(QStringLiteral("newTabButton"));
    horizontalLayout_2->addWidget(newTabButton);
    newGroupButton = new QPushButton(QCoreApplication::translate("RibbonBarCustomizePage", "&New Group"), q);
    newGroupButton->setObjectName(QStringLiteral("newGroupButton"));
    horizontalLayout_2->addWidget(newGroupButton);
    renameButton = new QPushButton(QCoreApplication::translate("RibbonBarCustomizePage", "Rena&me..."), q);
    renameButton->setObjectName(QStringLiteral("renameButton"));
    horizontalLayout_2->addWidget(renameButton);
    verticalLayout_2->addLayout(horizontalLayout_2);
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, -1, -1);
    labelCustomizations = new QLabel(QCoreApplication::translate("RibbonBarCustomizePage", "Customizations:"), q);
    labelCustomizations->setObjectName(QStringLiteral("labelCustomizations"));
    horizontalLayout_3->addWidget(labelCustomizations);
    resetButton = new QPushButton(QCoreApplication::translate("RibbonBarCustomizePage", "Re&set"), q);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    horizontalLayout_3->addWidget(resetButton);
    horizontalLayout_3->setStretch(1, 1);
    verticalLayout_2->addLayout(horizontalLayout_3);

    verticalLayout_4 = customizeUpDownColumn(q, &upButton, &downButton, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    verticalLayout_4->setContentsMargins(0, -1, -1, -1);

    // The columns are added in screen order, left to right: source list, Add and Remove, ribbon
    // tree with its buttons, Up and Down. The order of the member numbers does not match that.
    horizontalLayout->addLayout(verticalLayout);
    horizontalLayout->addLayout(verticalLayout_3);
    horizontalLayout->addLayout(verticalLayout_2);
    horizontalLayout->addLayout(verticalLayout_4);

    // setItemDelegate does not take ownership, so each delegate gets its tree as parent and dies
    // with it. The source delegate is also kept in a member, because setCurrentCategoryText has to
    // empty its texts when the list changes.
    m_sourceDelegate = new RibbonCustomizeRibbonStyledItemDelegate(treeCommands);
    treeCommands->setItemDelegate(m_sourceDelegate);
    treeRibbon->setItemDelegate(new RibbonCustomizeRibbonStyledItemDelegate(treeRibbon));
    switchTabsBox->hide();
    customizeSetButtonIcons(upButton, downButton, addButton, removeButton);
    customizeFitMinimumSize(q);
}

// Null when there is no bar. The slots fetch the manager afresh and check it, rather than keep a
// pointer from an earlier call.
RibbonCustomizeManager *RibbonBarCustomizePagePrivate::manager() const
{
    return m_ribbonBar ? m_ribbonBar->customizeManager() : nullptr;
}

void RibbonBarCustomizePagePrivate::fillCategories()
{
    // The callback lets the helper load a category through the same path as a choice made by the
    // user in the combo box.
    customizeFillCategories(comboBoxSourceCategory, m_categories,
                            [this](const QString &category) { setCurrentCategoryText(category); });
}

void RibbonBarCustomizePagePrivate::setCurrentCategoryText(const QString &category)
{
    // Reloads the left tree for a category. An empty text is ignored and leaves the present list
    // and m_currentCategory as they are.
    if (category.isEmpty())
        return;
    if (!m_separatorCategory.isEmpty() && category == m_separatorCategory) {
        // A separator is not a category, so the combo box goes back to the last real one. That
        // change emits currentTextChanged, which enters this slot again with the old category and
        // reloads its list. m_currentCategory must therefore still hold the old value at this
        // point.
        comboBoxSourceCategory->setCurrentText(m_currentCategory);
        return;
    }
    // The maps are keyed by row pointers that clear() is about to free, so they are emptied
    // together with the tree. Clearing also drops the current row, and currentSourceChanged then
    // gets null and resets the three source pointers.
    m_pageOfSource.clear();
    m_groupOfSource.clear();
    m_commandOfSource.clear();
    treeCommands->clear();
    m_sourceDelegate->texts.clear();
    if (RibbonCustomizeManager *m = manager()) {
        // Commands win: pages are looked up just when the category has no commands. A command
        // category gives a flat list without expanders, a page category a tree of pages, groups
        // and commands. With neither, the tree stays empty.
        const QList<QAction *> commands = m->actionsByCategory(category);
        if (!commands.isEmpty()) {
            treeCommands->setRootIsDecorated(false);
            addSourceCommands(commands);
        } else {
            const QList<RibbonPage *> pages = m->pagesByCategory(category);
            if (!pages.isEmpty()) {
                treeCommands->setRootIsDecorated(true);
                addSourcePages(pages);
            }
        }
    }
    m_currentCategory = category;
    updateButtons();
}

void RibbonBarCustomizePagePrivate::setCurrentTabsText(const QString &)
{
    // The text is not used; the whole ribbon tree is simply rebuilt from the manager.
    fillRibbonTree();
}

void RibbonBarCustomizePagePrivate::addSourceCommands(const QList<QAction *> &actions)
{
    QTreeWidgetItem *first = nullptr;
    const QList<QPair<QString, QAction *>> ordered = customizeCommandOrder(actions);
    for (const QPair<QString, QAction *> &entry : ordered) {
        // Commands without an object or a text get no row. That is harmless on this side, because
        // source rows are resolved through m_commandOfSource and their positions mean nothing to
        // the manager.
        if (!entry.second || entry.first.isEmpty())
            continue;
        auto *item = new QTreeWidgetItem(treeCommands, QStringList(entry.first));
        item->setData(0, Qt::TextAlignmentRole, int(RowAlignment));
        item->setData(0, Qt::DecorationRole, entry.second->property("icon"));
        m_commandOfSource.insert(item, entry.second);
        if (!first)
            first = item;
    }
    // Selected after the loop, when the map is complete, because the selection signal makes
    // currentSourceChanged look the row up there. The user can then press Add without choosing a
    // command first.
    if (first)
        treeCommands->setCurrentItem(first);
}

void RibbonBarCustomizePagePrivate::addSourcePages(const QList<RibbonPage *> &pages)
{
    // Not checked for null: the one caller, setCurrentCategoryText, got the pages from this
    // manager.
    RibbonCustomizeManager *m = manager();
    for (RibbonPage *page : pages) {
        const QString title = withoutAmpersands(m->pageTitle(page, true));
        // An untitled page is skipped along with its groups, and an untitled group along with its
        // commands. The ribbon tree must not do this, since its rows stand for manager indexes,
        // while these rows are found through the maps.
        if (title.isEmpty())
            continue;
        auto *pageItem = new QTreeWidgetItem(treeCommands, QStringList(title));
        const QList<RibbonGroup *> groups = m->pageGroups(page, true);
        for (RibbonGroup *group : groups) {
            const QString groupTitle = withoutAmpersands(m->groupTitle(group, true));
            if (groupTitle.isEmpty())
                continue;
            auto *groupItem = new QTreeWidgetItem(pageItem, QStringList(groupTitle));
            const QList<QAction *> actions = m->actionsGroup(group, false);
            for (QAction *action : actions) {
                const QString text = action ? withoutAmpersands(action->text()) : QString();
                if (text.isEmpty())
                    continue;
                auto *item = new QTreeWidgetItem(groupItem, QStringList(text));
                item->setData(0, Qt::TextAlignmentRole, int(RowAlignment));
                item->setData(0, Qt::DecorationRole, action->property("icon"));
                m_commandOfSource.insert(item, action);
            }
            m_groupOfSource.insert(groupItem, group);
        }
        m_pageOfSource.insert(pageItem, page);
    }
}

void RibbonBarCustomizePagePrivate::fillRibbonTree()
{
    // The tree goes first: losing the current row calls currentPageChanged with null, which resets
    // the stored page, group and command rows. After that no pointer to a freed row is left, and
    // the maps can be emptied and filled again. Without a manager the tree stays empty.
    treeRibbon->clear();
    m_itemOfPage.clear();
    m_pageOfItem.clear();
    m_itemOfCommand.clear();
    m_commandOfItem.clear();
    m_groupOfItem.clear();
    RibbonCustomizeManager *m = manager();
    if (!m)
        return;
    const QList<RibbonPage *> pages = m->pages(false);
    for (RibbonPage *page : pages) {
        if (!page)
            continue;
        // Three sources for the row text, in order: the manager's title, the page's own title, and
        // inside itemText the object name.
        QString title = m->pageTitle(page, false);
        if (title.isEmpty())
            title = page->title();
        QString text = itemText(title, page);
        if (isUserPage(page))
            text += m_customSuffix;
        auto *item = new QTreeWidgetItem(treeRibbon, QStringList(text));
        // The check state is set before the row enters m_pageOfItem. The row is already in the
        // tree, so this emits itemChanged, and itemPageChanged ignores rows it cannot find in the
        // map. Filling the tree therefore does not write visibility back to the manager.
        item->setCheckState(0, m->isPageVisible(page, false) ? Qt::Checked : Qt::Unchecked);
        m_itemOfPage.insert(page, item);
        m_pageOfItem.insert(item, page);
        // The tree is refilled at each show and after a reset, often with the same pages. The
        // unique connection keeps one link per page instead of adding another each time.
        connect(page, &QObject::destroyed, this, &RibbonBarCustomizePagePrivate::dropDeletedItems,
                Qt::UniqueConnection);
        addRibbonGroupItems(item, page);
    }
    // Done last, with the maps complete, because the selection signal resolves the row through
    // them and then sets the buttons. An empty tree has no first row and is left without a current
    // one.
    if (QTreeWidgetItem *first = treeRibbon->topLevelItem(0)) {
        treeRibbon->setCurrentItem(first);
        first->setExpanded(true);
    }
}

void RibbonBarCustomizePagePrivate::addRibbonGroupItems(QTreeWidgetItem *pageItem, RibbonPage *page)
{
    RibbonCustomizeManager *m = manager();
    // A row is made for each group in the manager's order, even when no text can be found for it.
    // Skipping one would shift the later rows, and moveGroup and deleteGroup, which get row
    // numbers, would then hit a neighbour.
    const QList<RibbonGroup *> groups = m->pageGroups(page, false);
    for (RibbonGroup *group : groups) {
        QString title = m->groupTitle(group, false);
        if (title.isEmpty())
            title = group->title();
        QString text = itemText(title, group);
        if (isUserGroup(group))
            text += m_customSuffix;
        auto *item = new QTreeWidgetItem(pageItem, QStringList(text));
        m_groupOfItem.insert(item, group);
        connect(group, &QObject::destroyed, this, &RibbonBarCustomizePagePrivate::dropDeletedItems,
                Qt::UniqueConnection);
        buildCommandItems(item);
    }
}

void RibbonBarCustomizePagePrivate::buildCommandItems(QTreeWidgetItem *groupItem)
{
    // Makes the rows below a group again from the manager's list, so it can be called on a new
    // group or on one already filled. Going backwards keeps the remaining indexes valid while
    // children are deleted, and forgetItem runs before each delete so that the maps hold no freed
    // rows.
    for (int i = groupItem->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *child = groupItem->child(i);
        forgetItem(child);
        delete child;
    }
    RibbonGroup *group = m_groupOfItem.value(groupItem);
    if (!group || !manager())
        return;
    const bool user = isUserGroup(group);
    const QList<QAction *> actions = manager()->actionsGroup(group, false);
    for (QAction *action : actions) {
        if (!action)
            continue;
        // In a custom group a command without text still gets a row, named by its object name or
        // blank, because the row number is later passed to removeActionAt. Built-in groups are not
        // edited by position, so their unnamed commands can be left out.
        QString text = itemText(action->text(), user ? action : nullptr);
        if (text.isEmpty() && !user)
            continue;
        auto *item = new QTreeWidgetItem(groupItem, QStringList(text));
        if (!user)
            item->setForeground(0, QBrush(Qt::gray));
        item->setData(0, Qt::TextAlignmentRole, int(RowAlignment));
        const QIcon icon = action->property("icon").value<QIcon>();
        // The icon is reduced to one 16 by 16 pixmap, drawn in the disabled look for built-in
        // groups to match the gray text.
        item->setIcon(0, QIcon(icon.pixmap(QSize(16, 16), user ? QIcon::Normal : QIcon::Disabled, QIcon::Off)));
        // Command rows of built-in groups stay out of the maps. That is why currentPageChanged
        // recognizes a command by its place under a group and not by a lookup.
        if (user) {
            m_commandOfItem.insert(item, action);
            m_itemOfCommand.insert(action, item);
        }
    }
}

// Drops an item and everything below it from the ribbon tree's maps.
void RibbonBarCustomizePagePrivate::forgetItem(QTreeWidgetItem *item)
{
    // Has to run while the row still exists, since its children are reached through it. Deleting a
    // row also deletes its children, so their entries must go as well.
    for (int i = 0; i < item->childCount(); ++i)
        forgetItem(item->child(i));
    if (QAction *action = m_commandOfItem.take(item))
        m_itemOfCommand.remove(action);
    if (RibbonPage *page = m_pageOfItem.take(item))
        m_itemOfPage.remove(page);
    m_groupOfItem.remove(item);
    // A stored current row that is being dropped is set to null here. Deleting the row may send
    // selection signals and refresh the buttons, and those must not follow a pointer to it.
    if (item == m_ribbonPageItem)
        m_ribbonPageItem = nullptr;
    if (item == m_ribbonGroupItem)
        m_ribbonGroupItem = nullptr;
    if (item == m_ribbonCommandItem)
        m_ribbonCommandItem = nullptr;
}

// The application deleted a page or group the tree shows: the manager has dropped it, and so do the rows,
// so that tree positions stay the manager's indexes.
void RibbonBarCustomizePagePrivate::dropDeletedItems()
{
    // Rows whose mapped object now reads as null are collected first and deleted afterwards,
    // because forgetItem changes the very maps that are being walked here.
    QList<QTreeWidgetItem *> gone;
    for (auto it = m_pageOfItem.cbegin(); it != m_pageOfItem.cend(); ++it) {
        if (!it.value())
            gone.append(it.key());
    }
    for (auto it = m_groupOfItem.cbegin(); it != m_groupOfItem.cend(); ++it) {
        if (!it.value())
            gone.append(it.key());
    }
    // A group row under a page row that goes too is deleted with it.
    gone.removeIf([&gone](QTreeWidgetItem *item) { return item->parent() && gone.contains(item->parent()); });
    for (QTreeWidgetItem *item : std::as_const(gone)) {
        // forgetItem finds the reverse entry through the page pointer, and that pointer reads as
        // null by now. So m_itemOfPage is searched by row instead, or an entry leading to a
        // deleted row would remain.
        for (auto it = m_itemOfPage.begin(); it != m_itemOfPage.end();) {
            if (it.value() == item)
                it = m_itemOfPage.erase(it);
            else
                ++it;
        }
        forgetItem(item);
        delete item;
    }
    if (!gone.isEmpty())
        updateButtons();
}

void RibbonBarCustomizePagePrivate::currentSourceChanged(QTreeWidgetItem *item)
{
    // Stores the levels at or above the new row. For a command inside a page's group all three are
    // set; in a flat command list just the command is. addClicked relies on that difference to
    // find the next row to select.
    m_sourcePageItem = levelIn(item, m_pageOfSource);
    m_sourceGroupItem = levelIn(item, m_groupOfSource);
    m_sourceCommandItem = levelIn(item, m_commandOfSource);
    updateButtons();
}

void RibbonBarCustomizePagePrivate::currentPageChanged(QTreeWidgetItem *item)
{
    m_ribbonPageItem = levelIn(item, m_pageOfItem);
    m_ribbonGroupItem = levelIn(item, m_groupOfItem);
    // Any row below a group row is a command, whether it is in the maps or not. For a command in a
    // built-in group this pointer is set although m_commandOfItem has no entry for it; on the
    // group row itself it is null.
    m_ribbonCommandItem = m_ribbonGroupItem && m_ribbonGroupItem != item ? item : nullptr;
    updateButtons();
}

void RibbonBarCustomizePagePrivate::itemPageChanged(QTreeWidgetItem *item, int column)
{
    // itemChanged comes for text and icon changes as well as for the check box, and for rows of
    // all levels. Rows that are not mapped pages are ignored, which covers groups, commands and a
    // page row still being set up.
    if (m_pageOfItem.isEmpty() || !m_pageOfItem.contains(item))
        return;
    RibbonPage *page = m_pageOfItem.value(item);
    RibbonCustomizeManager *m = manager();
    if (!page || !m)
        return;
    const Qt::CheckState state = item->checkState(column);
    if (state == Qt::PartiallyChecked)
        return;
    const bool visible = state == Qt::Checked;
    // The comparison filters out changes that left the check box alone, such as new text after a
    // rename, so the manager is called just when the visibility differs.
    if (m->isPageVisible(page, false) != visible)
        m->setPageVisible(page, visible);
}

void RibbonBarCustomizePagePrivate::updateButtons()
{
    RibbonCustomizeManager *m = manager();
    // Null is not a key in these maps, so a missing row pointer gives a null page or group, and
    // the tests below need no separate check for it.
    RibbonPage *ribbonPage = m_pageOfItem.value(m_ribbonPageItem);
    RibbonGroup *ribbonGroup = m_groupOfItem.value(m_ribbonGroupItem);

    bool add = true;
    // The deepest level is tested first, since a command row in a page category also has its group
    // and page pointers set. A page chosen on the left falls through and leaves Add enabled,
    // because it is copied as a new page whatever is current on the right.
    if (m_sourceCommandItem) {
        QAction *command = m_commandOfSource.value(m_sourceCommandItem);
        // A command can go into a group that does not contain it yet. Whether the group is a
        // custom one is not tested here: Add stays enabled for a built-in group, and addClicked
        // answers with a message that explains what to do.
        add = m && ribbonGroup && command && !m->containsAction(ribbonGroup, command);
    } else if (m_sourceGroupItem) {
        RibbonPage *sourcePage = m_pageOfSource.value(m_sourcePageItem);
        RibbonGroup *sourceGroup = m_groupOfSource.value(m_sourceGroupItem);
        // A group cannot be copied onto the page it comes from, nor onto a page that already has a
        // group with the same commands. One match is enough to disable Add.
        add = m && ribbonPage && sourcePage && ribbonPage != sourcePage;
        if (add) {
            // The full command lists, tool-bar controls included, tell a copy already there.
            const QList<QAction *> commands = m->actionsGroup(sourceGroup, false);
            const QList<RibbonGroup *> groups = m->pageGroups(ribbonPage, false);
            for (RibbonGroup *group : groups) {
                if (sameList(m->actionsGroup(group, false), commands)) {
                    add = false;
                    break;
                }
            }
        }
    }
    addButton->setEnabled(add);

    bool remove = false;
    bool rename = false;
    // A group can be removed and renamed whether it is custom or built in. A command can be
    // removed from a custom group but not renamed, and a page can be renamed, but removed just
    // when it is custom.
    if (m_ribbonGroupItem && !m_ribbonCommandItem) {
        remove = rename = true;
    } else if (m_ribbonCommandItem) {
        remove = isUserGroup(ribbonGroup);
    } else if (m_ribbonPageItem) {
        remove = isUserPage(ribbonPage);
        rename = true;
    }
    removeButton->setEnabled(remove);
    renameButton->setEnabled(rename);

    bool up = false;
    bool down = false;
    if (m_ribbonPageItem && m) {
        if (!m_ribbonGroupItem) {
            // No group is stored, so the current row is the page row itself. With three pages,
            // index 0 allows Down alone, index 1 both, and index 2 Up alone, as 2 < 3 - 1 is
            // false.
            const int i = treeRibbon->indexOfTopLevelItem(treeRibbon->currentItem());
            up = i != 0;
            down = i < treeRibbon->topLevelItemCount() - 1;
        } else if (m_ribbonCommandItem && isUserGroup(ribbonGroup)) {
            const QList<QAction *> commands = m->actionsGroup(ribbonGroup, false);
            // The position is taken from the manager's list, not from the tree, so the manager
            // must already be up to date when this runs after an edit.
            const int c = commands.indexOf(m_commandOfItem.value(m_ribbonCommandItem));
            up = c != 0;
            down = c < commands.size() - 1;
        } else {
            const QList<RibbonGroup *> groups = m->pageGroups(ribbonPage, false);
            const int g = groups.indexOf(ribbonGroup);
            up = g != 0;
            down = g < groups.size() - 1;
        }
    }
    upButton->setEnabled(up);
    downButton->setEnabled(down);
}

// -- editing ---------------------------------------------------------------------------------------------

QTreeWidgetItem *RibbonBarCustomizePagePrivate::createUserPage(RibbonPage *source)
{
    // The caller must have checked the manager. With no source the page gets a default title. The
    // custom suffix goes into the row text alone, not into the page title.
    RibbonCustomizeManager *m = manager();
    const QString title =
            withoutAmpersands(source ? source->title() : RibbonBar::tr_compatible("New Page"));
    RibbonPage *current = m_pageOfItem.value(m_ribbonPageItem);
    // The new page goes right after the current one, in the manager and in the tree: with row 2
    // current, both get it at 3. Without a current page row the tree position is 0.
    RibbonPage *page = m->createPage(title, m->pageIndex(current) + 1);
    auto *item = new QTreeWidgetItem();
    const int position = m_ribbonPageItem ? treeRibbon->indexOfTopLevelItem(m_ribbonPageItem) + 1 : 0;
    treeRibbon->insertTopLevelItem(position, item);
    // As in fillRibbonTree, the check state and text are set before the row is mapped, so the
    // itemChanged signals they send are ignored.
    item->setCheckState(0, Qt::Checked);
    item->setText(0, title + m_customSuffix);
    m_itemOfPage.insert(page, item);
    m_pageOfItem.insert(item, page);
    // Must come after the map inserts: the signal makes currentPageChanged find the new row and
    // store it as m_ribbonPageItem. newTabClicked depends on that to put its first group on this
    // page.
    treeRibbon->setCurrentItem(item);
    return item;
}

QTreeWidgetItem *RibbonBarCustomizePagePrivate::copyGroup(RibbonGroup *source, RibbonPage *page,
                                                          QTreeWidgetItem *pageItem, int index)
{
    RibbonCustomizeManager *m = manager();
    const QString title = source->title();
    RibbonGroup *group = m->createGroup(page, title, index);
    // No row is made when the manager creates no group, so the tree does not get a position that
    // the manager lacks. Callers have to expect null.
    if (!group)
        return nullptr;
    group->setIcon(source->icon());
    auto *item = new QTreeWidgetItem();
    item->setText(0, withoutAmpersands(title) + m_customSuffix);
    pageItem->insertChild(index, item);
    m_groupOfItem.insert(item, group);
    // Every command of the source, those of its tool-bar controls included.
    QList<QAction *> commands = m->actionsGroup(source, false);
    // When the manager lists nothing for the source group, the commands are collected from the
    // group itself.
    if (commands.isEmpty())
        commands = RibbonBarCustomizeEngine::groupActions(source);
    m->appendActions(group, commands);
    // The rows are made after appendActions and read back from the manager, so they show the order
    // and contents it really holds.
    buildCommandItems(item);
    return item;
}

bool RibbonBarCustomizePagePrivate::insertCommandItem(QTreeWidgetItem *groupItem, QAction *action, int index)
{
    // Inserts one command into the tree and the manager at the same index. A command without text
    // is refused before either is touched, and false is returned. The caller must have checked the
    // manager and made sure the group is custom.
    const QString text = withoutAmpersands(action->text());
    if (text.isEmpty())
        return false;
    auto *item = new QTreeWidgetItem(QStringList(text));
    item->setData(0, Qt::TextAlignmentRole, int(RowAlignment));
    const QIcon icon = action->property("icon").value<QIcon>();
    item->setIcon(0, QIcon(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off)));
    groupItem->insertChild(index, item);
    m_commandOfItem.insert(item, action);
    m_itemOfCommand.insert(action, item);
    manager()->insertAction(m_groupOfItem.value(groupItem), action, index);
    return true;
}

void RibbonBarCustomizePagePrivate::addClicked()
{
    VORLIN_Q(RibbonBarCustomizePage);
    RibbonCustomizeManager *m = manager();
    // The command case comes before the group case because a command inside a page's group has
    // both pointers set. With a command chosen but no group on the right, updateButtons keeps Add
    // disabled, so that mix does not reach the group branch by a click.
    if (m && m_sourceCommandItem && m_ribbonGroupItem) {
        RibbonGroup *group = m_groupOfItem.value(m_ribbonGroupItem);
        if (!isUserGroup(group)) {
            QMessageBox::warning(q, q->windowTitle(),
                                 RibbonBar::tr_compatible("One should add commands to custom groups. To create a group, "
                                                          "choose page in list and press button 'Create group'."),
                                 QMessageBox::Ok, QMessageBox::NoButton);
        } else if (QAction *command = m_commandOfSource.value(m_sourceCommandItem)) {
            // The command goes right after the current command of the group, or to the top when
            // the group row itself is current. With the command at index 2 current, k is 3.
            int k = 0;
            if (m_ribbonCommandItem && m_ribbonCommandItem->parent() == m_ribbonGroupItem)
                k = m_ribbonGroupItem->indexOfChild(m_ribbonCommandItem) + 1;
            // Copied to locals because each setCurrentItem below sends a selection signal that
            // rewrites the stored row members.
            QTreeWidgetItem *groupItem = m_ribbonGroupItem;
            QTreeWidgetItem *sourceItem = m_sourceCommandItem;
            QTreeWidgetItem *sourceGroup = m_sourceGroupItem;
            insertCommandItem(groupItem, command, k);
            QTreeWidgetItem *next = groupItem->child(k);
            // The new command becomes current, so the next one is added below it and a series
            // keeps its order.
            treeRibbon->setCurrentItem(next ? next : groupItem->child(groupItem->childCount() - 1));
            // Without a source group the list is flat and the neighbours are top-level rows;
            // otherwise they are children of the group. The selection moves to the following
            // command, so repeated clicks add one after another, and it stays put at the end of
            // the list.
            if (!sourceGroup) {
                const int i = treeCommands->indexOfTopLevelItem(sourceItem);
                QTreeWidgetItem *following = treeCommands->topLevelItem(i + 1);
                treeCommands->setCurrentItem(following ? following : sourceItem);
            } else {
                const int i = sourceGroup->indexOfChild(sourceItem);
                QTreeWidgetItem *following = sourceGroup->child(i + 1);
                treeCommands->setCurrentItem(following ? following : sourceItem);
            }
            groupItem->setExpanded(true);
        }
    } else if (m && m_sourceGroupItem) {
        RibbonGroup *source = m_groupOfSource.value(m_sourceGroupItem);
        RibbonPage *page = m_pageOfItem.value(m_ribbonPageItem);
        if (source && page) {
            QTreeWidgetItem *pageItem = m_ribbonPageItem;
            QTreeWidgetItem *sourcePage = m_sourcePageItem;
            QTreeWidgetItem *sourceItem = m_sourceGroupItem;
            // childCount() as index puts the copy after the page's last group. The source row, its
            // page and the target row are held in locals, since the selection changes below
            // overwrite the members.
            QTreeWidgetItem *item = copyGroup(source, page, pageItem, pageItem->childCount());
            QTreeWidgetItem *following =
                    sourcePage ? sourcePage->child(sourcePage->indexOfChild(sourceItem) + 1) : nullptr;
            treeCommands->setCurrentItem(following ? following : sourceItem);
            if (item)
                treeRibbon->setCurrentItem(item);
        }
    } else if (m) {
        RibbonPage *source = m_pageOfSource.value(m_sourcePageItem);
        if (source) {
            // The left selection moves on before the page is created. The source page was already
            // fetched above, because that move changes m_sourcePageItem.
            const int i = treeCommands->indexOfTopLevelItem(m_sourcePageItem);
            QTreeWidgetItem *following = treeCommands->topLevelItem(i + 1);
            treeCommands->setCurrentItem(following ? following : m_sourcePageItem);
            QTreeWidgetItem *pageItem = createUserPage(source);
            RibbonPage *page = m_pageOfItem.value(pageItem);
            const QList<RibbonGroup *> groups = source->groups();
            // The new page starts without groups, so the copy of group k goes to index k and the
            // order of the source is kept.
            for (int k = 0; k < groups.size(); ++k)
                copyGroup(groups.at(k), page, pageItem, k);
        }
    }
    updateButtons();
    emit q->modified();
}

void RibbonBarCustomizePagePrivate::newTabClicked()
{
    // A current page is required, as the new one is placed after it. createUserPage makes the new
    // page current, so the call to newGroupClicked puts a first group on it, and that call also
    // emits modified.
    if (!m_ribbonPageItem || !manager())
        return;
    createUserPage(nullptr);
    newGroupClicked();
}

void RibbonBarCustomizePagePrivate::newGroupClicked()
{
    VORLIN_Q(RibbonBarCustomizePage);
    RibbonCustomizeManager *m = manager();
    if (!m_ribbonPageItem || !m)
        return;
    const QString title = RibbonBar::tr_compatible("New Group");
    RibbonPage *page = m_pageOfItem.value(m_ribbonPageItem);
    // The group goes after the current one: with group 1 current, or one of its commands, the
    // index is 2. With the page row current, or when the group is not found and indexOf gives -1,
    // it is 0.
    int index = 0;
    if (m_ribbonGroupItem) {
        const int found = m->pageGroups(page, false).indexOf(m_groupOfItem.value(m_ribbonGroupItem));
        index = found + 1;
    }
    RibbonGroup *group = m->createGroup(page, title, index);
    auto *item = new QTreeWidgetItem(QStringList(title + m_customSuffix));
    m_ribbonPageItem->insertChild(index, item);
    if (group)
        m_groupOfItem.insert(item, group);
    // The row is mapped before it is made current, so that currentPageChanged can recognize it as
    // a group.
    treeRibbon->setCurrentItem(item);
    updateButtons();
    emit q->modified();
}

void RibbonBarCustomizePagePrivate::removeClicked()
{
    VORLIN_Q(RibbonBarCustomizePage);
    RibbonCustomizeManager *m = manager();
    QTreeWidgetItem *current = treeRibbon->currentItem();
    if (!current || !m)
        return;
    if (m_ribbonCommandItem) {
        RibbonGroup *group = m_groupOfItem.value(m_ribbonGroupItem);
        if (isUserGroup(group)) {
            QTreeWidgetItem *item = m_ribbonCommandItem;
            // The index is read while the row is still in place, and it serves as the command's
            // index in the manager. A row of a built-in group gets here as well but fails the test
            // above and is left alone.
            const int k = item->parent() ? item->parent()->indexOfChild(item) : -1;
            if (k < 0)
                return;
            forgetItem(item);
            m->removeActionAt(group, k);
            delete item;
        }
    } else if (RibbonGroup *group = m_groupOfItem.value(m_ribbonGroupItem)) {
        // The pointer just serves the condition; the manager deletes a group by page and position.
        // The position is therefore taken before the row is removed.
        Q_UNUSED(group);
        QTreeWidgetItem *item = m_ribbonGroupItem;
        QTreeWidgetItem *pageItem = m_ribbonPageItem;
        const int k = pageItem ? pageItem->indexOfChild(item) : -1;
        if (k < 0)
            return;
        m->deleteGroup(m_pageOfItem.value(pageItem), k);
        forgetItem(item);
        delete item;
        updateButtons();
        emit q->modified();
        return;
    } else if (RibbonPage *page = m_pageOfItem.value(m_ribbonPageItem); isUserPage(page)) {
        // The page pointer was fetched in the condition, before forgetItem drops its map entry.
        // The row and its entries go before deletePage, so dropDeletedItems has no row left to
        // handle for this page when it is destroyed.
        int i = treeRibbon->indexOfTopLevelItem(current);
        QTreeWidgetItem *item = m_ribbonPageItem;
        forgetItem(item);
        delete item;
        // After the delete, index i is the following page, which becomes current. If the last of
        // four pages went, i is 3 and the count is 3, so it steps back to 2. If the sole page
        // went, i becomes -1 and nothing is selected.
        if (i == treeRibbon->topLevelItemCount())
            --i;
        if (i >= 0)
            treeRibbon->setCurrentItem(treeRibbon->topLevelItem(i));
        m->deletePage(page);
    }
    updateButtons();
    emit q->modified();
}

void RibbonBarCustomizePagePrivate::renameClicked()
{
    VORLIN_Q(RibbonBarCustomizePage);
    RibbonCustomizeManager *m = manager();
    QTreeWidgetItem *current = treeRibbon->currentItem();
    if (!current || !m)
        return;
    // The current row itself is looked up, not an ancestor, so on a command row both pointers are
    // null and no dialog opens. The title is offered with its ampersands, which lets the user keep
    // or change the mnemonic.
    RibbonPage *page = m_pageOfItem.value(current);
    RibbonGroup *group = page ? nullptr : m_groupOfItem.value(current);
    QString name;
    if (page) {
        name = m->pageTitle(page, false);
        if (name.isEmpty())
            name = page->title();
    } else if (group) {
        name = m->groupTitle(group, false);
        if (name.isEmpty())
            name = group->title();
    }
    if ((page || group) && !name.isEmpty()) {
        // On the heap: the dialog's loop may see the customize page (its parent), the item or the page or
        // group deleted.
        QPointer<RenameDialog> dialog = new RenameDialog(q, name);
        QPointer<RibbonBarCustomizePage> alive(q);
        QPointer<RibbonPage> pageGuard(page);
        QPointer<RibbonGroup> groupGuard(group);
        const int result = dialog->exec();
        // The name has to be read before the dialog is deleted. The guarded pointer is null if the
        // dialog went away with its parent, and deleting null does nothing.
        const QString newName = dialog ? dialog->name() : QString();
        delete dialog;
        // The test of alive must stay first: if the page is gone, so is this private object, and
        // reading treeRibbon would touch freed memory. The last test makes sure the row is still
        // the current one, so it is compared but not used before that is known.
        if (!alive || (page && !pageGuard) || (group && !groupGuard) || treeRibbon->currentItem() != current)
            return;
        // Fetched again because the bar may have gone while the dialog was open.
        m = manager();
        if (result == QDialog::Accepted && m && !newName.trimmed().isEmpty()) {
            if (page)
                m->setPageTitle(page, newName);
            else
                m->setGroupTitle(group, newName);
            // The title is stored as typed, while the row shows it without ampersands and with the
            // custom suffix put back, since the dialog offered the name without that suffix.
            QString text = withoutAmpersands(newName);
            if ((page && isUserPage(page)) || (group && isUserGroup(group)))
                text += m_customSuffix;
            current->setText(0, text);
        }
    }
    emit q->modified();
}

void RibbonBarCustomizePagePrivate::moveItem(bool up)
{
    VORLIN_Q(RibbonBarCustomizePage);
    RibbonCustomizeManager *m = manager();
    QTreeWidgetItem *x = treeRibbon->currentItem();
    if (!x || !m)
        return;
    // One slot body serves both directions. A move past either end is refused by the range checks
    // and leaves the tree and the manager unchanged.
    const int step = up ? -1 : 1;
    if (m_ribbonCommandItem) {
        RibbonGroup *group = m_groupOfItem.value(m_ribbonGroupItem);
        QTreeWidgetItem *parent = x->parent();
        // Commands of built-in groups are shown, not edited.
        if (isUserGroup(group) && parent) {
            const int k = parent->indexOfChild(x);
            const int to = k + step;
            if (to >= 0 && to < parent->childCount()) {
                QAction *command = m_commandOfItem.value(x);
                // Taking the row out first makes the target its final index: in A, B, C, moving B
                // from 1 to 2 leaves A, C, and inserting at 2 gives A, C, B. The manager calls
                // below do the same removal and insertion, so both orders agree.
                parent->takeChild(k);
                parent->insertChild(to, x);
                m->removeActionAt(group, k);
                m->insertAction(group, command, to);
                // Taking a row out moves the current row elsewhere, so the moved one is selected
                // again. The user can then keep clicking the same button.
                treeRibbon->setCurrentItem(x);
            }
        }
    } else if (m_pageOfItem.contains(x)) {
        const int i = treeRibbon->indexOfTopLevelItem(x);
        const int to = i + step;
        if (to >= 0 && to < treeRibbon->topLevelItemCount()) {
            // A row loses its expanded state when it leaves the tree, so the state is saved and
            // set again once the row is back.
            const bool expanded = x->isExpanded();
            treeRibbon->takeTopLevelItem(i);
            treeRibbon->insertTopLevelItem(to, x);
            x->setExpanded(expanded);
            // Tree positions are passed as page indexes, which holds as long as the manager's
            // pages and the top-level rows match one to one.
            m->movePage(i, to);
            treeRibbon->setCurrentItem(x);
        }
        updateButtons();
        emit q->modified();
        return;
    } else if (m_groupOfItem.contains(x) && m_ribbonPageItem) {
        // A local copy is needed: takeChild moves the current row, and the signal from that can
        // change m_ribbonPageItem before moveGroup uses it.
        QTreeWidgetItem *pageItem = m_ribbonPageItem;
        const int k = pageItem->indexOfChild(x);
        const int to = k + step;
        if (k >= 0 && to >= 0 && to < pageItem->childCount()) {
            const bool expanded = x->isExpanded();
            pageItem->takeChild(k);
            pageItem->insertChild(to, x);
            x->setExpanded(expanded);
            m->moveGroup(m_pageOfItem.value(pageItem), k, to);
            treeRibbon->setCurrentItem(x);
        }
    }
    if (!up)
        treeRibbon->setCurrentItem(x);
    updateButtons();
    emit q->modified();
}

void RibbonBarCustomizePagePrivate::upClicked()
{
    moveItem(true);
}

void RibbonBarCustomizePagePrivate::downClicked()
{
    moveItem(false);
}

void RibbonBarCustomizePagePrivate::resetClicked()
{
    VORLIN_Q(RibbonBarCustomizePage);
    if (m_ribbonBar && manager()) {
        manager()->reset(nullptr);
        // Rows and maps mirror the manager's pages and groups, so after a reset they are rebuilt
        // from scratch. The first page becomes current again.
        fillRibbonTree();
    }
    emit q->modified();
}

// -- RibbonBarCustomizePage ------------------------------------------------------------------------------

RibbonBarCustomizePage::RibbonBarCustomizePage(RibbonBar *ribbonBar)
    : QWidget(nullptr), vln_d_ptr(new RibbonBarCustomizePagePrivate(this))
{
    // The suffix and the bar are set before any tree is filled, because the row texts and
    // manager() depend on them. The connects use signature strings, which are checked at run time,
    // so renaming a slot of the private class still compiles but breaks its button.
    VORLIN_D(RibbonBarCustomizePage);
    d->m_ribbonBar = ribbonBar;
    d->m_customSuffix = RibbonBar::tr_compatible(" (Custom)");
    d->setupUi();
    connect(d->addButton, SIGNAL(released()), d, SLOT(addClicked()));
    connect(d->newTabButton, SIGNAL(released()), d, SLOT(newTabClicked()));
    connect(d->newGroupButton, SIGNAL(released()), d, SLOT(newGroupClicked()));
    connect(d->removeButton, SIGNAL(released()), d, SLOT(removeClicked()));
    connect(d->resetButton, SIGNAL(released()), d, SLOT(resetClicked()));
    connect(d->upButton, SIGNAL(released()), d, SLOT(upClicked()));
    connect(d->downButton, SIGNAL(released()), d, SLOT(downClicked()));
    connect(d->renameButton, SIGNAL(released()), d, SLOT(renameClicked()));
    connect(d->comboBoxSourceCategory, SIGNAL(currentTextChanged(QString)), d, SLOT(setCurrentCategoryText(QString)));
    connect(d->treeCommands, SIGNAL(currentItemChanged(QTreeWidgetItem*,QTreeWidgetItem*)), d,
            SLOT(currentSourceChanged(QTreeWidgetItem*)));
    connect(d->treeRibbon, SIGNAL(currentItemChanged(QTreeWidgetItem*,QTreeWidgetItem*)), d,
            SLOT(currentPageChanged(QTreeWidgetItem*)));
    connect(d->treeRibbon, SIGNAL(itemChanged(QTreeWidgetItem*,int)), d, SLOT(itemPageChanged(QTreeWidgetItem*,int)));
}

RibbonBarCustomizePage::~RibbonBarCustomizePage()
{
    // The private object goes before the base class deletes the child widgets. Its connections end
    // with it, so selection signals sent while the trees are torn down no longer reach its slots.
    delete vln_d_ptr;
}

RibbonBar *RibbonBarCustomizePage::ribbonBar() const
{
    return vln_d_func()->m_ribbonBar;
}

void RibbonBarCustomizePage::addCustomCategory(const QString &category)
{
    // The name is just stored. It reaches the combo box when showEvent fills the categories the
    // next time the page is shown.
    vln_d_func()->m_categories.append(category);
}

void RibbonBarCustomizePage::addSeparatorCategory(const QString &separator)
{
    VORLIN_D(RibbonBarCustomizePage);
    // An empty separator becomes a row of dashes. The text is listed among the categories like the
    // others and also remembered, so that setCurrentCategoryText can refuse it as a choice. The
    // remembered text is the one from the latest call.
    const QString text = separator.isEmpty() ? QStringLiteral("----------") : separator;
    d->m_categories.append(text);
    d->m_separatorCategory = text;
}

// Edits go to the manager as they are made, so the page holds no pending changes to apply here.
void RibbonBarCustomizePage::accepted()
{
}

void RibbonBarCustomizePage::rejected()
{
}

void RibbonBarCustomizePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    VORLIN_D(RibbonBarCustomizePage);
    // Runs at each show, so categories added and pages changed while the page was hidden are
    // picked up. The ribbon tree is rebuilt as well, which puts its selection back on the first
    // page.
    d->fillCategories();
    d->fillRibbonTree();
}

void RibbonBarCustomizePage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

VORLIN_END_NAMESPACE
