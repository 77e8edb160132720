/*
 * Runs the custom filter dialog of a grid view and applies its result. The dialog works on its own
 * copy of the filter's group condition: dialogOk reads the value editors into that copy, and
 * vln_showFilterDialog then hands a further clone to the filter. Dialogs are kept per view in a
 * static hash, so a cancelled one can come back with its choices while the filter is active. Since
 * exec runs a nested event loop, the view and the dialog are checked again after it returns.
 */
#include "filter/FilterDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "controller/GridModelDataBinding.h"
#include "filter/GridEditorWidgetContainer.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterUi_p.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridViewBase.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// The view pointer serves as a key only and is not followed from here. The QPointer values turn
// null when a dialog dies with its parent, and such an entry counts as no dialog.
QHash<GridViewBase *, QPointer<FilterDialog>> &keptDialogs()
{
    static QHash<GridViewBase *, QPointer<FilterDialog>> dialogs;
    return dialogs;
}

} // namespace

FilterDialog::FilterDialog(GridViewBase *view, GridFilterCondition *condition, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_view(view)
{
    // Only a group condition is cloned, leaving the filter's own untouched until the result is
    // applied. A null condition or one of another type fails the cast and starts a new group
    // instead.
    auto *group = dynamic_cast<GridFilterGroupCondition *>(condition);
    m_condition = group ? static_cast<GridFilterGroupCondition *>(group->clone())
                        : new GridFilterGroupCondition(view ? view->filter() : nullptr);
    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    auto *form = new QFormLayout(page);
    m_column1 = new QComboBox(page);
    connect(m_column1, &QComboBox::currentIndexChanged, this, &FilterDialog::column1IndexChanged);
    form->addRow(GridBase::tr_compatible("Column:"), m_column1);
    m_operator1 = new QComboBox(page);
    m_operator1->setMaximumWidth(100);
    m_value1 = new GridEditorWidgetContainer(page);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(m_operator1);
    row1->addWidget(m_value1, 1);
    form->addRow(GridBase::tr_compatible("Find what:"), row1);
    auto *radios = new QHBoxLayout;
    m_or = new QRadioButton(GridBase::tr_compatible("OR"), page);
    m_and = new QRadioButton(GridBase::tr_compatible("AND"), page);
    m_andNot = new QRadioButton(GridBase::tr_compatible("AND NOT"), page);
    connect(m_or, &QAbstractButton::clicked, this, &FilterDialog::clickedOR);
    connect(m_and, &QAbstractButton::clicked, this, &FilterDialog::clickedAND);
    connect(m_andNot, &QAbstractButton::clicked, this, &FilterDialog::clickedANDNOT);
    radios->addWidget(m_or);
    radios->addWidget(m_and);
    radios->addWidget(m_andNot);
    form->addRow(radios);
    m_column2 = new QComboBox(page);
    connect(m_column2, &QComboBox::currentIndexChanged, this, &FilterDialog::column2IndexChanged);
    m_column2Label = new QLabel(GridBase::tr_compatible("Column:"), page);
    form->addRow(m_column2Label, m_column2);
    m_operator2 = new QComboBox(page);
    m_operator2->setMaximumWidth(100);
    m_value2 = new GridEditorWidgetContainer(page);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(m_operator2);
    row2->addWidget(m_value2, 1);
    m_find2Label = new QLabel(GridBase::tr_compatible("Find what:"), page);
    form->addRow(m_find2Label, row2);
    m_searchInResults = new QCheckBox(GridBase::tr_compatible("Search in results"), page);
    form->addRow(m_searchInResults);
    tabs->addTab(page, GridBase::tr_compatible("Settings"));
    vln_addFilterOperators(m_operator1);
    vln_addFilterOperators(m_operator2);

    m_buttons = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    m_buttons->button(QDialogButtonBox::RestoreDefaults)->setText(GridBase::tr_compatible("Reset"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FilterDialog::dialogOk);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FilterDialog::dialogCancel);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &FilterDialog::dialogClicked);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(m_buttons);
    setWindowTitle(GridBase::tr_compatible("Custom Filter"));
    setSecondRowEnabled(false);
    // The columns are filled last: adding the first item to an empty combo box selects it, and the
    // column slots connected above then use m_value1 and m_value2, which must exist by now.
    vln_addFilterColumns(view, m_column1);
    vln_addFilterColumns(view, m_column2);
}

FilterDialog::~FilterDialog()
{
    delete m_condition;
}

void FilterDialog::setCurrentColumn(int columnIndex)
{
    for (QComboBox *box : {m_column1, m_column2}) {
        // The item data is the view's column index, not the position in the list. With columns 0,
        // 2 and 5 listed, index 5 selects item 2, while index 3 gives -1 and leaves the selection
        // as it was.
        const int i = box->findData(columnIndex);
        if (i >= 0)
            box->setCurrentIndex(i);
    }
}

void FilterDialog::setSecondRowEnabled(bool enabled)
{
    m_column2->setEnabled(enabled);
    m_column2Label->setEnabled(enabled);
    m_operator2->setEnabled(enabled);
    // The qualified name picks QWidget's setEnabled even if the container declares a member of the
    // same name.
    m_value2->QWidget::setEnabled(enabled);
    m_find2Label->setEnabled(enabled);
}

void FilterDialog::column1IndexChanged(int index)
{
    m_value1->setColumn(
            m_view ? qobject_cast<GridColumn *>(m_view->column(m_column1->itemData(index).toInt())) : nullptr);
}

void FilterDialog::column2IndexChanged(int index)
{
    m_value2->setColumn(
            m_view ? qobject_cast<GridColumn *>(m_view->column(m_column2->itemData(index).toInt())) : nullptr);
}

