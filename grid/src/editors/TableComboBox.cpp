/*
 * Runs a combo box whose popup contains a table grid and whose text comes from the grid's focused
 * row. A change of the focused row marks the box modified, and hidePopup decides whether that
 * change is committed with dataChanged or undone. With commitOnlyOnAccept set, acceptPopup must
 * have been called since the popup was shown, or the saved row is restored.
 */
#include "editors/TableComboBox.h"

#include <QtWidgets/QStyleOptionComboBox>

#include "controller/GridModelController.h"
#include "controller/GridRow.h"
#include "editors/EditorPopup.h"
#include "views/Grid.h"
#include "views/GridEventArgs.h"
#include "views/GridTableView.h"
#include "views/GridTableViewOptions.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

TableComboBox::TableComboBox(QWidget *parent) : CustomComboBox(parent), m_grid(new Grid) { }

TableComboBox::~TableComboBox()
{
    // After createPopup the grid may belong to the popup's widgets, which then delete it; only a
    // grid without a parent is freed here.
    if (m_grid && !m_grid->parent())
        delete m_grid.data();
}

Grid *TableComboBox::grid() const
{
    return m_grid.data();
}
QWidget *TableComboBox::editorWidget() const
{
    return m_grid.data();
}
int TableComboBox::modelColumn() const
{
    return m_modelColumn;
}
void TableComboBox::setModelColumn(int column)
{
    m_modelColumn = column;
}
bool TableComboBox::commitOnlyOnAccept() const
{
    return m_commitOnlyOnAccept;
}
void TableComboBox::setCommitOnlyOnAccept(bool on)
{
    m_commitOnlyOnAccept = on;
}
void TableComboBox::acceptPopup()
{
    m_accepted = true;
}

void TableComboBox::setModel(QAbstractItemModel *model)
{
    if (!m_grid)
        return;
    m_grid->setViewType(Grid::TableView);
    auto *view = qobject_cast<GridTableView *>(m_grid->rootView());
    if (view) {
        view->options()->setBorderWidth(0);
        // The caller adds the columns itself and can leave some out, such as a key column.
        view->options()->setAutoCreateColumns(false);
        if (view->tableOptions())
            view->tableOptions()->setColumnAutoWidth(true);
        // UniqueConnection keeps a second setModel call on the same view from making each slot run
        // twice.
        connect(view, &GridViewBase::focusRowChanged, this, &TableComboBox::grid_focusRowChanged, Qt::UniqueConnection);
        connect(view, &GridViewBase::rowClicked, this, &TableComboBox::grid_rowClicked, Qt::UniqueConnection);
        view->setModel(model, QModelIndex());
    }
    // Attaching the model may have moved the focused row, which does not count as an edit.
    setModified(false);
}

void TableComboBox::grid_focusRowChanged(int, int)
{
    CustomComboBox::setModified(true);
}

void TableComboBox::grid_rowClicked(RowClickEventArgs *)
{
    if (auto *p = qobject_cast<EditorPopup *>(popup()))
        p->okClick();
}

// Without a focused row the text set by the base class stays. With one, the text follows the focus
// even before the choice is committed.
void TableComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    CustomComboBox::initStyleOption(option);
    GridViewBase *view = m_grid ? m_grid->rootView() : nullptr;
    GridModelController *controller = view ? view->modelController() : nullptr;
    if (!controller)
        return;
    const GridRow row = controller->focusedRow();
    if (!row.isValid())
        return;
    const QModelIndex index = row.modelIndex(m_modelColumn);
    option->currentText = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
}

void TableComboBox::saveDefaultState()
{
    GridViewBase *view = m_grid ? m_grid->rootView() : nullptr;
    // -1 records that no row was focused.
    m_savedRow = view && view->modelController() ? view->modelController()->focusedRowIndex() : -1;
}

void TableComboBox::setFocusedRowIndex(int rowIndex)
{
    GridViewBase *view = m_grid ? m_grid->rootView() : nullptr;
    GridModelController *controller = view ? view->modelController() : nullptr;
    if (!controller)
        return;
    // Blocking the view's signals keeps a restored row from marking the box modified through
    // grid_focusRowChanged.
    const QSignalBlocker block(view);
    controller->setFocusCell(rowIndex >= 0 ? controller->getGridRow(rowIndex) : GridRow(), 0);
}

void TableComboBox::undoModified()
{
    if (m_savedRow != -1)
        setFocusedRowIndex(m_savedRow);
}

void TableComboBox::createPopup()
{
    if (popup() || !m_grid)
        return;
    auto *p = new TableComboBoxPopup(this);
    p->setCentralWidget(m_grid.data());
    p->setMinimumWidth(150);
    p->setMinimumHeight(100);
    p->setGeometry(0, 0, 400, 320);
    setPopup(p);
}

void TableComboBox::showPopup()
{
    // Cleared before the popup opens, so an earlier acceptance cannot commit this round.
    m_accepted = false;
    CustomComboBox::showPopup();
    if (m_grid)
        m_grid->setFocus(Qt::OtherFocusReason);
}

void TableComboBox::hidePopup()
{
    // The flag is read and reset before any return, so no path leaves it set for the next time. If
    // the box is not modified, nothing is emitted, even after OK.
    const bool accepted = m_accepted;
    m_accepted = false;
    if (!isModified())
        return;
    if (m_commitOnlyOnAccept && !accepted) {
        // Closed by a click outside or Escape: the row under the pointer is no choice.
        undoModified();
        setModified(false);
        return;
    }
    Q_EMIT dataChanged();
}

VORLIN_END_NAMESPACE
