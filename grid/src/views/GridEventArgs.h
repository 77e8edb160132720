/*
 * Carries the facts of one event to its handlers and their answers back. Constructor arguments
 * fill the members; those with a setter can be replaced by a handler, and what is not replaced
 * stands as the default answer. Rows, cells, values and texts are held as members, while views,
 * columns, menus, widgets and painters are bare pointers that no class here deletes. Derived
 * classes add their data to a base, so code written for the base still works with them. Nothing
 * here acts on an answer: that is left to whoever reads it after the handlers return.
 */
#ifndef VORLIN_GRIDEVENTARGS_H
#define VORLIN_GRIDEVENTARGS_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/BaseEventArgs.h>
#include <VorlinGrid/GridCell.h>
#include <VorlinGrid/GridHitInfo.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridSummary.h>

// Pointers to these classes are merely stored and handed back below, so declarations are enough
// and the full headers stay out of this widely shared one.
QT_BEGIN_NAMESPACE
class QMenu;
class QMimeData;
class QPainter;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumn;
class GridColumnBase;
class GridEditor;
class GridEditorRepository;
class GridModelDataBinding;
class GridTableColumn;
class GridViewBase;

// The argument objects of the grid's signals. An emitter builds one on its stack for a single
// emission and reads back what the handlers set; a handler never keeps the pointer. They are
// plain carriers and share one header.

class VORLIN_GRID_EXPORT ColumnClickEventArgs : public BaseEventArgs
{
public:
    explicit ColumnClickEventArgs(GridColumnBase *column) : m_column(column) { }
    GridColumnBase *column() const { return m_column; }

private:
    GridColumnBase *m_column;
};

// A link click is also a column click: code that takes ColumnClickEventArgs can read the column
// without knowing about the anchor.
class VORLIN_GRID_EXPORT ColumnLinkEventArgs : public ColumnClickEventArgs
{
public:
    ColumnLinkEventArgs(GridColumnBase *column, const QString &anchor) : ColumnClickEventArgs(column), m_anchor(anchor)
    { }
    // The reference points into this object, so a handler that needs the anchor after the emission
    // must copy the string.
    const QString &anchor() const { return m_anchor; }

private:
    QString m_anchor;
};

class VORLIN_GRID_EXPORT RowClickEventArgs : public BaseEventArgs
{
public:
    explicit RowClickEventArgs(const GridRow &row) : m_row(row) { }
    const GridRow &row() const { return m_row; }

private:
    GridRow m_row;
};

class VORLIN_GRID_EXPORT PreviewRowLinkEventArgs : public RowClickEventArgs
{
public:
    PreviewRowLinkEventArgs(const GridRow &row, const QString &anchor) : RowClickEventArgs(row), m_anchor(anchor) { }
    const QString &anchor() const { return m_anchor; }

private:
    QString m_anchor;
};

class VORLIN_GRID_EXPORT CellClickEventArgs : public BaseEventArgs
{
public:
    explicit CellClickEventArgs(const GridCell &cell) : m_cell(cell) { }
    const GridCell &cell() const { return m_cell; }

private:
    GridCell m_cell;
};

class VORLIN_GRID_EXPORT ContextMenuEventArgs : public BaseEventArgs
{
public:
    ContextMenuEventArgs(GridViewBase *view, QMenu *menu, const GridHitInfo &info)
        : m_view(view), m_menu(menu), m_info(info)
    { }
    GridViewBase *view() const { return m_view; }
    // Handlers can change the menu through this pointer, but there is no setter to put another
    // menu in its place.
    QMenu *contextMenu() const { return m_menu; }
    const GridHitInfo &hitInfo() const { return m_info; }

private:
    GridViewBase *m_view;
    QMenu *m_menu;
    GridHitInfo m_info;
};

class VORLIN_GRID_EXPORT ErrorEventArgs : public BaseEventArgs
{
public:
    ErrorEventArgs(GridViewBase *view, const QString &error, const QString &description)
        : m_view(view), m_error(error), m_description(description)
    { }
    GridViewBase *view() const { return m_view; }
    const QString &error() const { return m_error; }
    const QString &description() const { return m_description; }
    // The description can be reworded by a handler, while error() keeps the text the emitter
    // passed in.
    void setDescription(const QString &description) { m_description = description; }

private:
    GridViewBase *m_view;
    QString m_error;
    QString m_description;
};

