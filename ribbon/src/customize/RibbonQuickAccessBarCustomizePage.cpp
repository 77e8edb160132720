/*
 * Runs a customize page with two lists: the commands of a chosen category and the entries of the
 * quick access bar. Showing the page reloads both from the customize manager. Each edit changes
 * the bar's list and the manager's list at the same index, because removing and moving address
 * entries by row number alone; changing only one of them would make later edits hit the wrong
 * entry. A null action stands for a separator throughout. List edits reach the manager at once,
 * while the bar's position is applied only on acceptance.
 */
#include "customize/RibbonQuickAccessBarCustomizePage.h"
#include "customize/RibbonQuickAccessBarCustomizePage_p.h"

#include "customize/CustomizePageShared_p.h"
#include "customize/RibbonCustomizeManager.h"
#include "quickaccess/RibbonQuickAccessBar.h"
#include "ribbonbar/RibbonBar.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/FluentIcons.h>

VORLIN_BEGIN_NAMESPACE

static const int CommandRole = Qt::UserRole + 1;

namespace {
const Qt::Alignment RowAlignment = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

void RibbonQuickAccessBarCustomizePagePrivate::setupUi()
{
    VORLIN_Q(RibbonQuickAccessBarCustomizePage);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("RibbonQuickAccessBarCustomizePage"));
    q->resize(600, 380);
    q->setMinimumSize(600, 380);
    q->setWindowTitle(QCoreApplication::translate("RibbonQuickAccessBarCustomizePage", "Quick Access Toolbar"));
    q->setStatusTip(
            QCoreApplication::translate("RibbonQuickAccessBarCustomizePage", "Customize the Quick Access Toolbar"));

    horizontalLayout = new QHBoxLayout(q);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    labelCommandsFrom
            = new QLabel(QCoreApplication::translate("RibbonQuickAccessBarCustomizePage", "&Choose commands from:"), q);
    labelCommandsFrom->setObjectName(QStringLiteral("labelCommandsFrom"));
    labelCommandsFrom->setTextFormat(Qt::AutoText);
    labelCommandsFrom->setWordWrap(false);
    labelCommandsFrom->setOpenExternalLinks(false);
    labelCommandsFrom->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    verticalLayout_3->addWidget(labelCommandsFrom);
    comboBoxSourceCategory = new QComboBox(q);
    comboBoxSourceCategory->setObjectName(QStringLiteral("comboBoxSourceCategory"));
    verticalLayout_3->addWidget(comboBoxSourceCategory);
    labelCommands = new QLabel(QCoreApplication::translate("RibbonQuickAccessBarCustomizePage", "C&ommands:"), q);
    labelCommands->setObjectName(QStringLiteral("labelCommands"));
    labelCommands->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    verticalLayout_3->addWidget(labelCommands);
    commandsList = new QListWidget(q);
    commandsList->setObjectName(QStringLiteral("commandsList"));
    verticalLayout_3->addWidget(commandsList);
    checkBoxQATOn = new QCheckBox(
            QCoreApplication::translate("RibbonQuickAccessBarCustomizePage",
                                        "S&how Quick Access Toolbar below the Ribbon"),
            q);
    checkBoxQATOn->setObjectName(QStringLiteral("checkBoxQATOn"));
    verticalLayout_3->addWidget(checkBoxQATOn);
    verticalLayout_3->setStretch(1, 1);
    // The buddies let the labels' mnemonics move the focus to the combo box and the list, so both
    // must exist by now.
    labelCommandsFrom->setBuddy(comboBoxSourceCategory);
    labelCommands->setBuddy(commandsList);

    verticalLayout = customizeAddRemoveColumn(q, "verticalLayout", QSizePolicy::MinimumExpanding,
                                              QCoreApplication::translate("RibbonQuickAccessBarCustomizePage", "&Add"),
                                              QCoreApplication::translate("RibbonQuickAccessBarCustomizePage",
                                                                          "&Remove"),
                                              &addButton, &removeButton);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    quickAccessBarList = new QListWidget(q);
    quickAccessBarList->setObjectName(QStringLiteral("quickAccessBarList"));
    verticalLayout_2->addWidget(quickAccessBarList);
    pushButtonReset = new QPushButton(QCoreApplication::translate("RibbonQuickAccessBarCustomizePage", "Re&set"), q);
    pushButtonReset->setObjectName(QStringLiteral("pushButtonReset"));
    pushButtonReset->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout_2->addWidget(pushButtonReset);

