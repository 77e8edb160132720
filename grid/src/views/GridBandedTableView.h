#ifndef VORLIN_GRIDBANDEDTABLEVIEW_H
#define VORLIN_GRIDBANDEDTABLEVIEW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridBandedTableViewOptions.h>

VORLIN_BEGIN_NAMESPACE

// A table view whose columns sit in bands.
class VORLIN_GRID_EXPORT GridBandedTableView : public GridTableView
{
    Q_OBJECT
public:
    static GridBandedTableView *create(GridBase *grid);
    ~GridBandedTableView() override;

    GridBandedTableViewOptions *bandedOptions() const { return m_bandedOptions; }

protected:
    explicit GridBandedTableView(GridBase *grid);
    void initialize() override;

public:
    void updateOptions(GridViewOptionsAbstract::Changes changes) override;

private:
    QPointer<GridBandedTableViewOptions> m_bandedOptions;

    Q_DISABLE_COPY(GridBandedTableView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBANDEDTABLEVIEW_H
