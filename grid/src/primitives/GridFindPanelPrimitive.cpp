/*
 * Runs the find panel of a grid view: the animated strip with its editor, the search that moves
 * the focus to a match, and a filter condition that keeps matching rows. Typing reaches
 * setFindText(), which starts at the first row and works in short slices; the arrow buttons call
 * search() with the stored text, which continues from the focused cell. Search columns are
 * gathered anew at the start of each search, and m_searchGeneration tells rowMatches() that its
 * own column list is out of date. The stored text and case are shared by search, painting and
 * filter, so they must be set before a refresh or repaint is asked for.
 */
#include "primitives/GridFindPanelPrimitive.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QVarLengthArray>
#include <QtCore/QStringListModel>
#include <QtCore/QTimer>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/SegoeMDL2Font.h>

#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridModelGroup.h"
#include "controller/GridPersistentRow.h"
#include "controller/GridTextMatch_p.h"
#include "editors/GridCheckBox.h"
#include "editors/GridEditorRepository.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridGroupPanelToolButton.h"
#include "editors/GridStringEditor.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridShadeButtonPrimitive.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridEventArgs.h"
#include "views/GridViewBase.h"
#include "views/GridViewBase_p.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"
#include "views/TreeGrid.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Shared by all panels; while it is null the system time is used.
QTime (*findPanelClock)() = nullptr;

// One slice of a search while typing: a keystroke runs one at once and the event loop may run
// another before the next key, so two must stay well inside a frame or two.
constexpr int kSliceMs = 8;

// Sets a check box from program state without the change coming back as a user action.
void setBoxQuietly(QCheckBox *box, bool checked)
{
    if (!box)
        return;
    // The previous blocking state is put back, so a box that was already blocked by a caller stays
    // blocked.
    const bool old = box->blockSignals(true);
    box->setChecked(checked);
    box->blockSignals(old);
}

// The text a column shows for a value, tested against the searched text. A string the column shows as
// it is is looked at inside the variant, not copied out.
Q_NEVER_INLINE bool convertedTextMatches(
        GridEditorRepository *repository, bool hooked, const QVariant &value, const GridTextMatcher &matcher)
{
    // Without a handler of the view's text hook the repository converts directly.
    QString shown;
    if (!repository)
        shown = value.toString();
    else if (hooked)
        shown = repository->valueToText(value);
    else
        shown = repository->convertToText(value);
    return matcher.matches(shown);
}

inline bool shownTextMatches(GridEditorRepository *repository, bool hooked, bool plain, const QVariant &value,
        const GridTextMatcher &matcher)
{
    // Two conditions allow the shortcut: the repository shows strings unchanged and no handler can
    // alter the text. A value that holds no string yields a null pointer and takes the converting
    // path.
    if (plain && !hooked)
        if (const QString *text = vln_variantString(value))
            return matcher.matches(*text);
    return convertedTextMatches(repository, hooked, value, matcher);
}

} // namespace

GridFindPanelWidget::GridFindPanelWidget(GridFindPanelPrimitive *panel, GridViewBase *view)
{
    // The widget paints no background of its own, so the strip beneath stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
    GridBase *grid = view ? view->grid() : nullptr;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editor = new QLineEdit(this);
    m_editor->setClearButtonEnabled(true);
    layout->addWidget(m_editor, 2);
    m_back = new GridGroupPanelToolButton(this);
    m_back->setIcon(SegoeMDL2Font::icon(SegoeMDL2Font::Back, QColor()));
    m_back->setToolTip(GridBase::tr_compatible("Find Back"));
    m_back->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_back, 1);
    m_forward = new GridGroupPanelToolButton(this);
    m_forward->setIcon(SegoeMDL2Font::icon(SegoeMDL2Font::Forward, QColor()));
    m_forward->setToolTip(GridBase::tr_compatible("Find Forward"));
    m_forward->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_forward, 1);
    m_case = new GridCheckBox(grid, this);
    m_case->setText(GridBase::tr_compatible("Match Case"));
    m_case->setToolTip(GridBase::tr_compatible("Match Case for Text"));
    m_case->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_filter = new GridCheckBox(grid, this);
    m_filter->setText(GridBase::tr_compatible("Filter"));
    m_filter->setToolTip(GridBase::tr_compatible("Filtering by Matches"));
    m_filter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The value list of a column filter popup searches, but never filters or matches case.
    if (grid && grid->objectName() == QLatin1String("vln_filtervaluegrid")) {
        // The boxes still exist here; they are hidden and kept out of the layout.
        m_case->hide();
        m_filter->hide();
    } else {
        layout->addWidget(m_case, 1);
        layout->addWidget(m_filter, 1);
    }
    layout->addStretch();
    // Giving focus to the panel widget puts the cursor in the editor; setPanelVisible() and
    // mousePressEvent() depend on this.
    setFocusProxy(m_editor);
    // textChanged is also emitted for changes made by code, so setFindText() and clearText() block
    // the editor's signals while they write to it.
    connect(m_editor, &QLineEdit::textChanged, panel, &GridFindPanelPrimitive::textChanged);
    connect(m_back, &QAbstractButton::clicked, panel, &GridFindPanelPrimitive::backClicked);
    connect(m_forward, &QAbstractButton::clicked, panel, &GridFindPanelPrimitive::forwardClicked);
    // toggled fires on setChecked() too, unlike clicked, which is why program changes go through
    // setBoxQuietly().
    connect(m_case, &QAbstractButton::toggled, panel, &GridFindPanelPrimitive::caseSensitiveClicked);
    connect(m_filter, &QAbstractButton::toggled, panel, &GridFindPanelPrimitive::filterClicked);
}

