/*
 * Builds the editor repository for a column, either for a requested type or, for Auto, for the
 * type of the value in the model's first row. The sample row is read through the binding first,
 * since the type, the summaries and the default values may all depend on it. The chosen repository
 * is then created, attached with initialize(), given its defaults, tristate flag and alignment,
 * and announced through the view. The order matters: steps after initialize() refine what it put
 * into the binding, and the signal comes last so that listeners see a finished repository.
 */
#include "editors/GridEditorRepository_p.h"

#include "controller/GridModelController.h"
#include "editors/GridCheckBoxEditor.h"
#include "editors/GridColorEditor.h"
#include "editors/GridComboBoxEditor.h"
#include "editors/GridDelegateAdapterEditor.h"
#include "editors/GridPictureEditor.h"
#include "editors/GridTableEditor.h"
#include "editors/GridDateTimeEditor.h"
#include "editors/GridMemoEditor.h"
#include "editors/GridNumericEditor.h"
#include "editors/GridProgressEditor.h"
#include "editors/GridStringEditor.h"
#include "filter/GridSummary.h"
#include "views/GridColumn.h"

VORLIN_BEGIN_NAMESPACE

namespace {

constexpr int kAllSummaries
        = GridSummary::Sum | GridSummary::Min | GridSummary::Max | GridSummary::Count | GridSummary::Avg;
// For values that can be compared but not meaningfully added; Bool adds Sum to it, which lets a
// column count its true cells.
constexpr int kOrderSummaries = GridSummary::Min | GridSummary::Max | GridSummary::Count;

// Chooses the class only: the result is not yet attached to a view or binding, and the caller owns
// it. A type without a case of its own, String included, gets the string repository.
GridEditorRepository *makeRepository(int type)
{
    switch (type) {
    case GridEditor::Memo:
        return new GridMemoEditorRepository;
    case GridEditor::Numeric:
        return new GridNumericEditorRepository;
    case GridEditor::CheckBox:
        return new GridCheckBoxEditorRepository;
    case GridEditor::Color:
        return new GridColorEditorRepository;
    case GridEditor::DateTime:
        return new GridDateTimeEditorRepository;
    case GridEditor::Time:
        return new GridTimeEditorRepository;
    case GridEditor::Date:
        return new GridDateEditorRepository;
    case GridEditor::Progress:
        return new GridProgressEditorRepository;
    case GridEditor::Blob:
        return new GridBlobEditorRepository;
    case GridEditor::ComboBox:
        return new GridComboBoxEditorRepository;
    case GridEditor::Table:
        return new GridTableEditorRepository;
    case GridEditor::Picture:
        return new GridPictureEditorRepository;
    case GridEditor::PictureComboBox:
        return new GridPictureComboBoxEditorRepository;
    case GridEditor::DelegateAdapter:
        return new GridDelegateAdapterEditorRepository;
    default:
        return new GridStringEditorRepository;
    }
}

// The automatic choice: repository type and supported summaries by the first value's meta type.
void chooseByValue(const QVariant &value, int &type, int &summaries, bool &integral)
{
    // The outputs are filled in before the early return, so an invalid value, as from an empty
    // model, yields a plain String column that supports Count alone. Types that reach the default
    // case, such as QString, keep the same result.
    integral = false;
    summaries = GridSummary::Count;
    type = GridEditor::String;
    if (!value.isValid())
        return;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        type = GridEditor::CheckBox;
        summaries = GridSummary::Sum | kOrderSummaries;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        // Makes the factory set zero decimals on the numeric repository.
        integral = true;
        type = GridEditor::Numeric;
        summaries = kAllSummaries;
        break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        type = GridEditor::Numeric;
        summaries = kAllSummaries;
        break;
    case QMetaType::QChar:
        // The type stays String here; a character only gains Min and Max over other text.
        summaries = kOrderSummaries;
        break;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        type = GridEditor::ComboBox;
        break;
    case QMetaType::QDate:
        type = GridEditor::Date;
        summaries = kOrderSummaries;
        break;
    case QMetaType::QTime:
        type = GridEditor::Time;
        summaries = kAllSummaries;
        break;
    case QMetaType::QDateTime:
        type = GridEditor::DateTime;
        summaries = kOrderSummaries;
        break;
    case QMetaType::QPixmap:
    case QMetaType::QIcon:
    case QMetaType::QImage:
    case QMetaType::QBitmap:
        type = GridEditor::PictureComboBox;
        break;
    case QMetaType::QColor:
        type = GridEditor::Color;
        break;
    default:
        break;
    }
}

} // namespace

