#include "GridColumnBase.h"

#include "GridBase.h"
#include "GridColumnEditor.h"
#include "GridColumnHeaderLayout.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewBase.h"
#include "TreeGrid.h"

VORLIN_BEGIN_NAMESPACE

GridColumnBase::GridColumnBase(GridViewBase *view, const QString &caption)
    : QObject(view ? view->grid() : nullptr), m_view(view), m_caption(caption)
{
    // Tree grids read their first column like a label, left aligned.
    const bool tree = view && qobject_cast<TreeGrid *>(view->grid());
    m_textAlignment = (tree ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

void GridColumnBase::setTextAlignment(Qt::Alignment alignment)
{
    if (m_textAlignment == alignment)
        return;
    m_textAlignment = alignment;
    if (m_view && m_view->layout())
        m_view->layout()->update();
}

void GridColumnBase::setIconApperance(int apperance)
{
    switch (apperance) {
    case 0:
        m_icon = QIcon();
        break;
    case 1:
        m_captionVisible = false;
        break;
    case 2:
        m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case 3:
        m_iconAlignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    default:
        break;
    }
}

GridColumnBase::~GridColumnBase() = default;

int GridColumnBase::index() const
{
    if (!m_view)
        return -1;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        if (m_view->column(i) == this)
            return i;
    }
    return -1;
}

namespace {
GridColumnHeaderLayout *headerLayoutOf(GridViewBase *view)
{
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    return root ? root->columnHeaderLayout() : nullptr;
}

void relayout(GridViewBase *view, bool columns)
{
    if (!view || view->isDestroying())
        return;
    if (columns)
        view->markColumnsChanged();
    view->requestUpdateLayout(false);
}
} // namespace

void GridColumnBase::setMinWidth(int width)
{
    if (m_minWidth == width)
        return;
    m_minWidth = width;
    relayout(m_view, true);
}

void GridColumnBase::setMaxWidth(int width)
{
    if (m_maxWidth == width)
        return;
    m_maxWidth = width;
    relayout(m_view, true);
}

void GridColumnBase::setExtraWidth(int width)
{
    if (m_extraWidth == width)
        return;
    m_extraWidth = width;
    relayout(m_view, true);
}

void GridColumnBase::setAutoWidth(bool on)
{
    if (m_autoWidth == on)
        return;
    m_autoWidth = on;
    relayout(m_view, false);
}

void GridColumnBase::setFixedPosition(ItemPosition position)
{
    if (m_fixedPosition == position)
        return;
    m_fixedPosition = position;
    relayout(m_view, true);
}

void GridColumnBase::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    relayout(m_view, true);
}

int GridColumnBase::width() const
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    return l ? l->columnWidth(this) : -1;
}

void GridColumnBase::setWidth(int width)
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    if (l && l->setColumnWidth(this, width))
        relayout(m_view, false);
}

GridColumnEditor *GridColumnBase::columnEditor() const
{
    return static_cast<GridColumnEditor *>(m_columnEditor.data());
}

void GridColumnBase::setColumnEditor(GridColumnEditor *editor)
{
    if (m_columnEditor == editor)
        return;
    m_columnEditor = editor;
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (root)
        root->updateColumnEditor(this, editor != nullptr);
    relayout(m_view, true);
}

int GridColumnBase::visualIndex() const
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    return l ? l->indexInParent(this) : -1;
}

void GridColumnBase::setVisualIndex(int index)
{
    GridColumnHeaderLayout *l = headerLayoutOf(m_view);
    if (!l || l->indexInParent(this) == index || index < 0)
        return;
    l->moveColumn(this, index);
    relayout(m_view, true);
}

VORLIN_END_NAMESPACE
