/*
 * Shows a cell's value in a QComboBox and turns the chosen row back into a value. Entering edit
 * mode creates the box, connects it and applies the repository's settings; setValueToWidget() then
 * fills it, either from the column's relation model or from the list found under ComboBoxRole. A
 * user's choice runs through currentIndexChanged() and resolveValue() to editingValueUpdated().
 * Filling the box emits the same signal as a choice does, so code that changes the box does so
 * inside a GridEditorUpdateScope, and the slot ignores signals while the context is updating.
 */
#include "editors/GridComboBoxEditor.h"

#include <QtCore/QUuid>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <VorlinBase/StyleOption.h>

#include "controller/GridModelDataBinding.h"
#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorSite.h"
#include "views/GridThemeManager.h"

VORLIN_BEGIN_NAMESPACE

class GridComboBoxEditorPrivate : public GridEditorBasePrivate
{
public:
    // Null outside edit mode. The box is a child of the site's parent widget, which may destroy it
    // first; QPointer then turns null and a later delete does nothing.
    QPointer<QComboBox> comboBox;
};

GridComboBoxEditorRepository::GridComboBoxEditorRepository()
{
    setDefaultDisplayValue(QVariant(int(0)));
    setDefaultEditValue(QVariant(int(0)));
}

GridComboBoxEditorRepository::~GridComboBoxEditorRepository() = default;
GridEditor *GridComboBoxEditorRepository::createEditor()
{
    return new GridComboBoxEditor;
}

void GridComboBoxEditorRepository::initialize(GridViewBase *view, GridModelDataBinding *binding)
{
    // An empty string list still counts as a list in setValueToWidget() and clears the box,
    // whereas an invalid value there leaves the box as it was.
    GridEditorRepository::initialize(view, binding);
    if (binding)
        binding->setDefaultValue(QVariant(QStringList()), Qt::ItemDataRole(ComboBoxRole));
}

bool GridComboBoxEditorRepository::isComboBoxEditable() const
{
    return m_editable;
}
void GridComboBoxEditorRepository::setComboBoxEditable(bool editable)
{
    m_editable = editable;
}

GridComboBoxEditor::GridComboBoxEditor() : GridEditorBase(*new GridComboBoxEditorPrivate) { }
GridComboBoxEditor::~GridComboBoxEditor()
{
    delete vln_d_func()->comboBox.data();
}

QWidget *GridComboBoxEditor::getCellWidget()
{
    return vln_d_func()->comboBox.data();
}

void GridComboBoxEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

void GridComboBoxEditor::repositoryUpdated()
{
    VORLIN_D(GridComboBoxEditor);
    QComboBox *box = d->comboBox.data();
    auto *r = qobject_cast<GridComboBoxEditorRepository *>(editorRepository());
    if (!box || !r)
        return;
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    box->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    // Editability comes before alignment and validator: only an editable box has a line edit, and
    // QComboBox ignores a validator without one.
    if (box->isEditable() != r->isComboBoxEditable())
        box->setEditable(r->isComboBoxEditable());
    if (QLineEdit *edit = box->lineEdit()) {
        if (edit->alignment() != option.decorationAlignment)
            edit->setAlignment(option.decorationAlignment);
    }
    if (r->validator())
        box->setValidator(r->validator());
}

void GridComboBoxEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridEditorBase::paintEvent(painter, option);
}

// Gate for setValueToWidget(): a value of another type, an invalid one included, leaves both the
// items and the current row untouched.
static bool listBuildingType(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QUuid:
        return true;
    default:
        return false;
    }
}

void GridComboBoxEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridComboBoxEditor);
    QComboBox *box = d->comboBox.data();
    if (!box)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(box);
    if (!listBuildingType(value))
        return;
    GridModelDataBinding *binding = site() ? site()->dataBinding() : nullptr;
    if (binding && binding->relationMode() == GridModelDataBinding::ModelRelation && binding->relationModel()) {
        // The order matters: setModel() resets the root index and may pick a current row by
        // itself, so the root and the final row are set after it. A negative column mapping
        // becomes column 0.
        box->setModel(binding->relationModel());
        box->setRootModelIndex(binding->relationParentIndex());
        box->setModelColumn(qMax(0, binding->getColumnMapping(Qt::DisplayRole)));
        Qt::ItemDataRole used = Qt::DisplayRole;
        const QModelIndex found = binding->findRelationModelIndex(value, binding->displayRole(), used);
        // A value without a match in the relation model shows no selection, instead of the first
        // row.
        box->setCurrentIndex(found.isValid() ? found.row() : -1);
        return;
    }
    // The cell's own list comes first; the repository's default serves only when there is no valid
    // model index.
    QVariant list;
    const QModelIndex index = site() ? site()->modelIndex() : QModelIndex();
    if (index.isValid())
        list = index.data(ComboBoxRole);
    else if (GridEditorRepository *r = editorRepository())
        list = r->defaultValue(Qt::ItemDataRole(ComboBoxRole));
    int current = -1;
    switch (list.metaType().id()) {
    case QMetaType::QVariantList: {
        box->clear();
        const QVariantList items = list.toList();
        // Entries of a variant list stand for their position: with the list Red, Green, Blue, a
        // cell value of 2 selects Blue, and choosing Green gives 1. Pictures become icons without
        // text.
        for (int i = 0; i < items.size(); ++i) {
            QPixmap picture;
            if (vln_qvariant_to_pixmap(items.at(i), picture) && !picture.isNull())
                box->addItem(QIcon(picture), QString(), QVariant(i));
            else
                box->addItem(items.at(i).toString(), QVariant(i));
            if (value == QVariant(i))
                current = i;
        }
        break;
    }
    case QMetaType::QStringList: {
        box->clear();
        const QStringList items = list.toStringList();
        // Here the text itself is the value. The loop runs to the end, so among duplicates the
        // last one is selected.
        for (int i = 0; i < items.size(); ++i) {
            box->addItem(items.at(i), items.at(i));
            if (value == QVariant(items.at(i)))
                current = i;
        }
        break;
    }
    case QMetaType::QVariantMap: {
        box->clear();
        const QVariantMap items = list.toMap();
        int i = 0;
        // QVariantMap iterates in key order, so rows are sorted by key. With High=3 and Low=1,
        // High is row 0 and Low row 1; a cell value of 1 selects row 1. A picture entry stores its
        // key as the value instead, since the picture serves only for display.
        for (auto it = items.cbegin(); it != items.cend(); ++it, ++i) {
            QPixmap picture;
            if (vln_qvariant_to_pixmap(it.value(), picture) && !picture.isNull()) {
                box->addItem(QIcon(picture), it.key(), it.key());
                if (value == QVariant(it.key()))
                    current = i;
            } else {
                box->addItem(it.key(), it.value());
                if (value == it.value())
                    current = i;
            }
        }
        break;
    }
    default:
        return;
    }
    // Adding the first item to an empty box can select it, so the row is always set explicitly,
    // with -1 when nothing matched.
    box->setCurrentIndex(current);
}

// Reverses setValueToWidget(): maps a row to the value the cell should hold. Outside edit mode
// there is no box to ask, so the row number itself is the value.
void GridComboBoxEditor::resolveValue(int index, QVariant &value)
{
    VORLIN_D(GridComboBoxEditor);
    if (!isEditMode()) {
        value = QVariant(index);
        return;
    }
    GridModelDataBinding *binding = site() ? site()->dataBinding() : nullptr;
    if (binding && binding->relationMode() == GridModelDataBinding::ModelRelation && binding->relationModel()
            && binding->foreignKeyColumn() != -1) {
        // The row is looked up under the same parent that serves as the box's root, so row numbers
        // agree. Showing names while storing ids works this way: row 3 gives the id found in the
        // foreign key column of row 3.
        QAbstractItemModel *model = binding->relationModel();
        value = model->data(model->index(index, binding->foreignKeyColumn(), binding->relationParentIndex()),
                binding->foreignKeyRole());
        return;
    }
    // Qt::UserRole is where addItem() put each entry's value. A row without such data falls back
    // to its number.
    value = d->comboBox ? d->comboBox->itemData(index, Qt::UserRole) : QVariant();
    if (!value.isValid())
        value = QVariant(index);
}

void GridComboBoxEditor::currentIndexChanged(int index)
{
    if (isContextUpdating())
        return;
    QVariant value;
    resolveValue(index, value);
    editingValueUpdated(value, true);
}

void GridComboBoxEditor::createEditModeContext()
{
    VORLIN_D(GridComboBoxEditor);
    d->comboBox = new QComboBox(site() ? site()->parentWidget() : nullptr);
    connect(d->comboBox.data(), &QComboBox::currentIndexChanged, this, &GridComboBoxEditor::currentIndexChanged);
    repositoryUpdated();
}

void GridComboBoxEditor::destroyEditModeContext()
{
    VORLIN_D(GridComboBoxEditor);
    delete d->comboBox.data();
    d->comboBox = nullptr;
}

VORLIN_END_NAMESPACE