GridFindPanelWidget::~GridFindPanelWidget() = default;

// ---------------------------------------------------------------------------------------------

GridFindPanelPrimitive::GridFindPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : QObject(view), EmbedGraphicPrimitive(parent), m_view(view)
{
    m_widget = new GridFindPanelWidget(this, view);
    setWidget(m_widget);
    // The cells read the search text and its case from the view's panel when they are painted.
    if (view)
        view->vln_d_func()->findPanel = this;
    m_close = new GridCloseButtonPrimitive(this);
    if (view)
        connect(m_close, &GridShadeButtonPrimitive::clicked, this, [this]() { setPanelVisible(false); });
    m_timer = new QTimer(this);
    // Single shot: each animation step starts the timer again, and the last step ends the run by
    // not doing so.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &GridFindPanelPrimitive::updateLayoutTimeout);
    setVisibility(false);
    updateAppearance();
}

// The columns the find filter compares, gathered once per search instead of once per row.
struct GridFindPanelPrimitive::FilterColumns
{
    struct Column
    {
        // Turns null when the column is deleted. The raw binding beside it is compared with the
        // column's current binding before it is used.
        QPointer<GridColumn> column;
        GridModelDataBinding *binding = nullptr;
    };
    int generation = -1;
    // No view has -1 columns, so the first comparison in rowMatches() fails and the list gets
    // filled.
    int viewColumns = -1;
    QVarLengthArray<Column, 16> columns;
};

GridFindPanelPrimitive::~GridFindPanelPrimitive()
{
    delete m_matcher;
    m_matcher = nullptr;
    delete m_filterColumns;
    m_filterColumns = nullptr;
    m_pending = false;
    delete m_timer;
    // A null timer also makes setPanelVisible() return at once, should it be called during the
    // rest of the destruction.
    m_timer = nullptr;
    delete m_remembered;
    m_remembered = nullptr;
}

void GridFindPanelPrimitive::setClock(QTime (*clock)())
{
    findPanelClock = clock;
}

QTime GridFindPanelPrimitive::now() const
{
    return findPanelClock ? findPanelClock() : QTime::currentTime();
}

void GridFindPanelPrimitive::setPanelVisible(bool show)
{
    if (show == m_shown || !m_timer)
        return;
    if (!show) {
        m_shown = false;
        m_length = 150;
        // An invalid start time means that the run has not made its first step. A run already
        // under way keeps its start, so a change of direction ends when that run would have ended.
        if (!m_timer->isActive())
            m_start = QTime();
        m_timer->start(10);
        // Hiding drops the text, the match filter and the case setting at once, without waiting
        // for the animation.
        clearText();
        return;
    }
    // The cheap tests come first, as closeEditor() acts on the view. If the open cell editor
    // cannot be closed, the panel stays hidden and m_shown is untouched.
    if (!m_view || !m_view->options() || !m_view->options()->isFindEnabled() || !m_view->closeEditor())
        return;
    if (m_widget)
        m_widget->setFocus();
    m_shown = true;
    if (!m_timer->isActive()) {
        m_start = QTime();
        m_length = 150;
        m_timer->start(10);
    } else if (!m_start.isValid()) {
        // A hide had not begun moving yet: the panel simply stays where it is.
        m_start = now();
        m_timer->stop();
        return;
    } else {
        m_length = 150;
        m_timer->start(10);
    }
    if (GridModelController *c = m_view->modelController()) {
        delete m_remembered;
        // Keeps the focused row and column from the moment the panel opens. The persistent row
        // replaces the one of the previous opening, which is deleted just before.
        m_remembered = new GridPersistentRow(c->focusedRow());
        m_rememberedColumn = c->focusedColumnIndex();
    }
}

bool GridFindPanelPrimitive::hasEditFocus() const
{
    return m_shown && m_widget && m_widget->editor() && m_widget->editor()->hasFocus();
}

