#ifndef VORLIN_GRIDTABLEVIEW_H
#define VORLIN_GRIDTABLEVIEW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridTableViewOptions.h>

VORLIN_BEGIN_NAMESPACE

// A table view: rows of cells under a column header.
class VORLIN_GRID_EXPORT GridTableView : public GridViewBase
{
    Q_OBJECT
public:
    static GridTableView *create(GridBase *grid);
    ~GridTableView() override;

    GridTableViewOptions *tableOptions() const { return m_tableOptions; }

protected:
    explicit GridTableView(GridBase *grid);
    void initialize() override;
    GridViewPrimitiveBase *createLayout() override;
    GridColumnBase *createColumn(int modelColumn, const QString &caption) override;
    bool rowHeightsFollowData() const override;

private:
    QPointer<GridTableViewOptions> m_tableOptions;

    Q_DISABLE_COPY(GridTableView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEVIEW_H
