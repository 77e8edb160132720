/*
 * Makes an ordinary widget act as the site of a column's cell editor, so that a filter value is
 * entered through an editor made by the column's own repository. setColumn replaces the current
 * editor, puts it in edit mode and fits its widget to the container; value then validates and
 * reads it back. The site methods answer from the column where they can and with constants where a
 * real cell would be needed. Two free functions fill combo boxes with columns and operators.
 */
#include "filter/GridEditorWidgetContainer.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QToolTip>

#include <VorlinBase/StyleOption.h>

#include "controller/GridModelDataBinding.h"
#include "controller/GridRow.h"
#include "editors/GridEditorRepository.h"
#include "filter/GridFilterCondition.h"
#include "views/GridBase.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridEditorWidgetContainer::GridEditorWidgetContainer(QWidget *parent) : QWidget(parent) { }

GridEditorWidgetContainer::~GridEditorWidgetContainer()
{
    dropEditor();
}

// Edit mode is left before the delete, and both pointers are cleared so that later calls see a
// container without an editor.
void GridEditorWidgetContainer::dropEditor()
{
    if (GridEditor *editor = m_editor) {
        if (editor->isEditMode())
            editor->setEditMode(false);
        delete editor;
    }
    m_editor = nullptr;
    m_editorWidget = nullptr;
}

void GridEditorWidgetContainer::setColumn(GridColumn *column)
{
    dropEditor();
    m_column = column;
    // A null column, or one without a repository, leaves the container empty.
    GridEditorRepository *repository = column ? column->editorRepository() : nullptr;
    if (!repository)
        return;
    m_editor = repository->createEditor();
    if (!m_editor)
        return;
    m_editor->initEditor(repository, this);
    m_editor->setEditMode(true);
    if (GridModelDataBinding *binding = column->dataBinding())
        m_editor->updateContext(binding->defaultValue(binding->editRole()));
    m_editorWidget = m_editor->getCellWidget();
    if (QWidget *w = m_editorWidget) {
        // setParent hides a widget, so the show() below is needed even for one that was visible
        // before.
        if (w->parentWidget() != this)
            w->setParent(this);
        w->setAttribute(Qt::WA_NoSystemBackground, false);
        w->setEnabled(true);
        w->show();
        w->setGeometry(0, 0, width(), height());
        // The container takes over the editor widget's limits, so that a layout sizes it as it
        // would size that widget.
        setMinimumSize(w->minimumSize());
        setMaximumSize(w->maximumSize());
    }
    updateGeometry();
}

bool GridEditorWidgetContainer::value(QVariant &value)
{
    GridModelDataBinding *binding = dataBinding();
    if (!m_editor || !binding)
        return true;
    if (!m_editor->validate())
        return false;
    value = m_editor->getContextValue();
    // For a lookup column the editor's value is searched in the relation model and replaced by
    // what that model holds at the match; without a match the result is an invalid QVariant, still
    // returned with true.
    if (binding->relationMode() == GridModelDataBinding::ModelRelation && binding->relationModel()) {
        Qt::ItemDataRole role = Qt::DisplayRole;
        const QModelIndex found = binding->findRelationModelIndex(value, binding->displayRole(), role);
        value = found.isValid() ? binding->relationModel()->data(found, role) : QVariant();
    }
    return true;
}

QSize GridEditorWidgetContainer::sizeHint() const
{
    if (m_editorWidget)
        return m_editorWidget->sizeHint();
    return QLineEdit().sizeHint();
}

void GridEditorWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_editorWidget)
        m_editorWidget->setGeometry(0, 0, width(), height());
}

// The flag is ignored: the whole widget is repainted.
void GridEditorWidgetContainer::update(bool)
{
    QWidget::update();
}

GridModelDataBinding *GridEditorWidgetContainer::dataBinding() const
{
    return m_column ? m_column->dataBinding() : nullptr;
}

QModelIndex GridEditorWidgetContainer::modelIndex() const
{
    return QModelIndex();
}

// For the editor the container itself is the parent. This hides QWidget's non-virtual method of
// that name, so a call through a QWidget pointer still gives the real parent.
QWidget *GridEditorWidgetContainer::parentWidget() const
{
    return const_cast<GridEditorWidgetContainer *>(this);
}

QRect GridEditorWidgetContainer::geometry() const
{
    return QRect(0, 0, width(), height());
}

bool GridEditorWidgetContainer::isEnabled() const
{
    return true;
}

bool GridEditorWidgetContainer::isSelected() const
{
    return true;
}

void GridEditorWidgetContainer::initStyleOption(GridEditorStyleOption *option) const
{
    GridViewBase *view = m_column ? m_column->view() : nullptr;
    GridEditorRepository *repository = m_column ? m_column->editorRepository() : nullptr;
    if (!view || !option)
        return;
    // A view can come only from a column, so m_column is set here.
    view->initCellStyleOption(*option, dataBinding(), GridRow(), m_column->index(), false, false,
                              repository ? repository->isEnabled() : false, underMouse(), rect(),
                              repository ? repository->alignment() : Qt::AlignCenter);
}

void GridEditorWidgetContainer::showToolTip(const QString &text)
{
    QToolTip::showText(mapToGlobal(QPoint(0, 0)), text);
}

void GridEditorWidgetContainer::setCursor(const QCursor &cursor)
{
    QWidget::setCursor(cursor);
}

void GridEditorWidgetContainer::linkActivated(const QString &)
{
}

void vln_addFilterColumns(GridViewBase *view, QComboBox *box)
{
    if (!view || !box)
        return;
    // The item data is the view's column index, not the box row: with columns 0 to 2 and column 1
    // hidden, rows 0 and 1 carry 0 and 2.
    for (int i = 0; i < view->columnCount(); ++i) {
        auto *column = qobject_cast<GridColumn *>(view->column(i));
        if (column && column->isVisible())
            box->addItem(column->caption(), i);
    }
}

void vln_addFilterOperators(QComboBox *box)
{
    if (!box)
        return;
    const struct
    {
        const char *text;
        int op;
    } operators[] = {{"Equal", GridFilterCondition::Equal},
                     {"Not Equal", GridFilterCondition::NotEqual},
                     {"Like", GridFilterCondition::Like},
                     {"Not Like", GridFilterCondition::NotLike},
                     {"Less", GridFilterCondition::Less},
                     {"Less or Equal", GridFilterCondition::LessOrEqual},
                     {"Greater", GridFilterCondition::Greater},
                     {"Greater or Equal", GridFilterCondition::GreaterOrEqual}};
    for (const auto &o : operators)
        box->addItem(GridBase::tr_compatible(o.text), o.op);
}

VORLIN_END_NAMESPACE
