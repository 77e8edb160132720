#ifndef VORLIN_GRIDFIELDCHOOSERPROVIDER_H
#define VORLIN_GRIDFIELDCHOOSERPROVIDER_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridViewBase;

// Tells a column list (quick customization, field chooser) what to list.
class VORLIN_GRID_EXPORT GridFieldChooserProvider
{
public:
    explicit GridFieldChooserProvider(GridViewBase *view);
    virtual ~GridFieldChooserProvider();
    GridViewBase *view() const;
    virtual QString title() const;
    virtual QString hint() const;
    virtual QList<GridColumnBase *> items() const;

private:
    QPointer<GridViewBase> m_view;
};

// The data columns of a view.
class VORLIN_GRID_EXPORT GridFieldChooserColumnProvider : public GridFieldChooserProvider
{
public:
    using GridFieldChooserProvider::GridFieldChooserProvider;
};

// The data columns of a card view in the order of a card's lines.
class VORLIN_GRID_EXPORT GridFieldChooserCardColumnProvider : public GridFieldChooserColumnProvider
{
public:
    using GridFieldChooserColumnProvider::GridFieldChooserColumnProvider;
    QList<GridColumnBase *> items() const override;
};

// The bands of a banded view, in order.
class VORLIN_GRID_EXPORT GridFieldChooserBandColumnProvider : public GridFieldChooserProvider
{
public:
    using GridFieldChooserProvider::GridFieldChooserProvider;
    QString title() const override;
    QString hint() const override;
    QList<GridColumnBase *> items() const override;
    virtual bool isColumnProvider() const { return false; }
};

// The view's providers: columns first, bands second in banded views. Owned by the view.
VORLIN_GRID_EXPORT QList<GridFieldChooserProvider *> vln_fieldChooserProviders(GridViewBase *view);
// Whether the view carries bands (a banded table view).
VORLIN_GRID_EXPORT bool vln_isBandedView(const GridViewBase *view);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFIELDCHOOSERPROVIDER_H
