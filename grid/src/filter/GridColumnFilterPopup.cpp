/*
 * Lists the distinct values of a column in a drop-down and turns the checked ones into a filter
 * condition. showFilterPopup() makes the popup or reuses the kept one, updateAndShow() fills the
 * value model, and OK or a blanks link rewrites the column's own condition. replaceOwnCondition()
 * then puts a copy of that condition into the view's filter. Popup and condition are kept in a
 * registry keyed by column, so the condition outlives the popup. Code that writes the model's
 * items directly must refresh the value grid itself, as the model sends no reset signal.
 */
#include "filter/GridColumnFilterPopup.h"

#include <algorithm>
#include <cstring>

#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/TextLinkButton.h>

#include "controller/GridCompare_p.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridTextMatch_p.h"
#include "editors/GridCheckBox.h"
#include "editors/GridCheckBoxEditor.h"
#include "editors/GridCellText_p.h"
#include "editors/GridEditorButton.h"
#include "editors/GridEditorRepository.h"
#include "editors/GridStringEditor_p.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterUi_p.h"
#include "filter/GridFilterValueCondition.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridEventArgs.h"
#include "views/GridTableView.h"
#include "views/GridTableViewOptions.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/TreeGrid.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// What a column keeps of its filter drop-down: the popup and the condition of its checked values.
struct ColumnFilterState
{
    // Turns null by itself when the popup is destroyed, which makes the next opening a first one.
    QPointer<GridColumnFilterPopup> popup;
    // Owned by this registry. The filter holds copies, so deleting this object leaves the filter
    // as it is.
    GridFilterValueCondition *own = nullptr;
};

// The column pointer serves only as a key here and is not dereferenced. The table is made on first
// use.
QHash<const GridColumn *, ColumnFilterState> &columnStates()
{
    static QHash<const GridColumn *, ColumnFilterState> states;
    return states;
}

// Finds the column's entry or makes it. The connection is made only along with a new entry, so a
// column gets it once. QHash may move its values when it grows: the returned reference holds only
// until the next insertion.
ColumnFilterState &stateOf(GridColumn *column)
{
    auto &states = columnStates();
    auto it = states.find(column);
    if (it == states.end()) {
        it = states.insert(column, ColumnFilterState());
        // The column goes: its condition with it, its popup after the running slot is done.
        QObject::connect(column, &QObject::destroyed, [column]() {
            // By now the column is down to its QObject part, so only its address is used. take()
            // removes the entry first, so that a new column at the same address starts clean.
            ColumnFilterState state = columnStates().take(column);
            delete state.own;
            if (state.popup)
                state.popup->deleteLater();
        });
    }
    return it.value();
}

// Compares by content because the filter holds clones, whose addresses never match the column's
// own condition. Column, operator, role and values must all agree.
bool sameValueCondition(GridFilterCondition *candidate, const GridFilterValueCondition *wanted)
{
    auto *value = dynamic_cast<GridFilterValueCondition *>(candidate);
    return value && wanted && value->modelColumn() == wanted->modelColumn()
            && value->valueOperator() == wanted->valueOperator() && value->modelRole() == wanted->modelRole()
            && value->values() == wanted->values();
}

} // namespace

// Equality for the set of distinct values. The stored hashes can only prove two keys different;
// equal hashes still need the comparison of the values.
bool FilterValueKey::operator==(const FilterValueKey &other) const
{
    if (hashed && other.hashed && seed == other.seed && textHash != other.textHash)
        return false;
    // Two strings: their UTF-16 units compared at once; a million rows ask this once each.
    const QString *a = vln_variantString(value);
    const QString *b = vln_variantString(other.value);
    // The size is compared first, so memcmp() reads no further than both strings reach. The factor
    // 2 is the bytes of one UTF-16 unit.
    if (a && b)
        return a->size() == b->size() && std::memcmp(a->constData(), b->constData(), size_t(a->size()) * 2) == 0;
    // NaN equals no value, itself included: the list would hold one entry per NaN cell.
    if (vln_valueKind(value) == GridKindNaN && vln_valueKind(other.value) == GridKindNaN)
        return value.metaType() == other.value.metaType();
    return value == other.value;
}

static size_t textHashOf(const QVariant &value, size_t seed)
{
    // The same hash as of toString(), without copying a string out of its variant.
    if (const QString *text = vln_variantString(value))
        return qHash(*text, seed);
    // Every NaN alike, whatever its sign and payload print as.
    if (vln_valueKind(value) == GridKindNaN)
        return qHash(QStringLiteral("nan"), seed);
    return qHash(value.toString(), seed);
}

// Must be called again after each change of the value: the old hash would otherwise stay marked as
// valid and put the key in the wrong place.
void FilterValueKey::computeHash(size_t withSeed)
{
    textHash = textHashOf(value, withSeed);
    seed = withSeed;
    hashed = true;
}

// Uses the stored hash only if it was made with the seed asked for; any other key is hashed from
// its value.
size_t qHash(const FilterValueKey &key, size_t seed)
{
    return key.hashed && key.seed == seed ? key.textHash : textHashOf(key.value, seed);
}