void GridFindPanelPrimitive::updateLayoutTimeout()
{
    // The clock starts with the first step and not with the request, so a busy event loop does not
    // eat into the animation.
    if (!m_start.isValid())
        m_start = now();
    const int hint = m_widget ? m_widget->sizeHint().height() : 0;
    const int full = hint + 6;
    // QTime has no date, so a run across midnight gives a negative difference; the test below then
    // goes straight to the final state.
    const qint64 t = m_start.msecsTo(now());
    double opacity;
    if (m_length != 0 && t >= 0 && t <= m_length) {
        m_timer->start(10);
        const double p = double(t) / double(m_length);
        // Height and opacity follow the elapsed share. With a full height of 30 and 75 of 150 ms
        // gone, p is 0.5, the height 15 and the opacity 0.35. The run goes up to 0.7 and the final
        // step sets 1.0.
        if (m_shown) {
            m_height = int(full * p);
            opacity = 0.7 * p;
        } else {
            m_height = int(full - full * p);
            opacity = 0.7 * (1.0 - p);
        }
    } else {
        m_height = m_shown ? full : 0;
        opacity = m_shown ? 1.0 : 0.0;
    }
    setOpacity(opacity);
    // At height 0 the panel is hidden, which also holds for the first step of a show, where no
    // time has passed yet.
    setVisibility(m_height > 0);
    if (m_view)
        m_view->requestUpdateLayout(false);
}

QSize GridFindPanelPrimitive::sizeHint() const
{
    // Follows the animation: each step changes m_height and then requests a layout, which reads it
    // here.
    return QSize(0, m_height);
}

void GridFindPanelPrimitive::find(const QString &text, Qt::CaseSensitivity sensitivity, bool filter)
{
    // The filter and the case are set before the text, because setFindText() both searches and
    // refreshes an active filter with them. A false filter argument leaves an existing match
    // filter on.
    if (filter)
        setFilterByMatches(true);
    setCaseSensitivity(sensitivity);
    setFindText(text);
}

void GridFindPanelPrimitive::clearText()
{
    m_findText.clear();
    QLineEdit *editor = m_widget ? m_widget->editor() : nullptr;
    if (editor && !editor->text().isEmpty()) {
        // Without the block, clearing the editor would call textChanged() and start a search for
        // an empty text.
        const bool old = editor->blockSignals(true);
        editor->clear();
        editor->blockSignals(old);
    }
    setFilterByMatches(false);
    setCaseSensitivity(Qt::CaseInsensitive);
}

void GridFindPanelPrimitive::setCaseSensitivity(Qt::CaseSensitivity value)
{
    // Stores the setting without searching; a caller that wants new results must call
    // setFindText() afterwards.
    m_sensitivity = value;
    setBoxQuietly(m_widget ? m_widget->caseBox() : nullptr, value == Qt::CaseSensitive);
}

bool GridFindPanelPrimitive::isFilterByMatches() const
{
    QCheckBox *box = m_widget ? m_widget->filterBox() : nullptr;
    return box && box->isChecked();
}

void GridFindPanelPrimitive::setFilterByMatches(bool on)
{
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridFilter *filter = c ? c->findFilter() : nullptr;
    if (filter) {
        if (!on) {
            // The update block lets both filter changes take effect together.
            c->beginUpdate();
            filter->clear();
            filter->setActive(false);
            c->endUpdate();
        } else if (!filter->isActive()) {
            auto *group = new GridFilterGroupCondition(filter);
            // The condition asks the panel for each row, so a later text needs a refresh of the
            // rows and not a new condition.
            group->addCondition(new FindFilterCondition(filter, this));
            c->beginUpdate();
            filter->setCondition(group, false);
            filter->setActive(true);
            c->endUpdate();
        }
    }
    setBoxQuietly(m_widget ? m_widget->filterBox() : nullptr, on);
}

bool GridFindPanelPrimitive::isSearchColumn(GridModelDataBinding *binding) const
{
    return !m_findText.isEmpty() && binding && m_bindings.contains(binding);
}

bool GridFindPanelPrimitive::textHookListened() const
{
    return m_view && m_view->isValueToTextHandled();
}

const GridTextMatcher &GridFindPanelPrimitive::findMatcher() const
{
    // The matcher keeps a copy of the text, so an unchanged text still shares its data.
    if (!m_matcher || m_matcher->needle().constData() != m_findText.constData()
            || m_matcher->needle().size() != m_findText.size() || m_matcher->caseSensitivity() != m_sensitivity) {
        // Comparing data pointers avoids comparing characters. The matcher's copy keeps the old
        // buffer alive, so a new text cannot turn up at the same address; an equal text in another
        // buffer merely costs a rebuild.
        delete m_matcher;
        m_matcher = new GridTextMatcher(m_findText, m_sensitivity);
    }
    // The reference holds until a later call finds the text or the case changed and replaces the
    // matcher.
    return *m_matcher;
}

bool GridFindPanelPrimitive::matches(GridColumn *column, const QVariant &value, const QString &text) const
{
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    return matchesText(repository, textHookListened(), value, text);
}

