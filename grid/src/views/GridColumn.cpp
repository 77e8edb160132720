#include "GridColumn.h"

#include "GridViewBase.h"
#include "editors/GridEditor.h"
#include "editors/GridEditorRepository.h"
#include "primitives/GridCellButton.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "views/GridRowsLayoutEngine.h"

VORLIN_BEGIN_NAMESPACE

GridColumn::GridColumn(GridViewBase *view, int modelColumn, const QString &caption)
    : GridColumnBase(view, caption),
      m_binding(view && view->modelController() ? view->modelController()->getDataBinding(modelColumn) : nullptr)
{
    if (caption.isEmpty() && m_binding)
        setCaption(m_binding->columnName());
}

GridColumn::~GridColumn()
{
    qDeleteAll(m_buttons);
    delete m_repository.data();
}

GridEditorRepository *GridColumn::editorRepository()
{
    if (!m_repository) {
        m_repository = vln_createEditorRepository(view(), this, GridEditor::Auto, m_binding,
                                                  Qt::AlignLeft | Qt::AlignVCenter);
        if (m_repository && view())
            Q_EMIT view()->editorRepositoryCreated(this, m_repository);
    }
    return m_repository;
}

int GridColumn::modelColumn() const
{
    return m_binding ? m_binding->column() : -1;
}

int GridColumn::addButton(const QIcon &icon, ItemPosition position, CellButtonActivatePolicy policy,
                          const QString &text, const QString &toolTip)
{
    m_buttons.append(new GridCellButton(this, CustomButtonIcon, icon, text, toolTip, position, policy));
    cellButtonsChanged();
    return int(m_buttons.size()) - 1;
}

int GridColumn::addButton(CellButtonIcon kind, ItemPosition position, CellButtonActivatePolicy policy,
                          const QString &text, const QString &toolTip)
{
    m_buttons.append(new GridCellButton(this, kind, QIcon(), text, toolTip, position, policy));
    cellButtonsChanged();
    return int(m_buttons.size()) - 1;
}

bool GridColumn::removeButton(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return false;
    // The cells drop their graphics of the button before it goes.
    GridCellButton *button = m_buttons.takeAt(index);
    cellButtonsChanged();
    delete button;
    return true;
}

int GridColumn::extraCellWidth() const
{
    int width = 0;
    for (GridCellButton *button : m_buttons)
        width += qMax(0, button->width());
    return width;
}

void GridColumn::cellButtonsChanged()
{
    GridViewBase *v = view();
    if (!v)
        return;
    v->beginUpdate();
    if (GridRowsPrimitiveAbstract *rows = GridRowsPrimitiveAbstract::of(v)) {
        if (rows->layoutEngine())
            rows->layoutEngine()->updateCellButtons(this);
    }
    v->markColumnsChanged();
    v->endUpdate();
}

VORLIN_END_NAMESPACE