bool vln_collectFilterValues(GridColumn *column, const QModelIndex &parent,
        const QList<GridFilterCondition *> &conditions, QSet<FilterValueKey> &values, int cap)
{
    GridViewBase *view = column ? column->view() : nullptr;
    GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
    QAbstractItemModel *model = view ? view->model() : nullptr;
    // No binding or no model means there is nothing to list, which counts as a complete pass.
    if (!binding || !model)
        return true;
    const int n = model->rowCount(parent);
    if (n < 1)
        return true;
    // Only a tree grid has rows below rows, so only there are the children visited.
    const bool tree = qobject_cast<TreeGrid *>(view->grid()) != nullptr;
    const Qt::ItemDataRole role = binding->displayRole();
    // A plain column of the controller's model is read as its binding reads it, straight at its own
    // column; only conditions and children need the row's first cell.
    const GridModelController *controller = binding->controller();
    const int modelColumn = binding->column();
    const bool direct = binding->relationMode() != GridModelDataBinding::ModelRelation && controller
            && controller->model() == model && modelColumn >= 0;
    // A flat grid without conditions can skip the row's first cell: one index per row is asked of
    // the model, not two.
    const bool needRow = tree || !conditions.isEmpty() || !direct;
    // The seed every QSet of this process hashes with.
    const size_t hashSeed = QHashSeed::globalSeed();
    // One key serves all the rows. Its value is replaced on each turn, and computeHash() has to
    // follow before the set sees it.
    FilterValueKey key;
    for (int i = 0; i < n; ++i) {
        const QModelIndex index = needRow ? model->index(i, 0, parent) : QModelIndex();
        // Stays false when the cell has no value to give; such a row adds nothing to the list.
        bool read;
        if (direct) {
            const QModelIndex cell
                    = needRow ? index.siblingAtColumn(modelColumn) : model->index(i, modelColumn, parent);
            read = cell.isValid();
            if (read)
                key.value = model->data(cell, role);
        } else {
            read = binding->getValue(index, role, key.value);
        }
        if (read) {
            // The conditions are asked with the row's first cell, which is why needRow is true as
            // soon as there are any.
            for (GridFilterCondition *condition : conditions) {
                if (condition && !condition->isTrue(index)) {
                    key.value = QVariant();
                    break;
                }
            }
            key.computeHash(hashSeed);
            // The lookup comes before the copy below, so only a string that is new to the set
            // costs an allocation.
            if (!values.contains(key)) {
                // A new string is kept as a copy of its own: the kept strings then lie close together
                // for the comparisons of the rows to come, not spread over the model's memory.
                const QString *text = vln_variantString(key.value);
                // The copy has the same text, so the hash computed above still fits the key.
                if (text && !text->isEmpty())
                    key.value = QVariant(QString(text->constData(), text->size()));
                values.insert(key);
            }
            // The pass ends as soon as the set holds cap values; false tells the caller so.
            if (values.size() >= cap)
                return false;
        }
        // Children go into the same set, so cap counts for the whole tree, and a stop deep down
        // ends every level above. A row whose own value could not be read still has its children
        // visited.
        if (tree && !vln_collectFilterValues(column, index, conditions, values, cap))
            return false;
    }
    return true;
}

// Fills the model for an opening. The first time it lists every value it finds, without regard to
// conditions. Later openings keep the items with their checks and only work out which of them to
// show.
void vln_fillFilterValueModel(FilterValueModel *model, GridColumn *column, const QModelIndex &parent,
        const QList<GridFilterCondition *> &conditions, bool firstTime)
{
    if (!model)
        return;
    if (firstTime) {
        QSet<FilterValueKey> found;
        // Collected without conditions on purpose: the items must also hold the values that other
        // filters hide now, as those can come back on a later opening.
        model->cut = !vln_collectFilterValues(column, parent, {}, found);
        QList<QVariant> sorted;
        sorted.reserve(found.size());
        for (const FilterValueKey &key : std::as_const(found))
            sorted.append(key.value);
        // Unordered pairs (a null against a text, a text against a date) need a fixed place of their
        // own: treating them as equal is no strict weak order, and std::sort may then run off the list.
        // Empty values and NaN come first and numbers of every type compare by value, as the grid sorts
        // them (NaN against a number is no order at all, and a double holds no 64-bit integer exactly);
        // the other kinds group together by type, numbers first, then sort by QVariant::compare.
        std::sort(sorted.begin(), sorted.end(), [](const QVariant &a, const QVariant &b) {
            // Two strings: the order QVariant::compare gives them, without its type dispatch.
            const QString *sa = vln_variantString(a);
            const QString *sb = vln_variantString(b);
            if (sa && sb)
                return *sa < *sb;
            const GridValueKind ka = vln_valueKind(a);
            const GridValueKind kb = vln_valueKind(b);
            const auto first = [](GridValueKind k) { return k == GridKindInvalid || k == GridKindNaN; };
            // Handled before the types are looked at, so that the integer 2 and the double 10.5
            // compare as numbers and not by type.
            if (first(ka) || first(kb) || (ka == GridKindNumber && kb == GridKindNumber))
                return vln_compareVariant(a, b) < 0;
            // Numbers of every type share place 0; the + 1 keeps the id of any other type above
            // it.
            const int ta = ka == GridKindNumber ? 0 : a.metaType().id() + 1;
            const int tb = kb == GridKindNumber ? 0 : b.metaType().id() + 1;
            if (ta != tb)
                return ta < tb;
            const QPartialOrdering order = QVariant::compare(a, b);
            if (order == QPartialOrdering::Less)
                return true;
            if (order != QPartialOrdering::Unordered)
                return false;
            // Reached for two values of one type that has no order of its own. Their text decides,
            // and equal texts count as equivalent both ways.
            return a.toString() < b.toString();
        });
        model->items.clear();
        model->items.reserve(sorted.size());
        model->visibleRows.clear();
        model->visibleRows.reserve(sorted.size());
        for (int i = 0; i < sorted.size(); ++i) {
            model->items.append({false, sorted[i]});
            model->visibleRows.append(i);
        }
        model->visibleCount = int(sorted.size());
        // With no conditions every item is visible already, so a second pass over the model is
        // saved.
        if (conditions.isEmpty())
            return;
    }
    QSet<FilterValueKey> present;
    vln_collectFilterValues(column, parent, conditions, present);
    // visibleRows maps grid rows to items. With items A, B, C, where B is unchecked and not
    // present, it becomes 0, 2, and grid row 1 shows C.
    model->visibleRows.clear();
    for (int i = 0; i < model->items.size(); ++i) {
        const auto &item = model->items[i];
        // A checked value stays listed even if no row has it at present, so the user can still see
        // it and uncheck it.
        if (item.checked || present.contains(FilterValueKey {item.value}))
            model->visibleRows.append(i);
    }
    // Has to equal the size of visibleRows, as index() and rowCount() go by this number.
    model->visibleCount = int(model->visibleRows.size());
}

// ---------------------------------------------------------------------------------------------

FilterValueModel::FilterValueModel(GridColumnFilterPopup *popup) : QAbstractItemModel(popup), m_popup(popup) { }

// A flat model of two columns, the check and the value. Any valid parent gets no index.
QModelIndex FilterValueModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= visibleCount || column < 0 || column > 1)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex FilterValueModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int FilterValueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : visibleCount;
}

int FilterValueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FilterValueModel::data(const QModelIndex &index, int role) const
{
    // The row is a place in visibleRows, not in items; the second lookup below leads to the item.
    if (!index.isValid() || index.row() >= visibleRows.size())
        return QVariant();
    const FilterValueItem &item = items.at(visibleRows.at(index.row()));
    if (index.column() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::CheckStateRole))
        return QVariant(item.checked);
    if (index.column() == 1 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        GridColumn *column = m_popup ? m_popup->column() : nullptr;
        GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
        // Without an editor repository the value falls back to its plain text.
        if (!repository)
            return QVariant(item.value.toString());
        const QString text = repository->valueToText(item.value);
        // A password column lists its values as its cells show them.
        if (auto *s = qobject_cast<GridStringEditorRepository *>(repository))
            return QVariant(vln_stringCellText(s, text, nullptr));
        return QVariant(text);
    }
    return QVariant();
}

bool FilterValueModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the check column can be written, and only with the edit role.
    if (!index.isValid() || index.column() != 0 || role != Qt::EditRole || index.row() >= visibleRows.size())
        return false;
    items[visibleRows.at(index.row())].checked = value.toBool();
    emit dataChanged(index, index);
    // Each change of a check can turn the OK button on or off, so the popup is told at once.
    if (m_popup)
        m_popup->updateOkButton();
    return true;
}

QVariant FilterValueModel::headerData(int section, Qt::Orientation, int) const
{
    if (section == 0)
        return QStringLiteral("Boolean");
    if (section == 1)
        return QStringLiteral("Integer");
    return QVariant();
}

Qt::ItemFlags FilterValueModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The check is edited as an ordinary cell, so it has the editable flag and not Qt's
    // user-checkable one.
    return index.column() == 0 ? (Qt::ItemIsEnabled | Qt::ItemIsEditable) : Qt::ItemIsEnabled;
}

// For callers that wrote the items directly, past setData(). It has the value grid read the model
// again instead of sending a reset.
void FilterValueModel::announceReset()
{
    if (m_popup)
        m_popup->refreshValueGrid();
}

void GridColumnFilterPopup::refreshValueGrid()
{
    // The model says nothing of its changes; the value grid's controller reads it again.
    FilterValueGrid *grid = m_widget ? m_widget->valueGrid() : nullptr;
    GridViewBase *view = grid ? grid->rootView() : nullptr;
    if (view && view->modelController())
        view->modelController()->refresh();
}

// ---------------------------------------------------------------------------------------------

FilterValueGrid::FilterValueGrid(QWidget *parent) : Grid(parent)
{
    // The object name lets a style sheet address this grid alone.
    setObjectName(QStringLiteral("vln_filtervaluegrid"));
}