void FilterDialog::clickedOR(bool)
{
    setSecondRowEnabled(true);
}

void FilterDialog::clickedAND(bool)
{
    setSecondRowEnabled(true);
}

void FilterDialog::clickedANDNOT(bool)
{
    setSecondRowEnabled(true);
}

void FilterDialog::dialogClicked(QAbstractButton *button)
{
    // clicked arrives for OK and Cancel too, which have their own slots. Reset has neither the
    // accept nor the reject role, so it is handled here and the dialog stays open.
    if (button != m_buttons->button(QDialogButtonBox::RestoreDefaults))
        return;
    setSecondRowEnabled(false);
    for (QRadioButton *radio : {m_or, m_and, m_andNot}) {
        // An auto-exclusive group refuses to uncheck its checked button, so exclusivity is lifted
        // while each one is cleared.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void FilterDialog::dialogCancel()
{
    reject();
}

void FilterDialog::dialogOk()
{
    GridModelDataBinding *binding1 = m_value1->dataBinding();
    // Without any filterable column there is nothing to compare: say so and stay open.
    if (!binding1) {
        qWarning("FilterDialog::dialogOk: no column to filter");
        return;
    }
    QVariant value1;
    if (!m_value1->value(value1))
        return;
    QVariant value2;
    GridModelDataBinding *binding2 = m_value2->dataBinding();
    // The enabled state of the second column box is the record of whether the second comparison
    // counts; setSecondRowEnabled keeps it in step with the rest of that row.
    const bool second = binding2 && m_column2->isEnabled();
    // Both values are read before the group changes, so a refused second value leaves it untouched.
    if (second && !m_value2->value(value2))
        return;
    // "Search in results" keeps the comparisons already in the group and adds the new ones to
    // them; otherwise the group starts from nothing.
    if (!m_searchInResults->isChecked())
        m_condition->clear();
    m_condition->addValue(binding1->column(), binding1->displayRole(), value1,
            GridFilterCondition::ValueOperator(m_operator1->currentData().toInt()));
    if (second) {
        // AND is the fallback: it also applies when the second row was enabled through
        // setSecondRowEnabled and no radio button is checked.
        m_condition->setGroupOperator(m_or->isChecked() ? GridFilterCondition::Or
                        : m_andNot->isChecked()         ? GridFilterCondition::AndNot
                                                        : GridFilterCondition::And);
        m_condition->addValue(binding2->column(), binding2->displayRole(), value2,
                GridFilterCondition::ValueOperator(m_operator2->currentData().toInt()));
    }
    accept();
}

// Taking the entry out of the hash first means the next vln_showFilterDialog builds a new dialog,
// even if the old one has not been deleted yet. A view without an entry yields null, and nothing
// happens.
void vln_destroyFilterDialog(GridViewBase *view)
{
    // Deferred: the dialog may be the caller, still inside its own exec.
    if (FilterDialog *dialog = keptDialogs().take(view).data())
        dialog->deleteLater();
}

void vln_centreOverView(QWidget *dialog, GridViewBase *view)
{
    GridViewPrimitiveBase *layout = view ? view->layout() : nullptr;
    if (!dialog || !layout)
        return;
    // Polished and laid out first, so the hint is the one the shown dialog keeps.
    dialog->ensurePolished();
    if (QLayout *own = dialog->layout())
        own->activate();
    // Half the free space goes on each side: a view of 800 by 600 and a hint of 300 by 200 leave
    // 500 by 400, so the dialog moves to offset 250, 200. A dialog larger than the view gets a
    // negative offset and is still centred.
    const QSize free = layout->rect().size() - dialog->sizeHint();
    dialog->move(layout->mapToGlobal(QPoint(0, 0)) + QPoint(free.width() / 2, free.height() / 2));
}

bool vln_showFilterDialog(GridViewBase *view, int columnIndex)
{
    GridFilter *filter = view ? view->filter() : nullptr;
    if (!filter)
        return false;
    // operator[] inserts a null entry for a view seen for the first time, which the test below
    // then fills.
    QPointer<FilterDialog> &kept = keptDialogs()[view];
    if (!kept)
        kept = new FilterDialog(view, filter->condition(), view->grid());
    // A copy of its own, because the reference into the hash may not outlive changes made to the
    // hash while exec runs.
    QPointer<FilterDialog> dialog = kept;
    dialog->setCurrentColumn(columnIndex);
    vln_centreOverView(dialog, view);
    // The dialog's commands may delete the view (or the grid, and the dialog with it) meanwhile.
    const QPointer<GridViewBase> guard(view);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!guard) {
        // The view is gone, so its address is used as a key and nothing more. The dialog may still
        // live, since its parent is the grid and not the view.
        keptDialogs().remove(view);
        if (dialog)
            dialog->deleteLater();
        return accepted;
    }
    if (!dialog)
        return accepted;
    if (accepted) {
        // Cloned again because the dialog deletes its own condition in its destructor, while this
        // copy goes to the filter.
        auto *copy = static_cast<GridFilterGroupCondition *>(dialog->condition()->clone());
        copy->setFilter(filter);
        // The panel is hidden, the condition set and the panel shown again inside one update of
        // the view.
        view->beginUpdate();
        vln_hideFilterPanel(view);
        filter->setCondition(copy, true);
        vln_showFilterPanel(view);
        view->endUpdate();
        // The next call builds a fresh dialog from the new condition.
        dialog->deleteLater();
        keptDialogs().remove(view);
    } else if (!filter->isActive()) {
        // Cancelled with no active filter: the choices are dropped. With an active filter the
        // dialog stays in the hash and the next call shows it again, moved to the column asked
        // for.
        dialog->deleteLater();
        keptDialogs().remove(view);
    }
    return accepted;
}

VORLIN_END_NAMESPACE
