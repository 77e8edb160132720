/*
 * Edits a grid cell through a combo box whose popup holds a nested grid over the column's relation
 * model. The relation mode of the site's data binding selects the behaviour: with ModelRelation
 * the cell takes a key from the picked row, with EditorRelation the popup shows the detail rows
 * that belong to the cell's key. Entering edit mode builds the box and its columns, and
 * setValueToWidget carries the cell value into the nested grid. On the way back, the box's
 * dataChanged signal runs focusChanged, which asks resolveValue for the key and hands it to the
 * base editor.
 */
#include "editors/GridTableEditor.h"
#include "views/GridColumn.h"

#include <QtGui/QBitmap>

#include <VorlinBase/StyleOption.h>

#include "controller/GridCellSelectionRange.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridRow.h"
#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorSite.h"
#include "editors/TableComboBox.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "views/Grid.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

QIcon vln_editorResourceIcon(const QString &path)
{
    QPixmap picture(path);
    if (picture.isNull())
        return QIcon();
    // MaskInColor makes the pixels that match magenta transparent; MaskOutColor would do the
    // reverse and keep only those visible.
    picture.setMask(picture.createMaskFromColor(QColor(Qt::magenta), Qt::MaskInColor));
    return QIcon(picture);
}

class GridTableEditorPrivate : public GridEditorBasePrivate
{
public:
    // Turns null by itself when the widget is destroyed elsewhere, for instance together with its
    // parent, so users of the box test it first.
    QPointer<TableComboBox> comboBox;
    // The cell value the detail rows were last filtered by. setValueToWidget stores it in
    // EditorRelation mode and resolveValue returns it unchanged.
    QVariant detailKey;
};

GridTableEditorRepository::GridTableEditorRepository()
{
    setIcon(vln_editorResourceIcon(QStringLiteral(":res/Grid/combobox_table_icon.png")));
}

GridTableEditorRepository::~GridTableEditorRepository() = default;
GridEditor *GridTableEditorRepository::createEditor()
{
    return new GridTableEditor;
}

GridTableEditor::GridTableEditor() : GridEditorBase(*new GridTableEditorPrivate) { }
GridTableEditor::~GridTableEditor()
{
    // The pointer is null if edit mode was never entered or has already ended, and deleting null
    // does nothing.
    delete vln_d_func()->comboBox.data();
}

QWidget *GridTableEditor::getCellWidget()
{
    return vln_d_func()->comboBox.data();
}
TableComboBox *GridTableEditor::tableComboBox() const
{
    return vln_d_func()->comboBox.data();
}

// Null without a site, which callers handle in the same way as a column that has no binding.
static GridModelDataBinding *siteBinding(const GridEditorBase *editor)
{
    return editor->site() ? editor->site()->dataBinding() : nullptr;
}

// Folds a missing box, a destroyed grid and a missing root view into one null result, so callers
// need a single test.
static GridViewBase *nestedView(TableComboBox *box)
{
    return box && box->grid() ? box->grid()->rootView() : nullptr;
}

void GridTableEditor::createEditModeContext()
{
    VORLIN_D(GridTableEditor);
    auto *box = new TableComboBox(site() ? site()->parentWidget() : nullptr);
    d->comboBox = box;
    // The box emits dataChanged when its popup closes with a change to commit; focusChanged then
    // reads the focused row and passes on the value.
    connect(box, &CustomComboBox::dataChanged, this, &GridTableEditor::focusChanged);
    GridModelDataBinding *binding = siteBinding(this);
    QAbstractItemModel *relation = binding ? binding->relationModel() : nullptr;
    if (binding && relation && binding->relationMode() == GridModelDataBinding::ModelRelation) {
        // setModel switches the nested grid to a table view and turns automatic columns off, so it
        // has to run before the view is fetched and columns are added by hand.
        box->setModel(relation);
        // A negative mapping falls back to the first column: qMax(0, -1) gives 0.
        box->setModelColumn(qMax(0, binding->getColumnMapping(Qt::DisplayRole)));
        // Lookup: the row under the pointer is no choice until it is clicked or OK is pressed.
        box->setCommitOnlyOnAccept(true);
        box->setPopupButtons(3);
        if (GridViewBase *view = nestedView(box)) {
            view->options()->setFocusFollowsMouse(true);
            view->beginUpdate();
            const int columns = relation->columnCount(binding->relationParentIndex());
            for (int i = 0; i < columns; ++i) {
                const QString caption = relation->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                // The key column is recognised by its header caption and skipped. The index i
                // stays the model column, so with the key in column 0 of three, the view gets
                // columns 1 and 2.
                if (!binding->foreignKeyColumnName().isEmpty() && caption == binding->foreignKeyColumnName())
                    continue;
                GridColumn *column = view->addColumn(i, caption);
                if (!column)
                    continue;
                // The lookup list shows pictures where the relation maps decorations, and edits nothing.
                if (i == binding->getColumnMapping(Qt::DecorationRole))
                    column->setEditorType(GridEditor::Picture);
                if (GridEditorRepository *r = column->editorRepository()) {
                    if (r->isEditable())
                        r->setEditable(false);
                }
            }
            view->endUpdate();
        }
    } else if (binding && relation && binding->relationMode() == GridModelDataBinding::EditorRelation) {
        // Detail rows: commitOnlyOnAccept keeps its default of false here, so closing the popup in
        // any way commits a modified box.
        box->setModel(relation);
        box->setPopupButtons(4);
        if (GridViewBase *view = nestedView(box)) {
            view->options()->setNewRowPlace(ItemPosition(1));
            view->beginUpdate();
            const int columns = relation->columnCount(binding->relationParentIndex());
            for (int i = 0; i < columns; ++i) {
                const QString caption = relation->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                if (!binding->foreignKeyColumnName().isEmpty() && caption == binding->foreignKeyColumnName())
                    continue;
                view->addColumn(i, caption);
            }
            view->endUpdate();
        }
    }
    // Has to come after d->comboBox is set, because without a box repositoryUpdated returns at
    // once.
    repositoryUpdated();
}