    verticalLayout_4 = customizeUpDownColumn(q, &upButton, &downButton, QSize(30, 30));

    horizontalLayout->addLayout(verticalLayout_3);
    horizontalLayout->addLayout(verticalLayout);
    horizontalLayout->addLayout(verticalLayout_2);
    horizontalLayout->addLayout(verticalLayout_4);
    horizontalLayout->setStretch(3, 1);

    // Both lists show the separator row, the page's own text, so neither is narrower than that row
    // with a vertical scroll bar beside it.
    for (QListWidget *list : {commandsList, quickAccessBarList}) {
        // Leaves room for the text margin on both sides, the frame and the scroll bar. A text 80
        // wide, a focus margin of 2, a frame of 1 and a scroll bar of 16 give 80 + 6 + 2 + 16 =
        // 104.
        const QStyle *style = list->style();
        const int textMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(m_separatorText) + textMargin
                              + 2 * list->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    }
    customizeSetButtonIcons(upButton, downButton, addButton, removeButton);
    customizeFitMinimumSize(q);
}

QToolBar *RibbonQuickAccessBarCustomizePagePrivate::quickAccessBar() const
{
    // m_ribbonBar is a guarded pointer, so the result turns null once the bar is deleted; callers
    // test it before use.
    return m_ribbonBar ? m_ribbonBar->quickAccessBar() : nullptr;
}

RibbonCustomizeManager *RibbonQuickAccessBarCustomizePagePrivate::manager() const
{
    return m_ribbonBar ? m_ribbonBar->customizeManager() : nullptr;
}

// Reloads the form from the bar and the manager at every show, which also drops a check box choice
// that was not accepted.
void RibbonQuickAccessBarCustomizePagePrivate::refresh()
{
    checkBoxQATOn->setChecked(m_ribbonBar && m_ribbonBar->quickAccessBarPosition() != RibbonBar::TopPosition);
    customizeFillCategories(comboBoxSourceCategory, m_categories,
                            [this](const QString &category) { setCurrentCategoryText(category); });
    fillQuickAccessList();
    updateButtons();
}

// The separator entry of the combo box is no category: choosing it puts back the last real one,
// and that change of text comes in here again through the signal and refills the list.
void RibbonQuickAccessBarCustomizePagePrivate::setCurrentCategoryText(const QString &category)
{
    if (category.isEmpty())
        return;
    if (!m_separatorCategory.isEmpty() && category == m_separatorCategory) {
        comboBoxSourceCategory->setCurrentText(m_currentCategory);
        return;
    }
    fillCommands(manager() ? manager()->actionsByCategory(category) : QList<QAction *>());
    m_currentCategory = category;
}

// Rebuilds the command list with the separator row first. Both maps are emptied along with the
// rows, as their item pointers die with clear().
void RibbonQuickAccessBarCustomizePagePrivate::fillCommands(const QList<QAction *> &actions)
{
    commandsList->clear();
    m_rowOfCommand.clear();
    m_commandOfRow.clear();
    auto *separator = new QListWidgetItem(m_separatorText, commandsList);
    m_rowOfCommand.insert(nullptr, separator);
    // Has to be in the map before the row becomes current, because currentCommandChanged() accepts
    // only rows it finds there.
    m_commandOfRow.insert(separator, nullptr);
    commandsList->setCurrentItem(separator);
    m_currentCommand = separator;
    const QList<QPair<QString, QAction *>> ordered = customizeCommandOrder(actions);
    for (const QPair<QString, QAction *> &entry : ordered) {
        auto *item = new QListWidgetItem(entry.first, commandsList);
        if (entry.second)
            item->setData(Qt::DecorationRole, entry.second->icon());
        item->setData(Qt::TextAlignmentRole, int(RowAlignment));
        // A command listed twice keeps only its last row here, while m_commandOfRow keeps both;
        // commandDestroyed() therefore walks that map.
        m_rowOfCommand.insert(entry.second, item);
        m_commandOfRow.insert(item, entry.second);
        watch(entry.second);
    }
    commandsList->setCurrentItem(separator);
}

