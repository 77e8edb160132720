#ifndef VORLIN_GRIDTABLEBAND_H
#define VORLIN_GRIDTABLEBAND_H

#include <QtCore/QList>

#include <VorlinGrid/GridColumnBase.h>

VORLIN_BEGIN_NAMESPACE

class GridBandedTableColumn;
class GridBandedTableView;

// A captioned group of columns or of other bands in a banded view. Its nesting lives in the
// view's column header layout; the view's band list only gives it an index.
class VORLIN_GRID_EXPORT GridTableBand : public GridColumnBase
{
    Q_OBJECT
public:
    GridTableBand(GridBandedTableView *view, const QString &caption);
    ~GridTableBand() override;

    GridBandedTableView *view() const;
    GridTableBand *parentBand() const;
    bool isRootBand() const;
    bool isBottomBand() const;
    bool isDescendant(GridTableBand *band) const;
    int bandIndex() const;
    void setBandIndex(int index);
    int depth() const;
    QList<GridTableBand *> bands() const;
    QList<GridBandedTableColumn *> columns() const;
    static GridColumnBase *getParentBand(const GridColumnBase *column);

    void initStyleOption(GridHeaderStyleOption *option) const override;
    QString getToolTipText() const override;

public Q_SLOTS:
    void bestFit(int mode);
    void bestFit();

private:
    friend class GridBandedTableView;
    // Position in the view's band list; -1 until asked again after a removal before it.
    int m_cachedIndex = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEBAND_H