bool GridFindPanelPrimitive::matchesText(
        GridEditorRepository *repository, bool hooked, const QVariant &value, const QString &text) const
{
    const bool plain = vln_repositoryShowsStringsAsIs(repository);
    // The stored text uses the cached matcher; another text gets a temporary one for this single
    // call.
    if (text.constData() == m_findText.constData() && text.size() == m_findText.size())
        return shownTextMatches(repository, hooked, plain, value, findMatcher());
    return shownTextMatches(repository, hooked, plain, value, GridTextMatcher(text, m_sensitivity));
}

void GridFindPanelPrimitive::setFindText(const QString &newText, bool sliced)
{
    // Callers pass the stored text itself; keep a copy before emptying it.
    const QString text = newText;
    // With the stored text empty, search() cannot take the call for a repeat, so it starts at row
    // 0 instead of stepping on from the focused cell.
    m_findText.clear();
    search(text, true, sliced);
    if (GridModelController *c = m_view ? m_view->modelController() : nullptr) {
        // Must follow search(), which stores the text that the filter condition reads for each
        // row.
        if (c->findFilter() && c->findFilter()->isActive())
            c->refresh();
    }
    // Repaints the rows so that the marked text in the cells follows the new search.
    if (m_view && m_view->layout() && m_view->layout()->rowsPrimitive())
        m_view->layout()->rowsPrimitive()->update();
    QLineEdit *editor = m_widget ? m_widget->editor() : nullptr;
    // Writing an equal text back would move the cursor to the end while the user types in the
    // middle.
    if (editor && editor->text() != text) {
        const bool old = editor->blockSignals(true);
        editor->setText(text);
        editor->blockSignals(old);
    }
}

void GridFindPanelPrimitive::textChanged(const QString &text)
{
    setFindText(text, true);
}

void GridFindPanelPrimitive::caseSensitiveClicked(bool checked)
{
    setCaseSensitivity(checked ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // Searches again from the first row, since the new case rule can change which cell matches
    // first.
    setFindText(m_findText);
}

void GridFindPanelPrimitive::filterClicked(bool checked)
{
    setFilterByMatches(checked);
}

void GridFindPanelPrimitive::backClicked()
{
    // Passing the stored text itself makes search() continue from the focused cell. Unlike typing,
    // this runs to its end in one go.
    search(m_findText, false);
}

void GridFindPanelPrimitive::forwardClicked()
{
    search(m_findText, true);
}

void GridFindPanelPrimitive::rebuildSearchColumns()
{
    // Tells rowMatches() to gather its columns again, even if their number is the same.
    ++m_searchGeneration;
    m_dataColumns.clear();
    m_groupColumns.clear();
    m_bindings.clear();
    if (!m_view || !m_view->options())
        return;
    // An empty list places no limit; otherwise a column is searched if its binding's name is
    // listed.
    const QStringList only = m_view->options()->findColumnList();
    QList<GridColumn *> visible;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        GridColumn *column = qobject_cast<GridColumn *>(m_view->column(i));
        if (column && column->isVisible())
            visible.append(column);
    }
    // Searching goes in screen order. The sort is stable, so columns with equal visual indexes
    // keep the view's order.
    std::stable_sort(visible.begin(), visible.end(),
            [](GridColumn *a, GridColumn *b) { return a->visualIndex() < b->visualIndex(); });
    // Decides whether a column's values are compared. A rejected column stays in m_dataColumns, so
    // positions are unaffected and runSearch() steps over it.
    auto consider = [&](GridColumn *column) {
        GridModelDataBinding *binding = column->dataBinding();
        // A password column paints masks: searching its clear text would point at the secret.
        if (const auto *s = qobject_cast<const GridStringEditorRepository *>(column->editorRepository()))
            if (s->echoMode() != QLineEdit::Normal)
                return;
        if (binding && (only.isEmpty() || only.contains(binding->columnName())))
            m_bindings.insert(binding);
    };
    for (GridColumn *column : std::as_const(visible)) {
        m_dataColumns.append(column);
        consider(column);
    }
    // Grouped columns by depth: the first group met at each depth tells its binding.
    GridModelController *c = m_view->modelController();
    const int depth = c ? c->groupingDepth() : 0;
    QList<GridModelDataBinding *> byDepth(qMax(0, depth), nullptr);
    int found = 0;
    if (c) {
        for (const GridModelGroup &group : c->groups()) {
            // Stops as soon as each depth has a binding. With a depth of 2, the first group of
            // depth 0 fills slot 0, further groups of depth 0 are passed over, and the first of
            // depth 1 fills slot 1 and ends the walk.
            if (found == depth)
                break;
            if (group.depth >= 0 && group.depth < depth && !byDepth[group.depth] && group.binding) {
                byDepth[group.depth] = group.binding;
                ++found;
            }
        }
    }
    for (GridModelDataBinding *binding : std::as_const(byDepth)) {
        // A grouped column need not be among the visible ones; considering it here brings its
        // binding into the search all the same.
        GridColumn *column = binding ? m_view->columnByModelColumn(binding->column()) : nullptr;
        if (column) {
            m_groupColumns.append(column);
            consider(column);
        }
    }
}