// Every entry of the bar's list gets a row, so row i is always entry i of the manager's list.
QListWidgetItem *RibbonQuickAccessBarCustomizePagePrivate::makeBarRow(QAction *action) const
{
    // The shown name loses its mnemonic mark, so "&Save" becomes "Save". A command without text
    // falls back to its tooltip and then to its object name.
    QString text = action ? action->text() : m_separatorText;
    text.remove(QLatin1Char('&'));
    if (text.isEmpty() && action)
        text = !action->toolTip().isEmpty() ? action->toolTip() : action->objectName();
    auto *item = new QListWidgetItem(text);
    // The address only identifies the row's command when the application deletes it; it is never followed.
    item->setData(CommandRole, QVariant::fromValue(quintptr(action)));
    if (action) {
        const_cast<RibbonQuickAccessBarCustomizePagePrivate *>(this)->watch(action);
        item->setData(Qt::TextAlignmentRole, int(RowAlignment));
        item->setData(Qt::DecorationRole, action->property("icon"));
    }
    return item;
}

// A command can appear in both lists and in many refills; the unique connection keeps
// commandDestroyed() from running once per appearance.
void RibbonQuickAccessBarCustomizePagePrivate::watch(QAction *action)
{
    if (action)
        connect(action, &QObject::destroyed, this, &RibbonQuickAccessBarCustomizePagePrivate::commandDestroyed,
                Qt::UniqueConnection);
}

// The manager drops a deleted command from its lists; the rows follow, so row i stays entry i.
void RibbonQuickAccessBarCustomizePagePrivate::commandDestroyed(QObject *object)
{
    // When destroyed() arrives the QAction part of the object is already gone, so the pointer
    // serves only as a number to compare.
    const quintptr address = quintptr(object);
    // Runs from the last row to the first, so taking a row out does not shift those still to be
    // tested.
    for (int row = quickAccessBarList->count() - 1; row >= 0; --row) {
        if (quickAccessBarList->item(row)->data(CommandRole).value<quintptr>() == address)
            delete quickAccessBarList->takeItem(row);
    }
    // Separator rows have a null action and are stepped over. An item leaves the map and
    // m_currentCommand before it is deleted, because taking out the current row makes the list
    // report a new one to currentCommandChanged().
    for (auto it = m_commandOfRow.begin(); it != m_commandOfRow.end();) {
        if (quintptr(it.value()) != address || !it.value()) {
            ++it;
            continue;
        }
        QListWidgetItem *item = it.key();
        it = m_commandOfRow.erase(it);
        if (m_currentCommand == item)
            m_currentCommand = nullptr;
        delete commandsList->takeItem(commandsList->row(item));
    }
    m_rowOfCommand.remove(static_cast<QAction *>(object));
    updateButtons();
}

void RibbonQuickAccessBarCustomizePagePrivate::fillQuickAccessList()
{
    quickAccessBarList->clear();
    // Needed here as well, since the early return below leaves the list empty and selects no row.
    updateButtons();
    QToolBar *bar = quickAccessBar();
    if (!bar || !manager())
        return;
    const QList<QAction *> actions = manager()->actionsToolBar(bar, false);
    for (QAction *action : actions)
        quickAccessBarList->addItem(makeBarRow(action));
    if (quickAccessBarList->count() > 0)
        quickAccessBarList->setCurrentRow(0);
}

// Add is offered for the separator even if the bar has one, but for a command only while the bar
// lacks it. Both buttons need a current command and, unless the bar's list is empty, a current bar
// row.
void RibbonQuickAccessBarCustomizePagePrivate::updateButtons()
{
    QListWidgetItem *command = commandsList->currentItem();
    QListWidgetItem *barRow = quickAccessBarList->currentItem();
    bool add = false;
    bool remove = false;
    if (command && (barRow || quickAccessBarList->count() == 0)) {
        if (command->text() == m_separatorText) {
            add = remove = true;
        } else {
            remove = true;
            QAction *action = m_commandOfRow.value(command);
            add = action && quickAccessBar() && manager() && !manager()->containsAction(quickAccessBar(), action);
        }
    }
    addButton->setEnabled(add);
    removeButton->setEnabled(remove);
    const int row = quickAccessBarList->currentRow();
    upButton->setEnabled(row != 0);
    // With three rows, row 2 gives 2 < 2 and Down is off; on an empty list -1 < -1 is false too.
    downButton->setEnabled(row < quickAccessBarList->count() - 1);
}

