/*
 * Lets a Qt item delegate paint and edit grid cells. The delegate expects a model and an index, so
 * each editor owns a FakeDelegateModel that mirrors the shape of the real model but answers with
 * the editor's own values and the site's style. Painting and input events are passed to the
 * delegate with an index of that model. When the delegate commits, the repository finds the editor
 * by its widget in m_openEditors and calls setModelData(), which reaches
 * FakeDelegateModel::setData() and ends in editingValueUpdated(). That widget entry must therefore
 * exist for as long as the widget is open.
 */
#include "editors/GridDelegateAdapterEditor.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyledItemDelegate>

#include <VorlinBase/StyleOption.h>

#include "controller/GridModelDataBinding.h"
#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridEditorSite.h"
#include "views/GridBase.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// initStyleOption is protected in QStyledItemDelegate; the adapter completes the option with it.
class OptionFiller : public QStyledItemDelegate
{
public:
    // Naming the inherited method through OptionFiller satisfies the protected access check, yet
    // the pointer's type still belongs to QStyledItemDelegate, so it can be applied to a delegate
    // of another class. The call remains virtual and reaches a delegate's own override.
    static void fill(const QStyledItemDelegate *delegate, QStyleOptionViewItem *option, const QModelIndex &index)
    {
        (delegate->*(&OptionFiller::initStyleOption))(option, index);
    }
};
} // namespace

GridDelegateAdapterEditorRepository::GridDelegateAdapterEditorRepository()
{
    // The queued closeEditor connection in setDelegate() copies its arguments into an event, which
    // requires this type to be known to the meta-object system.
    qRegisterMetaType<QAbstractItemDelegate::EndEditHint>();
    setTransparentBackground(false);
    changed();
}

GridDelegateAdapterEditorRepository::~GridDelegateAdapterEditorRepository() = default;
GridEditor *GridDelegateAdapterEditorRepository::createEditor()
{
    return new GridDelegateAdapterEditor;
}
QAbstractItemDelegate *GridDelegateAdapterEditorRepository::getDelegate() const
{
    return m_delegate.data();
}

void GridDelegateAdapterEditorRepository::setDelegate(QAbstractItemDelegate *delegate)
{
    // The old delegate is disconnected first, so it can no longer commit or close through this
    // repository. Setting the same delegate again also doesn't deliver its signals twice.
    if (QAbstractItemDelegate *old = m_delegate.data())
        disconnect(old, nullptr, this, nullptr);
    m_delegate = delegate;
    if (!delegate)
        return;
    // Closing is queued because the delegate emits closeEditor while it is still handling an event
    // of the widget that closing would destroy. commitData below is not queued, so when a delegate
    // commits and then closes, the data is read while the widget still exists.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            &GridDelegateAdapterEditorRepository::delegateCloseEditor, Qt::QueuedConnection);
    connect(delegate, &QAbstractItemDelegate::commitData, this,
            &GridDelegateAdapterEditorRepository::delegateCommitData);
    connect(delegate, &QAbstractItemDelegate::sizeHintChanged, this,
            &GridDelegateAdapterEditorRepository::delegateSizeHintChanged);
    changed();
}

void GridDelegateAdapterEditorRepository::delegateCloseEditor(QWidget *, QAbstractItemDelegate::EndEditHint)
{
    if (view())
        view()->closeEditor();
}

void GridDelegateAdapterEditorRepository::delegateCommitData(QWidget *editor)
{
    // A widget not registered by createEditModeContext() is ignored, for instance one the same
    // delegate made for another view.
    GridDelegateAdapterEditor *adapter = m_openEditors.value(editor);
    if (!adapter || !m_delegate)
        return;
    m_delegate->setModelData(editor, adapter->model(), adapter->modelIndex());
}

void GridDelegateAdapterEditorRepository::delegateSizeHintChanged(const QModelIndex &) { }

FakeDelegateModel::FakeDelegateModel(GridDelegateAdapterEditor *editor) : QAbstractItemModel(editor), m_editor(editor)
{ }