class VORLIN_GRID_EXPORT ColumnFilterMenuArgs : public BaseEventArgs
{
public:
    ColumnFilterMenuArgs(GridViewBase *view, GridColumn *column, QAbstractItemModel *model)
        : m_view(view), m_column(column), m_model(model)
    { }
    GridViewBase *view() const { return m_view; }
    GridColumn *column() const { return m_column; }
    // A handler may work on the model through the pointer but cannot swap it for another one.
    QAbstractItemModel *model() const { return m_model; }

private:
    GridViewBase *m_view;
    GridColumn *m_column;
    QAbstractItemModel *m_model;
};

// Refers to the caller's list of model rows: valid only while the emitting call runs.
class VORLIN_GRID_EXPORT RowRemovingEventArgs : public BaseEventArgs
{
public:
    // Pass a named list: m_rows binds to it without copying, so a temporary would be gone once the
    // statement that builds this object ends.
    RowRemovingEventArgs(GridViewBase *view, const QList<int> &rows) : m_view(view), m_rows(rows) { }
    GridViewBase *view() const { return m_view; }
    // The list size may be wider than int, and index() takes an int, so the count is narrowed to
    // match.
    int count() const { return int(m_rows.size()); }
    // Asks the model anew on each call. The list holds plain row numbers, which do not shift when
    // rows are inserted or removed in between, so the same position can then give a different
    // record.
    QModelIndex index(int i) const;

private:
    GridViewBase *m_view;
    const QList<int> &m_rows;
};

class VORLIN_GRID_EXPORT EditorEventArgs : public BaseEventArgs
{
public:
    EditorEventArgs(const GridColumnBase *column, const GridRow &row, int activationPolicy)
        : m_column(column), m_row(row), m_policy(activationPolicy)
    { }
    // Const, unlike the column of the click arguments: a handler can read the column's settings
    // but not change them through this pointer.
    const GridColumnBase *column() const { return m_column; }
    const GridRow &row() const { return m_row; }
    GridModelDataBinding *dataBinding() const;
    int activationPolicy() const { return m_policy; }

private:
    const GridColumnBase *m_column;
    GridRow m_row;
    int m_policy;
};

class VORLIN_GRID_EXPORT EditorLinkEventArgs : public EditorEventArgs
{
public:
    // The base is given a policy of 0, so activationPolicy() says nothing about how the link was
    // reached.
    EditorLinkEventArgs(const GridColumnBase *column, const GridRow &row, const QString &anchor)
        : EditorEventArgs(column, row, 0), m_anchor(anchor)
    { }
    const QString &anchor() const { return m_anchor; }

private:
    QString m_anchor;
};

class VORLIN_GRID_EXPORT EditorValidationEventArgs : public BaseEventArgs
{
public:
    EditorValidationEventArgs(GridEditor *editor, const QVariant &editingValue, const QVariant &editValue);
    GridEditor *editor() const { return m_editor; }
    const QVariant &editingValue() const { return m_editingValue; }
    // Marks the value as replaced even when it equals the old one: with an editing value of 5,
    // setEditingValue(5) still makes isEditingValueReplaced() true. Nothing here clears the mark
    // again.
    void setEditingValue(const QVariant &value)
    {
        m_editingValue = value;
        m_replaced = true;
    }
    bool isEditingValueReplaced() const { return m_replaced; }
    // The second value passed in has no setter, so it stays as a fixed reference while handlers
    // replace the editing value.
    const QVariant &editValue() const { return m_editValue; }
    bool isValueValid() const { return m_valid; }
    // The last call wins: a later handler that passes true overrules an earlier one that passed
    // false.
    void setValueValid(bool valid) { m_valid = valid; }
    const QString &errorHint() const { return m_errorHint; }
    // Replaces the translated default text set by the constructor. The hint is independent of the
    // valid flag, so setting it does not reject the value.
    void setErrorHint(const QString &hint) { m_errorHint = hint; }

private:
    GridEditor *m_editor;
    QVariant m_editingValue;
    QVariant m_editValue;
    QString m_errorHint;
    // Starts true, so a value passes unless a handler rejects it.
    bool m_valid = true;
    bool m_replaced = false;
};