void GridTableEditor::destroyEditModeContext()
{
    VORLIN_D(GridTableEditor);
    delete d->comboBox.data();
    d->comboBox = nullptr;
}

void GridTableEditor::repositoryUpdated()
{
    VORLIN_D(GridTableEditor);
    TableComboBox *box = d->comboBox.data();
    GridEditorRepository *r = editorRepository();
    if (!box || !r)
        return;
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    box->setIcon(r->icon());
    box->setAlignment(r->alignment());
    box->setIconAlignment(r->iconAlignment());
    box->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
}

// The base class receives the value in either case; the widget gets it only while editing.
void GridTableEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

// For a lookup, focuses the related row that matches the value. For detail rows, narrows the
// nested grid to the rows whose foreign key equals the value and remembers that value as
// detailKey.
void GridTableEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridTableEditor);
    TableComboBox *box = d->comboBox.data();
    if (!box)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(box);
    GridModelDataBinding *binding = siteBinding(this);
    if (!binding)
        return;
    GridViewBase *view = nestedView(box);
    GridModelController *controller = view ? view->modelController() : nullptr;
    if (binding->relationMode() == GridModelDataBinding::ModelRelation && binding->relationModel()) {
        Qt::ItemDataRole used = Qt::DisplayRole;
        const QModelIndex found = binding->findRelationModelIndex(value, binding->displayRole(), used);
        if (controller) {
            // With the view's signals blocked, moving the focus from code does not reach the box
            // as a row change made by the user.
            const QSignalBlocker block(view);
            if (found.isValid()) {
                const GridRow row = controller->getGridRowByModelIndex(found);
                if (row.isValid())
                    controller->setFocusCell(row, 0);
            } else {
                // No related row matches, so focus and selection are both cleared; otherwise the
                // row of an earlier value would still appear chosen.
                controller->setFocusCell(GridRow(), -1);
                controller->selectRanges({}, SelectionOperators(SelectionClear));
            }
        }
        box->setModified(false);
    } else if (binding->relationMode() == GridModelDataBinding::EditorRelation) {
        if (controller) {
            // A row added in the popup starts with this key, so it belongs to the cell and passes
            // the filter set below.
            if (GridModelDataBinding *key = controller->getDataBinding(binding->foreignKeyColumn()))
                key->setDefaultValue(value, Qt::EditRole);
            if (GridFilter *filter = controller->relationFilter()) {
                // Conditions left from the previous value are dropped first. A fresh root group
                // then takes the single test "foreign key equals value" before the filter is
                // switched on.
                filter->clear();
                filter->setCondition(new GridFilterGroupCondition(filter), false);
                if (GridFilterGroupCondition *root = filter->condition())
                    root->addValue(
                            binding->foreignKeyColumn(), binding->foreignKeyRole(), value, GridFilterCondition::Equal);
                filter->setActive(true);
            }
            controller->refresh();
        }
        d->detailKey = value;
    }
}

// Turns a relation row into the cell's value and leaves value untouched for a negative row, a
// missing box or a missing binding. For a lookup of row 4 with foreignKeyColumn() at 2, the result
// is the data at row 4, column 2, read with the foreign key role.
void GridTableEditor::resolveValue(int row, QVariant &value)
{
    VORLIN_D(GridTableEditor);
    if (!d->comboBox || row < 0)
        return;
    GridModelDataBinding *binding = siteBinding(this);
    if (!binding)
        return;
    if (binding->relationMode() == GridModelDataBinding::ModelRelation && binding->relationModel()) {
        // Without a key column the row number itself is the value, so picking row 4 stores 4.
        if (binding->foreignKeyColumn() == -1) {
            value = QVariant(row);
            return;
        }
        QAbstractItemModel *model = binding->relationModel();
        value = model->data(model->index(row, binding->foreignKeyColumn(), binding->relationParentIndex()),
                binding->foreignKeyRole());
    } else if (binding->relationMode() == GridModelDataBinding::EditorRelation) {
        value = d->detailKey;
    }
}

void GridTableEditor::focusChanged()
{
    VORLIN_D(GridTableEditor);
    // Changes that happen while a value is being loaded into the widget are not edits and must not
    // be written back to the cell.
    if (isContextUpdating())
        return;
    GridViewBase *view = nestedView(d->comboBox.data());
    GridModelController *controller = view ? view->modelController() : nullptr;
    if (!controller)
        return;
    const GridRow row = controller->focusedRow();
    const QModelIndex index = row.isValid() ? row.modelIndex(0) : QModelIndex();
    // Without a chosen row there is nothing to take: the cell keeps its value.
    if (!index.isValid() || index.row() < 0)
        return;
    QVariant value;
    resolveValue(index.row(), value);
    editingValueUpdated(value, true);
}

void GridTableEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridModelDataBinding *binding = siteBinding(this);
    if (binding && binding->relationMode() == GridModelDataBinding::EditorRelation) {
        // A detail cell holds only the key of its rows, so it is painted with empty text instead
        // of that key.
        paintSimpleText(painter, option, QString());
        return;
    }
    GridEditorBase::paintEvent(painter, option);
}

VORLIN_END_NAMESPACE
