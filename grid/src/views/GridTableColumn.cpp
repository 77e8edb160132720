/*
 * Gives a table column its two checkable actions for pinning it to either end, and passes pinning
 * and best fit on to the view. A triggered action calls setFixedPosition, which goes through the
 * view so that the header order changes together with the position; updateActions then copies the
 * resulting position back into both check marks. Without a table view the position is only stored
 * in the column. Tool tips come from the model first and from the column second.
 */
#include "GridTableColumn.h"

#include <QtGui/QAction>

#include <VorlinGrid/GridModelController.h>

#include "GridBase.h"
#include "GridColumnHeaderLayout.h"
#include "GridTableView.h"
#include "GridThemeManager.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Theme icons of the fixed-position actions.
const int FixedLeftIcon = 32;
const int FixedRightIcon = 33;
} // namespace

GridTableColumn::GridTableColumn(GridTableView *view, int modelColumn, const QString &caption)
    : GridColumn(view, modelColumn, caption)
{
    // The texts are chosen once, here; updateActions later renews only icons and check marks.
    const bool vertical = view && view->layout() && view->layout()->orientation() == 2;
    m_fixedLeft = new QAction(GridBase::tr_compatible(vertical ? "Fixed At Top" : "Fixed At Left"), this);
    m_fixedRight = new QAction(GridBase::tr_compatible(vertical ? "Fixed At Bottom" : "Fixed At Right"), this);
    m_fixedLeft->setCheckable(true);
    m_fixedRight->setCheckable(true);
    m_actions << m_fixedLeft << m_fixedRight;
    connect(m_fixedLeft, &QAction::triggered, this, &GridTableColumn::fixedLeftChecked);
    connect(m_fixedRight, &QAction::triggered, this, &GridTableColumn::fixedRightChecked);
    // Keeps the raw pointers in m_actions from dangling when an action is deleted on its own. When
    // the column itself dies, QObject drops this connection before it deletes the children, so the
    // lambda does not run on a list already destroyed.
    connect(m_fixedLeft, &QObject::destroyed, this, [this](QObject *o) { m_actions.removeAll(o); });
    connect(m_fixedRight, &QObject::destroyed, this, [this](QObject *o) { m_actions.removeAll(o); });
}

GridTableColumn::~GridTableColumn() = default;

GridTableView *GridTableColumn::tableView() const
{
    return qobject_cast<GridTableView *>(view());
}

QString GridTableColumn::getToolTipText() const
{
    GridViewBase *v = view();
    GridViewOptions *o = v ? v->options() : nullptr;
    if (!o || !o->columnHeaderHints())
        return QString();
    QAbstractItemModel *model = v->model();
    if (model && modelColumn() >= 0) {
        const QVariant tip = model->headerData(modelColumn(), Qt::Horizontal, Qt::ToolTipRole);
        if (tip.isValid())
            return tip.toString();
    }
    return toolTip();
}

void GridTableColumn::updateActions()
{
    if (GridThemeManager *theme = GridBase::themeManager()) {
        if (m_fixedLeft)
            m_fixedLeft->setIcon(theme->getIcon(GridThemeManager::IconKind(FixedLeftIcon)));
        if (m_fixedRight)
            m_fixedRight->setIcon(theme->getIcon(GridThemeManager::IconKind(FixedRightIcon)));
    }
    // setChecked emits toggled but not triggered, so this does not call back into the slots below.
    if (m_fixedLeft)
        m_fixedLeft->setChecked(fixedPosition() == ItemPositionStart);
    if (m_fixedRight)
        m_fixedRight->setChecked(fixedPosition() == ItemPositionEnd);
}

void GridTableColumn::setFixedPosition(ItemPosition position)
{
    GridTableView *v = tableView();
    // The view stores the position with a qualified call to the base setter; calling this override
    // from there would recurse without end.
    if (v)
        v->setColumnFixedPosition(this, position);
    else
        GridColumn::setFixedPosition(position);
}

void GridTableColumn::bestFit(int mode)
{
    GridViewBase *v = view();
    GridViewPrimitiveBase *root = v ? v->layout() : nullptr;
    if (!root || !root->columnHeaderLayout())
        return;
    root->columnHeaderLayout()->bestFit(this, mode);
    v->requestUpdateLayout(false);
}

void GridTableColumn::bestFit()
{
    bestFit(1);
}

void GridTableColumn::fixedLeftChecked(bool checked)
{
    // The actions are not exclusive by themselves. With left checked, checking right sets
    // ItemPositionEnd, and updateActions then clears the left mark.
    setFixedPosition(checked ? ItemPositionStart : ItemPositionNone);
    updateActions();
}

void GridTableColumn::fixedRightChecked(bool checked)
{
    setFixedPosition(checked ? ItemPositionEnd : ItemPositionNone);
    updateActions();
}

VORLIN_END_NAMESPACE