class VORLIN_GRID_EXPORT EditorValueToTextEventArgs : public BaseEventArgs
{
public:
    EditorValueToTextEventArgs(GridEditorRepository *repository, const QVariant &value)
        : m_repository(repository), m_value(value)
    { }
    GridEditorRepository *repository() const { return m_repository; }
    const QVariant &value() const { return m_value; }
    // A null string until a handler calls setText(), because the value is not converted here. An
    // empty but non-null text set by a handler can therefore be told apart from no answer through
    // isNull().
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    GridEditorRepository *m_repository;
    QVariant m_value;
    QString m_text;
};

class VORLIN_GRID_EXPORT SummaryTextEventArgs : public BaseEventArgs
{
public:
    // The text comes in ready-made next to the raw value, so a handler can adjust the wording or
    // format the value itself. Replacing the text leaves value() as it was.
    SummaryTextEventArgs(
            GridModelDataBinding *binding, GridSummary::SummaryType type, const QVariant &value, const QString &text)
        : m_binding(binding), m_type(type), m_value(value), m_text(text)
    { }
    GridModelDataBinding *dataBinding() const { return m_binding; }
    GridSummary::SummaryType type() const { return m_type; }
    const QVariant &value() const { return m_value; }
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // Qt::transparent means no override.
    const QColor &textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    const QColor &backgroundColor() const { return m_backgroundColor; }
    // The background uses the same mark as the text colour, so a fully transparent black,
    // QColor(0, 0, 0, 0), cannot be told from an untouched default.
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    Qt::Alignment textAlignment() const { return m_alignment; }
    // Replaces the whole set of flags instead of merging them: passing Qt::AlignLeft alone also
    // drops the default Qt::AlignVCenter.
    void setTextAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

private:
    GridModelDataBinding *m_binding;
    GridSummary::SummaryType m_type;
    QVariant m_value;
    QString m_text;
    QColor m_textColor = QColor(Qt::transparent);
    QColor m_backgroundColor = QColor(Qt::transparent);
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
};

class VORLIN_GRID_EXPORT SummaryGroupTextEventArgs : public SummaryTextEventArgs
{
public:
    SummaryGroupTextEventArgs(GridModelDataBinding *binding, GridSummary::SummaryType type, const QVariant &value,
            int modelGroupColumn, const QString &text)
        : SummaryTextEventArgs(binding, type, value, text), m_groupColumn(modelGroupColumn)
    { }
    int modelGroupColumn() const { return m_groupColumn; }

private:
    int m_groupColumn;
};

class VORLIN_GRID_EXPORT PreviewRowArgs : public BaseEventArgs
{
public:
    PreviewRowArgs(const GridRow &row, QWidget *widget) : m_row(row), m_widget(widget) { }
    const GridRow &row() const { return m_row; }
    // Gives the index in column 0 of the row. The validity test comes first, so modelIndex() is
    // not asked of an invalid row.
    QModelIndex index() const { return m_row.isValid() ? m_row.modelIndex(0) : QModelIndex(); }
    QWidget *widget() const { return m_widget; }
    // Swaps the pointer and nothing more: the previous widget is neither deleted nor hidden here,
    // so whoever created it remains responsible for it.
    void setWidget(QWidget *widget) { m_widget = widget; }

private:
    GridRow m_row;
    QWidget *m_widget;
};

class VORLIN_GRID_EXPORT CellButtonClickEventArgs : public BaseEventArgs
{
public:
    CellButtonClickEventArgs(int buttonIndex, GridTableColumn *column, const GridRow &row)
        : m_buttonIndex(buttonIndex), m_column(column), m_row(row)
    { }
    int buttonIndex() const { return m_buttonIndex; }
    GridTableColumn *column() const { return m_column; }
    const GridRow &row() const { return m_row; }

private:
    int m_buttonIndex;
    GridTableColumn *m_column;
    GridRow m_row;
};