// Looked up afresh on each call instead of being stored, so the model follows the editor when its
// site points to another cell. Without a site the index is invalid and the model looks empty.
QModelIndex FakeDelegateModel::realIndex() const
{
    GridEditorSite *site = m_editor ? m_editor->site() : nullptr;
    return site ? site->modelIndex() : QModelIndex();
}

int FakeDelegateModel::rowCount(const QModelIndex &parent) const
{
    // A flat model: items have no children.
    if (parent.isValid())
        return 0;
    // Counts the rows beside the real cell, under its own parent, so a cell deep in a tree is seen
    // as part of a flat table.
    const QModelIndex r = realIndex();
    return r.isValid() ? r.model()->rowCount(r.parent()) : 0;
}

int FakeDelegateModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const QModelIndex r = realIndex();
    return r.isValid() ? r.model()->columnCount(r.parent()) : 0;
}

QModelIndex FakeDelegateModel::index(int row, int column, const QModelIndex &parent) const
{
    // With 10 rows, row 9 gives an index and row 10 an invalid one.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return QModelIndex();
    return createIndex(row, column, quintptr(0));
}

QModelIndex FakeDelegateModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

// Rejects indexes of other models and positions outside the current counts. Since both counts are
// 0 when the real index is invalid, a true result also means that realIndex() is valid.
bool FakeDelegateModel::inRange(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < rowCount() && index.column() < columnCount();
}

Qt::ItemFlags FakeDelegateModel::flags(const QModelIndex &index) const
{
    if (!inRange(index))
        return Qt::NoItemFlags;
    // No validity check is needed here, because inRange() has just implied it. The position is
    // translated back under the real cell's parent.
    const QModelIndex r = realIndex();
    return r.model()->flags(r.model()->index(index.row(), index.column(), r.parent()));
}

QVariant FakeDelegateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QModelIndex r = realIndex();
    return r.isValid() ? r.model()->headerData(section, orientation, role) : QVariant();
}

// Values come from the editor, not from the row and column asked for: an index in range is
// answered for the editor's current cell.
QVariant FakeDelegateModel::data(const QModelIndex &index, int role) const
{
    if (!inRange(index) || !m_editor)
        return QVariant();
    GridEditorRepository *repository = m_editor->editorRepository();
    GridModelDataBinding *binding = repository ? repository->dataBinding() : nullptr;
    switch (role) {
    // Gives a delegate the way back to the real model, since the index it receives belongs to this
    // one.
    case SourceModelIndexRole:
        return QVariant::fromValue(realIndex());
    // Display reads the context value and edit reads the value being edited, so the two can differ
    // while an edit is under way. An invalid value falls back to the binding's default for the
    // same role.
    case Qt::DisplayRole: {
        const QVariant v = m_editor->getContextValue();
        return v.isValid() || !binding ? v : binding->defaultValue(Qt::DisplayRole);
    }
    case Qt::EditRole: {
        const QVariant v = m_editor->getEditingValue();
        return v.isValid() || !binding ? v : binding->defaultValue(Qt::EditRole);
    }
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        GridEditorStyleOption option;
        if (m_editor->site())
            m_editor->site()->initStyleOption(&option);
        if (role == Qt::FontRole)
            return option.font;
        if (role == Qt::TextAlignmentRole)
            return int(option.decorationAlignment);
        // A selected cell leaves its colours to the selection: styles paint an item's background over
        // its selection, which would hide it, and some draw a selected text in the item's own colour.
        if (option.state & QStyle::State_Selected)
            return QVariant();
        if (role == Qt::BackgroundRole)
            return option.palette.color(QPalette::Current, QPalette::Window);
        return option.palette.color(QPalette::Current, QPalette::WindowText);
    }
    default:
        return QVariant();
    }
}

bool FakeDelegateModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!inRange(index) || !m_editor)
        return false;
    // Display data is accepted but not stored, so a delegate that writes both roles sees success;
    // only the edit role carries a change.
    if (role == Qt::DisplayRole)
        return true;
    if (role != Qt::EditRole)
        return false;
    // While the editor is filling the widget, a write coming back from the delegate is its own
    // value and not an edit. It still returns true.
    if (!m_editor->isContextUpdating())
        m_editor->editingValueUpdated(value, true);
    return true;
}