int GridFindPanelPrimitive::groupPosition(const GridRow &row) const
{
    for (int i = 0; i < m_groupColumns.size(); ++i)
        if (m_groupColumns[i] && m_groupColumns[i]->modelColumn() == row.groupColumn())
            return i;
    // An unknown group column falls back to position 0. The list may be empty then, so runSearch()
    // checks the position against its size.
    return 0;
}

void GridFindPanelPrimitive::search(const QString &text, bool forward, bool sliced)
{
    // A new search cancels what is left of the previous one, whose saved state is overwritten
    // below.
    m_pending = false;
    if (m_sliceTimer)
        m_sliceTimer->stop();
    rebuildSearchColumns();
    // The same non-empty text means find next or previous; anything else is a new search.
    const bool continuing = !text.isEmpty() && !m_findText.isEmpty() && text == m_findText;
    if (continuing) {
        QLineEdit *editor = m_widget ? m_widget->editor() : nullptr;
        // A text enters the completer's list when it is searched for again, not at each keystroke,
        // and no text enters twice.
        if (editor && editor->completer() && !m_widget->searchedTexts().contains(text)) {
            m_widget->searchedTexts().append(text);
            if (auto *model = qobject_cast<QStringListModel *>(editor->completer()->model()))
                model->setStringList(m_widget->searchedTexts());
        }
    } else {
        // A new text starts at row 0, so it is searched forward whatever the caller asked for.
        forward = true;
    }
    // Stored before the early returns, so painting and filtering use the new text even when there
    // are no rows to search.
    m_findText = text;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    const int rowCount = c ? c->getGridRowCount() : 0;
    if (rowCount <= 0 || m_dataColumns.isEmpty() || text.isEmpty())
        return;
    SearchState &st = m_search;
    st = SearchState();
    st.text = text;
    st.forward = forward;
    st.current = c->getGridRow(0);
    if (!st.current.isValid())
        return;
    st.isGroup = st.current.type() == GridRow::GroupRow;
    st.pos = st.isGroup ? groupPosition(st.current) : 0;
    st.startPos = st.pos;
    st.checkFirst = true; // restarting tests row 0 itself
    if (continuing) {
        st.row = c->focusedRowIndex();
        st.current = c->getGridRow(st.row);
        if (!st.current.isValid())
            return;
        st.isGroup = st.current.type() == GridRow::GroupRow;
        if (st.isGroup) {
            st.pos = groupPosition(st.current);
        } else {
            GridColumn *focused = qobject_cast<GridColumn *>(m_view->column(c->focusedColumnIndex()));
            // The start must be a visible data column. If the focused column is not one, -1
            // remains and the search ends without moving the focus.
            st.pos = -1;
            for (int i = 0; i < m_dataColumns.size(); ++i)
                if (m_dataColumns[i] == focused)
                    st.pos = i;
            if (st.pos < 0)
                return;
        }
        // The focused cell is both the origin and the end of the cycle. Stepping off it first
        // keeps the current match from being found again.
        st.startRow = st.row;
        st.startPos = st.pos;
        st.checkFirst = false;
        if (!stepSearch())
            return;
    }
    m_pending = true;
    // -1 means no time limit.
    runSearch(sliced ? kSliceMs : -1);
}

// Moves the state by one position, wrapping at both ends. With 3 columns and 6 rows, going forward
// from row 5, position 2 leads to row 0, position 0. A group row has a single position, so it is
// left for the next row at once. False means there is no valid row to go to.
bool GridFindPanelPrimitive::stepSearch()
{
    SearchState &st = m_search;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    const int rowCount = c ? c->getGridRowCount() : 0;
    const int columns = int(m_dataColumns.size());
    if (rowCount <= 0)
        return false;
    if (st.forward) {
        if (!st.isGroup && st.pos + 1 < columns) {
            ++st.pos;
            return true;
        }
        st.row = st.row + 1 < rowCount ? st.row + 1 : 0;
    } else {
        if (!st.isGroup && st.pos > 0) {
            --st.pos;
            return true;
        }
        st.row = st.row > 0 ? st.row - 1 : rowCount - 1;
    }
    st.current = c->getGridRow(st.row);
    if (!st.current.isValid())
        return false;
    st.isGroup = st.current.type() == GridRow::GroupRow;
    // A data row is entered at its near end: the first column going forward, the last going back.
    st.pos = st.isGroup ? groupPosition(st.current) : (st.forward ? 0 : columns - 1);
    return true;
}