// A null row, or one not yet in m_commandOfRow while the list is being filled, leaves no current
// command.
void RibbonQuickAccessBarCustomizePagePrivate::currentCommandChanged(QListWidgetItem *current)
{
    m_currentCommand = m_commandOfRow.contains(current) ? current : nullptr;
    updateButtons();
}

void RibbonQuickAccessBarCustomizePagePrivate::currentQTCommandChanged(QListWidgetItem *)
{
    updateButtons();
}

// Inserts the chosen command after the current bar row, or at the end if there is none. A command
// already in the bar is moved: with A B C, current row 2 and A chosen, A leaves row 0, current
// drops to 1 and A goes in at row 2, giving B C A.
void RibbonQuickAccessBarCustomizePagePrivate::addClicked()
{
    VORLIN_Q(RibbonQuickAccessBarCustomizePage);
    QToolBar *bar = quickAccessBar();
    if (!m_currentCommand || !bar || !manager())
        return;
    int current = quickAccessBarList->currentRow();
    QAction *action = m_commandOfRow.value(m_currentCommand);
    if (action && manager()->containsAction(bar, action)) {
        const int existing = manager()->actionsToolBar(bar, false).indexOf(action);
        if (existing == current)
            return;
        delete quickAccessBarList->takeItem(existing);
        manager()->removeActionAt(bar, existing);
        if (existing < current)
            --current;
    }
    QListWidgetItem *item = makeBarRow(action);
    if (action)
        item->setData(Qt::DecorationRole, action->icon());
    const int position = current >= 0 ? current + 1 : quickAccessBarList->count();
    quickAccessBarList->insertItem(position, item);
    manager()->insertAction(bar, action, position);

    // Steps on to the next command, so repeated clicks add one after another. The signal changes
    // m_currentCommand here, so action has to be read before.
    commandsList->setCurrentRow(commandsList->row(m_currentCommand) + 1);
    quickAccessBarList->setCurrentItem(item);
    updateButtons();
    emit q->modified();
}

void RibbonQuickAccessBarCustomizePagePrivate::removeClicked()
{
    VORLIN_Q(RibbonQuickAccessBarCustomizePage);
    QToolBar *bar = quickAccessBar();
    int row = quickAccessBarList->currentRow();
    if (row < 0 || !bar || !manager())
        return;
    manager()->removeActionAt(bar, row);
    delete quickAccessBarList->takeItem(row);
    // Comes after both removals, which need the old row. Removing row 2 of three leaves a count of
    // 2 and selects row 1; removing the only row gives -1 and selects nothing.
    if (row == quickAccessBarList->count())
        --row;
    if (row >= 0)
        quickAccessBarList->setCurrentRow(row);
    updateButtons();
    emit q->modified();
}

void RibbonQuickAccessBarCustomizePagePrivate::resetClicked()
{
    VORLIN_Q(RibbonQuickAccessBarCustomizePage);
    QToolBar *bar = quickAccessBar();
    if (!bar || !manager())
        return;
    manager()->reset(bar);
    fillQuickAccessList();
    emit q->modified();
}

// Moves the current bar row and the manager's entry together; moves past either end are ignored.
// The target index counts after the removal: in A B C, moving row 0 by 1 leaves B C and inserts A
// at 1, giving B A C.
void RibbonQuickAccessBarCustomizePagePrivate::moveRow(int step)
{
    VORLIN_Q(RibbonQuickAccessBarCustomizePage);
    QToolBar *bar = quickAccessBar();
    const int row = quickAccessBarList->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= quickAccessBarList->count() || !bar || !manager())
        return;
    QListWidgetItem *item = quickAccessBarList->takeItem(row);
    quickAccessBarList->insertItem(to, item);
    // The manager's list has not changed yet, so row still finds the moved entry there. The list
    // item could not supply it, as it holds only an address that is not to be followed.
    QAction *entry = manager()->actionsToolBar(bar, false).value(row);
    manager()->removeActionAt(bar, row);
    manager()->insertAction(bar, entry, to);
    quickAccessBarList->setCurrentItem(item);
    updateButtons();
    emit q->modified();
}