GridEditorRepository *vln_createEditorRepository(GridViewBase *view, const GridColumn *column, int editorType,
        GridModelDataBinding *binding, Qt::Alignment columnAlignment)
{
    // Stays invalid without a binding, controller or model, and also when the model has no rows
    // under the parent index, because index() then finds no row 0.
    QModelIndex index;
    if (binding) {
        if (GridModelController *controller = binding->controller()) {
            if (QAbstractItemModel *model = controller->model())
                index = model->index(0, binding->column(), controller->parentIndex());
        }
    }
    // Without a sample cell the usual item flags stand in. They lack ItemIsAutoTristate, so a
    // check box column set up on an empty model is two-state.
    const Qt::ItemFlags flags = index.isValid()
            ? index.model()->flags(index)
            : Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QVariant displayValue;
    QVariant editValue;
    if (index.isValid() && binding) {
        binding->getValue(index, binding->displayRole(), displayValue);
        binding->getValue(index, binding->editRole(), editValue);
        // A model that answers only the display role still gives a sample for the edit default
        // below.
        if (!editValue.isValid())
            editValue = displayValue;
    }

    int type = editorType;
    int summaries = GridSummary::Count;
    bool integral = false;
    if (type == GridEditor::Auto) {
        // For example, a first cell holding the int 42 gives Numeric, all five summaries and
        // integral set to true.
        chooseByValue(displayValue, type, summaries, integral);
    } else if (type < GridEditor::Auto || type > GridEditor::Progress) {
        type = GridEditor::String;
    } else {
        switch (type) {
        case GridEditor::Numeric:
        case GridEditor::Time:
        case GridEditor::Progress:
            summaries = kAllSummaries;
            break;
        case GridEditor::DateTime:
        case GridEditor::Date:
            summaries = kOrderSummaries;
            break;
        case GridEditor::CheckBox:
            // A negative value means hands off: the binding keeps the summary types it has. Only
            // an explicitly requested CheckBox gets here; one found through Auto has its own set.
            summaries = -1;
            break;
        default:
            break;
        }
    }

    GridEditorRepository *repository = makeRepository(type);
    if (integral) {
        if (auto *numeric = qobject_cast<GridNumericEditorRepository *>(repository))
            numeric->setDecimals(0);
    }
    if (binding && summaries >= 0)
        binding->setSupportedSummaryTypes(summaries);
    const bool tristate = flags.testFlag(Qt::ItemIsAutoTristate);
    const bool checkBox = type == GridEditor::CheckBox;
    if (checkBox && tristate && binding) {
        binding->setDisplayRole(Qt::CheckStateRole);
        binding->setEditRole(Qt::CheckStateRole);
    }
    repository->initialize(view, binding);
    if (binding) {
        // A QVariant built from a meta type alone holds that type's default value, so a sample of
        // 42 gives a default of 0. This has to follow initialize(), which may have stored the
        // repository kind's own default for the same role.
        if (displayValue.isValid())
            binding->setDefaultValue(QVariant(displayValue.metaType()), Qt::DisplayRole);
        if (editValue.isValid())
            binding->setDefaultValue(QVariant(editValue.metaType()), Qt::EditRole);
    }
    if (auto *check = qobject_cast<GridCheckBoxEditorRepository *>(repository))
        check->setTristate(tristate);
    // The view is already attached, so a differing alignment makes it hear
    // editorRepositoryChanged() before editorRepositoryCreated() is emitted below.
    repository->setAlignment(columnAlignment);
    if (view)
        Q_EMIT view->editorRepositoryCreated(column, repository);
    return repository;
}

VORLIN_END_NAMESPACE