void GridFindPanelPrimitive::runSearch(int budgetMs)
{
    SearchState &st = m_search;
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    // A later slice meets the rows as they are now: the model may have changed since the last one.
    const int rowCount = c ? c->getGridRowCount() : 0;
    // The start row ends the cycle, so the search is given up if the rows have shrunk below it or
    // below the current row.
    if (!c || st.row >= rowCount || st.startRow >= rowCount) {
        m_pending = false;
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Per column once, not per cell: binding, repository and whether it is searched at all.
    const bool hooked = textHookListened();
    struct Probe
    {
        GridColumn *column = nullptr;
        GridModelDataBinding *binding = nullptr;
        GridEditorRepository *repository = nullptr;
        Qt::ItemDataRole role = Qt::DisplayRole;
        bool plain = true; // a string is shown as it is
        bool direct = false; // read straight from the model: no lookup into another model
        int modelColumn = -1;
    };
    // Collects what the loop needs to know about a column. A null binding marks a column that has
    // been deleted or is not searched, and such a probe is skipped.
    auto probeOf = [&](GridColumn *column) {
        Probe p;
        p.column = column;
        p.binding = column ? column->dataBinding() : nullptr;
        if (!p.binding || !m_bindings.contains(p.binding)) {
            p.binding = nullptr;
            return p;
        }
        p.repository = column->editorRepository();
        p.role = p.binding->displayRole();
        p.plain = vln_repositoryShowsStringsAsIs(p.repository) && !hooked;
        // A column related to another model must go through its binding, which looks the value up
        // there.
        p.direct = p.binding->relationMode() != GridModelDataBinding::ModelRelation;
        p.modelColumn = p.binding->column();
        return p;
    };
    QVarLengthArray<Probe, 16> data;
    // Probes hold raw pointers, so they are rebuilt for each slice from the guarded column
    // pointers.
    for (const QPointer<GridColumn> &column : std::as_const(m_dataColumns))
        data.append(probeOf(column));
    QVarLengthArray<Probe, 8> groups;
    for (const QPointer<GridColumn> &column : std::as_const(m_groupColumns))
        groups.append(probeOf(column));
    const int columns = int(data.size());
    const GridTextMatcher matcher(st.text, m_sensitivity);
    auto cellMatches = [&](const Probe &probe, const QVariant &value) {
        // A string shown as it is gets compared in place; other values are converted first.
        if (probe.plain)
            if (const QString *text = vln_variantString(value))
                return matcher.matches(*text);
        return convertedTextMatches(probe.repository, hooked, value, matcher);
    };
    // The state lives in locals while the loop runs, and goes back to st when a slice ends.
    const bool forward = st.forward;
    const int step = forward ? 1 : -1;
    const int startRow = st.startRow;
    const int startPos = st.startPos;
    bool checkFirst = st.checkFirst;
    int row = st.row;
    int pos = st.pos;
    // The first row starts at the position handed in, which may lie in the middle of the row; rows
    // after it start at their near end.
    bool entered = false; // pos is still to be set to the row's first position
    int cells = 0;
    for (;;) {
        const GridRow current = c->getGridRow(row);
        if (!current.isValid())
            break;
        const bool isGroup = current.type() == GridRow::GroupRow;
        if (entered)
            pos = isGroup ? groupPosition(current) : (forward ? 0 : columns - 1);
        else if (isGroup != st.isGroup)
            break; // grouping changed between two slices
        entered = true;
        // One full cycle at most: back at the start row (a group row) or the start position, it stops.
        if (!checkFirst && row == startRow && (isGroup || pos == startPos))
            break;
        checkFirst = false;
        if (isGroup) {
            // A position outside the grouped columns gives an empty probe, so the group row is
            // passed without a match.
            const Probe probe = pos >= 0 && pos < groups.size() ? groups[pos] : Probe();
            if (probe.binding && cellMatches(probe, current.groupValue())) {
                // Cleared before the focus moves, so code that reacts to the focus change finds
                // the search finished.
                m_pending = false;
                m_view->setCellFocus(row, probe.column->index(), Qt::NoModifier, 0);
                return;
            }
        } else if (pos >= 0 && pos < columns) {
            // The cells of a data row one after the other, with the row's index and parent asked once.
            const QModelIndex rowIndex = current.modelIndex(0);
            // An invalid index has no model; the cells are then read through their bindings.
            const QAbstractItemModel *model = rowIndex.model();
            const QModelIndex rowParent = model ? rowIndex.parent() : QModelIndex();
            const int modelRow = rowIndex.row();
            const int indexColumn = rowIndex.column();
            const bool inStartRow = row == startRow;
            // The whole row is counted before it is read. Group rows add nothing to this count.
            cells += columns;
            for (;;) {
                const Probe &probe = data[pos];
                if (probe.binding) {
                    // The row's own index serves for its column; other cells are built from the
                    // row and parent fetched above.
                    const QModelIndex cell = !model || probe.modelColumn == indexColumn
                            ? rowIndex
                            : model->index(modelRow, probe.modelColumn, rowParent);
                    bool hit;
                    if (model && probe.direct) {
                        // A plain column reads the model as the binding would, without the copy.
                        hit = cellMatches(probe, cell.isValid() ? model->data(cell, probe.role) : QVariant());
                    } else {
                        QVariant value;
                        // A failed read is compared as an empty variant, not with a value left
                        // from another cell.
                        if (!probe.binding->getValue(cell, probe.role, value))
                            value = QVariant();
                        hit = cellMatches(probe, value);
                    }
                    if (hit) {
                        m_pending = false;
                        m_view->setCellFocus(row, probe.column->index(), Qt::NoModifier, 0);
                        return;
                    }
                }
                pos += step;
                if (pos < 0 || pos >= columns)
                    break;
                // Ends the cycle inside the start row. Going forward from position 2 of 4,
                // position 3 is tested first, then the other rows, then positions 0 and 1, and the
                // search stops on reaching 2.
                if (inStartRow && pos == startPos) {
                    m_pending = false;
                    return;
                }
            }
        }
        // The next row, wrapping at either end.
        row = forward ? (row + 1 < rowCount ? row + 1 : 0) : (row > 0 ? row - 1 : rowCount - 1);
        // Typing must not hold the event loop: past the budget the rest runs in later slices.
        if (budgetMs >= 0 && cells >= 256) {
            // The clock is read after at least 256 cells, not for each row: with 10 columns that
            // is after 26 data rows. Each slice thus gets some way before it can stop.
            cells = 0;
            if (clock.elapsed() >= budgetMs) {
                const GridRow next = c->getGridRow(row);
                if (!next.isValid())
                    break;
                // A slice ends between two rows, so the saved position is the near end of the next
                // row and no cell is skipped or read twice.
                st.row = row;
                st.isGroup = next.type() == GridRow::GroupRow;
                st.pos = st.isGroup ? groupPosition(next) : (forward ? 0 : columns - 1);
                st.checkFirst = false;
                if (!m_sliceTimer) {
                    m_sliceTimer = new QTimer(this);
                    m_sliceTimer->setSingleShot(true);
                    connect(m_sliceTimer, &QTimer::timeout, this, [this]() { runSearch(kSliceMs); });
                }
                // A timeout of 0 lets waiting events run first. m_pending stays true meanwhile,
                // and search() stops this timer when a new text arrives.
                m_sliceTimer->start(0);
                return;
            }
        }
    }
    // Reached when the cycle closes at the start row or a row can no longer be read; the focus
    // stays where it was.
    m_pending = false;
}

void GridFindPanelPrimitive::updateAppearance()
{
    if (!m_view || !m_widget || !m_view->options())
        return;
    GridBase *grid = m_view->grid();
    GridViewOptions *o = m_view->options();
    if (grid) {
        m_widget->setFont(grid->font());
        QPalette palette = grid->palette();
        // The labels and the arrows lie on the panel strip: they take a colour that reads there.
        const QColor ink = m_view->layout() ? m_view->layout()->panelTextColor(o->groupsHeaderTextColor())
                                            : o->groupsHeaderTextColor();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            palette.setBrush(QPalette::ColorGroup(g), QPalette::WindowText, ink);
        // Disabled arrows keep the style's dimmed colour, so the two states stay apart.
        palette.setBrush(QPalette::Active, QPalette::ButtonText, ink);
        palette.setBrush(QPalette::Inactive, QPalette::ButtonText, ink);
        m_widget->setPalette(palette);
    }
    if (QLineEdit *editor = m_widget->editor()) {
        const QString placeholder = o->findPanelPlaceholderText();
        editor->setPlaceholderText(placeholder);
        const int advance = vln_horizontalAdvanceFont(editor->fontMetrics(), placeholder);
        // The editor may grow to 1.3 times its placeholder but is never limited below 200: an
        // advance of 100 gives 200, one of 200 gives 260.
        editor->setMaximumWidth(qMax(200, qRound(1.3 * advance)));
    }
}

void GridFindPanelPrimitive::resizeEvent(const QRect &rect)
{
    GridBase *grid = m_view ? m_view->grid() : nullptr;
    const int margin = grid ? grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) : 4;
    int right = margin;
    // Transparent scroll bars overlay the strip, so the right margin grows by the bar's width to
    // keep the close button clear of it.
    if (m_view && m_view->options() && m_view->options()->isScrollBarsTransparent() && m_view->verticalScrollBar())
        right += m_view->verticalScrollBar()->sizeHint().width();
    const QSize button = vln_DPIScaled(QSize(13, 13), grid);
    const QRect area = boundedRect().adjusted(margin, 0, -right, 0);
    if (m_close)
        m_close->setRect(QRect(
                QPoint(area.right() - button.width() + 1, area.top() + (area.height() - button.height()) / 2), button));
    // Reserves the close button's width beside the right margin. With a margin of 4 and a button
    // of 13 the widget ends 17 pixels before the edge. It precedes the base handler, so that one
    // works with the new margins.
    setWidgetMargins(margin, 0, right + button.width(), 0);
    EmbedGraphicPrimitive::resizeEvent(rect);
    update();
}