class GridDelegateAdapterEditorPrivate : public GridEditorBasePrivate
{
public:
    // QPointer, because the delegate or the parent widget may destroy the widget at a time of its
    // own choosing.
    QPointer<QWidget> widget;
    FakeDelegateModel *model = nullptr;
};

GridDelegateAdapterEditor::GridDelegateAdapterEditor() : GridEditorBase(*new GridDelegateAdapterEditorPrivate)
{
    vln_d_func()->model = new FakeDelegateModel(this);
}

GridDelegateAdapterEditor::~GridDelegateAdapterEditor()
{
    // Comes first because destroyEditor() is given modelIndex(), which needs the model. The model
    // is also a QObject child of this editor; deleting it here removes it from the children, so it
    // isn't deleted twice.
    destroyEditModeContext();
    delete vln_d_func()->model;
    vln_d_func()->model = nullptr;
}

QAbstractItemDelegate *GridDelegateAdapterEditor::delegate() const
{
    auto *r = qobject_cast<GridDelegateAdapterEditorRepository *>(editorRepository());
    return r ? r->getDelegate() : nullptr;
}

FakeDelegateModel *GridDelegateAdapterEditor::model() const
{
    return vln_d_func()->model;
}

// Translates the real cell to the same row and column in the fake model, always at top level: row
// 4, column 2 under some parent becomes plain row 4, column 2.
QModelIndex GridDelegateAdapterEditor::modelIndex() const
{
    const QModelIndex r = site() ? site()->modelIndex() : QModelIndex();
    if (!r.isValid() || !vln_d_func()->model)
        return QModelIndex();
    return vln_d_func()->model->index(r.row(), r.column(), QModelIndex());
}

void GridDelegateAdapterEditor::initStyleOption(GridEditorStyleOption *option, const QModelIndex &index) const
{
    // The site fills in the grid's style first, then the delegate completes it from the fake
    // model. That model asks the site for fonts and colours, not this method, so the two don't
    // call each other endlessly. A delegate that isn't a QStyledItemDelegate gets the site's
    // option alone.
    if (site())
        site()->initStyleOption(option);
    if (auto *styled = qobject_cast<const QStyledItemDelegate *>(delegate()))
        OptionFiller::fill(styled, option, index);
}

void GridDelegateAdapterEditor::sendEventToDelegate(QEvent *event)
{
    QAbstractItemDelegate *d = delegate();
    if (!d || !event)
        return;
    GridEditorStyleOption option;
    const QModelIndex index = modelIndex();
    initStyleOption(&option, index);
    // The delegate can change the value right here, without a widget, by calling setData() on the
    // model it is given; a click on a check box works this way.
    d->editorEvent(event, model(), option, index);
}

void GridDelegateAdapterEditor::setEditMode(bool edit)
{
    GridEditorBase::setEditMode(edit);
}
QWidget *GridDelegateAdapterEditor::getCellWidget()
{
    return vln_d_func()->widget.data();
}

void GridDelegateAdapterEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    // The delegate reads the value back through the fake model: store it first, or the widget
    // would show the previous (or the default) value.
    GridEditorBase::updateContext(value);
    if (isEditMode())
        setValueToWidget(value);
}

void GridDelegateAdapterEditor::repositoryUpdated()
{
    VORLIN_D(GridDelegateAdapterEditor);
    GridEditorRepository *r = editorRepository();
    if (!d->widget || !r)
        return;
    GridEditorUpdateScope scope(this);
    d->widget->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
}

void GridDelegateAdapterEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    if (QAbstractItemDelegate *d = delegate()) {
        // The delegate gets an option built anew for the fake index; the one passed in serves only
        // the fallback text below.
        GridEditorStyleOption fresh;
        const QModelIndex index = modelIndex();
        initStyleOption(&fresh, index);
        // A grid selects whole cells: the delegate's selection covers the cell, not only its text.
        fresh.showDecorationSelected = true;
        // Where the grid paints the selection itself, a style that draws a selected item's text in
        // the item's text colour must still read on it.
        if (fresh.state & QStyle::State_Selected) {
            // brush(role) reads the current colour group, while setBrush(role, brush) writes all
            // groups, so the text keeps this colour whichever group the style picks.
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
                fresh.palette.setBrush(role, fresh.palette.brush(QPalette::HighlightedText));
        }
        d->paint(&painter, fresh, index);
        return;
    }
    // Reached only without a delegate: the cell shows a message, shortened to the cell's width,
    // instead of staying blank.
    const QString text = GridBase::tr_compatible("Qt-delegate is not configured properly.");
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    painter.save();
    painter.setPen(palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(option.font);
    GridEditorRepository *r = editorRepository();
    const QString shown = QFontMetrics(option.font).elidedText(text, Qt::ElideRight, option.rect.width());
    painter.drawText(option.rect, int(r ? r->alignment() : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)), shown);
    painter.restore();
}

void GridDelegateAdapterEditor::mouseMoveEvent(QMouseEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::mousePressEvent(QMouseEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::mouseReleaseEvent(QMouseEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::mouseDblClickEvent(QMouseEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::mouseOverEvent(QEnterEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::mouseOutEvent()
{
    // The grid reports leaving without an event object, so one is made here. It lives on the
    // stack, which works because editorEvent() runs before this method returns.
    QEvent leave(QEvent::Leave);
    sendEventToDelegate(&leave);
}
void GridDelegateAdapterEditor::wheelEvent(QWheelEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::focusInEvent(QFocusEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::focusOutEvent(QFocusEvent *event)
{
    sendEventToDelegate(event);
}
void GridDelegateAdapterEditor::keyPressEvent(QKeyEvent *event)
{
    sendEventToDelegate(event);
}

void GridDelegateAdapterEditor::createEditModeContext()
{
    VORLIN_D(GridDelegateAdapterEditor);
    QAbstractItemDelegate *del = delegate();
    auto *r = qobject_cast<GridDelegateAdapterEditorRepository *>(editorRepository());
    if (!del || !r)
        return;
    // The delegate may return no widget, for example when it edits only through events. Then
    // nothing is registered and repositoryUpdated() returns at once.
    d->widget = del->createEditor(site() ? site()->parentWidget() : nullptr, QStyleOptionViewItem(), modelIndex());
    if (d->widget)
        r->m_openEditors.insert(d->widget.data(), this);
    repositoryUpdated();
}

void GridDelegateAdapterEditor::destroyEditModeContext()
{
    VORLIN_D(GridDelegateAdapterEditor);
    auto *r = qobject_cast<GridDelegateAdapterEditorRepository *>(editorRepository());
    if (r) {
        // The widget may already be gone; drop every entry of this editor.
        for (auto it = r->m_openEditors.begin(); it != r->m_openEditors.end();) {
            if (it.value() == this)
                it = r->m_openEditors.erase(it);
            else
                ++it;
        }
    }
    // The pointer is cleared before the widget is handed over, so getCellWidget() already returns
    // null during destroyEditor(), and a second call, such as the one from the destructor, finds
    // nothing left to destroy.
    QWidget *widget = d->widget.data();
    d->widget = nullptr;
    if (!widget)
        return;
    // The delegate decides how its widget goes; it may keep or reuse it.
    if (QAbstractItemDelegate *del = delegate())
        del->destroyEditor(widget, modelIndex());
    else
        delete widget;
}

// The value parameter is unused: the delegate fetches the data itself through modelIndex() and
// FakeDelegateModel::data(). The scope makes setData() ignore writes caused by filling the widget.
void GridDelegateAdapterEditor::setValueToWidget(const QVariant &)
{
    VORLIN_D(GridDelegateAdapterEditor);
    QAbstractItemDelegate *del = delegate();
    if (!d->widget || !del)
        return;
    GridEditorUpdateScope scope(this);
    del->setEditorData(d->widget.data(), modelIndex());
}

VORLIN_END_NAMESPACE
