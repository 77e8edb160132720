#ifndef VORLIN_GRIDCARDCOLUMN_H
#define VORLIN_GRIDCARDCOLUMN_H

#include <VorlinGrid/GridColumn.h>

VORLIN_BEGIN_NAMESPACE

class GridCardView;

// A column of a card view: one caption and value line on every card.
class VORLIN_GRID_EXPORT GridCardColumn : public GridColumn
{
    Q_OBJECT
public:
    GridCardColumn(GridCardView *view, int modelColumn, const QString &caption);
    ~GridCardColumn() override;

    GridCardView *cardView() const;
    QString getToolTipText() const override;

public Q_SLOTS:
    void bestFit(int mode);
    void bestFit();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDCOLUMN_H