void GridFindPanelPrimitive::mousePressEvent(const QPoint &, QMouseEvent *)
{
    if (m_widget)
        m_widget->setFocus();
}

// ---------------------------------------------------------------------------------------------

FindFilterCondition::FindFilterCondition(GridFilter *filter, GridFindPanelPrimitive *panel)
    : GridFilterCondition(filter), m_panel(panel)
{ }

FindFilterCondition::~FindFilterCondition() = default;

bool FindFilterCondition::isTrue(const QModelIndex &index)
{
    GridFindPanelPrimitive *panel = m_panel;
    // A condition whose panel has gone lets each row through instead of hiding them all.
    return !panel || panel->rowMatches(index);
}

bool GridFindPanelPrimitive::rowMatches(const QModelIndex &index)
{
    // An empty text matches each row, so switching the filter on before typing hides nothing.
    if (m_findText.isEmpty() || !m_view)
        return true;
    GridViewBase *view = m_view;
    // The view's columns whose bindings the last search compares; a column that went or changed its binding
    // since makes them be gathered again.
    if (!m_filterColumns)
        m_filterColumns = new FilterColumns;
    FilterColumns &fc = *m_filterColumns;
    // Walks the view's columns, hidden ones included, and keeps those whose binding was accepted
    // for the search. This takes in grouped columns that are not visible.
    auto gather = [&]() {
        fc.columns.clear();
        fc.generation = m_searchGeneration;
        fc.viewColumns = view->columnCount();
        for (int i = 0; i < fc.viewColumns; ++i) {
            GridColumn *column = qobject_cast<GridColumn *>(view->column(i));
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            if (binding && isSearchColumn(binding))
                fc.columns.append({column, binding});
        }
    };
    // Catches a newer search and added or removed columns; the loop below catches a replaced
    // column or binding when the number stayed the same.
    if (fc.generation != m_searchGeneration || fc.viewColumns != view->columnCount())
        gather();
    for (const FilterColumns::Column &entry : std::as_const(fc.columns))
        if (!entry.column || entry.column->dataBinding() != entry.binding) {
            // gather() refills the list being walked, so the loop must be left at once; its
            // iterators are no longer valid.
            gather();
            break;
        }
    const bool hooked = textHookListened();
    const GridTextMatcher &matcher = findMatcher();
    GridModelController *c = view->modelController();
    const QAbstractItemModel *model = index.model();
    // Only an index of the bound model is read: another model's internal pointers mean nothing here.
    const bool direct = model && c && model == c->model();
    for (const FilterColumns::Column &entry : std::as_const(fc.columns)) {
        GridModelDataBinding *binding = entry.binding;
        GridEditorRepository *repository = entry.column->editorRepository();
        const bool plain = vln_repositoryShowsStringsAsIs(repository);
        QVariant value;
        // Here a value that cannot be read counts as no match for that column, and the next column
        // is tried.
        if (direct && binding->relationMode() != GridModelDataBinding::ModelRelation) {
            // A plain column reads the model as the binding would, without the copy.
            const QModelIndex cell = index.siblingAtColumn(binding->column());
            if (!cell.isValid())
                continue;
            value = model->data(cell, binding->displayRole());
        } else if (!binding->getValue(index.siblingAtColumn(binding->column()), binding->displayRole(), value)) {
            continue;
        }
        if (shownTextMatches(repository, hooked, plain, value, matcher))
            return true;
    }
    // A tree parent whose children match stays, so the matches keep a way to be shown.
    if (c && qobject_cast<TreeGrid *>(view->grid()) && c->isExpanded(index)) {
        // By Qt's convention children hang under column 0, while the index passed in may belong to
        // another column.
        const QModelIndex parent = index.siblingAtColumn(0);
        const int rows = model ? model->rowCount(parent) : 0;
        for (int r = 0; r < rows; ++r)
            if (c->validateIndex(model->index(r, 0, parent)))
                return true;
    }
    return false;
}

GridFilterCondition *FindFilterCondition::clone() const
{
    // The copy refers to the same panel and so follows the same search text.
    return new FindFilterCondition(filter(), m_panel);
}

QString FindFilterCondition::createPresentation() const
{
    // A fixed text: neither the searched text nor the columns appear in it.
    return QStringLiteral("find filter: row in ()");
}

int FindFilterCondition::conditionCount() const
{
    // Counts the compared bindings, one per searched column binding, though the filter holds a
    // single condition.
    return m_panel ? int(m_panel->m_bindings.size()) : 0;
}

bool FindFilterCondition::saveToXML(IXmlStreamWriter *)
{
    // Writes nothing and reports false; the search text belongs to the panel and not to this
    // condition.
    return false;
}

bool FindFilterCondition::loadFromXML(IXmlStreamReader *)
{
    return false;
}

VORLIN_END_NAMESPACE