class VORLIN_GRID_EXPORT CellButtonEventArgs : public BaseEventArgs
{
public:
    // Row and column are joined into one cell, from which row(), columnIndex() and modelIndex()
    // are all answered, so the three stay consistent.
    CellButtonEventArgs(const GridRow &row, int columnIndex, int buttonIndex)
        : m_cell(row, columnIndex), m_buttonIndex(buttonIndex)
    { }
    GridRow row() const { return m_cell.row(); }
    int columnIndex() const { return m_cell.columnIndex(); }
    QModelIndex modelIndex() const { return m_cell.modelIndex(); }
    int buttonIndex() const { return m_buttonIndex; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    GridCell m_cell;
    int m_buttonIndex;
    // A button counts as enabled unless a handler turns it off.
    bool m_enabled = true;
};

class VORLIN_GRID_EXPORT NewRowEventArgs : public BaseEventArgs
{
public:
    NewRowEventArgs() = default;
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    // Starts false, so a handler must report a change to the new row explicitly.
    bool m_modified = false;
};

class VORLIN_GRID_EXPORT ColumnGroupArgs : public BaseEventArgs
{
public:
    ColumnGroupArgs(GridColumnBase *column, int groupIndex) : m_column(column), m_groupIndex(groupIndex) { }
    GridColumnBase *column() const { return m_column; }
    // For information: there is no setter, so a handler cannot redirect the column to another
    // group position.
    int groupIndex() const { return m_groupIndex; }

private:
    GridColumnBase *m_column;
    int m_groupIndex;
};

class VORLIN_GRID_EXPORT DragDropArgs : public BaseEventArgs
{
public:
    DragDropArgs(const QMimeData *mimeData, int row, int column, const QModelIndex &parent)
        : m_mimeData(mimeData), m_row(row), m_column(column), m_parent(parent)
    { }
    const QMimeData *mimeData() const { return m_mimeData; }
    // The replaced data object is not deleted and the new one is not taken over, so it must live
    // until the emitter has finished reading it.
    void setMimeData(const QMimeData *data) { m_mimeData = data; }
    Qt::DropActions supportedDropActions() const { return m_supported; }
    void setSupportedDropActions(Qt::DropActions actions) { m_supported = actions; }
    Qt::DropAction defaultDropAction() const { return m_default; }
    // Stored without a check against the supported actions. A handler that narrows those to
    // Qt::MoveAction should set this as well, since the default otherwise stays Qt::CopyAction.
    void setDefaultDropAction(Qt::DropAction action) { m_default = action; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    const QModelIndex &parentIndex() const { return m_parent; }
    bool isAccepted() const { return m_accepted; }
    // Acceptance starts as true, so a handler calls this with false to refuse.
    void setAccepted(bool accepted) { m_accepted = accepted; }

private:
    const QMimeData *m_mimeData;
    int m_row;
    int m_column;
    QModelIndex m_parent;
    Qt::DropActions m_supported = Qt::CopyAction | Qt::MoveAction;
    Qt::DropAction m_default = Qt::CopyAction;
    bool m_accepted = true;
};

class VORLIN_GRID_EXPORT DragArgs : public DragDropArgs
{
public:
    // A drag that is starting has no drop target yet: row and column are -1 and the parent is an
    // invalid index.
    explicit DragArgs(const QMimeData *mimeData) : DragDropArgs(mimeData, -1, -1, QModelIndex()) { }
    // Empty until set. These are plain, not persistent, model indexes, so they should be used
    // before the model's structure changes.
    const QModelIndexList &indexes() const { return m_indexes; }
    void setIndexes(const QModelIndexList &indexes) { m_indexes = indexes; }
    // A null pixmap until a handler supplies one, which the reader can test with isNull().
    const QPixmap &pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }

private:
    QModelIndexList m_indexes;
    QPixmap m_pixmap;
};

class VORLIN_GRID_EXPORT GridCellButtonStyleOption : public QStyleOption
{
public:
    // Both numbers go to QStyleOption unchanged. Qt's qstyleoption_cast compares them before it
    // casts, so they must match the type the drawing code expects.
    GridCellButtonStyleOption(int version, int type) : QStyleOption(version, type) { }
};

class VORLIN_GRID_EXPORT GridCustomDrawEventArgs : public BaseEventArgs
{
public:
    GridCustomDrawEventArgs(QPainter *painter, GridCellButtonStyleOption *option) : m_painter(painter), m_option(option)
    { }
    // This is the caller's painter: changes to pen, clip or transform outlast the handler unless
    // it wraps them in save() and restore().
    QPainter *painter() const { return m_painter; }
    // Not const, so a handler can also alter the option in place, and the emitter sees the change
    // through its own pointer.
    GridCellButtonStyleOption *option() const { return m_option; }

private:
    QPainter *m_painter;
    GridCellButtonStyleOption *m_option;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEVENTARGS_H