void RibbonQuickAccessBarCustomizePagePrivate::upClicked()
{
    moveRow(-1);
}

void RibbonQuickAccessBarCustomizePagePrivate::downClicked()
{
    moveRow(1);
}

// -- RibbonQuickAccessBarCustomizePage -------------------------------------------------------------------

RibbonQuickAccessBarCustomizePage::RibbonQuickAccessBarCustomizePage(RibbonBar *ribbonBar)
    : QWidget(nullptr), vln_d_ptr(new RibbonQuickAccessBarCustomizePagePrivate(this))
{
    VORLIN_D(RibbonQuickAccessBarCustomizePage);
    d->m_ribbonBar = ribbonBar;
    // Set before setupUi(), which measures this text to size both lists.
    d->m_separatorText = RibbonBar::tr_compatible("<Separator>");
    d->setupUi();
    connect(d->comboBoxSourceCategory, SIGNAL(currentTextChanged(QString)), d, SLOT(setCurrentCategoryText(QString)));
    // clicked() fires for the user's clicks but not for setChecked(), so loading the box does not
    // count as a modification.
    connect(d->checkBoxQATOn, &QCheckBox::clicked, this, &RibbonQuickAccessBarCustomizePage::modified);
    connect(d->addButton, SIGNAL(released()), d, SLOT(addClicked()));
    connect(d->removeButton, SIGNAL(released()), d, SLOT(removeClicked()));
    connect(d->pushButtonReset, SIGNAL(released()), d, SLOT(resetClicked()));
    connect(d->upButton, SIGNAL(released()), d, SLOT(upClicked()));
    connect(d->downButton, SIGNAL(released()), d, SLOT(downClicked()));
    connect(d->commandsList, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)), d,
            SLOT(currentCommandChanged(QListWidgetItem*)));
    connect(d->quickAccessBarList, SIGNAL(currentItemChanged(QListWidgetItem*,QListWidgetItem*)), d,
            SLOT(currentQTCommandChanged(QListWidgetItem*)));
    d->checkBoxQATOn->setChecked(ribbonBar && ribbonBar->quickAccessBarPosition() != RibbonBar::TopPosition);
}

RibbonQuickAccessBarCustomizePage::~RibbonQuickAccessBarCustomizePage()
{
    // Goes before the QWidget base class destroys the child widgets; this cuts the connections, so
    // signals from lists being torn down find no receiver.
    delete vln_d_ptr;
}

RibbonBar *RibbonQuickAccessBarCustomizePage::ribbonBar() const
{
    return vln_d_func()->m_ribbonBar;
}

void RibbonQuickAccessBarCustomizePage::addCustomCategory(const QString &category)
{
    vln_d_func()->m_categories.append(QString(category).remove(QLatin1Char('&')));
}

void RibbonQuickAccessBarCustomizePage::addSeparatorCategory(const QString &separator)
{
    VORLIN_D(RibbonQuickAccessBarCustomizePage);
    // Only the last separator text is remembered, so several separators are recognized as such
    // only if they share one text.
    const QString text = separator.isEmpty() ? QStringLiteral("----------") : separator;
    d->m_categories.append(text);
    d->m_separatorCategory = text;
}

void RibbonQuickAccessBarCustomizePage::accepted()
{
    VORLIN_D(RibbonQuickAccessBarCustomizePage);
    RibbonBar *bar = d->m_ribbonBar;
    QToolBar *quick = d->quickAccessBar();
    // An explicitly hidden bar keeps its place.
    if (!bar || !quick || (quick->isHidden() && quick->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return;
    bar->setQuickAccessBarPosition(d->checkBoxQATOn->isChecked() ? RibbonBar::BottomPosition : RibbonBar::TopPosition);
}

// Undoes nothing: list edits were already passed to the manager, and the check box is set from the
// bar again at the next show.
void RibbonQuickAccessBarCustomizePage::rejected()
{
}

void RibbonQuickAccessBarCustomizePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    vln_d_func()->refresh();
}

VORLIN_END_NAMESPACE