// Sets up the value grid, then the links, then the note for a cut list. It asks the popup for its
// value model, so the popup must have made that model before it makes this widget.
GridColumnFilterPopupWidget::GridColumnFilterPopupWidget(GridColumnFilterPopup *popup, GridColumn *column)
    : m_popup(popup), m_column(column)
{
    m_grid = new FilterValueGrid(this);
    m_grid->setViewType(Grid::TableView);
    GridViewBase *view = m_grid->rootView();
    if (view) {
        GridViewOptions *o = view->options();
        // The options are changed as one block, and the model is set only after the block is
        // closed.
        view->beginUpdate();
        o->setGroupingEnabled(false);
        o->setGroupsHeader(false);
        o->setFocusFollowsMouse(true);
        o->setColumnHidingEnabled(false);
        o->setGridLines(LinesNone);
        o->setFilterEnabled(false);
        o->setBorderWidth(0);
        o->setAlternatingRowColors(false);
        o->setTransparentBackground(true);
        o->setBackgroundColor(Qt::transparent);
        o->setMainMenuDisabled(true);
        o->setFindEnabled(true);
        o->setScrollBarsTransparent(true);
        o->setFocusFrameEnabled(false);
        o->setSelectionPolicy(GridViewOptions::NoSelection);
        auto *tableView = qobject_cast<GridTableView *>(view);
        if (GridTableViewOptions *table = tableView ? tableView->tableOptions() : nullptr) {
            table->setColumnAutoWidth(true);
            table->setColumnsQuickCustomization(false);
            table->setColumnsHeader(false);
        }
        view->endUpdate();
        view->setModel(popup->valueModel());
        // The two columns are looked up after setModel(), as they stand for the columns of that
        // model.
        if (GridColumnBase *check = view->column(0)) {
            check->setHorSizingEnabled(false);
            check->setMinWidth(30);
            check->setMaxWidth(30);
            if (auto *c = qobject_cast<GridColumn *>(check)) {
                c->setEditorType(5);
                if (auto *box = qobject_cast<GridCheckBoxEditorRepository *>(c->editorRepository()))
                    box->setAppearance(GridCheckBox::CheckBoxAppearance);
                if (GridEditorRepository *r = c->editorRepository()) {
                    r->setImmediatePost(true);
                    r->setAlignment(Qt::AlignCenter);
                }
            }
        }
        if (GridColumnBase *text = view->column(1)) {
            text->setCaption(GridBase::tr_compatible("Set Filter by Value"));
            auto *c = qobject_cast<GridColumn *>(text);
            if (GridEditorRepository *r = c ? c->editorRepository() : nullptr)
                r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        connect(view, &GridViewBase::editorCreated, this, &GridColumnFilterPopupWidget::editorCreated);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // Labels and handlers belong together by position, and updateBackground() colours the links by
    // the same positions. A new link needs an entry in both arrays and a higher count in both
    // loops.
    const char *labels[] = {"Blanks", "No blanks", "Select All", "Unselect All", "Custom..."};
    void (GridColumnFilterPopupWidget::*handlers[])() = {&GridColumnFilterPopupWidget::selectBlanksClicked,
            &GridColumnFilterPopupWidget::selectNoBlanksClicked, &GridColumnFilterPopupWidget::selectClicked,
            &GridColumnFilterPopupWidget::unselectClicked, &GridColumnFilterPopupWidget::customClicked};
    for (int i = 0; i < 5; ++i) {
        auto *link = new TextLinkButton(this);
        link->setText(QStringLiteral("(%1)").arg(GridBase::tr_compatible(labels[i])));
        link->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        link->setWebStyle(true);
        // Room for the whole text in the font the style gives it.
        link->setMinimumSize(link->fontMetrics().horizontalAdvance(link->text()) + 6, link->fontMetrics().height() + 4);
        connect(link, &QAbstractButton::clicked, this, handlers[i]);
        layout->addWidget(link);
        m_links.append(link);
    }
    // Said plainly instead of a silently short list.
    m_cut = new QLabel(this);
    m_cut->setWordWrap(true);
    m_cut->setText(GridBase::tr_compatible("Only the first %1 values are listed.")
                           .arg(QLocale().toString(int(GridColumnFilterPopup::MaxValues))));
    m_cut->hide();
    layout->addWidget(m_cut);
    // The stretch gives the list all the height that the links and the note leave over.
    layout->addWidget(m_grid, 1);
    m_grid->setFocus();
}

GridColumnFilterPopupWidget::~GridColumnFilterPopupWidget() = default;

// A blanks link filters at once and closes the popup; the checks play no part in it.
void GridColumnFilterPopupWidget::selectBlanksClicked()
{
    m_popup->applyBlanks(GridFilterCondition::Equal);
}

void GridColumnFilterPopupWidget::selectNoBlanksClicked()
{
    m_popup->applyBlanks(GridFilterCondition::NotEqual);
}

// Checks all items, also those that other filters keep out of the list, so OK then puts hidden
// values into the condition too.
void GridColumnFilterPopupWidget::selectClicked()
{
    FilterValueModel *model = m_popup->valueModel();
    for (auto &item : model->items)
        item.checked = true;
    // The loop went past setData(), so the grid and the OK button both have to be told here.
    model->announceReset();
    m_popup->updateOkButton();
}

void GridColumnFilterPopupWidget::unselectClicked()
{
    FilterValueModel *model = m_popup->valueModel();
    for (auto &item : model->items)
        item.checked = false;
    model->announceReset();
    m_popup->updateOkButton();
}

void GridColumnFilterPopupWidget::customClicked()
{
    GridViewBase *view = m_popup->view();
    // View and column are taken before the popup hides and are used afterwards in place of its
    // members.
    GridColumn *column = m_column;
    if (!view || !column)
        return;
    m_popup->hide();
    // The dialog may lead to the popup's deletion; that is always deferred, so this frame stays valid.
    vln_showFilterDialog(view, column->index());
}

void GridColumnFilterPopupWidget::editorCreated(GridEditor *) { }

// ---------------------------------------------------------------------------------------------

GridColumnFilterPopup::GridColumnFilterPopup(QWidget *parent, GridColumn *column)
    : EditorPopup(parent, true, true, false), m_column(column)
{
    m_view = column ? column->view() : nullptr;
    m_styled = m_view ? m_view->options()->columnFilterPopupStyled() : true;
    // A popup window does not inherit the grid's palette; the theme's colours come from the grid.
    if (m_view && m_view->grid())
        setPalette(m_view->grid()->palette());
    // The model has to exist before the widget, whose constructor passes it to the value grid.
    m_model = new FilterValueModel(this);
    m_widget = new GridColumnFilterPopupWidget(this, column);
    setCentralWidget(m_widget);
    // Nothing is checked yet, so OK starts enabled only if the column already has a condition of
    // its own.
    updateOkButton();
}

GridColumnFilterPopup::~GridColumnFilterPopup()
{
    if (m_column) {
        auto it = columnStates().find(m_column.data());
        // Deletion is deferred, so a newer popup may be registered for the column by now; only an
        // entry that still points here is cleared.
        if (it != columnStates().end() && it->popup == this)
            it->popup = nullptr;
    }
}

// An unknown column, null included, gives null. value() adds no entry, unlike stateOf().
GridFilterValueCondition *GridColumnFilterPopup::ownCondition(const GridColumn *column)
{
    return columnStates().value(column).own;
}

GridColumnFilterPopup *GridColumnFilterPopup::popupOf(const GridColumn *column)
{
    return columnStates().value(column).popup;
}

// The conditions that narrow this column's list: those the other columns made in their drop-downs,
// and the find condition if it is active. The pointers are borrowed and meant for use right away,
// not for keeping.
QList<GridFilterCondition *> GridColumnFilterPopup::otherConditions() const
{
    QList<GridFilterCondition *> conditions;
    if (!m_view)
        return conditions;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        auto *column = qobject_cast<GridColumn *>(m_view->column(i));
        // This column's own condition is left out. With it, a column filtered to A would no longer
        // offer B, and the choice could not be widened.
        if (column && column != m_column)
            if (GridFilterValueCondition *own = ownCondition(column))
                conditions.append(own);
    }
    GridModelController *c = m_view->modelController();
    if (c && c->findFilter() && c->findFilter()->isActive() && c->findFilter()->condition())
        conditions.append(c->findFilter()->condition());
    return conditions;
}

// Makes a new model if the old one is gone, and gives it to the value grid. The new one is empty,
// and m_modelRenewed makes the next updateAndShow() fill it completely.
FilterValueModel *GridColumnFilterPopup::valueModel() const
{
    if (!m_model) {
        auto *self = const_cast<GridColumnFilterPopup *>(this);
        m_model = new FilterValueModel(self);
        m_modelRenewed = true;
        FilterValueGrid *grid = m_widget ? m_widget->valueGrid() : nullptr;
        if (grid && grid->rootView())
            grid->rootView()->setModel(m_model);
    }
    return m_model;
}

void GridColumnFilterPopup::updateAndShow(bool firstTime)
{
    if (!m_view || !m_column)
        return;
    FilterValueModel *model = valueModel();
    // A new model knows no values yet: it is filled as on the first opening.
    firstTime = firstTime || m_modelRenewed;
    m_modelRenewed = false;
    // A handler of the updating signal may fill the model itself and mark the arguments as
    // handled. The standard filling, the second signal and the grid refresh are then left out.
    ColumnFilterMenuArgs args(m_view, m_column, model);
    emit m_view->columnFilterMenuUpdating(&args);
    if (!args.isHandled()) {
        GridModelDataBinding *binding = m_column->dataBinding();
        GridModelController *c = binding ? binding->controller() : nullptr;
        // Collecting starts at the controller's parent index, so a view that shows a branch of the
        // model lists only the values of that branch.
        vln_fillFilterValueModel(model, m_column, c ? c->parentIndex() : QModelIndex(), otherConditions(), firstTime);
        emit m_view->columnFilterMenuUpdated(&args);
        if (m_widget && m_widget->cutLabel())
            m_widget->cutLabel()->setVisible(model->cut);
        refreshValueGrid();
    }
    // Cancel goes back to exactly these checks.
    m_openingChecks.clear();
    m_openingChecks.reserve(model->items.size());
    for (const auto &item : std::as_const(model->items))
        m_openingChecks.append(item.checked);
    updateOkButton();
}

// OK is enabled if something is checked or if the column already has a condition. In the second
// case OK with no checks is how the condition gets removed.
void GridColumnFilterPopup::updateOkButton()
{
    bool enable = ownCondition(m_column) != nullptr;
    const FilterValueModel *model = valueModel();
    for (int i = 0; !enable && i < model->items.size(); ++i)
        enable = model->items[i].checked;
    if (GridEditorButton *ok = okButton())
        ok->setEnabled(enable);
}

void GridColumnFilterPopup::selectionChanged(GridSelection *, GridSelection *)
{
    updateOkButton();
}

// Swaps the column's condition inside the view's filter. The previous argument is a copy of the
// old condition, used to find it there; null means there was none. The work is done on a clone of
// the filter's condition, which is set as a whole at the end.
void GridColumnFilterPopup::replaceOwnCondition(GridFilterValueCondition *previous)
{
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    if (!filter)
        return;
    // Only this column's own condition is replaced; what the editor or the dialog built stays.
    GridFilterGroupCondition *root = filter->condition()
            ? static_cast<GridFilterGroupCondition *>(filter->condition()->clone())
            : new GridFilterGroupCondition(filter);
    root->setFilter(filter);
    if (previous) {
        for (int i = 0; i < root->count(); ++i) {
            // Only the top level is searched, which is where this method adds its conditions. The
            // first match is enough, so the loop stops there.
            if (sameValueCondition(root->getCondition(i), previous)) {
                root->removeCondition(i);
                break;
            }
        }
    }
    if (GridFilterValueCondition *own = ownCondition(m_column)) {
        // The column's condition must narrow the result. Added straight to A OR B, a new C would
        // widen it, so the old root is wrapped to give (A OR B) AND C. An empty root needs no
        // wrapper and just becomes AND.
        if (root->groupOperator() != GridFilterCondition::And && root->count() > 0) {
            auto *wrapper = new GridFilterGroupCondition(filter);
            wrapper->addCondition(root);
            root = wrapper;
        } else {
            root->setGroupOperator(GridFilterCondition::And);
        }
        // The filter gets a copy, as the column's own object stays in the registry.
        auto *copy = static_cast<GridFilterValueCondition *>(own->clone());
        copy->setFilter(filter);
        root->addValue(copy);
    }
    // Counted before the root is handed over; root is not touched after setCondition().
    const bool any = root->conditionCount() > 0;
    filter->setCondition(root, true);
    // The panel follows the whole filter: it stays if conditions from the editor or other columns
    // remain.
    if (any)
        vln_showFilterPanel(m_view);
    else
        vln_hideFilterPanel(m_view);
}

// Rebuilds the column's condition from the checks. With A and C checked it ends as Equal with the
// values A and C on the column's model column. With nothing checked the condition is removed.
void GridColumnFilterPopup::applyCheckedValues()
{
    if (!m_view || !m_column)
        return;
    GridModelDataBinding *binding = m_column->dataBinding();
    ColumnFilterState &state = stateOf(m_column);
    // Copied before the changes below, as the condition is rewritten in place and
    // replaceOwnCondition() needs its old content to find it in the filter.
    GridFilterValueCondition *previous
            = state.own ? static_cast<GridFilterValueCondition *>(state.own->clone()) : nullptr;
    m_view->beginUpdate();
    bool any = false;
    const FilterValueModel *model = valueModel();
    for (const auto &item : std::as_const(model->items)) {
        if (!item.checked)
            continue;
        // The first checked value prepares the condition and drops the old values; the later ones
        // only add to it.
        if (!any) {
            any = true;
            if (!state.own)
                state.own = new GridFilterValueCondition(m_view->filter());
            state.own->clearValues();
            state.own->setModelColumn(binding ? binding->column() : -1);
            state.own->setModelRole(binding ? binding->displayRole() : Qt::DisplayRole);
            state.own->setValueOperator(GridFilterCondition::Equal);
        }
        state.own->addValue(item.value);
    }
    // The popup is given up together with the condition, so the next opening makes a new one and
    // reads the column's values afresh. Deletion is deferred because okClick() still hides this
    // popup.
    if (!any) {
        delete state.own;
        state.own = nullptr;
        state.popup = nullptr;
        deleteLater();
    }
    replaceOwnCondition(previous);
    delete previous;
    m_view->endUpdate();
}

// Makes a condition with one empty value, for Equal or NotEqual. It follows the same order as
// applyCheckedValues(): copy the old condition, rewrite it, replace it in the filter, delete the
// copy.
void GridColumnFilterPopup::applyBlanks(int valueOperator)
{
    if (!m_view || !m_column)
        return;
    GridModelDataBinding *binding = m_column->dataBinding();
    ColumnFilterState &state = stateOf(m_column);
    GridFilterValueCondition *previous
            = state.own ? static_cast<GridFilterValueCondition *>(state.own->clone()) : nullptr;
    m_view->beginUpdate();
    if (!state.own)
        state.own = new GridFilterValueCondition(m_view->filter());
    state.own->clearValues();
    state.own->setModelColumn(binding ? binding->column() : -1);
    state.own->setModelRole(binding ? binding->displayRole() : Qt::DisplayRole);
    state.own->setValueOperator(GridFilterCondition::ValueOperator(valueOperator));
    state.own->addValue(QVariant());
    replaceOwnCondition(previous);
    delete previous;
    m_view->endUpdate();
    hide();
}

void GridColumnFilterPopup::okClick()
{
    applyCheckedValues();
    // Applying may already have scheduled this popup for deletion; the object still exists here
    // because that is deferred.
    hide();
}

void GridColumnFilterPopup::cancelClick()
{
    // Back to the checks of the opening; the filter was not touched since.
    FilterValueModel *model = valueModel();
    // Bounded by both sizes, as the list of items can differ in length from the one saved at the
    // opening.
    for (int i = 0; i < model->items.size() && i < m_openingChecks.size(); ++i)
        model->items[i].checked = m_openingChecks[i];
    model->announceReset();
    updateOkButton();
    hide();
}

// Picks the icon by button and draws it to suit the button's fill. Before the button exists a
// plain 16 x 16 icon is used, and an empty icon falls back to the base class.
QIcon GridColumnFilterPopup::getButtonIcon(Buttons button)
{
    const int kind = button == OkButton ? 39 : button == CancelButton ? 40 : 41;
    GridEditorButton *target = button == OkButton ? okButton()
            : button == CancelButton              ? cancelButton()
                                                  : crossButton();
    // Drawn on the button's own fill, which in dark themes is no light grey.
    const QIcon icon = target
            ? vln_gridIconOn(kind, vln_editorButtonFill(target->getButtonPalette().color(QPalette::Mid)))
            : vln_gridIcon(kind, QSize(16, 16), m_view ? m_view->grid() : nullptr);
    return icon.isNull() ? EditorPopup::getButtonIcon(button) : icon;
}

// Takes the pen of the view's options and lays the popup's own settings over it. A size or style
// of -1 and an invalid colour mean not set.
QPen GridColumnFilterPopup::borderPen() const
{
    QPen pen = m_view ? m_view->options()->columnFilterPopupBorder() : QPen(Qt::gray);
    // Kept within 0 to 64: a size of 100 becomes 64 and one of -5 becomes 0.
    if (m_borderSize != -1)
        pen.setWidth(qBound(0, m_borderSize, 64));
    if (m_borderColor.isValid())
        pen.setColor(m_borderColor);
    // Values outside 0 to 5 are no simple pen style and give a solid line.
    if (m_borderStyle != -1)
        pen.setStyle(m_borderStyle >= 0 && m_borderStyle <= 5 ? Qt::PenStyle(m_borderStyle) : Qt::SolidLine);
    return pen;
}

// Paints the balloon into a pixmap and cuts the window to its shape. paintEvent() only copies the
// pixmap, so whatever changes the size, the palette or the border has to come through here to be
// seen.
void GridColumnFilterPopup::updateBackground(const QSize &size)
{
    // Without a style sheet the border settings go back to not set, so the pen of the options
    // applies.
    if (!testAttribute(Qt::WA_StyleSheet)) {
        m_styled = true;
        m_borderColor = QColor();
        m_borderSize = -1;
        m_borderStyle = -1;
    }
    const QPen pen = borderPen();
    const int penWidth = qMax(0, pen.width());
    // The margins include the border. At normal scaling with a pen of width 1, side is 4 and top
    // is 11.
    const int side = vln_DPIScaled(m_styled ? 3 : 0, this) + penWidth;
    const int top = vln_DPIScaled(m_styled ? 10 : 0, this) + penWidth;
    if (layout())
        layout()->setContentsMargins(side, top, side, side);
    // The margins are set even for an empty size; only the drawing needs a real one.
    if (size.isEmpty())
        return;
    m_background = QPixmap(size);
    // This nearly clear white marks what lies outside the balloon. It must stay the same colour as
    // in setMask() below, or the window keeps its full rectangle.
    m_background.fill(QColor(255, 255, 255, 1));
    QBrush brush;
    bool shade = false;
    // A background set explicitly in the palette wins over the header brush, and is painted
    // without gloss.
    if (palette().isBrushSet(QPalette::Active, backgroundRole())) {
        brush = palette().brush(backgroundRole());
    } else {
        brush = m_view ? m_view->options()->groupsHeaderBrush() : QBrush(Qt::white);
        shade = true;
        // The list and the links draw in the palette's text colours: a header brush they do not
        // read on gives way to the palette's own window colour, painted solid.
        QColor fill = vln_gridBrushFill(brush);
        if (!fill.isValid() || fill.alpha() < 255 || vln_gridContrast(fill, palette().color(QPalette::Text)) < 4.5) {
            fill = palette().color(QPalette::Window);
            fill.setAlpha(255);
            brush = QBrush(fill);
            shade = false;
        }
    }
    if (m_widget) {
        const QColor fill = vln_gridBrushFill(brush);
        for (int i = 0; i < 5; ++i)
            if (TextLinkButton *link = m_widget->link(i)) {
                QColor ink = palette().color(QPalette::Link);
                // Each link tries the palette's link colour, then its text colour, and takes black
                // or white by the fill's brightness if neither reaches the contrast.
                if (vln_gridContrast(ink, fill) < 4.5)
                    ink = palette().color(QPalette::Text);
                if (vln_gridContrast(ink, fill) < 4.5)
                    ink = vln_gridLuminance(fill) > 0.4 ? QColor(Qt::black) : QColor(Qt::white);
                link->setTextColor(ink);
                QPalette p = link->palette();
                // Set for all colour groups, so the link keeps the readable colour when it is
                // inactive or disabled.
                for (int g = 0; g < QPalette::NColorGroups; ++g)
                    p.setColor(QPalette::ColorGroup(g), QPalette::ButtonText, ink);
                link->setPalette(p);
            }
        // The value list is transparent over this fill: its values must read on it too.
        if (FilterValueGrid *values = m_widget->valueGrid()) {
            QPalette p = values->palette();
            bool changed = false;
            for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                const QColor ink = vln_gridReadableTone(p.color(g, QPalette::Text), fill, 4.5);
                if (ink != p.color(g, QPalette::Text)) {
                    p.setColor(g, QPalette::Text, ink);
                    changed = true;
                }
            }
            // The palette is set only after a real change, which spares the grid a needless
            // palette event.
            if (changed)
                values->setPalette(p);
        }
    }
    QPainterPath path;
    const int W = size.width();
    const int H = size.height();
    if (m_styled) {
        const int s = side;
        const int t = top;
        const int d = s + t;
        // This comes to W / 2, the middle of the window. With s 4 and W 200 it is 8 + 184 / 2 =
        // 100.
        const int m = 2 * s + (W - 4 * s) / 2;
        // The body starts at d to leave room for the pointer. With s 4, t 11 and W 200 it runs
        // from x 4 to 196 and from y 15 down.
        path.addRoundedRect(QRectF(QPointF(s, d), QPointF(W - s, H - s)), s, s);
        QPainterPath pointer;
        // The pointer's base lies on the body's top edge, here from 91.75 to 108.25, and its tip
        // is at 100, 4.
        pointer.moveTo(m - 0.75 * t, d);
        pointer.lineTo(m, s);
        pointer.lineTo(m + 0.75 * t, d);
        pointer.closeSubpath();
        // United into one outline, so the border runs around the pointer and not across its base.
        path = path.united(pointer);
    } else {
        path.addRect(QRectF(0, 0, W, H));
    }
    {
        // The painter must be finished before the mask is made from the pixmap, hence the block.
        QPainter p(&m_background);
        vln_filterShadedPath(&p, path, brush, pen, shade);
    }
    // Pixels that still have the marking colour become transparent in the mask. Inside the balloon
    // vln_filterShadedPath() has put opaque white underneath, so no pixel there can match.
    setMask(m_background.createMaskFromColor(QColor(255, 255, 255, 1), Qt::MaskInColor));
}

void GridColumnFilterPopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_background);
}

void GridColumnFilterPopup::resizeEvent(QResizeEvent *event)
{
    EditorPopup::resizeEvent(event);
    // A hidden popup is not redrawn on every resize; showEvent() does it once with the final size.
    if (isVisible())
        updateBackground(size());
}

void GridColumnFilterPopup::showEvent(QShowEvent *event)
{
    EditorPopup::showEvent(event);
    updateBackground(size());
}

// ---------------------------------------------------------------------------------------------

void GridColumn::showFilterPopup(const QPoint &globalPos)
{
    // The popup is kept between openings, so the checks the user made are still there the next
    // time.
    ColumnFilterState &state = stateOf(this);
    const bool first = !state.popup;
    if (first)
        state.popup = new GridColumnFilterPopup(view() ? view()->grid() : nullptr, this);
    state.popup->updateAndShow(first);
    // Moved before it is shown, so it does not appear at its old place first.
    state.popup->move(globalPos);
    state.popup->show();
}

// Gives up the popup and the column's own condition but leaves the view's filter alone, copy
// included. The entry stays in the registry with null members, since removing it would make
// stateOf() connect to the column a second time.
void GridColumn::deleteFilterPopup()
{
    auto it = columnStates().find(this);
    if (it == columnStates().end())
        return;
    delete it->own;
    it->own = nullptr;
    if (it->popup)
        it->popup->deleteLater();
    // Cleared at once although the deletion is deferred, so that showFilterPopup() makes a new
    // popup in the meantime.
    it->popup = nullptr;
}

VORLIN_END_NAMESPACE
