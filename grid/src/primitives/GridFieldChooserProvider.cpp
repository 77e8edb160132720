/*
 * Answers which columns or bands of a view a column list offers, and under which title and hint. A
 * view's providers are made on the first request, kept in one map keyed by the view, and deleted
 * when the view emits destroyed(). Each items() call walks the view anew, so its result follows
 * later column changes.
 */
#include "GridFieldChooserProvider.h"

#include <QtCore/QHash>

#include "views/GridBandedTableView.h"
#include "views/GridBase.h"
#include "views/GridCardView.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridViewPrimitiveBase.h"
#include "views/GridColumn.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridFieldChooserProvider::GridFieldChooserProvider(GridViewBase *view) : m_view(view) { }

GridFieldChooserProvider::~GridFieldChooserProvider() = default;

GridViewBase *GridFieldChooserProvider::view() const
{
    // Null once the view has been destroyed, as the member is a QPointer; items() relies on that.
    return m_view;
}

QString GridFieldChooserProvider::title() const
{
    return GridBase::tr_compatible("Columns");
}

QString GridFieldChooserProvider::hint() const
{
    return GridBase::tr_compatible("Drag and drop columns here to customize layout");
}

QList<GridColumnBase *> GridFieldChooserProvider::items() const
{
    QList<GridColumnBase *> result;
    if (!m_view)
        return result;
    for (int i = 0; i < m_view->columnCount(); ++i) {
        // The cast drops bands and null entries, so callers get data columns alone.
        if (GridColumn *c = qobject_cast<GridColumn *>(m_view->column(i)))
            result.append(c);
    }
    return result;
}

QString GridFieldChooserBandColumnProvider::title() const
{
    return GridBase::tr_compatible("Bands");
}

QString GridFieldChooserBandColumnProvider::hint() const
{
    return GridBase::tr_compatible("Drag and drop bands here to customize layout");
}

QList<GridColumnBase *> GridFieldChooserBandColumnProvider::items() const
{
    QList<GridColumnBase *> result;
    GridViewBase *v = view();
    if (!v)
        return result;
    for (int i = 0; i < v->columnCount(); ++i) {
        GridColumnBase *c = v->column(i);
        // The opposite test to the base items(): whatever is a column base but not a GridColumn
        // counts as a band.
        if (c && !qobject_cast<GridColumn *>(c))
            result.append(c);
    }
    return result;
}

QList<GridColumnBase *> GridFieldChooserCardColumnProvider::items() const
{
    QList<GridColumnBase *> result;
    GridViewBase *v = view();
    GridViewPrimitiveBase *root = v ? v->layout() : nullptr;
    GridColumnHeaderLayout *l = root ? root->columnHeaderLayout() : nullptr;
    if (!l)
        return GridFieldChooserColumnProvider::items();
    // Root items are not descended into, and their order is the order of the result.
    for (GridColumnHeaderItem *item : l->rootItems()) {
        if (item && qobject_cast<GridColumn *>(item->column()))
            result.append(item->column());
    }
    return result;
}

bool vln_isBandedView(const GridViewBase *view)
{
    return qobject_cast<const GridBandedTableView *>(view) != nullptr;
}

namespace {
using ProviderList = QList<GridFieldChooserProvider *>;
// Built on first use. No lock guards the map, so calls belong on the GUI thread.
QHash<const GridViewBase *, ProviderList> &allProviders()
{
    static QHash<const GridViewBase *, ProviderList> providers;
    return providers;
}
} // namespace

QList<GridFieldChooserProvider *> vln_fieldChooserProviders(GridViewBase *view)
{
    if (!view)
        return {};
    auto &all = allProviders();
    auto it = all.find(view);
    if (it != all.end())
        return it.value();
    ProviderList list;
    // The column provider goes in first, so index 0 lists columns and index 1, if present, lists
    // bands.
    if (qobject_cast<GridCardView *>(view))
        list.append(new GridFieldChooserCardColumnProvider(view));
    else
        list.append(new GridFieldChooserColumnProvider(view));
    if (vln_isBandedView(view))
        list.append(new GridFieldChooserBandColumnProvider(view));
    all.insert(view, list);
    // The captured view is a map key and is not dereferenced, since it is already being destroyed
    // here. take() removes the entry, so a later view at the same address gets fresh providers.
    QObject::connect(view, &QObject::destroyed, [view]() { qDeleteAll(allProviders().take(view)); });
    return list;
}

VORLIN_END_NAMESPACE
